// The wall topics: geometry by wall type, stem wall, steel element,
// generic stretches, materials.

#include <gtest/gtest.h>

#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/Puntoni.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "report/Qorrel2.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/fixture/ProgettoRelazione.h"

namespace test_geometria {

using namespace capitoli_prova;

// Runs the geometry chapter through Testo, so the result is flat text: cells parted by tabs,
// paragraphs by newlines. That lets a test match a label, its value and its unit as one string.
// The default of 1 is the heading form, the one that asks for figures; 0 leaves them out.
std::string Geometria(bool inglese, int intestazione = 1) {
  return Testo([intestazione](RelazioneQOR& r) { r.StampaGeometria(intestazione); }, inglese);
}

// One wall type with its type line in both languages. The wall's name serves twice, as the key
// Parete looks up and as the suffix of the generated test's name, so it must be unique and hold
// only letters, digits or underscores.
struct CasoTipo {
  const char* parete;  // nome in PareteRelazioneTutte
  const char* it;
  const char* en;
};

class GeometriaPerTipo : public ::testing::TestWithParam<CasoTipo> {};

// Compares by content, since one side is a string_view. The reference points at an element
// PareteRelazioneTutte() supplies, so those elements must outlive this call. A misspelt name
// throws and fails the test that asked, instead of quietly running it on another wall.
const PareteRelazione& Parete(std::string_view nome) {
  for (const PareteRelazione& p : PareteRelazioneTutte())
    if (nome == p.nome) return p;
  throw std::invalid_argument("no such wall");
}

// The three heights hang together: 3.00 m above ground plus 4.00 m of embedment gives the 7.00 m
// total. The newline put before the type line requires it to start a paragraph, so the same words
// further along a line would not pass.
TEST_P(GeometriaPerTipo, TheTypeLineAndTheLengthsOfACheck) {
  const CasoTipo& c = GetParam();
  ProgettoRelazione progetto({.parete = Parete(c.parete)});
  const std::string it = Geometria(false);
  EXPECT_TRUE(Contiene(it, std::string("\n") + c.it));
  EXPECT_TRUE(Contiene(it, "Altezza fuori terra\t3.00\t[m]"));
  EXPECT_TRUE(Contiene(it, "Profondità di infissione\t4.00\t[m]"));
  EXPECT_TRUE(Contiene(it, "Altezza totale della paratia\t7.00\t[m]"));
  EXPECT_TRUE(Contiene(it, "Lunghezza paratia\t10.00\t[m]"));
  const std::string en = Geometria(true);
  EXPECT_TRUE(Contiene(en, std::string("\n") + c.en));
  EXPECT_TRUE(Contiene(en, "Height above land\t3.00\t[m]"));
  EXPECT_TRUE(Contiene(en, "Penetration depth\t4.00\t[m]"));
  // Read from the model after the fixture has set it up. In English the label of the total height
  // depends on the type: plain piles say "sheet-pile wall", while the other types in the list,
  // piles under a stem wall included, say just "wall".
  const bool pali = Tipologia.tipo == PARATIA_PALI;
  EXPECT_TRUE(Contiene(en, pali ? "Total sheet-pile wall height\t7.00\t[m]" : "Total wall height\t7.00\t[m]"));
  // The length label changes for a single combination, a steel wall whose parameters are given per
  // metre. That label ends in a blank before the tab, and the blank is part of the expected text.
  const bool metro = Tipologia.tipo == PARATIA_ACCIAIO && Tipologia.parametriResistenza == RESISTENZA_A_METRO;
  EXPECT_TRUE(Contiene(en, metro ? "Total wall length \t10.00\t[m]" : "Wall length\t10.00\t[m]"));
}

// The strings are matched to the character: the generic wall's Italian line has a tab after the
// colon, and the plain pile wall's English line opens with "Retaining type:" where the others have
// "Type:". The lambda names each test after its wall, so a failure shows which type broke.
INSTANTIATE_TEST_SUITE_P(
    Casi, GeometriaPerTipo,
    ::testing::Values(
        CasoTipo{"Pali", "Tipo paratia: Paratia di pali", "Retaining type: Sheet piling"},
        CasoTipo{"PaliConMuro", "Tipo paratia: Paratia di pali con muro in testa",
                 "Type: Concrete sheet piling with retaining wall at the top"},
        CasoTipo{"Micropali", "Tipo paratia: Paratia di micropali", "Type: micro-pile wall"},
        CasoTipo{"MicropaliConMuro", "Tipo paratia: Paratia di micropali con muro in testa",
                 "Type: Sheet micro-piling with retaining wall at the top"},
        CasoTipo{"Setto", "Tipo paratia: Paratia in setto di cls armato", "Type: Concrete diaphragm"},
        CasoTipo{"AcciaioMetro", "Tipo paratia: Paratia in acciaio con parametri definiti a metro di paratia",
                 "Type: Steel wall (with defined parameters for one meter)"},
        CasoTipo{"AcciaioSagomario",
                 "Tipo paratia: Paratia in acciaio con parametri definiti per singolo elemento da sagomario",
                 "Type: Steel wall with parameters defined for the single element"},
        CasoTipo{"AcciaioUtente",
                 "Tipo paratia: Paratia in acciaio con parametri definiti per singolo elemento dall'Utente",
                 "Type: Steel wall with parameters in terms of single user defined element"},
        CasoTipo{"SezioneT", "Tipo paratia: Paratia con sezione a T", "Type: T-section wall"},
        CasoTipo{"Generica", "Tipo paratia: \tParatia generica a tratti", "Type: Generic user-defined wall"}),
    [](const auto& info) { return std::string(info.param.parete); });

// In a design problem the embedment is not stated, and neither is the total height that would
// include it; the height above ground stays. The English search is for "wall height" alone because
// that fragment occurs in both forms of the label, "Total wall height" and "Total sheet-pile wall
// height".
TEST(Geometria, ADesignProblemHasNeitherEmbedmentNorTotalHeightForEveryWall) {
  for (const PareteRelazione& p : PareteRelazioneTutte()) {
    ProgettoRelazione progetto({.parete = p});
    Lavoro.tipoProblema = PROBLEMA_PROGETTO;
    for (bool inglese : {false, true}) {
      const std::string testo = Geometria(inglese);
      EXPECT_TRUE(NonContiene(testo, inglese ? "Penetration depth" : "Profondità di infissione")) << p.nome;
      EXPECT_TRUE(NonContiene(testo, inglese ? "wall height" : "Altezza totale della paratia")) << p.nome;
      EXPECT_TRUE(Contiene(testo, inglese ? "Height above land" : "Altezza fuori terra")) << p.nome;
    }
  }
}

// The count per metre is the total over the wall's length: 25 piles over 10.00 m give 2.50. The
// spacing between rows needs at least two rows, so it is absent with one and appears once nFile
// becomes 2 on the same project.
TEST(Geometria, PilesInOneRowHaveNoRowSpacingAndTheirCountPerMetre) {
  ProgettoRelazione progetto({.parete = Parete("Pali")});
  Tipologia.nFile = 1;
  Tipologia.nPali = 25;
  const std::string it = Geometria(false);
  EXPECT_TRUE(NonContiene(it, "Interasse fra le file"));
  EXPECT_TRUE(Contiene(it, "Numero di file di pali\t1"));
  EXPECT_TRUE(Contiene(it, "Interasse fra i pali della fila\t1.00\t[m]"));
  EXPECT_TRUE(Contiene(it, "Diametro dei pali\t80.00\t[cm]"));
  EXPECT_TRUE(Contiene(it, "Numero totale di pali\t25"));
  EXPECT_TRUE(Contiene(it, "Numero di pali per metro lineare\t2.50"));
  Tipologia.nFile = 2;
  EXPECT_TRUE(Contiene(Geometria(true), "On-center between rows\t"));
}

// The count per metre divides by the wall's length, so zero and negative lengths must both give
// dashes and not an infinite or negative count. Matching just the end of the label lets one check
// serve piles, micropiles and steel elements.
TEST(Geometria, AWallOfNoLengthHasNoCountPerMetre) {
  for (const char* nome : {"Pali", "Micropali", "AcciaioSagomario"}) {
    ProgettoRelazione progetto({.parete = Parete(nome)});
    Dimensioni.lunghezza = 0;
    EXPECT_TRUE(Contiene(Geometria(false), "per metro lineare\t--")) << nome;
    Dimensioni.lunghezza = -5;
    EXPECT_TRUE(Contiene(Geometria(true), "per linear meter\t--")) << nome;
  }
}

TEST(Geometria, TheStemWallSitsInThePilesTabGroupAfterTheirHeadOrdinate) {
  ProgettoRelazione progetto({.parete = Parete("PaliConMuro")});
  const std::string rtf = Rtf([](RelazioneQOR& r) { r.StampaGeometria(1); }, false);
  const std::string it = Piano(rtf);
  // The piles start under the plinth, 2.50 + 0.80 m down, as the bill and
  // the filing measure them.
  EXPECT_TRUE(Contiene(it, "Ordinata testa pali\t3.30\t[m]"));
  // The base thickness is worked out from the head thickness and the slopes: 0.40 + 2.50 x tan 5°
  // = 0.40 + 0.219, printed as 0.62. The inner face is vertical and adds nothing.
  EXPECT_TRUE(Contiene(it, "\n\nGeometria muro\nAltezza paramento\t2.50\t[m]\nSpessore testa paramento\t0.40\t[m]\n"
                           "Inclinazione esterna\t5.000\t[°]\nInclinazione interna\t0.000\t[°]\nSpessore base "
                           "paramento\t0.62\t[m]"));
  EXPECT_TRUE(Contiene(it, "Altezza totale muro\t3.30\t[m]"));
  // One tab group: no group closes between the piles and the stem.
  const std::size_t pali = rtf.find("Ordinata testa pali");
  // Searched in the raw RTF and not in the flattened text, because the group's closing brace
  // exists only there. The slice runs from the pile ordinate to the stem's total height, so this
  // test depends on the piles being written first.
  const std::size_t muro = rtf.find("Altezza totale muro");
  EXPECT_EQ(rtf.substr(pali, muro - pali).find("\\par }\\par "), std::string::npos);
  // The report works the base thickness out without changing the model.
  EXPECT_DOUBLE_EQ(Muro.spessoreBase, MURO().spessoreBase);
  EXPECT_TRUE(Contiene(Geometria(true), "Sheet-pile geometry\nHeight of the parament\t2.50\t[m]"));
}

TEST(Geometria, MicropilesAddTheirTube) {
  ProgettoRelazione progetto({.parete = Parete("Micropali")});
  const std::string it = Geometria(false);
  EXPECT_TRUE(Contiene(it, "Interasse fra le file di micropali\t0.30\t[m]"));
  EXPECT_TRUE(Contiene(it, "Diametro esterno del tubolare\t"));
  EXPECT_TRUE(Contiene(Geometria(true), "Tubular thickness\t"));
}

// 7 matches no steel kind, so neither a type line nor any dimension is written: the whole text is
// the heading and blank lines. The two figures are asked for all the same, as they do not depend
// on the kind.
TEST(Geometria, ASteelWallOfAnUnknownKindHasOnlyItsHeadingAndFigures) {
  ProgettoRelazione progetto({.parete = Parete("AcciaioMetro")});
  Tipologia.parametriResistenza = 7;
  // Has to exist before the chapter runs, since it collects the figures requested while it is
  // alive.
  CapitoliRegistrati capitoli;
  EXPECT_EQ(Geometria(false), "\nGeometria paratia\n\n");
  EXPECT_EQ(capitoli.figure.size(), 2u);
}

// Index 4 has a name in both languages, while 11 lies outside the list. The newline straight after
// the label's blank proves that nothing was printed for it, and that the line itself is still
// written.
TEST(Geometria, TheCatalogueFamilyByIndexAndAnUnknownOneLeftEmpty) {
  ProgettoRelazione progetto({.parete = Parete("AcciaioSagomario")});
  Tipologia.indiceProfilato = 4;
  EXPECT_TRUE(Contiene(Geometria(false), "Tipo profilato del sagomario: Travi Angolari a lati uguali spigoli tondi"));
  EXPECT_TRUE(Contiene(Geometria(true), "Type of the element: Angle with equal side length"));
  Tipologia.indiceProfilato = 11;
  EXPECT_TRUE(Contiene(Geometria(false), "Tipo profilato del sagomario: \n"));
}

TEST(Geometria, TheTSectionGivesAllFourDimensionsInTheSecondLengthUnit) {
  ProgettoRelazione progetto({.parete = Parete("SezioneT")});
  const std::string it = Geometria(false);
  for (const char* riga : {"Larghezza ala\t100.00\t[cm]", "Altezza totale\t100.00\t[cm]", "Spessore ala\t30.00\t[cm]",
                           "Spessore anima\t30.00\t[cm]", "Numero elementi\t10"})
    EXPECT_TRUE(Contiene(it, riga));
}

// The first two rows are the header and the units, so the stretches start at index 2. Two
// stretches make four rows, and clearing the list leaves the two fixed ones. The heights follow
// the table after a blank line.
TEST(Geometria, AGenericWallWithoutStretchesHasTheHeaderAndUnitsRowsOnly) {
  ProgettoRelazione progetto({.parete = Parete("Generica")});
  const std::string con = Rtf([](RelazioneQOR& r) { r.StampaGeometria(1); }, false);
  const auto righe = Righe(con);
  ASSERT_EQ(righe.size(), 2u + 2u);
  EXPECT_EQ(righe[0], (std::vector<std::string>{"N", "Ht", "A", "I", "Wr", "Mu", "Xi", "E", "ν", "Peso"}));
  EXPECT_EQ(righe[2], (std::vector<std::string>{"1", "1.00", "265.00", "24790.00", "3780.00", "10000", "1.20",
                                                 "2100000", "0.20", "7850.00"}));
  EXPECT_TRUE(Contiene(Piano(con), "\n\nAltezza fuori terra\t3.00\t[m]"));
  TrattiParatia.Clear();
  EXPECT_EQ(Righe(Rtf([](RelazioneQOR& r) { r.StampaGeometria(1); }, true)).size(), 2u);
}

TEST(Geometria, FiguresOnlyWithTheHeadingFormAndTheirSwitch) {
  ProgettoRelazione progetto;
  {
    // Each recorded entry holds the view, title, step, the two caption switches and the envelope
    // kind. Step -1 with both switches at 0 means a caption without a combination or phase suffix.
    CapitoliRegistrati capitoli;
    Geometria(false);
    EXPECT_EQ(capitoli.figure, (std::vector<std::string>{"vista 1 Sezione passo -1 didascalie 00 inviluppo 0",
                                                         "vista 2 Pianta/Prospetto passo -1 didascalie 00 inviluppo 0"}));
    capitoli.figure.clear();
    Geometria(true);
    EXPECT_EQ(capitoli.figure, (std::vector<std::string>{"vista 1 Section passo -1 didascalie 00 inviluppo 0",
                                                         "vista 2 Plan/Elevation passo -1 didascalie 00 inviluppo 0"}));
    capitoli.figure.clear();
    // The two conditions are tried one at a time. This call uses the form without heading while
    // the figure switch is still on; the next uses the heading form with the switch off. Turning
    // the switch off first would make this call prove nothing about the form.
    Geometria(false, 0);
    Relazione.DisGeometria = 0;
    Geometria(false);
    EXPECT_TRUE(capitoli.figure.empty());
  }
}

// The bodies of the material tables, each a list of rows of cells.
std::vector<std::vector<std::vector<std::string>>> TabelleMaterialiDivise(bool inglese) {
  // A row whose first cell is the description heading opens a new table, and later rows go to the
  // table opened last. Rows before the first heading, such as the legend, and rows with an empty
  // first cell, such as the units, are dropped.
  std::vector<std::vector<std::vector<std::string>>> tabelle;
  for (const auto& r : Righe(Rtf([](RelazioneQOR& r) { r.StampaMateriali(); }, inglese))) {
    if (r.empty()) continue;
    if (r[0] == "Descrizione" || r[0] == "Description")
      tabelle.emplace_back();
    else if (!r[0].empty() && !tabelle.empty())
      tabelle.back().push_back(r);
  }
  // A heading without body rows still counts as a table and stays in the list empty, so callers
  // should know that a table has rows before indexing into it.
  return tabelle;
}

// The rows of the first material table, the wall's.
std::vector<std::vector<std::string>> TabelleMateriali(bool inglese) {
  const auto tabelle = TabelleMaterialiDivise(inglese);
  return tabelle.empty() ? std::vector<std::vector<std::string>>{} : tabelle.front();
}

// The body rows of the tables headed by `peso` (the unit weight's column:
// "γacciaio" for steel, "γ" for a generic wall's own material).
std::vector<std::vector<std::string>> RigheSotto(std::string_view peso, bool inglese) {
  // The flag is set again at every heading row, so rows are collected until a heading that does
  // not match, and those of several matching tables run together in document order.
  std::vector<std::vector<std::string>> righe;
  bool dentro = false;
  for (const auto& r : Righe(Rtf([](RelazioneQOR& r) { r.StampaMateriali(); }, inglese))) {
    // Guards the reads of the first cell below. The heading test also asks for exactly three cells
    // before it looks at the second, which keeps out the wider concrete table and any read past
    // the end of a short row.
    if (r.empty()) continue;
    if (r[0] == "Descrizione" || r[0] == "Description")
      dentro = r.size() == 3 && r[1] == peso;
    else if (dentro && !r[0].empty() && r[0] != " ")
      righe.push_back(r);
  }
  return righe;
}

// The symbol is compared whole, so a generic wall's own table, headed by a bare "γ", does not
// count as steel.
std::vector<std::vector<std::string>> RigheAcciaio(bool inglese) { return RigheSotto("γacciaio", inglese); }

// The head beam is switched off because its concrete would add a second row. In this table cell 0
// is the element, cell 2 the concrete class and cell 5 the bar grade.
TEST(MaterialiRelazione, APileWallWithoutCappingBeamOrStemHasOneRow) {
  ProgettoRelazione progetto;
  Tipologia.cordolo = 0;
  for (bool inglese : {false, true}) {
    const auto righe = TabelleMateriali(inglese);
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0][0], inglese ? "Sheet-pile wall" : "Paratia");
    EXPECT_EQ(righe[0][5], "B450C");
  }
  EXPECT_TRUE(Contiene(Testo([](RelazioneQOR& r) { r.StampaMateriali(); }, false),
                       "Coeff. di omogeneizzazione cls teso/compresso\t"));
}

