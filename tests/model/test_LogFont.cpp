/*
 * Pins down the byte layout of a stored font record and the two conversions between it and the
 * font a dialog works with. Records are serialised to bytes, checked at fixed offsets and read
 * back through a reader. LogFontDaDialogo narrows a dialog font to what the record keeps, and
 * FontDaLogFont turns a record back, bounding values that no dialog would have produced.
 */
#include "model/LogFont.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "ModelTestUtil.h"

namespace test_LogFont {

TEST(LogFont, StoredFormAndRoundTrip) {
  LOGFONTA f;
  f.lfHeight = -13;
  f.lfEscapement = 900;
  f.lfWeight = 700;
  f.lfItalic = 1;
  f.lfCharSet = 0;
  f.lfOutPrecision = 7;
  f.lfPitchAndFamily = 2;
  f.lfFaceName = "Città Sans";
  const Bytes b = Scrivi(f);
  ASSERT_EQ(b.size(), LOGFONTA::kStoredSize);
  EXPECT_EQ(Int32A(b, 0), -13);
  EXPECT_EQ(Int32A(b, 8), 900);
  EXPECT_EQ(Int32A(b, 16), 700);
  EXPECT_EQ(b[20], 1);
  EXPECT_EQ(b[24], 7);
  EXPECT_EQ(b[27], 2);
  // Windows-1252 on file: the accented letter is one byte.
  EXPECT_EQ(TestoA(b, 28, 32), "Citt\xE0 Sans");
  // The name takes ten bytes in Windows-1252, so the zero padding runs from 38 to 59, the end of
  // its 32-byte field.
  EXPECT_TRUE(ZeriA(b, 28 + 10, 22));
  LOGFONTA letto;
  ZuReader r(b.data(), b.size());
  ASSERT_TRUE(letto.Read(r));
  EXPECT_EQ(letto, f);
}

TEST(LogFont, FaceNameKeepsItsTerminator) {
  // Forty characters overrun the 32-byte field: 31 are kept and byte 59 stays zero, so the stored
  // name is still terminated.
  LOGFONTA f;
  f.lfFaceName = std::string(40, 'x');
  const Bytes b = Scrivi(f);
  ASSERT_EQ(b.size(), LOGFONTA::kStoredSize);
  EXPECT_EQ(b[59], 0);
  LOGFONTA letto;
  ZuReader r(b.data(), b.size());
  ASSERT_TRUE(letto.Read(r));
  EXPECT_EQ(letto.lfFaceName, std::string(31, 'x'));
}

TEST(LogFont, FromAFontDialog) {
  const struct {
    const char* nome;
    int peso;
    bool corsivo;
    std::int32_t pesoAtteso;
  } casi[] = {{"normal", 400, false, 400},
              {"semiBoldCountsAsBold", 600, true, 700},
              {"light", 300, false, 400},
              {"heavy", 900, false, 700}};
  for (const auto& c : casi) {
    TFont t;
    t.name = "Arial";
    t.height = -16;
    // Set to a nonzero angle so that the zero expected below shows the conversion drops it.
    t.escapement = 450;
    t.weight = c.peso;
    t.italic = c.corsivo;
    t.strikeOut = true;
    t.charSet = 0;
    const LOGFONTA f = LogFontDaDialogo(t);
    EXPECT_EQ(f.lfHeight, -16) << c.nome;
    EXPECT_EQ(f.lfWeight, c.pesoAtteso) << c.nome;
    EXPECT_EQ(f.lfItalic, c.corsivo ? 1 : 0) << c.nome;
    EXPECT_EQ(f.lfStrikeOut, 1) << c.nome;
    EXPECT_EQ(f.lfEscapement, 0) << c.nome;
    EXPECT_EQ(f.lfOutPrecision, 7) << c.nome;
    EXPECT_EQ(f.lfClipPrecision, 0) << c.nome;
    EXPECT_EQ(f.lfPitchAndFamily, 2) << c.nome;
    EXPECT_EQ(f.lfFaceName, "Arial") << c.nome;
  }
}

TEST(LogFont, BackToAFontThroughTheDialogForm) {
  TFont t;
  t.name = "Tahoma";
  t.height = 30;
  t.weight = 700;
  t.underline = true;
  t.charSet = 0;
  const TFont f = FontDaLogFont(LogFontDaDialogo(t), 0x444488);
  // The colour is set only after the conversion, so equality shows it comes from the second
  // argument and not from the record.
  t.color = 0x444488;
  EXPECT_EQ(f, t);
  LOGFONTA girato;
  girato.lfEscapement = -900;
  EXPECT_EQ(FontDaLogFont(girato, clBlack).escapement, -900);
}

// A stored record no font dialog gave: its height is taken at the tallest
// a dialog takes (1638 points, 2184 units at 96 dpi) either way, its
// escapement without its whole turns; a dialog's is taken as it is.
TEST(LogFont, AStoredHeightOrEscapementPastADialogsIsTakenAtItsEnd) {
  struct Caso {
    std::int32_t altezza, escapement;
    int altezzaFont, escapementFont;
  } casi[] = {
      {-13, 0, -13, 0},           {-2184, -900, -2184, -900},   {2184, 3599, 2184, 3599},
      {-2185, 3600, -2184, 0},    {2185, 4500, 2184, 900},      {1000000000, -3700, 2184, -100},
      {INT32_MIN, INT32_MIN, -2184, -848},  {INT32_MAX, INT32_MAX, 2184, 847},
  };
  // Turns are removed with the sign kept: 4500 - 3600 = 900, and -3700 gives -100. INT32_MIN is
  // -(596523 * 3600 + 848), hence -848; it has no positive 32-bit counterpart, so neither limit
  // may be applied by negating it first.
  for (const Caso& c : casi) {
    LOGFONTA f;
    f.lfFaceName = "Arial";
    f.lfHeight = c.altezza;
    f.lfEscapement = c.escapement;
    const TFont font = FontDaLogFont(f, clBlack);
    EXPECT_EQ(font.height, c.altezzaFont) << c.altezza;
    EXPECT_EQ(font.escapement, c.escapementFont) << c.escapement;
  }
}

}  // namespace test_LogFont
