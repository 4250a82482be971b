// The bending-moment, shear and axial-force diagrams along the wall, side by
// side or one at a time, per metre of wall or per element.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/Disegno_comune.h"
#include "drawing/QorDisegnaRisultati.h"
#include "drawing/QorDisegnaRisultati_comune.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/DiagrammiCarichi.h"
#include "model/Inviluppi.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"

namespace {

// Value of kind k (0 moment, 1 shear, 2 axial force) of node j in step i;
// 0 (the axis) without a record.
double Valore(std::int32_t i, int k, std::int32_t j) {
  const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, i, j);
  if (!s) return 0.0;
  return k == DIAGRAMMA_MOMENTO ? s->M : k == DIAGRAMMA_TAGLIO ? s->T : s->N;
}

// The nodes of step i as the step counts them, never past the stored ones.
std::int32_t NumeroNodi(std::int32_t i) {
  const PASSO_ANALISI* p = GetPasso(i);
  if (!p || std::size_t(i) >= RisSollecitazioni.size()) return 0;
  return std::clamp(p->NumeroNodi, 0, std::int32_t(RisSollecitazioni[std::size_t(i)].size()));
}

double Profondita(std::int32_t i, std::int32_t j) {
  const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, i, j);
  return s ? s->Y : 0.0;
}

double InterassePalo() { return Tipologia.GetInterasseEffettivo(); }

// The factor that turns node j's value per metre of wall into the value
// drawn: the spacing from node `sottoMuro` (PrimoNodoSottoMuro of its step,
// asked once per step) down when single elements are shown (`singolo`);
// else 1, and on the stem, whose results stay per metre.
double Fattore(bool singolo, std::int32_t sottoMuro, std::int32_t j) {
  return singolo && j >= sottoMuro ? InterassePalo() : 1.0;
}

// A value of kind k as its curve draws it, with its node.
struct ValoreDisegnato {
  double valore;
  std::int32_t nodo;
};

// The largest (`massimo`) or smallest value of kind k that the curves of
// `passi` draw, the first of equal ones; none without a node. The labels
// take it, so that a label reads what the curve under it shows. Per metre
// the curves draw the stored values: the steps' stored extremes answer
// without a scan.
std::optional<ValoreDisegnato> EstremoDisegnato(const std::vector<std::int32_t>& passi, int k, bool massimo,
                                                bool singolo) {
  if (!singolo) {
    std::optional<EstremoPasso> m;
    for (std::int32_t i : passi) {
      const std::optional<EstremoPasso> p = massimo ? MassimoPasso(k, i) : MinimoPasso(k, i);
      if (p && (!m || (massimo ? p->valore > m->valore : p->valore < m->valore))) m = p;
    }
    if (!m) return std::nullopt;
    return ValoreDisegnato{m->valore, m->nodo};
  }
  std::optional<ValoreDisegnato> e;
  for (std::int32_t i : passi) {
    const std::int32_t sottoMuro = PrimoNodoSottoMuro(i);
    for (std::int32_t j = 0; j < NumeroNodi(i); ++j) {
      const double v = Valore(i, k, j) * Fattore(singolo, sottoMuro, j);
      if (!e || (massimo ? v > e->valore : v < e->valore)) e = ValoreDisegnato{v, j};
    }
  }
  return e;
}

}  // namespace

void QorDisegnaRisultati::GetAscisseNodo(std::int32_t passo, int k, int x0, std::int32_t j, std::int32_t sottoMuro,
                                         int* x1, int* x2, double scala) const {
  *x1 = SaturatingAdd(x0, RoundInt(Valore(passo, k, j) * Fattore(SingoloPalo, sottoMuro, j) * scala));
  *x2 = SaturatingAdd(x0, RoundInt(Valore(passo, k, j + 1) * Fattore(SingoloPalo, sottoMuro, j + 1) * scala));
}

