#include "section/Analisisezionesimplified.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace test_Analisisezionesimplified {

constexpr double kN = 15.0;
const double kDiametri[2] = {20.0, 20.0};

struct Esito {
  int ok = 0;
  double sigmaC = 0, riservato = 0, sigmaSInf = 0, sigmaSSup = 0, tau = 0;
};

Esito Rettangolo(double M, double N, double V, double A2 = 3 * std::numbers::pi,
                 double A1 = 3 * std::numbers::pi) {
  AnalisiSezioneSimplified s(30.0, 50.0);
  s.SetFerriRettangolo(A2, A1, 5.0, kDiametri);
  Esito e;
  e.ok = s.CheckTensioniRettangolo(M, N, V, 1000.0, 0.0, 5000.0, 100.0, kN, &e.sigmaC,
                                   &e.riservato, &e.sigmaSInf, &e.sigmaSSup, &e.tau);
  return e;
}

// 30 x 50, 3 φ20 at 5 cm from each face, M = 1e6 kg·cm. By hand:
// 15 x² + 15·9.4248 (x - 5) = 15·9.4248 (45 - x) gives x = 14.2409 cm;
// I = b x³/3 + n A' (x - 5)² + n A (45 - x)², σc = M x / I = 81.513,
// bottom bars 2640.90 in tension, top bars 793.40 in compression.
TEST(SezioneSemplificata, CrackedRectangleInPureBending) {
  const Esito e = Rettangolo(1e6, 0.0, 0.0);
  ASSERT_EQ(e.ok, 1);
  EXPECT_NEAR(e.sigmaC, 81.5126, 1e-3);
  EXPECT_NEAR(e.sigmaSInf, 2640.896, 1e-2);
  EXPECT_NEAR(e.sigmaSSup, -793.402, 1e-2);
  EXPECT_EQ(e.riservato, 0.0);
}

// N = 300000 kg with M = 1e5 kg·cm keeps every fibre compressed:
// σ = N / (b h + 2 n A) ± M y / I of the whole homogenised section.
TEST(SezioneSemplificata, WholeSectionReactsUnderLargeAxialForce) {
  const Esito e = Rettangolo(1e5, 300000.0, 0.0);
  ASSERT_EQ(e.ok, 1);
  EXPECT_NEAR(e.sigmaC, 174.154, 1e-3);
  EXPECT_NEAR(e.sigmaSInf, -2453.710, 1e-2);
  EXPECT_NEAR(e.sigmaSSup, -2594.689, 1e-2);
}

TEST(SezioneSemplificata, ShearAndLimits) {
  struct Caso {
    const char* nome;
    double M, N, V;
    int ok;
    double tau;
  };
  const double braccio = 30.0 * 0.85 * 45.0;
  const Caso casi[] = {
      {"small actions check the shear alone", 5.0, 0.05, 50.0 * braccio, 1, 50.0},
      {"small actions, shear too high", 5.0, 0.05, 150.0 * braccio, 0, 150.0},
      {"negative shear counts by its size", 5.0, 0.05, -150.0 * braccio, 0, -150.0},
      {"steel over its limit", 2e6, 0.0, 0.0, 0, 0.0},
  };
  for (const Caso& c : casi) {
    const Esito e = Rettangolo(c.M, c.N, c.V);
    EXPECT_EQ(e.ok, c.ok) << c.nome;
    EXPECT_NEAR(e.tau, c.tau, 1e-9) << c.nome;
  }
}

