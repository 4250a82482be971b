// The diagrams of bending moment, shear and axial force beside the
// reinforcement elevation: one hatched polygon per step (every step for the
// envelope, else the shown step) on a coloured background, with the
// excavation levels and the extreme values on request.

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "drawing/DisegnaArmature.h"
#include "drawing/Disegno_comune.h"
#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Inviluppi.h"
#include "model/OpzioniSLE.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"

namespace {

double S() { return ScalaDisegno; }
int R(double v) { return RoundToInt(v, 1); }
int T(double v) { return Tronca(v); }

TipoUnita UnitaDiagramma(int r) { return r == DIAGRAMMA_MOMENTO ? MOMENTO : FORZA1; }

double ValoreNodo(const SOLLECITAZIONI_NODO& n, int r) {
  switch (r) {
    case DIAGRAMMA_MOMENTO: return n.M;
    case DIAGRAMMA_TAGLIO: return n.T;
    default: return n.N;
  }
}

// A value of diagram r at node `nodo` of step `passo`, per metre.
struct ValoreDisegnato {
  double valore;
  std::int32_t passo, nodo;
};

// The extremes of diagram r over the nodes its curves draw for steps
// `primo` to `ultimo`: the wall's below the stem (the stem's own results
// are no business of this diagram). The frame takes the raw extremes
// (`min`, `max`); the labels only those on a side the curves reach, by the
// sign rule of the stored extremes (RegolaSegno, model/Inviluppi.cpp).
struct EstremiDisegnati {
  std::optional<ValoreDisegnato> min, max;

  EstremiDisegnati(int r, int primo, int ultimo) {
    for (int i = std::max(primo, 0); i <= ultimo && std::size_t(i) < RisSollecitazioni.size(); ++i) {
      std::int32_t da = 0, a = 0;
      GetIntervalloNodi(i, 0, da, a);
      const std::vector<SOLLECITAZIONI_NODO>& nodi = RisSollecitazioni[std::size_t(i)];
      const std::int32_t fine = std::min(a, std::int32_t(nodi.size()));
      for (std::int32_t j = std::max(da, 0); j < fine; ++j) Aggiorna({ValoreNodo(nodi[std::size_t(j)], r), i, j});
    }
  }
  // Each side, 0 (the axis) when nothing is drawn.
  double Minimo() const { return min ? min->valore : 0.0; }
  double Massimo() const { return max ? max->valore : 0.0; }
  // The extreme labelled on side `massimo`: none where every value drawn
  // lies on the other side of the axis.
  std::optional<ValoreDisegnato> Etichetta(bool massimo) const {
    if (!min || !max) return std::nullopt;
    if (min->valore * max->valore < 0) return massimo ? max : min;
    if (massimo) return max->valore > 0 ? max : std::nullopt;
    return max->valore > 0 ? std::nullopt : min;
  }

 private:
  void Aggiorna(const ValoreDisegnato& v) {
    if (!max || v.valore > max->valore) max = v;
    if (!min || v.valore < min->valore) min = v;
  }
};

// The extremes of diagram r over every stored step: the frame of every
// step and of the envelope, so that it keeps its place as the steps change.
EstremiDisegnati EstremiTuttiIPassi(int r) { return EstremiDisegnati(r, 0, int(NumeroPassiMemorizzati()) - 1); }

}  // namespace

int DisegnaArmature::ValoreDiagramma(int step, int r, int node, double h) const {
  const SOLLECITAZIONI_NODO* n = GetRecord(RisSollecitazioni, step, node);
  if (!n || r < 0 || r > 2) return 0;
  return R(ValoreNodo(*n, r) * h);
}

void DisegnaArmature::DrawSollecitazioni(ZU_Dxf* dxf, double x) {
  CalcolaScaleDiagrammi();
  const double h0 = scaleDiagrammi[0] / 2, h1 = scaleDiagrammi[1] / 2, h2 = scaleDiagrammi[2] / 2;
  double X = x + std::fabs(EstremiTuttiIPassi(0).Minimo()) * h0;
  DrawDiagramma(dxf, &X, DIAGRAMMA_MOMENTO, h0);
  X += R(std::fabs(EstremiTuttiIPassi(1).Minimo()) * h1);
  DrawDiagramma(dxf, &X, DIAGRAMMA_TAGLIO, h1);
  X += R(std::fabs(std::min(0.0, EstremiTuttiIPassi(2).Minimo())) * h2);
  DrawDiagramma(dxf, &X, DIAGRAMMA_SFORZO_NORMALE, h2);
}