TEST(MaterialiRelazione, TheCappingBeamRowNeedsAConcreteFirstBeamOrAStem) {
  struct Caso {
    const char* nome;
    std::int32_t cordolo, nCordoli, materiale, muro;
    std::size_t righe;
  };
  // Four ways to reach one or two rows: a concrete first beam adds the row, a steel one does not,
  // the switch alone does not when there are no beams, and a stem wall adds it with neither switch
  // nor beams.
  for (const Caso& c : {Caso{"CordoloCls", 1, 2, CORDOLO_CA, 0, 2}, Caso{"CordoloAcciaio", 1, 2, CORDOLO_ACCIAIO, 0, 1},
                        Caso{"SwitchSenzaCordoli", 1, 0, CORDOLO_CA, 0, 1}, Caso{"Muro", 0, 0, CORDOLO_CA, 1, 2}}) {
    ProgettoRelazione progetto;
    Tipologia.cordolo = c.cordolo;
    Lavoro.nCordoli = c.nCordoli;
    // A count of zero must go with an empty beam array. The material is set only in the other
    // branch, as there is then no first beam to index.
    if (c.nCordoli == 0) FreeCordoli();
    else Cordoli[0].Materiale = c.materiale;
    Tipologia.muro = c.muro;
    for (bool inglese : {false, true}) {
      const auto righe = TabelleMateriali(inglese);
      ASSERT_EQ(righe.size(), c.righe) << c.nome;
      if (c.righe == 2) { EXPECT_EQ(righe[1][0], inglese ? "Curb/Wall" : "Cordolo/Muro") << c.nome; }
    }
  }
}

