/*
 * Compares the RTF that GeneratoreRelazione writes, byte for byte, with text spelled out by hand:
 * the document head, headings, index, paragraph and tab groups, and pictures. Most tests set up
 * the default styles, let a callback drive the generator through Documento or Corpo, and compare
 * the string that comes back. Those about titles and failures build the generator on a path of
 * their own and look at the file, the messages shown and the result of Chiudi. The styles live in
 * the global OpzioniFormato, so a test that changes them does it before the generator writes.
 */
#include "report/Gestionerelazione.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/ScriptedServices.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/RelazioneTestUtil.h"
#include "tests/report/RtfCheck.h"

namespace test_gestionerelazione {

using relazione_prova::Corpo;
using relazione_prova::Crlf;
using relazione_prova::Documento;

// The style prefixes of the default styles, written out by hand.
const char* const kPrefissi[20] = {
    "\\f2\\cf2\\qj\\fs20\\b",    "\\f3\\cf3\\qj\\fs20\\ul",   "\\f4\\cf4\\qj\\fs20\\i",    "\\f5\\cf5\\qj\\fs18\\b",
    "\\f6\\cf6\\qj\\fs18\\ul",   "\\f7\\cf7\\qj\\fs18\\i",    "\\f8\\cf8\\qj\\fs16\\b",    "\\f9\\cf9\\qj\\fs16\\ul",
    "\\f10\\cf10\\qj\\fs16\\i", "\\f11\\cf11\\qj\\fs16",     "\\f12\\cf12\\qj\\fs16",     "\\f13\\cf13\\qj\\fs16",
    "\\f14\\cf14\\qj\\fs16",    "\\f15\\cf15\\qj\\fs16",     "\\f16\\cf16\\qj\\fs16",     "\\f17\\cf17\\qj\\fs12",
    "\\f18\\cf18\\qj\\fs12\\b", "\\f19\\cf19\\fs12\\i",      "\\f20\\cf20\\fs12",         "\\f21\\cf21\\fs12"};

// Entry i names the style written as \s(i+2), in step with kPrefissi. The space after \xE0 also
// ends the hex escape, which would otherwise run on through any hex digit that followed.
const char* const kNomi[20] = {"Titolo 01", "Titolo 02", "Titolo 03", "Titolo 04", "Titolo 05",
                               "Titolo 06", "Titolo 07", "Titolo 08", "Titolo 09", "Titolo 10",
                               "Titolo 11", "Titolo 12", "Titolo 13", "Stile NO", "Corpo del testo",
                               "Simbologia", "Testata tabella", "Unit\xE0 di misura tabella", "Corpo tabella",
                               "Verifiche non soddisfatte"};

// Gives the head expected under the default styles, where only the header title varies. The title
// goes in as it is, so a caller passes it already escaped for RTF. The document group opened by
// the first brace is left open: whoever compares a whole file adds the closing "\\par}".
std::string TestaAttesa(const std::string& titolo) {
  std::string s = "{\\rtf1\\ansi\\deff5\\deflang1040{\\fonttbl{\\f1\\froman\\fcharset2\\fprq2 Symbol;}";
  // Font 1 is Symbol, so the font of style i is number i+2, the same number its prefix uses for
  // \f, \cf and \s.
  for (int i = 2; i <= 21; ++i) s += "{\\f" + std::to_string(i) + "\\fdontcare\\fcharset0\\fprq2 Tahoma;}";
  s += "}{\\colortbl;\\red0\\green0\\blue0;";
  // Colour 0 is the empty entry and 1 the black above, so these text colours take 2 to 21 and
  // style i finds its own at \cf(i+2).
  for (int i = 0; i < 20; ++i)
    s += i == 12 || i == 19 ? "\\red255\\green0\\blue0;" : i == 13 ? "\\red128\\green128\\blue0;" : "\\red0\\green0\\blue0;";
  // The background colours follow as entries 22 to 41, again one for each style in order.
  for (int i = 0; i < 20; ++i)
    s += i == 16 || i == 17 ? "\\red185\\green225\\blue255;"
         : i == 19          ? "\\red200\\green200\\blue200;"
                            : "\\red255\\green255\\blue255;";
  s += "}{\\stylesheet{\\*\\cs10 \\additive Default Paragraph Font;}";
  // The style that follows is the next one, capped at 20: \s2 leads to \s3, while \s20 leads to
  // itself and \s21 goes back to \s20.
  for (int i = 0; i < 20; ++i)
    s += "{\\s" + std::to_string(i + 2) + " " + kPrefissi[i] + "\\lang1040 \\sbasedon0\\snext" +
         std::to_string(std::min(i + 3, 20)) + " " + kNomi[i] + ";}";
  s += "}\r\n";
  // The information block is made of constants, creation time included, so the same report gives
  // the same bytes on every run.
  s += "{\\info{\\author Velmo}{\\creatim\\yr1997\\mo8\\dy12\\hr18\\min21}{\\version1}{\\edmins1}{\\nofpages0}"
       "{\\nofwords0}{\\nofchars0}{\\vern49213}}\r\n";
  // The line breaks inside the numbering groups mean nothing to an RTF reader, but they are part
  // of the bytes compared and must stay where they are.
  s += "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1417\\margb1134 \\deftab708\\widowctrl\\ftnbj"
       "\\aenddoc\\hyphhotz283\\formshade \\fet0\\sectd \\linex0\\headery709\\footery709\\colsx709\\endnhere "
       "{\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}{\\*\\pnseclvl2\r\n";
  s += "\\pnucltr\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}{\\*\\pnseclvl3\\pndec\\pnstart1\\pnindent720"
       "\\pnhang{\\pntxta .}}{\\*\\pnseclvl4\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxta )}}{\\*\\pnseclvl5"
       "\\pndec\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl6\r\n";
  s += "\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl7\\pnlcrm\\pnstart1"
       "\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl8\\pnlcltr\\pnstart1\\pnindent720\\pnhang"
       "{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl9\\pnlcrm\\pnstart1\\pnindent720\\pnhang\r\n";
  s += "{\\pntxtb (}{\\pntxta )}}\\pard\\plain\\f16\\cf16\\qj\\fs16\r\n";
  s += "{\\header \\pard\\plain \\s15\\nowidctlpar\\brdrb\\brdrs\\brdrw45\\brsp20\r\n";
  s += "\\tqc\\tx4819\\tqr\\tx10348 \\f16\\cf16\\qj\\fs16\\ \r\n";
  s += "Velmo s.r.l. * QOR\t" + titolo + "\t{\\field{\\*\\fldinst{  PAGE }}{\\fldrslt { 1}}}\\par }\r\n";
  return s;
}

TEST(GeneratoreRelazione, WritesTheDocumentHeadByteForByte) {
  relazione_prova::StiliDefault stili;
  EXPECT_EQ(Documento(nullptr), TestaAttesa("Relazione di calcolo") + "\\par}");
  EXPECT_EQ(Documento(nullptr, true), TestaAttesa("Calculation report") + "\\par}");
}

// A title given by the caller comes first, then the language, then the export flag: the second
// case sets both English and export and still expects the English title. The third shows that
// braces in a given title are escaped, since bare ones would open and close RTF groups.
TEST(GeneratoreRelazione, HeaderTitleFollowsLanguageBeforeExportAndAGivenTitleWins) {
  relazione_prova::StiliDefault stili;
  struct Caso {
    bool inglese, esportazione;
    std::string titolo, atteso;
  };
  const Caso casi[] = {{false, true, "", "Esportazione dati"},
                       {true, true, "", "Calculation report"},
                       {false, false, "Prove {A}", "Prove \\{A\\}"}};
  for (const Caso& c : casi) {
    TempFolder tmp;
    bool ok = false;
    GeneratoreRelazione rel(ok, tmp / "r.rtf", "QOR", c.inglese, c.esportazione, c.titolo);
    // Chiudi adds no closing text of its own, so the last brace has to be written before it.
    rel.Scrivi("\\par}");
    ASSERT_TRUE(rel.Chiudi());
    const std::string file = ReadText(tmp.Path() / "r.rtf");
    EXPECT_EQ(file, TestaAttesa(c.atteso) + "\\par}") << c.atteso;
    EXPECT_TRUE(Controlla(file).Ok()) << c.atteso;
  }
}

// The size is written in half points, so 9 points give \fs18 and 12 give \fs24. The attributes
// follow it in a fixed order whatever the style. Style 18 is centred here and its prefix still
// carries no \qc.
TEST(GeneratoreRelazione, StylePrefixCarriesAlignmentSizeAndAttributesButTableStylesNoAlignment) {
  relazione_prova::StiliDefault stili;
  TFont f = FontBaseStili();
  OpzioniFormato.SetStile(2, f, 9, false, true, true, false, clBlack, clWhite);
  OpzioniFormato.stili[2].allineamento = ALLINEA_SINISTRA;
  OpzioniFormato.SetStile(0, f, 12, true, false, false, true, clBlack, clWhite);
  OpzioniFormato.stili[0].allineamento = ALLINEA_DESTRA;
  OpzioniFormato.stili[18].allineamento = ALLINEA_CENTRO;
  std::string prefissi[3];
  Documento([&](GeneratoreRelazione& r) {
    prefissi[0] = r.Prefisso(2);
    prefissi[1] = r.Prefisso(0);
    prefissi[2] = r.Prefisso(18);
  });
  EXPECT_EQ(prefissi[0], "\\f4\\cf4\\ql\\fs18\\i\\ul");
  EXPECT_EQ(prefissi[1], "\\f2\\cf2\\qr\\fs24\\b\\strike");
  EXPECT_EQ(prefissi[2], "\\f20\\cf20\\fs12");
}

// A height becomes points at 96 dots per inch and is then doubled: -16 gives 12 points and \fs24,
// and 2184 gives exactly 1638 points and \fs3276. One unit more, 2185, would be 1638.75 points and
// is held at the same cap. The sign does not change the size, and INT32_MIN is in the list because
// its opposite does not fit in 32 bits.
TEST(GeneratoreRelazione, AHugeFontHeightFromTheSettingsSaturatesTheSize) {
  relazione_prova::StiliDefault stili;
  // Heights whose points, doubled, pass the int range (either sign), one
  // just past the tallest a font dialog takes (1638 points), that one, and
  // an ordinary one: no reader is asked for more than 1638 points.
  struct Caso {
    std::int32_t altezza;
    const char* atteso;
  } casi[] = {{1431655765, "\\fs3276"}, {INT32_MAX, "\\fs3276"}, {INT32_MIN, "\\fs3276"}, {-INT32_MAX, "\\fs3276"},
              {1000000000, "\\fs3276"}, {-2185, "\\fs3276"}, {2184, "\\fs3276"}, {-16, "\\fs24"}};
  for (const Caso& c : casi) {
    OpzioniFormato.stili[3].font.lfHeight = c.altezza;
    std::string prefisso;
    Documento([&](GeneratoreRelazione& r) { prefisso = r.Prefisso(3); });
    // The backslash added to the search ends the number, so a longer one such as \fs32760 would
    // not pass. It is there to be found because style 3 has an attribute after its size.
    EXPECT_NE(prefisso.find(std::string(c.atteso) + "\\"), std::string::npos) << c.altezza << ": " << prefisso;
  }
}

// Level n takes style \s(n+2), and level -1 takes \s15. Bookmark numbers run on across all levels,
// which is what lets the index point at each heading. Only the level 0 heading with a last
// argument of 1 starts a new page; the same level with 0 starts with \par, as the deeper ones do.
TEST(GeneratoreRelazione, HeadingsCarryNumberedBookmarksAndTheirLevelsStyle) {
  relazione_prova::StiliDefault stili;
  const std::string corpo = Corpo([](GeneratoreRelazione& r) {
    r.WriteTitolo("Dati", 0, 1);
    r.WriteTitolo("Terreni", 2, 1);
    r.WriteTitolo("Nota", -1, 1);
    r.WriteTitolo("Risultati", 0, 0);
  });
  EXPECT_EQ(corpo,
            "\\page {\\s2\\f2\\cf2\\qj\\fs20\\b {\\*\\bkmkstart _Toc1}Dati{\\*\\bkmkend _Toc1}\\par }\\par "
            "\\par {\\s4\\f4\\cf4\\qj\\fs20\\i {\\*\\bkmkstart _Toc2}Terreni{\\*\\bkmkend _Toc2}\\par }\\par "
            "\\par {\\s15\\f15\\cf15\\qj\\fs16 {\\*\\bkmkstart _Toc3}Nota{\\*\\bkmkend _Toc3}\\par }\\par "
            "\\par {\\s2\\f2\\cf2\\qj\\fs20\\b {\\*\\bkmkstart _Toc4}Risultati{\\*\\bkmkend _Toc4}\\par }\\par ");
}

// The index row expected for heading n: a link to its bookmark _Toc n around the title, then a tab
// and the page number as a PAGEREF field on the same bookmark. The doubled backslashes are RTF
// escapes, so the field instruction itself reads \l and \h.
std::string RigaIndice(int n, const std::string& titolo) {
  return "{\\field\\fldedit{\\s14\\f16\\cf16\\qj\\fs16{\\*\\fldinst { HYPERLINK \\\\l \"_Toc" + std::to_string(n) +
         "\" }}{\\fldrslt " + titolo + "\\tab {\\field {\\*\\fldinst { PAGEREF _Toc" + std::to_string(n) +
         " \\\\h }}}}}}\\par ";
}

// The range goes from 1 to the deepest level used, not the last: levels 0, 2 and 1 give "1-3" and
// three style names. The heading at level -1 adds no level but still gets its row, and rows keep
// the order of writing. With no headings at all the range is still "1-1".
TEST(GeneratoreRelazione, IndexCoversTheLevelsUsedAndListsEveryHeadingInOrder) {
  relazione_prova::StiliDefault stili;
  const std::string testa = "\\page {\\f2\\cf2\\qj\\fs20\\b Indice\\par}\\par {\\field\\fldedit{\\*\\fldinst { TOC \\\\o \"1-";
  const std::string coda = "\\par }\\par }}";

  EXPECT_EQ(Corpo([](GeneratoreRelazione& r) { r.WriteIndice(); }),
            testa + "1\" \\\\t \"Titolo 01;1;\"}}{\\fldrslt {\\tqr\\tx9639 " + coda);
  EXPECT_TRUE(Corpo([](GeneratoreRelazione& r) { r.WriteIndice(); }, true)
                  .starts_with("\\page {\\f2\\cf2\\qj\\fs20\\b Index\\par}"));

  const std::string tre = Corpo([](GeneratoreRelazione& r) {
    r.WriteTitolo("A", 0, 1);
    r.WriteTitolo("B", 2, 1);
    r.WriteTitolo("C", 1, 1);
    r.WriteTitolo("D", -1, 1);
    r.WriteIndice();
  });
  const std::string indice = testa + "3\" \\\\t \"Titolo 01;1;Titolo 02;2;Titolo 03;3;\"}}{\\fldrslt {\\tqr\\tx9639 " +
                             RigaIndice(1, "A") + RigaIndice(2, "B") + RigaIndice(3, "C") + RigaIndice(4, "D") + coda;
  // The index closes the body, so only the tail is compared. Were the body shorter than the index,
  // the subtraction below would wrap round and substr would throw.
  ASSERT_GE(tre.size(), indice.size());
  EXPECT_EQ(tre.substr(tre.size() - indice.size()), indice);
}

// Levels count from zero, so 9 is the tenth. One heading there is enough to name all ten styles,
// and the last must read "Titolo 10", with no zero before it.
TEST(GeneratoreRelazione, IndexOfTenLevelsNamesTitolo10) {
  relazione_prova::StiliDefault stili;
  const std::string corpo = Corpo([](GeneratoreRelazione& r) {
    r.WriteTitolo("X", 9, 1);
    r.WriteIndice();
  });
  EXPECT_NE(corpo.find("TOC \\\\o \"1-10\" \\\\t \"Titolo 01;1;Titolo 02;2;Titolo 03;3;Titolo 04;4;Titolo 05;5;"
                       "Titolo 06;6;Titolo 07;7;Titolo 08;8;Titolo 09;9;Titolo 10;10;\"}}"),
            std::string::npos);
}

// Tab positions are millimetres turned into twips at 56.7 each and rounded: 20 gives 1134, 85
// gives 4820 and 170 gives 9639. An alignment outside 0 to 3, or an empty string of letters, opens
// no group, so those cases call no closing method.
TEST(GeneratoreRelazione, ParagraphTabAndBoldGroups) {
  relazione_prova::StiliDefault stili;
  struct Caso {
    const char* nome;
    std::function<void(GeneratoreRelazione&)> scrivi;
    const char* atteso;
  };
  // A -1 ends the list of stops, but a list without it is accepted too. With mixed stops the
  // letters also set the count: "C" with two positions writes only the first.
  const Caso casi[] = {
      {"justified", [](auto& r) { r.BeginParagrafo(0), r.EndParagrafo(); }, "{\\qj\\par\\keep\\par}"},
      {"left", [](auto& r) { r.BeginParagrafo(1), r.EndParagrafo(); }, "{\\ql\\par\\keep\\par}"},
      {"centre", [](auto& r) { r.BeginParagrafo(2), r.EndParagrafo(); }, "{\\qc\\par\\keep\\par}"},
      {"right", [](auto& r) { r.BeginParagrafo(3), r.EndParagrafo(); }, "{\\qr\\par\\keep\\par}"},
      {"no alignment", [](auto& r) { r.BeginParagrafo(4); }, ""},
      {"two left stops", [](auto& r) { r.BeginTab(0, {20, 60, -1}), r.EndTab(); },
       "{\\tql\\tx1134\\tql\\tx3402 \\par }\\par "},
      {"one centre stop", [](auto& r) { r.BeginTab(1, {85, -1}), r.EndTab(); }, "{\\tqc\\tx4820 \\par }\\par "},
      {"no terminator", [](auto& r) { r.BeginTab(2, {170}), r.EndTab(); }, "{\\tqr\\tx9639 \\par }\\par "},
      {"mixed stops", [](auto& r) { r.BeginTabMiste("LLLR", {2, 4, 6, 170, -1}), r.EndTab(); },
       "{\\tql\\tx113\\tql\\tx227\\tql\\tx340\\tqr\\tx9639 \\par }\\par "},
      {"fewer letters than stops", [](auto& r) { r.BeginTabMiste("C", {20, 40}), r.EndTab(); },
       "{\\tqc\\tx1134 \\par }\\par "},
      {"no letters", [](auto& r) { r.BeginTabMiste("", {20, -1}); }, ""},
      {"bold", [](auto& r) { r.WriteGrassetto("Nota"); }, "{\\b Nota}"},
  };
  for (const Caso& c : casi) EXPECT_EQ(Corpo(c.scrivi), c.atteso) << c.nome;
}

// Test bytes 1, 8, 15 and so on, wrapped at 256. As 7 has no factor in common with 256, no value
// comes back within 256 bytes, so a lost or swapped byte shows in a comparison.
std::vector<std::uint8_t> Sequenza(std::size_t n) {
  std::vector<std::uint8_t> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return v;
}

// Each byte gives two upper-case digits, so a full line is 128 characters: 130 bytes make lines of
// 128, 128 and 4. The exact multiples, 64 and 128 bytes, check that no empty line follows the last
// full one.
TEST(GeneratoreRelazione, PictureIsOneHexLineOf64BytesAndAShorterLast) {
  const std::string pict = GeneratoreRelazione::MakeImmagine(std::vector<std::uint8_t>{0x00, 0xAB, 0xFF}, 170, 800, 400);
  EXPECT_EQ(pict,
            "{\\pict\\picscalex80\\picscaley80\\piccropl0\\piccropr0\\piccropt0\\piccropb0\\picw800\\pich400"
            "\\jpegblip\n00ABFF\n}");

  struct Caso {
    std::size_t byte;
    std::vector<std::size_t> righe;
  };
  for (const Caso& c : {Caso{130, {128, 128, 4}}, Caso{64, {128}}, Caso{128, {128, 128}}}) {
    const std::string s = GeneratoreRelazione::MakeImmagine(Sequenza(c.byte), 170, 800, 400);
    // Ten is the length of "\\jpegblip\n", so the count starts at the first hex digit.
    const std::size_t inizio = s.find("\\jpegblip\n") + 10;
    std::vector<std::size_t> righe;
    for (std::size_t i = inizio, fine; (fine = s.find('\n', i)) != std::string::npos; i = fine + 1)
      righe.push_back(fine - i);
    EXPECT_EQ(righe, c.righe) << c.byte << " bytes";
    EXPECT_EQ(s.back(), '}');
  }
}

TEST(GeneratoreRelazione, PictureScaleFollowsThePixelWidthAndDegenerateInputGivesNothing) {
  const std::vector<std::uint8_t> jpeg = Sequenza(10);
  for (auto [px, scala] : {std::pair{800, 80}, {1000, 64}, {1200, 53}, {646, 100}}) {
    const std::string s = GeneratoreRelazione::MakeImmagine(jpeg, 170, px, 300);
    EXPECT_NE(s.find("\\picscalex" + std::to_string(scala) + "\\picscaley" + std::to_string(scala) + "\\"),
              std::string::npos)
        << px;
  }
  EXPECT_EQ(GeneratoreRelazione::MakeImmagine(jpeg, 170, 0, 300), "");
  EXPECT_EQ(GeneratoreRelazione::MakeImmagine(jpeg, 170, 800, 0), "");
  EXPECT_EQ(GeneratoreRelazione::MakeImmagine({}, 170, 800, 300), "");
}

TEST(GeneratoreRelazione, PictureInTheFileDecodesToTheStreamGiven) {
  relazione_prova::StiliDefault stili;
  // 200 bytes take four hex lines, the last of 8 bytes, so the decoding also has to cross line
  // breaks.
  const std::vector<std::uint8_t> jpeg = Sequenza(200);
  const std::string testo = Documento([&](GeneratoreRelazione& r) {
    r.BeginParagrafo(2);
    r.Scrivi(GeneratoreRelazione::MakeImmagine(jpeg, 170, 800, 400) + "\\par ");
    r.EndParagrafo();
  });
  const rtf_check::Esito esito = Controlla(testo);
  ASSERT_EQ(esito.immagini.size(), 1u);
  EXPECT_EQ(esito.immagini[0], jpeg);
}

// Writing to a generator built without a file is accepted and does nothing; the failure shows in
// HaFile and in the result of Chiudi.
TEST(GeneratoreRelazione, WithoutAFileNothingIsWrittenAndCloseFails) {
  GeneratoreRelazione rel;
  EXPECT_FALSE(rel.HaFile());
  rel.WriteTitolo("Dati", 0, 1);
  rel.Scrivi("x");
  EXPECT_FALSE(rel.Chiudi());
}

TEST(GeneratoreRelazione, AFolderThatDoesNotExistIsToldWithTheReasonAndNothingIsWritten) {
  ScriptedServices ui;
  ScopedPlatformServices installati(ui);
  TempFolder tmp;
  const std::string percorso = tmp / "manca/relazione.rtf";
  // Starts as true, so the false expected below can only come from the constructor.
  bool ok = true;
  GeneratoreRelazione rel(ok, percorso, "QOR", false, false);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(rel.HaFile());
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text, "Impossibile creare il file " + percorso + "\nFile o cartella inesistente");
  EXPECT_FALSE(std::filesystem::exists(tmp.Path() / "manca"));
}

