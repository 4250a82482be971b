// The capping-beam sections: their grid, the section a click finds, the
// steel beam's outline, and the bars, legs and labels of a concrete beam
// for every count.

#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/DisegnaCordoli.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/RisultatiMemorizzati.h"
#include "tests/drawing/ArmatureProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_disegna_cordoli {

using armature_prova::FontSimboli;
using viste_prova::Registrazione;

// The grid is worked out when a DisegnaCordoli is constructed, while Presente and the
// reinforcement records count when it draws. Tests therefore set up Cordoli and RisCordoli first
// and call Disegna afterwards.
class SezioniCordoli : public ::testing::Test {
 protected:
  ParatiaProva progetto;
  FontSimboli font;

  // Uses a new view on each call, so it sees the beams as they are now, and returns the same
  // recording so that calls can be chained.
  Registrazione& Disegna(Registrazione& r) {
    DisegnaCordoli d;
    d.fontSimbolo = &font.cordoli;
    d.Draw(&r.ctx);
    return r;
  }
};

TEST_F(SezioniCordoli, GridOfTheBeams) {
  // Cells fill row by row and measure 300 x 240. Five beams take 3 columns and 2 rows, so 900 x
  // 480. With no beams one row remains but no columns, and both sizes are 0.
  struct Caso {
    int n, righe, colonne;
  };
  // Cells three times the largest beam (beam 0: 100 x 80).
  for (const Caso& c : {Caso{0, 1, 0}, Caso{1, 1, 1}, Caso{3, 2, 2}, Caso{5, 2, 3}}) {
    InitCordoli(c.n);
    DisegnaCordoli d;
    EXPECT_EQ(d.righe, c.righe) << c.n;
    EXPECT_EQ(d.colonne, c.colonne) << c.n;
    EXPECT_EQ(int(d.origini.size()), c.n);
    EXPECT_EQ(d.larghezza, c.n ? c.colonne * 300 : 0) << c.n;
    EXPECT_EQ(d.altezza, c.n ? c.righe * 240 : 0) << c.n;
    if (c.n == 5) {
      EXPECT_EQ(d.origini[2], cPoint2D(600, 0));
      EXPECT_EQ(d.origini[3], cPoint2D(0, 240)) << "the next row";
      EXPECT_EQ(d.origini[4], cPoint2D(300, 240)) << "the sixth cell stays empty";
    }
  }
  InitCordoli(0);
  AggiungiArmatureCordoli();
  DisegnaCordoli vuoto;
  Registrazione r;
  vuoto.Draw(&r.ctx);
  EXPECT_TRUE(r.canvas.Calls().empty());
  EXPECT_EQ(vuoto.FindCordolo(0, 0), -1);
}

TEST_F(SezioniCordoli, FindsOnlyTheSectionOfABeamInUse) {
  InitCordoli(3);
  AggiungiArmatureCordoli();
  DisegnaCordoli d;
  EXPECT_EQ(d.FindCordolo(310, 10), 1);
  // Cell 1 starts at x = 300 and its section is 50 wide, so 350 is the last x that hits. 360 is
  // still inside the cell but outside the section.
  EXPECT_EQ(d.FindCordolo(300 + 50, 50), 1) << "the corner is in";
  EXPECT_EQ(d.FindCordolo(360, 10), -1) << "the cell beyond the section";
  EXPECT_EQ(d.FindCordolo(50, 40), 0);
  // The view already exists, so this also shows that the flag is read at each search and not kept
  // from construction.
  Cordoli[1].Presente = 0;
  EXPECT_EQ(d.FindCordolo(310, 10), -1) << "a beam not there is not drawn, nor picked";
  Registrazione r;
  Disegna(r);
  int sezioni = 0;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Rectangle)) sezioni += c.brush.color == clSilver;
  EXPECT_EQ(sezioni, 2) << "the hidden beam is not drawn";
}

TEST_F(SezioniCordoli, NothingWithoutReinforcementRecords) {
  // The beams themselves are still there; without any records even the steel one is left out.
  RisCordoli.clear();
  Registrazione r;
  EXPECT_TRUE(Disegna(r).canvas.Calls().empty());
}

// The fixture's second beam is steel, 30 x 30 at 4 m: outline, title and
// two dimension lines 50 away, whatever records it has.
TEST_F(SezioniCordoli, SteelBeamShowsItsOutlineOnly) {
  AggiungiArmatureCordoli();
  // Gives the steel beam a concrete beam's bars, to prove that they are ignored: no ellipse may
  // appear.
  RisCordoli[1] = RisCordoli[0];
  // Hides the first beam, so everything recorded belongs to the second. That one keeps its number
  // and its cell at x = 300, hence the vertical dimension line at 250.
  Cordoli[0].Presente = 0;
  Registrazione r;
  Disegna(r);
  const auto rettangoli = r.Di(TCanvasCall::Rectangle);
  ASSERT_EQ(rettangoli.size(), 1u);
  EXPECT_EQ(rettangoli[0].brush.color, TColor(0x000082));
  EXPECT_TRUE(r.Di(TCanvasCall::Ellipse).empty());
  const auto testi = r.Testi();
  EXPECT_EQ(testi.front(), "Cordolo N. 2(Quota -4.00)");
  // Once for the width and once for the height, as the section is square.
  EXPECT_EQ(std::count(testi.begin(), testi.end(), "30"), 2);
  bool verticale = false;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polyline))
    verticale |= c.points.size() == 2 && c.points[0].x == 300 - 50 && c.points[1].x == 250;
  EXPECT_TRUE(verticale);
}

