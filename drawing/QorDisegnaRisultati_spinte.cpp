// The earth-thrust diagrams on both faces of the wall, drawn over the ground
// at the drawing scale, with the water thrust and the characteristic levels.

#include <algorithm>
#include <cmath>

#include "drawing/DisegnoTerreno.h"
#include "drawing/Disegno_comune.h"
#include "drawing/QorDisegnaRisultati.h"
#include "drawing/QorDisegnaRisultati_comune.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"

namespace {

// Model metres per kg/m2 of thrust: 1 kg/cm2 draws 1 m long.
constexpr double kFattoreSpinta = 0.0001;
constexpr TColor kColoreFondo = 0xFFFFC8;
constexpr TColor kColoreParete = 0xF0C8A4;
constexpr TColor kColoreMuro = 0x808080;

enum Lato { LATO_MONTE = 0, LATO_VALLE = 1 };
enum VisualizzaSpinte { SPINTE_TUTTE = 0, SOLO_ATTIVE = 1, SOLO_PASSIVE = 2 };

double S() { return ScalaDisegno; }
// Each face lies a quarter of the symbol size from the axis (m).
double Faccia() { return DimensioneSimboli / (4 * S()); }

// The levels (m) that a thrust list has values at.
std::int32_t NumeroLivelli(const Lista<double>& valori) {
  // The declared count, the stored depths and the list's own length may differ, so the smallest
  // wins: 50 declared, 40 depths and 45 values give 40. A negative count gives 0, and callers can
  // index both lists up to the result.
  const std::int64_t n = std::min<std::int64_t>(RisultatiAnalisi.NumeroPuntiPressione,
                                                 std::int64_t(RisultatiAnalisi.QuotePressione.size()));
  return std::int32_t(std::clamp<std::int64_t>(n, 0, valori.Count()));
}

// The water pressure points (value, depth) of a side, no more than stored.
template <std::size_t N>
std::int32_t PuntiFalda(std::int32_t n, const std::array<cPoint2D, N>&) {
  // The array is passed for its size alone: a count of 9 for an array of 4 gives 4, a negative one
  // gives 0.
  return std::clamp(n, 0, std::int32_t(N));
}

// Depths grow downwards and the drawing's y upwards, hence the minus; the value keeps its sign,
// which decides the side of the axis.
cPoint2D PuntoFalda(const cPoint2D& p) { return cPoint2D(kFattoreSpinta * p.x, -p.y); }

}  // namespace

// Lengthens both profiles in place until they pass the thrust limits, draws them and returns the
// right end in drawing units, or 0 without an uphill profile. The caller has to put the profiles
// back afterwards.
double QorDisegnaRisultati::DrawTerrenoSpinte(ZU_Dxf* ctx) {
  const double xl = PressioneLimiteMin - 2 * DimensioneSimboli / S();
  const double xr = PressioneLimiteMax + 2 * DimensioneSimboli / S();
  // A profile that already passes the limit gets no new point, so drawing a second step on it adds
  // nothing. With a limit of -3 m and symbols worth 0.5 m, a profile starting at -2 gets a first
  // point at -4.
  if (ProfiloValle.Count() && ProfiloValle.Get(0).x > PressioneLimiteMin)
    ProfiloValle.Insert(0, cPoint2D(xl, GetQuotaProfilo(xl)));
  if (ProfiloMonte.Count() && ProfiloMonte.Last().x < PressioneLimiteMax)
    ProfiloMonte.Insert(ProfiloMonte.Count(), cPoint2D(xr, GetQuotaProfilo(xr)));
  DrawProfiloTerreno(ctx, 0);
  return ProfiloMonte.Count() ? ProfiloMonte.Last().x * S() : 0.0;
}