// A report that cannot be written whole (the disk fills up) leaves the
// earlier one as it was, no part of itself, and says which file and why;
// one never closed leaves the earlier one too.
TEST(GeneratoreRelazione, AReportNotWrittenWholeLeavesTheEarlierOne) {
  ScriptedServices ui;
  ScopedPlatformServices installati(ui);
  relazione_prova::StiliDefault stili;
  TempFolder tmp;
  const std::string percorso = tmp / "relazione.rtf";
  WriteText(percorso, "la relazione di ieri");
  const std::string lungo(100000, 'x');
  for (bool chiusa : {true, false}) {
    SCOPED_TRACE(chiusa ? "closed on a full disk" : "never closed");
    {
      // The limit is far below the 100000 characters written. Declared before the generator, it
      // outlives it, so whatever the generator does when destroyed also runs under the limit.
      const FileSizeLimit discoPieno(20000);
      bool ok = false;
      GeneratoreRelazione rel(ok, percorso, "QOR", false, false);
      ASSERT_TRUE(ok);
      rel.WriteTitolo("Dati", 0, 1);
      rel.Scrivi(lungo);
      rel.Scrivi("\\par}");
      if (chiusa) {
        EXPECT_FALSE(rel.Chiudi());
      }
    }
    EXPECT_EQ(ReadText(percorso), "la relazione di ieri");
    // One entry means the earlier report alone; a partial file left beside it would make two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.Path()), {}), 1) << "a part is left";
  }
  // The messages of both rounds gather here, so a single one shows that the report never closed
  // was dropped silently.
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text,
            "Errore di scrittura della relazione.\nImpossibile scrivere il file " + percorso + ": File troppo grande");
}

}  // namespace test_gestionerelazione
