/*
 * Pins down the plane geometry helpers: local frames, distances and intersections, polygon
 * integrals and clipping, and the clean-up of point lists. Most tests run a table of named cases
 * through one function, and many sit just on each side of a tolerance, so changing a threshold
 * shows up by case name. Output parameters are often preset to values the function would not
 * produce, such as -7, 9 or 99, which tells an untouched output from one that was written. Lines
 * are directed: left of the direction is the positive side throughout.
 */
#include "foundation/U_libgeom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "GeomTestUtils.h"

namespace test_U_libgeom {

using P = cPoint2D;

// The local x axis runs from the first point to the second and y points to its left. With the line
// going up from (1, 1), the point (0, 2) is 1 along and 1 to the left, hence (1, 1).
TEST(Frames, LocalAndGlobalAreInverse) {
  const P p0(1, 1), p1(1, 3);
  EXPECT_TRUE(PointNear(ToLocalFrame(p0, p1, P(0, 2)), P(1, 1)));
  EXPECT_TRUE(PointNear(ToGlobalFrame(p0, p1, P(1, 1)), P(0, 2)));
  const P q0(-2, 5), q1(7, -1), p(3.25, 8.5);
  EXPECT_TRUE(PointNear(ToGlobalFrame(q0, q1, ToLocalFrame(q0, q1, p)), p, 1e-12));
}

// Two equal points give no direction to divide by; the result is then the plain offset from the
// first point, (5 - 2, 1 - 2) = (3, -1).
TEST(Frames, ACoincidentLineGivesTheOffsetInsteadOfNaN) {
  const P local = ToLocalFrame(P(2, 2), P(2, 2), P(5, 1));
  EXPECT_TRUE(PointNear(local, P(3, -1)));
  EXPECT_EQ(SignedDistance(P(2, 2), P(2, 2), P(2, 2)), 0.0);
}

// Distances inside the dead band become exactly 0, so callers can compare the side with zero;
// beyond it the value is returned unchanged, not reduced by the band.
TEST(SignedDistance, SideAndDeadBand) {
  struct Case { const char* name; P p; double expected; };
  const Case cases[] = {
      {"left is positive", {5, 2}, 2.0},
      {"right is negative", {5, -2}, -2.0},
      {"below the side tolerance is on the line", {5, 1e-10}, 0.0},
      {"just above the side tolerance counts", {5, 2e-9}, 2e-9},
      {"beyond the segment's end still measured", {-7, 3}, 3.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(SignedDistance(P(0, 0), P(1, 0), c.p), c.expected) << c.name;
}

// Both tolerances are tiny: 1e-9 before the start is accepted, while 1e-6 past the end or 1e-8 to
// the side is refused. A segment of no length contains its own point and not one a unit away.
TEST(PointOnSegment, TolerancesAcrossAndAlong) {
  struct Case { const char* name; P a, b, p; bool on; };
  const Case cases[] = {
      {"end point", {0, 0}, {10, 0}, {10, 0}, true},
      {"a millionth past the end", {0, 0}, {10, 0}, {10.000001, 0}, false},
      {"a nano before the start", {0, 0}, {10, 0}, {-1e-9, 0}, true},
      {"1e-8 across", {0, 0}, {10, 0}, {5, 1e-8}, false},
      {"inside a slanted segment", {0, 0}, {3, 4}, {1.5, 2}, true},
      {"null segment, same point", {1, 1}, {1, 1}, {1, 1}, true},
      {"null segment, other point", {1, 1}, {1, 1}, {2, 1}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(PointOnSegment(c.a, c.b, c.p), c.on) << c.name;
}

TEST(OffsetSegment, MovesToTheLeftOfItsDirection) {
  P q1, q2;
  // The shift is a true distance whatever the segment's length: this one is 4 long and still moves
  // by 1.5.
  OffsetSegment(P(0, 0), P(4, 0), 1.5, q1, q2);
  EXPECT_TRUE(PointNear(q1, P(0, 1.5)));
  EXPECT_TRUE(PointNear(q2, P(4, 1.5)));
  OffsetSegment(P(0, 0), P(0, 2), 1.0, q1, q2);  // going up, left is -x
  EXPECT_TRUE(PointNear(q1, P(-1, 0)));
  EXPECT_TRUE(PointNear(q2, P(-1, 2)));
}

TEST(IntersectLines, CrossingParallelAndTooShort) {
  struct Case { const char* name; P p1, p2, p3, p4; int result; P point; };
  // Without a crossing the output point must keep what the caller had in it, so it starts from
  // this recognisable value.
  const P untouched(-7, -7);
  // The lines are unbounded: the second pair meets at (5, 0), outside both segments. Parallelism
  // is judged on the unnormalised determinant, so two perpendicular segments of 0.0005 give about
  // 2.5e-7 and count as parallel.
  const Case cases[] = {
      {"diagonals cross", {0, 0}, {2, 2}, {0, 2}, {2, 0}, 1, {1, 1}},
      {"lines beyond the segments", {0, 0}, {1, 0}, {5, 1}, {5, 2}, 1, {5, 0}},
      {"parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1}, 0, untouched},
      {"collinear", {0, 0}, {2, 0}, {1, 0}, {3, 0}, 0, untouched},
      {"short segments count as parallel", {0, 0}, {0.0005, 0}, {0, 0}, {0, 0.0005}, 0, untouched},
  };
  for (const Case& c : cases) {
    P out = untouched;
    EXPECT_EQ(IntersectLines(c.p1, c.p2, c.p3, c.p4, out), c.result) << c.name;
    EXPECT_TRUE(PointNear(out, c.point, 1e-12)) << c.name;
  }
}

// The code adds 1 when the meeting point lies on the first segment and 2 when it lies on the
// second. Zero means on neither or parallel, which the code alone cannot tell apart. The ends are
// treated differently: 0.0004 past the first segment's end is still on it, 0.0004 before its start
// is not.
TEST(IntersectSegments, WhereTheMeetingPointLies) {
  struct Case { const char* name; P p1, p2, p3, p4; int code; };
  const Case cases[] = {
      {"cross inside both", {0, 0}, {4, 0}, {1, -1}, {1, 1}, 3},
      {"on the second only", {0, 0}, {1, 0}, {2, -1}, {2, 1}, 2},
      {"on the first only", {2, -1}, {2, 1}, {0, 0}, {1, 0}, 1},
      {"on neither", {0, 0}, {1, 0}, {3, 1}, {3, 2}, 0},
      {"touching end to end", {0, 0}, {1, 0}, {1, 0}, {1, 1}, 3},
      {"T touching inside the first", {0, 0}, {4, 0}, {2, 0}, {2, 3}, 3},
      {"T missing by a thousandth", {0, 0}, {4, 0}, {2, 0.001}, {2, 3}, 1},
      {"first end at a thousandth: in", {0, 0}, {1, 0}, {1.0004, -1}, {1.0004, 1}, 3},
      {"first end at a thousandth: out", {0, 0}, {1, 0}, {1.0006, -1}, {1.0006, 1}, 2},
      {"before the first start", {0, 0}, {1, 0}, {-0.0004, -1}, {-0.0004, 1}, 2},
      {"parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1}, 0},
      {"collinear overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, 0},
  };
  for (const Case& c : cases) {
    P q;
    EXPECT_EQ(IntersectSegments(c.p1, c.p2, c.p3, c.p4, q), c.code) << c.name;
  }
}

// Code 0 does not mean the point is unset: lines that cross outside both segments still write it,
// here (3, 0), and only the parallel pair leaves it alone.
TEST(IntersectSegments, WritesThePointWheneverTheLinesMeet) {
  P q(-7, -7);
  EXPECT_EQ(IntersectSegments(P(0, 0), P(1, 0), P(3, 1), P(3, 2), q), 0);
  EXPECT_TRUE(PointNear(q, P(3, 0)));
  q = P(-7, -7);
  EXPECT_EQ(IntersectSegments(P(0, 0), P(1, 0), P(0, 1), P(1, 1), q), 0);
  EXPECT_TRUE(PointNear(q, P(-7, -7)));
}

// Counter-clockwise gives a positive area, clockwise a negative one. First moments change sign
// along with the area, so their quotient, the centroid, is the same both ways.
TEST(PolygonArea, OrientationGivesTheSignNotTheCentroid) {
  const P ccw[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const P cw[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  P c;
  EXPECT_DOUBLE_EQ(PolygonArea(ccw, 4, &c), 1.0);
  EXPECT_TRUE(PointNear(c, P(0.5, 0.5)));
  EXPECT_DOUBLE_EQ(PolygonArea(cw, 4, &c), -1.0);
  EXPECT_TRUE(PointNear(c, P(0.5, 0.5)));
}

// Collinear points and an empty list both have area 0, by which the centroid cannot be divided; it
// is overwritten with the origin, not left at (9, 9).
TEST(PolygonArea, ZeroAreaLeavesTheCentroidAtTheOrigin) {
  const P flat[] = {{1, 1}, {2, 2}, {3, 3}};
  P c(9, 9);
  EXPECT_EQ(PolygonArea(flat, 3, &c), 0.0);
  EXPECT_TRUE(PointNear(c, P(0, 0)));
  c = P(9, 9);
  EXPECT_EQ(PolygonArea(flat, 0, &c), 0.0);
  EXPECT_TRUE(PointNear(c, P(0, 0)));
}

TEST(PolygonIntegrals, UnitSquare) {
  const P sq[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // The letters after i are the powers integrated over the area: ixx is the integral of x squared,
  // 1/3 on the unit square, and ixy that of x times y, 1/4.
  double ix, iy, ixx, iyy, ixy, ixxx, iyyy, ixyy, ixxy;
  EXPECT_DOUBLE_EQ(PolygonIntegrals(sq, 4, ix, iy, ixx, iyy, ixy, ixxx, iyyy, ixyy, ixxy), 1.0);
  EXPECT_DOUBLE_EQ(ix, 0.5);
  EXPECT_DOUBLE_EQ(ixx, 1.0 / 3.0);
  EXPECT_DOUBLE_EQ(ixy, 0.25);
  EXPECT_DOUBLE_EQ(ixxx, 0.25);
}

// The rectangle [1, 3] x [0, 2]: every integral separates into two 1-D ones.
TEST(PolygonIntegrals, OffsetRectangleBothOrientations) {
  const std::vector<P> ccw = {{1, 0}, {3, 0}, {3, 2}, {1, 2}};
  const std::vector<P> cw(ccw.rbegin(), ccw.rend());
  // In the order of the return value and the outputs. For x * y * y the x part is (9 - 1) / 2 = 4
  // and the y part 8 / 3, giving 32 / 3.
  const double expected[10] = {4, 8, 4, 52.0 / 3, 16.0 / 3, 8, 40, 8, 32.0 / 3, 52.0 / 3};
  for (const auto* poly : {&ccw, &cw}) {
    // Reversing the vertices negates every output, including the even powers.
    const double sign = poly == &ccw ? 1.0 : -1.0;
    double v[10];
    v[0] = PolygonIntegrals(poly->data(), 4, v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
    for (int k = 0; k < 10; ++k) EXPECT_NEAR(v[k], sign * expected[k], 1e-12) << "output " << k;
  }
}

TEST(ClipPolygon, KeepsTheLeftSideAndTheLine) {
  const P sq[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  // Larger than the input because a cut can add vertices; the caller provides the room.
  P out[8];
  ASSERT_EQ(ClipPolygon(4, sq, P(1, 0), P(1, 2), out), 4);
  const P expected[] = {{0, 0}, {1, 0}, {1, 2}, {0, 2}};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(PointNear(out[i], expected[i])) << i;
  EXPECT_DOUBLE_EQ(PolygonArea(out, 4), 2.0);
}

// Reversing the line's two points selects the other half. The diagonal from (1, 0) to (0, 1) has
// the origin on its left, so what remains is the corner triangle of area 0.5. When nothing
// remains, both area and centroid are zero.
TEST(ClippedPolygonArea, SidesOfTheLine) {
  const P sq[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  struct Case { const char* name; P a, b; double area; P centroid; };
  const Case cases[] = {
      {"left half", {1, 0}, {1, 2}, 2.0, {0.5, 1}},
      {"right half by the reversed line", {1, 2}, {1, 0}, 2.0, {1.5, 1}},
      {"whole square on the left", {5, 0}, {5, 1}, 4.0, {1, 1}},
      {"nothing on the left", {-5, 0}, {-5, 1}, 0.0, {0, 0}},
      {"an edge on the line is kept", {2, 0}, {2, 2}, 4.0, {1, 1}},
      {"corner cut off by a diagonal", {1, 0}, {0, 1}, 0.5, {1.0 / 3, 1.0 / 3}},
  };
  for (const Case& c : cases) {
    P centroid;
    EXPECT_NEAR(ClippedPolygonArea(4, sq, c.a, c.b, &centroid), c.area, 1e-12) << c.name;
    EXPECT_TRUE(PointNear(centroid, c.centroid, 1e-12)) << c.name;
  }
}

TEST(ClippedPolygonArea, ShortEdgesAreStillCutWhereTheLinesSeemParallel) {
  // Edges and line a ten-thousandth long: their determinant is far below the
  // parallel threshold, yet the edges do cross the line.
  const double s = 1e-4;
  const P sq[] = {{0, 0}, {s, 0}, {s, s}, {0, s}};
  P centroid;
  // The expected area is only 5e-9, so the tolerance has to be far smaller than the 1e-12 used
  // elsewhere, or a result of zero would pass.
  EXPECT_NEAR(ClippedPolygonArea(4, sq, P(s / 2, 0), P(s / 2, s), &centroid), s * s / 2, 1e-20);
  EXPECT_TRUE(PointNear(centroid, P(s / 4, s / 2), 1e-15));
}

// With no points every output is written as zero, and the null array is accepted because the count
// is 0.
TEST(BoundingBox, EmptyAndTwoPoints) {
  P lo(9, 9), hi(9, 9);
  double w = 9, h = 9;
  BoundingBox(0, nullptr, &lo, &hi, &w, &h);
  EXPECT_TRUE(PointNear(lo, P(0, 0)));
  EXPECT_TRUE(PointNear(hi, P(0, 0)));
  EXPECT_EQ(w, 0.0);
  const P pts[] = {{1, 5}, {3, 2}};
  BoundingBox(2, pts, &lo, &hi, &w, &h);
  EXPECT_TRUE(PointNear(lo, P(1, 2)));
  EXPECT_TRUE(PointNear(hi, P(3, 5)));
  EXPECT_EQ(w, 2.0);
  EXPECT_EQ(h, 3.0);
}

// Points 1 and 2 both lie within the tolerance of (1, 2e-7), and the lower index wins. The two
// argument orders must agree.
TEST(FindPoint, FirstWithinAMillionth) {
  const P pts[] = {{0, 0}, {1, 0}, {1, 5e-7}};
  EXPECT_EQ(FindPoint(3, pts, P(1, 2e-7)), 1);
  EXPECT_EQ(FindPoint(P(1, 2e-7), 3, pts), 1);
  EXPECT_EQ(FindPoint(3, pts, P(0, 2e-6)), -1);
}

// Only listed points are matched, with no interpolation along the profile: x = 7 lies on the last
// stretch yet finds nothing. Outputs beyond the returned count are left at the caller's values.
TEST(PointsAtX, StepsAndMisses) {
  const P profile[] = {{0, 0}, {5, 0}, {5, -3}, {10, -3}};
  struct Case { const char* name; double x; int count; double y1, y2; };
  const Case cases[] = {
      {"vertical step", 5.0, 2, 0.0, -3.0},
      {"matched at a thousandth", 5.0004, 2, 0.0, -3.0},
      {"last point", 10.0, 1, -3.0, 99.0},
      {"first point", 0.0, 1, 0.0, 99.0},
      {"not a point of the list", 7.0, 0, 99.0, 99.0},
  };
  for (const Case& c : cases) {
    double y1 = 99, y2 = 99;
    EXPECT_EQ(PointsAtX(4, profile, c.x, y1, y2), c.count) << c.name;
    EXPECT_EQ(y1, c.y1) << c.name;
    EXPECT_EQ(y2, c.y2) << c.name;
  }
}

// An edge is a candidate only if the point projects onto it. Edge i starts at vertex i and the
// last one closes the polygon, so index 4 runs from (0, 4) to (0, 0). With no candidate the index
// is -1 and the distance 1e20; the repeated vertex makes edge 2 null, but it still keeps its
// number.
TEST(NearestEdge, ProjectingEdgesOnly) {
  const P sq[] = {{0, 0}, {4, 0}, {4, 4}, {4, 4}, {0, 4}};
  struct Case { const char* name; P p; int edge; double distance; };
  const Case cases[] = {
      {"near the bottom", {2, 0.5}, 0, 0.5},
      {"near the closing edge", {0.25, 2}, 4, 0.25},
      {"outside a corner projects on nothing", {5, -1}, -1, 1e20},
      {"null edge skipped", {4, 4.5}, 3, 0.5},
  };
  for (const Case& c : cases) {
    double d = 0;
    EXPECT_EQ(NearestEdge(sq, 5, c.p, &d), c.edge) << c.name;
    EXPECT_DOUBLE_EQ(d, c.distance) << c.name;
  }
}

// Points 0 and 2 coincide within tolerance, so the earlier is dropped and the later keeps 3, the
// smaller of 5 and 3. Both arrays are compacted together. In the second part the companions are
// omitted, and a run of three collapses to its last point.
TEST(RemoveDuplicatePoints, EarlierGoesAndTheSurvivorKeepsTheSmallerCompanion) {
  P pts[] = {{0, 0}, {1, 0}, {0, 0.000001}};
  double companions[] = {5, 6, 3};
  ASSERT_EQ(RemoveDuplicatePoints(pts, 3, companions), 2);
  EXPECT_TRUE(PointNear(pts[0], P(1, 0)));
  EXPECT_TRUE(PointNear(pts[1], P(0, 0.000001)));
  EXPECT_EQ(companions[0], 6);
  EXPECT_EQ(companions[1], 3);

  P triple[] = {{2, 2}, {2, 2}, {2, 2.000001}, {7, 7}};
  EXPECT_EQ(RemoveDuplicatePoints(triple, 4), 2);
  EXPECT_TRUE(PointNear(triple[0], P(2, 2.000001)));
  EXPECT_TRUE(PointNear(triple[1], P(7, 7)));
}

TEST(RemoveClosePoints, ByKind) {
  struct Case { const char* name; int kind; double tolerance; int count; double firstX; };
  // x = 0, 0.005, 1, 1.004 with y = 0, 5, 5, 5.02.
  const Case cases[] = {
      {"by x", 0, 0.01, 2, 0.005},
      {"by y", 1, 0.01, 3, 0.0},
      {"by distance", 2, 0.03, 3, 0.0},
      {"by distance, none that close", 2, 0.01, 4, 0.0},
      {"unknown kind removes nothing", 7, 0.01, 4, 0.0},
  };
  for (const Case& c : cases) {
    // Rebuilt for each case because the function compacts in place. By x, 0 and 0.005 merge, as do
    // 1 and 1.004, leaving two points. By distance, the last two are about 0.0204 apart, so 0.03
    // merges them and 0.01 does not. The later point of a pair survives with its id, which is why
    // the last id is always 13.
    P pts[] = {{0, 0}, {0.005, 5}, {1, 5}, {1.004, 5.02}};
    std::int32_t ids[] = {10, 11, 12, 13};
    EXPECT_EQ(RemoveClosePoints(pts, 4, c.kind, c.tolerance, ids), c.count) << c.name;
    EXPECT_EQ(pts[0].x, c.firstX) << c.name;
    EXPECT_EQ(ids[c.count - 1], 13) << c.name;
  }
}

// The array must have room for one more value, as an insertion shifts the tail up; here five
// places serve three values and two insertions. 2.05 is within 0.1 of 2, so nothing is added and
// the count stays 3.
TEST(InsertSortedUnique, PresentWithinToleranceOrInsertedInOrder) {
  double a[5] = {1, 2, 3};
  EXPECT_EQ(InsertSortedUnique(a, 3, 2.05, 0.1), 3);
  EXPECT_EQ(InsertSortedUnique(a, 3, 1.5, 0.1), 4);
  EXPECT_EQ(a[1], 1.5);
  EXPECT_EQ(a[2], 2);
  EXPECT_EQ(InsertSortedUnique(a, 4, 9, 0.1), 5);
  EXPECT_EQ(a[4], 9);
  double empty[1];
  EXPECT_EQ(InsertSortedUnique(empty, 0, -4, 0.1), 1);
  EXPECT_EQ(empty[0], -4);
}

// The five points are tail, tip, one barb, the other barb and the tip again, so drawing them in
// order traces the whole arrow. At length 20 the barbs sit 2 back from the tip and 1 to each side.
TEST(ArrowPoints, AlongAndTurned) {
  P out[5];
  ArrowPoints(out, P(0, 0), 20, 0);
  const P flat[] = {{0, 0}, {20, 0}, {18, 1}, {18, -1}, {20, 0}};
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(PointNear(out[k], flat[k], 1e-12)) << k;
  // A quarter turn points the arrow down: it runs along (cos a, -sin a).
  ArrowPoints(out, P(1, 1), 20, std::numbers::pi / 2);
  const P down[] = {{1, 1}, {1, -19}, {2, -17}, {0, -17}, {1, -19}};
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(PointNear(out[k], down[k], 1e-12)) << k;
}

}  // namespace test_U_libgeom
