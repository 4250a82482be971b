// Two layers of the reinforcement view drawn over the elevation and the
// sections: the stretches (dimension lines, boundary handles, a schematic
// bar per stretch with its label) and the utilisation diagram, one bar per
// node whose length is the chosen ratio of the section check there.

#include <algorithm>
#include <cmath>

#include "drawing/DisegnaArmature.h"
#include "drawing/Disegno_comune.h"
#include "foundation/Zu_quota.h"
#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/OpzioniSLE.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/VerificheMuro.h"

namespace {

// Past this many nodes the diagram's bars are drawn without outline.
constexpr int kNodiConContorno = 150;
// A crack past a limit of "no crack allowed": any ratio above 1 draws full.
constexpr double kOltreLimite = 2.0;

int R(double v) { return RoundToInt(v, 1); }
int T(double v) { return Tronca(v); }

double Da(int i) { return ArmaturaParatia.tratti[std::size_t(i)].x; }
double A(int i) { return ArmaturaParatia.tratti[std::size_t(i)].y; }

// The width beside the elevation past which the bar labels stand.
double LarghezzaBase(int tipologia) {
  switch (tipologia) {
    case PARATIA_PALI:
    case PARATIA_MICROPALI: return Tipologia.diametro * (ConMuro() ? 1.5 : 1.0);
    case PARATIA_SETTO: return Tipologia.spessore * 100;
    case PARATIA_T: return Tipologia.altezzaT;
    // Steel and generic walls: the band the elevation draws.
    default: return Tipologia.parametriResistenza != RESISTENZA_A_METRO ? Tipologia.altezzaElemento : 40.0;
  }
}

// The crack width of node i of step k; 0 without a crack record a check
// wrote.
double Apertura(int k, int i) {
  const RISULTATO_FESSURE* f = RecordFessure(k, i);
  return f && f->Verificata() ? f->wk : 0.0;
}

}  // namespace

double RapportoApertura(double apertura, double limite) {
  // A limit no window takes (NaN) holds nothing.
  if (std::isnan(limite)) return kOltreLimite;
  if (limite > 0) return apertura / limite;
  return apertura > 0 ? kOltreLimite : 0.0;
}

double RapportoAperturaInviluppo(double z, SceltaPassi scelta) {
  std::vector<std::int32_t> selezione;
  if (scelta)
    for (std::int32_t i = 0; i < std::int32_t(PassiAnalisi.size()); ++i) selezione.push_back(scelta(i) ? 1 : 0);
  const std::optional<NodoPasso> n = FindSezioneMinimaAQuota(0, z, -1, scelta ? selezione.data() : nullptr);
  const PASSO_ANALISI* p = n ? GetPasso(n->passo) : nullptr;
  if (!p) return 0.0;
  return RapportoApertura(Apertura(n->passo, n->nodo), OpzioniSLE[0].GetLimiteApertura(*p));
}

bool ConApertura(int scelta, int tipo) {
  return scelta == IMPEGNO_FESSURAZIONE || (scelta == IMPEGNO_TOTALE && tipo != VERIFICA_ULTIMA);
}

double ValoreImpegno(const VERIFICA_SEZIONE& v, int scelta, int tipo, double apertura) {
  const bool ultima = tipo == VERIFICA_ULTIMA;
  switch (scelta) {
    // A service section fails by its stresses or by its cracks: the total
    // shows whichever comes nearer to failing, as the tables judge it.
    case IMPEGNO_TOTALE: return ultima ? UtilizzoUltimo(v) : std::max(v.Utilizzo, apertura);
    case 2: return ultima ? v.RapportoFlessione : 0.0;
    case 3: return ultima ? v.RapportoTaglio : 0.0;
    case 4: return v.RapportoC;
    case 5: return v.RapportoTau;
    case 6: return v.RapportoF;
    case 7: return v.RapportoF2;
    case 8: return v.RapportoStaffe;
    case IMPEGNO_FESSURAZIONE: return apertura;
    default: return 0.0;
  }
}

