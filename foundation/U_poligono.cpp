/*
 * Keeps a polygon as an ordered ring of vertices and builds, edits, searches and integrates over
 * it. NextVertex joins the last vertex to the first, so the start need not be repeated. Where a
 * method takes k, the last k edges are left out: k = 1 treats the ring as an open line. Building
 * from a point array and a closing Add turn the ring counter-clockwise, which makes areas
 * positive; inserting or deleting vertices does not check the direction again. Area and Inertia
 * work on Expanded() when the corners have a treatment.
 */
#include "foundation/U_poligono.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/U_libgeom.h"
#include "foundation/Zu_region.h"
#include "foundation/Zu_utility.h"

namespace {

constexpr double kCloseTolerance = 1e-6;  // a point this near vertex 0 closes
constexpr double kVertexTolerance = 1e-8;
constexpr double kNoVertexYet = 1e10;
// Turns are judged on the cross product of unit directions at 1e-7, so that
// almost collinear vertices count as no turn.
constexpr double kTurnScale = 1e7;
// Degrees of a whole ellipse; angles within this of it make a full outline.
constexpr double kFullTurnDegrees = 360.0;
constexpr double kAngleTolerance = 1e-9;

}  // namespace

cPoligono::cPoligono(const cPoint2D* points, int n) {
  if (points == nullptr || n <= 0) return;
  vertices_.assign(points, points + n);
  MakeCounterClockwise();
}

cPoligono::cPoligono(int n) { vertices_.reserve(static_cast<std::size_t>(std::max(n, 0))); }

// The corners may come in either order: (3,4) and (1,2) give (1,2), (3,2), (3,4), (1,4), already
// counter-clockwise.
cPoligono::cPoligono(double x1, double y1, double x2, double y2) {
  const double x0 = std::min(x1, x2), x9 = std::max(x1, x2);
  const double y0 = std::min(y1, y2), y9 = std::max(y1, y2);
  vertices_ = {cPoint2D(x0, y0), cPoint2D(x9, y0), cPoint2D(x9, y9), cPoint2D(x0, y9)};
}

// Samples the ellipse inscribed in the box with opposite corners p1 and p2, angles in degrees. n
// is the segment count of a whole turn, and an arc gets its share: n = 36 from 0 to 90 gives 9
// segments and 10 points, both ends included. A whole turn gives n points, as one more would fall
// on the first.
cPoligono::cPoligono(cPoint2D p1, cPoint2D p2, int n, double a0, double a1,
                     int closeThroughCentre) {
  const bool arc = std::fabs((a1 - a0) - kFullTurnDegrees) > kAngleTolerance;
  const int segments = arc ? RoundToInt(n * (a1 - a0) / kFullTurnDegrees, 1) : n;
  // No whole segment: there is no step to take.
  if (segments < 1) return;
  const double start = a0 * std::numbers::pi / 180.0;
  const double end = a1 * std::numbers::pi / 180.0;
  const cPoint2D centre((p1.x + p2.x) / 2, (p1.y + p2.y) / 2);
  const double ax = (p2.x - p1.x) / 2, ay = (p2.y - p1.y) / 2;
  const double step = (end - start) / segments;
  double t = start;
  for (int i = 0; i < segments + (arc ? 1 : 0); ++i, t += step)
    Add(centre + cPoint2D(ax * std::cos(t), ay * std::sin(t)), 1);
  if (arc && closeThroughCentre == 1) Add(centre, 1);
}

void cPoligono::Clear() {
  vertices_.clear();
  vertices_.shrink_to_fit();
}

void cPoligono::SetCount(int n) {
  vertices_.resize(static_cast<std::size_t>(std::max(n, 0)));
  vertices_.shrink_to_fit();
}

// A closing point on vertex 0 is not stored: it ends the outline, and the result is 0 instead of
// the new count.
int cPoligono::Add(cPoint2D p, int closing) {
  if (closing && !vertices_.empty() && Distance(p, vertices_[0]) < kCloseTolerance) {
    MakeCounterClockwise();
    return 0;
  }
  vertices_.push_back(p);
  return Count();
}

// Returns the new count, or 0 when nothing was inserted; *vertex then holds the existing vertex
// that serves instead, or -1 when no edge was found. The point is inserted as given, not projected
// on the edge, so one lying off the outline changes the shape.
int cPoligono::InsertOnEdge(cPoint2D p, int* vertex, const double* tolerance, int k) {
  if (vertex) *vertex = -1;
  const int found = FindVertex(p, &kVertexTolerance);
  if (found >= 0) {
    if (vertex) *vertex = found;
    return 0;
  }
  const int c = FindEdge(p, nullptr, k);
  if (c < 0) return 0;
  if (tolerance) {
    const int next = (c + 1) % Count();
    const double d0 = Distance(p, vertices_[c]), d1 = Distance(p, vertices_[next]);
    if (std::min(d0, d1) < *tolerance) {
      if (vertex) *vertex = d0 < d1 ? c : next;
      return 0;
    }
  }
  // On the closing edge of four vertices c is 3, and the point goes to index 4, the end.
  vertices_.insert(vertices_.begin() + c + 1, p);
  if (vertex) *vertex = c + 1;
  return Count();
}

