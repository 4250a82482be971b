// The resultant forces acting on the wall in a step, as arrows at their
// points of application with their values and a legend of the force kinds.

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/Disegno_comune.h"
#include "drawing/QorDisegnaRisultati.h"
#include "drawing/QorDisegnaRisultati_comune.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_utility.h"
#include "model/DiagrammiCarichi.h"
#include "model/Estremi.h"
#include "model/RisultatiPassi.h"

namespace {

// Drawn from this size on; the thrusts take a larger threshold.
constexpr double kSogliaSpinte = 0.1;
// Also the least size the largest scaled force must reach in DrawForze: below it no arrow is
// drawn, which keeps the scale from being divided by zero.
constexpr double kSogliaRisultanti = 0.01;
// The largest force is drawn this fraction of the wall's length long.
constexpr double kFrazioneForzaMassima = 0.2;
// Arrows shorter than this (drawing units) would hide their heads.
constexpr int kFrecciaMinima = 20;

// From the uphill side (+1) or the downhill side (-1).
enum Verso { DA_MONTE = 1, DA_VALLE = -1 };
// How a force's side is chosen: FISSO takes the row's own `verso`, SEGNO puts a positive value
// uphill, SEGNO_OPPOSTO puts it downhill.
enum SensoVerso { FISSO, SEGNO, SEGNO_OPPOSTO };

// One row per force kind. `risultante` fetches value and level from a step, so a new force needs
// only a new row; `verso` counts only when `senso` is FISSO.
struct Forza {
  const char* sigla;
  const char* legenda;
  RisultanteParete (*risultante)(std::int32_t passo, const PASSO_ANALISI& p);
  double soglia;
  int verso;
  SensoVerso senso;
  bool inScala;  // counted for the force scale
};

RisultanteParete Acqua(std::int32_t i, const PASSO_ANALISI&) {
  const std::optional<cPoint2D> r = GetSpintaFalda(i);
  return r ? RisultanteParete{r->x, r->y} : RisultanteParete{};
}

// The row order is the order of drawing and of the legend. W and Pt stay out of the scale, so
// their arrows may grow longer than the fraction set for the largest force.
constexpr Forza kForze[] = {
    {"A", "A - Spinta Attiva", [](std::int32_t, const PASSO_ANALISI& p) { return RisultanteParete{p.Spinta, p.QuotaSpinta}; },
     kSogliaSpinte, DA_MONTE, FISSO, true},
    {"W", "W - Spinta falda", Acqua, kSogliaSpinte, DA_MONTE, SEGNO, false},
    {"C", "C - Controspinta",
     [](std::int32_t, const PASSO_ANALISI& p) { return RisultanteParete{p.Controspinta, p.QuotaControspinta}; },
     kSogliaSpinte, DA_MONTE, FISSO, true},
    {"P", "P - Resistenza passiva",
     [](std::int32_t, const PASSO_ANALISI& p) { return RisultanteParete{p.ResistenzaPassiva, p.QuotaResistenzaPassiva}; },
     kSogliaSpinte, DA_VALLE, FISSO, true},
    {"E", "E - Risultante carichi esterni", [](std::int32_t, const PASSO_ANALISI& p) { return p.CarichiEsterni(); },
     kSogliaRisultanti, DA_MONTE, SEGNO, true},
    {"T", "T - Risultante tiro tiranti", [](std::int32_t, const PASSO_ANALISI& p) { return p.TiroTiranti(); },
     kSogliaRisultanti, DA_MONTE, SEGNO_OPPOSTO, true},
    {"V", "V - Risultante reazioni vincolari", [](std::int32_t, const PASSO_ANALISI& p) { return p.ReazioniVincoli(); },
     kSogliaRisultanti, DA_MONTE, SEGNO, true},
    {"Pt", "Pt - Risultante reazioni puntoni", [](std::int32_t, const PASSO_ANALISI& p) { return p.ReazioniPuntoni(); },
     kSogliaRisultanti, DA_MONTE, SEGNO, false},
};

// A zero would fall on the far side of the sign test, but DrawForze calls this only for values
// whose size exceeds the row's threshold.
int VersoDi(const Forza& f, double valore) {
  switch (f.senso) {
    case SEGNO: return valore > 0 ? DA_MONTE : DA_VALLE;
    case SEGNO_OPPOSTO: return valore > 0 ? DA_VALLE : DA_MONTE;
    default: return f.verso;
  }
}

}  // namespace

