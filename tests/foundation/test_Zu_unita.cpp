/*
 * Checks how stored quantities turn into the units chosen for display: factors, decimals, angles,
 * formatted text and labels. The choice and the decimal separator are process-wide, so the fixture
 * resets them before each test and restores them afterwards. Table rows carry a small function
 * that alters the default choice, and the calls under test read the choice when they run. Ordinary
 * quantities are divided by a factor to be shown, while angles have their own conversion because a
 * slope in percent is a tangent, which no factor can express.
 */
#include "foundation/Zu_unita.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "foundation/Zu_formato.h"

namespace test_Zu_unita {

// Relative, since the shown values run from 0.1 to a million and one absolute tolerance could not
// fit them all.
constexpr double kRelTol = 1e-12;

// Index of each display unit within its group.
enum { M = 0, CM = 1, MM = 2, YRD = 3, FT = 4, INCH = 5 };
enum { KG = 0, T = 1, KN = 2, N = 3, MN = 4, LB = 5, KIPS = 6 };
enum { KGCMQ = 0, KGMQ = 1, TMQ = 2, NCMQ = 3, NMMQ = 4, PA = 5, KPA = 6, MPA = 7, LBINQ = 8, LBFTQ = 9 };
enum { DEG = 0, RAD = 1, PERCENT = 2 };

using Choice = std::function<void(UNITCHOICE&)>;

// Each test starts from the default units and a "." separator and leaves the
// process-wide settings as it found them.
class Unita : public ::testing::Test {
 protected:
  void SetUp() override {
    // The current settings must be saved before the defaults overwrite them, or TearDown would
    // have nothing to put back.
    savedUnits_ = UnitChoice;
    savedSeparator_ = DecimalSeparator();
    SetDefaultUnits(UnitChoice);
    SetDecimalSeparator('.');
  }
  void TearDown() override {
    UnitChoice = savedUnits_;
    SetDecimalSeparator(savedSeparator_);
  }
  // Goes back to the defaults before each row, so that one row's change does not carry over to the
  // next. A null choice leaves the defaults as they are.
  static void Use(const Choice& choice) {
    SetDefaultUnits(UnitChoice);
    if (choice) choice(UnitChoice);
  }

 private:
  UNITCHOICE savedUnits_;
  char savedSeparator_ = '.';
};

TEST_F(Unita, DefaultsAreMetreCentimetreMillimetreKgTonneAndDegrees) {
  // Starts from 9 in each field, a value no default has, so a field that SetDefaultUnits missed
  // would show.
  UNITCHOICE c{9, 9, 9, 9, 9, 9, 9, 9};
  SetDefaultUnits(c);
  const std::int32_t expected[8] = {0, 1, 2, 0, 1, 0, 1, 0};
  const std::int32_t got[8] = {c.Lung1, c.Lung2, c.Lung3, c.Forza1, c.Forza2, c.Press1, c.Press2, c.Angoli};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], expected[i]) << "field " << i;
}

