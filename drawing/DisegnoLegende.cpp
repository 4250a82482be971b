/*
 * Writes the dimension chains of the wall section and heights, and the texts describing the strut
 * and anchor rows. DrawLegendaFile leads: it keeps in xv the abscissa of the next vertical chain,
 * which the strut legend and Sezione move further left as they take up room. The anchor legend
 * goes on the uphill side and records the space used by each label, so that later rows can be
 * moved clear of it. Levels are drawn negative below the top of the wall.
 */
#include "drawing/DisegnoLegende.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "drawing/Disegno_comune.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_quota.h"
#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "model/Conteggi.h"
#include "model/Conversioni.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Puntoni.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"

namespace {

double S() { return ScalaDisegno; }
double H() { return AltezzaFuoriTerraDisegnata(); }
const OPZIONI_DISEGNO& O() { return OpzioniDisegno; }

// A dimension chain through points (drawing units), horizontal (orientation
// 1) or vertical, at the truncated fixed coordinate.
void Catena(ZU_Dxf* ctx, std::vector<cPoint2D> punti, int orientamento, double fisso) {
  DrawQuota(ctx, punti.data(), int(punti.size()), orientamento, Tronca(fisso), LUNG2, 0, FontVista(ctx, 3), {}, 1,
            1.0, 0, nullptr);
}

// The total length is dimensioned only when it is given, in a verification problem, or when
// results exist.
bool LunghezzaNota() { return Lavoro.tipoProblema == PROBLEMA_VERIFICA || Lavoro.risultati; }

// The drawn anchor's length (cm).
int L0() { return RoundToInt(100 * H() / 2, 1.0); }

// Where the drawn anchor of a row ends, below the top (drawing units).
double FineTirante(const FILE_TIRANTI& f, double lunghezza) {
  // With a length of 300, an inclination of 20 degrees and a row 1 m down, the end lies at -(109.2
  // + 100) = -209.2.
  return -(lunghezza * TanGradi(f.inclinazione) + 100 * f.quota);
}

std::string Lungo(double v) { return FormatInUnit(v, LUNG1, 2) + " " + UnitSymbol(LUNG1); }

// A count no recount vouches for is only what a file held: none is named.
std::string Conteggio(const std::optional<std::int32_t>& n) { return n ? std::to_string(*n) : "--"; }

std::string PrimaRigaTirante(const FILE_TIRANTI& f, const cTipoTirante* tipo) {
  // A row without a type is described as passive, like every type other than active strands.
  const char* attivi = tipo && tipo->tipo == TIRANTE_ATTIVO_TREFOLI ? "attivi" : "passivi";
  return "n° " + Conteggio(TirantiContati(f)) + " tiranti " + attivi + " interasse " + Lungo(f.interasse) +
         " - Ordinata fila  y = " + Lungo(f.quota);
}

std::string SecondaRigaTirante(int fila, const FILE_TIRANTI& f, const cTipoTirante* tipo) {
  const double diametro = tipo ? tipo->diametroPerforazione : 0.0;
  std::string d = "D= " + FormatInUnit(10 * diametro, LUNG3, 0) + " ";
  const std::string a = "  A= " + FormatInUnit(f.inclinazione, UDIM, 1) + "°";
  const std::optional<LunghezzeTirante> l = Lavoro.risultati ? GetLunghezzeFila(fila) : std::nullopt;
  // Without results, or without lengths for the row, the line stops after the angle.
  if (!l) return d + UnitLabel(LUNG3) + a;
  return d + UnitSymbol(LUNG3) + a + "  L=" + Lungo(l->totale);
}

// Moves xv left only after drawing a vertical chain there; a T section, or a wall with neither
// stem nor beam, leaves it unchanged.
void Sezione(ZU_Dxf* ctx, double& xv) {
  const TIPOLOGIA_PARATIA& t = Tipologia;
  const double Ht = t.altezzaT, hf = t.spessoreAla;
  if (t.tipo == PARATIA_T) {
    Catena(ctx, {{-Ht / 2, 0}, {Ht / 2 - hf, 0}, {Ht / 2, 0}}, 1, O().distQuoteOrizzontali);
    Catena(ctx, {{-Ht / 2, 0}, {Ht / 2, 0}}, 1, O().distQuoteOrizzontali + O().distQuoteOrizzSuccessive);
    return;
  }
  if (!ConMuro()) {
    const CORDOLO* c = CordoloInUso(0);
    if (c && t.tipo != PARATIA_ACCIAIO && t.tipo != PARATIA_GENERICA) {
      const double b = c->Base, h = c->Altezza;
      // The same two opposite corners serve both chains: the horizontal one measures their
      // distance in x, the base, and the vertical one their distance in y, the height.
      Catena(ctx, {{-b / 2, 0}, {b / 2, -h}}, 1, O().distQuoteOrizzontali);
      Catena(ctx, {{-b / 2, 0}, {b / 2, -h}}, 0, xv);
      xv = Tronca(xv - O().distQuoteVertSuccessive);
    }
    return;
  }
  const MURO& m = Muro;
  const double Hs = m.altezza, tt = m.spessoreTesta, pw = m.larghezzaFondazione;
  Catena(ctx, {{0, 0}, {0, -Hs * S()}, {0, -(Hs + m.altezzaFondazione) * S()}}, 0, xv);
  xv = Tronca(xv - O().distQuoteVertSuccessive);
  // From left to right: footing edge, foot of the outer face, both edges of the top, foot of the
  // inner face, footing edge. Each foot lies beyond the top edge by the tangent of the face's
  // inclination times the height; 5 degrees over 3 m add 0.26 m.
  Catena(ctx,
         {{-pw / 2 * S(), 0},
          {(-tt / 2 - TanGradi(m.inclinazioneEsterna) * Hs) * S(), 0},
          {-tt / 2 * S(), 0},
          {tt / 2 * S(), 0},
          {(TanGradi(m.inclinazioneInterna) * Hs + tt / 2) * S(), 0},
          {pw / 2 * S(), 0}},
         1, O().distQuoteOrizzontali);
  Catena(ctx, {{-pw / 2 * S(), 0}, {pw / 2 * S(), 0}}, 1, O().distQuoteOrizzontali + O().distQuoteOrizzSuccessive);
}

}  // namespace