// One value lies past the upper end of its table and the other below zero, so both bounds are
// tried. The row is still printed, with dashes in the class and grade cells.
TEST(MaterialiRelazione, ClassesAndGradesOutsideTheirTablesReadDashes) {
  ProgettoRelazione progetto;
  Materiali.classeCls = 17;
  Materiali.acciaio = -1;
  const auto righe = TabelleMateriali(false);
  ASSERT_FALSE(righe.empty());
  EXPECT_EQ(righe[0][2], "--");
  EXPECT_EQ(righe[0][5], "--");
}

// The steel table lists the steel elements the model uses, each once: a
// steel wall, and each steel capping beam in use by the number its checks
// give it; the flag of a steel beam once accepted, which nothing resets,
// decides nothing. The report tests' project has a steel waler (beam 2)
// tied to its second anchor row.
TEST(MaterialiRelazione, TheSteelTableListsTheSteelElementsInUse) {
  // The stored flag is set against the expected rows on purpose: it is 0 where a steel waler must
  // be listed and 1 where no steel row may appear. A table driven by the flag would therefore
  // fail.
  struct Caso {
    const char* nome;
    const char* parete;
    std::int32_t testa;      // the head beam's material, -1 for no head beam
    std::int32_t secondo;    // the waler's material
    std::uint8_t bandiera;   // the stored flag
    bool senzaTiranti;       // no anchor rows: a stem's beams are not in use
    std::vector<std::string> righe;  // of the steel table, empty for none
  };
  const std::string acciaio = "7850";
  const Caso casi[] = {
      {"concrete wall, steel waler", "Pali", CORDOLO_CA, CORDOLO_ACCIAIO, 0, false, {"Cordolo N° 2"}},
      {"concrete wall, steel waler, flag set", "Pali", CORDOLO_CA, CORDOLO_ACCIAIO, 1, false, {"Cordolo N° 2"}},
      {"concrete wall, concrete beams, stale flag", "Pali", CORDOLO_CA, CORDOLO_CA, 1, false, {}},
      {"concrete wall, two steel beams", "Pali", CORDOLO_ACCIAIO, CORDOLO_ACCIAIO, 0, false,
       {"Cordolo N° 1", "Cordolo N° 2"}},
      {"steel wall, steel waler", "AcciaioMetro", -1, CORDOLO_ACCIAIO, 0, false, {"Paratia", "Cordolo N° 2"}},
      {"steel wall, concrete beams", "AcciaioMetro", -1, CORDOLO_CA, 1, false, {"Paratia"}},
      {"stem wall without anchors", "PaliConMuro", CORDOLO_CA, CORDOLO_ACCIAIO, 1, true, {}},
      {"micropiles: their tube", "Micropali", CORDOLO_CA, CORDOLO_CA, 0, false, {"Paratia"}},
      {"micropiles, steel waler", "Micropali", CORDOLO_CA, CORDOLO_ACCIAIO, 0, false, {"Paratia", "Cordolo N° 2"}},
      {"generic wall: its stretches' material", "Generica", -1, CORDOLO_CA, 1, false, {}},
      {"generic wall, steel waler", "Generica", -1, CORDOLO_ACCIAIO, 0, false, {"Cordolo N° 2"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ProgettoRelazione progetto({.parete = Parete(c.parete)});
    // The head beam is index 0 and the waler index 1. The printed number is the beam's position
    // plus one, not its place among the steel rows, so the waler stays "N° 2" when there is no
    // head beam or the head beam is concrete.
    Tipologia.cordolo = c.testa >= 0 ? 1 : 0;
    if (c.testa >= 0) Cordoli[0].Materiale = c.testa;
    Cordoli[1].Materiale = c.secondo;
    VistaRisultati.CordoliAcciaio = c.bandiera;
    // Without anchor rows the stem wall's beams are not in use, so the waler has no row although
    // its material is steel and the flag is set.
    if (c.senzaTiranti) FileTiranti.Clear();
    for (bool inglese : {false, true}) {
      std::vector<std::string> righe;
      for (const auto& r : RigheAcciaio(inglese)) {
        EXPECT_EQ(r[1], acciaio) << r[0];
        righe.push_back(r[0]);
      }
      // A fresh copy for each language, as the English pass rewrites the names in place and the
      // Italian list must stay as given.
      std::vector<std::string> attese = c.righe;
      if (inglese)
        for (std::string& r : attese) {
          if (r == "Paratia") r = "Sheet-pile wall";
          // Finding the word at position 0 makes this a prefix test. "Cordolo" has 7 letters, so
          // "Cordolo N° 2" keeps " N° 2" and becomes "Curb N° 2".
          if (r.rfind("Cordolo", 0) == 0) r = "Curb" + r.substr(7);
        }
      EXPECT_EQ(righe, attese) << (inglese ? "English" : "Italian");
    }
  }
  // A steel wall's table opens with its legend.
  ProgettoRelazione progetto({.parete = Parete("AcciaioMetro")});
  EXPECT_TRUE(Contiene(Testo([](RelazioneQOR& r) { r.StampaMateriali(); }, true),
                       "Adopted symbols\nγacciaio\tSpecific weight in "));
}

// A generic wall is made of what its stretches say, the modulus and unit
// weight the analysis reads: one row for the wall when all agree, one a
// stretch when they differ; never the steel's fixed 7850 and 2 100 000 for
// stretches of another material, and no steel table for it.
TEST(MaterialiRelazione, AGenericWallsRowIsItsStretchesOwnMaterial) {
  struct Tratto {
    double peso, modulo;
  };
  const struct {
    const char* nome;
    std::vector<Tratto> tratti;
    std::vector<std::vector<std::string>> righe;  // Italian descriptions
  } casi[] = {
      {"stretches of steel's figures", {{7850, 2100000}, {7850, 2100000}, {7850, 2100000}},
       {{"Paratia", "7850", "2100000"}}},
      {"stretches of concrete", {{2500, 300000}, {2500, 300000}, {2500, 300000}}, {{"Paratia", "2500", "300000"}}},
      {"stretches of two materials", {{7850, 2100000}, {2500, 300000}, {7850, 2100000}},
       {{"Tratto N° 1", "7850", "2100000"}, {"Tratto N° 2", "2500", "300000"}, {"Tratto N° 3", "7850", "2100000"}}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    ProgettoRelazione progetto({.parete = Parete("Generica")});
    // The project's waler is steel and would bring a steel table of its own. Making it concrete is
    // what lets the check below demand no steel row at all.
    Cordoli[1].Materiale = CORDOLO_CA;
    TrattiParatia.Clear();
    for (const Tratto& t : c.tratti) {
      // Only the unit weight and the modulus are given, the two figures the wall's table prints;
      // the other members keep their defaults.
      cTrattoParatia s;
      s.Peso = t.peso;
      s.ModuloElastico = t.modulo;
      TrattiParatia.Add(s);
    }
    for (bool inglese : {false, true}) {
      std::vector<std::vector<std::string>> attese = c.righe;
      if (inglese)
        for (auto& r : attese) {
          if (r[0] == "Paratia") r[0] = "Sheet-pile wall";
          if (r[0].starts_with("Tratto")) r[0] = "Stretch" + r[0].substr(6);
        }
      EXPECT_EQ(RigheSotto("γ", inglese), attese) << (inglese ? "English" : "Italian");
      EXPECT_TRUE(RigheAcciaio(inglese).empty());
    }
  }
}

// A steel or generic wall under a concrete head beam: the beam's concrete
// class and bar grade are stated, as the report checks and prices it. The
// wall's table comes first and the beam's concrete last; the steel waler of
// the report tests' project stands in the steel wall's table, and in a
// steel table of its own beside a generic wall's material.
TEST(MaterialiRelazione, ASteelOrGenericWallUnderAConcreteHeadBeamStatesTheBeamsConcrete) {
  for (const char* parete : {"AcciaioMetro", "Generica"}) {
    SCOPED_TRACE(parete);
    const bool generica = std::string_view(parete) == "Generica";
    ProgettoRelazione progetto({.parete = Parete(parete)});
    Tipologia.cordolo = 1;
    Cordoli[0].Materiale = CORDOLO_CA;
    // The head beam takes its class and bar grade from the stem wall's set of materials. B450A
    // differs from the B450C that the pile wall's row shows, so a row that read the wrong set
    // would be caught.
    ASSERT_TRUE(Materiali.ScegliClasseCls(CLS_MURO, 7));  // C32/40
    Materiali.acciaioMuro = 12;                           // B450A
    for (bool inglese : {false, true}) {
      const auto tabelle = TabelleMaterialiDivise(inglese);
      // For the generic wall the tables are its own material, the steel waler and the beam's
      // concrete, three in all. For the steel wall the waler shares the wall's table, which leaves
      // two.
      ASSERT_EQ(tabelle.size(), generica ? 3u : 2u);
      EXPECT_EQ(tabelle[0][0][0], inglese ? "Sheet-pile wall" : "Paratia");
      const auto& cls = tabelle.back();
      ASSERT_EQ(cls.size(), 1u);
      EXPECT_EQ(cls[0][0], inglese ? "Curb" : "Cordolo");
      EXPECT_EQ(cls[0][2], "C32/40");
      EXPECT_EQ(cls[0][5], "B450A");
    }
    // With a steel head beam the concrete table goes and the beam becomes a steel row, so each
    // count of tables falls by one.
    Cordoli[0].Materiale = CORDOLO_ACCIAIO;
    const auto tabelle = TabelleMaterialiDivise(false);
    ASSERT_EQ(tabelle.size(), generica ? 2u : 1u) << "a steel beam is a steel row";
    const auto acciaio = RigheAcciaio(false);
    // The generic wall's steel rows are the head beam and the waler. The steel wall puts its own
    // row before them, which makes three and moves the head beam from index 0 to 1.
    ASSERT_EQ(acciaio.size(), generica ? 2u : 3u);
    EXPECT_EQ(acciaio[generica ? 0 : 1][0], "Cordolo N° 1");
  }
}

}  // namespace test_geometria
