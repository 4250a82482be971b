// The result chapters of the soil's action: analysis description, earth
// pressures, horizontal pressures, pile bearing checks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Terreno.h"
#include "model/TerrenoProgetto.h"
#include "model/Tipologia.h"
#include "model/U_gestionefasi.h"
#include "report/FormatoF.h"
#include "report/Qorrel2.h"
#include "model/Combinazione.h"
#include "model/Sisma.h"
#include "tests/fixture/PassoMotore.h"
#include "tests/fixture/ProgettoRelazione.h"
#include "tests/fixture/RisultatiDiProva.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_spinte {

using namespace capitoli_prova;
using risultati_prova::Corpo;
using risultati_prova::Scritto;
using Celle = std::vector<std::string>;

// The report project with stored combinations and 40 pressure sections
// 0.25 m apart; the wall toe at 8 m.
struct SezioniSpinta {
  ProgettoRelazione progetto{{.risultati = true}};
  SezioniSpinta() {
    Dimensioni.altezzaFuoriTerra = 3.0;
    Dimensioni.infissione = 5.0;
    // Sections run from 0 to 9.75 m. Index 32 lies exactly at the toe, 3.0 + 5.0 = 8.00 m, and the
    // seven after it fall below the wall. The count and the length of the level vector are kept
    // equal at 40.
    RisultatiAnalisi.NumeroPuntiPressione = 40;
    RisultatiAnalisi.QuotePressione.clear();
    PRESSIONI_PASSO p;
    for (int b = 0; b < 40; ++b) {
      RisultatiAnalisi.QuotePressione.push_back(0.25 * b);
      p.AttivaMonte.Add(100.0 * b);
      p.AttivaValle.Add(1.0);
      p.PassivaMonte.Add(2.0);
      p.PassivaValle.Add(3000.0 + b);
    }
    // All steps share the same pressures, and a nonzero delta in every soil gives the inclination
    // columns something to show or to hide. Only the first step is selected, which keeps the body
    // to one table.
    PressioniPassi.assign(PassiAnalisi.size(), p);
    for (int t = 0; t < Terreni.Count(); ++t) Terreni[t].delta = 20.0;
    Relazione.Combinazioni.Clear();
    Relazione.Combinazioni.Add(1);
    for (std::size_t k = 1; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(0);
  }
};

TEST(Spinte, EveryNthSectionDownToTheToeWithBothInclinationsByTheFrictionOption) {
  struct Caso {
    std::int32_t opzione;
    bool attiva, passiva;
  };
  const Caso casi[] = {{DELTA_COEFF_E_INCLINAZIONE, true, true}, {DELTA_SOLO_COEFF, false, false},
                       {DELTA_SOLO_COEFF_ATTIVA, false, false},  {DELTA_SOLO_ATTIVA, true, false},
                       {DELTA_SOLO_COEFF_PASSIVA, false, false}, {DELTA_SOLO_PASSIVA, false, true}};
  for (const Caso& c : casi) {
    SezioniSpinta dati;
    OpzioniAnalisi.influenzaDelta = c.opzione;
    GetTerreniNodi(0);
    // A copy taken right after the call, so that the expected inclinations do not move with
    // anything the writer later does to the global vector.
    const std::vector<double> delta = RisultatiAnalisi.CoeffPressione;
    const auto righe = Corpo(Scritto(
        [](RelazioneQOR& r) {
          r.passoSezioni = 10;
          r.ScriviSpinte();
        },
        false));
    // A stride of 10 hits indices 0, 10, 20 and 30, at 0, 2.5, 5 and 7.5 m. Index 20, for
    // instance, must read number 21, depth 5.00, 2000 in the first pressure column and 3020 in the
    // last.
    ASSERT_EQ(righe.size(), 4u) << c.opzione;
    for (std::size_t k = 0; k < righe.size(); ++k) {
      const int b = int(k) * 10;
      EXPECT_EQ(righe[k][0], std::to_string(b + 1));
      EXPECT_EQ(righe[k][1], FormatF("%.2f", 0.25 * b));
      EXPECT_EQ(righe[k][2], std::to_string(100 * b));
      EXPECT_EQ(righe[k][5], std::to_string(3000 + b));
      EXPECT_EQ(righe[k][6], FormatF("%.2f", c.attiva ? delta[std::size_t(b)] : 0.0)) << c.opzione;
      EXPECT_EQ(righe[k][7], FormatF("%.2f", c.passiva ? delta[std::size_t(b)] : 0.0)) << c.opzione;
    }
    // Guards the loop above: with a zero inclination at index 30, a column that is filled in and
    // one that is suppressed would look the same there.
    EXPECT_NE(delta[30], 0.0);
  }
}

TEST(Spinte, ASectionAtTheToeIsWrittenAndNoneBelowIt) {
  SezioniSpinta dati;
  const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviSpinte(); }, true);
  const auto righe = Corpo(rtf);
  // 8.00 / 0.25 = 32 intervals make 33 sections with the one at the top. The toe itself is
  // included, and 8.25 m is the first depth left out.
  ASSERT_EQ(righe.size(), 33u);
  EXPECT_EQ(righe.back()[1], "8.00");
  const auto tutte = Righe(rtf);
  EXPECT_EQ(tutte[0], (Celle{"n°", "Y", "σam", "σav", "σpm", "σpv", "δa", "δp"}));
  EXPECT_EQ(tutte[1], (Celle{"", "[m]", "[kg/mq]", "[kg/mq]", "[kg/mq]", "[kg/mq]", "[°]", "[°]"}));
  EXPECT_TRUE(Contiene(Piano(rtf), "Thrust analysis"));
  EXPECT_TRUE(Contiene(Piano(rtf), "δa\tactive thrust inclination in [°]"));
}

