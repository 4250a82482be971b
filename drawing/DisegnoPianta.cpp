/*
 * Draws the wall seen from the front, x along its length from 0 to L() and y upwards from level 0,
 * with a plan of the piles or T elements underneath. `DrawPianta` paints the head, the body by
 * type, then anchors and struts over it, and adds the wall's own dimension chains last. Piles,
 * anchors and struts are counted under a cap and centred by `Primo`, so that front and plan line
 * up. The context's brush is shared by all steps, so the order of colour changes matters.
 */
#include "drawing/DisegnoPianta.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "drawing/DisegnoPalo.h"
#include "drawing/DisegnoParatia.h"
#include "drawing/Disegno_comune.h"
#include "foundation/Zu_quota.h"
#include "foundation/Zu_utility.h"
#include "model/CampiDati.h"
#include "model/Conteggi.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Elementi.h"
#include "model/Puntoni.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"

namespace {

constexpr TColor kColoreCordoloCA = RGB(148, 189, 237);
constexpr TColor kColoreStrutturaAcciaio = RGB(192, 192, 192);

double S() { return ScalaDisegno; }
// The wall's length in plan as drawn. One outside its window's range
// (LunghezzaFuoriFinestra, told on opening) is cut to that range, so that it
// neither lays elements past any canvas nor counts them without end; a
// chain states it as NaN ("--").
double L() {
  const double l = Dimensioni.lunghezza;
  if (!LunghezzaFuoriFinestra()) return l;
  return std::isnan(l) ? 0.0 : std::clamp(l, 0.0, limiti::kLunghezzaParatia.massimo);
}
double LQuotata() { return LunghezzaFuoriFinestra() ? std::numeric_limits<double>::quiet_NaN() : L(); }
const OPZIONI_DISEGNO& O() { return OpzioniDisegno; }
bool Quote() { return O().attivaQuotature; }

bool LunghezzaNota() { return Lavoro.tipoProblema == PROBLEMA_VERIFICA || Lavoro.risultati; }
// The drawn wall length (m): the wall's, or before the analysis of a design
// H + 2.
double Lw() {
  return LunghezzaDisegnabile(LunghezzaNota() ? Dimensioni.altezzaTotale : Dimensioni.altezzaFuoriTerra + 2.0);
}

// Height taken by what stands on the wall's head (m).
double HTop() {
  if (ConMuro()) return Muro.altezza + Muro.altezzaFondazione;
  const CORDOLO* c = CordoloInUso(0);
  return c ? c->Altezza * 0.01 : 0.0;
}

void Rettangolo(ZU_Dxf* ctx, double x1, double y1, double x2, double y2) {
  cPoligono(x1, y1, x2, y2).Draw(ctx, 1.0, {});
}

// Orientation 0 gives a vertical chain standing at abscissa `fisso`, 1 a horizontal one at
// ordinate `fisso`. The points' coordinate along the chain is the one measured, so callers can
// leave the other at 0.
void Catena(ZU_Dxf* ctx, const std::vector<cPoint2D>& punti, int orientamento, double fisso) {
  SetBkMode(ctx, TRANSPARENT);
  DrawQuota(ctx, punti.data(), int(punti.size()), orientamento, Tronca(fisso), LUNG2, 0, FontVista(ctx, 3), {}, 1,
            1.0, 0, nullptr);
}

// The abscissa of the first of n elements `passo` m apart, centred on L.
double Primo(std::int32_t n, double passo) { return (L() - (n - 1) * passo) * 50; }

std::int32_t NumeroPali(int allineamento) {
  return ElementiDisegnabili(
      CalcolaNumeroElementi(L(), 0, Tipologia.interasse, allineamento, Tronca(Tipologia.diametro)));
}

void Generica(ZU_Dxf* ctx, double lw) {
  double y = 0.0;
  for (int i = 0; i < TrattiParatia.Count(); ++i) {
    const cTrattoParatia& t = TrattiParatia[i];
    const double yb = i == TrattiParatia.Count() - 1 ? -lw * S() : std::max(y - t.AltezzaTratto * S(), -lw * S());
    // Stretches that begin below the drawn wall are not drawn past it.
    if (y > -lw * S()) {
      SetBrush(ctx, t.Colore, bsSolid, 0);
      Rettangolo(ctx, 0, yb, L() * S(), y);
    }
    y -= t.AltezzaTratto * S();
  }
  SetBrushColor(ctx, kColoreStrutturaAcciaio);
}

void PaliFronte(ZU_Dxf* ctx, double lw) {
  // The front shows the first row. With several rows that one is centred even in the staggered
  // layout (see SchemaFile), so the staggered count applies to a single row alone.
  const int sfalsati = NumeroFileDisegno() == 1 && Tipologia.allineamento == FILE_SFALSATE ? 1 : 0;
  const std::int32_t n = NumeroPali(sfalsati);
  // Primo halves the length the row leaves free, in centimetres. With L = 10, four piles and a
  // spacing of 2.4 m it gives (10 - 7.2) * 50 = 140; the last pile stands at 860, as far from the
  // other end.
  const double x0 = Primo(n, Tipologia.interasse);
  for (std::int32_t k = 0; k < n; ++k)
    DrawPalo(ctx, x0 + k * Tipologia.interasse * 100, (lw - HTop()) * 100, HTop() * 100, nullptr);
  DrawPiantaPali(ctx, lw);
}

void QuoteFronte(ZU_Dxf* ctx, double lw) {
  std::vector<cPoint2D> altezze{{0, 0}, {0, LivelloQuotato(AltezzaFuoriTerraQuotata())}};
  // Before the analysis of a design the bottom drawn at H + 2 is provisional, so the chain stops
  // at the excavation.
  if (LunghezzaNota()) altezze.emplace_back(0, LivelloQuotato(AltezzaTotaleQuotata()));
  Catena(ctx, altezze, 0, -O().distQuoteVerticali);
  // The range tests on `tipo` below rely on the order of the enumerators. Pile walls get their
  // length chain from QuotePali instead, under the plan.
  const int tipo = Tipologia.tipo;
  if (ConMuro()) {
    Catena(ctx, {{0, 0}, {0, -Muro.altezza * S()}, {0, -(Muro.altezza + Muro.altezzaFondazione) * S()}}, 0,
           -O().distQuoteVertSuccessive);
  } else if (const CORDOLO* c = CordoloInUso(0); c && tipo >= PARATIA_PALI && tipo <= PARATIA_SETTO) {
    Catena(ctx, {{0, 0}, {0, SaturatingNeg(RoundToInt(c->Altezza, 1.0))}}, 0, -O().distQuoteVertSuccessive);
  }
  if (tipo >= PARATIA_SETTO && tipo <= PARATIA_GENERICA)
    Catena(ctx, {{0, 0}, {100 * LQuotata(), 0}}, 1,
           SaturatingNeg(RoundToInt(100 * lw, 1.0)) - O().distQuoteOrizzontali);
}

// Every row takes the alignment; with more rows, staggering means every
// second row staggered, the first centred.
std::vector<int> SchemaFile() {
  const int file = NumeroFileDisegno();
  std::vector<int> schema(std::size_t(file), Tipologia.allineamento);
  // r % 2 relies on FILE_SFALSATE being 1, the value DrawPiantaPali compares the entries with;
  // three staggered rows give 0, 1, 0.
  if (file > 1 && Tipologia.allineamento == FILE_SFALSATE)
    for (int r = 0; r < file; ++r) schema[std::size_t(r)] = r % 2;
  return schema;
}

// The distance from dimension chain `prima` to the next one beyond it: the
// options' distance, or more when the texts `prima` turns across itself
// would reach the next chain's texts.
double Scarto(ZU_Dxf* ctx, const std::vector<cPoint2D>& prima, int orientamento, double distanza) {
  const int sporgenza =
      QuotaTurnedReach(ctx, prima.data(), int(prima.size()), orientamento, LUNG2, 0, FontVista(ctx, 3));
  // Without any reach the options' distance stands. With a reach of 40 and a text height of 20 the
  // next chain goes 40 + 20 + 2 + 5 = 67 away, unless the options ask for more.
  if (sporgenza == 0) return distanza;
  UsaFontVista(ctx, 3);
  const int h = TextExtent(ctx, "0").cy;
  // The next chain's texts stand a tenth of their height off it; a quarter
  // more keeps them apart.
  return std::max(distanza, double(sporgenza + h + h / 10 + h / 4));
}

// Sets three horizontal chains below the plan and three vertical ones to its left: pile axes, pile
// edges, then the overall size. Each is placed from the one before through Scarto, so they are
// worked out from the plan outwards.
void QuotePali(ZU_Dxf* ctx, std::vector<cPoint2D> c1, const std::vector<cPoint2D>& c2, std::vector<cPoint2D> c3,
               const std::vector<cPoint2D>& c4, double yTop, double wc) {
  const int yq = Tronca(RoundToInt(yTop - wc, 1.0) - O().distQuoteOrizzontali);
  Catena(ctx, c1, 1, yq);
  const int yq2 = Tronca(yq - Scarto(ctx, c1, 1, O().distQuoteOrizzSuccessive));
  Catena(ctx, c2, 1, yq2);
  const int yq3 = Tronca(yq2 - Scarto(ctx, c2, 1, O().distQuoteOrizzSuccessive));
  // c1 and c3 come by value because they are reused, cut to two points, for the overall chains.
  // With no piles c1 holds just the closing length point, and resize adds the second.
  c1.resize(2);
  c1[0].x = 0;
  c1[1].x = 100 * LQuotata();
  Catena(ctx, c1, 1, yq3);
  const int xq = Tronca(-O().distQuoteVerticali);
  Catena(ctx, c3, 0, xq);
  const int xq2 = Tronca(xq - Scarto(ctx, c3, 0, O().distQuoteVertSuccessive));
  Catena(ctx, c4, 0, xq2);
  const int xq3 = Tronca(xq2 - Scarto(ctx, c4, 0, O().distQuoteVertSuccessive));
  c3.resize(2);
  c3[0].y = RoundToInt(yTop - wc, 1.0);
  c3[1].y = yTop;
  Catena(ctx, c3, 0, xq3);
}

void RettangoloCordolo(ZU_Dxf* ctx, const CORDOLO& c, double sopra, double sotto) {
  SetBrushColor(ctx, c.Materiale == CORDOLO_ACCIAIO ? kColoreStrutturaAcciaio : kColoreCordoloCA);
  ctx->Rectangle(0, SaturatingNeg(RoundToInt(sotto, 1.0)), RoundToInt(100 * L(), 1.0),
                 SaturatingNeg(RoundToInt(sopra, 1.0)));
}

}  // namespace

