// The structural-check chapter: the views and what decides their sections,
// the pictures, the level list of the envelope, and the bending tables on
// small synthetic results (rows, strides, stretches, failing factors).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/U_errori.h"
#include "model/Armatura.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/ResistenzeProgetto.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/Verificasezione.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_tabelle_verifiche.h"
#include "report/Qorrel2_verifiche.h"
#include "section/Analisisezionestatolimite.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/RisultatiDiProva.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_verifiche {

using namespace capitoli_prova;
using risultati_prova::CapitoliProgrammaRegistrati;
using risultati_prova::Corpo;
using risultati_prova::HaCelleNonSoddisfatte;
using risultati_prova::Scritto;
using Celle = std::vector<std::string>;

constexpr int kNodi = 5;  // sections at 0, 1, 2, 3, 4 m; the last is the toe

// A diaphragm (one metre per element) with synthetic steps: section i has
// M = 10 i, T = 5 i, N = 2 i, Mu = 1000 i, Nu = 100 i and FS 50.
class Verifiche : public ::testing::Test {
 protected:
  void Passi(std::initializer_list<int> tipi, int nodi = kNodi, double primaQuota = 0.0) {
    for (int tipo : tipi) {
      const int k = risultati.AggiungiPasso(tipo);
      std::vector<SOLLECITAZIONI_NODO> s;
      for (int i = 0; i < nodi; ++i) s.push_back({primaQuota + i, 10.0 * i, 5.0 * i, 2.0 * i});
      risultati.Sollecitazioni(k, s);
    }
    Lavoro.nNodi = nodi;
    Lavoro.risultatiArmature = 1;
    RisultatiDiProva::Verifiche(false);
    for (std::size_t k = 0; k < PassiAnalisi.size(); ++k)
      for (std::size_t i = 0; i < RisVerifiche[k].size(); ++i) {
        VERIFICA_SEZIONE& v = RisVerifiche[k][i];
        v.FsFlessione = v.FsTaglio = 50;
        v.Mu = 1000.0 * double(i);
        v.Nu = 100.0 * double(i);
      }
    Seleziona(std::vector<int>(tipi.size(), 1));
  }
  // A pile wall (10 piles) under a 2 m stem: steps of six sections a metre
  // apart, the stem's down to its base at the third.
  void PaliSottoMuro(std::initializer_list<int> tipi) {
    Passi(tipi, 6);
    Tipologia.tipo = PARATIA_PALI;
    Tipologia.muro = 1;
    Tipologia.nPali = 10;
    Muro.altezza = 2.0;
    for (PASSO_ANALISI& p : PassiAnalisi) p.PrimoNodoParatia = 2;
  }
  VERIFICA_SEZIONE& V(int k, int i) { return RisVerifiche[std::size_t(k)][std::size_t(i)]; }
  void Seleziona(const std::vector<int>& s) {
    Relazione.Combinazioni.Clear();
    for (int x : s) Relazione.Combinazioni.Add(x);
  }
  // Only the given views of the chapter.
  void Viste(bool passi, bool inviluppo, bool nodali, bool critiche) {
    Relazione.VerificheCombinazioni = passi;
    Relazione.VerificheInviluppo = inviluppo;
    Relazione.ValoriNodali = nodali;
    Relazione.ValoriMaxMin = critiche;
  }

  ParatiaProva progetto{OpzioniProva{.tipo = TipoProva::Setto, .risultati = false}};
  RisultatiDiProva risultati;
  RelazioneQOR r;
};

// ---- Counting steps by state

TEST_F(Verifiche, StepsCountByStateOnlyWhenSelected) {
  // SLU-STR, SLE rare, exceptional, HYD, UPL, A2-M2, TAMM.
  Passi({1, 6, 8, 10, 11, 3, 0});
  struct Caso {
    std::vector<int> selezione;
    int slu, sle;
  };
  const Caso casi[] = {{{1, 1, 1, 1, 1, 1, 1}, 2, 2},
                       {{0, 0, 1, 1, 1, 0, 0}, 0, 0},  // types 8, 10, 11 count for neither
                       {{1, 0, 0, 0, 0, 0, 1}, 1, 1},
                       {{1, 1}, 1, 1},  // a short list selects only what it names
                       {{}, 0, 0}};
  for (const Caso& c : casi) {
    Seleziona(c.selezione);
    EXPECT_EQ(r.ContaCombinazioniStato(0), c.slu);
    EXPECT_EQ(r.ContaCombinazioniStato(1), c.sle);
    EXPECT_EQ(r.ContaCombinazioniStato(2), 0);
  }
  // A selection longer than the stored steps reads no step past them.
  Seleziona(std::vector<int>(40, 1));
  EXPECT_EQ(r.ContaCombinazioniStato(0), 2);
}

// ---- The level list

TEST(ListaQuote, KeepsDistinctLevelsAscendingWithAnInclusiveMillimetre) {
  ListaQuote l;
  for (double y : {2.0, 1.0, 1.001, 0.9995, 3.5, 1.0015, 2.0}) l.Inserisci(y);
  // 1.001 and 0.9995 fall within 1 mm of 1.0, which came first; 1.0015 does not.
  EXPECT_EQ(l.Quote(), (std::vector<double>{1.0, 1.0015, 2.0, 3.5}));
}

TEST_F(Verifiche, EnvelopeLevelsGatherEveryStepsOrdinatesToTheToe) {
  // The second step's sections lie 0.5 m lower and are many more than twice
  // the last step's: the list grows to hold them all. The toe is checked as
  // every other section, and its level is listed.
  Passi({1});
  Passi({1}, 40, 0.5);
  Passi({1}, 3);
  const ListaQuote l = QuoteInviluppo(0);
  std::vector<double> attese;
  for (int i = 0; i < kNodi; ++i) attese.push_back(i);
  for (int i = 0; i < 40; ++i) attese.push_back(0.5 + i);
  std::sort(attese.begin(), attese.end());
  attese.erase(std::unique(attese.begin(), attese.end()), attese.end());
  EXPECT_EQ(l.Quote(), attese);
  // The stem's levels: its sections below the top down to its base, 2.5 m
  // (whatever the steps store as their boundary).
  Tipologia.muro = 1;
  Muro.altezza = 2.5;
  for (PASSO_ANALISI& p : PassiAnalisi) p.PrimoNodoParatia = 0;
  EXPECT_EQ(QuoteInviluppo(1).Quote(), (std::vector<double>{1.0, 1.5, 2.0, 2.5}));
}

// ---- The chapter's views and sections

TEST_F(Verifiche, NothingWithoutStoredSectionChecks) {
  Passi({1});
  Viste(true, true, true, true);
  Lavoro.risultatiArmature = 0;
  CapitoliProgrammaRegistrati capitoli;
  const std::string testo = Piano(Scritto([](RelazioneQOR& q) { q.StampaVerificheStrutturali(); }, false));
  EXPECT_TRUE(NonContiene(testo, "Verifica"));
  EXPECT_TRUE(capitoli.figure.empty());
}

TEST_F(Verifiche, BendingSectionsByMethodWallTypeAndSwitch) {
  struct Caso {
    std::int32_t metodo;
    std::int32_t tipo;
    std::int32_t flessione;
    std::vector<int> passi;  // step types, all selected
    int sezioni;             // bending headings over the four views
    int taglio;              // shear headings
    bool coperti = true;     // whether a selected step is one the checks cover
  };
  const Caso casi[] = {{2, PARATIA_SETTO, 1, {1}, 4, 4},     {2, PARATIA_GENERICA, 1, {1}, 4, 0},
                       {2, PARATIA_ACCIAIO, 1, {1}, 4, 4},   {2, PARATIA_SETTO, 0, {1}, 0, 4},
                       {1, PARATIA_SETTO, 1, {1}, 0, 0},     {2, PARATIA_SETTO, 1, {6, 8}, 0, 0},
                       {2, PARATIA_SETTO, 1, {10, 11}, 0, 0, false}};
  for (const Caso& c : casi) {
    RisultatiDiProva ris;
    for (int t : c.passi) ris.AggiungiPasso(t);
    Lavoro.risultatiArmature = 1;
    Seleziona(std::vector<int>(c.passi.size(), 1));
    MetodoVerifica.metodo = c.metodo;
    Tipologia.tipo = c.tipo;
    Relazione.Flessione = c.flessione;
    Relazione.DisVerifiche = 0;
    Viste(true, true, true, true);
    const std::string testo = Piano(Scritto([](RelazioneQOR& q) { q.ScriviVerificheStrutturali(); }, false));
    // Every enabled view writes its heading, sections or not, while some
    // selected step is one the checks cover; else one line says so.
    const int viste = c.coperti ? 1 : 0;
    EXPECT_EQ(Conta(testo, "Verifica armatura paratia\n"), viste);
    EXPECT_EQ(Conta(testo, "Verifica armatura paratia (Sezioni critiche)"), viste);
    EXPECT_EQ(Conta(testo, "Verifiche strutturali (Inviluppo)"), viste);
    EXPECT_EQ(Conta(testo, "Verifica armatura paratia (Inviluppo sezioni critiche)"), viste);
    EXPECT_EQ(Conta(testo, "Nessuna verifica strutturale riguarda le combinazioni selezionate per la relazione."),
              1 - viste);
    EXPECT_EQ(Conta(testo, "Verifica a flessione"), c.sezioni) << c.metodo << " " << c.tipo;
    EXPECT_EQ(Conta(testo, "Verifica a taglio"), c.taglio) << c.metodo << " " << c.tipo;
    // Bending comes before shear in every view.
    if (c.sezioni && c.taglio) { EXPECT_LT(testo.find("Verifica a flessione"), testo.find("Verifica a taglio")); }
  }
}

