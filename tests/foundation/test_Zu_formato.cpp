/*
 * Checks how numbers become text in fixed, exponent and general form, and how text is read back as
 * a double or a 32-bit integer. Nearly all checks run through tables of named cases, and the name
 * is printed when a case fails. The tests share the process-wide decimal separator, so the fixture
 * sets a point before each test and puts the earlier value back afterwards. Formatted texts must
 * match exactly, while parsed doubles are compared within a tolerance. One round trip joins both
 * halves by parsing what the fixed form wrote.
 */
#include "foundation/Zu_formato.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace test_Zu_formato {

// Every test states its separator; the setting is process-wide.
class Formato : public ::testing::Test {
 protected:
  // The old separator has to be read before the point is set, or TearDown would put back the point
  // instead of the value found on entry.
  void SetUp() override { saved_ = DecimalSeparator(); SetDecimalSeparator('.'); }
  void TearDown() override { SetDecimalSeparator(saved_); }

 private:
  char saved_ = '.';
};

TEST_F(Formato, SeparatorIsPointOrComma) {
  SetDecimalSeparator(',');
  EXPECT_EQ(DecimalSeparator(), ',');
  // Comma is in force here, so getting a point back shows that an unknown character selects the
  // point and is not merely ignored.
  SetDecimalSeparator(';');
  EXPECT_EQ(DecimalSeparator(), '.');
}

TEST_F(Formato, FixedRoundsHalfAwayFromZeroAndPads) {
  struct Case { const char* name; double value; int precision; int decimals; const char* text; };
  // Precision limits the significant digits, and decimals then fixes the places shown: 1.23456789
  // at precision 3 is 1.23, padded to 1.23000. Rounding works on the decimal form, since the
  // double nearest 1.005 lies slightly below it and would give 1.00 if its binary value were
  // rounded. At precision 15 a sixteenth integer digit forces the exponent form, even when only
  // rounding creates it, as with 999999999999999.9.
  const Case cases[] = {
      {"pads decimals", 2.5, 15, 2, "2.50"},
      {"no decimals, no separator", 250, 15, 0, "250"},
      {"half rounds up", 2.5, 15, 0, "3"},
      {"half rounds away from zero when negative", -2.5, 15, 0, "-3"},
      {"exact binary tie rounds up, not to even", 0.125, 15, 2, "0.13"},
      {"decimal as written rounds up", 1.005, 15, 2, "1.01"},
      {"carry through nines", 9.995, 15, 2, "10.00"},
      {"carry from below one", 0.96, 15, 0, "1"},
      {"small value", 0.004, 15, 3, "0.004"},
      {"rounds to zero", 0.0004, 15, 3, "0.000"},
      {"negative rounding to zero has no sign", -0.0004, 15, 3, "0.000"},
      {"negative zero has no sign", -0.0, 15, 1, "0.0"},
      {"half of last place", 0.0005, 15, 3, "0.001"},
      {"negative", -1234.5678, 15, 2, "-1234.57"},
      {"no thousands separator", 1234567.0, 15, 1, "1234567.0"},
      {"precision caps significant digits", 1.23456789, 3, 5, "1.23000"},
      {"precision 8 of a large value", 123456.789, 8, 3, "123456.790"},
      {"fifteen integer digits stay fixed", 123456789012345.678, 15, 2, "123456789012346.00"},
      {"sixteen integer digits go to exponent", 1e15, 15, 2, "1E+15"},
      {"rounding up to sixteen digits goes to exponent", 999999999999999.9, 15, 0, "1E+15"},
      {"huge value", 1.5e20, 15, 2, "1.5E+20"},
      {"negative decimals are none", 1.5, 15, -2, "2"},
      {"zero", 0.0, 15, 2, "0.00"},
      {"nan", std::nan(""), 15, 2, "NAN"},
      {"minus infinity", -std::numeric_limits<double>::infinity(), 15, 2, "-INF"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.value, c.precision, c.decimals), c.text) << c.name;
}

