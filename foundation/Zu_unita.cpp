/*
 * Converts values between the fixed internal units and the display units chosen in UnitChoice, and
 * turns them into text. Tables give the factors of the basic units, and Factor combines them for
 * compound quantities, while UnitSymbol builds the matching label from the same choices.
 * Formatting checks the magnitude, converts, then checks again, because a conversion can push a
 * value past the printable limit. Angles take their own path, since percent is a slope and not a
 * multiple of degrees.
 */
#include "foundation/Zu_unita.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "foundation/Zu_formato.h"

UNITCHOICE UnitChoice;

namespace {

constexpr double kPi = 3.141592653589793;

// The label order is also the column order of the factor tables below. A unit added or moved here
// must be added or moved there, or values would be shown under the wrong label.
constexpr std::array<std::string_view, 6> kLengthLabels = {"m", "cm", "mm", "Yrd", "ft", "inch"};
constexpr std::array<std::string_view, 7> kForceLabels = {"kg", "T", "kN", "N", "MN", "lb", "Kips"};
constexpr std::array<std::string_view, 10> kPressureLabels = {
    "kg/cmq", "kg/mq", "T/mq", "N/cmq", "N/mmq", "Pa", "kPa", "MPa", "lb/inchq", "lb/ftq"};
constexpr std::array<std::string_view, 3> kAngleLabels = {"°", "rad", "%"};

// Internal units (row) per display unit (column). A kilonewton is 101.97 kg
// here, not 101.9716: stored projects and printed reports were made with it.
constexpr double kLength[3][6] = {
    {1, 0.01, 0.001, 0.9144, 0.3048, 0.0254},
    {100, 1, 0.1, 91.44, 30.48, 2.54},
    {1000, 10, 1, 914.4, 304.8, 25.4},
};
// The rows are kilograms and tonnes, so the second is the first divided by 1000: 1 kN is 101.97 kg
// or 0.10197 T.
constexpr double kForce[2][7] = {
    {1, 1000, 101.97, 0.10197, 101970, 0.45359243, 453.59243},
    {0.001, 1, 0.10197, 0.00010197, 101.97, 0.00045359243, 0.45359243},
};
// The rows are kg/cm2 and kg/m2, so the second is 10000 times the first: 1 kPa is 0.010197 or
// 101.97.
constexpr double kPressure[2][10] = {
    {1, 0.0001, 0.1, 0.10197, 10.197, 0.000010197, 0.010197, 10.197, 0.070307, 0.000488243},
    {10000, 1, 1000, 1019.7, 101970, 0.10197, 101.97, 101970, 703.07, 4.88243},
};
// Percent has factor 1: it only serves stiffnesses per angle, where a percent
// is taken as a degree; angles themselves go through the slope rule.
constexpr double kAngle[3] = {1, kPi / 180, 1};

constexpr int kPercent = 2;

// A choice read from a damaged project must not index past a table. Each
// field's default is the unit of its own table row, so `fallback` is the row.
int InGroup(std::int32_t index, std::size_t count, int fallback) {
  return (index >= 0 && std::size_t(index) < count) ? int(index) : fallback;
}

int LengthIndex(std::int32_t index, int fallback) { return InGroup(index, kLengthLabels.size(), fallback); }
int ForceIndex(std::int32_t index, int fallback) { return InGroup(index, kForceLabels.size(), fallback); }
int PressureIndex(std::int32_t index, int fallback) { return InGroup(index, kPressureLabels.size(), fallback); }
// Unlike the other groups, a too large index is clamped to percent and a negative one means
// degrees.
int AngleIndex(std::int32_t index) { return index < 0 ? 0 : std::min<int>(index, kPercent); }

// For L, F and P the fallback column equals the row, where the factor is 1, so a bad choice leaves
// the value in its internal unit.
double L(int row, std::int32_t choice) { return kLength[row][LengthIndex(choice, row)]; }
double F(int row, std::int32_t choice) { return kForce[row][ForceIndex(choice, row)]; }
double P(int row, std::int32_t choice) { return kPressure[row][PressureIndex(choice, row)]; }

std::string Length(std::int32_t choice, int fallback) { return std::string(kLengthLabels[LengthIndex(choice, fallback)]); }
std::string Force(std::int32_t choice, int fallback) { return std::string(kForceLabels[ForceIndex(choice, fallback)]); }
std::string Pressure(std::int32_t choice, int fallback) { return std::string(kPressureLabels[PressureIndex(choice, fallback)]); }
std::string Angle(std::int32_t choice) { return std::string(kAngleLabels[AngleIndex(choice)]); }

double Factor(TipoUnita type) {
  const UNITCHOICE& u = UnitChoice;
  const double m = L(0, u.Lung1);
  const double cm = L(1, u.Lung2);
  const double kg = F(0, u.Forza1);
  switch (type) {
    case LUNG1: return m;
    case LUNG2: return cm;
    case LUNG3: return L(2, u.Lung3);
    case FORZA1: return kg;
    case FORZA2: return F(1, u.Forza2);
    case PRESS1: return P(0, u.Press1);
    case PRESS2: return P(1, u.Press2);
    // Compound factors repeat the division or product once per power of the unit. With kN and cm
    // chosen, a load per area gives 101.97 / 0.01 / 0.01 = 1019700 kg/m2 per kN/cm2.
    case QLINEARE: return kg / m;
    case QAREA: return kg / m / m;
    case MOMENTO: return m * kg;
    case PESO: return kg / m / m / m;
    case AREA: return cm * cm;
    case VOLUME: return m * m * m;
    case INERZIA: return cm * cm * cm * cm;
    case WRES: return cm * cm * cm;
    case RIG_ASS: return kg / cm;
    // kAngle holds display units per degree, the inverse sense of the other tables, because the
    // angle is in the denominator: 1 kg m per degree divided by pi / 180 shows as about 57.3 kg m
    // per radian.
    case RIG_ROT: return m * kg * kAngle[AngleIndex(u.Angoli)];
    case WINKLER: return P(0, u.Press1) / cm;
    case AREA1: return m * m;
    default: return 1;  // ANGOLI, UDIM and unknown types
  }
}

}  // namespace

