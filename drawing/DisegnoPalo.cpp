/*
 * Paints one pile from back to front: body, shading bands, the break symbol at its end and last
 * the outline, so that each step covers what the one before left too large. The symbol comes from
 * one sampled arc, `lobo`: its two halves bound the corner patches that carve the bulge out of the
 * left side, and a shifted copy with its mirror image gives the lens.
 */
#include "drawing/DisegnoPalo.h"

#include <cmath>
#include <vector>

#include "drawing/Disegno_comune.h"
#include "model/Tipologia.h"

namespace {

constexpr TColor kColoreCorpo = RGB(0, 160, 160);
// Bands from the edge inwards.
constexpr TColor kBande[3] = {RGB(0, 110, 110), RGB(0, 130, 130), RGB(0, 140, 140)};
constexpr int kPuntiLobo = 17;

void Rettangolo(ZU_Dxf* dxf, double x1, double y1, double x2, double y2, TColor c) {
  SetBrush(dxf, c, bsSolid, 0);
  cPoligono(x1, y1, x2, y2).Draw(dxf, 1.0, {});
}

cPoligono Poligono(const std::vector<cPoint2D>& punti) {
  cPoligono p;
  for (const cPoint2D& q : punti) p.Add(q);
  return p;
}

// What lies under the pile's end: only a screen canvas can be read; printers,
// pictures, metafiles, DXF and points off the image get white.
TColor Sfondo(ZU_Dxf* dxf, double x, double y) {
  if (OutputMode != 0 || !dxf->Canvas) return clWhite;
  const TColor c = dxf->Canvas->GetPixel(Tronca(x), Tronca(y));
  return c == CLR_INVALID ? clWhite : c;
}

void Arco(ZU_Dxf* dxf, const cPoint2D& centro, double r, const cPoint2D& da, const cPoint2D& a) {
  dxf->ArcR(centro - cPoint2D(r, r), centro + cPoint2D(r, r), da, a, 1.0);
}

}  // namespace

void DrawPalo(ZU_Dxf* dxf, double x, double length, double top, double* rightEdge) {
  const double d = Tipologia.diametro;
  if (!dxf || length == 0 || !(d > 0)) return;
  // A 3-4-5 triangle: with d = 80 the half chord is 20, the centre stands c = 15 off the chord and
  // r = 25, so the arc dips r - c = 10 = e below it.
  const double e = d / 8, r = 5 * d / 16, c = 3 * d / 16;
  const double xL = x - d / 2, xR = x + d / 2, yT = -top, yB = -(top + length);
  SetPen(dxf, clBlack, psClear, 1, 0);
  SetBrush(dxf, kColoreCorpo, bsSolid, 0);
  const cPoint2D corpo[4] = {{xR, yT}, {xR, yB}, {xL, yB}, {xL, yT}};
  const cPoligono rettangolo(corpo, 4);
  rettangolo.Draw(dxf, 1.0, {});
  if (rightEdge) *rightEdge = rettangolo.MaxCorner().x;
  for (int k = 0; k < 3; ++k) Rettangolo(dxf, xR - (k + 1) * e, yB, xR - k * e, yT, kBande[k]);
  for (int k = 0; k < 3; ++k) Rettangolo(dxf, xL + k * e, yB - e, xL + (k + 1) * e, yT, kBande[k]);
  Rettangolo(dxf, xL + 3 * e, yB - e, x, yT, kColoreCorpo);
  // Just right of the axis, where the lowered left half stops, nothing has been painted below yB.
  const TColor sfondo = Sfondo(dxf, x + 1, yB - e);

  std::vector<cPoint2D> lobo;
  for (int i = 0; i < kPuntiLobo; ++i) {
    const double xi = xL + i * d / 32;
    const double dx = xi - (x - d / 4);
    lobo.emplace_back(xi, yB + c - std::sqrt(std::max(r * r - dx * dx, 0.0)));
  }
  // Point 8 is the lowest of the arc and belongs to both halves, so that the patches meet there
  // without a gap.
  std::vector<cPoint2D> m1(lobo.begin(), lobo.begin() + 9), m2(lobo.begin() + 8, lobo.end());
  m1.emplace_back(xL, yB - e);
  m2.emplace_back(x, yB - e);
  std::vector<cPoint2D> lente;
  for (const cPoint2D& p : lobo) lente.push_back(p + cPoint2D(d / 2, 0));
  // The end points lie on yB and are their own mirror images, so they are left out.
  for (int i = kPuntiLobo - 2; i >= 1; --i) lente.emplace_back(lobo[i].x + d / 2, 2 * yB - lobo[i].y);

  SetBrush(dxf, sfondo, bsSolid, 0);
  Poligono(m1).Draw(dxf, 1.0, {});
  Poligono(m2).Draw(dxf, 1.0, {});
  SetBrush(dxf, kColoreCorpo, bsSolid, 1);
  Poligono(lente).Draw(dxf, 1.0, {});
  SetPen(dxf, clBlack, psSolid, 1, 0);
  dxf->LineR({xL, yB}, {xL, yT}, 1.0);
  dxf->LineR({xL, yT}, {xR, yT}, 1.0);
  dxf->LineR({xR, yT}, {xR, yB}, 1.0);
  Arco(dxf, {x - d / 4, yB + c}, r, {xL, yB}, {x, yB});
  Arco(dxf, {x + d / 4, yB + c}, r, {x, yB}, {xR, yB});
  Arco(dxf, {x + d / 4, yB - c}, r, {xR, yB}, {x, yB});
}
