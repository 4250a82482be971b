// The critical circle of the stability view on the shared project: slice picking, when
// the check applies, the filtered and all-step drawings, the centre grid by
// output, the two seismic sets, pictures and DXF exports.

#include "drawing/DisegnaCerchioCritico.h"

#include <gtest/gtest.h>

#include "foundation/Zu_formato.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/RisultatiPassi.h"
#include "model/U_stratigrafia.h"
#include "tests/drawing/DisegnoRisultatiUtil.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_disegna_cerchio_critico {

using namespace viste_prova;

// Zero-based index shared by PassiAnalisi and the second index of CerchiCritici. The default test
// project has four steps, so 0 to 3 are valid and this is the third.
constexpr int kPasso = 2;
// Shown when the check does not apply to the step. A checked step that merely lacks a circle must
// not show it, so the tests tell the two cases apart by this text.
const char* const kMessaggio = "Verifica di stabilità non effettuata (combinazione non di tipo A2M2).";

// The tests edit the project's global data in place: step types, code edition, stored circles,
// ground profile. GoogleTest builds a new fixture object for each TEST_F, so progetto and tela
// start anew each time.
class Cerchio : public ::testing::Test {
 protected:
  // Runs after the members are constructed, so the step type set here overrides the one the
  // project came with. The separator is fixed because labels are compared as text, such as
  // "R=16.50m".
  void SetUp() override {
    SetDecimalSeparator('.');
    // The final phase checked as A2-M2, so that its circle is shown.
    PassiAnalisi[kPasso].Tipo = COMBINAZIONE_A2M2;
  }

  // Polylines of the failure surfaces: many points, in `colore`.
  int Superfici(const TelaRegistrata& t, TColor colore) const {
    // The limit of 10 points keeps short polylines out of the count. The colour separates the
    // stored circles (red) from those of a filter (blue). Each comparison adds 0 or 1.
    int n = 0;
    for (const TCanvasCall& c : t.Di(TCanvasCall::Polyline)) n += c.points.size() > 10 && c.pen.color == colore;
    return n;
  }
  // The fill colour tells the discs apart: red or blue for the centres of drawn circles, silver
  // for the points of the centre grid.
  int Dischi(const TelaRegistrata& t, TColor colore) const {
    int n = 0;
    for (const TCanvasCall& c : t.Di(TCanvasCall::Ellipse)) n += c.brush.color == colore;
    return n;
  }

  ParatiaProva progetto;
  TelaRegistrata tela;
};

// The view is captured by reference, so it must outlive the returned function, and it is drawn in
// the state it has at the time of the call.
viste_prova::Disegno Vista9(DisegnaCerchioCritico& d) {
  return [&d](ZU_Dxf& ctx) { d.Draw(&ctx); };
}

