#include "drawing/Coordinate.h"

#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/Dati2.h"

namespace {

// The grid steps are metres; 100 is the drawing scale they are laid at.
constexpr double kScalaGriglia = 100.0;

double Aggancia(std::int32_t v, double passo) {
  if (!(passo > 0)) return v;
  const double maglia = passo * kScalaGriglia;
  const std::int32_t n = RoundToInt(v / maglia, 1.0);
  return RoundToInt(n * maglia, 1.0);
}

}  // namespace

cPoint2D ScreenToModel(TPoint p) {
  if (!Griglia.snap) return cPoint2D(p.x, p.y) / ScalaDisegno;
  return cPoint2D(Aggancia(p.x, Griglia.passoX), Aggancia(p.y, Griglia.passoY)) / ScalaDisegno;
}