void DrawPianta(ZU_Dxf* ctx) {
  if (!ctx) return;
  const TColor pennello = BrushColor(ctx);
  UsaFontVista(ctx, 3);
  const double fine = L() * S() + 100;
  DrawLivelloScavo(ctx, -100, &fine);
  SetBrushColor(ctx, ColoreParatia);
  const int tipo = Tipologia.tipo;
  const double lw = Lw();
  // The head is painted before the body: T and generic bodies start at level 0 and cover it, while
  // diaphragm, steel and pile bodies start below it at HTop().
  if (ConMuro()) {
    SetBrushColor(ctx, kColoreStrutturaAcciaio);
    Rettangolo(ctx, 0, -Muro.altezza * S(), L() * S(), 0);
    Rettangolo(ctx, 0, -(Muro.altezza + Muro.altezzaFondazione) * S(), L() * S(), -Muro.altezza * S());
  } else if (const CORDOLO* c = CordoloInUso(0)) {
    Rettangolo(ctx, 0, -c->Altezza, L() * S(), 0);
  }
  switch (tipo) {
    case PARATIA_T:
      Rettangolo(ctx, 0, -lw * S(), L() * S(), 0);
      DrawPiantaSezioneT(ctx, lw);
      break;
    case PARATIA_GENERICA:
      Generica(ctx, lw);
      break;
    case PARATIA_SETTO:
    case PARATIA_ACCIAIO:
      Rettangolo(ctx, 0, -lw * S(), L() * S(), -HTop() * S());
      if (tipo == PARATIA_ACCIAIO) SetBrushColor(ctx, kColoreStrutturaAcciaio);
      break;
    case PARATIA_PALI:
    case PARATIA_MICROPALI:
      PaliFronte(ctx, lw);
      break;
    default:
      break;
  }
  DrawTirantiPianta(ctx);
  DrawPuntoniPianta(ctx);
  SetBrushColor(ctx, pennello);
  if (Quote()) QuoteFronte(ctx, lw);
}

