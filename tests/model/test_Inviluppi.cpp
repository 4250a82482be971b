#include "model/Inviluppi.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Zu_stream.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiPassi.h"
#include "ModelTestUtil.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/RisultatiDiProva.h"

namespace test_Inviluppi {

constexpr double kEps = 1e-9;

class Estremi : public ::testing::Test {
 protected:
  ~Estremi() override { FreeInviluppi(); }
  RisultatiDiProva r_;
};

TEST_F(Estremi, AllocStartsEveryExtreme) {
  r_.AggiungiPasso();
  r_.AggiungiPasso();
  AllocInviluppi();
  for (int d = 0; d < NUMERO_DIAGRAMMI; ++d) {
    ASSERT_EQ(MaxPasso[d].size(), 2u);
    EXPECT_EQ(MaxPasso[d][1], -1e20);
    EXPECT_EQ(MinPasso[d][1], 1e20);
    EXPECT_EQ(NodoMaxPasso[d][0], -1);
    EXPECT_EQ(NodoMinPasso[d][0], -1);
    EXPECT_EQ(VistaRisultati.MaxGlobale[d], -1e20);
    EXPECT_EQ(VistaRisultati.NodoMinGlobale[d], -1);
  }
  FreeInviluppi();
  EXPECT_TRUE(MaxPasso[0].empty());
  FreeInviluppi();  // twice is harmless
}

TEST_F(Estremi, DesignStepsSignRuleAndOverallExtremes) {
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  const std::int32_t a = r_.AggiungiPasso();
  r_.Sollecitazioni(a, {{0, 1, -1, -2}, {1, 5, 2, -4}, {2, 3, -3, -1}});
  r_.DiagrammaPressioni(a, {{10, 0}, {-20, 1}, {5, 2}, {99, 3}}, 3);
  const std::int32_t b = r_.AggiungiPasso();
  r_.Momenti(b, {-2, 7});
  CalcolaEstremiPassi();

  // Moments all positive: the minimum is no real extreme.
  EXPECT_EQ(MaxPasso[DIAGRAMMA_MOMENTO][0], 5);
  EXPECT_EQ(NodoMaxPasso[DIAGRAMMA_MOMENTO][0], 1);
  EXPECT_EQ(MinPasso[DIAGRAMMA_MOMENTO][0], 1);
  EXPECT_EQ(NodoMinPasso[DIAGRAMMA_MOMENTO][0], -1);
  // Shear changes sign: both kept.
  EXPECT_EQ(NodoMaxPasso[DIAGRAMMA_TAGLIO][0], 1);
  EXPECT_EQ(NodoMinPasso[DIAGRAMMA_TAGLIO][0], 2);
  // Normal force all negative: the maximum goes.
  EXPECT_EQ(NodoMaxPasso[DIAGRAMMA_SFORZO_NORMALE][0], -1);
  EXPECT_EQ(NodoMinPasso[DIAGRAMMA_SFORZO_NORMALE][0], 1);
  // Only the counted points of the pressure diagram.
  EXPECT_EQ(MaxPasso[DIAGRAMMA_PRESSIONI][0], 10);
  EXPECT_EQ(NodoMinPasso[DIAGRAMMA_PRESSIONI][0], 1);

  const VISTA_RISULTATI& v = VistaRisultati;
  EXPECT_EQ(v.MaxGlobale[DIAGRAMMA_MOMENTO], 7);
  EXPECT_EQ(v.NodoMaxGlobale[DIAGRAMMA_MOMENTO], 1);
  EXPECT_EQ(v.MinGlobale[DIAGRAMMA_MOMENTO], -2);
  EXPECT_EQ(v.NodoMinGlobale[DIAGRAMMA_MOMENTO], 0);
  EXPECT_EQ(v.MaxGlobale[DIAGRAMMA_SPOSTAMENTI], -1e20) << "not computed for a design";
}

TEST_F(Estremi, CheckStepZeroLevelAndDisplacements) {
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  const std::int32_t k = r_.AggiungiPasso();
  PASSO_ANALISI& p = r_.Passo(k);
  p.QuotaRiferimento = 1.0;
  p.AltezzaScavo = 2.0;
  p.ProfonditaMinimo = 42;
  // The record above the reference level (50 cm) stays out.
  r_.Pressioni(k, {{50, 9}, {100, 0.2}, {200, 0.1}, {300, -0.1}, {400, -0.3}});
  r_.Spostamenti(k, {0.3, 0.5, 0.1});
  DiagrammiCarichi.assign(1, LPointR());
  DiagrammiCarichi[0].AddXY(-500, 0);
  p.NumeroPuntiCarichi = 40;  // past the diagram: never read beyond it
  CalcolaEstremiPassi();

  EXPECT_EQ(MaxPasso[DIAGRAMMA_PRESSIONI][0], 2000);
  EXPECT_EQ(NodoMaxPasso[DIAGRAMMA_PRESSIONI][0], 1);
  EXPECT_EQ(MinPasso[DIAGRAMMA_PRESSIONI][0], -3000);
  // The least pressure is the last record: no depth for it.
  EXPECT_EQ(NodoMinPasso[DIAGRAMMA_PRESSIONI][0], -1);
  EXPECT_EQ(p.ProfonditaMinimo, 42);
  // 200 - 0.1 x (300 - 200) / (-0.1 - 0.1) = 250 cm.
  EXPECT_NEAR(p.QuotaCentroRotazione(), 2.5, kEps);
  EXPECT_NEAR(p.ProfonditaCentroRotazione(), 0.5, kEps);
  EXPECT_NEAR(VistaRisultati.QuotaNulloLavoro, 250, kEps);
  EXPECT_EQ(MaxPasso[DIAGRAMMA_SPOSTAMENTI][0], 0.5);
  EXPECT_EQ(NodoMinPasso[DIAGRAMMA_SPOSTAMENTI][0], -1) << "displacements all positive";
  EXPECT_EQ(VistaRisultati.MaxGlobale[DIAGRAMMA_SPOSTAMENTI], 0.5);
}

TEST_F(Estremi, CheckStepWithoutSignChangeAndAnInnerMinimum) {
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  Dimensioni.altezzaTotale = 7;
  const std::int32_t k = r_.AggiungiPasso();
  PASSO_ANALISI& p = r_.Passo(k);
  p.AltezzaScavo = 2.0;
  // What the file holds stays for the file: the null point is derived beside it.
  p.QuotaNullo = 99;
  p.ProfonditaNullo = 98;
  r_.Pressioni(k, {{100, 0.2}, {200, 0.05}, {300, 0.1}});
  CalcolaEstremiPassi();
  EXPECT_EQ(p.QuotaCentroRotazione(), 7);
  EXPECT_EQ(p.ProfonditaCentroRotazione(), 5);
  EXPECT_EQ(p.QuotaNullo, 99);
  EXPECT_EQ(p.ProfonditaNullo, 98);
  EXPECT_EQ(VistaRisultati.QuotaNulloLavoro, -1.0);
  EXPECT_EQ(NodoMinPasso[DIAGRAMMA_PRESSIONI][0], 1);
  EXPECT_NEAR(p.ProfonditaMinimo, 0.0, kEps);
}

// A check step whose net pressure never changes sign takes its rotation
// centre at the toe: the stored total height where the wall's heights are
// ones their windows give and agree, no level at all (the report prints
// "--") where the total lies past its window or is not the height above
// ground plus the embedment, or a height is no value its window gives.
TEST(CentroRotazione, WithoutASignChangeTheToeComesOnlyFromSoundHeights) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* nome;
    double H, D, L;
    double centro;  // m below the top; NaN for none
  } casi[] = {
      {"sound 5 + 2", 5, 2, 7, 7},
      {"the windows' top 100 + 100", 100, 100, 200, 200},
      {"a total within the window's rounding", 5, 2, 7.004, 7.004},
      {"total 9, not 5 + 2", 5, 2, 9, kNaN},
      {"total 1e12 = H + D", 5, 1e12 - 5, 1e12, kNaN},
      {"total not a number", 5, 2, kNaN, kNaN},
      {"exposed height -1, total H + D", -1, 8, 7, kNaN},
  };
  for (const auto& c : casi) {
    ParatiaProva progetto;
    RisultatiDiProva r;
    Lavoro.tipoProblema = PROBLEMA_VERIFICA;
    Dimensioni.altezzaFuoriTerra = c.H;
    Dimensioni.infissione = c.D;
    Dimensioni.altezzaTotale = c.L;
    const std::int32_t k = r.AggiungiPasso();
    r.Passo(k).AltezzaScavo = 2.0;
    r.Pressioni(k, {{100, 0.2}, {200, 0.05}, {300, 0.1}});
    CalcolaEstremiPassi();
    const double centro = r.Passo(k).QuotaCentroRotazione();
    if (std::isnan(c.centro))
      EXPECT_TRUE(std::isnan(centro)) << c.nome << ": " << centro;
    else
      EXPECT_DOUBLE_EQ(centro, c.centro) << c.nome;
    FreeInviluppi();
  }
}

