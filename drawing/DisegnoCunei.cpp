/*
 * Draws the thrust wedges over the ground, which is first widened to reach them. DrawCunei has
 * Terreno paint the ground and, for a single step, the dimension chains; it then adds the wedge
 * outlines and lastly the wall band. Terreno works by altering the global profiles and a drawing
 * option, so the order of its statements matters. Wedge geometry is in metres and is multiplied by
 * ScalaDisegno when drawn.
 */
#include "drawing/DisegnoCunei.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "drawing/DisegnoTerreno.h"
#include "drawing/Disegno_comune.h"
#include "foundation/U_cerchio.h"
#include "foundation/Zu_quota.h"
#include "foundation/Zu_unita.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Estremi.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiPassi.h"
#include "model/U_stratigrafia.h"

namespace {

constexpr TColor kColoreAttivo = RGB(255, 0, 0);
constexpr TColor kColorePassivo = RGB(128, 0, 64);
// Segments narrower than this get no angle mark.
constexpr double kVerticale = 1e-5;

// The values index the step's Diagrammi array. QuoteLato also relies on each passive wedge
// directly following the active one of its side.
enum Cuneo : int { ATTIVO_MONTE, PASSIVO_MONTE, ATTIVO_VALLE, PASSIVO_VALLE, ATTIVO_FONDO };

double S() { return ScalaDisegno; }

// Whether the options show wedge k.
bool Mostrato(int k) {
  // Option 0 shows active and passive wedges, 1 the active ones, 2 the passive ones and 3 the
  // bottom wedge alone, which the other values leave out.
  const int v = OpzioniDisegno.visualizzaCunei;
  if (k == ATTIVO_FONDO) return v == 3;
  const bool attivo = k == ATTIVO_MONTE || k == ATTIVO_VALLE;
  return v == 0 || v == (attivo ? 1 : 2);
}

bool SulTerreno(const cPoint2D& p, int lato) {
  // Compared in whole centimetres, so levels of 2.304 and 2.296 both become 230 and count as the
  // same point.
  return RoundToInt(100 * GetQuotaProfilo(p.x, lato), 1.0) == RoundToInt(100 * p.y, 1.0);
}

// The ground widened to the wedges' extent: L before the downhill profile,
// R after the uphill one, each at the ground level of its abscissa.
void Allarga() {
  // Both levels are read before either profile is changed. The strict comparisons below make a
  // second call harmless, because a profile that already reaches the extent gains no further
  // point.
  const cPoint2D R(EstremoCuneoAttivo.x, GetQuotaProfilo(EstremoCuneoAttivo.x));
  const cPoint2D L(EstremoCuneoPassivo.x, GetQuotaProfilo(EstremoCuneoPassivo.x));
  if (ProfiloValle.Count() && ProfiloValle.Get(0).x > L.x) ProfiloValle.Insert(0, L);
  if (ProfiloMonte.Count() && ProfiloMonte.Last().x < R.x) ProfiloMonte.Add(R);
}

void Terreno(ZU_Dxf* ctx, int step) {
  // The guards must be made before the globals below are overwritten, as the widened profiles and
  // the hidden strata labels are meant for this drawing only.
  Ripristina<cPolilinea> monte(ProfiloMonte), valle(ProfiloValle);
  Ripristina<std::int32_t> etichette(OpzioniDisegno.caratteristicheStrati);
  OpzioniDisegno.caratteristicheStrati = 0;
  Allarga();
  DrawProfiloTerreno(ctx, 0);
  if (step != -1) {
    const std::optional<std::int32_t> fase = FaseDelPasso(step);
    const cPolilinea* profilo = fase ? ProfiloFase(*fase) : nullptr;
    if (OpzioniAnalisi.tipoAnalisi == ANALISI_FASI && profilo) {
      // In a staged analysis the downhill ground of the step's phase takes over, drawn in addition
      // to the initial profile. It has its own first point, so it needs widening again.
      ProfiloValle = *profilo;
      Allarga();
      DrawProfiloTerreno(ctx, 0);
    }
  }
  const double x1 = ProfiloValle.Count() ? ProfiloValle.Get(0).x : 0.0;
  const double x2 = ProfiloMonte.Count() ? ProfiloMonte.Last().x : 0.0;
  DrawTerreno(ctx, step, 1, &x1, &x2);
  // Called while the widened profiles are still in place, so that the chains are measured on the
  // ground just drawn.
  if (step != -1) DrawQuoteCunei(ctx, step);
}

void Cunei(ZU_Dxf* ctx, const PASSO_ANALISI& p, bool angoli) {
  const auto disegna = [&](int k, TColor colore) {
    const LPointR& w = p.Diagrammi[std::size_t(k)].contorno;
    if (w.IsEmpty() || !Mostrato(k)) return;
    SetPen(ctx, colore, psSolid, 2, 0);
    p.DrawPolilinea(*ctx, k, S());
    if (angoli) DrawAngoliCuneo(ctx, w, k == ATTIVO_VALLE || k == PASSIVO_VALLE ? 1 : 0);
  };
  disegna(ATTIVO_MONTE, kColoreAttivo);
  disegna(ATTIVO_VALLE, kColoreAttivo);
  disegna(PASSIVO_MONTE, kColorePassivo);
  disegna(PASSIVO_VALLE, kColorePassivo);
  disegna(ATTIVO_FONDO, kColoreAttivo);
}

// The chains of one side: from the wall at ground level to where each wedge
// meets the ground, one successive distance apart.
void QuoteLato(ZU_Dxf* ctx, const PASSO_ANALISI& p, int lato, double yq) {
  const int primo = lato == 0 ? ATTIVO_MONTE : ATTIVO_VALLE;
  for (int k : {primo, primo + 1}) {
    const LPointR& w = p.Diagrammi[std::size_t(k)].contorno;
    // The level advances before the test for hidden wedges, so each wedge keeps its own height.
    // From 200 with a spacing of 50, the passive chain stands at 300 even when the active one is
    // not shown.
    yq += OpzioniDisegno.distQuoteOrizzSuccessive;
    if (w.IsEmpty() || !Mostrato(k)) continue;
    // The last point of the outline serves when no point lies on the ground; otherwise the first
    // one that does is taken.
    cPoint2D fine = w.Last();
    for (const cPoint2D& q : w)
      if (SulTerreno(q, lato)) {
        fine = q;
        break;
      }
    const cPoint2D catena[2] = {cPoint2D(0, GetQuotaProfilo(0, lato) * S()), fine * S()};
    DrawQuota(ctx, catena, 2, 1, Tronca(yq), LUNG1, 0, FontVista(ctx, 3), {}, 1, 1.0, 0, nullptr);
  }
}

void Segno(ZU_Dxf* ctx, const cPoint2D& m, double a, int lato) {
  const double verso = lato == 0 ? 1.0 : -1.0;
  const cPoint2D fine = m + cPoint2D(verso, 0);
  ctx->Line(Tronca(m.x * S()), Tronca(m.y * S()), Tronca(fine.x * S()), Tronca(fine.y * S()));
  // The arc joins the horizontal reference line to the segment. Downhill that line points left, so
  // the angles are turned by 180: a slope of -30 gives an arc between 150 and 180.
  if (lato == 0)
    cCerchio(m, 0.5, 0, a, 0).Draw(ctx, S());
  else
    cCerchio(m, 0.5, a + 180, 180, 0).Draw(ctx, S());
  SetTextAlign(ctx, lato == 0 ? TA_BOTTOM : TA_BOTTOM | TA_RIGHT);
  const cPoint2D t = m + cPoint2D(0.5 * verso, 0);
  ctx->TextOut(Tronca(t.x * S()), Tronca(t.y * S()), FormatInUnit(a, UDIM, 2) + " °");
}

}  // namespace