TEST_F(Verifiche, ViewsFollowTheirSwitchesInOrderAndInEnglish) {
  Passi({1});
  Viste(true, false, false, true);
  Relazione.DisVerifiche = 0;
  const std::string testo = Piano(Scritto([](RelazioneQOR& q) { q.ScriviVerificheStrutturali(); }, true));
  EXPECT_TRUE(NonContiene(testo, "Reinforcement verification\n"));
  const auto vista = testo.find("Reinforcement verification (Critical sections)");
  ASSERT_NE(vista, std::string::npos);
  EXPECT_GT(testo.find("Bending verification"), vista);
  EXPECT_TRUE(NonContiene(testo, "Envelope"));
}

TEST_F(Verifiche, PicturesInOrderAndTheReinforcementViewsChoicesKept) {
  struct Caso {
    std::vector<int> passi;
    std::int32_t muro;
    std::vector<std::string> figure;
    bool sismicaEsclusa = false;  // the last step seismic, its service checks off
    std::int32_t metodo = 2;
    bool inglese = false;
    std::vector<int> scelti = {};  // the report's selection; empty: every step
  };
  const Caso casi[] = {
      {{1}, 0, {"vista 10 Armature - verifiche SLU passo -1"}},
      {{1, 6}, 0, {"vista 10 Armature - verifiche SLU passo -1", "vista 10 Armature - verifiche SLE passo -1"}},
      {{1, 6},
       1,
       {"vista 10 Armature - verifiche SLU passo -1", "vista 10 Armature - verifiche SLE passo -1",
        "vista 11 Armature muro - verifiche SLU passo -1", "vista 11 Armature muro - verifiche SLE passo -1"}},
      // No checked step fills the service envelope: no picture of it.
      {{1, 9}, 0, {"vista 10 Armature - verifiche SLU passo -1"}, true},
      // Nor the ultimate one.
      {{6}, 1, {"vista 10 Armature - verifiche SLE passo -1", "vista 11 Armature muro - verifiche SLE passo -1"}},
      // Allowable stresses fill the stress checks' envelope only.
      {{1, 6},
       1,
       {"vista 10 Armature - verifiche tensioni passo -1", "vista 11 Armature muro - verifiche tensioni passo -1"},
       false,
       1},
      {{1},
       1,
       {"vista 10 Reinforcement - stress checks passo -1", "vista 11 Stem wall reinforcement - stress checks passo -1"},
       false,
       1,
       true},
      // The service step left out of the report: no picture of its envelope;
      // the ultimate one left out: none of that.
      {{1, 6}, 1, {"vista 10 Armature - verifiche SLU passo -1", "vista 11 Armature muro - verifiche SLU passo -1"},
       false, 2, false, {1, 0}},
      {{1, 6}, 0, {"vista 10 Armature - verifiche SLE passo -1"}, false, 2, false, {0, 1}}};
  for (const Caso& c : casi) {
    RisultatiDiProva ris;
    for (int t : c.passi) ris.AggiungiPasso(t);
    Seleziona(c.scelti.empty() ? std::vector<int>(c.passi.size(), 1) : c.scelti);
    PassiAnalisi.back().Sismico = c.sismicaEsclusa;
    OpzioniSLE[0].riservato = c.sismicaEsclusa ? 0 : 1;
    Lavoro.risultati = Lavoro.risultatiArmature = 1;
    Tipologia.muro = c.muro;
    MetodoVerifica.metodo = c.metodo;
    Viste(false, false, false, false);
    VistaArmature.DiagrammaImpegno = 3;
    VistaArmature.DiagrammiSollecitazioni = 1;
    // Recorded by the program's chapter set, as the report calls it.
    struct Spia : CapitoliProgrammaRegistrati {
      void InserisciFigura(RelazioneQOR& q, int v, std::string_view t, int a, int p, int b, int i) override {
        riempiti.push_back(InviluppoVerificheRiempito(i == 1, &RelazioneQOR::PassoDelleFigure));
        CapitoliProgrammaRegistrati::InserisciFigura(q, v, t, a, p, b, i);
      }
      std::vector<bool> riempiti;
    } spia;
    Scritto([](RelazioneQOR& q) { q.StampaVerificheStrutturali(); }, c.inglese);
    EXPECT_EQ(spia.figure, c.figure);
    EXPECT_EQ(spia.riempiti, std::vector<bool>(c.figure.size(), true))
        << "each picture shows an envelope a step of the report fills";
    EXPECT_EQ(VistaArmature.DiagrammaImpegno, 3);
    EXPECT_EQ(VistaArmature.DiagrammiSollecitazioni, 1);
  }
}

TEST_F(Verifiche, SummaryWritesTheEnvelopeCriticalTablesUnderBoldTitles) {
  Passi({1, 1});
  Lavoro.risultati = 1;
  V(1, 2).FsFlessione = 0.9;
  V(0, 1).FsTaglio = 1.5;
  const std::string rtf = Scritto([](RelazioneQOR& q) { q.StampaSintesiVerifiche(); }, false);
  EXPECT_TRUE(Contiene(rtf, "{\\b Verifica a flessione}\\par "));
  EXPECT_TRUE(Contiene(rtf, "{\\b Verifica a taglio}\\par "));
  const auto righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_EQ(righe[0][1], "2.00");
  EXPECT_EQ(righe[0][8], "0.900");
  EXPECT_EQ(righe[1][1], "1.00");
  EXPECT_EQ(righe[1][6], "1.500");
  // No view heading: the summary has its own frame.
  EXPECT_TRUE(NonContiene(Piano(rtf), "Inviluppo sezioni critiche"));
}

// ---- Bending tables

TEST_F(Verifiche, PerStepRowsShowStretchAreasOnceAndFailBelowTheRequiredFactor) {
  Passi({1, 6, 1});
  ArmaturaParatia.nTratti = 2;
  ArmaturaParatia.tratti[0] = cPoint2D(0, 150);
  ArmaturaParatia.tratti[1] = cPoint2D(150, 1200);
  ArmaturaParatia.nFerri[0] = ArmaturaParatia.nFerriInf[0] = 10;  // 10 bars on each face
  ArmaturaParatia.diametro[0] = ArmaturaParatia.diametroInf[0] = 24;
  ArmaturaParatia.nFerri[1] = 2;  // face 1 of the second stretch: 2 bars
  ArmaturaParatia.diametro[1] = 20;
  ArmaturaParatia.nFerriInf[1] = 0;
  MetodoVerifica.coeffSezione = 1.5;
  V(0, 1).FsFlessione = 1.5;    // equal to the requirement: passes
  V(2, 3).FsFlessione = 1.499;  // fails
  const std::string rtf = Scritto([](RelazioneQOR& q) { q.StampaFlessioneSetto(); }, false);
  const auto righe = Corpo(rtf);
  // Steps 1 and 3 (the service step is left out), the toe included.
  ASSERT_EQ(righe.size(), 2u * kNodi);
  EXPECT_EQ(righe[0], (Celle{"1", "0.00", "45.24", "45.24", "0", "0", "0", "0", "50.000"}));
  EXPECT_EQ(righe[1], (Celle{"2", "1.00", "", "", "10", "2", "1000", "100", "1.500"}));
  EXPECT_EQ(righe[2], (Celle{"3", "2.00", "6.28", "0.00", "20", "4", "2000", "200", "50.000"}));
  EXPECT_EQ(righe[3][2], "");
  // Each step's table starts afresh.
  EXPECT_EQ(righe[kNodi][2], "45.24");
  EXPECT_EQ(righe[kNodi + 3][8], "1.499");
  EXPECT_EQ(Conta(rtf, "{" + risultati_prova::PrefissoNonSoddisfatte() + " 1.499}"), 1);
  const std::string testo = Piano(rtf);
  EXPECT_TRUE(Contiene(testo, "n°|Y|Afs|Afi|M|N|Mu|Nu|FS"));
  EXPECT_TRUE(Contiene(testo, "Simbologia adottata"));
}

TEST_F(Verifiche, ElementWidthScalesTheWallsMomentsAndAxialForces) {
  Passi({1});
  Tipologia.tipo = PARATIA_T;
  Tipologia.larghezzaAla = 250;  // 2.5 m per element
  const auto righe = Corpo(Scritto([](RelazioneQOR& q) { q.StampaFlessioneSetto(); }, false));
  ASSERT_EQ(righe.size(), std::size_t(kNodi));
  EXPECT_EQ(righe[2][4], "50");
  EXPECT_EQ(righe[2][5], "10");
  EXPECT_EQ(righe[2][6], "2000");  // the stored resisting values are per element
}

TEST_F(Verifiche, StemTablePrecedesThePileTableAndStridesStartBelowTheStemBase) {
  Passi({1}, 8);
  Tipologia.tipo = PARATIA_PALI;
  Tipologia.muro = 1;
  Tipologia.nPali = 10;
  Muro.altezza = 3.0;
  PassiAnalisi[0].PrimoNodoParatia = 0;
  const std::string rtf = Scritto(
      [](RelazioneQOR& q) {
        q.passoSezioni = 2;
        q.StampaFlessionePali();
      },
      false);
  const auto righe = Corpo(rtf);
  // Stem sections 1 and 3 (its top never, its base 3 m down), then the wall
  // from below the base: 4 and 6.
  ASSERT_EQ(righe.size(), 4u);
  EXPECT_EQ(righe[0][0], "2");
  EXPECT_EQ(righe[0].size(), 10u);
  EXPECT_EQ(righe[1][0], "4");
  EXPECT_EQ(righe[2][0], "5");
  EXPECT_EQ(righe[2].size(), 8u);
  EXPECT_EQ(righe[3][0], "7");
  // The stem rows keep M per metre of stem; the pile rows are per pile.
  const double w = Tipologia.GetInterasseEffettivo();
  ASSERT_GT(w, 1.0);
  EXPECT_EQ(righe[1][5], "30");
  EXPECT_EQ(righe[2][3], FormatInUnit(40 * w, MOMENTO, 0));
  EXPECT_TRUE(Contiene(Piano(rtf), "Larghezza sezione muro:\tB = 100.00 cm"));
}

