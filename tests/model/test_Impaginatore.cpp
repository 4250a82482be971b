#include "model/Impaginatore.h"

#include <gtest/gtest.h>

#include "model/Dati2.h"

namespace test_Impaginatore {

// A layout with options away from the defaults, two placed drawings on two
// pages and one page caption.
IMPAGINATORE LayoutUsato() {
  IMPAGINATORE l;
  l.scala = 50;
  l.centraH = 0;
  l.distanza = 2.5;
  DisegnoImpaginato d;
  d.cornice = TZURect(-100, 200, 300, -50);
  d.pagina = 0;
  l.disegni.push_back(d);
  d.passo = 3;
  d.pagina = 1;
  l.disegni.push_back(d);
  l.nPagine = 2;
  DIDASCALIA c;
  c.testo = "Tavola 1";
  c.vista = 0;
  l.didascalie.Add(c);
  return l;
}

void ExpectNuovo(const IMPAGINATORE& l) {
  EXPECT_EQ(l.scala, 100.0);
  EXPECT_EQ(l.modoInserimento, 0);
  EXPECT_EQ(l.centraH, 1);
  EXPECT_EQ(l.centraV, 1);
  EXPECT_EQ(l.distanza, 1.0);
  EXPECT_EQ(l.passoSnap, 0.5);
  EXPECT_EQ(l.snap, 1);
  EXPECT_EQ(l.riposiziona, 0);
  EXPECT_EQ(l.nPagine, 0);
  EXPECT_EQ(l.nDisegni(), 0);
  EXPECT_TRUE(l.didascalie.IsEmpty());
}

TEST(Impaginatore, NewLayoutHasTheDefaultOptionsAndNothingLaidOut) {
  ExpectNuovo(IMPAGINATORE());
}

TEST(Impaginatore, ClearRemovesDrawingsCaptionsAndPagesButKeepsTheOptions) {
  IMPAGINATORE l = LayoutUsato();
  ASSERT_EQ(l.nDisegni(), 2);
  l.Clear();
  EXPECT_EQ(l.nDisegni(), 0);
  EXPECT_EQ(l.nPagine, 0);
  EXPECT_TRUE(l.didascalie.IsEmpty());
  EXPECT_EQ(l.scala, 50.0);
  EXPECT_EQ(l.centraH, 0);
  EXPECT_EQ(l.distanza, 2.5);
  l.Clear();  // clearing an empty layout is harmless
  EXPECT_EQ(l.nDisegni(), 0);
}

TEST(Impaginatore, StartUpRenewsTheGlobalLayoutAndShutDownFreesItsCaptions) {
  Impaginatore = LayoutUsato();
  Dati2Init();
  ExpectNuovo(Impaginatore);

  Impaginatore = LayoutUsato();
  Dati2Exit();
  EXPECT_TRUE(Impaginatore.didascalie.IsEmpty());
  EXPECT_EQ(Impaginatore.scala, 50.0);
}

// ---- laying drawings out ------------------------------------------------------

// An A4 page with 10 mm margins at scale 100: 190 x 277 mm of printable area.
constexpr int kW = 1900;
constexpr int kH = 2770;

DisegnoImpaginato Disegno(double left, double top, double right, double bottom, int vista = 0, int passo = -1) {
  DisegnoImpaginato d;
  d.vista = vista;
  d.passo = passo;
  d.cornice = TZURect(left, top, right, bottom);
  return d;
}

TEST(Impaginatore, PagesCountFromTheDrawingsPlaced) {
  IMPAGINATORE l;
  l.AggiornaPagine();
  EXPECT_EQ(l.nPagine, 0) << "no drawing, no page";
  l.Impagina(kW, kH);
  EXPECT_EQ(l.nPagine, 1) << "laying out gives at least one page";
  l.AddDisegno(Disegno(0, 10, 10, 0));
  l.AddDisegno(Disegno(0, 10, 10, 0));
  l.disegni[1].pagina = 4;
  l.AggiornaPagine();
  EXPECT_EQ(l.nPagine, 5);
}

TEST(Impaginatore, LaysDrawingsOutTopDownCentredWithTheGapBetween) {
  struct Caso {
    const char* nome;
    TZURect cornice;
    int centraH;
    cPoint2D origine;  // expected
  };
  const Caso casi[] = {
      // The frame from 800 to 1100 across, its top 10 below the page's top edge.
      {"aroundTheOrigin", TZURect(-100, 300, 200, -500), 1, {900, -310}},
      // Extents right of and below the origin: the frame is still centred
      // (750 to 1150) with its top edge on the running height.
      {"awayFromTheOrigin", TZURect(500, -100, 900, -600), 1, {250, 90}},
      {"leftEdgeOnThePageWhenNotCentred", TZURect(500, -100, 900, -600), 0, {-500, 90}},
  };
  for (const Caso& c : casi) {
    IMPAGINATORE l;
    l.centraH = c.centraH;
    DisegnoImpaginato d;
    d.cornice = c.cornice;
    l.AddDisegno(d);
    l.Impagina(kW, kH);
    EXPECT_EQ(l.disegni[0].pagina, 0) << c.nome;
    EXPECT_DOUBLE_EQ(l.disegni[0].origine.x, c.origine.x) << c.nome;
    EXPECT_DOUBLE_EQ(l.disegni[0].origine.y, c.origine.y) << c.nome;
  }

  // Two drawings 1 cm of paper apart: 100 units at scale 100, 50 at 50.
  for (double scala : {100.0, 50.0}) {
    IMPAGINATORE l;
    l.scala = scala;
    l.AddDisegno(Disegno(-100, 300, 200, -500));
    l.AddDisegno(Disegno(0, 0, 300, -400));
    l.Impagina(kW, kH);
    const double primoFondo = l.disegni[0].Riquadro().Bottom;
    EXPECT_DOUBLE_EQ(primoFondo, -810);
    EXPECT_DOUBLE_EQ(l.disegni[1].Riquadro().Top, primoFondo - scala) << scala;
    EXPECT_EQ(l.disegni[1].pagina, 0);
    EXPECT_EQ(l.nPagine, 1);
  }
}

TEST(Impaginatore, ADrawingThatDoesNotFitStartsTheNextPageAtItsTop) {
  IMPAGINATORE l;
  l.AddDisegno(Disegno(0, 200, 500, -1800));  // 2000 high
  l.AddDisegno(Disegno(0, 200, 500, -1800));  // would end at -4110
  l.AddDisegno(Disegno(0, 0, 500, -300));
  l.Impagina(kW, kH);
  EXPECT_EQ(l.disegni[0].pagina, 0);
  EXPECT_EQ(l.disegni[1].pagina, 1);
  EXPECT_DOUBLE_EQ(l.disegni[1].Riquadro().Top, 0) << "a new page starts at the top edge";
  EXPECT_EQ(l.disegni[2].pagina, 1);
  EXPECT_DOUBLE_EQ(l.disegni[2].Riquadro().Top, -2100);
  EXPECT_EQ(l.nPagine, 2);

  // Taller than a page and first of the layout: page 0 stays empty and the
  // drawing runs over the bottom of page 1.
  IMPAGINATORE alto;
  alto.AddDisegno(Disegno(0, 0, 500, -3000));
  alto.Impagina(kW, kH);
  EXPECT_EQ(alto.disegni[0].pagina, 1);
  EXPECT_DOUBLE_EQ(alto.disegni[0].origine.y, 0);
  EXPECT_EQ(alto.nPagine, 2);
}

// Drawings added after a layout go below the lowest frame of the last page,
// the gap between, also when a drawing's extents lie all below its origin.
TEST(Impaginatore, LayingOutAgainPlacesOnlyTheNewDrawingsBelowTheLastOnes) {
  IMPAGINATORE l;
  l.AddDisegno(Disegno(0, -100, 400, -600));
  l.Impagina(kW, kH);
  const DisegnoImpaginato primo = l.disegni[0];
  EXPECT_DOUBLE_EQ(primo.Riquadro().Bottom, -510);
  l.AddDisegno(Disegno(0, 50, 400, -250));
  l.Impagina(kW, kH);
  EXPECT_EQ(l.disegni[0].origine, primo.origine) << "a placed drawing stays";
  EXPECT_DOUBLE_EQ(l.disegni[1].Riquadro().Top, -610);
  EXPECT_EQ(l.nPagine, 1);
}

TEST(Impaginatore, CentringSpreadsAPageAndKeepsTheOthers) {
  struct Caso {
    const char* nome;
    std::vector<TZURect> cornici;
    std::vector<double> alti;  // expected top edges, in the order added
  };
  const Caso casi[] = {
      // One drawing of height h: its top at -(H - h) / 2.
      {"oneBelowTheOrigin", {TZURect(0, 300, 100, -500)}, {-985}},
      {"oneAboveTheOrigin", {TZURect(0, 800, 100, 200)}, {-1085}},
      // 800 and 400 high over a block from -10 to -1310 (1300): margin 735,
      // gap (1300 - 1200) / 1 = 100, the higher one first.
      {"twoKeepTheirOrder", {TZURect(0, 300, 100, -500), TZURect(0, 0, 100, -400)}, {-735, -1635}},
  };
  for (const Caso& c : casi) {
    IMPAGINATORE l;
    for (const TZURect& r : c.cornici) {
      DisegnoImpaginato d;
      d.cornice = r;
      l.AddDisegno(d);
    }
    l.Impagina(kW, kH);
    const double x = l.disegni[0].origine.x;
    l.CentraV(kH, 0);
    for (std::size_t i = 0; i < c.alti.size(); ++i)
      EXPECT_DOUBLE_EQ(l.disegni[i].Riquadro().Top, c.alti[i]) << c.nome << " " << i;
    EXPECT_DOUBLE_EQ(l.disegni[0].origine.x, x) << c.nome;
  }

  // The lower drawing moved above the other is spread first; equal gaps.
  IMPAGINATORE l;
  l.AddDisegno(Disegno(0, 0, 100, -400));
  l.AddDisegno(Disegno(0, 0, 100, -200));
  l.AddDisegno(Disegno(0, 0, 100, -100));
  l.Impagina(kW, kH);
  l.disegni[1].origine.y = 500;  // frame 500 .. 300
  l.CentraV(kH, 0);
  EXPECT_DOUBLE_EQ(l.disegni[1].Riquadro().Top, -(kH - (500 + 910)) / 2.0);
  const double gap1 = l.disegni[1].Riquadro().Bottom - l.disegni[0].Riquadro().Top;
  const double gap2 = l.disegni[0].Riquadro().Bottom - l.disegni[2].Riquadro().Top;
  EXPECT_DOUBLE_EQ(gap1, gap2);

  // An empty page, and drawings of other pages, are left alone.
  IMPAGINATORE due;
  due.AddDisegno(Disegno(-50, 100, 250, -100));
  due.Impagina(kW, kH);
  const cPoint2D prima = due.disegni[0].origine;
  due.CentraV(kH, 1);
  due.CentraH(kW, 1);
  EXPECT_EQ(due.disegni[0].origine, prima);
  due.disegni[0].origine.x = 0;
  due.CentraH(kW, 0);
  EXPECT_DOUBLE_EQ(due.disegni[0].Riquadro().Left, 800);
}

TEST(Impaginatore, HitTestFindsTheEarliestFrameOnThePage) {
  IMPAGINATORE l;
  l.AddDisegno(Disegno(0, 100, 200, 0));
  l.AddDisegno(Disegno(0, 100, 200, 0));
  l.AddDisegno(Disegno(0, 100, 200, 0));
  l.disegni[0].pagina = 1;
  l.disegni[1].pagina = 0;
  l.disegni[1].origine = cPoint2D(100, -300);  // frame 100..300 x -200..-300
  l.disegni[2].pagina = 0;
  l.disegni[2].origine = cPoint2D(200, -250);  // overlaps the second
  const struct {
    int x, y, page, atteso;
  } casi[] = {
      {150, -250, 0, 1}, {100, -200, 0, 1},  {300, -300, 0, 1},  // inside, corners included
      {250, -220, 0, 1}, {350, -220, 0, 2},  {99, -250, 0, -1},  // overlap: the earlier wins
      {50, 50, 1, 0},    {50, 50, 0, -1},    {150, -250, 2, -1},
  };
  for (const auto& c : casi) EXPECT_EQ(l.HitTest(c.x, c.y, c.page), c.atteso) << c.x << "," << c.y << " p" << c.page;
}

TEST(Impaginatore, FindVistaMatchesViewStepAndOnlyWindowDrawings) {
  IMPAGINATORE l;
  EXPECT_EQ(l.FindVista(0, -1), -1);
  l.AddDisegno(Disegno(0, 1, 1, 0, 3, 2));
  l.disegni[0].aggiornabile = 0;
  l.AddDisegno(Disegno(0, 1, 1, 0, 3, 2));
  l.AddDisegno(Disegno(0, 1, 1, 0, 3, -1));
  EXPECT_EQ(l.FindVista(3, 2), 1);
  EXPECT_EQ(l.FindVista(3, -1), 2);
  EXPECT_EQ(l.FindVista(3, 1), -1);
  EXPECT_EQ(l.FindVista(4, 2), -1);
}

TEST(Impaginatore, RemovingDrawingsKeepsPagesAndCaptions) {
  IMPAGINATORE l = LayoutUsato();
  l.AddDisegno(Disegno(0, 1, 1, 0, 7));
  l.RemoveDisegno(3);
  l.RemoveDisegno(-1);
  EXPECT_EQ(l.nDisegni(), 3) << "an index outside removes nothing";
  l.RemoveDisegno(1);
  ASSERT_EQ(l.nDisegni(), 2);
  EXPECT_EQ(l.disegni[1].vista, 7) << "the later drawings move down";
  EXPECT_EQ(l.nPagine, 2);
  l.ClearDisegni();
  EXPECT_EQ(l.nDisegni(), 0);
  EXPECT_EQ(l.nPagine, 2);
  EXPECT_EQ(l.didascalie.Count(), 1);
}

}  // namespace test_Impaginatore
