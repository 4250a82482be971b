/*
 * Reduces a circle or arc to centre, radius and end points, from which Draw passes the context a
 * bounding box and, for arcs, both ends.
 */
#include "foundation/U_cerchio.h"

#include "foundation/Zu_dxf.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kFullTurnRadians = 6.283185307179586;

cPoint2D OnCircle(const cPoint2D& centre, double radius, double angle) {
  return centre + cPoint2D(std::cos(angle), std::sin(angle)) * radius;
}

}  // namespace

cCerchio::cCerchio(cPoint2D c, double r) : centre(c), radius(r) {}

cCerchio::cCerchio(cPoint2D c, double r, double a1, double a2, int radians) : centre(c), radius(r) {
  const double factor = radians ? 1.0 : kRadiansPerDegree;
  a1 *= factor;
  a2 *= factor;
  // Angles 350 and 10 thus give the 340-degree arc from 10 to 350, not the short one through 0.
  if (a1 > a2) std::swap(a1, a2);
  start = OnCircle(centre, radius, a1);
  end = OnCircle(centre, radius, a2);
  // At a full turn start and end stay set, but Draw ignores them.
  arc = a2 - a1 < kFullTurnRadians ? 1 : 0;
}

void cCerchio::Draw(ZU_Dxf* ctx, double s) const {
  const cPoint2D low = centre - cPoint2D(radius), high = centre + cPoint2D(radius);
  if (arc)
    ctx->ArcR(low, high, start, end, s);
  else
    ctx->EllipseR(low, high, s);
}
