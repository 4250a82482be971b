// The graphic input window's view: extents and fit, fonts, the content of
// each mode, the feedback over the frame, the mouse, wheel and keys with the
// zoom and move commands, and the pictures it gives to the outside (export,
// copy, page layout, report).

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/EsportaDisegno.h"
#include "app/U_frminputgrafico.h"
#include "drawing/Didascalie.h"
#include "drawing/DisegnoAssi.h"
#include "drawing/DisegnoCarichi.h"
#include "drawing/DisegnoPuntoni.h"
#include "drawing/DisegnoSostegni.h"
#include "drawing/DisegnoTerreno.h"
#include "drawing/Disegno_comune.h"
#include "drawing/EstensioniViste.h"
#include "drawing/ui/U_frmpreview.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_quota.h"
#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "model/CarichiCondizioni.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/LogFont.h"
#include "model/Opzioni.h"
#include "model/Puntoni.h"
#include "model/Superficie.h"
#include "model/Tipologia.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"
#include "platform/Tcanvas.h"

namespace {

// The margin of the view: this share of the wall's length on every side.
constexpr double kMargine = 0.1;
// The wall's colours.
constexpr TColor kColoreParete = 0xA0A000;
// A grid with more crossings than this, of points or of lines, would stall
// the paint and show nothing a user could tell apart: it is left out.
constexpr std::int64_t kMassimoPuntiGriglia = 100000;

// Factor from metres to drawing units. Model values such as H() and the profile vertices are in
// metres and must be multiplied by it before they meet extents or pen positions.
double S() { return ScalaDisegno; }
std::int32_t R(double v) { return RoundInt(v); }
double H() { return AltezzaFuoriTerraDisegnata(); }

// Takes the first vertex only, unlike MinimaAscissaValle, which scans them all. An empty profile
// gives 0, so LimiteSinistro then falls back to -H.
double PrimoValle() { return ProfiloValle.Count() ? ProfiloValle.Get(0).x : 0.0; }
double UltimoMonte() { return ProfiloMonte.Count() ? ProfiloMonte.Last().x : 0.0; }

// The reach of the layer boundaries drawn: the profiles, and at least H
// either side of the wall (m).
double LimiteSinistro() { return std::min(-H(), PrimoValle()); }
// With H = 4 and the last uphill vertex at 10 the limit is 10; with that vertex at 3 it is 4.
double LimiteDestro() { return std::max(H(), UltimoMonte()); }

// Starting from 0 keeps the result at or below the wall's head: a profile lying wholly above it,
// or an empty one, gives 0.
double MinimoOrdinataValle() {
  double y = 0;
  for (int i = 0; i < ProfiloValle.Count(); ++i) y = std::min(y, ProfiloValle.Get(i).y);
  return y;
}

double MinimaAscissaValle() {
  double x = 0;
  for (int i = 0; i < ProfiloValle.Count(); ++i) x = std::min(x, ProfiloValle.Get(i).x);
  return x;
}

double SpessoreStrati() {
  double t = 0;
  for (const cSUPERFICIE& s : Superfici) t += s.Spessore;
  return t;
}

// Scans every phase, not just the one shown, because DisegnaFase draws the profiles of all phases
// together.
double MinimaAscissaFasi() {
  double m = 0;
  for (const cPolilinea& p : ProfiliFase)
    for (int i = 0; i < p.Count(); ++i) m = std::min(m, p.Get(i).x);
  return m;
}

// Where the struts' far supports lie furthest downhill, from the wall (m).
double MinimaAscissaPuntoni() {
  // Without struts the result is 0, the wall itself, and the height dimension in DisegnaParatia is
  // then placed from there.
  double m = 0;
  for (const cFilePuntoni& f : FilePuntoni) m = std::min(m, f.PuntoAppoggio.x);
  return m;
}

// The rotation cursor: a three-quarter circle with an arrow head.
QCursor CursoreRotazione() {
  QPixmap p(32, 32);
  p.fill(Qt::transparent);
  {
    // The inner block ends the painter before the pixmap is handed to the cursor.
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The wide white stroke goes first and the thin black one over it, leaving a white rim that
    // keeps the cursor visible on dark drawings.
    for (const auto& [colore, larghezza] : {std::pair{Qt::white, 5.0}, std::pair{Qt::black, 2.0}}) {
      g.setPen(QPen(colore, larghezza, Qt::SolidLine, Qt::RoundCap));
      // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock: the arc
      // starts at the top and runs 270 degrees, leaving the upper right quarter open. The arrow
      // head sits on its start, (16, 6).
      g.drawArc(QRectF(6, 6, 20, 20), 90 * 16, 270 * 16);
      g.drawLine(QPointF(16, 6), QPointF(21, 2));
      g.drawLine(QPointF(16, 6), QPointF(21, 10));
    }
  }
  // The hot spot (16, 16) is the centre of the circle.
  return QCursor(p, 16, 16);
}

}  // namespace

