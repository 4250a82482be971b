// The reinforcement view of the wall on the shared project: its layout by
// wall type, the diagram scales, what a click finds, the elevations, the
// stretch labels, the utilisation diagram and the stress-resultant diagrams.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/DisegnaArmature.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_unita.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/DiagrammiCarichi.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/OpzioniSLE.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "platform/ScriptedServices.h"
#include "section/Qor_verifica_armature.h"
#include "tests/drawing/ArmatureProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_disegna_armature {

using armature_prova::FontSimboli;
using viste_prova::Registrazione;

// The view drawn on a recording canvas, with the window's fonts.
struct Vista {
  FontSimboli font;
  DisegnaArmature d{0};
  Registrazione r;
  Vista() { d.font = font.Armatura(); }
  Registrazione& Disegna() {
    d.Draw(&r.ctx);
    return r;
  }
};

// Two stretches, cut at 500, each with its own bars.
void DueTratti() {
  ARMATURA_PARATIA& a = ArmaturaParatia;
  a.nTratti = 2;
  a.quote[0] = 500;
  a.tratti[0] = cPoint2D(0, 500);
  a.tratti[1] = cPoint2D(500, 1200);
  a.nFerri[1] = a.nFerriInf[1] = 6;
  a.diametro[1] = a.diametroInf[1] = 20;
  a.passoStaffe[1] = 25;
  a.diametroStaffe[1] = 8;
  a.bracci[1] = 2;
}

// The micropile tube's sizes stand where they can be read: nothing filled
// that the view draws after them (the diagrams to the section's right once
// did) covers any of their text, in either language.
TEST(VistaArmature, TheMicropileTubesSizesAreLeftInSight) {
  ParatiaProva progetto(TipoProva::Micropali);
  for (int lingua : {0, 1}) {
    Lingua = lingua;
    Vista v;
    const std::vector<TCanvasCall>& c = v.Disegna().canvas.Calls();
    int etichette = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
      if (c[i].kind != TCanvasCall::Text) continue;
      const std::string& t = c[i].text;
      if (t.find("Tubolare") == std::string::npos && t.rfind("D(", 0) != 0 && t.rfind("S(", 0) != 0) continue;
      ++etichette;
      const TTextMetrics m = ApproximateTextMetrics(c[i].font, c[i].deviceFontHeight, t);
      const int h = m.ascent + m.descent;
      const unsigned orizzontale = c[i].textAlign & TA_CENTER;
      const int x0 = orizzontale == TA_CENTER ? c[i].reference.x - m.width / 2
                     : orizzontale == TA_RIGHT ? c[i].reference.x - m.width
                                               : c[i].reference.x;
      const int y0 = (c[i].textAlign & TA_BOTTOM) ? c[i].reference.y - h : c[i].reference.y;
      for (std::size_t j = i + 1; j < c.size(); ++j) {
        if (c[j].brush.style == bsClear) continue;
        TRect b = c[j].box;
        if (c[j].kind == TCanvasCall::Polygon && !c[j].points.empty()) {
          b = {c[j].points[0].x, c[j].points[0].y, c[j].points[0].x, c[j].points[0].y};
          for (const TPoint& p : c[j].points)
            b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x), std::max(b.bottom, p.y)};
        } else if (c[j].kind != TCanvasCall::Rectangle && c[j].kind != TCanvasCall::Ellipse) {
          continue;
        }
        const bool sopra = std::max(x0, std::min(b.left, b.right)) < std::min(x0 + m.width, std::max(b.left, b.right)) &&
                           std::max(y0, std::min(b.top, b.bottom)) < std::min(y0 + h, std::max(b.top, b.bottom));
        EXPECT_FALSE(sopra) << "'" << t << "' under a filled shape drawn after it";
      }
    }
    EXPECT_GE(etichette, 1);
  }
  Lingua = 0;
}

