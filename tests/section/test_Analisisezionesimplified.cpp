#include "section/Analisisezionesimplified.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace test_Analisisezionesimplified {

constexpr double kN = 15.0;
const double kDiametri[2] = {20.0, 20.0};
// R 30, 12 φ20 smeared on a ring of radius 24.
const SEZIONE_ANELLO kPalo{30.0, 24.0, 12 * std::numbers::pi, kN};

const LIMITI_TENSIONI kLimiti{1000.0, 5000.0, 100.0, kN};

TENSIONI_SEZIONE Rettangolo(double M, double N, double V, double A2 = 3 * std::numbers::pi,
                            double A1 = 3 * std::numbers::pi) {
  AnalisiSezioneSimplified s(30.0, 50.0);
  s.SetFerriRettangolo(A2, A1, 5.0, kDiametri);
  return s.CheckTensioniRettangolo(M, N, V, kLimiti);
}

// 30 x 50, 3 φ20 at 5 cm from each face, M = 1e6 kg·cm. By hand:
// 15 x² + 15·9.4248 (x - 5) = 15·9.4248 (45 - x) gives x = 14.2409 cm;
// I = b x³/3 + n A' (x - 5)² + n A (45 - x)², σc = M x / I = 81.513,
// bottom bars 2640.90 in tension, top bars 793.40 in compression.
TEST(SezioneSemplificata, CrackedRectangleInPureBending) {
  const TENSIONI_SEZIONE e = Rettangolo(1e6, 0.0, 0.0);
  ASSERT_EQ(e.ok, 1);
  EXPECT_NEAR(e.sigmaC, 81.5126, 1e-3);
  EXPECT_NEAR(e.sigmaSInf, 2640.896, 1e-2);
  EXPECT_NEAR(e.sigmaSSup, -793.402, 1e-2);
}

// N = 300000 kg with M = 1e5 kg·cm keeps every fibre compressed:
// σ = N / (b h + 2 n A) ± M y / I of the whole homogenised section.
TEST(SezioneSemplificata, WholeSectionReactsUnderLargeAxialForce) {
  const TENSIONI_SEZIONE e = Rettangolo(1e5, 300000.0, 0.0);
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
    const TENSIONI_SEZIONE e = Rettangolo(c.M, c.N, c.V);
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
  TENSIONI_SEZIONE e = s.CheckTensioniPoligono(1e6, 0.0, kLimiti);
  ASSERT_EQ(e.ok, 1);
  EXPECT_NEAR(e.sigmaC, 81.5126, 1e-3);
  EXPECT_NEAR(e.sigmaSInf, 2640.896, 1e-2);
  EXPECT_NEAR(e.sigmaSSup, -793.402, 1e-2);
  EXPECT_EQ(e.tau, 0.0);

  e = s.CheckTensioniPoligono(0.005, 0.005, LIMITI_TENSIONI{0.0, 0.0, 0.0, kN});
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
    const TENSIONI_SEZIONE e =
        c.sezione.CheckTensioniPoligono(1e5, 100.0, LIMITI_TENSIONI{100.0, 100.0, 1.0, kN});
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
TEST(SezioneCircolare, PureBending) {
  const TENSIONI_CIRCOLARI t = TensioniSezioneCircolareFlessione(kPalo, 1e6, 0.0, 1);
  EXPECT_NEAR(t.x, 19.1363, 0.02);
  EXPECT_NEAR(t.sigmaC, 64.2231, 0.064);
  EXPECT_NEAR(t.sigmaSTrazione, 1755.08, 1.8);
  EXPECT_NEAR(t.sigmaSCompressione, 661.30, 0.7);
  EXPECT_EQ(TensioniSezioneCircolare(kPalo, 1e6, 0.0, 0.0, 1).sigmaC, t.sigmaC)
      << "no axial force is pure bending";
}

TEST(SezioneCircolare, EccentricCompressionCrackedAndUncracked) {
  TENSIONI_CIRCOLARI e = TensioniSezioneCircolare(kPalo, 2e6, 50000.0, 0.0, 1);
  EXPECT_NEAR(e.x, 25.7507, 0.03);
  EXPECT_NEAR(e.sigmaC, 127.093, 0.13);
  EXPECT_NEAR(e.sigmaSTrazione, 2091.37, 2.1);
  EXPECT_NEAR(e.sigmaSCompressione, 1462.20, 1.5);

  // Eccentricity inside the core: the homogenised section, no neutral axis.
  const double t = kN * 12 * std::numbers::pi;
  const double A = std::numbers::pi * 900.0 + t;
  const double I = std::numbers::pi * 810000.0 / 4.0 + t * 576.0 / 2.0;
  e = TensioniSezioneCircolare(kPalo, 1e5, 100000.0, 1000.0, 1);
  EXPECT_EQ(e.x, 0.0);
  EXPECT_NEAR(e.sigmaC, 100000.0 / A + 1e5 / I * 30.0, 1e-9);
  EXPECT_NEAR(e.sigmaSTrazione, kN * (100000.0 / A + 1e5 * 24.0 / I), 1e-9);
  EXPECT_NEAR(e.sigmaSCompressione, kN * (100000.0 / A - 1e5 * 24.0 / I), 1e-9);
  EXPECT_NEAR(e.tau, 1000.0 / A, 1e-12);
}

// At R = 1e6 cm a step of the root is worth more than the 0.01 tolerance,
// so only the bisection's own bound ends the search.
TEST(SezioneCircolare, RootSearchEndsWhenTheToleranceIsOutOfReach) {
  const SEZIONE_ANELLO enorme{1e6, 9e5, 1e6, kN};
  const TENSIONI_CIRCOLARI f = TensioniSezioneCircolareFlessione(enorme, 1e12, 0.0, 1);
  EXPECT_GT(f.x, 0.0);
  EXPECT_LT(f.x, 2e6);
  EXPECT_TRUE(std::isfinite(f.sigmaC));
  EXPECT_TRUE(std::isfinite(TensioniSezioneCircolare(enorme, 1e12, 1e5, 0.0, 1).sigmaC));
}

TEST(SezioneCircolare, ShearModesAndSmallRadius) {
  const double As = kPalo.As;
  const double tau0 = TensioniSezioneCircolareFlessione(kPalo, 1e6, 10000.0, 0).tau;
  const double tau1 = TensioniSezioneCircolareFlessione(kPalo, 1e6, 10000.0, 1).tau;
  EXPECT_NEAR(tau1, 10000.0 / (std::numbers::pi * 900.0), 1e-12);
  EXPECT_GT(tau0, tau1);  // the elastic peak exceeds the mean
  EXPECT_NEAR(TensioniSezioneCircolare(kPalo, 2e6, 50000.0, 10000.0, 2).tau,
              2.0 * 10000.0 / (kN * As), 1e-12);
  const double fessurata = TensioniSezioneCircolare(kPalo, 2e6, 50000.0, 10000.0, 0).tau;
  EXPECT_TRUE(std::isfinite(fessurata));
  EXPECT_GT(fessurata, 0.0);

  // A radius too small for any 4 cm chord falls back to the mean shear.
  EXPECT_NEAR(TensioniSezioneCircolareFlessione(SEZIONE_ANELLO{1.5, 1.0, 0.5, kN}, 100.0, 10.0, 0).tau,
              10.0 / (std::numbers::pi * 2.25), 1e-12);
  EXPECT_EQ(TensioniSezioneCircolareFlessione(kPalo, 1e6, -10000.0, 0).tau,
            TensioniSezioneCircolareFlessione(kPalo, 1e6, 10000.0, 0).tau);
}

}  // namespace test_Analisisezionesimplified