void SetDefaultUnits(UNITCHOICE& choice) { choice = UNITCHOICE{}; }

double GetUnitFactor(TipoUnita type, int decimals, int* displayDecimals) {
  const double f = Factor(type);
  if (displayDecimals) {
    // Adding 0.5 before floor rounds the power of ten to the nearest, also for negative ones: for
    // kPa log10(0.010197) is about -1.99, which gives -2, so 2 internal decimals become 0. The
    // table factors are positive, so the logarithm is finite.
    const int d = decimals + int(std::floor(std::log10(f) + 0.5));
    *displayDecimals = d >= 1 ? d : 0;
  }
  return f;
}

void ConvertAngle(double& value, int toDisplay) {
  const int c = AngleIndex(UnitChoice.Angoli);
  if (toDisplay) {
    // Percent uses the tangent: 45 degrees become 100, and the arctangent below turns 100 back
    // into 45.
    value = c == kPercent ? 100 * std::tan(value * kPi / 180) : value * kAngle[c];
  } else {
    value = c == kPercent ? std::atan(value / 100) * 180 / kPi : value / kAngle[c];
  }
}

// A comparison with NaN is false and infinity exceeds the limit, so this one test rejects both.
bool Stampabile(double value) { return std::fabs(value) < kMassimoStampabile; }

std::string NumeroFisso(double value, int decimals, std::string_view altrimenti) {
  if (!Stampabile(value)) return std::string(altrimenti);
  // Below kMassimoStampabile: 16 integer digits, a sign, a point, 17 decimals.
  char buf[40];
  // The clamp on decimals bounds the length of the text, so the buffer suffices and the error code
  // needs no test.
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, std::clamp(decimals, 0, 17));
  return std::string(buf, r.ptr);
}

std::string FormatMostrato(double value, int precision, int decimals) {
  return Stampabile(value) ? FormatFixed(value, precision, decimals) : kNumeroNonCalcolabile;
}

