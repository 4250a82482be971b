/*
 * Small helpers that the drawing routines call while they draw: access to view positions held in
 * the model, label text, the current layer, a disc and a scoped save of the canvas state.
 * Positions and layer are shared globals, so a change made through these helpers is seen by every
 * later drawing step.
 */
#include "drawing/DisegnaArmature_comune.h"

#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "model/OpzioniSLE.h"

// Returned by reference because callers also write through it: X0() stores 0 here when the
// elevation was never placed.
double& XParatia() { return VistaArmature.QuotaSezioneMuro; }
double& XDiagrammi() { return VistaArmature.QuotaSezioneParatia; }

// The project stores -1e20; anything that far out was never placed.
bool NonPiazzata(double x) { return x < -1e19; }

void LayerArmatura(int layer) {
  if (OutputMode == 2) CurrentLayer = layer;
}

std::string TestoFerri(double n, double diametro) {
  return FormatInUnit(n, UDIM, 0) + "f" + FormatInUnit(diametro, LUNG3, 0);
}

std::string TestoStaffe(double diametro, double passo) {
  std::string testo = "f";
  testo += FormatInUnit(diametro, LUNG3, 0);
  testo += '/';
  testo += FormatInUnit(passo, LUNG2, 0);
  return testo;
}

void Disco(ZU_Dxf* ctx, cPoint2D c, double r) {
  // Rounding acts on the corners, not the radius: centre 10 with r 0.8 spans 9.2 to 10.8 and is
  // drawn from 9 to 11.
  ctx->Ellipse(RoundToInt(c.x - r, 1), RoundToInt(c.y + r, 1), RoundToInt(c.x + r, 1), RoundToInt(c.y - r, 1));
}

// Must be constructed before the first pen, brush or font change, and the context must outlive it,
// since the destructor writes back through the same pointer.
StatoCanvas::StatoCanvas(ZU_Dxf* ctx) : ctx_(ctx) {
  if (!ctx_) return;
  penColor_ = ctx_->PenColor;
  brushColor_ = ctx_->BrushColor;
  penWidth_ = ctx_->PenWidth;
  if (TCanvas* c = ctx_->Canvas) {
    pen_ = c->Pen();
    brush_ = c->Brush();
    font_ = c->Font();
    align_ = c->TextAlign();
    bkMode_ = c->BkMode();
    bkColor_ = c->BkColor();
    rop2_ = c->Rop2();
  }
}

StatoCanvas::~StatoCanvas() {
  if (!ctx_) return;
  ctx_->PenColor = penColor_;
  ctx_->BrushColor = brushColor_;
  ctx_->PenWidth = penWidth_;
  if (TCanvas* c = ctx_->Canvas) {
    c->SetPen(pen_);
    c->SetBrush(brush_);  // before the background, which a brush change resets
    c->SetFont(font_);
    c->SetTextAlign(align_);
    c->SetBkMode(bkMode_);
    c->SetBkColor(bkColor_);
    c->SetROP2(rop2_);
  }
}