TEST_F(Verifiche, EnvelopeRowsEveryNthLevelAndAnEmptyLevelShowsDashes) {
  Passi({1, 1});
  V(1, 2).FsFlessione = 0.8;
  Seleziona({1, 1});
  const double livelli[] = {0.0, 1.0, 2.0, 2.5, 3.0};
  const std::string rtf = Scritto(
      [&](RelazioneQOR& q) {
        q.passoSezioni = 2;
        q.StampaFlessioneSettoInviluppo(5, livelli);
      },
      false);
  const auto righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), 3u);
  EXPECT_EQ(righe[1][0], "2.00");
  EXPECT_EQ(righe[1][1].substr(0, 4), "2 - ");
  EXPECT_EQ(righe[1][8], "0.800");
  // The stride skips levels (2.5 m), not sections.
  EXPECT_EQ(righe[2][0], "3.00");
  EXPECT_TRUE(HaCelleNonSoddisfatte(rtf));
  // A level no step reaches: nothing the finder would take from a section
  // (step, areas, M, N, Mu, Nu, FS) was computed there, never the finder's
  // start record (step 1 at FS 100000.000).
  const double vuoto[] = {7.0};
  const std::string vuota = Scritto([&](RelazioneQOR& q) { q.StampaFlessioneSettoInviluppo(1, vuoto); }, false);
  const auto vuote = Corpo(vuota);
  ASSERT_EQ(vuote.size(), 1u);
  EXPECT_EQ(vuote[0], (Celle{"7.00", "--", "--", "--", "--", "--", "--", "--", "--"}));
  EXPECT_FALSE(HaCelleNonSoddisfatte(vuota));
}

TEST_F(Verifiche, CriticalWritersWithoutASectionWriteByTheirLegendRule) {
  Passi({6});  // a service step only: no bending section anywhere
  struct Caso {
    std::int32_t tipo;
    void (RelazioneQOR::*scrivi)();
    bool legenda;
  };
  const Caso casi[] = {{PARATIA_SETTO, &RelazioneQOR::StampaFlessioneSettoInviluppoCritiche, false},
                       {PARATIA_ACCIAIO, &RelazioneQOR::StampaFlessioneAcciaioCritiche, false},
                       {PARATIA_ACCIAIO, &RelazioneQOR::StampaFlessioneAcciaioInviluppoCritiche, false},
                       {PARATIA_SETTO, &RelazioneQOR::StampaFlessioneSettoCritiche, true},
                       {PARATIA_PALI, &RelazioneQOR::StampaFlessionePaliInviluppoCritiche, true},
                       {PARATIA_MICROPALI, &RelazioneQOR::StampaFlessioneMicropaliCritiche, true}};
  for (const Caso& c : casi) {
    Tipologia.tipo = c.tipo;
    const std::string rtf = Scritto([&](RelazioneQOR& q) { (q.*c.scrivi)(); }, false);
    EXPECT_TRUE(Corpo(rtf).empty());
    EXPECT_EQ(Conta(Piano(rtf), "Simbologia adottata"), c.legenda ? 1 : 0) << c.tipo;
  }
}

TEST_F(Verifiche, CriticalRowsPerStepAndOverTheSelection) {
  Passi({1, 1, 1});
  V(0, 1).FsFlessione = 3.0;
  V(2, 3).FsFlessione = 2.0;
  V(1, 2).FsFlessione = 2.0;
  const auto passi = Corpo(Scritto([](RelazioneQOR& q) { q.StampaFlessioneSettoCritiche(); }, false));
  ASSERT_EQ(passi.size(), 3u);
  EXPECT_EQ(passi[0][0], "1.00");
  EXPECT_EQ(passi[2][0], "3.00");
  // A tie goes to the earlier step.
  const auto inviluppo = Corpo(Scritto([](RelazioneQOR& q) { q.StampaFlessioneSettoInviluppoCritiche(); }, true));
  ASSERT_EQ(inviluppo.size(), 1u);
  EXPECT_EQ(inviluppo[0][0].substr(0, 4), "2 - ");
  EXPECT_EQ(inviluppo[0][1], "2.00");
  EXPECT_EQ(inviluppo[0][8], "2.000");
}

TEST_F(Verifiche, SteelRowsRepeatTheSectionsUltimateMomentAndTheAreaSentenceInTheReportsLanguage) {
  Passi({1});
  Tipologia.tipo = PARATIA_ACCIAIO;
  Tipologia.parametriResistenza = RESISTENZA_A_METRO;
  Tipologia.momentoUltimo = 12345;
  Tipologia.area = 150;
  V(0, 2).FsFlessione = 0.9;
  const std::string rtf = Scritto([](RelazioneQOR& q) { q.StampaFlessioneAcciaio(); }, true);
  const auto righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), std::size_t(kNodi));
  for (const auto& riga : righe) EXPECT_EQ(riga[3], "12345");
  const auto critiche = Corpo(Scritto([](RelazioneQOR& q) { q.StampaFlessioneAcciaioCritiche(); }, true));
  ASSERT_EQ(critiche.size(), 1u);
  EXPECT_EQ(critiche[0][3], "2000");  // the stored Mu of the section
  EXPECT_TRUE(Contiene(Piano(rtf), "The bending check considers a section of area A = 150.00 cm"));
  EXPECT_TRUE(Contiene(Piano(Scritto([](RelazioneQOR& q) { q.StampaFlessioneAcciaio(); }, false)),
                       "La verifica a flessione è stata eseguita considerando una sezione di area A = "
                       "150.00 cm"));
}

TEST_F(Verifiche, MicropileRowsShowResistingValuesWithTwoDecimalsPerStepOnly) {
  Passi({1});
  Tipologia.tipo = PARATIA_MICROPALI;
  V(0, 1).Mu = 1234.567;
  const auto passi = Corpo(Scritto([](RelazioneQOR& q) { q.StampaFlessioneMicropali(); }, false));
  EXPECT_EQ(passi[1][4], FormatInUnit(1234.567, MOMENTO, 2));
  V(0, 1).FsFlessione = 0.5;
  const auto critiche = Corpo(Scritto([](RelazioneQOR& q) { q.StampaFlessioneMicropaliCritiche(); }, false));
  ASSERT_EQ(critiche.size(), 1u);
  EXPECT_EQ(critiche[0][4], FormatInUnit(1234.567, MOMENTO, 0));
}

// ---- Shear tables

TEST_F(Verifiche, ShearRowsScaleByTheElementKeepStretchStirrupsOnceAndLeaveA2M2OutUnderSTROnly) {
  Passi({1, 3});
  Tipologia.tipo = PARATIA_PALI;
  Tipologia.nPali = 10;
  ArmaturaParatia.nTratti = 2;
  ArmaturaParatia.tratti[0] = cPoint2D(0, 150);
  ArmaturaParatia.tratti[1] = cPoint2D(150, 1200);
  ArmaturaParatia.diametroStaffe[0] = 10;
  ArmaturaParatia.passoStaffe[0] = 20;
  ArmaturaParatia.diametroStaffe[1] = 12;
  ArmaturaParatia.passoStaffe[1] = 15;
  for (int i = 0; i < kNodi; ++i) V(0, i).CotTheta = 2.5;
  MetodoVerifica.coeffSezione = 1.2;
  V(0, 3).FsTaglio = 1.2;
  V(1, 3).FsTaglio = 0.7;
  const double w = Tipologia.GetInterasseEffettivo();
  ASSERT_GT(w, 1.0);
  OpzioniArmature.soloSTR = 1;
  const std::string rtf = Scritto([](RelazioneQOR& q) { q.StampaTaglioPali(); }, false);
  const auto righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), std::size_t(kNodi));  // the A2-M2 step is left out
  EXPECT_EQ(righe[0], (Celle{"1", "0.00", "1.57", "20.00", "0", "0", "50.000", "2.50"}));
  EXPECT_EQ(righe[1][2], "");
  EXPECT_EQ(righe[1][3], "");
  EXPECT_EQ(righe[2][2], "2.26");
  EXPECT_EQ(righe[2][3], "15.00");
  EXPECT_EQ(righe[2][4], FormatInUnit(10 * w, FORZA1, 0));
  EXPECT_EQ(righe[3][6], "1.200");
  EXPECT_FALSE(HaCelleNonSoddisfatte(rtf));
  EXPECT_TRUE(Corpo(Scritto([](RelazioneQOR& q) { q.StampaTaglioSettoCritiche(); }, false)).size() == 1);
  // With the switch off the A2-M2 step is written and its section fails.
  OpzioniArmature.soloSTR = 0;
  const std::string tutti = Scritto([](RelazioneQOR& q) { q.StampaTaglioPali(); }, false);
  EXPECT_EQ(Corpo(tutti).size(), 2u * kNodi);
  EXPECT_TRUE(HaCelleNonSoddisfatte(tutti));
  // The critical table writes the stirrups in every row.
  const auto critiche = Corpo(Scritto([](RelazioneQOR& q) { q.StampaTaglioPaliCritiche(); }, false));
  ASSERT_EQ(critiche.size(), 2u);
  EXPECT_EQ(critiche[0][2], "2.26");
  EXPECT_EQ(critiche[1][2], "2.26");
}

TEST_F(Verifiche, ShearEnvelopeLevelNoStepReachedShowsDashesNotAnUnsetCotangent) {
  Passi({1});
  for (int i = 0; i < kNodi; ++i) V(0, i).CotTheta = 1.0;
  const double livelli[] = {1.0, 9.0};
  const auto righe = Corpo(Scritto([&](RelazioneQOR& q) { q.StampaTaglioSettoInviluppo(2, livelli); }, false));
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_EQ(righe[0][7], "1.00");
  EXPECT_EQ(righe[1][0], "9.00");
  for (std::size_t c : {1, 4, 5, 6, 7}) EXPECT_EQ(righe[1][c], "--") << c << ": no FS 100000.000, no step 1";
}