void DrawPiantaPali(ZU_Dxf* ctx, double lw) {
  if (!ctx) return;
  const TColor pennello = BrushColor(ctx);
  UsaFontVista(ctx, 3);
  const std::int32_t nC = NumeroPali(FILE_CENTRATE), nS = NumeroPali(FILE_SFALSATE);
  const double D = Tipologia.diametro;
  // The plan lies a fifth of the drawn wall length below its bottom: at lw = 10 and S() = 100 its
  // upper edge is at -1200.
  const double yTop = -lw * S() - lw * S() / 5;
  const double W = 100 * Tipologia.interasseFile * (NumeroFileDisegno() - 1) + D;
  // The plinth, or the head beam no narrower than the rows: a concrete one
  // in use is at least as wide by its rule (ImpedimentoLarghezzeSuiPali),
  // so the plan draws its own width as the bill prices it.
  const CORDOLO* testa = GetCordolo(0);
  const double wc =
      ConMuro() ? Muro.larghezzaFondazione * S() : std::max(W, testa ? testa->Base : Tipologia.baseCordolo);
  // The rows are centred as a group in the width, and yc starts at the axis of the lowest one. Two
  // rows 0.8 m apart with D = 60 under a beam of 180 give W = 140 and margins of 20, so the axes
  // lie 50 and 130 above the plan's lower edge.
  double yc = (yTop - wc) + (wc - W) / 2 + D / 2;
  ctx->Rectangle(0, RoundToInt(yTop, 1.0), RoundToInt(100 * L(), 1.0), RoundToInt(yTop - wc, 1.0));
  SetBrushColor(ctx, kColoreStrutturaAcciaio);
  std::vector<cPoint2D> c1, c2, c3{{0, yTop - wc}}, c4{{0, yTop - wc}};
  const std::vector<int> schema = SchemaFile();
  for (std::size_t r = 0; r < schema.size(); ++r) {
    const std::int32_t n = schema[r] == FILE_SFALSATE ? nS : nC;
    // Each row is centred by itself, so counts that differ by one shift it by half a spacing,
    // which makes the stagger: with L = 10 and 2.4 m, four piles start at 140 and three at 260.
    const double x0 = Primo(n, Tipologia.interasse);
    c3.emplace_back(0, yc);
    c4.emplace_back(0, yc - D / 2);
    c4.emplace_back(0, yc + D / 2);
    for (std::int32_t k = 0; k < n; ++k) {
      const double x = k * Tipologia.interasse * 100 + x0;
      ctx->Ellipse(RoundToInt(x - D / 2, 1.0), RoundToInt(yc + D / 2, 1.0), RoundToInt(x + D / 2, 1.0),
                   RoundToInt(yc - D / 2, 1.0));
      if (r != 0) continue;
      c1.emplace_back(x, 0);
      c2.emplace_back(RoundToInt(x - D / 2, 1.0), 0);
      c2.emplace_back(RoundToInt(x + D / 2, 1.0), 0);
    }
    yc += Tipologia.interasseFile * 100;
  }
  c1.emplace_back(100 * LQuotata(), 0);
  c2.emplace_back(100 * LQuotata(), 0);
  c3.emplace_back(0, yTop);
  c4.emplace_back(0, yTop);
  if (Quote()) QuotePali(ctx, c1, c2, c3, c4, yTop, wc);
  SetBrushColor(ctx, pennello);
}