// The factor tells how many stored units make one display unit, so the shown value is the stored
// one divided by it: 3.048 m / 0.3048 = 10 ft. Composite types build theirs from the units they
// are made of. For kN/cm that is 101.97 / 0.01 = 10197, and 1019.7 / 10197 = 0.1. Angles, pure
// numbers and unknown types get 1.
TEST_F(Unita, ConvertsEveryTypeToItsDisplayUnit) {
  struct Case { const char* name; Choice choice; int type; double internal; double shown; };
  const Case cases[] = {
      {"m to ft", [](UNITCHOICE& u) { u.Lung1 = FT; }, LUNG1, 3.048, 10},
      {"m to inch", [](UNITCHOICE& u) { u.Lung1 = INCH; }, LUNG1, 0.254, 10},
      {"m to yard", [](UNITCHOICE& u) { u.Lung1 = YRD; }, LUNG1, 9.144, 10},
      {"cm to mm", [](UNITCHOICE& u) { u.Lung2 = MM; }, LUNG2, 2.5, 25},
      {"cm to m", [](UNITCHOICE& u) { u.Lung2 = M; }, LUNG2, 250, 2.5},
      {"mm to cm", [](UNITCHOICE& u) { u.Lung3 = CM; }, LUNG3, 25, 2.5},
      {"mm to inch", [](UNITCHOICE& u) { u.Lung3 = INCH; }, LUNG3, 25.4, 1},
      {"kg to kN uses 101.97", [](UNITCHOICE& u) { u.Forza1 = KN; }, FORZA1, 1019.7, 10},
      {"kg to N", [](UNITCHOICE& u) { u.Forza1 = N; }, FORZA1, 101.97, 1000},
      {"kg to MN", [](UNITCHOICE& u) { u.Forza1 = MN; }, FORZA1, 101970, 1},
      {"kg to T", [](UNITCHOICE& u) { u.Forza1 = T; }, FORZA1, 2500, 2.5},
      {"kg to lb", [](UNITCHOICE& u) { u.Forza1 = LB; }, FORZA1, 0.45359243, 1},
      {"kg to kips", [](UNITCHOICE& u) { u.Forza1 = KIPS; }, FORZA1, 453.59243, 1},
      {"T to kN", [](UNITCHOICE& u) { u.Forza2 = KN; }, FORZA2, 1.0197, 10},
      {"T to kg", [](UNITCHOICE& u) { u.Forza2 = KG; }, FORZA2, 2.5, 2500},
      {"kg/cm2 to kPa", [](UNITCHOICE& u) { u.Press1 = KPA; }, PRESS1, 0.10197, 10},
      {"kg/cm2 to MPa", [](UNITCHOICE& u) { u.Press1 = MPA; }, PRESS1, 10.197, 1},
      {"kg/cm2 to N/mm2", [](UNITCHOICE& u) { u.Press1 = NMMQ; }, PRESS1, 20.394, 2},
      {"kg/cm2 to kg/m2", [](UNITCHOICE& u) { u.Press1 = KGMQ; }, PRESS1, 1, 10000},
      {"kg/cm2 to T/m2", [](UNITCHOICE& u) { u.Press1 = TMQ; }, PRESS1, 1, 10},
      {"kg/cm2 to psi", [](UNITCHOICE& u) { u.Press1 = LBINQ; }, PRESS1, 0.070307, 1},
      {"kg/m2 to kPa", [](UNITCHOICE& u) { u.Press2 = KPA; }, PRESS2, 101.97, 1},
      {"kg/m2 to Pa", [](UNITCHOICE& u) { u.Press2 = PA; }, PRESS2, 1.0197, 10},
      {"kg/m2 to N/cm2", [](UNITCHOICE& u) { u.Press2 = NCMQ; }, PRESS2, 1019.7, 1},
      {"kg/m2 to psf", [](UNITCHOICE& u) { u.Press2 = LBFTQ; }, PRESS2, 4.88243, 1},
      {"kg/m to kN/cm", [](UNITCHOICE& u) { u.Forza1 = KN; u.Lung1 = CM; }, QLINEARE, 1019.7, 0.1},
      {"kg/m2 to kN/m2", [](UNITCHOICE& u) { u.Forza1 = KN; }, QAREA, 101.97, 1},
      {"kg/m2 to kg/cm2", [](UNITCHOICE& u) { u.Lung1 = CM; }, QAREA, 10000, 1},
      {"kgm to kNm", [](UNITCHOICE& u) { u.Forza1 = KN; }, MOMENTO, 101.97, 1},
      {"kgm to Tcm", [](UNITCHOICE& u) { u.Forza1 = T; u.Lung1 = CM; }, MOMENTO, 1000, 100},
      {"kg/m3 to kN/m3", [](UNITCHOICE& u) { u.Forza1 = KN; }, PESO, 1019.7, 10},
      {"kg/m3 to kg/cm3", [](UNITCHOICE& u) { u.Lung1 = CM; }, PESO, 1e6, 1},
      {"cm2 to mm2", [](UNITCHOICE& u) { u.Lung2 = MM; }, AREA, 1, 100},
      {"cm2 to m2", [](UNITCHOICE& u) { u.Lung2 = M; }, AREA, 10000, 1},
      {"m3 to cm3", [](UNITCHOICE& u) { u.Lung1 = CM; }, VOLUME, 1, 1e6},
      {"cm4 to mm4", [](UNITCHOICE& u) { u.Lung2 = MM; }, INERZIA, 1, 10000},
      {"cm3 to mm3", [](UNITCHOICE& u) { u.Lung2 = MM; }, WRES, 1, 1000},
      {"kg/cm to kN/mm", [](UNITCHOICE& u) { u.Forza1 = KN; u.Lung2 = MM; }, RIG_ASS, 1019.7, 1},
      {"kgm/deg to kgm/rad", [](UNITCHOICE& u) { u.Angoli = RAD; }, RIG_ROT, 1, 180 / std::numbers::pi},
      {"kgm/deg per percent is taken as per degree", [](UNITCHOICE& u) { u.Angoli = PERCENT; }, RIG_ROT, 7, 7},
      {"kg/cm3 to MPa/m", [](UNITCHOICE& u) { u.Press1 = MPA; u.Lung2 = M; }, WINKLER, 0.10197, 1},
      {"m2 to cm2", [](UNITCHOICE& u) { u.Lung1 = CM; }, AREA1, 1, 10000},
      {"angles never by factor", [](UNITCHOICE& u) { u.Angoli = RAD; }, ANGOLI, 30, 30},
      {"pure number", [](UNITCHOICE& u) { u.Lung1 = MM; }, UDIM, 3, 3},
      {"unknown type", [](UNITCHOICE& u) { u.Lung1 = MM; }, 21, 3, 3},
      {"negative type", [](UNITCHOICE& u) { u.Lung1 = MM; }, -1, 3, 3},
      {"composites ignore Forza2 and Press2",
       [](UNITCHOICE& u) { u.Forza2 = KN; u.Press2 = KPA; u.Lung3 = INCH; }, WINKLER, 5, 5},
  };
  for (const Case& c : cases) {
    Use(c.choice);
    // The cast lets the table pass numbers that name no type, such as 21 and -1, which must come
    // back with factor 1.
    const double shown = c.internal / GetUnitFactor(TipoUnita(c.type), 0);
    EXPECT_NEAR(shown, c.shown, std::abs(c.shown) * kRelTol) << c.name;
  }
}