// Writes the value at the diagram's foot and, if different, the largest one, both under the toe.
// The diagram must still be measured from the wall's axis, because dividing its x by fattore has
// to give the thrust back. An envelope gets no labels, as those of its steps would pile up.
void QorDisegnaRisultati::DrawEtichetteSpinta(ZU_Dxf* ctx, const cPolilinea& diagramma, double fattore, int lato) {
  if (Inviluppo() || diagramma.Count() == 0) return;
  const double L = LunghezzaParete();
  const int g = lato == LATO_MONTE ? 1 : -1;
  SetPen(ctx, clGray, psDot, 0, 1);
  UsaFontVista(ctx, 2, -900);
  SetBkMode(ctx, TRANSPARENT);
  SetTextAlign(ctx, TA_BOTTOM);
  const cPoint2D a = diagramma.Last() + cPoint2D(Faccia(), 0);
  const cPoint2D b(a.x, -L);
  if (!a.Coincide(b)) ctx->LineR(a, b, S());
  // The largest value is the one furthest from the wall on the diagram's side.
  int iMax = 0;
  // The factor g turns downhill x values into positive distances: -0.2, -0.5 and -0.4 compare as
  // 0.2, 0.5 and 0.4, so the second point wins. Among equal values the first is kept.
  for (int i = 1; i < diagramma.Count(); ++i)
    if (g * diagramma.Get(i).x > g * diagramma.Get(iMax).x) iMax = i;
  const cPoint2D& m = diagramma.Get(iMax);
  const double ultimo = std::fabs(diagramma.Last().x / fattore);
  const double massimo = std::fabs(m.x / fattore);
  const auto testo = [](double v) { return FormatInUnit(v, PRESS2, 0) + " " + UnitSymbol(PRESS2); };
  const std::string t1 = testo(ultimo);
  const TSize e = TextExtent(ctx, t1);
  const double spostamento = b.x > 0 ? e.cy / 2 : 0;
  // The text is turned, so its width counts along y; the extra tenth is a margin.
  const int y = Tronca(-S() * L - 1.1 * e.cx);
  ctx->TextOut(Tronca(S() * b.x + spostamento), y, t1);
  // A maximum equal to the foot value is already written, and a diagram of zeros needs no second
  // label.
  if (std::fabs(ultimo - massimo) > 1e-9 && massimo != 0) {
    ctx->TextOut(Tronca(S() * m.x + spostamento), y, testo(massimo));
    ctx->LineR(m, cPoint2D(m.x, -L), S());
  }
  RestorePenBrush(ctx, 0, 1);
}

// Turns one list of thrusts into a closed polygon on the face given by lato, starting at level
// inizio and cut at the toe. A start outside the usable levels draws nothing.
void QorDisegnaRisultati::DrawDiagrammaSpinta(ZU_Dxf* ctx, const Lista<double>& valori, double xa, double xb,
                                             int lato, std::int32_t inizio) {
  const std::vector<double>& z = RisultatiAnalisi.QuotePressione;
  const std::int32_t n = NumeroLivelli(valori);
  if (inizio < 0 || inizio >= n) return;
  const double g = lato == LATO_MONTE ? 1.0 : -1.0;
  cPolilinea p;
  // A diagram that starts below the top begins with a zero point at that depth, so its upper edge
  // runs level from the face to the first value.
  if (inizio > 0) p.Add(cPoint2D(0, -z[std::size_t(inizio)]));
  for (std::int32_t j = inizio; j < n; ++j) p.Add(cPoint2D(g * kFattoreSpinta * valori[j], -z[std::size_t(j)]));
  const double L = LunghezzaParete();
  p.ClipByLine(cPoint2D(xa, -L), cPoint2D(xb, -L), true);
  if (p.Count() == 0) return;
  // Labels come before the shift to the wall's face: with the shift included, the values read back
  // from x would be too large.
  DrawEtichetteSpinta(ctx, p, kFattoreSpinta, lato);
  const cPoint2D faccia(g * Faccia(), 0);
  cPoligono poligono;
  for (int k = 0; k < p.Count(); ++k) poligono.Add(p.Get(k) + faccia);
  // The last two points return to zero at the foot and climb the face to y = 0, which closes the
  // area against the wall.
  poligono.Add(cPoint2D(0, p.Last().y) + faccia);
  poligono.Add(faccia);
  poligono.Draw(ctx, S(), cPoint2D());
}

