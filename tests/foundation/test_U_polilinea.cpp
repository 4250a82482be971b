/*
 * Checks cPolilinea, an open line of points: building and editing it, looking up levels and
 * nearest parts, cutting and subdividing it, storing it as bytes and drawing it. Most tests run a
 * table of named cases through one method, and the case name is printed on failure. Several
 * out-values start at -9, a number the method is not expected to give, so a check can tell a
 * written result from an untouched one. Methods that change the line work in place, so table cases
 * are copied first.
 */
#include "foundation/U_polilinea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <random>
#include <vector>

#include "DxfTestUtils.h"
#include "GeomTestUtils.h"
#include "foundation/Zu_stream.h"

namespace test_U_polilinea {

using P = cPoint2D;

// The constructor takes a pointer and a count, so the list is put into a vector that lives until
// the line is built.
cPolilinea Line(std::initializer_list<P> pts) {
  const std::vector<P> v(pts);
  return cPolilinea(v.data(), static_cast<int>(v.size()));
}

std::vector<double> Xs(const cPolilinea& pl) {
  std::vector<double> xs;
  for (int i = 0; i < pl.Count(); ++i) xs.push_back(pl.Get(i).x);
  return xs;
}

void ExpectPoints(const cPolilinea& pl, std::initializer_list<P> expected, const char* name) {
  // A failed ASSERT leaves this helper but not the calling test; it keeps the loop from reading
  // past the end of a shorter line.
  ASSERT_EQ(pl.Count(), static_cast<int>(expected.size())) << name;
  int i = 0;
  // The index moves on inside the check, so the message takes 1 off to name the point that failed.
  for (const P& p : expected) EXPECT_TRUE(PointNear(pl.Get(i++), p, 1e-12)) << name << " point " << i - 1;
}

TEST(Polilinea, AddRefusesCoincidentAndBackwardPoints) {
  // Add gives the new count, or 0 when it refuses the point. Coincidence is measured against the
  // whole line, not just its last point: 5e-9 apart is refused, 2e-8 is taken. With the flag at 1,
  // x is also compared with the last one, here 5: 4.9994 lies 0.0006 behind and is refused, 4.9996
  // lies 0.0004 behind and is taken.
  struct Case { const char* name; P p; int increasing; int result; };
  const Case cases[] = {
      {"coincides with the first point", {0, 5e-9}, 0, 0},
      {"coincides with an inner point", {3, 1}, 0, 0},
      {"just apart from a point", {3, 1 + 2e-8}, 0, 4},
      {"back below a thousandth", {4.9994, 0}, 1, 0},
      {"back within a thousandth", {4.9996, 0}, 1, 4},
      {"back without the increasing flag", {1, 0}, 0, 4},
      {"the flag must be exactly 1", {1, 0}, 2, 4},
  };
  for (const Case& c : cases) {
    cPolilinea pl = Line({{0, 0}, {3, 1}, {5, 0}});
    EXPECT_EQ(pl.Add(c.p, c.increasing), c.result) << c.name;
    // A refused point must leave the line as it was.
    EXPECT_EQ(pl.Count(), c.result ? 4 : 3) << c.name;
  }
  cPolilinea empty;
  // With no last point to compare with, the increasing flag has no effect on the first one.
  EXPECT_EQ(empty.Add(P(1, 1), 1), 1);
}

// The same line as Add point by point: over a batch with exact and near
// repeats (within and just past the coincidence distance, across cell
// borders), repeats of the points already there, far and non-finite points,
// and a random cloud that repeats itself.
TEST(Polilinea, AddDistinctGivesWhatAddGivesPointByPoint) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<P> lotto = {{0, 0},      {0, 5e-9},  {3, 1},        {3, 1 + 2e-8}, {1e-8, 0},  {-1e-8, 0},
                          {1.5e-8, 0}, {2e-8, 2e-8}, {1e11, 5},    {1e11, 5},     {nan, 1},   {nan, 1},
                          {inf, 0},    {inf, 0},    {-7e-9, 7e-9}, {5, 0},        {5, 1e-9},  {9.99999999e-9, 0}};
  // A fixed seed, so a failing index can be found again on the next run.
  std::mt19937 caso(7);
  std::uniform_int_distribution<int> griglia(-20, 20);
  std::uniform_real_distribution<double> scarto(-1.5e-8, 1.5e-8);
  // x falls near 41 grid values only 1e-8 apart, with a scatter wider than that gap, and y on 41
  // values 0.5 apart. 3000 points over these 1681 places repeat often, at distances on both sides
  // of the coincidence limit.
  for (int k = 0; k < 3000; ++k) lotto.push_back(P(griglia(caso) * 1e-8 + scarto(caso), griglia(caso) * 0.5));
  // Both lines start with points that the batch repeats, so points already there must also be
  // recognised.
  cPolilinea attesa = Line({{5, 0}, {3, 1}});
  for (const P& p : lotto) attesa.Add(p);
  cPolilinea linea = Line({{5, 0}, {3, 1}});
  EXPECT_EQ(linea.AddDistinct(lotto.data(), int(lotto.size())), attesa.Count());
  ASSERT_EQ(linea.Count(), attesa.Count());
  for (int i = 0; i < linea.Count(); ++i) {
    const P a = linea.Get(i), b = attesa.Get(i);
    // Exact equality, with no tolerance: of several near repeats the same one must survive in both
    // lines. NaN differs from itself and needs its own test.
    EXPECT_TRUE((a.x == b.x || (std::isnan(a.x) && std::isnan(b.x))) && a.y == b.y) << i;
  }
}

