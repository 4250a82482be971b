// The wall view's dimension chains and the legends of its rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/DisegnoLegende.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Puntoni.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_disegno_legende {

using viste_prova::Registrazione;

// Extent of a text in the first view font, the legends' font.
TSize Misura(Registrazione& r, const std::string& t) {
  r.canvas.SetFont(r.font.font[0]);
  return r.canvas.TextExtent(t);
}

bool Contiene(const std::vector<std::string>& testi, const std::string& t) {
  return std::find(testi.begin(), testi.end(), t) != testi.end();
}

// The abscissas of the vertical dimension lines (their long strokes).
std::vector<int> CateneVerticali(const Registrazione& r) {
  std::vector<int> x;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polyline))
    if (c.points.size() == 2 && c.points[0].x == c.points[1].x && std::abs(c.points[0].y - c.points[1].y) > 100)
      x.push_back(c.points[0].x);
  std::sort(x.begin(), x.end());
  x.erase(std::unique(x.begin(), x.end()), x.end());
  return x;
}

class Legende : public ::testing::Test {
 protected:
  ParatiaProva progetto;
};

TEST_F(Legende, ChainsOfHeightsWithAndWithoutTheWallLength) {
  FilePuntoni.clear();
  struct Caso {
    std::int32_t problema, risultati;
    std::vector<std::string> altezze;
  };
  const Caso casi[] = {{PROBLEMA_PROGETTO, 0, {"700"}}, {PROBLEMA_PROGETTO, 1, {"700", "500", "1200"}}};
  for (const Caso& c : casi) {
    Lavoro.tipoProblema = c.problema;
    Lavoro.risultati = c.risultati;
    Registrazione r;
    DrawLegendaFile(&r.ctx);
    const std::vector<std::string> t = r.Testi();
    for (const char* a : {"700", "500", "1200"})
      EXPECT_EQ(Contiene(t, a), Contiene(c.altezze, a)) << a;
    // Without struts the first chain (the capping beam's 80 cm) stands the
    // distance plus the beam's base left of the axis, the heights one
    // successive distance further.
    EXPECT_TRUE(Contiene(t, "80"));
    EXPECT_EQ(CateneVerticali(r).back(), -250);
  }
}

TEST_F(Legende, StrutLegendEndsWhereTheStrutDoesAndPushesTheChainsLeft) {
  struct Caso {
    cPoint2D appoggio;
    double angolo;
  };
  const Caso casi[] = {{{-4, -8.5}, std::atan(3.0 / 4)}, {{0, -9}, M_PI / 2}};
  for (const Caso& c : casi) {
    FilePuntoni[0].PuntoAppoggio = c.appoggio;
    Registrazione r;
    int xo = 0;
    DrawLegendaPuntoni(&r.ctx, &xo);
    const std::vector<TCanvasCall> t = r.Di(TCanvasCall::Text);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "n° 5 puntoni interasse 4.00 m ");
    // The row's depth below the head, as an anchor row's label gives it;
    // the row is stored at level -5.50.
    EXPECT_EQ(t[1].text, "ordinata fila  y = 5.50 m ");
    const TSize e = Misura(r, t[0].text);
    const double R = 350;
    const int xT = int(-40 - RoundToInt(1.05 * R, 1.0) * std::cos(c.angolo));
    const int yT = int(-550 - std::sin(c.angolo) * R);
    EXPECT_EQ(t[0].reference, (TPoint{xT - e.cx, yT - e.cy / 2}));
    EXPECT_EQ(t[1].reference, (TPoint{xT - e.cx, yT - e.cy / 2 - e.cy}));
    EXPECT_EQ(xo, -40 - 368 - e.cx);
  }
}

