/*
 * Provides the shared blocks of the result diagrams: scales, frames, axis, value and depth scales,
 * extremes, step legend, level lines and titles. CalcolaScale turns the extremes of the chosen
 * steps into the scales kept in Scala, and DrawCornice stores each frame it draws in Rettangoli.
 * The labelling methods read these two arrays, so the scale and the frame of a kind must be set
 * before its labels are drawn. The manual scales and the flags of the titles already added are
 * globals, shared by all objects.
 */
#include "drawing/QorDisegnaRisultati.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/Didascalie.h"
#include "drawing/Disegno_comune.h"
#include "drawing/QorDisegnaRisultati_comune.h"
#include "drawing/VistaGrafica.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "model/CampiOpzioni.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/DiagrammiCarichi.h"
#include "model/RisultatiPassi.h"

namespace {

constexpr std::array<TColor, 16> kColoriPassi = {
    0xFF0000, 0x00FF00, 0x0000FF, 0xFF00FF, 0xFFFF00, 0xCCFF00, 0xAA00FF, 0x777777,
    0xFF00DD, 0x00FF00, 0xBB00FF, 0xFF00FF, 0xFF00AA, 0xCCFFDD, 0xAACCFF, 0x777777,
};

// A full range below this gives no scale: the diagram lies on its axis.
constexpr double kAmpiezzaMinima = 0.0001;
// Stress resultants side by side each get a third of the wall's length.
constexpr double kFrazioneAffiancate = 0.333;

// The font of the automatic titles.
TFont FontTitoli() {
  TFont f;
  f.name = "Tahoma";
  f.height = 30;
  f.color = 0x444488;
  return f;
}

struct TestoTitolo {
  const char* italiano;
  const char* inglese;
};
// Rows follow the order of the TITOLO_ constants, since the title number is used directly as the
// index.
constexpr std::array<TestoTitolo, NUMERO_TITOLI_RISULTATI> kTitoli = {{
    {"Momento", "Bending moment"},
    {"Taglio", "Shear force"},
    {"Sforzo normale", "Axial force"},
    {"Diagrammma delle pressioni", "Pressures"},
    {"Reazioni molle", "Pressures"},
    {"Deformata", "Displacement"},
    {"Forze agenti sulla paratia", "Strengths"},
}};

// Returns a reference into the global options, so ImpostaScala can both read the manual scale and
// overwrite it. Kinds not listed fall to the displacement scale.
double& ScalaManuale(int k) {
  SCALE_DIAGRAMMI& s = ScaleDiagrammi;
  switch (k) {
    case DIAGRAMMA_MOMENTO: return s.ScalaMomento;
    case DIAGRAMMA_TAGLIO: return s.ScalaTaglio;
    case DIAGRAMMA_SFORZO_NORMALE: return s.ScalaSforzoNormale;
    case DIAGRAMMA_PRESSIONI: return s.ScalaPressioni;
    default: return s.ScalaSpostamenti;
  }
}

const Intervallo& IntervalloScala(int k) {
  return k <= DIAGRAMMA_PRESSIONI ? limiti::kScalaDiagramma : limiti::kScalaSpostamenti;
}

// One switch serves the three stress resultants together; this and IntervalloScala depend on the
// numeric order of the kinds.
std::int32_t Automatica(int k) {
  if (k <= DIAGRAMMA_SFORZO_NORMALE) return ScaleDiagrammi.ScalaAutomaticaSollecitazioni;
  if (k == DIAGRAMMA_PRESSIONI) return ScaleDiagrammi.ScalaAutomaticaPressioni;
  return ScaleDiagrammi.ScalaAutomaticaSpostamenti;
}

// The automatic scale of kind k, shown in the manual one within its
// window's range; or the manual one when it is positive, a value past its
// range drawn at its end (else the old scale stays).
void ImpostaScala(double& scala, int k, double automatica) {
  double& manuale = ScalaManuale(k);
  if (Automatica(k)) {
    scala = automatica;
    manuale = ScalaAutomaticaMostrata(scala, IntervalloScala(k));
  } else if (manuale > 0) {
    // The manual value is how much of the quantity 100 drawing units (one model metre) stand for,
    // hence the inversion: 50, when within range, gives a scale of 2.
    scala = 100 / ScalaManualeInUso(manuale, IntervalloScala(k), manuale);
  }
}

// Puts the solid style back at the end, so the dots do not carry over to lines drawn later.
void LineaGrigiaPunteggiata(ZU_Dxf* ctx, int x, int y1, int y2) {
  SetPen(ctx, clGray, psDot, 0, 1);
  ctx->Line(x, y1, x, y2);
  RestorePenBrush(ctx, 1, 1);
  SetPenStyle(ctx, psSolid);
}

}  // namespace

