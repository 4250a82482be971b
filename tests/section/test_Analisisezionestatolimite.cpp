#include "section/Analisisezionestatolimite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ProgettoProva.h"
#include "tests/common/TempoCpu.h"

namespace test_Analisisezionestatolimite {

using prova::kFcd;  // 141.1 kg/cm², Rbk 300
using prova::kFyd;  // 3913.04 kg/cm²
const MATERIALI_DOMINIO kMateriali{kFcd, kFyd, 0.0};

// 30 x 50, 20 cm² at 5 cm from the bottom, N = 0. The steel yields below
// -0.01, so the concrete is at εcu: parabola-rectangle block 0.809524·b·x·fcd
// at 0.415966·x from the top. x = 20·fyd / (0.809524·30·fcd) = 22.8385 cm,
// Mu = 20·fyd·(45 - 0.415966·x) = 27782.58 kg·m.
TEST(SezioneStatoLimite, RectangleInPureBendingByHand) {
  AnalisiSezioneRettangolare s({30.0, 50.0, 20.0, 0.0, 5.0}, kMateriali);
  EXPECT_NEAR(s.GetMomentoResistente(0.0), 27782.58, 27782.58 * 5e-4);
  EXPECT_NEAR(s.GetAsseNeutro(), 22.8385, 0.01);
  EXPECT_EQ(s.GetFcd(), kFcd);
}

// Independent fibre integration (20000 strips) of a pile D 60, 12 φ20 on a
// ring 5 cm + 1 cm inside the edge, along the same pivot path.
TEST(SezioneStatoLimite, CircleAgreesWithFibreIntegration) {
  struct Caso {
    double N, M;
  };
  const Caso casi[] = {{0.0, 30797.59}, {100000.0, 41858.86}, {300000.0, 37252.75}};
  AnalisiSezioneCircolare s({0, 60.0, 12, 20.0, 0.0, 5.0}, kMateriali);
  for (const Caso& c : casi) EXPECT_NEAR(s.GetMomentoResistente(c.N), c.M, c.M * 5e-4) << c.N;
}

// T 100 x 80, flange 20, web 30, 20 cm² at 5 cm from the bottom, N = 0:
// block depth 20·fyd/(fcd·100) = 5.5465 cm stays in the flange, so
// Mu = 20·fyd·(75 - 5.5465/2) = 56525.2 kg·m.
TEST(SezioneStatoLimite, TSectionBlockInTheFlange) {
  AnalisiSezioneTSLU s({100.0, 80.0, 30.0, 20.0, 20.0, 0.0, 5.0}, kMateriali);
  EXPECT_NEAR(s.GetMomentoResistente(0.0), 56525.2, 56525.2 * 5e-4);
}

// With the neutral axis below the section (x >= H) the block depth is
// H (x - 0.8 H) / (x - 0.75 H), not 0.8 x. Same T with 10 cm² at 5 cm from
// the bottom, concrete at εcu: at x = 100 the block is 72 cm deep (3560 cm²,
// 502316 kg) and the bars, at εs = 0.0035·(1 - 75/100) = 0.000875, carry
// 18375 kg: N = 520691 kg. About yG = 51.0526: the flange 282200 kg at
// 70 cm, the web 220116 kg at 34 cm, the bars at 5 cm give 7471.73 kg·m.
TEST(SezioneStatoLimite, TSectionBlockDepthBelowTheSection) {
  AnalisiSezioneTSLU s({100.0, 80.0, 30.0, 20.0, 10.0, 0.0, 5.0}, kMateriali);
  EXPECT_NEAR(s.GetMomentoResistente(520691.0), 7471.73, 7471.73 * 1e-3);
  EXPECT_NEAR(s.GetAsseNeutro(), 100.0, 0.01);
}

TEST(SezioneStatoLimite, ForcesOutsideTheSectionGiveNoMoment) {
  AnalisiSezioneRettangolare s({30.0, 50.0, 10.0, 10.0, 5.0}, kMateriali);
  struct Caso {
    const char* nome;
    double N;
  };
  const Caso casi[] = {{"twice the compression limit", 2.0 * s.GetNMax()},
                       {"twice the tension limit", -2.0 * 20.0 * kFyd}};
  for (const Caso& c : casi) {
    double momento = -1.0;
    EXPECT_LT(SecondiCpu([&] { momento = s.GetMomentoResistente(c.N); }), 2.0) << c.nome;
    EXPECT_EQ(momento, 0.0) << c.nome;
    EXPECT_EQ(s.GetAsseNeutro(), 0.0) << c.nome;
  }
  AnalisiSezioneRettangolare vuota({0.0, 0.0, 0.0, 0.0, 5.0}, kMateriali);
  EXPECT_EQ(vuota.GetMomentoResistente(1000.0), 0.0);
}

// ---------------------------------------------------------------- domains

std::vector<PuntoNM> Rettangolo(double A1, double A2, const MATERIALI_DOMINIO& m = kMateriali,
                                int count = 16) {
  return BuildDominioRettangolare({30.0, 50.0, A1, A2, 5.0}, m, count).punti;
}

TEST(DominioNM, SymmetricRectangleIsSymmetricInM) {
  const int count = 16;
  const std::vector<PuntoNM> p = Rettangolo(10.0, 10.0);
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
  const std::vector<PuntoNM> p = Rettangolo(20.0, 5.0);
  const double braccio = 15.0 * kFyd * 20.0 / 100.0;  // (A1 - A2) fyd (h/2 - c)
  EXPECT_NEAR(p[0].M, braccio, 1e-6);
  EXPECT_NEAR(p[count - 1].M, -braccio, 1e-6);
  // The two halves meet at the axial limits: the outline closes.
  EXPECT_NEAR(p[count].M, p[count - 1].M, 1e-6);
  EXPECT_NEAR(p[2 * count - 1].M, p[0].M, 1e-6);
}

TEST(DominioNM, ExceptionalFactorsAndConfinementEnlargeTheDomain) {
  const int count = 16;
  const std::vector<PuntoNM> base = Rettangolo(10.0, 10.0);
  const MATERIALI_DOMINIO eccezionale{kFcd * 1.5, kFyd * 1.15, 0.0};
  const std::vector<PuntoNM> ecc = Rettangolo(10.0, 10.0, eccezionale);
  EXPECT_GT(ecc[count - 1].N, base[count - 1].N);
  EXPECT_GT(ecc[1].M, base[1].M);

  const DOMINIO_NM d =
      BuildDominioRettangolare({30.0, 50.0, 10.0, 10.0, 5.0}, {kFcd, kFyd, 0.01}, count);
  const std::vector<PuntoNM>& p = d.punti;
  const double K = 1.0 + 0.01 * kFyd / kFcd;
  EXPECT_NEAR(d.fcd, K * kFcd, 1e-9);
  EXPECT_NEAR(p[count - 1].N - 20.0 * kFyd, K * (base[count - 1].N - 20.0 * kFyd), 1e-6);
}

TEST(DominioNM, CircleAndTubeDomainsAreClosedAndFinite) {
  const int count = 16;
  const std::vector<PuntoNM> palo =
      BuildDominioCircolare({0, 60.0, 12, 20.0, 0.0, 5.0}, kMateriali, count).punti;
  const std::vector<PuntoNM> tubo = BuildDominioCircolare(
      {1, 20.0, 0, 88.8, 8.8, (20.0 - 8.88) / 2.0}, {kFcd, 3550.0 / 1.15, 0.0}, count).punti;
  ASSERT_EQ(palo.size(), 32u);
  ASSERT_EQ(tubo.size(), 32u);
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
  const std::vector<PuntoNM> p =
      BuildDominioT({100.0, 80.0, 30.0, 20.0, 20.0, 0.0, 5.0}, kMateriali, count, 0).punti;
  ASSERT_EQ(p.size(), 32u);
  EXPECT_EQ(p[0].N, 0.0);
  EXPECT_NEAR(p[0].M, 56525.2, 56525.2 * 5e-4);
  EXPECT_EQ(p[2 * count - 1].N, 0.0);
  // Bent the other way the flange is in tension with no steel there: the
  // web alone can hardly resist.
  EXPECT_LT(std::fabs(p[2 * count - 1].M), std::fabs(p[0].M));
}

TEST(DominioNM, RefusesTooFewPoints) {
  EXPECT_TRUE(BuildDominioRettangolare({30, 50, 10, 10, 5}, kMateriali, 1).punti.empty());
  EXPECT_TRUE(BuildDominioCircolare({0, 60, 12, 20, 0, 5}, kMateriali, 0).punti.empty());
  EXPECT_TRUE(BuildDominioT({100, 80, 30, 20, 10, 10, 5}, kMateriali, -3, 0).punti.empty());
}

// ---------------------------------------------------------------- from the project

using DominioProgetto = prova::ProgettoProva;

// A 100 cm strip 50 cm thick, 5 φ20 on face 2 (15.708 cm², 4 cm from the
// bottom), none on face 1. Ends: -As·fyd = -61465.94 kg and
// Ac·fcd/1.25 + As·fyd = 625865.94 kg, with the moment of the one-sided steel
// As·fyd·(h/2 - c) = 12907.85 kg·m. At N = 0 the stress block gives
// x = As·fyd/(0.8·b·fcd) = 5.445 cm and MRd = As·fyd·(d - 0.4x) = 26935.5
// kg·m. The parabola-rectangle law (steel at its -1% pivot) puts the
// concrete resultant a little deeper, so MRd lies a fraction of a percent
// below.
TEST_F(DominioProgetto, StripByHand) {
  Setto(0.5);
  UnTratto(0, 20.0, 5, 20.0);
  const int count = 16;
  const DOMINIO_NM d = BuildDominioSetto(0, count, -1);
  const std::vector<PuntoNM>& p = d.punti;
  ASSERT_EQ(p.size(), 32u);
  EXPECT_NEAR(p[0].N, -61465.94, 0.01);
  EXPECT_NEAR(p[0].M, 12907.85, 0.01);
  EXPECT_NEAR(p[count - 1].N, 625865.94, 0.01);
  EXPECT_NEAR(p[count - 1].M, -12907.85, 0.01);
  EXPECT_EQ(p[1].N, 0.0);
  EXPECT_LT(p[1].M, 26935.5);
  EXPECT_GT(p[1].M, 26935.5 * 0.99);
  EXPECT_NEAR(d.fcd, kFcd, 1e-9);
}

// Pile D 80, 12 φ24, the ring kept from the edge by the cover, the stirrup
// option and half the bar.
TEST_F(DominioProgetto, PileByHand) {
  Pali(80.0, 10);
  OpzioniArmature.copriferro = 3.0;  // ring at 40 - (3 + 1) - 1.2 = 34.8 cm
  UnTratto(12, 24.0, 0, 0.0);
  const int count = 16;
  const std::vector<PuntoNM> p = BuildDominioPalo(0, count, -1).punti;
  ASSERT_EQ(p.size(), 32u);
  // As = 12·π·2.4²/4 = 54.287 cm².
  EXPECT_NEAR(p[0].N, -212426.30, 0.01);
  EXPECT_NEAR(p[count - 1].N, 779823.07, 0.01);
  // Fibre integration (20000 strips) of the same section at N = 0.
  EXPECT_NEAR(p[1].M, 63578.2, 63578.2 * 5e-4);
  EXPECT_NEAR(p[2 * count - 2].M, -p[1].M, 1e-9);
}

// The Kent-Park law confines a pile too. D 60, stirrups φ10 every 10 cm,
// cover 4: the core inside the stirrups has radius 27, its perimeter at the
// stirrups' axis 2π·26.5, so ρ = 2π·26.5·0.7854/(10·π·27²) = 0.00571 (the
// model's 64-gon a hair less). fcd grows by K = 1 + ρ fyd/fcd and so does
// the concrete part of the compression end Ac fcd/1.25.
TEST_F(DominioProgetto, ConfinedPile) {
  Pali(60.0, 10);
  UnTratto(12, 20.0, 0, 0.0, 2, 10.0, 10.0);
  const DOMINIO_NM base = BuildDominioPalo(0, 16, -1);
  Materiali.diagramma = DIAGRAMMA_KENT_PARK;
  const double rho = ArmaturaParatia.GetRapportoConfinamento(0);
  EXPECT_NEAR(rho, 0.00571, 0.00571 * 0.01);
  const DOMINIO_NM d = BuildDominioPalo(0, 16, -1);
  const double K = 1.0 + rho * kFyd / kFcd;
  EXPECT_NEAR(d.fcd, K * kFcd, 1e-9);
  const double Ac = M_PI * 900.0, As = 12.0 * M_PI;
  EXPECT_NEAR(d.punti[15].N, Ac * K * kFcd / 1.25 + As * kFyd, 1e-6);
  EXPECT_GT(d.punti[1].M, base.punti[1].M);
  EXPECT_NEAR(BuildDominioPalo(-1, 16, -1).fcd, kFcd, 1e-9) << "no stretch: no confinement";
}

// The micropile tube in its borehole and one T element.
TEST_F(DominioProgetto, TubeAndTElement) {
  Tipologia.tipo = PARATIA_MICROPALI;
  Tipologia.diametro = 20.0;
  std::vector<PuntoNM> p = BuildDominioPalo(0, 16, -1).punti;
  ASSERT_EQ(p.size(), 32u);
  EXPECT_NEAR(p[0].N, -86544.05, 0.01);  // π·80·8.8/100 cm² at fyd

  Tipologia.tipo = PARATIA_T;
  Tipologia.larghezzaAla = 100.0;
  Tipologia.altezzaT = 80.0;
  Tipologia.spessoreAnima = 30.0;
  Tipologia.spessoreAla = 20.0;
  OpzioniArmature.copriferro = 5.0;
  UnTratto(0, 20.0, 4, 20.0);
  p = BuildDominioSezioneT(0, 16, -1).punti;
  ASSERT_EQ(p.size(), 32u);
  // Block depth 4·π·fyd/(fcd·100) = 3.485 cm in the flange:
  // Mu = 49172.75·(75 - 3.485/2) = 36022.74 kg·m.
  EXPECT_EQ(p[0].N, 0.0);
  EXPECT_NEAR(p[0].M, 36022.74, 36022.74 * 5e-4);
  // A flange as thick as the section is high leaves a folded outline: no domain.
  Tipologia.spessoreAla = 80.0;
  EXPECT_TRUE(BuildDominioSezioneT(0, 16, -1).punti.empty());
}

TEST_F(DominioProgetto, RefusedWithoutStoring) {
  struct Caso {
    const char* nome;
    DOMINIO_NM (*builder)(int, int, std::int32_t);
    int tratto;
    int count;
  };
  Setto(0.5);
  UnTratto(5, 20.0, 5, 20.0);
  ArmaturaParatia.valoriVerifica[0] = -7.0;
  const Caso casi[] = {
      {"pile builder on a diaphragm", BuildDominioPalo, 0, 16},
      {"T builder on a diaphragm", BuildDominioSezioneT, 0, 16},
      {"stretch past the slots", BuildDominioSetto, 3, 16},
      {"stretch before the first", BuildDominioSetto, -2, 16},
      {"too few points", BuildDominioSetto, 0, 1},
  };
  for (const Caso& c : casi) EXPECT_TRUE(c.builder(c.tratto, c.count, -1).punti.empty()) << c.nome;
  // Without a stretch the first stretch's bars serve.
  const DOMINIO_NM d = BuildDominioSetto(-1, 16, -1);
  ASSERT_EQ(d.punti.size(), 32u);
  EXPECT_NEAR(d.punti[0].N, -10.0 * M_PI * kFyd, 1e-6);
  EXPECT_EQ(ArmaturaParatia.valoriVerifica[0], -7.0) << "the builders store nothing";
}

// The Kent-Park law confines the concrete by the stirrups: a larger
// compression end; the exceptional combination drops the material factors.
TEST_F(DominioProgetto, ConfinementAndExceptionalEnlargeTheStrip) {
  Setto(0.5);
  UnTratto(5, 20.0, 5, 20.0, 2, 12.0, 10.0);
  const DOMINIO_NM base = BuildDominioSetto(0, 16, -1);
  const DOMINIO_NM speciale = BuildDominioSetto(0, 16, TIPO_COMBINAZIONE_ECCEZIONALE);
  EXPECT_NEAR(speciale.punti[0].N, -10.0 * M_PI * 4500.0, 1e-6);
  EXPECT_NEAR(speciale.fcd, kFcd * 1.5, 1e-9);
  Materiali.diagramma = DIAGRAMMA_KENT_PARK;
  const DOMINIO_NM confinato = BuildDominioSetto(0, 16, -1);
  EXPECT_GT(confinato.fcd, kFcd);
  EXPECT_GT(confinato.punti[15].N, base.punti[15].N);
}

}  // namespace test_Analisisezionestatolimite
