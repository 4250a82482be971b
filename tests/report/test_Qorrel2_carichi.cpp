// The load topics: load conditions with their loads, combinations, phases,
// and the choice between phases and combinations.

#include <gtest/gtest.h>

#include "model/Carico.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/U_gestionefasi.h"
#include "report/CapitoliDati.h"
#include "report/Qorrel2.h"
#include "tests/fixture/ProgettoDiProva.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/fixture/ProgettoRelazione.h"

namespace test_carichi {

using namespace capitoli_prova;

// Renders the load conditions topic through Testo, so the tests can match whole lines with their
// tabs and newlines. Tests that need table cells or raw control words call Rtf themselves.
std::string Condizioni_(bool inglese) {
  return Testo([](RelazioneQOR& r) { r.StampaCondizioniCarico(); }, inglese);
}

// Builds a wall load from its upper end y1 to its lower end y2. Heights are negative below the
// top, so a load between 1 and 3 m deep is passed as -1, -3. The condition is a zero-based index
// and is not checked here, which lets a test pass one that does not exist.
CARICO DistribuitoParatia(std::int32_t condizione, double y1, double y2, double q1, double q2) {
  CARICO c;
  c.tipo = CARICO_DISTRIBUITO;
  c.suProfilo = 0;
  c.condizione = condizione;
  c.p1 = cPoint2D(0, y1);
  c.p2 = cPoint2D(0, y2);
  c.q1 = q1;
  c.q2 = q2;
  return c;
}

TEST(CondizioniCarico, NoConditionsNoTopicEvenWithLoads) {
  ProgettoRelazione progetto;
  // Without this check the test could pass on a project that simply has no loads. It proves that
  // the zero count of conditions alone empties the topic.
  ASSERT_GT(CarichiParatia.Count(), 0);
  Lavoro.nCondizioni = 0;
  EXPECT_TRUE(Rtf([](RelazioneQOR& r) { r.StampaCondizioniCarico(); }, false).empty());
}

TEST(CondizioniCarico, APermanentTitleEndsWithABlankAVariableOneCarriesItsGroupAndPsi) {
  ProgettoRelazione progetto;
  Condizioni[1].SetTipo(CONDIZIONE_VTF);
  // Group and psi1 are written after SetTipo, so nothing that call sets can replace them. Ψ0 and
  // Ψ2 are not written by this test, yet their values are expected in the title too.
  Condizioni[1].gruppo = 2;
  Condizioni[1].psi1 = 0.5;
  for (bool inglese : {false, true}) {
    const std::string testo = Condizioni_(inglese);
    const std::string c = inglese ? "Condition" : "Condizione";
    const std::string permanente = inglese ? "Permanent" : "Permanente";
    const std::string traffico = inglese ? "Traffic variable/Accidental" : "Variabile da traffico";
    // The blank after the name and the empty line are part of the match: a permanent condition has
    // no group or Ψ factors to fill the end of its title.
    EXPECT_TRUE(Contiene(testo, "\n" + c + " n° 1 - " + permanente + " - Permanenti \n\n"));
    EXPECT_TRUE(Contiene(testo, "\n" + c + " n° 2 - " + traffico + " - " + progetto_relazione::kCondizione1 +
                                    " (Ig=2) [Ψ0=0.75 - Ψ1=0.50 - Ψ2=1.00]\n"));
  }
  Condizioni[1].SetTipo(9);
  // A kind outside the known ones prints "--" in place of its description, while the title keeps
  // its number. The match stops before the name, which is not under test here.
  EXPECT_TRUE(Contiene(Condizioni_(false), "Condizione n° 2 - -- - "));
}

TEST(CondizioniCarico, TheWallLoadAndItsResultantAsDepths) {
  ProgettoRelazione progetto;
  CarichiParatia.Clear();
  // The resultant is the trapezoid's area: (1000 + 3000) / 2 over the 2 m between the depths 1.00
  // and 3.00 gives the R=4000 expected below.
  CarichiParatia.Add(DistribuitoParatia(0, -1, -3, 1000, 3000));
  CARICO c;
  c.tipo = CARICO_CONCENTRATO;
  // Index 1 is the second condition, so this load must come out after all the rows of condition 0.
  c.condizione = 1;
  c.punto = cPoint2D(0, -0.5);
  c.fx = 1500;
  c.fy = -200;
  c.momento = 300;
  CarichiParatia.Add(c);
  for (bool inglese : {false, true}) {
    const auto righe = Righe(Rtf([](RelazioneQOR& r) { r.StampaCondizioniCarico(); }, inglese));
    // Condition 0: the wall load; condition 1: the profile load, then its wall load.
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0], (std::vector<std::string>{inglese ? "Distributed wall load" : "Carico distribuito sulla paratia",
                                                   "Ys=1.00", "Yi=3.00", "Vs=1000", "Vi=3000", "R=4000"}));
    // Only the label is compared, because this profile load comes from the fixture: CarichiProfilo
    // is not cleared here.
    EXPECT_EQ(righe[1][0], inglese ? "Concentrated soil load" : "Carico concentrato sul profilo");
    // The last cell is empty because a concentrated load has four values where a distributed one
    // has five. The row is still padded to the same six cells.
    EXPECT_EQ(righe[2], (std::vector<std::string>{inglese ? "Concentrated wall load" : "Carico concentrato sulla paratia",
                                                   "Y=0.50", "Fx=1500", "Fy=-200", "M=300", ""}));
  }
}