double DisegnaArmature::DrawDiagramma(ZU_Dxf* dxf, double* x, int r, double h) {
  const double X = *x;
  const TColor colore = PenColor(dxf);
  const EstremiDisegnati cornice = EstremiTuttiIPassi(r);
  const int XL = T(X - R(std::fabs(std::min(0.0, cornice.Minimo())) * h));
  const int XR = T(X + R(std::fabs(cornice.Massimo()) * h));
  double B = (AltezzaFuoriTerraDisegnata() + InfissioneDisegnata()) * 100;
  if (passo != -1) {
    const PASSO_ANALISI* p = GetPasso(passo);
    const auto* ultimo = p ? GetRecord(RisSollecitazioni, passo, p->NumeroNodi - 1) : nullptr;
    B = ultimo ? 100 * ultimo->Y : 0.0;
  }
  const double YT = -altezzaMuro * S();
  rettangoliSollecitazioni[std::size_t(r)].Init(XL, YT, XR, SaturatingNeg(R(B)));
  DrawAsseDiagramma(dxf, X);
  LayerArmatura(kLayerSezione);
  SetPen(dxf, clBlack, psSolid, 0, 1);
  SetBrush(dxf, TColor(VistaArmature.ColoreSfondoDiagrammi), bsSolid, 1);
  cPoligono(XL, YT, XR, SaturatingNeg(R(B))).Draw(dxf, 1, cPoint2D());
  const int primoPasso = passo == -1 ? 0 : passo;
  const int ultimoPasso = passo == -1 ? int(NumeroPassiMemorizzati()) - 1 : passo;
  for (int i = primoPasso; i <= ultimoPasso; ++i) {
    const PASSO_ANALISI* p = GetPasso(i);
    if (!p) continue;
    std::int32_t primo = 0, ultimo = 0;
    GetIntervalloNodi(i, 0, primo, ultimo);
    cPoligono poligono;
    for (int j = std::max(primo, 0); j < ultimo; ++j) {
      const SOLLECITAZIONI_NODO* n = GetRecord(RisSollecitazioni, i, j);
      if (n) poligono.Add(cPoint2D(ValoreDiagramma(i, r, j, h), R(-100 * n->Y)));
    }
    poligono.Add(cPoint2D(0, SaturatingNeg(R(B))));
    poligono.Add(cPoint2D(0, YT));
    SetPen(dxf, TColor(VistaArmature.ColoreDiagrammi), psSolid, 1, 0);
    SetBrush(dxf, TColor(VistaArmature.ColoreDiagrammi), bsHorizontal, 0);
    poligono.Draw(dxf, 1, cPoint2D(X, 0));
    SetPenColor(dxf, colore);
  }
  RestorePenBrush(dxf, 1, 1);
  if (OpzioniDisegno.quotaDiagrammi) {
    if (passo == -1)
      DrawValoriInviluppo(dxf, r);
    else
      DrawValoriPasso(dxf, passo, r, X);
  }
  *x = SaturatingAdd(XR, R(lunghezza * 100 / 10));
  SetPenColor(dxf, clBlack);
  return XR;
}

void DisegnaArmature::DrawAsseDiagramma(ZU_Dxf* dxf, double X) {
  const TPen prima = dxf->Canvas ? dxf->Canvas->Pen() : TPen{};
  SetPen(dxf, clBlack, psSolid, 0, 0);
  LayerArmatura(kLayerLineeQuota);
  const double Y0 = ConMuro() ? -Muro.altezza * S() : 0.0;
  dxf->Line(T(X), T(Y0), T(X), T(-lunghezza * S()));
  SetPen(dxf, prima.color, prima.style, prima.width, 0);
  const double H = AltezzaFuoriTerraDisegnata();
  dxf->Line(T(X), T(-H * S()), T(X - 5 * H), T(-H * S()));
}

void DisegnaArmature::DrawValoriInviluppo(ZU_Dxf* dxf, int r) {
  UsaFontVista(dxf, 4);
  SetBrush(dxf, clWhite, bsClear, 0);
  SetTextAlign(dxf, TA_RIGHT);
  const TSize zero = TextExtent(dxf, "0");
  const TZURect& area = rettangoliSollecitazioni[std::size_t(r)];
  const int XLt = T(area.Left - zero.cx);
  const double H = AltezzaFuoriTerraDisegnata(), HD = H + InfissioneDisegnata();
  const int m = R(HD);
  LayerArmatura(kLayerTesto);
  for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k) {
    const double d = PassiAnalisi[k].AltezzaScavo;
    LayerArmatura(kLayerTesto);
    dxf->TextOut(XLt, SaturatingAdd(zero.cy / 2, SaturatingNeg(R(100 * d))), FormatInUnit(d, LUNG1, 2));
    LayerArmatura(kLayerLineeQuota);
    const int y = SaturatingNeg(R(100 * d));
    dxf->Line(T(area.Left), y, SaturatingAdd(T(area.Left), m), y);
    dxf->Line(T(area.Right), y, SaturatingAdd(T(area.Right), SaturatingNeg(m)), y);
  }
  LayerArmatura(kLayerTesto);
  dxf->TextOut(XLt, SaturatingAdd(zero.cy / 2, SaturatingNeg(R(100 * HD))), FormatInUnit(PiedeQuotato(), LUNG1, 2));
  UsaFontVista(dxf, 4, -900);
  SetTextAlign(dxf, TA_LEFT);
  const int y = T(zero.cx - altezzaMuro * S());
  const EstremiDisegnati estremi = EstremiTuttiIPassi(r);
  if (const auto minimo = estremi.Etichetta(false))
    dxf->TextOut(XLt, y, FormatInUnit(minimo->valore * interasse, UnitaDiagramma(r), 0));
  if (const auto massimo = estremi.Etichetta(true))
    dxf->TextOut(T(area.Right - zero.cx), y, FormatInUnit(massimo->valore * interasse, UnitaDiagramma(r), 0));
}

