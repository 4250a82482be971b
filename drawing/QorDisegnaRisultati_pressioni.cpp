// The deformed shape of the wall and the diagrams of earth pressures and
// spring reactions.

#include <algorithm>
#include <cmath>

#include "drawing/Disegno_comune.h"
#include "drawing/QorDisegnaRisultati.h"
#include "drawing/QorDisegnaRisultati_comune.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/DiagrammiCarichi.h"
#include "model/RisultatiPassi.h"

namespace {

constexpr TColor kPennelloPressioni = clBlack;
// The spring view draws both sides of a step over each other, so each side has a hatch colour of
// its own.
constexpr TColor kPennelloMolle = 0x008000;
constexpr TColor kPennelloMolleValle = 0x000080;

// The values matter: DrawPressioni passes its `molle` argument on as the type, so 0 must remain
// the pressures and 1 the uphill springs.
enum TipoPoligono { POLIGONO_PRESSIONI = 0, POLIGONO_MOLLE_MONTE = 1, POLIGONO_MOLLE_VALLE = 2 };

bool Verifica() { return Lavoro.tipoProblema == PROBLEMA_VERIFICA; }

// Level (cm below the top) of mesh node j; nothing past the stored levels.
std::optional<double> QuotaNodo(std::int32_t j) {
  const std::vector<double>& q = RisultatiAnalisi.QuoteNodi;
  if (j < 0 || std::size_t(j) >= q.size()) return std::nullopt;
  return q[std::size_t(j)];
}

// The horizontal displacement of node j in step i; 0 (the axis) without a record.
double Spostamento(std::int32_t i, std::int32_t j) {
  const SPOSTAMENTI_NODO* u = GetRecord(RisSpostamenti, i, j);
  return u ? u->U : 0.0;
}

// The springs of step i as the step counts them, never past the stored ones.
std::int32_t NumeroMolle(std::int32_t i) {
  const PASSO_ANALISI* p = GetPasso(i);
  if (!p || i < 0 || std::size_t(i) >= RisPressioni.size()) return 0;
  // The step's count and the stored list can disagree: a count of 50 over 40 stored springs gives
  // 40, a negative one gives 0.
  return std::clamp(p->NumeroPressioni, 0, std::int32_t(RisPressioni[std::size_t(i)].size()));
}

// The first n points of a stored point list.
std::int32_t PuntiValidi(const LPointR& punti, std::int32_t n) { return std::clamp(n, 0, punti.Count()); }

double Reazione(const MOLLA_PASSO& m, int tipo) {
  if (tipo == POLIGONO_MOLLE_MONTE) return m.ReazioneMonte;
  if (tipo == POLIGONO_MOLLE_VALLE) return m.ReazioneValle;
  return m.Pressione;
}

void DisegnaPoligono(ZU_Dxf* ctx, const cPoligono& p, bool contorno) {
  // Without points there is no first vertex for the outline to start from.
  if (p.Count() == 0) return;
  if (contorno) {
    // An envelope outline has thousands of vertices per step.
    cPolilinea linea;
    linea.AddDistinct(p.Get(0), p.Count());
    linea.Draw(ctx, 1.0);
  } else {
    p.Draw(ctx, 1.0, cPoint2D());
  }
}

}  // namespace

// Joins each node to the next, the two branches of the wall running on in one node index: the
// second begins at node `c1`. The curve stops at the first missing level.
void QorDisegnaRisultati::DrawCurvaDeformata(ZU_Dxf* ctx, std::int32_t i) {
  const PASSO_ANALISI* p = GetPasso(i);
  if (!p) return;
  const double s = Scala[DIAGRAMMA_SPOSTAMENTI];
  const std::int32_t c1 = std::max(p->NumeroSpostamenti1, 0);
  // Summed in 64 bits, as two large stored counts could overflow 32.
  const std::int64_t segmenti = std::int64_t(c1) + std::max(p->NumeroSpostamenti2, 0);
  const std::int32_t molle = NumeroMolle(i);
  const TColor linea = TColor(VistaRisultati.ColoriLineeDiagrammi[DIAGRAMMA_SPOSTAMENTI]);
  for (std::int32_t j = 0; j < segmenti; ++j) {
    const std::optional<double> q1 = QuotaNodo(j), q2 = QuotaNodo(j + 1);
    if (!q1 || !q2) break;
    // Node levels are already in centimetres, which are the drawing units, so they take no factor
    // 100.
    const int x1 = RoundInt(Spostamento(i, j) * s), y1 = SaturatingNeg(RoundInt(*q1));
    ctx->Line(x1, y1, RoundInt(Spostamento(i, j + 1) * s), SaturatingNeg(RoundInt(*q2)));
    if (Inviluppo() || j < c1) continue;
    // The second branch owns the last NumeroMolleRamo2() springs. With c1 = 40, 30 springs and 25
    // of them in that branch, node 40 takes spring 5 and node 64 spring 29; node 65 would take 30
    // and is skipped.
    const std::int64_t m = std::int64_t(j) - c1 + molle - p->NumeroMolleRamo2();
    // The range test must come first: with no springs it also covers a step that has no list in
    // RisPressioni.
    if (m < 0 || m >= molle || !RisPressioni[std::size_t(i)][std::size_t(m)].Plasticizzata) continue;
    const TColor penna = PenColor(ctx);
    SetPenColor(ctx, linea);
    ctx->Line(x1, y1, 0, y1);
    SetPenColor(ctx, penna);
  }
}