// The extremes of M, T and N of a step, as a scan node by node keeps them:
// a value taken only when strictly beyond the one kept, from the start
// values, a NaN never; then the sign rule. Compared bit for bit, so a zero
// of the other sign or a later node of the same value is a fault.
struct EstremoAtteso {
  double max = -1e20, min = 1e20;
  std::int32_t nodoMax = -1, nodoMin = -1;
};

EstremoAtteso ScansioneAttesa(const std::vector<double>& valori) {
  EstremoAtteso e;
  for (std::size_t i = 0; i < valori.size(); ++i) {
    if (valori[i] > e.max) {
      e.max = valori[i];
      e.nodoMax = std::int32_t(i);
    }
    if (valori[i] < e.min) {
      e.min = valori[i];
      e.nodoMin = std::int32_t(i);
    }
  }
  if (e.max * e.min >= 0) (e.max <= 0 ? e.nodoMax : e.nodoMin) = -1;
  return e;
}

std::uint64_t Bit(double x) { return std::bit_cast<std::uint64_t>(x); }

TEST_F(Estremi, StressResultantExtremesMatchANodeByNodeScan) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  std::vector<std::pair<const char*, std::vector<double>>> casi = {
      {"ties keep the first node", {1, 3, 3, -2, 3, -2}},
      {"zeros of both signs, minus first", {-0.0, 0.0, 0.0, -0.0}},
      {"zeros of both signs, plus first", {0.0, -0.0, -0.0, 0.0}},
      {"NaNs anywhere", {nan, 2, nan, -1, 2, nan}},
      {"only NaNs", {nan, nan, nan}},
      {"beyond the start values", {-1e30, -1e20, 1e20, 1e30}},
      {"at the start values only", {-1e20, 1e20}},
      {"infinities", {inf, -inf, 5, inf, -inf}},
      {"one node", {-4}},
      {"an odd count, extremes last", {1, 2, 3, 4, 5, 6, 7, 8, -9}},
      {"an even count, extremes in the second lane", {0.5, 9, 0.5, -9, 0.5, 9, 0.5, -9}},
      {"no node", {}},
  };
  // Longer steps, whose extremes and ties fall in different stretches of nodes.
  std::vector<double> ripetuti, zeri(40, -0.0), collina;
  for (int i = 0; i < 53; ++i) ripetuti.push_back(i % 7 - 3.0);
  zeri[17] = zeri[33] = 0.0;
  zeri[38] = nan;
  for (int i = 0; i < 48; ++i) collina.push_back(-(i - 30.0) * (i - 30.0));
  casi.push_back({"ties in every stretch", ripetuti});
  casi.push_back({"zeros of both signs over stretches", zeri});
  casi.push_back({"one peak in a later stretch", collina});
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  for (const auto& [nome, valori] : casi) {
    const std::int32_t k = r_.AggiungiPasso();
    std::vector<SOLLECITAZIONI_NODO> nodi;
    // M, T and N hold the values in three different orders.
    for (std::size_t i = 0; i < valori.size(); ++i)
      nodi.push_back({double(i), valori[i], valori[valori.size() - 1 - i], valori[(i + 1) % valori.size()]});
    r_.Sollecitazioni(k, nodi);
  }
  CalcolaEstremiPassi();
  for (std::size_t c = 0; c < casi.size(); ++c) {
    const auto& [nome, valori] = casi[c];
    for (const auto& [d, campo] : {std::pair{DIAGRAMMA_MOMENTO, &SOLLECITAZIONI_NODO::M},
                                  std::pair{DIAGRAMMA_TAGLIO, &SOLLECITAZIONI_NODO::T},
                                  std::pair{DIAGRAMMA_SFORZO_NORMALE, &SOLLECITAZIONI_NODO::N}}) {
      SCOPED_TRACE(std::string(nome) + ", diagram " + std::to_string(d));
      std::vector<double> colonna;
      for (const SOLLECITAZIONI_NODO& n : RisSollecitazioni[c]) colonna.push_back(n.*campo);
      const EstremoAtteso e = ScansioneAttesa(colonna);
      EXPECT_EQ(Bit(MaxPasso[d][c]), Bit(e.max)) << MaxPasso[d][c] << " for " << e.max;
      EXPECT_EQ(Bit(MinPasso[d][c]), Bit(e.min)) << MinPasso[d][c] << " for " << e.min;
      EXPECT_EQ(NodoMaxPasso[d][c], e.nodoMax);
      EXPECT_EQ(NodoMinPasso[d][c], e.nodoMin);
    }
  }
}