int cPoligono::DeleteVertex(cPoint2D p) {
  const int i = FindVertex(p);
  return i >= 0 ? DeleteVertexAt(i) : 0;
}

int cPoligono::DeleteVertexAt(int i) {
  if (i < 0 || i >= Count()) return 0;
  vertices_.erase(vertices_.begin() + i);
  if (vertices_.empty()) vertices_.shrink_to_fit();
  return 1;
}

// Vertex 0 keeps its place: 0, 1, 2, 3 becomes 0, 3, 2, 1.
void cPoligono::Reverse() {
  if (vertices_.size() > 2) std::reverse(vertices_.begin() + 1, vertices_.end());
}

cPoligono& cPoligono::operator+=(const cPoint2D& v) {
  for (cPoint2D& p : vertices_) p += v;
  return *this;
}

cPoligono& cPoligono::operator-=(const cPoint2D& v) {
  for (cPoint2D& p : vertices_) p -= v;
  return *this;
}

cPoligono& cPoligono::operator*=(double factor) {
  for (cPoint2D& p : vertices_) p *= factor;
  return *this;
}

void cPoligono::Rotate(double angle, const cPoint2D* centre, int moveToOrigin) {
  // A copy, because centre may point at a vertex of this polygon, which the loop moves.
  cPoint2D c;
  if (centre)
    c = *centre;
  else
    Area(&c);
  const double cs = std::cos(angle), sn = std::sin(angle);
  for (cPoint2D& p : vertices_) {
    const cPoint2D d = p - c;
    p = c + cPoint2D(d.x * cs - d.y * sn, d.x * sn + d.y * cs);
  }
  if (moveToOrigin) *this -= MinCorner();
}

int cPoligono::RemoveDuplicates() {
  const int n = Count();
  if (n == 0) return 0;
  const int kept = RemoveDuplicatePoints(vertices_.data(), n);
  if (kept == n) return 0;
  SetCount(kept);
  return 1;
}

void cPoligono::SetCorners(int type, double size, int rightTurnsOnly) {
  cornerType_ = static_cast<std::int16_t>(type);
  cornerSize_ = size;
  cornerFlag_ = static_cast<std::int16_t>(rightTurnsOnly);
}

// The polygon must not be empty, as the index is taken modulo the count.
cPoint2D cPoligono::NextVertex(int i, int* next) const {
  const int j = (i + 1) % Count();
  if (next) *next = j;
  return vertices_[j];
}

cSegmento cPoligono::Edge(int i) const { return cSegmento(vertices_[i], NextVertex(i)); }

cPoint2D cPoligono::EdgeDirection(int i) const {
  const cPoint2D d = NextVertex(i) - vertices_[i];
  const double length = d.Length();
  return length > 0 ? d / length : cPoint2D();
}

double cPoligono::EdgeLength(int i) const { return Distance(NextVertex(i), vertices_[i]); }

double cPoligono::Perimeter(int k) const {
  double sum = 0;
  for (int i = 0; i < Count() - k; ++i) sum += EdgeLength(i);
  return sum;
}

// An empty polygon gives kFarAway in both coordinates, so callers test for vertices first.
cPoint2D cPoligono::MinCorner() const {
  cPoint2D m(kFarAway, kFarAway);
  for (const cPoint2D& p : vertices_) m = cPoint2D(std::min(m.x, p.x), std::min(m.y, p.y));
  return m;
}

cPoint2D cPoligono::MaxCorner() const {
  cPoint2D m(-kFarAway, -kFarAway);
  for (const cPoint2D& p : vertices_) m = cPoint2D(std::max(m.x, p.x), std::max(m.y, p.y));
  return m;
}

cPoint2D cPoligono::Extent(cPoint2D* minCorner, cPoint2D* maxCorner) const {
  const cPoint2D lo = MinCorner(), hi = MaxCorner();
  if (minCorner) *minCorner = lo;
  if (maxCorner) *maxCorner = hi;
  return hi - lo;
}

// Returns the nearest vertex within the tolerance, not the first; at equal distance the lower
// index wins.
int cPoligono::FindVertex(const cPoint2D& p, const double* tolerance) const {
  const double t = tolerance ? *tolerance : kVertexTolerance;
  double best = kNoVertexYet;
  int found = -1;
  for (int i = 0; i < Count(); ++i) {
    const double d = Distance(vertices_[i], p);
    if (d < best && d < t) {
      best = d;
      found = i;
    }
  }
  return found;
}