TEST(Polilinea, CopyDropsTheHighlightAssignmentKeepsIt) {
  cPolilinea lit = Line({{0, 0}, {1, 1}});
  lit.SetHighlighted(true);
  // Construction from another line takes the points but starts unlit, while assignment below takes
  // the flag as well.
  const cPolilinea copy(lit);
  EXPECT_FALSE(copy.Highlighted());
  cPolilinea assigned;
  assigned = lit;
  EXPECT_TRUE(assigned.Highlighted());
  // Get gives a reference, so this writes into the assigned line; the source must not change,
  // which shows that the points are not shared.
  assigned.Get(0) = P(9, 9);
  EXPECT_TRUE(PointNear(lit.Get(0), P(0, 0)));
}

TEST(Polilinea, InsertAndDeleteKeepTheBlockExact) {
  cPolilinea pl = Line({{0, 0}, {2, 0}});
  // The new point goes before the index given. An index equal to the count, as 3 in the next call,
  // appends; 9 lies beyond it and is ignored, and the unchanged count comes back.
  EXPECT_EQ(pl.Insert(1, P(1, 0)), 3);
  EXPECT_EQ(pl.Insert(3, P(3, 0)), 4);
  EXPECT_EQ(pl.Insert(9, P(9, 0)), 4);
  EXPECT_EQ(Xs(pl), (std::vector<double>{0, 1, 2, 3}));
  // An index out of range deletes nothing and gives the current count.
  EXPECT_EQ(pl.Delete(-1), 4);
  EXPECT_EQ(pl.Delete(4), 4);
  for (int n = 3; n >= 0; --n) EXPECT_EQ(pl.Delete(0), n);
  // Once the last point is gone the block is released, so callers must expect a null pointer from
  // an empty line.
  EXPECT_EQ(pl.Points(), nullptr);
}

TEST(Polilinea, CornersAndExtremePoints) {
  const cPolilinea pl = Line({{2, 5}, {0, 1}, {4, -1}, {0, 7}, {4, 3}});
  // The corners combine coordinates of different points: x = 0 comes from (0, 1) and y = -1 from
  // (4, -1), and (0, -1) itself is no vertex.
  EXPECT_TRUE(PointNear(pl.MinCorner(), P(0, -1)));
  EXPECT_TRUE(PointNear(pl.MaxCorner(), P(4, 7)));
  EXPECT_TRUE(PointNear(pl.MinXPoint(), P(0, 1)));  // the first of equal ones
  EXPECT_TRUE(PointNear(pl.MaxXPoint(), P(4, -1)));
  const cPolilinea empty;
  // An empty line gives an inverted box, minimum above maximum, which a caller can tell from a
  // real one.
  EXPECT_TRUE(PointNear(empty.MinCorner(), P(1e20, 1e20)));
  EXPECT_TRUE(PointNear(empty.MaxCorner(), P(-1e20, -1e20)));
}

