/*
 * Checks the 2D and 3D point types, the block allocator for points and the point list with its
 * binary form. Results go through exact equality, or through a small tolerance in the vector
 * tests. The writer and reader cases depend on order: a list starts with its count, so two lists
 * in one buffer must be read back in the order they were written.
 */
#include "foundation/Zu_types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace test_Zu_types {

// An absolute tolerance, which suits the small coordinates compared with it here.
constexpr double kTol = 1e-12;

// Compares the coordinates one by one, so a failure names the axis that is off and the type's own
// equality plays no part.
void ExpectNear(const cPoint2D& got, const cPoint2D& want, const char* name) {
  EXPECT_NEAR(got.x, want.x, kTol) << name;
  EXPECT_NEAR(got.y, want.y, kTol) << name;
}

TEST(cPoint2D, VectorArithmetic) {
  const cPoint2D a(1, 2), b(3, 4);
  ExpectNear(a + b, cPoint2D(4, 6), "sum");
  ExpectNear(b - a, cPoint2D(2, 2), "difference");
  ExpectNear(a * 3, cPoint2D(3, 6), "scaled");
  ExpectNear(b / 2, cPoint2D(1.5, 2), "divided");
  ExpectNear(a.MidPoint(b), cPoint2D(2, 3), "midpoint");
  // The normal is the vector turned a quarter turn clockwise and scaled to length 1: (0, 2) gives
  // (2, 0), then (1, 0).
  ExpectNear(cPoint2D(0, 2).Normal(), cPoint2D(1, 0), "normal points right");
  ExpectNear(cPoint2D(3, -4).Unit(), cPoint2D(0.6, -0.8), "unit");
  ExpectNear(cPoint2D(1, 5).Min(cPoint2D(3, 2)), cPoint2D(1, 2), "min");
  ExpectNear(cPoint2D(1, 5).Max(cPoint2D(3, 2)), cPoint2D(3, 5), "max");
  EXPECT_EQ(cPoint2D(1, 0).Cross(cPoint2D(0, 1)), 1.0);
  EXPECT_EQ(cPoint2D(0, 1).Cross(cPoint2D(1, 0)), -1.0);
  EXPECT_EQ(a.Dot(b), 11.0);
  EXPECT_EQ(b.Length(), 5.0);
  EXPECT_EQ(b.Length2(), 25.0);
  // A null vector has no direction and Unit does not report it: the result is simply not finite,
  // so a caller has to rule out zero length first.
  EXPECT_FALSE(std::isfinite(cPoint2D().Unit().x));

  cPoint2D c(7);
  c[1] = -1;
  EXPECT_EQ(c, cPoint2D(7, -1));
  const cPoint2D device(3, -2);  // two int32
  EXPECT_EQ(device, cPoint2D(3.0, -2.0));
}

// Coincide accepts a gap of 1e-9 and refuses 2e-8, whichever point it is called on, while == stays
// exact. That is why 0.1 + 0.2 and 0.3 coincide but are not equal.
TEST(cPoint2D, CoincideUsesTheTolerance) {
  struct Case {
    const char* name;
    cPoint2D a, b;
    bool coincide, equal;
  };
  const Case cases[] = {
      {"1e-9 apart", {0, 0}, {1e-9, 0}, true, false},
      {"2e-8 apart", {0, 0}, {0, 2e-8}, false, false},
      {"0.1 + 0.2 against 0.3", {0.1 + 0.2, 0}, {0.3, 0}, true, false},
      {"identical", {5, 5}, {5, 5}, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.Coincide(c.b), c.coincide) << c.name;
    EXPECT_EQ(c.b.Coincide(c.a), c.coincide) << c.name;
    EXPECT_EQ(c.a == c.b, c.equal) << c.name;
  }
}

