/*
 * Gives the drawings a guarded reading of the project and single-attribute changes of the canvas.
 * Sizes, counts, phases and fill styles from the model come back clamped, replaced by a default or
 * marked as missing, so that damaged data does not reach the drawing loops. The pen and brush
 * setters read the current state, change one attribute and hand the whole to SetPen or SetBrush.
 * Heights come in two forms: the dimensioned ones may be NaN, the drawn ones serve the layout.
 */
#include "drawing/Disegno_comune.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/Zu_utility.h"
#include "model/CampiDati.h"
#include "model/Conversioni.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "model/U_gestionefasi.h"

namespace {

constexpr std::int32_t kMaxFilePali = 9;
constexpr std::int32_t kMaxElementiDisegno = 10000;
// Coordinates stop short of the int32 limits: the primitives still add text
// cells and ticks to them.
constexpr std::int32_t kMaxCoordinata = 1 << 30;

// A null context, or one without a canvas, reads as a default pen, so the getters and setters
// below need no test of their own.
TPen Penna(const ZU_Dxf* ctx) { return ctx && ctx->Canvas ? ctx->Canvas->Pen() : TPen{}; }
TBrush Pennello(const ZU_Dxf* ctx) { return ctx && ctx->Canvas ? ctx->Canvas->Brush() : TBrush{}; }

}  // namespace

std::int32_t Tronca(double v) { return std::clamp(ParteIntera(v), -kMaxCoordinata, kMaxCoordinata); }

double AltezzaFuoriTerraQuotata() {
  return DatoNellaFinestra(CampiDimensioni(), Dimensioni, "Altezza fuori terra", Dimensioni.altezzaFuoriTerra);
}

double AltezzaTotaleQuotata() {
  const double L = AltezzaTotaleIncoerente() ? std::numeric_limits<double>::quiet_NaN() : Dimensioni.altezzaTotale;
  return DatoNellaFinestra(CampiDimensioni(), Dimensioni, "Altezza totale", L);
}

double PiedeQuotato() {
  return AltezzeNelleFinestre() ? Dimensioni.altezzaFuoriTerra + Dimensioni.infissione
                                : std::numeric_limits<double>::quiet_NaN();
}

double LivelloQuotato(double metri) {
  // NaN leaves before the rounding, since no integer can carry it. A level of 3.5 m comes out as
  // -350, because depth grows downwards while y points up.
  return std::isnan(metri) ? metri : double(SaturatingNeg(RoundToInt(100 * metri, 1.0)));
}

double AltezzaFuoriTerraDisegnata() { return LunghezzaDisegnabile(Dimensioni.altezzaFuoriTerra); }
double InfissioneDisegnata() { return LunghezzaDisegnabile(Dimensioni.infissione); }
double AltezzaTotaleDisegnata() { return LunghezzaDisegnabile(Dimensioni.altezzaTotale); }

bool ConMuro() { return Tipologia.muro && MuroMisurabile(Muro); }

const MURO& MuroDisegnato() {
  // Static because the method returns a reference. The other case returns the live Muro and not a
  // copy, so later changes of the model show through it.
  static const MURO nessuno{.altezza = 0, .spessoreTesta = 0, .spessoreBase = 0, .inclinazioneEsterna = 0,
                            .inclinazioneInterna = 0, .altezzaFondazione = 0, .larghezzaFondazione = 0};
  return MuroMisurabile(Muro) ? Muro : nessuno;
}

void SetPenColor(ZU_Dxf* ctx, TColor color) {
  const TPen p = Penna(ctx);
  SetPen(ctx, color, p.style, p.width, 0);
}

void SetPenStyle(ZU_Dxf* ctx, TPenStyle style) {
  const TPen p = Penna(ctx);
  SetPen(ctx, p.color, style, p.width, 0);
}

void SetPenWidth(ZU_Dxf* ctx, int width) {
  const TPen p = Penna(ctx);
  SetPen(ctx, p.color, p.style, width, 0);
}

void SetBrushColor(ZU_Dxf* ctx, TColor color) { SetBrush(ctx, color, Pennello(ctx).style, 0); }

TColor PenColor(const ZU_Dxf* ctx) { return Penna(ctx).color; }
TPenStyle PenStyle(const ZU_Dxf* ctx) { return Penna(ctx).style; }
int PenWidth(const ZU_Dxf* ctx) { return Penna(ctx).width; }
TColor BrushColor(const ZU_Dxf* ctx) { return Pennello(ctx).color; }
TBrushStyle BrushStyle(const ZU_Dxf* ctx) { return Pennello(ctx).style; }

void SetBkMode(ZU_Dxf* ctx, int mode) {
  if (ctx && ctx->Canvas) ctx->Canvas->SetBkMode(mode);
}

void SetTextAlign(ZU_Dxf* ctx, unsigned align) {
  if (ctx && ctx->Canvas) ctx->Canvas->SetTextAlign(align);
}

TSize TextExtent(ZU_Dxf* ctx, const std::string& text) {
  return ctx && ctx->Canvas ? ctx->Canvas->TextExtent(text) : TSize{};
}

const TFont* FontVista(const ZU_Dxf* ctx, int k) {
  // k counts from 1 and the vector from 0: font 3 is element 2.
  if (!ctx || k < 1 || k > int(ctx->ViewFonts.size())) return nullptr;
  return ctx->ViewFonts[std::size_t(k - 1)];
}

void UsaFontVista(ZU_Dxf* ctx, int k, int escapement) {
  if (ctx) SetCanvasFont(ctx->Canvas, escapement, FontVista(ctx, k));
}

TBrushStyle StileRiempimento(std::uint8_t stile) {
  return stile <= bsDiagCross ? TBrushStyle(stile) : bsSolid;
}

bool AnalisiPerFasi() { return Lavoro.risultati && OpzioniAnalisi.tipoAnalisi == ANALISI_FASI; }

std::optional<std::int32_t> FaseDelPasso(std::int32_t passo) {
  const PASSO_ANALISI* p = GetPasso(passo);
  if (!p) return std::nullopt;
  return p->Fase;
}

const cPolilinea* ProfiloFase(std::int32_t fase) {
  if (fase < 0 || std::size_t(fase) >= ProfiliFase.size()) return nullptr;
  return &ProfiliFase[std::size_t(fase)];
}

// A stored 0 gives 1 row, a stored 12 gives 9.
std::int32_t NumeroFileDisegno() { return std::clamp(Tipologia.nFile, 1, kMaxFilePali); }

std::int32_t ElementiDisegnabili(std::int32_t n) { return std::clamp(n, 0, kMaxElementiDisegno); }

cPoligono ParteASinistra(const cPoligono& poligono, cPoint2D a, cPoint2D b) {
  cPoligono destra;
  const cPoligono sinistra = poligono.ClipByLine(a, b, &destra);
  // A piece of fewer than three points has no area: the line missed the outline or only touched
  // it, and the whole is returned. Swapping a and b would keep the other piece.
  return sinistra.Count() > 2 && destra.Count() > 2 ? sinistra : poligono;
}

// The tolerance absorbs levels that differ only by rounding. NaN equals nothing here, not even
// NaN.
bool StessaQuota(double a, double b) { return std::fabs(a - b) < 1e-9; }

double LarghezzaModello() {
  if (ProfiloValle.Count() == 0 || ProfiloMonte.Count() == 0) return 0.0;
  // The distance is straight, so a height difference counts: from (-10, -4) to (20, 0) it is 30.3
  // m, not 30.
  return (ProfiloMonte.Last() - ProfiloValle.Get(0)).Length();
}