TEST_F(Cerchio, SlicePickTable) {
  DisegnaCerchioCritico d(kPasso);
  // Compares addresses: the view must point at the stored record itself. It is an ASSERT because
  // the next line dereferences the pointer.
  ASSERT_EQ(d.Cerchio(), &CerchiCritici[0][kPasso]);
  const LPointR& p = d.Cerchio()->Punti;
  // Builds a click in slice i, which lies between points i and i+1: halfway in x, and `sopra`
  // above the lower of the two points. Points (0,-4) and (1,-5) with 0.5 give (0.5,-4.5); a
  // negative value goes below the surface.
  const auto tra = [&](int i, double sopra) {
    const cPoint2D a = p[i], b = p[i + 1];
    return cPoint2D((a.x + b.x) / 2, std::min(a.y, b.y) + sopra);
  };
  // Needs a surface of at least 10 points, since p[i + 1] is read. n points bound n - 1 slices,
  // which is why the last slice in the table is Count() - 2.
  const int i = 8;
  const double terreno = GetQuotaProfilo(p[i + 1].x);
  const struct {
    const char* nome;
    cPoint2D punto;
    int striscia;
  } casi[] = {
      {"insideASlice", tra(i, 0.5), i},
      {"firstSlice", tra(0, 0.01), 0},
      {"lastSlice", tra(p.Count() - 2, 0.01), p.Count() - 2},
      {"belowTheSurface", tra(i, -0.5), -1},
      {"aboveTheGroundAtTheRightPoint", cPoint2D(tra(i, 0).x, terreno + 0.1), -1},
      {"leftOfTheFirstPoint", cPoint2D(p[0].x - 0.1, p[0].y + 0.1), -1},
      {"rightOfTheLastPoint", cPoint2D(p.Last().x + 0.1, p.Last().y - 0.1), -1},
  };
  // One view serves all rows, so order matters: "belowTheSurface" follows a hit on the last slice
  // and expects -1, which also proves that a miss clears the earlier selection.
  for (const auto& c : casi) {
    d.FindStriscia(c.punto);
    EXPECT_EQ(d.StrisciaSelezionata, c.striscia) << c.nome;
  }
  // Nothing without the step's own circle.
  DisegnaCerchioCritico tutti(-1);
  tutti.FindStriscia(tra(i, 0.5));
  EXPECT_EQ(tutti.StrisciaSelezionata, -1);
  Lista<CERCHIO_CRITICO> filtro;
  filtro.Add(CerchiCritici[0][kPasso]);
  // The filter holds only a copy of the step's own circle, and the click is the one that found
  // slice 8 above. Picking still finds nothing, because a filtered view has no single circle.
  d.SetStep(kPasso, &filtro, 1);
  d.FindStriscia(tra(i, 0.5));
  EXPECT_EQ(d.StrisciaSelezionata, -1);
}

TEST_F(Cerchio, TheCheckAppliesByEditionAndStepType) {
  // Under the DM88 editions the check applies to both types listed. NTC2008 wants A2M2, and the
  // seismic flag does not help an SLEQ step. NTC2018 also accepts seismic SLEQ and ESE steps: its
  // two SLEQ rows differ only in the flag, and so in the result.
  const struct {
    const char* nome;
    int normativa, tipo, sismico;
    bool applicata;
  } casi[] = {
      {"allowableStresses", NORMATIVA_DM88_TA, COMBINAZIONE_TAMM, 0, true},
      {"oldLimitStates", NORMATIVA_DM88_SL, COMBINAZIONE_A1M1, 0, true},
      {"ntc2008A2M2", NORMATIVA_NTC2008, COMBINAZIONE_A2M2, 0, true},
      {"ntc2008A1M1", NORMATIVA_NTC2008, COMBINAZIONE_A1M1, 0, false},
      {"ntc2008SeismicSle", NORMATIVA_NTC2008, COMBINAZIONE_SLEQ, 1, false},
      {"ntc2018A1M1", NORMATIVA_NTC2018, COMBINAZIONE_A1M1, 0, false},
      {"ntc2018SeismicSle", NORMATIVA_NTC2018, COMBINAZIONE_SLEQ, 1, true},
      {"ntc2018SeismicService", NORMATIVA_NTC2018, COMBINAZIONE_ESE, 1, true},
      {"ntc2018StaticSle", NORMATIVA_NTC2018, COMBINAZIONE_SLEQ, 0, false},
  };
  for (const auto& c : casi) {
    // Recorded calls pile up on the canvas, so without this a message or surface from the previous
    // row would be counted again.
    tela.canvas.Clear();
    Lavoro.normativa = c.normativa;
    PassiAnalisi[kPasso].Tipo = c.tipo;
    PassiAnalisi[kPasso].Sismico = c.sismico;
    DisegnaCerchioCritico d(kPasso);
    d.Draw(&tela.ctx);
    // Message and surface exclude each other. Testing both catches a view that draws the circle
    // under the message, or one that shows neither.
    EXPECT_EQ(tela.Testo(kMessaggio) == nullptr, c.applicata) << c.nome;
    EXPECT_EQ(Superfici(tela, clRed), c.applicata ? 1 : 0) << c.nome;
    // The ground and the wall are drawn either way.
    EXPECT_FALSE(tela.Di(TCanvasCall::Polygon).empty()) << c.nome;
  }
}

