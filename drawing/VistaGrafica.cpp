/*
 * Turns a view record into a device mapping and changes that record to fit, zoom, move or take a
 * zoom window. The commands touch numbers in the record alone, so a window shows them once
 * ImpostaMappatura has run again. A zoom window passes from BeginZoomRect, through the caller's
 * updates of fineZoom, to ZoomRectValido and then EndZoomRect, which does not test the size
 * itself.
 */
#include "drawing/VistaGrafica.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

std::int32_t Satura(std::int64_t v) {
  return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max()));
}

std::int32_t Minimo(std::int64_t estensione) {
  return std::int32_t(std::clamp<std::int64_t>(estensione, kEstensioneMinima, std::numeric_limits<std::int32_t>::max()));
}

// ceil(e x 1.1) in double, as the zoom has always computed it; nothing when
// it passes the int32 range.
bool Ingrandita(std::int32_t e, std::int32_t& out) {
  const double v = std::ceil(double(e) * 1.1);
  if (v > double(std::numeric_limits<std::int32_t>::max())) return false;
  out = std::int32_t(v);
  return true;
}

}  // namespace

void ImpostaMappatura(TMapping& mapping, const VistaGrafica& v, int larghezza, int altezza) {
  const int w = std::max(larghezza, 1);
  const int h = std::max(altezza, 1);
  mapping.SetMapMode(MM_ISOTROPIC);
  // Both origins must be zero while the device's middle is converted below, or an earlier origin
  // would be counted twice.
  mapping.SetWindowOrg(0, 0);
  mapping.SetViewportOrg(0, 0);
  mapping.SetWindowExt(Minimo(v.estensioneX), Minimo(v.estensioneY));
  mapping.SetViewportExt(w, -h);
  const TPoint p0 = mapping.DPtoLP({w, h});
  const TPoint p1 = mapping.DPtoLP({0, 0});
  const std::int64_t cx = (std::int64_t(p0.x) + p1.x) / 2;
  const std::int64_t cy = (std::int64_t(p0.y) + p1.y) / 2;
  const std::int64_t mx = (std::int64_t(v.xMax) + v.xMin) / 2;
  const std::int64_t my = (std::int64_t(v.yMax) + v.yMin) / 2;
  // The origin goes where the logical point middle - m + pan falls, which brings m - pan to the
  // device's middle. With the middle at 500, m at 100 and no pan, the origin moves by 400 units
  // and 100 lands where 500 was.
  const TPoint o = mapping.LPtoDP({Satura(cx - mx + v.panX), Satura(cy - my + v.panY)});
  mapping.SetViewportOrg(o.x, o.y);
}

void ImpostaEstensioni(VistaGrafica& v, const Estensioni& e, std::int32_t margine) {
  v.margineX = v.margineY = margine;
  // The rectangle stays centred, so the margin is split between the two sides: 0 to 1000 with
  // margin 100 gives 1100, 50 on each side.
  v.estensioneX = Minimo(std::int64_t(e.xmax) - e.xmin + margine);
  v.estensioneY = Minimo(std::int64_t(e.ymax) - e.ymin + margine);
  v.xMax = e.xmax;
  v.yMax = e.ymax;
  v.xMin = e.xmin;
  v.yMin = e.ymin;
}

void ZoomPiu(VistaGrafica& v) {
  v.estensioneX = Minimo(std::int64_t(v.estensioneX / 1.1));
  v.estensioneY = Minimo(std::int64_t(v.estensioneY / 1.1));
}

bool ZoomMeno(VistaGrafica& v) {
  std::int32_t x = 0, y = 0;
  // Both results are computed before either is stored, so a refusal leaves the proportions intact.
  // Rounding up lets the smallest extent grow: 6 gives 6.6 and becomes 7.
  if (!Ingrandita(v.estensioneX, x) || !Ingrandita(v.estensioneY, y)) return false;
  v.estensioneX = x;
  v.estensioneY = y;
  return true;
}

void Sposta(VistaGrafica& v, int dx, int dy) {
  // One step serves both axes, so moves are equal in x and y: an x extent of 1000 gives 50.
  const std::int32_t passo = v.estensioneX / 20;
  v.panX = Satura(std::int64_t(v.panX) + std::int64_t(dx) * passo);
  v.panY = Satura(std::int64_t(v.panY) + std::int64_t(dy) * passo);
}

void BeginZoomRect(const TMapping* mapping, VistaGrafica* v, int x, int y) {
  if (!mapping || !v) return;
  v->zoomAttivo = 1;
  v->inizioZoom = mapping->DPtoLP({x, y});
  // Equal corners make a press without a drag measure zero pixels, which ZoomRectValido rejects.
  v->fineZoom = v->inizioZoom;
}

bool ZoomRectValido(const TMapping& mapping, const VistaGrafica& v) {
  const TPoint a = mapping.LPtoDP(v.inizioZoom);
  const TPoint b = mapping.LPtoDP(v.fineZoom);
  return std::abs(a.x - b.x) >= kLatoMinimoZoom && std::abs(a.y - b.y) >= kLatoMinimoZoom;
}

void EndZoomRect(VistaGrafica* v) {
  if (!v) return;
  // Each axis is swapped by itself, since a drag may run backwards in one direction only.
  if (v->fineZoom.x < v->inizioZoom.x) std::swap(v->fineZoom.x, v->inizioZoom.x);
  if (v->fineZoom.y < v->inizioZoom.y) std::swap(v->fineZoom.y, v->inizioZoom.y);
  v->xMax = v->fineZoom.x;
  v->yMax = v->fineZoom.y;
  v->xMin = v->inizioZoom.x;
  v->yMin = v->inizioZoom.y;
  v->estensioneX = Minimo(std::int64_t(v->xMax) - v->xMin);
  v->estensioneY = Minimo(std::int64_t(v->yMax) - v->yMin);
  v->panX = v->panY = 0;
}