// A load whose condition is none of the list (as a file can hold it) is
// listed after the conditions under a condition of no number, in both
// languages, whichever way its index misses; every load naming a condition
// stays in its own table only.
TEST(CondizioniCarico, ALoadOfNoConditionIsListedUnderConditionNone) {
  // With two conditions the valid indices are 0 and 1. The values miss them from below, by one, by
  // more, and at the largest 32-bit integer, where adding one to get a printed number would
  // overflow.
  for (std::int32_t k : {-1, 2, 8, 2147483647}) {
    SCOPED_TRACE(k);
    ProgettoRelazione progetto;
    ASSERT_EQ(Lavoro.nCondizioni, 2);
    // The text before the stray loads are added is the baseline for the prefix comparison at the
    // end of the loop.
    const std::string prima = Condizioni_(false);
    EXPECT_FALSE(Contiene(prima, "Condizione n° --"));
    CarichiParatia.Add(DistribuitoParatia(k, -1, -3, 1234, 4321));
    CARICO suolo;
    suolo.tipo = CARICO_CONCENTRATO;
    suolo.suProfilo = 1;
    suolo.condizione = k;
    suolo.punto = cPoint2D(2, 0);
    suolo.fy = 5678;
    CarichiProfilo.Add(suolo);
    for (bool inglese : {false, true}) {
      const std::string testo = Condizioni_(inglese);
      const std::size_t titolo = testo.find(inglese ? "Condition n° --" : "Condizione n° --");
      ASSERT_NE(titolo, std::string::npos) << testo;
      // The search starts at the title without a number, so a figure printed under one of the real
      // conditions cannot satisfy the checks that follow.
      const std::string dopo = testo.substr(titolo);
      EXPECT_TRUE(Contiene(dopo, "1234")) << dopo;
      EXPECT_TRUE(Contiene(dopo, "5678")) << dopo;
      EXPECT_TRUE(Contiene(dopo, inglese ? "soil load" : "sul profilo")) << dopo;
      // Nothing of the conditions before it moved.
      if (!inglese) {
        // Trailing newlines are dropped from the baseline, since what follows the last table
        // changes once another title comes after it. The rest must be an exact prefix of the new
        // text. Only Italian is compared, the language the baseline was rendered in.
        const std::string tabelle = prima.substr(0, prima.find_last_not_of('\n') + 1);
        EXPECT_EQ(testo.rfind(tabelle, 0), 0u) << testo;
      }
    }
  }
}

