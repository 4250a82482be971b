// Thrust wedges: which wedges each option shows, their chains at the ground
// and angle marks for one step, all steps over one ground.

#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/DisegnoCunei.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiPassi.h"
#include "model/Zu_files.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_disegno_cunei {

using viste_prova::Registrazione;

constexpr TColor kAttivo = RGB(255, 0, 0);
constexpr TColor kPassivo = RGB(128, 0, 64);

int Numero(const Registrazione& r, TColor colore) {
  int n = 0;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polygon)) n += c.pen == TPen{colore, psSolid, 2};
  return n;
}

// The levels of the horizontal dimension lines above the ground.
std::vector<int> Catene(const Registrazione& r) {
  std::vector<int> y;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polyline))
    if (c.points.size() == 2 && c.points[0].y == c.points[1].y && c.points[0].y > 100 &&
        std::abs(c.points[0].x - c.points[1].x) > 100)
      y.push_back(c.points[0].y);
  std::sort(y.begin(), y.end());
  return y;
}

class Cuneo : public ::testing::Test {
 protected:
  ParatiaProva progetto;
};

TEST_F(Cuneo, WedgesShownByTheOption) {
  struct Caso {
    std::int32_t opzione;
    int attivi, passivi;
    std::vector<int> catene;  // above the uphill ground (highest 150)
  };
  const Caso casi[] = {{0, 2, 2, {200, 250}}, {1, 2, 0, {200}}, {2, 0, 2, {250}}, {3, 1, 0, {}}};
  for (const Caso& c : casi) {
    OpzioniDisegno.visualizzaCunei = c.opzione;
    Registrazione r;
    DrawCunei(&r.ctx, 2);
    EXPECT_EQ(Numero(r, kAttivo), c.attivi) << c.opzione;
    EXPECT_EQ(Numero(r, kPassivo), c.passivi) << c.opzione;
    EXPECT_EQ(Catene(r), c.catene) << c.opzione;
  }
}

TEST_F(Cuneo, AllStepsOverOneGroundWithoutChainsOrMarks) {
  Registrazione r;
  DrawCunei(&r.ctx, -1);
  EXPECT_EQ(Numero(r, kAttivo), 8);
  EXPECT_EQ(Numero(r, kPassivo), 8);
  EXPECT_TRUE(Catene(r).empty());
  EXPECT_TRUE(r.Di(TCanvasCall::Arc).empty());
}

TEST_F(Cuneo, AngleMarksUpToTheGroundOrTheWall) {
  Registrazione r;
  DrawCunei(&r.ctx, 2);
  // Each wedge has two segments before it meets the ground (uphill) or the
  // wall (downhill).
  EXPECT_EQ(r.Di(TCanvasCall::Arc).size(), 8u);
  LPointR& w = PassiAnalisi[2].Diagrammi[0].contorno;
  w[1].x = w[0].x;  // a vertical first segment
  Registrazione v;
  DrawAngoliCuneo(&v.ctx, w, 0);
  EXPECT_EQ(v.Di(TCanvasCall::Arc).size(), 1u);
}

TEST_F(Cuneo, NoChainsWhenAnActiveWedgeIsMissing) {
  PassiAnalisi[2].Diagrammi[2].contorno.Clear();
  Registrazione r;
  DrawCunei(&r.ctx, 2);
  EXPECT_TRUE(Catene(r).empty());
  EXPECT_EQ(Numero(r, kAttivo), 1);
}

TEST_F(Cuneo, GroundOfTheStepAndTheModelAsFound) {
  Registrazione prima;
  DrawCunei(&prima.ctx, -1);
  const std::vector<std::uint8_t> modello = ProjectBytes();
  struct Caso {
    std::int32_t analisi;
    int scavo;  // top of the downhill ground's fill at step 0
  };
  // Phase 0 is dug 2 m deep; combinations stand on the project's 7 m.
  const Caso casi[] = {{ANALISI_FASI, -200}, {ANALISI_COMBINAZIONI, -700}};
  for (const Caso& c : casi) {
    OpzioniAnalisi.tipoAnalisi = c.analisi;
    Registrazione r;
    DrawCunei(&r.ctx, 0);
    int cima = INT32_MIN;
    for (const TCanvasCall& k : r.Di(TCanvasCall::Polygon)) {
      const bool valle = std::all_of(k.points.begin(), k.points.end(), [](TPoint p) { return p.x <= 0; }) &&
                         std::any_of(k.points.begin(), k.points.end(), [](TPoint p) { return p.x < -100; });
      if (k.brush.style != bsClear && valle)
        for (const TPoint& p : k.points) cima = std::max(cima, p.y);
    }
    EXPECT_EQ(cima, c.scavo) << c.analisi;
    EXPECT_EQ(OpzioniDisegno.caratteristicheStrati, 1);
    OpzioniAnalisi.tipoAnalisi = ANALISI_FASI;
    EXPECT_EQ(ProjectBytes(), modello);
  }
}

}  // namespace test_disegno_cunei
