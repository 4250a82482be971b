/*
 * Draws the wall's face and the two ground profiles, scaled to fit the window. Mappa measures the
 * model afresh at each call and centres it; Disegna then draws in the same units, metres times
 * ScalaDisegno, so both must use that factor.
 */
#include "app/Grafica.h"

#include <algorithm>
#include <cmath>

#include "foundation/Zu_dxf.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati.h"

TSingleWindow<TfrmGrafica> frmGrafica;

namespace {

constexpr double kMargine = 0.15;
// The smallest extent drawn, in metres: an empty model still maps.
constexpr double kMinimo = 1.0;
constexpr TColor kColoreTerreno = RGB(128, 64, 0);

// Starts as the single point (0, 0), so the wall's head is inside the bounds even if no point is
// added.
struct Estensione {
  cPoint2D min{0, 0};
  cPoint2D max{0, 0};
  void Add(const cPoint2D& p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
};

// The wall's face from its head (0, 0) to its foot, and the two profiles.
Estensione EstensioneModello() {
  Estensione e;
  e.Add({0, -Dimensioni.altezzaTotale});
  for (const cPolilinea* profilo : {&ProfiloMonte, &ProfiloValle})
    if (profilo->Count() > 0) {
      e.Add(profilo->MinCorner());
      e.Add(profilo->MaxCorner());
    }
  return e;
}

}  // namespace

TfrmGrafica::TfrmGrafica(QWidget* owner) : TZUDisegno(owner, Qt::Window) {
  setObjectName("frmGrafica");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Lingua != 0 ? "Profile" : "Profilo");
  resize(800, 600);
}

void TfrmGrafica::Mappa(TMapping& mapping, QSize size) const {
  const Estensione e = EstensioneModello();
  // A model 10 m wide maps 10 * 1.3 = 13 m; one with no width maps 1.3 m.
  const double w = std::max(e.max.x - e.min.x, kMinimo) * (1 + 2 * kMargine);
  const double h = std::max(e.max.y - e.min.y, kMinimo) * (1 + 2 * kMargine);
  const cPoint2D centro = (e.min + e.max) * 0.5;
  mapping.SetMapMode(MM_ISOTROPIC);
  mapping.SetWindowExt(int(std::lround(w * ScalaDisegno)), int(std::lround(h * ScalaDisegno)));
  // The negative height turns y upwards; the lower limit of 1 keeps a window of no size from
  // giving a zero extent.
  mapping.SetViewportExt(std::max(size.width(), 1), -std::max(size.height(), 1));
  // The two origins put the model's centre on the window's centre.
  mapping.SetWindowOrg(int(std::lround(centro.x * ScalaDisegno)), int(std::lround(centro.y * ScalaDisegno)));
  mapping.SetViewportOrg(size.width() / 2, size.height() / 2);
}

void TfrmGrafica::Disegna(ZU_Dxf& dc) {
  SetPen(&dc, clGray, psSolid, 0, 0);
  dc.LineR({0, 0}, {0, -Dimensioni.altezzaTotale}, ScalaDisegno);
  SetPen(&dc, kColoreTerreno, psSolid, 0, 0);
  ProfiloMonte.Draw(&dc, ScalaDisegno);
  ProfiloValle.Draw(&dc, ScalaDisegno);
}
