// The M-N domain drawing on the shared project: the square stretched box,
// labels, design points coloured by utilisation, the domain dropped and
// rebuilt across exceptional steps, the stem section, walls with no domain,
// pictures and DXF.

#include "drawing/DisegnaDominio.h"
#include "drawing/Disegno_comune.h"

#include <gtest/gtest.h>

#include "foundation/Zu_formato.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Conversioni.h"
#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"
#include "model/Datimuro.h"
#include "model/ResistenzeProgetto.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "tests/drawing/DisegnoRisultatiUtil.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_disegna_dominio {

using namespace viste_prova;

// Drawings of the M-N domain are built over a test project, then checked through their computed
// points and scales or through the calls a recording canvas kept. The project lives in global
// model tables such as RisVerifiche and PassiAnalisi, so a ParatiaProva must exist before a
// drawing is calculated, and tests change the tables in place to set up a case. CalcDominio
// computes the points, SetStep may drop them, and Draw computes them itself when they are missing.
// Picture and DXF checks reuse the same drawings through a view function.
constexpr int kPasso = 2;

// The view holds the drawing by reference, so the drawing must outlive each use of the view.
viste_prova::Disegno VistaDominio(DisegnaDominio& d) {
  return [&d](ZU_Dxf& ctx) { d.Draw(&ctx, ctx.ViewFonts[3], ctx.ViewFonts[0]); };
}

// Each TEST_F gets a fresh project and an empty canvas, so changes to the model tables do not
// reach the next test. The plain TEST cases build their own project because they need another wall
// type or other options.
class Dominio : public ::testing::Test {
 protected:
  // Labels are compared as text with formatted numbers, so the separator is fixed here rather than
  // left to whatever ran before.
  void SetUp() override { SetDecimalSeparator('.'); }

  // The design points drawn: circles of radius 4.
  std::vector<TCanvasCall> Progetto() const {
    // The circles stay in drawing order, which lets a test take entry 20 as the point of node 20.
    std::vector<TCanvasCall> out;
    for (const TCanvasCall& c : tela.Di(TCanvasCall::Ellipse))
      if (c.box.right - c.box.left == 8) out.push_back(c);
    return out;
  }

  ParatiaProva progetto;
  TelaRegistrata tela;
};

TEST_F(Dominio, StretchedToASquareOfAThousandUnits) {
  DisegnaDominio d(kPasso);
  d.CalcDominio(0, nullptr);
  ASSERT_EQ(d.Punti.size(), 32u);
  EXPECT_GT(d.Larghezza, d.Altezza);  // kg against kg m: N spans more
  EXPECT_DOUBLE_EQ(d.Sx, 1.0);
  // The shorter side is stretched to the longer one, then K brings both to 1000 units. A domain
  // 400 wide and 100 high would get Sy = 4 and K = 2.5: 400 * 2.5 across and 100 * 4 * 2.5 up.
  EXPECT_NEAR(d.Sy, d.Larghezza / d.Altezza, 1e-12);
  EXPECT_NEAR(d.MassimoDisegno.x - d.MinimoDisegno.x, 1000, 1e-6);
  EXPECT_NEAR(d.MassimoDisegno.y - d.MinimoDisegno.y, 1000, 1e-6);
  // The frame and the N axis span the domain 1.2 times.
  d.Draw(&tela.ctx, tela.ctx.ViewFonts[3], tela.ctx.ViewFonts[0]);
  const TCanvasCall* n = tela.Testo("N");
  ASSERT_NE(n, nullptr);
  // The axis name stands at the end of the lengthened axis: a domain reaching x = 600 puts it at
  // 720.
  EXPECT_EQ(n->reference.x, Tronca(1.2 * d.MassimoDisegno.x));
  EXPECT_EQ(n->reference.y, 40);
}