void QorDisegnaRisultati::DrawDeformata(ZU_Dxf* ctx, const std::int32_t* passo) {
  if (!ctx || !Verifica() || !PareteDisegnabile()) return;
  // Lives until the function returns, so the scales, the extremes and the list of steps below are
  // all asked for while it is in place.
  PassoDisegnato guardia(*this, passo);
  const TColor penna = PenColor(ctx), pennello = BrushColor(ctx);
  CalcolaScale();
  const double ampiezza = Ampiezza(DIAGRAMMA_SPOSTAMENTI);
  // Half the frame's width: the frame is symmetric about the axis, leaving equal room for
  // displacements to either side. It needs the scale that CalcolaScale has just set.
  const int o = RoundInt(Scala[DIAGRAMMA_SPOSTAMENTI] * ampiezza);
  DrawCornice(ctx, DIAGRAMMA_SPOSTAMENTI, -o, o, RoundInt(100 * AltezzaTotaleParete()));
  AggiungiTitoloVista(ctx, TITOLO_DEFORMATA, 0);
  DrawAsse(ctx, 0);
  DrawUnita(ctx, DIAGRAMMA_SPOSTAMENTI);
  if (OpzioniDisegno.quotaDiagrammi) {
    if (Inviluppo())
      DrawEstremiInviluppo(ctx, DIAGRAMMA_SPOSTAMENTI);
    else
      DrawEstremiPasso(ctx, DIAGRAMMA_SPOSTAMENTI);
  }
  DrawScalaValori(ctx, DIAGRAMMA_SPOSTAMENTI, ampiezza, 5);
  DrawScalaQuote(ctx, DIAGRAMMA_SPOSTAMENTI);
  for (std::int32_t i : PassiDisegnati()) {
    const TColor prima = PenColor(ctx);
    SetPenColor(ctx, Inviluppo() ? ColorePasso(i)
                                 : TColor(VistaRisultati.ColoriLineeDiagrammi[DIAGRAMMA_SPOSTAMENTI]));
    DrawCurvaDeformata(ctx, i);
    SetPenColor(ctx, prima);
  }
  SetBrushColor(ctx, pennello);
  if (Inviluppo()) DrawLegendaPassi(ctx, o + o / 5);
  SetPenColor(ctx, penna);
}

// Builds the outline of one step in drawing coordinates. A design problem has its finished diagram
// stored; a verification joins the load diagram above to the spring values below. An unknown step
// gives an empty polygon.
cPoligono QorDisegnaRisultati::GetPoligonoPressioni(double scala, std::int32_t passo, int tipo) const {
  cPoligono poligono;
  const PASSO_ANALISI* p = GetPasso(passo);
  if (!p) return poligono;
  const std::size_t i = std::size_t(passo);
  if (!Verifica()) {
    if (i >= DiagrammiPressione.size()) return poligono;
    const LPointR& progetto = DiagrammiPressione[i][2];
    // These levels take a factor 100, unlike those of the load diagram further down, which are
    // already in drawing units.
    for (std::int32_t k = 0; k < PuntiValidi(progetto, p->NumeroPuntiDiagramma); ++k)
      poligono.Add(cPoint2D(scala * progetto[k].x, -100 * progetto[k].y));
    return poligono;
  }
  const std::int32_t molle = NumeroMolle(passo);
  if (i < DiagrammiCarichi.size()) {
    const LPointR& diagramma = DiagrammiCarichi[i];
    for (std::int32_t m = 0; m < PuntiValidi(diagramma, p->NumeroPuntiCarichi); ++m) {
      double w = diagramma[m].x;
      // The reactions take spring m at the diagram's point m; without one
      // the point stays on the axis.
      if (tipo != POLIGONO_PRESSIONI) w = m < molle ? RisPressioni[i][std::size_t(m)].ReazioneMonte : 0.0;
      poligono.Add(cPoint2D(scala * w, -diagramma[m].y));
    }
  }
  // Springs above the reference level are left out: with a reference of 4 m, a spring at 380 cm is
  // skipped and one at 400 cm is added.
  const double fondo = 100 * p->QuotaRiferimento;
  for (std::int32_t m = 0; m < molle; ++m) {
    const MOLLA_PASSO& molla = RisPressioni[i][std::size_t(m)];
    // The factor 10000 brings the spring values to the measure of the load points, which take
    // `scala` alone.
    if (fondo <= molla.Quota) poligono.Add(cPoint2D(scala * 10000 * Reazione(molla, tipo), -molla.Quota));
  }
  // Ends the outline on the axis at the last spring's level, so that its closing side does not cut
  // across the diagram.
  if (molle > 0) poligono.Add(cPoint2D(0, -RisPressioni[i][std::size_t(molle - 1)].Quota));
  return poligono;
}