TEST(VistaArmature, LayoutByWallType) {
  struct Caso {
    const char* nome;
    TipoProva tipo;
    double larghezzaSezione, xSezioni, xFine, alto;
    std::size_t rettangoli;
  };
  // xFine: the section's centre (xSezioni + its width at scale 2) plus four
  // section widths; the diagram area starts there the first time.
  const Caso casi[] = {
      {"piles", TipoProva::Pali, 80, 40, 200 + 320, 0, 6},
      {"two rows", TipoProva::PaliSfalsati, 60, 30, 150 + 240, 0, 7},
      {"micropiles", TipoProva::Micropali, 25, 25, 75 + 100, 0, 6},
      {"diaphragm", TipoProva::Setto, 80, 160, 320 + 320, 0, 6},
      {"steel per metre", TipoProva::Acciaio, 60, 60, 140 + 240, 0, 6},
      {"T", TipoProva::SezioneT, 150, 150, 450 + 600, 0, 6},
      {"generic", TipoProva::Generica, 80, 80, 160 + 320, 0, 6},
      {"piles under a stem", TipoProva::PaliConMuro, 80, 40, 200 + 320, -250, 6},
  };
  for (const Caso& c : casi) {
    ParatiaProva progetto(c.tipo);
    const DisegnaArmature d(0);
    EXPECT_EQ(d.larghezzaSezione, c.larghezzaSezione) << c.nome;
    EXPECT_EQ(d.xSezioni, c.xSezioni) << c.nome;
    EXPECT_EQ(d.xFineSezioni, c.xFine) << c.nome;
    EXPECT_EQ(d.rettangoli.size(), c.rettangoli) << c.nome;
    EXPECT_EQ(VistaArmature.QuotaSezioneParatia, c.xFine) << c.nome << ": placed right of the sections";
    const TZURect& area = d.rettangoli[0];
    EXPECT_EQ(area.Left, c.xFine) << c.nome;
    EXPECT_EQ(area.Top, c.alto) << c.nome;
    EXPECT_EQ(area.Bottom, -1200) << c.nome;
    EXPECT_EQ(d.rettangoli[1].Top, -1200) << c.nome;
    EXPECT_EQ(d.rettangoli[1].Bottom, -1300) << c.nome;
    // The moment changes sign along the wall: the area is half the scale's
    // third of the wall, 0.5 x 12 x 0.333 x 100.
    EXPECT_EQ(area.Right - area.Left, 199) << c.nome;
    EXPECT_EQ(d.xQuotaTratti, -50) << c.nome;
    EXPECT_EQ(d.sezioni[0] != nullptr, true) << c.nome;
    EXPECT_EQ(d.sezioni[1], nullptr) << c.nome;
  }
}

TEST(VistaArmature, WidthOfElementsAndLayoutKeptOnceStored) {
  ParatiaProva progetto(TipoProva::Acciaio);
  Tipologia.parametriResistenza = RESISTENZA_SAGOMARIO;
  Tipologia.diametro = 30;
  DisegnaArmature d(0);
  EXPECT_EQ(d.larghezzaSezione, 40) << "a single element is at least 40 wide";
  EXPECT_EQ(d.xSezioni, 20);
  VistaArmature.QuotaSezioneParatia = 1234;
  d.SetupParatia();
  EXPECT_EQ(d.rettangoli[0].Left, 1234) << "a later layout keeps the stored abscissa";
  const struct {
    TipoProva tipo;
    double interasse;
  } interassi[] = {{TipoProva::Setto, 1.0}, {TipoProva::SezioneT, 2.5}, {TipoProva::Acciaio, 1.0}};
  for (const auto& c : interassi) {
    ParatiaProva p(c.tipo);
    EXPECT_DOUBLE_EQ(DisegnaArmature(0).interasse, c.interasse);
  }
}

