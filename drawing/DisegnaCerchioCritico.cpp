/*
 * Draws the global-stability view of a step and finds the slice under a point. Draw picks the
 * circle to show (the stored one from Cerchio, the filter's copies, or none) and hands it to
 * DrawCerchio, which goes through ground, centre grid, failure surface, slices, dimensions and
 * labels in that order and stops early where the rest does not apply. SetStep and ToggleSismaV
 * change the state that all of this reads, so they must come before the drawing. The ground
 * profiles are globals altered while a circle is drawn; scoped guards put them back.
 */
#include "drawing/DisegnaCerchioCritico.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "drawing/DisegnoAssi.h"
#include "drawing/DisegnoSostegni.h"
#include "drawing/DisegnoTerreno.h"
#include "drawing/Disegno_comune.h"
#include "drawing/VistaGrafica.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_quota.h"
#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiPassi.h"
#include "model/Superficie.h"
#include "model/Tipologia.h"
#include "model/U_defcombinazioni.h"
#include "model/U_stratigrafia.h"

namespace {

constexpr TColor kColoreEstensione = 0x000080;
constexpr TColor kColoreFiltro = clBlue;
constexpr TColor kColoreCritico = clRed;
// The trial grid has at most this many centres a side (the option's range).
constexpr std::int32_t kMaxPuntiGriglia = 100;
// No stratigraphy surface lies deeper (m).
constexpr double kQuotaMinima = 100000;

double S() { return ScalaDisegno; }

// The slope of segment a b; a vertical segment gives 0, so that the ground
// beyond it runs level.
double Pendenza(const cPoint2D& a, const cPoint2D& b) {
  // From (0, 0) to (4, 1) the slope is 0.25. The threshold also keeps two coincident points from
  // dividing by zero.
  const double dx = b.x - a.x;
  return std::fabs(dx) < 1e-9 ? 0.0 : (b.y - a.y) / dx;
}


void TestoRosso(ZU_Dxf* ctx, int x, int y, const std::string& testo) {
  if (!ctx->Canvas) return;
  // Works on a copy of the canvas font and puts the old colour back afterwards, so later text
  // keeps its own colour.
  TFont font = ctx->Canvas->Font();
  const TColor colore = font.color;
  font.color = kColoreCritico;
  ctx->Canvas->SetFont(font);
  ctx->TextOut(x, y, testo);
  font.color = colore;
  ctx->Canvas->SetFont(font);
}

}  // namespace

// Both indices are checked, so a step of -1 or one past the stored results gives null. The pointer
// goes straight into CerchiCritici and holds only while that set is left unchanged.
const CERCHIO_CRITICO* GetCerchioCritico(std::int32_t indice, std::int32_t passo) {
  if (indice < 0 || indice >= std::int32_t(CerchiCritici.size()) || passo < 0) return nullptr;
  const std::vector<CERCHIO_CRITICO>& set = CerchiCritici[std::size_t(indice)];
  return std::size_t(passo) < set.size() ? &set[std::size_t(passo)] : nullptr;
}

DisegnaCerchioCritico::DisegnaCerchioCritico(std::int32_t passo) : Passo(passo) {}

const CERCHIO_CRITICO* DisegnaCerchioCritico::Cerchio() const {
  if (Passo == -1 || !Cerchi.IsEmpty() || !PassoConStabilita(Passo)) return nullptr;
  return GetCerchioCritico(IndiceSismaV, Passo);
}

// Swaps 0 and 1; it relies on IndiceSismaV holding one of these two.
void DisegnaCerchioCritico::ToggleSismaV() { IndiceSismaV = 1 - IndiceSismaV; }

void DisegnaCerchioCritico::SetStep(std::int32_t passo, const Lista<CERCHIO_CRITICO>* cerchi, int filtro) {
  Passo = passo;
  if (passo == -1) return;
  // The old copies go before the new ones are taken, so cerchi must not point to this object's own
  // list. A null cerchi leaves the list empty, which brings the stored circle back into view.
  Cerchi.Clear();
  if (cerchi) Cerchi = *cerchi;
  Filtro = filtro;
}