TEST(Polilinea, SegmentWrapsAround) {
  const cPolilinea pl = Line({{0, 0}, {4, 0}, {4, 3}});
  // The segment after the last vertex leads back to the first, although the line is open.
  const cSegmento last = pl.Segment(2);
  EXPECT_TRUE(PointNear(last.start, P(4, 3)));
  EXPECT_TRUE(PointNear(last.end, P(0, 0)));
  // The direction has unit length: (4, 0) to (4, 3) gives (0, 1), not (0, 3).
  EXPECT_TRUE(PointNear(pl.SegmentDirection(1), P(0, 1)));
}

TEST(Polilinea, YAtAcrossProfiles) {
  // YAt gives the level at x and, through the pointers, the segment used and its slope.
  struct Case { const char* name; cPolilinea pl; double x; double y; int segment; double slope; };
  const cPolilinea slope = Line({{0, 0}, {10, -5}});
  const cPolilinea step = Line({{0, 0}, {5, 0}, {5, -3}, {10, -3}});
  const cPolilinea leftward = Line({{10, -5}, {0, 0}});
  const cPolilinea vertEnd = Line({{0, 0}, {5, 0}, {5, -3}});
  const cPolilinea vertStart = Line({{5, -3}, {5, 0}, {10, 0}});
  const cPolilinea shortEnd = Line({{0, 0}, {5, 2}, {5 + 1e-7, 2 + 1e-7}});
  // Past either end the end segment is followed: with slope -0.5, x = 12 gives -5 - 0.5 x 2 = -6.
  // A vertical end segment has no slope to follow, so its outer level is held and the slope
  // reported is 0. On a vertical step inside the line the segment that starts there wins, hence -3
  // at x = 5.
  const Case cases[] = {
      {"between vertices", slope, 5, -2.5, 0, -0.5},
      {"at the first vertex", slope, 0, 0, 0, -0.5},
      {"at the last vertex", slope, 10, -5, 0, -0.5},
      {"left of the start, along the first segment", slope, -2, 1, 0, -0.5},
      {"right of the end, along the last segment", slope, 12, -6, 0, -0.5},
      {"at a vertical step: the segment starting there", step, 5, -3, 2, 0},
      {"just before the step", step, 4.99, 0, 0, 0},
      {"inner vertex after the step", step, 7.5, -3, 2, 0},
      {"listed right to left", leftward, 5, -2.5, 0, -0.5},
      {"right to left, beyond the low end", leftward, -2, 1, 0, -0.5},
      {"right to left, beyond the high end", leftward, 12, -6, 0, -0.5},
      {"ending on a vertical: at the end", vertEnd, 5, -3, 1, 0},
      {"ending on a vertical: beyond, level", vertEnd, 8, -3, 1, 0},
      {"starting on a vertical: before, level", vertStart, 2, -3, 0, 0},
      {"starting on a vertical: at the step", vertStart, 5, 0, 1, 0},
  };
  for (const Case& c : cases) {
    int segment = -9;
    double k = -9;
    EXPECT_NEAR(c.pl.YAt(c.x, &segment, &k), c.y, 1e-12) << c.name;
    EXPECT_EQ(segment, c.segment) << c.name;
    EXPECT_NEAR(k, c.slope, 1e-12) << c.name;
  }
  int segment = -9;
  double k = -9;
  EXPECT_EQ(shortEnd.YAt(6, &segment, &k), 2.0);  // an end segment too short to follow
  // In this case the index is left as the caller set it, and the slope alone is written.
  EXPECT_EQ(segment, -9);
  EXPECT_EQ(k, 0.0);
}