TEST(VistaArmature, DiagramScales) {
  ParatiaProva progetto;
  DisegnaArmature d(0);
  const double range = VistaRisultati.MaxGlobale[0] - VistaRisultati.MinGlobale[0];
  EXPECT_NEAR(d.scaleDiagrammi[0], 12 * 0.333 * 100 / range, 1e-12);
  EXPECT_NEAR(ScaleDiagrammi.ScalaMomento, 100 / d.scaleDiagrammi[0], 1e-9) << "the factor in use";

  // A moment the same everywhere: no scale, factor 1, an area of no width.
  for (auto& passo : RisSollecitazioni)
    for (SOLLECITAZIONI_NODO& n : passo) n.M = 5000;
  CalcolaEstremiPassi();
  d.SetupParatia();
  EXPECT_EQ(d.scaleDiagrammi[0], 0);
  EXPECT_EQ(ScaleDiagrammi.ScalaMomento, 1);
  EXPECT_EQ(d.rettangoli[0].Right - d.rettangoli[0].Left, 0);

  ScaleDiagrammi.ScalaAutomaticaSollecitazioni = 0;
  ScaleDiagrammi.ScalaMomento = 500;
  ScaleDiagrammi.ScalaTaglio = 0;
  d.scaleDiagrammi[1] = 7;
  d.CalcolaScaleDiagrammi();
  EXPECT_EQ(d.scaleDiagrammi[0], 0.2);
  EXPECT_EQ(d.scaleDiagrammi[1], 7) << "a factor of 0 leaves the scale";

  // A factor past the window's range is drawn at its end, and kept.
  ScaleDiagrammi.ScalaMomento = 1e-300;
  ScaleDiagrammi.ScalaTaglio = 1e300;
  d.CalcolaScaleDiagrammi();
  EXPECT_EQ(d.scaleDiagrammi[0], 100);
  EXPECT_DOUBLE_EQ(d.scaleDiagrammi[1], 100 / 9999999.0);
  EXPECT_EQ(ScaleDiagrammi.ScalaMomento, 1e-300);

  // The automatic factor shown within the window's range, the drawing's own
  // scale kept: a moment spread over half a unit.
  ScaleDiagrammi.ScalaAutomaticaSollecitazioni = 1;
  for (auto& passo : RisSollecitazioni)
    for (SOLLECITAZIONI_NODO& n : passo) n.M = &n == &passo.front() ? 0.5 : 0;
  CalcolaEstremiPassi();
  d.CalcolaScaleDiagrammi();
  EXPECT_NEAR(d.scaleDiagrammi[0], 12 * 0.333 * 100 / 0.5, 1e-9);
  EXPECT_EQ(ScaleDiagrammi.ScalaMomento, 1);
}

TEST(VistaArmature, HitCodes) {
  ScriptedServices ui;
  const ScopedPlatformServices servizi(ui);
  struct Caso {
    const char* nome;
    TipoProva tipo;
    void (*prepara)();
    TPoint punto;
    int atteso;
  };
  const Caso casi[] = {
      {"diagram area", TipoProva::Pali, nullptr, {600, -600}, HIT_DIAGRAMMA},
      {"its drag box", TipoProva::Pali, nullptr, {600, -1250}, HIT_TRASCINA_DIAGRAMMA},
      {"elevation", TipoProva::Pali, nullptr, {0, -600}, HIT_PARATIA},
      {"nothing", TipoProva::Pali, nullptr, {-3000, 50}, -1},
      {"a handle over the elevation answers the handle", TipoProva::Pali,
       [] { DueTratti(); OpzioniDisegno.distQuoteVertSuccessive = -40; }, {0, -500}, HIT_TAGLIO_1},
      {"no boundary, no handle: the elevation", TipoProva::Pali, nullptr, {0, 0}, HIT_PARATIA},
      {"two overlapping pile rows", TipoProva::PaliSfalsati, [] { Tipologia.interasseFile = 0.5; }, {0, -600},
       HIT_PARATIA},
  };
  for (const Caso& c : casi) {
    ParatiaProva progetto(c.tipo);
    if (c.prepara) c.prepara();
    Vista v;
    v.Disegna();
    EXPECT_EQ(v.d.HitTest(c.punto.x, c.punto.y, 0), c.atteso) << c.nome;
  }
  ParatiaProva progetto;
  Vista v;
  v.Disegna();
  const TZURect& numero = v.d.sezioni[0]->rettangoliParti[PARTE_NUMERO_FERRI1];
  EXPECT_EQ(v.d.HitTest(int(numero.Left) + 2, int(numero.Bottom) + 2, 0), 11) << "a section's bar count";
  EXPECT_EQ(v.d.sezioneSelezionata, 11);
  EXPECT_EQ(v.d.HitTest(-3000, 50, 0), -1);
  EXPECT_EQ(v.d.sezioneSelezionata, -1);
}

