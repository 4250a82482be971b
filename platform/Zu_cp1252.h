#pragma once
// Windows-1252 <-> UTF-8. Text is UTF-8 inside the program and Windows-1252 in
// every file the program defines. Not Latin-1: 0x80..0x9F hold typographic
// characters (euro, quotes, dashes). The five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the C1 controls of the
// same value, so any byte string survives a decode/encode round trip.

#include <string>
#include <string_view>

// Decodes Windows-1252 bytes to UTF-8. Every byte decodes; never fails.
std::string Cp1252ToUtf8(std::string_view bytes);

// Encodes UTF-8 to Windows-1252. A character Windows-1252 cannot hold, and any
// malformed UTF-8 sequence, becomes '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// The code point of the UTF-8 sequence at s[i] (i < s.size()), advancing i
// past it; U+FFFD for a malformed or overlong sequence.
char32_t NextUtf8CodePoint(std::string_view s, std::size_t& i);

// The Windows-1252 byte of code point c, or -1 when Windows-1252 has none.
// The C1 controls U+0081, U+008D, U+008F, U+0090 and U+009D give the
// undefined bytes of the same value.
int Cp1252Byte(char32_t c);

// Whether a typed character can be stored in a Windows-1252 text: printable,
// and one of the 251 characters the code page holds.
bool IsCp1252Printable(char32_t c);