QorDisegnaRisultati::QorDisegnaRisultati(std::int32_t passo) : Passo(passo) {}

// The mask wraps the index and keeps even a negative step inside the table: 16 gives entry 0, -1
// gives entry 15.
TColor QorDisegnaRisultati::ColorePasso(std::int32_t i) { return kColoriPassi[std::size_t(i & 15)]; }

std::vector<std::int32_t> QorDisegnaRisultati::PassiInviluppo() const {
  std::vector<std::int32_t> passi;
  for (std::int32_t i = 0; i < std::int32_t(NumeroPassiMemorizzati()); ++i)
    if (!Scelta || Scelta(i)) passi.push_back(i);
  return passi;
}

// A step that is not stored gives an empty list, so a loop over the result simply draws nothing.
std::vector<std::int32_t> QorDisegnaRisultati::PassiDisegnati() const {
  if (Inviluppo()) return PassiInviluppo();
  if (GetPasso(Passo)) return {Passo};
  return {};
}

double QorDisegnaRisultati::MassimoGlobale(int k) const {
  return MassimoTraPassi(k, Scelta).value_or(EstremoPasso()).valore;
}

double QorDisegnaRisultati::MinimoGlobale(int k) const {
  return MinimoTraPassi(k, Scelta).value_or(EstremoPasso()).valore;
}

double QorDisegnaRisultati::Ampiezza(int k) const {
  // Takes the larger size of the two extremes so that a range symmetric about the axis holds both,
  // with a fifth to spare: -50 and 30 give 60.
  return 1.2 * std::max(std::fabs(MassimoGlobale(k)), std::fabs(MinimoGlobale(k)));
}

double QorDisegnaRisultati::ProfonditaPasso(std::int32_t i) {
  const PASSO_ANALISI* p = GetPasso(i);
  const std::int32_t n = p ? p->NumeroNodi : 0;
  // Without a step or nodes the index is -1; the fallback to the wall's toe relies on GetRecord
  // giving null for it.
  const SOLLECITAZIONI_NODO* ultimo = GetRecord(RisSollecitazioni, i, n - 1);
  return ultimo ? ultimo->Y : AltezzaTotaleParete();
}

// Stops the build if the view table falls out of step with the title numbers, because
// AggiungiTitoloVista picks the text and the view with the same index.
static_assert(kVisteTitoliRisultati[TITOLO_MOMENTO] == VISTA_SOLLECITAZIONI &&
              kVisteTitoliRisultati[TITOLO_TAGLIO] == VISTA_SOLLECITAZIONI &&
              kVisteTitoliRisultati[TITOLO_SFORZO_NORMALE] == VISTA_SOLLECITAZIONI &&
              kVisteTitoliRisultati[TITOLO_PRESSIONI] == VISTA_PRESSIONI &&
              kVisteTitoliRisultati[TITOLO_REAZIONI_MOLLE] == VISTA_MOLLE &&
              kVisteTitoliRisultati[TITOLO_DEFORMATA] == VISTA_DEFORMATA &&
              kVisteTitoliRisultati[TITOLO_FORZE] == VISTA_FORZE);

