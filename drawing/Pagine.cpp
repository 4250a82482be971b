/*
 * Lays drawings out on pages and puts the pages on a canvas. A page is first mapped onto the
 * device, then its captions are written, then each of its drawings is drawn by its owner with the
 * viewport origin moved to the drawing's place. The mapping must stand before
 * DisegnaDisegniPagina, which converts the origins through it. The output mode is a global, so
 * printing changes it just for a scope.
 */
#include "drawing/Pagine.h"

#include <cmath>

#include "drawing/Disegno_comune.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_utility.h"
#include "model/Impaginatore.h"
#include "model/LogFont.h"

namespace {

// Drawing units per metre of model: a page unit is a drawing unit.
constexpr double kScalaDisegno = 100;
// Ticks every half centimetre of paper, that is every 5 mm.
constexpr int kMmPerTacca = 5;
constexpr int kFrazioneTacca = 120;
// The insert mode that refuses a view and step already laid out.
constexpr std::int32_t kNonInserireSePresente = 2;

TPoint PuntoOrigine(const cPoint2D& o, OrigineDisegno origine) {
  if (origine == OrigineDisegno::Arrotondata) return o.ToTPoint(1);
  return {Tronca(o.x), Tronca(o.y)};
}

// A page caption as the printer writes it: plain text at its anchor.
void ScriviDidascalia(TCanvas& canvas, const DIDASCALIA& d) {
  const TFont font = CreateFontFromLog(FontDaLogFont(d.logFont, d.colore), d.colore);
  // The angle changes sign and is multiplied by ten, so 90 is passed as -900.
  SetCanvasFont(&canvas, -10 * d.angolo, &font);
  canvas.TextOut(Tronca(d.rettangolo.Left), Tronca(d.rettangolo.Top), d.testo);
}

// The page's captions before its drawings: text at its top-left corner on a
// clear background, as the preview shows them.
void ScriviDidascalie(TCanvas& canvas, const IMPAGINATORE& layout, int page) {
  canvas.SetTextAlign(TA_LEFT | TA_TOP);
  canvas.SetBkMode(TRANSPARENT);
  for (const DIDASCALIA& d : layout.didascalie)
    if (d.vista == page) ScriviDidascalia(canvas, d);
}

void MappaFoglio(TCanvas& canvas, const IMPAGINATORE& layout) {
  const int W = RoundToInt(canvas.GetDeviceCaps(HORZSIZE) * 0.1 * layout.scala, 1.0);
  const int H = RoundToInt(canvas.GetDeviceCaps(VERTSIZE) * 0.1 * layout.scala, 1.0);
  MappaPagina(canvas.Mapping(), W, H, canvas.GetDeviceCaps(HORZRES), canvas.GetDeviceCaps(VERTRES));
}

}  // namespace

bool ImpaginaVista(IMPAGINATORE& layout, const VistaFigura& figura, const TZURect& estensione) {
  if (layout.modoInserimento == kNonInserireSePresente && layout.FindVista(figura.vista, figura.passo) >= 0) {
    MsgOk("Disegno già inserito", "");
    return false;
  }
  DisegnoImpaginato d;
  // Assigns just the VistaFigura part; page and origin keep the defaults of DisegnoImpaginato.
  static_cast<VistaFigura&>(d) = figura;
  d.cornice = estensione;
  layout.AddDisegno(d);
  return true;
}

ModoUscitaTemporaneo::ModoUscitaTemporaneo(std::int32_t modo) : prima_(OutputMode) { OutputMode = modo; }
ModoUscitaTemporaneo::~ModoUscitaTemporaneo() { OutputMode = prima_; }

int LatoPagina(int mm, double scala) {
  // The two scale factors cancel, a page unit being a drawing unit: 297 mm at scale 50 gives 1485.
  return int(std::trunc(RoundToInt(mm * 0.1 * scala, 1.0) * kScalaDisegno / kScalaDisegno));
}

void MappaPagina(TMapping& mapping, int W, int H, int larghezza, int altezza) {
  mapping.SetMapMode(MM_ISOTROPIC);
  mapping.SetWindowOrg(0, 0);
  // In isotropic mode the window extent has to come before the viewport extent, which is fitted to
  // it; the negative height turns y up.
  mapping.SetWindowExt(W, H);
  mapping.SetViewportExt(larghezza, -altezza);
  mapping.SetViewportOrg(0, 0);
}

void DisegnaTacche(ZU_Dxf& ctx, int W, int H, int horzMm, int vertMm, double scala) {
  SetPen(&ctx, clBlack, psSolid, 0, 0);
  // Even ticks fall on whole centimetres: with W at 2400 they are 20 units long, the odd ones 10.
  const auto lunghezza = [W](int i) { return i % 2 == 0 ? W / kFrazioneTacca : W / kFrazioneTacca / 2; };
  for (int i = 0; i <= vertMm / kMmPerTacca; ++i) {
    // Computed from i each time rather than summed, so truncation never costs a whole unit: at
    // scale 25 the first tick lies at -12.
    const int y = int(std::trunc(-i * scala * 0.5));
    const int L = lunghezza(i);
    ctx.Line(0, y, L, y);
    ctx.Line(W, y, W - L, y);
  }
  for (int i = 0; i <= horzMm / kMmPerTacca; ++i) {
    const int x = int(std::trunc(i * scala * 0.5));
    const int L = lunghezza(i);
    ctx.Line(x, 0, x, -L);
    ctx.Line(x, -H, x, L - H);
  }
}

int DisegnaDisegniPagina(ZU_Dxf& ctx, const IMPAGINATORE& layout, int page, TProprietarioDisegni& owner,
                         OrigineDisegno origine) {
  if (!ctx.Canvas) return 0;
  TMapping& mapping = ctx.Canvas->Mapping();
  int disegnati = 0;
  for (const DisegnoImpaginato& d : layout.disegni) {
    if (d.pagina != page) continue;
    // LPtoDP must run with the viewport origin at zero, or an offset left there would be added to
    // the drawing's place.
    mapping.SetViewportOrg(0, 0);
    const TPoint o = mapping.LPtoDP(PuntoOrigine(d.origine, origine));
    mapping.SetViewportOrg(o.x, o.y);
    owner.DisegnaImpaginato(ctx, d);
    mapping.SetViewportOrg(0, 0);
    ++disegnati;
  }
  return disegnati;
}

bool StampaPagine(const IMPAGINATORE& layout, int prima, int ultima, TProprietarioDisegni& owner,
                  TFogliStampa& fogli) {
  for (int p = prima; p <= ultima; ++p) {
    TCanvas& canvas = fogli.Tela();
    MappaFoglio(canvas, layout);
    ScriviDidascalie(canvas, layout, p);
    int disegnati = 0;
    {
      const ModoUscitaTemporaneo modo(kModoStampante);
      ZU_Dxf ctx(&canvas);
      disegnati = DisegnaDisegniPagina(ctx, layout, p, owner, OrigineDisegno::Arrotondata);
    }
    // The last page asks for no further sheet. With 2, 0 and 1 drawings on three pages the sheet
    // changes once, after the first, and the captions of the second land on the sheet of the
    // third.
    if (p < ultima && disegnati > 0 && !fogli.NuovoFoglio()) return false;
  }
  return true;
}
