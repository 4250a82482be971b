#include "section/Analisisezionestatolimite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace {

constexpr double kFcd = 0.85 * 0.83 * 300.0 / 1.5;  // 141.1 kg/cm², Rbk 300
constexpr double kFyd = 4500.0 / 1.15;              // 3913.04 kg/cm²
constexpr double kEs = 2100000.0;

// 30 x 50, 20 cm² at 5 cm from the bottom, N = 0. The steel yields below
// -0.01, so the concrete is at εcu: parabola-rectangle block 0.809524·b·x·fcd
// at 0.415966·x from the top. x = 20·fyd / (0.809524·30·fcd) = 22.8385 cm,
// Mu = 20·fyd·(45 - 0.415966·x) = 27782.58 kg·m.
TEST(SezioneStatoLimite, RectangleInPureBendingByHand) {
  double fcd = kFcd;
  AnalisiSezioneRettangolare s(30.0, 50.0, kEs, 20.0, 0.0, &fcd, kFyd, 5.0, 0.0);
  EXPECT_NEAR(s.GetMomentoResistente(0.0), 27782.58, 27782.58 * 5e-4);
  EXPECT_NEAR(s.GetAsseNeutro(), 22.8385, 0.01);
  EXPECT_EQ(fcd, kFcd);
}

// Independent fibre integration (20000 strips) of a pile D 60, 12 φ20 on a
// ring 5 cm + 1 cm inside the edge, along the same pivot path.
TEST(SezioneStatoLimite, CircleAgreesWithFibreIntegration) {
  struct Caso {
    double N, M;
  };
  const Caso casi[] = {{0.0, 30797.59}, {100000.0, 41858.86}, {300000.0, 37252.75}};
  double fcd = kFcd;
  AnalisiSezioneCircolare s(60.0, kEs, 12, 20.0, 0.0, 0.0, &fcd, kFyd, 5.0,
                            AnalisiSezioneCircolare::kPalo, 0.0);
  for (const Caso& c : casi) EXPECT_NEAR(s.GetMomentoResistente(c.N), c.M, c.M * 5e-4) << c.N;
}

// T 100 x 80, flange 20, web 30, 20 cm² at 5 cm from the bottom, N = 0:
// block depth 20·fyd/(fcd·100) = 5.5465 cm stays in the flange, so
// Mu = 20·fyd·(75 - 5.5465/2) = 56525.2 kg·m.
TEST(SezioneStatoLimite, TSectionBlockInTheFlange) {
  double fcd = kFcd;
  AnalisiSezioneTSLU s(100.0, 80.0, 30.0, 20.0, kEs, 20.0, 0.0, &fcd, kFyd, 5.0, 0.0);
  EXPECT_NEAR(s.GetMomentoResistente(0.0), 56525.2, 56525.2 * 5e-4);
}

TEST(SezioneStatoLimite, ForcesOutsideTheSectionGiveNoMoment) {
  double fcd = kFcd;
  AnalisiSezioneRettangolare s(30.0, 50.0, kEs, 10.0, 10.0, &fcd, kFyd, 5.0, 0.0);
  struct Caso {
    const char* nome;
    double N;
  };
  const Caso casi[] = {{"twice the compression limit", 2.0 * s.GetNMax()},
                       {"twice the tension limit", -2.0 * 20.0 * kFyd}};
  for (const Caso& c : casi) {
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(s.GetMomentoResistente(c.N), 0.0) << c.nome;
    EXPECT_EQ(s.GetAsseNeutro(), 0.0) << c.nome;
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2)) << c.nome;
  }
  double zero = kFcd;
  AnalisiSezioneRettangolare vuota(0.0, 0.0, kEs, 0.0, 0.0, &zero, kFyd, 5.0, 0.0);
  EXPECT_EQ(vuota.GetMomentoResistente(1000.0), 0.0);
}

// ---------------------------------------------------------------- domains

std::vector<PuntoNM> Rettangolo(double A1, double A2, const FATTORI_DOMINIO& f, int count = 16) {
  std::vector<PuntoNM> p(2 * count);
  EXPECT_EQ(BuildDominioRettangolare(30.0, 50.0, A1, A2, 300.0, 4500.0, count, p.data(), f, 5.0,
                                     nullptr),
            1);
  return p;
}

TEST(DominioNM, SymmetricRectangleIsSymmetricInM) {
  const int count = 16;
  const std::vector<PuntoNM> p = Rettangolo(10.0, 10.0, FATTORI_DOMINIO{}, count);
  ASSERT_EQ(p.size(), 32u);
  const double Nmax = 1500.0 * kFcd / 1.25 + 20.0 * kFyd;
  const double passo = Nmax / (count - 1);
  EXPECT_NEAR(p[0].N, -20.0 * kFyd, 1e-6);
  EXPECT_NEAR(p[0].M, 0.0, 1e-9);
  EXPECT_EQ(p[1].N, 0.0);
  EXPECT_NEAR(p[2].N, 2.0 * passo, 1e-6);  // N = one step is never used
  EXPECT_NEAR(p[count - 1].N, Nmax, 1e-6);
  EXPECT_GT(p[1].M, 0.0);
  for (int i = 0; i < count; ++i) {
    EXPECT_NEAR(p[2 * count - 1 - i].N, p[i].N, 1e-6) << i;
    EXPECT_NEAR(p[2 * count - 1 - i].M, -p[i].M, 1e-6) << i;
  }
}

