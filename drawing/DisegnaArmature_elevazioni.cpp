// The elevation of the wall with its bars and stirrups, by wall type: the
// leftmost part of the reinforcement view. Each routine keeps the hit
// rectangle of what it draws in `rettangoli` (entry 4 + row).

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/DisegnaArmature.h"
#include "drawing/Disegno_comune.h"
#include "foundation/Zu_quota.h"
#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/CampiDati.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Tipologia.h"

namespace {

double S() { return ScalaDisegno; }
int R(double v) { return RoundToInt(v, 1); }
int T(double v) { return Tronca(v); }
int Tratti() { return std::clamp(ArmaturaParatia.nTratti, 0, ARMATURA_PARATIA::kMaxTratti); }
double Da(int i) { return ArmaturaParatia.tratti[std::size_t(i)].x; }
double A(int i) { return ArmaturaParatia.tratti[std::size_t(i)].y; }

// The elevation's abscissa, placed at 0 the first time.
double X0() {
  if (NonPiazzata(XParatia())) XParatia() = 0;
  return XParatia();
}

// The outline rectangle between two corners with the current pen and brush.
void Rettangolo(ZU_Dxf* dxf, double x1, double y1, double x2, double y2) {
  cPoligono(x1, y1, x2, y2).Draw(dxf, 1, cPoint2D());
}

// The top of the piles: the plinth's underside under a stem wall.
double TestaPali() { return ConMuro() ? -(Muro.altezza + Muro.altezzaFondazione) * S() : 0.0; }

}  // namespace

// The wall's height dimension left of the elevation, `k` further out.
void DisegnaArmature::DrawQuotaParatia(ZU_Dxf* dxf, double k) {
  const double x0 = X0();
  const cPoint2D punti[2] = {{x0, LivelloQuotato(AltezzaTotaleQuotata())}, {x0, 0}};
  SetBkMode(dxf, TRANSPARENT);
  DrawQuota(dxf, punti, 2, 0, T(x0 - OpzioniDisegno.distQuoteVerticali - k), LUNG2, 0, FontVista(dxf, 3), cPoint2D(),
            1, 1.0, 0, nullptr);
}

// Stirrups of stretch `tratto` from depth `da` to `a` every spacing, across
// [xa, xb]. A spacing that is not positive draws none (it would never end);
// a huge count stops at what a drawing can show.
void DisegnaArmature::DrawStaffe(ZU_Dxf* dxf, int tratto, double xa, double xb, bool arrotonda) {
  const double passoStaffe = ArmaturaParatia.passoStaffe[std::size_t(tratto)];
  if (!(passoStaffe > 0)) return;
  LayerArmatura(kLayerStaffe);
  const double da = Da(tratto), a = A(tratto);
  const int n = ElementiDisegnabili(int(std::min((a - da) / passoStaffe, 1e9)) + 1);
  for (int j = 0; j < n; ++j) {
    const double y = j * passoStaffe + da;
    if (y > a) break;
    if (arrotonda)
      dxf->Line(R(xa), -R(y), R(xb), -R(y));
    else
      dxf->Line(T(xa), T(-y), T(xb), T(-y));
  }
}