void QorDisegnaRisultati::AggiungiTitoloVista(ZU_Dxf* ctx, int titolo, double x) {
  // The flag is global: once set, no other object adds the title again, and the language is the
  // one in force at that first call.
  std::int32_t& aggiunto = FlagDidascalieRisultati[std::size_t(titolo)];
  if (aggiunto) return;
  const TestoTitolo& t = kTitoli[std::size_t(titolo)];
  AggiungiTitolo(ctx, Lingua ? t.inglese : t.italiano, FontTitoli(), kVisteTitoliRisultati[std::size_t(titolo)], 1,
                 cPoint2D(x, kQuotaTitoli), 0, 0, MARCA_TITOLO_RISULTATI, &DidascalieGrafica);
  aggiunto = 1;
}

void QorDisegnaRisultati::CalcolaScale() {
  const double f = Sollecitazione == TUTTE_SOLLECITAZIONI ? kFrazioneAffiancate : 1.0;
  const double L = LunghezzaParete();
  for (int k = DIAGRAMMA_MOMENTO; k <= DIAGRAMMA_SFORZO_NORMALE; ++k) {
    const double ampiezza = std::fabs(MassimoGlobale(k) - MinimoGlobale(k));
    // The full range fills the length available. For a 10 m wall and moments from -200 to 300 the
    // scale is 1000 / 500 = 2 for one diagram alone, 0.666 for three side by side.
    ImpostaScala(Scala[std::size_t(k)], k, ampiezza > kAmpiezzaMinima ? 100 * L * f / ampiezza : 0);
  }
  for (int k : {int(DIAGRAMMA_PRESSIONI), int(DIAGRAMMA_SPOSTAMENTI)}) {
    // Outside check problems the displacement scale keeps its old value.
    if (k == DIAGRAMMA_SPOSTAMENTI && Lavoro.tipoProblema != PROBLEMA_VERIFICA) continue;
    const double a = Ampiezza(k);
    // Both sides of the axis share the wall's length, hence 2 * a: with a at 60 and a 10 m wall
    // the scale is 8.33.
    ImpostaScala(Scala[std::size_t(k)], k, a > kAmpiezzaMinima ? 100 * L / (2 * a) : 0);
  }
}

void QorDisegnaRisultati::DrawCornice(ZU_Dxf* ctx, int k, int x1, int x2, int profondita) {
  TZURect& r = Rettangoli[std::size_t(k)];
  // Stored before drawing because the label methods place themselves on this frame. The negation
  // saturates, since the smallest int has no positive counterpart.
  r.Init(x1, 0, x2, SaturatingNeg(profondita));
  SetBrush(ctx, TColor(VistaRisultati.ColoriDiagrammi[std::size_t(k)]), bsSolid, 0);
  r.Draw(ctx, 1.0, 0);
}

void QorDisegnaRisultati::DrawAsse(ZU_Dxf* ctx, double x) {
  if (!ctx) return;
  const double H = Dimensioni.altezzaFuoriTerra;
  SetPen(ctx, clBlack, psSolid, 2, 1);
  ctx->Line(Tronca(x), 0, Tronca(x), Tronca(-100 * LunghezzaParete()));
  // The excavation mark runs left from the axis, 5 units per metre of H but at least 25: H of 8 m
  // gives 40, H of 3 m gives 25.
  ctx->Line(Tronca(x), Tronca(-100 * H), Tronca(x - std::max(25.0, 5 * H)), Tronca(-100 * H));
  SetPen(ctx, clBlack, PenStyle(ctx), 0, 0);
}

