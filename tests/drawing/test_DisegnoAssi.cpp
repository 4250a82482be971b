// The input window's axes and the range of the critical circles.

#include <gtest/gtest.h>

#include "drawing/DisegnoAssi.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_disegno_assi {

using viste_prova::Registrazione;

TEST(CerchiCritici, RangeHoldsTheWallAxis) {
  ParatiaProva progetto;
  double xmin = 1, xmax = 1;
  GetCerchiExtent(&xmin, &xmax);
  // The circles of centre (2, 3) and radius 16.5 meet the ground either side.
  EXPECT_LT(xmin, -10);
  EXPECT_GT(xmax, 18);
  for (std::vector<CERCHIO_CRITICO>& t : CerchiCritici)
    for (CERCHIO_CRITICO& c : t)
      for (std::int32_t i = 0; i < c.Punti.Count(); ++i) c.Punti[i].x += 40;  // wholly uphill
  GetCerchiExtent(&xmin, &xmax);
  EXPECT_EQ(xmin, 0);
  CerchiCritici[0].clear();
  GetCerchiExtent(&xmin, &xmax);
  EXPECT_EQ(xmin, 0);
  EXPECT_EQ(xmax, 0);
}

TEST(Assi, RedAxesAndTheCallersPenAndBrushBack) {
  ParatiaProva progetto;
  Registrazione r;
  SetPen(&r.ctx, clFuchsia, psDot, 0, 0);
  SetBrush(&r.ctx, clYellow, bsCross, 0);
  DrawAssi(&r.ctx);
  EXPECT_EQ(r.Testi(), (std::vector<std::string>{"Y", "X"}));
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polyline)) EXPECT_EQ(c.pen.color, RGB(255, 0, 0));
  EXPECT_EQ(r.canvas.Pen(), (TPen{clFuchsia, psDot, 0}));
  EXPECT_EQ(r.canvas.Brush(), (TBrush{clYellow, bsCross}));
}

}  // namespace test_disegno_assi
