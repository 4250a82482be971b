/*
 * Tells whether a point lies in a polygon, and keeps, tests, stores and draws a rectangle that may
 * be turned. A TZURegionR works out its bounding box and convexity once, when made; Contains then
 * rejects by the box, uses side tests for a convex outline, and otherwise pairs up the crossings
 * of a chord through the point, with an even-odd ray test when no chord is usable. The region
 * refers to the caller's vertices without copying them, so they must outlive it and stay
 * unchanged. TZURect compares directly when its angle is 0 and builds a region from its corners
 * when it is not.
 */
#include "foundation/Zu_region.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/U_libgeom.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_utility.h"

namespace {

// Box comparisons are made in thousandths of a model unit, rounded to int32;
// beyond this the products no longer fit and are compared unrounded.
constexpr double kIntLimit = 2147483647.0;
constexpr double kThousandths = 1000.0;
// Applied to the box diagonal: a point in the box is at most one diagonal from any vertex, so the
// chord's ends fall outside the outline. A 3 x 4 box gives 5.5 to each side.
constexpr double kChordMargin = 1.1;
constexpr int kChordSteps = 100;  // pi / 100 each: half a turn covers every line
constexpr double kOneTurnTolerance = 1e-6;  // radians

}  // namespace

TZURegionR::TZURegionR(const cPoint2D* points, int n) : Count(n), Points(points) {
  for (int i = 0; i < Count; ++i) {
    MaxX = std::max(MaxX, Points[i].x);
    MinX = std::min(MinX, Points[i].x);
    MaxY = std::max(MaxY, Points[i].y);
    MinY = std::min(MinY, Points[i].y);
  }
  // Computed once here, so vertices moved later would leave both the box and this flag out of
  // date.
  Convex = IsConvex();
}

// Every vertex lies on the left of (or on) every edge exactly when the outline
// never turns right and turns once in all: checked edge to edge in O(n) rather
// than vertex against edge in O(n^2), which a region built for each mouse or
// hatching test of a 1 000-vertex outline cannot afford.
int TZURegionR::IsConvex() const {
  std::vector<int> edges;  // start vertices of the edges whose ends are distinct
  for (int i = 0; i < Count; ++i)
    if (!Points[i].Coincide(Points[(i + 1) % Count])) edges.push_back(i);
  // Without a single edge the convex test would pass every point.
  if (edges.empty()) return 0;
  // A square makes four quarter turns, 2 pi in all. A five-pointed star drawn in one stroke also
  // turns only left, but adds up to 4 pi and is rejected by the final test.
  double turning = 0;
  for (std::size_t k = 0; k < edges.size(); ++k) {
    const cPoint2D& a = Points[edges[k]];
    const cPoint2D& b = Points[(edges[k] + 1) % Count];
    const int next = edges[(k + 1) % edges.size()];
    const cPoint2D& c = Points[(next + 1) % Count];
    // A clockwise outline ends here too; it is not an error, Contains just takes the general path
    // for it.
    if (SignedDistance(a, b, c) < 0) return 0;
    const cPoint2D u = b - a, w = c - Points[next];
    // A turn within the side tolerance counts as straight; a reversal as pi.
    turning += std::atan2(std::max(0.0, u.Cross(w)), u.Dot(w));
  }
  return std::fabs(turning - 2 * std::numbers::pi) < kOneTurnTolerance ? 1 : 0;
}

int TZURegionR::Contains(double x, double y, int onEdgeAnswer, int* onEdge) const {
  // Cleared first, so that the early returns leave 0 in it.
  if (onEdge) *onEdge = 0;
  if (Count <= 0 || Points == nullptr || OutsideBox(x, y)) return 0;
  const cPoint2D p(x, y);
  const Where where = Convex ? ContainsConvex(p) : ContainsGeneral(p);
  if (where == Where::OnEdge) {
    if (onEdge) *onEdge = 1;
    return onEdgeAnswer != 0;
  }
  return where == Where::Inside ? 1 : 0;
}

bool TZURegionR::OutsideBox(double x, double y) const {
  // All six values are rounded or none, so both sides of a comparison are treated alike. With MaxX
  // = 10, x = 10.0004 rounds to 10000 and stays in, while 10.0006 rounds to 10001 and is out.
  double v[6] = {kThousandths * MaxX, kThousandths * MaxY, kThousandths * MinX,
                 kThousandths * MinY, kThousandths * x,    kThousandths * y};
  const bool fits = std::all_of(std::begin(v), std::end(v),
                                [](double d) { return std::fabs(d) < kIntLimit; });
  if (fits)
    for (double& d : v) d = RoundToInt(d, 1);
  const auto [maxX, maxY, minX, minY, px, py] = v;
  return px > maxX || px < minX || py < minY || py > maxY;
}

// Relies on the anticlockwise order that IsConvex has established: being on the right of one edge
// is enough to be outside.
TZURegionR::Where TZURegionR::ContainsConvex(const cPoint2D& p) const {
  for (int i = 0; i < Count; ++i) {
    const cPoint2D& a = Points[i];
    const cPoint2D& b = Points[(i + 1) % Count];
    if (a.Coincide(b)) continue;
    // Asked before the side test, so that a point on the edge within tolerance is not taken for an
    // outside one.
    if (PointOnSegment(a, b, p)) return Where::OnEdge;
    if (SignedDistance(a, b, p) < 0) return Where::Outside;
  }
  return Where::Inside;
}

