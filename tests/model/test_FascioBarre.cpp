// The hole a bundle of equal round bars needs, against packings laid by the
// tests (ImpaccamentiDiProva.h): the published tightest packings of 1 to 13
// circles in a circle, each checked by placing its centres; past thirteen,
// never less than fewer bars need, never more than the tests' own layouts
// need, and close to the best packings known.

#include "model/FascioBarre.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "tests/fixture/ImpaccamentiDiProva.h"

namespace test_FascioBarre {

using namespace impaccamenti_prova;

TEST(FascioBarre, TheTightestPackingUpToThirteenBars) {
  for (const Impaccamento& p : Pubblicati()) {
    SCOPED_TRACE(p.n);
    ASSERT_EQ(p.centri.size(), std::size_t(p.n));
    const double posato = RaggioPosato(p.centri);
    ASSERT_FALSE(std::isnan(posato)) << "the layout's bars overlap";
    EXPECT_GE(posato, p.raggio - 1e-9) << "no layout beats the tightest packing";
    EXPECT_LE(posato, p.raggio * (1 + 2e-5)) << "the layout reaches the published packing";
    EXPECT_GE(DiametroFascio(p.n), p.raggio - 1e-9) << "a narrower hole is taken";
    EXPECT_LE(DiametroFascio(p.n), p.raggio + 2e-6) << "a hole that holds them is refused";
  }
}

// Seven bars need what six do (six round the seventh); one bar its own
// diameter; none counts as one.
TEST(FascioBarre, SevenNeedWhatSixNeedAndOneItsDiameter) {
  EXPECT_DOUBLE_EQ(DiametroFascio(6), 3.0);
  EXPECT_DOUBLE_EQ(DiametroFascio(7), 3.0);
  EXPECT_DOUBLE_EQ(DiametroFascio(1), 1.0);
  EXPECT_DOUBLE_EQ(DiametroFascio(0), 1.0);
  EXPECT_DOUBLE_EQ(DiametroFascio(-5), 1.0);
}

// Best packings known (rounded down), found numerically: past thirteen the
// program's layouts stay within a few per cent of them.
TEST(FascioBarre, PastThirteenALayoutThatFitsCloseToTheBestKnown) {
  const struct {
    int n;
    double noto;
  } noti[] = {{14, 4.328}, {15, 4.521}, {16, 4.615}, {17, 4.792}, {18, 4.863}, {19, 4.863}, {20, 5.12}, {37, 6.75}};
  for (const auto& k : noti) {
    EXPECT_GE(DiametroFascio(k.n), k.noto) << k.n;
    EXPECT_LE(DiametroFascio(k.n), k.noto * 1.05) << k.n;
  }
  double prima = DiametroFascio(13);
  for (int n = 14; n <= 1200; ++n) {
    const double d = DiametroFascio(n);
    ASSERT_GE(d, prima) << n << " bars need less than " << n - 1;
    ASSERT_FALSE(NonEntrano(n, d)) << n << ": less room than the bars' own area";
    // The tendon window's counts and past them.
    if (n <= 150) {
      ASSERT_LE(d, RaggioMinimoPosato(n) + 1e-9) << n << ": refused where the tests lay them";
    }
    prima = d;
  }
}

TEST(FascioBarre, AnyCountGivesAFiniteHole) {
  for (std::int64_t n : {std::int64_t(1001), std::int64_t(1) << 31, std::int64_t(1) << 40}) {
    const double d = DiametroFascio(n);
    EXPECT_TRUE(std::isfinite(d)) << n;
    EXPECT_GE(d * d, double(n)) << n << ": less room than the bars' own area";
    EXPECT_LE(d, 1.1 * std::sqrt(double(n)) + 3) << n << ": a lattice lays them within this";
  }
}

}  // namespace test_FascioBarre
