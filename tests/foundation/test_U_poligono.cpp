/*
 * Tests cPoligono, a closed outline of points: building and editing it, queries, area and moments,
 * cutting, offsetting, and the shaping of corners. Expected values are worked out by hand for
 * small shapes, mainly the shared constants kUnit, kL and kU, which tests copy before they edit
 * them. ExpectVertices compares outlines vertex by vertex, so both the starting vertex and the
 * direction count. Degenerate input, such as empty outlines, zero-length edges and zero sizes, has
 * fixed answers that are checked along with the normal cases.
 */
#include "foundation/U_poligono.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace test_U_poligono {

constexpr double kTol = 1e-9;

// Goes through the array constructor, which turns clockwise points round. A test that needs a
// clockwise outline has to build it with Add.
cPoligono Make(std::vector<cPoint2D> pts) { return cPoligono(pts.data(), static_cast<int>(pts.size())); }

void ExpectPoint(const cPoint2D& got, double x, double y, const char* what, double tol = kTol) {
  EXPECT_NEAR(got.x, x, tol) << what;
  EXPECT_NEAR(got.y, y, tol) << what;
}

void ExpectVertices(const cPoligono& p, const std::vector<cPoint2D>& want, const char* what) {
  // ASSERT leaves only this helper, not the calling test; it keeps the loop from reading past the
  // end of want.
  ASSERT_EQ(p.Count(), static_cast<int>(want.size())) << what;
  for (int i = 0; i < p.Count(); ++i) ExpectPoint(*p.Get(i), want[i].x, want[i].y, what);
}

// Vertices 0 to 3 are (0,0), (1,0), (1,1), (0,1). Edge i starts at vertex i, so edge 3 is the
// closing one on the left side.
const cPoligono kUnit(0, 0, 1, 1);
// Lower arm 4 x 1, upper arm 1 x 2 on its left end.
const cPoligono kL = Make({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}});
// Arms at 0..1 and 2..3, joined below y = 1.
const cPoligono kU = Make({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});

// --- construction and editing ---

