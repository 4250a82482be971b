/*
 * Checks how the characteristic soil values become design values for an analysis step, and how
 * stored pressures are read back at a given depth. The functions under test take their input from
 * global model data, so a Modello object is built first to reset it; the test then sets the steps
 * and options it needs and calls the function. The Pressioni fixture adds one soil layer and one
 * step with four pressure points, and PressioneNetta extends it with diagrams and springs.
 * Expected values are mostly worked out from the partial factors written in the tables.
 */
#include "model/TerrenoProgetto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Superficie.h"
#include "model/U_stratigrafia.h"

namespace test_TerrenoProgetto {

constexpr double kTol = 1e-9;
constexpr double kRad = 0.017453292519943295;

double Ridotto(double gradi, double f) { return std::atan(std::tan(gradi * kRad) / f) / kRad; }

// Only the four strength values are set. The weights stay at the defaults of a new soil, 1800 and
// 2000, on which the expected gamma and gammaSat below are based.
TERRENOBASE Terreno(double phi, double delta, double c, double ca) {
  TERRENOBASE t;
  t.phi = phi;
  t.delta = delta;
  t.c = c;
  t.ca = ca;
  return t;
}

PASSO_ANALISI Passo(std::int32_t tipo, std::int32_t sismico = 0) {
  PASSO_ANALISI p;
  p.Tipo = tipo;
  p.Sismico = sismico;
  return p;
}

cPolilinea Profilo(std::vector<cPoint2D> p) { return cPolilinea(p.data(), int(p.size())); }

// Has no data of its own: constructing it resets the globals. Layers, profiles, wall dimensions,
// net pressure diagrams and springs are not among them, so tests that use those set them up or
// clear them themselves.
class Modello {
 public:
  explicit Modello(std::int32_t normativa) {
    Lavoro.normativa = normativa;
    Lavoro.tipoProblema = PROBLEMA_PROGETTO;
    // Slot 0 takes the static set of factors and slot 1 the seismic one.
    CoeffParziali[0].SetDefaultsStatici();
    CoeffParziali[1].SetDefaultsSismici();
    OpzioniAnalisi.SetDefaults();
    Terreni.Clear();
    Terreni.Add(Terreno(30, 20, 0.2, 0.1));
    // A friction angle of exactly 0 makes this the undrained soil of the A2M2NonDrenato case,
    // while its delta of 10 still gives a wall friction to reduce.
    Terreni.Add(Terreno(0, 10, 0.5, 0.3));
    PassiAnalisi.clear();
    PressioniPassi.clear();
    RisultatiAnalisi.Clear();
  }
};

struct CasoTerreno {
  const char* nome;
  std::int32_t normativa;
  std::int32_t tipo;
  std::int32_t sismico;
  int terreno;
  // Expected design values. With 1.3 on the weights 1800 becomes 2340; with 1.25 on the strength
  // 0.2 becomes 0.16 and 0.1 becomes 0.08. Step type 9 keeps the strength but sets the adhesion to
  // 0. A seismic type 3 step reduces the strength under normativa 2 and leaves it alone under 3.
  double gamma, gammaSat, phi, delta, c, ca;
};

TEST(GetTerrenoProgetto, PerTipoDiPassoENormativa) {
  const std::vector<CasoTerreno> casi = {
      {"EseCaratteristicoSenzaAdesione", 3, 9, 0, 0, 1800, 2000, 30, 20, 0.2, 0},
      {"A1M1", 3, 2, 0, 0, 2340, 2600, 30, 20, 0.2, 0.1},
      {"SluStrComeA1M1", 2, 1, 0, 0, 2340, 2600, 30, 20, 0.2, 0.1},
      {"A2M2", 3, 3, 0, 0, 1800, 2000, Ridotto(30, 1.25), Ridotto(20, 1.25), 0.16, 0.08},
      // phi' exactly 0: cohesion and adhesion by the undrained factor.
      {"A2M2NonDrenato", 3, 3, 0, 1, 1800, 2000, 0, Ridotto(10, 1.25), 0.5 / 1.4, 0.3 / 1.4},
      {"A2M2Sismica2018", 3, 3, 1, 0, 1800, 2000, 30, 20, 0.2, 0.1},
      {"A2M2Sismica2008", 2, 3, 1, 0, 1800, 2000, Ridotto(30, 1.25), Ridotto(20, 1.25), 0.16, 0.08},
      {"Upl", 3, 11, 0, 0, 1980, 2200, Ridotto(30, 1.25), Ridotto(20, 1.25), 0.16, 0.08},
      {"Hyd2008", 2, 10, 0, 0, 1800 * 1.3, 2000 * 1.3, 30, 20, 0.2, 0.1},
      {"Servizio", 3, 4, 0, 0, 1800, 2000, 30, 20, 0.2, 0.1},
      {"Slu", 3, 7, 0, 0, 1800, 2000, 30, 20, 0.2, 0.1},
      {"Eccezionale", 3, 8, 0, 0, 1800, 2000, 30, 20, 0.2, 0.1},
  };
  for (const CasoTerreno& k : casi) {
    SCOPED_TRACE(k.nome);
    // Built again for each case, so that no step or option survives from the case before.
    Modello m(k.normativa);
    PassiAnalisi = {Passo(k.tipo, k.sismico)};
    const TERRENOBASE d = GetTerrenoProgetto(k.terreno, 0);
    // The result carries design numbers only; the name of the source soil is not copied.
    EXPECT_TRUE(d.nome.empty());
    EXPECT_NEAR(d.gamma, k.gamma, kTol);
    EXPECT_NEAR(d.gammaSat, k.gammaSat, kTol);
    EXPECT_NEAR(d.phi, k.phi, kTol);
    EXPECT_NEAR(d.delta, k.delta, kTol);
    EXPECT_NEAR(d.c, k.c, kTol);
    EXPECT_NEAR(d.ca, k.ca, kTol);
  }
}

TEST(GetTerrenoProgetto, NtcPhi30ConM2) {
  Modello m(3);
  PassiAnalisi = {Passo(3)};
  // A literal angle, independent of Ridotto, so an error shared by that helper and the code under
  // test would show here.
  EXPECT_NEAR(GetTerrenoProgetto(0, 0).phi, 24.79, 0.005);
}

TEST(GetTerrenoProgetto, NormeVecchieRiduzioneSoloInProgetto) {
  for (std::int32_t normativa : {0, 1}) {
    Modello m(normativa);
    // The two older codes are tried with different step types, 0 and 7. The reduction comes from
    // the user's safety factors and not from a partial factor table.
    PassiAnalisi = {Passo(normativa == 0 ? 0 : 7)};
    OpzioniAnalisi.modoSicurezza = SICUREZZA_PARAMETRI;
    OpzioniAnalisi.fsPhi = 1.25;
    OpzioniAnalisi.fsC = 2.0;
    TERRENOBASE d = GetTerrenoProgetto(0, 0);
    EXPECT_NEAR(d.phi, Ridotto(30, 1.25), kTol);
    EXPECT_NEAR(d.delta, Ridotto(20, 1.25), kTol);
    // Cohesion has its own factor: 0.2 / 2.0 = 0.1. The adhesion is dropped altogether, and the
    // weight stays at 1800.
    EXPECT_NEAR(d.c, 0.1, kTol);
    EXPECT_EQ(d.ca, 0.0);
    EXPECT_EQ(d.gamma, 1800.0);
    // The same factors have no effect once the problem is a verification, or once the safety mode
    // is SICUREZZA_KP: the characteristic 30 degrees and 0.2 come back.
    Lavoro.tipoProblema = PROBLEMA_VERIFICA;
    d = GetTerrenoProgetto(0, 0);
    EXPECT_EQ(d.phi, 30.0);
    EXPECT_EQ(d.c, 0.2);
    Lavoro.tipoProblema = PROBLEMA_PROGETTO;
    OpzioniAnalisi.modoSicurezza = SICUREZZA_KP;
    EXPECT_EQ(GetTerrenoProgetto(0, 0).phi, 30.0);
    // A factor of 0 would divide by zero: the value stays.
    OpzioniAnalisi.modoSicurezza = SICUREZZA_PARAMETRI;
    OpzioniAnalisi.fsC = 0;
    EXPECT_EQ(GetTerrenoProgetto(0, 0).c, 0.2);
  }
}

TEST(GetTerrenoProgetto, IndiciCheNonEsistono) {
  Modello m(3);
  PassiAnalisi = {Passo(3)};
  // No such step: characteristic values.
  EXPECT_EQ(GetTerrenoProgetto(0, 5).phi, 30.0);
  // No such soil: no values, never a default soil's.
  const TERRENOBASE d = GetTerrenoProgetto(7, 0);
  EXPECT_TRUE(d.nome.empty());
  // NaN spreads through later arithmetic, so a missing soil cannot pass for a weak or weightless
  // one. It compares unequal even to itself, hence isnan instead of EXPECT_EQ.
  for (double v : {d.gamma, d.gammaSat, d.phi, d.delta, d.c, d.ca}) EXPECT_TRUE(std::isnan(v)) << v;
}

TEST(GetCoeffTerrenoPasso, FavorevoleNeiPassiIdraulici) {
  Modello m(3);
  struct Caso {
    const char* nome;
    int tipo, favorevole;
    double fg, fphi, fc;
  };
  // The favourable flag matters for type 11, where the weight factor goes from 1.1 to 0.9. Type 10
  // stays at 1.0 under this code, and type 2 keeps 1.3 even when favourable.
  const std::vector<Caso> casi = {
      {"UplSfavorevole", 11, 0, 1.1, 1.25, 1.25}, {"UplFavorevole", 11, 1, 0.9, 1.25, 1.25},
      {"HydSfavorevole", 10, 0, 1.0, 1.0, 1.0},   {"HydFavorevole", 10, 1, 1.0, 1.0, 1.0},
      {"A1M1Favorevole", 2, 1, 1.3, 1.0, 1.0},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    // No expected factor is 0, so an output that was left unwritten fails the comparison.
    double fg = 0, fphi = 0, fc = 0;
    GetCoeffTerrenoPasso(k.tipo, 0, k.favorevole, 0, fg, fphi, fc);
    EXPECT_NEAR(fg, k.fg, kTol);
    EXPECT_NEAR(fphi, k.fphi, kTol);
    EXPECT_NEAR(fc, k.fc, kTol);
  }
}

TEST(GetInclinazioneSpinte, PerOpzione) {
  Modello m(3);
  // Option, then the switch for the active and for the passive thrust: 1 means the wall friction
  // inclines it. Option 0 inclines both, 3 only the active, 5 only the passive, and 1, 2 and 4
  // neither.
  const std::vector<std::array<double, 3>> casi = {
      {0, 1, 1}, {1, 0, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}, {5, 0, 1}};
  for (const auto& k : casi) {
    OpzioniAnalisi.influenzaDelta = std::int32_t(k[0]);
    double ia = 7, ip = 7;
    GetInclinazioneSpinte(ia, ip);
    EXPECT_EQ(ia, k[1]) << k[0];
    EXPECT_EQ(ip, k[2]) << k[0];
  }
  OpzioniAnalisi.influenzaDelta = 9;
  // An unknown option must leave both outputs alone. The starting values differ from 0 and 1, and
  // from each other, so a write or a swap would be visible.
  double ia = 7, ip = 8;
  GetInclinazioneSpinte(ia, ip);
  EXPECT_EQ(ia, 7);
  EXPECT_EQ(ip, 8);
}

Lista<double> Valori(std::vector<double> v) {
  Lista<double> l;
  for (double x : v) l.Add(x);
  return l;
}

// One layer 20 m thick: soil 0 (delta 20) uphill, soil 1 (delta 10) downhill;
// four pressure points at 0, 1, 2, 3 m; one stored step of type 9.
class Pressioni : public ::testing::Test {
 protected:
  // The member m_ is constructed before this body runs, so the model is already reset when the
  // layer, the step and the pressures are filled in. Reversed, the reset would wipe the step and
  // its results.
  Pressioni() : m_(3) {
    Dimensioni.altezzaFuoriTerra = 5;
    ProfiloMonte = Profilo({{0, 0}, {20, 0}});
    ProfiloValle = Profilo({{-20, -5}, {0, -5}});
    Superfici.Clear();
    cSUPERFICIE s;
    s.Spessore = 20;
    s.TerrenoMonte = 0;
    s.TerrenoValle = 1;
    Superfici.Add(s);
    RebuildSuperfici(-1, 1, 1);
    PassiAnalisi = {Passo(9)};
    RisultatiAnalisi.NumeroPassi = 1;
    RisultatiAnalisi.NumeroPuntiPressione = 4;
    RisultatiAnalisi.QuotePressione = {0, 1, 2, 3};
    PRESSIONI_PASSO p;
    // The uphill lists grow linearly while the downhill ones start at 10 or flatten out at 500, so
    // reading the wrong side or the wrong kind gives a different number.
    p.AttivaMonte = Valori({0, 100, 200, 300});
    p.PassivaMonte = Valori({0, 1000, 2000, 3000});
    p.AttivaValle = Valori({10, 20, 30, 40});
    p.PassivaValle = Valori({0, 500, 500, 500});
    PressioniPassi = {p};
  }

