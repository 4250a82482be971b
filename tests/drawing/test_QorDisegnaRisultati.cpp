// The result diagrams on the shared project: scales, step colours, the
// shared blocks, each view's edge cases, pictures and DXF exports.

#include "drawing/QorDisegnaRisultati.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "drawing/Didascalie.h"
#include "drawing/QorDisegnaRisultati_comune.h"
#include "drawing/VistaGrafica.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/DiagrammiCarichi.h"
#include "model/Estremi.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "tests/drawing/DisegnoRisultatiUtil.h"
#include "tests/fixture/PassoMotore.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_qor_disegna_risultati {

using namespace viste_prova;

constexpr int kPasso = 2;  // the excavation complete, no seismic action
// The views that draw the results along the wall.
constexpr IdVista kVisteRisultati[] = {VISTA_SOLLECITAZIONI, VISTA_PRESSIONI, VISTA_MOLLE,
                                       VISTA_FORZE,          VISTA_SPINTE,    VISTA_DEFORMATA};

// Gives a test the shared project, a recording canvas and a drawing object at kPasso. Members are
// built in the order declared, so the project is in place before the drawing object is
// constructed.
class Risultati : public ::testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator('.'); }
  // The language is a global that the titles test sets to 1; it is put back so that later tests
  // find the Italian texts.
  void TearDown() override { Lingua = 0; }

  ParatiaProva progetto;
  TelaRegistrata tela;
  QorDisegnaRisultati disegno{kPasso};
};

// Tells level marks and force shafts, which are horizontal two-point lines, from the segments of
// curves.
bool Orizzontale(const TCanvasCall& c) { return c.points.size() == 2 && c.points[0].y == c.points[1].y; }

// ---- scales, colours and shared blocks ----

TEST_F(Risultati, ScalesFollowTheSwitchesAndTheExtremes) {
  // The index k follows `manuali` below: moment, shear, axial force, pressures, displacements. The
  // first three divide a third of the length by the range: 100 x 12 x 0.333 / 3000 = 0.1332. The
  // last two leave room for the larger magnitude on both sides: 1200 / (2.4 x 2000) = 0.25. The
  // window's figure is 100 over the scale, so 0.25 shows as 400.
  const struct {
    const char* nome;
    int k, automatica, problema;
    double massimo, minimo, manuale, scala, manualeDopo;
  } casi[] = {
      {"equalValuesGiveNoScale", 0, 1, PROBLEMA_VERIFICA, 5000, 5000, 300, 0, 1.0},
      {"sideBySideATenthOfTheLength", 0, 1, PROBLEMA_VERIFICA, 2000, -1000, 300, 100 * 12 * 0.333 / 3000,
       3000 / (12 * 0.333)},
      {"manualZeroKeepsTheOldScale", 1, 0, PROBLEMA_VERIFICA, 2000, -1000, 0, 7, 0},
      {"manualNegativeKeepsTheOldScale", 1, 0, PROBLEMA_VERIFICA, 2000, -1000, -5, 7, -5},
      {"manualValue", 2, 0, PROBLEMA_VERIFICA, 2000, -1000, 500, 0.2, 500},
      {"pressuresHalfTheLengthEachSide", 3, 1, PROBLEMA_VERIFICA, 1000, -2000, 1, 100 * 12 / 4800.0, 400},
      {"displacementsOfACheck", 4, 1, PROBLEMA_VERIFICA, 2, -1, 1, 250, 0.4},
      {"designLeavesDisplacementsAlone", 4, 1, PROBLEMA_PROGETTO, 2, -1, 1, 7, 1},
      // The window shows an automatic scale within its range; the drawing
      // keeps its own.
      {"automaticShownAtTheWindowsLeast", 0, 1, PROBLEMA_VERIFICA, 0.5, 0, 300, 100 * 12 * 0.333 / 0.5, 1},
      {"automaticDisplacementShownAtTheWindowsGreatest", 4, 1, PROBLEMA_VERIFICA, 1e6, -1, 1, 1200 / 2.4e6, 999},
      // A manual scale past the window's range is drawn at its end.
      {"manualBelowItsRange", 2, 0, PROBLEMA_VERIFICA, 2000, -1000, 1e-300, 100, 1e-300},
      {"manualAboveItsRange", 3, 0, PROBLEMA_VERIFICA, 2000, -1000, 1e300, 100 / 9999999.0, 1e300},
      {"displacementBelowItsRange", 4, 0, PROBLEMA_VERIFICA, 2, -1, 1e-9, 100 / 0.01, 1e-9},
  };
  for (const auto& c : casi) {
    Lavoro.tipoProblema = c.problema;
    VistaRisultati.MaxGlobale[std::size_t(c.k)] = c.massimo;
    VistaRisultati.MinGlobale[std::size_t(c.k)] = c.minimo;
    // The three switches are set together, so the case does not depend on which of them governs
    // index k.
    ScaleDiagrammi.ScalaAutomaticaSollecitazioni = ScaleDiagrammi.ScalaAutomaticaPressioni =
        ScaleDiagrammi.ScalaAutomaticaSpostamenti = c.automatica;
    double* manuali[] = {&ScaleDiagrammi.ScalaMomento, &ScaleDiagrammi.ScalaTaglio,
                         &ScaleDiagrammi.ScalaSforzoNormale, &ScaleDiagrammi.ScalaPressioni,
                         &ScaleDiagrammi.ScalaSpostamenti};
    *manuali[c.k] = c.manuale;
    // A mark to recognise an untouched scale: the cases that expect 7 are those where CalcolaScale
    // must leave the old value in place.
    disegno.Scala.fill(7);
    disegno.CalcolaScale();
    // The tolerance is relative above 1 and absolute below it, since the expected values run from
    // zero to thousands.
    EXPECT_NEAR(disegno.Scala[std::size_t(c.k)], c.scala, 1e-9 * std::max(1.0, c.scala)) << c.nome;
    EXPECT_NEAR(*manuali[c.k], c.manualeDopo, 1e-9 * std::max(1.0, std::fabs(c.manualeDopo))) << c.nome;
  }
}

