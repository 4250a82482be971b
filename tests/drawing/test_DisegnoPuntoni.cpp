// Strut rows: the strut's direction, the support (rigid or on springs), the
// plate cut at the wall and at level 0, and the wall-only view's struts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/DisegnoPuntoni.h"
#include "drawing/VistaGrafica.h"
#include "model/Dati.h"
#include "model/Puntoni.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_disegno_puntoni {

using viste_prova::Registrazione;

// Grey expected on the springs, on the pen of the support block's far edge and on the plate when
// it is not highlighted.
constexpr TColor kGrigio = RGB(128, 128, 128);

// The dashed axis of the support: from the hinge to the strut's head.
TCanvasCall Asse(const Registrazione& r) {
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polyline))
    if (c.pen.style == psDash) return c;
  // An empty call stands for "no axis drawn"; callers must assert the number of points before
  // indexing them.
  return {};
}

// Springs are recognised only by their 17 points, so a change to the number of points in the drawn
// zigzag must be made here too.
std::vector<TCanvasCall> Molle(const Registrazione& r) {
  std::vector<TCanvasCall> out;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polyline))
    if (c.points.size() == 17) out.push_back(c);
  return out;
}

// The second polygon drawn: the body, then the plate.
TCanvasCall Piastra(const Registrazione& r) {
  // The plate is picked by drawing order, since its colour changes with highlighting; with fewer
  // than two polygons the result has no points.
  const std::vector<TCanvasCall> p = r.Di(TCanvasCall::Polygon);
  return p.size() > 1 ? p[1] : TCanvasCall{};
}

class Puntoni : public ::testing::Test {
 protected:
  ParatiaProva progetto;
  // Declared after progetto because members are built in order: the reference must bind to the row
  // once the fixture has been constructed.
  cFilePuntoni& fila = FilePuntoni[0];
};

TEST_F(Puntoni, DirectionOfTheStrutTowardsItsSupport) {
  struct Caso {
    const char* nome;
    cPoint2D appoggio;
    double theta;  // degrees, counter-clockwise from pointing to -x
  };
  const double y = fila.Ordinata;  // -5.5
  const Caso casi[] = {
      {"horizontal", {-2, y}, 0},
      {"raking down", {-4, y - 3}, std::atan(3.0 / 4) * 180 / M_PI},
      {"vertical, support below 0: downwards", {0, -8}, 90},
      {"vertical, support at 0: upwards", {0, 0}, 270},
      {"vertical, support above the row but below 0: still downwards", {0, -3}, 90},
  };
  for (const Caso& c : casi) {
    fila.PuntoAppoggio = c.appoggio;
    Registrazione r;
    DrawFilaPuntoni(&r.ctx, -0.4, 0, nullptr, 0);
    // The support's x is relative to the strut's head at -0.4 m, while its y is an absolute level.
    // For the raking case the offsets are 4 and 3 m, so the length is 5 m, or 500 drawing units.
    const double lunghezza = (cPoint2D(-0.4, y) - cPoint2D(-0.4 + c.appoggio.x, c.appoggio.y)).Length() * 100;
    // The axis runs past the support point by 0.7 of the strut's width: with a width of 30 the
    // raking one is 500 + 21 = 521 long, ending near (-457, -863).
    const double d = lunghezza + 0.7 * fila.Larghezza;
    const double t = c.theta * M_PI / 180;
    const TCanvasCall asse = Asse(r);
    ASSERT_EQ(asse.points.size(), 2u) << c.nome;
    // Point 1 is the head, which must fall exactly on the wall face; point 0 is the computed far
    // end, so it gets one unit of tolerance for rounding.
    EXPECT_EQ(asse.points[1], (TPoint{-40, -550})) << c.nome;
    EXPECT_NEAR(asse.points[0].x, -40 - d * std::cos(t), 1.0) << c.nome;
    EXPECT_NEAR(asse.points[0].y, -550 - d * std::sin(t), 1.0) << c.nome;
  }
}

TEST_F(Puntoni, ElasticSupportStandsOnThreeSpringsAndARigidOneDoesNot) {
  fila.PuntoAppoggio = {-2, fila.Ordinata};
  for (double rigidezza : {0.0, 5000.0}) {
    fila.VincoloAppoggio.kTraslazione = rigidezza;
    Registrazione r;
    // An unusual brush set beforehand lets the end of the test tell a restored brush from one that
    // merely happens to match.
    SetBrush(&r.ctx, clYellow, bsCross, 0);
    DrawFilaPuntoni(&r.ctx, -0.4, 0, nullptr, 0);
    const std::vector<TCanvasCall> molle = Molle(r);
    ASSERT_EQ(molle.size(), rigidezza ? 3u : 0u);
    // On springs the block stands 15 units further out, its far edge drawn.
    std::vector<TCanvasCall> bordo;
    for (const TCanvasCall& c : r.Di(TCanvasCall::Polyline))
      if (c.pen == TPen{kGrigio, psSolid, 1} && c.points.size() == 2 && c.points[0].x == c.points[1].x)
        bordo.push_back(c);
    // With the strut horizontal this is -261, so on springs the block's far edge is expected at
    // -261 - 35 - 15 = -311.
    const int a = -40 - 200 - 21;  // the wedge's tip: head, length, 0.7 h
    ASSERT_EQ(bordo.size(), rigidezza ? 1u : 0u);
    if (rigidezza) {
      EXPECT_EQ(bordo[0].points[0].x, a - 35 - 15);
    }
    for (const TCanvasCall& m : molle) EXPECT_EQ(m.pen.color, kGrigio);
    EXPECT_EQ(r.Di(TCanvasCall::Ellipse).size(), 1u);
    // The brush comes back with both colour and style, whereas the pen is expected to be left
    // black and solid.
    EXPECT_EQ(r.canvas.Brush(), (TBrush{clYellow, bsCross}));
    EXPECT_EQ(r.canvas.Pen().color, clBlack);
    EXPECT_EQ(r.canvas.Pen().style, psSolid);
  }
}