void DisegnaArmature::DrawPali(ZU_Dxf* dxf) {
  LayerArmatura(kLayerLineeQuota);
  DrawQuotaParatia(dxf, ConMuro() ? Muro.larghezzaFondazione * 0.5 * 100 : 0.0);
  const double x0 = X0(), D = Tipologia.diametro, c = OpzioniArmature.copriferro, L = lunghezza * 100;
  double sinistra = 0;
  for (int r = 0; r < NumeroFileDisegno(); ++r) {
    LayerArmatura(kLayerSezione);
    const double xr = Tipologia.GetFacciaMonte() - D * 0.5 - r * Tipologia.interasseFile * 100;
    Rettangolo(dxf, xr + x0 - D / 2, -L, xr + x0 + D / 2, TestaPali());
    TZURect& box = rettangoli[std::size_t(HIT_PARATIA + r)];
    box.Init(xr + x0 - D / 2, -L, xr + x0 + D / 2, TestaPali());
    sinistra = box.Left;
    for (int i = 0; i < Tratti(); ++i) {
      LayerArmatura(kLayerFerri);
      const double ds = ArmaturaParatia.diametroStaffe[std::size_t(i)], d = ArmaturaParatia.diametro[std::size_t(i)];
      const int m = std::max(ElementiDisegnabili(ArmaturaParatia.nFerri[std::size_t(i)]) / 2 + 1, 1);
      const double passo_ = m < 2 ? D / 2 : (D - (ds * 0.1 + c) * 2 - d * 0.1) / (m - 1);
      const double e = i == 0 && ConMuro() ? OpzioniArmature.copriferroMuro : 0.0;
      for (int k = 0; k < m; ++k) {
        const int xk = T(sinistra + c + ds * 0.1 + d * 0.05 + k * passo_);
        dxf->Line(xk, T(-Da(i) - e), xk, T(-A(i)));
        if (i == 0 && ConMuro() && (k == 0 || k == m - 1)) DrawAncoraggioFerri(dxf, xk, k == 0 ? -1 : 1);
      }
      DrawStaffe(dxf, i, sinistra + c, sinistra + D - c, false);
    }
  }
}

// The hooked top of an outer bar at abscissa a into the plinth, towards
// `verso` (-1 or +1). The three legs are found at the first call after a
// layout and kept for the other hook and the bar labels.
void DisegnaArmature::DrawAncoraggioFerri(ZU_Dxf* dxf, double a, int verso) {
  const double c = OpzioniArmature.copriferro;
  const double La = ArmaturaParatia.diametro[0] * 0.1 * OpzioniArmature.ancoraggio;
  const double g = std::fabs(MuroDisegnato().larghezzaFondazione * 0.5 * 100) - c;
  // The room from the bar to the plinth's side, the bar taken from the wall's
  // axis wherever the elevation was moved to.
  const double h = NumeroFileDisegno() == 1 ? g - std::fabs(a - XParatia()) : g - Tipologia.interasseFile * 100;
  if (lunghezzePiega[0] < -1e9) {
    lunghezzePiega[0] = std::min(h, La);
    lunghezzePiega[1] = std::min(std::max(0.0, La - h), MuroDisegnato().GetAltezzaTotale() * S() - Da(0) - c);
    const double terza = La - lunghezzePiega[0] - lunghezzePiega[1];
    lunghezzePiega[2] = terza > 0 ? terza : 0.0;
  }
  const double leg1 = lunghezzePiega[0], leg2 = lunghezzePiega[1], leg3 = lunghezzePiega[2];
  const double yb = -Da(0) - OpzioniArmature.copriferroMuro;
  const int y = T(yb);
  dxf->Line(T(a), y, T(verso * leg1 + a), y);
  if (La - h > 0) dxf->Line(T(a + verso * leg1), y, T(a + verso * leg1), T(yb - leg2));
  if (La - leg1 - leg2 > 0) dxf->Line(T(a + verso * leg1 - verso * leg3), T(yb - leg2), T(a + verso * leg1), T(yb - leg2));
  for (double& l : lunghezzePiega) l = std::max(l, 0.0);
}