// In the edge's frame x runs along it and y is the distance from it. Edges the point does not
// project onto are skipped, so (2,2) beside the unit square finds none and gives -1.
int cPoligono::FindEdge(const cPoint2D& p, double* distance, int k) const {
  double best = kFarAway;
  int found = -1;
  for (int i = 0; i < Count() - k; ++i) {
    const cPoint2D& a = vertices_[i];
    const cPoint2D b = NextVertex(i);
    const double length = Distance(a, b);
    if (!(length > 0)) continue;
    const cPoint2D local = ToLocalFrame(a, b, p);
    if (local.x < 0 || local.x > length) continue;
    if (std::fabs(local.y) < best) {
      best = std::fabs(local.y);
      found = i;
    }
  }
  if (distance) *distance = best;
  return found;
}

// The cross product is the sine of the turn: going right along x and then down gives -1, a right
// turn. An edge of no length gives 0.
int cPoligono::IsRightTurn(int i) const {
  const int n = Count();
  const cPoint2D in = vertices_[i] - vertices_[(i + n - 1) % n];
  const cPoint2D out = NextVertex(i) - vertices_[i];
  const double lin = in.Length(), lout = out.Length();
  if (!(lin > 0 && lout > 0)) return 0;
  const double cross = (in.x * out.y - in.y * out.x) / (lin * lout);
  return RoundToInt(cross * kTurnScale, 1) < 0 ? 1 : 0;
}

int cPoligono::IsInside(cPoint2D p, int onEdgeAnswer, int* onEdge) const {
  if (onEdge) *onEdge = 0;
  if (vertices_.empty()) return 0;
  return TZURegionR(vertices_.data(), Count()).Contains(p.x, p.y, onEdgeAnswer, onEdge);
}

// Signed: positive when counter-clockwise. It uses the bare vertices, without corner treatment,
// which is enough to tell the direction.
double cPoligono::ShoelaceArea() const {
  double sum = 0;
  for (int i = 0; i < Count(); ++i) {
    const cPoint2D& a = vertices_[i];
    const cPoint2D b = NextVertex(i);
    sum += a.x * b.y - b.x * a.y;
  }
  return sum / 2;
}

void cPoligono::MakeCounterClockwise() {
  if (ShoelaceArea() < 0) Reverse();
}

// Sums signed triangles from the origin. For the unit square a is 2 and sy is 3 before scaling, so
// the area is 1 and the centroid's x is 0.5. A clockwise ring gives a negative area but the same
// centroid.
double cPoligono::Area(cPoint2D* centroid, cPoint2D* moments) const {
  if (HasCornerTreatment()) return Expanded().Area(centroid, moments);
  double a = 0, sy = 0, sx = 0;
  for (int i = 0; i < Count(); ++i) {
    const cPoint2D& p = vertices_[i];
    const cPoint2D q = NextVertex(i);
    const double c = p.x * q.y - q.x * p.y;
    a += c;
    sy += (p.x + q.x) * c;
    sx += (p.y + q.y) * c;
  }
  a /= 2;
  sy /= 6;
  sx /= 6;
  // With no area there is no centroid to divide out, so a default point is returned.
  if (centroid) *centroid = std::fabs(a) > 0 ? cPoint2D(sy / a, sx / a) : cPoint2D();
  if (moments) *moments = cPoint2D(sy, sx);
  return a;
}

// With useReference zero the axes pass through the origin, even if centroid is asked for and
// filled. Otherwise they pass through the centroid when that pointer is given, else through
// reference.
cPoint3D cPoligono::Inertia(cPoint2D* centroid, cPoint2D* moments, cPoint2D reference,
                            int useReference) const {
  if (HasCornerTreatment()) return Expanded().Inertia(centroid, moments, reference, useReference);
  cPoint2D ref;
  if (centroid) {
    Area(centroid);
    ref = *centroid;
  } else if (useReference) {
    ref = reference;
  }
  if (!useReference) ref = cPoint2D();
  double ixx = 0, iyy = 0, ixy = 0, mx = 0, my = 0;
  for (int i = 0; i < Count(); ++i) {
    const cPoint2D p = vertices_[i] - ref;
    const cPoint2D q = NextVertex(i) - ref;
    const double c = p.x * q.y - q.x * p.y;
    // ixx integrates x squared and iyy y squared: the unit square about the origin sums to 4 here,
    // and 4 / 12 is 1/3.
    ixx += (Sqr(p.x + q.x) - p.x * q.x) * c;
    iyy += (Sqr(p.y + q.y) - p.y * q.y) * c;
    ixy += ((p.x + q.x) * (p.y + q.y) + p.x * p.y + q.x * q.y) * c;
    mx += (p.x + q.x) * c;
    my += (p.y + q.y) * c;
  }
  if (moments) *moments = cPoint2D(mx / 6, my / 6);
  return cPoint3D(ixx / 12, iyy / 12, ixy / 24);
}