// The decimals shown are the ones asked for plus the factor's power of ten, rounded to the
// nearest, and never below 0. Metres in feet: log10(0.3048) is about -0.52, so -1, and 2 decimals
// become 1. Kilograms in kN: log10(101.97) is about 2, so 1 decimal becomes 3. A bigger unit thus
// gains decimals and a smaller one loses them, which keeps about the same precision on screen.
TEST_F(Unita, DisplayDecimalsFollowTheFactorsPowerOfTen) {
  struct Case { const char* name; Choice choice; int type; int decimals; int shown; };
  const Case cases[] = {
      {"same unit", nullptr, LUNG1, 2, 2},
      {"m in cm", [](UNITCHOICE& u) { u.Lung1 = CM; }, LUNG1, 2, 0},
      {"m in mm", [](UNITCHOICE& u) { u.Lung1 = MM; }, LUNG1, 3, 0},
      {"negative sum is clamped", [](UNITCHOICE& u) { u.Lung1 = MM; }, LUNG1, 1, 0},
      {"cm in mm", [](UNITCHOICE& u) { u.Lung2 = MM; }, LUNG2, 2, 1},
      {"m in ft rounds 0.3048 to 0.1", [](UNITCHOICE& u) { u.Lung1 = FT; }, LUNG1, 2, 1},
      {"kg in kN", [](UNITCHOICE& u) { u.Forza1 = KN; }, FORZA1, 1, 3},
      {"kg in N", [](UNITCHOICE& u) { u.Forza1 = N; }, FORZA1, 2, 1},
      {"kg in lb rounds 0.45 to 1", [](UNITCHOICE& u) { u.Forza1 = LB; }, FORZA1, 2, 2},
      {"kg in kips rounds 453.6 to 1000", [](UNITCHOICE& u) { u.Forza1 = KIPS; }, FORZA1, 0, 3},
      {"kg/cm2 in Pa", [](UNITCHOICE& u) { u.Press1 = PA; }, PRESS1, 2, 0},
      {"kg/m2 in kPa", [](UNITCHOICE& u) { u.Press2 = KPA; }, PRESS2, 0, 2},
      {"cm4 in mm4", [](UNITCHOICE& u) { u.Lung2 = MM; }, INERZIA, 2, 0},
      {"kgm in kNm", [](UNITCHOICE& u) { u.Forza1 = KN; }, MOMENTO, 0, 2},
      {"angles keep decimals", [](UNITCHOICE& u) { u.Angoli = RAD; }, ANGOLI, 2, 2},
      {"negative decimals become 0", nullptr, ANGOLI, -1, 0},
      {"pure number keeps decimals", nullptr, UDIM, 3, 3},
      {"unknown type keeps decimals", nullptr, 99, 2, 2},
  };
  for (const Case& c : cases) {
    Use(c.choice);
    // A number the function cannot return, as its result is at least 0, so an output left
    // unwritten is caught.
    int shown = -99;
    GetUnitFactor(TipoUnita(c.type), c.decimals, &shown);
    EXPECT_EQ(shown, c.shown) << c.name;
  }
  // The output for the decimals is optional: null asks for the factor alone.
  EXPECT_EQ(GetUnitFactor(LUNG2, 2, nullptr), 1.0);
}

