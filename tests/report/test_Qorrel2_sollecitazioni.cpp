// Stress-resultant and displacement chapters: extremes per step, values per
// section, the displacement check.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/Zu_formato.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/Sisma.h"
#include "report/FormatoF.h"
#include "report/Gestionerelazione_stili.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/Qorrel2.h"
#include "tests/fixture/RisultatiDiProva.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_sollecitazioni {

using namespace capitoli_prova;
using risultati_prova::Corpo;
using risultati_prova::Scritto;
using Celle = std::vector<std::string>;

// Two combinations of type SLU - STR, both selected: step 0 with negative
// moments only and a tie on the largest shear, step 1 with positive moments.
struct DueCombinazioni {
  // Built before the constructor body runs, so the globals set there replace whatever the results
  // fixture leaves in them.
  RisultatiDiProva ris;
  DueCombinazioni() {
    Lavoro.normativa = NORMATIVA_NTC2018;
    OpzioniAnalisi.tipoAnalisi = ANALISI_COMBINAZIONI;
    RisultatiAnalisi.TipoAnalisi = ANALISI_COMBINAZIONI;
    // The argument is the combination type: under NTC 2018 the report prints 1 as "SLU - STR",
    // while the 4 used for the displacement steps prints as "SLE - Quasi permanente".
    ris.AggiungiPasso(1);
    ris.AggiungiPasso(1);
    // Section records are {ordinate in m, M, T, N}. The shear 80 at 1.00 and 2.00 m is the tie,
    // and the axial force changes sign, so its minimum is -5 rather than 0.
    ris.Sollecitazioni(0, {{0.0, -100, 50, 10}, {1.0, -300, 80, 20}, {2.0, -200, 80, -5}});
    ris.Sollecitazioni(1, {{0.0, 100, -10, 0}, {1.0, 400, -20, 0}});
    Relazione.Combinazioni.Clear();
    // The selection list runs parallel to the stored steps: entry k set to 1 prints step k. A test
    // that wants a single step overwrites an entry after construction.
    Relazione.Combinazioni.Add(1);
    Relazione.Combinazioni.Add(1);
  }
};

TEST(SollecitazioniEstreme, TwoRowsPerSelectedStepWithTheFirstSectionWinningATie) {
  DueCombinazioni dati;
  const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviSollecitazioniEstreme(0); }, false);
  const auto righe = Righe(rtf);
  // Righe includes the two heading rows, so two steps with a MAX and a MIN row make 2 + 2 x 2 = 6.
  // Corpo, used further down, starts at the first data row.
  ASSERT_EQ(righe.size(), 6u);
  EXPECT_EQ(righe[0], (Celle{"n°", "Tipo", "M", "YM", "T", "YT", "N", "YN", ""}));
  EXPECT_EQ(righe[1], (Celle{"", "", "[kgm]", "[m]", "[kg]", "[m]", "[kg]", "[m]", ""}));
  // Negative moments only: the largest is the stored -100, not 0.
  EXPECT_EQ(righe[2], (Celle{"1", "SLU - STR", "-100", "0.00", "80", "1.00", "20", "1.00", "MAX"}));
  EXPECT_EQ(righe[3], (Celle{"", "", "-300", "1.00", "50", "0.00", "-5", "2.00", "MIN"}));
  // All shears of this step are negative, so the maximum is -10, the stored value nearest zero.
  // The axial force is 0 at both sections, and both extremes report the first one, at 0.00 m.
  EXPECT_EQ(righe[4], (Celle{"2", "SLU - STR", "400", "1.00", "-10", "0.00", "0", "0.00", "MAX"}));
  EXPECT_EQ(righe[5], (Celle{"", "", "100", "0.00", "-20", "1.00", "0", "0.00", "MIN"}));
  const std::string testo = Piano(rtf);
  EXPECT_TRUE(Contiene(testo, "Valori massimi e minimi sollecitazioni per metro di paratia"));
  EXPECT_TRUE(Contiene(testo, "Simbologia adottata"));
  EXPECT_TRUE(Contiene(testo, "N\tsforzo normale massimo e minimo espresso in [kg] (positivo di compressione)"));
}

