/*
 * Lays out the capping beams' cross-sections on a grid, draws them and finds the one under a
 * point. The constructor fixes one origin per beam; Draw and FindCordolo then read origini, so a
 * section moved by its origin is drawn and picked at its new place. Both skip the beams the wall
 * does not use. DrawCordolo goes from outline to title, dimensions, stirrups, bars and labels, and
 * returns early for a bare outline, a steel beam or a beam without a reinforcement record.
 */
#include "drawing/DisegnaCordoli.h"

#include <algorithm>
#include <cmath>

#include "drawing/DisegnaArmature_comune.h"
#include "drawing/Disegno_comune.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_quota.h"
#include "foundation/Zu_region.h"
#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/SezioneCostruibile.h"

namespace {

constexpr TColor kColoreAcciaio = 0x000082;
// A stirrup's hooks at the bottom-left corner are this long each way.
constexpr double kGancio = 5;

int R(double v) { return RoundToInt(v, 1); }
int T(double v) { return Tronca(v); }

// The project's count is held to the size of the array, so the constructor can index Cordoli
// without further checks.
int NumeroCordoli() { return std::clamp(Lavoro.nCordoli, 0, int(Cordoli.size())); }

// Spacing of `count` bars over a length: none for one or no bar, which is
// then drawn at the first place or not at all.
double Passo(double lunghezza, int count) { return count > 1 ? lunghezza / (count - 1) : 0.0; }

}  // namespace

DisegnaCordoli::DisegnaCordoli() {
  const int n = NumeroCordoli();
  origini.assign(std::size_t(n), cPoint2D());
  // Five beams give 2 rows (the root is 2.24) and 2 columns; 4 cells are too few, so a third
  // column is added. With no beams the row count stays 1, which keeps the division below valid.
  righe = std::max(R(std::sqrt(double(n))), 1);
  colonne = n / righe;
  if (colonne * righe < n) ++colonne;
  double w = 0, h = 0;
  for (int i = 0; i < n; ++i) {
    w = std::max(w, 3 * Cordoli[std::size_t(i)].Base);
    h = std::max(h, 3 * Cordoli[std::size_t(i)].Altezza);
  }
  larghezza = colonne * w;
  altezza = righe * h;
  int j = 0;
  for (int k = 0; k < righe && j < n; ++k)
    for (int l = 0; l < colonne && j < n; ++l) origini[std::size_t(j++)] = cPoint2D(w * l, h * k);
}

int DisegnaCordoli::FindCordolo(int x, int y) const {
  // The origins are fixed at construction while Cordoli can change later, hence both limits. Where
  // dragged sections overlap, the lowest index wins.
  for (std::size_t i = 0; i < origini.size() && i < Cordoli.size(); ++i) {
    // A beam the wall does not use is not drawn, so it cannot be picked.
    if (!CordoloInUso(int(i))) continue;
    const CORDOLO& c = Cordoli[i];
    const TZURect r(origini[i].x, origini[i].y, origini[i].x + c.Base, origini[i].y + c.Altezza);
    if (r.Contains(x, y)) return int(i);
  }
  return -1;
}

void DisegnaCordoli::Draw(ZU_Dxf* dxf) {
  if (RisCordoli.empty()) return;
  // Gives the canvas state back on return. DrawCordolo has no such guard of its own, so a direct
  // caller must see to it.
  const StatoCanvas stato(dxf);
  for (std::size_t i = 0; i < origini.size() && i < Cordoli.size(); ++i)
    if (CordoloInUso(int(i))) DrawCordolo(dxf, int(i), 0);
  CurrentLayer = 0;
}

void DisegnaCordoli::DrawQuote(ZU_Dxf* dxf, double x, double y, double B, double H, int xQuota, int yQuota) {
  // Two opposite corners serve both dimensions: the height is measured on a vertical line at
  // xQuota, the base on a horizontal one at yQuota.
  const cPoint2D punti[2] = {{x, y}, {x + B, y + H}};
  const TFont* quote = FontVista(dxf, 3);
  DrawQuota(dxf, punti, 2, 0, xQuota, LUNG2, 0, quote, cPoint2D(), 1, 1.0, 0, nullptr);
  DrawQuota(dxf, punti, 2, 1, yQuota, LUNG2, 0, quote, cPoint2D(), 1, 1.0, 0, nullptr);
}