// A damaged file may hold any two displacement counts: their sum neither
// overflows nor reaches past the stored records, and the counts stay as read.
TEST_F(Estremi, DisplacementCountsAtTheInt32LimitsStayInTheStoredRecords) {
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  for (const std::int32_t conto : {INT32_MAX, INT32_MIN}) {
    SCOPED_TRACE(conto);
    RisultatiDiProva r;
    const std::int32_t k = r.AggiungiPasso();
    r.Spostamenti(k, {0.3, -0.7, 0.1});
    r.Passo(k).NumeroSpostamenti1 = conto;
    r.Passo(k).NumeroSpostamenti2 = conto;
    CalcolaEstremiPassi();
    if (conto > 0) {
      EXPECT_EQ(MaxPasso[DIAGRAMMA_SPOSTAMENTI][0], 0.3);
      EXPECT_EQ(MinPasso[DIAGRAMMA_SPOSTAMENTI][0], -0.7);
    } else {
      EXPECT_EQ(NodoMaxPasso[DIAGRAMMA_SPOSTAMENTI][0], -1) << "no displacement counted";
    }
    EXPECT_EQ(r.Passo(k).NumeroSpostamenti1, conto);
    EXPECT_EQ(r.Passo(k).NumeroSpostamenti2, conto);
  }
}