TEST(SollecitazioniEstreme, EnglishKeepsTheLayout) {
  DueCombinazioni dati;
  const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviSollecitazioniEstreme(0); }, true);
  const auto righe = Righe(rtf);
  ASSERT_EQ(righe.size(), 6u);
  EXPECT_EQ(righe[0][1], "Type");
  EXPECT_EQ(righe[2], (Celle{"1", "SLU - STR", "-100", "0.00", "80", "1.00", "20", "1.00", "MAX"}));
  const std::string testo = Piano(rtf);
  EXPECT_TRUE(Contiene(testo, "Maximum and minimum stress per linear meter"));
  EXPECT_TRUE(Contiene(testo, "Adopted simbols"));
  EXPECT_TRUE(Contiene(testo, "max and min axial force in [kg] (positive if compressive)"));
}

// A wall in compression throughout: N from 857 to 18300 kg, no section
// at the top, none of the extremes at the first section.
TEST(SollecitazioniEstreme, AllCompressedTheSmallestStoredForceWithItsOrdinate) {
  DueCombinazioni dati;
  // Replaces the records the fixture stored for step 0. The first section, at 0.50 m, holds
  // neither extreme of N, which exposes a search that starts from 0 or stays on the first section.
  dati.ris.Sollecitazioni(0, {{0.50, 200, 30, 5000}, {3.00, -150, -40, 857}, {6.00, 100, 10, 18300}});
  Relazione.Combinazioni[1] = 0;
  const auto righe = Corpo(Scritto([](RelazioneQOR& r) { r.ScriviSollecitazioniEstreme(0); }, false));
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_EQ(righe[0], (Celle{"1", "SLU - STR", "200", "0.50", "30", "0.50", "18300", "6.00", "MAX"}));
  // A minimum seeded with 0 would print N as 0, since every stored force is above it; the smallest
  // stored one, 857, is expected with its own ordinate.
  EXPECT_EQ(righe[1], (Celle{"", "", "-150", "3.00", "-40", "3.00", "857", "3.00", "MIN"}));
}

TEST(SollecitazioniEstreme, StepNameAndNumberByEditionAndAnalysisKind) {
  struct Caso {
    std::int32_t normativa;
    bool fasi;
    const char* nome;
    const char* numero;  // of stored step 5
  };
  // Stored step 5 is the sixth. By combinations its number is 5 + 1 = 6. By phases, with nFasi 4,
  // steps 0 to 3 use up the four phases and step 5 is the second after them: 5 - 4 + 1 = 2.
  const Caso casi[] = {{NORMATIVA_DM88_TA, false, "--", "6"},
                       {NORMATIVA_DM88_SL, true, "--", "2"},
                       {NORMATIVA_NTC2008, true, "SLU - STR", "2"}};
  for (const Caso& c : casi) {
    RisultatiDiProva ris;
    Lavoro.normativa = c.normativa;
    Lavoro.nFasi = 4;
    OpzioniAnalisi.tipoAnalisi = c.fasi ? ANALISI_FASI : ANALISI_COMBINAZIONI;
    Relazione.Combinazioni.Clear();
    for (int k = 0; k < 6; ++k) {
      ris.AggiungiPasso(1);
      Relazione.Combinazioni.Add(k == 5 ? 1 : 0);
    }
    const auto righe = Corpo(Scritto([](RelazioneQOR& r) { r.ScriviSollecitazioniEstreme(0); }, false));
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0][0], c.numero);
    EXPECT_EQ(righe[0][1], c.nome);
  }
}

// The argument 1 asks for the summary form, 0 for the chapter form. The summary sets its title in
// bold between paragraph breaks, without the bookmark of a heading, and still draws the figure.
TEST(SollecitazioniEstreme, SummaryFormHasABoldTitleNotAHeadingAndKeepsTheEnvelopeFigure) {
  DueCombinazioni dati;
  CapitoliRegistrati figure;
  Relazione.DisSollecitazioni = 1;
  const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviSollecitazioniEstreme(1); }, false);
  EXPECT_TRUE(Contiene(rtf, "\\par {\\b Valori massimi e minimi sollecitazioni per metro di paratia}\\par "));
  EXPECT_TRUE(NonContiene(rtf, "bkmkstart"));
  ASSERT_EQ(figure.figure.size(), 1u);
  // Step -1 names no single step: one figure covers the envelope, so two selected steps still give
  // one entry.
  EXPECT_EQ(figure.figure[0], "vista 3 Sollecitazioni passo -1 didascalie 10 inviluppo 1");
}