TEST_F(Dominio, LabelsFollowTheMomentsAndTheLastPointHasNone) {
  DisegnaDominio d(kPasso);
  d.Draw(&tela.ctx, tela.ctx.ViewFonts[3], tela.ctx.ViewFonts[0]);
  std::vector<TCanvasCall> etichette;
  for (const TCanvasCall& t : tela.Di(TCanvasCall::Text))
    if (t.text.front() == '(') etichette.push_back(t);
  // One label fewer than the 32 points, so p[i + 1] in the loop below stays in range even for the
  // last label.
  ASSERT_EQ(etichette.size(), 31u);
  const std::vector<PuntoNM>& p = d.Punti;
  int massimi = 0;
  for (std::size_t i = 0; i < etichette.size(); ++i) {
    // Moments are drawn with their sign reversed, and the label prints -M to match. With Sy * K =
    // 4, M = 50 lies at y = -200.
    const int y = Tronca(-p[i].M * d.Sy * d.K);
    EXPECT_EQ(etichette[i].text, "(" + FormatInUnit(p[i].N, FORZA1, 0) + ", " + FormatInUnit(-p[i].M, MOMENTO, 0) + ")");
    EXPECT_EQ(etichette[i].textAlign & TA_VERT_MASK, p[i].M >= 0 ? TA_BOTTOM : TA_TOP) << i;
    // A strict local maximum gets a centred label moved 10 units up, from -200 to -190 in the
    // example above. The first point has no predecessor, hence the test on i.
    if (i > 0 && p[i].M > p[i - 1].M && p[i].M > p[i + 1].M) {
      ++massimi;
      EXPECT_EQ(etichette[i].textAlign & TA_HORZ_MASK, TA_CENTER) << i;
      EXPECT_EQ(etichette[i].reference.y, y + 10) << i;
    } else if (i == 0 || !(p[i].M < p[i - 1].M && p[i].M < p[i + 1].M)) {
      // On a slope the side depends on the next moment: rising aligns right, falling or equal
      // aligns left. Local minima are left out of this check.
      EXPECT_EQ(etichette[i].textAlign & TA_HORZ_MASK, p[i].M < p[i + 1].M ? TA_RIGHT : TA_LEFT) << i;
    }
  }
  // Without at least one maximum the centred case above would pass without having been tested.
  EXPECT_GE(massimi, 1);
}

TEST_F(Dominio, DesignPointsAreGreenUpToFullUtilisation) {
  // The limit is inclusive: a ratio of exactly 1.0 is still green, and 1.0001 already turns red.
  const struct {
    const char* nome;
    double rapporto;
    TColor colore;
  } casi[] = {{"exactlyOne", 1.0, RGB(0, 128, 0)}, {"justOver", 1.0001, RGB(255, 0, 0)}, {"low", 0.3, RGB(0, 128, 0)}};
  for (const auto& c : casi) {
    // The whole step gets the same ratio, so one colour is expected for all its points.
    for (VERIFICA_SEZIONE& v : RisVerifiche[kPasso]) v.RapportoFlessione = c.rapporto;
    // The canvas is shared by the cases; circles left from the previous one would double the
    // count.
    tela.canvas.Clear();
    DisegnaDominio d(kPasso);
    d.Draw(&tela.ctx, nullptr, nullptr);
    const std::vector<TCanvasCall> punti = Progetto();
    ASSERT_EQ(int(punti.size()), PassiAnalisi[kPasso].NumeroNodi) << c.nome;
    for (const TCanvasCall& p : punti) {
      EXPECT_EQ(p.pen.color, c.colore) << c.nome;
      EXPECT_EQ(p.brush.style, bsClear) << c.nome;  // hollow for a wall stretch
    }
  }
  // Per pile: the results per metre times the width each pile carries.
  tela.canvas.Clear();
  DisegnaDominio d(kPasso);
  d.Draw(&tela.ctx, nullptr, nullptr);
  const SOLLECITAZIONI_NODO& s = RisSollecitazioni[kPasso][20];
  // A 20 m wall on 25 piles would give 0.8, so a node with N = 1000 per metre is plotted at 800
  // before scaling.
  const double f = Dimensioni.lunghezza / Tipologia.nPali;
  const TCanvasCall p = Progetto().at(20);
  EXPECT_EQ((p.box.left + p.box.right) / 2, Tronca(s.N * f * d.Sx * d.K));
}

TEST_F(Dominio, EveryStepShowsAllStepsPoints) {
  // Step -1 stands for all steps together, so the expected count is the sum of their nodes.
  DisegnaDominio d(-1);
  d.Draw(&tela.ctx, nullptr, nullptr);
  int attesi = 0;
  for (const PASSO_ANALISI& p : PassiAnalisi) attesi += p.NumeroNodi;
  EXPECT_EQ(int(Progetto().size()), attesi);
}

