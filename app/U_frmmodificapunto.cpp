/*
 * Builds the dialog that edits one vertex's X and Y through the caller's pointer, disabling both
 * fields for a vertex on the wall, and places it next to that point in the owner's drawing.
 */
#include "app/U_frmmodificapunto.h"

#include <QScreen>

#include "app/U_frminputgrafico.h"
#include "controls/Zu_schermo.h"
#include "model/Dati.h"
#include "model/U_stratigrafia.h"

namespace {

constexpr double kLimite = 99999;

FormSpec Spec() { return {.name = "frmModificaPunto", .caption = {"Punto n° ", "Point n° "}, .kind = kItemDialog}; }

// The downhill count is read at each call: with 4 vertices, index 3 is on the wall.
bool SulMuro(int lato, int indice) {
  return (lato == PROFILO_MONTE && indice == 0) ||
         (lato == PROFILO_VALLE && indice == ProfiloValle.Count() - 1);
}

// Beside the point as the graphic input window shows it, inside the screen.
void Affianca(QWidget& dialogo, QWidget* owner, const cPoint2D& punto) {
  const auto* w = qobject_cast<TfrmInputGrafico*>(owner);
  if (!w || !w->Superficie()) return;
  const QPoint p = w->Superficie()->mapToGlobal(w->Superficie()->ADispositivo(punto.ToTPoint(ScalaDisegno)));
  // 16 pixels right of the point and centred on it vertically: a 200-pixel height moves it up 100.
  const QPoint accanto = p + QPoint(16, -dialogo.sizeHint().height() / 2);
  const QScreen* schermo = dialogo.screen();
  dialogo.move(schermo ? DentroArea(accanto, dialogo.sizeHint(), schermo->availableGeometry()) : accanto);
}

}  // namespace

TfrmModificaPunto::TfrmModificaPunto(QWidget* owner, int lato, int indice, cPoint2D* punto)
    : TZUForm(owner, Spec(), indice) {
  const auto fisso = [lato, indice] { return !SulMuro(lato, indice); };
  // The fields point into *punto, so it must outlive the dialog.
  Build({
      {.name = "EdX", .label = {"X", "X"}, .var = &punto->x, .min = -kLimite, .max = kLimite, .enabled = fisso},
      {.name = "EdY", .label = {"Y", "Y"}, .var = &punto->y, .min = -kLimite, .max = kLimite, .enabled = fisso},
  });
  // Follows Build so that the size hint counts the fields.
  Affianca(*this, owner, *punto);
}