// Colours are looked up by step index, so a step beyond the palette takes an earlier colour again:
// index 20 has that of index 4.
TEST_F(Risultati, StepColoursCycleWhateverTheStepsAtConstruction) {
  EXPECT_EQ(QorDisegnaRisultati::ColorePasso(20), QorDisegnaRisultati::ColorePasso(4));
  EXPECT_EQ(QorDisegnaRisultati::ColorePasso(4), 0xFFFF00);
  EXPECT_EQ(QorDisegnaRisultati::ColorePasso(15), 0x777777);
  // The object outlives a change from 4 to 21 steps, as a report's may.
  QorDisegnaRisultati vecchio(PASSO_INVILUPPO);
  // Replaces the project after `vecchio` was built with 4 steps. Its legend must follow the steps
  // present when it draws, not those present at construction.
  CostruisciParatiaProva(OpzioniProva{.passi = 21});
  vecchio.DrawLegendaPassi(&tela.ctx, 0);
  const std::vector<TCanvasCall> linee = tela.Linee();
  ASSERT_EQ(linee.size(), 21u);
  // The first entry is at -20, so the twenty-first is at -420.
  EXPECT_EQ(linee[20].points[0].y, -21 * 20);  // fixed metrics: 20 per line
  EXPECT_EQ(linee[20].pen.color, 0xFFFF00);
  EXPECT_EQ(tela.Testi()[20], "Fase 21 - h=7.00 m");
}

// Ticks fall on whole metres and the total depth is cut, not rounded: 4.0 + 3.6 = 7.6 m still ends
// at 7, while exactly 8.0 m gets its eighth tick.
TEST_F(Risultati, DepthTicksStopAtTheToe) {
  const struct {
    double H, D;
    int tacche;
  } casi[] = {{4.0, 3.0, 7}, {4.0, 3.4, 7}, {4.0, 3.6, 7}, {4.0, 4.0, 8}};
  for (const auto& c : casi) {
    tela.canvas.Clear();
    Dimensioni.altezzaFuoriTerra = c.H;
    Dimensioni.infissione = c.D;
    // The frame reaches 8 m in the four cases, so the tick count can come only from the wall's
    // height and embedment, not from the frame.
    disegno.Rettangoli[3].Init(-100, 0, 100, -800);
    disegno.DrawScalaQuote(&tela.ctx, 3);
    const std::vector<std::string> testi = tela.Testi();
    ASSERT_EQ(int(testi.size()), c.tacche) << c.H + c.D;
    EXPECT_EQ(testi.back(), FormatInUnit(c.tacche, LUNG1, 1)) << c.H + c.D;
    EXPECT_EQ(tela.Linee().back().points[0].y, -100 * c.tacche) << c.H + c.D;
  }
}

// The optional pointer chooses a step for one call. The object was built at kPasso and must report
// kPasso again afterwards, although its frames were laid out for step 0.
TEST_F(Risultati, AGivenStepIsDrawnAndPassoPutBack) {
  const std::int32_t passo = 0;
  disegno.DrawSollecitazioni(&tela.ctx, 0, &passo);
  EXPECT_EQ(disegno.Passo, kPasso);
  // Step 0's frames end at its last node, the toe.
  EXPECT_DOUBLE_EQ(disegno.Rettangoli[0].Bottom, -1200);
  // The frames of moment, shear and axial force stand side by side without touching.
  EXPECT_LT(disegno.Rettangoli[0].Right, disegno.Rettangoli[1].Left);
  EXPECT_LT(disegno.Rettangoli[1].Right, disegno.Rettangoli[2].Left);
}

// ---- stress resultants ----

TEST_F(Risultati, StepExtremesShowTheStoredValuesAtTheirDepths) {
  disegno.DrawSollecitazioni(&tela.ctx);
  int controllati = 0;
  for (int k = 0; k < 3; ++k) {
    const TipoUnita unita = k == 0 ? MOMENTO : FORZA1;
    // Goes over the largest and then the smallest values. The address tells which table it is, and
    // so which table of nodes belongs to it.
    for (const auto* estremi : {&MaxPasso, &MinPasso}) {
      const std::int32_t nodo = (estremi == &MaxPasso ? NodoMaxPasso : NodoMinPasso)[k][kPasso];
      // A negative node means that the step has no such extreme, so there is no label to look for.
      if (nodo < 0) continue;
      const double z = RisSollecitazioni[kPasso][std::size_t(nodo)].Y;
      // Depths are in metres and drawn downwards at 100 units per metre: a node at 2.50 m is at y
      // = -250.
      const int y = -RoundInt(100 * z);
      EXPECT_NE(tela.Testo(FormatInUnit((*estremi)[k][kPasso], unita, 0)), nullptr) << k;
      const TCanvasCall* quota = tela.Testo(FormatInUnit(z, LUNG1, 2));
      ASSERT_NE(quota, nullptr) << k;
      const std::vector<TCanvasCall> linee = tela.Linee();
      EXPECT_TRUE(std::any_of(linee.begin(), linee.end(), [&](const TCanvasCall& c) {
        // The grey level mark must lie at the node's own depth; finding the two texts alone would
        // not show where they point.
        return Orizzontale(c) && c.points[0].y == y && c.pen.color == clGray;
      })) << k;
      // Counted because skipped extremes would otherwise let the loop pass without checking
      // anything.
      ++controllati;
    }
  }
  EXPECT_GE(controllati, 4);  // moment both ways, shear both ways, axial force's largest
  // The pressure and displacement extremes of the step.
  tela.canvas.Clear();
  disegno.DrawPressioni(&tela.ctx);
  EXPECT_NE(tela.Testo(FormatInUnit(MaxPasso[3][kPasso], PRESS2, 0)), nullptr);
  tela.canvas.Clear();
  disegno.DrawDeformata(&tela.ctx);
  const TCanvasCall* u = tela.Testo(FormatInUnit(MaxPasso[4][kPasso], LUNG2, 3));
  ASSERT_NE(u, nullptr);
  // Escapement is in tenths of a degree, counterclockwise: -900 is text turned to read downwards.
  EXPECT_EQ(u->font.escapement, -900);
}