TEST(Polilinea, YAtWithoutASegmentGivesTheUnsetLevel) {
  struct Case { const char* name; cPolilinea pl; double x; };
  // A line that turns back in x, here from 5 to 3, gets the unset level at x = 6, although its
  // last segment runs from 3 to 8. Profiles handed to YAt should therefore run one way in x.
  const Case cases[] = {
      {"empty", cPolilinea(), 1},
      {"one point", Line({{3, 4}}), 3},
      {"zigzag spanning nothing", Line({{0, 0}, {5, 1}, {3, 2}, {8, 0}}), 6},
  };
  for (const Case& c : cases) {
    int segment = -9;
    double k = -9;
    EXPECT_EQ(c.pl.YAt(c.x, &segment, &k), cPolilinea::kNoLevel) << c.name;
    // Here the index is written as -1, unlike for the end segment too short to follow.
    EXPECT_EQ(segment, -1) << c.name;
    EXPECT_EQ(k, 0.0) << c.name;
  }
}

TEST(Polilinea, NearestSegmentAndItsNearerEnd) {
  const cPolilinea pl = Line({{0, 0}, {10, 0}, {10, 10}});
  // The end is an index into the whole line, not 0 or 1 within the segment: beside the second
  // segment it is 2.
  struct Case { const char* name; P p; int segment; double distance; int end; };
  // Segments count only if the point projects between their ends. (-1, -1) projects on neither, so
  // the distance stays at 1e20 and both indices are -1. (11, 5) is as far from vertex 1 as from
  // vertex 2, and the later one is given.
  const Case cases[] = {
      {"tie between the ends goes to the later", {5, 1}, 0, 1, 1},
      {"nearer the start", {2, -1}, 0, 1, 0},
      {"beside the second segment", {11, 5}, 1, 1, 2},
      {"at the corner, first found wins", {10, 0}, 0, 0, 1},
      {"projects on none", {-1, -1}, -1, 1e20, -1},
  };
  for (const Case& c : cases) {
    double d = -9;
    int end = -9;
    EXPECT_EQ(pl.NearestSegment(c.p, &d, &end), c.segment) << c.name;
    EXPECT_DOUBLE_EQ(d, c.distance) << c.name;
    EXPECT_EQ(end, c.end) << c.name;
  }
  // A segment of no length has no direction to project on and is passed over. Both out-pointers
  // may be left out.
  EXPECT_EQ(Line({{1, 1}, {1, 1}}).NearestSegment(P(1, 1)), -1);
}

TEST(Polilinea, FindAndFindNearest) {
  const cPolilinea pl = Line({{0, 0}, {5, 0}, {7, 0}, {8, 0}, {5, 0}});
  EXPECT_EQ(pl.Find(P(8, 5e-9)), 3);
  EXPECT_EQ(pl.Find(P(5, 0)), 4);  // searched from both ends: the last point comes second
  // (6, 0) lies on a segment but is no vertex, and Find compares vertices alone.
  EXPECT_EQ(pl.Find(P(6, 0)), -1);
  double d = 0;
  EXPECT_EQ(pl.FindNearest(P(5, 3), &d), 1);  // the first of equal ones
  EXPECT_DOUBLE_EQ(d, 3.0);
  EXPECT_EQ(cPolilinea().FindNearest(P(0, 0), &d), -1);
}

TEST(Polilinea, InsertOnSegment) {
  // The result is the new count, or 0 if nothing was inserted. A 0 covers both a vertex standing
  // for the point and a point that projects on nothing; the index tells them apart, being -1 in
  // the second case.
  struct Case { const char* name; P p; double tolerance; bool check; int result; int index; };
  const Case cases[] = {
      {"into the middle", {5, 0.1}, 0, false, 3, 1},
      {"a vertex within the tolerance stands for it", {0.1, 0}, 0.2, false, 0, 0},
      {"the far vertex stands for it", {9.9, 0}, 0.2, false, 0, 1},
      {"an existing point is found", {10, 0}, 0, true, 0, 1},
      {"off the ends projects on nothing", {-1, 0}, 0, false, 0, -1},
  };
  for (const Case& c : cases) {
    cPolilinea pl = Line({{0, 0}, {10, 0}});
    int index = -9;
    EXPECT_EQ(pl.InsertOnSegment(c.p, &index, c.tolerance, c.check), c.result) << c.name;
    EXPECT_EQ(index, c.index) << c.name;
    if (c.result) {
      // Compared with the point as given, not with its foot on the segment: (5, 0.1) goes in 0.1
      // off the old line.
      EXPECT_TRUE(PointNear(pl.Get(c.index), c.p)) << c.name;
    }
  }
}

