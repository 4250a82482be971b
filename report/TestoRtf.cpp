/*
 * Takes report text to file bytes in two steps, in this order: TestoRtf escapes outside text while
 * it is still UTF-8, then CodificaRtf decodes the finished fragment and picks a byte or an escape
 * for each non-ASCII character. Escaping a fragment that is already built would print its control
 * words as text.
 */
#include "report/TestoRtf.h"

#include <cstdint>

#include "platform/Zu_cp1252.h"

namespace {

void AppendUnicode(std::string& out, std::uint16_t unita) {
  // RTF reads the parameter as a signed 16-bit number.
  out += "\\u";
  out += std::to_string(static_cast<std::int16_t>(unita));
  out += '?';
}

void AppendCodePoint(std::string& out, char32_t c) {
  // C1 controls stay out of the bytes: five of them are undefined in
  // Windows-1252 and readers would turn them into replacement characters.
  const int byte = c >= 0xA0 ? Cp1252Byte(c) : -1;
  if (byte >= 0) {
    out += static_cast<char>(byte);
  } else if (c > 0xFFFF) {
    const char32_t v = c - 0x10000;
    AppendUnicode(out, static_cast<std::uint16_t>(0xD800 + (v >> 10)));
    AppendUnicode(out, static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
  } else {
    AppendUnicode(out, static_cast<std::uint16_t>(c));
  }
}

bool IsC1(std::string_view s, std::size_t i) {
  return static_cast<unsigned char>(s[i]) == 0xC2 && i + 1 < s.size() &&
         static_cast<unsigned char>(s[i + 1]) >= 0x80 && static_cast<unsigned char>(s[i + 1]) <= 0x9F;
}

}  // namespace

void CodificaRtf(std::string_view frammento, std::string& out) {
  for (std::size_t i = 0; i < frammento.size();) {
    const char c = frammento[i];
    if (static_cast<unsigned char>(c) < 0x80) {
      if (c == '\n') out += '\r';
      out += c;
      ++i;
    } else {
      AppendCodePoint(out, NextUtf8CodePoint(frammento, i));
    }
  }
}

std::string TestoRtf(std::string_view testo) {
  std::string out;
  out.reserve(testo.size() + 8);
  for (std::size_t i = 0; i < testo.size(); ++i) {
    const char c = testo[i];
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '{': out += "\\{"; break;
      case '}': out += "\\}"; break;
      case '#': out += "\\'23"; break;
      case '\t': out += "\\tab "; break;
      case '\r':
        if (i + 1 < testo.size() && testo[i + 1] == '\n') ++i;
        out += "\\line ";
        break;
      case '\n': out += "\\line "; break;
      default:
        // A C1 control takes two bytes in UTF-8, so both are skipped. Other bytes from 0x80 up
        // pass through unchanged; without the cast below, a signed char would make them negative
        // and drop them.
        if (IsC1(testo, i)) {
          ++i;
        } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
          out += c;
        }
    }
  }
  return out;
}
