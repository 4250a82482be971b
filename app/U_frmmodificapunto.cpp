#include "app/U_frmmodificapunto.h"

#include <QScreen>
#include <algorithm>

#include "app/U_frminputgrafico.h"
#include "model/Dati.h"
#include "model/U_stratigrafia.h"

namespace {

constexpr double kLimite = 99999;

FormSpec Spec() { return {.name = "frmModificaPunto", .caption = {"Punto n° ", "Point n° "}, .kind = kItemDialog}; }

bool SulMuro(int lato, int indice) {
  return (lato == PROFILO_MONTE && indice == 0) ||
         (lato == PROFILO_VALLE && indice == ProfiloValle.Count() - 1);
}

// Beside the point as the graphic input window shows it, inside the screen.
void Affianca(QWidget& dialogo, QWidget* owner, const cPoint2D& punto) {
  const auto* w = qobject_cast<TfrmInputGrafico*>(owner);
  if (!w || !w->Superficie()) return;
  const QPoint p = w->Superficie()->mapToGlobal(w->Superficie()->ADispositivo(punto.ToTPoint(ScalaDisegno)));
  QRect r(p + QPoint(16, -dialogo.sizeHint().height() / 2), dialogo.sizeHint());
  if (const QScreen* schermo = dialogo.screen()) {
    const QRect area = schermo->availableGeometry();
    r.moveLeft(std::clamp(r.left(), area.left(), std::max(area.left(), area.right() - r.width())));
    r.moveTop(std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() - r.height())));
  }
  dialogo.move(r.topLeft());
}

}  // namespace

TfrmModificaPunto::TfrmModificaPunto(QWidget* owner, int lato, int indice, cPoint2D* punto)
    : TZUForm(owner, Spec(), indice) {
  const auto fisso = [lato, indice] { return !SulMuro(lato, indice); };
  Build({
      {.name = "EdX", .label = {"X", "X"}, .var = &punto->x, .min = -kLimite, .max = kLimite, .enabled = fisso},
      {.name = "EdY", .label = {"Y", "Y"}, .var = &punto->y, .min = -kLimite, .max = kLimite, .enabled = fisso},
  });
  Affianca(*this, owner, *punto);
}
