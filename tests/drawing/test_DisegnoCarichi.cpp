// Loads of the model views: the ground-load diagram split where it is zero,
// the listed loads with their factors, the resultant of the wall loads, and
// one ground load of the input window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "drawing/DisegnoCarichi.h"
#include "model/Carico.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "model/Tipologia.h"
#include "model/U_stratigrafia.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_disegno_carichi {

using viste_prova::Registrazione;

// Loads are drawn on a recording canvas and found again by brush colour, kind of call or text,
// then checked for position, pen and alignment. DrawCarichi takes a ground diagram and two lists
// pairing a load's index with its factor, DrawRisultanteCarichi a list of conditions, and
// DrawCarico a single ground load. Loads and display options are global tables that the tests
// change in place before drawing. Lengths come out at 100 units per metre.
constexpr TColor kArancio = RGB(255, 128, 0);
constexpr TColor kBluScuro = RGB(0, 80, 120);

// Each pair is a load's index and its factor in ten-thousandths, so 10000 leaves the load
// unchanged.
CarichiFattori Coppie(std::initializer_list<CARICO_FATTORE> coppie) {
  CarichiFattori l;
  for (const CARICO_FATTORE& c : coppie) l.Add(c);
  return l;
}

// Selects by brush colour alone; tests check the pen and the hatch separately.
std::vector<TCanvasCall> Pieni(const Registrazione& r, TColor colore) {
  std::vector<TCanvasCall> out;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polygon))
    if (c.brush.color == colore) out.push_back(c);
  return out;
}

class Carichi : public ::testing::Test {
 protected:
  ParatiaProva progetto;
  // Wall loads 0 (concentrated 2000 kg) and 1 (distributed 1500 to 500 kg/m2
  // from 0 to -2 m); ground loads 0 (distributed), 1 (5000 kg at x = 10).
  const CarichiFattori paratia = Coppie({{0, 10000}, {1, 10000}});
  const CarichiFattori profilo = Coppie({{1, 15000}});
};

TEST_F(Carichi, GroundDiagramBreaksAtAZeroStretch) {
  // Points are position and value; a repeated x makes a vertical step. The value is zero from 4 to
  // 6 m, so the diagram must split into one piece from 200 to 400 units and another starting at
  // 600.
  LPointR d;
  for (const cPoint2D& p : {cPoint2D(2, 0), cPoint2D(2, 1000), cPoint2D(4, 1000), cPoint2D(4, 0), cPoint2D(6, 0),
                            cPoint2D(6, 500), cPoint2D(8, 500), cPoint2D(8, 0)})
    d.Add(p);
  Registrazione r;
  // An unusual brush, so that the last check can tell whether the drawing put the caller's brush
  // back.
  SetBrush(&r.ctx, clYellow, bsCross, 0);
  DrawCarichi(&r.ctx, &d, 0, nullptr, nullptr, 1, -1, 0);
  const std::vector<TCanvasCall> pezzi = Pieni(r, clSilver);
  ASSERT_EQ(pezzi.size(), 2u);
  EXPECT_EQ(pezzi[0].points.front().x, 200);
  EXPECT_EQ(pezzi[0].points.back().x, 400);
  EXPECT_EQ(pezzi[1].points.front().x, 600);
  // 1000 kg/m2 at the default scale is drawn 100 units tall.
  EXPECT_EQ(pezzi[0].points[1].y - pezzi[0].points[0].y, 100);
  EXPECT_EQ(pezzi[0].brush.style, bsVertical);
  EXPECT_EQ(r.canvas.Brush(), (TBrush{clYellow, bsCross}));
}