void DrawTirantiPianta(ZU_Dxf* ctx) {
  // Without anchor rows the beams below the head are not drawn either.
  if (!ctx || FileTiranti.IsEmpty()) return;
  const TColor pennello = BrushColor(ctx);
  UsaFontVista(ctx, 3);
  // The head beam is drawn with the wall's front; a stem wall has none.
  for (std::int32_t b = 1; b < Lavoro.nCordoli; ++b)
    if (const CORDOLO* c = CordoloInUso(b))
      RettangoloCordolo(ctx, *c, 100 * c->Quota - c->Altezza / 2, 100 * c->Quota + c->Altezza / 2);
  std::vector<cPoint2D> catena{{0, 0}};
  SetBrushColor(ctx, kColoreStrutturaAcciaio);
  const bool primoAcciaio = !Cordoli.empty() && Cordoli[0].Materiale == CORDOLO_ACCIAIO;
  // The anchors the model counts (Conteggi.h): a drawing counts nothing
  // into the model, which the analysis read.
  for (const FILE_TIRANTI& f : FileTiranti) {
    const cTipoTirante* tipo = f.GetTipo();
    // A row without a type is left out of the dimension chain as well; one without a count keeps
    // its level there but gets no circles.
    if (!tipo) continue;
    if (O().coloriTipoTirante) SetBrushColor(ctx, tipo->colore);
    const std::int32_t n = ElementiDisegnabili(TirantiContati(f).value_or(0));
    const double Dd = tipo->diametroPerforazione;
    // Half the bore, turned from centimetres into metres: Dd = 20 lowers the row by 0.1 m.
    const double b = f.cordolo == 1 && primoAcciaio ? Dd * 0.005 : 0.0;
    const double x0 = Primo(n, f.interasse);
    const double y = -(f.quota + b) * S();
    catena.emplace_back(0, y);
    for (std::int32_t k = 0; k < n; ++k) {
      const double x = k * f.interasse * S() + x0;
      ctx->Ellipse(Tronca(x - Dd / 2), Tronca(y + Dd / 2), Tronca(x + Dd / 2), Tronca(y - Dd / 2));
    }
  }
  if (Quote()) Catena(ctx, catena, 0, RoundToInt(100 * L(), 1.0) + O().distQuoteVerticali);
  SetBrushColor(ctx, pennello);
}