TEST_F(Estremi, FindPassoMaxAndFindNodo) {
  for (int i = 0; i < 3; ++i) r_.AggiungiPasso();
  r_.Spostamenti(0, {0, 0.1});
  r_.Spostamenti(1, {0, -0.5});
  r_.Spostamenti(2, {0, 0.5});
  EXPECT_EQ(FindPassoMax(1), 1) << "a later equal size does not win";
  EXPECT_EQ(FindPassoMax(0), -1) << "no displacement anywhere";
  EXPECT_EQ(FindPassoMax(9), -1);

  r_.Nodi({0, 100, 200});
  EXPECT_EQ(FindNodo(0, 100.005), 1);
  EXPECT_EQ(FindNodo(2, 100), 3);
  EXPECT_EQ(FindNodo(0, 150), 3);
}

TEST(CalcolaInviluppoVerifiche, AllocatesTheEnvelopeAndKeepsTheLargestUtilisation) {
  RisultatiDiProva r;
  OpzioniAnalisi.tipoAnalisi = ANALISI_COMBINAZIONI;
  MetodoVerifica.metodo = 2;
  Lavoro.normativa = NORMATIVA_NTC2018;
  Combinazioni.assign(2, cCOMBINAZIONE());
  Combinazioni[0].tipo = COMBINAZIONE_A1M1;
  Combinazioni[1].tipo = COMBINAZIONE_SLER;
  r.Nodi({0, 100, 200});
  r.AggiungiPasso(COMBINAZIONE_A1M1);
  r.AggiungiPasso(COMBINAZIONE_SLER);
  r.Sollecitazioni(0, {{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}});
  r.Sollecitazioni(1, {{0, 0, 0, 0}, {1, 0, 0, 0}, {2.5, 0, 0, 0}});
  RisVerifiche.assign(2, std::vector<VERIFICA_SEZIONE>(3));
  const double ultimo[] = {0.5, 0.9, 0.2};
  const double esercizio[] = {0.3, 0.7, 0.99};
  for (int j = 0; j < 3; ++j) {
    RisVerifiche[0][std::size_t(j)].RapportoFlessione = ultimo[j];
    RisVerifiche[1][std::size_t(j)].Utilizzo = esercizio[j];
  }

  for (int volta = 0; volta < 2; ++volta) {  // a second run starts from zero again
    CalcolaInviluppoVerifiche();
    ASSERT_EQ(RisVerifiche.size(), 4u);
    ASSERT_EQ(RisVerifiche[2].size(), 3u);
    EXPECT_EQ(RisVerifiche[2][1].RapportoFlessione, 0.9);
    EXPECT_EQ(RisVerifiche[2][1].Passo, 0);
    EXPECT_EQ(RisVerifiche[3][1].Utilizzo, 0.7);
    EXPECT_EQ(RisVerifiche[3][1].Passo, 1);
    EXPECT_EQ(RisVerifiche[3][2].Utilizzo, 0.0) << "2.5 m is no model node";
    ASSERT_EQ(RisultatiAnalisi.PassoNodoInviluppo.size(), 3u);
    EXPECT_EQ(RisultatiAnalisi.PassoNodoInviluppo[2], 2);
  }
}

