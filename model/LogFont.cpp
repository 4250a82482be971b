/*
 * Converts fonts between the record kept in project files and the TFont used for drawing. Writing
 * and reading follow one field order, and a record is replaced only after its whole read has
 * succeeded. One conversion fills a record from a dialog's font; the other bounds what a file held
 * before it reaches drawing.
 */
#include "model/LogFont.h"

#include <algorithm>

#include "foundation/Zu_stream.h"

namespace {

constexpr std::int32_t kPesoGrassetto = 600;
constexpr std::uint8_t kOutPrecisionDialogo = 7;
constexpr std::uint8_t kPitchAndFamilyDialogo = 2;

}  // namespace

void LOGFONTA::Write(ZuWriter& w) const {
  // Order and widths fix the file layout, 5 x 4 + 8 x 1 + 32 = 60 bytes, so Read must change
  // together with this.
  for (std::int32_t v : {lfHeight, lfWidth, lfEscapement, lfOrientation, lfWeight})
    w.WriteInt32(v);
  for (std::uint8_t v : {lfItalic, lfUnderline, lfStrikeOut, lfCharSet, lfOutPrecision,
                         lfClipPrecision, lfQuality, lfPitchAndFamily})
    w.WriteUInt8(v);
  w.WriteText(lfFaceName, kFaceNameSize);
}

bool LOGFONTA::Read(ZuReader& r) {
  LOGFONTA f;
  for (std::int32_t* v : {&f.lfHeight, &f.lfWidth, &f.lfEscapement, &f.lfOrientation, &f.lfWeight})
    r.ReadInt32(*v);
  for (std::uint8_t* v : {&f.lfItalic, &f.lfUnderline, &f.lfStrikeOut, &f.lfCharSet,
                          &f.lfOutPrecision, &f.lfClipPrecision, &f.lfQuality,
                          &f.lfPitchAndFamily})
    r.ReadUInt8(*v);
  r.ReadText(f.lfFaceName, kFaceNameSize);
  if (!r.Ok()) return false;
  *this = std::move(f);
  return true;
}

LOGFONTA LogFontDaDialogo(const TFont& font) {
  LOGFONTA f;
  f.lfHeight = font.height;
  f.lfWeight = font.weight >= kPesoGrassetto ? FW_BOLD : FW_NORMAL;
  f.lfItalic = font.italic ? 1 : 0;
  f.lfUnderline = font.underline ? 1 : 0;
  f.lfStrikeOut = font.strikeOut ? 1 : 0;
  f.lfCharSet = font.charSet;
  f.lfOutPrecision = kOutPrecisionDialogo;
  f.lfPitchAndFamily = kPitchAndFamilyDialogo;
  f.lfFaceName = font.name;
  return f;
}

TFont FontDaLogFont(const LOGFONTA& f, TColor colore) {
  TFont font;
  font.name = f.lfFaceName;
  // The bound is 1638 * 96 / 72 = 2184 on either side of zero, so -3000 becomes -2184 and keeps
  // its sign.
  font.height = std::clamp(f.lfHeight, -kAltezzaFontMassima, kAltezzaFontMassima);
  font.escapement = f.lfEscapement % kGiroFont;
  font.weight = f.lfWeight;
  font.italic = f.lfItalic != 0;
  font.underline = f.lfUnderline != 0;
  font.strikeOut = f.lfStrikeOut != 0;
  font.charSet = f.lfCharSet;
  font.color = colore;
  return font;
}