// ConvertAngle changes its argument in place, to the display unit with 1 and back to degrees with
// 0. Percent is 100 times the tangent, so 45 degrees give 100 and 30 give about 57.7.
TEST_F(Unita, AnglesConvertBothWays) {
  struct Case { const char* name; int angoli; double degrees; double shown; };
  const Case cases[] = {
      {"degrees", DEG, 30, 30},
      {"radians", RAD, 180, std::numbers::pi},
      {"radians of 45", RAD, 45, std::numbers::pi / 4},
      {"percent of 45", PERCENT, 45, 100},
      {"percent of -45", PERCENT, -45, -100},
      {"percent of 0", PERCENT, 0, 0},
      {"percent of 30", PERCENT, 30, 100 / std::sqrt(3.0)},
      {"any index above 1 is percent", 7, 45, 100},
  };
  for (const Case& c : cases) {
    UnitChoice.Angoli = c.angoli;
    double v = c.degrees;
    ConvertAngle(v, 1);
    EXPECT_NEAR(v, c.shown, 1e-12) << c.name << " to display";
    // The way back starts from the expected value, not from the result above, so an error in one
    // direction cannot cancel out in the other.
    v = c.shown;
    ConvertAngle(v, 0);
    EXPECT_NEAR(v, c.degrees, 1e-12) << c.name << " back";
  }
}

// The value is converted, then written with the adjusted decimals: 1000 kg / 101.97 is about
// 9.807, and 0 decimals become 2, hence "9.81". The limit of 1e15 also applies to the converted
// value: 1e11 kg/cm2 is below it but comes to about 9.8e15 in Pa and shows as "--". So do 90
// degrees in percent, whose computed tangent is huge but finite. Halves go away from zero here,
// unlike RoundInt, which takes -2.5 to -2.
TEST_F(Unita, FormatsInTheDisplayUnitWithAdjustedDecimals) {
  struct Case { const char* name; Choice choice; int type; double value; int decimals; const char* point; const char* comma; };
  const Case cases[] = {
      {"metres with defaults", nullptr, LUNG1, 2.5, 2, "2.50", "2,50"},
      {"metres shown in cm", [](UNITCHOICE& u) { u.Lung1 = CM; }, LUNG1, 2.5, 2, "250", "250"},
      {"metres shown in mm, never -2 decimals", [](UNITCHOICE& u) { u.Lung1 = MM; }, LUNG1, 1.5, 1, "1500", "1500"},
      {"1000 kg in kN", [](UNITCHOICE& u) { u.Forza1 = KN; }, FORZA1, 1000, 0, "9.81", "9,81"},
      {"kg in tonnes", [](UNITCHOICE& u) { u.Forza1 = T; }, FORZA1, 12345, 0, "12.345", "12,345"},
      {"45 degrees in percent", [](UNITCHOICE& u) { u.Angoli = PERCENT; }, ANGOLI, 45, 2, "100.00", "100,00"},
      {"45 degrees in radians", [](UNITCHOICE& u) { u.Angoli = RAD; }, ANGOLI, 45, 2, "0.79", "0,79"},
      {"degrees", nullptr, ANGOLI, 12.345, 1, "12.3", "12,3"},
      {"pure number", [](UNITCHOICE& u) { u.Lung1 = MM; }, UDIM, 3.14159, 2, "3.14", "3,14"},
      {"small negative shows no sign", nullptr, LUNG1, -0.001, 2, "0.00", "0,00"},
      {"half rounds away from zero", nullptr, UDIM, -2.5, 0, "-3", "-3"},
      // Past any wall's quantity, stored or once shown: a damaged file's value.
      {"past any quantity", nullptr, UDIM, 1.5e20, 2, "--", "--"},
      {"1e300 in cm", [](UNITCHOICE& u) { u.Lung1 = CM; }, LUNG1, -1e300, 2, "--", "--"},
      {"at the bound", nullptr, UDIM, 1e15, 2, "--", "--"},
      {"just below the bound", nullptr, UDIM, 999999999999999.0, 2, "999999999999999.00", "999999999999999,00"},
      {"past the bound once in Pa", [](UNITCHOICE& u) { u.Press1 = PA; }, PRESS1, 1e11, 0, "--", "--"},
      {"90 degrees in percent", [](UNITCHOICE& u) { u.Angoli = PERCENT; }, ANGOLI, 90, 2, "--", "--"},
      // A stress on a section that has none: shown as not computable, never "INF".
      {"infinite stress", [](UNITCHOICE& u) { u.Press1 = MPA; }, PRESS1, HUGE_VAL, 2, "--", "--"},
      {"minus infinity", nullptr, FORZA1, -HUGE_VAL, 0, "--", "--"},
      {"not a number in percent", [](UNITCHOICE& u) { u.Angoli = PERCENT; }, ANGOLI, NAN, 2, "--", "--"},
  };
  for (const Case& c : cases) {
    Use(c.choice);
    SetDecimalSeparator('.');
    EXPECT_EQ(FormatInUnit(c.value, TipoUnita(c.type), c.decimals), c.point) << c.name;
    // No other call is needed after a change of separator, as the next formatted number already
    // uses it.
    SetDecimalSeparator(',');
    EXPECT_EQ(FormatInUnit(c.value, TipoUnita(c.type), c.decimals), c.comma) << c.name;
  }
}

