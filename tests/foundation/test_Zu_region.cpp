/*
 * Checks point-in-polygon answers, the convexity flag, and a rectangle's normalising, turning,
 * storing and drawing. The region tests pass tables of points through one shared checker, which
 * queries each point twice with opposite answers for the boundary. The storage tests write a
 * rectangle to bytes and read it back both field by field and as a whole. The drawing test
 * inspects recorded canvas calls and then the exported entities.
 */
#include "foundation/Zu_region.h"

#include <gtest/gtest.h>

#include <vector>

#include "DxfTestUtils.h"
#include "foundation/Zu_stream.h"

namespace test_Zu_region {

// Needed for the turned corners, since the cosine of 90 degrees is not exactly zero in doubles.
constexpr double kTol = 1e-9;

// (0,0)-(2,0)-(2,1)-(1,1)-(1,2)-(0,2): an L whose notch is x > 1, y > 1.
const std::vector<cPoint2D> kL = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
// Counter-clockwise order matters: the same corners reversed are expected to give Convex 0.
const std::vector<cPoint2D> kSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

struct HitCase {
  const char* name;
  double x, y;
  int expected;  // with onEdgeAnswer 0
  // 1 for a point on the outline, which also makes 1 the expected result when the caller passes 1.
  int onEdge;
};

void ExpectHits(const std::vector<cPoint2D>& outline, const HitCase* cases, std::size_t n) {
  const TZURegionR region(outline.data(), static_cast<int>(outline.size()));
  for (std::size_t i = 0; i < n; ++i) {
    const HitCase& c = cases[i];
    // Starts at a value no case expects, so a call that leaves the flag unwritten fails.
    int onEdge = -1;
    EXPECT_EQ(region.Contains(c.x, c.y, 0, &onEdge), c.expected) << c.name;
    EXPECT_EQ(onEdge, c.onEdge) << c.name;
    // The caller's answer decides only for boundary points.
    EXPECT_EQ(region.Contains(c.x, c.y, 1), c.onEdge ? 1 : c.expected) << c.name;
  }
}

TEST(TZURegionR, ConvexSquare) {
  const TZURegionR region(kSquare.data(), 4);
  EXPECT_EQ(region.Convex, 1);
  // 1.0004 and 1.0006 lie on either side of a three-decimal rounding step, becoming 1.000 and
  // 1.001. The first still fits a box ending at 1, so the edges themselves have to reject it.
  const HitCase cases[] = {
      {"centre", 0.5, 0.5, 1, 0},
      {"on the right edge", 1, 0.5, 0, 1},
      {"corner", 0, 0, 0, 1},
      {"rounds onto the box, then outside by the edge test", 1.0004, 0.5, 0, 0},
      {"outside the box", 1.0006, 0.5, 0, 0},
      {"far below", 0.5, -3, 0, 0},
  };
  ExpectHits(kSquare, cases, std::size(cases));
}

TEST(TZURegionR, ClockwiseSquareIsNotConvexButAnswersTheSame) {
  const std::vector<cPoint2D> cw = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  EXPECT_EQ(TZURegionR(cw.data(), 4).Convex, 0);
  const HitCase cases[] = {
      {"centre", 0.5, 0.5, 1, 0},
      {"on an edge", 0.5, 1, 0, 1},
      {"outside", 1.0004, 0.5, 0, 0},
  };
  ExpectHits(cw, cases, std::size(cases));
}

TEST(TZURegionR, LShapeWithItsNotch) {
  EXPECT_EQ(TZURegionR(kL.data(), 6).Convex, 0);
  // The awkward points share a y with vertices: y = 1 runs through (2,1) and (1,1) and along the
  // edge between them, and y = 2 along the top edge. Miscounting crossings there would flip the
  // answer.
  const HitCase cases[] = {
      {"in the notch", 1.5, 1.5, 0, 0},
      {"notch, on the line of the top edge", 1.5, 2.0, 0, 0},
      {"inside, horizontal chord through two vertices", 0.5, 1.0, 1, 0},
      {"lower arm", 1.5, 0.5, 1, 0},
      {"upper arm", 0.5, 1.5, 1, 0},
      {"inner corner", 1, 1, 0, 1},
      {"inner edge", 1, 1.5, 0, 1},
      {"left of the box", -0.01, 1, 0, 0},
  };
  ExpectHits(kL, cases, std::size(cases));
}

// Every chord through a point this near a vertex passes within 1e-6 of it,
// so the turning chord never qualifies: the search must stop and still answer.
TEST(TZURegionR, ChordSearchNearAVertexEnds) {
  // An offset of 3e-7 on both axes puts the point about 4.2e-7 from the vertex, inside the 1e-6
  // limit, yet it must still not be reported as on the edge.
  const HitCase cases[] = {
      {"just inside the outer corner", 3e-7, 3e-7, 1, 0},
      {"just inside the notch at the inner corner", 1 + 3e-7, 1 + 3e-7, 0, 0},
      {"just inside the lower arm at the inner corner", 1 + 3e-7, 1 - 3e-7, 1, 0},
  };
  ExpectHits(kL, cases, std::size(cases));
}

TEST(TZURegionR, Convexity) {
  // The expected 1s go with outlines that never turn right and turn left by 360 degrees in total.
  // The pentagram turns left five times by 144 degrees, 720 in all, so checking turn signs alone
  // would accept it. Collinear and repeated vertices add no turn, and a single point has no
  // direction at all.
  struct Case { const char* name; std::vector<cPoint2D> outline; int convex; } cases[] = {
      {"square", kSquare, 1},
      {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 0},
      {"L", kL, 0},
      {"collinear vertex", {{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
      {"repeated vertex", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
      {"pentagram: only left turns, twice round",
       {{1, 0}, {-0.809, 0.588}, {0.309, -0.951}, {0.309, 0.951}, {-0.809, -0.588}}, 0},
      {"a segment there and back", {{0, 0}, {2, 1}}, 1},
      {"three collinear points", {{0, 0}, {1, 1}, {2, 2}}, 1},
      {"one point", {{1, 1}, {1, 1}}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TZURegionR(c.outline.data(), static_cast<int>(c.outline.size())).Convex, c.convex)
        << c.name;
}

TEST(TZURegionR, DegenerateOutlines) {
  const std::vector<cPoint2D> same = {{1, 1}, {1, 1}, {1, 1}};
  const TZURegionR point(same.data(), 3);
  EXPECT_EQ(point.Contains(1, 1, 0), 0);
  // The boundary answer of 1 must not leak out for a point off the outline, nor below for a region
  // with no vertices.
  EXPECT_EQ(point.Contains(5, 5, 1), 0);
  const TZURegionR none(nullptr, 0);
  EXPECT_EQ(none.Contains(0, 0, 1), 0);
}

TEST(TZURect, CornersFromAnyTwoOppositePoints) {
  // The points are (5,1) and (2,4). Y grows upwards, so Top takes the larger y, 4, and Bottom the
  // smaller, 1.
  const TZURect r(5, 1, 2, 4);
  EXPECT_EQ(r.Left, 2);
  EXPECT_EQ(r.Top, 4);
  EXPECT_EQ(r.Right, 5);
  EXPECT_EQ(r.Bottom, 1);
  EXPECT_DOUBLE_EQ(r.Width(), 3);
  EXPECT_DOUBLE_EQ(r.Height(), 3);

  TZURect s = r;
  s.Angle = 30;
  // Set replaces the corners but keeps the angle, whereas Init below also resets the angle to 0.
  s.Set(0, 0, -1, -2);
  EXPECT_EQ(s.Angle, 30);
  EXPECT_EQ(s.Left, -1);
  EXPECT_EQ(s.Bottom, -2);
  s.Init(0, 0, 1, 1);
  EXPECT_EQ(s.Angle, 0);
  s.Offset(cPoint2D(2, 3));
  EXPECT_EQ(s.Left, 2);
  EXPECT_EQ(s.Top, 4);
}

TEST(TZURect, UnrotatedContainsItsBoundary) {
  // Unlike the region, the rectangle counts its own boundary as inside without asking the caller,
  // and with no slack: even -1e-9 is out.
  const TZURect r(0, 0, 4, 2);
  struct Case { const char* name; double x, y; int in; } cases[] = {
      {"inside", 1, 1, 1},           {"top-left corner", 0, 2, 1},
      {"bottom-right corner", 4, 0, 1}, {"right edge", 4, 1, 1},
      {"left of it", -1e-9, 1, 0},   {"above it", 2, 2.001, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(r.Contains(c.x, c.y), c.in) << c.name;
  EXPECT_EQ(r.Contains(4, 2), 1);
  EXPECT_EQ(r.Contains(5, 2), 0);
}

TEST(TZURect, QuarterTurnAboutTheTopLeftCorner) {
  TZURect r(0, 10, 10, 0);
  r.Angle = 90;
  cPoint2D c[4];
  r.GetCorners(c);
  // Corners run top-left, bottom-left, bottom-right, top-right, and the turn is counter-clockwise.
  // The bottom-left corner lies (0,-10) from the pivot (0,10); turned, that becomes (10,0), giving
  // (10,10).
  const cPoint2D want[4] = {{0, 10}, {10, 10}, {10, 20}, {0, 20}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(c[k].x, want[k].x, kTol) << k;
    EXPECT_NEAR(c[k].y, want[k].y, kTol) << k;
  }
  EXPECT_EQ(r.Contains(5.0, 15.0), 1);
  EXPECT_EQ(r.Contains(5.0, 5.0), 0);  // inside the unturned frame only
  EXPECT_EQ(r.Contains(10.0, 20.0), 1);  // a turned corner counts as inside
}

TEST(TZURect, StoredFormIs72BytesAtItsOffsets) {
  TZURect r(1.5, 8, 4, 2);
  r.Angle = -45;
  ZuWriter w;
  r.Write(w);
  ASSERT_EQ(w.Size(), TZURect::kStoredSize);
  // Layout: four doubles at 0, the angle at 32, the spare integer at 36 and the two corner points
  // at 40, ending at 72. The corners repeat the first four values.
  ZuReader at(w.Bytes());
  double v[4];
  for (double& d : v) at.ReadDouble(d);
  EXPECT_EQ(v[0], 1.5);
  EXPECT_EQ(v[1], 8);
  EXPECT_EQ(v[2], 4);
  EXPECT_EQ(v[3], 2);
  EXPECT_EQ(at.Int32(), -45);
  EXPECT_EQ(at.Int32(), 0);  // spare
  EXPECT_EQ(at.Double(), 1.5);  // TopLeft
  EXPECT_EQ(at.Double(), 8);
  EXPECT_EQ(at.Double(), 4);  // BottomRight
  EXPECT_EQ(at.Double(), 2);

  TZURect back;
  ZuReader r2(w.Bytes());
  ASSERT_TRUE(back.Read(r2));
  EXPECT_EQ(back.Left, 1.5);
  EXPECT_EQ(back.Bottom, 2);
  EXPECT_EQ(back.Angle, -45);
  // Read has to consume the whole record, spare and repeated corners included, or whatever is
  // stored next would be read from the wrong offset.
  EXPECT_EQ(r2.Left(), 0u);
}

TEST(TZURect, ShortStoredFormLeavesTheRectangleAlone) {
  ZuWriter w;
  TZURect(0, 0, 9, 9).Write(w);
  // One byte short: Right is fully present in the data, so a Read that assigned fields as it went
  // would leave 9 in it instead of 2.
  ZuReader r(w.Bytes().data(), TZURect::kStoredSize - 1);
  TZURect kept(1, 1, 2, 2);
  EXPECT_FALSE(kept.Read(r));
  EXPECT_EQ(kept.Right, 2);
}

TEST_F(DxfContext, RectangleOutlines) {
  TZURect flat(0.04, 0.2, 0.26, 0.1);  // Left 0.04, Top 0.2, Right 0.26, Bottom 0.1
  TZURect turned = flat;
  turned.Angle = 90;
  ZU_Dxf& c = Export();
  // A solid brush makes both effects visible: the first outline must be drawn with a clear brush,
  // and a later call must find the solid one again.
  c.Canvas->SetBrush({clYellow, bsSolid});
  flat.Draw(&c, 100, 1);
  turned.Draw(&c, 100, 0);
  flat.DrawOnCanvas(c.Canvas, 100);
  turned.DrawOnCanvas(c.Canvas, 100);
  const auto& calls = Calls();
  // The first Draw records two calls and the other three draws one each. The assertion stops the
  // test before the indexing below can run past the end.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].kind, TCanvasCall::Rectangle);
  // Scaled by 100: 0.04 to 0.26 across gives 4 to 26, and 0.1 to 0.2 up gives 10 to 20.
  EXPECT_EQ(calls[0].box, (TRect{4, 10, 26, 20}));
  EXPECT_EQ(calls[0].brush.style, bsClear);
  EXPECT_EQ(calls[1].kind, TCanvasCall::Polygon);  // the context's rectangle corners
  EXPECT_EQ(calls[2].kind, TCanvasCall::Polygon);
  EXPECT_EQ(calls[2].brush.style, bsSolid);  // brush style back after the outline
  // Turned a quarter about the top-left corner (4, 20).
  EXPECT_EQ(calls[2].points, (std::vector<TPoint>{{4, 20}, {14, 20}, {14, 42}, {4, 42}}));
  EXPECT_EQ(calls[3].kind, TCanvasCall::Rectangle);
  EXPECT_EQ(calls[4].points, calls[2].points);
  // Only what went through the context reaches the file.
  const std::string entities = Entities();
  std::size_t polylines = 0;
  for (std::size_t at = entities.find("POLYLINE"); at != std::string::npos; at = entities.find("POLYLINE", at + 1))
    ++polylines;
  EXPECT_EQ(polylines, 2u);
}

}  // namespace test_Zu_region
