// Cutting, offsetting and corner shaping of cPoligono.
#include <algorithm>
#include <cmath>

#include "foundation/U_libgeom.h"
#include "foundation/U_poligono.h"
#include "foundation/Zu_utility.h"

namespace {

constexpr double kParallelMarker = 1e10;  // beyond this a meeting point is the parallel marker
constexpr double kCrossingTolerance = 1e-5;
constexpr double kClipSideTolerance = 1e-8;  // the clip puts nearer vertices on the line
constexpr double kSpikeTolerance = 1e-5;
constexpr double kCollinearTolerance = 1e-6;
constexpr double kLineReach = 100.0;  // times the extent: a line surely spans the polygon
constexpr int kFilletPoints = 9;

// The vertices without any that coincides with the one before it (the last
// compared with the first): an edge of no length has no direction to move.
std::vector<cPoint2D> DistinctVertices(const cPoligono& p) {
  std::vector<cPoint2D> v;
  for (int i = 0; i < p.Count(); ++i)
    if (v.empty() || !p.Get(i)->Coincide(v.back())) v.push_back(*p.Get(i));
  while (v.size() > 1 && v.back().Coincide(v.front())) v.pop_back();
  return v;
}

// The first vertex of least signed distance from p1 -> p2 times `sign` (+1
// nearest, -1 farthest); with no vertex, -1 and a distance of sign * kFarAway.
int ExtremeVertex(const cPoligono& poly, cPoint2D p1, cPoint2D p2, double sign, double* distance) {
  double best = kFarAway;
  int found = -1;
  for (int i = 0; i < poly.Count(); ++i) {
    const double s = sign * SignedDistance(p1, p2, *poly.Get(i));
    if (s < best) {
      best = s;
      found = i;
    }
  }
  if (distance) *distance = sign * best;
  return found;
}

double SideOf(const cPoint2D& a, const cPoint2D& b, const cPoint2D& p) {
  const double s = SignedDistance(a, b, p);
  return std::fabs(s) < kClipSideTolerance ? 0.0 : s;
}

// Adds to `out` the part of `poly` on the left of a -> b, the line included.
void ClipInto(const cPoligono& poly, const cPoint2D& a, const cPoint2D& b, cPoligono& out) {
  const int n = poly.Count();
  for (int i = 0; i < n; ++i) {
    const cPoint2D& p = *poly.Get(i);
    const cPoint2D q = poly.NextVertex(i);
    const double s = SideOf(a, b, p), sNext = SideOf(a, b, q);
    if (s >= 0) out.Add(p, 1);
    if (s * sNext >= 0) continue;
    cPoint2D x;
    // Very short edges count as parallel to the line: interpolate instead.
    if (!IntersectLines(p, q, a, b, x)) x = p + (q - p) * (s / (s - sNext));
    out.Add(x, 1);
  }
}

}  // namespace

cPoligono cPoligono::Offset(double d) const {
  if (d == 0.0) return *this;  // exactly zero: a plain copy, highlight included
  const std::vector<cPoint2D> v = DistinctVertices(*this);
  const std::size_t n = v.size();
  cPoligono out;
  if (n < 2) {
    out = cPoligono(v.data(), static_cast<int>(n));
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      cSegmento before(v[(i + n - 1) % n], v[i]);
      cSegmento after(v[i], v[(i + 1) % n]);
      before.Offset(d);
      after.Offset(d);
      cPoint2D x = before.LineIntersection(after);
      if (x.Length() > kParallelMarker) x = before.end;
      out.Add(x, 1);
    }
  }
  out.SetCorners(cornerType_, cornerSize_, cornerFlag_);
  return out;
}

std::vector<cPoint2D> cPoligono::IntersectSegment(cPoint2D p1, cPoint2D p2, int k) const {
  std::vector<cPoint2D> pts;
  const int n = Count();
  for (int i = 0; i < n - k; ++i) {
    const cPoint2D& a = vertices_[i];
    const cPoint2D& b = vertices_[k > 0 ? i + 1 : (i + 1) % n];
    if (Distance(a, p2) < kCrossingTolerance || Distance(a, p1) < kCrossingTolerance) {
      pts.push_back(a);
      continue;
    }
    cPoint2D x;
    if (IntersectSegments(p1, p2, a, b, x) == 3) pts.push_back(x);
  }
  if (pts.size() > 1) {
    const int byY = std::fabs(p2.y - p1.y) > std::fabs(p2.x - p1.x) ? 1 : 0;
    SortPointsXY(pts.data(), static_cast<int>(pts.size()), byY);
    pts.resize(static_cast<std::size_t>(RemoveDuplicatePoints(pts.data(), static_cast<int>(pts.size()))));
  }
  // Same sign as the dot product of the unit vectors, without dividing.
  if (pts.size() > 1 && (pts[1] - pts[0]).Dot(p2 - p1) < 0) std::reverse(pts.begin(), pts.end());
  return pts;
}