TEST_F(Risultati, AStepWhoseExtremeHasNoNodeGetsNoLabel) {
  // Removes the node but leaves the value in MaxPasso, so a label printed from the value alone
  // would be noticed. The smallest moment keeps its node and its label.
  NodoMaxPasso[0][kPasso] = NESSUN_NODO;
  disegno.Sollecitazione = 0;
  disegno.DrawSollecitazioni(&tela.ctx);
  EXPECT_EQ(tela.Testo(FormatInUnit(MaxPasso[0][kPasso], MOMENTO, 0)), nullptr);
  EXPECT_NE(tela.Testo(FormatInUnit(MinPasso[0][kPasso], MOMENTO, 0)), nullptr);
}

// The stem's sections, its base at 2.50 m (node 10) included, per metre;
// the piles' per element, wherever the results file puts the boundary.
TEST(RisultatiSingoloPalo, PerElementBelowTheStemOnly) {
  SetDecimalSeparator('.');
  // The stored boundary is set before, at and after the stem's base. The expected curve is the
  // same for the three, as the factor must change after node 10 in each.
  for (std::int32_t confine : {0, 10, 13}) {
    ParatiaProva progetto(TipoProva::PaliConMuro);
    Tipologia.interasse = 1.5;
    // The number of piles depends on the spacing just set, so it is recalculated before the
    // effective spacing is read.
    Tipologia.CalcolaNumeroPali();
    const double b = Tipologia.GetInterasseEffettivo();
    // With b close to 1 the values per metre and per element would draw alike, and the checks
    // below would prove nothing.
    ASSERT_GT(b, 1.2);
    PassiAnalisi[kPasso].PrimoNodoParatia = confine;
    TelaRegistrata tela;
    QorDisegnaRisultati disegno(kPasso);
    disegno.Sollecitazione = 0;
    disegno.SingoloPalo = 1;
    disegno.DrawSollecitazioni(&tela.ctx);
    const double s = disegno.Scala[0];
    // The moment diagram starts at 0 and its axis is moved right by the width of its negative
    // side: a minimum of -1000 at scale 0.1 puts it at 100.
    const int x0 = RoundInt(-VistaRisultati.MinGlobale[0] * s);
    // The curve's segments in node order: black, not horizontal.
    std::vector<TCanvasCall> curva;
    for (const TCanvasCall& c : tela.Linee())
      if (c.pen.color == clBlack && c.pen.width == 0 && !Orizzontale(c) && c.points[0].y != c.points[1].y)
        curva.push_back(c);
    // The expected x of node j, with its moment multiplied by f: 1 on the stem, b on the piles.
    const auto x = [&](int j, double f) { return x0 + RoundInt(RisSollecitazioni[kPasso][std::size_t(j)].M * f * s); };
    ASSERT_GT(curva.size(), 30u);
    // Segment j starts at node j. Nodes 5 and 10 are still per metre; from node 11 on the moment
    // is multiplied by b.
    EXPECT_EQ(curva[5].points[0].x, x(5, 1.0)) << confine;
    EXPECT_EQ(curva[10].points[0].x, x(10, 1.0)) << confine;
    EXPECT_EQ(curva[11].points[0].x, x(11, b)) << confine;
    EXPECT_EQ(curva[12].points[0].x, x(12, b)) << confine;
    EXPECT_EQ(curva[20].points[0].x, x(20, b)) << confine;
    // The step's extremes are per element whatever their node.
    EXPECT_NE(tela.Testo(FormatInUnit(MaxPasso[0][kPasso] * b, MOMENTO, 0)), nullptr) << confine;
  }
}

// The extreme labels read what the curves draw, each node's value with its
// own factor: a stem node carrying the largest moment per metre keeps it
// per metre, in a step and in the envelope, where the curves of every step
// are per element below the stem.
TEST(RisultatiSingoloPalo, TheLabelsReadTheCurvesAsDrawn) {
  SetDecimalSeparator('.');
  ParatiaProva progetto(TipoProva::PaliConMuro);
  Tipologia.interasse = 1.5;
  Tipologia.CalcolaNumeroPali();
  const double b = Tipologia.GetInterasseEffettivo();
  ASSERT_GT(b, 1.2);
  // The boundary is set in all the steps, since the envelope drawn later reads more than kPasso.
  for (PASSO_ANALISI& p : PassiAnalisi) p.PrimoNodoParatia = 10;
  // Three times the global maximum, to stay above the pile moments even after these are multiplied
  // by b; the check on `m` below confirms it.
  const double stem = 3 * VistaRisultati.MaxGlobale[0];
  RisSollecitazioni[kPasso][5].M = stem;
  // The extremes are stored apart from the results, so after changing a moment they must be
  // recalculated before drawing.
  CalcolaEstremiPassi();
  // The largest moment as drawn over the steps `passi`.
  const auto disegnato = [&](std::vector<std::size_t> passi) {
    double m = -1e30;
    for (std::size_t i : passi)
      for (std::size_t j = 0; j < RisSollecitazioni[i].size(); ++j)
        m = std::max(m, RisSollecitazioni[i][j].M * (j > 10 ? b : 1.0));
    return m;
  };
  // First one step, then the envelope, whose step number is negative.
  for (int passo : {kPasso, int(PASSO_INVILUPPO)}) {
    SCOPED_TRACE(passo);
    TelaRegistrata tela;
    QorDisegnaRisultati disegno(passo);
    disegno.Sollecitazione = 0;
    disegno.SingoloPalo = 1;
    OpzioniDisegno.quotaDiagrammi = 1;
    disegno.DrawSollecitazioni(&tela.ctx);
    std::vector<std::size_t> passi;
    // A negative step takes in all the steps, otherwise just the one asked for.
    for (std::size_t i = 0; i < PassiAnalisi.size(); ++i)
      if (passo < 0 || int(i) == passo) passi.push_back(i);
    const double m = disegnato(passi);
    EXPECT_EQ(m, stem) << "the stem's moment per metre is the largest drawn";
    EXPECT_NE(tela.Testo(FormatInUnit(m, MOMENTO, 0)), nullptr);
    // The value multiplied by b would come from applying one factor to the whole extreme instead
    // of the factor of its node.
    EXPECT_EQ(tela.Testo(FormatInUnit(stem * b, MOMENTO, 0)), nullptr) << "no per-element label on the stem";
  }
}