TEST_F(Verifiche, ShearEnvelopeCriticalWithoutASectionKeepsItsHeaderRows) {
  Passi({6});
  for (std::int32_t tipo : {PARATIA_PALI, PARATIA_SETTO, PARATIA_ACCIAIO}) {
    Tipologia.tipo = tipo;
    const std::string rtf = Scritto([](RelazioneQOR& q) { q.StampaTaglioPaliInviluppoCritiche(); }, false);
    EXPECT_TRUE(Corpo(rtf).empty());
    EXPECT_TRUE(Contiene(Piano(rtf), "n° - Tipo|Y|Asw|s|VEd|VRd|FS|cotgθ|"));
  }
  Tipologia.tipo = PARATIA_ACCIAIO;
  const std::string acciaio = Scritto([](RelazioneQOR& q) { q.StampaTaglioAcciaioInviluppoCritiche(); }, true);
  EXPECT_TRUE(Corpo(acciaio).empty());
  EXPECT_TRUE(Contiene(Piano(acciaio), "n° - Type|Y|VEd|VRd|FS|"));
  EXPECT_TRUE(Contiene(Piano(acciaio), "Adopted simbols"));
}

// Every view of the stem's shear, the summary's envelope-critical table
// included, writes "--" for the strut inclination of a section no bent bar
// crosses (it once wrote the stored 2.00 there alone).
TEST_F(Verifiche, StemShearWritesDashesWhereNoBentBarCrossesInEveryTable) {
  PaliSottoMuro({1});
  for (int i = 0; i < 6; ++i) V(0, i).CotTheta = 2.0;
  V(0, 2).FsTaglio = 3.0;
  const auto passi = Corpo(Scritto([](RelazioneQOR& q) { q.StampaTaglioPali(); }, false));
  // Stem sections 1 and 2 per metre, its base included, then the piles
  // from the first section below it.
  ASSERT_EQ(passi.size(), 2u + 3u);
  EXPECT_EQ(passi[1], (Celle{"3", "2.00", FormatInUnit(100 * Muro.GetSpessore(2.0), LUNG2, 2), "0.00", "10", "0",
                             "3.000", "--"}));
  EXPECT_EQ(passi[2][0], "4");
  const auto critiche = Corpo(Scritto([](RelazioneQOR& q) { q.StampaTaglioMuroCritiche(); }, true));
  ASSERT_EQ(critiche.size(), 1u);
  EXPECT_EQ(critiche[0][0], "1");
  EXPECT_EQ(critiche[0][8], "--");
  const auto inviluppo = Corpo(Scritto([](RelazioneQOR& q) { q.StampaTaglioMuroInviluppoCritiche(); }, false));
  ASSERT_EQ(inviluppo.size(), 1u);
  EXPECT_EQ(inviluppo[0][3], "0.00");
  EXPECT_EQ(inviluppo[0][7], "--");
}

TEST_F(Verifiche, ShearLegendSentencesByWallType) {
  Passi({1});
  struct Caso {
    std::int32_t tipo;
    void (RelazioneQOR::*legenda)();
    const char* it;
    const char* en;
  };
  Tipologia.spessore = 0.4;
  Tipologia.diametro = 40;
  Tipologia.spessoreAnima = 30;
  Tipologia.altezzaT = 90;
  OpzioniArmature.diametroTubolare = 88.9;
  OpzioniArmature.spessoreTubolare = 8.8;
  Tipologia.fattoreTaglio = 0;  // a damaged file: no area, no "inf"
  Tipologia.parametriResistenza = RESISTENZA_A_METRO;
  const Caso casi[] = {
      {PARATIA_SETTO, &RelazioneQOR::StampaLegendaTaglioSetto, "sezione B=100.0 cm e H=40.00 cm",
       "section B=100.0 cm and H=40.00 cm"},
      {PARATIA_T, &RelazioneQOR::StampaLegendaTaglioSetto, "sezione B=30.00 cm e H=90.00 cm",
       "section B=30.00 cm and H=90.00 cm"},
      {PARATIA_PALI, &RelazioneQOR::StampaLegendaTaglioPali, "equivalente di lato B = 34.14 cm",
       "equivalent square section of side B = 34.14 cm"},
      {PARATIA_MICROPALI, &RelazioneQOR::StampaLegendaTaglioMicropali,
       "moltiplicata per 2 / π.\\par A{\\sub eff} = 14.10 cm", "multiplied by 2 / π.\\par A{\\sub eff} = 14.10 cm"},
      {PARATIA_ACCIAIO, &RelazioneQOR::StampaLegendaTaglioAcciaio, "resistente a taglio A = -- cm",
       "Shear resisting area A = -- cm"}};
  for (const Caso& c : casi) {
    Tipologia.tipo = c.tipo;
    for (bool inglese : {false, true}) {
      const std::string rtf = Scritto([&](RelazioneQOR& q) { (q.*c.legenda)(); }, inglese);
      EXPECT_TRUE(Contiene(rtf, Codificato(inglese ? c.en : c.it))) << c.tipo;
      EXPECT_TRUE(NonContiene(rtf, "inf"));
    }
  }
}

// ---- Stress tables

// The limits of step k's materials: σc, steel.
std::pair<double, double> Limiti(int k, int muro = 0) {
  MATERIALI m = Materiali;
  GetMaterialiCombinazione(k, &m, muro);
  return {m.sigmaCls, m.sigmaFerro};
}

TEST_F(Verifiche, StressAtItsLimitPassesAndAboveFailsOnServiceStepsOnly) {
  Passi({6, 1, 6});
  PassiAnalisi[2].Sismico = 1;  // left out: the service checks leave seismic steps out
  OpzioniSLE[0].riservato = 0;
  Tipologia.tipo = PARATIA_PALI;
  const auto [sigmaC, sigmaF] = Limiti(0);
  ASSERT_GT(sigmaC, 0.0);
  V(0, 1).SigmaC = sigmaC;         // equal: passes
  V(0, 2).SigmaF = sigmaF + 0.01;  // above: fails
  const std::string rtf = Scritto([](RelazioneQOR& q) { q.StampaTensioniPali(); }, false);
  const auto righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), std::size_t(kNodi));
  ASSERT_EQ(righe[1].size(), 5u);  // limit states: no shear stresses per step
  EXPECT_EQ(righe[1][3], FormatInUnit(sigmaC, PRESS1, 2));
  EXPECT_EQ(righe[2][4], FormatInUnit(sigmaF + 0.01, PRESS1, 2));
  EXPECT_EQ(Conta(rtf, risultati_prova::PrefissoNonSoddisfatte()), 1);
  EXPECT_TRUE(Contiene(rtf, "{" + risultati_prova::PrefissoNonSoddisfatte() + " " +
                                Codificato(FormatInUnit(sigmaF + 0.01, PRESS1, 2)) + "}"));
  // With the seismic service checks on, the seismic step is written too.
  OpzioniSLE[0].riservato = 1;
  EXPECT_EQ(Corpo(Scritto([](RelazioneQOR& q) { q.StampaTensioniPali(); }, false)).size(), 2u * kNodi);
}

TEST_F(Verifiche, StressLayoutsFollowTheMethodOrTheEditionAsEachTableIsKeyed) {
  Passi({6});
  Tipologia.tipo = PARATIA_PALI;
  V(0, 1).SigmaC = 10;
  struct Caso {
    std::int32_t normativa, metodo;
    std::size_t passi, critiche, inviluppo, inviluppoCritiche;
    bool tau;  // the pile legend lists the shear stresses
  };
  const Caso casi[] = {{NORMATIVA_DM88_TA, 1, 7, 10, 10, 9, true},
                       {NORMATIVA_DM88_SL, 2, 5, 10, 10, 9, true},
                       {NORMATIVA_NTC2018, 2, 5, 6, 6, 5, false}};
  const double livelli[] = {1.0};
  for (const Caso& c : casi) {
    Lavoro.normativa = c.normativa;
    MetodoVerifica.metodo = c.metodo;
    OpzioniAnalisi.tipoAnalisi = ANALISI_COMBINAZIONI;  // the older edition checks phases at ultimate states
    const std::string passi = Scritto([](RelazioneQOR& q) { q.StampaTensioniPali(); }, false);
    ASSERT_FALSE(Corpo(passi).empty());
    EXPECT_EQ(Corpo(passi)[0].size(), c.passi) << c.normativa;
    EXPECT_EQ(Conta(Piano(passi), "tensione tangenziale"), c.tau ? 1 : 0);
    const auto critiche = Corpo(Scritto([](RelazioneQOR& q) { q.StampaTensioniPaliCritiche(); }, false));
    ASSERT_EQ(critiche.size(), 1u) << c.normativa;
    EXPECT_EQ(critiche[0].size(), c.critiche);
    const auto inviluppo = Corpo(Scritto([&](RelazioneQOR& q) { q.StampaTensioniPaliInviluppo(1, livelli); }, false));
    ASSERT_EQ(inviluppo.size(), 1u);
    EXPECT_EQ(inviluppo[0].size(), c.inviluppo);
    const auto critica = Corpo(Scritto([](RelazioneQOR& q) { q.StampaTensioniPaliInviluppoCritiche(); }, false));
    ASSERT_EQ(critica.size(), 1u);
    EXPECT_EQ(critica[0].size(), c.inviluppoCritiche);
  }
}

TEST_F(Verifiche, StressRowsNumberPhasesInTablesAndCountStepsInCmb) {
  Passi({6, 6, 6, 6, 6, 6});
  Lavoro.nFasi = 4;
  OpzioniAnalisi.tipoAnalisi = ANALISI_FASI;
  V(5, 2).SigmaC = 30;
  V(1, 3).SigmaC = 10;
  const auto critica = Corpo(Scritto([](RelazioneQOR& q) { q.StampaTensioniSettoInviluppoCritiche(); }, false));
  ASSERT_EQ(critica.size(), 1u);
  EXPECT_EQ(critica[0][2], FormatInUnit(30, PRESS1, 2));
  EXPECT_EQ(critica[0][3], "6");
  const auto critiche = Corpo(Scritto([](RelazioneQOR& q) { q.StampaTensioniSettoCritiche(); }, false));
  ASSERT_EQ(critiche.size(), 6u);
  EXPECT_EQ(critiche[5][0].substr(0, 4), "2 - ");
  EXPECT_EQ(critiche[5][4], "2.00");  // the ordinate of the largest stress
}