// ---- extents, fit, fonts -------------------------------------------------------------------------

Estensioni TfrmInputGrafico::CalcolaEstensione() const {
  const double s = S();
  Estensioni e;
  // Saturating sums: a stored value past every range reaches the int32
  // edge, and the margins added to it must not overflow.
  e.ymax = SaturatingAdd(R(s * GetMaxCarichiProfilo()), 100);
  // For example, at 100 units per metre, H = 4 and a last uphill vertex at 10 m give max(1000,
  // 400) + 100 = 1100.
  e.xmax = SaturatingAdd(std::max(R(s * UltimoMonte()), R(s * H())), 100);
  e.xmin = SaturatingAdd(std::min(R(s * MinimaAscissaValle()), R(-s * H())), -100);
  // The inner max keeps the depth off INT32_MIN, whose negation would overflow.
  e.ymin = std::min(R(s * MinimoOrdinataValle()), -std::max(R(s * (H() + InfissioneDisegnata())), -INT32_MAX));
  // Every mode draws the layers, the lowest one whole.
  e.ymin = std::min(e.ymin, TruncInt(-s * SpessoreStrati() - 50));
  // The phase profiles are drawn only in this mode, so elsewhere they must not widen the view.
  if (ModoInput == MODO_FASI) e.xmin = std::min(e.xmin, R(s * MinimaAscissaFasi()));
  // Added last, so that the margin lies below whichever reaches lowest, profile, wall or layers.
  // At 100 units per metre, layers 12 m thick in all give -1250, then -1350 here.
  e.ymin = SaturatingAdd(e.ymin, -100);
  return e;
}

// Besides fitting the view, this stores the bare extents in vista.modello, which the font size,
// the grid and the page layout read. After a change of extents it must therefore run before
// CreaFont.
void TfrmInputGrafico::AdattaVista() {
  const Estensioni e = CalcolaEstensione();
  ImpostaEstensioni(vista, e, R(kMargine * AltezzaTotaleDisegnata() * S()));
  vista.modello = e;
}

void TfrmInputGrafico::AdattaFont(int forza) {
  const Estensioni& e = vista.modello;
  // Taken in 64 bits, because extents saturated at both int32 edges would overflow a 32-bit
  // difference.
  const std::int64_t lato = std::min(std::int64_t(e.xmax) - e.xmin, std::int64_t(e.ymax) - e.ymin);
  // The size follows the shorter side and is rounded up to an even number: a side of 2200 gives 44
  // * 0.5 = 22, one of 2300 gives 23 and then 24.
  int dimensione = R(double(lato / 50) * 0.5);
  if (dimensione % 2 != 0) ++dimensione;
  // A font of no height would read as a font never chosen.
  dimensione = std::max(dimensione, 2);
  fontDialogo_.height = AltezzaPunti(dimensione);
  // Each mode has its own font row, so ModoInput must be a valid mode here; DisegnaImpaginato
  // checks the one it is given for this reason.
  FONT_DISEGNO& riga = FontDisegno[FONT_DISEGNO_INPUT + std::size_t(ModoInput)];
  // Without forza only records still at height 0 are filled, so a font already chosen survives a
  // refit; with forza both are overwritten.
  for (std::size_t k : {std::size_t(2), std::size_t(0)})
    if (riga.font[k].lfHeight == 0 || forza) riga.font[k] = LogFontDaDialogo(fontDialogo_);
}

// font1 and font2 belong to the current mode's row, so this must run again whenever ModoInput
// changes, even for a single picture.
void TfrmInputGrafico::CreaFont(int forza) {
  AdattaFont(forza);
  const FONT_DISEGNO& riga = FontDisegno[FONT_DISEGNO_INPUT + std::size_t(ModoInput)];
  font1 = CreateFontFromLog(FontDaLogFont(riga.font[2], riga.colore[2]), riga.colore[2]);
  font2 = CreateFontFromLog(FontDaLogFont(riga.font[0], riga.colore[0]), riga.colore[0]);
}