// Each coordinate is multiplied by the scale and then rounded with halves going up: -1.5 becomes
// -1, not -2, and 0.251 * 2 = 0.502 becomes 1. Results beyond int32 stop at its limits instead of
// wrapping.
TEST(cPoint2D, ToTPointRoundsHalfUp) {
  struct Case {
    const char* name;
    cPoint2D p;
    double scale;
    TPoint t;
  };
  const Case cases[] = {
      {"halves", {1.5, -1.5}, 1, {2, -1}},
      {"scaled", {0.249, 0.251}, 2, {0, 1}},
      {"far outside saturates", {1e12, -1e12}, 100, {2147483647, -2147483647 - 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.p.ToTPoint(c.scale), c.t) << c.name;
}

// The caller owns each block and releases it with FreeBlock. Without a source the points are zero,
// and a count of 0 gives null even when a source is passed.
TEST(cPoint2D, NewPointArray) {
  const cPoint2D src[] = {{1, 2}, {-3, 0.5}};
  cPoint2D* copy = NewPointArray(2, src);
  cPoint2D* doubled = NewPointArray(2, src, 2.0);
  cPoint2D* zeros = NewPointArray(2);
  EXPECT_EQ(copy[1], src[1]);
  EXPECT_EQ(doubled[0], cPoint2D(2, 4));
  EXPECT_EQ(doubled[1], cPoint2D(-6, 1));
  EXPECT_EQ(zeros[1], cPoint2D());
  EXPECT_EQ(NewPointArray(0, src), nullptr);
  FreeBlock(copy);
  FreeBlock(doubled);
  FreeBlock(zeros);
}

TEST(cPoint3D, ArithmeticAndIndexing) {
  cPoint3D a(1, 2, 2);
  EXPECT_EQ(a.Length(), 3.0);
  EXPECT_EQ(a.Dot(cPoint3D(1, 0, -1)), -1.0);
  // A single argument fills all three coordinates, so this adds 1 to each of them.
  EXPECT_EQ(a + cPoint3D(1), cPoint3D(2, 3, 3));
  EXPECT_EQ(a - cPoint3D(1), cPoint3D(0, 1, 1));
  EXPECT_EQ(a * 2, cPoint3D(2, 4, 4));
  a /= 2;
  EXPECT_EQ(a, cPoint3D(0.5, 1, 1));
  a[2] = 9;
  EXPECT_EQ(a.z, 9.0);
}

LPointR Line(std::initializer_list<cPoint2D> pts) {
  LPointR l;
  for (const cPoint2D& p : pts) l.Add(p);
  return l;
}

// With a positive tolerance, Find returns the nearest point of the whole list if it lies within
// that distance, the limit included, and ignores the start index. With tolerance 0 it looks for a
// coincident point from the back down to the start index, so the last match wins. No match gives
// -1.
TEST(LPointR, FindByDistanceOrCoincidence) {
  struct Case {
    const char* name;
    LPointR list;
    cPoint2D p;
    double t;
    std::int32_t start, index;
  };
  const Case cases[] = {
      {"nearest within tolerance", Line({{0, 0}, {1, 0}}), {0.9, 0}, 0.5, 0, 1},
      {"nearest too far", Line({{0, 0}, {1, 0}}), {5, 0}, 0.5, 0, -1},
      {"first of equally near", Line({{0, 0}, {2, 0}}), {1, 0}, 1.0, 0, 0},
      {"tolerance ignores the start", Line({{0, 0}, {1, 0}}), {0, 0}, 0.1, 1, 0},
      {"coincident from the back", Line({{1, 1}, {0, 0}, {1, 1}, {0, 0}}), {0, 0}, 0, 0, 3},
      {"coincident skips before the start", Line({{0, 0}, {0, 0}, {5, 5}}), {0, 0}, 0, 2, -1},
      {"coincident at the start", Line({{0, 0}, {0, 0}, {0, 0}}), {0, 1e-9}, 0, 2, 2},
      {"empty", LPointR(), {0, 0}, 0.5, 0, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.list.Find(c.p, c.t, c.start), c.index) << c.name;
}

TEST(LPointR, ExtremesFromAStartIndex) {
  const LPointR l = Line({{5, -1}, {1, 5}, {3, 2}});
  // Each coordinate is taken on its own: x comes from the second point and y from the first, so
  // the corner need not be a point of the list.
  EXPECT_EQ(l.MinCorner(), cPoint2D(1, -1));
  EXPECT_EQ(l.MaxCorner(1), cPoint2D(3, 5));
  EXPECT_EQ(l.MinX(2), 3.0);
  EXPECT_EQ(l.MaxX(0), 5.0);
  // A start past the last point leaves the initial values of the search, 1e20 and -1e20, so
  // callers must not take them for coordinates.
  EXPECT_EQ(l.MinCorner(3), cPoint2D(1e20, 1e20));
  EXPECT_EQ(l.MaxX(3), -1e20);
}

TEST(LPointR, CopiesOwnTheirPoints) {
  LPointR a = Line({{1, 1}});
  LPointR b(a);
  // Starts with three points that the assignment must discard: one copied point plus one added
  // gives the count of 2 below.
  LPointR c(3);
  c = a;
  b[0].x = 9;
  c.AddXY(2, 2);
  EXPECT_EQ(a.Count(), 1);
  EXPECT_EQ(a[0], cPoint2D(1, 1));
  EXPECT_EQ(c.Count(), 2);
  EXPECT_EQ(c.Last(), cPoint2D(2, 2));

  const cPoint2D raw[] = {{1, 2}, {3, 4}};
  EXPECT_EQ(LPointR(raw, 2)[1], raw[1]);
  EXPECT_EQ(LPointR(2)[1], cPoint2D());
}

TEST(LPointR, BinaryFormRoundTripsAndRefusesShortData) {
  const LPointR l = Line({{1.25, -2}, {1e-300, 7}});
  ZuWriter w;
  l.Write(w);
  LPointR().Write(w);
  // A 4-byte count and 16 bytes per point, then the bare count of the empty list: 4 + 32 + 4 = 40.
  ASSERT_EQ(w.Size(), 4u + 2 * 16 + 4);
  EXPECT_EQ(w.Bytes()[0], 2);

  ZuReader r(w.Bytes());
  // One target starts with a point in it, to show that reading replaces the content rather than
  // adding to it.
  LPointR back, empty = Line({{1, 1}});
  ASSERT_TRUE(back.Read(r));
  ASSERT_TRUE(empty.Read(r));
  EXPECT_EQ(back[1], l[1]);
  EXPECT_EQ(back.Count(), 2);
  EXPECT_TRUE(empty.IsEmpty());

  ZuReader shortData(w.Bytes().data(), 4 + 16 + 8);  // the second point cut in half
  EXPECT_FALSE(back.Read(shortData));
  // A failed read does not keep the two points held before, nor the one complete point in the
  // data.
  EXPECT_TRUE(back.IsEmpty());

  ZuWriter huge;
  // 0x10000000 points of 16 bytes make exactly 2^32 bytes, a size that wraps to 0 in 32 bits. The
  // count has to be refused against the 64 bytes that really follow.
  huge.WriteInt32(0x10000000);
  huge.WriteZeros(64);
  ZuReader hugeReader(huge.Bytes());
  EXPECT_FALSE(back.Read(hugeReader));
}

TEST(PointItems, StoredInListsFieldByField) {
  Lista<cPoint3D> triples;
  triples.Add(cPoint3D(1, 2, 3));
  Lista<cPoint2D> points;
  points.Add(cPoint2D(-1, 0.5));
  ZuWriter w;
  triples.Write(w);
  points.Write(w);
  ASSERT_EQ(w.Size(), 4u + 24 + 4 + 16);
  double y;
  std::memcpy(&y, w.Bytes().data() + 4 + 8, 8);  // y of the first triple at offset 8
  EXPECT_EQ(y, 2.0);

  ZuReader r(w.Bytes());
  Lista<cPoint3D> triples2;
  Lista<cPoint2D> points2;
  ASSERT_TRUE(triples2.Read(r));
  ASSERT_TRUE(points2.Read(r));
  EXPECT_EQ(triples2[0], cPoint3D(1, 2, 3));
  EXPECT_EQ(points2[0], cPoint2D(-1, 0.5));
}

}  // namespace test_Zu_types