void QorDisegnaRisultati::DrawUnita(ZU_Dxf* ctx, int k) {
  if (!ctx) return;
  UsaFontVista(ctx, 2);
  SetTextAlign(ctx, TA_CENTER);
  SetBkMode(ctx, TRANSPARENT);
  const std::string testo = UnitLabel(UnitaDiagramma(k));
  const TZURect& r = Rettangoli[std::size_t(k)];
  const int h = TextExtent(ctx, testo).cy;
  // With y up, subtracting two text heights puts the unit below the frame, centred on its width.
  ctx->TextOut(Tronca((r.Left + r.Right) / 2), Tronca(r.Bottom - 2 * h), testo);
}

void QorDisegnaRisultati::DrawEstremiInviluppo(ZU_Dxf* ctx, int k) {
  if (!ctx) return;
  UsaFontVista(ctx, 4);
  SetTextAlign(ctx, TA_RIGHT);
  SetBkMode(ctx, TRANSPARENT);
  const TZURect& r = Rettangoli[std::size_t(k)];
  const double s = Scala[std::size_t(k)];
  // Extremes of -50 and 30 at scale 2 put the labels and lines about x = -100 and x = 60.
  for (double v : {MinimoGlobale(k), MassimoGlobale(k)}) {
    const std::string testo = FormatInUnit(v, UnitaDiagramma(k), 2);
    const int h = TextExtent(ctx, testo).cy;
    ctx->TextOut(RoundInt(v * s) - h / 2, Tronca(r.Top - h), testo);
  }
  for (double v : {MinimoGlobale(k), MassimoGlobale(k)})
    LineaGrigiaPunteggiata(ctx, RoundInt(v * s), Tronca(r.Bottom), Tronca(r.Top));
}

void QorDisegnaRisultati::DrawEstremiPasso(ZU_Dxf* ctx, int k) {
  if (!ctx) return;
  // The text is turned a quarter, so its height lies across the line; shifting x by h / 2 below
  // centres it on the value.
  UsaFontVista(ctx, 4, -900);
  SetTextAlign(ctx, TA_RIGHT);
  SetBkMode(ctx, TRANSPARENT);
  const TZURect& r = Rettangoli[std::size_t(k)];
  const double s = Scala[std::size_t(k)];
  const std::optional<EstremoPasso> estremi[] = {MinimoPasso(k, Passo), MassimoPasso(k, Passo)};
  for (const std::optional<EstremoPasso>& e : estremi) {
    // A step with no value of this kind gets neither label nor line, whereas the envelope falls
    // back to 0.
    if (!e) continue;
    const std::string testo = FormatInUnit(e->valore, UnitaDiagramma(k), DecimaliEstremi(k));
    const int h = TextExtent(ctx, testo).cy;
    ctx->TextOut(RoundInt(e->valore * s) - h / 2, Tronca(r.Bottom - h), testo);
  }
  for (const std::optional<EstremoPasso>& e : estremi)
    if (e) LineaGrigiaPunteggiata(ctx, RoundInt(e->valore * s), Tronca(r.Top), Tronca(r.Bottom));
}

void QorDisegnaRisultati::DrawScalaValori(ZU_Dxf* ctx, int k, double ampiezza, int n) {
  if (!ctx || n <= 0) return;
  UsaFontVista(ctx, 4, -900);
  const TColor penna = PenColor(ctx);
  SetPenColor(ctx, clGray);
  SetBrush(ctx, BrushColor(ctx), bsClear, 0);
  SetTextAlign(ctx, TA_LEFT);
  const double passo = ampiezza / n;
  const int y0 = Tronca(Rettangoli[std::size_t(k)].Bottom);
  const int h = TextExtent(ctx, "0").cy;
  const int decimali = k == DIAGRAMMA_PRESSIONI ? 0 : 3;
  // Starts at 1, so the axis itself gets no tick: an ampiezza of 60 with n = 3 marks 20, 40 and 60
  // on both sides, each line running the full height of the frame.
  for (int i = 1; i <= n; ++i) {
    for (int segno : {1, -1}) {
      const double v = segno * i * passo;
      const int x = RoundInt(v * Scala[std::size_t(k)]);
      ctx->Line(x, y0, x, 0);
      ctx->TextOutValue(x - h / 2, h, v, decimali, UnitaDiagramma(k));
    }
  }
  SetPenColor(ctx, penna);
}