// The table is two lists in sequence, points of the load diagram and then springs. The stride of 2
// starts afresh in the second list, at the first spring on or below the excavation, but the
// numbers stay those of the full spring list.
TEST(Pressioni, ACheckListsTheLoadDiagramThenTheSpringsFromTheExcavationWithTheirOwnNumbers) {
  RisultatiDiProva ris;
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  ris.AggiungiPasso(1);
  DiagrammiCarichi.assign(1, LPointR());
  // x is the pressure and y the depth in cm: the point with k = 2 is (20, 100), printed as 1.00
  // and 20.00.
  for (int k = 0; k < 5; ++k) DiagrammiCarichi[0].Add(cPoint2D(10.0 * k, 50.0 * k));
  ris.Passo(0).NumeroPuntiCarichi = 5;
  // Springs are given as depth in cm and pressure; 0.3 comes out as 3000.00, the factor of 10000
  // between cm² and m². Those at 200 and 250 cm lie above the excavation at 3.0 m and are skipped,
  // which leaves numbers 3, 4 and 5, of which the stride takes 3 and 5.
  ris.Pressioni(0, {{200, 0.1}, {250, 0.2}, {300, 0.3}, {350, 0.4}, {400, 0.5}});
  ris.Passo(0).QuotaRiferimento = 3.0;  // the spring at 300 cm lies on the excavation line
  const auto righe = Corpo(Scritto(
      [](RelazioneQOR& r) {
        r.passoSezioni = 2;
        r.ScriviPressioni();
      },
      false));
  EXPECT_EQ(righe, (std::vector<Celle>{{"1", "0.00", "0.00"},
                                       {"3", "1.00", "20.00"},
                                       {"5", "2.00", "40.00"},
                                       {"3", "3.00", "3000.00"},
                                       {"5", "4.00", "5000.00"}}));
}

