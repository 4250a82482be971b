// The ground topics: profiles, soils with the Bustamante-Doix table,
// stratigraphy with its water table, water table.

#include "report/Qorrel2_terreni.h"

#include <gtest/gtest.h>

#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "report/Qorrel2.h"
#include "tests/fixture/ProgettoDiProva.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/fixture/ProgettoRelazione.h"

namespace test_terreni {

using namespace capitoli_prova;
using Righe_t = std::vector<std::vector<std::string>>;

// The body rows of a chapter's tables: its rows but the header and units
// rows, which are the first two of each table.
Righe_t Corpo(const std::string& rtf) {
  // Rows come back in writing order with the tables run together, so callers index across the
  // whole chapter: row 0 is the first body row of the first table, and a second table starts where
  // the first one's rows end.
  Righe_t tutte = Righe(rtf);
  Righe_t corpo;
  // A header row is known by its first cell, N° or n°, and a units row by an empty one. The empty
  // check comes before r[0] is read. A body row with a blank first cell would be dropped as well.
  for (const auto& r : tutte)
    if (!r.empty() && r[0] != "N°" && r[0] != "n°" && !r[0].empty()) corpo.push_back(r);
  return corpo;
}

// One uphill profile of two points and the slope its row must print, as text in degrees with two
// decimals.
struct CasoPendenza {
  const char* nome;
  cPoint2D b;  // the second point, after the wall head at (0, 0)
  const char* atteso;
};

class PendenzaProfilo : public ::testing::TestWithParam<CasoPendenza> {};

TEST_P(PendenzaProfilo, UphillRowsStartAtTheSecondPointWithTheSlopeOfTheirSegment) {
  ProgettoRelazione progetto;
  ProfiloMonte.Clear();
  ProfiloMonte.Add(cPoint2D(0, 0));
  // Insert keeps a repeated point, which Add would refuse.
  ProfiloMonte.Insert(1, GetParam().b);
  // The repeated-point case rests on both points being stored; with one point there would be no
  // segment to measure.
  ASSERT_EQ(ProfiloMonte.Count(), 2);
  for (bool inglese : {false, true}) {
    const Righe_t righe = Corpo(Rtf([](RelazioneQOR& r) { r.StampaProfiloTerreno(); }, inglese));
    // An assert rather than an expectation, because the next lines read righe[0], which does not
    // exist in an empty list.
    ASSERT_FALSE(righe.empty());
    // The uphill table comes first and has one row.
    EXPECT_EQ(righe[0][0], "2");
    // Column 3 is the slope. The expected text is the same in both languages, so a decimal point
    // is wanted in Italian too.
    EXPECT_EQ(righe[0][3], GetParam().atteso) << GetParam().nome;
  }
}

// The angle keeps its quadrant: (10, 5) gives atan(5/10) = 26.57, while (-3, -3) gives -135.00 and
// not 45. Vertical segments are a case apart: upwards reads 90.00, downwards 270.00 instead of
// -90.00, and a zero-length segment takes the downward value.
INSTANTIATE_TEST_SUITE_P(Casi, PendenzaProfilo,
                         ::testing::Values(CasoPendenza{"Salita", {10, 5}, "26.57"},
                                           CasoPendenza{"Discesa", {-3, -3}, "-135.00"},
                                           CasoPendenza{"VerticaleSale", {0, 2}, "90.00"},
                                           CasoPendenza{"VerticaleScende", {0, -2}, "270.00"},
                                           CasoPendenza{"PuntoRipetuto", {0, 0}, "270.00"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(ProfiloTerreno, DownhillProfileWithoutPhasesListsEveryPointTheFirstWithoutSlope) {
  ProgettoRelazione progetto;
  ProfiloValle.Clear();
  ProfiloValle.Add(cPoint2D(-10, -3));
  ProfiloValle.Add(cPoint2D(0, -3));
  const std::string rtf = Rtf([](RelazioneQOR& r) { r.StampaProfiloTerreno(); }, false);
  const std::string testo = Piano(rtf);
  EXPECT_TRUE(Contiene(testo, "Profilo di monte"));
  // The line break right after the title shows that no phase number follows it when the analysis
  // has no phases.
  EXPECT_TRUE(Contiene(testo, "Profilo di valle\n"));
  const Righe_t righe = Corpo(rtf);
  // One uphill row plus both downhill points. Unlike the uphill table, the downhill one also lists
  // its first point, with dashes because no segment ends there.
  ASSERT_EQ(righe.size(), 3u);
  EXPECT_EQ(righe[1], (std::vector<std::string>{"1", "-10.00", "-3.00", "--"}));
  EXPECT_EQ(righe[2], (std::vector<std::string>{"2", "0.00", "-3.00", "0.00"}));
  EXPECT_TRUE(Contiene(Testo([](RelazioneQOR& r) { r.StampaProfiloTerreno(); }, true), "Downstream side\n"));
}

// Three phases, the second without excavation; each phase's profile has its
// own slope.
void TrePasiDiScavo() {
  // Both lists are emptied first, so that the phases built here replace whatever the fixture put
  // in them.
  OperazioniFase.clear();
  ProfiliFase.clear();
  for (int f = 0; f < 3; ++f) {
    // Index 1, printed as phase 2, gets no operation. Its profile is still added below, so that a
    // position in ProfiliFase remains the phase index.
    if (f != 1) OperazioniFase.push_back(OperazioneFase(f, FASE_SCAVO, AZIONE_INSERIMENTO, -1, 1.0 + f));
    cPolilinea p;
    p.Add(cPoint2D(-5, -1.0 - f));
    // The segment drops f metres over a run of 5 m, so the slopes differ by phase: 0.00 for index
    // 0, and atan(-2/5) = -21.80 for index 2.
    p.Add(cPoint2D(0, -1.0 - 2 * f));
    ProfiliFase.push_back(p);
  }
  Lavoro.nFasi = 3;
  // The count follows the list: two operations for three phases.
  Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
}

TEST(ProfiloTerreno, PhaseAnalysisGivesEachExcavatingPhaseItsOwnProfile) {
  ProgettoRelazione progetto({.fasi = true});
  TrePasiDiScavo();
  for (bool inglese : {false, true}) {
    const std::string rtf = Rtf([](RelazioneQOR& r) { r.StampaProfiloTerreno(); }, inglese);
    const std::string testo = Piano(rtf);
    const char* fase = inglese ? "Downstream side - Stage n° " : "Profilo di valle - Fase n° ";
    EXPECT_TRUE(Contiene(testo, std::string(fase) + "1"));
    // Titles number phases from 1, so the missing one is index 1, the phase without excavation,
    // even though it has a profile of its own.
    EXPECT_TRUE(NonContiene(testo, std::string(fase) + "2"));
    EXPECT_TRUE(Contiene(testo, std::string(fase) + "3"));
    const Righe_t righe = Corpo(rtf);
    // Uphill (1 row), phase 1 (2 rows), phase 3 (2 rows).
    ASSERT_EQ(righe.size(), 5u);
    EXPECT_EQ(righe[2][3], "0.00");
    // The second point of index 2 lies at -1 - 2*2 = -5.00, and the slope comes from a 2 m drop
    // over 5 m.
    EXPECT_EQ(righe[4], (std::vector<std::string>{"2", "0.00", "-5.00", "-21.80"}));
  }
}

TEST(ProfiloTerreno, WithResultsTheStepsPhaseChoosesTheProfileAndAMissingStepCountsAsItsIndex) {
  ProgettoRelazione progetto({.risultati = true, .fasi = true});
  TrePasiDiScavo();
  // Step 0 analysed phase 2; step 1 names a phase with no profile; there is
  // no step 2, so the third sub-table is phase 2 again.
  PassiAnalisi.assign(2, PASSO_ANALISI());
  PassiAnalisi[0].Fase = 2;
  PassiAnalisi[1].Fase = 7;
  // Kept equal to the size of PassiAnalisi, so that index 2 really has no step.
  RisultatiAnalisi.NumeroPassi = 2;
  const std::string rtf = Rtf([](RelazioneQOR& r) { r.StampaProfiloTerreno(); }, false);
  const std::string testo = Piano(rtf);
  EXPECT_TRUE(Contiene(testo, "Profilo di valle - Fase n° 1"));
  EXPECT_TRUE(NonContiene(testo, "Profilo di valle - Fase n° 2"));
  EXPECT_TRUE(Contiene(testo, "Profilo di valle - Fase n° 3"));
  const Righe_t righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), 5u);
  // The title says phase 1, but the level is that of profile index 2, which step 0 names. Profile
  // index 0 would end at -1.00.
  EXPECT_EQ(righe[2][2], "-5.00");
  EXPECT_EQ(righe[4][2], "-5.00");
}

TEST(Terreni, OnlySoilsInUseAreListedUnderTheirOwnNumberWithTheirNamesWhole) {
  ProgettoRelazione progetto;
  for (bool inglese : {false, true}) {
    const std::string rtf = Rtf([](RelazioneQOR& r) { r.StampaTerreni(1); }, inglese);
    const Righe_t righe = Corpo(rtf);
    // A lower bound, because the Bustamante-Doix table can add rows after those of the soils.
    ASSERT_GE(righe.size(), 2u);
    EXPECT_EQ(righe[0][0], "1");
    EXPECT_EQ(righe[0][1], progetto_relazione::kTerreno0);
    // The number is the soil's index plus one, not a running count: the soil at index 1 is skipped
    // and the next row still reads 3.
    EXPECT_EQ(righe[1][0], "3");
    EXPECT_EQ(righe[1][1], progetto_relazione::kTerreno2);
    ASSERT_EQ(righe[1].size(), 11u);
    EXPECT_EQ(righe[1][2], "1800.0");
    // One cell stacks three values on separate lines, here the friction angle's; the last column
    // labels those lines in the same order.
    EXPECT_EQ(righe[1][4], "32.00\n0.00\n0.00");
    EXPECT_EQ(righe[1][6], "0.100\n0.000\n0.000");
    EXPECT_EQ(righe[1][10], "CAR\nMIN\nMED");
    // Escaped in the file, so the name splits no cell and opens no group.
    EXPECT_TRUE(Contiene(rtf, "Argilla \\{A\\} \\'232"));
  }
}

TEST(Terreni, TheEnglishLegendHasNoAdhesionLineButTheTableKeepsItsColumn) {
  ProgettoRelazione progetto;
  const std::string en = Testo([](RelazioneQOR& r) { r.StampaTerreni(1); }, true);
  const std::string it = Testo([](RelazioneQOR& r) { r.StampaTerreni(1); }, false);
  EXPECT_TRUE(NonContiene(en, "\nca\t"));
  EXPECT_TRUE(Contiene(it, "\nca\tadesione terreno/paratia espressa in [kg/cmq]"));
  // The header is shared by both languages, so ca stays in the English table although its legend
  // line is absent.
  EXPECT_TRUE(Contiene(en, "N°|Description|γ|γsat|φ|δ|c|ca|Cesp|τl|"));
  EXPECT_TRUE(Contiene(it, "\nγsat\tpeso di volume saturo del terreno espresso [kg/mc]"));
  EXPECT_TRUE(Contiene(en, "\nγs\tsoil saturated volume weight expressed in [kg/mc]"));
}

TEST(Terreni, PlainFormWritesAnUnderlinedTitleAndNoHeading) {
  ProgettoRelazione progetto;
  const std::string rtf = Rtf([](RelazioneQOR& r) { r.StampaTerreni(0); }, false);
  // Checking from the very first character also shows that nothing, such as a bookmark, is written
  // before the title.
  EXPECT_TRUE(rtf.starts_with("{\\ul\\b Descrizione terreni}\\par "));
  EXPECT_TRUE(NonContiene(rtf, "Descrizione terreni{\\*\\bkmkend"));
}

// A case sets the anchor list, the flag of anchor type 0 and the two indices of the soil at index
// 2, then gives the type name expected in each language.
struct CasoBD {
  const char* nome;
  bool righeTiranti;
  bool bustamante;
  std::int32_t tipoTerreno;
  std::int32_t iniezione;
  const char* tipoIt;  // null: no table
  const char* tipoEn;
};

class TabellaBD : public ::testing::TestWithParam<CasoBD> {};

TEST_P(TabellaBD, IsWrittenOnlyForAnchorsByBustamanteDoixAndSoilsWithBothTypes) {
  const CasoBD& c = GetParam();
  ProgettoRelazione progetto;
  if (!c.righeTiranti) FileTiranti.Clear();
  // Set on type 0 after the fixture is built, since the chapter reads these globals when it is
  // printed.
  TipiTiranti[0].bustamante = c.bustamante ? 1 : 0;
  Terreni[2].tipoTerrenoBD = c.tipoTerreno;
  Terreni[2].tipoIniezione = c.iniezione;
  for (bool inglese : {false, true}) {
    const std::string rtf = Rtf([](RelazioneQOR& r) { r.StampaTerreni(1); }, inglese);
    const Righe_t righe = Corpo(rtf);
    // Without the extra table just the two soil rows remain, so the row count alone proves its
    // absence.
    if (!c.tipoIt) {
      EXPECT_EQ(righe.size(), 2u) << c.nome;
      continue;
    }
    // Two soil rows plus one: of the soils listed, just the one at index 2 has a row in the
    // Bustamante-Doix table, under the same number 3 as above.
    ASSERT_EQ(righe.size(), 3u) << c.nome;
    EXPECT_EQ(righe[2], (std::vector<std::string>{"3", progetto_relazione::kTerreno2, inglese ? c.tipoEn : c.tipoIt,
                                                   inglese ? "IGU" : "IGU - Iniezione globale unica", "12.5000",
                                                   "10.0000", "11.2500"}));
    EXPECT_TRUE(Contiene(Piano(rtf), inglese ? "Bustamante-Doix soil description"
                                             : "Caratteristiche del terreno secondo il metodo di Bustamante-Doix"));
  }
}

// Each case with null names breaks one condition and keeps the others met. A soil type outside the
// table, such as 13, differs from NESSUN_INDICE_BD: its row is written with dashes for the name,
// while the missing index drops the row.
INSTANTIATE_TEST_SUITE_P(
    Casi, TabellaBD,
    ::testing::Values(CasoBD{"Scritta", true, true, 4, INIEZIONE_IGU, "Sabbia media", "Sand"},
                      CasoBD{"TipoFuoriTabella", true, true, 13, INIEZIONE_IGU, "--", "--"},
                      CasoBD{"SenzaFileTiranti", false, true, 4, INIEZIONE_IGU, nullptr, nullptr},
                      CasoBD{"NessunTipoBD", true, false, 4, INIEZIONE_IGU, nullptr, nullptr},
                      CasoBD{"SenzaIniezione", true, true, 4, NESSUN_INDICE_BD, nullptr, nullptr},
                      CasoBD{"SenzaTipoTerreno", true, true, NESSUN_INDICE_BD, INIEZIONE_IRS, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(IsBustamanteDoix, TheFirstRowWhoseTypeResolvesAndUsesItDecides) {
  ProgettoRelazione progetto;
  EXPECT_EQ(IsBustamanteDoix(), 1);
  TipiTiranti[0].bustamante = 0;
  EXPECT_EQ(IsBustamanteDoix(), 0);
  // With row 0 pointing at no type and row 1 at type 0, the result 1 below can come only from
  // passing over the unresolved row instead of stopping there.
  FileTiranti[1].tipo = 0;
  FileTiranti[0].tipo = 9;  // names no type
  TipiTiranti[0].bustamante = 1;
  EXPECT_EQ(IsBustamanteDoix(), 1);
  FileTiranti.Clear();
  // With no anchor rows the answer is 0, although type 0 still has its flag set.
  EXPECT_EQ(IsBustamanteDoix(), 0);
}

TEST(Stratigrafia, LayerRowsNameTheirSoilsAndAnIndexOutsideTheListReadsDashes) {
  ProgettoRelazione progetto;
  // Only the uphill index is broken, so the downhill cell of the same row shows that the two soils
  // are looked up separately.
  Superfici[1].TerrenoMonte = 9;
  for (bool inglese : {false, true}) {
    const std::string rtf = Rtf([](RelazioneQOR& r) { r.StampaStratigrafia(1); }, inglese);
    const Righe_t righe = Corpo(rtf);
    ASSERT_GE(righe.size(), 2u);
    EXPECT_EQ(righe[0][6], progetto_relazione::kTerreno0);
    EXPECT_EQ(righe[0][7], progetto_relazione::kTerreno2);
    EXPECT_EQ(righe[1][6], "--");
    EXPECT_EQ(righe[1][7], progetto_relazione::kTerreno2);
    EXPECT_EQ(righe[0][1], "3.00");
  }
}

TEST(Stratigrafia, DownhillWaterStartsAtTheExcavationBottom) {
  ProgettoRelazione progetto;
  // H = 3 m and the first surface 5 m down at the wall: 2 m of water.
  Superfici[0].Spessore = 5.0;
  // The end points depend on the thickness, so the surfaces are rebuilt after it changes and
  // before the water is set; the assert below confirms the new level of -5.
  RebuildSuperfici(-Dimensioni.altezzaFuoriTerra, 1, 1);
  Superfici[0].FaldaValle = 1;
  Superfici[0].PressioneValle = 0;
  Superfici[1].FaldaMonte = 1;
  Superfici[1].PressioneMonte = 100;
  ASSERT_DOUBLE_EQ(Superfici[0].GetPuntoFinale(LATO_VALLE).y, -5.0);
  for (bool inglese : {false, true}) {
    const std::string rtf = Rtf([](RelazioneQOR& r) { r.StampaStratigrafia(1); }, inglese);
    const Righe_t righe = Corpo(rtf);
    // Two layer rows come first, then two water rows, which is why the pressures are read from
    // index 2 on.
    ASSERT_EQ(righe.size(), 4u);
    const std::string si = inglese ? "YES" : "SI";
    // The bottom pressure is the top one plus 1000 kg/mq per metre of water: 0 + (5 - 3) * 1000 =
    // 2000. The side out of water reads NO with dashes in place of both pressures.
    EXPECT_EQ(righe[2], (std::vector<std::string>{"1", "NO", "---", "---", si, "0.00", "2000.00"}));
    // Uphill from the layer's own top, over its thickness of 3 m.
    EXPECT_EQ(righe[3], (std::vector<std::string>{"2", si, "100.00", "3100.00", "NO", "---", "---"}));
    EXPECT_TRUE(Contiene(Piano(rtf), inglese ? "\nσsup, σinf\tupper and lower pressure layer in water, expressed in "
                                               "[kg/mq]"
                                             : "\nσsup, σinf\tpressione superiore ed inferiore dello strato in "
                                               "falda, espressa in [kg/mq]"));
  }
}

// Regression: a downhill layer in water wholly above the excavation bottom
// got a negative water height, its bottom pressure below its top one.
TEST(Stratigrafia, DownhillWaterAboveTheExcavationBottomAddsNoPressure) {
  ProgettoRelazione progetto;
  // H = 3 m and the first surface 2 m down: downhill it ends above the
  // excavation bottom.
  Superfici[0].Spessore = 2.0;
  RebuildSuperfici(-Dimensioni.altezzaFuoriTerra, 1, 1);
  Superfici[0].FaldaValle = 1;
  Superfici[0].PressioneValle = 500;
  // Confirms the premise: the layer ends at -2 m and the excavation at -3 m.
  ASSERT_GT(Superfici[0].GetPuntoFinale(LATO_VALLE).y, -Dimensioni.altezzaFuoriTerra);
  const Righe_t righe = Corpo(Rtf([](RelazioneQOR& r) { r.StampaStratigrafia(1); }, false));
  ASSERT_GE(righe.size(), 3u);
  // The depth below the excavation would be 2 - 3 = -1 m, turning 500 into -500. It counts as
  // zero, so the bottom pressure equals the top one.
  EXPECT_EQ(righe[2], (std::vector<std::string>{"1", "NO", "---", "---", "SI", "500.00", "500.00"}));
}

TEST(Stratigrafia, WithoutLayersInWaterThereIsNoPressureLegendNorWaterTable) {
  ProgettoRelazione progetto;
  Superfici[1].FaldaValle = 0;
  const std::string rtf = Rtf([](RelazioneQOR& r) { r.StampaStratigrafia(1); }, false);
  EXPECT_TRUE(NonContiene(Piano(rtf), "σsup"));
  // Just the two layer rows are left; a water table would add its own.
  EXPECT_EQ(Corpo(rtf).size(), 2u);
}

TEST(Stratigrafia, TheFigureOnlyWithTheHeadingFormWithoutPhasesAndWithItsSwitch) {
  struct Caso {
    int intestazione;
    bool fasi;
    int interruttore;
    bool figura;
  };
  // The first case meets all three conditions and the others each change one of them, so no single
  // condition is enough to give the figure.
  for (const Caso& c : {Caso{1, false, 1, true}, Caso{0, false, 1, false}, Caso{1, true, 1, false},
                        Caso{1, false, 0, false}}) {
    // Built anew for each case, and before the switch is set, so that settings do not carry over
    // from the previous one.
    ProgettoRelazione progetto({.fasi = c.fasi});
    Relazione.DisStratigrafia = c.interruttore;
    CapitoliRegistrati capitoli;
    // The returned text is dropped: the test looks at the figures recorded by capitoli, which must
    // exist before the chapter is printed.
    Rtf([&](RelazioneQOR& r) { r.StampaStratigrafia(c.intestazione); }, false);
    if (c.figura)
      EXPECT_EQ(capitoli.figure, std::vector<std::string>{"vista 0 Stratigrafia passo -1 didascalie 00 inviluppo 1"});
    else
      EXPECT_TRUE(capitoli.figure.empty());
  }
}

TEST(Falda, DepthsWithTheirUnitAndTheRegimeInBothLanguages) {
  ProgettoRelazione progetto;
  Falda.profonditaMonte = 1.5;
  Falda.profonditaValle = 4.0;
  Falda.tipoFalda = 1;
  const std::string it = Testo([](RelazioneQOR& r) { r.StampaFalda(1); }, false);
  EXPECT_TRUE(Contiene(it, "Profondità della falda a monte rispetto alla sommità della paratia\t1.50\t[m]\n"));
  EXPECT_TRUE(Contiene(it, "Profondità della falda a valle rispetto alla sommità della paratia\t4.00\t[m]\n"));
  EXPECT_TRUE(Contiene(it, "Regime delle pressioni neutre: \tIdrodinamico"));
  const std::string en = Testo([](RelazioneQOR& r) { r.StampaFalda(1); }, true);
  EXPECT_TRUE(Contiene(en, "Water level (retained side) with origin reference at the top of the wall\t1.50\t[m]"));
  EXPECT_TRUE(Contiene(en, "Pore pressure regime: \tHydrodynamic"));
  // A regime outside the known ones leaves the text after the label empty, but the line itself is
  // still written.
  Falda.tipoFalda = 5;
  EXPECT_TRUE(Contiene(Testo([](RelazioneQOR& r) { r.StampaFalda(1); }, false), "Regime delle pressioni neutre: \t\n"));
}

TEST(Falda, TheEnglishPlainFormRunsStraightIntoTheTabGroup) {
  ProgettoRelazione progetto;
  // The plain title is followed by a paragraph break in Italian and by none in English, so each
  // language is pinned with its own opening.
  EXPECT_TRUE(Rtf([](RelazioneQOR& r) { r.StampaFalda(0); }, true).starts_with("{\\ul\\b Water level}{\\tqr\\tx6804"));
  EXPECT_TRUE(Rtf([](RelazioneQOR& r) { r.StampaFalda(0); }, false).starts_with("{\\ul\\b Falda}\\par {\\tqr"));
}

}  // namespace test_terreni
