#include "foundation/U_libgeom.h"

#include <cmath>
#include <vector>

#include "foundation/Zu_utility.h"

namespace {

// Points closer than this are the same point for FindPoint.
constexpr double kFindTolerance = 1e-6;
// Points closer than this are duplicates for RemoveDuplicatePoints.
constexpr double kDuplicateTolerance = 1e-5;
// Profile abscissae are matched at a thousandth; a step is narrower than that.
constexpr double kStepWidth = 0.001;
constexpr double kNoDistance = 1e20;

// Unit vector of p0 -> p1; the x axis when the points are the same, so that the
// frame stays defined instead of dividing by zero.
cPoint2D FrameAxis(const cPoint2D& p0, const cPoint2D& p1) {
  const cPoint2D d = p1 - p0;
  const double len = d.Length();
  if (!(len > 0.0)) return cPoint2D(1.0, 0.0);
  return d / len;
}

// SignedDistance for the line through p0 with unit vector u, so that a loop
// over many points takes the line's frame once.
double SideOfLine(const cPoint2D& u, const cPoint2D& p0, const cPoint2D& p) {
  const double across = u.Cross(p - p0);
  return std::fabs(across) < kSideTolerance ? 0.0 : across;
}

// The first segment's rule: q within the segment's length of an end, and its
// along coordinate between 0 and the length compared at a thousandth.
bool WithinFirst(const cPoint2D& p1, const cPoint2D& p2, const cPoint2D& q) {
  const double len = Distance(p1, p2);
  if (!(Distance(q, p1) < len || Distance(q, p2) < len)) return false;
  double along = ToLocalFrame(p1, p2, q).x;
  if (std::fabs(along) < kSideTolerance) along = 0.0;
  return along >= 0.0 && RoundReal(along * 1000.0) <= RoundReal(len * 1000.0);
}

// The second segment's rule: the distances to the ends add up to the length,
// to rounding at 1e-8 of it. Non-parallel lines guarantee a nonzero length.
bool WithinSecond(const cPoint2D& p3, const cPoint2D& p4, const cPoint2D& q) {
  const double len = Distance(p3, p4);
  const double c = Distance(q, p3);
  const double d = Distance(q, p4);
  // These two tests come first: they also keep the rounded sum within int32.
  if (c / len > 2.0 || d / len > 2.0) return false;
  return RoundToInt((c + d) * 1e8 / len, 1) <= 100000000;
}

// Where the edge p -> q crosses the line, from the two signed distances (of
// opposite signs). Used when the edge is too short for IntersectLines to see
// the crossing, so the clipped outline never receives an unset point.
cPoint2D CrossingBySides(const cPoint2D& p, const cPoint2D& q, double sp, double sq) {
  return p + (q - p) * (sp / (sp - sq));
}

void RemoveAt(cPoint2D* pts, int n, int i) {
  for (int k = i; k < n - 1; ++k) pts[k] = pts[k + 1];
}

bool ClosePair(const cPoint2D& a, const cPoint2D& b, int kind, double tolerance) {
  switch (kind) {
    case 0: return std::fabs(b.x - a.x) < tolerance;
    case 1: return std::fabs(b.y - a.y) < tolerance;
    case 2: return Distance(a, b) < tolerance;
    default: return false;
  }
}

}  // namespace

cPoint2D ToLocalFrame(const cPoint2D& p0, const cPoint2D& p1, const cPoint2D& p) {
  const cPoint2D u = FrameAxis(p0, p1);
  const cPoint2D d = p - p0;
  return cPoint2D(u.Dot(d), u.Cross(d));
}

cPoint2D ToGlobalFrame(const cPoint2D& p0, const cPoint2D& p1, const cPoint2D& local) {
  const cPoint2D u = FrameAxis(p0, p1);
  return cPoint2D(p0.x + local.x * u.x - local.y * u.y, p0.y + local.x * u.y + local.y * u.x);
}

double SignedDistance(const cPoint2D& p1, const cPoint2D& p2, const cPoint2D& p) {
  return SideOfLine(FrameAxis(p1, p2), p1, p);
}

bool PointOnSegment(const cPoint2D& p1, const cPoint2D& p2, const cPoint2D& p) {
  const cPoint2D local = ToLocalFrame(p1, p2, p);
  if (std::fabs(local.y) > kSideTolerance) return false;
  if (std::fabs(local.x) < kSideTolerance) return true;
  const double len = Distance(p1, p2);
  return -kSideTolerance * len <= local.x && local.x <= (1.0 + kSideTolerance) * len;
}

void OffsetSegment(const cPoint2D& p1, const cPoint2D& p2, double d, cPoint2D& q1, cPoint2D& q2) {
  q1 = ToGlobalFrame(p1, p2, cPoint2D(0.0, d));
  q2 = ToGlobalFrame(p1, p2, cPoint2D(Distance(p1, p2), d));
}