// Every step's points are judged by their ultimate ratio: only the steps the
// limit-state checks take have one. A service step's ratio and a skipped
// step's zero records would show as passing checks never made; a skipped
// step alone shows no point either.
TEST(DominioOgniPasso, EveryStepShowsOnlyTheStepsOfTheLimitStateChecks) {
  const struct {
    const char* nome;
    OpzioniProva opzioni;
    std::int32_t servizio;  // the step made a service one, -1 none
    std::int32_t passo;     // the step held
    std::vector<std::int32_t> disegnati;
  } casi[] = {
      {"phases, a service phase", {}, 1, -1, {0, 2, 3}},
      {"combinations, the second HYD", {.combinazioni = true, .idraulica = true}, -1, -1, {0}},
      {"combinations, the second a service one", {.combinazioni = true}, 1, -1, {0}},
      {"combinations, the HYD one held", {.combinazioni = true, .idraulica = true}, -1, 1, {}},
  };
  for (const auto& c : casi) {
    // The project is rebuilt for each case, so a step turned into a service one does not carry
    // over.
    ParatiaProva progetto(c.opzioni);
    if (c.servizio >= 0) {
      PassiAnalisi[std::size_t(c.servizio)].Tipo = IsAnalisiFasi() ? COMBINAZIONE_ESE : COMBINAZIONE_SLEQ;
      // The combination's own type is changed along with the step's so that the two agree; the
      // size test covers a step with no combination of the same index.
      if (std::size_t(c.servizio) < Combinazioni.size()) Combinazioni[std::size_t(c.servizio)].tipo = COMBINAZIONE_SLEQ;
    }
    TelaRegistrata tela;
    DisegnaDominio d(c.passo);
    d.Draw(&tela.ctx, nullptr, nullptr);
    int attesi = 0;
    // An empty list leaves the expected count at 0, which is how the held HYD step is checked to
    // show no point.
    for (std::int32_t k : c.disegnati) attesi += PassiAnalisi[std::size_t(k)].NumeroNodi;
    int disegnati = 0;
    for (const TCanvasCall& e : tela.Di(TCanvasCall::Ellipse))
      if (e.box.right - e.box.left == 8) ++disegnati;
    EXPECT_EQ(disegnati, attesi) << c.nome;
  }
}

TEST_F(Dominio, ExceptionalStepsDropTheDomainAndDrawBuildsItAgain) {
  // Makes step 3 exceptional, the one the table below moves to and from.
  PassiAnalisi[3].Tipo = COMBINAZIONE_ECCEZ;
  const struct {
    const char* nome;
    int da, a;
    bool tenuto;
  } casi[] = {
      {"ordinaryToOrdinary", 1, 2, true}, {"toExceptional", 2, 3, false}, {"fromExceptional", 3, 1, false},
      {"sameExceptional", 3, 3, true},    {"allStepsIsOrdinary", -1, 2, true},
  };
  for (const auto& c : casi) {
    DisegnaDominio d(c.da);
    d.CalcDominio(0, nullptr);
    // The points are dropped when just one of the two steps is exceptional: 2 to 3 and 3 to 1
    // empty them, while 3 to 3 and -1 to 2 keep them.
    d.SetStep(c.a);
    EXPECT_EQ(!d.Punti.empty(), c.tenuto) << c.nome;
    EXPECT_EQ(d.Passo, c.a) << c.nome;
  }
  // The window paints later: Draw builds the domain of the new step first.
  DisegnaDominio d(2);
  d.CalcDominio(0, nullptr);
  d.SetStep(3);
  tela.canvas.Clear();
  d.Draw(&tela.ctx, nullptr, nullptr);
  DisegnaDominio nuovo(3);
  nuovo.CalcDominio(0, nullptr);
  ASSERT_EQ(d.Punti.size(), 32u);
  // Comparison with a drawing made directly on step 3 shows that the rebuilt points belong to the
  // new step and not to step 2.
  for (std::size_t i = 0; i < d.Punti.size(); ++i) EXPECT_DOUBLE_EQ(d.Punti[i].N, nuovo.Punti[i].N) << i;
  EXPECT_FALSE(tela.Di(TCanvasCall::Polygon).empty());
}

TEST_F(Dominio, OneStretchKeepsItsDomainTheStemAlwaysRebuilds) {
  // The first half relies on a single stretch, where a second CalcDominio leaves existing points
  // alone and the mark survives. With nTratti at 2 the same call computes them again.
  ASSERT_EQ(ArmaturaParatia.nTratti, 1);
  DisegnaDominio d(kPasso);
  d.CalcDominio(0, nullptr);
  d.Punti[0].N = 123;  // a mark that only a rebuild removes
  d.CalcDominio(0, nullptr);
  EXPECT_EQ(d.Punti[0].N, 123);
  ArmaturaParatia.nTratti = 2;
  d.CalcDominio(0, nullptr);
  EXPECT_NE(d.Punti[0].N, 123);
}

