/*
 * Draws the reference axes at the model origin and measures how far the stored critical circles
 * reach horizontally.
 */
#include "drawing/DisegnoAssi.h"

#include <algorithm>

#include "drawing/Disegno_comune.h"
#include "model/Dati.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"

void DrawAssi(ZU_Dxf* ctx) {
  if (!ctx) return;
  UsaFontVista(ctx, 1);
  SetTextAlign(ctx, TA_LEFT | TA_TOP);
  SetBkMode(ctx, TRANSPARENT);
  SetPen(ctx, RGB(255, 0, 0), psSolid, 0, 1);
  SetBrush(ctx, RGB(255, 255, 255), bsClear, 1);
  ctx->DrawAxes(1.0, ScalaDisegno);
  RestorePenBrush(ctx, 1, 1);
}

void GetCerchiExtent(double* xmin, double* xmax) {
  double minimo = 0.0, massimo = 0.0;
  const std::vector<CERCHIO_CRITICO>& cerchi = CerchiCritici[0];
  // The shorter of the two counts bounds the loop: with 10 stored steps but 8 circles only 8 are
  // read. Steps whose circle has no points are skipped, and either output pointer may be null.
  const std::size_t n = std::min(NumeroPassiMemorizzati(), cerchi.size());
  for (std::size_t k = 0; k < n; ++k) {
    const LPointR& punti = cerchi[k].Punti;
    if (punti.IsEmpty()) continue;
    massimo = std::max(massimo, punti.MaxX());
    minimo = std::min(minimo, punti.MinX());
  }
  if (xmin) *xmin = minimo;
  if (xmax) *xmax = massimo;
}