// A factor beside its verdict: a failing one never reads as the required
// factor (nor past it), whatever the separator; a passing one keeps two
// decimals.
TEST_F(Unita, AFailingFactorNeverReadsAsTheRequiredOne) {
  struct Case { const char* name; double fs; double richiesto; const char* point; const char* comma; };
  // A failing factor gets more decimals until its text falls below the required one: 1.1496
  // against 1.15 reads 1.15 with two and 1.150 with three, so four are used. At six decimals the
  // digits are cut instead, since 0.9999999 would round to 1.000000. 0.994 already reads 0.99 and
  // needs no more than two.
  const Case cases[] = {
      {"failing by 0.0029", 0.9971, 1.0, "0.997", "0,997"},
      {"failing by half a hundredth rounds up at two", 0.995, 1.0, "0.995", "0,995"},
      {"failing below the rounding", 0.994, 1.0, "0.99", "0,99"},
      {"equal passes with two", 1.0, 1.0, "1.00", "1,00"},
      {"passing just over", 1.004, 1.0, "1.00", "1,00"},
      {"failing by a millionth is cut, not rounded", 0.9999999, 1.0, "0.999999", "0,999999"},
      {"a required factor of 1.15", 1.1496, 1.15, "1.1496", "1,1496"},
      {"not computed", NAN, 1.0, "--", "--"},
      {"a damaged file's", 1e300, 1.0, "--", "--"},
  };
  for (const Case& c : cases) {
    SetDecimalSeparator('.');
    EXPECT_EQ(FormatFattore(c.fs, c.richiesto), c.point) << c.name;
    SetDecimalSeparator(',');
    EXPECT_EQ(FormatFattore(c.fs, c.richiesto), c.comma) << c.name;
  }
}

TEST_F(Unita, LabelsWithTheDefaults) {
  // Indexed by the type's number, so the entries must keep the order of the types. The empty one
  // belongs to the pure number.
  const char* const expected[] = {
      "[m]", "[cm]", "[mm]", "[kg]", "[T]", "[kg/cmq]", "[kg/mq]", "[°]", "", "[kg/m]", "[kg/mq]",
      "[kgm]", "[kg/mc]", "[cmq]", "[mc]", "[cm^4]", "[cm^3]", "[kg/cm]", "[kgm/°]", "[kg/cmq/cm]", "[mq]"};
  for (int t = 0; t <= AREA1; ++t) {
    EXPECT_EQ(UnitLabel(TipoUnita(t)), expected[t]) << "type " << t;
    const std::string symbol = UnitSymbol(TipoUnita(t));
    // The symbol is the label without its brackets. The empty case is kept apart because adding
    // brackets to it would give "[]" and not the empty label.
    EXPECT_EQ(symbol.empty() ? "" : "[" + symbol + "]", expected[t]) << "type " << t;
  }
  // 21 is the first number past the table above and -1 lies before it: both give an empty text.
  EXPECT_EQ(UnitLabel(TipoUnita(21)), "");
  EXPECT_EQ(UnitSymbol(TipoUnita(-1)), "");
}