TEST(Polilinea, IntersectionsListAVertexCrossingTwice) {
  const cPolilinea pl = Line({{0, 0}, {5, 0}, {10, 5}});
  Lista<int> segments;
  // The vertex (5, 0) ends segment 0 and starts segment 1, so it is reported once for each;
  // callers that count crossings must allow for this.
  const LPointR at = pl.Intersections(P(5, -1), P(5, 1), false, &segments);
  ASSERT_EQ(at.Count(), 2);
  EXPECT_TRUE(PointNear(at.Get(0), P(5, 0)));
  EXPECT_TRUE(PointNear(at.Get(1), P(5, 0)));
  EXPECT_EQ(segments.Get(0), 0);
  EXPECT_EQ(segments.Get(1), 1);

  // The cutter stops at y = 9, above the line. Extended, it meets the second segment at x = 7,
  // where y = 7 - 5 = 2.
  EXPECT_EQ(pl.Intersections(P(7, 10), P(7, 9), false).Count(), 0);
  const LPointR extended = pl.Intersections(P(7, 10), P(7, 9), true);
  ASSERT_EQ(extended.Count(), 1);
  EXPECT_TRUE(PointNear(extended.Get(0), P(7, 2), 1e-9));
}

TEST(Polilinea, ClipByLine) {
  // The part to the right of a towards b is kept: going up at x = 5 keeps x from 5 to 10, going
  // down keeps 0 to 5. With two crossings the kept parts are joined into one line, so (2, 2) is
  // followed directly by (6, 2).
  struct Case { const char* name; cPolilinea pl; P a, b; bool extend; std::initializer_list<P> kept; };
  const Case cases[] = {
      {"cut in the middle", Line({{0, 0}, {10, 0}}), {5, -1}, {5, 1}, false, {{5, 0}, {10, 0}}},
      {"reversed line keeps the other part", Line({{0, 0}, {10, 0}}), {5, 1}, {5, -1}, false,
       {{0, 0}, {5, 0}}},
      {"crossing at a vertex adds nothing", Line({{0, 0}, {5, 0}, {10, 2}}), {5, -1}, {5, 1}, false,
       {{5, 0}, {10, 2}}},
      {"short cutter needs the extension", Line({{0, 0}, {10, 0}}), {5, 1}, {5, 2}, true,
       {{5, 0}, {10, 0}}},
      {"two crossings", Line({{0, 0}, {4, 4}, {8, 0}}), {0, 2}, {8, 2}, false,
       {{0, 0}, {2, 2}, {6, 2}, {8, 0}}},
  };
  for (const Case& c : cases) {
    cPolilinea pl = c.pl;
    pl.ClipByLine(c.a, c.b, c.extend);
    ExpectPoints(pl, c.kept, c.name);
  }
}