int IntersectLines(const cPoint2D& p1, const cPoint2D& p2, const cPoint2D& p3, const cPoint2D& p4,
                   cPoint2D& out) {
  const double a1 = p2.y - p1.y, b1 = p1.x - p2.x;
  const double a2 = p4.y - p3.y, b2 = p3.x - p4.x;
  const double det = a1 * b2 - a2 * b1;
  if (std::fabs(det) < kParallelDeterminant) return 0;
  const double m = p4.x * p3.y - p3.x * p4.y;
  const double o = p1.y * p2.x - p2.y * p1.x;
  out = cPoint2D((b1 * m - b2 * o) / det, (a2 * o - a1 * m) / det);
  return 1;
}

int IntersectSegments(const cPoint2D& p1, const cPoint2D& p2, const cPoint2D& p3, const cPoint2D& p4,
                      cPoint2D& out) {
  cPoint2D q;
  if (!IntersectLines(p1, p2, p3, p4, q)) return 0;
  out = q;
  return (WithinFirst(p1, p2, q) ? 1 : 0) + (WithinSecond(p3, p4, q) ? 2 : 0);
}

void BoundingBox(int n, const cPoint2D* pts, cPoint2D* min, cPoint2D* max, double* width,
                 double* height) {
  cPoint2D lo, hi;
  if (n > 0) {
    lo = hi = pts[0];
    for (int i = 1; i < n; ++i) {
      lo = lo.Min(pts[i]);
      hi = hi.Max(pts[i]);
    }
  }
  if (min) *min = lo;
  if (max) *max = hi;
  if (width) *width = hi.x - lo.x;
  if (height) *height = hi.y - lo.y;
}

double PolygonArea(const cPoint2D* pts, int n, cPoint2D* centroid) {
  double sum = 0.0, sx = 0.0, sy = 0.0;
  for (int i = 0; i < n; ++i) {
    const cPoint2D& p = pts[i];
    const cPoint2D& q = pts[NextVertex(i, n)];
    const double a = p.x * q.y - q.x * p.y;
    sum += a;
    sx += a * (p.x + q.x);
    sy += a * (p.y + q.y);
  }
  const double area = sum / 2.0;
  if (centroid) {
    *centroid = cPoint2D();
    if (area != 0.0) *centroid = cPoint2D(sx / 6.0 / area, sy / 6.0 / area);
  }
  return area;
}

double PolygonMoments(const cPoint2D* pts, int n, double& ix, double& iy, double& ixx, double& iyy,
                      double& ixy) {
  double sum = 0.0;
  ix = iy = ixx = iyy = ixy = 0.0;
  for (int i = 0; i < n; ++i) {
    const double x0 = pts[i].x, y0 = pts[i].y;
    const double x1 = pts[NextVertex(i, n)].x, y1 = pts[NextVertex(i, n)].y;
    const double a = x0 * y1 - x1 * y0;
    sum += a;
    ix += a * (x0 + x1);
    iy += a * (y0 + y1);
    ixx += a * (x0 * x0 + x0 * x1 + x1 * x1);
    iyy += a * (y0 * y0 + y0 * y1 + y1 * y1);
    ixy += a * ((x0 + x1) * (y0 + y1) + x0 * y0 + x1 * y1);
  }
  ix /= 6.0;
  iy /= 6.0;
  ixx /= 12.0;
  iyy /= 12.0;
  ixy /= 24.0;
  return sum / 2.0;
}

double PolygonIntegrals(const cPoint2D* pts, int n, double& ix, double& iy, double& ixx, double& iyy,
                        double& ixy, double& ixxx, double& iyyy, double& ixyy, double& ixxy) {
  const double area = PolygonMoments(pts, n, ix, iy, ixx, iyy, ixy);
  ixxx = iyyy = ixyy = ixxy = 0.0;
  for (int i = 0; i < n; ++i) {
    const double x0 = pts[i].x, y0 = pts[i].y;
    const double x1 = pts[NextVertex(i, n)].x, y1 = pts[NextVertex(i, n)].y;
    const double a = x0 * y1 - x1 * y0;
    ixxx += a * (x0 + x1) * (x0 * x0 + x1 * x1);
    iyyy += a * (y0 + y1) * (y0 * y0 + y1 * y1);
    ixyy += a * (y0 * y0 * (3 * x0 + x1) + y1 * y1 * (3 * x1 + x0) + 2 * y0 * y1 * (x0 + x1));
    ixxy += a * (x0 * x0 * (3 * y0 + y1) + x1 * x1 * (3 * y1 + y0) + 2 * x0 * x1 * (y0 + y1));
  }
  ixxx /= 20.0;
  iyyy /= 20.0;
  ixyy /= 60.0;
  ixxy /= 60.0;
  return area;
}

