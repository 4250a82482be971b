/*
 * Checks the design strengths of concrete and steel against values worked out by hand. The
 * functions under test take a step kind, or a steel grade and a step kind, and read everything
 * else from globals. The fixture therefore puts those globals in a known state first, and the
 * tests then change an input and call again. A step kind of -1 gives the default factors.
 */
#include "model/ResistenzeProgetto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "GlobaliTemporanei.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"

namespace test_ResistenzeProgetto {

class Resistenze : public ::testing::Test {
 protected:
  void SetUp() override {
    Materiali.SetDefaults();
    MetodoVerifica.SetDefaults();
    Lavoro.normativa = NORMATIVA_NTC2018;
    RisultatiAnalisi.TipoAnalisi = ANALISI_COMBINAZIONI;
    // Wall and beams get different concretes and different steel grades, so a function that read
    // the other's fields would return a different number.
    Materiali.rbk = 300.0;
    Materiali.acciaio = 3;
    TabellaAcciai[3].fyk = 4500.0;
    TabellaAcciai[3].tensioneAmmissibile = 2600.0;
    Materiali.rbkMuro = 250.0;
    Materiali.acciaioMuro = 4;
    TabellaAcciai[4].fyk = 3800.0;
  }

  // These members are constructed from the globals before SetUp runs, so they are handed the
  // values from before the test's changes.
  Conserva<MATERIALI> materiali_{Materiali};
  Conserva<METODO_VERIFICA> metodo_{MetodoVerifica};
  Conserva<REC_LAVORO> lavoro_{Lavoro};
  Conserva<TABELLA_ACCIAI> acciai_{TabellaAcciai};
  Conserva<RISULTATI_ANALISI> risultati_{RisultatiAnalisi};
};

// Rbk 300, fyk 4500, default factors, NTC 2018: fck 249, fcd 0.85·249/1.5 =
// 141.1; fctm 0.30·(249·0.0980665)^(2/3)·10.197 = 25.7478, fctk 18.0235;
// fctd 0.406·300^(2/3)/1.5 = 12.1297; fyd 4500/1.15 = 3913.04; allowable
// 60 + 150/4 = 97.5, τc0 4 + 150/75 = 6, τc1 14 + 150/35 = 18.2857.
TEST_F(Resistenze, WallValuesByHand) {
  const RESISTENZE_PROGETTO r = ResistenzeParatia(-1);
  EXPECT_DOUBLE_EQ(r.fck, 249.0);
  EXPECT_NEAR(r.fcd, 141.1, 1e-12);
  EXPECT_NEAR(r.fctm, 25.7478, 1e-4);
  EXPECT_NEAR(r.fctk, 0.7 * r.fctm, 1e-12);
  EXPECT_NEAR(r.fctd, 12.1297, 1e-4);
  EXPECT_NEAR(r.fyd, 3913.0435, 1e-4);
  EXPECT_EQ(r.fyk, 4500.0);
  EXPECT_EQ(r.sigmaS, 2600.0);
  EXPECT_DOUBLE_EQ(r.sigmaC, 97.5);
  EXPECT_DOUBLE_EQ(r.tauC0, 6.0);
  EXPECT_NEAR(r.tauC1, 18.285714, 1e-6);

  // The older editions' mean tensile strength: 0.27·(300·0.0980665)^(2/3)·10.197.
  Lavoro.normativa = NORMATIVA_DM88_SL;
  EXPECT_NEAR(ResistenzeParatia(-1).fctm, 26.2380, 1e-4);
  EXPECT_EQ(ResistenzeParatia(-1).fctd, r.fctd) << "fctd keeps its rule in every edition";
}

TEST_F(Resistenze, StepKindPicksTheFactors) {
  // Both partial factors count as 1 here: fcd is 0.85·249 = 211.65 and fyd is the full 4500.
  const RESISTENZE_PROGETTO e = ResistenzeParatia(TIPO_COMBINAZIONE_ECCEZIONALE);
  EXPECT_NEAR(e.fcd, 0.85 * 249.0, 1e-12);
  EXPECT_EQ(e.fyd, 4500.0);
  // Excavation phases keep the factors whatever their type code.
  RisultatiAnalisi.TipoAnalisi = ANALISI_FASI;
  EXPECT_NEAR(ResistenzeParatia(TIPO_COMBINAZIONE_ECCEZIONALE).fcd, 141.1, 1e-12);
}

TEST_F(Resistenze, BeamsAndSteelAloneAndDamagedFactors) {
  const RESISTENZE_PROGETTO c = ResistenzeCordoli(-1);
  // With fck = 0.83·250 = 207.5, fcd comes to 117.58; grade 4 gives fyd = 3304.35.
  EXPECT_NEAR(c.fcd, 0.85 * 0.83 * 250.0 / 1.5, 1e-12);
  EXPECT_NEAR(c.fyd, 3800.0 / 1.15, 1e-12);
  const RESISTENZE_PROGETTO a = ResistenzeAcciaio(3, -1);
  EXPECT_EQ(a.fcd, 0.0);
  EXPECT_NEAR(a.fyd, 3913.0435, 1e-4);
  EXPECT_EQ(ResistenzeAcciaio(99, -1).fyd, 0.0) << "a grade outside the table";

  // A factor read as 0 from a damaged file gives no strength, never infinity.
  MetodoVerifica.gammaC = 0.0;
  MetodoVerifica.gammaS = 0.0;
  const RESISTENZE_PROGETTO z = ResistenzeParatia(-1);
  // gammaC divides fcd and fctd while gammaS divides fyd, so both must be zero to reach all three
  // results.
  EXPECT_EQ(z.fcd, 0.0);
  EXPECT_EQ(z.fctd, 0.0);
  EXPECT_EQ(z.fyd, 0.0);
}

TEST(AreaFerri, CountTimesTheBarArea) {
  // The diameter is divided by 10 before it is squared: five bars of 20 give 5·π/4·2² = 5π.
  EXPECT_NEAR(AreaFerri(5, 20.0), 5.0 * std::numbers::pi, 1e-12);
  EXPECT_NEAR(AreaFerri(2, 8.0), 2.0 * std::numbers::pi * 0.16, 1e-12);
  EXPECT_EQ(AreaFerri(0, 20.0), 0.0);
  // One bar is exactly π/4·(d/10)², the form the sections were built with.
  EXPECT_EQ(AreaFerri(1, 24.0), std::numbers::pi / 4.0 * 2.4 * 2.4);
}

}  // namespace test_ResistenzeProgetto