void DrawPuntoniPianta(ZU_Dxf* ctx) {
  if (!ctx || FilePuntoni.empty()) return;
  std::vector<cPoint2D> catena{{0, 0}};
  SetBrush(ctx, RGB(128, 0, 0), bsSolid, 1);
  for (const cFilePuntoni& p : FilePuntoni) {
    const std::int32_t n = ElementiDisegnabili(PuntoniContati(p).value_or(0));
    const double x0 = Primo(n, p.Interasse);
    // Unlike an anchor's `quota`, a depth that is negated, the strut's ordinate keeps its own
    // sign, negative below level 0.
    const double y = p.Ordinata * S(), d = p.Larghezza;
    for (std::int32_t k = 0; k < n; ++k) {
      const double x = k * p.Interasse * 100 + x0;
      ctx->Ellipse(Tronca(x - d / 2), Tronca(y + d / 2), Tronca(x + d / 2), Tronca(y - d / 2));
    }
    catena.emplace_back(0, y);
  }
  RestorePenBrush(ctx, 1, 0);
  // With anchor rows present the first distance is left to their chain, and this one stands at
  // twice that.
  if (Quote())
    Catena(ctx, catena, 0, RoundToInt(100 * L(), 1.0) + O().distQuoteVerticali * (FileTiranti.IsEmpty() ? 1 : 2));
}

