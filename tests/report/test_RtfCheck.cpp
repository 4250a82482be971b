/*
 * Feeds short RTF strings to Controlla and reads back its errors, decoded pictures and row count.
 * One table pairs each string with a part of the error it must give, and a last test reads the
 * data taken from a sound string.
 */
#include "tests/report/RtfCheck.h"

#include <gtest/gtest.h>

namespace test_rtfcheck {

// The checker must catch each fault it is there for; a checker that passes
// everything would make every other test of the report worthless.
TEST(RtfCheck, FindsEachFaultOfAReportFile) {
  struct Caso {
    const char* nome;
    std::string rtf;
    std::string errore;  // a part of the one error expected; empty: none
  };
  // Leaves the outer group open, so a case has to supply the closing brace itself; font 1 is
  // declared as Symbol for the case that uses it in text.
  const std::string testa = "{\\rtf1\\ansi{\\fonttbl{\\f1\\froman\\fcharset2 Symbol;}}";
  // Each faulty string holds one fault: two \cellx against one \cell gives "1 cells and 2", and
  // ABC is three hex digits, half a byte over.
  const Caso casi[] = {
      {"sound", testa + "\\par {\\b Ok} \\u947?\r\n\\'e0}", ""},
      {"group left open", testa + "{\\b x}", "groups left open"},
      {"group closed twice", testa + "}}", "ends before the file"},
      {"text after the end", testa + "}x", "ends before the file"},
      {"not RTF", "{\\rtf2}", "does not start"},
      {"unknown word", testa + "\\bogus }", "unknown control word \\bogus"},
      {"unknown symbol", testa + "\\! }", "unknown control symbol"},
      {"bad hex escape", testa + "\\'zz }", "unknown control symbol"},
      {"undefined byte", testa + "\x81}", "undefined in Windows-1252"},
      {"bare line feed", testa + "\n}", "without carriage return"},
      {"control byte", testa + "\x01}", "control character 1"},
      {"unicode without fallback", testa + "\\u947 x}", "without its fallback"},
      {"symbol font in text", testa + "{\\f1 g}}", "\\f1 outside"},
      {"row with a cell missing", testa + "\\trowd\\cellx10\\cellx20 a\\cell\\row}", "1 cells and 2"},
      {"row never ended", testa + "\\trowd\\cellx10 a\\cell }", "without \\row"},
      {"odd picture data", testa + "{\\pict\\jpegblip\r\nABC}}", "odd number"},
      {"picture data not hex", testa + "{\\pict\\jpegblip\r\nZZ}}", "not hexadecimal"},
  };
  for (const Caso& c : casi) {
    const rtf_check::Esito e = Controlla(c.rtf);
    if (c.errore.empty()) {
      EXPECT_TRUE(e.Ok()) << c.nome << "\n" << e.Elenco();
    } else {
      // Exactly one, so a fault that sets off a second error fails too; stopping here also keeps
      // errori[0] below from reading an empty list.
      ASSERT_EQ(e.errori.size(), 1u) << c.nome << "\n" << e.Elenco();
      EXPECT_NE(e.errori[0].find(c.errore), std::string::npos) << c.nome << ": " << e.errori[0];
    }
  }
}

TEST(RtfCheck, DecodesPicturesAndCountsRows) {
  const rtf_check::Esito e = Controlla(
      "{\\rtf1{\\pict\\picw1\\jpegblip\r\nFF00\r\n0a}\\trowd\\cellx5 a\\cell\\row\\trowd\\cellx5 b\\cell\\row}");
  ASSERT_TRUE(e.Ok()) << e.Elenco();
  ASSERT_EQ(e.immagini.size(), 1u);
  // The line break between the digit pairs adds no byte, and lower-case 0a reads as 0x0A.
  EXPECT_EQ(e.immagini[0], (std::vector<std::uint8_t>{0xFF, 0x00, 0x0A}));
  EXPECT_EQ(e.righeTabella, 2);
}

}  // namespace test_rtfcheck