TEST_F(Verifiche, EachEnvelopeLevelStartsFromAClearRecord) {
  Passi({6, 6});
  V(1, 1).SigmaC = 40;
  const double livelli[] = {1.0, 2.0};
  const auto righe = Corpo(Scritto([&](RelazioneQOR& q) { q.StampaTensioniSettoInviluppo(2, livelli); }, false));
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_EQ(righe[0][3], FormatInUnit(40, PRESS1, 2));
  EXPECT_EQ(righe[0][4].substr(0, 4), "2 - ");
  EXPECT_EQ(righe[1][3], "--") << "level 2 shows nothing of level 1";
  EXPECT_EQ(righe[1][4], "--");
  // The areas of an envelope row are the stretch's at the level, on every row.
  EXPECT_EQ(righe[1][1], righe[0][1]);
  EXPECT_NE(righe[1][1], "");
}

// The pictures take the report's own diagram, so no view of the chapter
// changes the one the reinforcement view was left showing.
TEST_F(Verifiche, StressSectionsLeaveTheReinforcementViewsDiagramPick) {
  Passi({1, 6});
  Tipologia.tipo = PARATIA_PALI;
  Relazione.DisVerifiche = 0;
  VistaArmature.DiagrammaImpegno = 4;
  Viste(false, true, true, true);
  std::string testo = Piano(Scritto([](RelazioneQOR& q) { q.ScriviVerificheStrutturali(); }, false));
  EXPECT_EQ(Conta(testo, "Verifica tensioni"), 2);
  EXPECT_EQ(VistaArmature.DiagrammaImpegno, 4);
  Viste(true, false, true, false);
  testo = Piano(Scritto([](RelazioneQOR& q) { q.ScriviVerificheStrutturali(); }, true));
  EXPECT_EQ(Conta(testo, "Stress verification"), 1);
  EXPECT_EQ(VistaArmature.DiagrammaImpegno, 4);
  // Every wall type has its stress family.
  for (std::int32_t tipo : {PARATIA_MICROPALI, PARATIA_ACCIAIO, PARATIA_GENERICA, PARATIA_T}) {
    Tipologia.tipo = tipo;
    testo = Piano(Scritto([](RelazioneQOR& q) { q.ScriviVerificheStrutturali(); }, true));
    EXPECT_EQ(Conta(testo, "Stress verification"), 1) << tipo;
  }
}

// σid is judged against the step's steel limit in every micropile table, as
// the steel ones do: on a rare step of B450C that limit is 0.8 × 4588.65 =
// 3670.92 kg/cm², which 4000 exceeds while it stays below fyk (4588.65).
TEST_F(Verifiche, MicropileShearMarkAndIdealStressJudgedByTheStepsLimitInEveryTable) {
  Passi({6});
  Tipologia.tipo = PARATIA_MICROPALI;
  ASSERT_NEAR(Limiti(0).second, 3670.92, 0.005);
  V(0, 1).Utilizzo = 1.0;
  V(0, 2).Utilizzo = 1.01;
  V(0, 2).Tau = 5;
  V(0, 3).SigmaC = 4000;
  const std::string marcato =
      "{" + risultati_prova::PrefissoNonSoddisfatte() + " " + Codificato(FormatInUnit(4000, PRESS1, 2)) + "}";
  const std::string passi = Scritto([](RelazioneQOR& q) { q.StampaTensioniMicropali(); }, false);
  const auto righe = Corpo(passi);
  ASSERT_EQ(righe.size(), std::size_t(kNodi));
  EXPECT_EQ(righe[1][3], FormatInUnit(0, PRESS1, 2) + " ");
  EXPECT_EQ(righe[2][3], FormatInUnit(5, PRESS1, 2) + " N.V.");
  EXPECT_EQ(Conta(passi, risultati_prova::PrefissoNonSoddisfatte()), 1);
  EXPECT_TRUE(Contiene(passi, marcato)) << "per step";
  const std::string critiche = Scritto([](RelazioneQOR& q) { q.StampaTensioniMicropaliCritiche(); }, false);
  ASSERT_EQ(Corpo(critiche).size(), 1u);
  EXPECT_EQ(Corpo(critiche)[0][4], "3.00");
  EXPECT_TRUE(Contiene(critiche, marcato)) << "critical per step";
  const double livelli[] = {3.0};
  const std::string inviluppo =
      Scritto([&](RelazioneQOR& q) { q.StampaTensioniMicropaliInviluppo(1, livelli); }, false);
  EXPECT_TRUE(Contiene(inviluppo, marcato)) << "envelope";
  const std::string micropali = Scritto([](RelazioneQOR& q) { q.StampaTensioniMicropaliInviluppoCritiche(); }, false);
  ASSERT_EQ(Corpo(micropali).size(), 1u);
  EXPECT_EQ(Corpo(micropali)[0][3], "1");
  EXPECT_TRUE(Contiene(micropali, marcato)) << "envelope critical";
  // Within the step's limit no table marks it.
  V(0, 3).SigmaC = 3600;
  for (const std::string& rtf : {Scritto([](RelazioneQOR& q) { q.StampaTensioniMicropali(); }, false),
                                 Scritto([](RelazioneQOR& q) { q.StampaTensioniMicropaliInviluppoCritiche(); }, false)})
    EXPECT_FALSE(HaCelleNonSoddisfatte(rtf));
  Tipologia.tipo = PARATIA_ACCIAIO;
  V(0, 3).SigmaC = 4000;
  EXPECT_TRUE(
      HaCelleNonSoddisfatte(Scritto([](RelazioneQOR& q) { q.StampaTensioniAcciaioInviluppoCritiche(); }, false)));
}

TEST_F(Verifiche, SteelStressTablesStateTheAreaAndTheStepCellByMethod) {
  Passi({6, 0});
  Tipologia.tipo = PARATIA_ACCIAIO;
  Tipologia.parametriResistenza = RESISTENZA_A_METRO;
  Tipologia.area = 150;
  V(0, 2).SigmaC = 100;
  const double livelli[] = {2.0};
  const std::string rtf = Scritto([&](RelazioneQOR& q) { q.StampaTensioniAcciaioInviluppo(1, livelli); }, true);
  const std::string testo = Piano(rtf);
  EXPECT_TRUE(Contiene(testo, "Adopted simbols"));
  EXPECT_TRUE(Contiene(testo, "The stress check considers a section of area A = 150.00"));
  EXPECT_TRUE(Contiene(testo, "n° - Type|"));
  ASSERT_EQ(Corpo(rtf).size(), 1u);
  EXPECT_EQ(Corpo(rtf)[0][5].substr(0, 4), "1 - ");
  MetodoVerifica.metodo = 1;
  const auto critiche = Corpo(Scritto([](RelazioneQOR& q) { q.StampaTensioniAcciaioCritiche(); }, false));
  // Bare step numbers under the allowable-stress method.
  ASSERT_EQ(critiche.size(), 2u);
  EXPECT_EQ(critiche[0][0], "1");
  EXPECT_EQ(critiche[1][0], "2");
}

// "Verifica armature" judges a micropile's σid against the same limit as the
// tables, so the errors list and the marked cells agree. A tube 100 x 10 mm
// under axial force alone: A = π·1·(10 - 1) = 28.274 cm², σid = N/A. On a
// rare step of B450C the limit is 0.8 × 4588.65 = 3670.92 kg/cm²: σid 4000
// (below fyk) fails in both, 3600 passes in both.
TEST_F(Verifiche, MicropileIdealStressFailsInTheErrorsListWhereTheTablesMarkIt) {
  struct Caso {
    const char* nome;
    double sigmaId;
    bool fallisce;
  };
  const Caso casi[] = {{"above the step's limit, below fyk", 4000, true}, {"within the step's limit", 3600, false}};
  Passi({6});
  Lavoro.risultati = 1;
  Tipologia.tipo = PARATIA_MICROPALI;
  OpzioniArmature.diametroTubolare = 100;
  OpzioniArmature.spessoreTubolare = 10;
  ASSERT_NEAR(LimiteTensioneAcciaio(0), 3670.92, 0.005);
  const double area = M_PI * 1.0 * 9.0;
  for (SOLLECITAZIONI_NODO& n : RisSollecitazioni[0]) n.M = n.T = n.N = 0;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    RisSollecitazioni[0][2].N = c.sigmaId * area / Tipologia.GetInterasseEffettivo();
    RunVerifiche();
    ASSERT_NEAR(V(0, 2).SigmaC, c.sigmaId, 1e-6);
    int errori = 0;
    for (int i = 0; i < ElencoErrori.Count(); ++i)
      if (ElencoErrori.Get(i).codice == 1109 && ElencoErrori.Get(i).argomenti[0] == 1) ++errori;
    EXPECT_EQ(errori, c.fallisce ? 1 : 0) << "the errors list";
    const std::string marcato = "{" + risultati_prova::PrefissoNonSoddisfatte() + " " +
                                Codificato(FormatInUnit(c.sigmaId, PRESS1, 2)) + "}";
    const std::string passi = Scritto([](RelazioneQOR& q) { q.StampaTensioniMicropali(); }, false);
    EXPECT_EQ(Contiene(passi, marcato), c.fallisce) << "the per-step table";
    EXPECT_EQ(HaCelleNonSoddisfatte(passi), c.fallisce);
  }
}