// The context receives pointers to the window's own fonts, not copies, so it must not be used
// after the window is gone. The other slots are cleared.
void TfrmInputGrafico::UsaFont(ZU_Dxf& dc) {
  dc.ViewFonts = {};
  dc.ViewFonts[2] = &font1;
  dc.ViewFonts[0] = &font2;
}

// ---- the content ------------------------------------------------------------------------------------

void TfrmInputGrafico::DisegnaInput(ZU_Dxf& dc) {
  // Later items cover earlier ones: the layers go down first, then grid and surfaces, then struts,
  // wall, constraints and loads, with captions and axes on top.
  UsaFont(dc);
  if (ModoInput == MODO_FASI) {
    DisegnaFase(dc);
    // CarichiFalda is drawn as it stands. CostruisciFaldaModo must have filled it for this mode
    // and phase beforehand, as DisegnaImpaginato does for its pages.
    if (DisegnaFalda) DisegnaCarichiParatia(dc, true);
  } else {
    DrawStrati(&dc, -1);
    DisegnaGriglia(dc);
    DrawSuperfici(&dc, LimiteSinistro(), LimiteDestro());
    DisegnaPuntoni(dc);
    DisegnaParatia(dc);
    for (const VINCOLO& v : Vincoli) v.Draw(&dc, -kSpessoreParete, ModoInput == MODO_VINCOLI ? 1 : 0, 1);
    DisegnaCarichiParatia(dc, false);
    DisegnaCarichiProfilo(dc);
    if (ModoInput == MODO_STRATI && DisegnaFalda) DisegnaCarichiParatia(dc, true);
  }
  // The captions count phases and conditions from 1, the members from 0.
  const std::int32_t numero = ModoInput == MODO_FASI ? Fase + 1 : Condizione + 1;
  DrawDidascalie(&dc, &DidascalieInput, ModoInput, numero, &Impaginatore, -1);
  if (Assi && ModoInput != MODO_FASI) DrawAssi(&dc);
}

void TfrmInputGrafico::DisegnaFase(ZU_Dxf& dc) {
  // A phase index outside the list draws no content, and the profile is left untouched.
  if (Fase < 0 || std::size_t(Fase) >= ProfiliFase.size()) return;
  {
    // The drawings that read the downhill profile show the phase's excavation.
    const Ripristina<cPolilinea> valle(ProfiloValle);
    // LimiteSinistro and the ground drawing read the global ProfiloValle, so the phase's profile
    // is swapped in for this block only. Anything that needs the excavation must stay inside the
    // block, and the model's own profile is back once it ends.
    ProfiloValle = ProfiliFase[std::size_t(Fase)];
    DrawStrati(&dc, Fase);
    DisegnaGriglia(dc);
    DrawSuperfici(&dc, LimiteSinistro(), LimiteDestro());
    DisegnaParatia(dc);
    DrawParatia(&dc, kVistaInput, -1, nullptr, Fase);
    SetPen(&dc, clBlue, psDashDot, 1, 0);
    SetBkMode(&dc, TRANSPARENT);
    SetCanvasFont(dc.Canvas, 0, &font2);
    for (std::size_t f = 0; f < ProfiliFase.size(); ++f) {
      const cPolilinea& p = ProfiliFase[f];
      if (p.Count() == 0) continue;
      p.Draw(&dc, S());
      // The label counts from 1 and stands at the profile's first vertex; phases for which
      // HasScavoFase is false get a line but no number.
      if (HasScavoFase(std::int32_t(f))) dc.TextOutR(p.Get(0) * S(), std::to_string(f + 1));
    }
    SetPen(&dc, clBlack, psSolid, 0, 0);
  }
  if (Assi) DrawAssi(&dc);
}

