// The anchorage line of an anchor type and the limit bond stress of its
// grout, against hand-worked values on the shared wall project.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <numbers>

#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/RisultatiPassi.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tiranti.h"
#include "model/U_stratigrafia.h"
#include "section/AnalisiTiranti.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_analisi_tiranti {

constexpr double kGradi = std::numbers::pi / 180;

class Ancoraggio : public ::testing::Test {
 protected:
  ParatiaProva progetto;
  cTipoTirante tipo;

  // One stored step whose failure surface runs through the given points.
  static void Superficie(std::initializer_list<cPoint2D> punti, int sismico = 0) {
    PASSO_ANALISI p;
    p.AltezzaScavo = 6.0;
    p.Sismico = sismico;
    for (const cPoint2D& q : punti) p.Diagrammi[0].contorno.Add(q);
    PassiAnalisi.push_back(p);
    RisultatiAnalisi.NumeroPassi = std::int32_t(PassiAnalisi.size());
  }
  static void SenzaPassi() {
    PassiAnalisi.clear();
    RisultatiAnalisi.NumeroPassi = 0;
  }
};

TEST(TensioneLimiteMalta, AllowableStressesAtRbk250) {
  cTipoTirante t;
  t.tensioneMalta = 0;
  t.rbkMalta = 250;
  double tau = 0, record = 0;
  GetTensioneLimiteMalta(&t, &tau, &record);
  // tau_c0 = 4 + 100/75; the record keeps the mean with tau_c1 = 14 + 100/35.
  EXPECT_NEAR(tau, 5.3333, 1e-4);
  EXPECT_NEAR(record, 110952.38, 0.01);
}

TEST(TensioneLimiteMalta, BondStressOfTheTwoNtcEditions) {
  ParatiaProva progetto;
  cTipoTirante t;
  t.tensioneMalta = 1;
  t.rbkMalta = 300;
  t.tipo = TIRANTE_PASSIVO_TONDINI;
  struct Caso {
    std::int32_t normativa;
    double diametro;
    double fbd;
  };
  // fck 249, fctm 0.30 fck^(2/3) in MPa = 25.75 kg/cm2, fctk 18.02 kg/cm2;
  // fbd = 2.25 f eta fctk / 1.5 with f 2/3 (2008) or 0.7 (2018), eta
  // (132 - d) / 100 above 32 mm.
  const Caso casi[] = {{NORMATIVA_NTC2008, 24, 18.02}, {NORMATIVA_NTC2018, 24, 18.92},
                       {NORMATIVA_NTC2018, 32, 18.92}, {NORMATIVA_NTC2018, 40, 18.92 * 0.92}};
  for (const Caso& c : casi) {
    Lavoro.normativa = c.normativa;
    t.diametroTondini = c.diametro;
    double tau = 0, record = 0;
    GetTensioneLimiteMalta(&t, &tau, &record);
    EXPECT_NEAR(tau, c.fbd, 0.01) << c.normativa << " " << c.diametro;
    EXPECT_NEAR(record, tau * 1e4, 1e-6);
  }
}

// The bond stress reads the concrete factor γc and the Rck-to-fck factor:
// one outside its window's range gives no bond stress (NaN, printed "--"),
// never a number made from it; the allowable stresses of the older rule
// read neither.
TEST(TensioneLimiteMalta, AFactorOutsideItsRangeGivesNoBondStress) {
  ParatiaProva progetto;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Caso {
    double METODO_VERIFICA::*fattore;
    double valore;
    bool letto;
  };
  using M = METODO_VERIFICA;
  const Caso casi[] = {
      {&M::gammaC, 1, true},     {&M::gammaC, 5, true},      {&M::gammaC, 1.5, true},
      {&M::gammaC, 0.99, false}, {&M::gammaC, 5.01, false},  {&M::gammaC, 0, false},
      {&M::gammaC, -1.5, false}, {&M::gammaC, nan, false},   {&M::gammaC, 1e300, false},
      {&M::fattoreRck, 0.5, true}, {&M::fattoreRck, 1, true}, {&M::fattoreRck, 0.49, false},
      {&M::fattoreRck, -0.83, false}, {&M::fattoreRck, nan, false},
  };
  for (std::int32_t normativa : {NORMATIVA_NTC2008, NORMATIVA_NTC2018})
    for (const Caso& c : casi)
      for (std::int32_t tensioneMalta : {0, 1}) {
        SCOPED_TRACE(std::to_string(normativa) + " " + std::to_string(c.valore) + " " +
                     std::to_string(tensioneMalta));
        Lavoro.normativa = normativa;
        MetodoVerifica = METODO_VERIFICA();
        cTipoTirante t;
        t.tensioneMalta = tensioneMalta;
        t.rbkMalta = 300;
        t.tipo = TIRANTE_PASSIVO_TONDINI;
        t.diametroTondini = 24;
        double tauBase = 0, recordBase = 0;
        GetTensioneLimiteMalta(&t, &tauBase, &recordBase);
        MetodoVerifica.*c.fattore = c.valore;
        double tau = 0, record = 0;
        GetTensioneLimiteMalta(&t, &tau, &record);
        if (tensioneMalta == 0) {
          EXPECT_EQ(tau, tauBase);
          EXPECT_EQ(record, recordBase);
        } else if (c.letto) {
          EXPECT_TRUE(std::isfinite(tau));
          EXPECT_GT(tau, 0);
          EXPECT_NEAR(record, tau * 1e4, 1e-6);
        } else {
          EXPECT_TRUE(std::isnan(tau)) << tau;
          EXPECT_TRUE(std::isnan(record)) << record;
        }
      }
  MetodoVerifica = METODO_VERIFICA();
}