TEST(DominioMuro, TheStemSectionDeepensWithItsBattersInDegrees) {
  SetDecimalSeparator('.');
  ParatiaProva progetto(TipoProva::PaliConMuro);
  // A second batter beside the outer face's 5 degrees, so that the depth must take both faces into
  // account.
  Muro.inclinazioneInterna = 3.0;
  const std::int32_t nodo = 6;
  DisegnaDominio d(kPasso);
  d.CalcDominio(0, &nodo);
  EXPECT_EQ(d.Nodo, nodo);
  const double z = RisSollecitazioni[kPasso][nodo].Y;
  SEZIONE_RETTANGOLARE s;
  s.b = 100;
  // Depth in cm from metres: both batters widen the stem with the node's depth z. At z = 2.5 and a
  // 0.40 m top, (0.0875 + 0.0524) * 2.5 + 0.40 = 0.75 m, so h is about 75.
  s.h = 100 * ((std::tan(5.0 * M_PI / 180) + std::tan(3.0 * M_PI / 180)) * z + Muro.spessoreTesta);
  s.A1 = RisVerifiche[kPasso][nodo].AreaFaccia1;
  s.A2 = RisVerifiche[kPasso][nodo].AreaFaccia2;
  s.c = OpzioniArmature.copriferroMuro;
  const RESISTENZE_PROGETTO r = ResistenzeCordoli(PassiAnalisi[kPasso].Tipo);
  const DOMINIO_NM atteso = BuildDominioRettangolare(s, {r.fcd, r.fyd, 0}, 16);
  // Stops here on a different count, since the loop indexes both lists together.
  ASSERT_EQ(d.Punti.size(), atteso.punti.size());
  for (std::size_t i = 0; i < atteso.punti.size(); ++i) {
    EXPECT_NEAR(d.Punti[i].N, atteso.punti[i].N, 1e-6) << i;
    EXPECT_NEAR(d.Punti[i].M, atteso.punti[i].M, 1e-6) << i;
  }
  // The stem's own results, per metre, one solid point per step.
  TelaRegistrata tela;
  d.Draw(&tela.ctx, nullptr, nullptr);
  int punti = 0;
  // The condition adds 1 for a solid circle of radius 4. Solid marks the stem, where the wall
  // stretch uses hollow ones.
  for (const TCanvasCall& c : tela.Di(TCanvasCall::Ellipse))
    punti += c.box.right - c.box.left == 8 && c.brush.style == bsSolid;
  EXPECT_EQ(punti, 1);
  viste_prova::Fotografa(VistaDominio(d), "dominio_muro");
}

TEST(DominioNullo, WallsWithoutADomainDrawNothing) {
  for (TipoProva tipo : {TipoProva::Acciaio, TipoProva::Generica}) {
    ParatiaProva progetto(tipo);
    DisegnaDominio d(kPasso);
    d.CalcDominio(0, nullptr);
    // The point list is full even for these walls, so its size does not tell whether there is a
    // domain; the zero scale K does, and Draw then records nothing, not even axes.
    EXPECT_EQ(d.Punti.size(), 32u);
    EXPECT_DOUBLE_EQ(d.K, 0);
    TelaRegistrata tela;
    d.Draw(&tela.ctx, nullptr, nullptr);
    EXPECT_TRUE(tela.canvas.Calls().empty());
  }
  // Nor does a stretch or node the results do not hold.
  ParatiaProva progetto(TipoProva::PaliConMuro);
  // One node below the results and one past their end.
  for (std::int32_t nodo : {-5, 1000}) {
    DisegnaDominio d(kPasso);
    d.CalcDominio(0, &nodo);
    TelaRegistrata tela;
    d.Draw(&tela.ctx, nullptr, nullptr);
    EXPECT_TRUE(tela.canvas.Calls().empty()) << nodo;
  }
  DisegnaDominio d(kPasso);
  d.CalcDominio(7, nullptr);
  TelaRegistrata tela;
  d.Draw(&tela.ctx, nullptr, nullptr);
  EXPECT_TRUE(tela.canvas.Calls().empty());
}

TEST_F(Dominio, PicturesAndDxf) {
  DisegnaDominio d(kPasso);
  d.CalcDominio(0, nullptr);
  Fotografa(VistaDominio(d), "dominio_tratto");
  for (TipoProva tipo : {TipoProva::Setto, TipoProva::SezioneT}) {
    // Replaces the shared project in place, so each wall gets a new drawing, and the first one was
    // calculated and pictured before the loop.
    CostruisciParatiaProva(OpzioniProva{.tipo = tipo});
    DisegnaDominio altro(kPasso);
    altro.CalcDominio(0, nullptr);
    Fotografa(VistaDominio(altro), tipo == TipoProva::Setto ? "dominio_setto" : "dominio_t");
  }
  // Skipping leaves the test at this point, so it comes after the pictures, which do not need
  // Python.
  if (!viste_prova::HaEzdxf()) GTEST_SKIP() << "python3 cannot import ezdxf";
  const std::map<std::string, LetturaDxf> letture = ControllaDxf({{"dominio", VistaDominio(d)}});
  ASSERT_EQ(letture.count("dominio"), 1u);
  EXPECT_EQ(letture.at("dominio").errori, 0);
  // The 31 point labels must reach the DXF together with at least one more text, such as an axis
  // name.
  EXPECT_GT(letture.at("dominio").testi.size(), 31u);
}

}  // namespace test_disegna_dominio