TEST_F(Cerchio, CombinationsTakeTheirCalculationCombinationsType) {
  CostruisciParatiaProva(OpzioniProva{.combinazioni = true});
  for (int tipo : {COMBINAZIONE_A1M1, COMBINAZIONE_A2M2}) {
    tela.canvas.Clear();
    // Only the combination's type changes between the two turns, while PassiAnalisi is left alone,
    // so the change in the message can come only from Combinazioni.
    Combinazioni[1].tipo = tipo;
    DisegnaCerchioCritico d(1);
    d.Draw(&tela.ctx);
    EXPECT_EQ(tela.Testo(kMessaggio) != nullptr, tipo == COMBINAZIONE_A1M1) << tipo;
  }
  // A step past the combinations has no type: not checked.
  Combinazioni.resize(1);
  tela.canvas.Clear();
  DisegnaCerchioCritico d(1);
  d.Draw(&tela.ctx);
  EXPECT_NE(tela.Testo(kMessaggio), nullptr);
}

TEST_F(Cerchio, OneStepHasSlicesLabelsDimensionsAndTheGridOnScreenOnly) {
  DisegnaCerchioCritico d(kPasso);
  const CERCHIO_CRITICO& c = *d.Cerchio();
  // Mode 0 alone draws the centre grid, as 100 silver discs; modes 1 and 3 must give none.
  const struct {
    int modo;
    int griglia;
  } casi[] = {{0, 100}, {1, 0}, {3, 0}};
  for (const auto& k : casi) {
    TRecordingCanvas canvas({}, MetricheFisse);
    OutputMode = k.modo;
    ZU_Dxf ctx(&canvas);
    tela.font.Assegna(ctx);
    d.Draw(&ctx);
    // OutputMode is a global read while drawing. It goes back to 0 at once, since the next
    // drawings in this test and in later ones count on it.
    OutputMode = 0;
    int griglia = 0;
    for (const TCanvasCall& e : canvas.Calls()) griglia += e.kind == TCanvasCall::Ellipse && e.brush.color == clSilver;
    EXPECT_EQ(griglia, k.griglia) << k.modo;
  }
  d.Draw(&tela.ctx);
  EXPECT_EQ(Superfici(tela, clRed), 1);
  EXPECT_EQ(Dischi(tela, clRed), 1);
  // The safety factor is formatted from the record, but the two labels below are literals tied to
  // the test project's circle. If that circle changes, they must change too, as must the same text
  // in the DXF test.
  EXPECT_NE(tela.Testo("Fs= " + FormatInUnit(c.FS, UDIM, 2)), nullptr);
  EXPECT_NE(tela.Testo("R=16.50m"), nullptr);
  EXPECT_NE(tela.Testo("X= 2.00 Y= 3.00"), nullptr);
  // A slice boundary from every surface point up to the ground.
  int strisce = 0;
  // A boundary is a grey line whose ends share the same x. The count equals the points, not the
  // slices, because the two outer ends are drawn as well.
  for (const TCanvasCall& l : tela.Linee())
    strisce += l.pen.color == clGray && l.points[0].x == l.points[1].x;
  EXPECT_EQ(strisce, c.Punti.Count());
  // The two chains of the surface's width, with the wall between.
  EXPECT_NE(tela.Testo(FormatInUnit(c.Punti.Last().x - c.Punti[0].x, LUNG1, 2)), nullptr);
}