void DisegnaCerchioCritico::FindStriscia(const cPoint2D& p) {
  StrisciaSelezionata = -1;
  const CERCHIO_CRITICO* cerchio = Cerchio();
  if (!cerchio) return;
  const LPointR& punti = cerchio->Punti;
  if (punti.Count() < 2 || p.x > punti.Last().x || p.x < punti[0].x) return;
  for (std::int32_t i = 0; i + 1 < punti.Count(); ++i) {
    const cPoint2D& a = punti[i];
    const cPoint2D& b = punti[i + 1];
    // Slice i lies between points i and i + 1, so n points make n - 1 slices, and the points must
    // run by rising x. The hit area is a box from the lower of the two arc points up to the ground
    // level at the slice's right edge. The comparisons are strict: a point exactly on a dividing
    // line selects nothing.
    if (a.x < p.x && p.x < b.x && std::min(a.y, b.y) < p.y && p.y < GetQuotaProfilo(b.x)) {
      StrisciaSelezionata = i;
      return;
    }
  }
}

void DisegnaCerchioCritico::Draw(ZU_Dxf* ctx) {
  if (const CERCHIO_CRITICO* cerchio = Cerchio()) {
    DrawCerchio(ctx, cerchio, 1, 0);
  } else if (Cerchi.IsEmpty()) {
    DrawCerchio(ctx, nullptr, 1, 1);
  } else {
    // Only the first circle brings the ground and the grid with it; redrawing them for later ones
    // would cover the circles already there.
    for (std::int32_t i = 0; i < Cerchi.Count(); ++i) DrawCerchio(ctx, &Cerchi[i], i == 0, 1);
  }
}

bool DisegnaCerchioCritico::Applicabile() const { return Passo == -1 || IsCombinazioneVerifica(Passo) != 0; }

void DisegnaCerchioCritico::DrawGrigliaCentri(ZU_Dxf* ctx) {
  // The grid spacing comes from the circle of step 0 whatever step is shown; without that circle
  // no grid is drawn.
  const CERCHIO_CRITICO* primo = GetCerchioCritico(IndiceSismaV, 0);
  if (!ctx || !primo) return;
  SetPen(ctx, clGray, PenStyle(ctx), PenWidth(ctx), 1);
  SetBrush(ctx, clSilver, BrushStyle(ctx), 1);
  const int a = RoundInt(0.1 * Tipologia.diametro);
  const double s = S() * primo->PassoGriglia();
  const std::int32_t n = std::clamp(OpzioniAnalisi.puntiMaglia, 0, kMaxPuntiGriglia);
  for (std::int32_t i = 0; i < n; ++i) {
    for (std::int32_t j = 0; j < n; ++j) {
      // The grid starts at the origin and spreads left and up. With centres 0.5 m apart and a
      // scale of 100, s is 50, so i = 1, j = 2 falls at (-100, 50).
      const int x = RoundInt(-s * j), y = RoundInt(s * i);
      ctx->Ellipse(x - a, y + a, x + a, y - a);
    }
  }
  RestorePenBrush(ctx, 1, 1);
}

// The ground reaching the circle's range, the step's ground and the wall.
void DisegnaCerchioCritico::DrawTerrenoCerchio(ZU_Dxf* ctx, const CERCHIO_CRITICO* c, int terreno) {
  double xl = 0, xr = 0;
  if (Passo != -1 && c && c->Punti.Count()) {
    xl = c->Punti[0].x;
    xr = c->Punti.Last().x;
  } else {
    GetCerchiExtent(&xl, &xr);
  }
  SetPen(ctx, kColoreEstensione, PenStyle(ctx), PenWidth(ctx), 1);
  // ProfiloMonte is guarded here, but ProfiloValle, changed through the reference below, is
  // guarded by DrawCerchio. A new caller has to protect it too.
  Ripristina<cPolilinea> monte(ProfiloMonte);
  cPolilinea& valle = ProfiloValle;
  if (valle.Count() && valle.Get(0).x > xl) {
    const cPoint2D p = valle.Get(0);
    // The new end lies 1 m beyond the circle. With p at (-10, 0), xl = -12 and a slope of 0.1, d
    // is 3 and the first vertex moves to (-13, -0.3). Moving it along its own segment keeps the
    // profile's shape without adding a vertex.
    const double d = std::fabs(xl - p.x) + 1;
    const double k = valle.Count() > 1 ? Pendenza(p, valle.Get(1)) : 0.0;
    ctx->LineR(p, p - cPoint2D(d, d * k), S());
    valle.Get(0) = p - cPoint2D(d, d * k);
  }
  if (ProfiloMonte.Count() && ProfiloMonte.Last().x < xr) {
    const int n = ProfiloMonte.Count();
    const cPoint2D p = ProfiloMonte.Last();
    const double d = std::fabs(xr - p.x) + 1;
    const double k = n > 1 ? Pendenza(ProfiloMonte.Get(n - 2), p) : 0.0;
    ctx->LineR(p, p + cPoint2D(d, d * k), S());
    ProfiloMonte.Last() = p + cPoint2D(d, d * k);
  }
  SetPenColor(ctx, clBlack);
  // Later circles of a filter still get the extension lines their own range needs, but stop before
  // the ground and the wall.
  if (!terreno) return;
  // Read after the extension, so the strata are drawn out to the moved ends.
  const double x1 = valle.Count() ? valle.Get(0).x : xl;
  const double x2 = ProfiloMonte.Count() ? ProfiloMonte.Last().x : xr;
  {
    Ripristina<std::int32_t> strati(OpzioniDisegno.caratteristicheStrati);
    OpzioniDisegno.caratteristicheStrati = 0;
    DrawTerreno(ctx, Passo, 1, &x1, &x2);
  }
  DrawParatia(ctx, VISTA_STABILITA, Passo, nullptr, -1);
}

