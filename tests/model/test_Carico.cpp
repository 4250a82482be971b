/*
 * Exercises a single CARICO on its own: its stored form, its default values when created, its
 * placement on the ground, its intensity, scaling and position checks, and its drawing. The
 * fixture sets a known wall and ground before each test and puts the globals back afterwards. The
 * drawing tests paint on a recording canvas and then filter the recorded calls by kind, with 100
 * units to the metre and levels keeping their sign, so a point 1 m below the top is at -100.
 */
#include "model/Carico.h"

#include <gtest/gtest.h>

#include "DisegnoTestUtil.h"
#include "ModelTestUtil.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_unita.h"
#include "model/Dati.h"
#include "model/Opzioni.h"

namespace test_Carico {

// The arrowheads drawn for a force (fx, fy) on the wall 1 m below its top.
std::vector<TCanvasCall> FrecceForzaSullaParatia(double fx, double fy) {
  CARICO carico;
  // A new load has -1 here, neither wall nor ground, so a drawing test has to choose the place
  // itself.
  carico.suProfilo = 0;
  carico.punto.y = -1.0;
  carico.fx = fx;
  carico.fy = fy;
  Disegno d;
  carico.DrawConcentrato(&d.ctx, 1, 0, 0);
  return d.Di(TCanvasCall::Polygon);
}

// Keeps the globals a load reads and gives them back after each test.
class Carico : public ::testing::Test {
 protected:
  // The uphill ground rises from 0 at the wall to 0.5 at 2.3 m, where it ends. The downhill ground
  // climbs from -3.5 at -5 to -3 at -1 and is level from there to the wall. The expected levels in
  // the tests below come from these lines.
  void SetUp() override {
    Dimensioni = DIMENSIONI_PARATIA();  // 3 above ground, 7 in all
    Lavoro = REC_LAVORO();
    ProfiloMonte.Clear();
    ProfiloMonte.Append(cPoint2D(0.0, 0.0));
    ProfiloMonte.Append(cPoint2D(2.3, 0.5));
    ProfiloValle.Clear();
    ProfiloValle.Append(cPoint2D(-5.0, -3.5));
    ProfiloValle.Append(cPoint2D(-1.0, -3.0));
    ProfiloValle.Append(cPoint2D(0.0, -3.0));
  }
  void TearDown() override {
    Dimensioni = dimensioni_;
    Lavoro = lavoro_;
    ProfiloMonte = profilo_;
    ProfiloValle = valle_;
    // SetUp leaves the language and the drawing references alone, but some tests assign them, so
    // they have to be put back here as well.
    Lingua = lingua_;
    OpzioniQuoteCarichi = quote_;
  }