TEST_F(Ancoraggio, FailureSurfaceGivesItsInclinationToTheGround) {
  SenzaPassi();
  // Flat ground for 5 m: the surface meets it at (4, 0), 6 m above its start.
  Superficie({{0, -6}, {1, -3}, {4, 0}, {0, 0}});
  Superficie({{0, -6}, {3, -4}, {8, 0.5}});  // reaches no ground point: its last point counts
  tipo.superficie = 1;
  AnalisiTiranti a;
  double angolo = 0;
  ASSERT_TRUE(a.CalcSuperficieAncoraggio(&tipo, &angolo));
  EXPECT_NEAR(angolo, std::atan(6.5 / 8), 1e-12);
  EXPECT_NEAR(a.P0.x, 0, 1e-12);
  EXPECT_NEAR(a.P0.y, -6, 1e-12);
  EXPECT_NEAR(a.P1.x, 100 * std::tan(angolo), 1e-9);
  EXPECT_NEAR(a.P1.y, 94, 1e-12);
}

TEST_F(Ancoraggio, SeismicStepsLeftOutOnlyForTheStaticAngleUnderNtc) {
  SenzaPassi();
  Superficie({{0, -6}, {4, 0}});
  Superficie({{0, -6}, {10, 0}}, 1);
  struct Caso {
    std::int32_t normativa;
    std::int32_t statico;
    double angolo;
  };
  const Caso casi[] = {{NORMATIVA_NTC2018, 1, std::atan(6.0 / 4)},
                       {NORMATIVA_NTC2018, 0, std::atan(6.0 / 10)},
                       {NORMATIVA_DM88_SL, 1, std::atan(6.0 / 10)}};
  for (const Caso& c : casi) {
    Lavoro.normativa = c.normativa;
    tipo.lunghezzaLibera = c.statico;
    EXPECT_NEAR(AnalisiTiranti::AngoloSuperficiRottura(&tipo), c.angolo, 1e-12) << c.normativa << c.statico;
  }
}

TEST_F(Ancoraggio, DegenerateSurfacesAndMissingDataGiveNoLine) {
  tipo.superficie = 1;
  AnalisiTiranti a;
  double angolo = 123;
  SenzaPassi();
  EXPECT_FALSE(a.CalcSuperficieAncoraggio(&tipo, &angolo));
  Superficie({{0, -6}, {0, -6}});  // the chosen point coincides with the start
  Superficie({});
  EXPECT_EQ(AnalisiTiranti::AngoloSuperficiRottura(&tipo), kNessunAngoloRottura);
  EXPECT_FALSE(a.CalcSuperficieAncoraggio(&tipo, &angolo));
  EXPECT_EQ(angolo, 123);
  EXPECT_EQ(a.P1.y, 0);
  Superficie({{0, -6}, {0, 0}});  // vertical
  EXPECT_NEAR(AnalisiTiranti::AngoloSuperficiRottura(&tipo), std::numbers::pi / 2, 1e-12);
  EXPECT_FALSE(a.CalcSuperficieAncoraggio(nullptr, &angolo));

  tipo.superficie = 0;
  Dimensioni.altezzaFuoriTerra = 0;
  EXPECT_FALSE(a.CalcSuperficieAncoraggio(&tipo, &angolo));
  Dimensioni.altezzaFuoriTerra = 7;
  Superfici.Clear();
  EXPECT_FALSE(a.CalcSuperficieAncoraggio(&tipo, &angolo));
}

TEST_F(Ancoraggio, FrictionAngleWeightedOverTheExcavationHeight) {
  // Layers 3 m of phi 28, 6 m of phi 32: over 7 m, (3 x 28 + 4 x 32) / 7.
  tipo.superficie = 0;
  AnalisiTiranti a;
  double angolo = 0;
  ASSERT_TRUE(a.CalcSuperficieAncoraggio(&tipo, &angolo));
  EXPECT_NEAR(angolo / kGradi, (3 * 28 + 4 * 32) / 7.0, 1e-9);
  // Below the last surface the last soil met counts.
  EXPECT_NEAR(*AnalisiTiranti::AngoloAttritoMedio(25.0) / kGradi, (3 * 28 + 6 * 32 + 16 * 25) / 25.0, 1e-9);
}

TEST_F(Ancoraggio, ImposedSurfaceStartsAtTheGivenAbscissa) {
  tipo.superficie = 2;
  tipo.distanzaSuperficie = 1.5;
  struct Caso {
    double inclinazione;
    cPoint2D p1;
  };
  // 0 degrees from the horizontal is the vertical line through P0.
  const Caso casi[] = {{0.0, {1.5, 93}}, {60.0, {1.5 + 100 * std::tan(30 * kGradi), 93}}};
  for (const Caso& c : casi) {
    tipo.inclinazioneSuperficie = c.inclinazione;
    AnalisiTiranti a;
    double angolo = 0;
    ASSERT_TRUE(a.CalcSuperficieAncoraggio(&tipo, &angolo));
    EXPECT_NEAR(angolo, (90 - c.inclinazione) * kGradi, 1e-12);
    EXPECT_NEAR(a.P0.x, 1.5, 1e-12);
    EXPECT_NEAR(a.P0.y, -7, 1e-12);
    EXPECT_NEAR(a.P1.x, c.p1.x, 1e-9);
    EXPECT_NEAR(a.P1.y, c.p1.y, 1e-9);
  }
}

}  // namespace test_analisi_tiranti