TEST(cPoligono, ClockwisePointsAreStoredCounterClockwiseFromTheSameVertex) {
  // Vertex 0 stays in place and the others are reversed, so indexes from 1 on no longer match the
  // input.
  const cPoligono p = Make({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  ExpectVertices(p, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, "reversed");
  EXPECT_DOUBLE_EQ(p.Area(), 1);
}

TEST(cPoligono, RectangleFromAnyOppositeCorners) {
  // Whichever diagonal and direction is given, the outline starts at the lower left corner.
  const double corners[][4] = {{0, 0, 2, 1}, {2, 1, 0, 0}, {0, 1, 2, 0}, {2, 0, 0, 1}};
  for (const auto& c : corners)
    ExpectVertices(cPoligono(c[0], c[1], c[2], c[3]), {{0, 0}, {2, 0}, {2, 1}, {0, 1}}, "rectangle");
}

TEST(cPoligono, EllipseAndArcVertexCounts) {
  // With 36 segments a step is 10 degrees. A quarter has 9 steps and so 10 points, and the pie
  // adds the centre. A full turn gives 36 points, not 37, because the start is not repeated. Four
  // degrees are less than one step and give nothing.
  struct Case { const char* name; double a0, a1; int pie; int count; } cases[] = {
      {"full ellipse", 0, 360, 0, 36},
      {"full turn from another start", 90, 450, 0, 36},
      {"quarter arc", 0, 90, 0, 10},
      {"quarter pie", 0, 90, 1, 11},
      {"arc too short for one segment", 0, 4, 0, 0},
  };
  for (const Case& c : cases) {
    const cPoligono e(cPoint2D(-2, -1), cPoint2D(2, 1), 36, c.a0, c.a1, c.pie);
    EXPECT_EQ(e.Count(), c.count) << c.name;
  }
  // The box from (-2,-1) to (2,1) has semi-axes 2 and 1, so the quarter runs from (2,0) to (0,1).
  const cPoligono quarter(cPoint2D(-2, -1), cPoint2D(2, 1), 36, 0, 90, 1);
  ExpectPoint(*quarter.Get(0), 2, 0, "arc start");
  ExpectPoint(*quarter.Get(9), 0, 1, "arc end");
  ExpectPoint(*quarter.Get(10), 0, 0, "pie centre");
  EXPECT_EQ(cPoligono(cPoint2D(0, 0), cPoint2D(1, 1), 0).Count(), 0);
}

TEST(cPoligono, AddClosesOnTheFirstVertexOnlyWithTheSwitch) {
  cPoligono p;
  for (const cPoint2D& v : {cPoint2D(0, 0), cPoint2D(0, 1), cPoint2D(1, 1)}) p.Add(v, 1);
  // The point lies 5e-7 from vertex 0 and closes the outline: it is not stored, the result is 0,
  // and the clockwise points are turned round.
  EXPECT_EQ(p.Add(cPoint2D(5e-7, 0), 1), 0);
  ExpectVertices(p, {{0, 0}, {1, 1}, {0, 1}}, "closed and made counter-clockwise");
  // Without the switch the same point becomes a fourth vertex, and the new count is returned.
  EXPECT_EQ(p.Add(cPoint2D(5e-7, 0)), 4);
}

TEST(cPoligono, InsertOnEdge) {
  struct Case {
    const char* name;
    cPoint2D p;
    double tolerance;  // < 0: none
    // A result of 0 means that nothing was inserted, for two different reasons. Only vertex tells
    // them apart: -1 when no edge fits, otherwise the index of the vertex already there.
    int result, vertex;
  } cases[] = {
      {"projects onto no edge", {2, 2}, -1, 0, -1},
      {"at an existing vertex", {1, 1}, -1, 0, 2},
      {"on the bottom edge", {0.5, 0}, -1, 5, 1},
      {"near the edge's end within the tolerance", {0.98, 0.001}, 0.05, 0, 1},
      {"near the edge's start within the tolerance", {0, 0.97}, 0.05, 0, 3},
  };
  for (const Case& c : cases) {
    cPoligono p = kUnit;
    int vertex = 99;
    // With a tolerance, a point near an edge's end takes that vertex instead of making a tiny
    // edge: (0.98, 0.001) is about 0.02 from vertex 1, within 0.05.
    EXPECT_EQ(p.InsertOnEdge(c.p, &vertex, c.tolerance < 0 ? nullptr : &c.tolerance), c.result)
        << c.name;
    EXPECT_EQ(vertex, c.vertex) << c.name;
  }
}

TEST(cPoligono, DeleteReverseAndDuplicates) {
  cPoligono tri = Make({{0, 0}, {1, 0}, {0, 1}});
  tri.Reverse();
  ExpectVertices(tri, {{0, 0}, {0, 1}, {1, 0}}, "triangle reversed");
  cPoligono two;
  two.Add(cPoint2D(0, 0));
  two.Add(cPoint2D(1, 0));
  // Reversing keeps vertex 0, so with two vertices there is nothing left to swap.
  two.Reverse();
  ExpectVertices(two, {{0, 0}, {1, 0}}, "two vertices unchanged");

  cPoligono one;
  one.Add(cPoint2D(3, 3));
  EXPECT_EQ(one.DeleteVertexAt(0), 1);
  EXPECT_EQ(one.Count(), 0);
  EXPECT_EQ(one.Vertices(), nullptr);

  cPoligono sq = kUnit;
  EXPECT_EQ(sq.DeleteVertex(cPoint2D(0.5, 0.5)), 0);
  EXPECT_EQ(sq.DeleteVertex(cPoint2D(1, 0)), 1);
  EXPECT_EQ(sq.Count(), 3);

  // The second and third points differ by one millionth and count as the same. The later one
  // survives, which is why 0.000001 stays in the expected outline.
  cPoligono dup = Make({{0, 0}, {1, 0}, {1, 0.000001}, {1, 1}, {0, 1}});
  EXPECT_EQ(dup.RemoveDuplicates(), 1);
  ExpectVertices(dup, {{0, 0}, {1, 0.000001}, {1, 1}, {0, 1}}, "earlier duplicate dropped");
  EXPECT_EQ(dup.RemoveDuplicates(), 0);
}

TEST(cPoligono, TransformsAndRotation) {
  cPoligono p = kUnit;
  p += cPoint2D(1, 2);
  p *= 2;
  // Moved first and scaled second: (0 + 1) * 2 and (0 + 2) * 2 give (2, 4).
  ExpectPoint(p.MinCorner(), 2, 4, "moved and scaled");
  p -= cPoint2D(2, 4);
  // Without a pivot the turn is about the centroid. The side is 2 by now, so (0,0) goes to (2,0).
  p.Rotate(std::numbers::pi / 2, nullptr);  // about the centroid (1, 1)
  ExpectVertices(p, {{2, 0}, {2, 2}, {0, 2}, {0, 0}}, "quarter turn about the centroid");
  const cPoint2D origin(0, 0);
  // About the origin, (2,0) goes to (0,2) and the lowest x becomes -2. The switch then shifts the
  // outline by 2 in x, which puts vertex 0 at (2,2).
  p.Rotate(std::numbers::pi / 2, &origin, 1);
  ExpectPoint(p.MinCorner(), 0, 0, "moved to the origin");
  ExpectPoint(*p.Get(0), 2, 2, "vertex 0 after the turn and the move");
}

// --- queries ---

TEST(cPoligono, ExtremesAndEdges) {
  const cPoligono empty;
  // An empty outline gives a minimum above its maximum, so callers have to check Count before they
  // use the corners as a box.
  ExpectPoint(empty.MinCorner(), 1e20, 1e20, "empty min");
  ExpectPoint(empty.MaxCorner(), -1e20, -1e20, "empty max");
  EXPECT_EQ(empty.Area(), 0);
  EXPECT_EQ(empty.IsInside(cPoint2D(0, 0), 1), 0);

  cPoint2D lo, hi;
  ExpectPoint(kL.Extent(&lo, &hi), 4, 3, "extent");
  ExpectPoint(lo, 0, 0, "min corner");
  // The edges are 4, 1, 3, 2, 1 and 3 long; leaving out the closing edge takes away the last 3.
  EXPECT_DOUBLE_EQ(kL.Perimeter(), 14);
  EXPECT_DOUBLE_EQ(kL.Perimeter(1), 11);  // without the closing edge (0,3)-(0,0)
  int next = -1;
  ExpectPoint(kL.NextVertex(5, &next), 0, 0, "next of the last");
  EXPECT_EQ(next, 0);
  ExpectPoint(kL.EdgeDirection(2), -1, 0, "direction of (4,1)-(1,1)");
  EXPECT_DOUBLE_EQ(kL.EdgeLength(2), 3);
}

TEST(cPoligono, FindVertexAndEdge) {
  // The default tolerance lies between the two offsets tried here, 5e-9 and 2e-8.
  EXPECT_EQ(kUnit.FindVertex(cPoint2D(1, 1 + 5e-9)), 2);
  EXPECT_EQ(kUnit.FindVertex(cPoint2D(1, 1 + 2e-8)), -1);
  const double loose = 0.5;
  EXPECT_EQ(kUnit.FindVertex(cPoint2D(0.7, 0.7), &loose), 2);

  double d = 0;
  EXPECT_EQ(kUnit.FindEdge(cPoint2D(0.5, 0.1), &d), 0);
  EXPECT_NEAR(d, 0.1, kTol);
  EXPECT_EQ(kUnit.FindEdge(cPoint2D(-0.1, 0.5), &d), 3);
  // At x = -0.1 the point projects beyond the ends of edges 0 and 2. With the closing edge left
  // out, only the right side at distance 1.1 remains.
  EXPECT_EQ(kUnit.FindEdge(cPoint2D(-0.1, 0.5), &d, 1), 1);  // the closing edge left out
  EXPECT_NEAR(d, 1.1, kTol);
  // The point (2,2) projects onto none of the edges, so the index is -1 and the distance is the
  // 1e20 that stands for none.
  EXPECT_EQ(kUnit.FindEdge(cPoint2D(2, 2), &d), -1);
  EXPECT_EQ(d, 1e20);
  // Edge 0 has no length and must not be chosen. The diagonal, edge 3, wins at about 0.354 against
  // 0.5 for the bottom edge.
  const cPoligono zeroEdge = Make({{0, 0}, {0, 0}, {1, 0}, {1, 1}});
  EXPECT_EQ(zeroEdge.FindEdge(cPoint2D(0, 0.5)), 3);
}

TEST(cPoligono, RightTurns) {
  // Built with Add because Make would turn the points counter-clockwise.
  const cPoligono cw = [] {
    cPoligono p;
    for (const cPoint2D& v : {cPoint2D(0, 0), cPoint2D(0, 1), cPoint2D(1, 1), cPoint2D(1, 0)}) p.Add(v);
    return p;
  }();
  EXPECT_EQ(cw.IsRightTurn(0), 1);
  EXPECT_EQ(kUnit.IsRightTurn(0), 0);
  EXPECT_EQ(kL.IsRightTurn(3), 1);  // the inner corner of the L
  // A vertex on a straight line, and below it one beside a zero-length edge, both count as no
  // right turn.
  const cPoligono collinear = Make({{0, 0}, {1, 0}, {2, 0}, {1, 1}});
  EXPECT_EQ(collinear.IsRightTurn(1), 0);
  const cPoligono repeated = Make({{0, 0}, {1, 0}, {1, 0}, {1, 1}});
  EXPECT_EQ(repeated.IsRightTurn(1), 0);
}

TEST(cPoligono, PointInPolygonWithTheNotch) {
  // The chord case is the delicate one: a horizontal ray from (0.5, 1) runs along the edge from
  // (4,1) to (1,1), where plain crossing counts go wrong. A point on an edge counts as inside and
  // also sets onEdge.
  struct Case { const char* name; cPoint2D p; int answer; int onEdge; } cases[] = {
      {"lower arm", {3, 0.5}, 1, 0},
      {"notch", {2, 2}, 0, 0},
      {"horizontal chord through the inner corner", {0.5, 1}, 1, 0},
      {"inner edge", {2, 1}, 1, 1},
      {"outside", {5, 0.5}, 0, 0},
  };
  for (const Case& c : cases) {
    int onEdge = -1;
    EXPECT_EQ(kL.IsInside(c.p, 7, &onEdge), c.answer) << c.name;
    EXPECT_EQ(onEdge, c.onEdge) << c.name;
  }
}

// --- measures ---

struct Shape {
  const char* name;
  cPoligono polygon;
  double area;
  cPoint2D centroid;
  cPoint3D aboutCentroid;  // integrals of x'^2, y'^2, x'y'
};

TEST(cPoligono, AreaCentroidAndSecondMoments) {
  const double n = 64, t = 2 * std::numbers::pi / n;
  // A regular n-gon of circumradius R: area n/2 R^2 sin t; polar moment
  // n R^4 sin t (2 + cos t) / 12, half of it about each axis.
  const double ngonI = n * 16 * std::sin(t) * (2 + std::cos(t)) / 24;
  // The L is the sum of its arms, of areas 4 and 2 with centres (2, 0.5) and (0.5, 2). The
  // centroid is x = (8 + 1) / 6 = 1.5 and y = (2 + 4) / 6 = 1. The mixed term is 4 * 0.5 * -0.5 +
  // 2 * -1 * 1 = -3; only a shape without such symmetry gives a value other than 0.
  const Shape shapes[] = {
      {"unit square", kUnit, 1, {0.5, 0.5}, {1.0 / 12, 1.0 / 12, 0}},
      {"rectangle 2 x 4", cPoligono(1, 1, 3, 5), 8, {2, 3}, {8.0 / 3, 32.0 / 3, 0}},
      {"L", kL, 6, {1.5, 1}, {8.5, 4, -3}},
      {"64-gon of radius 2", cPoligono(cPoint2D(3, 1), cPoint2D(7, 5), 64), 32 * std::sin(t) * 4,
       {5, 3}, {ngonI, ngonI, 0}},
  };
  for (const Shape& s : shapes) {
    cPoint2D g, m;
    EXPECT_NEAR(s.polygon.Area(&g, &m), s.area, 1e-9) << s.name;
    ExpectPoint(g, s.centroid.x, s.centroid.y, s.name);
    ExpectPoint(m, s.area * s.centroid.x, s.area * s.centroid.y, s.name, 1e-9);
    cPoint2D g2, about;
    // With a centroid output and the switch both given, the moments are taken about the centroid,
    // although the point passed is the default one.
    const cPoint3D i = s.polygon.Inertia(&g2, &about, cPoint2D(), 1);
    EXPECT_NEAR(i.x, s.aboutCentroid.x, 1e-9) << s.name;
    EXPECT_NEAR(i.y, s.aboutCentroid.y, 1e-9) << s.name;
    EXPECT_NEAR(i.z, s.aboutCentroid.z, 1e-9) << s.name;
    ExpectPoint(about, 0, 0, s.name, 1e-9);  // first moments about the centroid
  }
  // The polygon is inscribed, so its value is slightly smaller: about 12.53 against 12.57.
  EXPECT_NEAR(ngonI, std::numbers::pi * 16 / 4, 0.05);  // close to the circle's
}

TEST(cPoligono, SecondMomentsAboutTheOriginAndAReference) {
  cPoint2D m;
  const cPoint3D origin = kUnit.Inertia(nullptr, &m);
  EXPECT_NEAR(origin.x, 1.0 / 3, kTol);
  EXPECT_NEAR(origin.y, 1.0 / 3, kTol);
  EXPECT_NEAR(origin.z, 0.25, kTol);
  ExpectPoint(m, 0.5, 0.5, "first moments about the origin");
  const cPoint3D ref = kUnit.Inertia(nullptr, nullptr, cPoint2D(1, 0), 1);
  EXPECT_NEAR(ref.x, 1.0 / 3, kTol);  // x from -1 to 0
  // The area is 1, with mean x of -0.5 and mean y of 0.5, and their product gives -0.25.
  EXPECT_NEAR(ref.z, -0.25, kTol);
  // A centroid asked for but no reference switch: moments stay about the origin.
  cPoint2D g;
  EXPECT_NEAR(kUnit.Inertia(&g).x, 1.0 / 3, kTol);
  ExpectPoint(g, 0.5, 0.5, "centroid still given");
}

TEST(cPoligono, DegenerateAreaIsZeroWithCentroidAtOrigin) {
  cPoligono line;
  for (double x : {0.0, 1.0, 2.0}) line.Add(cPoint2D(x, x));
  // Starts away from the origin to show that the output is written even when there is no area.
  cPoint2D g(9, 9);
  EXPECT_EQ(line.Area(&g), 0);
  ExpectPoint(g, 0, 0, "degenerate centroid");
}

// --- cutting and offsetting ---

TEST(cPoligono, OffsetOfTheUnitSquare) {
  // On a counter-clockwise outline a positive distance moves the edges inwards.
  ExpectVertices(kUnit.Offset(0.1), {{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}}, "inwards");
  ExpectVertices(kUnit.Offset(-0.1), {{-0.1, -0.1}, {1.1, -0.1}, {1.1, 1.1}, {-0.1, 1.1}}, "outwards");
  cPoligono lit = kUnit;
  lit.SetHighlight(1);
  lit.SetCorners(2, 0.2, 0);
  // A zero distance keeps the highlight. A real offset drops it but carries the corner type, size
  // and flag over.
  EXPECT_EQ(lit.Offset(0).Highlight(), 1);
  const cPoligono moved = lit.Offset(0.1);
  EXPECT_EQ(moved.Highlight(), 0);
  EXPECT_EQ(moved.CornerType(), 2);
  EXPECT_EQ(moved.CornerFlag(), 0);
  EXPECT_DOUBLE_EQ(moved.CornerSize(), 0.2);
}

TEST(cPoligono, OffsetOfCollinearAndRepeatedVertices) {
  // The edges on both sides of (0.5, 0) are parallel, so their moved lines have no single
  // crossing. The vertex has to shift with its edge instead.
  const cPoligono mid = Make({{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}});
  ExpectVertices(mid.Offset(0.1), {{0.1, 0.1}, {0.5, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}},
                 "collinear vertex stays on the moved edge");
  const cPoligono repeated = Make({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}});
  ExpectVertices(repeated.Offset(0.1), {{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}},
                 "a repeated vertex has no edge to move");
}

TEST(cPoligono, IntersectSegmentOrdersFromTheFirstPoint) {
  const std::vector<cPoint2D> a = kUnit.IntersectSegment(cPoint2D(-1, 0.5), cPoint2D(2, 0.5));
  ASSERT_EQ(a.size(), 2u);
  ExpectPoint(a[0], 0, 0.5, "first");
  ExpectPoint(a[1], 1, 0.5, "second");
  const std::vector<cPoint2D> b = kUnit.IntersectSegment(cPoint2D(2, 0.5), cPoint2D(-1, 0.5));
  ASSERT_EQ(b.size(), 2u);
  ExpectPoint(b[0], 1, 0.5, "reversed first");
  // The diagonal passes through two corners, and each belongs to two edges; without merging there
  // would be four hits.
  const std::vector<cPoint2D> diag = kUnit.IntersectSegment(cPoint2D(2, 2), cPoint2D(-1, -1));
  ASSERT_EQ(diag.size(), 2u);  // each corner once
  ExpectPoint(diag[0], 1, 1, "diagonal first");
  ExpectPoint(diag[1], 0, 0, "diagonal second");
  EXPECT_TRUE(kUnit.IntersectSegment(cPoint2D(2, 0), cPoint2D(3, 1)).empty());
  // The closing edge left out.
  EXPECT_EQ(kUnit.IntersectSegment(cPoint2D(-1, 0.5), cPoint2D(2, 0.5), 1).size(), 1u);
}

TEST(cPoligono, IntersectAndExtendLine) {
  cPoint2D first, last;
  // The two points only define a line. Both hits lie beyond them, at x = 0 and x = 1.
  EXPECT_EQ(kL.IntersectLine(cPoint2D(0.5, 2), cPoint2D(0.6, 2), &first, &last), 2);
  ExpectPoint(first, 0, 2, "first");
  ExpectPoint(last, 1, 2, "last");
  EXPECT_EQ(kL.IntersectLine(cPoint2D(1, 1), cPoint2D(1, 1), &first, &last), 0);

  cPoint2D p1(1, 0.5), p2(1.5, 0.5);
  // Changes both points in place, pushing them beyond the outline in opposite directions while
  // they stay on their line.
  kL.ExtendLine(p1, p2);
  EXPECT_LT(p1.x, -4);
  EXPECT_GT(p2.x, 8);
  EXPECT_NEAR(p1.y, 0.5, kTol);
}

TEST(cPoligono, InsideChordsOfAU) {
  // The line enters and leaves each arm, and the gap between x = 1 and x = 2 is not a chord.
  const std::vector<cSegmento> both = kU.InsideChords(cPoint2D(-1, 2), cPoint2D(4, 2), 1);
  ASSERT_EQ(both.size(), 2u);
  ExpectPoint(both[0].start, 0, 2, "left arm start");
  ExpectPoint(both[0].end, 1, 2, "left arm end");
  ExpectPoint(both[1].start, 2, 2, "right arm start");
  // With 0 as the last argument the chords stop at the given points, so the first begins at p1 and
  // not at the outer edge x = 0.
  const std::vector<cSegmento> fromInside = kU.InsideChords(cPoint2D(0.5, 2), cPoint2D(4, 2), 0);
  ASSERT_EQ(fromInside.size(), 2u);
  ExpectPoint(fromInside[0].start, 0.5, 2, "starts at p1");
  EXPECT_TRUE(kU.InsideChords(cPoint2D(1.2, 2), cPoint2D(1.8, 2), 0).empty());
}

TEST(cPoligono, ClipTheSquareByAVerticalLine) {
  cPoligono right;
  // The returned part lies to the left of the direction from the first point to the second; the
  // other part goes to the pointer. Swapping the points swaps the halves.
  const cPoligono left = kUnit.ClipByLine(cPoint2D(0.5, 0), cPoint2D(0.5, 1), &right);
  EXPECT_NEAR(left.Area(), 0.5, kTol);
  EXPECT_NEAR(left.MaxCorner().x, 0.5, kTol);
  EXPECT_NEAR(right.Area(), 0.5, kTol);
  EXPECT_NEAR(right.MinCorner().x, 0.5, kTol);
  // The diagonal: its corners lie on the line and go to both halves.
  const cPoligono upper = kUnit.ClipByLine(cPoint2D(0, 0), cPoint2D(1, 1), &right);
  ExpectVertices(upper, {{0, 0}, {1, 1}, {0, 1}}, "left of the diagonal");
  ExpectVertices(right, {{0, 0}, {1, 0}, {1, 1}}, "right of the diagonal");
  // Seen along the upward line the whole square is on the left and comes back unchanged; seen
  // along the downward line nothing does.
  EXPECT_EQ(kUnit.ClipByLine(cPoint2D(5, 0), cPoint2D(5, 1)).Count(), 4);
  EXPECT_EQ(kUnit.ClipByLine(cPoint2D(5, 1), cPoint2D(5, 0)).Count(), 0);
}

TEST(cPoligono, SplitAtVerticesAndByALine) {
  // Both halves hold vertices 0 and 2, since the cut is an edge of each. The second one wraps
  // round past the last index.
  const std::array<cPoligono, 2> halves = kUnit.SplitAt(0, 2);
  ExpectVertices(halves[0], {{0, 0}, {1, 0}, {1, 1}}, "first half");
  ExpectVertices(halves[1], {{1, 1}, {0, 1}, {0, 0}}, "second half");

  // Not const, because SplitByLine also edits the polygon it is called on: the ends of the chord
  // become vertices of it.
  cPoligono rect(0, 0, 4, 2);
  const auto cut = rect.SplitByLine(cPoint2D(1, -1), cPoint2D(1, 3), 0);
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(rect.Count(), 6);  // both chord ends inserted
  EXPECT_NEAR(std::fabs((*cut)[0].Area()) + std::fabs((*cut)[1].Area()), 8, kTol);
  // The part to the right of x = 1 measures 3 by 2 and comes first.
  EXPECT_NEAR((*cut)[0].Area(), 6, kTol);
  EXPECT_NEAR((*cut)[1].Area(), 2, kTol);
  // Two chords: the one holding the given segment is cut.
  cPoligono u = kU;
  // The line y = 2 crosses both arms, and the segment from 2.2 to 2.8 lies in the right one.
  // Cutting there separates a piece of area 1 from the remaining 6.
  const auto arm = u.SplitByLine(cPoint2D(2.2, 2), cPoint2D(2.8, 2), 1);
  ASSERT_TRUE(arm.has_value());
  // Picks the smaller piece so that the test does not depend on the order of the halves.
  const cPoligono& top = (*arm)[0].Area() < (*arm)[1].Area() ? (*arm)[0] : (*arm)[1];
  EXPECT_NEAR(top.Area(), 1, kTol);
  ExpectPoint(top.MinCorner(), 2, 2, "the top of the right arm, not the left");
  EXPECT_NEAR((*arm)[0].Area() + (*arm)[1].Area(), 7, kTol);
  cPoligono missed(0, 0, 4, 2);
  EXPECT_FALSE(missed.SplitByLine(cPoint2D(5, -1), cPoint2D(5, 3), 1).has_value());
}

TEST(cPoligono, VerticesNearestAndFarthestFromALine) {
  double d = 0;
  EXPECT_EQ(kL.NearestVertexToLine(cPoint2D(0, 0), cPoint2D(1, 0), &d), 0);  // first of (0,0), (4,0)
  EXPECT_EQ(d, 0);
  // Vertices 4 and 5 are both 3 away; a tie goes to the lower index.
  EXPECT_EQ(kL.FarthestVertexFromLine(cPoint2D(0, 0), cPoint2D(1, 0), &d), 4);
  EXPECT_DOUBLE_EQ(d, 3);
  EXPECT_EQ(cPoligono().NearestVertexToLine(cPoint2D(0, 0), cPoint2D(1, 0), &d), -1);
  EXPECT_EQ(d, 1e20);
}

TEST(cPoligono, SimplifyRemovesCollinearVerticesAndSpikes) {
  cPoligono collinear = Make({{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}});
  collinear.Simplify();
  EXPECT_EQ(collinear.Count(), 4);
  EXPECT_EQ(collinear.FindVertex(cPoint2D(0.5, 0)), -1);

  const cPoint2D keep(0.5, 0);
  cPoligono guarded = Make({{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}});
  // The point passed here is protected: its vertex stays although it lies on a straight edge.
  guarded.Simplify(1, &keep);
  EXPECT_EQ(guarded.Count(), 5);

  cPoligono spike = Make({{0, 0}, {1, 0}, {1, 0.5}, {3, 0.5}, {1, 0.5}, {1, 1}, {0, 1}});
  // Once the tip (3, 0.5) is gone, two equal points at (1, 0.5) remain and one of them has to go
  // as well, so seven vertices become five.
  EXPECT_EQ(spike.Clean(), 1);  // the spike's base is left twice
  ExpectVertices(spike, {{0, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0, 1}}, "spike gone");
}

// --- corner shaping ---

TEST(cPoligono, FilletsLieOnTheirCircles) {
  cPoligono sq(0, 0, 10, 10);
  sq.RoundCorners(1, 0, 9);
  // Each of the four corners is replaced by 9 points.
  ASSERT_EQ(sq.Count(), 36);
  const cPoint2D centres[] = {{1, 1}, {9, 1}, {9, 9}, {1, 9}};
  int perCentre[4] = {};
  for (int i = 0; i < sq.Count(); ++i) {
    const cPoint2D& v = *sq.Get(i);
    const int c = (v.x > 5 ? 1 : 0) + (v.y > 5 ? 2 : 0);
    // Bit 0 of c means right and bit 1 means top, so 2 is top left and 3 is top right. The centres
    // are listed counter-clockwise, hence the swap.
    const int k = c == 2 ? 3 : c == 3 ? 2 : c;
    ++perCentre[k];
    EXPECT_NEAR((v - centres[k]).Length(), 1, 1e-9) << i;
  }
  for (int n : perCentre) EXPECT_EQ(n, 9);
  // In outline order the fillets make a simple convex outline.
  for (int i = 0; i < sq.Count(); ++i) EXPECT_EQ(sq.IsRightTurn(i), 0) << i;
  // A fillet of radius 1 replaces a unit square by a quarter disc, a loss of 1 - pi / 4 at each
  // corner.
  const double rounded = 100 - 4 * (1 - std::numbers::pi / 4);
  EXPECT_NEAR(sq.Area(), rounded, 0.03);
  EXPECT_LT(sq.Area(), rounded);  // chords cut inside the arcs
}

TEST(cPoligono, FilletsOnlyWhereTheOutlineTurnsClockwise) {
  cPoligono l = kL;
  l.RoundCorners(0.5, 1, 5);
  // Only vertex 3, the inner corner, turns right. It is removed and five arc points take its
  // place.
  EXPECT_EQ(l.Count(), 6 - 1 + 5);
  EXPECT_EQ(l.FindVertex(cPoint2D(1, 1)), -1);
  EXPECT_GT(l.Area(), 6);  // the inner corner is filled
  cPoligono tight = kL;
  tight.RoundCorners(3.5, 0, 5);  // every corner has an edge shorter than 3.5
  EXPECT_EQ(tight.Count(), 6);
}

TEST(cPoligono, Chamfers) {
  cPoligono sq(0, 0, 10, 10);
  sq.ChamferCorners(1, 0);
  EXPECT_EQ(sq.Count(), 8);
  // Each cut removes a triangle of 1 * 1 / 2, so four of them take 2 from 100.
  EXPECT_NEAR(sq.Area(), 98, kTol);

  cPoligono one(0, 0, 10, 10);
  // The last argument limits the cut to vertex 2. Its triangle of 2 * 2 / 2 takes the same 2 from
  // the area.
  one.ChamferCorners(2, 0, 2);
  EXPECT_EQ(one.Count(), 5);
  EXPECT_NEAR(one.Area(), 98, kTol);

  cPoligono slim(0, 0, 10, 1);
  // Each corner touches a side of length 1, which is too short for a cut of 2, so all four corners
  // stay.
  slim.ChamferCorners(2, 0);
  for (const cPoint2D& corner : {cPoint2D(0, 0), cPoint2D(10, 0), cPoint2D(10, 1), cPoint2D(0, 1)})
    EXPECT_GE(slim.FindVertex(corner), 0);
  EXPECT_NEAR(slim.Area(), 10, kTol);

  cPoligono zero(0, 0, 10, 10);
  zero.ChamferCorners(0, 0);
  EXPECT_EQ(zero.Count(), 4);  // a zero distance cuts nothing
}

TEST(cPoligono, MeasuresUseTheExpandedForm) {
  cPoligono sq(0, 0, 10, 10);
  // Only stores the settings; the outline keeps its four vertices. Area works on the expanded
  // copy, which is why it gives 98.
  sq.SetCorners(2, 1, 0);
  EXPECT_NEAR(sq.Area(), 98, kTol);
  EXPECT_EQ(sq.Expanded().Count(), 8);
  // The expanded copy carries no corner type, so measuring it does not shape the corners a second
  // time.
  EXPECT_EQ(sq.Expanded().CornerType(), 0);
  sq.SetCorners(2, 1, 1);  // a counter-clockwise square never turns right
  EXPECT_NEAR(sq.Area(), 100, kTol);
  sq.SetCorners(1, 1, 0);
  cPoint2D g;
  EXPECT_LT(sq.Area(&g), 100);
  ExpectPoint(g, 5, 5, "fillets keep the centroid");
}

TEST(cPoligono, RoundCornersWithZeroSizeIsAPlainCopyAndDoesNotRecurse) {
  cPoligono sq(0, 0, 10, 10);
  sq.SetCorners(1, 0, 0);
  const cPoligono e = sq.Expanded();
  EXPECT_EQ(e.Count(), 4);
  // The copy keeps type 1 here, so code that expanded whenever a type is set would never end. Area
  // and Inertia below have to return regardless.
  EXPECT_EQ(e.CornerType(), 1);
  EXPECT_NEAR(sq.Area(), 100, kTol);
  // The integral of x squared from 0 to 10 is 1000 / 3, times the height of 10.
  EXPECT_NEAR(sq.Inertia().x, 10000.0 / 3, 1e-6);
}

// Zero lengths and areas give the "none" answers, never a division by zero.
TEST(cPoligono, DegenerateInputsGiveNoneValues) {
  const cPoligono repeated = Make({{0, 0}, {1, 0}, {1, 0}, {1, 1}});
  ExpectPoint(repeated.EdgeDirection(1), 0, 0, "direction of a zero edge");
  cPoint2D first(7, 7), last(7, 7);
  EXPECT_EQ(kUnit.IntersectLine(cPoint2D(0.5, 0.5), cPoint2D(0.5, 0.5), &first, &last), 0);
  ExpectPoint(first, 7, 7, "untouched");
  cPoint2D p1(0.5, 0.5), p2(0.5, 0.5);
  kUnit.ExtendLine(p1, p2);
  ExpectPoint(p1, 0.5, 0.5, "no direction to extend along");

  cPoligono sq(0, 0, 10, 10);
  sq.RoundCorners(1, 0, 1);  // one point per fillet has no step between points
  EXPECT_EQ(sq.Count(), 4);
  sq.RoundCorners(0, 0, 9);
  EXPECT_EQ(sq.Count(), 4);

  cPoligono dot;
  dot.Add(cPoint2D(2, 2));
  dot.Add(cPoint2D(2, 2));
  // Two equal points form only zero-length edges. Offset drops the repetition and leaves the
  // remaining point where it is.
  const cPoligono moved = dot.Offset(0.5);
  ASSERT_EQ(moved.Count(), 1);
  ExpectPoint(*moved.Get(0), 2, 2, "a point has no edge to move");
  cPoint2D g(9, 9);
  EXPECT_EQ(dot.Area(&g), 0);
  ExpectPoint(g, 0, 0, "no area, no centroid");
  const cPoint3D i = cPoligono().Inertia(&g);
  EXPECT_EQ(i.x, 0);
  // Dividing zero by zero would give NaN, which this check would expose.
  EXPECT_FALSE(std::isnan(i.z));
}

}  // namespace test_U_poligono
