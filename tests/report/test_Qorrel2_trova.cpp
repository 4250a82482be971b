// The finders of the structural checks on small synthetic results: ties,
// the toe, the step filters, the selection lists, depths to the centimetre
// and the signs of the stresses.

#include "report/Qorrel2_trova.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "report/Qorrel2.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/RisultatiDiProva.h"

namespace test_trova {

constexpr int kNodi = 5;  // sections at 0, 1, 2, 3, 4 m; the last is the toe

// A diaphragm (one metre per element) with synthetic steps of the given
// types, every section passing comfortably: FS 50, no stress.
class Trova : public ::testing::Test {
 protected:
  void Passi(std::initializer_list<int> tipi) {
    for (int tipo : tipi) {
      const int k = risultati.AggiungiPasso(tipo);
      std::vector<SOLLECITAZIONI_NODO> s;
      for (int i = 0; i < kNodi; ++i) s.push_back({double(i), 10.0 * i, 5.0 * i, 2.0 * i});
      risultati.Sollecitazioni(k, s);
    }
    Lavoro.nNodi = kNodi;
    RisultatiDiProva::Verifiche(false);
    for (std::size_t k = 0; k < PassiAnalisi.size(); ++k)
      for (VERIFICA_SEZIONE& v : RisVerifiche[k]) v.FsFlessione = v.FsTaglio = 50;
    Relazione.Combinazioni.Clear();
  }
  VERIFICA_SEZIONE& V(int k, int i) { return RisVerifiche[std::size_t(k)][std::size_t(i)]; }
  void Seleziona(std::initializer_list<int> s) {
    Relazione.Combinazioni.Clear();
    for (int x : s) Relazione.Combinazioni.Add(x);
  }

  ParatiaProva progetto{OpzioniProva{.tipo = TipoProva::Setto, .risultati = false}};
  RisultatiDiProva risultati;
  RelazioneQOR r;
};

TEST_F(Trova, ATieGoesToTheEarlierStepThenTheUpperSection) {
  Passi({1, 1});
  V(1, 1).FsFlessione = 2.0;
  V(0, 3).FsFlessione = 2.0;
  V(0, 2).FsFlessione = 2.0;
  const std::optional<FLESSIONE_CRITICA> f = r.TrovaFlessioneCritica(0, -1);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->passo, 0);
  EXPECT_EQ(f->y, 2.0);
  EXPECT_EQ(f->m, 20.0);
}

// The checks judge the toe as every other section; a restrained toe that
// fails is the critical section of its step and of the project.
TEST_F(Trova, TheToeIsJudgedLikeEveryOtherSection) {
  Passi({1});
  V(0, kNodi - 1).FsFlessione = 0.1;
  V(0, kNodi - 1).FsTaglio = 0.2;
  EXPECT_EQ(r.TrovaFlessioneCritica(0, 0)->fs, 0.1);
  EXPECT_EQ(r.TrovaTaglioCritico(0, 0)->fs, 0.2);
  EXPECT_EQ(r.TrovaFlessioneCritica(0, -1)->y, kNodi - 1.0);
  const VERIFICHE_CRITICHE c = r.TrovaVerificheCritiche();
  ASSERT_TRUE(c.flessione && c.taglio);
  EXPECT_EQ(c.flessione->fs, 0.1);
  EXPECT_EQ(c.taglio->fs, 0.2);
  Seleziona({1});
  EXPECT_EQ(r.TrovaFlessioneAQuota(kNodi - 1)->fs, 0.1);
}

// Both bending finders name one section and give its own bar areas: a
// face without bars reads 0, never the bars of a section passed over.
TEST_F(Trova, TheCriticalRecordHoldsItsOwnSectionsFaceAreas) {
  Passi({1, 1});
  V(0, 2).FsFlessione = 3;
  V(0, 2).AreaFaccia1 = 10;
  V(0, 2).AreaFaccia2 = 20;
  V(1, 2).FsFlessione = 2;
  V(1, 2).AreaFaccia1 = 0;
  V(1, 2).AreaFaccia2 = 5;
  Seleziona({1, 1});
  for (const std::optional<FLESSIONE_CRITICA>& f : {r.TrovaFlessioneCritica(0, -1), r.TrovaFlessioneAQuota(2.0)}) {
    ASSERT_TRUE(f);
    EXPECT_EQ(f->passo, 1);
    EXPECT_EQ(f->areaFaccia1, 0.0);
    EXPECT_EQ(f->areaFaccia2, 5.0);
  }
}