TEST(Polilinea, Subdivide) {
  struct Case {
    const char* name;
    cPolilinea pl;
    double step;
    bool round;
    // skip 1 leaves horizontal segments whole, 2 vertical ones.
    int minCount, skip;
    double minPiece;
    std::vector<double> xs;
  };
  const double third = 10.0 / 3;
  const cPolilinea ten = Line({{0, 0}, {10, 0}});
  // A length of 10 at step 3 is 3.33 steps: the ceiling gives 4 pieces of 2.5, rounding gives 3. A
  // minimum count of 4 would make pieces of 2.5, and with a minimum piece of 3 the segment stays
  // whole instead. A step of zero or less ends the matter even when a minimum count is given.
  const Case cases[] = {
      {"ceiling of the pieces", ten, 3, false, 0, 0, 0, {0, 2.5, 5, 7.5, 10}},
      {"rounded pieces", ten, 3, true, 0, 0, 0, {0, third, 2 * third, 10}},
      {"shorter than the step stays whole", ten, 20, false, 0, 0, 0, {0, 10}},
      {"minimum count", ten, 20, false, 4, 0, 0, {0, 2.5, 5, 7.5, 10}},
      {"minimum count undercutting the minimum piece", ten, 20, false, 4, 0, 3, {0, 10}},
      {"horizontal skipped", ten, 3, false, 0, 1, 0, {0, 10}},
      {"vertical skip leaves horizontals", ten, 5, false, 0, 2, 0, {0, 5, 10}},
      {"coincident points dropped", Line({{0, 0}, {0, 0}, {4, 0}}), 2, false, 0, 0, 0, {0, 2, 4}},
      {"zero step changes nothing", ten, 0, false, 3, 0, 0, {0, 10}},
      {"negative step changes nothing", ten, -1, false, 0, 0, 0, {0, 10}},
  };
  for (const Case& c : cases) {
    cPolilinea pl = c.pl;
    pl.Subdivide(c.step, c.round, c.minCount, c.skip, c.minPiece);
    const std::vector<double> xs = Xs(pl);
    ASSERT_EQ(xs.size(), c.xs.size()) << c.name;
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-12) << c.name;
  }
}

TEST(Polilinea, SubdivideKeepsTheHighlight) {
  cPolilinea pl = Line({{0, 0}, {10, 0}});
  pl.SetHighlighted(true);
  pl.Subdivide(5, false);
  EXPECT_EQ(pl.Count(), 3);
  // Subdividing must not lose the flag, which copying a line would drop.
  EXPECT_TRUE(pl.Highlighted());
}