void DrawPiantaSezioneT(ZU_Dxf* ctx, double lw) {
  if (!ctx) return;
  const TIPOLOGIA_PARATIA& t = Tipologia;
  const double B = t.larghezzaAla, hf = t.spessoreAla, bw = t.spessoreAnima, Ht = t.altezzaT;
  const std::int32_t n = ElementiDisegnabili(t.nElementi);
  // The webs are centred on the wall. With L = 10, n = 4, B = 250 and bw = 50, x0 = 500 - 400 =
  // 100: the webs start at 100, 350, 600 and 850, and the last ends at 900.
  const double x0 = 50 * L() - ((n - 1) * B + bw) / 2;
  const int yb = SaturatingNeg(RoundToInt(100 * lw, 1.0));
  const TPenStyle stile = PenStyle(ctx);
  SetPen(ctx, RGB(0, 0, 0), stile, 1, 0);
  for (std::int32_t k = 0; k < n; ++k)
    ctx->Rectangle(RoundToInt(x0 + k * B, 1.0), yb, RoundToInt(x0 + k * B + bw, 1.0), 0);
  SetPenStyle(ctx, stile);
  const double y0 = -100 * lw - O().distQuoteOrizzontali - 50;
  // One outline serves the whole plan: the back of the flange strip, then down and up round each
  // web. Without elements it stays a plain strip of depth hf.
  std::vector<cPoint2D> pianta{{100 * L(), y0}, {0, y0}, {0, y0 - hf}};
  for (std::int32_t k = 0; k < n; ++k) {
    const double xk = x0 + k * B;
    for (const cPoint2D& p : {cPoint2D(xk, y0 - hf), cPoint2D(xk, y0 - Ht), cPoint2D(xk + bw, y0 - Ht),
                              cPoint2D(xk + bw, y0 - hf), cPoint2D(xk + bw, y0 - hf)})
      pianta.push_back(p);
  }
  pianta.emplace_back(100 * L(), y0 - hf);
  cPoligono(pianta.data(), int(pianta.size())).Draw(ctx, 1.0, {});
  // One element on its own, to carry the dimensions. The plan above ends at y0 - Ht, so 1.8 Ht
  // leaves a gap of 0.8 Ht, 80 for Ht = 100.
  const double xc = 50 * L(), y1 = y0 - 1.8 * Ht, dx = (B - bw) / 2;
  std::vector<cPoint2D> p(8);
  p[0] = {xc + B / 2, y1};
  p[1] = {xc - B / 2, y1};
  p[2] = {p[1].x, y1 - hf};
  p[3] = {p[2].x + dx, y1 - hf};
  p[4] = {p[3].x, y1 - Ht};
  p[5] = {p[4].x + bw, y1 - Ht};
  p[6] = {p[5].x, y1 - hf};
  p[7] = {p[0].x, y1 - hf};
  cPoligono(p.data(), 8).Draw(ctx, 1.0, {});
  if (!Quote()) return;
  const int q = RoundToInt(O().distQuoteOrizzSuccessive * 0.5, 1.0);
  UsaFontVista(ctx, 3);
  // The chains depend on the corner order: 0 and 1 are the flange ends, 4 and 5 the foot of the
  // web. The vertical chain gets all eight corners, which lie on three levels: y1, y1 - hf and y1
  // - Ht.
  Catena(ctx, {p[0], p[1]}, 1, p[0].y + q);
  Catena(ctx, {p[4], p[5]}, 1, p[5].y - q);
  Catena(ctx, p, 0, p[1].x - q);
}