TEST(Pressioni, ADesignListsEveryPointButTheLastWhateverTheStride) {
  RisultatiDiProva ris;
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  ris.AggiungiPasso(1);
  // Points are pressure and depth in m. The fourth brings the outline back to zero at the depth of
  // the third and is left out of the table. A stride of 10 would leave just one row, so the three
  // expected rows show that a design ignores it.
  ris.DiagrammaPressioni(0, {{100, 0}, {200, 1.5}, {300, 3}, {0, 3}}, 4);
  const std::string rtf = Scritto(
      [](RelazioneQOR& r) {
        r.passoSezioni = 10;
        r.ScriviPressioni();
      },
      false);
  EXPECT_EQ(Corpo(rtf), (std::vector<Celle>{{"1", "0.00", "100.00"}, {"2", "1.50", "200.00"}, {"3", "3.00", "300.00"}}));
  EXPECT_TRUE(Contiene(Piano(rtf), "P\tpressione sulla paratia espressa in [kg/mq] positiva da monte verso valle"));
}

struct CasoPortanza {
  const char* nome;
  double n;  // axial force at the toe, per metre
  const char* nCella;
  const char* fs;
  bool fallisce;
};

class Portanza : public ::testing::TestWithParam<CasoPortanza> {};

TEST_P(Portanza, TheFactorIsTheSmallerDesignResistanceOverTheToeForceOfOneElement) {
  const CasoPortanza& c = GetParam();
  RisultatiDiProva ris;
  Tipologia.tipo = PARATIA_SETTO;  // one element carries one metre
  Lavoro.normativa = NORMATIVA_NTC2018;
  for (int k = 0; k < 2; ++k) {
    ris.AggiungiPasso(1);
    // The last section, at 5 m, is the toe and holds the force under test, while the top section
    // has 0: reading the wrong end would give the factor of a zero force.
    ris.Sollecitazioni(k, {{0, 0, 0, 0}, {5, 0, 0, c.n}});
  }
  Relazione.Combinazioni.Clear();
  Relazione.Combinazioni.Add(0);  // listed though not selected
  Relazione.Combinazioni.Add(1);
  RisultatiPortanza.Clear();
  // The last pair holds the totals of the first two: 300 + 700 = 1000 and 250 + 650 = 900. The
  // smaller, 900, is the design resistance, so a force of 450 gives 900 / 450 = 2.000. A factor of
  // exactly 1.000 passes, 900 / 1800 = 0.500 is marked, and a zero force prints 1000.000 instead
  // of a division.
  RisultatiPortanza.Add({{300, 250}, {700, 650}, {}, {1000, 900}});
  RisultatiPortanza.Add({{}, {}, {}, {-1, 0}});  // no bearing result
  const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviVerificheGeotecniche(); }, false);
  const auto righe = Corpo(rtf);
  // The selection plays no part: the first step is written though unselected, while the second,
  // selected, gets no row because it has no bearing result.
  ASSERT_EQ(righe.size(), 1u);
  EXPECT_EQ(righe[0], (Celle{"1", "SLU - STR", "700", "300", "650", "250", "900", c.nCella, c.fs}));
  EXPECT_EQ(risultati_prova::HaCelleNonSoddisfatte(rtf), c.fallisce);
}