// All eight groups are set away from their defaults, so a composite label that took its unit from
// the wrong group would show. The moment uses Forza1 with Lung1, the axial stiffness Forza1 with
// Lung2, and WINKLER Press1 with Lung2.
TEST_F(Unita, LabelsFollowTheChoiceAtEachCall) {
  UnitChoice.Forza1 = KN;
  UnitChoice.Lung1 = CM;
  UnitChoice.Lung2 = MM;
  UnitChoice.Lung3 = INCH;
  UnitChoice.Forza2 = KIPS;
  UnitChoice.Press1 = MPA;
  UnitChoice.Press2 = LBFTQ;
  UnitChoice.Angoli = PERCENT;
  struct Case { int type; const char* label; };
  const Case cases[] = {
      {LUNG1, "[cm]"},       {LUNG2, "[mm]"},      {LUNG3, "[inch]"},    {FORZA1, "[kN]"},
      {FORZA2, "[Kips]"},    {PRESS1, "[MPa]"},    {PRESS2, "[lb/ftq]"}, {ANGOLI, "[%]"},
      {QLINEARE, "[kN/cm]"}, {QAREA, "[kN/cmq]"},  {MOMENTO, "[kNcm]"},  {PESO, "[kN/cmc]"},
      {AREA, "[mmq]"},       {VOLUME, "[cmc]"},    {INERZIA, "[mm^4]"},  {WRES, "[mm^3]"},
      {RIG_ASS, "[kN/mm]"},  {RIG_ROT, "[kNcm/%]"}, {WINKLER, "[MPa/mm]"}, {AREA1, "[cmq]"},
  };
  for (const Case& c : cases) EXPECT_EQ(UnitLabel(TipoUnita(c.type)), c.label) << "type " << c.type;
  EXPECT_EQ(UnitSymbol(RIG_ASS), "kN/mm");

  // Only the field is written, with no call to refresh anything: the next request for a symbol
  // must already see it.
  UnitChoice.Angoli = RAD;
  EXPECT_EQ(UnitSymbol(ANGOLI), "rad");
}

// An index outside its group counts as the unit the quantity is stored in, hence factor 1 and the
// labels in kg, m and cm. Press1 = 10 is the nearest bad value, one past the last pressure unit.
// Angles differ: any index above 1 means percent, and a negative one means degrees.
TEST_F(Unita, DamagedChoiceFallsBackInsteadOfReadingPastTheTables) {
  UnitChoice.Lung1 = 99;
  UnitChoice.Lung2 = -5;
  UnitChoice.Forza1 = -3;
  UnitChoice.Press1 = 10;
  UnitChoice.Angoli = 7;
  EXPECT_EQ(GetUnitFactor(LUNG1, 0), 1.0);
  EXPECT_EQ(GetUnitFactor(LUNG2, 0), 1.0);
  EXPECT_EQ(GetUnitFactor(PRESS1, 0), 1.0);
  // Holds although the angle index reads as percent, because rotational stiffness per percent is
  // taken as per degree.
  EXPECT_EQ(GetUnitFactor(RIG_ROT, 0), 1.0);
  EXPECT_EQ(UnitLabel(MOMENTO), "[kgm]");
  EXPECT_EQ(UnitLabel(WINKLER), "[kg/cmq/cm]");
  EXPECT_EQ(UnitLabel(ANGOLI), "[%]");
  UnitChoice.Angoli = -1;
  EXPECT_EQ(UnitLabel(ANGOLI), "[°]");
  double v = 45;
  // With the index still at -1 the angle counts as degrees, so the value has to come back
  // unchanged.
  ConvertAngle(v, 1);
  EXPECT_EQ(v, 45.0);
}

}  // namespace test_Zu_unita