void DisegnaCerchioCritico::DrawSuperficiRottura(ZU_Dxf* ctx, const CERCHIO_CRITICO* c) {
  const int m = RoundInt(0.15 * Tipologia.diametro);
  const auto centro = [&](const CERCHIO_CRITICO& k) {
    const int x = RoundInt(S() * k.Centro.x), y = RoundInt(S() * k.Centro.y);
    ctx->Ellipse(x - m, y + m, x + m, y - m);
  };
  const auto superficie = [&](const CERCHIO_CRITICO& k) {
    // Taking the address of the first point needs a list that is not empty.
    if (k.Punti.Count()) ctx->PolylineR(&k.Punti[0], k.Punti.Count() - 1, S());
  };
  if (Passo == -1) {
    for (std::size_t i = 0; i < NumeroPassiMemorizzati(); ++i) {
      // Only the steps with a stability result, as every other view takes them.
      if (!PassoConStabilita(std::int32_t(i))) continue;
      const CERCHIO_CRITICO* k = GetCerchioCritico(IndiceSismaV, std::int32_t(i));
      if (!k) continue;
      superficie(*k);
      centro(*k);
    }
  } else if (c) {
    centro(*c);
    superficie(*c);
  }
}

void DisegnaCerchioCritico::DrawStrisce(ZU_Dxf* ctx) {
  SetPen(ctx, clGray, PenStyle(ctx), 0, 0);
  const CERCHIO_CRITICO* cerchio = Cerchio();
  if (!cerchio) return;
  for (const cPoint2D& p : cerchio->Punti) ctx->LineR(p, cPoint2D(p.x, GetQuotaProfilo(p.x)), S());
}

void DisegnaCerchioCritico::DrawQuoteCerchio(ZU_Dxf* ctx) {
  const CERCHIO_CRITICO* cerchio = Cerchio();
  if (!OpzioniDisegno.attivaQuotature || !cerchio || cerchio->Punti.IsEmpty()) return;
  SetPen(ctx, clBlack, PenStyle(ctx), 0, 0);
  SetBrush(ctx, clBlack, bsClear, 0);
  SetBkMode(ctx, TRANSPARENT);
  // Finds the lowest level among the circle's bottom and the stratigraphy surfaces, so that the
  // dimension lines fall below them all.
  double z = std::min(kQuotaMinima, cerchio->Centro.y - cerchio->Raggio);
  for (const cSUPERFICIE& s : Superfici) z = std::min(z, s.GetQuota(0));
  const double primo = S() * cerchio->Punti[0].x, ultimo = S() * cerchio->Punti.Last().x;
  // The chain splits the width at the wall, x = 0, and the second line gives the whole. A surface
  // from -8 m to 12 m reads 8 and 12 on the first and 20 on the lower one.
  const cPoint2D catena[] = {{primo, 0}, {0, 0}, {ultimo, 0}};
  const cPoint2D totale[] = {{primo, 0}, {ultimo, 0}};
  const double d1 = OpzioniDisegno.distQuoteOrizzontali;
  const double d2 = d1 + OpzioniDisegno.distQuoteOrizzSuccessive;
  DrawQuota(ctx, catena, 3, 1, Tronca(S() * z - d1), LUNG1, 2, FontVista(ctx, 3), {}, 1, 1.0, 0, nullptr);
  DrawQuota(ctx, totale, 2, 1, Tronca(S() * z - d2), LUNG1, 2, FontVista(ctx, 3), {}, 1, 1.0, 0, nullptr);
}