TEST_F(Carichi, ListedLoadsTakeTheirFactorAndTheResultantOnlyUphill) {
  OpzioniDisegno.quotaCarichi = 1;
  struct Caso {
    int lato, soloProfilo;
    bool risultante;
  };
  // The resultant needs both side 0 and the wall loads: side 1 drops it, and so does drawing the
  // ground loads alone.
  const Caso casi[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}};
  for (const Caso& c : casi) {
    Registrazione r;
    DrawCarichi(&r.ctx, nullptr, c.lato, &paratia, &profilo, c.soloProfilo, 2, 40);
    const std::vector<std::string> testi = r.Testi();
    // 5000 kg with the coefficient 15 000 (1.5).
    EXPECT_NE(std::find(testi.begin(), testi.end(), "7500 kg"), testi.end());
    // The search wants the whole text, so "Risultante 2000 kg" does not count as the wall load's
    // own "2000 kg".
    EXPECT_EQ(std::find(testi.begin(), testi.end(), "2000 kg") != testi.end(), !c.soloProfilo);
    const std::vector<TCanvasCall> risultante = Pieni(r, kArancio);
    ASSERT_EQ(risultante.size(), c.risultante ? 1u : 0u) << c.lato << c.soloProfilo;
    if (c.risultante) {
      EXPECT_EQ(risultante[0].pen.color, clBlack);
      EXPECT_EQ(risultante[0].brush.style, bsHorizontal);
      EXPECT_NE(std::find(testi.begin(), testi.end(), "Risultante 2000 kg"), testi.end());
    }
  }
  // With the loads switched off nothing at all is recorded, although both lists still hold loads.
  OpzioniDisegno.visualizzaCarichi = 0;
  Registrazione nulla;
  DrawCarichi(&nulla.ctx, nullptr, 0, &paratia, &profilo, 0, 2, 40);
  EXPECT_TRUE(nulla.canvas.Calls().empty());
}

TEST_F(Carichi, ConditionResultantIsDarkBlueAndNegativeValuesLieLeftOfTheWall) {
  // Both ends are negative, so the whole diagram must fall on one side of its base line.
  CarichiParatia[1].q1 = -1500;
  CarichiParatia[1].q2 = -500;
  OpzioniQuoteCarichi.quotaCarichiInput = 1;
  Lista<int> condizioni;
  condizioni.Add(1);
  Registrazione r;
  DrawRisultanteCarichi(&r.ctx, &condizioni, 0, 1, nullptr);
  const std::vector<TCanvasCall> d = Pieni(r, kBluScuro);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].pen.color, kBluScuro);
  // x0 moves right by twice the widest value's text; the diagram lies left of it.
  const int x0 = 2 * r.canvas.TextExtent("-1500.0").cx;
  for (const TPoint& p : d[0].points) EXPECT_LE(p.x, x0);
  // A text starting with " -" is a negative value's label; right alignment makes it extend left,
  // away from the base line.
  for (const TCanvasCall& t : r.Di(TCanvasCall::Text))
    if (t.text.rfind(" -", 0) == 0) {
      EXPECT_EQ(t.textAlign & TA_HORZ_MASK, TA_RIGHT) << t.text;
    }
}

TEST_F(Carichi, ScaleOfZeroDrawsNoDiagram) {
  // Both reference values are zeroed, for wall and ground, while the loads keep values other than
  // zero: a missing diagram is then due to the scale alone.
  OpzioniQuoteCarichi.riferimentoDistribuitiParatia = 0;
  OpzioniQuoteCarichi.riferimentoDistribuitiProfilo = 0;
  LPointR d;
  d.Add({2, 0});
  d.Add({2, 1000});
  d.Add({4, 0});
  Registrazione r;
  DrawCarichi(&r.ctx, &d, 0, &paratia, nullptr, 0, 2, 40);
  DrawCarico(&r.ctx, &CarichiProfilo[2], 1, 0);
  // Only the concentrated wall load's arrow is left.
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polygon)) {
    // Silver would be the ground diagram, orange the resultant, and the vertical hatch a
    // distributed load.
    EXPECT_NE(c.brush.color, clSilver);
    EXPECT_NE(c.brush.color, kArancio);
    EXPECT_NE(c.brush.style, bsVertical);
  }
}