void DrawCunei(ZU_Dxf* ctx, int step) {
  if (!ctx) return;
  const PASSO_ANALISI* passo = step == -1 ? nullptr : GetPasso(step);
  // A step without a record draws nothing, not even the ground; only -1 stands for all steps.
  if (step != -1 && !passo) return;
  Terreno(ctx, step);
  SetBrush(ctx, RGB(128, 0, 0), bsClear, 1);
  SetPen(ctx, RGB(128, 0, 0), psSolid, 2, 1);
  if (passo) {
    Cunei(ctx, *passo, true);
  } else {
    for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k) Cunei(ctx, PassiAnalisi[k], false);
  }
  SetPen(ctx, RGB(0, 0, 0), psSolid, 0, 0);
  SetBrush(ctx, ColoreParatia, bsSolid, 0);
  // The wall is a filled band 0.1 m wide from the top down to its full height, drawn last so that
  // it covers the wedge lines crossing it.
  ctx->RectangleR({0.05, -AltezzaTotaleDisegnata()}, {-0.05, 0}, S());
  RestorePenBrush(ctx, 1, 1);
}

void DrawQuoteCunei(ZU_Dxf* ctx, int step) {
  const PASSO_ANALISI* p = GetPasso(step);
  if (!ctx || !p || p->Diagrammi[ATTIVO_MONTE].contorno.IsEmpty() || p->Diagrammi[ATTIVO_VALLE].contorno.IsEmpty())
    return;
  SetBkMode(ctx, TRANSPARENT);
  // The uphill chains never start below level 0, whereas the downhill ones follow their ground,
  // for instance from -4 after an excavation.
  QuoteLato(ctx, *p, 0, std::max(0.0, ProfiloMonte.MaxCorner().y) * S());
  QuoteLato(ctx, *p, 1, std::max(-1e10, ProfiloValle.MaxCorner().y) * S());
}

void DrawAngoliCuneo(ZU_Dxf* ctx, const LPointR& w, int side) {
  if (!ctx) return;
  const int larghezza = PenWidth(ctx);
  SetPenWidth(ctx, 1);
  // Starting from the point count means that all segments are marked when the outline never meets
  // the ground or the wall.
  std::int32_t k = w.Count();
  for (std::int32_t i = 0; i < w.Count(); ++i)
    if (side == 0 ? SulTerreno(w[i], 0) : w[i].x == 0) {
      k = i;
      break;
    }
  for (std::int32_t i = 0; i < k && i + 1 < w.Count(); ++i) {
    const cPoint2D d = w[i + 1] - w[i];
    // Skipping near-vertical segments also avoids dividing by a zero width below.
    if (std::fabs(d.x) < kVerticale) continue;
    // Rising 1 over 2 gives 26.57 degrees. The result does not depend on the direction in which
    // the segment is traversed, because both differences change sign together.
    const double a = std::atan(d.y / d.x) * 180.0 / std::numbers::pi;
    SetPenStyle(ctx, psSolid);
    Segno(ctx, (w[i] + w[i + 1]) / 2, a, side);
  }
  SetPen(ctx, PenColor(ctx), psSolid, larghezza, 0);
}