TEST_F(Cerchio, EveryStepOrAFilterDrawsSurfacesAndCentresOnly) {
  // Steps of an unchecked type are left out of this picture, so all four must be A2M2 to expect
  // four circles.
  for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = COMBINAZIONE_A2M2;
  DisegnaCerchioCritico tutti(-1);
  tutti.Draw(&tela.ctx);
  EXPECT_EQ(Superfici(tela, clRed), 4);
  EXPECT_EQ(Dischi(tela, clRed), 4);
  EXPECT_EQ(tela.Testo("Fs="), nullptr);

  Lista<CERCHIO_CRITICO> filtro;
  // Three copies moved by 0, 1 and 2 along x. Centre and points move together, so each copy
  // remains a consistent circle.
  for (int k = 0; k < 3; ++k) {
    CERCHIO_CRITICO c = CerchiCritici[0][kPasso];
    c.Centro.x += k;
    for (std::int32_t i = 0; i < c.Punti.Count(); ++i) c.Punti[i].x += k;
    filtro.Add(c);
  }
  DisegnaCerchioCritico d(kPasso);
  d.SetStep(kPasso, &filtro, 1);
  // The filter takes precedence over the step: a valid kPasso no longer gives a circle of its own,
  // and the red count below confirms that it is not drawn either.
  EXPECT_EQ(d.Cerchio(), nullptr);
  tela.canvas.Clear();
  d.Draw(&tela.ctx);
  EXPECT_EQ(Superfici(tela, clBlue), 3);
  EXPECT_EQ(Dischi(tela, clBlue), 3);
  EXPECT_EQ(Superfici(tela, clRed), 0);
  EXPECT_EQ(tela.Testo("Fs="), nullptr);
  EXPECT_EQ(tela.Testo("X="), nullptr);
  // The ground and the wall once: as many wall fills as a drawing of the first circle alone.
  const auto pareti = [](const TelaRegistrata& t) {
    // Comparing with a one-circle drawing avoids a fixed number of fills. Were the wall redrawn
    // for each of the three circles, this count would be three times as large.
    int n = 0;
    for (const TCanvasCall& c : t.canvas.Calls()) n += c.kind != TCanvasCall::Text && c.brush.color == TColor(ColoreParatia);
    return n;
  };
  TelaRegistrata uno;
  d.DrawCerchio(&uno.ctx, &filtro[0], 1, 1);
  // Without this the equality below would also hold if neither drawing had a wall.
  EXPECT_GT(pareti(uno), 0);
  EXPECT_EQ(pareti(tela), pareti(uno));
}

// The every-step picture draws the circles of the steps that have a
// stability result, as the one-step view, the results and the report take
// them: not the circle stored for a step the check skips, nor a record
// without slices (a step the analysis did not reach).
TEST_F(Cerchio, EveryStepDrawsOnlyTheStepsWithAStabilityResult) {
  const struct {
    const char* nome;
    int normativa;
    std::vector<int> a2m2;     // the steps of type A2-M2, the rest A1-M1
    std::vector<int> vuoti;    // steps whose record keeps no slices
    int cerchi;
  } casi[] = {
      {"oneA2M2", NORMATIVA_NTC2018, {kPasso}, {}, 1},
      {"everyA2M2", NORMATIVA_NTC2018, {0, 1, kPasso, 3}, {}, 4},
      {"anEmptyRecord", NORMATIVA_NTC2018, {0, 1, kPasso, 3}, {1}, 3},
      {"noneChecked", NORMATIVA_NTC2018, {}, {}, 0},
      {"allowableStressesCheckEvery", NORMATIVA_DM88_TA, {}, {}, 4},
  };
  for (const auto& c : casi) {
    // Rebuilds the project for each row. "anEmptyRecord" clears the slices of step 1, and the last
    // row expects all four circles again, so the rows cannot share one project.
    ParatiaProva prova;
    Lavoro.normativa = c.normativa;
    for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = Lavoro.normativa == NORMATIVA_DM88_TA ? COMBINAZIONE_TAMM : COMBINAZIONE_A1M1;
    for (int k : c.a2m2) PassiAnalisi[std::size_t(k)].Tipo = COMBINAZIONE_A2M2;
    // Only the slices go, while the surface points stay. A drawing that looked at the points alone
    // would still show this circle and give 4 instead of 3.
    for (int k : c.vuoti) CerchiCritici[0][std::size_t(k)].Strisce.Clear();
    ASSERT_EQ(PassiAnalisi.size(), 4u);
    tela.canvas.Clear();
    DisegnaCerchioCritico tutti(-1);
    tutti.Draw(&tela.ctx);
    EXPECT_EQ(Superfici(tela, clRed), c.cerchi) << c.nome;
    EXPECT_EQ(Dischi(tela, clRed), c.cerchi) << c.nome;
  }
}