void DisegnaArmature::DrawValoriPasso(ZU_Dxf* dxf, int s, int r, double X) {
  const PASSO_ANALISI* p = GetPasso(s);
  if (!p) return;
  UsaFontVista(dxf, 4);
  const TPen prima = dxf->Canvas ? dxf->Canvas->Pen() : TPen{};
  SetPen(dxf, clGray, prima.style, 0, 0);
  SetBrush(dxf, clWhite, bsClear, 0);
  SetTextAlign(dxf, TA_RIGHT);
  const TSize zero = TextExtent(dxf, "0");
  const TZURect& area = rettangoliSollecitazioni[std::size_t(r)];
  const int XLt = T(area.Left - zero.cx);
  const double H = AltezzaFuoriTerraDisegnata(), HD = H + InfissioneDisegnata();
  LayerArmatura(kLayerTesto);
  dxf->TextOut(XLt, T(zero.cy / 2.0 - altezzaMuro * S()), FormatInUnit(altezzaMuro, LUNG1, 2));
  dxf->TextOut(XLt, T(zero.cy / 2.0 - R(100 * H)), FormatInUnit(AltezzaFuoriTerraQuotata(), LUNG1, 2));
  dxf->TextOut(XLt, T(zero.cy / 2.0 - R(100 * HD)), FormatInUnit(PiedeQuotato(), LUNG1, 2));
  UsaFontVista(dxf, 4, -900);
  // The step's extremes over the nodes its curve draws: an extreme of the
  // stem's gives way to the wall's own below it.
  const EstremiDisegnati estremi(r, s, s);
  const auto estremo = [&](bool massimo, double& valore) -> const SOLLECITAZIONI_NODO* {
    const std::optional<ValoreDisegnato> e = estremi.Etichetta(massimo);
    if (!e) return nullptr;
    valore = e->valore;
    return GetRecord(RisSollecitazioni, s, e->nodo);
  };
  // The values stand turned at the top of the frame, each cell left of its
  // reference point: the smallest left of its abscissa but inside the frame,
  // the largest right of its own and clear of the smallest.
  const int alto = TextExtent(dxf, "0").cy;
  const int scosta = std::max(alto / 4, 1);
  const auto ascissa = [&](double valore) { return T(R(valore * scaleDiagrammi[std::size_t(r)] / 2) + X); };
  std::optional<int> riferimentoMinimo;
  if (double valore = 0; estremo(false, valore))
    riferimentoMinimo = std::max(ascissa(valore) - scosta, T(area.Left) + scosta + alto);
  for (bool massimo : {true, false}) {
    double valore = 0;
    const SOLLECITAZIONI_NODO* nodo = estremo(massimo, valore);
    if (!nodo) continue;
    SetTextAlign(dxf, TA_LEFT);
    const std::string v = FormatInUnit(valore * interasse, UnitaDiagramma(r), 0);
    const int t1 = TextExtent(dxf, v).cy;
    int xr = riferimentoMinimo.value_or(0);
    if (massimo) {
      xr = ascissa(valore) + scosta + alto;
      if (riferimentoMinimo) xr = std::max(xr, *riferimentoMinimo + scosta + alto);
    }
    dxf->TextOut(xr, T(t1 / 2.0 - altezzaMuro * S()), v);
    const int yn = SaturatingNeg(R(100 * nodo->Y));
    const double bordo = massimo ? area.Right : area.Left;
    LayerArmatura(kLayerLineeQuota);
    dxf->Line(T(X), yn, T(bordo), yn);
    LayerArmatura(kLayerTesto);
    const std::string livello = FormatInUnit(nodo->Y, LUNG1, 2);
    SetTextAlign(dxf, TA_CENTER);
    if (massimo)
      dxf->TextOut(T(bordo), yn, livello);
    else
      dxf->TextOut(T(bordo - TextExtent(dxf, livello).cy), yn, livello);
  }
  SetPen(dxf, prima.color, prima.style, prima.width, 0);
}