void DisegnaCordoli::DrawCordolo(ZU_Dxf* dxf, int index, int soloContorno) {
  if (index < 0 || std::size_t(index) >= origini.size() || std::size_t(index) >= Cordoli.size()) return;
  const CORDOLO& cordolo = Cordoli[std::size_t(index)];
  const double x = origini[std::size_t(index)].x, y = origini[std::size_t(index)].y;
  const double B = cordolo.Base, H = cordolo.Altezza, c = OpzioniArmature.copriferroMuro;
  const TColor colorePenna = PenColor(dxf);
  const bool acciaio = cordolo.Materiale == CORDOLO_ACCIAIO;
  SetBrush(dxf, acciaio ? kColoreAcciaio : clSilver, bsSolid, 0);
  LayerArmatura(kLayerSezione);
  dxf->Rectangle(T(x), T(y), T(x + B), T(y + H));
  if (soloContorno) return;

  SetBrush(dxf, clWhite, bsClear, 0);
  UsaFontVista(dxf, 3);
  SetTextAlign(dxf, TA_LEFT | TA_TOP);
  LayerArmatura(kLayerTesto);
  // The sign is turned for display: a Quota of 1.5 is written as a level of -1.5.
  const std::string titolo = std::string(Lingua ? "Capping beam N. " : "Cordolo N. ") + std::to_string(index + 1) +
                             (Lingua ? "(Level " : "(Quota ") + FormatInUnit(-cordolo.Quota, LUNG1, 2) + ")";
  dxf->TextOut(T(x - R(0.6 * std::max(B, H))), T(y - R(0.6 * H)), titolo);
  if (acciaio) {
    DrawQuote(dxf, x, y, B, H, T(x - 50), T(y + H + 50));
    return;
  }
  // Concrete beams: their reinforcement, when the checks have it.
  if (std::size_t(index) >= RisCordoli.size()) return;
  const ARMATURA_CORDOLO& a = RisCordoli[std::size_t(index)];
  const double dv = a.dv, dh = a.dh, ds = a.dst;
  SetPen(dxf, clBlack, psInsideFrame, R(0.1 * ds), 0);
  // Leader lines and labels meet at these four points outside the section. With B = 40 and H = 50
  // they lie 12 cm beyond the sides and 15 cm beyond top and bottom; the dimension lines go
  // further out still.
  const TPoint AL{T(x - R(0.3 * B)), T(y + R(0.5 * H))}, AR{T(x + R(1.3 * B)), T(y + R(0.5 * H))};
  const TPoint AT{T(x + R(0.5 * B)), T(y + R(1.3 * H))}, AB{T(x + R(0.5 * B)), T(y - R(0.3 * H))};
  DrawQuote(dxf, x, y, B, H, AL.x - 30, AT.y + 25);

  LayerArmatura(kLayerStaffe);
  SetBrush(dxf, clWhite, bsClear, 0);
  // c runs from the face to the bar centres, and diameters are in mm, so 0.05 turns one into a
  // radius in cm. With c = 4, dv = 16 and ds = 8 the side lies 4 - 0.8 - 0.4 = 2.8 cm from the
  // face, around the bars.
  dxf->Rectangle(R(x + c - 0.05 * dv - 0.05 * ds), R(y + c - 0.05 * dh - 0.05 * ds),
                 R(x + B - c + 0.05 * dv + 0.05 * ds), R(y + H - c + 0.05 * dh + 0.05 * ds));
  // The two hook lines start at points mirrored about the corner's diagonal and run parallel to it
  // into the section.
  for (const cPoint2D g : {cPoint2D(x + c + 0.1 * dv + 0.05 * ds, y + c - 0.05 * dv),
                           cPoint2D(x + c - 0.05 * dv, y + c + 0.1 * dv + 0.05 * ds)})
    dxf->Line(T(g.x), T(g.y), T(g.x + kGancio), T(g.y + kGancio));
  if (a.Nbv > 2) {
    // Nbv counts the two outer legs, so only Nbv - 2 are added. With B = 40, c = 4, dv = 16 and
    // Nbv = 4, s is 28.8 / 3 = 9.6 and the legs fall at 15.2 and 24.8, rounded to 15 and 25.
    const double s = (B - 2 * (c + 0.1 * dv)) / (a.Nbv - 1);
    for (int k = 0; k <= ElementiDisegnabili(a.Nbv) - 3; ++k) {
      const int xk = R(x + c + 0.1 * dv + s + k * s);
      dxf->Line(xk, T(y + c), xk, T(y + R(H - c)));
    }
  }
  if (a.Nbh > 2) {
    const double s = (H - 2 * (c + 0.1 * dv)) / (a.Nbh - 1);
    for (int k = 0; k <= ElementiDisegnabili(a.Nbh) - 3; ++k) {
      const int yk = R(y + c + 0.1 * dv + s + k * s);
      dxf->Line(T(x + c), yk, T(x + R(B - c)), yk);
    }
  }

  SetPenColor(dxf, colorePenna);
  LayerArmatura(kLayerFerri);
  SetBrush(dxf, clBlack, bsSolid, 0);
  auto barra = [&](cPoint2D centro, double r, TPoint ancora) {
    dxf->CircleR(centro, r);
    dxf->Line(R(centro.x), R(centro.y), ancora.x, ancora.y);
  };
  const int nv = ElementiDisegnabili(a.nv), nh = ElementiDisegnabili(a.nh);
  // The side bars include the corners: H = 50, c = 4 and 3 bars give 21 cm, so they sit at 4, 25
  // and 46 on each side.
  const double sy = Passo(H - 2 * c, nv);
  for (int k = 0; k < nv; ++k) {
    barra(cPoint2D(x + c, y + c + k * sy), 0.05 * dv, AL);
    barra(cPoint2D(x + B - c, y + c + k * sy), 0.05 * dv, AR);
  }
  // The top and bottom bars divide the width into nh + 1 gaps, which leaves the corners to the
  // side bars.
  const double sx = (B - 2 * c) / (nh + 1), x0 = x + sx + c - 0.05 * dh;
  for (int k = 0; k < nh; ++k) {
    barra(cPoint2D(x0 + k * sx, y + H - c), 0.05 * dh, AT);
    barra(cPoint2D(x0 + k * sx, y + c), 0.05 * dh, AB);
  }

  LayerArmatura(kLayerTesto);
  SetBrush(dxf, clWhite, bsClear, 0);
  // Set before measuring, since the text height depends on the font; without a symbol font the
  // current one stays.
  if (fontSimbolo) SetCanvasFont(dxf->Canvas, 0, fontSimbolo);
  // The labels state the designed counts, not the numbers of bars drawn.
  const std::string verticali = TestoFerri(a.nv, dv), orizzontali = TestoFerri(a.nh, dh);
  const int t = TextExtent(dxf, verticali).cy;
  SetTextAlign(dxf, TA_RIGHT | TA_BOTTOM);
  // Half the text height below the anchor centres the label on it.
  dxf->TextOut(AL.x, AL.y - t / 2, verticali);
  SetTextAlign(dxf, TA_LEFT | TA_BOTTOM);
  dxf->TextOut(AR.x, AR.y - t / 2, verticali);
  SetTextAlign(dxf, TA_CENTER | TA_BOTTOM);
  dxf->TextOut(AT.x, AT.y, orizzontali);
  SetTextAlign(dxf, TA_CENTER | TA_TOP);
  dxf->TextOut(AB.x, AB.y, orizzontali);

  UsaFontVista(dxf, 1);
  SetTextAlign(dxf, TA_LEFT | TA_TOP);
  const std::string staffe = Lingua ? "Stirrups " : "Staffe ";
  const int xs = T(x + 1.3 * B), ys = T(y);
  dxf->TextOut(xs, ys, staffe);
  // The width must be measured before the font changes, so that the symbol text starts right where
  // this word ends.
  const int dopo = xs + TextExtent(dxf, staffe).cx;
  if (fontSimbolo) SetCanvasFont(dxf->Canvas, 0, fontSimbolo);
  dxf->TextOut(dopo, ys, TestoStaffe(ds, a.sst));
}