TEST_F(Legende, AnchorLegendsMovedApartWithALeader) {
  // Row 0: 20 degrees at 1.5 m, its drawn end at -277 (legend from there).
  struct Caso {
    const char* nome;
    double quota, inclinazione;  // of row 1
    int verso;                   // +1 above row 0's legend, -1 below, 0 left
  };
  const Caso casi[] = {{"the same row again: below", 1.5, 20, -1},
                       {"ends higher than row 0: row 0 ends lower, above it", 2.1, 10, +1},
                       {"ends lower than row 0: below it", 1.0, 30, -1},
                       {"clear of it", 4.0, 15, 0}};
  for (const Caso& c : casi) {
    FileTiranti[1].quota = c.quota;
    FileTiranti[1].inclinazione = c.inclinazione;
    Registrazione r;
    DrawLegendaTiranti(&r.ctx);
    const std::vector<TCanvasCall> t = r.Di(TCanvasCall::Text);
    ASSERT_EQ(t.size(), 4u);
    const int h = Misura(r, "M").cy;
    const int y0 = t[0].reference.y, y1 = t[2].reference.y;
    EXPECT_EQ(y0, -277);
    const int passo = h + RoundToInt(1.5 * h, 1.0);
    if (c.verso != 0) {
      EXPECT_EQ(y1, y0 + c.verso * passo) << c.nome;
    }
    // A moved legend gets a leader to its anchor's middle and a tick.
    EXPECT_EQ(r.Di(TCanvasCall::Polyline).size(), c.verso ? 2u : 0u) << c.nome;
  }
}

// The designed row's length is the design's, stored with the results,
// the length the anchor is drawn with; the row in check mode its own.
TEST_F(Legende, AnchorLegendTextsWithAndWithoutResults) {
  FileTiranti[1].quota = 8;  // far from the first: not moved
  Registrazione r;
  DrawLegendaTiranti(&r.ctx);
  EXPECT_EQ(r.Testi(), (std::vector<std::string>{
                           "n° 9 tiranti attivi interasse 2.00 m - Ordinata fila  y = 1.50 m",
                           "D= 150 mm  A= 20.0°  L=16.00 m",
                           "n° 9 tiranti passivi interasse 2.00 m - Ordinata fila  y = 8.00 m",
                           "D= 120 mm  A= 15.0°  L=14.00 m"}));
  EXPECT_TRUE(r.Di(TCanvasCall::Polyline).empty());
  Lavoro.risultati = 0;
  Registrazione senza;
  DrawLegendaTiranti(&senza.ctx);
  EXPECT_EQ(senza.Testi()[1], "D= 150 [mm]  A= 20.0°");
}

// A row whose clearance no recount can use keeps only the count a file
// held: the legend names none.
TEST_F(Legende, ACountNoRecountVouchesForIsNamedNone) {
  FileTiranti[1].quota = 8;
  FileTiranti[0].franco = -1;
  FileTiranti[0].nTiranti = -5;
  Registrazione r;
  DrawLegendaTiranti(&r.ctx);
  EXPECT_EQ(r.Testi().at(0), "n° -- tiranti attivi interasse 2.00 m - Ordinata fila  y = 1.50 m");
  EXPECT_EQ(r.Testi().at(2), "n° 9 tiranti passivi interasse 2.00 m - Ordinata fila  y = 8.00 m");
}

TEST_F(Legende, PlacementTable) {
  FileTiranti[1].quota = FileTiranti[0].quota;
  const int bottoms[2] = {-300, 0}, tops[2] = {-260, 0};
  struct Caso {
    int y, riga;
    bool spostata;
    int atteso;
  };
  const int h = 20;
  // Row 0 (20 degrees) ends lower than row 1 (15 degrees): above it.
  const Caso casi[] = {{-280, 1, true, -260 + 30},  // its middle overlaps
                       {-250, 1, true, -230},       // its lower line overlaps
                       {-200, 1, false, -200},      // clear of it
                       {-280, 0, false, -280}};     // row 0 never moves
  for (const Caso& c : casi) {
    int y = c.y;
    EXPECT_EQ(PosizionaEtichettaTirante(&y, bottoms, tops, c.riga, h), c.spostata) << c.y;
    EXPECT_EQ(y, c.atteso) << c.y;
  }
}

TEST_F(Legende, StemWallChainsTakeTheBatterInDegrees) {
  ParatiaProva muro(TipoProva::PaliConMuro);
  Registrazione r;
  DrawLegendaFile(&r.ctx);
  // Stem 40 cm at the top, outer face battered 5 degrees over 2.5 m: 21.9 cm
  // more at its foot; plinth 160 cm wide.
  const std::vector<std::string> t = r.Testi();
  for (const char* q : {"38", "22", "40", "80", "160", "250"}) EXPECT_TRUE(Contiene(t, q)) << q;
}

}  // namespace test_disegno_legende
