// Anchor rows: the free part, the bulb of the bonded part cut at the
// anchor's end, the tendon or tube, the lengths and the phase filter.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/DisegnoTiranti.h"
#include "drawing/VistaGrafica.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Tiranti.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_disegno_tiranti {

using viste_prova::Registrazione;

constexpr TColor kLibero = RGB(164, 200, 240);
constexpr TColor kFondazione = RGB(120, 173, 233);

std::vector<TCanvasCall> Riempiti(const Registrazione& r, TColor colore, TBrushStyle stile = bsSolid) {
  std::vector<TCanvasCall> out;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polygon))
    if (c.brush.color == colore && c.brush.style == stile) out.push_back(c);
  return out;
}

int MaxX(const TCanvasCall& c) {
  return std::max_element(c.points.begin(), c.points.end(), [](TPoint a, TPoint b) { return a.x < b.x; })->x;
}

class Tiranti : public ::testing::Test {
 protected:
  ParatiaProva progetto;
  void SetUp() override {
    OpzioniDisegno.coloriTipoTirante = 0;
    FileTiranti[0].inclinazione = 0;
    FileTiranti[0].quota = 2.0;
  }
};

TEST_F(Tiranti, BondedLengthsAroundFiftyUnitsAndTheBulbCutAtTheEnd) {
  struct Caso {
    double fondazione;  // m: 100 drawing units per metre
    bool bulbo;
    std::size_t vertici;
  };
  // Plain while B < 50 + 0.02 B; the bulb has 2 ceil(B / 50) teeth a side,
  // 25 units each, and keeps those before the end plus the two cut points.
  const Caso casi[] = {{0.51, false, 4}, {0.52, true, 10}, {1.00, true, 12}, {1.01, true, 12}};
  for (const Caso& c : casi) {
    Registrazione r;
    DrawTirante(&r.ctx, 0, 0.0, 5.0, c.fondazione);
    const std::vector<TCanvasCall> pieni = Riempiti(r, kFondazione);
    ASSERT_EQ(pieni.size(), 1u) << c.fondazione;
    EXPECT_EQ(pieni[0].points.size(), c.vertici) << c.fondazione;
    EXPECT_EQ(MaxX(pieni[0]), 500) << c.fondazione;
    EXPECT_EQ(Riempiti(r, RGB(128, 128, 128), bsDiagCross).size(), c.bulbo ? 1u : 0u);
    const std::vector<TCanvasCall> libero = Riempiti(r, kLibero);
    ASSERT_EQ(libero.size(), 1u);
    EXPECT_EQ(MaxX(libero[0]), RoundToInt(500 - 100 * c.fondazione, 1.0));
  }
}

