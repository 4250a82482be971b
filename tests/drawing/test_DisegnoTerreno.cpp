// The ground: layers, boundaries, soil labels, water, the ground band and
// the profile markers; phase drawings leave the model as they found it.

#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/DisegnoTerreno.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/U_gestionefasi.h"
#include "model/Zu_files.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_disegno_terreno {

using viste_prova::Registrazione;

constexpr TColor kBlu = RGB(0, 0, 255);

std::vector<TCanvasCall> Linee(const Registrazione& r, TPen pen) {
  std::vector<TCanvasCall> out;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polyline))
    if (c.pen == pen) out.push_back(c);
  return out;
}

class Terreno : public ::testing::Test {
 protected:
  ParatiaProva progetto;
};

TEST_F(Terreno, LayerAboveTheExcavationHasNoDownhillPartAndEqualSoilsOneLabel) {
  Registrazione r;
  SetPen(&r.ctx, RGB(1, 2, 3), psSolid, 0, 0);
  DrawSuperfici(&r.ctx, -15, 25);
  // Uphill boundaries of the three layers, downhill only of the two below
  // the excavation; the first's uphill label point placed where it was unset,
  // at the end of its boundary and the ground level there.
  EXPECT_EQ(r.Di(TCanvasCall::Polyline).size(), 5u);
  EXPECT_EQ(Superfici[0].MarcatoreMonte, cPoint2D(2500, 150));
  EXPECT_EQ(Superfici[0].MarcatoreValle.x, cSUPERFICIE::kNonPiazzato);
  DrawEtichetteTerreni(&r.ctx, -1);
  std::vector<std::string> nomi;
  for (const std::string& t : r.Testi())
    if (t == "Riporto" || t == "Sabbia limosa" || t == "Argilla") nomi.push_back(t);
  EXPECT_EQ(nomi, (std::vector<std::string>{"Riporto", "Sabbia limosa", "Argilla", "Argilla"}));
}

TEST_F(Terreno, SoilLabelsPrintGreekLettersAndDesignValuesOnlyWithAStep) {
  Superfici[0].MarcatoreMonte = {100, -50};
  OpzioniDisegno.valoriCarichi = 1;
  struct Caso {
    int passo;
    TColor colore;
    const char* phi;  // the text after the Greek phi
  };
  // Step 0 is of type A1-M1: the friction angle keeps its value there.
  const Caso casi[] = {{-1, clBlack, "28.0 ° "}, {0, RGB(128, 0, 0), "28.0 ° "}};
  for (const Caso& c : casi) {
    Registrazione r;
    DrawEtichetteTerreni(&r.ctx, c.passo);
    const std::vector<TCanvasCall> testi = r.Di(TCanvasCall::Text);
    ASSERT_GE(testi.size(), 5u);
    EXPECT_EQ(testi[0].text, "Riporto");
    EXPECT_EQ(testi[0].reference, (TPoint{100 + r.canvas.TextExtent("M").cx, -50 - r.canvas.TextExtent("M").cy}));
    std::vector<std::string> greci;
    for (const TCanvasCall& t : testi)
      if (t.font.name == "Symbol") greci.push_back(t.text);
    EXPECT_EQ(std::vector<std::string>(greci.begin(), greci.begin() + 3), (std::vector<std::string>{" g=", " f=", " d="}));
    const auto phi = std::find_if(testi.begin(), testi.end(), [](const TCanvasCall& t) { return t.text == " f="; });
    ASSERT_TRUE(phi != testi.end() && phi + 1 != testi.end());
    EXPECT_EQ((phi + 1)->text, c.phi);
    EXPECT_EQ((phi + 1)->font.color, c.colore) << c.passo;
    EXPECT_EQ(r.canvas.Font().color, clBlack);
  }
}

TEST_F(Terreno, WaterTableByStepAndPhase) {
  struct Caso {
    const char* nome;
    int passo;
    std::vector<std::vector<TPoint>> livelli;  // the water lines
    std::vector<std::string> quote;
  };
  // Phases 0 to 2 have 2.5 m on both sides: one line across the model.
  // Phase 3 lowers the downhill side to 8 m: a mark on each side and the
  // levels dimensioned.
  const std::vector<std::vector<TPoint>> due = {{{0, -250}, {600, -250}}, {{-500, -800}, {0, -800}}};
  const Caso casi[] = {{"project's water", -1, due, {"550", "250"}},
                       {"phase 2", 2, {{{-1500, -250}, {2500, -250}}}, {}},
                       {"phase 3", 3, due, {"550", "250"}}};
  for (const Caso& c : casi) {
    Registrazione r;
    SetPen(&r.ctx, clFuchsia, psSolid, 0, 0);
    DrawFalda(&r.ctx, c.passo);
    std::vector<std::vector<TPoint>> livelli;
    for (const TCanvasCall& k : r.Di(TCanvasCall::Polyline))
      if (k.pen.color == kBlu && std::abs(k.points[0].x - k.points[1].x) > 100) livelli.push_back(k.points);
    EXPECT_EQ(livelli, c.livelli) << c.nome;
    EXPECT_EQ(r.Testi(), c.quote) << c.nome;
    EXPECT_EQ(r.canvas.Pen().color, clFuchsia) << c.nome;
  }
  // Water put in place only at phase 1: phase 0 shows none.
  for (REC_FASE& op : OperazioniFase)
    if (op.tipo == FASE_FALDA && op.fase == 0) op.fase = 1;
  Registrazione nessuna;
  DrawFalda(&nessuna.ctx, 0);
  EXPECT_TRUE(nessuna.canvas.Calls().empty());
}