 private:
  // These copies are taken while the fixture object is being constructed, before SetUp overwrites
  // the globals, so they hold the values from before the test. The framework builds a new fixture
  // for each test.
  DIMENSIONI_PARATIA dimensioni_ = Dimensioni;
  REC_LAVORO lavoro_ = Lavoro;
  cPolilinea profilo_ = ProfiloMonte;
  cPolilinea valle_ = ProfiloValle;
  std::int32_t lingua_ = Lingua;
  OPZIONI_QUOTE_CARICHI quote_ = OpzioniQuoteCarichi;
};

// A load at x = 0 between two levels, with suProfilo and condizione left at -1. Tests that depend
// on wall or ground set suProfilo afterwards.
CARICO Distribuito(double y1, double y2, double q1, double q2) {
  CARICO c;
  c.tipo = CARICO_DISTRIBUITO;
  c.p1 = {0.0, y1};
  c.p2 = {0.0, y2};
  c.q1 = q1;
  c.q2 = q2;
  return c;
}

TEST_F(Carico, StoredFormAndRoundTrip) {
  CARICO c;
  c.tipo = CARICO_DISTRIBUITO;
  c.suProfilo = 1;
  c.condizione = 2;
  // The numbers 1 to 11 follow the order in which the fields are stored, so the double at position
  // k must read k + 1. For example momento is at position 8, at byte 16 + 8 x 8 = 80, and reads 9.
  // Three integers and four zero bytes come before the doubles.
  c.p1 = {1, 2};
  c.p2 = {3, 4};
  c.q1 = 5;
  c.q2 = 6;
  c.punto = {7, 8};
  c.momento = 9;
  c.fx = 10;
  c.fy = 11;
  const Bytes b = Scrivi(c);
  ASSERT_EQ(b.size(), CARICO::kStoredSize);
  EXPECT_EQ(Int32A(b, 0), 1);
  EXPECT_EQ(Int32A(b, 4), 1);
  EXPECT_EQ(Int32A(b, 8), 2);
  EXPECT_TRUE(ZeriA(b, 12, 4));
  for (int k = 0; k < 11; ++k) EXPECT_EQ(DoubleA(b, 16 + 8 * std::size_t(k)), k + 1.0) << k;
  ZuReader r(b.data(), b.size());
  CARICO letto;
  ASSERT_TRUE(letto.Read(r));
  // Writing the load again and comparing the bytes covers all the stored fields at once.
  EXPECT_EQ(Scrivi(letto), b);
}

// One byte is missing at the end, so the leading fields could still be read. The written load is
// distributed, and finding the default CARICO_CONCENTRATO shows that nothing is stored into the
// load unless the whole record is there.
TEST_F(Carico, ShortRecordLeavesTheLoadUnchanged) {
  const Bytes b = Scrivi(Distribuito(-1, -2, 3, 4));
  ZuReader r(b.data(), b.size() - 1);
  CARICO c;
  EXPECT_FALSE(c.Read(r));
  EXPECT_EQ(c.tipo, CARICO_CONCENTRATO);
  EXPECT_EQ(c.suProfilo, -1);
  EXPECT_EQ(c.condizione, -1);
}

TEST_F(Carico, NewLoadsOfEachKind) {
  struct Caso {
    const char* nome;
    int nuovo;
    double x;
    double y;
    CARICO atteso;
  };
  // On the wall the given x, 9, is ignored. The concentrated load takes the given level, while the
  // distributed one runs from there down to the excavation at -3.
  CARICO muroConc;
  muroConc.condizione = 4;
  muroConc.suProfilo = 0;
  muroConc.punto.y = -1.2;
  muroConc.fx = 1000;
  CARICO muroDistr = Distribuito(-1.2, -3.0, 1000, 1000);
  muroDistr.condizione = 4;
  muroDistr.suProfilo = 0;
  // Placed on the ground: uphill rising 0.5 m over 2.3 m, downhill at -3 near the wall.
  auto profilo = [](double x, double x2, double y) {
    // A ground load is filled in for both kinds at once, point and force as well as strip and
    // intensities, while tipo stays at its default. The levels of the strip's ends stay 0.
    CARICO c;
    c.condizione = 4;
    c.suProfilo = 1;
    c.punto = {x, y};
    c.fy = 1000;
    c.p1.x = x;
    c.p2.x = x2;
    c.q1 = c.q2 = 1000;
    return c;
  };
  const Caso casi[] = {
      {"concentrated on the wall", NUOVO_CONCENTRATO_PARATIA, 9, -1.2, muroConc},
      {"distributed down to the excavation", NUOVO_DISTRIBUITO_PARATIA, 9, -1.2, muroDistr},
      {"uphill, reaching half a metre", NUOVO_CARICO_PROFILO, 1.0, 0,
       profilo(1.0, 1.5, 0.5 / 2.3 * 1.0)},
      {"uphill, stopped at the profile's end", NUOVO_CARICO_PROFILO, 2.0, 0,
       profilo(2.0, 2.3, 0.5 / 2.3 * 2.0)},
      {"downhill, stopped short of the wall", NUOVO_CARICO_PROFILO, -0.3, 0,
       profilo(-0.3, -0.01, -3.0)},
      {"downhill, reaching half a metre", NUOVO_CARICO_PROFILO, -1.0, 0,
       profilo(-1.0, -0.5, -3.0)},
      {"unknown kind", 3, 1.0, 1.0, CARICO()},
  };
  for (const Caso& c : casi) {
    CARICO nuovo;
    nuovo.InitDefault(c.nuovo, c.x, c.y, 4);
    // The comparison is byte for byte, so the expected levels must match to the last bit; that is
    // why they are written as slope times abscissa. The unknown kind must equal an untouched load,
    // which means that even the condition passed in is not stored.
    EXPECT_EQ(Scrivi(nuovo), Scrivi(c.atteso)) << c.nome;
  }
}

// A concentrated load lands exactly on the ground: at 1.15, half of 2.3, that is 0.25. A
// distributed one stays level, 0.05 above the highest ground beneath it, including any vertex
// between its ends: over the hump both ends lie on ground at 0, yet the load goes to 1 + 0.05. The
// starting level of 7 matches no ground, so a load that wasn't moved stands out.
TEST_F(Carico, GroundLoadsArePlacedOnTheGround) {
  auto conc = [](double x) {
    CARICO c;
    c.punto = {x, 7.0};
    return c;
  };
  auto distr = [](double x1, double x2) {
    CARICO c;
    c.tipo = CARICO_DISTRIBUITO;
    c.p1 = {x1, 7.0};
    c.p2 = {x2, 7.0};
    return c;
  };
  cPolilinea colle;
  for (cPoint2D p : {cPoint2D(0, 0), cPoint2D(1, 1), cPoint2D(2, 0)}) colle.Append(p);
  const cPolilinea nessuno;
  const struct {
    const char* nome;
    CARICO carico;
    const cPolilinea* monte;  // null: the fixture's
    double quota;             // of the point, or of both ends
  } casi[] = {
      {"concentratedUphill", conc(1.15), nullptr, 0.25},
      {"concentratedDownhill", conc(-3.0), nullptr, -3.25},
      {"distributedAboveItsHigherEnd", distr(0.5, 2.0), nullptr, 0.5 / 2.3 * 2.0 + 0.05},
      {"distributedAboveAHumpInTheMiddle", distr(0.0, 2.0), &colle, 1.05},
      {"distributedDownhill", distr(-4.0, -1.0), nullptr, -2.95},
      {"noUphillGroundLeavesItAlone", conc(1.0), &nessuno, 7.0},
  };
  for (const auto& c : casi) {
    // The uphill ground is swapped just for the call and put back before the checks, so the next
    // case starts from the fixture's ground again.
    const cPolilinea fisso = ProfiloMonte;
    if (c.monte) ProfiloMonte = *c.monte;
    CARICO carico = c.carico;
    carico.SnapToProfilo();
    ProfiloMonte = fisso;
    if (carico.IsConcentrato()) {
      EXPECT_NEAR(carico.punto.y, c.quota, 1e-12) << c.nome;
      continue;
    }
    EXPECT_NEAR(carico.p1.y, c.quota, 1e-12) << c.nome;
    EXPECT_NEAR(carico.p2.y, c.quota, 1e-12) << c.nome;
  }
}

// The ends are matched after rounding to a tenth of a millimetre, but the value is not clamped:
// 0.04 mm above the top the line, which changes by 500 per metre, gives 1000 + 0.00004 x 500 =
// 1000.02.
TEST_F(Carico, IntensityAlongADistributedLoad) {
  const CARICO c = Distribuito(-1.0, -3.0, 1000, 0);
  const struct {
    const char* nome;
    double y;
    double atteso;
  } casi[] = {
      {"upper end", -1.0, 1000},
      {"lower end", -3.0, 0},
      {"midway", -2.0, 500},
      {"a tenth of a millimetre above", -0.9999, 0},
      {"a tenth of a millimetre below", -3.0001, 0},
      {"within rounding of the upper end", -0.99996, 1000.02},
  };
  for (const auto& k : casi) EXPECT_NEAR(c.GetValore(k.y), k.atteso, 1e-9) << k.nome;
}

// When both ends are at the same level there is no slope to follow: the load gives q1 at that
// level and 0 elsewhere.
TEST_F(Carico, LoadOfNoHeightDoesNotDivideByZero) {
  const CARICO c = Distribuito(-1.0, -1.0, 700, 300);
  EXPECT_EQ(c.GetValore(-1.0), 700.0);
  EXPECT_EQ(c.GetValore(-1.1), 0.0);
}

// Each kind scales its own values and leaves those of the other kind alone. The distributed load
// is given an fx of 5 to show this: its intensities grow by half while fx stays as it is. A factor
// of 0 is accepted and clears the forces and the moment, but not the position.
TEST_F(Carico, ScalingTouchesOnlyTheIntensities) {
  CARICO conc;
  conc.punto = {1, -2};
  conc.fx = 100;
  conc.fy = -50;
  conc.momento = 20;
  EXPECT_EQ(conc.ScaleValori(0), 1);
  EXPECT_EQ(conc.fx, 0.0);
  EXPECT_EQ(conc.fy, 0.0);
  EXPECT_EQ(conc.momento, 0.0);
  EXPECT_EQ(conc.punto, cPoint2D(1, -2));

  CARICO d = Distribuito(-1, -2, 10, 20);
  d.fx = 5;
  EXPECT_EQ(d.ScaleValori(1.5), 0);
  EXPECT_EQ(d.q1, 15.0);
  EXPECT_EQ(d.q2, 30.0);
  EXPECT_EQ(d.fx, 5.0);
  EXPECT_EQ(d.p2, cPoint2D(0, -2));
}

// The allowed stretch starts at the top of the wall, level 0, and its lower limit depends on the
// problem: the excavation at -3 in design, the toe at -7 in a check. The limits themselves are
// included, so -3 and -7 pass while -7.01 doesn't.
TEST_F(Carico, OnTheWallDependsOnTheProblem) {
  const struct {
    const char* nome;
    std::int32_t problema;
    CARICO carico;
    int atteso;
  } casi[] = {
      {"design, distributed within", PROBLEMA_PROGETTO, Distribuito(0, -3, 1, 1), 1},
      {"design, distributed below ground", PROBLEMA_PROGETTO, Distribuito(-1, -3.5, 1, 1), 0},
      {"check, distributed along the embedment", PROBLEMA_VERIFICA, Distribuito(-1, -7, 1, 1), 1},
      {"check, distributed past the toe", PROBLEMA_VERIFICA, Distribuito(-1, -7.01, 1, 1), 0},
      {"distributed above the head", PROBLEMA_PROGETTO, Distribuito(0.1, -1, 1, 1), 0},
  };
  for (const auto& c : casi) {
    Lavoro.tipoProblema = c.problema;
    EXPECT_EQ(c.carico.IsSullaParatia(), c.atteso) << c.nome;
  }
  CARICO conc;
  for (const auto& [problema, y, atteso] :
       {std::tuple{PROBLEMA_PROGETTO, -3.0, 1}, std::tuple{PROBLEMA_PROGETTO, -4.0, 0},
        std::tuple{PROBLEMA_VERIFICA, -4.0, 1}}) {
    Lavoro.tipoProblema = problema;
    conc.punto.y = y;
    EXPECT_EQ(conc.IsSullaParatia(), atteso) << y;
  }
}

// A distributed load is judged by both ends, and one that merely touches the wall's face belongs
// to the side where the rest of it lies. A concentrated load exactly at the face counts as uphill.
TEST_F(Carico, SideOfTheWall) {
  auto distr = [](double x1, double x2) {
    CARICO c = Distribuito(0, 0, 1, 1);
    c.p1.x = x1;
    c.p2.x = x2;
    return c;
  };
  auto conc = [](double x) {
    CARICO c;
    c.punto.x = x;
    return c;
  };
  const struct {
    const char* nome;
    CARICO carico;
    int atteso;
  } casi[] = {
      {"distributed from the face uphill", distr(0, 2), LATO_CARICO_MONTE},
      {"distributed downhill up to the face", distr(-2, 0), LATO_CARICO_VALLE},
      {"distributed across the wall", distr(-1, 1), LATO_CARICO_ENTRAMBI},
      {"concentrated at the face", conc(0), LATO_CARICO_MONTE},
      {"concentrated downhill", conc(-0.5), LATO_CARICO_VALLE},
  };
  for (const auto& c : casi) EXPECT_EQ(c.carico.GetLato(), c.atteso) << c.nome;
}

// Lingua 0 gives Italian and 1 English; the argument asks for capitals when it is 1.
TEST_F(Carico, KindLabelInBothLanguages) {
  CARICO conc;
  const CARICO distr = Distribuito(0, -1, 1, 1);
  Lingua = 0;
  EXPECT_EQ(conc.GetTipoLabel(0), "Concentrato");
  EXPECT_EQ(distr.GetTipoLabel(1), "DISTRIBUITO");
  Lingua = 1;
  EXPECT_EQ(conc.GetTipoLabel(1), "CONCENTRATED");
  EXPECT_EQ(distr.GetTipoLabel(0), "Distributed");
}

TEST_F(Carico, DistributedLoadArrowsEveryThirtyUnits) {
  // 3 m at scale 100: round(300 / 30) + 1 = 11 arrows of three strokes each.
  CARICO c = Distribuito(-1.0, -4.0, 1000, 0);
  Disegno d;
  // The return value is the width of the diagram: an intensity of 1000 takes 100 units here.
  EXPECT_EQ(c.DrawDistribuito(&d.ctx, 0, 0), 100.0);
  const auto diagramma = d.Di(TCanvasCall::Polygon);
  ASSERT_EQ(diagramma.size(), 1u);
  EXPECT_EQ(diagramma[0].points[3], (TPoint{100, -100}));
  EXPECT_EQ(diagramma[0].pen.color, RGB(128, 0, 0));
  const auto tratti = d.Di(TCanvasCall::Polyline);
  ASSERT_EQ(tratti.size(), 33u);
  // The first arrow, at the lower end, has no length.
  EXPECT_EQ(tratti[0].points.front(), (TPoint{0, -400}));
  EXPECT_EQ(tratti[0].points.back(), (TPoint{0, -400}));
  // The last, ten elevenths of the way up, carries ten elevenths of q1.
  EXPECT_EQ(tratti[30].points.front(), (TPoint{91, -127}));
}

TEST_F(Carico, DistributedLoadScaleAndMarking) {
  // Doubling the reference halves the drawing, so 1000 takes 50 units. A height of 0.5 m is 50
  // units, which gives round(50 / 30) + 1 = 3 arrows of three strokes each.
  OpzioniQuoteCarichi.riferimentoDistribuitiParatia = 2000;
  const struct {
    const char* nome;
    CARICO carico;
    int evidenzia;
    double ritorno;
    std::size_t tratti;
    TColor penna;
    TPoint esterno;  // outer corner at the upper end
  } casi[] = {
      {"half the reference is 50 units", Distribuito(-1, -1.5, 1000, 1000), 0, 50.0, 3 * 3,
       RGB(128, 0, 0), {50, -100}},
      {"highlighted", Distribuito(-1, -1.5, 1000, 1000), 1, 50.0, 9, clRed, {50, -100}},
      {"marked: the diagram only", Distribuito(-1, -1.5, 1000, 1000), -2, 0.0, 0, clBlue,
       {50, -100}},
      // A marked load of negative intensities keeps to the base line's side.
      {"marked, negative", Distribuito(-1, -1.5, -1000, -500), -2, 0.0, 0, clBlue, {-50, -100}},
      // Unmarked, it is drawn from a base moved by its largest negative value.
      {"negative", Distribuito(-1, -1.5, -1000, -500), 0, 100.0, 9, RGB(128, 0, 0), {0, -100}},
  };
  for (const auto& c : casi) {
    Disegno d;
    CARICO carico = c.carico;
    // A marking of 1 changes the colour and still draws the arrows. A marking of -2 leaves just
    // the outline and returns 0, so a caller gets no width from a marked load.
    EXPECT_EQ(carico.DrawDistribuito(&d.ctx, 0, c.evidenzia), c.ritorno) << c.nome;
    const auto diagramma = d.Di(TCanvasCall::Polygon);
    ASSERT_EQ(diagramma.size(), 1u) << c.nome;
    EXPECT_EQ(diagramma[0].points[3], c.esterno) << c.nome;
    EXPECT_EQ(diagramma[0].pen.color, c.penna) << c.nome;
    EXPECT_EQ(d.Di(TCanvasCall::Polyline).size(), c.tratti) << c.nome;
  }
}

// Length is proportional to the force, 100 units for 1000, until it reaches a quarter of the
// wall's whole height: 7 x 100 x 0.25 = 175. A force of 2000 and one of 1e9 therefore look the
// same. The head's width follows the capped length: a tenth of 175 rounds to 18.
TEST_F(Carico, ConcentratedForcesAreCappedByTheWallHeight) {
  const struct {
    const char* nome;
    double fx;
    double fy;
    TSize ingombro;
  } casi[] = {
      // The head is a tenth of the length wide.
      {"at the reference", 0, 1000, {10, 100}},
      {"twice the reference", 0, -2000, {18, 175}},  // 200 > 7 m x 100 x 0.25
      {"far above the reference", 1e9, 0, {175, 18}},
  };
  for (const auto& c : casi) {
    const auto frecce = FrecceForzaSullaParatia(c.fx, c.fy);
    ASSERT_EQ(frecce.size(), 1u) << c.nome;
    EXPECT_EQ(Ingombro(frecce[0].points), c.ingombro) << c.nome;
  }
}

// The application point is at (0, -100), and either the tip or the tail rests on it, depending on
// the sign. The upward force starts there and ends 100 units higher, and the force towards the
// excavation starts there and ends at -100. In this way the arrow stays above the point or on the
// excavation side and doesn't run into the ground.
TEST_F(Carico, ArrowsEndOnTheApplicationPoint) {
  const struct {
    const char* nome;
    double fx;
    double fy;
    TPoint punta;  // the tip (second point of the arrow)
  } casi[] = {
      {"downward force", 0, 1000, {0, -100}},
      {"upward force", 0, -1000, {0, 0}},
      {"force towards the excavation", 1000, 0, {-100, -100}},
      {"force towards the ground", -1000, 0, {0, -100}},
  };
  for (const auto& c : casi) {
    const auto frecce = FrecceForzaSullaParatia(c.fx, c.fy);
    ASSERT_EQ(frecce.size(), 1u) << c.nome;
    EXPECT_EQ(frecce[0].points[1], c.punta) << c.nome;
  }
}

TEST_F(Carico, ConcentratedLoadPlacesAndColours) {
  const struct {
    const char* nome;
    int suProfilo;
    int asse;
    int stato;
    int x0;
    TColor penna;
  } casi[] = {
      {"wall load off the axis", 0, 0, 0, -20, clBlack},
      {"wall load on the axis", 0, 1, 1, 0, clRed},
      {"profile load at its abscissa", 1, 0, 2, 150, RGB(128, 128, 128)},
  };
  // A wall load ignores the abscissa 1.5 and is drawn on the axis or 20 units beside it, while a
  // ground load uses it: 1.5 x 100 = 150. The force points down, so the second point of the arrow
  // is the application point itself.
  for (const auto& c : casi) {
    CARICO carico;
    carico.suProfilo = c.suProfilo;
    carico.punto = {1.5, -1.0};
    carico.fy = 1000;
    Disegno d;
    const TPen prima = d.canvas.Pen();
    carico.DrawConcentrato(&d.ctx, c.asse, 0, c.stato);
    const auto frecce = d.Di(TCanvasCall::Polygon);
    ASSERT_EQ(frecce.size(), 1u) << c.nome;
    EXPECT_EQ(frecce[0].points[1], (TPoint{c.x0, -100})) << c.nome;
    EXPECT_EQ(frecce[0].pen.color, c.penna) << c.nome;
    // The load sets its own pen colour, so the canvas must get its earlier pen back or later
    // drawing would take on that colour.
    EXPECT_EQ(d.canvas.Pen(), prima) << c.nome;
  }
}

TEST_F(Carico, MomentArcAndItsArrowhead) {
  // With no force set, the arc's own head is the single polygon recorded. The sign of the moment
  // doesn't change the arc's size, just the end that carries the head.
  for (double momento : {500.0, -500.0}) {
    CARICO carico;
    carico.suProfilo = 0;
    carico.punto.y = -1.0;
    carico.momento = momento;
    Disegno d;
    carico.DrawConcentrato(&d.ctx, 1, 0, 0);
    const auto archi = d.Di(TCanvasCall::Arc);
    ASSERT_EQ(archi.size(), 1u);
    EXPECT_EQ(Ingombro(archi[0].box), (TSize{80, 80}));
    const auto punte = d.Di(TCanvasCall::Polygon);
    ASSERT_EQ(punte.size(), 1u);
    // At the arc's end (left) for a positive moment, at its start otherwise.
    const int a = momento > 0 ? -40 : 40;
    EXPECT_EQ(punte[0].points[1], (TPoint{a, -116})) << momento;
  }
}

TEST_F(Carico, ValuesWrittenWithTheirUnits) {
  // The symbol is looked up when the test runs, so the expected texts follow the units in use and
  // don't fix one in the test.
  auto conUnita = [](std::string valore, TipoUnita tipo) {
    valore += ' ';
    valore += UnitSymbol(tipo);
    return valore;
  };
  const struct {
    const char* nome;
    CARICO carico;
    std::vector<std::string> testi;
  } casi[] = {
      {"distributed", Distribuito(-1, -2, 1000, 500), {conUnita("1000", QAREA), conUnita("500", QAREA)}},
      {"concentrated", [] {
         // fy is left at 0 and has no text among the expected ones: values of zero are not
         // written. The moment keeps its minus sign.
         CARICO c;
         c.suProfilo = 0;
         c.fx = 300;
         c.momento = -40;
         return c;
       }(), {conUnita("300", FORZA1), conUnita("-40", MOMENTO)}},
  };
  for (const auto& c : casi) {
    Disegno d;
    CARICO carico = c.carico;
    carico.Draw(&d.ctx, 1, 0, 1);
    std::vector<std::string> testi;
    for (const TCanvasCall& t : d.Di(TCanvasCall::Text)) testi.push_back(t.text);
    EXPECT_EQ(testi, c.testi) << c.nome;
  }
}

// On the wall the two values are turned by 900 tenths of a degree, a quarter turn, to run along
// it. On the ground they keep the direction of the canvas font. In both cases the canvas has its
// own font back when the drawing is done.
TEST_F(Carico, WallLoadsAreWrittenAlongTheWall) {
  for (std::int32_t suProfilo : {0, 1}) {
    Disegno d;
    TFont vista;
    vista.name = "Arial";
    d.ctx.ViewFonts[0] = &vista;
    const TFont prima = d.canvas.Font();
    CARICO carico = Distribuito(-1, -2, 1000, 500);
    carico.suProfilo = suProfilo;
    carico.DrawDistribuito(&d.ctx, 1, 0);
    const auto testi = d.Di(TCanvasCall::Text);
    ASSERT_EQ(testi.size(), 2u);
    EXPECT_EQ(testi[0].font.escapement, suProfilo ? prima.escapement : 900) << suProfilo;
    EXPECT_EQ(d.canvas.Font(), prima) << suProfilo;
  }
}

}  // namespace test_Carico
