/*
 * Converts logical points to model points, with optional snapping to the grid, and keeps the state
 * of a zoom band from its first corner to its final extent.
 */
#include "drawing/Coordinate.h"

#include <algorithm>

#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "platform/Tcanvas.h"

namespace {

// The grid steps are metres; 100 is the drawing scale they are laid at.
constexpr double kScalaGriglia = 100.0;

double Aggancia(std::int32_t v, double passo) {
  // Written as a negation so that a NaN step is caught too, before the division below.
  if (!(passo > 0)) return v;
  const double maglia = passo * kScalaGriglia;
  // A step of 0.25 gives a mesh of 25 units: 60 / 25 = 2.4 rounds to 2, so the result is 50.
  const std::int32_t n = RoundToInt(v / maglia, 1.0);
  return RoundToInt(n * maglia, 1.0);
}

}  // namespace

cPoint2D ScreenToModel(TPoint p) {
  if (!Griglia.snap) return cPoint2D(p.x, p.y) / ScalaDisegno;
  return cPoint2D(Aggancia(p.x, Griglia.passoX), Aggancia(p.y, Griglia.passoY)) / ScalaDisegno;
}

void BeginZoomRect(TCanvas* canvas, ZoomRect* rect, int x, int y) {
  if (!canvas || !rect) return;
  rect->active = 1;
  rect->start = canvas->Mapping().DPtoLP({x, y});
  rect->end = rect->start;
}

void EndZoomRect(TCanvas*, ZoomRect* rect) {
  if (!rect) return;
  // Each axis is swapped on its own: a drag from (10, 5) to (4, 9) gives low (4, 5) and high (10,
  // 9).
  if (rect->end.x < rect->start.x) std::swap(rect->end.x, rect->start.x);
  if (rect->end.y < rect->start.y) std::swap(rect->end.y, rect->start.y);
  rect->high = rect->end;
  rect->low = rect->start;
  rect->extentWidth = rect->high.x - rect->low.x;
  rect->extentHeight = rect->high.y - rect->low.y;
  rect->panX = rect->panY = 0;
}