TEST_F(Verifiche, StemStressTablesUnderThePileTablesWithTheStemsLimits) {
  Passi({6}, 6);
  Tipologia.tipo = PARATIA_PALI;
  Tipologia.muro = 1;
  Muro.altezza = 2.0;
  PassiAnalisi[0].PrimoNodoParatia = 2;
  const double limite = Limiti(0, 1).first;
  V(0, 2).SigmaC = limite + 0.01;
  V(0, 2).AreaFaccia2 = 7.5;
  const std::string rtf = Scritto([](RelazioneQOR& q) { q.StampaTensioniPali(); }, false);
  const auto righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), 2u + 3u);
  EXPECT_EQ(righe[1][0], "3");
  EXPECT_EQ(righe[1][3], "7.50");
  EXPECT_TRUE(HaCelleNonSoddisfatte(rtf));
  EXPECT_TRUE(Contiene(Piano(rtf), "Asw\tarea armatura sagomati"));
}

// ---- Steps the checks skip

// The tests' wall by combinations with the second made HYD, checked the
// program's way: "Verifica armature" skips that step and its records stay
// zero. No table takes it, as the per-step bending tables never did; the
// checked step keeps what the checks gave it (FS 2.282 bending, 3.263 shear).
TEST(PassoNonVerificato, NoTableTakesAStepTheChecksSkip) {
  ParatiaProva progetto{OpzioniProva{.combinazioni = true, .idraulica = true}};
  RunVerifiche();
  Relazione.Combinazioni.Clear();
  Relazione.Combinazioni.Add(1);
  Relazione.Combinazioni.Add(1);
  Relazione.DisVerifiche = 0;
  Relazione.RisultatiCordoli = 0;
  Relazione.VerificheCombinazioni = Relazione.VerificheInviluppo = true;
  Relazione.ValoriNodali = Relazione.ValoriMaxMin = true;
  const std::string capitolo = Scritto([](RelazioneQOR& q) { q.ScriviVerificheStrutturali(); }, false);
  EXPECT_TRUE(NonContiene(Piano(capitolo), "Combinazione n° 2"));
  EXPECT_FALSE(HaCelleNonSoddisfatte(capitolo));
  const int nodi = PassiAnalisi[0].NumeroNodi;
  EXPECT_EQ(Corpo(Scritto([](RelazioneQOR& q) { q.StampaTaglioPali(); }, false)).size(), std::size_t(nodi));
  const auto flessione = Corpo(Scritto([](RelazioneQOR& q) { q.StampaFlessionePaliCritiche(); }, false));
  ASSERT_EQ(flessione.size(), 1u);
  EXPECT_EQ(flessione[0][7], "2.282");
  const auto taglio = Corpo(Scritto([](RelazioneQOR& q) { q.StampaTaglioPaliCritiche(); }, false));
  ASSERT_EQ(taglio.size(), 1u);
  EXPECT_EQ(taglio[0][6], "3.263");
  // Every envelope level takes the checked step.
  const ListaQuote livelli = QuoteInviluppo(0);
  ASSERT_GT(livelli.Conta(), 40);
  for (const auto& righe :
       {Corpo(Scritto([&](RelazioneQOR& q) { q.StampaFlessionePaliInviluppo(livelli.Conta(), livelli.Dati()); }, false)),
        Corpo(Scritto([&](RelazioneQOR& q) { q.StampaTaglioPaliInviluppo(livelli.Conta(), livelli.Dati()); }, false))}) {
    ASSERT_EQ(righe.size(), std::size_t(livelli.Conta()));
    for (const Celle& riga : righe) EXPECT_EQ(riga[1].substr(0, 4), "1 - ") << riga[0];
  }
}

// ---- Crack widths

// Crack records for every section of every step: Y at the section, a small
// width, Mf 500 kg·m.
void Fessure() {
  Lavoro.risultati = 1;
  RisultatiDiProva::Verifiche(true);
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) {
    for (std::size_t i = 0; i < RisFessurazione[k].size(); ++i) {
      RisFessurazione[k][i] = {double(i), 1, 0, 150.0, 0.0012, 0.05};
      RisDettaglioFessurazione[k][i].azioniFessurazione.y = 500;
    }
  }
}

double Limite(int k, int muro = 0) {
  return OpzioniSLE[std::size_t(muro)].GetLimiteApertura(PassiAnalisi[std::size_t(k)]);
}

TEST_F(Verifiche, CrackWidthAtItsLimitPassesAboveFailsAndStepsWithoutALimitAreLeftOut) {
  Passi({4, 0});
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k)
    for (std::size_t i = 0; i < RisVerifiche[k].size(); ++i) RisVerifiche[k][i] = VERIFICA_SEZIONE{};
  Fessure();
  const double wlim = Limite(0);
  ASSERT_LT(wlim, 100.0);
  ASSERT_EQ(Limite(1), 100.0);  // the allowable-stress step has no crack check
  RisFessurazione[0][1].wk = wlim;
  RisFessurazione[0][2].wk = wlim + 0.001;
  const std::string rtf = Scritto([](RelazioneQOR& q) { q.StampaFessurazione(); }, false);
  const auto righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), std::size_t(kNodi));
  EXPECT_EQ(righe[1], (Celle{"2", "1.00", "10", "500", FormatInUnit(150.0, LUNG3, 3), "0.1200",
                             FormatInUnit(wlim, LUNG3, 3), FormatInUnit(wlim, LUNG3, 3)}));
  EXPECT_EQ(Conta(rtf, risultati_prova::PrefissoNonSoddisfatte()), 1);
  EXPECT_TRUE(Contiene(Piano(rtf), "N°|Y|M|Mf|s|εsm|wlim|wk|\n |[m]|[kgm]|[kgm]|[mm]|[%]|"));
}

// Phases: the second is seismic. With the seismic service checks off the
// checks skip it and its crack records hold nothing: its per-step table is
// left out, as its stress table is; with them on it is written.
TEST_F(Verifiche, CrackTablesLeaveOutAServiceStepTheChecksSkip) {
  Passi({9, 9});
  Fessure();
  OpzioniAnalisi.tipoAnalisi = RisultatiAnalisi.TipoAnalisi = ANALISI_FASI;
  OpzioniAnalisi.limitiSLE = SLE_FREQUENTE;
  PassiAnalisi[1].Sismico = 1;
  ASSERT_LT(Limite(1), 100.0);
  OpzioniSLE[0].riservato = 0;
  ASSERT_EQ(IsCombinazioneDaVerificare(1), 0);
  const std::string rtf = Scritto([](RelazioneQOR& q) { q.StampaFessurazione(); }, false);
  EXPECT_EQ(Corpo(rtf).size(), std::size_t(kNodi));
  OpzioniSLE[0].riservato = 1;
  EXPECT_EQ(Corpo(Scritto([](RelazioneQOR& q) { q.StampaFessurazione(); }, false)).size(), 2u * kNodi);
}

TEST_F(Verifiche, CrackEnvelopeLevelNoStepReachesShowsDashes) {
  Passi({4});
  Fessure();
  const double livelli[] = {1.0, 8.0};
  const auto righe = Corpo(Scritto([&](RelazioneQOR& q) { q.StampaFessurazioneInviluppo(2, livelli); }, true));
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_EQ(righe[0][0], "1.00");
  EXPECT_EQ(righe[0][1].substr(0, 4), "1 - ");
  EXPECT_EQ(righe[1], (Celle{"8.00", "--", "--", "--", "--", "--", "--", "--"}));
}

TEST_F(Verifiche, CrackRowsOfStemAndWallByWallType) {
  PaliSottoMuro({4});
  Fessure();
  RisFessurazione[0][1].wk = 0.2;  // the stem's critical section
  RisFessurazione[0][4].wk = 0.3;  // the wall's
  const auto critiche = Corpo(Scritto([](RelazioneQOR& q) { q.StampaFessurazioneCritiche(); }, false));
  ASSERT_EQ(critiche.size(), 2u);
  EXPECT_EQ(critiche[0][0], "Muro");
  EXPECT_EQ(critiche[0][2], "1.00");
  EXPECT_NE(critiche[0][1], "");
  EXPECT_EQ(critiche[1][0], "Paratia");
  EXPECT_EQ(critiche[1][1], "");  // the step's name stands on the stem's row
  EXPECT_EQ(critiche[1][2], "4.00");
  const auto inviluppo = Corpo(Scritto([](RelazioneQOR& q) { q.StampaFessurazioneInviluppoCritiche(); }, true));
  ASSERT_EQ(inviluppo.size(), 2u);
  EXPECT_EQ(inviluppo[0][0], "Stem wall");
  EXPECT_EQ(inviluppo[1][0], "Wall");
  // Micropiles: the stem's rows only; without a stem, nothing.
  Tipologia.tipo = PARATIA_MICROPALI;
  const auto micropali = Corpo(Scritto([](RelazioneQOR& q) { q.StampaFessurazioneInviluppoCritiche(); }, false));
  ASSERT_EQ(micropali.size(), 1u);
  EXPECT_EQ(micropali[0][0], "Muro");
  const auto passi = Corpo(Scritto([](RelazioneQOR& q) { q.StampaFessurazione(); }, false));
  EXPECT_EQ(passi.size(), 3u);  // stem sections 0 to 2
  Tipologia.muro = 0;
  EXPECT_TRUE(Piano(Scritto([](RelazioneQOR& q) { q.StampaFessurazioneInviluppoCritiche(); }, false)).empty());
}

