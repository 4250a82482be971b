/*
 * Checks the table of error texts that SetErrorMessages fills in the language chosen by Lingua, 0
 * for Italian and 1 for English. Lingua and MessaggiErrore are both globals, so the order matters:
 * set the language, call SetErrorMessages, then read a text by its code. The fixture resets both
 * before a test but afterwards restores only the language. The helpers count filled entries, check
 * the directives of a format and fill them in, so that the texts can be tested without the code
 * that displays them.
 */
#include "foundation/U_messaggi.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "foundation/Zu_lingua.h"

namespace test_U_messaggi {

// Each test starts from the empty table of a fresh run, in Italian.
class Messaggi : public ::testing::Test {
 protected:
  void SetUp() override {
    savedLingua_ = Lingua;
    Lingua = 0;
    // SetErrorMessages leaves codes without a text as they were, so leftovers from an earlier test
    // would change the counts.
    MessaggiErrore = {};
  }
  void TearDown() override { Lingua = savedLingua_; }

  // Code 1100 is entry 0 and 1199 is entry 99. A code below 1100 wraps to a huge index, and at()
  // throws for it.
  static const std::string& Text(int code) { return MessaggiErrore.at(std::size_t(code - 1100)); }

 private:
  std::int32_t savedLingua_ = 0;
};

int CountFilled() {
  int n = 0;
  // Only zero length counts as empty; the three blanks of code 1100 count as filled.
  for (const std::string& s : MessaggiErrore) n += s.empty() ? 0 : 1;
  return n;
}

// Number of "%d" in a format, or -1 when it holds any other directive (which
// would read an argument that is not there).
int IntDirectives(const std::string& format) {
  int n = 0;
  // Stepping by two passes the sign and its letter, so "%d%d" gives 2. The check in the body
  // ensures that i + 2 is at most the size, where find simply returns npos.
  for (std::size_t i = format.find('%'); i != std::string::npos; i = format.find('%', i + 2)) {
    // A lone percent sign at the end gives -1, and so does "%%", although printf would accept the
    // latter.
    if (i + 1 >= format.size() || format[i + 1] != 'd') return -1;
    ++n;
  }
  return n;
}

// Fills the "%d" directives in order, as the error list does.
std::string Fill(std::string format, std::initializer_list<int> args) {
  // Each pass replaces the first directive still left, so the arguments go in from left to right.
  // With more arguments than directives, find gives npos and replace throws.
  for (int a : args) format.replace(format.find("%d"), 2, std::to_string(a));
  return format;
}

TEST_F(Messaggi, ItalianFillsCodes1100To1156AndTheAnchorTypesRowsAndStruts) {
  SetErrorMessages();
  // The 57 codes from 1100 to 1156 plus 12 more, as many as the span from 1160 to 1171.
  EXPECT_EQ(CountFilled(), 69);
  EXPECT_EQ(Text(1160), "Tipologia di tirante n° %d non realizzabile");
  EXPECT_EQ(Text(1161), "Fila di tiranti n° %d senza tipologia");
  EXPECT_EQ(Text(1162), "Fila puntoni n° %d non realizzabile");
  EXPECT_EQ(Text(1163), "Fila di tiranti n° %d non realizzabile");
  EXPECT_EQ(Text(1166), "Acciaio della tipologia di tirante n° %d fuori dai limiti");
  EXPECT_EQ(Text(1168), "Limiti SLE del muro fuori dai limiti: verifiche di esercizio non eseguite");
  EXPECT_EQ(Text(1169), "Normativa fuori dai limiti della finestra: verifiche non eseguite");
  EXPECT_EQ(Text(1170), "Combinazione n° %d di tipo fuori dai limiti: verifiche non eseguite");
  EXPECT_EQ(Text(1171), "Fase n° %d di tipo fuori dai limiti: verifiche non eseguite");
  EXPECT_FALSE(Text(1156).empty());
  EXPECT_TRUE(Text(1157).empty());
  EXPECT_TRUE(Text(1199).empty());
}

TEST_F(Messaggi, EnglishFillsCodes1100To1154AndTheAnchorTypesRowsAndStrutsOnly) {
  Lingua = 1;
  SetErrorMessages();
  // Two fewer than in Italian: 1155 and 1156 have no English text and stay empty because the table
  // started empty.
  EXPECT_EQ(CountFilled(), 67);
  EXPECT_EQ(Text(1160), "Anchor type n° %d cannot be built");
  EXPECT_EQ(Text(1161), "Anchor row n° %d has no type");
  EXPECT_EQ(Text(1162), "Props row n° %d cannot be built");
  EXPECT_EQ(Text(1163), "Anchor row n° %d cannot be built");
  EXPECT_EQ(Text(1166), "Steel of anchor type n° %d outside the limits");
  EXPECT_EQ(Text(1169), "Code edition outside the window's limits: checks not made");
  EXPECT_EQ(Text(1170), "Combination n° %d of a kind outside the limits: checks not made");
  EXPECT_EQ(Text(1171), "Stage n° %d of a kind outside the limits: checks not made");
  EXPECT_TRUE(Text(1155).empty());
  EXPECT_TRUE(Text(1156).empty());
}

TEST_F(Messaggi, EnglishAfterItalianKeepsTheItalianOfCodesWithoutEnglish) {
  SetErrorMessages();
  Lingua = 1;
  // The second call overwrites entry by entry. If it cleared the table first, 1155 would become an
  // empty message instead of keeping its Italian text.
  SetErrorMessages();
  EXPECT_EQ(Text(1102), "Convergence error [combination n° %d]");
  EXPECT_EQ(Text(1155), "Verifica gerarchia non soddisfatta tirante n° %d   (NTC 7.11.6.4.1)");
}

TEST_F(Messaggi, TextsAsTheyStandInBothLanguages) {
  struct Case { int lingua; int code; const char* text; };
  const Case cases[] = {
      {0, 1100, "   "},
      {1, 1100, "   "},
      {0, 1101, "Memoria insufficiente"},
      {1, 1101, "Memoria insufficiente"},
      {0, 1106, "Verifica alla stabilità globale non soddisfatta [combinazione/fase n° %d]"},
      {1, 1111, "The embedded wall section is not sufficient [combination/phase n° %d"},
      {1, 1115, "Attention!! Possibile scorrimento al piede della paratia [combinazione/fase n° %d]"},
      {0, 1146, "Analisi interrotta dall''Utente"},
      {1, 1146, "Analysis interrupted by user"},
      {1, 1150, "Piles cracking verification not satisfied [combination/phase n° %d]"},
      {1, 1151, "Wall cracking verification not satisfied [combination/phase n° %d]"},
      {0, 1154, "Errore individuazione ascissa fondo scavo"},
      {1, 1154, " "},
      {0, 1156, "Verifica carico limite non soddisfatta  [combinazione/fase n° %d]"},
  };
  for (const Case& c : cases) {
    // Emptied for each case so that no text can come from the case before. The Italian wording
    // expected for 1101 in English must therefore be set by the English call itself.
    MessaggiErrore = {};
    Lingua = c.lingua;
    SetErrorMessages();
    EXPECT_EQ(Text(c.code), c.text) << "code " << c.code << " language " << c.lingua;
  }
}

TEST_F(Messaggi, EveryFormatTakesOnlyIntegersAtMostTwo) {
  for (int lingua : {0, 1}) {
    MessaggiErrore = {};
    Lingua = lingua;
    SetErrorMessages();
    for (int code = 1100; code < 1200; ++code) {
      // Codes without a text have no directive, give 0 and pass.
      const int n = IntDirectives(Text(code));
      EXPECT_TRUE(n >= 0 && n <= 2) << "code " << code << " language " << lingua;
    }
    EXPECT_EQ(IntDirectives(Text(1139)), 2);
    EXPECT_EQ(IntDirectives(Text(1147)), 2);
    EXPECT_EQ(IntDirectives(Text(1112)), 0);
  }
}

TEST_F(Messaggi, FormatsFillTheirArgumentsInOrder) {
  SetErrorMessages();
  // The row number comes before the combination number. A reworded text has to keep this order,
  // since the arguments are matched by position alone.
  EXPECT_EQ(Fill(Text(1139), {2, 5}),
            "Lunghezza di fondazione imposta non verificata - fila n° 2 [combinazione/fase n° 5]");
  // No reset is needed here, as both codes read below have an English text that replaces the
  // Italian one.
  Lingua = 1;
  SetErrorMessages();
  EXPECT_EQ(Fill(Text(1147), {3, 12}),
            "Warpage verification not satisfied - row prop n° 3 [combination/phase n° 12]");
  EXPECT_EQ(Fill(Text(1104), {7}), "Impossible equilibrium for the combination 7");
}

}  // namespace test_U_messaggi