// Draws one arrow with its label and returns the y for the next legend line. That y moves down by
// one line even when the legend text is not printed.
int QorDisegnaRisultati::DrawForza(ZU_Dxf* ctx, std::int32_t passo, double scala, const char* sigla,
                                   const char* legenda, int xl, int yl, double valore, double quota, int verso,
                                   double fattore) {
  const int x0 = 10 * verso;
  // The length comes from the absolute value, since the side is already in `verso`. With a scale
  // of 1, a force of 200 is 200 units long and one of 5 is raised to 20.
  const int m = verso * std::max(RoundInt(std::fabs(valore) * scala * fattore), kFrecciaMinima);
  // Levels grow downwards and the drawing's y upwards: a level of 3.5 m stands at y = -350.
  const int y = SaturatingNeg(RoundInt(100 * quota));
  ctx->Line(x0, y, x0 + m, y);
  ctx->Line(x0, y, 20 * verso, y + 5);
  ctx->Line(x0, y, 20 * verso, y - 5);
  const std::string etichetta = std::string(sigla) + "= " + FormatInUnit(fattore * valore, FORZA1, 0) +
                                " (y=" + FormatInUnit(-quota, LUNG1, 2) + ") [" +
                                (RisultatiPerFasi() ? "fase " : "comb. ") + std::to_string(passo + 1) + "]";
  // The label starts at the arrow's tail and runs away from the wall, hence right-aligned on the
  // downhill side.
  SetTextAlign(ctx, verso == DA_VALLE ? TA_RIGHT : TA_LEFT);
  ctx->TextOut(x0 + m, TextExtent(ctx, etichetta).cy / 2 + y, etichetta);
  SetTextAlign(ctx, TA_LEFT);
  // In an envelope only the first step writes the legend, so that it is not repeated for each
  // step.
  if (!Inviluppo() || passo == 0) ctx->TextOut(xl, yl, legenda);
  return yl - TextExtent(ctx, legenda).cy;
}

void QorDisegnaRisultati::DrawForze(ZU_Dxf* ctx) {
  if (!ctx || !PareteDisegnabile()) return;
  const int meta = RoundInt(100 * LunghezzaParete()) / 2;
  const std::vector<std::int32_t> passi = PassiDisegnati();
  // The maximum runs over all the drawn steps before any arrow is drawn, so the arrows of an
  // envelope share one scale and can be compared.
  double massima = 0;
  for (std::int32_t i : passi)
    for (const Forza& f : kForze)
      if (f.inScala) massima = std::max(massima, std::fabs(f.risultante(i, *GetPasso(i)).valore));
  const TColor pennello = BrushColor(ctx);
  SetBrushColor(ctx, clWhite);
  ctx->Rectangle(-meta, 0, meta, -2 * meta);
  AggiungiTitoloVista(ctx, TITOLO_FORZE, 0);
  DrawAsse(ctx, 0);
  if (massima >= kSogliaRisultanti) {
    const int xl = RoundInt(1.1 * meta);
    // For a 10 m wall and a largest force of 200 the scale is 100 * 0.2 * 10 / 200 = 1, which
    // makes that arrow 200 units, a fifth of the wall's 1000.
    const double scala = 100 * kFrazioneForzaMassima * LunghezzaParete() / massima;
    UsaFontVista(ctx, 1);
    int yl = 0;
    for (std::int32_t i : passi) {
      const PASSO_ANALISI& p = *GetPasso(i);
      for (const Forza& f : kForze) {
        const RisultanteParete r = f.risultante(i, p);
        if (std::fabs(r.valore) > f.soglia)
          yl = DrawForza(ctx, i, scala, f.sigla, f.legenda, xl, yl, r.valore, r.quota, VersoDi(f, r.valore), 1.0);
      }
      // The centre of rotation is a small circle on the axis; a NaN level means there is none to
      // draw.
      const double zc = -100 * p.QuotaCentroRotazione();
      if (!std::isnan(zc)) ctx->Ellipse(-5, Tronca(zc - 5), 5, Tronca(zc + 5));
    }
  }
  SetBrushColor(ctx, pennello);
}