TEST_F(Formato, ExponentHasSignedPaddedExponent) {
  struct Case { const char* name; double value; int precision; int exponentDigits; const char* text; };
  // Precision counts all mantissa digits, so 3 gives 1.23 and 4 pads 2 to 2.000. The exponent
  // width is a minimum: 1e100 with width 2 still prints E+100. Rounding 9.99 to two digits gives
  // 10, which must be brought back to 1.0 with the exponent raised to 1.
  const Case cases[] = {
      {"three digits", 12345.678, 3, 2, "1.23E+04"},
      {"negative exponent, half up", 0.00012345, 4, 2, "1.235E-04"},
      {"one digit has no separator", -2.5, 1, 2, "-3E+00"},
      {"carry moves the exponent", 9.99, 2, 0, "1.0E+1"},
      {"three exponent digits when needed", 1e100, 2, 2, "1.0E+100"},
      {"zero", 0.0, 3, 2, "0.00E+00"},
      {"pads the mantissa", 2.0, 4, 3, "2.000E+000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatExponent(c.value, c.precision, c.exponentDigits), c.text) << c.name;
}

TEST_F(Formato, GeneralDropsTrailingZerosAndSwitchesToExponentAtItsLimits) {
  struct Case { const char* name; double value; int precision; const char* text; };
  // The form is chosen after rounding to twelve digits: 999999999999.9 becomes 1E12 because the
  // rounded value has thirteen integer digits. Unlike FormatExponent, the exponent carries neither
  // a plus sign nor padding. 0.1 * 3 is slightly above 0.3 as a double, and the twelve digits
  // remove that excess.
  const Case cases[] = {
      {"whole number has no separator", 9.80665e3, 12, "9806.65"},
      {"twelve significant digits", 1.0 / 3.0, 12, "0.333333333333"},
      {"rounds half away from zero", 2.0 / 3.0, 12, "0.666666666667"},
      {"product noise rounded off", 0.1 * 3, 12, "0.3"},
      {"integer", 100000.0, 12, "100000"},
      {"twelve integer digits stay fixed", 123456789012.0, 12, "123456789012"},
      {"thirteen integer digits go to exponent", 1234567890123.0, 12, "1.23456789012E12"},
      {"rounding up to thirteen digits goes to exponent", 999999999999.9, 12, "1E12"},
      {"1E-5 stays fixed", 1e-5, 12, "0.00001"},
      {"below 1E-5 goes to exponent", 9.80665e-6, 12, "9.80665E-6"},
      {"negative", -0.0254, 12, "-0.0254"},
      {"zero", 0.0, 12, "0"},
      {"negative zero", -0.0, 12, "0"},
      {"huge", 1e20, 12, "1E20"},
      {"infinity", std::numeric_limits<double>::infinity(), 12, "INF"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatGeneral(c.value, c.precision), c.text) << c.name;
  // The separator must reach both branches, so one value stays fixed and the other is small enough
  // for an exponent.
  SetDecimalSeparator(',');
  EXPECT_EQ(FormatGeneral(0.10197, 12), "0,10197");
  EXPECT_EQ(FormatGeneral(1.5e-7, 12), "1,5E-7");
}

TEST_F(Formato, CommaSeparatorInEveryForm) {
  SetDecimalSeparator(',');
  EXPECT_EQ(FormatFixed(-9.806, 15, 2), "-9,81");
  EXPECT_EQ(FormatFixed(3.0, 15, 0), "3");
  // Too large for the fixed form at precision 15, so this covers the comma in the exponent text
  // that FormatFixed falls back to.
  EXPECT_EQ(FormatFixed(1.5e20, 15, 2), "1,5E+20");
  EXPECT_EQ(FormatExponent(12345.678, 3, 2), "1,23E+04");
}

TEST_F(Formato, ParsesPointAndCommaAndRefusesTheRest) {
  struct Case { const char* name; const char* text; std::optional<double> value; };
  // An empty optional means the whole text is refused; no leading part such as the 12 of "12m" is
  // kept. Both separators are read although the setting is a point here, but only one may occur,
  // so "1.000,5" is not taken as a thousands form. 1e400 is refused because the largest double is
  // about 1.8e308.
  const Case cases[] = {
      {"point", "2.5", 2.5},
      {"comma", "2,5", 2.5},
      {"blanks and sign", "  -3 ", -3.0},
      {"plus sign", "+4", 4.0},
      {"no integer digits", ".5", 0.5},
      {"no decimals", "5,", 5.0},
      {"exponent", "1e3", 1000.0},
      {"comma and signed exponent", "1,5E-2", 0.015},
      {"empty", "", std::nullopt},
      {"blank", "  ", std::nullopt},
      {"separator alone", ",", std::nullopt},
      {"sign alone", "-", std::nullopt},
      {"word", "abc", std::nullopt},
      {"two points", "1.2.3", std::nullopt},
      {"thousands and decimals", "1.000,5", std::nullopt},
      {"exponent without digits", "1e", std::nullopt},
      {"trailing text", "12m", std::nullopt},
      {"inner blank", "1 2", std::nullopt},
      {"double sign", "--1", std::nullopt},
      {"hexadecimal", "0x10", std::nullopt},
      {"infinity word", "inf", std::nullopt},
      {"nan word", "nan", std::nullopt},
      {"beyond a double", "1e400", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<double> got = ParseNumber(c.text);
    // Must be an ASSERT: once both sides agree on having a value, reading c.value inside the
    // branch below is valid.
    ASSERT_EQ(got.has_value(), c.value.has_value()) << c.name;
    if (got) {
      EXPECT_NEAR(*got, *c.value, 1e-15) << c.name;
    }
  }
}

TEST_F(Formato, ShownTextReadsBackWithEitherSeparator) {
  for (char separator : {'.', ','}) {
    SetDecimalSeparator(separator);
    for (double v : {0.0, -1234.5678, 0.001, 98765.4321}) {
      // Four decimals can move a value by at most half of 0.0001, which is the 5e-5 allowed below.
      const std::optional<double> back = ParseNumber(FormatFixed(v, 15, 4));
      ASSERT_TRUE(back) << separator << ' ' << v;
      EXPECT_NEAR(*back, v, 5e-5) << separator << ' ' << v;
    }
  }
}

TEST_F(Formato, ParseInt32TakesOnlyAWholeInt32) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<std::int32_t> value;
  };
  // The smallest value is written as -2147483647 - 1 because the literal 2147483648 does not fit a
  // 32-bit int and would give the expression a wider type. Unlike ParseNumber, blanks around the
  // digits are refused here.
  const Case cases[] = {
      {"plain", "250", 250},
      {"negative", "-7", -7},
      {"plus sign", "+7", 7},
      {"largest", "2147483647", 2147483647},
      {"smallest", "-2147483648", -2147483647 - 1},
      {"one beyond the largest", "2147483648", std::nullopt},
      {"one beyond the smallest", "-2147483649", std::nullopt},
      {"empty", "", std::nullopt},
      {"lone minus", "-", std::nullopt},
      {"lone plus", "+", std::nullopt},
      {"two signs", "+-5", std::nullopt},
      {"decimal separator", "1,5", std::nullopt},
      {"exponent", "1E3", std::nullopt},
      {"blank around", " 12", std::nullopt},
      {"trailing blank", "12 ", std::nullopt},
  };
  for (const Case& c : cases) {
    // Comparing the optionals themselves checks presence and value in one step.
    EXPECT_EQ(ParseInt32(c.text), c.value) << c.name;
  }
}

}  // namespace test_Zu_formato