TEST(DominioNM, AsymmetricRectangleHasMomentsAtTheAxialLimits) {
  const int count = 16;
  const std::vector<PuntoNM> p = Rettangolo(20.0, 5.0, FATTORI_DOMINIO{}, count);
  const double braccio = 15.0 * kFyd * 20.0 / 100.0;  // (A1 - A2) fyd (h/2 - c)
  EXPECT_NEAR(p[0].M, braccio, 1e-6);
  EXPECT_NEAR(p[count - 1].M, -braccio, 1e-6);
  // The two halves meet at the axial limits: the outline closes.
  EXPECT_NEAR(p[count].M, p[count - 1].M, 1e-6);
  EXPECT_NEAR(p[2 * count - 1].M, p[0].M, 1e-6);
}

TEST(DominioNM, ExceptionalFactorsAndConfinementEnlargeTheDomain) {
  const int count = 16;
  const std::vector<PuntoNM> base = Rettangolo(10.0, 10.0, FATTORI_DOMINIO{}, count);
  FATTORI_DOMINIO eccezionale;
  eccezionale.gammaC = eccezionale.gammaS = 1.0;
  const std::vector<PuntoNM> ecc = Rettangolo(10.0, 10.0, eccezionale, count);
  EXPECT_GT(ecc[count - 1].N, base[count - 1].N);
  EXPECT_GT(ecc[1].M, base[1].M);

  FATTORI_DOMINIO confinato;
  confinato.rapportoConfinamento = 0.01;
  double fcd = 0;
  std::vector<PuntoNM> p(2 * count);
  BuildDominioRettangolare(30.0, 50.0, 10.0, 10.0, 300.0, 4500.0, count, p.data(), confinato, 5.0,
                           &fcd);
  const double K = 1.0 + 0.01 * kFyd / kFcd;
  EXPECT_NEAR(fcd, K * kFcd, 1e-9);
  EXPECT_NEAR(p[count - 1].N - 20.0 * kFyd, K * (base[count - 1].N - 20.0 * kFyd), 1e-6);
}

TEST(DominioNM, FactorsComeFromTheCheckMethod) {
  const METODO_VERIFICA metodo;
  const FATTORI_DOMINIO ordinario = FattoriDominio(metodo, -1, 0.0);
  EXPECT_EQ(ordinario.gammaC, 1.5);
  EXPECT_EQ(ordinario.gammaS, 1.15);
  EXPECT_EQ(ordinario.fckSuRck, 0.83);
  const FATTORI_DOMINIO eccezionale =
      FattoriDominio(metodo, TIPO_COMBINAZIONE_ECCEZIONALE, 0.02);
  EXPECT_EQ(eccezionale.gammaC, 1.0);
  EXPECT_EQ(eccezionale.gammaS, 1.0);
  EXPECT_EQ(eccezionale.alfaCC, 0.85);
  EXPECT_EQ(eccezionale.rapportoConfinamento, 0.02);
}

TEST(DominioNM, CircleAndTubeDomainsAreClosedAndFinite) {
  const int count = 16;
  std::vector<PuntoNM> palo(2 * count), tubo(2 * count);
  ASSERT_EQ(BuildDominioCircolare(0, 60.0, 12, 20.0, 0.0, count, palo.data(), FATTORI_DOMINIO{},
                                  300.0, 4500.0, 5.0, nullptr),
            1);
  ASSERT_EQ(BuildDominioCircolare(1, 20.0, 0, 88.8, 8.8, count, tubo.data(), FATTORI_DOMINIO{},
                                  300.0, 3550.0, (20.0 - 8.88) / 2.0, nullptr),
            1);
  EXPECT_NEAR(palo[1].M, 30797.59, 30797.59 * 5e-4);
  for (const auto* d : {&palo, &tubo})
    for (int i = 0; i < count; ++i) {
      EXPECT_TRUE(std::isfinite((*d)[i].M)) << i;
      EXPECT_NEAR((*d)[2 * count - 1 - i].M, -(*d)[i].M, 1e-9) << i;
    }
  // The tube: 60 elements of π (88.8 - 8.8) 8.8 / 100 / 60 cm² in all.
  EXPECT_NEAR(tubo[0].N, -M_PI * 80.0 * 8.8 / 100.0 * 3550.0 / 1.15, 1e-6);
  EXPECT_GT(tubo[1].M, 0.0);
}

TEST(DominioNM, TDomainStartsAtZeroAxialForce) {
  const int count = 16;
  std::vector<PuntoNM> p(2 * count);
  ASSERT_EQ(BuildDominioT(100.0, 80.0, 30.0, 20.0, 20.0, 0.0, count, p.data(), 0,
                          FATTORI_DOMINIO{}, 300.0, 4500.0, 5.0, nullptr),
            1);
  EXPECT_EQ(p[0].N, 0.0);
  EXPECT_NEAR(p[0].M, 56525.2, 56525.2 * 5e-4);
  EXPECT_EQ(p[2 * count - 1].N, 0.0);
  // Bent the other way the flange is in tension with no steel there: the
  // web alone can hardly resist.
  EXPECT_LT(std::fabs(p[2 * count - 1].M), std::fabs(p[0].M));
}

TEST(DominioNM, RefusesTooFewPoints) {
  PuntoNM p[2] = {{7.0, 7.0}, {7.0, 7.0}};
  EXPECT_EQ(BuildDominioRettangolare(30, 50, 10, 10, 300, 4500, 1, p, FATTORI_DOMINIO{}, 5, nullptr),
            0);
  EXPECT_EQ(p[0].N, 7.0);
  EXPECT_EQ(BuildDominioT(100, 80, 30, 20, 10, 10, 16, nullptr, 0, FATTORI_DOMINIO{}, 300, 4500, 5,
                          nullptr),
            0);
}

}  // namespace