  Modello m_;
};

TEST_F(Pressioni, AQuota) {
  const double c20 = std::cos(20 * kRad), c10 = std::cos(10 * kRad);
  struct Caso {
    const char* nome;
    int opzione;
    double z;
    PRESSIONI_QUOTA attese;
  };
  // At 1.5 m, halfway between the points at 1 and 2 m, the active uphill pressure is 150, and its
  // horizontal part is 150 * cos 20 = 140.95. Depths above the first point take its values, while
  // 3.01 m, below the last one, gives zeros. Options 1 and 3 drop the cosine from all four
  // pressures or from the passive ones.
  const std::vector<Caso> casi = {
      {"Mezzo", 0, 1.5, {150 * c20, 1500 * c20, 25 * c10, 500 * c10}},
      // A point matched to the centimetre: the interval that ends there.
      {"SulPunto", 0, 1.0, {100 * c20, 1000 * c20, 20 * c10, 500 * c10}},
      {"PrimoPunto", 0, 0.0, {0, 0, 10 * c10, 0}},
      {"ProfonditaNegativa", 0, -2.0, {0, 0, 10 * c10, 0}},
      {"UltimoPunto", 0, 3.0, {300 * c20, 3000 * c20, 40 * c10, 500 * c10}},
      {"SottoIlPiuProfondo", 0, 3.01, {0, 0, 0, 0}},
      {"SenzaRiduzione", 1, 1.5, {150, 1500, 25, 500}},
      {"SoloAttiva", 3, 1.5, {150 * c20, 1500, 25 * c10, 500}},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    OpzioniAnalisi.influenzaDelta = k.opzione;
    const PRESSIONI_QUOTA r = GetPressioniAQuota(0, k.z);
    EXPECT_NEAR(r.Pam, k.attese.Pam, 1e-9);
    EXPECT_NEAR(r.Ppm, k.attese.Ppm, 1e-9);
    EXPECT_NEAR(r.Pav, k.attese.Pav, 1e-9);
    EXPECT_NEAR(r.Ppv, k.attese.Ppv, 1e-9);
  }
}

TEST_F(Pressioni, SenzaDatiONessunIntervalloZeri) {
  auto zero = [](const PRESSIONI_QUOTA& r) {
    return r.Pam == 0 && r.Ppm == 0 && r.Pav == 0 && r.Ppv == 0;
  };
  // One step is stored, so index 1 and index -1 both lie outside and must give zeros.
  EXPECT_TRUE(zero(GetPressioniAQuota(1, 1.5)));
  EXPECT_TRUE(zero(GetPressioniAQuota(-1, 1.5)));
  // Lists shorter than the points: what is missing reads 0.
  PressioniPassi[0].PassivaValle = Valori({1});
  // Only the short list is affected: the points at 1 and 2 m have no passive downhill entry, while
  // the active uphill list is still complete.
  EXPECT_EQ(GetPressioniAQuota(0, 1.5).Ppv, 0.0);
  EXPECT_NE(GetPressioniAQuota(0, 1.5).Pam, 0.0);
  // Two points at one depth: nothing to divide by.
  RisultatiAnalisi.QuotePressione = {1, 1, 2, 3};
  EXPECT_TRUE(zero(GetPressioniAQuota(0, 0.5)));
  RisultatiAnalisi.QuotePressione = {1};
  EXPECT_TRUE(zero(GetPressioniAQuota(0, 0.5)));
  RisultatiAnalisi.QuotePressione.clear();
  EXPECT_TRUE(zero(GetPressioniAQuota(0, 0.5)));
}

TEST_F(Pressioni, TerreniNodiConAngoloDiProgetto) {
  PassiAnalisi = {Passo(3)};
  // A stale vector of the wrong length: the call must resize it to the four pressure points and
  // overwrite the 9. Despite its name it receives wall friction angles in degrees, here those of
  // the downhill soil, 10 reduced to about 8.03.
  RisultatiAnalisi.CoeffPressione = {9};
  GetTerreniNodi(0);
  ASSERT_EQ(RisultatiAnalisi.CoeffPressione.size(), 4u);
  for (double d : RisultatiAnalisi.CoeffPressione) EXPECT_NEAR(d, Ridotto(10, 1.25), kTol);
}

TEST(InterpolaTabella, Casi) {
  // The lookup runs backwards, from y to x: y = 1.0 lies midway between 0.5 and 1.5 and returns
  // 15. Near the end, 2.496 counts as the last point and gives 40, where plain interpolation would
  // give 39.92, but 2.504 is already past it and gives 0.
  const std::vector<cPoint2D> t = {{10, 0.5}, {20, 1.5}, {40, 2.5}};
  struct Caso {
    const char* nome;
    double y, atteso;
  };
  const std::vector<Caso> casi = {
      {"Primo", 0.5, 10},         {"Mezzo", 1.0, 15},
      {"SecondoIntervallo", 2.0, 30}, {"UltimoAlCentimetro", 2.496, 40},
      {"Sopra", 2.504, 0},         {"SottoIlPrimo", 0.4, 0},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    EXPECT_NEAR(InterpolaTabella(k.y, t.data(), int(t.size())), k.atteso, 1e-9);
  }
  // A negative y gives 0 even inside the table's range; interpolating would have returned 5.5.
  const std::vector<cPoint2D> negativa = {{5, -1}, {7, 1}};
  EXPECT_EQ(InterpolaTabella(-0.5, negativa.data(), 2), 0.0);
  // With y = 1 along the whole stretch from x = 7 to x = 9, the first interval that reaches the
  // value decides, so 7 is returned.
  const std::vector<cPoint2D> salto = {{5, 0}, {7, 1}, {9, 1}, {11, 2}};
  EXPECT_NEAR(InterpolaTabella(1.0, salto.data(), 4), 7.0, 1e-9);
  EXPECT_EQ(InterpolaTabella(1.0, t.data(), 0), 0.0);
  // A null table gives 0 whatever count comes with it, and a single point still answers for its
  // own y.
  EXPECT_EQ(InterpolaTabella(1.0, nullptr, 3), 0.0);
  EXPECT_EQ(InterpolaTabella(0.5, t.data(), 1), 10.0);
}



// The wall of the fixture is 9 m (5 above ground, 4 embedded): 900 cm.
class PressioneNetta : public Pressioni {
 protected:
  // The Modello constructor does not touch these three globals, so they are emptied here to keep
  // them from reaching the next test.
  void TearDown() override {
    DiagrammiPressione.clear();
    DiagrammiCarichi.clear();
    RisPressioni.clear();
  }
  static LPointR Punti(std::vector<cPoint2D> v) {
    LPointR l;
    for (const cPoint2D& p : v) l.Add(p);
    return l;
  }
};


TEST_F(PressioneNetta, DesignDiagramClampsAndInterpolates) {
  DiagrammiPressione.assign(1, {});
  // x is the pressure and y the depth in metres, whereas the depth passed in is in centimetres.
  // The head takes the second point's 100 and not the first point's 0. At 100 cm, halfway between
  // 0 and 2 m, the result is (100 + 300) / 2 = 200.
  DiagrammiPressione[0][2] = Punti({{0, 0}, {100, 0}, {300, 2}, {500, 9}});
  PassiAnalisi[0].NumeroPuntiDiagramma = 4;
  struct Caso {
    const char* nome;
    double d, p, dopo;
  };
  const Caso casi[] = {{"above the head: second point", -30, 100, 0},
                       {"at the head", 0, 100, 0},
                       {"midway", 100, 200, 100},
                       {"below the toe: last point, the wall's length", 1200, 500, 900}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // The depth is passed by reference and comes back clamped to the wall, 0 to 900 cm, so a copy
    // protects the table.
    double d = c.d;
    const std::optional<double> p = GetPressioneAQuotaProgetto(0, d);
    ASSERT_TRUE(p);
    EXPECT_NEAR(*p, c.p, 1e-9);
    EXPECT_NEAR(d, c.dopo, 1e-9);
  }
  PassiAnalisi[0].NumeroPuntiDiagramma = 1;
  double d = -5;
  EXPECT_FALSE(GetPressioneAQuotaProgetto(0, d)) << "no second point to read";
  // When there is no answer the depth must come back untouched, not clamped to 0.
  EXPECT_EQ(d, -5);
}

TEST_F(PressioneNetta, CheckDiagramSnapsToTheNearestPointThenTheSprings) {
  // In this diagram y is already in centimetres. Nothing is interpolated: 140 snaps to the point
  // at 100, and 150, equally far from both, goes to the one at 200. The depth comes back as that
  // of the chosen point.
  DiagrammiCarichi.assign(1, Punti({{7, 0}, {10, 0}, {20, 100}, {30, 200}}));
  MOLLA_PASSO m;
  RisPressioni.assign(1, {});
  for (double q : {300.0, 500.0, 700.0}) {
    m.Quota = q;
    // The result is the spring pressure times 10000: the spring at 500 stores 0.0005 and is
    // reported as 5. A depth of 420 is past the diagram and picks it, being 80 away against 120
    // for the one at 300.
    m.Pressione = q / 1e6;
    RisPressioni[0].push_back(m);
  }
  struct Caso {
    const char* nome;
    double d, p, dopo;
  };
  const Caso casi[] = {{"above the head", -1, 10, 0},
                       {"midway: the lower point", 150, 30, 200},
                       {"nearer the upper point", 140, 20, 100},
                       {"past the diagram: the springs", 420, 500e-2, 500},
                       {"below the toe: the last spring", 950, 700e-2, 900}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    double d = c.d;
    const std::optional<double> p = GetPressioneAQuotaVerifica(0, d);
    ASSERT_TRUE(p);
    EXPECT_NEAR(*p, c.p, 1e-9);
    EXPECT_NEAR(d, c.dopo, 1e-9);
  }
  // Without a combined diagram 150 cm gets no answer, although the springs are still there. Once
  // they are gone too, a depth below the toe fails as well.
  DiagrammiCarichi[0].Clear();
  double d = 150;
  EXPECT_FALSE(GetPressioneAQuotaVerifica(0, d)) << "no combined diagram";
  RisPressioni[0].clear();
  d = 950;
  EXPECT_FALSE(GetPressioneAQuotaVerifica(0, d)) << "no spring record";
}

}  // namespace test_TerrenoProgetto