TEST(Polilinea, IsMonotonic) {
  // Axis 0 checks x, 1 checks y.
  struct Case { const char* name; cPolilinea pl; int axis; bool allowEqual; bool result; };
  const cPolilinea step = Line({{0, 0}, {5, 1}, {5, 2}, {10, 3}});
  // A drop from 1 to 0.99996 is 0.00004 and passes as equal; a drop of 0.0001 already counts as
  // backwards.
  const Case cases[] = {
      {"equal x allowed", step, 0, true, true},
      {"equal x refused", step, 0, false, false},
      {"y rising", step, 1, false, true},
      {"within a ten-thousandth counts as equal", Line({{0, 0}, {1, 0}, {0.99996, 0}}), 0, true, true},
      {"backwards", Line({{0, 0}, {1, 0}, {0.9999, 0}}), 0, true, false},
      {"a single point", Line({{1, 1}}), 0, false, true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.pl.IsMonotonic(c.axis, c.allowEqual), c.result) << c.name;
}

TEST(Polilinea, BinaryRoundTrip) {
  ZuWriter w;
  // An empty line is stored as its 4-byte count alone.
  EXPECT_EQ(cPolilinea().Write(w), 4);
  ASSERT_EQ(w.Size(), 4u);
  cPolilinea pl = Line({{1, 2}});
  ZuReader r0(w.Bytes().data(), w.Size());
  // Reading replaces the points: the one already in the line is gone.
  EXPECT_EQ(pl.Read(r0), 4);
  EXPECT_EQ(pl.Count(), 0);

  ZuWriter w2;
  const cPolilinea src = Line({{1, 2}, {3, -4.5}});
  // 4 bytes of count and 16 for each point: 4 + 2 x 16 = 36. Write and Read both give the bytes
  // they went through.
  EXPECT_EQ(src.Write(w2), 36);
  ASSERT_EQ(w2.Size(), 36u);
  ZuReader offsets(w2.Bytes().data(), w2.Size());
  EXPECT_EQ(offsets.Int32(), 2);
  offsets.Skip(16);
  EXPECT_EQ(offsets.Double(), 3.0);  // second point's x at 20
  cPolilinea back;
  back.SetHighlighted(true);
  ZuReader r(w2.Bytes().data(), w2.Size());
  EXPECT_EQ(back.Read(r), 36);
  ExpectPoints(back, {{1, 2}, {3, -4.5}}, "round trip");
  // The flag is not among the bytes, so the reading line keeps its own.
  EXPECT_TRUE(back.Highlighted());
}

TEST(Polilinea, ReadRefusesACountTheDataCannotHold) {
  struct Case { const char* name; std::int32_t count; int pointsStored; };
  // 0x7fffffff points of 16 bytes overflow a 32-bit product, so a size check done that way would
  // wrap and let the count through.
  const Case cases[] = {
      {"count beyond the bytes", 3, 2},
      {"huge count", 0x7fffffff, 1},
      {"negative count", -1, 1},
  };
  for (const Case& c : cases) {
    ZuWriter w;
    // The count is written by hand because it has to disagree with the points that follow.
    w.WriteInt32(c.count);
    for (int i = 0; i < c.pointsStored; ++i) {
      w.WriteDouble(i);
      w.WriteDouble(i);
    }
    cPolilinea pl = Line({{7, 7}, {8, 8}});
    ZuReader r(w.Bytes().data(), w.Size());
    EXPECT_EQ(pl.Read(r), 0) << c.name;
    // A refused read leaves the old points whole; the stored ones have other values, so a partial
    // read would show.
    ExpectPoints(pl, {{7, 7}, {8, 8}}, c.name);
  }
}

TEST_F(DxfContext, PolylineDrawsScaledAndRedWhenHighlighted) {
  const P pts[] = {{0, 0}, {1, 0.25}, {2, -0.5}};
  cPolilinea pl(pts, 3);
  ZU_Dxf& c = Make();
  // An empty line makes no canvas call at all.
  cPolilinea().Draw(&c, 10);
  EXPECT_TRUE(Calls().empty());
  const TPen pen{clBlue, psDash, 2};
  const TBrush brush{clYellow, bsCross};
  pl.Draw(&c, 10, &pen, &brush);
  pl.SetHighlighted(true);
  pl.Draw(&c, 10);
  ASSERT_EQ(Calls().size(), 2u);
  // Scaled values are rounded, halves upwards here: 0.25 x 10 = 2.5 becomes 3.
  EXPECT_EQ(Calls()[0].points, (std::vector<TPoint>{{0, 0}, {10, 3}, {20, -5}}));
  EXPECT_EQ(Calls()[0].pen, pen);
  EXPECT_EQ(Calls()[0].brush, brush);
  // Highlighting changes the colour alone; the dash and the width of the pen on the canvas stay.
  EXPECT_EQ(Calls()[1].pen, (TPen{clRed, psDash, 2}));
  EXPECT_EQ(c.Canvas->Pen(), pen);  // the given pen stays, its colour restored
  EXPECT_EQ(c.Canvas->Brush(), brush);
}

TEST_F(DxfContext, PolylineVerticesAreMarked) {
  const P pts[] = {{0, 0}, {1, 0.25}};
  const cPolilinea pl(pts, 2);
  ZU_Dxf& c = Make();
  // The size is half the width of the mark, in canvas units and not scaled; the last argument
  // picks the ellipse with 1 and the rectangle with 0.
  pl.DrawVertices(&c, 10, 2.5, 1);
  ASSERT_EQ(Calls().size(), 2u);
  EXPECT_EQ(Calls()[0].kind, TCanvasCall::Ellipse);
  EXPECT_EQ(Calls()[0].box, (TRect{-2, -2, 2, 2}));  // (-2.5, 2.5)..(2.5, -2.5) truncated
  EXPECT_EQ(Calls()[1].box, (TRect{7, 0, 12, 5}));   // centre (10, 3)
  // Empties the record but keeps the context, so the next count starts from zero.
  canvas->Clear();
  pl.DrawVertices(&c, 10, 2, 0);
  ASSERT_EQ(Calls().size(), 4u);  // a rectangle and its corner polygon each
  EXPECT_EQ(Calls()[0].kind, TCanvasCall::Rectangle);
  EXPECT_EQ(Calls()[1].points, (std::vector<TPoint>{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}));
}

}  // namespace test_U_polilinea