TEST(CondizioniCarico, AConditionWithoutLoadsKeepsItsTitleTableAndFigure) {
  ProgettoRelazione progetto;
  CarichiParatia.Clear();
  CarichiProfilo.Clear();
  CARICO c;
  c.tipo = CARICO_CONCENTRATO;
  // The only load left belongs to condition 0, so condition 1 is the one without loads.
  c.condizione = 0;
  c.punto = cPoint2D(4, 0);
  c.fy = 1000;
  CarichiProfilo.Add(c);
  // Must exist before the topic is rendered, as it collects the figures requested during the
  // rendering.
  CapitoliRegistrati capitoli;
  const std::string rtf = Rtf([](RelazioneQOR& r) { r.StampaCondizioniCarico(); }, true);
  const auto righe = Righe(rtf);
  ASSERT_EQ(righe.size(), 1u);
  EXPECT_EQ(righe[0], (std::vector<std::string>{"Concentrated soil load", "X = 4.00", "Fx = 0", "Fy = 1000", "", ""}));
  EXPECT_TRUE(Contiene(Piano(rtf), "Condition n° 2 - Variable - "));
  EXPECT_EQ(Conta(rtf, "\\pard\\par "), 2);
  // One figure is asked for each condition, the second included although it has no load to draw.
  EXPECT_EQ(capitoli.figure, (std::vector<std::string>{"input 1 Load condizione 0", "input 1 Load condizione 1"}));
  Relazione.DisCondizioni = 0;
  // The list still holds the figures of the first rendering. Without this the check that the
  // option suppresses them would fail.
  capitoli.figure.clear();
  Rtf([](RelazioneQOR& r) { r.StampaCondizioniCarico(); }, false);
  EXPECT_TRUE(capitoli.figure.empty());
}

// The rows of each combination's table, after its header row.
std::vector<std::vector<std::string>> TabelleCombinazioni(bool inglese) {
  // The tables are joined into one flat list with no mark between them, so callers count rows.
  // With a thrust row and two terms, the first combination takes rows 0 to 2 and the second starts
  // at row 3.
  std::vector<std::vector<std::string>> corpo;
  // Header rows are recognised by their first cell, which depends on the language, so the same
  // flag must drive both the rendering and the comparison.
  for (const auto& r : Righe(Rtf([](RelazioneQOR& r) { r.StampaCombinazioni(); }, inglese)))
    if (r[0] != (inglese ? "Condition" : "Condizione")) corpo.push_back(r);
  return corpo;
}

TEST(Combinazioni, TheOldCodesStartEveryTableWithTheEarthThrustAtOne) {
  for (std::int32_t normativa : {0, 1}) {
    ProgettoRelazione progetto({.normativa = normativa});
    const std::string testo = Testo([](RelazioneQOR& r) { r.StampaCombinazioni(); }, false);
    EXPECT_TRUE(Contiene(testo, "Combinazione n° 1 - \n"));
    const auto righe = TabelleCombinazioni(true);
    ASSERT_EQ(righe.size(), 8u);
    // Under these codes a row has two cells, name and coefficient, with no favourable or
    // unfavourable mark and no partial factor.
    EXPECT_EQ(righe[0], (std::vector<std::string>{"Soil thrust", "1.00"}));
    EXPECT_EQ(righe[1], (std::vector<std::string>{"Permanenti", "1.30"}));
    EXPECT_EQ(righe[2], (std::vector<std::string>{progetto_relazione::kCondizione1, "1.50"}));
    EXPECT_EQ(righe[3], righe[0]);
  }
}

TEST(Combinazioni, TheNTCCodesStartWithTheUnfavourablePermanentFactorOfTheirSet) {
  for (std::int32_t normativa : {2, 3}) {
    ProgettoRelazione progetto({.normativa = normativa});
    // Set 1 is moved away from the 1.30 expected of the ordinary set. The 1.05 in row 3 can then
    // only come from the seismic set.
    CoeffParziali[1].A1(AZIONE_P_SFAV) = 1.05;
    Condizioni[1].SetTipo(CONDIZIONE_A);
    for (bool inglese : {false, true}) {
      const auto righe = TabelleCombinazioni(inglese);
      ASSERT_EQ(righe.size(), 8u);
      const char* spinta = inglese ? "Soil thrust" : "Spinta terreno";
      const char* sfav = inglese ? "UNFAV" : "SFAV";
      // The four cells are name, effect, partial factor and combination coefficient. The last is
      // empty for the soil thrust, which is not a term of the combination.
      EXPECT_EQ(righe[0], (std::vector<std::string>{spinta, sfav, "1.30", ""}));
      EXPECT_EQ(righe[1], (std::vector<std::string>{"Permanenti", sfav, "1.30", "1.30"}));
      // An exceptional condition acts with 1.
      EXPECT_EQ(righe[2], (std::vector<std::string>{progetto_relazione::kCondizione1, sfav, "1.00", "1.50"}));
      // The seismic combination takes the seismic set.
      EXPECT_EQ(righe[3], (std::vector<std::string>{spinta, sfav, "1.05", ""}));
    }
  }
}