TEST(SezioneSemplificata, PolygonChecksItsLowestAndHighestBars) {
  const cPoint2D outline[] = {{0, 0}, {30, 0}, {30, 50}, {0, 50}};
  AnalisiSezioneSimplified s(4, outline);
  const double a = std::numbers::pi;
  const FERRO_SEMPLIFICATO ferri[] = {
      {a, 10, 45, 0}, {a, 15, 45, 0}, {a, 20, 45, 0}, {0.0, 15, 1, 0},  // empty bar: ignored
      {a, 10, 5, 0},  {a, 15, 5, 0},  {a, 20, 5, 0}};
  s.SetFerri(7, ferri, 5.0, kDiametri);
  Esito e;
  e.ok = s.CheckTensioniPoligono(1e6, 0.0, 1e9, 1000.0, 0.0, 5000.0, 0.0, kN, &e.sigmaC,
                                 &e.riservato, &e.sigmaSInf, &e.sigmaSSup, &e.tau);
  ASSERT_EQ(e.ok, 1);
  EXPECT_NEAR(e.sigmaC, 81.5126, 1e-3);
  EXPECT_NEAR(e.sigmaSInf, 2640.896, 1e-2);
  EXPECT_NEAR(e.sigmaSSup, -793.402, 1e-2);
  EXPECT_EQ(e.tau, 0.0);

  e.ok = s.CheckTensioniPoligono(0.005, 0.005, 0.0, 0.0, 0.0, 0.0, 0.0, kN, &e.sigmaC,
                                 &e.riservato, &e.sigmaSInf, &e.sigmaSSup, &e.tau);
  EXPECT_EQ(e.ok, 1);
  EXPECT_EQ(e.sigmaC, 0.0);
}

TEST(SezioneSemplificata, SixteenGonHasTheSquareOfEqualArea) {
  const AnalisiSezioneSimplified s(60.0);
  EXPECT_NEAR(s.GetB(), 60.0 * std::sqrt(std::numbers::pi) / 2.0, 1e-12);
  EXPECT_EQ(s.GetB(), s.GetH());
}

TEST(SezioneSemplificata, DegenerateSectionsFailWithoutCrashing) {
  struct Caso {
    const char* nome;
    AnalisiSezioneSimplified sezione;
  };
  Caso casi[] = {{"no points", AnalisiSezioneSimplified(4, nullptr)},
                 {"zero rectangle", AnalisiSezioneSimplified(0.0, 0.0)},
                 {"no vertices", AnalisiSezioneSimplified(0, nullptr)}};
  for (Caso& c : casi) {
    Esito e;
    e.ok = c.sezione.CheckTensioniPoligono(1e5, 100.0, 0.0, 100.0, 0.0, 100.0, 1.0, kN, &e.sigmaC,
                                           &e.riservato, &e.sigmaSInf, &e.sigmaSSup, &e.tau);
    EXPECT_EQ(e.ok, 0) << c.nome;
    EXPECT_EQ(e.sigmaC, 0.0) << c.nome;
  }
  // Concrete alone cannot carry bending without axial force.
  AnalisiSezioneSimplified senzaFerri(30.0, 50.0);
  EXPECT_EQ(senzaFerri.Risolvi(1e6, 0.0), 0);
}

// ---------------------------------------------------------------- circles

// R 30, 12 φ20 smeared on a ring of radius 24, n 15; reference values from an
// independent strip integration of the same model.
TEST(SezioneCircolare, PureBendingIgnoresTheAxialForce) {
  for (double N : {0.0, 50000.0, -20000.0}) {
    double sc, st, scs, x, tau;
    TensioniSezioneCircolareFlessione(30.0, 24.0, 12 * std::numbers::pi, kN, 1e6, N, 0.0, 1, &sc,
                                      &st, &scs, &x, &tau);
    EXPECT_NEAR(x, 19.1363, 0.02) << N;
    EXPECT_NEAR(sc, 64.2231, 0.064) << N;
    EXPECT_NEAR(st, 1755.08, 1.8) << N;
    EXPECT_NEAR(scs, 661.30, 0.7) << N;
  }
}

