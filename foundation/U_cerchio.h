#pragma once
// A full circle, or a circular arc run anticlockwise from its start point to its
// end point.

#include <cstdint>

#include "foundation/Zu_types.h"

class ZU_Dxf;

class cCerchio {
 public:
  std::int32_t arc = 0;  // 1: the arc from start to end; 0: the full circle
  cPoint2D centre;
  cPoint2D start;  // point at the smaller angle; (0, 0) for a plain circle
  cPoint2D end;    // point at the larger angle; (0, 0) for a plain circle
  double radius = 0.0;

  cCerchio() = default;
  // The full circle of the given centre and radius.
  cCerchio(cPoint2D centre, double radius);
  // The arc between the angles a1 and a2, in degrees unless `radians` is
  // nonzero, taken in either order. A span of a full turn or more is a circle.
  cCerchio(cPoint2D centre, double radius, double a1, double a2, int radians);

  // Through the context at s device units per model unit: an arc, or the
  // whole circle.
  void Draw(ZU_Dxf* ctx, double s) const;
};