bool TZURegionR::OnBoundary(const cPoint2D& p) const {
  for (int i = 0; i < Count; ++i) {
    const cPoint2D& a = Points[i];
    const cPoint2D& b = Points[(i + 1) % Count];
    if (a.Coincide(p)) return true;
    if (!a.Coincide(b) && PointOnSegment(a, b, p)) return true;
  }
  return false;
}

// The sorted crossings bound the inner stretches in pairs. For a U shape crossed at x = 0, 2, 4
// and 6, a point at 5 is inside and one at 3 lies in the gap, outside.
TZURegionR::Where TZURegionR::ContainsGeneral(const cPoint2D& p) const {
  if (OnBoundary(p)) return Where::OnEdge;
  const std::optional<Chord> chord = FindChord(p);
  // No chord at all means every direction was ambiguous; a chord without crossings is a definite
  // answer, outside.
  if (!chord) return EvenOddTest(p);
  const std::vector<cPoint2D>& c = chord->crossings;
  if (c.empty()) return Where::Outside;
  // The point and the crossings share one line, so a single coordinate is enough to order them.
  const auto along = [&](const cPoint2D& q) { return kThousandths * (chord->byX ? q.x : q.y); };
  const double at = along(p);
  if (at < along(c.front()) || at > along(c.back())) return Where::Outside;
  if (c.size() == 2) return Where::Inside;
  // Between the pairs the comparison is made on rounded thousandths.
  const auto rounded = [&](const cPoint2D& q) { return RoundReal(along(q)); };
  const double atRounded = RoundReal(at);
  for (std::size_t k = 0; k + 1 < c.size(); k += 2)
    if (rounded(c[k]) <= atRounded && atRounded <= rounded(c[k + 1])) return Where::Inside;
  return Where::Outside;
}

// Turns the chord about p in steps of 1.8 degrees, starting horizontal, until the crossings are
// even in number and none is at a vertex.
std::optional<TZURegionR::Chord> TZURegionR::FindChord(const cPoint2D& p) const {
  const double reach = kChordMargin * std::hypot(MaxX - MinX, MaxY - MinY);
  // Every vertex coincides: p, not on it, is outside, and a chord of no
  // length would divide by zero in the crossing test.
  if (!(reach > 0)) return Chord{};
  for (int step = 0; step < kChordSteps; ++step) {
    const double a = step * std::numbers::pi / kChordSteps;
    const cPoint2D d(reach * std::cos(a), reach * std::sin(a));
    Chord chord;
    chord.crossings = ChordCrossings(p - d, p + d);
    const int c = static_cast<int>(chord.crossings.size());
    if (c == 0) return chord;
    const bool nearVertex =
        std::any_of(chord.crossings.begin(), chord.crossings.end(),
                    [&](const cPoint2D& q) { return FindPoint(Count, Points, q) >= 0; });
    // At a vertex two edges meet, so a crossing there may be counted twice, or be a mere touch;
    // the pairing would be unreliable and another direction is tried.
    if (c % 2 != 0 || nearVertex) continue;
    // The axis along which the chord extends more; on a near-vertical chord the x values would
    // hardly differ.
    chord.byX = std::fabs(d.y) <= std::fabs(d.x);
    SortPoints(chord.crossings.data(), c, chord.byX ? 0 : 1);
    return chord;
  }
  return std::nullopt;
}

std::vector<cPoint2D> TZURegionR::ChordCrossings(const cPoint2D& a, const cPoint2D& b) const {
  std::vector<cPoint2D> out;
  out.reserve(2 * static_cast<std::size_t>(Count));
  for (int i = 0; i < Count; ++i) {
    const cPoint2D& e0 = Points[i];
    const cPoint2D& e1 = Points[(i + 1) % Count];
    // A chord end on a vertex is recorded as that vertex, which makes FindChord drop the
    // direction.
    if (a.Coincide(e0) || b.Coincide(e0)) {
      out.push_back(e0);
    } else if (a.Coincide(e1) || b.Coincide(e1)) {
      out.push_back(e1);
    } else {
      cPoint2D q;
      if (IntersectSegments(a, b, e0, e1, q) == 3) out.push_back(q);
    }
  }
  return out;
}

// Counts the edges crossed by a ray from p towards larger x; each one flips the answer.
TZURegionR::Where TZURegionR::EvenOddTest(const cPoint2D& p) const {
  bool inside = false;
  for (int i = 0, j = Count - 1; i < Count; j = i++) {
    const cPoint2D& a = Points[i];
    const cPoint2D& b = Points[j];
    // A vertex exactly at p's height counts as below, so a ray through it is not counted twice.
    // Horizontal edges are skipped here, which keeps the division below from a zero divisor.
    if ((a.y > p.y) == (b.y > p.y)) continue;
    // For the edge (0,0)-(4,4) and p = (1,2), x is 2; 1 < 2, so the edge is crossed.
    const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
    if (p.x < x) inside = !inside;
  }
  return inside ? Where::Inside : Where::Outside;
}