void QorDisegnaRisultati::DrawScalaQuote(ZU_Dxf* ctx, int k) {
  if (!ctx) return;
  const TColor penna = PenColor(ctx);
  SetPenColor(ctx, clGray);
  UsaFontVista(ctx, 4);
  SetTextAlign(ctx, TA_RIGHT);
  const TSize e = TextExtent(ctx, "0");
  const TZURect& r = Rettangoli[std::size_t(k)];
  // H + D rounded half down: a toe at a whole metre plus a half has no line there.
  const std::int32_t ultimo = std::min(MetriSegnati(), RoundInt(AltezzaTotaleParete() - 0.5));
  // Depth 0 gets no line; a 7.6 m wall has lines from 1 to 7 m, or fewer when MetriSegnati is
  // smaller.
  for (std::int32_t i = 1; i <= ultimo; ++i) {
    ctx->Line(Tronca(r.Left), -100 * i, Tronca(r.Right), -100 * i);
    // Set one digit's width left of the frame and raised by half the text height, so the number is
    // centred on its line.
    ctx->TextOutValue(Tronca(r.Left - e.cx), -100 * i + e.cy / 2, i, 1, LUNG1);
  }
  SetPenColor(ctx, penna);
}

void QorDisegnaRisultati::DrawLegendaPassi(ZU_Dxf* ctx, int x0) {
  if (!ctx) return;
  UsaFontVista(ctx, 1);
  // Box and columns are sized from this sample, not from the real step names, so a longer name
  // does not widen the box.
  const std::string campione = " Fase 1 - h=99.00 " + UnitSymbol(LUNG1) + " ";
  const TSize e = TextExtent(ctx, campione);
  const std::vector<std::int32_t> passi = PassiInviluppo();
  const int n = int(passi.size());
  const TColor penna = PenColor(ctx);
  const TBrushStyle stile = BrushStyle(ctx);
  SetBrush(ctx, BrushColor(ctx), bsClear, 0);
  SetPenStyle(ctx, psSolid);
  // One row more than the steps leaves room above and below: three steps with a text height of 20
  // lie at -20, -40 and -60 in a box 80 high.
  ctx->Rectangle(x0, 0, Tronca(x0 + 2.2 * e.cx), -(n + 1) * e.cy);
  SetTextAlign(ctx, TA_LEFT);
  for (int riga = 0; riga < n; ++riga) {
    const std::int32_t i = passi[std::size_t(riga)];
    const int y = -(riga + 1) * e.cy;
    // The colour follows the step's index, not its row, so it stays the same when Scelta leaves
    // steps out.
    SetPenColor(ctx, ColorePasso(i));
    ctx->Line(Tronca(x0 + 0.1 * e.cx), y, Tronca(x0 + 0.5 * e.cx), y);
    ctx->TextOut(Tronca(x0 + 0.6 * e.cx), e.cy / 2 + y, NomePassoLegenda(i));
  }
  SetPenColor(ctx, penna);
  SetBrush(ctx, BrushColor(ctx), stile, 0);
}

void QorDisegnaRisultati::DrawLivello(ZU_Dxf* ctx, int k, double quota, int x0, std::optional<double> mostrata) {
  if (!ctx || std::isnan(quota)) return;
  UsaFontVista(ctx, 4);
  const TZURect& r = Rettangoli[std::size_t(k)];
  const int y = RoundInt(-100 * quota);
  ctx->Line(x0, y, Tronca(r.Right), y);
  const std::string testo = TestoLunghezza(mostrata.value_or(quota));
  // The text's own width is added to the frame's edge, which puts right-aligned text just outside
  // it; the alignment is not set here and must come from the caller.
  ctx->TextOut(Tronca(TextExtent(ctx, testo).cx + r.Right), y, testo);
}