// With 25 sections and a stride of 10, indices 0, 10 and 20 are written as sections 1, 11 and 21.
// Two selected steps out of three give 2 x 3 = 6 rows, because Corpo joins the tables of both.
TEST(Sollecitazioni, EveryNthSectionOfEachSelectedStepWithItsSubHeadingAndFigure) {
  RisultatiDiProva ris;
  RisultatiAnalisi.TipoAnalisi = ANALISI_COMBINAZIONI;
  MetodoVerifica.metodo = 1;
  for (int k = 0; k < 3; ++k) {
    ris.AggiungiPasso(1);
    std::vector<SOLLECITAZIONI_NODO> s;
    for (int i = 0; i < 25; ++i) s.push_back({0.5 * i, 10.0 * i, -2.0 * i, 1.0 * i});
    ris.Sollecitazioni(k, s);
  }
  Relazione.Combinazioni.Clear();
  for (int sel : {1, 0, 1}) Relazione.Combinazioni.Add(sel);
  Relazione.DisSollecitazioni = 1;
  CapitoliRegistrati figure;
  const std::string rtf = Scritto(
      [](RelazioneQOR& r) {
        r.passoSezioni = 10;
        r.ScriviSollecitazioni();
      },
      false);
  const auto righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), 6u);
  EXPECT_EQ(righe[0], (Celle{"1", "0.00", "0", "0", "0"}));
  // The columns are number, Y, M, N, T, while the record is stored as Y, M, T, N. Index 10 holds M
  // 100, T -20 and N 10, hence 10 before -20.
  EXPECT_EQ(righe[1], (Celle{"11", "5.00", "100", "10", "-20"}));
  EXPECT_EQ(righe[2], (Celle{"21", "10.00", "200", "20", "-40"}));
  const std::string testo = Piano(rtf);
  EXPECT_TRUE(Contiene(testo, "Combinazione n° 1"));
  // The number in the sub-heading comes from the stored step and not from a count of printed
  // tables: with the second left out, the next is still 3. The figure texts below count steps from
  // 0, so there it appears as 2.
  EXPECT_TRUE(NonContiene(testo, "Combinazione n° 2"));
  EXPECT_TRUE(Contiene(testo, "Combinazione n° 3"));
  EXPECT_EQ(figure.figure, (std::vector<std::string>{"vista 3 Sollecitazioni passo 0 didascalie 10 inviluppo 1",
                                                     "vista 3 Sollecitazioni passo 2 didascalie 10 inviluppo 1"}));
}

// A check project with 12 nodes 50 cm apart and one step.
struct Spostamenti {
  RisultatiDiProva ris;
  // The number of nodes follows u, one horizontal displacement in cm per node. Levels are passed
  // in cm, 50 apart, while the report prints metres: node 7 lies at 350 cm, printed as 3.50.
  explicit Spostamenti(const std::vector<double>& u) {
    Lavoro.tipoProblema = PROBLEMA_VERIFICA;
    Lavoro.normativa = NORMATIVA_NTC2018;
    std::vector<double> quote;
    for (std::size_t i = 0; i < u.size(); ++i) quote.push_back(50.0 * double(i));
    ris.Nodi(quote);
    ris.AggiungiPasso(4);
    ris.Spostamenti(0, u);
    Relazione.Combinazioni.Clear();
    Relazione.Combinazioni.Add(0);  // one step passes the lenient filter anyway
  }
};

TEST(SpostamentiEstremi, OnlyForACheckWithLevelsFromCentimetresAndFourDecimals) {
  // The largest u is 0.3 at index 7, so 3.50 m, and the smallest is -0.05 at index 3, so 1.50 m.
  // The fixture gives only u; the vertical displacements are 0 at all nodes, and both their
  // extremes fall on the first.
  Spostamenti dati({0.1, 0.25, 0.25, -0.05, 0, 0, 0, 0.3, 0, 0, 0, 0});
  const auto righe = Corpo(Scritto([](RelazioneQOR& r) { r.ScriviSpostamentiEstremi(0); }, false));
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_EQ(righe[0], (Celle{"1", "SLE - Quasi permanente", "0.3000", "3.50", "0.0000", "0.00", "MAX"}));
  EXPECT_EQ(righe[1], (Celle{"", "", "-0.0500", "1.50", "0.0000", "0.00", "MIN"}));
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  EXPECT_TRUE(Scritto([](RelazioneQOR& r) { r.ScriviSpostamentiEstremi(1); }, false).empty());
}

