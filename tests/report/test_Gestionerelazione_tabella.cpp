/*
 * Checks the RTF that TABLE writes, and the messages it shows when it refuses something. A table
 * gets its columns first, then rows given as one text with cells separated by '#', and EndTabella
 * closes it, after which it takes no more rows. Corpo runs these steps on a report and returns the
 * body text to compare, while Messaggi collects the messages shown meanwhile.
 */
#include "report/Gestionerelazione_tabella.h"

#include <gtest/gtest.h>

#include "platform/ScriptedServices.h"
#include "report/Gestionerelazione.h"
#include "report/TestoRtf.h"
#include "tests/report/RelazioneTestUtil.h"
#include "tests/report/RtfCheck.h"

namespace test_tabella {

using relazione_prova::Corpo;

// The row carries six borders: the four sides plus the inner horizontal and vertical lines. A cell
// has only its four sides.
const std::string kBordiRiga =
    "\\trbrdrt\\brdrs\\brdrw5\\brdrcf41\\trbrdrl\\brdrs\\brdrw5\\brdrcf41\\trbrdrb\\brdrs\\brdrw5\\brdrcf41"
    "\\trbrdrr\\brdrs\\brdrw5\\brdrcf41\\trbrdrh\\brdrs\\brdrw5\\brdrcf41\\trbrdrv\\brdrs\\brdrw5\\brdrcf41";
const std::string kBordiCella =
    "\\clbrdrt\\brdrs\\brdrw5\\brdrcf41\\clbrdrl\\brdrs\\brdrw5\\brdrcf41\\clbrdrb\\brdrs\\brdrw5\\brdrcf41"
    "\\clbrdrr\\brdrs\\brdrw5\\brdrcf41";

// `bordo` is the cell's right edge measured from the table's left, not its width, so the values
// grow along the row. The fill index appears twice, in \clcbpat and \clcbpatraw.
std::string Cella(const std::string& verticale, int sfondo, int bordo) {
  const std::string s = std::to_string(sfondo);
  return verticale + kBordiCella + "\\clcbpat" + s + "\\cltxlrtb\\clcbpatraw" + s + "\\cellx" + std::to_string(bordo);
}

// Messages are answered by a script, so a refused row never waits for a click.
struct Messaggi {
  // Declared before `installati`, which is built from it: members are initialised in this order
  // and destroyed in reverse.
  ScriptedServices ui;
  ScopedPlatformServices installati{ui};
  std::vector<std::string> Testi() const {
    std::vector<std::string> t;
    for (const auto& m : ui.Messages()) t.push_back(m.text);
    return t;
  }
};

TEST(TABLE, WritesHeaderUnitsAndBodyRowsByteForByte) {
  relazione_prova::StiliDefault stili;
  Messaggi m;
  const std::string corpo = Corpo([](GeneratoreRelazione& r) {
    TABLE t(0);
    // One letter per column: header, body, vertical. X writes no alignment word, so in the body
    // row "12.5" follows \cell directly and the \qr of the first cell stays in force.
    t.SetColonne(2, "CL", "RX", "TB");
    t.SetLarghezze({20, 30, -1});
    t.WriteTestata(r, "Nome#Valore");
    t.WriteUnita(r, "#[m]");
    t.WriteRiga(r, "Argilla#12.5");
    t.EndTabella(r);
  });
  const std::string definizione = "\\trowd\\trgaph0\\trqc\\trleft0";
  const auto celle = [](int sfondo) {
    // Widths of 20 and 30 mm at 56.7 twips each give edges at 1134 and 1134 + 1701 = 2835.
    return Cella("\\clvertalt", sfondo, 1134) + Cella("\\clvertalb", sfondo, 2835);
  };
  // Header and units rows carry \trhdr, which repeats them on every page; the body row does not.
  // Where the style has its own alignment, as \qj in the header, the column's word comes later and
  // wins.
  const std::string atteso =
      definizione + "\\trhdr" + kBordiRiga + "\\trcbpat38" + celle(38) +
      "\\pard\\li57\\ri57\\intbl\\adjustright{\\s18\\f18\\cf18\\qj\\fs12\\b\\qc Nome\\cell\\ql Valore\\cell}\\row" +
      definizione + "\\trhdr" + kBordiRiga + "\\trcbpat39" + celle(39) +
      "\\pard\\li57\\ri57\\intbl\\adjustright{\\s19\\f19\\cf19\\fs12\\i\\qc \\cell\\ql [m]\\cell}\\row" +
      definizione + kBordiRiga + "\\trcbpat40" + celle(40) +
      "\\pard\\li57\\ri57\\intbl\\adjustright{\\s20\\f20\\cf20\\fs12\\qr Argilla\\cell 12.5\\cell}\\row" +
      "\\pard\\par ";
  EXPECT_EQ(corpo, atteso);
  EXPECT_TRUE(m.Testi().empty());
}

TEST(TABLE, DefaultWidthsSplit170MillimetresInWholeMillimetres) {
  relazione_prova::StiliDefault stili;
  // The width of each column is 170 / n cut to whole millimetres, then turned into twips and
  // rounded. For 3 columns: 56 mm * 56.7 = 3175.2, so 3175. For 32 columns: 5 mm gives 283.5, so
  // 284.
  for (auto [n, bordo] : {std::pair{3, 3175}, {7, 1361}, {1, 9639}, {32, 284}}) {
    const std::string corpo = Corpo([n = n](GeneratoreRelazione& r) {
      TABLE t;
      t.SetColonne(n, std::string(n, 'C'));
      std::string riga = "x";
      for (int i = 1; i < n; ++i) riga += "#x";
      t.WriteRiga(r, riga);
      t.EndTabella(r);
    });
    // The closing backslash keeps 3175 from matching the start of a longer number.
    EXPECT_NE(corpo.find("\\cellx" + std::to_string(bordo) + "\\"), std::string::npos) << n << " columns";
    // \pard follows the last cell definition, so this is the table's right edge. It is the rounded
    // width times n: 3 * 3175 = 9525, where rounding 168 mm at once would give 9526.
    EXPECT_NE(corpo.find("\\cellx" + std::to_string(bordo * n) + "\\pard"), std::string::npos) << n << " columns";
  }
}

TEST(TABLE, RowAlignmentIndentMarginsAndBodyTextStyle) {
  relazione_prova::StiliDefault stili;
  const std::string corpo = Corpo([](GeneratoreRelazione& r) {
    TABLE t(1);
    t.SetColonne(1, "C");
    // -1 gives \trql and 1 gives \trqr, while 5 writes no alignment word at all. The 5 is still
    // set when the body row is written below.
    for (int a : {-1, 1, 5}) {
      t.allRiga = a;
      t.WriteTestata(r, "x");
    }
    // Indent and margins reach the RTF unchanged, so they are in twips, unlike the widths, which
    // are in millimetres.
    t.rientro = 100;
    t.margineSx = 10;
    t.margineDx = 20;
    t.WriteRiga(r, "y");
    t.EndTabella(r);
  });
  EXPECT_NE(corpo.find("\\trowd\\trgaph0\\trql\\trleft0\\trhdr"), std::string::npos);
  EXPECT_NE(corpo.find("\\trowd\\trgaph0\\trqr\\trleft0\\trhdr"), std::string::npos);
  EXPECT_NE(corpo.find("\\trowd\\trgaph0\\trleft0\\trhdr"), std::string::npos);
  // The row keeps its own style number 18, but with TABLE(1) the font, colour and size are those
  // of number 16.
  EXPECT_NE(corpo.find("{\\s18\\f16\\cf16\\qj\\fs16\\qc x\\cell}"), std::string::npos);
  EXPECT_NE(corpo.find("\\trowd\\trgaph0\\trleft100\\trbrdrt"), std::string::npos);
  EXPECT_NE(corpo.find("\\pard\\li10\\ri20\\intbl\\adjustright{\\s20\\f16\\cf16\\qj\\fs16\\ql y\\cell}\\row"),
            std::string::npos);
}

TEST(TABLE, CellsSplitAtEveryHashAndEscapedNamesStayWhole) {
  relazione_prova::StiliDefault stili;
  Messaggi m;
  const std::string corpo = Corpo([](GeneratoreRelazione& r) {
    TABLE t;
    t.SetColonne(3, "CCC", "LLL");
    t.WriteRiga(r, "a##c");
    // Each name is escaped before joining, so its own '#' becomes \'23 and cannot split the cell;
    // "#2" therefore reads \'232. The bare '#' between the calls are the separators.
    t.WriteRiga(r, TestoRtf("Strato #2") + "#" + TestoRtf("{x}") + "#" + TestoRtf("a\\b"));
    t.SetColonne(2, "CC", "LL");
    t.WriteRiga(r, "a#b#");
    t.EndTabella(r);
  });
  EXPECT_NE(corpo.find("\\ql a\\cell\\ql \\cell\\ql c\\cell}"), std::string::npos);
  EXPECT_NE(corpo.find("\\ql Strato \\'232\\cell\\ql \\{x\\}\\cell\\ql a\\\\b\\cell}"), std::string::npos);
  EXPECT_NE(corpo.find("\\ql a\\cell\\ql b\\cell}"), std::string::npos);
  EXPECT_TRUE(m.Testi().empty());
}

TEST(TABLE, RefusesWhatDoesNotFitWithItsMessageAndWritesNothingForIt) {
  relazione_prova::StiliDefault stili;
  struct Caso {
    const char* nome;
    std::function<void(GeneratoreRelazione&, TABLE&)> passo;
    const char* messaggio;
  };
  const Caso casi[] = {
      {"33 columns keep the previous ones",
       [](auto& r, TABLE& t) {
         t.SetColonne(33, std::string(33, 'C'));
         EXPECT_EQ(t.NumeroColonne(), 2);
         t.WriteRiga(r, "a#b");
       },
       "Numero di colonne non valido!"},
      {"0 columns", [](auto&, TABLE& t) { t.SetColonne(0); }, "Numero di colonne non valido!"},
      {"header letters short",
       [](auto&, TABLE& t) {
         // Without Clear the refused call would leave the 2 columns set before, and the count
         // could not show that nothing was taken.
         t.Clear();
         t.SetColonne(4, "CCC");
         EXPECT_EQ(t.NumeroColonne(), 0);
       },
       "Allineamenti orizzontali testata non validi!"},
      {"body letters long", [](auto&, TABLE& t) { t.SetColonne(2, "CC", "LLL"); }, "Allineamenti orizzontali non validi!"},
      {"vertical letters short", [](auto&, TABLE& t) { t.SetColonne(2, "CC", "LL", "T"); },
       "Allineamenti verticali non validi!"},
      {"a trailing hash adds no cell", [](auto& r, TABLE& t) { t.WriteRiga(r, "a#b#"); }, nullptr},
      {"a cell too many", [](auto& r, TABLE& t) { t.WriteRiga(r, "a#b#c"); }, "Numero dati diverso dal numero di colonne!"},
      {"an empty text has no cell", [](auto& r, TABLE& t) { t.WriteTestata(r, ""); },
       "Numero dati diverso dal numero di colonne!"},
      {"a row after the end",
       [](auto& r, TABLE& t) {
         t.EndTabella(r);
         t.WriteRiga(r, "a#b");
       },
       "Numero dati diverso dal numero di colonne!"},
  };
  for (const Caso& c : casi) {
    // New for each case, so messages do not pile up from one to the next.
    Messaggi m;
    const std::string corpo = Corpo([&](GeneratoreRelazione& r) {
      TABLE t;
      t.SetColonne(2, "CC", "LL");
      c.passo(r, t);
    });
    const std::vector<std::string> attesi = c.messaggio ? std::vector<std::string>{c.messaggio} : std::vector<std::string>{};
    EXPECT_EQ(m.Testi(), attesi) << c.nome;
    const bool riga = corpo.find("\\row") != std::string::npos;
    // A row is expected where no message is, and also in the 33-column case, whose valid row
    // follows the refusal. That case is recognised by its name, so the name must keep starting
    // with "33".
    EXPECT_EQ(riga, c.messaggio == nullptr || std::string(c.nome).starts_with("33")) << c.nome;
  }
}

}  // namespace test_tabella