void QorDisegnaRisultati::DrawQuoteInviluppo(ZU_Dxf* ctx, int k, int x0) {
  const TZURect& r = Rettangoli[std::size_t(k)];
  // The level ticks are as long as the wall is deep in metres, within a
  // sound wall's depth.
  const int n = MetriSegnati();
  UsaFontVista(ctx, 3);
  SetBrush(ctx, BrushColor(ctx), bsClear, 0);
  const TSize e = TextExtent(ctx, "0");
  SetTextAlign(ctx, TA_RIGHT);
  const int q = Tronca(r.Left - e.cx);
  const auto livello = [&](double z, double mostrata) {
    const int y = SaturatingNeg(RoundInt(100 * z));
    ctx->TextOut(q, SaturatingAdd(e.cy / 2, y), FormatInUnit(mostrata, LUNG1, 2));
    ctx->Line(Tronca(r.Left), y, SaturatingAdd(Tronca(r.Left), n), y);
    ctx->Line(Tronca(r.Right), y, SaturatingAdd(Tronca(r.Right), -n), y);
  };
  for (std::int32_t i : PassiDisegnati()) livello(GetPasso(i)->AltezzaScavo, GetPasso(i)->AltezzaScavo);
  livello(AltezzaTotaleParete(), PiedeQuotato());
  UsaFontVista(ctx, 3, -900);
  SetTextAlign(ctx, TA_LEFT);
  const bool singolo = Sollecitazione != TUTTE_SOLLECITAZIONI;
  // The turned values stand above the frame, where no curve runs.
  const auto sopra = [&](int x, const std::string& testo) {
    ctx->TextOut(x, e.cx + TextExtent(ctx, testo).cx, testo);
  };
  const auto estremo = [&](double v, int x, double bordo) {
    sopra(x, FormatInUnit(v, UnitaDiagramma(k), 0));
    if (!singolo) return;
    const int m = Tronca((x0 + bordo) / 2);
    sopra(m - e.cy / 2, FormatInUnit(v / 2, UnitaDiagramma(k), 0));
    ctx->Line(m, 0, m, -n);
    ctx->Line(m, Tronca(r.Bottom), m, Tronca(r.Bottom) + n);
  };
  // The stored extremes say which sides have one; the curves, what they read.
  const std::vector<std::int32_t> passi = PassiDisegnati();
  if (MinimoTraPassi(k, Scelta))
    if (const std::optional<ValoreDisegnato> v = EstremoDisegnato(passi, k, false, SingoloPalo))
      estremo(v->valore, q, r.Left);
  if (MassimoTraPassi(k, Scelta))
    if (const std::optional<ValoreDisegnato> v = EstremoDisegnato(passi, k, true, SingoloPalo))
      estremo(v->valore, Tronca(r.Right - e.cy / 2), r.Right);
}