TEST(VistaArmature, StemViewLayoutAndItsDragBox) {
  ParatiaProva progetto(TipoProva::PaliConMuro);
  DisegnaArmature d(1);
  // A quarter of the stem and plinth (3.3 m) wide, left of the plinth.
  const double h = 3.3 * 25;
  EXPECT_DOUBLE_EQ(d.rettangoliMuro[0].Left, -80 - h - 25);
  EXPECT_DOUBLE_EQ(d.rettangoliMuro[0].Right - d.rettangoliMuro[0].Left, h);
  EXPECT_EQ(d.rettangoliMuro[0].Bottom, -250);
  EXPECT_EQ(d.rettangoliMuro[1].Bottom, -350);
  const int x = int(d.rettangoliMuro[1].Left) + 5;
  EXPECT_EQ(d.HitTest(x, -300, 1), 1);
  EXPECT_EQ(d.HitTest(x, -200, 1), 0);
  EXPECT_TRUE(d.rettangoli.empty());
}

// ---- elevations ----

std::vector<TCanvasCall> Linee(const Registrazione& r, int xa, int xb) {
  std::vector<TCanvasCall> out;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polyline))
    if (c.points.size() == 2 && c.points[0].x >= xa && c.points[0].x <= xb) out.push_back(c);
  return out;
}
bool Verticale(const TCanvasCall& c) { return c.points[0].x == c.points[1].x && c.points[0].y != c.points[1].y; }
bool Orizzontale(const TCanvasCall& c) { return c.points[0].y == c.points[1].y && c.points[0].x != c.points[1].x; }

TEST(VistaArmature, PileRowsAndBars) {
  {
    ParatiaProva progetto(TipoProva::PaliSfalsati);
    Tipologia.interasseFile = 1.2;
    Vista v;
    v.Disegna();
    EXPECT_EQ(v.d.rettangoli[4].Left - v.d.rettangoli[5].Left, 120);
    EXPECT_EQ(v.d.rettangoli[4].Right - v.d.rettangoli[4].Left, 60);
  }
  ParatiaProva progetto;
  ArmaturaParatia.nFerri[0] = 1;
  Vista v;
  v.Disegna();
  // One bar seen: at Left + c + ds/10 + d/20 = -40 + 3 + 1 + 1.2.
  std::vector<int> barre;
  for (const TCanvasCall& l : Linee(v.r, -40, 40))
    if (Verticale(l) && l.points[0].y == 0 && l.points[1].y == -1200) barre.push_back(l.points[0].x);
  EXPECT_EQ(barre, std::vector<int>{-34}) << "from the top without a stem, no hooks";
}

TEST(VistaArmature, StirrupsEveryStepAndNoneWithoutSpacing) {
  const struct {
    const char* nome;
    double da, a, passo;
    int staffe;
  } casi[] = {{"every 20 cm over 12 m", 0, 1200, 20, 61}, {"a stretch of no length", 300, 300, 20, 1},
              {"spacing 0", 0, 1200, 0, 0},                {"negative spacing", 0, 1200, -5, 0}};
  for (const auto& c : casi) {
    ParatiaProva progetto(TipoProva::Setto);
    ArmaturaParatia.tratti[0] = cPoint2D(c.da, c.a);
    ArmaturaParatia.passoStaffe[0] = c.passo;
    Vista v;
    v.Disegna();
    int staffe = 0;
    for (const TCanvasCall& l : Linee(v.r, 3, 3))
      if (Orizzontale(l) && l.points[1].x == 77) ++staffe;
    EXPECT_EQ(staffe, c.staffe) << c.nome;
  }
}

// Under a stem the outer bars hook into the plinth; an anchorage that fits
// the room has only its horizontal leg.
TEST(VistaArmature, HooksIntoThePlinth) {
  ParatiaProva progetto(TipoProva::PaliConMuro);
  ArmaturaParatia.tratti[0] = cPoint2D(250, 1200);
  const struct {
    double ancoraggio, leg1, leg2, leg3;
  } casi[] = {{10, 24, 0, 0}, {30, 43, 29, 0}, {60, 43, 77, 24}};
  for (const auto& c : casi) {
    // La = 2.4 x ancoraggio; room 80 - 3 less the first bar's 34 from the
    // axis; down the plinth at most 330 - 250 - 3.
    OpzioniArmature.ancoraggio = c.ancoraggio;
    Vista v;
    v.Disegna();
    EXPECT_NEAR(v.d.lunghezzePiega[0], c.leg1, 1e-9) << c.ancoraggio;
    EXPECT_NEAR(v.d.lunghezzePiega[1], c.leg2, 1e-9) << c.ancoraggio;
    EXPECT_NEAR(v.d.lunghezzePiega[2], c.leg3, 1e-9) << c.ancoraggio;
    int ganci = 0;
    for (const TCanvasCall& l : v.r.Di(TCanvasCall::Polyline))
      if (l.points.size() == 2 && Orizzontale(l) && l.points[0].y == -253) ++ganci;
    EXPECT_EQ(ganci, 2) << "the first and the last bar";
  }
}