// Records of a step the checks skip are no check: zero from the engine, or
// stale from a run under other options (an A2-M2 combination checked before
// "solo STR" was set, a HYD one from a file). Neither envelope takes them.
TEST(CalcolaInviluppoVerifiche, LeavesOutTheStepsTheChecksSkip) {
  RisultatiDiProva r;
  OpzioniAnalisi.tipoAnalisi = ANALISI_COMBINAZIONI;
  MetodoVerifica.metodo = 2;
  Lavoro.normativa = NORMATIVA_NTC2018;
  OpzioniArmature.soloSTR = 1;
  const std::int32_t tipi[] = {COMBINAZIONE_A1M1, COMBINAZIONE_SLER, COMBINAZIONE_A2M2, COMBINAZIONE_HYD};
  Combinazioni.assign(4, cCOMBINAZIONE());
  r.Nodi({0, 100});
  for (std::size_t k = 0; k < 4; ++k) {
    Combinazioni[k].tipo = tipi[k];
    r.AggiungiPasso(tipi[k]);
    r.Sollecitazioni(std::int32_t(k), {{0, 0, 0, 0}, {1, 0, 0, 0}});
  }
  RisVerifiche.assign(4, std::vector<VERIFICA_SEZIONE>(2));
  for (std::size_t k = 0; k < 4; ++k)
    for (VERIFICA_SEZIONE& v : RisVerifiche[k]) v.RapportoFlessione = v.Utilizzo = 0.1 * double(k + 1);
  CalcolaInviluppoVerifiche();
  ASSERT_EQ(RisVerifiche.size(), 6u);
  for (std::size_t j = 0; j < 2; ++j) {
    EXPECT_EQ(RisVerifiche[4][j].Passo, 0) << j;
    EXPECT_EQ(RisVerifiche[4][j].RapportoFlessione, 0.1) << j;
    EXPECT_EQ(RisVerifiche[5][j].Passo, 1) << j;
    EXPECT_EQ(RisVerifiche[5][j].Utilizzo, 0.2) << j;
  }
}