// Draws a level line from the axis to x (m) at depth quota, with its figure at the end. A NaN
// quota stands for a level that does not exist and is skipped; mostrata, when given, replaces the
// figure but not the line's position.
void QorDisegnaRisultati::DrawLivelloSpinte(ZU_Dxf* ctx, double quota, double x, std::optional<double> mostrata) {
  if (std::isnan(quota)) return;
  UsaFontVista(ctx, 3);
  SetBkMode(ctx, TRANSPARENT);
  SetTextAlign(ctx, TA_BOTTOM);
  const int y = SaturatingNeg(RoundInt(S() * quota));
  ctx->Line(0, y, RoundInt(S() * x), y);
  const std::string testo = TestoLunghezza(mostrata.value_or(quota));
  ctx->TextOut(Tronca(S() * x + TextExtent(ctx, testo).cy / 2), y, testo);
}

void QorDisegnaRisultati::DrawSpintaFalda(ZU_Dxf* ctx, std::int32_t i) {
  const IDRAULICA_PASSO* giudicata = IdraulicaGiudicata(i);
  if (!Lavoro.falda || !OpzioniDisegno.spintaFalda || !giudicata) return;
  const IDRAULICA_PASSO& w = *giudicata;
  SetPen(ctx, clBlue, PenStyle(ctx), 0, 0);
  if (PuntiFalda(w.NumeroPuntiMonte, w.Monte) >= 2) ctx->LineR(PuntoFalda(w.Monte[1]), PuntoFalda(w.Monte[0]), S());
  const std::int32_t b = PuntiFalda(w.NumeroPuntiValle, w.Valle);
  // At least two stored points are required, which also keeps punti from being empty when its
  // first element is taken below.
  if (b >= 2) {
    LPointR punti;
    for (std::int32_t k = 0; k + 1 < b; ++k) punti.Add(PuntoFalda(w.Valle[std::size_t(k)]));
    ctx->PolylineR(&punti[0], punti.Count() - 1, S());
  }
  SetPen(ctx, clBlack, psSolid, 0, 0);
}

// Draws the thrusts of step i over ground already drawn by DrawTerrenoSpinte, whose lengthened
// profiles also give the ends of the bottom outline. A step without stored pressures still gets
// that outline and its water thrust.
void QorDisegnaRisultati::DrawSpintePasso(ZU_Dxf* ctx, std::int32_t i) {
  const PRESSIONI_PASSO* spinte =
      std::size_t(i) < PressioniPassi.size() ? &PressioniPassi[std::size_t(i)] : nullptr;
  const double L = LunghezzaParete();
  // Right to left, so that the points below the toe lie on the line's left.
  const double xa = PressioneLimiteMax + 1, xb = PressioneLimiteMin - 1;
  const std::int32_t valle = spinte ? spinte->PrimoPuntoValle : 0;
  const auto disegna = [&](TColor pennaInviluppo, TColor colore, const Lista<double>& monte,
                           const Lista<double>& diValle) {
    // In an envelope the steps lie on top of each other, so they are left unfilled and told apart
    // by pen colour; a single step is filled.
    if (Inviluppo()) {
      SetPen(ctx, pennaInviluppo, psSolid, 0, 0);
      SetBrush(ctx, clWhite, bsClear, 0);
    } else {
      SetPen(ctx, clBlack, psSolid, 0, 0);
      SetBrush(ctx, colore, bsSolid, 0);
    }
    DrawDiagrammaSpinta(ctx, monte, xa, xb, LATO_MONTE, 0);
    DrawDiagrammaSpinta(ctx, diValle, xa, xb, LATO_VALLE, valle);
  };
  // Any value other than the two exclusive ones draws both kinds, the passive first and the active
  // over it.
  const std::int32_t modo = OpzioniDisegno.visualizzaSpinte;
  // The remainders keep each colour part within 0 to 255 while it changes with the step: step 3
  // gives 300 % 256 = 44, 128 and 600 % 256 = 88.
  if (spinte && modo != SOLO_ATTIVE)
    disegna(RGB((100 * i) % 256, 128, (200 * i) % 256), OpzioniDisegno.coloreSpintaPassiva, spinte->PassivaMonte,
            spinte->PassivaValle);
  if (spinte && modo != SOLO_PASSIVE)
    disegna(RGB(255, (50 * i) % 256, (100 * i) % 256), OpzioniDisegno.coloreSpintaAttiva, spinte->AttivaMonte,
            spinte->AttivaValle);
  SetPen(ctx, clBlack, psSolid, 0, 0);
  if (ProfiloValle.Count() && ProfiloMonte.Count()) {
    const cPoint2D inizio = ProfiloValle.Get(0), fine = ProfiloMonte.Last();
    const cPoint2D fondo[] = {inizio, cPoint2D(inizio.x, -L), cPoint2D(fine.x, -L), fine};
    ctx->PolylineR(fondo, 3, S());
  }
  DrawSpintaFalda(ctx, i);
}