// A diagram drawn alone starts its frame at the given abscissa, 100, and moves its axis right by
// the negative side. With a minimum of -3000 the axis is at 100 + 3000 s; with a minimum of 50
// there is no negative side and it stays at 100.
TEST_F(Risultati, OneDiagramAloneStartsRightOfItsNegativeSide) {
  const struct {
    const char* nome;
    int sollecitazione;
    double minimo;
  } casi[] = {{"axialForceWithTension", 2, -3000}, {"shearAllPositive", 1, 50}};
  for (const auto& c : casi) {
    tela.canvas.Clear();
    disegno.Sollecitazione = c.sollecitazione;
    VistaRisultati.MinGlobale[std::size_t(c.sollecitazione)] = c.minimo;
    disegno.DrawSollecitazioni(&tela.ctx, 100, nullptr);
    // Read after drawing, because the changed minimum also changes the automatic scale.
    const double s = disegno.Scala[std::size_t(c.sollecitazione)];
    const int atteso = 100 + (c.minimo < 0 ? RoundInt(-c.minimo * s) : 0);
    // The axis is the first line of width 2.
    const std::vector<TCanvasCall> linee = tela.Linee();
    const auto asse = std::find_if(linee.begin(), linee.end(), [](const TCanvasCall& l) { return l.pen.width == 2; });
    ASSERT_NE(asse, linee.end()) << c.nome;
    EXPECT_EQ(asse->points[0].x, atteso) << c.nome;
    // The frame keeps its left edge in both cases; it is the axis that moves inside it.
    EXPECT_DOUBLE_EQ(disegno.Rettangoli[std::size_t(c.sollecitazione)].Left, 100) << c.nome;
  }
}

// ---- pressures, springs and deformed shape ----

TEST_F(Risultati, OnlySpringsBelowTheExcavationBottomShapeThePressures) {
  // In metres, while the springs' levels are in centimetres: 9.0 corresponds to 900. Springs every
  // 25 cm from 900 to 1200 make the 13 counted below.
  PassiAnalisi[kPasso].QuotaRiferimento = 9.0;
  const cPoligono p = disegno.GetPoligonoPressioni(1.0, kPasso, 0);
  const int diagramma = PassiAnalisi[kPasso].NumeroPuntiCarichi;
  int sotto = 0;
  for (const MOLLA_PASSO& m : RisPressioni[kPasso]) sotto += m.Quota >= 900 ? 1 : 0;
  ASSERT_EQ(sotto, 13);
  // The polygon is the load diagram's points, then one point per spring from the bottom of the
  // excavation down, then one that closes it on the axis.
  EXPECT_EQ(p.Count(), diagramma + sotto + 1);
  for (int i = diagramma; i < p.Count(); ++i) EXPECT_LE(p.Get(i)->y, -900) << i;
  // The spring's net pressure, kg/cm2 to kg/m2, at its level; then back to the axis.
  const MOLLA_PASSO& primo = RisPressioni[kPasso][RisPressioni[kPasso].size() - 13];
  EXPECT_NEAR(p.Get(diagramma)->x, 10000 * primo.Pressione, 1e-9);
  EXPECT_DOUBLE_EQ(p.Get(p.Count() - 1)->x, 0);
  EXPECT_DOUBLE_EQ(p.Get(p.Count() - 1)->y, -1200);
  // Reactions: the first run takes each point's spring as stored, without
  // the factor; a point without a spring stays on the axis.
  const cPoligono r = disegno.GetPoligonoPressioni(1.0, kPasso, 2);
  EXPECT_DOUBLE_EQ(r.Get(0)->x, RisPressioni[kPasso][0].ReazioneMonte);
  // Past the load diagram's points the reactions are converted like the net pressure, by 10000,
  // unlike the first run just above.
  EXPECT_NEAR(r.Get(diagramma)->x, 10000 * primo.ReazioneValle, 1e-9);
}

TEST_F(Risultati, YieldedSpringsJoinTheirNodesToTheAxis) {
  const struct {
    const char* nome;
    int spostamento;  // NumeroMolleRamo2 less the step's spring count
    std::vector<int> livelli;
  } casi[] = {
      {"springsAlongTheBranch", 0, {-700, -725, -750, -775}},
      {"twoSpringsAhead", -2, {-700, -725}},
      {"springsPastTheList", -100, {}},
  };
  for (const auto& c : casi) {
    tela.canvas.Clear();
    PASSO_ANALISI& p = PassiAnalisi[kPasso];
    // Offset 204 of the stored step holds NumeroMolleRamo2. Two less than the spring count moves
    // the start so that two levels remain of the four; 100 less leaves none.
    ImpostaMotoreInt32(p, 204, p.NumeroPressioni + c.spostamento);
    disegno.DrawDeformata(&tela.ctx);
    std::vector<int> livelli;
    for (const TCanvasCall& l : tela.Linee())
      if (Orizzontale(l) && l.points[1].x == 0 && l.pen.color == clRed && l.points[0].x != 0)
        livelli.push_back(l.points[0].y);
    EXPECT_EQ(livelli, c.livelli) << c.nome;
  }
  // The envelope draws none.
  tela.canvas.Clear();
  // The same project draws such lines in the first case above, so their absence here comes from
  // the envelope and not from the data.
  const std::int32_t tutti = PASSO_INVILUPPO;
  disegno.DrawDeformata(&tela.ctx, &tutti);
  for (const TCanvasCall& l : tela.Linee()) EXPECT_FALSE(Orizzontale(l) && l.points[1].x == 0 && l.pen.color == clRed);
}

TEST_F(Risultati, DesignProblemsHaveNoDeformedShape) {
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  disegno.DrawDeformata(&tela.ctx);
  // Not even a frame or a title's place: the view leaves before its first call on the canvas.
  EXPECT_TRUE(tela.canvas.Calls().empty());
}