TEST(SezioneCircolare, EccentricCompressionCrackedAndUncracked) {
  double sc, st, scs, x, tau;
  TensioniSezioneCircolare(30.0, 24.0, 12 * std::numbers::pi, kN, 2e6, 50000.0, 0.0, 1, &sc, &st,
                           &scs, &x, &tau);
  EXPECT_NEAR(x, 25.7507, 0.03);
  EXPECT_NEAR(sc, 127.093, 0.13);
  EXPECT_NEAR(st, 2091.37, 2.1);
  EXPECT_NEAR(scs, 1462.20, 1.5);

  // Eccentricity inside the core: the homogenised section, no neutral axis.
  const double t = kN * 12 * std::numbers::pi;
  const double A = std::numbers::pi * 900.0 + t;
  const double I = std::numbers::pi * 810000.0 / 4.0 + t * 576.0 / 2.0;
  TensioniSezioneCircolare(30.0, 24.0, 12 * std::numbers::pi, kN, 1e5, 100000.0, 1000.0, 1, &sc,
                           &st, &scs, &x, &tau);
  EXPECT_EQ(x, 0.0);
  EXPECT_NEAR(sc, 100000.0 / A + 1e5 / I * 30.0, 1e-9);
  EXPECT_NEAR(st, kN * (100000.0 / A + 1e5 * 24.0 / I), 1e-9);
  EXPECT_NEAR(scs, kN * (100000.0 / A - 1e5 * 24.0 / I), 1e-9);
  EXPECT_NEAR(tau, 1000.0 / A, 1e-12);
}

// At R = 1e6 cm a step of the root is worth more than the 0.01 tolerance,
// so only the bisection's own bound ends the search.
TEST(SezioneCircolare, RootSearchEndsWhenTheToleranceIsOutOfReach) {
  double sc, st, scs, x, tau;
  TensioniSezioneCircolareFlessione(1e6, 9e5, 1e6, kN, 1e12, 0.0, 0.0, 1, &sc, &st, &scs, &x, &tau);
  EXPECT_GT(x, 0.0);
  EXPECT_LT(x, 2e6);
  EXPECT_TRUE(std::isfinite(sc));
  TensioniSezioneCircolare(1e6, 9e5, 1e6, kN, 1e12, 1e5, 0.0, 1, &sc, &st, &scs, &x, &tau);
  EXPECT_TRUE(std::isfinite(sc));
}

TEST(SezioneCircolare, ShearModesAndSmallRadius) {
  const double As = 12 * std::numbers::pi;
  double sc, st, scs, x, tau0, tau1, tau2;
  TensioniSezioneCircolareFlessione(30.0, 24.0, As, kN, 1e6, 0.0, 10000.0, 0, &sc, &st, &scs, &x,
                                    &tau0);
  TensioniSezioneCircolareFlessione(30.0, 24.0, As, kN, 1e6, 0.0, 10000.0, 1, &sc, &st, &scs, &x,
                                    &tau1);
  EXPECT_NEAR(tau1, 10000.0 / (std::numbers::pi * 900.0), 1e-12);
  EXPECT_GT(tau0, tau1);  // the elastic peak exceeds the mean
  TensioniSezioneCircolare(30.0, 24.0, As, kN, 2e6, 50000.0, 10000.0, 2, &sc, &st, &scs, &x,
                           &tau2);
  EXPECT_NEAR(tau2, 2.0 * 10000.0 / (kN * As), 1e-12);
  TensioniSezioneCircolare(30.0, 24.0, As, kN, 2e6, 50000.0, 10000.0, 0, &sc, &st, &scs, &x,
                           &tau0);
  EXPECT_TRUE(std::isfinite(tau0));
  EXPECT_GT(tau0, 0.0);

  // A radius too small for any 4 cm chord falls back to the mean shear.
  TensioniSezioneCircolareFlessione(1.5, 1.0, 0.5, kN, 100.0, 0.0, 10.0, 0, &sc, &st, &scs, &x,
                                    &tau0);
  EXPECT_NEAR(tau0, 10.0 / (std::numbers::pi * 2.25), 1e-12);
  TensioniSezioneCircolareFlessione(30.0, 24.0, As, kN, 1e6, 0.0, -10000.0, 0, &sc, &st, &scs,
                                    &x, &tau1);
  TensioniSezioneCircolareFlessione(30.0, 24.0, As, kN, 1e6, 0.0, 10000.0, 0, &sc, &st, &scs, &x,
                                    &tau2);
  EXPECT_EQ(tau1, tau2);
}

}  // namespace test_Analisisezionesimplified
