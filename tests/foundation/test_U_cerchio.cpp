/*
 * Checks how a cCerchio is built from a centre with a radius or two angles, then how it draws. The
 * first tests read its fields directly; the last calls Draw through the DxfContext fixture in mode
 * 0, without opening a DXF, and inspects the recorded canvas calls.
 */
#include "foundation/U_cerchio.h"

#include <gtest/gtest.h>

#include <numbers>

#include "DxfTestUtils.h"
#include "GeomTestUtils.h"

namespace test_U_cerchio {

using P = cPoint2D;

TEST(Cerchio, CircleFromCentreAndRadius) {
  const cCerchio c(P(1, 2), 3);
  EXPECT_EQ(c.arc, 0);
  EXPECT_EQ(c.radius, 3.0);
  EXPECT_TRUE(PointNear(c.start, P(0, 0)));
  EXPECT_TRUE(PointNear(c.end, P(0, 0)));
}

TEST(Cerchio, ArcsFromAngles) {
  struct Case { const char* name; double a1, a2; int radians; int arc; P start, end; };
  const double pi = std::numbers::pi;
  // A span of a full turn or more gives arc 0, yet start and end still follow the angles: 400
  // degrees ends where 40 does, at (1 + 2 cos 40, 1 + 2 sin 40).
  const Case cases[] = {
      {"quarter in degrees", 0, 90, 0, 1, {3, 1}, {1, 3}},
      {"angles in either order", 90, 0, 0, 1, {3, 1}, {1, 3}},
      {"quarter in radians", 0, pi / 2, 1, 1, {3, 1}, {1, 3}},
      {"negative start", -90, 0, 0, 1, {1, -1}, {3, 1}},
      {"full turn in degrees is a circle", 0, 360, 0, 0, {3, 1}, {3, 1}},
      {"full turn in radians is a circle", 0, 2 * pi, 1, 0, {3, 1}, {3, 1}},
      {"more than a turn is a circle", -10, 400, 0, 0, {1 + 2 * 0.984807753012208, 1 - 2 * 0.17364817766693},
       {1 + 2 * 0.766044443118978, 1 + 2 * 0.642787609686539}},
      {"just short of a turn is an arc", 0, 359.999, 0, 1, {3, 1}, {3, 1 - 2 * 1.7453292e-5}},
  };
  for (const Case& c : cases) {
    const cCerchio arc(P(1, 1), 2, c.a1, c.a2, c.radians);
    EXPECT_EQ(arc.arc, c.arc) << c.name;
    EXPECT_TRUE(PointNear(arc.start, c.start, 1e-9)) << c.name;
    EXPECT_TRUE(PointNear(arc.end, c.end, 1e-9)) << c.name;
    EXPECT_EQ(arc.radius, 2.0) << c.name;
  }
}

TEST_F(DxfContext, CircleAndArcDrawInTheirSquare) {
  ZU_Dxf& c = Make();
  cCerchio(P(1, 2), 0.5).Draw(&c, 10);
  cCerchio(P(0, 0), 1, 0, 90, 0).Draw(&c, 10);
  ASSERT_EQ(Calls().size(), 2u);
  EXPECT_EQ(Calls()[0].kind, TCanvasCall::Ellipse);
  // Scale 10 puts the centre at (10, 20) with a half-side of 5, and y keeps its direction.
  EXPECT_EQ(Calls()[0].box, (TRect{5, 15, 15, 25}));
  EXPECT_EQ(Calls()[1].kind, TCanvasCall::Arc);
  EXPECT_EQ(Calls()[1].box, (TRect{-10, -10, 10, 10}));
  EXPECT_EQ(Calls()[1].points, (std::vector<TPoint>{{10, 0}, {0, 10}}));
}

}  // namespace test_U_cerchio