TEST(VistaArmature, DiaphragmBarsKeepTheirAbscissaInEveryStretch) {
  ParatiaProva progetto(TipoProva::Setto);
  DueTratti();
  Vista v;
  v.Disegna();
  std::vector<std::pair<int, int>> barre;
  for (const TCanvasCall& l : Linee(v.r, 0, 80))
    if (Verticale(l)) barre.emplace_back(l.points[0].x, l.points[1].y);
  EXPECT_EQ(barre, (std::vector<std::pair<int, int>>{{3, -500}, {77, -500}, {3, -1200}, {77, -1200}}));
}

// ---- stretch labels ----

TEST(VistaArmature, StretchLabelsOnlyWithSeveralStretches) {
  ParatiaProva progetto;
  {
    Vista v;
    v.d.rettangoli[2].Init(1, 2, 3, 4);
    v.Disegna();
    EXPECT_EQ(v.d.rettangoli[2].Left, 1) << "one stretch leaves the handles";
    for (const std::string& t : v.r.Testi()) EXPECT_EQ(t.find("(T="), std::string::npos) << t;
  }
  DueTratti();
  Vista v;
  v.d.rettangoli[3].Init(1, 2, 3, 4);
  v.Disegna();
  EXPECT_EQ(v.d.rettangoli[2].Left, -100);
  EXPECT_EQ(v.d.rettangoli[2].Top, -490);
  EXPECT_EQ(v.d.rettangoli[3].Left, 1) << "only the existing boundary's handle";
  // The top stretch's bar starts at the top (its anchorage reaches past
  // it) and ends 72 below the cut; the bottom one ends at the foot.
  std::vector<TCanvasCall> etichette;
  for (const TCanvasCall& c : v.r.Di(TCanvasCall::Text))
    if (c.text.find("(T=") != std::string::npos) etichette.push_back(c);
  ASSERT_EQ(etichette.size(), 2u);
  EXPECT_EQ(etichette[0].text, "10f24(T=572)");
  EXPECT_EQ(etichette[1].text, "6f20(T=760)") << "anchored 60 above its top";
  EXPECT_EQ(etichette[0].font.escapement, -900);
  // Alternate columns 1.5 text heights apart: the Symbol font's cell is 25.
  EXPECT_EQ(etichette[1].reference.x - etichette[0].reference.x, 37);
}

// ---- utilisation diagram ----

// The diagram's bars, top down: brush colour and length (the area's
// background aside).
std::vector<TCanvasCall> PoligoniBarre(const Vista& v) {
  std::vector<TCanvasCall> out;
  const int sinistra = int(v.d.rettangoli[0].Left);
  for (const TCanvasCall& c : v.r.Di(TCanvasCall::Polygon)) {
    const auto mn = std::min_element(c.points.begin(), c.points.end(), [](TPoint a, TPoint b) { return a.x < b.x; });
    if (mn != c.points.end() && mn->x == sinistra && c.brush.color != TColor(VistaArmature.ColoreSfondoImpegno))
      out.push_back(c);
  }
  return out;
}
std::vector<std::pair<TColor, int>> Barre(const Vista& v) {
  std::vector<std::pair<TColor, int>> out;
  for (const TCanvasCall& c : PoligoniBarre(v)) {
    const auto [mn, mx] = std::minmax_element(c.points.begin(), c.points.end(),
                                              [](TPoint a, TPoint b) { return a.x < b.x; });
    out.emplace_back(c.brush.color, mx->x - mn->x);
  }
  return out;
}

TEST(VistaArmature, UtilisationBarsByRatio) {
  ParatiaProva progetto;
  VistaArmature.DiagrammiSollecitazioni = 0;
  VistaArmature.SetDiagrammaImpegno(4);
  for (VERIFICA_SEZIONE& r : RisVerifiche[0]) r.RapportoC = 0;
  RisVerifiche[0][5].RapportoC = 0.5;
  RisVerifiche[0][6].RapportoC = 1.0;
  RisVerifiche[0][7].RapportoC = 1.5;
  Vista v;
  v.Disegna();
  const auto barre = Barre(v);
  ASSERT_EQ(barre.size(), 49u);
  const int W = 199;
  EXPECT_EQ(barre[5], std::make_pair(TColor(VistaArmature.ColoreImpegno), 100)) << "99.5 rounded";
  EXPECT_EQ(barre[6], std::make_pair(TColor(VistaArmature.ColoreImpegno), W)) << "exactly 1 is not a failure";
  EXPECT_EQ(barre[7], std::make_pair(clRed, W)) << "past 1: red, full width";
  EXPECT_EQ(barre[8].second, 0);
}

