/*
 * Checks how text set in the Symbol face is turned into the Unicode characters it shows, and which
 * face names count as that face.
 */
#include "platform/Tsymbol.h"

#include <gtest/gtest.h>

namespace test_Tsymbol {

TEST(SymbolFont, LatinBytesShowGreekAndSigns) {
  // Characters with no replacement pass through unchanged, so a mixed string such as " f16"
  // changes only its letter.
  const struct {
    const char* in;
    const char* out;
  } casi[] = {{" f16", " φ16"},        {"Y", "Ψ"},         {"abgdW", "αβγδΩ"}, {"1,5²", "1,5″"},
              {"± 3°", "± 3°"},        {"0-1", "0−1"},     {"€ 5", "€ 5"},
              // Text that has no Windows-1252 byte keeps its characters.
              {"φ?", "φ?"},            {"", ""}};
  for (const auto& c : casi) EXPECT_EQ(SymbolText(c.in), c.out) << c.in;
  EXPECT_EQ(SymbolChar('f'), u'φ');
  // For a single character, 0 means there is no replacement.
  EXPECT_EQ(SymbolChar('1'), 0) << "digits keep their meaning";
}

TEST(SymbolFont, FaceNameIgnoresCaseAndBlanks) {
  EXPECT_TRUE(IsSymbolFace("Symbol"));
  EXPECT_TRUE(IsSymbolFace(" SYMBOL "));
  // The whole name has to match once case and outer blanks are set aside; a common beginning is
  // not enough.
  EXPECT_FALSE(IsSymbolFace("Symbolic"));
  EXPECT_FALSE(IsSymbolFace(""));
  EXPECT_FALSE(IsSymbolFace("Arial"));
}

}  // namespace test_Tsymbol
