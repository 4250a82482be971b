/*
 * Converts the pick reach from pixels to logical units and measures point-to-segment distance.
 */
#include "app/Presa.h"

#include <algorithm>
#include <cmath>

#include "controls/Zu_disegno.h"

double RaggioPresa(const TZUDisegno& area) {
  const TPoint a = area.DaDispositivo({0, 0}), b = area.DaDispositivo({kPixelPresa, 0});
  return std::hypot(double(b.x - a.x), double(b.y - a.y));
}

double DistanzaSegmento(const cPoint2D& a, const cPoint2D& b, const cPoint2D& p) {
  const cPoint2D d = b - a;
  const double l2 = d.x * d.x + d.y * d.y;
  if (!(l2 > 0)) return (p - a).Length();
  // Clamping keeps the nearest point on the segment: a (0,0), b (10,0), p (13,4) give 1.3, held at
  // 1, so distance 5.
  const double t = std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / l2, 0.0, 1.0);
  return (p - (a + d * t)).Length();
}