// The factors are chosen by the combination's kind and the condition's: a
// kind no window offers chooses none and prints "--", the coefficient
// standing; the kinds the windows offer print their factor.
TEST(Combinazioni, AKindNoWindowOffersPrintsNoFactor) {
  struct Caso {
    std::int32_t tipoCondizione;  // of the first term's condition
    // The value -2 means that the combination keeps the kind the fixture gave it; other values are
    // written into it.
    std::int32_t tipoCombinazione;
    const char* spinta;
    const char* gamma;
  };
  // An unknown condition kind loses only its own factor, and the thrust keeps 1.30. An unknown
  // combination kind leaves no set to read from, so both the thrust and the term print "--". The
  // coefficient 1.50 stays in either case.
  const Caso casi[] = {
      {CONDIZIONE_V, -2, "1.30", "1.50"}, {CONDIZIONE_A, -2, "1.30", "1.00"}, {CONDIZIONE_P, -2, "1.30", "1.30"},
      {5, -2, "1.30", "--"},              {-1, -2, "1.30", "--"},            {99, -2, "1.30", "--"},
      {CONDIZIONE_V, 12, "--", "--"},     {CONDIZIONE_V, -1, "--", "--"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.tipoCondizione) + " " + std::to_string(c.tipoCombinazione));
    ProgettoRelazione progetto({.normativa = NORMATIVA_NTC2018});
    // The field is written directly and not through SetTipo, so that nothing but the kind changes.
    // The row of this condition is the one checked at index 2.
    Condizioni[1].tipo = c.tipoCondizione;
    if (c.tipoCombinazione != -2) Combinazioni[0].tipo = c.tipoCombinazione;
    const auto righe = TabelleCombinazioni(false);
    ASSERT_GE(righe.size(), 3u);
    EXPECT_EQ(righe[0], (std::vector<std::string>{"Spinta terreno", "SFAV", c.spinta, ""}));
    EXPECT_EQ(righe[2], (std::vector<std::string>{progetto_relazione::kCondizione1, "SFAV", c.gamma, "1.50"}));
  }
}

TEST(Combinazioni, NamesComeFromTheStoredStepOrFromTheCombinationWhenNoSuchStepIsStored) {
  ProgettoRelazione progetto({.risultati = true});
  // Gives the stored step a kind whose description differs from the combination's own. The
  // assertion on the two names below makes sure of it, as equal names could not show which source
  // was used.
  PassiAnalisi[0].Tipo = COMBINAZIONE_SLER;
  const std::string dalPasso = PassiAnalisi[0].GetTipoDescrizione(0);
  const std::string propria = Combinazioni[1].GetTipoDescrizione();
  ASSERT_NE(dalPasso, Combinazioni[0].GetTipoDescrizione());
  // Leaves a step for the first combination only, so the second must fall back on its own
  // description. The stored list and the count of steps are shortened together to stay in
  // agreement.
  PassiAnalisi.resize(1);
  RisultatiAnalisi.NumeroPassi = 1;
  const std::string testo = Testo([](RelazioneQOR& r) { r.StampaCombinazioni(); }, false);
  EXPECT_TRUE(Contiene(testo, "Combinazione n° 1 -  " + dalPasso + "\n"));
  EXPECT_TRUE(Contiene(testo, "Combinazione n° 2 -  " + propria + "\n"));
}

TEST(Combinazioni, ATermNamingNoConditionKeepsItsRowWithDashes) {
  ProgettoRelazione progetto;
  // Term 1 is printed in row 2, because the thrust takes row 0. Name and factor depend on the
  // condition and become "--", while the coefficient belongs to the term and is still printed.
  Combinazioni[0].termini[1].condizione = 7;
  const auto righe = TabelleCombinazioni(false);
  EXPECT_EQ(righe[2], (std::vector<std::string>{"--", "SFAV", "--", "1.50"}));
  // The same project is rendered again under an old code, where the row has no effect or factor
  // cell: only the missing name turns into dashes.
  Lavoro.normativa = NORMATIVA_DM88_TA;
  EXPECT_EQ(TabelleCombinazioni(false)[2], (std::vector<std::string>{"--", "1.50"}));
}