// The critical crack tables take a row only from a selected step the
// checks took with a crack limit, each naming its step; a seismic service
// step with its checks off, or a rare one without a limit, gives none (once
// step 1's node 0 as a passed check: 0.00 | 100.000 | 0.000).
TEST_F(Verifiche, CrackCriticalRowsNameTheirStepAndNoneWithoutAQualifyingStep) {
  struct Caso {
    const char* nome;
    std::int32_t limiti;  // the class of the service phases
    bool sismicheSpente;  // phase 4 seismic, its service checks off
    std::vector<std::string> tipi;       // the type cells of the per-step rows
    std::vector<std::string> inviluppo;  // of the envelope's
  };
  const Caso casi[] = {
      {"four quasi-permanent phases", SLE_QUASI_PERMANENTE, false, {"1 - ESE", "2 - ESE", "3 - ESE", "4 - ESE"}, {"3 - ESE"}},
      {"the seismic phase skipped", SLE_QUASI_PERMANENTE, true, {"1 - ESE", "2 - ESE", "3 - ESE"}, {"3 - ESE"}},
      {"rare phases have no limit", SLE_RARA, false, {}, {}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    RipristinaParatiaProva();
    CostruisciParatiaProva({.tipo = TipoProva::Setto, .risultati = false});
    Passi({9, 9, 9, 9});
    Fessure();
    OpzioniAnalisi.tipoAnalisi = RisultatiAnalisi.TipoAnalisi = ANALISI_FASI;
    OpzioniAnalisi.limitiSLE = c.limiti;
    PassiAnalisi[3].Sismico = 1;
    OpzioniSLE[0].riservato = c.sismicheSpente ? 0 : 1;
    RisFessurazione[2][2].wk = 0.25;
    std::vector<std::string> tipi;
    for (const Celle& riga : Corpo(Scritto([](RelazioneQOR& q) { q.StampaFessurazioneCritiche(); }, false)))
      tipi.push_back(riga[1]);
    EXPECT_EQ(tipi, c.tipi);
    std::vector<std::string> inviluppo;
    for (const Celle& riga : Corpo(Scritto([](RelazioneQOR& q) { q.StampaFessurazioneInviluppoCritiche(); }, false)))
      inviluppo.push_back(riga[1]);
    EXPECT_EQ(inviluppo, c.inviluppo);
  }
}

// A wall row names its step unless the stem's row of the same step stands
// right above it: the stem may have no crack limit where the wall has one.
TEST_F(Verifiche, AWallCrackRowWithoutTheStemsRowAboveNamesItsStep) {
  PaliSottoMuro({6});
  Fessure();
  OpzioniSLE[0].LimiteRara = 1;  // the wall's rare limit
  OpzioniSLE[1].LimiteRara = 0;
  ASSERT_LT(Limite(0, 0), 100.0);
  ASSERT_EQ(Limite(0, 1), 100.0);
  const auto critiche = Corpo(Scritto([](RelazioneQOR& q) { q.StampaFessurazioneCritiche(); }, false));
  ASSERT_EQ(critiche.size(), 1u);
  EXPECT_EQ(critiche[0][0], "Paratia");
  EXPECT_EQ(critiche[0][1], "1 - SLE - Rara");
}

// The plain-text blocks of consecutive table lines in `testo`, each as its
// lines (heading, units, body).
std::vector<std::vector<std::string>> BlocchiTabella(const std::string& testo) {
  std::vector<std::vector<std::string>> blocchi;
  bool dentro = false;
  std::size_t da = 0;
  while (da < testo.size()) {
    const std::size_t a = std::min(testo.find('\n', da), testo.size());
    const std::string riga = testo.substr(da, a - da);
    const bool tabella = riga.find('|') != std::string::npos;
    if (tabella && !dentro) blocchi.emplace_back();
    if (tabella) blocchi.back().push_back(riga);
    dentro = tabella;
    da = a + 1;
  }
  return blocchi;
}

// Whether a body line of a crack table shows a crack width: its last cell
// holds a figure, not "--".
bool ConApertura(const std::string& riga) {
  std::string ultima = riga.substr(riga.find_last_of('|') + 1);
  if (ultima.empty()) {
    const std::string prima = riga.substr(0, riga.size() - 1);
    ultima = prima.substr(prima.find_last_of('|') + 1);
  }
  return ultima.find_first_of("0123456789") != std::string::npos;
}

// The crack section of every view and of the summary, on micropiles and on
// piles under a stem, with a crack limit on the wall alone, on the stem
// alone or on both, over every selection of two rare service steps around
// an ultimate one, both languages. Its heading stands over tables each with
// a row showing a width, or, when the steps holding crack rows are all left
// out, over the one line; with no step holding any, there is no heading.
// The oracle: a step holds crack rows of a part when it is a rare step, the
// part has a rare limit, and the part is checked for cracks (the stem; the
// wall unless micropiles, whose tube has no crack check).
TEST_F(Verifiche, TheCrackSectionStandsOverRowsOrItsOneLine) {
  struct Limiti {
    const char* nome;
    bool parete, muro;
  };
  constexpr Limiti kLimiti[] = {{"wall only", true, false}, {"stem only", false, true}, {"both", true, true}};
  PaliSottoMuro({6, 1, 6});
  Fessure();
  Relazione.Flessione = Relazione.Taglio = Relazione.Tensioni = 0;
  Relazione.Fessurazione = 1;
  Relazione.DisVerifiche = Relazione.RisultatiCordoli = 0;
  Relazione.DiagrammaMNMuro = Relazione.DiagrammaMNParatia = 0;
  Viste(true, true, true, true);
  int casi = 0, linee = 0, tabelle = 0;
  for (std::int32_t tipo : {PARATIA_MICROPALI, PARATIA_PALI})
    for (const Limiti& l : kLimiti)
      for (int maschera = 1; maschera < 8; ++maschera)
        for (bool inglese : {false, true}) {
          Tipologia.tipo = tipo;
          OpzioniSLE[0].LimiteRara = l.parete ? 1 : 0;
          OpzioniSLE[1].LimiteRara = l.muro ? 1 : 0;
          ASSERT_EQ(Limite(0, 0) < 100.0, l.parete);
          ASSERT_EQ(Limite(0, 1) < 100.0, l.muro);
          Seleziona({maschera & 1, (maschera >> 1) & 1, (maschera >> 2) & 1});
          SCOPED_TRACE(std::string(tipo == PARATIA_MICROPALI ? "micropiles, " : "piles, ") + l.nome + ", selection " +
                       std::to_string(maschera) + (inglese ? ", English" : ", Italian"));
          ++casi;
          const bool righe = l.muro || (l.parete && tipo != PARATIA_MICROPALI);
          const bool stampate = righe && (maschera & 0b101) != 0;
          const std::string titolo = inglese ? "Cracking verification" : "Verifica fessurazione";
          const std::string linea = inglese ? "No combination printed in the report holds the cracking check."
                                            : "Nessuna combinazione stampata nella relazione contiene la verifica "
                                              "a fessurazione.";
          const std::string capitolo = Piano(Scritto([](RelazioneQOR& q) { q.ScriviVerificheStrutturali(); }, inglese));
          const std::string sintesi = Piano(Scritto([](RelazioneQOR& q) { q.StampaSintesiVerifiche(); }, inglese));
          for (const auto& [testo, viste] : {std::pair{capitolo, 4}, std::pair{sintesi, 1}}) {
            EXPECT_EQ(Conta(testo, titolo), righe ? viste : 0) << testo;
            EXPECT_EQ(Conta(testo, linea), righe && !stampate ? viste : 0) << testo;
            // Each section runs from its heading to the next view's heading.
            for (std::size_t da = testo.find(titolo); da != std::string::npos; da = testo.find(titolo, da + 1)) {
              const std::size_t fine = testo.find(inglese ? "Reinforcement verification" : "Verific", da + 1);
              const std::string sezione = testo.substr(da, fine == std::string::npos ? fine : fine - da);
              const auto blocchi = BlocchiTabella(sezione);
              EXPECT_EQ(blocchi.empty(), !stampate) << sezione;
              for (const auto& b : blocchi)
                EXPECT_TRUE(std::any_of(b.begin() + std::min<std::size_t>(2, b.size()), b.end(), ConApertura))
                    << "a crack table without a width:\n" << sezione;
              (stampate ? tabelle : linee) += 1;
            }
          }
        }
  EXPECT_EQ(casi, 2 * 3 * 7 * 2);
  EXPECT_GT(linee, 0);
  EXPECT_GT(tabelle, 0);
}

// ---- M-N diagrams

TEST_F(Verifiche, InteractionDiagramsListTheBuildersPointsPerStretch) {
  Passi({1});
  ArmaturaParatia.nTratti = 3;
  for (int k = 0; k < 3; ++k) {
    ArmaturaParatia.tratti[std::size_t(k)] = cPoint2D(400.0 * k, 400.0 * (k + 1));
    ArmaturaParatia.nFerri[std::size_t(k)] = ArmaturaParatia.nFerriInf[std::size_t(k)] = 5 + k;
    ArmaturaParatia.diametro[std::size_t(k)] = ArmaturaParatia.diametroInf[std::size_t(k)] = 20;
  }
  Relazione.DiagrammaMNParatia = 1;
  Relazione.DiagrammaMNMuro = 1;  // no stem wall: no stem diagrams
  const std::string rtf = Scritto([](RelazioneQOR& q) { q.StampaDiagrammiMN(); }, false);
  const auto righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), 3u * 32u);
  for (int k = 0; k < 3; ++k) {
    const DOMINIO_NM d = BuildDominioSetto(k, 16, -1);
    ASSERT_EQ(d.punti.size(), 32u);
    for (std::size_t i = 0; i < 32; ++i) {
      const auto& riga = righe[std::size_t(k) * 32 + i];
      EXPECT_EQ(riga, (Celle{std::to_string(i + 1), FormatInUnit(d.punti[i].N, FORZA1, 2),
                             FormatInUnit(d.punti[i].M, MOMENTO, 2)}));
    }
  }
  const std::string testo = Piano(rtf);
  EXPECT_TRUE(Contiene(testo, "Verifica a SLU * Diagrammi M-N delle sezioni"));
  EXPECT_TRUE(Contiene(testo, "Tratto armatura 3"));
  EXPECT_TRUE(Contiene(testo, "Resistenza caratteristica cubica del cls\tRck  = "));
  EXPECT_TRUE(NonContiene(testo, "Ordinata sezione muro"));
  // The pure-tension end: both faces at the design yield stress.
  const RESISTENZE_PROGETTO p = ResistenzeParatia(-1);
  const double aree = AreaFerri(5, 20) * 2;
  EXPECT_NEAR(BuildDominioSetto(0, 16, -1).punti.front().N, -aree * p.fyd, 1e-6 * aree * p.fyd);
}