TEST_F(Terreno, GroundBandAndEditingMarkers) {
  Registrazione r;
  SetPen(&r.ctx, clFuchsia, psDot, 0, 1);
  DrawFasciaTerreno(&r.ctx);
  // The uphill profile in brown and thin, the downhill one green and 2 wide.
  EXPECT_EQ(Linee(r, {RGB(128, 64, 0), psSolid, 0}).size(), 1u);
  const std::vector<TCanvasCall> verdi = Linee(r, {RGB(0, 128, 0), psSolid, 2});
  ASSERT_FALSE(verdi.empty());
  EXPECT_EQ(verdi.back().points.size(), 2u);
  // The pen comes back from the one save slot, which the last profile drawn
  // (each saves the pen it strokes with) left holding its own pen.
  EXPECT_EQ(r.canvas.Pen(), (TPen{RGB(0, 128, 0), psSolid, 2}));

  ProfiloMonte.Add({5000, 1.5});  // a model 5 km wide
  Registrazione e;
  DrawProfiloTerreno(&e.ctx, 1);
  for (const TCanvasCall& c : e.Di(TCanvasCall::Rectangle)) EXPECT_EQ(c.box.right - c.box.left, 30);
  DrawProfiloFase(&e.ctx, 0, 1);
  EXPECT_GT(e.Di(TCanvasCall::Rectangle).back().box.right - e.Di(TCanvasCall::Rectangle).back().box.left, 30);
  EXPECT_EQ(e.Di(TCanvasCall::Rectangle).back().brush.color, RGB(0, 0, 255));
}

TEST_F(Terreno, PhaseDrawingLeavesTheModelAsFoundOnEveryPath) {
  Registrazione prima;
  DrawTerreno(&prima.ctx, -1, 1, nullptr, nullptr);  // places the label points
  const std::vector<std::uint8_t> modello = ProjectBytes();
  for (int passo : {0, 1, 3, 17}) {
    Registrazione r;
    DrawTerreno(&r.ctx, passo, 1, nullptr, nullptr);
    EXPECT_EQ(ProjectBytes(), modello) << passo;
  }
  for (int fase : {-1, 0, 2}) {
    Registrazione r;
    DrawStrati(&r.ctx, fase);
    EXPECT_EQ(ProjectBytes(), modello) << fase;
  }
}

TEST_F(Terreno, PhaseModeFillsTheStepsExcavationAndDimensionsTheHeight) {
  Registrazione r;
  DrawTerreno(&r.ctx, 0, 1, nullptr, nullptr);
  // In phase 0 the excavation is 2 m deep: a downhill layer reaches -200.
  int cima = INT32_MIN;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polygon))
    for (const TPoint& p : c.points)
      if (p.x < -10) cima = std::max(cima, p.y);
  EXPECT_EQ(cima, -200);
  // The height 7 m beside the strut's support: 6 m out, past the pile's face.
  const TFont& quota = r.font.font[2];
  bool trovata = false;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Text))
    trovata |= c.text == "700" && c.font.name == quota.name && std::abs(c.reference.x + 740) <= 3;
  EXPECT_TRUE(trovata);
}

TEST_F(Terreno, LayersInWaterByPhaseList) {
  Superfici[1].FaldaMonte = 1;
  REC_FASE strati;
  strati.tipo = FASE_FALDA_STRATI;
  strati.azione = AZIONE_INSERIMENTO;
  strati.fase = 3;
  strati.faldaStrati.Add({0, 1, 0, 0});
  OperazioniFase.push_back(strati);
  EXPECT_EQ(IsStratoInFalda(0, 1, -1), 1);
  EXPECT_EQ(IsStratoInFalda(1, 1, -1), 0);
  EXPECT_EQ(IsStratoInFalda(0, 0, 2), 0);  // no list yet
  EXPECT_EQ(IsStratoInFalda(1, 0, 3), 1);
  EXPECT_EQ(IsStratoInFalda(0, 0, 3), 0);
  EXPECT_EQ(IsStratoInFalda(1, 1, 3), 0);  // the list has no entry for it
  EXPECT_EQ(IsStratoInFalda(2, 0, 3), 0);
  EXPECT_EQ(IsStratoInFalda(0, 9, -1), 0);
}

}  // namespace test_disegno_terreno