// The bars of a utilisation diagram whose area is `area` (its background
// aside).
int BarreIn(const Registrazione& r, const TZURect& area) {
  int n = 0;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polygon)) {
    const auto mn = std::min_element(c.points.begin(), c.points.end(), [](TPoint a, TPoint b) { return a.x < b.x; });
    n += mn != c.points.end() && mn->x == int(area.Left) && c.brush.color != TColor(VistaArmature.ColoreSfondoImpegno);
  }
  return n;
}

// An envelope that no checked step fills and a step the checks skip have
// no utilisation diagram, on the wall and on the stem; a filled envelope
// has one.
TEST(VistaArmature, NothingCheckedDrawsNoUtilisationBars) {
  std::vector<std::pair<armature_prova::CasoVerifiche, bool>> casi;  // and whether bars are drawn
  for (const armature_prova::CasoVerifiche& c : armature_prova::kNienteVerificato) casi.push_back({c, false});
  casi.push_back({{"ultimate envelope, combinations", {.combinazioni = true}, false, -1, 1}, true});
  casi.push_back({{"service envelope, allowable stresses", {}, true, -1, 2}, true});
  for (const auto& [c, conBarre] : casi) {
    const auto tensioni = [] {
      Lavoro.normativa = NORMATIVA_DM88_TA;
      MetodoVerifica.metodo = 1;
    };
    armature_prova::SuParatiaEMuro(c, tensioni, [&c = c, conBarre = conBarre](int muro) {
      VistaArmature.DiagrammiSollecitazioni = 0;
      VistaArmature.SetDiagrammaImpegno(1);
      FontSimboli font;
      DisegnaArmature d(muro);
      d.font = font.Armatura();
      d.passo = c.passo;
      d.inviluppo = c.inviluppo;
      Registrazione r;
      if (muro)
        d.DrawMuro(&r.ctx);
      else
        d.Draw(&r.ctx);
      const int barre = BarreIn(r, muro ? d.rettangoliMuro[0] : d.rettangoli[HIT_DIAGRAMMA]);
      if (conBarre) {
        EXPECT_GT(barre, 0);
      } else {
        EXPECT_EQ(barre, 0);
      }
    });
  }
}

TEST(VistaArmature, UtilisationBarsLoseTheirOutlinePast150Nodes) {
  for (int nodi : {150, 151}) {
    ParatiaProva progetto(OpzioniProva{.nodi = nodi});
    VistaArmature.DiagrammiSollecitazioni = 0;
    Vista v;
    v.Disegna();
    int conContorno = 0;
    const std::vector<TCanvasCall> barre = PoligoniBarre(v);
    for (const TCanvasCall& c : barre) conContorno += c.pen.style != psClear;
    EXPECT_EQ(int(barre.size()), nodi);
    EXPECT_EQ(conContorno, nodi == 150 ? nodi : 0);
  }
}

TEST(VistaArmature, BendingAndShearChoicesAreEmptyInAStressCheck) {
  ParatiaProva progetto;
  VistaArmature.DiagrammiSollecitazioni = 0;
  MetodoVerifica.metodo = 1;
  for (VERIFICA_SEZIONE& r : RisVerifiche[0]) r.RapportoFlessione = r.RapportoTaglio = r.Utilizzo = 0.8;
  for (int scelta : {1, 2, 3, 9}) {
    VistaArmature.SetDiagrammaImpegno(scelta);
    Vista v;
    v.Disegna();
    int piene = 0;
    for (const auto& [colore, lungo] : Barre(v)) piene += lungo > 0;
    EXPECT_EQ(piene, scelta == 1 ? 49 : 0) << scelta << (scelta == 9 ? ": no crack records" : "");
  }
}