void DisegnaArmature::DrawTratti(ZU_Dxf* dxf) {
  const int n = ArmaturaParatia.nTratti;
  if (n != 2 && n != 3) return;
  UsaFontVista(dxf, 3);
  SetBrush(dxf, clBlack, bsClear, 1);
  SetPen(dxf, clBlack, psSolid, 0, 1);
  const double k = ConMuro() ? Muro.larghezzaFondazione * 0.5 * 100 : larghezzaSezione * 0.5;
  xQuotaTratti = T(XParatia() - OpzioniDisegno.distQuoteVertSuccessive - k);
  for (int i = 0; i < n; ++i) {
    const cPoint2D punti[2] = {{double(xQuotaTratti), -Da(i)}, {double(xQuotaTratti), -A(i)}};
    DrawQuota(dxf, punti, 2, 0, xQuotaTratti, LUNG2, 0, FontVista(dxf, 3), cPoint2D(), 1, 1.0, 0, nullptr);
  }
  LayerArmatura(kLayerLineeQuota);  // the handles sit on the dimension line
  for (int i = 0; i + 1 < n; ++i) {
    const double to = A(i);
    TZURect& maniglia = rettangoli[std::size_t(HIT_TAGLIO_1 + i)];
    maniglia.Init(xQuotaTratti - 10, -R(to + 10), xQuotaTratti + 10, -R(to - 10));
    SetBrush(dxf, clBlue, bsClear, 0);
    SetPen(dxf, clBlue, psClear, 0, 0);
    maniglia.Draw(dxf, 1, 0);
    SetBrush(dxf, clBlue, bsSolid, 0);
    SetPen(dxf, clBlue, psSolid, 0, 0);
    if (OutputMode == 0) dxf->Ellipse(xQuotaTratti - 8, -R(to + 8), xQuotaTratti + 8, -R(to - 8));
  }
  RestorePenBrush(dxf, 1, 0);
  SetPen(dxf, clBlack, psSolid, 0, 0);

  if (dxf && font.simbolo) SetCanvasFont(dxf->Canvas, -900, font.simbolo);
  SetTextAlign(dxf, TA_BOTTOM | TA_CENTER);
  SetBkMode(dxf, TRANSPARENT);
  const double th = TextExtent(dxf, "M").cy;
  const double bw = LarghezzaBase(tipologia);
  const double La0 = OpzioniArmature.ancoraggio * 0.1;
  for (int i = 0; i < n; ++i) {
    const std::size_t t = std::size_t(i);
    const double x = XParatia() + bw + 2 * th + 1.5 * th * (i % 2);
    const double La = ArmaturaParatia.diametro[t] * La0;
    const double y2 = -std::min(A(i) + La, lunghezza * 100);
    double y1, lunga;
    if (i == 0 && ConMuro()) {
      LayerArmatura(kLayerFerri);
      DrawAncoraggioFerri(dxf, x, 1);
      y1 = -Da(0) - OpzioniArmature.copriferroMuro;
      lunga = std::fabs(y1 - y2) + lunghezzePiega[0] + lunghezzePiega[1] + lunghezzePiega[2];
    } else {
      y1 = -std::max(Da(i) - La, 0.0);
      lunga = std::fabs(y1 - y2);
    }
    LayerArmatura(kLayerFerri);
    dxf->Line(T(x), T(y1), T(x), T(y2));
    std::string testo = TestoFerri(ArmaturaParatia.nFerri[t], ArmaturaParatia.diametro[t]);
    if (tipologia != PARATIA_PALI) {
      testo += '+';
      testo += TestoFerri(ArmaturaParatia.nFerriInf[t], ArmaturaParatia.diametroInf[t]);
    }
    testo += "(T=";
    testo += FormatInUnit(lunga, LUNG2, 0);
    testo += ')';
    LayerArmatura(kLayerTesto);
    dxf->TextOut(T(x), T((y1 + y2) / 2), testo);
  }
}

void DisegnaArmature::DrawImpegno(ZU_Dxf* dxf) {
  if (!Lavoro.risultatiArmature) return;
  const int step = PassoMostrato(), env = InviluppoMostrato();
  const PASSO_ANALISI* p = GetPasso(step);
  if (!env && !p) return;
  const int N = env ? Lavoro.nNodi : p->NumeroNodi;
  const TZURect& area = rettangoli[HIT_DIAGRAMMA];
  LayerArmatura(kLayerSezione);
  SetBrush(dxf, TColor(VistaArmature.ColoreSfondoImpegno), bsSolid, 1);
  area.Draw(dxf, 1, 0);
  if (!VerificheMostrate()) {
    RestorePenBrush(dxf, 1, 0);
    return;
  }
  const double W = area.Right - area.Left;
  SetBrush(dxf, clRed, bsSolid, 0);
  // Kept here, not in the one saved slot, which each bar's drawing reuses.
  const TPen penna{PenColor(dxf), PenStyle(dxf), PenWidth(dxf)};
  if (N > kNodiConContorno) SetPen(dxf, penna.color, psClear, penna.width, 0);

  const int tipo = TipoVerifica(0, nullptr);
  std::vector<VERIFICA_SEZIONE> propria;
  const std::vector<VERIFICA_SEZIONE>* righe = RigaMostrata(propria);
  const double limite = env ? APERTURA_ILLIMITATA : OpzioniSLE[0].GetLimiteApertura(*p);
  // The stem's nodes are no sections of the wall.
  const int primo = env ? PrimoNodoInviluppoSottoMuro() : PrimoNodoSottoMuro(step);
  auto quota = [&](int i) -> double {
    if (env) return std::size_t(i) < RisultatiAnalisi.QuoteNodi.size() ? RisultatiAnalisi.QuoteNodi[std::size_t(i)] : 0.0;
    const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, step, i);
    return s ? s->Y * 100 : 0.0;
  };
  const int diagramma = VistaArmature.DiagrammaImpegno;
  for (int i = std::max(primo, 0); i < N; ++i) {
    const VERIFICA_SEZIONE* v = righe ? Elemento(*righe, i) : nullptr;
    if (!v) continue;
    const double z = quota(i);
    const double sopra = i == primo ? 0.0 : (z - quota(i - 1)) / 2;
    const double sotto = i == N - 1 ? 0.0 : (quota(i + 1) - z) / 2;
    double apertura = 0.0;
    if (ConApertura(diagramma, tipo))
      apertura = env == 2   ? RapportoAperturaInviluppo(z / 100, scelta)
                 : env ? 0.0
                       : RapportoApertura(Apertura(step, i), limite);
    const double valore = ValoreImpegnoRecord(*v, i, env, tipo, apertura, scelta);
    // A check not computed here draws no bar.
    if (std::isnan(valore)) continue;
    const bool oltre = valore > 1;
    SetBrush(dxf, oltre ? clRed : TColor(VistaArmature.ColoreImpegno), bsSolid, 0);
    const double lungo = oltre ? W : std::fabs(valore) * W;
    cPoligono(area.Left, -z + sopra, area.Left + lungo, -z - sotto).Draw(dxf, 1, cPoint2D());
  }
  RestorePenBrush(dxf, 1, 0);
  SetPen(dxf, penna.color, penna.style, penna.width, 0);
}
