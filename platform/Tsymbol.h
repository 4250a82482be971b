#pragma once
// The font "Symbol" of the original platform: its bytes show Greek letters and
// mathematical signs where Windows-1252 has Latin ones. Drawings, grids,
// dialogs and the report write "f" in that face to print phi; everything that
// shows such text on this platform maps it here.

#include <string>
#include <string_view>

// The sign the Symbol font shows for a byte: Greek for the Latin letters, and
// the few signs the program's texts use; 0 for a byte that keeps its
// Windows-1252 meaning.
char16_t SymbolChar(unsigned char byte);

// Whether a face name is the Symbol font (case and surrounding blanks aside).
bool IsSymbolFace(std::string_view face);

// UTF-8 text as the Symbol font shows it: the text's Windows-1252 bytes are
// read through SymbolChar, the bytes it does not map stay what they were.
std::string SymbolText(std::string_view utf8);