TEST_F(Carichi, GroundLoadLeftOfTheWallMovesPastTheWallsWidth) {
  struct Caso {
    const char* nome;
    TipoProva tipo;
    int suProfilo;
    int spostamento;
  };
  // The shift is the wall's width in cm on the ground view, and 10 in the input window or for
  // steel. Two staggered rows give 70 + 60 = 130, so a load starting at -12 m is drawn from -1200
  // - 130 = -1330.
  const Caso casi[] = {{"input window", TipoProva::Pali, 0, -10},
                       {"one row of D 80", TipoProva::Pali, 1, -80},
                       {"two rows of D 60 at 0.7 m", TipoProva::PaliSfalsati, 1, -130},
                       {"diaphragm 0.8 m", TipoProva::Setto, 1, -80},
                       {"T 150 cm", TipoProva::SezioneT, 1, -150},
                       {"steel", TipoProva::Acciaio, 1, -10}};
  for (const Caso& c : casi) {
    // Puts this case's wall in the global tables in place of the fixture's; CarichiProfilo[2]
    // below is read from it.
    ParatiaProva tipo(c.tipo);
    Registrazione r;
    DrawCarico(&r.ctx, &CarichiProfilo[2], c.suProfilo, 1);  // -12 to -8 m
    const std::vector<TCanvasCall> p = r.Di(TCanvasCall::Polygon);
    ASSERT_EQ(p.size(), 1u) << c.nome;
    EXPECT_EQ(p[0].points[0].x, -1200 + c.spostamento) << c.nome;
    EXPECT_EQ(p[0].pen.color, RGB(255, 0, 0)) << c.nome;
  }
}

// A stored load past every range draws to the int32 edge: its height
// saturates and the base added to it does not overflow.
TEST_F(Carichi, GroundLoadPastEveryRangeSaturatesItsHeight) {
  // Both ends get the huge value, so both upper corners, points 2 and 3, must stop at the largest
  // int32 and not wrap to a negative height.
  CarichiProfilo[0].q1 = CarichiProfilo[0].q2 = 1e300;
  Registrazione r;
  DrawCarico(&r.ctx, &CarichiProfilo[0], 1, 0);
  const std::vector<TCanvasCall> p = r.Di(TCanvasCall::Polygon);
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(p[0].points.size(), 4u);
  EXPECT_EQ(p[0].points[2].y, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(p[0].points[3].y, std::numeric_limits<std::int32_t>::max());
}

TEST_F(Carichi, SelectedConcentratedGroundLoadIsRedAndPutOnTheGround) {
  // A level off the ground on purpose: drawing the load writes the ground level at x = 10 back
  // into the stored load, so DrawCarico changes the model.
  CarichiProfilo[1].punto.y = 7;
  Registrazione r;
  DrawCarico(&r.ctx, &CarichiProfilo[1], 1, 1);
  EXPECT_NEAR(CarichiProfilo[1].punto.y, GetQuotaProfilo(10), 1e-12);
  // On an empty canvas the colour loop below would pass without checking anything.
  ASSERT_FALSE(r.canvas.Calls().empty());
  for (const TCanvasCall& c : r.canvas.Calls()) EXPECT_EQ(c.pen.color, RGB(255, 0, 0));
  // Side 0 takes its level from load 0 and side 1 from load 2, the one left of the wall.
  EXPECT_EQ(MaxQuotaCarichiProfilo(0), CarichiProfilo[0].p1.y);
  EXPECT_EQ(MaxQuotaCarichiProfilo(1), CarichiProfilo[2].p1.y);
  CarichiProfilo.Clear();
  // With no loads each side returns its own very low value, -1000 or -1e20, so callers must not
  // take the result for a real level.
  EXPECT_EQ(MaxQuotaCarichiProfilo(0), -1000);
  EXPECT_EQ(MaxQuotaCarichiProfilo(1), -1e20);
}

}  // namespace test_disegno_carichi