TEST(VistaArmature, CrackRatioWithALimitOfNoCrack) {
  const struct {
    double apertura, limite, rapporto;
  } casi[] = {{0.1, 0.2, 0.5}, {0, 0, 0}, {0.05, 0, 2.0}, {0, 0.3, 0}};
  for (const auto& c : casi) EXPECT_EQ(RapportoApertura(c.apertura, c.limite), c.rapporto);
}

// The window can show an envelope over one stored step, whose envelope rows
// the checks never fill: the diagram shows the step.
TEST(VistaArmature, EnvelopeOverOneStepShowsTheStep) {
  ParatiaProva progetto;
  VistaArmature.DiagrammiSollecitazioni = 0;
  RisultatiAnalisi.NumeroPassi = 1;
  for (std::size_t i = 0; i < RisVerifiche[0].size(); ++i) RisVerifiche[0][i].RapportoFlessione = 0.01 * double(i);
  Vista passo;
  passo.Disegna();
  Vista inviluppo;
  inviluppo.d.passo = -1;
  inviluppo.d.inviluppo = 1;
  inviluppo.Disegna();
  EXPECT_EQ(Barre(inviluppo), Barre(passo));
  EXPECT_FALSE(Barre(passo).empty());
}

// ---- stress-resultant diagrams ----

int Tratteggiati(const Registrazione& r) {
  int n = 0;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polygon)) n += c.brush.style == bsHorizontal;
  return n;
}

TEST(VistaArmature, StressResultantsOfOneStepOrOfAll) {
  ParatiaProva progetto;
  VistaArmature.SetDiagrammaImpegno(0);
  Vista uno;
  uno.Disegna();
  EXPECT_EQ(Tratteggiati(uno.r), 3);
  Vista tutti;
  tutti.d.passo = -1;
  tutti.d.inviluppo = 1;
  tutti.Disegna();
  EXPECT_EQ(Tratteggiati(tutti.r), 3 * 4);
  // The axial force is positive everywhere: its axis is the area's left edge.
  const int sinistra = int(tutti.d.rettangoliSollecitazioni[2].Left);
  bool asse = false;
  for (const TCanvasCall& l : tutti.r.Di(TCanvasCall::Polyline))
    asse |= l.points.size() == 2 && l.points[0].x == sinistra && l.points[1].x == sinistra && l.points[1].y == -1200;
  EXPECT_TRUE(asse);
}

TEST(VistaArmature, StressResultantValuesOnlyOnRequest) {
  ParatiaProva progetto;
  VistaArmature.SetDiagrammaImpegno(0);
  auto grigie = [](const Registrazione& r) {
    int n = 0;
    for (const TCanvasCall& c : r.Di(TCanvasCall::Polyline)) n += c.pen.color == clGray;
    return n;
  };
  OpzioniDisegno.quotaDiagrammi = 1;
  Vista con;
  const std::size_t testiCon = con.Disegna().Testi().size();
  // The largest and smallest of each diagram, but the axial force is never
  // below the 0 its smallest starts from.
  EXPECT_EQ(grigie(con.r), 5);
  OpzioniDisegno.quotaDiagrammi = 0;
  Vista senza;
  const std::size_t testiSenza = senza.Disegna().Testi().size();
  EXPECT_EQ(grigie(senza.r), 0);
  EXPECT_EQ(testiCon - testiSenza, 3 * 3 + 5 * 2) << "three levels each, value and level of each extreme";
}

// The turned texts of the stress diagrams: those a drawing with their
// values on shows and one without does not, as a count per text.
std::map<std::string, int> EtichetteDiagrammi(int passo) {
  std::map<std::string, int> conteggio;
  for (int quota : {1, 0}) {
    OpzioniDisegno.quotaDiagrammi = quota;
    Vista v;
    v.d.passo = passo;
    v.d.inviluppo = passo < 0 ? 1 : 0;
    for (const TCanvasCall& c : v.Disegna().Di(TCanvasCall::Text))
      if (c.font.escapement == -900) conteggio[c.text] += quota ? 1 : -1;
  }
  std::erase_if(conteggio, [](const auto& c) { return c.second == 0; });
  return conteggio;
}

// A section of the wall below the stem, told by its level against the
// stem's height in whole millimetres, as the results file gives it.
bool SottoIlMuro(double y) { return !Tipologia.muro || std::lround(y * 1000) > std::lround(Muro.altezza * 1000); }