void QorDisegnaRisultati::DrawSpinte(ZU_Dxf* ctx, const std::int32_t* passo) {
  if (!ctx || !PareteDisegnabile()) return;
  PassoDisegnato guardia(*this, passo);
  double xr = 0;
  SetBrush(ctx, kColoreFondo, bsSolid, 1);
  SetPen(ctx, clBlack, PenStyle(ctx), PenWidth(ctx), 1);
  {
    // The loop swaps in the phase's downhill profile and DrawTerrenoSpinte lengthens both, so the
    // two are held here and given back when the block ends.
    Ripristina<cPolilinea> monte(ProfiloMonte), valle(ProfiloValle);
    for (std::int32_t i : PassiDisegnati()) {
      if (AnalisiPerFasi()) {
        const std::optional<std::int32_t> fase = FaseDelPasso(i);
        const cPolilinea* profilo = fase ? ProfiloFase(*fase) : nullptr;
        if (profilo) ProfiloValle = *profilo;
      }
      // The right end of the last step drawn is kept for the level lines below.
      xr = DrawTerrenoSpinte(ctx);
      DrawSpintePasso(ctx, i);
    }
  }
  RestorePenBrush(ctx, 1, 1);
  // The half width equals Faccia() times the scale, so the wall's edges fall exactly where the
  // diagrams start.
  const double semi = DimensioneSimboli / 4;
  SetPen(ctx, clBlack, psSolid, PenWidth(ctx), 1);
  SetBrush(ctx, kColoreParete, bsSolid, 1);
  ctx->Rectangle(Tronca(-semi), 0, Tronca(semi), Tronca(-S() * LunghezzaParete()));
  if (ConMuro()) {
    SetBrush(ctx, kColoreMuro, bsSolid, 0);
    ctx->Rectangle(Tronca(-semi), 0, Tronca(semi), Tronca(-S() * (Muro.altezza + Muro.altezzaFondazione)));
  }
  RestorePenBrush(ctx, 1, 1);
  SetPen(ctx, clBlack, psDot, 0, 1);
  // An envelope has no single step whose levels could be shown, so just the toe is marked.
  const PASSO_ANALISI* p = Inviluppo() ? nullptr : GetPasso(Passo);
  if (p) {
    for (double quota : {p->AltezzaScavo, p->QuotaPuntoNullo(), p->QuotaCentroRotazione()})
      DrawLivelloSpinte(ctx, quota, xr / S());
  }
  // The line lies at the wall's full height, while the figure is the one PiedeQuotato gives, if
  // any.
  DrawLivelloSpinte(ctx, AltezzaTotaleParete(), xr / S(), PiedeQuotato());
  RestorePenBrush(ctx, 0, 1);
  SetPen(ctx, clBlack, psSolid, PenWidth(ctx), 0);
}