INSTANTIATE_TEST_SUITE_P(Casi, Portanza,
                         ::testing::Values(CasoPortanza{"Verificata", 450, "450", "2.000", false},
                                           CasoPortanza{"FattoreUnitario", 900, "900", "1.000", false},
                                           CasoPortanza{"NonVerificata", 1800, "1800", "0.500", true},
                                           CasoPortanza{"SforzoNullo", 0, "0", "1000.000", false},
                                           // A toe in tension asks for no bearing: no factor.
                                           CasoPortanza{"Trazione", -450, "-450", "--", false}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Portanza, NoChapterForOtherWallsOrWithoutResultsAndNoItalianHeadingInEnglish) {
  RisultatiDiProva ris;
  ris.AggiungiPasso(1);
  RisultatiPortanza.Clear();
  Tipologia.tipo = PARATIA_PALI;
  EXPECT_TRUE(Scritto([](RelazioneQOR& r) { r.ScriviVerificheGeotecniche(); }, false).empty());
  // Added before the steel wall is tried, so the empty text that follows comes from the wall type
  // and not from a lack of results, which the previous expectation covers.
  RisultatiPortanza.Add({{300, 250}, {700, 650}, {}, {1000, 900}});
  Tipologia.tipo = PARATIA_ACCIAIO;
  EXPECT_TRUE(Scritto([](RelazioneQOR& r) { r.ScriviVerificheGeotecniche(); }, false).empty());
  Tipologia.tipo = PARATIA_MICROPALI;
  Lavoro.normativa = NORMATIVA_DM88_SL;
  const std::string en = Scritto([](RelazioneQOR& r) { r.ScriviVerificheGeotecniche(); }, true);
  // A heading of its own, as in Italian: the table is no part of the chapter before it.
  EXPECT_TRUE(Contiene(Piano(en), "Geotechnical verification\n"));
  EXPECT_TRUE(NonContiene(Piano(en), "Type\tCombination/Phase type"));
  EXPECT_TRUE(Contiene(Piano(en), "Pp\tBearing design resistance, in [kg]"));
}

TEST(AnalisiParatia, SpringsBehaviourByTheFlagsAndElementCountsOfTheLastStep) {
  struct Caso {
    std::int32_t rottura;
    const char* testo;
  };
  // The two flags are bits and can be combined. The expected texts run to the end of the sentence,
  // so a case with one flag fails if the other condition slips in.
  const Caso casi[] = {
      {0, "Le molle che simulano il terreno hanno un comportamento infinitamente elastico.\n"},
      {ROTTURA_PRESSIONE_PASSIVA,
       "elastoplastico: una volta raggiunta la pressione passiva non reagiscono ad ulteriori incrementi di carico.\n"},
      {ROTTURA_SPOSTAMENTO_LIMITE,
       "elastoplastico: una volta raggiunto lo spostamento limite di 1.50 [cm] non reagiscono ad ulteriori "
       "incrementi di carico.\n"},
      {ROTTURA_PRESSIONE_PASSIVA | ROTTURA_SPOSTAMENTO_LIMITE,
       "elastoplastico: una volta raggiunta la pressione passiva oppure lo spostamento limite di 1.50 [cm] non "
       "reagiscono ad ulteriori incrementi di carico.\n"}};
  for (const Caso& c : casi) {
    RisultatiDiProva ris;
    Lavoro.tipoProblema = PROBLEMA_VERIFICA;
    RisultatiAnalisi.TipoAnalisi = ANALISI_FASI;
    ris.AggiungiPasso(1);
    ris.AggiungiPasso(1);
    // The counts go on the last step while the selection holds only the first, so the expected 60
    // and 100 show that the last step is read whatever is selected.
    ris.Passo(1).NumeroSpostamenti1 = 60;
    ris.Passo(1).NumeroSpostamenti2 = 100;
    Relazione.Combinazioni.Clear();
    Relazione.Combinazioni.Add(1);
    Relazione.Combinazioni.Add(0);
    OpzioniAnalisi.rottura = c.rottura;
    OpzioniAnalisi.spostamentoLimite = 1.5;
    const std::string testo = Piano(Scritto([](RelazioneQOR& r) { r.ScriviAnalisiParatia(); }, false));
    EXPECT_TRUE(Contiene(testo, c.testo));
    EXPECT_TRUE(Contiene(testo, "L'analisi è stata eseguita per fasi di scavo"));
    EXPECT_TRUE(Contiene(testo, "discretizzata in 60 elementi fuori terra e 100 elementi al di sotto"));
  }
}

TEST(AnalisiParatia, ADesignStatesTheEquilibriumMethodAndItsEmbedmentFactor) {
  RisultatiDiProva ris;
  ris.AggiungiPasso(1);
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  RisultatiAnalisi.TipoAnalisi = ANALISI_COMBINAZIONI;
  OpzioniAnalisi.modoSicurezza = SICUREZZA_INFISSIONE;
  OpzioniAnalisi.fattoreInfissione = 1.5;
  Dimensioni.altezzaFuoriTerra = 3.0;
  // These depths are stored, not derived from one another: 4.25 x 1.5 would be 6.375, yet the
  // total embedment must print as 5.00. The report shows the fields and does not recompute them.
  Dimensioni.infissione = 4.25;
  Dimensioni.infissioneTotale = 5.0;
  Dimensioni.altezzaTotale = 8.0;
  const std::string testo = Piano(Scritto([](RelazioneQOR& r) { r.ScriviAnalisiParatia(); }, true));
  EXPECT_TRUE(Contiene(testo, "The analysis is executed with load combinations"));
  EXPECT_TRUE(Contiene(testo, "traditional equilibrium method"));
  EXPECT_TRUE(Contiene(testo, "Necessary penetration depth\t4.25\t[m]\nSafety coefficient\t\t1.50\n"
                              "Total penetration depth\t5.00\t[m]\nSheet-pile wall total height\t8.00\t[m]"));
  EXPECT_TRUE(NonContiene(testo, "Finite Element"));
}

}  // namespace test_spinte

