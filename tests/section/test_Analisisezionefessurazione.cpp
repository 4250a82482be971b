#include "section/Analisisezionefessurazione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "section/Analisisezione.h"
#include "tests/common/TempoCpu.h"

namespace test_Analisisezionefessurazione {

constexpr double kEc = 300000.0;
constexpr double kEs = 2100000.0;
constexpr double kN = 15.0;
constexpr double kFctd = 3.0;

MATERIALE_SEZIONE Calcestruzzo(int trazione) {
  MATERIALE_SEZIONE m;
  m.trazione = trazione;
  m.Ec = kEc;
  m.Es = kEs;
  m.n = kN;
  m.fctm = 30.0;
  m.fctd = kFctd;
  return m;
}

FERRO_SEZIONE Ferro(double x, double y, double phi) {
  FERRO_SEZIONE f;
  f.posizione = cPoint2D(x, y);
  f.diametro = phi;
  return f;
}

double Area(double phi) { return std::numbers::pi / 4.0 * (phi / 10.0) * (phi / 10.0); }

// 30 x 50, 2 + 2 φ16 at 5 cm from the faces; cracked unless told otherwise.
void FerriSimmetrici(AnalisiSezione& s) {
  const FERRO_SEZIONE f[] = {Ferro(5, 5, 16), Ferro(25, 5, 16), Ferro(5, 45, 16),
                             Ferro(25, 45, 16)};
  s.SetFerri(4, f);
  s.SetFattoreTrazione(1.0);
}

// 30 x 100, one row of 5 φ16 at 5 cm from the bottom, 5 cm apart.
void FerriInferiori(AnalisiSezione& s) {
  const FERRO_SEZIONE f[] = {Ferro(5, 5, 16), Ferro(10, 5, 16), Ferro(15, 5, 16),
                             Ferro(20, 5, 16), Ferro(25, 5, 16)};
  s.SetFerri(5, f);
  s.SetFattoreTrazione(1.0);
}

// ---------------------------------------------------------------- cracking actions

// Without axial force the cracking moment follows by proportion from the
// uncracked state: I = 30·50³/12 + 15·4·2.0106·20² = 360754.9 cm⁴, so
// M = 1000 kg·m gives 6.92992 kg/cm² at the bottom and cracking at fctd = 3
// needs 432.905 kg·m.
TEST(AnalisiFessurazione, CrackingMomentByProportionWithoutAxialForce) {
  const MATERIALE_SEZIONE m = Calcestruzzo(0);
  AnalisiSezione s(30.0, 50.0, &m);
  FerriSimmetrici(s);
  const double I = 30.0 * 50.0 * 50.0 * 50.0 / 12.0 + kN * 4 * Area(16) * 400.0;
  const double Mcr = kFctd / (1e5 * 25.0 / I) * 1000.0;
  for (double M : {1000.0, 200.0}) {
    const DATI_FESSURAZIONE d = s.AnalisiFessurazione(cPoint3D(0, M, 0), 0, 1, -1);
    EXPECT_NEAR(d.azioniFessurazione.y, Mcr, 1e-3) << M;
    EXPECT_LT(d.sigmaSr, 0.0) << M;
    EXPECT_GT(d.areaEfficace, 0.0) << M;
  }
  // The polygon's own switch is back after the call.
  EXPECT_EQ(s.GetMateriale(0)->trazione, 0);
}

// With an axial force the search walks the load path until the least
// compressed fibre of the uncracked section reaches -σt.
TEST(AnalisiFessurazione, LoadPathSearchStopsAtTheCrackingStress) {
  struct Caso {
    const char* nome;
    cPoint3D azioni;
  };
  const Caso casi[] = {
      {"compression, not yet cracked", {0, 2000.0, 20000.0}},
      {"compression, already cracked", {0, 8000.0, 20000.0}},
      {"tension, not yet cracked", {0, 100.0, -1000.0}},
  };
  for (const Caso& c : casi) {
    const MATERIALE_SEZIONE m = Calcestruzzo(0);
    AnalisiSezione s(30.0, 50.0, &m);
    FerriSimmetrici(s);
    const DATI_FESSURAZIONE d = s.AnalisiFessurazione(c.azioni, 0, 1, 2.0);
    ASSERT_NE(d.azioniFessurazione.y, 0.0) << c.nome;

    const MATERIALE_SEZIONE intero = Calcestruzzo(1);
    AnalisiSezione u(30.0, 50.0, &intero);
    FerriSimmetrici(u);
    const RISULTATO_ELASTICO r = u.StatoElastico(d.azioniFessurazione);
    ASSERT_EQ(r.valido, 1) << c.nome;
    EXPECT_NEAR(r.sigmaCMin, -2.0, 0.01) << c.nome;
  }
}

// A compressed section whose path never reaches tension must end, and say
// "not cracked" with the all-zero record.
TEST(AnalisiFessurazione, PathThatNeverCracksEndsNotCracked) {
  struct Caso {
    const char* nome;
    cPoint3D azioni;
  };
  const Caso casi[] = {
      {"pure compression", {0, 0, 100000.0}},
      {"eccentricity inside the core", {0, 1.0, 1e6}},
  };
  for (const Caso& c : casi) {
    const MATERIALE_SEZIONE m = Calcestruzzo(0);
    AnalisiSezione s(30.0, 50.0, &m);
    FerriSimmetrici(s);
    DATI_FESSURAZIONE d;
    EXPECT_LT(SecondiCpu([&] { d = s.AnalisiFessurazione(c.azioni, 0, 1, -1); }), 5.0) << c.nome;
    const DATI_FESSURAZIONE zero;
    EXPECT_EQ(std::memcmp(&d.azioniFessurazione, &zero.azioniFessurazione, sizeof(cPoint3D)), 0)
        << c.nome;
    EXPECT_EQ(d.areaEfficace, 0.0) << c.nome;
    EXPECT_EQ(s.GetMateriale(0)->trazione, 0) << c.nome;
    const RISULTATO_FESSURE w = s.AperturaFessure(2000.0, 1.0, d, c.azioni, 0, 1);
    EXPECT_EQ(w.calcolato, 0) << c.nome;
    EXPECT_EQ(w.wk, 0.0) << c.nome;
  }
}

// Regression: a section cracked under a large compression and a larger
// moment. Uncracked (A = 1620.6 cm², I = 360754.9 cm⁴), N = 200 t and
// M = 25 t·m give σmin = 123.41 - 173.25 = -49.84 kg/cm². Stepping the moment
// by 1000 kg·m while N grew by a tenth never reached tension, so the node
// came out "not cracked" with no width. Scaled along its own path the
// section cracks at 2/49.84 of the actions.
TEST(AnalisiFessurazione, CrackedUnderLargeAxialForceIsCracked) {
  const MATERIALE_SEZIONE m = Calcestruzzo(0);
  AnalisiSezione s(30.0, 50.0, &m);
  FerriSimmetrici(s);
  const cPoint3D azioni(0, 25000.0, 200000.0);
  const DATI_FESSURAZIONE d = s.AnalisiFessurazione(azioni, 0, 1, 2.0);
  const double A = 1500.0 + kN * 4 * Area(16);
  const double I = 30.0 * 50.0 * 50.0 * 50.0 / 12.0 + kN * 4 * Area(16) * 400.0;
  const double sigmaMin = 200000.0 / A - 2500000.0 * 25.0 / I;
  ASSERT_LT(sigmaMin, -2.0);
  EXPECT_NEAR(d.azioniFessurazione.y, 25000.0 * 2.0 / -sigmaMin, 0.5);
  EXPECT_NEAR(d.azioniFessurazione.z, 200000.0 * 2.0 / -sigmaMin, 5.0);
  EXPECT_LT(d.sigmaSr, 0.0);
  const RISULTATO_FESSURE w = s.AperturaFessure(1500.0, 1.0, d, azioni, 0, 1);
  EXPECT_EQ(w.calcolato, 1);
  EXPECT_GT(w.wk, 0.0);
}

// ---------------------------------------------------------------- effective area

// 30 x 100 with the cracked neutral axis 26.28 cm below the top, so the
// tension depth is h = 73.72 cm; the bars lie 5 cm above the tension face.
// Rule 1: min(2.5·5, h/3) = 12.5 cm from the face, Ac,eff = 30·12.5.
// Rule 0: the bar zone (5 cm) plus 7.5·1.6 cm = 17 cm, Ac,eff = 30·17.
TEST(AreaEfficace, RectangleWithOneBarRow) {
  struct Caso {
    const char* nome;
    int regola;
    double profondita;  // of the effective area from the tension face, cm
  };
  const Caso casi[] = {{"third of the depth, 2.5 bar zones", 1, 12.5},
                       {"half depth, 7.5 diameters", 0, 17.0}};
  for (const Caso& c : casi) {
    const MATERIALE_SEZIONE m = Calcestruzzo(0);
    AnalisiSezione s(30.0, 100.0, &m);
    FerriInferiori(s);
    const DATI_FESSURAZIONE d = s.AnalisiFessurazione(cPoint3D(0, 3000.0, 0), c.regola, 1, -1);
    EXPECT_NEAR(d.areaEfficace, 30.0 * c.profondita, 1e-6) << c.nome;
    EXPECT_NEAR(d.retta[0].y, c.profondita, 1e-9) << c.nome;
    EXPECT_NEAR(d.retta[1].y, c.profondita, 1e-9) << c.nome;
    EXPECT_NEAR(d.areaFerriEfficace, 5 * Area(16), 1e-9) << c.nome;
    EXPECT_NEAR(d.areaFerri, 5 * Area(16), 1e-9) << c.nome;
    EXPECT_NEAR(d.diametroMedio, 16.0, 1e-9) << c.nome;
    EXPECT_NEAR(d.copriferro, (5.0 - 0.8) * 10.0, 1e-9) << c.nome;
    EXPECT_NEAR(d.spaziatura, 5.0, 1e-9) << c.nome;
  }
}

// ---------------------------------------------------------------- crack width

DATI_FESSURAZIONE DatiManuali() {
  DATI_FESSURAZIONE d;
  d.azioniFessurazione = cPoint3D(0, 1000.0, 0);
  d.sigmaSr = -1000.0;
  d.diametroMedio = 16.0;
  d.areaFerriEfficace = 2.0;
  d.areaEfficace = 100.0;  // ρ = 0.02
  d.copriferro = 40.0;
  d.spaziatura = 15.0;
  return d;
}

// σs = 2000, σsr = 1000, Es = 2.1e6, Ec = 3e5, fctm = 30, improved bond, bending.
// Method 0: s = min(14·16, 150) = 150 mm, sr = 2(40 + 15) + 0.4·0.125·16/0.02
// = 150 mm, εsm = 2000/Es·(1 - 0.5·0.25) = 8.3333e-4, wk = 1.7·sr·εsm.
// Methods 1, 2: sr = 0.8·0.5·0.425·16/0.02 + 3.4·40 = 272 mm (÷1.7 for 2),
// εsm = (2000 - 0.4·1500·(1 + 7·0.02))/Es = 6.2667e-4, wk = 272·εsm.
TEST(AperturaFessure, HandCheckedWidths) {
  struct Caso {
    const char* nome;
    int metodo;
    int aderenza;
    double v;
    double sigmaS;
    double sr, epsSm, wk;
  };
  const double e0 = 2000.0 / kEs * 0.875;
  const double e1 = (2000.0 - 0.4 * 1500.0 * 1.14) / kEs;
  const Caso casi[] = {
      {"method 0", 0, 1, 1.0, -2000.0, 150.0, e0, 1.7 * 150.0 * e0},
      {"method 1", 1, 1, 1.0, 2000.0, 272.0, e1, 272.0 * e1},
      {"method 2 reports the mean spacing", 2, 1, 1.0, 2000.0, 160.0, e1, 272.0 * e1},
      {"method 0, smooth bars in tension", 0, 0, -1.0, 2000.0,
       2.0 * 55.0 + 0.8 * 0.25 * 16.0 / 0.02, 2000.0 / kEs * (1.0 - 0.5 * 0.5 * 0.25),
       1.7 * (110.0 + 160.0) * 2000.0 / kEs * (1.0 - 0.5 * 0.5 * 0.25)},
      {"method 0 lower bound", 0, 1, 1.0, 200.0, 150.0, 0.4 * 200.0 / kEs,
       1.7 * 150.0 * 0.4 * 200.0 / kEs},
      {"method 1 lower bound", 1, 1, 1.0, 500.0, 272.0, 0.6 * 500.0 / kEs,
       272.0 * 0.6 * 500.0 / kEs},
      {"unknown method", 3, 1, 1.0, 2000.0, 0.0, 0.0, 0.0},
  };
  const MATERIALE_SEZIONE m = Calcestruzzo(0);
  const AnalisiSezione s(30.0, 50.0, &m);
  for (const Caso& c : casi) {
    const RISULTATO_FESSURE r =
        s.AperturaFessure(c.sigmaS, c.v, DatiManuali(), cPoint3D(0, 2000.0, 0), c.metodo, c.aderenza);
    EXPECT_EQ(r.calcolato, 1) << c.nome;
    EXPECT_NEAR(r.sr, c.sr, 1e-9) << c.nome;
    EXPECT_NEAR(r.epsSm, c.epsSm, 1e-12) << c.nome;
    EXPECT_NEAR(r.wk, c.wk, 1e-9) << c.nome;
  }
}

TEST(AperturaFessure, NotCrackedOrWithoutEffectiveArea) {
  const MATERIALE_SEZIONE m = Calcestruzzo(0);
  const AnalisiSezione s(30.0, 50.0, &m);
  const RISULTATO_FESSURE sotto =
      s.AperturaFessure(2000.0, 1.0, DatiManuali(), cPoint3D(0, -999.0, 0), 0, 1);
  EXPECT_EQ(sotto.calcolato, 0);
  EXPECT_EQ(sotto.wk, 0.0);

  DATI_FESSURAZIONE d = DatiManuali();
  d.areaEfficace = 0.0;
  const RISULTATO_FESSURE senzaArea = s.AperturaFessure(2000.0, 1.0, d, cPoint3D(0, 2000, 0), 1, 1);
  EXPECT_EQ(senzaArea.calcolato, 1);
  EXPECT_EQ(senzaArea.sr, 1000.0);
  EXPECT_EQ(senzaArea.wk, 0.0);

  const RISULTATO_FESSURE senzaTensione =
      s.AperturaFessure(0.0, 1.0, DatiManuali(), cPoint3D(0, 2000, 0), 0, 1);
  EXPECT_EQ(senzaTensione.calcolato, 0);
}

// Regression: a sparse reinforcement spaces its cracks more than a metre
// apart. Method 0 with ρ = 0.0005: sr = 2(40 + 15) + 0.4·0.125·16/0.0005 =
// 1710 mm, a real spacing that used to read as "not computed" and give no
// width. Method 1: sr = 0.8·0.5·0.425·16/0.0005 + 136 = 5576 mm, εsm at its
// lower bound 0.6·σs/Es.
TEST(AperturaFessure, SpacingAboveOneMetreStillGivesAWidth) {
  const MATERIALE_SEZIONE m = Calcestruzzo(0);
  const AnalisiSezione s(30.0, 50.0, &m);
  DATI_FESSURAZIONE d = DatiManuali();
  d.areaFerriEfficace = 0.05;
  const double e0 = 2000.0 / kEs * 0.875;
  const RISULTATO_FESSURE r0 = s.AperturaFessure(2000.0, 1.0, d, cPoint3D(0, 2000, 0), 0, 1);
  EXPECT_NEAR(r0.sr, 1710.0, 1e-9);
  EXPECT_NEAR(r0.wk, 1.7 * 1710.0 * e0, 1e-9);
  const RISULTATO_FESSURE r1 = s.AperturaFessure(2000.0, 1.0, d, cPoint3D(0, 2000, 0), 1, 1);
  EXPECT_NEAR(r1.sr, 5576.0, 1e-9);
  EXPECT_NEAR(r1.wk, 5576.0 * 0.6 * 2000.0 / kEs, 1e-9);
}

}  // namespace test_Analisisezionefessurazione
