#pragma once
// Units of measure: the user's choice of display units, their labels, and the
// conversion and text of values between internal and display units.
// Lives in the foundation target, not with the controls, because the drawing
// context writes values in display units too.
//
// The model keeps every quantity in a fixed internal unit; a value in display
// units is the internal value divided by the factor (internal units per
// display unit). Every call reads the global UnitChoice afresh: nothing is
// cached, so a changed choice shows at the next conversion.

#include <cstdint>
#include <string>
#include <string_view>

// The kind of a value. Stored and passed as a plain int32: a value outside the
// members converts with factor 1 and has no label.
enum TipoUnita : std::int32_t {
  LUNG1 = 0,     // m
  LUNG2 = 1,     // cm
  LUNG3 = 2,     // mm
  FORZA1 = 3,    // kg
  FORZA2 = 4,    // tonne
  PRESS1 = 5,    // kg/cm2
  PRESS2 = 6,    // kg/m2
  ANGOLI = 7,    // degree; converted by ConvertAngle, never by a factor
  UDIM = 8,      // pure number
  QLINEARE = 9,  // kg/m
  QAREA = 10,    // kg/m2
  MOMENTO = 11,  // kg m
  PESO = 12,     // kg/m3
  AREA = 13,     // cm2
  VOLUME = 14,   // m3
  INERZIA = 15,  // cm4
  WRES = 16,     // cm3
  RIG_ASS = 17,  // kg/cm
  RIG_ROT = 18,  // kg m per degree
  WINKLER = 19,  // kg/cm2 per cm
  AREA1 = 20,    // m2
};

// The chosen display units: each field indexes its group of labels
// (lengths m, cm, mm, Yrd, ft, inch; forces kg, T, kN, N, MN, lb, Kips;
// pressures kg/cmq, kg/mq, T/mq, N/cmq, N/mmq, Pa, kPa, MPa, lb/inchq, lb/ftq;
// angles degrees, radians, percent). Stored with the project in this order.
// An index outside its group reads as the field's default, except that any
// angle index above 1 means percent.
struct UNITCHOICE {
  std::int32_t Lung1 = 0;
  std::int32_t Lung2 = 1;
  std::int32_t Lung3 = 2;
  std::int32_t Forza1 = 0;
  std::int32_t Forza2 = 1;
  std::int32_t Press1 = 0;
  std::int32_t Press2 = 1;
  std::int32_t Angoli = 0;

  friend bool operator==(const UNITCHOICE&, const UNITCHOICE&) = default;
};

// The display units of the whole program; starts with the defaults.
extern UNITCHOICE UnitChoice;

// Fills `choice` with the defaults: m, cm, mm, kg, T, kg/cmq, kg/mq, degrees.
void SetDefaultUnits(UNITCHOICE& choice);

// Internal units per display unit of `type` (1 for ANGOLI, UDIM and unknown
// types). When `displayDecimals` is given it receives the decimals to show a
// value kept with `decimals` internal decimals: decimals + the factor's
// power of ten rounded half up, never below 0 (m with 3 decimals shows mm
// with 0; kg with 1 shows kN with 3).
double GetUnitFactor(TipoUnita type, int decimals, int* displayDecimals = nullptr);

// Converts an angle in place: from internal degrees to the display unit when
// `toDisplay` is nonzero, back to degrees otherwise. Percent is the slope
// 100 tan(angle); it is undefined at +-90 degrees.
void ConvertAngle(double& value, int toDisplay);

// What FormatInUnit shows for a value that is not a number.
inline constexpr const char* kNumeroNonCalcolabile = "--";

// The least magnitude a document no longer prints as a number. Every input
// range of the program ends below 1e9 and no quantity or cost summed from
// them comes near 1e15, while at 1e15 a double no longer holds the units and
// decimals printed (FormatInUnit's 15 digits would turn to exponent form): a
// value this large comes only from a damaged or hand-written file.
inline constexpr double kMassimoStampabile = 1e15;

// Whether a document prints `value` as a number: finite and below
// kMassimoStampabile in magnitude. The one rule of every number in the
// report, the summary, the filing, the bill and the phases' descriptions.
bool Stampabile(double value);

// `value` in fixed notation with `decimals` decimals (0..17) and ".", as
// printf's %.Nf in the C locale, for documents and files; `altrimenti` for a
// value that is not Stampabile.
std::string NumeroFisso(double value, int decimals, std::string_view altrimenti = kNumeroNonCalcolabile);

// `value` as FormatFixed writes it for people (a window, a drawing's label)
// with its own `precision` and `decimals`, or kNumeroNonCalcolabile for a
// value that is not Stampabile: the documents' rule, on screen.
std::string FormatMostrato(double value, int precision, int decimals);

// The value (internal units) in the display unit of `type`, fixed notation
// with the display decimals for `decimals` internal ones and the decimal
// separator of shown numbers. A value that is not Stampabile, before or
// after its conversion (an infinite or NaN stress on a section that has
// none, a damaged file's 1e300), is kNumeroNonCalcolabile, never a number.
std::string FormatInUnit(double value, TipoUnita type, int decimals);

// A safety factor shown beside its verdict, against the required factor
// `richiesto`: two decimals, more (up to six) where two would round a
// failing factor (below `richiesto`) up to the required one, so that a
// failure never reads as the factor that passes; past six decimals it is
// cut rather than rounded. Non-finite values as FormatInUnit.
std::string FormatFattore(double fs, double richiesto);

// The display unit of `type` in square brackets ("[kN/cm]"), empty for UDIM
// and unknown types.
std::string UnitLabel(TipoUnita type);

// The display unit of `type` without brackets ("kN/cm"), empty for UDIM and
// unknown types.
std::string UnitSymbol(TipoUnita type);
