// The grout-soil bond of the Bustamante and Doix charts: hand-read values,
// the curved parts of the silt and clay charts, and the question on a limit
// pressure outside a class's charts.

#include <gtest/gtest.h>

#include <string>

#include "foundation/Zu_formato.h"
#include "foundation/Zu_unita.h"
#include "model/Terreno.h"
#include "platform/ScriptedServices.h"
#include "section/Calcolobd.h"

namespace test_calcolobd {

constexpr int kGhiaia = 0;
constexpr int kSabbiaMedia = 4;
constexpr int kLimo = 7;
constexpr int kRoccia = 12;

// Pressures are in kg/cm2. A test that passes its own pressure to CalcolaFs can leave plim at
// zero; only CalcolaFsTerreno reads the layer's three values.
TERRENOBASE Terreno(int tipo, int iniezione, std::array<double, 3> plim = {}) {
  TERRENOBASE t;
  t.tipoTerrenoBD = tipo;
  t.tipoIniezione = iniezione;
  t.plim = plim;
  return t;
}

class Bustamante : public ::testing::Test {
 protected:
  // The expected message texts are written with a decimal point, so the separator is fixed before
  // each test.
  void SetUp() override { SetDecimalSeparator('.'); }
  // One test changes the global UnitChoice; putting the defaults back keeps that from leaking into
  // the tests that follow.
  void TearDown() override { SetDefaultUnits(UnitChoice); }
  ScriptedServices ui;
  ScopedPlatformServices servizi{ui};
};

TEST_F(Bustamante, HandReadValues) {
  struct Caso {
    const char* nome;
    int tipo;
    int iniezione;
    double plim;  // kg/cm2
    double fs;    // kg/cm2
    double tolleranza;
  };
  // The gravel IRS row in full: p = 2.4517 MPa, qs = 0.075 + 2.2017 · 0.1 = 0.2952 MPa, times
  // 10.197 = 3.01 kg/cm2. Values rounded to two decimals get a tolerance of 0.005, those computed
  // in the table 1e-9.
  const Caso casi[] = {
      // p = 25 / 10.197 MPa; qs = 0.075 + (p - 0.25) 0.1.
      {"gravel IRS", kGhiaia, INIEZIONE_IRS, 25, 3.01, 0.005},
      {"rock IGU", kRoccia, INIEZIONE_IGU, 20, 2.98, 0.005},
      // p = 0.37 MPa is a point of the silt chart: qs 0.10 MPa exactly.
      {"silt IRS on the chart", kLimo, INIEZIONE_IRS, 0.37 * kKgCm2PerMPa, 0.10 * kKgCm2PerMPa, 1e-9},
      {"gravel IGU", kGhiaia, INIEZIONE_IGU, 25, (0.025 + (25 / kKgCm2PerMPa - 0.25) * 0.1) * kKgCm2PerMPa, 1e-9},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_NEAR(CalcolaFs(Terreno(c.tipo, c.iniezione), c.plim), c.fs, c.tolleranza);
  }
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(Bustamante, ParabolasRunThroughTheirChartPoints) {
  struct Caso {
    int curva;
    double x, y;
  };
  // Three points fix a parabola, so each curve is pinned completely by its three rows.
  for (const Caso& c : {Caso{2, 0.01, 0.02}, Caso{2, 0.37, 0.10}, Caso{2, 0.75, 0.16}, Caso{3, 0.01, 0.01},
                        Caso{3, 0.5, 0.06}, Caso{3, 0.7, 0.08}}) {
    double a = 0, b = 0, k = 0;
    CoeffParabola(c.curva, &a, &b, &k);
    EXPECT_NEAR(a * c.x * c.x + b * c.x + k, c.y, 1e-12) << "curve " << c.curva << " at " << c.x;
  }
}

// Below 0.01 MPa the curves go on along their parabola: no jump to the
// straight part, which would give curve 2 about 0.1 MPa at p = 0.
TEST_F(Bustamante, CurvedChartsAreContinuous) {
  for (int curva : {2, 3}) {
    SCOPED_TRACE(curva);
    // The pressure in MPa where each curve passes from its parabola to the straight part, which is
    // also the last of its three points above.
    const double giunto = curva == 2 ? 0.75 : 0.7;
    // The two samples are 2e-9 MPa apart, so the curve's own slope stays far below the 1e-6
    // tolerance and only a real jump can fail.
    for (double p : {0.01, giunto})
      EXPECT_NEAR(QsCurva(curva, p - 1e-9), QsCurva(curva, p + 1e-9), 1e-6) << "at " << p;
    EXPECT_LT(QsCurva(curva, 0.0), QsCurva(curva, 0.01));
    EXPECT_LT(QsCurva(curva, 0.01), QsCurva(curva, 0.3));
  }
}

TEST_F(Bustamante, PressureOutsideTheChartsAsks) {
  const TERRENOBASE sabbia = Terreno(kSabbiaMedia, INIEZIONE_IRS);
  // p exactly 0.25 MPa is the chart's first point.
  EXPECT_NEAR(CalcolaFs(sabbia, 0.25 * kKgCm2PerMPa), 0.075 * kKgCm2PerMPa, 1e-9);
  EXPECT_TRUE(ui.Messages().empty());

  // The answer must be queued before the call that asks, since the question is answered while
  // CalcolaFs runs.
  ui.QueueAnswer(IDNO);
  EXPECT_EQ(CalcolaFs(sabbia, 0), 0);
  ASSERT_EQ(ui.Messages().size(), 1u);
  // The limits are the chart's in MPa turned into kg/cm2: 0.25 · 10.197 = 2.55 and 6.75 · 10.197 =
  // 68.83.
  EXPECT_EQ(ui.Messages()[0].text,
            "La Plim è fuori dai limiti ammessi dall'autore: [2.55...68.83] kg/cmq.\nContinuare l'analisi?");
  // The mask keeps only the button set, so an icon flag would not affect the comparison.
  EXPECT_EQ(ui.Messages()[0].flags & MB_TYPEMASK, MB_YESNO);

  // Yes extends the straight line below its first point: at p = 0, qs = 0.075 - 0.025 = 0.05 MPa,
  // about 0.51 kg/cm2.
  ui.QueueAnswer(IDYES);
  EXPECT_NEAR(CalcolaFs(sabbia, 0), (0.075 - 0.25 * 0.1) * kKgCm2PerMPa, 1e-9);
}

TEST_F(Bustamante, LimitsOfTheQuestionInTheUsersUnit) {
  UnitChoice.Press1 = 7;  // MPa
  ui.QueueAnswer(IDNO);
  // The argument stays in kg/cm2 whatever the user's unit: 1 lies below the rock chart's start of
  // 1.2 MPa, about 12.24 kg/cm2, so the question comes.
  CalcolaFs(Terreno(kRoccia, INIEZIONE_IRS), 1);
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_NE(ui.Messages()[0].text.find("[" + FormatInUnit(1.2 * kKgCm2PerMPa, PRESS1, 2) + "..." +
                                       FormatInUnit(9.4 * kKgCm2PerMPa, PRESS1, 2) + "] " + UnitSymbol(PRESS1)),
            std::string::npos);
}

TEST_F(Bustamante, NoGivesZeroAndTheOtherTwoAreStillComputed) {
  TERRENOBASE t = Terreno(kSabbiaMedia, INIEZIONE_IRS, {25, 1, 30});
  ui.QueueAnswer(IDNO);  // the minimum, 1 kg/cm2, is below the chart
  ASSERT_TRUE(CalcolaFsTerreno(t));
  // A single question, because 25 and 30 lie inside the sand's range of 2.55 to 68.83.
  EXPECT_EQ(ui.Messages().size(), 1u);
  EXPECT_NEAR(t.fs[0], CalcolaFs(Terreno(kSabbiaMedia, INIEZIONE_IRS), 25), 1e-12);
  EXPECT_EQ(t.fs[1], 0);
  EXPECT_NEAR(t.fs[2], CalcolaFs(Terreno(kSabbiaMedia, INIEZIONE_IRS), 30), 1e-12);
}

TEST_F(Bustamante, MissingClassOrGroutingComputesNothing) {
  struct Caso {
    int tipo, iniezione;
    const char* messaggio;
  };
  for (const Caso& c : {Caso{-1, INIEZIONE_IRS, "Non è stato definito il tipo di terreno."},
                        Caso{kGhiaia, -1, "Non è stato definito il tipo di iniezione."}}) {
    TERRENOBASE t = Terreno(c.tipo, c.iniezione, {25, 25, 25});
    // Recognisable values, to show that a refused computation leaves the earlier results in place
    // instead of clearing them.
    t.fs = {1, 2, 3};
    EXPECT_FALSE(CalcolaFsTerreno(t));
    EXPECT_EQ(t.fs, (std::array<double, 3>{1, 2, 3}));
    // Both cases share one ui, so the messages pile up and the last one belongs to the current
    // case.
    EXPECT_EQ(ui.Messages().back().text, c.messaggio);
  }
}

TEST_F(Bustamante, ChangingTheClassSetsAlphaAndClearsFs) {
  TERRENOBASE t = Terreno(kLimo, INIEZIONE_IRS);
  t.fs = {1, 2, 3};
  ImpostaTipoBD(t);
  EXPECT_EQ(t.fs, (std::array<double, 3>{}));
  EXPECT_EQ(t.bdCar[0], 1.5);
  EXPECT_EQ(t.bdMin[0], 1.5);
  EXPECT_EQ(t.bdMed[0], 1.5);
  // The class stays the same here: the coefficient depends on the grouting as well, 1.5 with IRS
  // and 1.15 with IGU.
  t.tipoIniezione = INIEZIONE_IGU;
  ImpostaTipoBD(t);
  EXPECT_EQ(t.bdCar[0], 1.15);
  t.tipoTerrenoBD = -1;
  // With no class there is no coefficient to set, so an arbitrary 7 must survive the call.
  t.bdCar[0] = 7;
  ImpostaTipoBD(t);
  EXPECT_EQ(t.bdCar[0], 7);
}

}  // namespace test_calcolobd