int cPoligono::IntersectLine(cPoint2D p1, cPoint2D p2, cPoint2D* first, cPoint2D* last) const {
  const cPoint2D d = p2 - p1;
  const double length = d.Length();
  if (!(length > 0)) return 0;  // no direction, no line
  const cPoint2D u = d / length;
  const double reach = kLineReach * Extent().Length();
  const std::vector<cPoint2D> pts = IntersectSegment(p1 - u * reach, p2 + u * reach, 0);
  if (pts.empty()) return 0;
  if (first) *first = pts.front();
  if (last) *last = pts.back();
  return static_cast<int>(pts.size());
}

void cPoligono::ExtendLine(cPoint2D& p1, cPoint2D& p2) const {
  const cPoint2D d = p2 - p1;
  const double length = d.Length();
  if (!(length > 0)) return;
  cPoint2D lo, hi;
  double reach = Extent(&lo, &hi).Length();
  for (const cPoint2D& p : {p1, p2})
    reach = std::max({reach, Distance(p, lo), Distance(p, hi)});
  reach *= 2;
  const cPoint2D u = d / length;
  p1 -= u * reach;
  p2 += u * reach;
}

std::vector<cSegmento> cPoligono::InsideChords(cPoint2D p1, cPoint2D p2, int extend) const {
  if (extend) ExtendLine(p1, p2);
  std::vector<cPoint2D> pts = IntersectSegment(p1, p2, 0);
  if (!extend) {
    const bool first = IsInside(p1, 1) != 0, last = IsInside(p2, 1) != 0;
    if (first) pts.insert(pts.begin(), p1);
    if (last) pts.push_back(p2);
    if (first || last)
      pts.resize(static_cast<std::size_t>(RemoveDuplicatePoints(pts.data(), static_cast<int>(pts.size()))));
  }
  std::vector<cSegmento> chords;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const cPoint2D mid((pts[i].x + pts[i + 1].x) / 2, (pts[i].y + pts[i + 1].y) / 2);
    if (IsInside(mid, 1)) chords.emplace_back(pts[i], pts[i + 1]);
  }
  return chords;
}

std::array<cPoligono, 2> cPoligono::SplitAt(int i, int j) const {
  std::array<cPoligono, 2> out;
  const int n = Count();
  if (i < 0 || j < 0 || i >= n || j >= n) return out;
  out[0].Add(vertices_[i], 1);
  for (int k = i; k != j;) {
    k = (k + 1) % n;
    out[0].Add(vertices_[k], 1);
  }
  out[1].Add(vertices_[j], 1);
  for (int k = (j + 1) % n; k != i; k = (k + 1) % n) out[1].Add(vertices_[k], 1);
  out[1].Add(vertices_[i], 1);
  return out;
}

std::optional<std::array<cPoligono, 2>> cPoligono::SplitByLine(cPoint2D p1, cPoint2D p2,
                                                                int extend) {
  const std::vector<cSegmento> chords = InsideChords(p1, p2, extend);
  if (chords.empty()) return std::nullopt;
  cSegmento cut = chords.front();
  if (chords.size() > 1) {
    const cSegmento wanted(p1, p2);
    const auto it = std::find_if(chords.begin(), chords.end(),
                                 [&](const cSegmento& c) { return c.ContainsSegment(wanted); });
    if (it != chords.end()) cut = *it;
  }
  InsertOnEdge(cut.start);
  InsertOnEdge(cut.end);
  const int i = FindVertex(cut.start), j = FindVertex(cut.end);
  // An end that found no edge to go into: there is nothing to split at.
  if (i < 0 || j < 0) return std::nullopt;
  return SplitAt(i, j);
}

