/*
 * Builds a directed segment and answers questions about its length, direction, offset, meeting
 * points and what it contains. Most of the geometry rests on Length and Direction, which give a
 * zero vector instead of dividing by zero, so Normal, Offset and Extend do nothing harmful to a
 * segment with no length. The containment tests move the point into the segment's own frame and
 * compare there with kTolerance. Write and Read share one field order, start then end, and must
 * change together.
 */
#include "foundation/U_segmento.h"

#include <cmath>

#include "foundation/U_libgeom.h"
#include "foundation/Zu_stream.h"
#include "platform/Zu_invariante.h"

namespace {

// Below this length PointAt has no direction to walk along.
constexpr double kPointAtMinLength = 1e-10;
// Two unit directions are the same when their dot product is this close to 1.
constexpr double kSameDirection = 1e-9;

}  // namespace

cSegmento::cSegmento(cPoint2D s, cPoint2D e) : start(s), end(e) {}

cSegmento::cSegmento(cPoint2D s, double length, double angle)
    : start(s), end(s + cPoint2D(std::cos(angle), std::sin(angle)) * length) {}

double cSegmento::Length() const { return (end - start).Length(); }

cPoint2D cSegmento::Direction() const {
  const double len = Length();
  // The negated test also catches a NaN length, which would pass a plain len <= 0 check.
  if (!(len > 0.0)) return cPoint2D();
  return (end - start) / len;
}

cPoint2D cSegmento::Normal() const {
  const cPoint2D u = Direction();
  return cPoint2D(u.y, -u.x);
}

void cSegmento::Offset(double d) {
  // Normal points right, so the minus sign makes positive d go left: for (0,0) to (1,0) the normal
  // is (0,-1), and d = 2 shifts by (0,2).
  const cPoint2D shift = Normal() * -d;
  start += shift;
  end += shift;
}

void cSegmento::Extend(double a, double b) {
  // The direction is taken once, before start moves, so both ends shift along the same vector.
  const cPoint2D u = Direction();
  if (a != 0.0) start -= u * a;
  if (b != 0.0) end += u * b;
}

cPoint2D& cSegmento::End(int i) {
  if (i == 1) return end;
  // A wrong index is a programming error: say so and carry on with the start.
  QOR_INVARIANTE(i == 0);
  return start;
}

const cPoint2D& cSegmento::End(int i) const { return const_cast<cSegmento*>(this)->End(i); }

cPoint2D cSegmento::PointAt(double t) const {
  const double len = Length();
  if (len < kPointAtMinLength) return start;
  return start + Direction() * (t * len);
}

cPoint2D cSegmento::LineIntersection(const cSegmento& other) const {
  cPoint2D q(kParallelMeet, kParallelMeet);
  IntersectLines(start, end, other.start, other.end, q);
  return q;
}

int cSegmento::Intersection(const cSegmento& other, cPoint2D* out) const {
  cPoint2D unused;
  return IntersectSegments(start, end, other.start, other.end, out ? *out : unused);
}

bool cSegmento::operator==(const cSegmento& other) const {
  return (other.start - start).Length() < kTolerance && (other.end - end).Length() < kTolerance;
}

cPoint2D cSegmento::LocalCoords(const cPoint2D& p) const { return ToLocalFrame(start, end, p); }

bool cSegmento::Contains(const cPoint2D& p) const {
  const double len = Length();
  if (len < kTolerance) return p.Coincide(start);
  const cPoint2D local = LocalCoords(p);
  if (std::fabs(local.y) > kTolerance) return false;
  // Rounding just before the start is forgiven: -5e-7 becomes 0 and passes, while -2e-6 stays
  // negative and is refused.
  const double along = std::fabs(local.x) < kTolerance ? 0.0 : local.x;
  if (along < 0.0) return false;
  return std::fabs(along - len) < kTolerance || along <= len;
}

bool cSegmento::IsNull() const { return Length() < kTolerance; }

bool cSegmento::ContainsSegment(const cSegmento& s) const {
  if (IsNull() && !s.IsNull()) return false;
  if (s.IsNull() && !IsNull()) return Contains(s.start);
  const cPoint2D u = Direction();
  const cPoint2D v = s.Direction();
  // A reversed segment has a dot product of -1, which is 2 away from 1, so it fails here even when
  // both its ends are contained.
  const bool sameDirection = std::fabs(u.Dot(v) - 1.0) <= kSameDirection;
  return sameDirection && Contains(s.start) && Contains(s.end);
}

void cSegmento::Write(ZuWriter& w) const {
  WriteItem(w, start);
  WriteItem(w, end);
}

bool cSegmento::Read(ZuReader& r) {
  // Reading into a temporary keeps this segment unchanged when the stream ends after the first
  // point.
  cSegmento s;
  if (!ReadItem(r, s.start) || !ReadItem(r, s.end)) return false;
  *this = s;
  return true;
}
