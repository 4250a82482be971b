/*
 * Checks the conversion between logical and device coordinates against small cases worked out by
 * hand. A test picks a map mode, then sets extents and origins, and reads back either the extents
 * or converted points. The mode has to be set before the extents, because text mode refuses them
 * and entering isotropic mode resets them. Results are whole numbers, so many cases sit on an
 * exact half or at the end of a range, where a change in rounding shows first.
 */
#include "platform/Tmapping.h"

#include <gtest/gtest.h>

#include <limits>

namespace test_Tmapping {

// The window and viewport are what the test sets; only the viewport is expected to come back
// changed.
struct ExtentCase {
  const char* name;
  TSize window;
  TSize viewport;
  bool windowLast;
  TSize expectedViewport;
};

TEST(Mapping, IsotropicShrinksTheAxisWithMoreDeviceUnits) {
  // The axis with the larger scale is cut to the smaller one. Window 1000 x 500 on 400 x -400 has
  // scales 0.4 and 0.8, so y becomes 500 * 0.4 = 200 and keeps its minus sign. Window 2 x 1 on 3 x
  // 9 cuts y to 1.5, which gives 2, and on 3 x -9 to -1.5, which gives -1. A result that would
  // round to 0 is held at 1 with its sign, since a zero extent could not be divided by.
  const ExtentCase cases[] = {
      {"y axis gives in", {1000, 500}, {400, -400}, false, {400, -200}},
      {"x axis gives in", {100, 100}, {800, -400}, false, {400, -400}},
      {"equal scales stay", {200, 100}, {400, 200}, false, {400, 200}},
      {"positive half rounds up", {2, 1}, {3, 9}, false, {3, 2}},
      {"negative half rounds up", {2, 1}, {3, -9}, false, {3, -1}},
      {"never shrinks to zero, keeps sign", {1, 100000}, {-100, 1}, false, {-1, 1}},
      {"window set last shrinks too", {1000, 500}, {400, -400}, true, {400, -200}},
  };
  for (const ExtentCase& c : cases) {
    TMapping m;
    m.SetMapMode(MM_ISOTROPIC);
    // Both orders must end the same, so the fit has to be redone when either extent changes.
    if (c.windowLast) {
      m.SetViewportExt(c.viewport.cx, c.viewport.cy);
      m.SetWindowExt(c.window.cx, c.window.cy);
    } else {
      m.SetWindowExt(c.window.cx, c.window.cy);
      m.SetViewportExt(c.viewport.cx, c.viewport.cy);
    }
    EXPECT_EQ(m.ViewportExt(), c.expectedViewport) << c.name;
    EXPECT_EQ(m.WindowExt(), c.window) << c.name;
  }
}

TEST(Mapping, AnisotropicKeepsBothExtents) {
  TMapping m;
  m.SetMapMode(MM_ANISOTROPIC);
  m.SetWindowExt(1000, 500);
  // The same extents as the first isotropic case, but here the unequal scales 0.4 and 0.8 are
  // allowed to stand.
  m.SetViewportExt(400, -400);
  EXPECT_EQ(m.ViewportExt(), (TSize{400, -400}));
}

TEST(Mapping, TextModeIgnoresExtentsButNotOrigins) {
  TMapping m;
  // Refused calls return false and leave the one-to-one scale, so the conversion below is 10 - 5 +
  // 100 = 105 and 20 - 5 + 100 = 115.
  EXPECT_FALSE(m.SetWindowExt(10, 10));
  EXPECT_FALSE(m.SetViewportExt(10, 10));
  m.SetWindowOrg(5, 5);
  m.SetViewportOrg(100, 100);
  EXPECT_EQ(m.LPtoDP({10, 20}), (TPoint{105, 115}));
  EXPECT_EQ(m.DPtoLP({105, 115}), (TPoint{10, 20}));
  // The mode is changed so that the refusal that follows is due to the zero and not to text mode.
  m.SetMapMode(MM_ANISOTROPIC);
  EXPECT_FALSE(m.SetWindowExt(0, 10)) << "a zero extent is refused";
}

struct PointCase {
  const char* name;
  TPoint in;
  TPoint out;
};

// Window (2, 2) on viewport (1, 1): every odd coordinate lands on a half.
TEST(Mapping, LogicalToDeviceRoundsHalvesUpAlsoWhenNegative) {
  TMapping m;
  m.SetMapMode(MM_ANISOTROPIC);
  m.SetWindowExt(2, 2);
  m.SetViewportExt(1, 1);
  // Halves go towards plus infinity, not away from zero: 3 gives 1.5 and then 2, while -3 gives
  // -1.5 and then -1. Shapes therefore round alike on both sides of the origin.
  const PointCase cases[] = {
      {"positive half", {1, 3}, {1, 2}},
      {"negative half goes up", {-1, -3}, {0, -1}},
      {"exact", {-4, 4}, {-2, 2}},
  };
  for (const PointCase& c : cases) EXPECT_EQ(m.LPtoDP(c.in), c.out) << c.name;
}

TEST(Mapping, DeviceToLogicalRoundsHalvesUpAlsoWhenNegative) {
  TMapping m;
  m.SetMapMode(MM_ANISOTROPIC);
  // The ratio is turned round compared with the test above, so that device 1 is again half a unit
  // and the same table applies.
  m.SetWindowExt(1, 1);
  m.SetViewportExt(2, 2);
  const PointCase cases[] = {
      {"positive half", {1, 3}, {1, 2}},
      {"negative half goes up", {-1, -3}, {0, -1}},
      {"exact", {-4, 4}, {-2, 2}},
  };
  for (const PointCase& c : cases) EXPECT_EQ(m.DPtoLP(c.in), c.out) << c.name;
}

// A view 100 units high shown on 200 pixels, y up, origin at the bottom.
TEST(Mapping, NegativeViewportExtentPutsYUp) {
  TMapping m;
  m.SetMapMode(MM_ISOTROPIC);
  m.SetWindowExt(100, 100);
  m.SetViewportExt(200, -200);
  m.SetViewportOrg(0, 200);
  // Two pixels to a unit give whole device values, for example (10, 10) to (20, 200 - 20), so each
  // point can also be checked on the way back without rounding.
  const PointCase cases[] = {
      {"origin at the bottom", {0, 0}, {0, 200}},
      {"up is smaller device y", {10, 10}, {20, 180}},
      {"below the origin", {-5, -5}, {-10, 210}},
  };
  for (const PointCase& c : cases) {
    EXPECT_EQ(m.LPtoDP(c.in), c.out) << c.name;
    EXPECT_EQ(m.DPtoLP(c.out), c.in) << c.name;
  }
  EXPECT_EQ(m.LengthToDeviceY(7), 14) << "lengths are positive whatever the sign";
  EXPECT_EQ(m.LengthToLogicalY(15), 8) << "7.5 rounds up";
}

TEST(Mapping, WindowOriginShiftsBeforeScaling) {
  TMapping m;
  m.SetMapMode(MM_ANISOTROPIC);
  m.SetWindowOrg(100, 100);
  m.SetWindowExt(10, 10);
  m.SetViewportExt(30, -30);
  m.SetViewportOrg(5, 5);
  // The window origin is taken off before scaling and the viewport origin added after: x is (101 -
  // 100) * 3 + 5 = 8 and y is (99 - 100) * -3 + 5 = 8.
  EXPECT_EQ(m.LPtoDP({101, 99}), (TPoint{8, 8}));
  EXPECT_EQ(m.DPtoLP({8, 8}), (TPoint{101, 99}));
}

TEST(Mapping, ModeChangesResetOrKeepExtents) {
  // The resolution matters for the isotropic defaults: 254 tenths of a millimetre are one inch,
  // which is 96 pixels here, with y pointing up.
  TMapping m(96);
  m.SetMapMode(MM_ANISOTROPIC);
  m.SetWindowExt(3, 4);
  m.SetViewportExt(5, 6);
  m.SetMapMode(MM_ANISOTROPIC);
  EXPECT_EQ(m.ViewportExt(), (TSize{5, 6})) << "anisotropic keeps the extents";
  m.SetMapMode(MM_ISOTROPIC);
  EXPECT_EQ(m.WindowExt(), (TSize{254, 254})) << "isotropic starts from tenths of a millimetre";
  EXPECT_EQ(m.ViewportExt(), (TSize{96, -96}));
  m.SetMapMode(MM_TEXT);
  EXPECT_EQ(m.LPtoDP({7, 7}), (TPoint{7, 7}));
  // An unknown mode is refused and the current one stays in force.
  EXPECT_FALSE(m.SetMapMode(42));
  EXPECT_EQ(m.MapMode(), MM_TEXT);
}

// A logical point whose device coordinate no int holds (a stored value of
// 10^12 drawn at a large scale) lands on the edge of the device range.
TEST(Mapping, AFarPointSaturatesAtTheEdgeOfTheDeviceRange) {
  TMapping m;
  m.SetMapMode(MM_ANISOTROPIC);
  m.SetWindowExt(1, 1);
  m.SetViewportExt(1000, -1000);
  const int massimo = std::numeric_limits<int>::max(), minimo = std::numeric_limits<int>::min();
  // The exact values are about 2.1 * 10^12 in size, and the negative y scale sends y to the
  // opposite end from x.
  const TPoint p = m.LPtoDP({massimo, massimo});
  EXPECT_EQ(p.x, massimo);
  EXPECT_EQ(p.y, minimo);
  // Each axis saturates by itself: x is out of range while y is still the exact 3 * -1000.
  const TPoint q = m.LPtoDP({minimo, 3});
  EXPECT_EQ(q.x, minimo);
  EXPECT_EQ(q.y, -3000);
}

}  // namespace test_Tmapping