TEST_F(Risultati, PressureEnvelopeIsOutlinedWithItsLegendBesideTheFrame) {
  const std::int32_t tutti = PASSO_INVILUPPO;
  disegno.DrawPressioni(&tela.ctx, 0, &tutti);
  // In the envelope the diagrams lie over one another, so none of the polygons may carry the
  // horizontal hatch.
  for (const TCanvasCall& p : tela.Di(TCanvasCall::Polygon)) EXPECT_NE(p.brush.style, bsHorizontal);
  int contorni = 0;
  // More than 10 points separates a pressure outline from short polylines in the same colour.
  for (const TCanvasCall& p : tela.Di(TCanvasCall::Polyline))
    contorni += p.points.size() > 10 && p.pen.color == QorDisegnaRisultati::ColorePasso(2) ? 1 : 0;
  EXPECT_EQ(contorni, 1);
  const TCanvasCall* legenda = tela.Testo("Fase 1 - h=2.00 m");
  ASSERT_NE(legenda, nullptr);
  EXPECT_GT(legenda->reference.x, disegno.Rettangoli[3].Right);
  // Every step's excavation level, the toe's last.
  EXPECT_NE(tela.Testo("4.50 m"), nullptr);
  // Position 0 means the text begins with "Fase 4": the legend is written last and ends with the
  // last step.
  EXPECT_EQ(tela.Testi().back().find("Fase 4"), 0u);
}

// ---- thrusts ----

TEST_F(Risultati, ThrustOptionChoosesTheDiagramsPassiveFirst) {
  // The colours are read from the options and not written as numbers, as they are what tells the
  // two kinds of thrust apart below.
  const TColor a = OpzioniDisegno.coloreSpintaAttiva, p = OpzioniDisegno.coloreSpintaPassiva;
  const struct {
    int opzione;
    std::vector<TColor> colori;
  } casi[] = {{0, {p, p, a, a}}, {1, {a, a}}, {2, {p, p}}};
  // Option 0 draws both thrusts, two polygons of each, with the active ones after the passive
  // ones; 1 keeps the active and 2 the passive. The order of the list is checked as well as its
  // length.
  for (const auto& c : casi) {
    tela.canvas.Clear();
    OpzioniDisegno.visualizzaSpinte = c.opzione;
    disegno.DrawSpinte(&tela.ctx);
    std::vector<TColor> colori;
    // Polygons in other colours are not thrusts and are left out of the list.
    for (const TCanvasCall& poligono : tela.Di(TCanvasCall::Polygon))
      if (poligono.brush.color == a || poligono.brush.color == p) colori.push_back(poligono.brush.color);
    EXPECT_EQ(colori, c.colori) << c.opzione;
  }
}

TEST_F(Risultati, ThrustLabelsAndWaterOnlyWhereThereIsWater) {
  disegno.DrawSpinte(&tela.ctx);
  // The uphill passive thrust grows to the toe: one label, its last value.
  const double ultima = PressioniPassi[kPasso].PassivaMonte.Last();
  EXPECT_NE(tela.Testo(FormatInUnit(ultima, PRESS2, 0) + " " + UnitSymbol(PRESS2)), nullptr);
  // Water is the part drawn as blue polylines; counting them gives 2 with the water table and 0
  // once it is switched off.
  const auto blu = [&] {
    int n = 0;
    for (const TCanvasCall& c : tela.Di(TCanvasCall::Polyline)) n += c.pen.color == clBlue ? 1 : 0;
    return n;
  };
  EXPECT_EQ(blu(), 2);  // the uphill segment and the downhill polyline
  tela.canvas.Clear();
  Lavoro.falda = 0;
  disegno.DrawSpinte(&tela.ctx);
  EXPECT_EQ(blu(), 0);
  // The profiles come back as they were.
  EXPECT_EQ(ProfiloValle.Count(), 2);
  // Drawing must leave the project's ground profile unchanged; its first point is checked after
  // two drawings.
  EXPECT_DOUBLE_EQ(ProfiloValle.Get(0).x, -15);
}

// ---- forces ----

class Forze : public Risultati {
 protected:
  // Empties step 0 of its forces, so that a test sees just the one it puts in. The scale depends
  // on the forces present, and a leftover would change the expected lengths. Water is switched off
  // for the same reason.
  void SetUp() override {
    Risultati::SetUp();
    PASSO_ANALISI& p = PassiAnalisi[0];
    p.Spinta = p.Controspinta = p.ResistenzaPassiva = 0;
    // The stored step is written by byte offset: anchors at 64, loads at 80, constraint at 96 and
    // struts at 720, the same offsets the tests below use.
    for (std::size_t offset : {64, 80, 96, 720}) ImpostaMotore(p, offset, 0);
    Lavoro.falda = 0;
    disegno.SetStep(0);
  }
  // The shaft of force `sigla`: from 10 g to 10 g + m at its depth.
  std::optional<TCanvasCall> Asta(const std::string& sigla) {
    // The label is found by its beginning, as "A= ", since value, level and step follow in the
    // same text.
    const TCanvasCall* etichetta = tela.Testo(sigla + "= ");
    if (!etichetta) return std::nullopt;
    for (const TCanvasCall& l : tela.Linee())
      if (Orizzontale(l) && std::abs(l.points[0].x) == 10 && l.points[1].x == etichetta->reference.x) return l;
    return std::nullopt;
  }
};