void DrawLegendaFile(ZU_Dxf* ctx) {
  if (!ctx) return;
  double xv = Tronca(-O().distQuoteVerticali - RoundToInt(Tipologia.baseCordolo, 1.0));
  SetBkMode(ctx, TRANSPARENT);
  if (!FilePuntoni.empty()) {
    int xo = 0;
    DrawLegendaPuntoni(ctx, &xo);
    xv = Tronca(xo - O().distQuoteVerticali);
  }
  UsaFontVista(ctx, 3);
  Sezione(ctx, xv);
  DrawLegendaTiranti(ctx);
  if (Tipologia.tipo == PARATIA_T) xv = Tronca(-O().distQuoteVerticali - RoundToInt(Tipologia.altezzaT, 1.0));
  const double h = LivelloQuotato(AltezzaFuoriTerraQuotata());
  Catena(ctx, {{0, 0}, {0, h}}, 0, xv);
  if (!LunghezzaNota()) return;
  const double l = LivelloQuotato(AltezzaTotaleQuotata());
  // Shares the abscissa of the chain above and continues it from the excavation level to the
  // bottom. The total then goes one spacing further left, so the partial and overall dimensions do
  // not overlap.
  Catena(ctx, {{0, l}, {0, h}}, 0, xv);
  xv = Tronca(xv - O().distQuoteVertSuccessive);
  Catena(ctx, {{0, l}, {0, 0}}, 0, xv);
}