// Every node moves downstream and down: the smallest u and v are stored
// values at their nodes, not 0 at the top.
TEST(SpostamentiEstremi, AllPositiveTheSmallestStoredDisplacementWithItsOrdinate) {
  Spostamenti dati({0, 0, 0});
  // Overwrites the zeros of the fixture, which takes only u, with records that start with u and v.
  // The two are searched independently: u is largest at node 2 (1.00 m), v at node 1 (0.50 m), and
  // the minima fall the other way round.
  RisSpostamenti[0] = {{0.4, 0.02, 0}, {0.171, 0.05, 0}, {0.9, 0.01, 0}};
  const auto righe = Corpo(Scritto([](RelazioneQOR& r) { r.ScriviSpostamentiEstremi(0); }, false));
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_EQ(righe[0], (Celle{"1", "SLE - Quasi permanente", "0.9000", "1.00", "0.0500", "0.50", "MAX"}));
  EXPECT_EQ(righe[1], (Celle{"", "", "0.1710", "0.50", "0.0100", "1.00", "MIN"}));
}

TEST(Spostamenti, EveryNthNodeWithFiveDecimals) {
  Spostamenti dati({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2});
  const std::string rtf = Scritto(
      [](RelazioneQOR& r) {
        r.passoSezioni = 5;
        r.ScriviSpostamenti();
      },
      true);
  const auto righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), 3u);
  EXPECT_EQ(righe[0], (Celle{"1", "0.00", "0.10000", "0.00000"}));
  EXPECT_EQ(righe[1], (Celle{"6", "2.50", "0.60000", "0.00000"}));
  EXPECT_EQ(righe[2], (Celle{"11", "5.00", "1.10000", "0.00000"}));
  EXPECT_TRUE(Contiene(Piano(rtf), "N°\tidentification number of the section"));
  EXPECT_TRUE(Contiene(Piano(rtf), "Wall displacement"));
}

// One case of the displacement check. ulim is the text expected for us after conversion from
// metres to centimetres: 0.02 m prints as 2.0000. A case that changes us must change ulim too, as
// the one without a limit does.
struct CasoVerifica {
  const char* nome;
  double uMax;  // cm
  const char* cella;
  bool fallisce;
  double us = 0.02;  // m
  const char* ulim = "2.0000";
};

class VerificaSpostamenti : public ::testing::TestWithParam<CasoVerifica> {};

TEST_P(VerificaSpostamenti, FailsOnlyStrictlyAboveTheLimitInCentimetres) {
  const CasoVerifica& c = GetParam();
  // The -0.5 points upstream and must not count as the largest displacement, even where its size
  // exceeds uMax. With uMax -0.3 the last node's 0 is the maximum, so the cell reads 0.0000.
  Spostamenti dati({c.uMax, -0.5, 0});
  OpzioniSisma[1].Us = c.us;
  const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviVerificaSpostamenti(); }, false);
  const auto righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), 1u);
  EXPECT_EQ(righe[0], (Celle{"1", "SLE - Quasi permanente", c.ulim, c.cella}));
  EXPECT_EQ(risultati_prova::HaCelleNonSoddisfatte(rtf), c.fallisce);
}