TZURect::TZURect(double x1, double y1, double x2, double y2) { Init(x1, y1, x2, y2); }

void TZURect::Init(double x1, double y1, double x2, double y2) {
  Set(x1, y1, x2, y2);
  Angle = 0;
}

// Takes any two opposite corners in either order and leaves Angle alone, unlike Init. Top is the
// larger y.
void TZURect::Set(double x1, double y1, double x2, double y2) {
  Left = std::min(x1, x2);
  Right = std::max(x1, x2);
  Top = std::max(y1, y2);
  Bottom = std::min(y1, y2);
}

void TZURect::Offset(const cPoint2D& d) { Offset(d.x, d.y); }

void TZURect::Offset(double dx, double dy) {
  Left += dx;
  Right += dx;
  Top += dy;
  Bottom += dy;
}

// Anticlockwise from the top left, the order the convex test needs. The turn, in whole degrees, is
// about the top left corner: with that corner at (0,0), a width of 4 and Angle 90, the top right
// goes to (0,4).
void TZURect::GetCorners(cPoint2D corners[4]) const {
  corners[0] = cPoint2D(Left, Top);
  corners[1] = cPoint2D(Left, Bottom);
  corners[2] = cPoint2D(Right, Bottom);
  corners[3] = cPoint2D(Right, Top);
  if (Angle == 0) return;
  const double a = Angle * std::numbers::pi / 180.0;
  for (int k = 1; k < 4; ++k) {
    const cPoint2D v = corners[k] - corners[0];
    const double r = v.Length();
    const double phase = std::atan2(v.y, v.x);
    corners[k] = corners[0] + cPoint2D(r * std::cos(a + phase), r * std::sin(a + phase));
  }
}

int TZURect::Contains(double x, double y) const {
  if (Angle == 0) return Left <= x && x <= Right && Bottom <= y && y <= Top ? 1 : 0;
  cPoint2D corners[4];
  GetCorners(corners);
  // The answer 1 for edge points matches the inclusive comparisons of the unturned case.
  return TZURegionR(corners, 4).Contains(x, y, 1);
}

int TZURect::Contains(int x, int y) const {
  // The casts select the double overload; without them this would call itself endlessly.
  return Contains(static_cast<double>(x), static_cast<double>(y));
}

// 72 bytes: four doubles, the angle, four zero bytes and the four doubles again. Read depends on
// this layout.
void TZURect::Write(ZuWriter& w) const {
  const auto corners = [&] {
    for (double v : {Left, Top, Right, Bottom}) w.WriteDouble(v);
  };
  corners();
  w.WriteInt32(Angle);
  w.WriteZeros(4);
  corners();
}

bool TZURect::Read(ZuReader& r) {
  // Filled apart from this object, so a failed read leaves the rectangle as it was.
  TZURect t;
  r.ReadDouble(t.Left);
  r.ReadDouble(t.Top);
  r.ReadDouble(t.Right);
  r.ReadDouble(t.Bottom);
  r.ReadInt32(t.Angle);
  // The spare bytes and the repeated corners (equal to the four doubles).
  r.Skip(4 + 32);
  if (!r.Ok()) return false;
  *this = t;
  return true;
}

namespace {

// The turned outline's device corners.
void DeviceCorners(const TZURect& r, double s, TPoint out[4]) {
  cPoint2D corners[4];
  r.GetCorners(corners);
  for (int i = 0; i < 4; ++i) out[i] = corners[i].ToTPoint(s);
}

TRect DeviceBox(const TZURect& r, double s) {
  return {RoundToInt(r.Left, s), RoundToInt(r.Top, s), RoundToInt(r.Right, s), RoundToInt(r.Bottom, s)};
}

}  // namespace

void TZURect::DrawOnCanvas(TCanvas* canvas, double s) const {
  if (!canvas) return;
  if (Angle != 0) {
    TPoint corners[4];
    DeviceCorners(*this, s, corners);
    canvas->Polygon(corners);
    return;
  }
  const TRect box = DeviceBox(*this, s);
  canvas->Rectangle(box.left, box.top, box.right, box.bottom);
}

// ctx must not be null, but its Canvas may be: the outline still goes to ctx, and the brush steps
// are left out.
void TZURect::Draw(ZU_Dxf* ctx, double s, int clearBrush) const {
  TCanvas* canvas = ctx->Canvas;
  const TBrush keep = canvas ? canvas->Brush() : TBrush{};
  // Keeps the colour and changes the style so that the interior is not filled; the saved brush
  // returns after drawing.
  if (clearBrush && canvas) canvas->SetBrush({keep.color, bsClear});
  if (Angle != 0) {
    TPoint corners[4];
    DeviceCorners(*this, s, corners);
    ctx->Polygon(corners, 4);
  } else {
    const TRect box = DeviceBox(*this, s);
    ctx->Rectangle(box.left, box.top, box.right, box.bottom);
  }
  if (clearBrush && canvas) canvas->SetBrush(keep);
}