void TfrmInputGrafico::DisegnaParatia(ZU_Dxf& dc) {
  SetCanvasFont(dc.Canvas, 0, &font1);
  const double s = S();
  SetPen(&dc, clGreen, psSolid, 0, 0);
  SetBrush(&dc, kColoreParete, bsSolid, 0);
  // The head of the wall is y = 0 and depths are negative, so the rectangle runs down through the
  // exposed height and the embedded part, to the left of x = 0.
  dc.Rectangle(0, 0, -kSpessoreParete, -R(s * (H() + InfissioneDisegnata())));
  if (Tipologia.muro) {
    SetBrush(&dc, clGray, bsSolid, 0);
    dc.Rectangle(0, 0, -kSpessoreParete, Tronca(-s * Muro.GetAltezzaTotale()));
  }
  SetBrush(&dc, clWhite, bsClear, 0);
  DrawProfiloTerreno(&dc, Marcatori ? 1 : 0);
  const double passo = OpzioniQuoteCarichi.snapCarichi;
  // A step under a centimetre (a damaged file) would never end the ticks.
  if (OpzioniQuoteCarichi.snapCarichiAttivo && passo >= 1) {
    SetPen(&dc, clGray, psSolid, 0, 0);
    const std::int32_t fondo = R(s * H());
    const int tacca = kSpessoreParete / 4;
    // Starts at 1, so the head gets no tick. With a step of 50 and fondo 200 the ticks fall at
    // -50, -100, -150 and -200, from x = -20 to -25.
    for (int k = 1; k * passo <= fondo; ++k) {
      const std::int32_t y = Tronca(-k * passo);
      dc.Line(-kSpessoreParete, y, -kSpessoreParete - tacca, y);
    }
  }
  if (OpzioniDisegno.quotaParatia) {
    SetPen(&dc, clBlack, psSolid, 0, 0);
    const cPoint2D punti[2] = {{0.0, 0.0}, {0.0, -s * H()}};
    // The dimension line stands left of the farthest strut support, so that it does not cross the
    // struts: at 100 units per metre, a support at -5 m and a distance of 40 give -500 - 80 =
    // -580.
    const int x = Tronca(s * MinimaAscissaPuntoni() - 2 * OpzioniDisegno.distQuoteVerticali);
    DrawQuota(&dc, punti, 2, 0, x, LUNG1, 2, &font1, {}, 1, s, 0, nullptr);
  }
  SetPen(&dc, clBlack, psSolid, 0, 0);
}