// Us 0 is a new project's: no limit was entered, so there is nothing to fail.
INSTANTIATE_TEST_SUITE_P(Casi, VerificaSpostamenti,
                         ::testing::Values(CasoVerifica{"Sotto", 1.5, "1.5000", false},
                                           CasoVerifica{"Uguale", 2.0, "2.0000", false},
                                           CasoVerifica{"Oltre", 2.0001, "2.0001", true},
                                           CasoVerifica{"TuttoAMonte", -0.3, "0.0000", false},
                                           CasoVerifica{"SenzaLimite", 0.171, "0.1710", false, 0.0, "--"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A step the selection leaves out whose largest displacement exceeds the
// limit is named under the table, as every check names one, so that the
// table's verdict is not read as the analysis'. Three combinations moving
// 1.0, 3.0 and 2.5 cm against 2 cm: the second and third fail. A passing
// step left out is not named, nor a failing one printed, nor the one step
// of a job the lenient filter prints though unselected.
TEST(VerificaSpostamenti, ALeftOutFailingStepIsNamedUnderTheTable) {
  struct Caso {
    std::vector<int> selezione;
    std::vector<int> passi;  // the steps stored, by their largest displacement
    const char* it;          // the numbers named, "" for no line
  };
  // The entries of passi are indices into the table u below. With 1.0, 3.0 and 2.5 cm stored,
  // selecting only the first step leaves 2 and 3 to be named, and selecting only the second leaves
  // 3. An empty selection names both. In the last case the single step, at 3.0 cm, is printed
  // though unselected, so the table itself shows the failure.
  const Caso casi[] = {{{1, 1, 1}, {1, 3, 2}, ""},   {{1, 0, 0}, {1, 3, 2}, "2, 3"}, {{0, 1, 0}, {1, 3, 2}, "3"},
                       {{0, 0, 1}, {1, 3, 2}, "2"},  {{0, 1, 1}, {1, 3, 2}, ""},     {{}, {1, 3, 2}, "2, 3"},
                       {{0}, {3}, ""}};
  const double u[] = {0, 1.0, 2.5, 3.0};
  for (const Caso& c : casi)
    for (bool inglese : {false, true}) {
      SCOPED_TRACE(std::string("steps ") + std::to_string(c.passi.size()) + ", named " + c.it +
                   (inglese ? ", English" : ", Italian"));
      Spostamenti dati({u[c.passi[0]], 0});
      for (std::size_t k = 1; k < c.passi.size(); ++k) {
        dati.ris.AggiungiPasso(4);
        dati.ris.Spostamenti(std::int32_t(k), {u[c.passi[k]], 0});
      }
      RisultatiAnalisi.TipoAnalisi = ANALISI_COMBINAZIONI;
      OpzioniSisma[1].Us = 0.02;
      // The entry added by the fixture has to go first; otherwise the selection of the case would
      // be shifted by one step.
      Relazione.Combinazioni.Clear();
      for (int x : c.selezione) Relazione.Combinazioni.Add(x);
      const std::string testo = Piano(Scritto([](RelazioneQOR& r) { r.ScriviVerificaSpostamenti(); }, inglese));
      // One character means one number, which holds while the step numbers have one digit. It
      // chooses singular or plural wording; for an empty text the plural is built but expected
      // zero times.
      const bool uno = std::string(c.it).size() == 1;
      const std::string linea =
          inglese ? std::string("The checks fail in combination") + (uno ? "" : "s") + " n° " + c.it +
                        ", not selected for the report."
                  : std::string("Le verifiche non sono soddisfatte ") + (uno ? "nella combinazione" : "nelle combinazioni") +
                        " n° " + c.it + (uno ? ", non selezionata" : ", non selezionate") + " per la relazione.";
      EXPECT_EQ(Conta(testo, linea), *c.it ? 1 : 0) << testo;
      // Counting just the opening words catches a second line, or one with other numbers, which
      // the exact comparison above would miss.
      EXPECT_EQ(Conta(testo, inglese ? "The checks fail" : "Le verifiche non sono soddisfatte"), *c.it ? 1 : 0);
    }
}

TEST(VerificaSpostamenti, NothingUnderTheDm88Editions) {
  Spostamenti dati({1.0, 0});
  Lavoro.normativa = NORMATIVA_DM88_SL;
  EXPECT_TRUE(Scritto([](RelazioneQOR& r) { r.ScriviVerificaSpostamenti(); }, false).empty());
}

// A selected step that stores no records (a step the engine did not
// analyse) offers no extreme: its rows print "--" and its displacement
// check neither passes nor fails, beside a step that stores values.
TEST(SenzaRecord, AStepWithoutRecordsShowsNoExtremeAndNoCheck) {
  struct Caso {
    const char* nome;
    std::function<void(RelazioneQOR&)> scrivi;
    std::size_t righePerPasso;
  };
  const Caso casi[] = {
      {"stress resultants", [](RelazioneQOR& r) { r.ScriviSollecitazioniEstreme(0); }, 2},
      {"stress resultants, summary", [](RelazioneQOR& r) { r.ScriviSollecitazioniEstreme(1); }, 2},
      {"displacements", [](RelazioneQOR& r) { r.ScriviSpostamentiEstremi(0); }, 2},
      {"displacement check", [](RelazioneQOR& r) { r.ScriviVerificaSpostamenti(); }, 1},
  };
  for (const Caso& c : casi) {
    Spostamenti dati({0.4, -0.2, 0.1});
    dati.ris.Sollecitazioni(0, {{0.0, 10, 5, 1}, {0.5, 20, 6, 2}});
    dati.ris.AggiungiPasso(4);  // nothing stored
    OpzioniSisma[1].Us = 0.001;  // 0.1 cm: any displacement shown fails
    Relazione.Combinazioni.Clear();
    Relazione.Combinazioni.Add(1);
    Relazione.Combinazioni.Add(1);
    const std::string rtf = Scritto(c.scrivi, false);
    const auto righe = Corpo(rtf);
    ASSERT_EQ(righe.size(), 2 * c.righePerPasso) << c.nome;
    EXPECT_NE(righe[0][2], "--") << c.nome << ": the step with records";
    for (std::size_t i = c.righePerPasso; i < righe.size(); ++i) {
      const Celle& riga = righe[i];
      // From the first value cell to the last, the MAX/MIN mark aside.
      const std::size_t fine = c.righePerPasso == 2 ? riga.size() - 1 : riga.size();
      // Cells 0 and 1 are number and type. In the check, cell 2 is the limit, which does not
      // depend on the records of the step, so only cell 3 has to be a dash.
      for (std::size_t j = c.righePerPasso == 2 ? 2 : 3; j < fine; ++j)
        EXPECT_EQ(riga[j], "--") << c.nome << " row " << i << " cell " << j;
    }
    // In the first step 0.4 cm exceeds the limit of 0.1 cm, so the check must contain a marked
    // cell; the tables of extremes compare nothing with a limit and must have none.
    EXPECT_EQ(risultati_prova::HaCelleNonSoddisfatte(rtf), c.righePerPasso == 1) << c.nome << ": only step 1 fails";
  }
}

TEST(Spostamenti, UnitCellsTakeTheUsersSeparator) {
  Spostamenti dati({0.25, 0});
  // The separator is global. It is saved here and put back before the assertions, because a
  // failing ASSERT leaves the function at once and the comma would then carry over into later
  // tests.
  const char separatore = DecimalSeparator();
  SetDecimalSeparator(',');
  const auto righe = Corpo(Scritto([](RelazioneQOR& r) { r.ScriviSpostamenti(); }, false));
  SetDecimalSeparator(separatore);
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_EQ(righe[1], (Celle{"2", "0,50", "0,00000", "0,00000"}));
}

}  // namespace test_sollecitazioni

namespace test_sollecitazioni_esatto {

using namespace capitoli_prova;

// The displacement check byte for byte against the same document written
// with the writer's own calls from the literal texts and formats.
TEST(VerificaSpostamenti, ByteExactInBothLanguages) {
  for (bool inglese : {false, true}) {
    // One unselected step at 2.5 cm against 2 cm gives a table with a failing cell but no line
    // about steps left out, which is why the expected document ends with the table.
    test_sollecitazioni::Spostamenti dati({2.5, 0});
    OpzioniSisma[1].Us = 0.02;
    const std::string capitolo = risultati_prova::Scritto([](RelazioneQOR& r) { r.ScriviVerificaSpostamenti(); },
                                                          inglese);
    const std::string atteso = Rtf(
        [](RelazioneQOR& r) {
          const bool en = r.Inglese();
          r.WriteTitolo(en ? "Check displacements" : "Verifica a spostamento", 1, 1);
          r.Scrivi(en ? "{\\i Adopted simbols}" : "{\\i Simbologia adottata}");
          r.ScriviF("{%s", r.Prefisso(STILE_SIMBOLOGIA));
          if (en)
            r.Scrivi("\\par n°\\tab Combination/Phase index\\par Type\\tab Combination/Phase type"
                     "\\par Ulim\\tab limit horizontal displacements, in [cm]"
                     "\\par U\\tab calculated horizontal displacements, in [cm]");
          else
            r.Scrivi("\\par n°\\tab Indice combinazione/Fase\\par Tipo\\tab Tipo combinazione/Fase"
                     "\\par Ulim\\tab spostamento orizzontale limite, espresso in [cm]"
                     "\\par U\\tab spostamento orizzontale calcolato, espresso in [cm] (positivo verso valle)");
          r.Scrivi("}\\par \\par ");
          TABLE t;
          t.SetColonne(4, "CCCC", "RLRR");
          t.SetLarghezze({10, 30, 15, 15, -1});
          t.WriteTestata(r, en ? "n°#Type#Ulim#U" : "n°#Tipo#Ulim#U");
          t.WriteUnita(r, " # #[cm]#[cm]");
          // The limit is written plain and the displacement in a group with the style of failed
          // checks, so only that cell is marked. The type text also differs by a hyphen between
          // the languages.
          t.WriteRiga(r, FormatF("1#%s#2.0000#{%s %s}", en ? "SLE - Quasi-permanent" : "SLE - Quasi permanente",
                                 r.Prefisso(STILE_VERIFICHE_NON_SODDISFATTE), "2.5000"));
          t.EndTabella(r);
        },
        inglese);
    EXPECT_EQ(capitolo, atteso) << (inglese ? "en" : "it");
  }
}

}  // namespace test_sollecitazioni_esatto