TEST_F(Forze, ThresholdsAndDirections) {
  PASSO_ANALISI& p = PassiAnalisi[0];
  const struct {
    const char* nome;
    std::size_t offset;  // of the force in the stored step
    double v;
    const char* sigla;
    int verso;  // 0: not drawn
  } casi[] = {
      {"thrustAtItsThreshold", 16, 0.1, "A", 0},
      {"thrustPast", 16, 0.11, "A", 1},
      {"passiveFromDownhill", 32, 500, "P", -1},
      {"counterThrust", 48, 500, "C", 1},
      {"loadsPositiveFromUphill", 80, 500, "E", 1},
      {"loadsNegativeFromDownhill", 80, -500, "E", -1},
      // The engine stores the anchors' pull negated.
      {"anchorPullFromDownhill", 64, -500, "T", -1},
      {"anchorPushFromUphill", 64, 500, "T", 1},
      {"constraintAtItsThreshold", 96, 0.01, "V", 0},
      {"constraintPast", 96, 0.011, "V", 1},
  };
  // A force exactly at its threshold is not drawn and one just past it is: 0.1 against 0.11 for
  // the thrust, 0.01 against 0.011 for the constraint. The direction is 1 to the right and -1 to
  // the left.
  for (const auto& c : casi) {
    tela.canvas.Clear();
    ImpostaMotore(p, c.offset, c.v);
    disegno.DrawForze(&tela.ctx);
    const std::optional<TCanvasCall> asta = Asta(c.sigla);
    EXPECT_EQ(asta.has_value(), c.verso != 0) << c.nome;
    if (asta && c.verso != 0) {
      EXPECT_EQ(asta->points[0].x, 10 * c.verso) << c.nome;
      // Alone, the force is drawn 0.2 L long.
      EXPECT_EQ(asta->points[1].x - asta->points[0].x, c.verso * 240) << c.nome;
      // The text runs away from the wall: an arrow to the left has its label aligned right, so
      // that it does not cover its own shaft.
      EXPECT_EQ(tela.Testo(std::string(c.sigla) + "= ")->textAlign & TA_HORZ_MASK,
                c.verso < 0 ? TA_RIGHT : TA_LEFT)
          << c.nome;
    }
    // Cleared so that the next case again has a single force.
    ImpostaMotore(p, c.offset, 0);
  }
}

TEST_F(Forze, SmallForcesStillShowAndStrutsOrWaterAloneGiveNoScale) {
  PASSO_ANALISI& p = PassiAnalisi[0];
  // The largest force takes 240 units, so the load of 1 would be 240 / 10000 = 0.024 long. It is
  // drawn 20 long instead, the least length that can still be seen.
  p.Spinta = 10000;
  ImpostaMotore(p, 80, 1);  // a load 0.024 units long at the active thrust's scale
  disegno.DrawForze(&tela.ctx);
  ASSERT_TRUE(Asta("E"));
  EXPECT_EQ(Asta("E")->points[1].x - Asta("E")->points[0].x, 20);
  // The level is printed with its sign changed against the stored one, and the step number counts
  // from 1.
  EXPECT_EQ(tela.Testo("A= ")->text, "A= 10000 (y=" + FormatInUnit(-p.QuotaSpinta, LUNG1, 2) + ") [fase 1]");
  // Struts alone: the field, the title's place and the axis, nothing more.
  p.Spinta = 0;
  ImpostaMotore(p, 80, 0);
  // Offset 720 is the struts' force. Alone it sets no scale, so there are no arrows, no labels and
  // no rotation centre.
  ImpostaMotore(p, 720, 5000);
  tela.canvas.Clear();
  disegno.DrawForze(&tela.ctx);
  EXPECT_TRUE(tela.Testi().empty());
  EXPECT_EQ(tela.Di(TCanvasCall::Rectangle).size(), 1u);
  EXPECT_TRUE(tela.Di(TCanvasCall::Ellipse).empty());
}

// A step whose every stored double holds its own offset plus 0.25: each
// arrow and level must show the value of its own field.
TEST_F(Risultati, EachArrowAndLevelComesFromItsOwnStoredField) {
  PASSO_ANALISI& p = PassiAnalisi[kPasso];
  // The value names its place: offset 64 holds 64.25. A drawing that read a neighbouring field
  // would print a different number.
  const auto valore = [](std::size_t offset) { return double(offset) + 0.25; };
  // The loops go around the bytes from 184 to 215, where offset 204 is an integer count and not a
  // double.
  for (std::size_t o = 16; o < 184; o += 8) ImpostaMotore(p, o, valore(o));
  for (std::size_t o = 216; o < 288; o += 8) ImpostaMotore(p, o, valore(o));
  for (std::size_t o : {296, 304, 720, 728, 744, 752, 760, 768}) ImpostaMotore(p, o, valore(o));
  // As the file holds it, not as reading derived it from the pressures.
  p.nulloDerivato.reset();
  // Read after the fill, so the expected levels use the height the step holds when it is drawn.
  const double h = p.AltezzaScavo;
  const std::string fase = ") [fase " + std::to_string(kPasso + 1) + "]";

  disegno.DrawForze(&tela.ctx);
  const struct {
    const char* sigla;
    std::size_t forza;
    double segno;  // of the printed value against the stored one
  } forze[] = {{"A", 16, 1}, {"P", 32, 1}, {"C", 48, 1}, {"T", 64, -1}, {"E", 80, 1}, {"V", 96, 1}, {"Pt", 720, 1}};
  // A force's level is the double that follows it: A is at 16 and its level at 24. Levels print
  // with the sign changed; for the anchors both signs turn, so T shows -64.25 with a level of
  // 72.25, before the units' formatting.
  for (const auto& f : forze) {
    const std::string etichetta = std::string(f.sigla) + "= " + FormatInUnit(f.segno * valore(f.forza), FORZA1, 0) +
                                  " (y=" + FormatInUnit(-f.segno * valore(f.forza + 8), LUNG1, 2) + fase;
    EXPECT_NE(tela.Testo(etichetta), nullptr) << etichetta;
  }
  const std::vector<TCanvasCall> centri = tela.Di(TCanvasCall::Ellipse);
  ASSERT_EQ(centri.size(), 1u);
  const int centro = (centri[0].box.top + centri[0].box.bottom) / 2;
  // The centre of rotation is stored as a depth below the bottom of the excavation, so h is added
  // before going to 100 units per metre.
  EXPECT_EQ(centro, std::lround(-100 * (h + valore(136))));

  const struct {
    const char* nome;
    int problema;
    std::vector<std::size_t> livelli;  // below the excavation bottom
  } viste[] = {
      {"thrusts", PROBLEMA_VERIFICA, {120, 136}},
      {"designPressures", PROBLEMA_PROGETTO, {120, 136, 152}},
  };
  for (const auto& v : viste) {
    tela.canvas.Clear();
    Lavoro.tipoProblema = v.problema;
    // The problem type decides the view that shows these levels: thrusts for a check, pressures
    // for a design.
    if (v.problema == PROBLEMA_VERIFICA) disegno.DrawSpinte(&tela.ctx);
    else disegno.DrawPressioni(&tela.ctx);
    EXPECT_NE(tela.Testo(TestoLunghezza(h)), nullptr) << v.nome;
    for (std::size_t o : v.livelli)
      EXPECT_NE(tela.Testo(TestoLunghezza(h + valore(o))), nullptr) << v.nome << " " << o;
  }
}