int ClipPolygon(int n, const cPoint2D* pts, const cPoint2D& a, const cPoint2D& b, cPoint2D* out) {
  if (n <= 0) return 0;
  int written = 0;
  // Each vertex's side is taken once and handed on to the next edge.
  const cPoint2D u = FrameAxis(a, b);
  const double sFirst = SideOfLine(u, a, pts[0]);
  double sNext = sFirst;
  for (int i = 0; i < n; ++i) {
    const cPoint2D& p = pts[i];
    const cPoint2D& next = pts[NextVertex(i, n)];
    const double s = sNext;
    sNext = i + 1 < n ? SideOfLine(u, a, next) : sFirst;
    if (s >= 0.0) out[written++] = p;
    if (s * sNext < 0.0) {
      cPoint2D q;
      if (!IntersectSegments(p, next, a, b, q)) q = CrossingBySides(p, next, s, sNext);
      out[written++] = q;
    }
  }
  return written;
}

double ClippedPolygonArea(int n, const cPoint2D* pts, const cPoint2D& a, const cPoint2D& b,
                          cPoint2D* centroid) {
  std::vector<cPoint2D> kept(2 * static_cast<std::size_t>(n > 0 ? n : 0));
  const int count = ClipPolygon(n, pts, a, b, kept.data());
  return PolygonArea(kept.data(), count, centroid);
}

int FindPoint(int n, const cPoint2D* pts, const cPoint2D& p) {
  for (int i = 0; i < n; ++i)
    if (Distance(pts[i], p) < kFindTolerance) return i;
  return -1;
}

int FindPoint(const cPoint2D& p, int n, const cPoint2D* pts) { return FindPoint(n, pts, p); }

int PointsAtX(int n, const cPoint2D* pts, double x, double& y1, double& y2) {
  const int key = RoundToInt(x * 1000.0, 1);
  for (int i = 0; i < n; ++i) {
    if (RoundToInt(pts[i].x * 1000.0, 1) != key) continue;
    y1 = pts[i].y;
    if (i < n - 1 && std::fabs(pts[i + 1].x - pts[i].x) < kStepWidth) {
      y2 = pts[i + 1].y;
      return 2;
    }
    return 1;
  }
  return 0;
}

int NearestEdge(const cPoint2D* pts, int n, const cPoint2D& p, double* distance) {
  int best = -1;
  double bestAcross = kNoDistance;
  for (int i = 0; i < n; ++i) {
    const cPoint2D& p0 = pts[i];
    const cPoint2D edge = pts[NextVertex(i, n)] - p0;
    const double len = edge.Length();
    if (!(len > 0.0)) continue;
    // ToLocalFrame with the edge's length taken once.
    const cPoint2D u = edge / len, d = p - p0;
    const double along = u.Dot(d), across = u.Cross(d);
    if (along < 0.0 || along > len) continue;
    if (std::fabs(across) < bestAcross) {
      bestAcross = std::fabs(across);
      best = i;
    }
  }
  if (distance) *distance = bestAcross;
  return best;
}

int RemoveDuplicatePoints(cPoint2D* pts, int n, double* companions) {
  for (bool found = true; found;) {
    found = false;
    for (int i = 0; i < n && !found; ++i) {
      for (int j = i + 1; j < n && !found; ++j) {
        if (!(Distance(pts[i], pts[j]) < kDuplicateTolerance)) continue;
        RemoveAt(pts, n, i);
        if (companions) {
          const double kept = MinD(companions[i], companions[j]);
          for (int k = i; k < n - 1; ++k) companions[k] = companions[k + 1];
          companions[j - 1] = kept;
        }
        --n;
        found = true;
      }
    }
  }
  return n;
}

int RemoveClosePoints(cPoint2D* pts, int n, int kind, double tolerance, std::int32_t* companions) {
  // After a removal the search goes on from the same index.
  for (int i = 0; i < n - 1;) {
    if (!ClosePair(pts[i], pts[i + 1], kind, tolerance)) {
      ++i;
      continue;
    }
    RemoveAt(pts, n, i);
    if (companions)
      for (int k = i; k < n - 1; ++k) companions[k] = companions[k + 1];
    --n;
  }
  return n;
}

int InsertSortedUnique(double* values, int n, double v, double tolerance) {
  int at = 0;
  for (; at < n; ++at) {
    if (std::fabs(values[at] - v) <= tolerance) return n;
    if (v < values[at]) break;
  }
  for (int k = n; k > at; --k) values[k] = values[k - 1];
  values[at] = v;
  return n + 1;
}

void ArrowPoints(cPoint2D out[5], const cPoint2D& base, double length, double angle) {
  const double h = length / 20.0;
  const cPoint2D tip = base + cPoint2D(length, 0.0);
  const cPoint2D unturned[5] = {base, tip, tip + cPoint2D(-2 * h, h), tip + cPoint2D(-2 * h, -h), tip};
  const double c = std::cos(angle), s = std::sin(angle);
  for (int k = 0; k < 5; ++k) {
    const cPoint2D v = unturned[k] - base;
    out[k] = base + cPoint2D(c * v.x + s * v.y, -s * v.x + c * v.y);
  }
}