// An ultimate section fails on the larger of its bending and shear ratios:
// the envelope keeps, at each level, the step that comes nearest to failing
// or fails most, so that its record, read out or drawn, never passes where
// a step fails in shear. A tie keeps the earlier step.
TEST(CalcolaInviluppoVerifiche, TheUltimateEnvelopeTakesTheStepWithTheLargerOfBendingAndShear) {
  struct Caso {
    const char* nome;
    double flessione[2], taglio[2];
    std::int32_t passo;
  };
  const Caso casi[] = {
      {"the second step fails in shear", {0.9, 0.5}, {0.2, 1.3}, 1},
      {"bending governs both", {0.9, 0.5}, {0.2, 0.3}, 0},
      {"shear of the first against bending of the second", {0.3, 0.8}, {0.95, 0.1}, 0},
      {"equal totals", {0.6, 0.2}, {0.1, 0.6}, 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    RisultatiDiProva r;
    OpzioniAnalisi.tipoAnalisi = ANALISI_COMBINAZIONI;
    MetodoVerifica.metodo = 2;
    Lavoro.normativa = NORMATIVA_NTC2018;
    Combinazioni.assign(2, cCOMBINAZIONE());
    r.Nodi({0, 100});
    for (std::int32_t k = 0; k < 2; ++k) {
      Combinazioni[std::size_t(k)].tipo = COMBINAZIONE_A1M1;
      r.AggiungiPasso(COMBINAZIONE_A1M1);
      r.Sollecitazioni(k, {{0, 0, 0, 0}, {1, 0, 0, 0}});
    }
    RisVerifiche.assign(2, std::vector<VERIFICA_SEZIONE>(2));
    for (std::size_t k = 0; k < 2; ++k)
      for (VERIFICA_SEZIONE& v : RisVerifiche[k]) {
        v.RapportoFlessione = c.flessione[k];
        v.RapportoTaglio = c.taglio[k];
      }
    CalcolaInviluppoVerifiche();
    ASSERT_EQ(RisVerifiche.size(), 4u);
    for (std::size_t j = 0; j < 2; ++j) {
      const VERIFICA_SEZIONE& e = RisVerifiche[2][j];
      EXPECT_EQ(e.Passo, c.passo) << j;
      EXPECT_EQ(e.RapportoTaglio, c.taglio[c.passo]) << j;
      EXPECT_EQ(UtilizzoUltimo(e), std::max(UtilizzoUltimo(RisVerifiche[0][j]), UtilizzoUltimo(RisVerifiche[1][j])))
          << j;
    }
  }
}

TEST(VistaRisultati, StoredImageOf192Bytes) {
  VISTA_RISULTATI v;
  v.CordoliAcciaio = 1;
  v.MaxGlobale[0] = 12.5;
  v.MinGlobale[4] = -3.25;
  v.NodoMaxGlobale[0] = 7;
  v.NodoMinGlobale[0] = 9;
  v.QuotaNulloLavoro = 250;
  v.ColoriDiagrammi[0] = 0x00112233;
  v.ColoriLineeDiagrammi[0] = 0x00445566;
  v.MostraDeformata = 1;
  v.Riservato180 = 65535;
  v.LineeDiagrammi = 3;
  const Bytes b = Scrivi(v);
  ASSERT_EQ(b.size(), VISTA_RISULTATI::kStoredSize);
  EXPECT_EQ(b[0], 1);
  EXPECT_TRUE(ZeriA(b, 1, 7));
  EXPECT_EQ(DoubleA(b, 8), 12.5);
  EXPECT_EQ(DoubleA(b, 48 + 32), -3.25);
  EXPECT_EQ(Int32A(b, 88), 7);
  EXPECT_EQ(Int32A(b, 108), 9);
  EXPECT_EQ(DoubleA(b, 128), 250);
  EXPECT_EQ(Int32A(b, 136), 0x00112233);
  EXPECT_EQ(Int32A(b, 156), 0x00445566);
  EXPECT_EQ(b[176], 1);
  EXPECT_TRUE(ZeriA(b, 178, 2));
  EXPECT_EQ(Int32A(b, 180), 65535);
  EXPECT_EQ(Int32A(b, 184), 3);
  EXPECT_TRUE(ZeriA(b, 188, 4));

  VISTA_RISULTATI letta;
  ZuReader r(b.data(), b.size());
  ASSERT_TRUE(letta.Read(r));
  EXPECT_EQ(Scrivi(letta), b);

  VISTA_RISULTATI intatta;
  ZuReader corto(b.data(), b.size() - 1);
  EXPECT_FALSE(intatta.Read(corto));
  EXPECT_EQ(intatta.CordoliAcciaio, 0);
}

}  // namespace test_Inviluppi
