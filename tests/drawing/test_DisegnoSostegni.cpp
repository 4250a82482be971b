// The wall with its supports, the phase detail and the anchorage line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/DisegnoSostegni.h"
#include "drawing/DisegnoTerreno.h"
#include "drawing/VistaGrafica.h"
#include "foundation/Zu_unita.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/Zu_files.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_disegno_sostegni {

using viste_prova::Registrazione;

// Fill of an anchor's free part; counting polygons in this colour counts the anchor rows drawn.
constexpr TColor kLibero = RGB(164, 200, 240);
constexpr TColor kAncoraggio = RGB(120, 100, 50);

int Con(const Registrazione& r, TCanvasCall::Kind kind, TColor brush) {
  int n = 0;
  for (const TCanvasCall& c : r.Di(kind)) n += c.brush.color == brush;
  return n;
}

// Selects by pen colour alone, so lines of any style or width are included.
std::vector<TCanvasCall> Linee(const Registrazione& r, TColor colore) {
  std::vector<TCanvasCall> out;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polyline))
    if (c.pen.color == colore) out.push_back(c);
  return out;
}

class Sostegni : public ::testing::Test {
 protected:
  ParatiaProva progetto;
  // Runs after the project is built and before each test body; the tests expect the free parts in
  // the fixed colour kLibero with this option at 0.
  void SetUp() override { OpzioniDisegno.coloriTipoTirante = 0; }
};

TEST_F(Sostegni, InputWindowDrawsTheSupportsButNotTheWall) {
  for (int vista : {kVistaInput, int(VISTA_PROFILO)}) {
    Registrazione r;
    // Step and phase 3 are used because the strut is in place only from there; earlier its hinge
    // would be missing from the count below.
    DrawParatia(&r.ctx, vista, 3, nullptr, 3);
    EXPECT_EQ(Con(r, TCanvasCall::Polygon, kLibero), 2) << vista;
    // The wall is detected by the dark edge band of its piles, and must be present in the profile
    // view and absent from the input window.
    EXPECT_EQ(Con(r, TCanvasCall::Polygon, RGB(0, 110, 110)) > 0, vista == VISTA_PROFILO) << vista;
    EXPECT_EQ(r.Di(TCanvasCall::Ellipse).size(), 1u) << vista;  // the strut's hinge
    // The constraints' own save of their maroon brush is what comes back.
    EXPECT_EQ(r.canvas.Brush().color, RGB(128, 0, 0)) << vista;
  }
}

TEST_F(Sostegni, PhaseDetailWaterAndAnchorLengths) {
  struct Caso {
    int fase;
    std::size_t livelli;  // blue lines
  };
  // Phases 0 to 2 at 2.5 m on both sides, phase 3 lowered downhill.
  const Caso casi[] = {{0, 1}, {2, 1}, {3, 2}};
  for (const Caso& c : casi) {
    Registrazione r;
    DrawDettaglioProfilo(&r.ctx, c.fase);
    EXPECT_EQ(Linee(r, RGB(0, 0, 255)).size(), c.livelli) << c.fase;
  }
  // Moving the initial water operation to phase 1 leaves phase 0 with no water at all, so no blue
  // line may appear there.
  for (REC_FASE& op : OperazioniFase)
    if (op.tipo == FASE_FALDA && op.fase == 0) op.fase = 1;
  Registrazione asciutta;
  DrawTerrenoFase(&asciutta.ctx, 0);
  EXPECT_TRUE(Linee(asciutta, RGB(0, 0, 255)).empty());

  // A designed row without results: H/2 long, no bonded part, whatever the
  // rows drawn before it had.
  Lavoro.risultati = 0;
  Registrazione r;
  DrawFileTirantiFase(&r.ctx, 2);
  std::vector<int> fini;
  // The rightmost corner of each free part marks its uphill end.
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polygon))
    if (c.brush.color == kLibero)
      fini.push_back(std::max_element(c.points.begin(), c.points.end(), [](TPoint a, TPoint b) { return a.x < b.x; })->x);
  ASSERT_EQ(fini.size(), 2u);  // the free parts of rows 0 and 1
  // Starts at the pile's uphill face, 40 from the axis, and runs 350 (half of 7 m) at 20 degrees:
  // 40 + 329 = 369. The tolerance covers rounding and the thickness of the drawn part.
  EXPECT_NEAR(fini[0], 40 + 350 * std::cos(20 * M_PI / 180), 4);
}

TEST_F(Sostegni, PhaseDetailLeavesTheModelAsFound) {
  Registrazione prima;
  // The first drawing fills in label points that are still unset, which changes the model. It must
  // come before the snapshot, or that change would be blamed on the phase detail.
  DrawTerreno(&prima.ctx, -1, 1, nullptr, nullptr);
  const std::vector<std::uint8_t> modello = ProjectBytes();
  for (int fase : {0, 1, 2, 3, 9}) {
    Registrazione r;
    DrawDettaglioProfilo(&r.ctx, fase);
    EXPECT_EQ(ProjectBytes(), modello) << fase;
  }
}