TEST_F(Cerchio, TheSeismicSetsTakeTurns) {
  DisegnaCerchioCritico d(kPasso);
  // The set index starts at 0 and runs 1, 0, 1 over the three toggles. SetStep must then leave it
  // at 1, so step 1 gives CerchiCritici[1][1].
  d.ToggleSismaV();
  EXPECT_EQ(d.IndiceSismaV, 1);
  EXPECT_EQ(d.Cerchio(), &CerchiCritici[1][kPasso]);
  d.ToggleSismaV();
  EXPECT_EQ(d.Cerchio(), &CerchiCritici[0][kPasso]);
  d.ToggleSismaV();
  d.SetStep(1, nullptr, 0);
  EXPECT_EQ(d.Cerchio(), &CerchiCritici[1][1]);
  d.SetStep(-1, nullptr, 0);
  EXPECT_EQ(d.Passo, -1);
  EXPECT_EQ(d.Cerchio(), nullptr) << "every step: no single circle";
  EXPECT_EQ(d.IndiceSismaV, 1) << "the set stays";
}

TEST_F(Cerchio, AStepWithoutACircleShowsGroundAndWallOnly) {
  // Leaves circles for steps 0 and 1 only, so kPasso is past the end of the set. The step is still
  // A2M2, hence no message below.
  CerchiCritici[0].resize(2);
  DisegnaCerchioCritico d(kPasso);
  EXPECT_EQ(d.Cerchio(), nullptr);
  d.Draw(&tela.ctx);
  EXPECT_FALSE(tela.Di(TCanvasCall::Polygon).empty());
  EXPECT_EQ(Superfici(tela, clRed), 0);
  EXPECT_EQ(tela.Testo("X="), nullptr);
  EXPECT_EQ(tela.Testo(kMessaggio), nullptr);
  // Every step: those with a circle (each checked here).
  for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = COMBINAZIONE_A2M2;
  tela.canvas.Clear();
  DisegnaCerchioCritico tutti(-1);
  tutti.Draw(&tela.ctx);
  EXPECT_EQ(Superfici(tela, clRed), 2);
  // No circles at all: no grid either, whatever the step.
  CerchiCritici[0].clear();
  CerchiCritici[1].clear();
  // Covers every step, the first, a middle one and an index past the last. The toggle moves to the
  // second set, empty too, so neither set may be indexed unchecked.
  for (int passo : {-1, 0, kPasso, 99}) {
    tela.canvas.Clear();
    DisegnaCerchioCritico vuoto(passo);
    vuoto.ToggleSismaV();
    vuoto.Draw(&tela.ctx);
    vuoto.FindStriscia(cPoint2D(0, -8));
    EXPECT_EQ(vuoto.StrisciaSelezionata, -1) << passo;
    EXPECT_EQ(Superfici(tela, clRed), 0) << passo;
    EXPECT_EQ(Dischi(tela, clSilver), 0) << passo;
  }
}

