/*
 * Checks the area, centroid and moments of plane sections made of several polygons, through
 * cRegione and through ComputeSectionProperties, and the bar count that ComputeMaxFerri gives for
 * a circular section. Expected values are worked out by hand, mostly by parallel axes, rather than
 * taken from the code under test. The two ways of describing a section treat orientation
 * differently: cRegione subtracts an inner polygon whichever way it runs, while
 * ComputeSectionProperties adds or subtracts by the sign of its area.
 */
#include "foundation/U_regione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "tests/common/InvariantiAttesi.h"

namespace test_U_regione {

constexpr double kTol = 1e-9;

using Points = std::vector<cPoint2D>;

Points Square(double x0, double y0, double side, bool clockwise = false) {
  Points p = {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
  // Swapping the second and fourth vertex reverses the direction and keeps the starting corner.
  if (clockwise) std::swap(p[1], p[3]);
  return p;
}

// Regular n-gon of circumradius r about c, counter-clockwise or not.
Points Ngon(cPoint2D c, double r, int n, bool clockwise = false) {
  Points p;
  for (int i = 0; i < n; ++i) {
    const double a = (clockwise ? -2 : 2) * std::numbers::pi * i / n;
    p.emplace_back(c.x + r * std::cos(a), c.y + r * std::sin(a));
  }
  return p;
}

CARATTERISTICHE_SEZIONE Properties(const std::vector<Points>& polygons) {
  // These are borrowed pointers into the caller's polygons, which must stay unchanged until the
  // call below is done.
  std::vector<const cPoint2D*> arrays;
  std::vector<int> counts;
  for (const Points& p : polygons) {
    arrays.push_back(p.data());
    counts.push_back(static_cast<int>(p.size()));
  }
  CARATTERISTICHE_SEZIONE s;
  ComputeSectionProperties(s, static_cast<int>(polygons.size()), arrays.data(), counts.data());
  return s;
}

bool ReservedAreZero(const CARATTERISTICHE_SEZIONE& s) {
  for (double v : s.reserved6) if (v != 0) return false;
  for (double v : s.reserved18) if (v != 0) return false;
  return s.reserved2 == 0;
}

TEST(cRegione, SquareWithAHoleInEitherOrientation) {
  for (bool clockwiseHole : {false, true}) {
    const Points outer = Square(0, 0, 10), hole = Square(2, 2, 2, clockwiseHole);
    cRegione r;
    r.Add(cPoligono(outer.data(), 4));
    cPoligono h;
    for (const cPoint2D& p : hole) h.Add(p);
    // Add gives the number of polygons now in the region.
    EXPECT_EQ(r.Add(h), 2);
    EXPECT_GT(r.Get(1)->Area(), 0);  // stored counter-clockwise

    cPoint2D g;
    EXPECT_NEAR(r.Area(&g), 96, kTol);
    // Net first moment over net area: 488 / 96 = 5.083; the hole near the origin pushes the
    // centroid away from it.
    const double gHand = (100 * 5 - 4 * 3) / 96.0;
    EXPECT_NEAR(g.x, gHand, kTol);
    EXPECT_NEAR(g.y, gHand, kTol);
    // With 1 the areas are summed without sign: 100 + 4.
    EXPECT_NEAR(r.Area(nullptr, 1), 104, kTol);

    // Parallel axes, by hand: 10^4/12 + 100 (5 - g)^2 - (2^4/12 + 4 (3 - g)^2).
    cPoint2D about, m;
    const cPoint3D i = r.Inertia(&about, &m, cPoint2D(), 1);
    EXPECT_NEAR(i.x, 815.3333333333334, 1e-9);
    EXPECT_NEAR(i.y, 815.3333333333334, 1e-9);
    // Squares have no product of inertia of their own, so the shifts alone remain: 100 x 0.0833^2
    // - 4 x 2.0833^2 = 0.694 - 17.361.
    EXPECT_NEAR(i.z, -16.666666666666668, 1e-9);
    // First moments vanish about the centroid, so zeros here confirm the point the inertia was
    // taken about.
    EXPECT_NEAR(m.x, 0, 1e-9);
    EXPECT_NEAR(m.y, 0, 1e-9);
  }
}

TEST(cRegione, MomentMatrixAboutTheCentroid) {
  cRegione r;
  // Given by two opposite corners: 2 wide and 4 high, area 8.
  r.Add(cPoligono(0, 0, 2, 4));
  r.Add(cPoligono(0.5, 0.5, 1.5, 1.5));  // hole: area 1, centroid (1, 1)
  cPoint2D g;
  const Matrice m = r.InertiaMatrix(g);
  ASSERT_EQ(m.Rows(), 3);
  // Net area 7, yG = (8 x 2 - 1 x 1) / 7; by parallel axes:
  // x'^2: 4 x 8 / 12 - 1 / 12 (both centred on x = 1);
  // y'^2: 2 x 64 / 12 + 8 (2 - yG)^2 - (1 / 12 + (1 - yG)^2).
  const double yG = 15.0 / 7;
  // The net area sits at the top left, then the x'^2 and y'^2 integrals on the diagonal. The rest
  // is 0 because both rectangles are centred on x = 1.
  const double want[3][3] = {
      {7, 0, 0},
      {0, 32.0 / 12 - 1.0 / 12, 0},
      {0, 0, 128.0 / 12 + 8 * (2 - yG) * (2 - yG) - 1.0 / 12 - (1 - yG) * (1 - yG)}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(m.Row(i)[j], want[i][j], 1e-9) << i << "," << j;
  EXPECT_NEAR(g.x, 1, kTol);
  EXPECT_NEAR(g.y, yG, kTol);
}

// A caller's wrong index is reported as a broken invariant and recovered.
TEST(cRegione, GetOutsideTheRangeGivesNull) {
  // Must exist before the wrong calls, since it is what takes and counts their reports.
  InvariantiAttesi attesi;
  cRegione r;
  EXPECT_EQ(r.Get(0), nullptr);
  r.Add(cPoligono(0, 0, 1, 1));
  EXPECT_NE(r.Get(0), nullptr);
  EXPECT_EQ(r.Get(1), nullptr);
  EXPECT_EQ(r.Get(-1), nullptr);
  // Three wrong calls: index 0 while empty, then 1 and -1 with one polygon. The good Get(0) adds
  // none.
  EXPECT_EQ(attesi.Conteggio(), 3);
  r.Clear();
  EXPECT_EQ(r.Count(), 0);
  // Starts away from zero to show that an empty region writes the centroid rather than leaving it.
  cPoint2D g(7, 7);
  EXPECT_EQ(r.Area(&g), 0);
  EXPECT_EQ(g.x, 0);
}

struct SectionCase {
  const char* name;
  std::vector<Points> polygons;
  // Ixx integrates x^2 and Iyy y^2, both about the centroid; Sx is area x xG and Sy area x yG,
  // about the origin. For the section with bars, Sx = 1508 x 15 = 22620.
  double area, xG, yG, Ixx, Iyy, Ixy, Sx, Sy;
};

TEST(ComputeSectionProperties, KnownSections) {
  // Angle at the centre between neighbouring vertices of a 32-gon.
  const double t = 2 * std::numbers::pi / 32;
  // The bars run counter-clockwise and add to the rectangle they lie in, 1500 + 4 + 4 = 1508,
  // where a clockwise square would cut a hole. Collinear points have no area to divide by and must
  // give zeros.
  const SectionCase cases[] = {
      {"unit square", {Square(0, 0, 1)}, 1, 0.5, 0.5, 1.0 / 12, 1.0 / 12, 0, 0.5, 0.5},
      {"square with a clockwise hole", {Square(0, 0, 10), Square(2, 2, 2, true)}, 96,
       5.083333333333333, 5.083333333333333, 815.3333333333334, 815.3333333333334,
       -16.666666666666668, 488, 488},
      // 30 x 50 with two 2 x 2 bars at (5, 5) and (25, 5) added; parallel
      // axes by hand.
      {"rectangle with two bars",
       {{{0, 0}, {30, 0}, {30, 50}, {0, 50}}, Square(4, 4, 2), Square(24, 4, 2)},
       1508, 15, 24.893899204244033, 113302.66666666667, 315685.6905393457, 0, 22620, 37540},
      // 32-gons of radii 50 and 40 about (100, 50): area 16 sin t (R^2 - r^2),
      // each axis 32 sin t (2 + cos t) (R^4 - r^4) / 24.
      {"ring", {Ngon({100, 50}, 50, 32), Ngon({100, 50}, 40, 32, true)},
       16 * std::sin(t) * 900, 100, 50, 2861090.012256822, 2861090.012256822, 0,
       16 * std::sin(t) * 900 * 100, 16 * std::sin(t) * 900 * 50},
      {"three collinear points", {{{0, 0}, {1, 1}, {2, 2}}}, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const SectionCase& c : cases) {
    const CARATTERISTICHE_SEZIONE s = Properties(c.polygons);
    // Relative to the size of the moments, which reach millions for the ring, with a floor of 1
    // for expected zeros.
    const double tol = 1e-9 * std::max(1.0, std::fabs(c.Iyy));
    EXPECT_NEAR(s.area, c.area, 1e-9 * std::max(1.0, c.area)) << c.name;
    EXPECT_NEAR(s.xG, c.xG, kTol * 100) << c.name;
    EXPECT_NEAR(s.yG, c.yG, kTol * 100) << c.name;
    EXPECT_NEAR(s.Ixx, c.Ixx, tol) << c.name;
    EXPECT_NEAR(s.Iyy, c.Iyy, tol) << c.name;
    EXPECT_NEAR(s.Ixy, c.Ixy, tol) << c.name;
    EXPECT_NEAR(s.Sx, c.Sx, 1e-9 * std::max(1.0, std::fabs(c.Sx))) << c.name;
    EXPECT_NEAR(s.Sy, c.Sy, 1e-9 * std::max(1.0, std::fabs(c.Sy))) << c.name;
    EXPECT_TRUE(ReservedAreZero(s)) << c.name;
  }
}

TEST(ComputeSectionProperties, NothingGivenIsAllZeros) {
  CARATTERISTICHE_SEZIONE s;
  // Stale values, to show that the structure is cleared even when no polygon is given.
  s.area = 5;
  s.reserved6[3] = 1;
  ComputeSectionProperties(s, 3, nullptr, nullptr);
  EXPECT_EQ(s.area, 0);
  EXPECT_TRUE(ReservedAreZero(s));
  // A missing array among others contributes nothing.
  const Points sq = Square(0, 0, 1);
  const cPoint2D* arrays[] = {sq.data(), nullptr};
  const int counts[] = {4, 4};
  ComputeSectionProperties(s, 2, arrays, counts);
  EXPECT_NEAR(s.area, 1, kTol);
}

TEST(ComputeMaxFerri, BarsOfACircularSection) {
  const double one = 1, four = 4;
  // phi is in tenths of the unit of D, so 1 % of a 60 section with bars of 20 asks for 0.01 x 60^2
  // / 2^2 = 9. The 6 % limit rounds down: 0.06 x 40^2 / 3^2 = 10.67 gives 10. A null p asks for no
  // ratio and gets the most bars allowed. In the minimum case 1 % needs under two bars and is
  // raised to six.
  struct Case { const char* name; double D, phi, phis, c; const double* p; int bars; } cases[] = {
      {"spacing governs", 60, 20, 10, 5, nullptr, 37},
      {"1 % asks for 9 (8.5 rounds up)", 60, 20, 10, 5, &one, 9},
      {"4 % asks for 36", 60, 20, 10, 5, &four, 36},
      {"6 % limit governs", 40, 30, 8, 3, nullptr, 10},
      {"minimum of six bars", 30, 26, 8, 3, &one, 6},
      {"cover too large", 60, 20, 10, 26, nullptr, 0},
      {"no bar", 60, 0, 10, 5, nullptr, 0},
      {"two bars would touch: one fits", 12, 5, 10, 3.6, nullptr, 1},
      {"two bars just fit opposite each other", 12, 5, 10, 3.5, nullptr, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(ComputeMaxFerri(c.D, c.phi, c.phis, c.c, c.p), c.bars) << c.name;
}

}  // namespace test_U_regione