cPoligono cPoligono::ClipByLine(cPoint2D p1, cPoint2D p2, cPoligono* right) const {
  cPoligono left;
  ClipInto(*this, p1, p2, left);
  if (right) {
    right->Clear();
    ClipInto(*this, p2, p1, *right);
  }
  return left;
}

int cPoligono::NearestVertexToLine(cPoint2D p1, cPoint2D p2, double* distance) const {
  return ExtremeVertex(*this, p1, p2, 1.0, distance);
}

int cPoligono::FarthestVertexFromLine(cPoint2D p1, cPoint2D p2, double* distance) const {
  return ExtremeVertex(*this, p1, p2, -1.0, distance);
}

void cPoligono::Simplify(int m, const cPoint2D* protectedPoints) {
  // Fewer than three vertices have no middle vertex between two others.
  for (int i = 0; i < Count() && Count() >= 3;) {
    const int j = (i + 1) % Count(), c = (i + 2) % Count();
    const cPoint2D &a = vertices_[i], &mid = vertices_[j], &b = vertices_[c];
    if (Distance(a, b) < kSpikeTolerance) {
      DeleteVertexAt(j);
      ++i;
      continue;
    }
    if (protectedPoints && m > 0 && FindPoint(m, protectedPoints, mid) >= 0) {
      ++i;
      continue;
    }
    const cPoint2D local = ToLocalFrame(a, b, mid);
    const double t = local.x / Distance(a, b);
    if (t >= 0 && t <= 1 && std::fabs(local.y) < kCollinearTolerance)
      DeleteVertexAt(j);
    else
      ++i;
  }
  vertices_.shrink_to_fit();
}

int cPoligono::Clean() {
  Simplify();
  return RemoveDuplicates();
}

void cPoligono::RoundCorners(double r, int rightTurnsOnly, int points) {
  if (!(r > 0) || points < 2) return;
  const cPoligono corners = *this;
  const int n = corners.Count();
  for (int i = 0; i < n; ++i) {
    if (rightTurnsOnly && !corners.IsRightTurn(i)) continue;
    const int a = (i + n - 1) % n;
    if (corners.EdgeLength(i) < r || corners.EdgeLength(a) < r) continue;
    const cPoint2D c = *corners.Get(i);
    const cPoint2D da = corners.EdgeDirection(a), di = corners.EdgeDirection(i);
    const cPoint2D t1 = c - da * r, t2 = c + di * r;
    // The centre lies on the left normals through the two tangent points.
    cPoint2D centre;
    if (!IntersectLines(t1, t1 + cPoint2D(-da.y, da.x), t2, t2 + cPoint2D(-di.y, di.x), centre))
      continue;  // a straight corner has no fillet
    const cPoint2D chord = t2 - t1;
    const double span = chord.Length();
    if (!(span > 0)) continue;
    const cPoint2D u = chord / span;
    for (int k = 0; k < points; ++k) {
      const cPoint2D toQ = t1 + u * (k * span / (points - 1)) - centre;
      const double q = toQ.Length();
      if (q > 0) InsertOnEdge(centre + toQ * (r / q));
    }
    DeleteVertex(c);
  }
}

void cPoligono::ChamferCorners(double d, int rightTurnsOnly, int corner) {
  const cPoligono corners = *this;
  const int n = corners.Count();
  for (int i = 0; i < n; ++i) {
    if (corner >= 0 && i != corner) continue;
    if (rightTurnsOnly && !corners.IsRightTurn(i)) continue;
    const int a = (i + n - 1) % n;
    const cPoint2D c = *corners.Get(i);
    // Judged by what was inserted: a zero distance inserts the corner itself
    // (refused as an existing vertex), and the corner must then stay.
    bool after = false, before = false;
    if (corners.EdgeLength(i) > d) after = InsertOnEdge(c + corners.EdgeDirection(i) * d) > 0;
    if (corners.EdgeLength(a) > d) before = InsertOnEdge(c - corners.EdgeDirection(a) * d) > 0;
    if (after && before) DeleteVertex(c);
  }
}

cPoligono cPoligono::Expanded() const {
  cPoligono out = *this;
  if (!HasCornerTreatment()) return out;
  out.cornerType_ = 0;
  out.cornerSize_ = 0;
  if (cornerType_ == 1)
    out.RoundCorners(cornerSize_, cornerFlag_, kFilletPoints);
  else
    out.ChamferCorners(cornerSize_, cornerFlag_, -1);
  return out;
}