TEST_F(SezioniCordoli, BarsLegsAndLabelsForEveryCount) {
  // Bars are 2 x nv + 2 x nh, since both values count one side. Inner legs are the leg count less
  // the two sides of the stirrup: 4 gives 2, 3 gives 1, 2 gives none.
  struct Caso {
    const char* nome;
    int nv, nh, legsV;
    int barre, legature;
    const char* verticali;
    const char* orizzontali;
  };
  const Caso casi[] = {
      {"4 and 3, four legs", 4, 3, 4, 2 * 4 + 2 * 3, 2, "4f20", "3f16"},
      {"corner bars only", 2, 0, 2, 2 * 2, 0, "2f20", "0f16"},
      {"one bar per vertical side", 1, 0, 2, 2 * 1, 0, "1f20", "0f16"},
      {"no bars", 0, 0, 3, 0, 1, "0f20", "0f16"},
  };
  for (const Caso& c : casi) {
    AggiungiArmatureCordoli();
    ARMATURA_CORDOLO& a = RisCordoli[0];
    a.nv = c.nv;
    a.nh = c.nh;
    a.Nbv = c.legsV;
    Cordoli[1].Presente = 0;
    Registrazione r;
    Disegna(r);
    EXPECT_EQ(int(r.Di(TCanvasCall::Ellipse).size()), c.barre) << c.nome;
    int legature = 0;
    // An inner leg is a vertical line from y = 3 to 77, that is the depth of 80 less 3 at each
    // end. The stirrup is recorded as a rectangle, so it is not counted here.
    for (const TCanvasCall& l : r.Di(TCanvasCall::Polyline))
      legature += l.points.size() == 2 && l.points[0].x == l.points[1].x && l.points[0].y == 3 && l.points[1].y == 77;
    EXPECT_EQ(legature, c.legature) << c.nome;
    const auto testi = r.Testi();
    EXPECT_EQ(std::count(testi.begin(), testi.end(), c.verticali), 2) << c.nome;
    EXPECT_EQ(std::count(testi.begin(), testi.end(), c.orizzontali), 2) << c.nome;
    // The stirrup label must be the last text drawn, as only the final entry is checked.
    EXPECT_EQ(testi.back(), "f10/20") << c.nome;
  }
}

TEST_F(SezioniCordoli, CornerBarsStandAtTheCorners) {
  AggiungiArmatureCordoli();
  // Two bars per vertical side leave none in between, so they must stand at y = 3 and 77, with x =
  // 3 and 97 on the width of 100.
  RisCordoli[0].nv = 2;
  Registrazione r;
  Disegna(r);
  std::vector<TPoint> centri;
  for (const TCanvasCall& e : r.Di(TCanvasCall::Ellipse))
    centri.push_back({(e.box.left + e.box.right) / 2, (e.box.top + e.box.bottom) / 2});
  std::vector<TPoint> attesi = {{3, 3}, {97, 3}, {3, 77}, {97, 77}};
  // Looks for each corner among the centres without fixing their number, because bars along the
  // horizontal sides may be recorded too.
  for (const TPoint& p : attesi) EXPECT_NE(std::find(centri.begin(), centri.end(), p), centri.end()) << p.x << "," << p.y;
}

TEST_F(SezioniCordoli, StirrupIsStrokedInsideItsBox) {
  AggiungiArmatureCordoli();
  Registrazione r;
  Disegna(r);
  const auto rettangoli = r.Di(TCanvasCall::Rectangle);
  // The pen style singles out the stirrup among the rectangles, the section's outline being one of
  // them.
  const auto staffa = std::find_if(rettangoli.begin(), rettangoli.end(),
                                   [](const TCanvasCall& c) { return c.pen.style == psInsideFrame; });
  ASSERT_NE(staffa, rettangoli.end());
  EXPECT_EQ(staffa->pen.width, 1) << "0.1 x 10 mm";
  // From c less half a bar and half the stirrup to B - c plus the same.
  EXPECT_EQ(staffa->box.left, 2);
  // With c = 3, a bar of 2 and a stirrup of 1, the offset is 3 - 1 - 0.5 = 1.5, drawn at 2. The
  // other side is 100 - 1.5 = 98.5, drawn at 99: both halves round up.
  EXPECT_EQ(staffa->box.right, 99) << "98.5 rounded up";
}

}  // namespace test_disegna_cordoli
