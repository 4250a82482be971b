/*
 * Pins down the report's number and text formatting in two stages. The static assertions fix at
 * compile time which formats FormatoValido takes for a given list of argument kinds. The tests
 * then compare FormatF, FormatND and NumeroFisso at run time with literal text or with what
 * snprintf gives for the same value.
 */
#include "report/FormatoF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>

namespace test_formatof {

using formato_f::FormatoValido;
using formato_f::Tipo;

// What the compiler refuses: the check runs on the format and the kinds.
constexpr Tipo I = Tipo::Intero, R = Tipo::Reale, T = Tipo::Testo;
// Each specifier takes the next kind in order, while %% takes none, so three kinds match here.
static_assert(FormatoValido("%d %s %.2f %%", std::array{I, T, R}));
static_assert(!FormatoValido("%d", std::array{T}));
static_assert(!FormatoValido("%s %s", std::array{T}));
static_assert(!FormatoValido("%s", std::array{T, T}));
static_assert(!FormatoValido("%f", std::array{R}));
static_assert(!FormatoValido("%5d", std::array{I}));
static_assert(FormatoValido("%2d|%3d", std::array{I, I}));
static_assert(!FormatoValido("%2s", std::array{T}));
static_assert(!FormatoValido("%3d", std::array{R}));
static_assert(!FormatoValido("%.f", std::array{R}));
// Seventeen decimals, the most printed in the tests below, is one less than this refused
// precision.
static_assert(!FormatoValido("%.18f", std::array{R}));
static_assert(!FormatoValido("100%", std::array<Tipo, 0>{}));

TEST(FormatF, FormatsLikePrintfWithAPointWhateverTheLocale) {
  EXPECT_EQ(FormatF("Fase n° %d - %s", 3, "SLU"), "Fase n° 3 - SLU");
  // 1.005 is stored just below its decimal value and gives 1.00, the tie 2.5 goes to the even 2,
  // and a negative value rounded to zero keeps its sign.
  EXPECT_EQ(FormatF("%.2f|%.0f|%.3f", 1.005, 2.5, -0.0004), "1.00|2|-0.000");
  EXPECT_EQ(FormatF("%.6f", 1.0 / 3.0), "0.333333");
  EXPECT_EQ(FormatF("%d %d", std::int64_t{-9000000000}, std::size_t{42}), "-9000000000 42");
  EXPECT_EQ(FormatF("100%% of %s", std::string("{\\b x}")), "100% of {\\b x}");
}

// Past 1e15 (and not finite) no wall's quantity can be: "--" in the report,
// "N.D." in the filing. Below it a number prints byte for byte as printf.
TEST(FormatF, AValueNoWallHasPrintsAsNotComputableAndOrdinaryOnesAsPrintf) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double v : {1e300, -1e300, 1e15, -1e15, std::numeric_limits<double>::max(), inf, -inf, std::nan("")}) {
    EXPECT_EQ(FormatF("[%.1f]", v), "[--]") << v;
    EXPECT_EQ(FormatND("[%.1f]", v), "[N.D.]") << v;
    EXPECT_EQ(NumeroFisso(v, 2), "--") << v;
  }
  // -999999999999999.9 is still inside the limit, though with no decimals it prints as
  // -1000000000000000: the value is judged, not its text.
  for (double v : {999999999999999.0, -999999999999999.9, 123456789.125, 2.5, 1.005, -0.004, 1e-300, 0.0}) {
    for (int decimali : {0, 2, 6, 17}) {
      char atteso[64];
      std::snprintf(atteso, sizeof atteso, "%.*f", decimali, v);
      EXPECT_EQ(NumeroFisso(v, decimali), atteso) << v;
    }
    char atteso[64];
    std::snprintf(atteso, sizeof atteso, "%.2f|%.0f", v, v);
    EXPECT_EQ(FormatF("%.2f|%.0f", v, v), atteso);
    EXPECT_EQ(FormatND("%.2f|%.0f", v, v), atteso);
  }
}

TEST(FormatF, AValueThatIsNoNumberPrintsAsNotComputable) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(FormatF("[%.2f][%.3f][%.0f]", inf, -inf, std::nan("")), "[--][--][--]");
}

TEST(FormatF, WidthsPadIntegersOnTheLeftAndNeverCutThem) {
  EXPECT_EQ(FormatF("[%2d][%3d]", 7, 42), "[ 7][ 42]");
  // The minus sign counts in the width, so -5 already fills two columns.
  EXPECT_EQ(FormatF("[%2d][%3d]", -5, -12), "[-5][-12]");
  EXPECT_EQ(FormatF("[%2d][%3d]", 123, 12345), "[123][12345]");
}

}  // namespace test_formatof