namespace test_forze {

using namespace capitoli_prova;
using risultati_prova::Corpo;
using risultati_prova::Scritto;
using Celle = std::vector<std::string>;

// Two combination steps under NTC 2018: step 0 static, step 1 seismic by its
// combination; step 2 lies past the combinations and keeps its own flag.
struct TrePassi {
  RisultatiDiProva ris;
  TrePassi() {
    Lavoro.normativa = NORMATIVA_NTC2018;
    Lavoro.falda = 0;
    RisultatiAnalisi.TipoAnalisi = ANALISI_COMBINAZIONI;
    OpzioniAnalisi.tipoAnalisi = ANALISI_COMBINAZIONI;
    OpzioniSisma[1].FormaIncremento = 0;
    // The list covers steps 0 and 1 only. Step 2 has no combination to ask, so its seismic state
    // comes from the flag passed as second argument when it is added.
    Combinazioni.assign(2, cCOMBINAZIONE());
    Combinazioni[1].sismica = 1;
    for (int k = 0; k < 3; ++k) {
      PASSO_ANALISI& p = ris.Passo(ris.AggiungiPasso(1, k == 2 ? 1 : 0));
      // Half of this 6.0 m is the 3.00 m expected as depth of the seismic increment. Taking 1000
      // at 3.00 m out of 5000 at 4.00 m lowers the static part to 4.25 m.
      p.AltezzaScavo = 6.0;
      p.Spinta = 5000;
      p.QuotaSpinta = 4.0;
      p.IncrementoSismico = k == 0 ? 0.0 : 1000.0;
      p.ResistenzaPassiva = 8000;
      p.QuotaResistenzaPassiva = 7.5;
      p.Controspinta = 300;
      p.QuotaControspinta = 9.0;
    }
    Relazione.Combinazioni.Clear();
    for (int k = 0; k < 3; ++k) Relazione.Combinazioni.Add(1);
  }
};

TEST(Forze, TheSeismicIncrementHasItsColumnsOnlyOnTheActiveThrustAndOnlyOnSeismicSteps) {
  TrePassi dati;
  OpzioniSisma[1].Influenza = 0;
  const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviForze(0); }, false);
  const auto righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), 3u);
  EXPECT_EQ(righe[0], (Celle{"1", "SLU - STR", "5000", "4.00", "--", "--", "--", "--", "8000", "7.50", "300", "9.00"}));
  // (5000 x 4 - 1000 x 3) / 4000
  EXPECT_EQ(righe[1], (Celle{"2", "SLU - STR", "4000", "4.25", "1000", "3.00", "--", "--", "8000", "7.50", "300", "9.00"}));
  EXPECT_EQ(righe[2][4], "1000");
  EXPECT_TRUE(Contiene(Piano(rtf), "Is\tIncremento sismico della spinta, espressa in [kg]"));

  // With Influenza 1 the two columns of the increment disappear, ten cells instead of twelve, but
  // the static part is still 4000 at 4.25 m: dropping the columns does not put the increment back
  // into the thrust.
  OpzioniSisma[1].Influenza = 1;
  const std::string senza = Scritto([](RelazioneQOR& r) { r.ScriviForze(1); }, true);
  const auto righe10 = Corpo(senza);
  ASSERT_EQ(righe10.size(), 3u);
  EXPECT_EQ(righe10[1], (Celle{"2", "SLU - STR", "4000", "4.25", "--", "--", "8000", "7.50", "300", "9.00"}));
  EXPECT_TRUE(NonContiene(Piano(senza), "Seismic thrust increment"));
  EXPECT_TRUE(Contiene(senza, "\\par {\\b Forces acting on the sheet-pile wall}\\par "));
}