void QorDisegnaRisultati::DrawQuotePasso(ZU_Dxf* ctx, std::int32_t passo, int k, int x0) {
  const TZURect& r = Rettangoli[std::size_t(k)];
  const double s = Scala[std::size_t(k)];
  const TColor penna = PenColor(ctx);
  const int larghezza = PenWidth(ctx);
  SetPen(ctx, clGray, PenStyle(ctx), 0, 0);
  SetBrush(ctx, BrushColor(ctx), bsClear, 0);
  UsaFontVista(ctx, 4);
  const TSize e = TextExtent(ctx, "0");
  SetTextAlign(ctx, TA_RIGHT);
  const int q = Tronca(r.Left - e.cx);
  const double H = Dimensioni.altezzaFuoriTerra;
  std::vector<std::string> livelli;
  // Each level where it stands, its label as the report states the height.
  const std::pair<double, double> quote[] = {
      {0.0, 0.0}, {H, AltezzaFuoriTerraQuotata()}, {AltezzaTotaleParete(), PiedeQuotato()}};
  for (const auto& [z, mostrata] : quote) {
    livelli.push_back(FormatInUnit(mostrata, LUNG1, 2));
    ctx->TextOut(q, SaturatingNeg(RoundInt(100 * z)), livelli.back());
  }
  // The extreme's value above the frame at its abscissa, turned, the
  // largest right of it and the smallest left, so that neither meets the
  // curve, the depth labels or the other; a line at its depth towards the
  // frame's side, and the depth beyond that side unless the levels on the
  // left already give it. The step's stored extremes say which sides have
  // one; the value and its node are those the curve draws.
  const auto estremo = [&](const EstremoPasso& e, bool destra) {
    if (e.nodo < 0 || !GetRecord(RisSollecitazioni, passo, e.nodo)) return;
    const std::optional<ValoreDisegnato> v = EstremoDisegnato({passo}, k, destra, SingoloPalo);
    if (!v) return;
    const double z = Profondita(passo, v->nodo);
    const int y = SaturatingNeg(RoundInt(100 * z));
    UsaFontVista(ctx, 4, -900);
    SetTextAlign(ctx, TA_LEFT);
    const std::string valore = FormatInUnit(v->valore, UnitaDiagramma(k), 0);
    const TSize ev = TextExtent(ctx, valore);
    // Turned a quarter clockwise, the text's cell lies left of its
    // reference point and below it.
    const int scosta = std::max(ev.cy / 4, 1);
    const int x = SaturatingAdd(x0, RoundInt(v->valore * s));
    ctx->TextOut(SaturatingAdd(x, destra ? scosta + ev.cy : -scosta), scosta + ev.cx, valore);
    ctx->Line(x0, y, Tronca(destra ? r.Right : r.Left), y);
    UsaFontVista(ctx, 4);
    const std::string quota = FormatInUnit(z, LUNG1, 2);
    if (std::find(livelli.begin(), livelli.end(), quota) != livelli.end()) return;
    SetTextAlign(ctx, destra ? TA_LEFT : TA_RIGHT);
    const TSize eq = TextExtent(ctx, quota);
    ctx->TextOut(Tronca(destra ? r.Right + eq.cx : r.Left - eq.cx), SaturatingAdd(eq.cy / 2, y), quota);
  };
  if (const std::optional<EstremoPasso> massimo = MassimoPasso(k, passo)) estremo(*massimo, true);
  if (const std::optional<EstremoPasso> minimo = MinimoPasso(k, passo)) estremo(*minimo, false);
  if (Sollecitazione != TUTTE_SOLLECITAZIONI) DrawValoriSollecitazione(ctx, k, x0);
  SetPen(ctx, penna, PenStyle(ctx), larghezza, 0);
}

// The metre lines and the value grid of a diagram shown alone.
void QorDisegnaRisultati::DrawValoriSollecitazione(ZU_Dxf* ctx, int k, int x0) {
  const TZURect& r = Rettangoli[std::size_t(k)];
  const double s = Scala[std::size_t(k)];
  for (std::int32_t i = 1; i < MetriSegnati(); ++i)
    ctx->Line(Tronca(r.Left), -100 * i, Tronca(r.Right), -100 * i);
  const double massimo = MassimoGlobale(k), minimo = MinimoGlobale(k);
  const double g = 0.2 * std::max(std::fabs(massimo), std::fabs(minimo));
  if (!(g > 0)) return;
  UsaFontVista(ctx, 2, -900);
  SetTextAlign(ctx, TA_LEFT);
  const TSize e = TextExtent(ctx, "0");
  const int y = Tronca(r.Bottom - 2 * e.cy);
  for (int i = 1; i <= 4 && massimo > 0 && i * g <= massimo; ++i) {
    const int x = x0 + RoundInt(s * g * i);
    ctx->Line(x, Tronca(r.Bottom), x, Tronca(r.Top));
    if (std::abs(Tronca(r.Right) - (x + e.cx / 2)) > e.cx) ctx->TextOut(x - e.cx / 2, y, FormatInUnit(i * g, UnitaDiagramma(k), 2));
  }
  for (int i = 1; i <= 4 && minimo < 0 && i * g <= std::fabs(minimo); ++i) {
    const int x = x0 - RoundInt(s * g * i);
    ctx->Line(x, Tronca(r.Bottom), x, Tronca(r.Top));
    if (std::abs((x - e.cx / 2) - Tronca(r.Left)) > e.cy) ctx->TextOut(x - e.cx / 2, y, FormatInUnit(-i * g, UnitaDiagramma(k), 0));
  }
}