TEST_F(Sostegni, AnchorageLineNeedsResultsRowsAndALine) {
  struct Caso {
    const char* nome;
    // Lambdas without captures convert to this plain function pointer; they can alter the project
    // because its data is global.
    void (*prepara)();
    bool linea;
  };
  const Caso casi[] = {{"no results", [] { Lavoro.risultati = 0; }, false},
                       {"no anchor rows", [] { FileTiranti.Clear(); }, false},
                       {"no failure surface", [] { for (PASSO_ANALISI& p : PassiAnalisi) p.Diagrammi[0].contorno.Clear(); }, false},
                       {"a line", [] {}, true}};
  for (const Caso& c : casi) {
    // A new project for each case undoes the previous preparation: without it the cleared results
    // of the first case would still suppress the line in the last. The preparation must therefore
    // follow it.
    ParatiaProva p;
    c.prepara();
    Registrazione r;
    SetPen(&r.ctx, clFuchsia, psDot, 0, 0);
    DrawTiranti(&r.ctx);
    EXPECT_EQ(!Linee(r, kAncoraggio).empty(), c.linea) << c.nome;
    // The caller's pen colour must survive both when the line is drawn and when a condition stops
    // it.
    EXPECT_EQ(r.canvas.Pen().color, clFuchsia) << c.nome;
  }
}

TEST_F(Sostegni, LineMissingTheGroundOnlyChangesThePen) {
  TipiTiranti[0].superficie = 2;
  TipiTiranti[0].inclinazioneSuperficie = -30;  // pointing down
  Registrazione r;
  DrawTiranti(&r.ctx);
  // Selecting a pen is not recorded as a call, so the list stays empty although the pen has
  // changed. On this path the anchorage pen remains selected afterwards.
  EXPECT_TRUE(r.canvas.Calls().empty());
  EXPECT_EQ(r.canvas.Pen(), (TPen{kAncoraggio, psSolid, 2}));
}

TEST_F(Sostegni, SeismicLineOnlyForTheStaticAngleUnderNtcWithAnEarthquake) {
  struct Caso {
    const char* nome;
    void (*prepara)();
    bool sismica;
  };
  // The first case leaves the project as built and gets the line; the others each break one
  // condition, so a failure points to the condition that was ignored.
  const Caso casi[] = {
      {"all conditions hold", [] {}, true},
      {"seismic failure angle", [] { TipiTiranti[0].lunghezzaLibera = 0; }, false},
      {"allowable stresses", [] { Lavoro.normativa = NORMATIVA_DM88_TA; }, false},
      {"no seismic coefficient", [] { OpzioniSisma[1].AgSLU = 0; }, false},
      // The built-in defaults are not the project's earthquake.
      {"earthquake only in the defaults", [] { std::swap(OpzioniSisma[0], OpzioniSisma[1]); }, false},
      {"no seismic step", [] { for (PASSO_ANALISI& p : PassiAnalisi) p.Sismico = 0; }, false},
      {"imposed surface", [] { TipiTiranti[0].superficie = 2; }, false}};
  for (const Caso& c : casi) {
    ParatiaProva p;
    c.prepara();
    Registrazione r;
    DrawTiranti(&r.ctx);
    std::size_t tratteggiate = 0;
    // The whole pen is compared, because blue alone would also match the solid lines of the water
    // table.
    for (const TCanvasCall& k : r.Di(TCanvasCall::Polyline)) tratteggiate += k.pen == TPen{clBlue, psDash, 0};
    EXPECT_EQ(tratteggiate, c.sismica ? 1u : 0u) << c.nome;
  }
}

TEST_F(Sostegni, AngleTextAndDistanceAtTheGround) {
  TipiTiranti[0].superficie = 2;
  TipiTiranti[0].inclinazioneSuperficie = 35;  // 55 degrees from the vertical
  // With no offset the line starts at the excavation bottom itself, which makes the distance at
  // the ground a single right triangle.
  TipiTiranti[0].distanzaSuperficie = 0;
  // Flat ground at level 0, long enough for the line to meet it: 7 m times tan 55 is about 10 m,
  // well within the 30 m.
  ProfiloMonte.Clear();
  ProfiloMonte.Add({0, 0});
  ProfiloMonte.Add({30, 0});
  Registrazione r;
  SetPen(&r.ctx, clFuchsia, psDot, 0, 0);
  DrawTiranti(&r.ctx);
  const std::vector<std::string> t = r.Testi();
  EXPECT_NE(std::find(t.begin(), t.end(), "55.00 °"), t.end());
  // From the excavation bottom at -7 m along tan 55 to the flat ground.
  const std::string distanza = FormatInUnit(7 * std::tan(55 * M_PI / 180), LUNG1, 2);
  EXPECT_NE(std::find(t.begin(), t.end(), distanza), t.end()) << distanza;
  // Once the line has been drawn, colour, style and width of the caller's pen all come back,
  // unlike when the line misses the ground.
  EXPECT_EQ(r.canvas.Pen(), (TPen{clFuchsia, psDot, 0}));
}

}  // namespace test_disegno_sostegni
