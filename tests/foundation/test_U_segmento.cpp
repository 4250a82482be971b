/*
 * Checks a directed segment, held as two public points, from construction through moving,
 * intersecting and containment to its binary form. The tests share no segments: they build their
 * own and compare points with PointNear, whose optional last argument is the tolerance. The order
 * of start and end matters throughout, because it fixes the direction, the left side, equality and
 * whether one segment holds another. Null segments and parallel lines must give defined values.
 */
#include "foundation/U_segmento.h"

#include <gtest/gtest.h>

#include <numbers>

#include "GeomTestUtils.h"
#include "foundation/U_libgeom.h"
#include "foundation/Zu_stream.h"
#include "tests/common/InvariantiAttesi.h"

namespace test_U_segmento {

using P = cPoint2D;
using S = cSegmento;

TEST(Segmento, BuiltFromLengthAndAngle) {
  const S s(P(0, 0), 2.0, std::numbers::pi / 2);
  EXPECT_TRUE(PointNear(s.end, P(0, 2), 1e-15));
  EXPECT_NEAR(s.Length(), 2.0, 1e-15);
}

// Normal is the direction turned clockwise, (1, 0) to (0, -1); a positive Offset moves against it,
// so both ends rise to y = 1.
TEST(Segmento, NormalPointsRightAndOffsetMovesLeft) {
  S s(P(0, 0), P(1, 0));
  EXPECT_TRUE(PointNear(s.Normal(), P(0, -1)));
  s.Offset(1);
  EXPECT_TRUE(PointNear(s.start, P(0, 1)));
  EXPECT_TRUE(PointNear(s.end, P(1, 1)));
}

TEST(Segmento, ExtendTakesTheDirectionBeforeMoving) {
  S s(P(0, 0), P(1, 0));
  s.Extend(1, 2);
  EXPECT_TRUE(PointNear(s.start, P(-1, 0)));
  EXPECT_TRUE(PointNear(s.end, P(3, 0)));
  s.Extend(0, 0);
  EXPECT_TRUE(PointNear(s.start, P(-1, 0)));
  EXPECT_TRUE(PointNear(s.end, P(3, 0)));
}

// A zero length gives a zero direction vector, so Offset and Extend have nothing to add to the
// ends.
TEST(Segmento, NullSegmentHasNoDirectionAndStaysPut) {
  S s(P(2, 3), P(2, 3));
  EXPECT_TRUE(PointNear(s.Direction(), P(0, 0)));
  EXPECT_TRUE(PointNear(s.Normal(), P(0, 0)));
  s.Offset(5);
  s.Extend(1, 1);
  EXPECT_TRUE(PointNear(s.start, P(2, 3)));
  EXPECT_TRUE(PointNear(s.end, P(2, 3)));
  EXPECT_TRUE(PointNear(s.PointAt(0.5), P(2, 3)));
  EXPECT_TRUE(s.IsNull());
}

TEST(Segmento, PointAtFractions) {
  const S s(P(0, 0), P(2, 2));
  EXPECT_TRUE(PointNear(s.PointAt(0.5), P(1, 1), 1e-15));
  // The fraction is not clamped to 1: 1.5 * 2 = 3 lies past the end.
  EXPECT_TRUE(PointNear(s.PointAt(1.5), P(3, 3), 1e-15));
}

TEST(Segmento, EndByIndex) {
  S s(P(1, 2), P(3, 4));
  EXPECT_TRUE(PointNear(s.End(1), P(3, 4)));
  s.End(0) = P(9, 9);
  EXPECT_TRUE(PointNear(s.start, P(9, 9)));
  // Created before the bad index so that its report falls within the count.
  InvariantiAttesi attesi;
  EXPECT_TRUE(PointNear(s.End(2), P(9, 9)));  // a wrong index gives the start
  EXPECT_EQ(attesi.Conteggio(), 1) << "and is reported";
}

TEST(Segmento, LineIntersectionMarksParallelLines) {
  const S a(P(0, 0), P(1, 0));
  EXPECT_TRUE(PointNear(a.LineIntersection(S(P(5, 1), P(5, 2))), P(5, 0)));
  // Parallel lines return kParallelMeet in both coordinates, compared exactly; a caller must test
  // for it before using the point.
  const P parallel = a.LineIntersection(S(P(0, 1), P(1, 1)));
  EXPECT_EQ(parallel.x, kParallelMeet);
  EXPECT_EQ(parallel.y, kParallelMeet);
}

TEST(Segmento, IntersectionCodesBothWays) {
  // Code 3 means the meeting point lies on both segments, 1 on the called one alone, 2 on the
  // argument alone. The lines of the third row meet at (2, 0), outside a but on b, hence 2 one way
  // and 1 the other. Overlapping collinear segments still give 0.
  struct Case { const char* name; S a, b; int ab, ba; };
  const Case cases[] = {
      {"crossing", {{0, 0}, {4, 0}}, {{1, -1}, {1, 1}}, 3, 3},
      {"touching at an end", {{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, 3, 3},
      {"one reaches the other's line", {{0, 0}, {1, 0}}, {{2, -1}, {2, 1}}, 2, 1},
      {"parallel", {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, 0, 0},
      {"collinear", {{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.Intersection(c.b), c.ab) << c.name;
    EXPECT_EQ(c.b.Intersection(c.a), c.ba) << c.name;
  }
  P q;
  EXPECT_EQ(S(P(0, 0), P(4, 0)).Intersection(S(P(1, -1), P(1, 1)), &q), 3);
  EXPECT_TRUE(PointNear(q, P(1, 0)));
}

TEST(Segmento, EqualityIsDirectedAndTolerant) {
  const S s(P(0, 0), P(1, 1));
  EXPECT_FALSE(s == S(P(1, 1), P(0, 0)));
  EXPECT_TRUE(s == S(P(5e-7, 0), P(1, 1 - 5e-7)));
  EXPECT_FALSE(s == S(P(2e-6, 0), P(1, 1)));
}

TEST(Segmento, LocalCoordsLeftIsPositive) {
  const S s(P(1, 1), P(1, 3));
  // The origin is start, x runs along the segment and y to its left: (0, 2) is 1 up and 1 left.
  EXPECT_TRUE(PointNear(s.LocalCoords(P(0, 2)), P(1, 1)));
  EXPECT_TRUE(PointNear(s.LocalCoords(P(2, 0)), P(-1, -1)));
}

TEST(Segmento, ContainsWithAMillionthOfSlack) {
  struct Case { const char* name; S s; P p; bool in; };
  const S x10(P(0, 0), P(10, 0));
  // The null segment has a tighter slack than the ends of a real one: 5e-8 is already outside.
  const Case cases[] = {
      {"middle", x10, {5, 0}, true},
      {"2e-6 across", x10, {5, 2e-6}, false},
      {"just before the start", x10, {-5e-7, 0}, true},
      {"just past the end", x10, {10 + 5e-7, 0}, true},
      {"well before the start", x10, {-1, 0}, false},
      {"past the end", x10, {10.00001, 0}, false},
      {"slanted", {{0, 0}, {3, 4}}, {1.5, 2}, true},
      {"null segment, its point", {{1, 1}, {1, 1}}, {1, 1 + 5e-9}, true},
      {"null segment, another point", {{1, 1}, {1, 1}}, {1, 1 + 5e-8}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.s.Contains(c.p), c.in) << c.name;
}

TEST(Segmento, ContainsSegmentNeedsTheSameDirection) {
  struct Case { const char* name; S outer, inner; bool in; };
  const S x10(P(0, 0), P(10, 0));
  // A null inner segment has no direction to compare, so its position alone decides.
  const Case cases[] = {
      {"inside, same way", x10, {{2, 0}, {3, 0}}, true},
      {"inside, reversed", x10, {{3, 0}, {2, 0}}, false},
      {"itself", x10, x10, true},
      {"sticking out", x10, {{8, 0}, {11, 0}}, false},
      {"beside it", x10, {{2, 1e-3}, {3, 1e-3}}, false},
      {"null inside", x10, {{4, 0}, {4, 0}}, true},
      {"null outside", x10, {{4, 1}, {4, 1}}, false},
      {"null cannot hold a real one", {{4, 0}, {4, 0}}, {{2, 0}, {3, 0}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.outer.ContainsSegment(c.inner), c.in) << c.name;
}

TEST(Segmento, BinaryFormIsFourDoubles) {
  ZuWriter w;
  S(P(1, 2), P(3, 4)).Write(w);
  ASSERT_EQ(w.Size(), 32u);
  ZuReader offsets(w.Bytes().data(), w.Size());
  offsets.Skip(16);
  EXPECT_EQ(offsets.Double(), 3.0);  // end x at 16
  EXPECT_EQ(offsets.Double(), 4.0);  // end y at 24

  ZuReader r(w.Bytes().data(), w.Size());
  S back;
  ASSERT_TRUE(back.Read(r));
  EXPECT_TRUE(back == S(P(1, 2), P(3, 4)));
}

TEST(Segmento, ShortReadLeavesTheSegmentAlone) {
  ZuWriter w;
  S(P(1, 2), P(3, 4)).Write(w);
  // One byte short of the 32: the first three doubles would fit, yet none may reach the segment.
  ZuReader r(w.Bytes().data(), 31);
  S kept(P(7, 7), P(8, 8));
  EXPECT_FALSE(kept.Read(r));
  EXPECT_TRUE(kept == S(P(7, 7), P(8, 8)));
}

}  // namespace test_U_segmento