TEST_F(Cerchio, AVerticalEndOfTheGroundIsExtendedLevel) {
  // Repeats the last x at a new height, so the profile's last segment is vertical and has no slope
  // to extend.
  ProfiloMonte.Add(cPoint2D(ProfiloMonte.Last().x, 4.0));  // a wall of rock at the end
  // A copy taken before drawing, to prove at the end that the extension stays local and the shared
  // profile is unchanged.
  const cPolilinea monte = ProfiloMonte;
  CERCHIO_CRITICO lungo = CerchiCritici[0][kPasso];
  // Puts a surface point beyond the end of the ground, which forces the extension.
  lungo.Punti.Add(cPoint2D(40, 4.0));
  Lista<CERCHIO_CRITICO> filtro;
  filtro.Add(lungo);
  DisegnaCerchioCritico d(kPasso);
  d.SetStep(kPasso, &filtro, 0);
  d.Draw(&tela.ctx);
  // Canvas coordinates are the model's times 100. The line runs level at 4.00 from the ground's
  // end at x = 25 to x = 41, one unit past the added point at 40.
  bool estesa = false;
  for (const TCanvasCall& l : tela.Linee())
    estesa |= l.pen.color == 0x000080 && l.points[0] == TPoint{2500, 400} && l.points[1] == TPoint{4100, 400};
  EXPECT_TRUE(estesa);
  EXPECT_EQ(ProfiloMonte.Count(), monte.Count());
  EXPECT_EQ(ProfiloMonte.Last(), monte.Last());
}

TEST_F(Cerchio, Screenshots) {
  DisegnaCerchioCritico d(kPasso);
  Fotografa(Vista9(d), "vista9_passo2");
  DisegnaCerchioCritico tutti(-1);
  Fotografa(Vista9(tutti), "vista9_tutti");
  Lista<CERCHIO_CRITICO> filtro;
  for (int k = 0; k < 4; ++k) {
    CERCHIO_CRITICO c = CerchiCritici[0][kPasso];
    c.Centro += cPoint2D(-1.5 * k, 0.5 * k);
    for (std::int32_t i = 0; i < c.Punti.Count(); ++i) c.Punti[i] += cPoint2D(-1.5 * k, 0.5 * k);
    filtro.Add(c);
  }
  DisegnaCerchioCritico filtrati(kPasso);
  filtrati.SetStep(kPasso, &filtro, 1);
  Fotografa(Vista9(filtrati), "vista9_filtrati");
  // Done after the every-step picture is taken: that view reads the step types, and an A1M1 step
  // would drop out of it.
  PassiAnalisi[1].Tipo = COMBINAZIONE_A1M1;
  DisegnaCerchioCritico nonApplicata(1);
  Fotografa(Vista9(nonApplicata), "vista9_non_applicata");
}

TEST_F(Cerchio, EveryDrawingExportsADxfThatAnIndependentReaderAccepts) {
  if (!viste_prova::HaEzdxf()) GTEST_SKIP() << "python3 cannot import ezdxf";
  DisegnaCerchioCritico d(kPasso), tutti(-1);
  const std::map<std::string, LetturaDxf> letture =
      ControllaDxf({{"cerchio_passo", Vista9(d)}, {"cerchio_tutti", Vista9(tutti)}});
  // Must hold before the at() calls below, which throw on a missing key.
  ASSERT_EQ(letture.size(), 2u);
  for (const auto& [nome, l] : letture) {
    EXPECT_EQ(l.errori, 0) << nome;
    // An empty drawing could also be read without errors, so a minimum number of entities is
    // required.
    EXPECT_GT(l.layerEntita.size(), 20u) << nome;
  }
  const std::vector<std::string>& testi = letture.at("cerchio_passo").testi;
  EXPECT_NE(std::find(testi.begin(), testi.end(), "X= 2.00 Y= 3.00"), testi.end());
  // The width chains go to the dimension layer.
  const std::vector<std::string>& layer = letture.at("cerchio_passo").layerEntita;
  EXPECT_NE(std::find(layer.begin(), layer.end(), "LINEE_QUOTA"), layer.end());
}

}  // namespace test_disegna_cerchio_critico