TEST_F(Risultati, ForceEnvelopeLabelsEveryStepAndTheLegendOnce) {
  disegno.SetStep(PASSO_INVILUPPO);
  disegno.DrawForze(&tela.ctx);
  int legende = 0;
  // The steps are drawn in one call, so a legend written once per step would give 4 here.
  for (const std::string& t : tela.Testi()) legende += t == "A - Spinta Attiva" ? 1 : 0;
  EXPECT_EQ(legende, 1);
  EXPECT_NE(tela.Testo("[fase 3]"), nullptr);
  EXPECT_NE(tela.Testo("[fase 4]"), nullptr);
  EXPECT_EQ(tela.Di(TCanvasCall::Ellipse).size(), 4u);  // a rotation centre per step
}

TEST(RisultatiCombinazioni, StepsNamedAsCombinations) {
  SetDecimalSeparator('.');
  ParatiaProva progetto(OpzioniProva{.combinazioni = true});
  ASSERT_EQ(PassiAnalisi.size(), 2u);
  TelaRegistrata tela;
  // Index 1 is the second combination, and the label counts from 1: "[comb. 2]".
  QorDisegnaRisultati disegno(1);
  disegno.DrawForze(&tela.ctx);
  EXPECT_NE(tela.Testo("[comb. 2]"), nullptr);
  tela.canvas.Clear();
  disegno.DrawLegendaPassi(&tela.ctx, 0);
  // The legend has one text per step, so entry 1 belongs to the second one. The description is
  // asked of the step itself, and so follows its combination.
  EXPECT_EQ(tela.Testi().at(1), "2 - " + PassiAnalisi[1].GetTipoDescrizione(0));
}

// ---- titles ----

TEST_F(Risultati, TitlesAreAddedOnceAndClearedWithTheResults) {
  // Draws the six views on the same object. The list of captions is shared by all of them, so a
  // title can be checked for its view as well as for its text.
  const auto tutte = [&] {
    for (int vista : {VISTA_SOLLECITAZIONI, VISTA_PRESSIONI, VISTA_MOLLE, VISTA_DEFORMATA, VISTA_FORZE, VISTA_SPINTE})
      DisegnaRisultati(tela.ctx, disegno, vista, kPasso);
  };
  tutte();
  // The second round finds the titles already there and must not add them again.
  tutte();
  std::vector<std::string> titoli;
  for (const DIDASCALIA& d : DidascalieGrafica) {
    // The mark is what lets the result titles be removed together later without reading their
    // text.
    EXPECT_EQ(d.marca, MARCA_TITOLO_RISULTATI);
    EXPECT_EQ(d.colore, 0x444488);
    EXPECT_EQ(d.logFont.lfFaceName, "Tahoma");
    titoli.push_back(std::to_string(d.vista) + " " + d.testo);
  }
  // The order is that in which the views were drawn, so 15 comes before 8 and 5. The thrusts add
  // no title of their own.
  EXPECT_EQ(titoli, (std::vector<std::string>{"3 Momento", "3 Taglio", "3 Sforzo normale",
                                              "4 Diagrammma delle pressioni", "15 Reazioni molle", "8 Deformata",
                                              "5 Forze agenti sulla paratia"}));
  // Each stress-resultant title is centred over its own frame, 100 above the top.
  for (int k = 0; k < 3; ++k) {
    // The first three captions are the stress resultants' titles, in the order of their frames.
    const TZURect& t = DidascalieGrafica[k].rettangolo;
    const TZURect& r = disegno.Rettangoli[std::size_t(k)];
    EXPECT_NEAR((t.Left + t.Right) / 2, (r.Left + r.Right) / 2, 1.0) << k;
    EXPECT_DOUBLE_EQ(t.Top, 100) << k;
  }
  // The titles must go before the language changes: as they are added once, the Italian ones would
  // otherwise stay.
  DeleteDidascalieRisultati();
  EXPECT_EQ(DidascalieGrafica.Count(), 0);
  Lingua = 1;
  tutte();
  titoli.clear();
  for (const DIDASCALIA& d : DidascalieGrafica) titoli.push_back(d.testo);
  EXPECT_EQ(titoli, (std::vector<std::string>{"Bending moment", "Shear force", "Axial force", "Pressures", "Pressures",
                                              "Displacement", "Strengths"}));
}

// ---- damaged or missing results ----

