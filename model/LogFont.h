#pragma once
// A font as stored in the project files: the 60-byte logical-font record of
// the platform the files come from. Drawing code turns it into a TFont.

#include <cstdint>
#include <string>

#include "platform/Tgdi.h"

class ZuReader;
class ZuWriter;

// The tallest character a font dialog takes, 1638 points, as a stored
// height at the 96 dpi the heights are counted in.
inline constexpr std::int32_t kAltezzaFontMassima = 1638 * 96 / 72;

// All zero (an empty face name) is the unset font: height 0 asks the window
// that uses it for its own font.
struct LOGFONTA {
  static constexpr std::size_t kStoredSize = 60;
  static constexpr std::size_t kFaceNameSize = 32;

  std::int32_t lfHeight = 0;
  std::int32_t lfWidth = 0;
  std::int32_t lfEscapement = 0;  // tenths of a degree
  std::int32_t lfOrientation = 0;
  std::int32_t lfWeight = 0;
  std::uint8_t lfItalic = 0;
  std::uint8_t lfUnderline = 0;
  std::uint8_t lfStrikeOut = 0;
  std::uint8_t lfCharSet = 0;
  std::uint8_t lfOutPrecision = 0;
  std::uint8_t lfClipPrecision = 0;
  std::uint8_t lfQuality = 0;
  std::uint8_t lfPitchAndFamily = 0;
  std::string lfFaceName;  // UTF-8; at most 31 bytes of Windows-1252 on file

  friend bool operator==(const LOGFONTA&, const LOGFONTA&) = default;

  void Write(ZuWriter& w) const;
  // On a short read the font is left unchanged and false is returned.
  bool Read(ZuReader& r);
};

// The stored form of a font chosen in a font dialog: its height, weight 700
// when bold (600 and up) else 400, its style, character set and face; no
// escapement, output precision 7, default clipping and quality, pitch and
// family 2.
LOGFONTA LogFontDaDialogo(const TFont& font);

// The font a stored record describes, in `colore`: height, escapement,
// weight, italic, underline, strike-out, character set and face. A height
// past what a dialog takes either way is taken at that end, an escapement
// past a whole turn without its whole turns: a stored record no dialog
// gave draws a character no taller than a dialog's.
TFont FontDaLogFont(const LOGFONTA& f, TColor colore);
