/*
 * Rewrites text into the signs the Symbol face shows. SymbolText cuts the UTF-8 into characters,
 * converts each to its Windows-1252 byte, looks that up with SymbolChar and writes the sign back
 * as UTF-8. It does not look at the face: IsSymbolFace is a separate test for the caller.
 */
#include "platform/Tsymbol.h"

#include <algorithm>
#include <cctype>

#include "platform/Zu_cp1252.h"

namespace {

// One character of the Basic Multilingual Plane (no surrogates here) as UTF-8.
void AppendBmpUtf8(std::string& out, char16_t c) {
  // Phi, U+03C6, takes the middle branch and becomes CF 86; U+2264 takes the last and becomes E2
  // 89 A4.
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

char16_t SymbolChar(unsigned char byte) {
  // Both tables follow the Latin alphabet, not the Greek one: 'f' is index 5 of kLower, which is
  // phi.
  static constexpr char16_t kUpper[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι',
                                          u'ϑ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο', u'Π', u'Θ', u'Ρ',
                                          u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
  static constexpr char16_t kLower[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι',
                                          u'ϕ', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                          u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
  if (byte >= 'A' && byte <= 'Z') return kUpper[byte - 'A'];
  if (byte >= 'a' && byte <= 'z') return kLower[byte - 'a'];
  switch (byte) {
    case 0x2D: return u'−';
    case 0xA2: return u'′';
    case 0xA3: return u'≤';
    case 0xA5: return u'∞';
    case 0xB0: return u'°';
    case 0xB1: return u'±';
    case 0xB2: return u'″';
    case 0xB3: return u'≥';
    case 0xB4: return u'×';
    case 0xB6: return u'∂';
    case 0xB8: return u'÷';
    case 0xB9: return u'≠';
    case 0xBB: return u'≈';
    case 0xD6: return u'√';
    case 0xE5: return u'∑';
    default: return 0;
  }
}

bool IsSymbolFace(std::string_view face) {
  // The cast matters for names with bytes from 0x80 up: a negative char is outside what isspace
  // accepts.
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!face.empty() && blank(face.front())) face.remove_prefix(1);
  while (!face.empty() && blank(face.back())) face.remove_suffix(1);
  constexpr std::string_view kSymbol = "symbol";
  // This form of equal compares the lengths too, so "Symbols" and an empty name are refused.
  return std::equal(face.begin(), face.end(), kSymbol.begin(), kSymbol.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

std::string SymbolText(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    // A sequence cut off by the end of the text is taken as short as it is, so i never passes the
    // end.
    const std::size_t n = std::min(Utf8SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
    const std::string_view carattere = utf8.substr(i, n);
    i += n;
    const std::string byte = Utf8ToCp1252(carattere);
    // A character Windows-1252 cannot hold has no Symbol byte: it stays.
    const bool codificato = byte.size() == 1 && (byte[0] != '?' || carattere == "?");
    // Zero stands for both an unencodable character and an unmapped byte, and either way the
    // original sequence is copied: "f2" becomes phi followed by an unchanged 2.
    const char16_t mapped = codificato ? SymbolChar(static_cast<unsigned char>(byte[0])) : 0;
    if (mapped)
      AppendBmpUtf8(out, mapped);
    else
      out += carattere;
  }
  return out;
}
