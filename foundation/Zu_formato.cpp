/*
 * Turns doubles into text for display and typed text back into numbers. The formatters share one
 * route: non-finite values leave early, ToDecimal breaks the value into decimal digits,
 * RoundDigits shortens them, and the text is laid out from those digits with no more arithmetic on
 * the double. They read the separator through DecimalSeparator, from a single static. The parsers
 * do not consult it, since they check the text on their own terms.
 */
#include "foundation/Zu_formato.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>
#include <stdexcept>
#include <system_error>

namespace {

// A finite double as decimal digits: value = 0.digits x 10^pointPos, so
// pointPos is the number of integer digits. No trailing zeros; zero has none.
struct Decimal {
  bool negative = false;
  std::string digits;
  int pointPos = 0;
};

// 1234.5 prints as "1.2345e+03", giving digits "12345" and pointPos 4. Zero loses its only digit
// but gets pointPos 1, so callers test digits.empty() before they rely on pointPos.
Decimal ToDecimal(double value) {
  char buf[40];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  const std::string_view text(buf, std::size_t(res.ptr - buf));
  Decimal d;
  const std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c == '-') d.negative = true;
    if (c >= '0' && c <= '9') d.digits += c;
  }
  d.pointPos = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the next one.
void RoundDigits(Decimal& d, int keep) {
  if (keep >= int(d.digits.size())) return;
  // The cut lies left of the place before the first digit, so the value is under half a unit
  // there: 0.004 to 1 decimal has pointPos -2 and keep -1.
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[std::size_t(keep)] >= '5';
  d.digits.resize(std::size_t(keep));
  if (up) {
    while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
    // Each kept digit was a 9, or keep was 0, so the carry makes a new leading 1: 9.99 to two
    // digits becomes "1" with pointPos 2, which is 10.
    if (d.digits.empty()) {
      d.digits.push_back('1');
      ++d.pointPos;
    } else {
      ++d.digits.back();
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// The digit at place i, counted from the first significant one; any place
// outside the stored digits is a zero.
char DigitAt(const Decimal& d, int i) {
  return (i >= 0 && i < int(d.digits.size())) ? d.digits[std::size_t(i)] : '0';
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

std::string Sign(const Decimal& d) { return (d.negative && !d.digits.empty()) ? "-" : ""; }

// "d.dddE+xx" from the digits as they are, padded to `mantissaDigits`.
std::string ExponentText(const Decimal& d, int mantissaDigits, int exponentDigits) {
  std::string out = Sign(d);
  out += DigitAt(d, 0);
  if (mantissaDigits > 1) out += DecimalSeparator();
  for (int i = 1; i < mantissaDigits; ++i) out += DigitAt(d, i);
  const int exponent = d.digits.empty() ? 0 : d.pointPos - 1;
  out += exponent < 0 ? "E-" : "E+";
  std::string e = std::to_string(std::abs(exponent));
  if (int(e.size()) < exponentDigits) e.insert(0, std::size_t(exponentDigits) - e.size(), '0');
  return out + e;
}

char LocaleSeparator() {
  try {
    return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point() == ',' ? ',' : '.';
  } catch (const std::runtime_error&) {
    return '.';  // the user's locale is not installed
  }
}

// The locale is read on the first call, even when that call comes from SetDecimalSeparator, which
// then writes its choice through the returned reference.
char& Separator() {
  static char separator = LocaleSeparator();
  return separator;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Copies a run of digits from text[pos] on; returns how many.
std::size_t TakeDigits(std::string_view text, std::size_t& pos, std::string& out) {
  std::size_t n = 0;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++n) out += text[pos];
  return n;
}

void SkipBlanks(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
}

}  // namespace

char DecimalSeparator() { return Separator(); }

void SetDecimalSeparator(char separator) { Separator() = separator == ',' ? ',' : '.'; }

std::string FormatFixed(double value, int precision, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  precision = std::clamp(precision, 1, 17);
  decimals = std::clamp(decimals, 0, 18);
  Decimal d = ToDecimal(value);
  // pointPos + decimals counts the digits down to the last shown decimal: 1.005 with 2 decimals
  // has pointPos 1 and keeps 3 digits of "1005", giving "101".
  RoundDigits(d, std::min(precision, d.pointPos + decimals));
  // Tested after rounding because a carry can add an integer digit: 999.9 with precision 3 and 1
  // decimal becomes "1" with pointPos 4 and prints as "1E+03".
  if (!d.digits.empty() && d.pointPos > precision) return ExponentText(d, int(d.digits.size()), 2);
  std::string out = Sign(d);
  if (d.digits.empty() || d.pointPos <= 0) out += '0';
  for (int i = 0; i < d.pointPos && !d.digits.empty(); ++i) out += DigitAt(d, i);
  if (decimals > 0) out += DecimalSeparator();
  // Below 0.1 this start is negative and DigitAt supplies the zeros: 0.05 has pointPos -1, so
  // places -1 and 0 give "05".
  const int first = d.digits.empty() ? 0 : d.pointPos;
  for (int i = 0; i < decimals; ++i) out += d.digits.empty() ? '0' : DigitAt(d, first + i);
  return out;
}

std::string FormatExponent(double value, int precision, int exponentDigits) {
  if (!std::isfinite(value)) return NonFinite(value);
  precision = std::clamp(precision, 1, 17);
  Decimal d = ToDecimal(value);
  RoundDigits(d, precision);
  return ExponentText(d, precision, std::clamp(exponentDigits, 0, 4));
}

std::string FormatGeneral(double value, int precision) {
  if (!std::isfinite(value)) return NonFinite(value);
  precision = std::clamp(precision, 1, 17);
  Decimal d = ToDecimal(value);
  RoundDigits(d, precision);
  if (d.digits.empty()) return "0";
  const int count = int(d.digits.size());
  std::string out = Sign(d);
  // Below 1E-5 the first significant digit lies past the fifth decimal.
  if (d.pointPos > precision || d.pointPos < -4) {
    out += d.digits[0];
    if (count > 1) out += DecimalSeparator() + d.digits.substr(1);
    return out + "E" + std::to_string(d.pointPos - 1);
  }
  if (d.pointPos <= 0) {
    out += '0';
    out += DecimalSeparator();
    out += std::string(std::size_t(-d.pointPos), '0') + d.digits;
    return out;
  }
  // Runs to whichever is longer: 1200 is "12" with pointPos 4 and gets two filler zeros and no
  // separator, while 12.5 is "125" with pointPos 2 and gets its separator before the third digit.
  for (int i = 0; i < std::max(count, d.pointPos); ++i) {
    if (i == d.pointPos) out += DecimalSeparator();
    out += DigitAt(d, i);
  }
  return out;
}

// Rewrites the text into `number` in the form from_chars takes, with '.' as separator and no
// leading '+', and checks the grammar on the way.
std::optional<double> ParseNumber(std::string_view text) {
  std::size_t pos = 0;
  std::string number;
  SkipBlanks(text, pos);
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    if (text[pos] == '-') number += '-';
    ++pos;
  }
  std::size_t mantissa = TakeDigits(text, pos, number);
  if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
    number += '.';
    ++pos;
    mantissa += TakeDigits(text, pos, number);
  }
  if (mantissa == 0) return std::nullopt;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    number += 'e';
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) number += text[pos++];
    if (TakeDigits(text, pos, number) == 0) return std::nullopt;
  }
  SkipBlanks(text, pos);
  // A second separator stops the scan early, so "1.234,5" is refused here instead of being read as
  // 1.234.
  if (pos != text.size()) return std::nullopt;
  double value = 0;
  const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
  if (res.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // from_chars takes a '-' but no '+', so the plus is removed by hand; requiring a digit next
    // keeps "+-5" out.
    if (text.empty() || !IsDigit(text.front())) return std::nullopt;
  }
  std::int32_t value = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<long long> Intero(std::string_view testo) {
  std::size_t i = 0;
  while (i < testo.size() && testo[i] == ' ') ++i;
  bool negativo = false;
  if (i < testo.size() && (testo[i] == '-' || testo[i] == '+')) negativo = testo[i++] == '-';
  if (i == testo.size()) return std::nullopt;
  long long v = 0;
  for (; i < testo.size(); ++i) {
    if (!IsDigit(testo[i])) return std::nullopt;
    v = v * 10 + (testo[i] - '0');
    // Checking after each digit keeps v small enough that the next v * 10 + 9 cannot overflow. The
    // limit applies to the size before the sign, so -2147483648, which ParseInt32 accepts, gives
    // nothing.
    if (v > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  }
  return negativo ? -v : v;
}
