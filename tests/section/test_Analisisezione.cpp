#include "section/Analisisezione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "tests/common/TempoCpu.h"

namespace test_Analisisezione {

constexpr double kEc = 300000.0;
constexpr double kN = 15.0;

MATERIALE_SEZIONE Calcestruzzo(int trazione) {
  MATERIALE_SEZIONE m;
  m.tipo = kMaterialeCalcestruzzo;
  m.trazione = trazione;
  m.Ec = kEc;
  m.Es = 2100000.0;
  m.n = kN;
  m.fctm = 30.0;
  m.fctd = 3.0;
  return m;
}

FERRO_SEZIONE Ferro(double x, double y, double phi) {
  FERRO_SEZIONE f;
  f.posizione = cPoint2D(x, y);
  f.diametro = phi;
  return f;
}

double Area(double phi) { return std::numbers::pi / 4.0 * (phi / 10.0) * (phi / 10.0); }

// ---------------------------------------------------------------- model

TEST(AnalisiSezioneModello, RectangleIsStoredAboutItsCentroid) {
  const MATERIALE_SEZIONE m = Calcestruzzo(0);
  AnalisiSezione s(30.0, 50.0, &m);
  const FERRO_SEZIONE f = Ferro(15.0, 45.0, 20.0);
  s.SetFerri(1, &f);
  EXPECT_NEAR(s.GetOrigine().x, 15.0, 1e-12);
  EXPECT_NEAR(s.GetOrigine().y, 25.0, 1e-12);
  const FERRO_SEZIONE& g = s.GetInsiemiFerri()[0].ferri[0];
  EXPECT_NEAR(g.posizione.x, 0.0, 1e-12);
  EXPECT_NEAR(g.posizione.y, 20.0, 1e-12);
  EXPECT_NEAR(g.area, std::numbers::pi, 1e-12);
  EXPECT_EQ(s.GetInsiemiFerri()[0].poligono, 0);
}

TEST(AnalisiSezioneModello, CircleBarsLieOnTheRingInsideCoverAndStirrup) {
  const MATERIALE_SEZIONE m = Calcestruzzo(0);
  AnalisiSezione s(80.0, &m);
  ASSERT_EQ(s.AddFerriCerchio(12, 26.0, 10.0, 5.0), 1);
  ASSERT_EQ(s.GetNumeroFerri(), 12);
  const FERRO_SEZIONE& primo = s.GetInsiemiFerri()[0].ferri[0];
  EXPECT_NEAR(primo.posizione.x, 32.7, 1e-9);  // 40 - 5 - 1.3 - 1
  EXPECT_NEAR(primo.posizione.y, 0.0, 1e-9);
  EXPECT_EQ(s.AddFerriCerchio(0, 26.0, 10.0, 5.0), 0);
  EXPECT_EQ(s.GetNumeroFerri(), 0);
}

TEST(AnalisiSezioneModello, InactiveBarKeepsItsAreaAndOutOfRangeQueriesAreEmpty) {
  const MATERIALE_SEZIONE m = Calcestruzzo(0);
  AnalisiSezione s(30.0, 50.0, &m);
  FERRO_SEZIONE f = Ferro(15.0, 5.0, 16.0);
  f.attivo = 0;
  s.SetFerri(1, &f);
  EXPECT_NEAR(s.GetInsiemiFerri()[0].ferri[0].area, Area(16.0), 1e-12);
  EXPECT_EQ(s.GetPoligono(5).Count(), 0);
  EXPECT_EQ(s.GetMateriale(-1), nullptr);
  EXPECT_EQ(s.GetLegge(1), nullptr);
}

TEST(AnalisiSezioneModello, SavedTensionSwitchesComeBack) {
  const MATERIALE_SEZIONE m = Calcestruzzo(0);
  AnalisiSezione s(30.0, 50.0, &m);
  s.SalvaTrazione(1);
  EXPECT_EQ(s.GetMateriale(0)->trazione, 1);
  s.RipristinaTrazione();
  EXPECT_EQ(s.GetMateriale(0)->trazione, 0);
}

// ---------------------------------------------------------------- elastic states

TEST(AnalisiSezioneStato, UncrackedRectangleUnderAxialForce) {
  MATERIALE_SEZIONE m = Calcestruzzo(1);
  AnalisiSezione s(30.0, 50.0, &m);
  s.SetFattoreTrazione(1.0);
  const RISULTATO_ELASTICO r = s.StatoElastico(cPoint3D(0, 0, 150000.0));
  ASSERT_EQ(r.valido, 1);
  EXPECT_NEAR(s.GetPiano().z, 100.0 / kEc, 1e-12);
  EXPECT_NEAR(s.GetPiano().x, 0.0, 1e-15);
  EXPECT_NEAR(r.sigmaCMin, 100.0, 1e-6);
  EXPECT_EQ(r.sigmaSMin, 0.0);  // no bars
}

// 30 x 50, bars 2+2 φ20 at 5 cm from the faces; every fibre compressed:
// σc = N / (b h + n As).
TEST(AnalisiSezioneStato, SymmetricSectionUnderPureCompression) {
  for (int trazione : {0, 1}) {
    MATERIALE_SEZIONE m = Calcestruzzo(trazione);
    AnalisiSezione s(30.0, 50.0, &m);
    s.SetFattoreTrazione(1.0);
    const FERRO_SEZIONE f[] = {Ferro(5, 5, 20), Ferro(25, 5, 20), Ferro(5, 45, 20),
                               Ferro(25, 45, 20)};
    s.SetFerri(4, f);
    const RISULTATO_ELASTICO r = s.StatoElastico(cPoint3D(0, 0, 200000.0));
    ASSERT_EQ(r.valido, 1) << trazione;
    const double sigmaC = 200000.0 / (1500.0 + kN * 4 * Area(20));
    EXPECT_NEAR(r.sigmaCMin, sigmaC, 1e-6) << trazione;
    EXPECT_NEAR(r.sigmaSMin, kN * sigmaC, 1e-5) << trazione;
    EXPECT_NEAR(s.GetPiano().x, 0.0, 1e-12);
    EXPECT_NEAR(s.GetPiano().y, 0.0, 1e-12);
    // Uniform compression: the axis is the far line below the section.
    EXPECT_NEAR(r.asseNeutro[0].y, -1e7, 1e-3);
  }
}

// Cracked 30 x 50, 3 φ20 at 5 cm from the bottom, M = 10000 kg·m sagging.
// By hand: b x²/2 = n As (d - x) gives x = 16.4139 cm from the top,
// I = b x³/3 + n As (d - x)² = 159745.69 cm⁴, σc = M x / I = 102.750,
// σs = n M (d - x) / I = 2684.21 kg/cm².
TEST(AnalisiSezioneStato, CrackedRectangleInPureBending) {
  MATERIALE_SEZIONE m = Calcestruzzo(0);
  AnalisiSezione s(30.0, 50.0, &m);
  const FERRO_SEZIONE f[] = {Ferro(7, 5, 20), Ferro(15, 5, 20), Ferro(23, 5, 20)};
  s.SetFerri(3, f);
  const RISULTATO_ELASTICO r = s.StatoElastico(cPoint3D(0, 10000.0, 0));
  ASSERT_EQ(r.valido, 1);
  EXPECT_NEAR(r.asseNeutro[0].y, 50.0 - 16.413936, 1e-4);
  EXPECT_NEAR(r.asseNeutro[1].y, 50.0 - 16.413936, 1e-4);
  EXPECT_LT(r.asseNeutro[0].x, r.asseNeutro[1].x);  // compressed top on the left
  EXPECT_NEAR(r.sigmaSMin, -2684.2099, 1e-2);
  const double sigmaCTop = kEc * s.Deformazione(cPoint2D(0, 25.0));
  EXPECT_NEAR(sigmaCTop, 102.75042, 1e-3);
  // The least compressed fibre reports its notional stress Ec·ε.
  EXPECT_NEAR(r.sigmaCMin, -1e6 * 33.586064 / 159745.688, 1e-2);
  // Equilibrium within the solver's tolerance, 1e-5 of the actions.
  const cPoint3D F = s.SollecitazioniTotali();
  EXPECT_NEAR(F.z, 0.0, 10.0);
  EXPECT_NEAR(F.y, 1e6, 10.0);
}

TEST(AnalisiSezioneStato, ZeroActionsGiveTheFarAxis) {
  MATERIALE_SEZIONE m = Calcestruzzo(1);
  AnalisiSezione s(30.0, 50.0, &m);
  s.SetFattoreTrazione(1.0);
  int iterazioni = -1;
  EXPECT_TRUE(s.RisolviPiano(cPoint3D(0, 0, 0), &iterazioni));
  EXPECT_EQ(iterazioni, 1);
  const RISULTATO_ELASTICO r = s.StatoElastico(cPoint3D(0, 0, 0));
  ASSERT_EQ(r.valido, 1);
  EXPECT_NEAR(r.asseNeutro[0].x, -100.0, 1e-9);
  EXPECT_NEAR(r.asseNeutro[0].y, 1e7, 1e-3);
  EXPECT_NEAR(r.asseNeutro[1].x, 100.0, 1e-9);
}

TEST(AnalisiSezioneStato, CrackedSectionInTensionIsCarriedByTheBarsAlone) {
  MATERIALE_SEZIONE m = Calcestruzzo(0);
  AnalisiSezione s(30.0, 50.0, &m);
  const FERRO_SEZIONE f[] = {Ferro(5, 5, 20), Ferro(25, 5, 20), Ferro(5, 45, 20),
                             Ferro(25, 45, 20)};
  s.SetFerri(4, f);
  const RISULTATO_ELASTICO r = s.StatoElastico(cPoint3D(0, 0, -40000.0));
  ASSERT_EQ(r.valido, 1);
  EXPECT_NEAR(r.sigmaSMin, -40000.0 / (4 * Area(20)), 1e-4);
  EXPECT_NEAR(s.ComputeSollecitazioni().z, 0.0, 1e-12);
}

// Degenerate sections must end with a sane answer, never hang or crash.
TEST(AnalisiSezioneStato, DegenerateInputsEndSanely) {
  struct Caso {
    const char* nome;
    double b, h;
    bool materiale;
    cPoint3D azioni;
  };
  const Caso casi[] = {
      {"zero width", 0.0, 50.0, true, {0, 1000.0, 500.0}},
      {"no material", 30.0, 50.0, false, {0, 1000.0, 500.0}},
      {"cracked without bars in bending", 30.0, 50.0, true, {0, 1000.0, 0}},
      {"cracked without bars in tension", 30.0, 50.0, true, {0, 0, -1000.0}},
  };
  for (const Caso& c : casi) {
    MATERIALE_SEZIONE m = Calcestruzzo(0);
    AnalisiSezione s(c.b, c.h, c.materiale ? &m : nullptr);
    RISULTATO_ELASTICO r;
    EXPECT_LT(SecondiCpu([&] { r = s.StatoElastico(c.azioni); }), 2.0) << c.nome;
    if (!r.valido) {
      EXPECT_EQ(r.sigmaCMin, 0.0) << c.nome;
      EXPECT_EQ(r.sigmaSMin, 0.0) << c.nome;
    }
    EXPECT_TRUE(std::isfinite(r.sigmaCMin)) << c.nome;
  }
}

// A bar set whose first bar lies outside the concrete has no material: it
// carries nothing and the concrete alone answers.
TEST(AnalisiSezioneStato, BarsOutsideTheConcreteContributeNothing) {
  MATERIALE_SEZIONE m = Calcestruzzo(1);
  AnalisiSezione s(30.0, 50.0, &m);
  s.SetFattoreTrazione(1.0);
  const FERRO_SEZIONE f[] = {Ferro(100, 100, 20), Ferro(15, 5, 20)};
  s.SetFerri(2, f);
  EXPECT_EQ(s.GetInsiemiFerri()[0].poligono, -1);
  const RISULTATO_ELASTICO r = s.StatoElastico(cPoint3D(0, 0, 150000.0));
  ASSERT_EQ(r.valido, 1);
  EXPECT_NEAR(r.sigmaCMin, 100.0, 1e-6);
  EXPECT_EQ(r.sigmaSMin, 0.0);
  const DATI_FESSURAZIONE d = s.AnalisiFessurazione(cPoint3D(0, 500.0, 0), 0, 1, -1);
  EXPECT_EQ(d.areaFerri, 0.0);
}

// ---------------------------------------------------------------- steel tube

// D 10 cm, t 1 cm: A = 28.2743 cm², I = 289.812 cm⁴. M 100 kg·m, N 1000 kg,
// V 500 kg: σ = 35.368 + 10000·5/289.812 = 207.893, τ = 500/(4.5π) = 35.368,
// σid = 216.731 kg/cm².
TEST(VerificaTubo, HandCheckedStresses) {
  const TENSIONI_TUBO t = VerificaTuboAcciaio(10, 1, 100, 1000, 500, 2400);
  EXPECT_EQ(t.ok, 1);
  EXPECT_NEAR(t.sigma, 207.89345, 1e-4);
  EXPECT_NEAR(t.tau, 35.367765, 1e-5);
  EXPECT_NEAR(t.sigmaId, 216.73099, 1e-4);
  EXPECT_EQ(VerificaTuboAcciaio(10, 1, 100, 1000, 500, 200).ok, 0);
}

TEST(VerificaTubo, LimitsAndDegenerateTubes) {
  const TENSIONI_TUBO assiale = VerificaTuboAcciaio(10, 1, 0, -3000, 0, 2400);
  EXPECT_NEAR(assiale.sigma, 3000 / 28.274333882308138, 1e-9);
  EXPECT_EQ(assiale.sigmaId, assiale.sigma);
  const double f = assiale.sigma;
  EXPECT_EQ(VerificaTuboAcciaio(10, 1, 0, -3000, 0, f).ok, 1);  // equality passes

  const double anima = 4.5 * std::numbers::pi;
  const double fLim = 1000.0;
  EXPECT_EQ(VerificaTuboAcciaio(10, 1, 0, 0, 0.577 * fLim * anima, fLim).ok, 1);
  const TENSIONI_TUBO oltre = VerificaTuboAcciaio(10, 1, 0, 0, 0.5772 * fLim * anima, fLim);
  EXPECT_EQ(oltre.ok, 0);
  EXPECT_LE(oltre.sigmaId, fLim);
  // A shear of the other sign fails the same way.
  EXPECT_EQ(VerificaTuboAcciaio(10, 1, 0, 0, -0.5772 * fLim * anima, fLim).ok, 0);

  // No thickness, and from half the diameter on no bore: at 5 a bar, at 9.9
  // an area and inertia of no section, at 10 and past it none at all.
  for (double t : {0.0, -1.0, 5.0, 9.9, 10.0, 99.0}) {
    const TENSIONI_TUBO vuoto = VerificaTuboAcciaio(10, t, 10, 10, 10, 2400);
    EXPECT_EQ(vuoto.ok, 0) << t;
    EXPECT_TRUE(std::isinf(vuoto.sigma) && std::isinf(vuoto.tau) && std::isinf(vuoto.sigmaId)) << t;
  }
  const TENSIONI_TUBO sottile = VerificaTuboAcciaio(10, 4.99, 10, 10, 10, 2400);
  EXPECT_EQ(sottile.ok, 1) << "just under half the diameter the bore is there";
  EXPECT_TRUE(std::isfinite(sottile.sigmaId));
}

}  // namespace test_Analisisezione