TEST_F(Trova, OnlySTRChecksLeaveA2M2StepsOut) {
  Passi({3, 3});
  V(1, 1).FsFlessione = 0.5;
  OpzioniArmature.soloSTR = 1;
  EXPECT_EQ(r.TrovaFlessioneCritica(0, -1), std::nullopt);
  EXPECT_EQ(r.TrovaTaglioCritico(0, -1), std::nullopt);
  OpzioniArmature.soloSTR = 0;
  ASSERT_TRUE(r.TrovaFlessioneCritica(0, -1));
  EXPECT_EQ(r.TrovaFlessioneCritica(0, -1)->fs, 0.5);
}

// ---- Steps the checks skip

// "Verifica armature" skips every step for which IsCombinazioneDaVerificare
// is 0 and leaves its records as they were, zero from the engine: read as
// results, step 1 would fail every section at FS 0.
struct CasoNonVerificato {
  const char* nome;
  std::int32_t tipo;  // of step 1 and of its combination
  bool combinazioni;  // analysis by combinations
  std::int32_t soloSTR;
};

class NonVerificati : public Trova, public ::testing::WithParamInterface<CasoNonVerificato> {};

TEST_P(NonVerificati, AStepTheChecksSkipIsNoFindersCandidate) {
  const CasoNonVerificato& c = GetParam();
  Passi({1, c.tipo});
  if (c.combinazioni) {
    OpzioniAnalisi.tipoAnalisi = ANALISI_COMBINAZIONI;
    Combinazioni[0].tipo = COMBINAZIONE_SLU_STR;
    Combinazioni[1].tipo = c.tipo;
  }
  OpzioniArmature.soloSTR = c.soloSTR;
  ASSERT_EQ(IsCombinazioneDaVerificare(0), 1);
  ASSERT_EQ(IsCombinazioneDaVerificare(1), 0);
  for (VERIFICA_SEZIONE& v : RisVerifiche[1]) v = VERIFICA_SEZIONE{};
  Seleziona({1, 1});
  EXPECT_EQ(r.TrovaFlessioneCritica(0, 1), std::nullopt);
  const std::optional<FLESSIONE_CRITICA> f = r.TrovaFlessioneCritica(0, -1);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->passo, 0);
  EXPECT_EQ(f->fs, 50.0);
  EXPECT_EQ(r.TrovaTaglioCritico(0, 1), std::nullopt);
  const std::optional<TAGLIO_CRITICO> t = r.TrovaTaglioCritico(0, -1);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->passo, 0);
  EXPECT_EQ(t->fs, 50.0);
  // The envelope's levels.
  EXPECT_EQ(r.TrovaFlessioneAQuota(2.0)->passo, 0);
  EXPECT_EQ(r.TrovaFlessioneAQuota(2.0)->fs, 50.0);
  EXPECT_EQ(r.TrovaTaglioAQuota(2.0)->passo, 0);
  EXPECT_EQ(r.TrovaTaglioAQuota(2.0)->fs, 50.0);
  EXPECT_FALSE(r.TrovaTensioniMassime(0, 1));
  // The results summary's collection.
  const VERIFICHE_CRITICHE critiche = r.TrovaVerificheCritiche();
  ASSERT_TRUE(critiche.flessione && critiche.taglio);
  EXPECT_EQ(critiche.flessione->passo, 0);
  EXPECT_EQ(critiche.flessione->fs, 50.0);
  EXPECT_EQ(critiche.taglio->fs, 50.0);
}