TEST(Fasi, OneRowPerOperationWithItsPhaseAsTimeInTheReportsLanguage) {
  ProgettoRelazione progetto({.fasi = true});
  for (bool inglese : {false, true}) {
    const auto righe = Righe(Rtf([](RelazioneQOR& r) { r.StampaFasi(); }, inglese));
    ASSERT_EQ(righe.size(), 1 + OperazioniFase.size());
    EXPECT_EQ(righe[0], (std::vector<std::string>{"n°", inglese ? "Stage" : "Fase", inglese ? "Time" : "Tempo"}));
    for (std::size_t i = 0; i < OperazioniFase.size(); ++i) {
      EXPECT_EQ(righe[i + 1][0], std::to_string(i + 1));
      // The expected text comes from the model's own function, so this checks that the right index
      // and language reach it. The literal sentence compared after the loop pins the wording
      // itself.
      EXPECT_EQ(righe[i + 1][1], GetDescrizioneFase(std::int32_t(i), inglese));
      EXPECT_EQ(righe[i + 1][2], std::to_string(OperazioniFase[i].fase));
    }
    // An excavation and a layered water operation in the same phase.
    EXPECT_EQ(righe[1][2], righe[2][2]);
    EXPECT_EQ(righe[1][1], inglese ? "Excavation to a depth of 1.50 m" : "Scavo fino alla profondità di 1.50 metri");
  }
}

TEST(Fasi, FiguresOfEveryPhaseOnlyWithResults) {
  ProgettoRelazione progetto({.fasi = true});
  CapitoliRegistrati capitoli;
  Rtf([](RelazioneQOR& r) { r.StampaFasi(); }, false);
  EXPECT_TRUE(capitoli.figure.empty());
  // Raising the flag is enough for the figures to be requested; no analysis is run here.
  Lavoro.risultati = 1;
  Rtf([](RelazioneQOR& r) { r.StampaFasi(); }, true);
  const std::vector<std::string> attese = {"vista 0 Geometry passo 0 didascalie 11 inviluppo 1",
                                           "vista 0 Geometry passo 1 didascalie 11 inviluppo 1"};
  EXPECT_EQ(capitoli.figure, attese);
  // A phase number from a damaged file asks for no figure past the phases.
  OperazioniFase.back().fase = 2000000000;
  capitoli.figure.clear();
  Rtf([](RelazioneQOR& r) { r.StampaFasi(); }, true);
  EXPECT_EQ(capitoli.figure, attese);
}

TEST(FasiCombinazioni, PhasesOfACheckCombinationsOtherwiseAndNeitherForADesignByPhases) {
  struct Caso {
    const char* nome;
    bool fasi;
    std::int32_t problema;
    // When set, the counts of phase operations and of combinations are both zeroed, so the case
    // has nothing to print whichever topic is chosen.
    bool senzaElementi;
    const char* titolo;  // null: nothing written
  };
  for (const Caso& c : {Caso{"VerificaFasi", true, PROBLEMA_VERIFICA, false, "Fasi di scavo"},
                        Caso{"ProgettoFasi", true, PROBLEMA_PROGETTO, false, nullptr},
                        Caso{"FasiSenzaOperazioni", true, PROBLEMA_VERIFICA, true, nullptr},
                        Caso{"Combinazioni", false, PROBLEMA_VERIFICA, false, "Combinazioni di carico"},
                        Caso{"SenzaCombinazioni", false, PROBLEMA_VERIFICA, true, nullptr}}) {
    ProgettoRelazione progetto({.fasi = c.fasi});
    Lavoro.tipoProblema = c.problema;
    if (c.senzaElementi) {
      // Only the counts in Lavoro change and the stored lists are left as they are, so the choice
      // has to follow the counts.
      Lavoro.nOperazioniFase = 0;
      Lavoro.nCombinazioni = 0;
    }
    CapitoliRegistrati capitoli;
    const std::string testo = Testo([](RelazioneQOR& r) { r.StampaFasiCombinazioni(); }, false);
    // A case without a title requires the whole text to be empty, which also rules out the other
    // topic being written in its place.
    if (c.titolo)
      EXPECT_TRUE(Contiene(testo, c.titolo)) << c.nome;
    else
      EXPECT_EQ(testo, "") << c.nome;
  }
}

}  // namespace test_carichi