TEST_F(Verifiche, InteractionDiagramsOfStemSectionsAndNoneForSteelWalls) {
  Passi({1}, 6);
  Tipologia.tipo = PARATIA_PALI;
  Tipologia.muro = 1;
  PassiAnalisi[0].PrimoNodoParatia = 3;
  V(0, 2).AreaFaccia1 = V(0, 2).AreaFaccia2 = 10;
  Relazione.DiagrammaMNMuro = 1;
  Relazione.DiagrammaMNParatia = 0;
  // The stem's base: a level on the stem (one off it prints no domain).
  Relazione.SezioniMN.Add(-Muro.altezza);
  const std::string rtf = Scritto([](RelazioneQOR& q) { q.StampaDiagrammiMN(); }, true);
  EXPECT_EQ(Corpo(rtf).size(), 32u);
  EXPECT_TRUE(Contiene(Piano(rtf), "Ordinate of the wall section Y=" + FormatInUnit(-Muro.altezza, LUNG1, 2) + " [m]"));
  EXPECT_TRUE(Contiene(Piano(rtf), "Ultimate design verification * Diagrams M-N of sections"));
  for (std::int32_t tipo : {PARATIA_ACCIAIO, PARATIA_GENERICA}) {
    Tipologia.tipo = tipo;
    EXPECT_TRUE(Piano(Scritto([](RelazioneQOR& q) { q.StampaDiagrammiMN(); }, false)).empty());
  }
}

// ---- Capping beams

TEST_F(Verifiche, CappingBeamsNumberedByIndexWithTheirFormAndTheirFailuresMarked) {
  Passi({1});
  InitCordoli(3);
  Cordoli[1].Presente = 0;
  Cordoli[2].Materiale = CORDOLO_ACCIAIO;
  RisCordoli.assign(3, VERIFICA_CORDOLO{});
  RisCordoli[0].FSh = 0.5;
  RisCordoli[0].VR0h = 900;
  RisCordoli[0].VR1h = 400;
  RisCordoli[0].VR2h = 300;
  RisCordoli[0].cotgh = 2.5;
  struct Caso {
    std::int32_t normativa;
    const char* resistenza;  // T_Rh of beam 1
    bool cotg;
  };
  for (const Caso& c : {Caso{NORMATIVA_NTC2018, "300", true}, Caso{NORMATIVA_DM88_SL, "700", false}}) {
    Lavoro.normativa = c.normativa;
    const std::string rtf = Scritto([](RelazioneQOR& q) { q.StampaVerificheCordoli(); }, false);
    const std::string testo = Piano(rtf);
    EXPECT_TRUE(Contiene(testo, "Cordolo N°  1 (X="));
    EXPECT_TRUE(NonContiene(testo, "Cordolo N°  2"));
    EXPECT_TRUE(Contiene(testo, "Cordolo N°  3 (X="));
    EXPECT_TRUE(Contiene(testo, "(Cordolo in acciaio)"));
    EXPECT_TRUE(Contiene(testo, std::string("TRh=") + c.resistenza + " [kg]"));
    EXPECT_EQ(Conta(testo, "cotgθh=2.50"), c.cotg ? 1 : 0);
    EXPECT_TRUE(Contiene(testo, "FS=0.500"));
    EXPECT_TRUE(HaCelleNonSoddisfatte(rtf));
  }
  // A stem wall without anchor rows has no chapter.
  Tipologia.muro = 1;
  FileTiranti.Clear();
  EXPECT_TRUE(Piano(Scritto([](RelazioneQOR& q) { q.StampaVerificheCordoli(); }, false)).empty());
}

// ---- Golden text

// The chapter's text compared with a file written once by this code and
// reviewed against the tables' literals; a missing file is written and the
// test fails, so that it is reviewed before it is kept.
void ConfrontaConRiferimento(const std::string& testo, const std::string& nome) {
  const std::filesystem::path file = std::filesystem::path(QOR_TEST_REPORT_DIR) / "golden" / nome;
  if (!std::filesystem::exists(file)) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << testo;
    FAIL() << "written " << file << ": review it";
  }
  std::ifstream in(file, std::ios::binary);
  const std::string atteso((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(testo, atteso) << nome;
}

TEST_F(Verifiche, DiaphragmChapterMatchesItsReviewedTextInBothLanguages) {
  Passi({1, 4, 1});
  Fessure();
  for (auto& passo : RisVerifiche)
    for (VERIFICA_SEZIONE& v : passo) v.FsFlessione = v.FsTaglio = 50;
  ArmaturaParatia.nTratti = 1;
  ArmaturaParatia.tratti[0] = cPoint2D(0, 1200);
  ArmaturaParatia.nFerri[0] = ArmaturaParatia.nFerriInf[0] = 8;
  ArmaturaParatia.diametro[0] = ArmaturaParatia.diametroInf[0] = 20;
  V(0, 1).FsFlessione = 0.8;
  V(2, 2).FsTaglio = 0.9;
  V(1, 3).SigmaC = 500;
  RisFessurazione[1][2].wk = 0.5;
  Relazione.DisVerifiche = 0;
  Relazione.RisultatiCordoli = 0;
  Viste(true, true, true, true);
  for (bool inglese : {false, true}) {
    const std::string testo = Piano(Scritto([](RelazioneQOR& q) { q.ScriviVerificheStrutturali(); }, inglese));
    ConfrontaConRiferimento(testo, inglese ? "verifiche_setto_en.txt" : "verifiche_setto_it.txt");
  }
}

// Each wall family, method and edition keyed layout on three steps (ultimate,
// crack, service) of a few sections, with a failing bending factor, shear
// factor and concrete stress.
void CapitoloDiRiferimento(const std::string& nome) {
  Fessure();
  for (auto& passo : RisVerifiche)
    for (VERIFICA_SEZIONE& v : passo) v.FsFlessione = v.FsTaglio = 50;
  RisVerifiche[0][1].FsFlessione = 0.8;
  RisVerifiche[0][2].FsTaglio = 0.9;
  RisVerifiche[2][3].SigmaC = 500;
  Relazione.DisVerifiche = 0;
  Relazione.RisultatiCordoli = 0;
  Relazione.VerificheCombinazioni = Relazione.VerificheInviluppo = true;
  Relazione.ValoriNodali = Relazione.ValoriMaxMin = true;
  for (bool inglese : {false, true}) {
    const std::string testo = Piano(Scritto([](RelazioneQOR& q) { q.ScriviVerificheStrutturali(); }, inglese));
    ConfrontaConRiferimento(testo, "verifiche_" + nome + (inglese ? "_en.txt" : "_it.txt"));
  }
}

TEST_F(Verifiche, PilesUnderAStemChapterMatchesItsReviewedText) {
  PaliSottoMuro({1, 4, 6});
  CapitoloDiRiferimento("pali_muro");
}

TEST_F(Verifiche, MicropileChapterMatchesItsReviewedText) {
  Passi({1, 4, 6});
  Tipologia.tipo = PARATIA_MICROPALI;
  CapitoloDiRiferimento("micropali");
}

TEST_F(Verifiche, MicropilesUnderAStemChapterMatchesItsReviewedText) {
  Passi({1, 4, 6}, 6);
  Tipologia.tipo = PARATIA_MICROPALI;
  Tipologia.muro = 1;
  Muro.altezza = 2.0;
  for (PASSO_ANALISI& p : PassiAnalisi) p.PrimoNodoParatia = 2;
  CapitoloDiRiferimento("micropali_muro");
}

TEST_F(Verifiche, SteelChapterMatchesItsReviewedText) {
  Passi({1, 4, 6});
  Tipologia.tipo = PARATIA_ACCIAIO;
  Tipologia.parametriResistenza = RESISTENZA_A_METRO;
  Tipologia.momentoUltimo = 12345;
  Tipologia.area = 150;
  CapitoloDiRiferimento("acciaio");
}

TEST_F(Verifiche, TSectionChapterMatchesItsReviewedText) {
  Passi({1, 4, 6});
  Tipologia.tipo = PARATIA_T;
  CapitoloDiRiferimento("sezione_t");
}

TEST_F(Verifiche, GenericSectionChapterMatchesItsReviewedText) {
  Passi({1, 4, 6});
  Tipologia.tipo = PARATIA_GENERICA;
  CapitoloDiRiferimento("generica");
}

TEST_F(Verifiche, AllowableStressChapterMatchesItsReviewedText) {
  Passi({1, 4, 6});
  Tipologia.tipo = PARATIA_PALI;
  Lavoro.normativa = NORMATIVA_DM88_TA;
  MetodoVerifica.metodo = 1;
  OpzioniAnalisi.tipoAnalisi = ANALISI_COMBINAZIONI;
  CapitoloDiRiferimento("tensioni_ammissibili");
}

TEST_F(Verifiche, OlderLimitStateEditionChapterMatchesItsReviewedText) {
  Passi({1, 4, 6});
  Tipologia.tipo = PARATIA_PALI;
  Lavoro.normativa = NORMATIVA_DM88_SL;
  MetodoVerifica.metodo = 2;
  OpzioniAnalisi.tipoAnalisi = ANALISI_COMBINAZIONI;
  CapitoloDiRiferimento("dm88_stati_limite");
}

// ---- Descriptors

TEST(TabelleVerifica, EveryDescriptorsAlignmentsWidthsHeadersAndColumnsAgree) {
  for (const TabellaVerifica* d : TabelleVerifica()) {
    const std::size_t n = d->colonne.size();
    EXPECT_EQ(d->corpo.size(), n) << d->testataIt;
    EXPECT_EQ(d->larghezze.size(), n) << d->testataIt;
    EXPECT_EQ(std::size_t(std::count(d->testataIt.begin(), d->testataIt.end(), '#')) + 1, n) << d->testataIt;
    EXPECT_EQ(std::size_t(std::count(d->testataEn.begin(), d->testataEn.end(), '#')) + 1, n) << d->testataEn;
  }
}

}  // namespace test_verifiche
