/*
 * Checks the report's style settings: the defaults built on a base font, the binary block they are
 * read from and written to, and their effect on a generated document. Blocco lays the block out by
 * hand, so Read is tested against fixed offsets, and Write is then compared with the same bytes.
 * The last test loads such a block into the global OpzioniFormato, which shapes the documents
 * generated after it.
 */
#include "report/Gestionerelazione_stili.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "report/Gestionerelazione.h"
#include "tests/report/RelazioneTestUtil.h"

namespace test_stili {

TEST(cOpzFormato, StartsUnsetWithTablesAsColumnFormat) {
  const cOpzFormato f;
  EXPECT_EQ(f.formatoColonne, 1);
  for (const FORMATO_STILE& s : f.stili) EXPECT_FALSE(s.Impostato());
}

TEST(cOpzFormato, DefaultsTakeFaceFromTheBaseFontAndLeaveAlignmentsAlone) {
  cOpzFormato f;
  // Set before SetDefault, so that finding it unchanged afterwards proves the defaults leave
  // alignments alone.
  f.stili[14].allineamento = ALLINEA_DESTRA;
  f.SetDefault(FontBaseStili());
  const LOGFONTA& t0 = f.stili[0].font;
  EXPECT_EQ(t0.lfFaceName, "Tahoma");
  // Heights are negative, as LOGFONT has it for character height: 10 * 96 / 72 = 13.3, rounded to
  // 13. In the same way 8 points give 10.7, so -11, and 6 points give exactly -8.
  EXPECT_EQ(t0.lfHeight, -13);  // 10 points at 96 dpi
  EXPECT_EQ(t0.lfWeight, FW_BOLD);
  EXPECT_EQ(t0.lfCharSet, DEFAULT_CHARSET);
  EXPECT_EQ(t0.lfPitchAndFamily, 2);
  EXPECT_EQ(t0.lfEscapement, 0);
  EXPECT_EQ(f.stili[14].allineamento, ALLINEA_DESTRA);
  EXPECT_EQ(f.stili[14].font.lfHeight, -11);  // 8 points
  EXPECT_EQ(f.stili[15].font.lfHeight, -8);   // 6 points
  // Colours hold red in the low byte, so 0x0000FF is pure red.
  EXPECT_EQ(f.stili[12].coloreTesto, 0x0000FFu);
  EXPECT_EQ(f.stili[13].coloreTesto, 0x008080u);
  EXPECT_EQ(f.stili[16].coloreSfondo, 0xFFE1B9u);
  EXPECT_EQ(f.stili[17].font.lfItalic, 1);
  EXPECT_EQ(f.stili[19].coloreSfondo, 0xC8C8C8u);
  EXPECT_EQ(f.stili[19].coloreTesto, 0x0000FFu);
  // Rounding to whole pixels must lose no point size between 6 and 72, or a size would drift each
  // time it is converted and back.
  for (int p = 6; p <= 72; ++p) EXPECT_EQ(PuntiDaAltezza(AltezzaDaPunti(p)), p);
  // A positive height is accepted too: 13 * 72 / 96 = 9.75, rounded to 10.
  EXPECT_EQ(PuntiDaAltezza(13), 10);
}

// A settings block written byte by byte at the stored offsets, independent
// of any writer of ours.
std::vector<std::uint8_t> Blocco(std::int32_t n, std::size_t stili) {
  // Layout: a 4-byte count, the style records, then a 4-byte column format. The announced count
  // `n` is separate from the records present, so a block can lie about its length. Bytes not set
  // below stay zero.
  std::vector<std::uint8_t> b(4 + stili * FORMATO_STILE::kStoredSize + 4, 0);
  const auto metti = [&](std::size_t at, std::int32_t v) { std::memcpy(&b[at], &v, 4); };
  metti(0, n);
  for (std::size_t k = 0; k < stili; ++k) {
    const std::size_t s = 4 + k * FORMATO_STILE::kStoredSize;
    // Only style 14 differs in alignment, so a reader with a wrong record stride misses the 3.
    metti(s + 0, k == 14 ? 3 : 0);        // alignment
    metti(s + 4, 0x00112233);             // text colour
    metti(s + 8, 0x00445566);             // background
    metti(s + 12, -16);                   // height: 12 points
    metti(s + 16, int(k));                // width: tells the styles apart
    metti(s + 28, 700);                   // weight
    b[s + 32] = 1;                        // italic
    b[s + 35] = 0;                        // character set
    b[s + 39] = 34;                       // pitch and family
    // Five bytes without a terminator; the zero fill ends the name.
    std::memcpy(&b[s + 40], "Arial", 5);  // face
    std::memcpy(&b[s + 72], "\\ignored", 8);
  }
  metti(b.size() - 4, 0);
  return b;
}

TEST(cOpzFormato, ReadsTheKeptBlockAtItsOffsets) {
  cOpzFormato f;
  ASSERT_TRUE(f.Read(Blocco(20, 20)));
  // The field starts at 1, so 0 here can only come from the block.
  EXPECT_EQ(f.formatoColonne, 0);
  const FORMATO_STILE& s = f.stili[14];
  EXPECT_EQ(s.allineamento, 3);
  EXPECT_EQ(s.coloreTesto, 0x00112233u);
  EXPECT_EQ(s.coloreSfondo, 0x00445566u);
  EXPECT_EQ(s.font.lfHeight, -16);
  EXPECT_EQ(s.font.lfWeight, 700);
  EXPECT_EQ(s.font.lfItalic, 1);
  EXPECT_EQ(s.font.lfPitchAndFamily, 34);
  EXPECT_EQ(s.font.lfFaceName, "Arial");
}

TEST(cOpzFormato, IgnoresABlockOfAnotherCountOrTooShort) {
  struct Caso {
    const char* nome;
    std::vector<std::uint8_t> blocco;
  };
  std::vector<std::uint8_t> corto = Blocco(20, 20);
  // One missing byte is enough for the whole block to be refused.
  corto.resize(corto.size() - 1);
  const Caso casi[] = {{"21 styles", Blocco(21, 21)},
                       {"-1 styles", Blocco(-1, 0)},
                       {"20 announced, 19 present", Blocco(20, 19)},
                       {"column format cut", corto},
                       {"empty", {}}};
  for (const Caso& c : casi) {
    cOpzFormato f;
    f.SetDefault(FontBaseStili());
    // A refused block must leave the settings as they were, not half filled.
    const cOpzFormato prima = f;
    EXPECT_FALSE(f.Read(c.blocco)) << c.nome;
    EXPECT_EQ(f.formatoColonne, prima.formatoColonne) << c.nome;
    for (int i = 0; i < NUMERO_STILI; ++i) EXPECT_EQ(f.stili[i].font, prima.stili[i].font) << c.nome;
  }
}

TEST(cOpzFormato, WritesTheBlockItReadsFieldByFieldWithAZeroPrefix) {
  std::vector<std::uint8_t> blocco = Blocco(20, 20);
  cOpzFormato f;
  ASSERT_TRUE(f.Read(blocco));
  f.formatoColonne = 7;  // not 0, so that the last field is seen
  std::memcpy(&blocco[blocco.size() - 4], &f.formatoColonne, 4);
  const std::vector<std::uint8_t> scritto = f.Write();
  ASSERT_EQ(scritto.size(), 4 + 20 * FORMATO_STILE::kStoredSize + 4);
  // The prefix is rebuilt for every report: its stored bytes are not kept.
  for (std::size_t k = 0; k < 20; ++k)
    std::fill_n(blocco.begin() + 4 + k * FORMATO_STILE::kStoredSize + 72, FORMATO_STILE::kPrefissoSize, 0);
  EXPECT_EQ(scritto, blocco);
  cOpzFormato riletto;
  ASSERT_TRUE(riletto.Read(scritto));
  EXPECT_EQ(riletto.Write(), scritto);
}

TEST(cOpzFormato, ReadStylesShapeEveryReportOfTheRunButTheColumnFormatChangesNothing) {
  relazione_prova::StiliDefault stili;
  const std::string predefinito = relazione_prova::Documento(nullptr);
  OpzioniFormato.formatoColonne = 0;
  EXPECT_EQ(relazione_prova::Documento(nullptr), predefinito);

  ASSERT_TRUE(OpzioniFormato.Read(Blocco(20, 20)));
  const std::string letto = relazione_prova::Documento(nullptr);
  // Style 14 appears as number 16 in the document. Its alignment 3 becomes \qr, and \fs counts
  // half points, so 12 points give 24.
  EXPECT_NE(letto.find("\\pard\\plain\\f16\\cf16\\qr\\fs24\\b\\i\r\n"), std::string::npos);
  EXPECT_NE(letto.find("{\\f16\\fdontcare\\fcharset0\\fprq34 Arial;}"), std::string::npos);
  // 0x00112233 split from the low byte up: 0x33 = 51 red, 0x22 = 34 green, 0x11 = 17 blue.
  EXPECT_NE(letto.find("\\red51\\green34\\blue17;"), std::string::npos);
}

}  // namespace test_stili