struct NodoDisegnato {
  double valore;
  double quota;
};

// The labels the diagram of kind r should carry for steps `primo` to
// `ultimo`: its largest value when above 0, its smallest when below 0 (or
// when nothing lies above), over the wall's sections below the stem, per
// element; with `livelli`, also the level of each such section.
std::map<std::string, int> Attese(int r, int primo, int ultimo, bool livelli) {
  std::optional<NodoDisegnato> massimo, minimo;
  for (int i = primo; i <= ultimo; ++i)
    for (int j = 0; j < PassiAnalisi[std::size_t(i)].NumeroNodi; ++j) {
      const SOLLECITAZIONI_NODO& n = RisSollecitazioni[std::size_t(i)][std::size_t(j)];
      if (!SottoIlMuro(n.Y)) continue;
      const double v = r == 0 ? n.M : r == 1 ? n.T : n.N;
      if (!massimo || v > massimo->valore) massimo = NodoDisegnato{v, n.Y};
      if (!minimo || v < minimo->valore) minimo = NodoDisegnato{v, n.Y};
    }
  std::map<std::string, int> attese;
  if (!massimo) return attese;
  const TipoUnita unita = r == 0 ? MOMENTO : FORZA1;
  const double interasse = Tipologia.GetInterasseEffettivo();
  const auto etichetta = [&](const NodoDisegnato& n) {
    ++attese[FormatInUnit(n.valore * interasse, unita, 0)];
    if (livelli) ++attese[FormatInUnit(n.quota, LUNG1, 2)];
  };
  if (massimo->valore > 0) etichetta(*massimo);
  if (minimo->valore < 0 || massimo->valore <= 0) etichetta(*minimo);
  return attese;
}

// Every wall type, each step and the envelope, the stem's boundary as the
// results file stores it anywhere about the stem's base: the values over
// the diagrams are the extremes of the sections the curves draw (never the
// stem's above them, nor left out when the step's extreme is the stem's),
// and each frame is as wide as the curves of every step reach.
TEST(VistaArmature, StressLabelsAndFrameReadTheSectionsDrawn) {
  VistaArmature.SetDiagrammaImpegno(0);
  int casi = 0, sbagliati = 0;
  for (TipoProva tipo : kTipiProva)
    for (std::int32_t confine : {0, 9, 10, 11}) {
      ParatiaProva progetto(tipo);
      VistaArmature.DiagrammiSollecitazioni = 1;
      for (PASSO_ANALISI& p : PassiAnalisi) p.PrimoNodoParatia = confine;
      const int passi = int(PassiAnalisi.size());
      for (int passo = -1; passo < passi; ++passo) {
        const int primo = passo < 0 ? 0 : passo, ultimo = passo < 0 ? passi - 1 : passo;
        std::map<std::string, int> attese;
        for (int r = 0; r < 3; ++r)
          for (const auto& [testo, n] : Attese(r, primo, ultimo, passo >= 0)) attese[testo] += n;
        const std::map<std::string, int> viste = EtichetteDiagrammi(passo);
        ++casi;
        sbagliati += viste != attese;
        EXPECT_EQ(viste, attese) << "type " << int(tipo) << ", stored boundary " << confine << ", step " << passo;
      }
      Vista v;
      v.Disegna();
      for (int r = 0; r < 3; ++r) {
        double massimo = 0, minimo = 0;
        for (int i = 0; i < passi; ++i)
          for (const SOLLECITAZIONI_NODO& n : RisSollecitazioni[std::size_t(i)])
            if (SottoIlMuro(n.Y)) {
              const double x = r == 0 ? n.M : r == 1 ? n.T : n.N;
              massimo = std::max(massimo, x);
              minimo = std::min(minimo, x);
            }
        const double h = v.d.scaleDiagrammi[std::size_t(r)] / 2;
        const double larghezza = v.d.rettangoliSollecitazioni[std::size_t(r)].Right -
                                 v.d.rettangoliSollecitazioni[std::size_t(r)].Left;
        // The wall's sections straddle the axis in every fixture; each edge
        // is rounded on its own.
        EXPECT_NEAR(larghezza, (massimo - minimo) * h, 2) << "type " << int(tipo) << ", kind " << r;
      }
    }
  std::cout << sbagliati << " of " << casi << " drawings labelled otherwise than their sections\n";
}

}  // namespace test_disegna_armature