void DisegnaArmature::DrawMicropalo(ZU_Dxf* dxf) {
  const double x0 = X0(), D = Tipologia.diametro, L = lunghezza * 100;
  SetPen(dxf, clBlack, psSolid, 0, 0);
  SetBrush(dxf, clSilver, bsSolid, 0);
  LayerArmatura(kLayerSezione);
  Rettangolo(dxf, x0 - D / 2, -L, x0 + D / 2, TestaPali());
  rettangoli[HIT_PARATIA].Init(x0 - D / 2, -L, x0 + D / 2, TestaPali());
  LayerArmatura(kLayerLineeQuota);
  DrawQuotaParatia(dxf, ConMuro() ? Muro.larghezzaFondazione * 0.5 * 100 : 0.0);
  SetPen(dxf, clGray, psSolid, 0, 0);
  SetBrush(dxf, TColor(0xC0DCC0), bsSolid, 0);
  const double r = OpzioniArmature.diametroTubolare * 0.1 * 0.5, e = (D - 2 * r) * 0.5;
  const double yt = ConMuro() ? -Muro.altezza * 100 - OpzioniArmature.copriferroMuro : 0.0;
  LayerArmatura(kLayerFerri);
  Rettangolo(dxf, x0 - D / 2 + e, -L, x0 + D / 2 - e, yt);
  for (int i = 0; i <= 6; ++i) {
    const double x = (1 - std::cos(i * std::numbers::pi / 6)) * r + x0 - D / 2 + e;
    dxf->Line(T(x), T(yt), T(x), T(-L));
  }
  RestorePenBrush(dxf, 1, 1);
}

void DisegnaArmature::DrawSetto(ZU_Dxf* dxf) {
  const double x0 = X0(), t = Tipologia.spessore * 100, c = OpzioniArmature.copriferro, L = lunghezza * 100;
  LayerArmatura(kLayerSezione);
  Rettangolo(dxf, x0, -L, x0 + t, 0);
  rettangoli[HIT_PARATIA].Init(x0, -L, x0 + t, 0);
  LayerArmatura(kLayerLineeQuota);
  DrawQuotaParatia(dxf, 0);
  const double sinistra = rettangoli[HIT_PARATIA].Left;
  for (int i = 0; i < Tratti(); ++i) {
    LayerArmatura(kLayerFerri);
    for (double x : {sinistra + c, sinistra + t - c}) dxf->Line(T(x), -R(Da(i)), T(x), -R(A(i)));
    DrawStaffe(dxf, i, sinistra + c, sinistra + t - c, true);
  }
}

void DisegnaArmature::DrawSezioneT(ZU_Dxf* dxf) {
  const double x0 = X0(), B = Tipologia.altezzaT, f = Tipologia.spessoreAla, c = OpzioniArmature.copriferro;
  const double L = lunghezza * 100;
  LayerArmatura(kLayerSezione);
  Rettangolo(dxf, x0 + B - f, -L, x0 + B, 0);
  Rettangolo(dxf, x0, -L, x0 + B, 0);
  rettangoli[HIT_PARATIA].Init(x0, 0, x0 + B, -L);
  LayerArmatura(kLayerLineeQuota);
  DrawQuotaParatia(dxf, 0);
  const double sinistra = rettangoli[HIT_PARATIA].Left;
  for (int i = 0; i < Tratti(); ++i) {
    LayerArmatura(kLayerFerri);
    for (double x : {sinistra + c, sinistra + B - f + c, sinistra + B - c}) dxf->Line(T(x), -R(Da(i)), T(x), -R(A(i)));
    DrawStaffe(dxf, i, sinistra + c, sinistra + B - c, true);
  }
}

void DisegnaArmature::DrawAcciaio(ZU_Dxf* dxf) {
  const double x0 = X0(), L = lunghezza * 100;
  const double w = Tipologia.parametriResistenza != RESISTENZA_A_METRO ? Tipologia.altezzaElemento : 40.0;
  SetPen(dxf, clBlack, psSolid, 0, 1);
  SetBrush(dxf, clSilver, bsSolid, 1);
  LayerArmatura(kLayerSezione);
  Rettangolo(dxf, x0, -L, x0 + w, 0);
  rettangoli[HIT_PARATIA].Init(x0, -L, x0 + w, 0);
  LayerArmatura(kLayerLineeQuota);
  DrawQuotaParatia(dxf, 0);
  RestorePenBrush(dxf, 1, 0);
}
