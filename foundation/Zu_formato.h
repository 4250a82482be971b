#pragma once
// Text of numbers shown to and typed by people.
//
// Shown numbers use one decimal separator, a setting of this unit: by default
// the one of the user's locale, read once without touching the process's
// locale (which stays "C" for numeric formatting, so that files keep ".").
// Files, DXF, RTF and CSV never go through here: they always write ".".
//
// Formatting works on the shortest decimal text that reads back as the same
// double (what the program would print for it), and rounds that text half away
// from zero: 2.5 with 0 decimals is 3, 1.005 with 2 decimals is 1.01.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The decimal separator of shown numbers: '.' or ','.
char DecimalSeparator();
// Sets the separator; anything other than ',' means '.'.
void SetDecimalSeparator(char separator);

// Fixed notation without thousands separator: the value rounded to `decimals`
// places (0..18, clamped), but to no more than `precision` significant digits
// (1..17, clamped), with zeros padding the decimals. A value that rounds to
// more than `precision` integer digits comes out in exponent notation with its
// mantissa's trailing zeros dropped ("1.5E+20"). A result that rounds to zero
// has no minus sign. Non-finite values give "NAN", "INF" or "-INF".
std::string FormatFixed(double value, int precision, int decimals);

// Exponent notation "-d.dddE+dd": `precision` significant digits (1..17,
// clamped; with 1 there is no decimal separator), then "E", the exponent's
// sign and at least `exponentDigits` (0..4, clamped) digits.
std::string FormatExponent(double value, int precision, int exponentDigits);

// The general format: the value rounded to `precision` significant digits
// (1..17, clamped), trailing zeros and a bare separator dropped. Fixed
// notation while the value has at most `precision` integer digits and is at
// least 1E-5 in magnitude; otherwise "d.dddE20" / "d.dddE-10", the exponent
// signed only when negative. Zero is "0"; non-finite values as FormatFixed.
std::string FormatGeneral(double value, int precision);

// Reads a complete number: optional blanks, sign, digits with at most one
// decimal separator ('.' and ',' are both accepted whatever the setting),
// optional exponent ("e" or "E", optional sign, digits), optional blanks.
// Empty text, anything else, and numbers beyond the range of a double give
// nothing; "inf" and "nan" are not numbers here.
std::optional<double> ParseNumber(std::string_view text);

// Reads a complete int32 written as an optional sign and decimal digits,
// nothing else (no blanks, no separator, no exponent). Empty text, a lone
// sign and values beyond the int32 range give nothing.
std::optional<std::int32_t> ParseInt32(std::string_view text);

// An integer typed by the user, as the platform's integer conversion reads
// it: optional blanks before, an optional sign, decimal digits and nothing
// after. Nothing when it is not one or when its size passes the int32 range,
// so that "abc" gives the caller its conversion message to show.
std::optional<long long> Intero(std::string_view testo);