TEST_F(Tiranti, HorizontalAnchorIsNotTurnedAndAnInclinedTendonFollowsItsAngle) {
  {
    Registrazione r;
    DrawTirante(&r.ctx, 0, 0.5, 4.0, 0.0);
    const std::vector<TCanvasCall> libero = Riempiti(r, kLibero);
    ASSERT_EQ(libero.size(), 1u);
    // Drilling diameter 15 around the axis at -200 (halves rounded up), from
    // the head at 50 to 450.
    std::vector<TPoint> p = libero[0].points;
    std::sort(p.begin(), p.end(), [](TPoint a, TPoint b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    EXPECT_EQ(p, (std::vector<TPoint>{{50, -207}, {50, -192}, {450, -207}, {450, -192}}));
    EXPECT_TRUE(Riempiti(r, kFondazione).empty());
  }
  FileTiranti[0].inclinazione = 30;
  Registrazione r;
  DrawTirante(&r.ctx, 0, 0.0, 4.0, 1.0);
  const std::vector<TCanvasCall> linee = r.Di(TCanvasCall::Polyline);
  ASSERT_FALSE(linee.empty());
  const TCanvasCall& tendine = linee.back();
  EXPECT_EQ(tendine.pen.width, 2);
  EXPECT_EQ(tendine.points.front(), (TPoint{0, -200}));
  EXPECT_EQ(tendine.points.back(), (TPoint{RoundToInt(400 * std::cos(M_PI / 6), 1.0), RoundToInt(-200 - 200, 1.0)}));
}

// The brush comes back from its save slot; the pen slot holds the pen of the
// last outline drawn (every polygon saves the pen it strokes with).
TEST_F(Tiranti, TubeAndTheSaveSlotsAtTheEnd) {
  TipiTiranti[0].tipo = TIRANTE_PASSIVO_TUBOLARE;
  Registrazione r;
  SetPen(&r.ctx, clFuchsia, psDot, 0, 0);
  SetBrush(&r.ctx, clYellow, bsCross, 0);
  DrawTirante(&r.ctx, 0, 0.0, 4.0, 1.0);
  const std::vector<TCanvasCall> tubo = Riempiti(r, clSilver);
  ASSERT_EQ(tubo.size(), 1u);
  EXPECT_EQ(tubo[0].pen.color, RGB(128, 128, 128));
  EXPECT_EQ(r.canvas.Pen(), (TPen{RGB(128, 128, 128), psSolid, 0}));
  EXPECT_EQ(r.canvas.Brush(), (TBrush{clYellow, bsCross}));
}

TEST_F(Tiranti, NoDrillingDiameterKeepsTheUncutBulb) {
  TipiTiranti[0].diametroPerforazione = 0;
  Registrazione r;
  DrawTirante(&r.ctx, 0, 0.0, 5.0, 2.0);
  EXPECT_EQ(Riempiti(r, kFondazione).size(), 1u);
}

TEST_F(Tiranti, LengthsAndPhasesOfTheRows) {
  struct Caso {
    const char* nome;
    int vista, passo, fase;
    std::vector<int> estremi;  // right end of each drawn free part, drawing units
  };
  // Row 0 (designed): stored 16 m with 7.5 m bonded; row 1 (checked, 15
  // degrees, drilled 12 cm): its own 14 m with 6 m bonded; in VISTA_SEZIONE and the
  // input window both H/2 = 3.5 m. The free part ends at its upper corner.
  const double faccia = 40;  // pile D 80
  auto fine = [](double x, double lunghezza) {
    return RoundToInt(x + lunghezza * std::cos(15 * M_PI / 180) + 6 * std::sin(15 * M_PI / 180), 1.0);
  };
  const int r0 = RoundToInt(faccia + 850, 1.0), r1 = fine(faccia, 800);
  const Caso casi[] = {
      {"VISTA_PROFILO, phase 0: no row yet", VISTA_PROFILO, 0, -1, {}},
      {"VISTA_PROFILO, phase 1: the first row", VISTA_PROFILO, 1, -1, {r0}},
      {"VISTA_PROFILO, phase 2: both rows", VISTA_PROFILO, 2, -1, {r0, r1}},
      {"VISTA_SEZIONE: both, H/2 long", VISTA_SEZIONE, 0, -1, {RoundToInt(faccia + 350, 1.0), fine(faccia, 350)}},
      {"input window at phase 1: head at the axis", kVistaInput, 1, 1, {350}},
  };
  for (const Caso& c : casi) {
    FileTiranti[0].inclinazione = 0;
    Registrazione r;
    DrawFileTiranti(&r.ctx, c.vista, c.passo, nullptr, c.fase);
    std::vector<int> estremi;
    for (const TCanvasCall& k : r.Di(TCanvasCall::Polygon))
      if (k.brush.color == kLibero) estremi.push_back(MaxX(k));
    EXPECT_EQ(estremi, c.estremi) << c.nome;
  }
  OpzioniDisegno.soloElementiAttivi = 0;
  Registrazione tutte;
  DrawFileTiranti(&tutte.ctx, VISTA_PROFILO, 0, nullptr, -1);
  EXPECT_EQ(Riempiti(tutte, kLibero).size(), 2u);
}

}  // namespace test_disegno_tiranti
