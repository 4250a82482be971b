#include "report/TestoRtf.h"

#include <gtest/gtest.h>

namespace test_testortf {

std::string Codifica(std::string_view s) {
  std::string out;
  CodificaRtf(s, out);
  return out;
}

TEST(CodificaRtf, WritesWindows1252BytesAndUnicodeEscapesForTheRest) {
  struct Caso {
    const char* nome;
    std::string utf8;
    std::string file;
  };
  const Caso casi[] = {
      {"ascii and control words", "{\\b x}\\par ", "{\\b x}\\par "},
      {"line feed", "a\nb", "a\r\nb"},
      {"tab stays a byte", "a\tb", "a\tb"},
      {"accented and symbols", "à ° ² è", "\xE0 \xB0 \xB2 \xE8"},
      {"typographic range", "€ š – ’", "\x80 \x9A \x96 \x92"},
      {"greek", "γ φ Ψ", "\\u947? \\u966? \\u936?"},
      {"above 32767 is negative", "\xEF\xBF\xBF", "\\u-1?"},
      {"above U+FFFF as a surrogate pair", "\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},
      {"C1 controls never become bytes", "\xC2\x81\xC2\x9D", "\\u129?\\u157?"},
      {"malformed sequence", "a\xC3", "a\\u-3?"},
  };
  for (const Caso& c : casi) EXPECT_EQ(Codifica(c.utf8), c.file) << c.nome;
}

TEST(TestoRtf, EscapesWhatWouldChangeTheDocumentAndDropsControlCharacters) {
  struct Caso {
    const char* nome;
    std::string testo;
    std::string rtf;
  };
  // In "\'232" the escape is \'23, the hash's code, and the last 2 is the text's own.
  const Caso casi[] = {
      {"plain", "Argilla limosa", "Argilla limosa"},
      {"braces and backslash", "A{1}\\B", "A\\{1\\}\\\\B"},
      {"hash never splits a cell", "Strato #2", "Strato \\'232"},
      {"tab", "a\tb", "a\\tab b"},
      {"line breaks", "a\nb\r\nc\rd", "a\\line b\\line c\\line d"},
      {"other controls dropped", std::string("a\x01\x1F\x7F") + "b\xC2\x85" "c", "abc"},
      {"letters stay UTF-8", "Forlì-Cesena γ", "Forlì-Cesena γ"},
      {"apostrophe", "Reggio nell'Emilia", "Reggio nell'Emilia"},
  };
  for (const Caso& c : casi) EXPECT_EQ(TestoRtf(c.testo), c.rtf) << c.nome;
}

}  // namespace test_testortf
