#pragma once
// A straight segment between two plane points, directed from start to end, with
// the measures and tolerant tests that profile, polygon and surface code needs.
// A plain value; it is not a line (see LineIntersection for the infinite line).

#include "foundation/U_libgeom.h"  // kParallelMeet
#include "foundation/Zu_types.h"

class ZuReader;
class ZuWriter;

class cSegmento {
 public:
  // Ends closer than this are equal, points closer than this are contained,
  // segments shorter than this are null.
  static constexpr double kTolerance = 1e-6;

  cPoint2D start;
  cPoint2D end;

  cSegmento() = default;
  cSegmento(cPoint2D start, cPoint2D end);
  // From start, length L along the angle a (radians, anticlockwise from +x).
  cSegmento(cPoint2D start, double length, double angle);

  double Length() const;
  // Unit vector start -> end; (0, 0) for a segment of zero length.
  cPoint2D Direction() const;
  // Right-hand unit normal (dy, -dx) / length; (0, 0) for a zero length.
  cPoint2D Normal() const;
  // Moves the segment by d to the left of its direction (negative d: right).
  void Offset(double d);
  // Moves start back by a and end forward by b along the direction.
  void Extend(double a, double b);
  // The start for 0, the end for 1; any other index logs and gives the start.
  cPoint2D& End(int i);
  const cPoint2D& End(int i) const;
  // Point at the fraction t of the length from the start (t outside 0..1
  // extrapolates); the start itself for a segment shorter than 1e-10.
  cPoint2D PointAt(double t) const;
  // Meeting point of the two infinite lines; (kParallelMeet, kParallelMeet)
  // when they are parallel.
  cPoint2D LineIntersection(const cSegmento& other) const;
  // IntersectSegments with this segment first: 0 none or parallel, 1 on this
  // only, 2 on the other only, 3 on both; the meeting point goes to out.
  int Intersection(const cSegmento& other, cPoint2D* out = nullptr) const;
  // Starts and ends each closer than kTolerance; a reversed segment differs.
  bool operator==(const cSegmento& other) const;
  // (along, across) of p: distance along the direction from the start, signed
  // distance across it, positive on the left.
  cPoint2D LocalCoords(const cPoint2D& p) const;
  // p within kTolerance of the segment, ends included with that slack.
  bool Contains(const cPoint2D& p) const;
  bool IsNull() const;
  // The other segment lies on this one with the same direction; a null other
  // segment counts when its start is contained.
  bool ContainsSegment(const cSegmento& s) const;

  // Binary form: 32 bytes, start x, start y, end x, end y as doubles.
  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);
};