void DisegnaCerchioCritico::DrawEtichette(ZU_Dxf* ctx, const CERCHIO_CRITICO& c, int font) {
  SetPenColor(ctx, kColoreCritico);
  const double a = std::numbers::pi / 4;
  // Draws the radius down to the right at 45 degrees: for 10 m it ends about 7.07 m right of the
  // centre and as far below it.
  ctx->LineR(c.Centro, c.Centro + cPoint2D(c.Raggio * std::cos(a), -c.Raggio * std::sin(a)), S());
  const int m = RoundInt(0.15 * Tipologia.diametro);
  UsaFontVista(ctx, font ? 2 : 1);
  SetTextAlign(ctx, TA_BOTTOM | TA_RIGHT);
  SetBkMode(ctx, TRANSPARENT);
  const std::string fs = "Fs= " + FormatInUnit(c.FS, UDIM, 2);
  const int h = TextExtent(ctx, fs).cy;
  const double x = S() * c.Centro.x - 2 * m;
  // Three lines of text stacked downwards, the last one m above the centre. The steps of h are
  // taken even when a line is left out, so the coordinates keep their place.
  double y = S() * c.Centro.y + m + 2 * h;
  // A filter's circle shown alone is named by its centre only.
  const bool risultato = Cerchio() != nullptr;
  if (risultato) ctx->TextOut(Tronca(x), Tronca(y), fs);
  UsaFontVista(ctx, 1);
  y -= h;
  if (risultato) ctx->TextOut(Tronca(x), Tronca(y), "R=" + FormatInUnit(c.Raggio, LUNG1, 2) + UnitSymbol(LUNG1));
  y -= h;
  ctx->TextOut(Tronca(x), Tronca(y),
               "X= " + FormatInUnit(c.Centro.x, LUNG1, 2) + " Y= " + FormatInUnit(c.Centro.y, LUNG1, 2));
}

void DisegnaCerchioCritico::DrawCerchio(ZU_Dxf* ctx, const CERCHIO_CRITICO* c, int terreno, int font) {
  if (!ctx) return;
  UsaFontVista(ctx, 3);
  SetPenColor(ctx, clBlack);
  // Must live until the end of the drawing: both the phase profile set below and the extension
  // made in DrawTerrenoCerchio change ProfiloValle.
  Ripristina<cPolilinea> valle(ProfiloValle);
  // With an analysis by phases the downhill ground is that of the step's phase; when the step has
  // no phase or the phase no profile, the current one stays.
  if (AnalisiPerFasi() && Passo != -1) {
    const std::optional<std::int32_t> fase = FaseDelPasso(Passo);
    if (const cPolilinea* p = fase ? ProfiloFase(*fase) : nullptr) ProfiloValle = *p;
  }
  DrawTerrenoCerchio(ctx, c, terreno);
  if (!Applicabile()) {
    // Said above the grid of the stored circle, when there is one.
    const CERCHIO_CRITICO* registrato = c ? c : GetCerchioCritico(IndiceSismaV, Passo);
    if (!registrato) return;
    UsaFontVista(ctx, 1);
    SetTextAlign(ctx, TA_BOTTOM | TA_LEFT);
    SetBkMode(ctx, TRANSPARENT);
    const std::int32_t n = std::clamp(OpzioniAnalisi.puntiMaglia, 0, kMaxPuntiGriglia);
    // The factor 50 is half the drawing scale: 10 centres 0.5 m apart put the text at y = 250.
    TestoRosso(ctx, 20, Tronca(50 * n * registrato->PassoGriglia()),
               "Verifica di stabilità non effettuata (combinazione non di tipo A2M2).");
    return;
  }
  // A step without a stability result has nothing more to show.
  if (Passo != -1 && !c) return;
  if (OutputMode == 0 && terreno) DrawGrigliaCentri(ctx);
  const TColor colore = Filtro ? kColoreFiltro : kColoreCritico;
  SetBrush(ctx, colore, bsSolid, 0);
  SetPen(ctx, colore, psSolid, 0, 0);
  DrawSuperficiRottura(ctx, c);
  // Slices, dimensions and labels belong to one stored circle, so the view of every step and the
  // filter's circles end here.
  if (Passo == -1 || Filtro) {
    RestorePenBrush(ctx, 1, 1);
    SetPenColor(ctx, clBlack);
    return;
  }
  DrawStrisce(ctx);
  DrawQuoteCerchio(ctx);
  // c cannot be null here: a single step without a circle and the view of every step have both
  // returned above.
  DrawEtichette(ctx, *c, font);
  RestorePenBrush(ctx, 1, 1);
  SetPenColor(ctx, clBlack);
}