void DrawLegendaPuntoni(ZU_Dxf* ctx, int* xOut) {
  if (!ctx) return;
  UsaFontVista(ctx, 1);
  SetTextAlign(ctx, TA_BOTTOM);
  const double R = S() * H() / 2;
  int wmax = 0;
  double xf = 0;
  for (const cFilePuntoni& p : FilePuntoni) {
    const cPoint2D a = p.PuntoAppoggio;
    // Slope of the strut from its support up to the wall. A support at (-4, -5) and a row at -1
    // give atan(4 / 4), or 45 degrees; a support at x = 0 is treated as vertical to avoid the
    // division.
    const double angolo = a.x == 0 ? std::numbers::pi / 2 : std::atan((p.Ordinata - a.y) / -a.x);
    xf = Tipologia.GetFacciaValle(&p.Ordinata);
    const int yT = Tronca(p.Ordinata * S() - std::sin(angolo) * R);
    const int xT = Tronca(xf - RoundToInt(1.05 * R, 1.0) * std::cos(angolo));
    const std::string riga1 = "n° " + Conteggio(PuntoniContati(p)) + " puntoni interasse " + Lungo(p.Interasse) + " ";
    const TSize e = TextExtent(ctx, riga1);
    // Subtracting the measured width makes the text end at xT, next to the strut.
    ctx->TextOut(xT - e.cx, yT - e.cy / 2, riga1);
    wmax = std::max(wmax, e.cx);
    ctx->TextOut(xT - e.cx, yT - e.cy / 2 - e.cy, "ordinata fila  y = " + Lungo(p.Profondita()) + " ");
  }
  UsaFontVista(ctx, 3);
  // Uses the full horizontal reach, without the cosine, and the widest first line, which gives the
  // caller a left limit for its chains.
  if (xOut) *xOut = Tronca(xf - RoundToInt(1.05 * R, 1.0) - wmax);
}

void DrawLegendaTiranti(ZU_Dxf* ctx) {
  if (!ctx || FileTiranti.IsEmpty()) return;
  const double xF = Tipologia.GetFacciaMonte();
  UsaFontVista(ctx, 1);
  const int h = TextExtent(ctx, "M").cy;
  SetTextAlign(ctx, TA_BOTTOM);
  const std::size_t n = std::size_t(FileTiranti.Count());
  std::vector<int> bottoms(n, 0), tops(n, 0);
  const int x = Tronca(xF + RoundToInt(1.05 * L0(), 1.0));
  for (int i = 0; i < FileTiranti.Count(); ++i) {
    const FILE_TIRANTI& f = FileTiranti[i];
    const cTipoTirante* tipo = f.GetTipo();
    // Within the canvas's range: the rows below step it by their heights.
    int y = Tronca(SaturatingNeg(RoundToInt(TanGradi(f.inclinazione) * L0() + 100 * f.quota, 1.0)));
    // Must come before this row's entries are stored, and rows must be handled in order, because
    // it compares with the blocks of the earlier ones. A block is two lines high: with h = 20 and
    // y = -300 it occupies -320 to -280.
    const bool spostata = PosizionaEtichettaTirante(&y, bottoms.data(), tops.data(), i, h);
    tops[std::size_t(i)] = y + h;
    ctx->TextOut(x, y, PrimaRigaTirante(f, tipo));
    y -= h;
    ctx->TextOut(x, y, SecondaRigaTirante(i, f, tipo));
    bottoms[std::size_t(i)] = y;
    // Only a label moved away from its anchor needs the leader line and the small vertical tick
    // beside the text.
    if (!spostata) continue;
    y += h;
    const int xl = RoundToInt(1.02 * L0(), 1.0);
    ctx->Line(xl, y, RoundToInt(0.2 * L0(), 1.0),
              SaturatingNeg(RoundToInt(0.5 * L0() * TanGradi(f.inclinazione) + 100 * f.quota, 1.0)));
    ctx->Line(xl, y + h / 2, xl, y - h / 2);
  }
  UsaFontVista(ctx, 3);
}

bool PosizionaEtichettaTirante(int* y, const int* bottoms, const int* tops, int i, int h) {
  // The first row has nothing to avoid and keeps its place.
  if (!y || i <= 0 || i >= FileTiranti.Count()) return false;
  const double e = 100 * H() / 2;
  const double fi = FineTirante(FileTiranti[i], e);
  bool spostata = false;
  for (int j = 0; j < i; ++j) {
    auto dentro = [&](int v) { return v > bottoms[j] && v < tops[j]; };
    // Tests the bottom, middle and top of the two-line block. The bounds are strict, so blocks
    // that merely touch are not moved.
    if (!dentro(*y - h) && !dentro(*y) && !dentro(*y + h)) continue;
    // The label goes above the earlier block if that row's anchor ends lower, otherwise below it,
    // keeping the labels in the order of the anchors. For a block from -320 to -280 and h = 20, y
    // becomes -250 or -350, which leaves a gap of 10 either way.
    const double fj = FineTirante(FileTiranti[j], e);
    *y = fj < fi ? tops[j] + RoundToInt(1.5 * h, 1.0) : bottoms[j] - RoundToInt(1.5 * h, 1.0);
    spostata = true;
  }
  return spostata;
}