INSTANTIATE_TEST_SUITE_P(Casi, NonVerificati,
                         ::testing::Values(CasoNonVerificato{"HYD", COMBINAZIONE_HYD, true, 0},
                                           CasoNonVerificato{"UPL", COMBINAZIONE_UPL, true, 0},
                                           CasoNonVerificato{"A2M2SoloSTR", COMBINAZIONE_A2M2, false, 1}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A step whose records hold no section gives the summary no factor: there
// is no start value (FS 100000) to stand for one.
TEST_F(Trova, TheSummaryCountsOnlyStepsWhereASectionWasFound) {
  Passi({1, 1});
  RisVerifiche[0].clear();
  V(1, 2).FsFlessione = 3.0;
  VERIFICHE_CRITICHE c = r.TrovaVerificheCritiche();
  ASSERT_TRUE(c.flessione && c.taglio);
  EXPECT_EQ(c.flessione->passo, 1);
  EXPECT_EQ(c.flessione->fs, 3.0);
  RisVerifiche[1].clear();
  c = r.TrovaVerificheCritiche();
  EXPECT_FALSE(c.flessione);
  EXPECT_FALSE(c.taglio);
}

struct CasoSelezione {
  const char* nome;
  std::vector<int> lista;
  int passo;  // the step the per-step finders report
};

class Selezioni : public Trova, public ::testing::WithParamInterface<CasoSelezione> {};

// Steps 0, 1, 2 with the critical section in step 2: an empty or short list
// selects every step for the per-step finders of the wall and of the stem
// alike, so that the stem's tables take the steps the wall's take.
TEST_P(Selezioni, EmptyAndShortListsSelectByTheFindersRule) {
  const CasoSelezione& c = GetParam();
  Passi({1, 1, 1});
  Tipologia.muro = 1;
  for (PASSO_ANALISI& p : PassiAnalisi) p.PrimoNodoParatia = 2;
  for (int k = 0; k < 3; ++k) V(k, 1).FsFlessione = V(k, 1).FsTaglio = 10.0 - k;
  for (int k = 0; k < 3; ++k) V(k, 3).FsFlessione = 10.0 - k;
  Relazione.Combinazioni.Clear();
  for (int x : c.lista) Relazione.Combinazioni.Add(x);
  const std::optional<FLESSIONE_CRITICA> f = r.TrovaFlessioneCritica(0, -1);
  EXPECT_EQ(f ? f->passo : -1, c.passo) << c.nome;
  const std::optional<TAGLIO_CRITICO> m = r.TrovaTaglioCritico(1, -1);
  EXPECT_EQ(m ? m->passo : -1, c.passo) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(Casi, Selezioni,
                         ::testing::Values(CasoSelezione{"Vuota", {}, 2}, CasoSelezione{"Corta", {1, 0}, 2},
                                           CasoSelezione{"Piena", {1, 1, 0}, 1},
                                           CasoSelezione{"Nessuno", {0, 0, 0}, -1}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Trova, ADepthMatchingNoSectionToTheCentimetreFindsNothing) {
  Passi({1});
  V(0, 2).FsFlessione = 1.5;
  Seleziona({1});
  EXPECT_EQ(r.TrovaFlessioneAQuota(2.004)->fs, 1.5);  // rounds to 200 cm
  EXPECT_EQ(r.TrovaFlessioneAQuota(2.006), std::nullopt);  // 201 cm
}

TEST_F(Trova, AStressBelowHalfAHundredthIsNeverCriticalAndASignedStressKeepsItsSign) {
  Passi({1, 6});  // an ultimate step, then a rare service step
  Seleziona({1, 1});
  V(1, 1).SigmaC = -0.004;
  std::optional<TENSIONI_MASSIME> t = r.TrovaTensioniMassime(0, -1);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->passo, 1);
  EXPECT_FALSE(t->sigmaC) << "no stress and no reference to print";
  EXPECT_FALSE(t->areaFaccia1);
  V(1, 2).SigmaC = -60;
  V(1, 1).SigmaC = 20;
  t = r.TrovaTensioniMassime(0, -1);
  EXPECT_EQ(t->sigmaC->valore, -60.0);
  // The project-wide collection takes the compression as it is.
  const VERIFICHE_CRITICHE c = r.TrovaVerificheCritiche();
  ASSERT_TRUE(c.tensioni[0]);
  EXPECT_EQ(c.tensioni[0]->valore, -60.0);
  EXPECT_EQ(c.tensioni[0]->riferimento, 2.0) << "the section's ordinate";
  EXPECT_FALSE(c.tensioni[1]) << "no steel stress anywhere";
  EXPECT_TRUE(c.flessione && c.taglio);  // the ultimate step's bending and shear
}

// Steps of different limits: the project's critical stress is the one
// nearest its own step's limit, whatever its sign or size.
TEST_F(Trova, TheSummaryComparesStressesByTheirRatioToTheStepsLimit) {
  Passi({4, 6});  // quasi-permanent (0.45 fck), rare (0.60 fck)
  Seleziona({1, 1});
  MATERIALI q = Materiali;
  MATERIALI rara = Materiali;
  GetMaterialiCombinazione(0, &q, 0);
  GetMaterialiCombinazione(1, &rara, 0);
  ASSERT_LT(q.sigmaCls, rara.sigmaCls);
  // The rare step's stress is larger, the quasi-permanent one nearer its limit.
  V(0, 1).SigmaC = -0.9 * q.sigmaCls;
  V(1, 2).SigmaC = -0.8 * rara.sigmaCls;
  // Downhill steel in tension, as the checks sign it: only negative stresses.
  V(1, 3).SigmaF = -1395;
  V(0, 1).SigmaF = -327;
  const VERIFICHE_CRITICHE c = r.TrovaVerificheCritiche();
  ASSERT_TRUE(c.tensioni[0] && c.tensioni[1]);
  EXPECT_DOUBLE_EQ(c.tensioni[0]->valore, -0.9 * q.sigmaCls);
  EXPECT_EQ(c.tensioni[0]->riferimento, 1.0);
  EXPECT_EQ(c.tensioni[1]->valore, -1395.0);
  EXPECT_EQ(c.tensioni[1]->riferimento, 3.0);
}

TEST_F(Trova, SeismicServiceStepsAreLeftOutUnlessTheServiceChecksTakeThem) {
  Passi({6, 6});
  PassiAnalisi[1].Sismico = 1;
  V(1, 1).SigmaF = 3000;
  V(0, 1).SigmaF = 1000;
  Seleziona({1, 1});
  MetodoVerifica.metodo = 2;
  OpzioniSLE[0].riservato = 0;
  EXPECT_EQ(r.TrovaTensioniMassime(0, -1)->sigmaFi->valore, 1000.0);
  OpzioniSLE[0].riservato = 1;
  const std::optional<TENSIONI_MASSIME> t = r.TrovaTensioniMassime(0, -1);
  EXPECT_EQ(t->sigmaFi->valore, 3000.0);
  EXPECT_EQ(t->sigmaFi->riferimento, 1.0);  // over every step: the step index
  EXPECT_EQ(r.TrovaTensioniMassime(0, 1)->sigmaFi->riferimento, 1.0);  // one step: the section's ordinate
}

TEST_F(Trova, TheStemShearTakesTheResistanceByEdition) {
  Passi({1});
  Tipologia.muro = 1;
  PassiAnalisi[0].PrimoNodoParatia = 3;
  VERIFICA_SEZIONE& v = V(0, 2);
  v.FsTaglio = 1.2;
  v.Vcd = 100;
  v.Vwd = 50;
  v.VRcd = 400;
  v.VRsd = 300;
  Seleziona({1});
  Lavoro.normativa = NORMATIVA_DM88_SL;
  EXPECT_EQ(r.TrovaTaglioCritico(1, -1)->vrd, 150.0);
  Lavoro.normativa = NORMATIVA_NTC2018;
  EXPECT_EQ(r.TrovaTaglioCritico(1, -1)->vrd, 300.0);
  v.riservato15 = 80;
  const std::optional<TAGLIO_CRITICO> m = r.TrovaTaglioCritico(1, -1);
  EXPECT_EQ(m->vrd, 80.0);
  EXPECT_EQ(m->ved, 10.0);  // T per metre
  EXPECT_EQ(m->y, 2.0);
}

// The stem's envelope bending rows are per metre of stem, as every other
// stem table; the wall's below it per element, whatever the piles' spacing.
TEST_F(Trova, TheEnvelopeBendingIsPerMetreAtTheStemsLevelsAndPerElementBelow) {
  struct Caso {
    double interasse;  // m per pile
  };
  for (const Caso c : {Caso{1.0}, Caso{2.0}}) {
    SCOPED_TRACE(c.interasse);
    Passi({1});
    Tipologia.tipo = PARATIA_PALI;
    Tipologia.nPali = int(Dimensioni.lunghezza / c.interasse);
    ASSERT_DOUBLE_EQ(Tipologia.GetInterasseEffettivo(), c.interasse);
    Tipologia.muro = 1;
    Muro.altezza = 2.0;  // sections at 0, 1 and 2 m are the stem's
    Seleziona({1});
    for (double y : {1.0, 2.0, 3.0}) {
      const std::optional<FLESSIONE_CRITICA> f = r.TrovaFlessioneAQuota(y);
      ASSERT_TRUE(f) << y;
      const double w = y <= 2.0 ? 1.0 : c.interasse;
      EXPECT_DOUBLE_EQ(f->m, 10.0 * y * w) << y;
      EXPECT_DOUBLE_EQ(f->n, 2.0 * y * w) << y;
    }
  }
}

}  // namespace test_trova