// An envelope marks just the excavation depth of each step besides the extremes, since the other
// levels belong to a single step.
void QorDisegnaRisultati::DrawLivelliPressioni(ZU_Dxf* ctx, int molle) {
  const int k = DIAGRAMMA_PRESSIONI;
  if (Inviluppo()) {
    DrawEstremiInviluppo(ctx, k);
    SetTextAlign(ctx, TA_LEFT | TA_TOP);
    for (std::int32_t i : PassiDisegnati()) DrawLivello(ctx, k, GetPasso(i)->AltezzaScavo, 0);
    return;
  }
  DrawEstremiPasso(ctx, k);
  const PASSO_ANALISI* p = GetPasso(Passo);
  if (!p) return;
  const double h = p->AltezzaScavo;
  SetTextAlign(ctx, TA_LEFT | TA_BOTTOM);
  DrawLivello(ctx, k, h, 0);
  DrawLivello(ctx, k, p->QuotaPuntoNullo(), 0);
  if (!Verifica()) {
    DrawLivello(ctx, k, p->QuotaInversione(), 0);
  } else if (molle == 0) {
    const std::optional<EstremoPasso> minimo = MinimoPasso(k, Passo);
    // The minimum's node serves as the index of the spring record, whose level is turned from
    // centimetres to metres: 350 gives 3.5.
    const MOLLA_PASSO* m = minimo ? GetRecord(RisPressioni, Passo, minimo->nodo) : nullptr;
    if (m) DrawLivello(ctx, k, m->Quota / 100, 0);
  }
  SetTextAlign(ctx, TA_LEFT | TA_TOP);
  DrawLivello(ctx, k, p->QuotaCentroRotazione(), 0);
  DrawLivello(ctx, k, AltezzaTotaleParete(), 0, PiedeQuotato());
}

void QorDisegnaRisultati::DrawPressioni(ZU_Dxf* ctx, int molle, const std::int32_t* passo) {
  if (!ctx || !PareteDisegnabile()) return;
  PassoDisegnato guardia(*this, passo);
  const int k = DIAGRAMMA_PRESSIONI;
  // A single step is framed down to its own depth, an envelope down to the toe, so that every step
  // fits.
  const int profondita = RoundInt(100 * (Inviluppo() ? AltezzaTotaleParete() : ProfonditaPasso(Passo)));
  CalcolaScale();
  const double ampiezza = Ampiezza(k);
  const int o = RoundInt(Scala[k] * ampiezza);
  SetPen(ctx, PenColor(ctx), PenStyle(ctx), PenWidth(ctx), 1);
  SetBrush(ctx, BrushColor(ctx), BrushStyle(ctx), 1);
  DrawCornice(ctx, k, -o, o, profondita);
  AggiungiTitoloVista(ctx, molle ? TITOLO_REAZIONI_MOLLE : TITOLO_PRESSIONI, 0);
  SetPen(ctx, PenColor(ctx), PenStyle(ctx), PenWidth(ctx), 1);
  // The polygons come after the frame and before the scales, axis and levels, which are thus drawn
  // over the hatching.
  for (std::int32_t i : PassiDisegnati()) {
    const TColor c = Inviluppo() ? ColorePasso(i) : TColor(VistaRisultati.ColoriLineeDiagrammi[k]);
    SetPen(ctx, c, psSolid, 2, 0);
    SetBrush(ctx, molle ? kPennelloMolle : kPennelloPressioni, bsHorizontal, 0);
    SetPen(ctx, c, psSolid, 0, 0);
    // `molle` selects the polygon here: the pressures, or the uphill reactions, to which the
    // downhill ones are added below.
    DisegnaPoligono(ctx, GetPoligonoPressioni(Scala[k], i, molle), Inviluppo());
    if (!molle) continue;
    SetBrush(ctx, kPennelloMolleValle, bsHorizontal, 0);
    DisegnaPoligono(ctx, GetPoligonoPressioni(Scala[k], i, POLIGONO_MOLLE_VALLE), Inviluppo());
  }
  DrawScalaValori(ctx, k, ampiezza, 5);
  DrawScalaQuote(ctx, k);
  DrawAsse(ctx, 0);
  if (OpzioniDisegno.quotaDiagrammi) DrawLivelliPressioni(ctx, molle);
  RestorePenBrush(ctx, 1, 1);
  if (Inviluppo()) DrawLegendaPassi(ctx, RoundInt(100 * LunghezzaParete() / 6) + o);
  SetPen(ctx, clBlack, psSolid, PenWidth(ctx), 0);
}