void TfrmInputGrafico::DisegnaGriglia(ZU_Dxf& dc) {
  const double dx = Griglia.passoX, dy = Griglia.passoY;
  // The steps are tested as "not at least the minimum", so that a NaN step is refused too; it
  // would pass a plain "less than" test.
  if (!Griglia.disegnaGriglia || !(dx >= kPassoMinimoGriglia) || !(dy >= kPassoMinimoGriglia)) return;
  const Estensioni& e = vista.modello;
  const double s = S();
  const double x0 = e.xmin / s, x1 = e.xmax / s, y0 = (e.ymin - 100.0) / s, y1 = (e.ymax + 100.0) / s;
  const auto dentro = [&](double x, double y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
  // The grid's crossings over the view, whether drawn as points or lines.
  const double ci = std::floor((x1 - x0) / dx) + 1, cj = std::floor((y1 - y0) / dy) + 1;
  // The product is compared as a double, before any cast, so a huge count cannot overflow and a
  // NaN is refused. A 30 by 20 m view at a 0.25 m step has 121 * 81 = 9801 crossings and is drawn;
  // at 0.05 m it would have 601 * 401 = 241001 and is not.
  if (!(ci * cj <= double(kMassimoPuntiGriglia))) return;
  if (Griglia.tipoGriglia == 1) {
    const std::int64_t ni = std::int64_t(ci), nj = std::int64_t(cj);
    // Half-size of a dot, from 1 to 3 units: a shorter side of 1000 gives 5, halved to 2 by
    // integer division.
    const int lato = std::clamp(int(std::min(std::int64_t(e.xmax) - e.xmin, std::int64_t(e.ymax) - e.ymin) / 200), 2, 6) / 2;
    SetPen(&dc, Griglia.coloreGriglia, psSolid, 0, 1);
    SetBrush(&dc, Griglia.coloreGriglia, bsSolid, 1);
    for (std::int64_t i = 0; i < ni; ++i)
      for (std::int64_t j = 0; j < nj; ++j) {
        const double x = x0 + double(i) * dx, y = y0 + double(j) * dy;
        if (!dentro(x, y)) continue;
        const TPoint c = cPoint2D(x, y).ToTPoint(s);
        dc.Ellipse(c.x - lato, c.y - lato, c.x + lato, c.y + lato);
      }
    // Pairs with the pen and brush set above; this branch returns early and needs its own restore.
    RestorePenBrush(&dc, 1, 1);
    return;
  }
  SetPen(&dc, Griglia.coloreGriglia, psDot, 0, 1);
  SetBrush(&dc, clWhite, bsSolid, 1);
  const std::int32_t ni = R((double(e.xmax) - e.xmin) / s / dx), nj = R((double(e.ymax) - e.ymin) / s / dy);
  // Lines are laid outwards from the wall at whole multiples of the step, both ways. The count
  // covers the full width on each side and dentro drops the excess: from -6 to 14 m at a step of
  // 1, i runs to 20 and the lines from -6 to 14 remain.
  for (std::int32_t i = 0; i <= ni; ++i)
    for (double x : {i * dx, -i * dx}) {
      if (i == 0 && x < 0) continue;
      if (dentro(x, y0)) dc.LineR({x, y0}, {x, y1}, s);
    }
  for (std::int32_t j = 0; j <= nj; ++j)
    for (double y : {j * dy, -j * dy}) {
      if (j == 0 && y < 0) continue;
      if (dentro(x0, y)) dc.LineR({x0, y}, {x1, y}, s);
    }
  RestorePenBrush(&dc, 1, 1);
}

void TfrmInputGrafico::DisegnaCarichiParatia(ZU_Dxf& dc, bool falda) {
  const std::int32_t testo = OpzioniQuoteCarichi.quotaCarichiInput;
  // The values are written on a clear background, whatever was drawn before.
  SetBrush(&dc, clWhite, bsClear, 0);
  // Water loads belong to no load condition, so the whole list is drawn without the filter used
  // below.
  if (falda) {
    for (CARICO& c : CarichiFalda) c.DrawDistribuito(&dc, testo, -2);
    return;
  }
  double larghezza = 0;
  bool distribuiti = false;
  for (CARICO& c : CarichiParatia) {
    if (c.condizione != Condizione) continue;
    if (c.tipo == CARICO_DISTRIBUITO) {
      // Keeps the largest width returned by the loads of this condition, which the drawing of the
      // resultant then receives.
      larghezza = std::max(larghezza, c.DrawDistribuito(&dc, testo, 0));
      distribuiti = true;
    } else {
      c.DrawConcentrato(&dc, 0, testo, ModoInput == MODO_CARICHI ? 0 : 2);
    }
  }
  // The resultant needs at least one distributed load in this condition, and follows the same
  // switch as the load values.
  if (distribuiti && testo) {
    Lista<int> condizioni;
    condizioni.Add(Condizione);
    DrawRisultanteCarichi(&dc, &condizioni, larghezza, 1, nullptr);
  }
}

void TfrmInputGrafico::DisegnaCarichiProfilo(ZU_Dxf& dc) {
  for (const CARICO& c : CarichiProfilo) {
    if (c.condizione != Condizione) continue;
    // The drawing puts a concentrated load on the ground: a copy, so that a
    // paint never changes the model.
    CARICO copia = c;
    DrawCarico(&dc, &copia, 0, ModoInput == MODO_CARPROF ? 0 : 2);
  }
}

void TfrmInputGrafico::DisegnaPuntoni(ZU_Dxf& dc) {
  // DrawFilaPuntoni takes this position in metres, so the wall's thickness is divided by the
  // scale: 20 units at 100 per metre become -0.2.
  for (int i = 0; i < int(FilePuntoni.size()); ++i) DrawFilaPuntoni(&dc, -kSpessoreParete / S(), i, nullptr, 0);
}

void TfrmInputGrafico::DisegnaSuperficie(ZU_Dxf* dc, const cSUPERFICIE& s, bool evidenzia) {
  if (ModoInput != MODO_STRATI) return;
  // Without a context nothing is drawn now: a closure is stored and Overlay calls it at each
  // repaint, coming back here with a real context. It holds a copy of the surface, since the
  // caller's may have changed or gone by then. The mode is tested again at each call, so the line
  // vanishes outside the layers mode.
  if (!dc) {
    const cSUPERFICIE copia = s;
    Evidenzia([this, copia, evidenzia](ZU_Dxf& d) { DisegnaSuperficie(&d, copia, evidenzia); });
    return;
  }
  const double xL = LimiteSinistro(), xR = LimiteDestro();
  SetPen(dc, evidenzia ? clRed : clGray, psSolid, 0, 1);
  for (int lato : {LATO_MONTE, LATO_VALLE}) {
    // A surface marked as uphill only has no downhill line to draw.
    if (lato == LATO_VALLE && s.SoloMonte == 1) continue;
    cPoint2D a = s.GetPuntoIniziale(lato), b = s.GetPuntoFinale(lato);
    // An end beyond the limit moves to it and takes the surface's own level there, so the line
    // keeps its slope: with the limit at 10, an end at x = 50 becomes (10, level at 10).
    if (a.x < xL) a = {xL, s.GetQuota(xL)};
    if (b.x > xR) b = {xR, s.GetQuota(xR)};
    dc->LineR(a, b, S());
  }
  RestorePenBrush(dc, 0, 1);
}

void TfrmInputGrafico::DisegnaSuperficie(int indice, bool evidenzia) {
  // An index out of range leaves the present highlight as it is; only a valid one can set or clear
  // it.
  if (indice < 0 || indice >= Superfici.Count()) return;
  if (evidenzia)
    DisegnaSuperficie(nullptr, Superfici[indice], true);
  else
    Evidenzia({});
}

// The drawing's own mode and step, whatever the window shows; its water
// loads are built for it and the window's put back, so that a page drawn
// changes nothing the window shows.
void TfrmInputGrafico::DisegnaImpaginato(ZU_Dxf& ctx, const DisegnoImpaginato& d) {
  {
    // These guards restore the window's state when the block ends, so everything that depends on
    // the borrowed mode and step must happen inside it.
    const Ripristina<std::int32_t> modo(ModoInput), condizione(Condizione), fase(Fase);
    const Ripristina<Lista<CARICO>> falda(CarichiFalda);
    if (d.vista >= 0 && d.vista < NUMERO_MODI) ModoInput = d.vista;
    // Must follow the change of mode, which decides whether the step is a phase or a condition. A
    // negative step keeps the window's own.
    if (d.passo >= 0) (ModoInput == MODO_FASI ? Fase : Condizione) = d.passo;
    CostruisciFaldaModo();
    CreaFont(0);
    DisegnaInput(ctx);
  }
  // The fonts are not among the values put back by the guards. They are rebuilt after the block,
  // when ModoInput is the window's mode again.
  CreaFont(0);
}

// ---- feedback over the frame ----------------------------------------------------------------------

void TfrmInputGrafico::Evidenzia(std::function<void(ZU_Dxf&)> disegno) {
  // There is one highlight at a time: a new one replaces the last, and an empty function removes
  // it. Only a repaint is asked for; the drawing happens in Overlay.
  evidenziato_ = std::move(disegno);
  Superficie()->update();
}

void TfrmInputGrafico::Trascinamento(std::function<void(ZU_Dxf&)> disegno) {
  trascinamento_ = std::move(disegno);
  Superficie()->update();
}

void TfrmInputGrafico::AggiornaTrascinamento() { Superficie()->update(); }

void TfrmInputGrafico::Overlay(TCanvas& canvas) {
  if (!evidenziato_ && !trascinamento_) return;
  ZU_Dxf dc(&canvas);
  UsaFont(dc);
  // The highlight comes first, so that the drag inverts over it.
  if (evidenziato_) evidenziato_(dc);
  if (trascinamento_) trascinamento_(dc);
  // A drag may leave the canvas in an inverting mode, which would spoil whatever is painted next.
  canvas.SetROP2(R2_COPYPEN);
}

void TfrmInputGrafico::ImpostaCursore(int cursore) {
  switch (cursore) {
    case 1:
      Superficie()->setCursor(Qt::ClosedHandCursor);
      break;
    case 2:
      Superficie()->setCursor(CursoreRotazione());
      break;
    default:
      Comandi().CursoreVista();
      break;
  }
}

// ---- mouse, wheel, keys ----------------------------------------------------------------------------

TPoint TfrmInputGrafico::Logico(QPoint device) const { return Superficie()->DaDispositivo(device); }


bool TfrmInputGrafico::FormKeyDown(int key, Qt::KeyboardModifiers mods) {
  // The view commands get the key first; what they do not take is handled here, and false is
  // returned for keys not used.
  if (Comandi().Tasto(key, mods)) return true;
  // Page Up and Page Down step only while the stepping button is visible, so the keys follow the
  // same rule as the bar.
  const bool passi = btprec->isVisible();
  switch (key) {
    case Qt::Key_PageUp:
      if (!passi) return false;
      btprecClick();
      return true;
    case Qt::Key_PageDown:
      if (!passi) return false;
      btsuccClick();
      return true;
    case Qt::Key_Insert:
    case Qt::Key_C:
      // Ctrl+C and Ctrl+Ins both copy; without Ctrl the keys are left to others.
      if (!(mods & Qt::ControlModifier)) return false;
      CopiaImmagine();
      return true;
    default:
      return false;
  }
}

// ---- press, move, release ------------------------------------------------------------------------

void TfrmInputGrafico::FormMouseDown(Qt::MouseButton button, bool, QPoint device) {
  // An active zoom or pan takes the press before the menu and the editing engine can see it.
  if (Comandi().Premi(button, device)) return;
  if (button == Qt::RightButton) {
    // The menu's entries must match the present mode and model before it opens.
    AggiornaAbilitazioni();
    PopupMenu1->popup(Superficie()->mapToGlobal(device));
    return;
  }
  const TPoint p = Logico(device);
  MouseDownInput(*this, button, p.x, p.y);
}

void TfrmInputGrafico::FormMouseMove(QPoint device) {
  const TPoint p = Logico(device);
  // The co-ordinates are updated before the view commands are asked, so they follow the pointer
  // during a pan or zoom too. An x of 250 at 100 units per metre is passed on as 2.5 m.
  Panel1->setText(QString::fromStdString("X = " + FormatInUnit(p.x / S(), LUNG1, 2) + ";  Y = " +
                                         FormatInUnit(p.y / S(), LUNG1, 2)));
  if (!Comandi().Muovi(device)) MouseMoveInput(*this, p.x, p.y);
}

void TfrmInputGrafico::FormMouseUp(Qt::MouseButton button, QPoint device) {
  // The view's own drag is closed first. The engine hears of a release only for an edit begun by a
  // press and ended with the left button.
  if (Comandi().Rilascia(device) || !sel.trascina || button != Qt::LeftButton) return;
  // Cleared before the engine runs, so that whatever it calls already finds no drag in progress.
  sel.trascina = 0;
  const TPoint p = Logico(device);
  MouseUpInput(*this, p.x, p.y);
}

void TfrmInputGrafico::Annulla() {
  // Either kind of drag may be under way when the mouse is lost, so both are told to cancel.
  Comandi().Annulla();
  AnnullaTrascinamentoInput(*this);
}

// ---- pictures -----------------------------------------------------------------------------------------

void TfrmInputGrafico::EsportaDisegno() { EsportaVista(*Superficie(), true); }

bool TfrmInputGrafico::SalvaDisegno(const std::string& path, std::string* errore) {
  return SalvaVista(*Superficie(), path, errore, true);
}

void TfrmInputGrafico::CopiaImmagine() { CopiaVista(*Superficie()); }

void TfrmInputGrafico::Impaginadisegno1Click() {
  const Estensioni& e = vista.modello;
  VistaFigura figura;
  figura.vista = ModoInput;
  figura.passo = ModoInput == MODO_FASI ? Fase : Condizione;
  // The page takes the whole model extents, not the part zoomed into. The rectangle's order is
  // left, top, right, bottom, so ymax comes before ymin.
  ImpaginaVista(impaginatore, figura, TZURect(e.xmin, e.ymax, e.xmax, e.ymin));
}

void TfrmInputGrafico::ToolButton2Click() {
  // An empty layout first receives the drawing shown, so that the preview has something to
  // present.
  if (impaginatore.nDisegni() == 0) Impaginadisegno1Click();
  // The report's view slot is kept across the preview call and written back after it.
  const std::int32_t numero = NumeroVista;
  ApriAnteprima(this, this, nullptr, &impaginatore);
  NumeroVista = numero;
  Ridisegna();
}

void TfrmInputGrafico::LeggiVista(std::int32_t& numeroVista, std::int32_t& condizione) const {
  numeroVista = NumeroVista;
  condizione = Condizione;
}

void TfrmInputGrafico::ImpostaVista(std::int32_t numeroVista, std::int32_t condizione) {
  NumeroVista = numeroVista;
  // A negative condition means keep the one shown.
  if (condizione >= 0) Condizione = condizione;
  // The fit comes before the fonts because their automatic size is taken from the extents it
  // stores.
  if (vista.autoFit) AdattaVista();
  CreaFont(0);
  Ridisegna();
}

bool TfrmInputGrafico::VistaInJpeg(std::vector<std::uint8_t>& jpeg, int& larghezza, int& altezza,
                                   std::optional<TColor> sfondo) {
  return VistaJpeg(*Superficie(), jpeg, larghezza, altezza, sfondo);
}