TEST(RisultatiDegeneri, EveryViewDrawsOrSkipsCleanly) {
  // Each case names the project to build and a function that spoils it afterwards. The steps stay
  // in place while the arrays they refer to are emptied, or are counted as far longer than they
  // are.
  const struct {
    const char* nome;
    OpzioniProva opzioni;
    void (*guasta)();
  } casi[] = {
      {"noResults", OpzioniProva{.risultati = false}, [] {}},
      {"oneStep", OpzioniProva{.passi = 1}, [] {}},
      {"stepsWithoutArrays", {},
       [] {
         for (auto* a : {&RisSpostamenti}) a->clear();
         RisSollecitazioni.clear();
         RisPressioni.clear();
         PressioniPassi.clear();
         DiagrammiCarichi.clear();
         DiagrammiPressione.clear();
         RisIdraulica.clear();
         RisultatiAnalisi.QuoteNodi.clear();
         RisultatiAnalisi.QuotePressione.clear();
       }},
      {"damagedCounts", {},
       [] {
         for (PASSO_ANALISI& p : PassiAnalisi) {
           p.NumeroNodi = INT_MAX;
           p.NumeroSpostamenti1 = INT_MAX;
           p.NumeroSpostamenti2 = INT_MAX;
           p.NumeroPressioni = INT_MAX;
           // NumeroMolleRamo2 again, here at the opposite end of the range, where it could lead to
           // an index before the start of the list.
           ImpostaMotoreInt32(p, 204, INT_MIN);
           p.NumeroPuntiCarichi = INT_MAX;
           p.NumeroPuntiDiagramma = INT_MAX;
           p.PrimoNodoParatia = INT_MAX;
         }
         for (IDRAULICA_PASSO& w : RisIdraulica) w.NumeroPuntiMonte = w.NumeroPuntiValle = INT_MAX;
         for (PRESSIONI_PASSO& p : PressioniPassi) p.PrimoPuntoValle = INT_MAX;
         RisultatiAnalisi.NumeroPuntiPressione = INT_MAX;
         // Node numbers past the end of the results, as against the negative one that stands for
         // no node.
         for (auto& v : NodoMinPasso) std::fill(v.begin(), v.end(), INT_MAX);
       }},
      {"zeroRanges", {},
       [] {
         for (auto& v : RisSollecitazioni)
           for (SOLLECITAZIONI_NODO& s : v) s.M = s.T = s.N = 0;
         for (auto& v : RisSpostamenti)
           for (SPOSTAMENTI_NODO& u : v) u.U = 0;
         // Without this the extremes would still be those of the old values. Recalculated they are
         // equal, the case in which the scale is 0.
         CalcolaEstremiPassi();
       }},
      {"designProblem", {}, [] { Lavoro.tipoProblema = PROBLEMA_PROGETTO; }},
  };
  for (const auto& c : casi) {
    // Built again for each case, so that the damage of one does not reach the next.
    ParatiaProva progetto(c.opzioni);
    c.guasta();
    // The envelope, the first step, and a step past the end of every project in the table.
    for (int passo : {PASSO_INVILUPPO, 0, 99}) {
      QorDisegnaRisultati disegno(passo);
      for (int vista : kVisteRisultati) {
        TelaRegistrata tela;
        DisegnaRisultati(tela.ctx, disegno, vista, passo);
        // The step is put back even when there was nothing to draw, and even when it does not
        // exist.
        EXPECT_EQ(disegno.Passo, passo) << c.nome << " " << vista;
      }
      disegno.Sollecitazione = 2;
      TelaRegistrata tela;
      disegno.SingoloPalo = 1;
      // One diagram alone, per element, goes through different code from the three side by side.
      // There is no check on the result: reaching the end is the test.
      disegno.DrawSollecitazioni(&tela.ctx);
    }
  }
}

// ---- pictures and DXF ----

TEST_F(Risultati, Screenshots) {
  const struct {
    const char* nome;
    int vista, passo, sollecitazione;
  } viste[] = {
      {"vista3_passo2", VISTA_SOLLECITAZIONI, 2, -1},
      {"vista3_momento", VISTA_SOLLECITAZIONI, 2, 0},
      {"vista3_taglio", VISTA_SOLLECITAZIONI, 2, 1},
      {"vista3_sforzo_normale", VISTA_SOLLECITAZIONI, 2, 2},
      {"vista3_inviluppo", VISTA_SOLLECITAZIONI, -1, -1},
      {"vista4_passo2", VISTA_PRESSIONI, 2, -1},
      {"vista4_inviluppo", VISTA_PRESSIONI, -1, -1},
      {"vista15_passo2", VISTA_MOLLE, 2, -1},
      {"vista5_passo3", VISTA_FORZE, 3, -1},
      {"vista5_inviluppo", VISTA_FORZE, -1, -1},
      {"vista6_passo2", VISTA_SPINTE, 2, -1},
      {"vista6_inviluppo", VISTA_SPINTE, -1, -1},
      {"vista8_passo2", VISTA_DEFORMATA, 2, -1},
      {"vista8_inviluppo", VISTA_DEFORMATA, -1, -1},
  };
  // Each picture with the titles its view places first.
  for (const auto& v : viste) {
    // Titles are added once and keep their place, so they are removed to let the next view put
    // them over its own frames; a moment drawn alone is not where the three diagrams have it.
    DeleteDidascalieRisultati();
    disegno.Sollecitazione = v.sollecitazione;
    Fotografa(Diagrammi(disegno, v.vista, v.passo), v.nome);
  }
  DeleteDidascalieRisultati();
  // The loop leaves the choice of diagram changed, and the last picture needs the three of them.
  disegno.Sollecitazione = TUTTE_SOLLECITAZIONI;
  disegno.SingoloPalo = 1;
  Fotografa(Diagrammi(disegno, VISTA_SOLLECITAZIONI, 2), "vista3_singolo_palo");
}

TEST_F(Risultati, EveryViewExportsADxfThatAnIndependentReaderAccepts) {
  // The reader is a Python module outside the program, so the test is skipped, not failed, on a
  // machine without it.
  if (!viste_prova::HaEzdxf()) GTEST_SKIP() << "python3 cannot import ezdxf";
  std::vector<std::pair<std::string, Disegno>> disegni;
  for (int vista : kVisteRisultati)
    for (int passo : {kPasso, int(PASSO_INVILUPPO)})
      disegni.emplace_back("risultati_" + std::to_string(vista) + "_" + std::to_string(passo + 1),
                           Diagrammi(disegno, vista, passo));
  const std::map<std::string, LetturaDxf> letture = ControllaDxf(disegni);
  // The results are kept by name, so a file that was not read, or two drawings with the same name,
  // would make the count smaller.
  ASSERT_EQ(letture.size(), disegni.size());
  for (const auto& [nome, l] : letture) {
    EXPECT_EQ(l.errori, 0) << nome;
    // A file can be without errors and yet empty; more than 10 entities shows that the diagram
    // reached it.
    EXPECT_GT(l.layerEntita.size(), 10u) << nome;
    // The result drawings keep to the context's current layer; texts go
    // where the context puts them.
    for (const std::string& layer : l.layerEntita) EXPECT_TRUE(layer == "PRINCIPALE" || layer == "TESTO") << nome;
  }
  // The name is the view number and the step plus one: view 3, the stress resultants, at kPasso =
  // 2.
  const std::vector<std::string>& testi = letture.at("risultati_3_3").testi;
  // The largest moment must come back from the file as the same text that the screen drawing
  // shows.
  EXPECT_NE(std::find(testi.begin(), testi.end(), FormatInUnit(MaxPasso[0][kPasso], MOMENTO, 0)), testi.end());
}

}  // namespace test_qor_disegna_risultati