TEST_F(Puntoni, PlateCutAtLevelZeroOnlyWhenItCrossesIt) {
  fila.PuntoAppoggio = {-2, -5.5};
  struct Caso {
    double ordinata;
    int cima;
  };
  // The plate reaches 1.5 h = 45 above the strut's axis.
  const Caso casi[] = {{-5.5, -550 + 45}, {-0.2, 0}};  // cut at 0 when it crosses it
  for (const Caso& c : casi) {
    fila.Ordinata = c.ordinata;
    // The support follows the row's level, which keeps the strut horizontal and the plate upright,
    // so its extremes can be compared as plain coordinates.
    fila.PuntoAppoggio.y = c.ordinata;
    for (int evidenzia : {0, 1}) {
      Registrazione r;
      DrawFilaPuntoni(&r.ctx, -0.4, 0, nullptr, evidenzia);
      const TCanvasCall piastra = Piastra(r);
      // Needed before the searches below, which would dereference the end of an empty list.
      ASSERT_FALSE(piastra.points.empty());
      EXPECT_EQ(piastra.brush.color, evidenzia ? clSilver : kGrigio);
      const auto [basso, alto] = std::minmax_element(piastra.points.begin(), piastra.points.end(),
                                                     [](TPoint p, TPoint q) { return p.y < q.y; });
      // For the row at -0.2 m the axis is at -20 and the uncut top would be at +25, so it is cut
      // to 0; the bottom stays at -65.
      EXPECT_EQ(alto->y, c.cima) << c.ordinata;
      EXPECT_EQ(basso->y, RoundToInt(c.ordinata * 100 - 45, 1.0)) << c.ordinata;
      // Room for four corners and a closing point: the cut must not add vertices.
      EXPECT_LE(piastra.points.size(), 5u);
      const auto [sx, dx] = std::minmax_element(piastra.points.begin(), piastra.points.end(),
                                                [](TPoint p, TPoint q) { return p.x < q.x; });
      EXPECT_EQ(sx->x, -60);  // 20 thick, up to the wall face
      EXPECT_EQ(dx->x, -40);
    }
  }
}

TEST_F(Puntoni, WallOnlyViewDrawsEachStrutHalfTheExcavationLongWithoutSupport) {
  // The offsets of 4 and 3 m give a slope of 0.75 and a true length of 500, which differs from the
  // 350 expected below, half of the 7 m excavation.
  fila.PuntoAppoggio = {-4, fila.Ordinata - 3};
  Registrazione r;
  DrawFilePuntoni(&r.ctx, VISTA_SEZIONE, 2, -1);
  EXPECT_TRUE(Molle(r).empty());
  EXPECT_TRUE(r.Di(TCanvasCall::Ellipse).empty());
  std::vector<TCanvasCall> punteggiate;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polyline))
    if (c.pen.style == psDot) punteggiate.push_back(c);
  ASSERT_EQ(punteggiate.size(), 1u);
  const TPoint a = punteggiate[0].points[0], b = punteggiate[0].points[1];
  EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y), 350, 1.5);
  // Both differences change sign together, so the slope does not depend on which end is drawn
  // first.
  EXPECT_NEAR(double(a.y - b.y) / (a.x - b.x), 0.75, 0.01);
}

TEST_F(Puntoni, PhaseFilterOfTheRows) {
  struct Caso {
    int vista, passo, fase;
    std::size_t assi;
  };
  // The strut goes in at phase 3.
  const Caso casi[] = {{VISTA_PROFILO, 2, -1, 0}, {VISTA_PROFILO, 3, -1, 1}, {kVistaInput, 2, 2, 0},
                       {kVistaInput, 3, 3, 1}, {VISTA_PROFILO, -1, -1, 1}};
  for (const Caso& c : casi) {
    Registrazione r;
    DrawFilePuntoni(&r.ctx, c.vista, c.passo, c.fase);
    // A row drawn with its support has one hinge ellipse, so counting ellipses counts the rows
    // that passed the filter. A step of -1 lets the row through.
    EXPECT_EQ(r.Di(TCanvasCall::Ellipse).size(), c.assi) << c.vista << " " << c.passo;
  }
}

}  // namespace test_disegno_puntoni