// By phases the increment follows the earthquake in force; where the
// phases take it away before they put it in, they say nothing sure of it,
// and the engine's own flag decides, as the checks read it.
TEST(Forze, ByPhasesTheIncrementFollowsTheEarthquakeAndTheEnginesFlagWhereItsOrderIsBroken) {
  TrePassi dati;
  OpzioniSisma[1].Influenza = 0;
  RisultatiAnalisi.TipoAnalisi = ANALISI_FASI;
  OpzioniAnalisi.tipoAnalisi = ANALISI_FASI;
  // Phase k is step k, and the engine's flag is set only on step 2. Step 1 keeps a stored
  // increment of 1000 and a seismic combination, neither of which makes it seismic in an analysis
  // by phases.
  for (int k = 0; k < 3; ++k) {
    dati.ris.Passo(k).Fase = k;
    dati.ris.Passo(k).Sismico = k == 2 ? 1 : 0;
  }
  auto sisma = [](std::int32_t fase, std::int32_t azione) {
    REC_FASE o;
    o.tipo = FASE_SISMA;
    o.azione = azione;
    o.fase = fase;
    return o;
  };
  struct Caso {
    const char* nome;
    std::vector<REC_FASE> operazioni;
    std::vector<std::string> incremento;  // by step
  };
  // Putting the earthquake in at phase 1 makes step 1 seismic against its own flag of 0, so a
  // consistent order of operations outranks the flag. In the last case the flags 0, 0, 1 decide.
  // Step 0 has a stored increment of 0 and prints dashes in all three.
  const Caso casi[] = {
      {"put in at the last phase", {sisma(2, AZIONE_INSERIMENTO)}, {"--", "--", "1000"}},
      {"put in at the second phase", {sisma(1, AZIONE_INSERIMENTO)}, {"--", "1000", "1000"}},
      {"taken away before it is put in", {sisma(1, AZIONE_RIMOZIONE), sisma(2, AZIONE_INSERIMENTO)},
       {"--", "--", "1000"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    OperazioniFase = c.operazioni;
    // The number of operations is stored apart from the vector and has to match it in each case.
    Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
    const auto righe = Corpo(Scritto([](RelazioneQOR& r) { r.ScriviForze(0); }, false));
    ASSERT_EQ(righe.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(righe[k][4], c.incremento[k]) << k;
  }
  OperazioniFase.clear();
  Lavoro.nOperazioniFase = 0;
}

TEST(Forze, TypeDashesUnderDm88AndAStaticPartOfNoSizeHasNoDepth) {
  TrePassi dati;
  Lavoro.normativa = NORMATIVA_DM88_SL;
  // Leaves a static part of 0.0005. Its depth would be (5000 x 4 - 4999.9995 x 3) / 0.0005, about
  // ten million metres, so both force and depth are expected as zero.
  dati.ris.Passo(1).IncrementoSismico = 4999.9995;
  const auto righe = Corpo(Scritto([](RelazioneQOR& r) { r.ScriviForze(0); }, false));
  ASSERT_EQ(righe.size(), 3u);
  EXPECT_EQ(righe[0][1], "--");
  EXPECT_EQ(righe[1][2], "0");
  EXPECT_EQ(righe[1][3], "0.00");
}

TEST(Risultanti, ACheckAddsTheConstraintAndStrutResultantsToLoadsAndAnchors) {
  TrePassi dati;
  PASSO_ANALISI& p = dati.ris.Passo(0);
  // The anchors' pull and its depth as the engine stores them, negated.
  const double valori[] = {-1200, -2.5, 300, 1.0, 700, 3.5};
  // Six values go in eight apart, from 64 to 104, as pairs of force and depth: anchors, loads,
  // constraint. The table puts the loads first and turns the anchors' pair positive, -1200 and
  // -2.5 becoming 1200 and 2.50. The struts' pair is stored apart, by the two calls below.
  for (std::size_t k = 0; k < 6; ++k) ImpostaMotore(p, 64 + 8 * k, valori[k]);
  ImpostaMotore(p, 720, 450);
  ImpostaMotore(p, 728, 4.5);
  Relazione.Combinazioni[1] = Relazione.Combinazioni[2] = 0;
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviRisultanti(); }, false);
  EXPECT_EQ(Corpo(rtf),
            (std::vector<Celle>{{"1", "SLU - STR", "300", "1.00", "1200", "2.50", "700", "3.50", "450", "4.50"}}));
  EXPECT_TRUE(Contiene(Piano(rtf), "Rp\tRisultante delle reazioni dei puntoni, espressa in [kg]"));
  // The stored values stay the same, but a design stops after the anchors: the constraint and
  // strut cells are gone rather than dashed.
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  EXPECT_EQ(Corpo(Scritto([](RelazioneQOR& r) { r.ScriviRisultanti(); }, false)),
            (std::vector<Celle>{{"1", "SLU - STR", "300", "1.00", "1200", "2.50"}}));
}

TEST(PuntiCaratteristici, EveryStepFromTheExcavationWithTheSpringRatioCappedWhereThereIsNoCapacity) {
  TrePassi dati;
  Relazione.Combinazioni.Clear();
  // Nothing is selected and the table still has three rows: this chapter does not follow the
  // selection.
  for (int k = 0; k < 3; ++k) Relazione.Combinazioni.Add(0);
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  // Divisors of the spring ratio, with 500 as the other term: 500 / 2000 gives 25.00 per cent.
  // With 0.1 the quotient would be 500000, and 100.00 is expected instead; -0.2 is divided as it
  // stands and gives -250000.00.
  const double massime[] = {2000, 0.1, -0.2};
  for (int k = 0; k < 3; ++k) {
    PASSO_ANALISI& p = dati.ris.Passo(k);
    ImpostaMotore(p, 120, 1.0);
    p.ProfonditaNullo = 2.0;
    p.ProfonditaMinimo = 1.5;
    ImpostaMotore(p, 216, 12.5);
    ImpostaMotore(p, 296, massime[k]);
    ImpostaMotore(p, 304, 500);
  }
  const auto righe = Corpo(Scritto([](RelazioneQOR& r) { r.ScriviPuntiCaratteristici(); }, false));
  ASSERT_EQ(righe.size(), 3u);
  // Depths are stored from the excavation and printed from the top of the wall: 6 + 1.0, 6 + 1.5
  // and 6 + 2.0 m.
  EXPECT_EQ(righe[0], (Celle{"1", "SLU - STR", "7.00", "7.50", "8.00", "12.50", "25.00"}));
  EXPECT_EQ(righe[1][6], "100.00");
  EXPECT_EQ(righe[2][6], "-250000.00");
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  Lavoro.normativa = NORMATIVA_DM88_TA;
  const std::string progetto = Scritto([](RelazioneQOR& r) { r.ScriviPuntiCaratteristici(); }, false);
  // In a design the two spring cells stay in the row but are empty. Under this edition the type
  // cell is empty too, where the table of forces prints "--".
  EXPECT_EQ(Corpo(progetto)[0], (Celle{"1", "", "7.00", "7.50", "8.00", "", ""}));
  EXPECT_TRUE(NonContiene(Piano(progetto), "Tipo della Combinazione"));
  EXPECT_TRUE(NonContiene(Piano(progetto), "molle plasticizzate"));
}

}  // namespace test_forze
