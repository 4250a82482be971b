/*
 * Puts the model drawings together and sends them to a recording, a picture or a DXF file. A
 * Disegno is a closure over a view, and the same closure can go to any of the three. For a picture
 * it is run more than once: first on recordings to find its extent, then on the real canvas with a
 * mapping fitted to that extent. The drawings read the global model, and Registrazione also sets
 * the global output mode for as long as it lives.
 */
#include "tests/drawing/VisteProva.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <utility>

#include "drawing/DisegnoAssi.h"
#include "drawing/DisegnoCarichi.h"
#include "drawing/DisegnoCunei.h"
#include "drawing/DisegnoLegende.h"
#include "drawing/DisegnoPianta.h"
#include "drawing/DisegnoPuntoni.h"
#include "drawing/DisegnoSostegni.h"
#include "drawing/DisegnoTerreno.h"
#include "drawing/Disegno_comune.h"
#include "foundation/Zu_utility.h"
#include "model/CampiDati.h"
#include "model/CarichiCondizioni.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/OpzioniAnalisi.h"
#include "model/Puntoni.h"
#include "model/RisultatiPassi.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"
#include "platform/qt/TQtCanvas.h"

namespace viste_prova {

namespace {

// The loads of a step as the graphics window selects them: the ground and
// wall loads of the step's phase with its factors, and the diagrams of the
// distributed ground loads of each side.
struct CarichiPasso {
  CarichiFattori profilo, paratia;
  LPointR diagramma[2];

  // A step that does not exist leaves the load lists and diagrams as they were default-made.
  // Otherwise the loads are gathered first, since both diagrams are computed from `profilo`.
  explicit CarichiPasso(int passo) {
    const PASSO_ANALISI* p = GetPasso(passo);
    if (!p) return;
    if (RisultatiAnalisi.TipoAnalisi == ANALISI_FASI) {
      GetCarichiProfiloFase(profilo, passo, p->Fase, -1);
      GetCarichiParatiaFase(paratia, passo, p->Fase, -1);
    } else {
      GetCarichiProfiloCombinazione(profilo, passo, -1);
      GetCarichiParatiaCombinazione(paratia, passo, -1);
    }
    diagramma[0] = GetDiagrammaCarichiParatia(profilo, 0);
    diagramma[1] = GetDiagrammaCarichiParatia(profilo, 1);
  }