int QorDisegnaRisultati::DrawSollecitazione(ZU_Dxf* ctx, int* x0, int k, double scala) {
  const int sinistra = RoundInt(std::fabs(std::min(0.0, MinimoGlobale(k))) * scala);
  const int destra = SaturatingAdd(*x0, RoundInt(std::fabs(MassimoGlobale(k)) * scala));
  const double d = 100 * (Inviluppo() ? AltezzaTotaleParete() : ProfonditaPasso(Passo));
  DrawCornice(ctx, k, SaturatingAdd(*x0, -sinistra), destra, RoundInt(d));
  DrawAsse(ctx, *x0);
  DrawUnita(ctx, k);
  SetPenWidth(ctx, 0);
  const TColor linea = TColor(VistaRisultati.ColoriLineeDiagrammi[std::size_t(k)]);
  for (std::int32_t i : PassiDisegnati()) {
    const TColor prima = PenColor(ctx);
    SetPenColor(ctx, Inviluppo() ? ColorePasso(i) : linea);
    const std::int32_t sottoMuro = PrimoNodoSottoMuro(i);
    for (std::int32_t j = 0; j + 1 < NumeroNodi(i); ++j) {
      int x1 = 0, x2 = 0;
      GetAscisseNodo(i, k, *x0, j, sottoMuro, &x1, &x2, scala);
      const int y1 = SaturatingNeg(RoundInt(100 * Profondita(i, j)));
      ctx->Line(x1, y1, x2, SaturatingNeg(RoundInt(100 * Profondita(i, j + 1))));
      if (!Inviluppo() && VistaRisultati.LineeDiagrammi) ctx->Line(x1, y1, *x0, y1);
    }
    SetPenColor(ctx, prima);
  }
  if (OpzioniDisegno.quotaDiagrammi) {
    if (Inviluppo())
      DrawQuoteInviluppo(ctx, k, *x0);
    else
      DrawQuotePasso(ctx, Passo, k, *x0);
  }
  *x0 = destra + RoundInt(100 * LunghezzaParete() / 6);
  return destra;
}

void QorDisegnaRisultati::DrawSollecitazioni(ZU_Dxf* ctx, double x, const std::int32_t* passo) {
  if (!ctx || !PareteDisegnabile()) return;
  const bool titoli = !FlagDidascalieRisultati[TITOLO_MOMENTO];
  PassoDisegnato guardia(*this, passo);
  CalcolaScale();
  const int primo = Sollecitazione == TUTTE_SOLLECITAZIONI ? int(DIAGRAMMA_MOMENTO) : Sollecitazione;
  if (primo < DIAGRAMMA_MOMENTO || primo > DIAGRAMMA_SFORZO_NORMALE) return;
  const double m = MinimoGlobale(primo);
  const int a = m < 0 ? RoundInt(-m * Scala[std::size_t(primo)]) : 0;
  int x0 = Tronca(a + x);
  int destra = x0;
  const auto mostra = [&](int k) { return Sollecitazione == TUTTE_SOLLECITAZIONI || Sollecitazione == k; };
  const auto titolo = [&](int k) {
    const TZURect& r = Rettangoli[std::size_t(k)];
    AggiungiTitoloVista(ctx, k, Tronca((r.Left + r.Right) / 2));
  };
  for (int k = DIAGRAMMA_MOMENTO; k <= DIAGRAMMA_SFORZO_NORMALE; ++k) {
    if (!mostra(k)) continue;
    destra = DrawSollecitazione(ctx, &x0, k, Scala[std::size_t(k)]);
    // Room for the negative side of the next diagram.
    if (k < DIAGRAMMA_SFORZO_NORMALE)
      x0 += RoundInt(std::fabs(std::min(0.0, MinimoGlobale(k + 1))) * Scala[std::size_t(k + 1)]);
    titolo(k);
  }
  if (titoli)
    for (int k = TITOLO_MOMENTO; k <= TITOLO_SFORZO_NORMALE; ++k) FlagDidascalieRisultati[std::size_t(k)] = 1;
  if (Inviluppo()) DrawLegendaPassi(ctx, RoundInt(100 * LunghezzaParete() / 6) + destra);
}