std::string FormatInUnit(double value, TipoUnita type, int decimals) {
  constexpr int kPrecision = 15;
  if (!Stampabile(value)) return kNumeroNonCalcolabile;
  int shown = decimals;
  if (type == ANGOLI)
    ConvertAngle(value, 1);
  else
    value /= GetUnitFactor(type, decimals, &shown);
  // Tested again after conversion: 1e14 kg/cm2 passes the first test, but in Pa it is near 1e19
  // and shows as the placeholder. So does 90 degrees in percent, whose computed tangent is huge
  // but finite.
  return Stampabile(value) ? FormatFixed(value, kPrecision, shown) : kNumeroNonCalcolabile;
}

std::string FormatFattore(double fs, double richiesto) {
  constexpr int kDecimali = 2;
  constexpr int kDecimaliMassimi = 6;
  // The negated comparison also sends a NaN requirement this way, to plain two-decimal text.
  if (!std::isfinite(fs) || !(fs < richiesto)) return FormatInUnit(fs, UDIM, kDecimali);
  // Judged on the text itself, so its own rounding decides.
  for (int d = kDecimali; d <= kDecimaliMassimi; ++d) {
    std::string testo = FormatInUnit(fs, UDIM, d);
    const std::optional<double> letto = ParseNumber(testo);
    // With 1.2996 against 1.3, two and three decimals read back as 1.3 and are refused; four give
    // 1.2996, which is returned.
    if (letto && *letto < richiesto) return testo;
  }
  const double scala = std::pow(10.0, kDecimaliMassimi);
  // Reached when even six decimals round up: 1.29999999 against 1.3 is cut to 1.299999.
  return FormatInUnit(std::floor(fs * scala) / scala, UDIM, kDecimaliMassimi);
}

std::string UnitSymbol(TipoUnita type) {
  const UNITCHOICE& u = UnitChoice;
  // The fallbacks must equal the rows used in Factor, so that a damaged choice gives a label and a
  // number in the same unit. The suffixes q and c mark square and cube: kN and m give "kN/mq" for
  // a load per area.
  switch (type) {
    case LUNG1: return Length(u.Lung1, 0);
    case LUNG2: return Length(u.Lung2, 1);
    case LUNG3: return Length(u.Lung3, 2);
    case FORZA1: return Force(u.Forza1, 0);
    case FORZA2: return Force(u.Forza2, 1);
    case PRESS1: return Pressure(u.Press1, 0);
    case PRESS2: return Pressure(u.Press2, 1);
    case ANGOLI: return Angle(u.Angoli);
    case QLINEARE: return Force(u.Forza1, 0) + "/" + Length(u.Lung1, 0);
    case QAREA: return Force(u.Forza1, 0) + "/" + Length(u.Lung1, 0) + "q";
    case MOMENTO: return Force(u.Forza1, 0) + Length(u.Lung1, 0);
    case PESO: return Force(u.Forza1, 0) + "/" + Length(u.Lung1, 0) + "c";
    case AREA: return Length(u.Lung2, 1) + "q";
    case VOLUME: return Length(u.Lung1, 0) + "c";
    case INERZIA: return Length(u.Lung2, 1) + "^4";
    case WRES: return Length(u.Lung2, 1) + "^3";
    case RIG_ASS: return Force(u.Forza1, 0) + "/" + Length(u.Lung2, 1);
    case RIG_ROT: return Force(u.Forza1, 0) + Length(u.Lung1, 0) + "/" + Angle(u.Angoli);
    case WINKLER: return Pressure(u.Press1, 0) + "/" + Length(u.Lung2, 1);
    case AREA1: return Length(u.Lung1, 0) + "q";
    default: return {};  // UDIM and unknown types
  }
}

std::string UnitLabel(TipoUnita type) {
  std::string symbol = UnitSymbol(type);
  // An empty symbol is returned as it is, so a pure number gets no empty brackets.
  return symbol.empty() ? symbol : "[" + symbol + "]";
}