  void Disegna(ZU_Dxf& ctx, int soloProfilo, int passo, double x0) {
    DrawCarichi(&ctx, &diagramma[0], 0, &paratia, &profilo, soloProfilo, passo, x0);
    DrawCarichi(&ctx, &diagramma[1], 1, &paratia, &profilo, soloProfilo, -1, x0);
  }
};

// Without results the step is replaced by -1 and no loads are drawn. DrawParatia has to come
// before the loads because it fills `destra`, the x they start from.
void Profilo(ZU_Dxf& ctx, int passo) {
  const bool risultati = Lavoro.risultati;
  DrawTerreno(&ctx, risultati ? passo : -1, 1, nullptr, nullptr);
  double destra = 0;
  DrawParatia(&ctx, kProfilo, risultati ? passo : -1, &destra, -1);
  if (risultati) CarichiPasso(passo).Disegna(ctx, 0, passo, destra);
}

// The wall of the input window: a band 20 units wide on the excavation side.
void PareteInput(ZU_Dxf& ctx) {
  SetPen(&ctx, clGreen, psSolid, 0, 0);
  SetBrush(&ctx, 0xA0A000, bsSolid, 0);
  const double lunghezza = LunghezzaDisegnabile(Dimensioni.altezzaTotale);
  // The depth is negative because y grows upwards: at 100 units per metre, 8 m gives -800.
  // SaturatingNeg covers the least whole number, which has no opposite.
  ctx.Rectangle(0, 0, -20, SaturatingNeg(RoundToInt(ScalaDisegno * lunghezza, 1.0)));
}

// The first loop draws the wall loads of the condition and keeps the greatest width. The resultant
// is placed by that width, so it comes afterwards and is left out when the width stays 0.
void CarichiCondizione(ZU_Dxf& ctx, int condizione) {
  double larghezza = 0;
  for (CARICO& c : CarichiParatia)
    if (c.condizione == condizione) larghezza = std::max(larghezza, c.Draw(&ctx, 1, 0, 0));
  Lista<int> condizioni;
  condizioni.Add(condizione);
  if (larghezza > 0) DrawRisultanteCarichi(&ctx, &condizioni, larghezza, 1, nullptr);
  for (CARICO& c : CarichiProfilo)
    if (c.condizione == condizione) DrawCarico(&ctx, &c, 0, 0);
}

void InputModello(ZU_Dxf& ctx, int condizione) {
  DrawStrati(&ctx, -1);
  // The surfaces reach at least the wall's free height to each side, and further if the ground
  // profile does. With 5 m of free height, a first point at -3 gives -5 and one at -12 gives -12.
  // An empty profile gives 0.
  const double xL = ProfiloValle.Count() ? std::min(-Dimensioni.altezzaFuoriTerra, ProfiloValle.Get(0).x) : 0.0;
  const double xR = ProfiloMonte.Count() ? std::max(Dimensioni.altezzaFuoriTerra, ProfiloMonte.Last().x) : 0.0;
  DrawSuperfici(&ctx, xL, xR);
  // Dividing by the scale turns the 20 units of the wall band into metres, so the struts start at
  // its excavation face. The restraints below take the same -20 in drawing units.
  for (std::size_t i = 0; i < FilePuntoni.size(); ++i) DrawFilaPuntoni(&ctx, -20 / ScalaDisegno, int(i), nullptr, 0);
  PareteInput(ctx);
  DrawProfiloTerreno(&ctx, 1);
  for (const VINCOLO& v : Vincoli) v.Draw(&ctx, -20, 0, 1);
  CarichiCondizione(ctx, condizione);
  DrawAssi(&ctx);
}

void InputFase(ZU_Dxf& ctx, int fase) {
  {
    const cPolilinea valle = ProfiloValle;
    // The ground drawing reads the global profile, so the phase's own is put in its place for the
    // time being. A phase outside the list keeps the current one.
    if (fase >= 0 && std::size_t(fase) < ProfiliFase.size()) ProfiloValle = ProfiliFase[std::size_t(fase)];
    DrawStrati(&ctx, fase);
    PareteInput(ctx);
    DrawParatia(&ctx, kVistaInput, fase, nullptr, fase);
    SetPen(&ctx, clBlue, psDashDot, 1, 0);
    for (int f = 0; f < int(ProfiliFase.size()); ++f) DrawProfiloFase(&ctx, f, f == fase ? 1 : 0);
    SetPen(&ctx, clBlack, psSolid, 0, 0);
    // The model gets its profile back before the axes are drawn and before the next drawing reads
    // it.
    ProfiloValle = valle;
  }
  DrawAssi(&ctx);
}

// Widens the extent by whatever the call covers. Text is only estimated: five bytes at height 20
// take 5 x 20 x 3 / 5 = 60 across.
void Ingombro(const TCanvasCall& c, TPoint& minimo, TPoint& massimo) {
  auto prendi = [&](TPoint p) {
    minimo = {std::min(minimo.x, p.x), std::min(minimo.y, p.y)};
    massimo = {std::max(massimo.x, p.x), std::max(massimo.y, p.y)};
  };
  for (const TPoint& p : c.points) prendi(p);
  if (c.kind == TCanvasCall::Text) {
    // The cell of an upright text, from its reference point by its alignment.
    const int w = int(c.text.size()) * std::abs(c.deviceFontHeight) * 3 / 5;
    // The height is added both above and below the reference point, because the vertical alignment
    // is not looked at.
    const int h = std::abs(c.deviceFontHeight) * 3 / 2;
    const int x = (c.textAlign & TA_HORZ_MASK) == TA_RIGHT ? c.reference.x - w : c.reference.x;
    prendi({x, c.reference.y - h});
    prendi({x + w, c.reference.y + h});
  }
  if (c.kind == TCanvasCall::Ellipse || c.kind == TCanvasCall::Rectangle) {
    prendi({c.box.left, c.box.top});
    prendi({c.box.right, c.box.bottom});
  }
}

}  // namespace

FontViste::FontViste(int altezza) {
  // Whole-number division rounds down: 24 gives 24, 19, 19 and 14.
  const int altezze[4] = {altezza, altezza * 4 / 5, altezza * 4 / 5, altezza * 3 / 5};
  for (int k = 0; k < 4; ++k) {
    font[std::size_t(k)].name = "Arial";
    // A negative height asks for the character height rather than the cell's. The least value of 1
    // keeps a tiny drawing from asking for 0, which would mean a default size.
    font[std::size_t(k)].height = -std::max(altezze[k], 1);
  }
  font[2].color = RGB(0, 0, 128);
}

// The context keeps pointers into this object, so it must outlive the drawing, and a copy of it
// has to be assigned anew.
void FontViste::Assegna(ZU_Dxf& ctx) {
  for (std::size_t k = 0; k < 4; ++k) ctx.ViewFonts[k] = &font[k];
}

void DisegnaVista(ZU_Dxf& ctx, int vista, int passo) {
  switch (vista) {
    case kProfilo:
      Profilo(ctx, passo);
      break;
    case kSezione:
      DrawParatia(&ctx, kSezione, -1, nullptr, -1);
      if (OpzioniDisegno.attivaQuotature) DrawLegendaFile(&ctx);
      break;
    case kPianta:
      DrawPianta(&ctx);
      break;
    case kCunei:
      UsaFontVista(&ctx, 1);
      DrawCunei(&ctx, passo);
      // The wedge view needs some step for its loads, so -1 falls back to the first one.
      CarichiPasso(std::max(passo, 0)).Disegna(ctx, 1, -1, 0);
      break;
    case kAncoraggio:
      DrawTerreno(&ctx, -1, 1, nullptr, nullptr);
      DrawParatia(&ctx, kAncoraggio, -1, nullptr, -1);
      DrawTiranti(&ctx);
      break;
    default:
      break;
  }
}

void DisegnaInput(ZU_Dxf& ctx, int modo, int fase, int condizione) {
  if (modo == 5)
    InputFase(ctx, fase);
  else
    InputModello(ctx, condizione);
}

Disegno Vista(int vista, int passo) {
  // Captured by value, so the closure can be run after this call has returned.
  return [=](ZU_Dxf& ctx) { DisegnaVista(ctx, vista, passo); };
}

Disegno DettaglioFase(int fase) {
  return [=](ZU_Dxf& ctx) { DrawDettaglioProfilo(&ctx, fase); };
}

Disegno Input(int modo, int fase) {
  return [=](ZU_Dxf& ctx) { DisegnaInput(ctx, modo, fase); };
}

// The current output mode is saved while the members are set up, before the body changes it.
// Recordings that overlap must end in reverse order for the right mode to come back.
Registrazione::Registrazione(int modo, int fontVista, TTextMeasurer misura)
    : canvas({}, std::move(misura)), font(fontVista), modo_(OutputMode) {
  OutputMode = modo;
  font.Assegna(ctx);
}

Registrazione::~Registrazione() { OutputMode = modo_; }

std::vector<TCanvasCall> Registrazione::Di(TCanvasCall::Kind kind) const {
  std::vector<TCanvasCall> out;
  for (const TCanvasCall& c : canvas.Calls())
    if (c.kind == kind) out.push_back(c);
  return out;
}

std::vector<std::string> Registrazione::Testi() const {
  std::vector<std::string> out;
  for (const TCanvasCall& c : Di(TCanvasCall::Text)) out.push_back(c.text);
  return out;
}

// Calls are added to those already recorded, so a second drawing on the same recording does not
// replace the first.
Registrazione& Registra(Registrazione& r, const Disegno& d) {
  d(r.ctx);
  return r;
}

QPoint Immagine::Pixel(double x, double y) const {
  // From metres to drawing units, then through the mapping that Disegna stored; on an Immagine not
  // made there the result means nothing.
  const TPoint p = mapping.LPtoDP(cPoint2D(x, y).ToTPoint(ScalaDisegno));
  return {p.x, p.y};
}

TColor Immagine::Colore(double x, double y) const {
  const QRgb c = image.pixel(Pixel(x, y));
  // QRgb and TColor hold red and blue in opposite places, hence the rebuilding by component.
  return RGB(qRed(c), qGreen(c), qBlue(c));
}

namespace {

// It starts inside out, so the first point sets both corners. If it is still inside out at the end
// nothing was drawn, and Misura returns zeros.
struct Estensione {
  TPoint minimo{INT_MAX, INT_MAX};
  TPoint massimo{INT_MIN, INT_MIN};
};

Estensione Misura(const Disegno& d, int fontVista, bool testi) {
  Estensione e;
  Registrazione r(0, fontVista);
  d(r.ctx);
  for (const TCanvasCall& c : r.canvas.Calls())
    if (testi || c.kind != TCanvasCall::Text) Ingombro(c, e.minimo, e.massimo);
  if (e.minimo.x > e.massimo.x) e.minimo = e.massimo = {};
  return e;
}

}  // namespace

Immagine Disegna(const Disegno& d, int larghezza, int altezza, int fontVista) {
  if (fontVista <= 0) {
    // Text about a fifty-fifth of the drawing, as a window fits its fonts.
    const Estensione forme = Misura(d, 24, false);
    // Texts are left out of this first measure because their size depends on the font still to be
    // chosen. Shapes 1100 by 550 units give 1100 / 55 = 20.
    fontVista = std::max(forme.massimo.x - forme.minimo.x, forme.massimo.y - forme.minimo.y) / 55;
  }
  const Estensione e = Misura(d, fontVista, true);
  // The margin is 15 % in total, about half on each side. The least value of 1 keeps an empty or
  // flat drawing from giving the mapping a zero extent.
  const int w = std::max(RoundToInt((e.massimo.x - e.minimo.x) * 1.15, 1.0), 1);
  const int h = std::max(RoundToInt((e.massimo.y - e.minimo.y) * 1.15, 1.0), 1);
  Immagine out;
  out.image = QImage(larghezza, altezza, QImage::Format_RGB32);
  out.image.fill(Qt::white);
  {
    // The block ends the canvas's life before the image is returned, so nothing is still painting
    // on it.
    TQtCanvas canvas(out.image);
    TMapping& m = canvas.Mapping();
    m.SetMapMode(MM_ISOTROPIC);
    // In isotropic mode the window extent must be set before the viewport's, which is then shrunk
    // to keep both scales equal. The negative viewport height turns y upwards, and the two origins
    // bring the drawing's middle to the picture's.
    m.SetWindowExt(w, h);
    m.SetViewportExt(larghezza, -altezza);
    m.SetWindowOrg((e.minimo.x + e.massimo.x) / 2, (e.minimo.y + e.massimo.y) / 2);
    m.SetViewportOrg(larghezza / 2, altezza / 2);
    ZU_Dxf ctx(&canvas);
    FontViste font(fontVista);
    font.Assegna(ctx);
    d(ctx);
    // `m` refers into the canvas, so the mapping is copied while that still exists.
    out.mapping = m;
  }
  return out;
}

Immagine Fotografa(const Disegno& d, const std::string& nome, int larghezza, int altezza) {
  // The 0 asks Disegna to fit the font size to the drawing.
  Immagine i = Disegna(d, larghezza, altezza, 0);
  // Beside the test program, in the build tree, wherever it is run from.
  i.image.save(QCoreApplication::applicationDirPath() + "/" + QString::fromStdString(nome) + ".png");
  return i;
}

bool EsportaDxf(const Disegno& d, const std::string& path) {
  Registrazione r(2);
  if (!r.ctx.OpenDxf(path)) return false;
  d(r.ctx);
  // The export counts as written only if closing the file succeeds too.
  return r.ctx.CloseDxf();
}

}  // namespace viste_prova
