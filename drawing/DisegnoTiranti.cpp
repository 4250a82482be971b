#include "drawing/DisegnoTiranti.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/Disegno_comune.h"
#include "drawing/VistaGrafica.h"
#include "model/Conversioni.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"

namespace {

constexpr TColor kColoreLibero = RGB(164, 200, 240);
constexpr TColor kColoreFondazione = RGB(120, 173, 233);
constexpr TColor kColoreGrigio = RGB(128, 128, 128);
// The bulb's zig-zag: one tooth per 25 drawing units, two per 50.
constexpr double kPassoBulbo = 25.0;
constexpr double kMezzaOnda = 50.0;
// The cut that ends the bulb reaches far beyond any anchor.
constexpr double kLineaTaglio = 100000.0;
// A bonded part longer than 1 km is no anchor's: drawn plain, since its bulb
// would take millions of teeth.
constexpr double kMaxBulbo = 100000.0;

// The unrotated anchor, horizontal, pointing uphill (drawing units).
struct Ancora {
  cPoint2D P0, P1, P2, P3, P4, P5, testa;
};

Ancora Geometria(double X, double Y, double T, double B, double d) {
  Ancora a;
  a.P0 = cPoint2D(X, -Y - d / 2);
  a.P1 = a.P0 + cPoint2D(T - B, 0);
  a.P2 = a.P1 + cPoint2D(B, 0);
  a.P3 = a.P2 + cPoint2D(0, d);
  a.P4 = a.P1 + cPoint2D(0, d);
  a.P5 = a.P0 + cPoint2D(0, d);
  a.testa = a.P0 + cPoint2D(0, d / 2);
  return a;
}

cPoligono Poligono(const std::vector<cPoint2D>& punti) {
  cPoligono p;
  for (const cPoint2D& q : punti) p.Add(q);
  return p;
}

// The outline of the bulb: teeth along the bottom, across, teeth back along
// the top; it overshoots the anchor's end.
cPoligono ContornoBulbo(const Ancora& a, double B, double d, double espansione) {
  const double D = d * espansione;
  const double o = (D - d) / 2;
  const int n = 2 * int(std::ceil(B / kMezzaOnda));
  std::vector<cPoint2D> punti{a.P1};
  cPoint2D q = a.P1 + cPoint2D(std::min(0.02 * B, kMezzaOnda), -o);
  punti.push_back(q);
  for (int k = 0, s = -1; k < n; ++k, s = -s) punti.push_back(q += cPoint2D(kPassoBulbo, s * 0.3 * d));
  punti.push_back(q += cPoint2D(0, D));
  for (int k = 0, s = 1; k < n; ++k, s = -s) punti.push_back(q += cPoint2D(-kPassoBulbo, s * 0.3 * d));
  punti.push_back(a.P4);
  return Poligono(punti);
}

// The bulb cut at the anchor's end (the part before it stays); whole when
// the cut finds no crossing.
cPoligono Bulbo(const Ancora& a, double B, double d, double espansione) {
  const cPoint2D fine = a.P1 + cPoint2D(B, 0);
  return ParteASinistra(ContornoBulbo(a, B, d, espansione), fine - cPoint2D(0, kLineaTaglio),
                        fine + cPoint2D(0, kLineaTaglio));
}

void Disegna(ZU_Dxf* dxf, cPoligono p, const cPoint2D& centro, double gradi) {
  if (gradi != 0) p.Rotate(-Radianti(gradi), &centro);
  p.Draw(dxf, 1.0, {});
}

void DisegnaFondazione(ZU_Dxf* dxf, const Ancora& a, const cTipoTirante& tipo, double B, double gradi, TColor c) {
  const double d = tipo.diametroPerforazione;
  SetBrush(dxf, c, bsSolid, 0);
  if (B < kMezzaOnda + 0.02 * B || B > kMaxBulbo) {
    Disegna(dxf, Poligono({a.P1, a.P2, a.P3, a.P4}), a.testa, gradi);
    return;
  }
  const cPoligono bulbo = Bulbo(a, B, d, tipo.coeffEspansione);
  Disegna(dxf, bulbo, a.testa, gradi);
  SetBrush(dxf, kColoreGrigio, bsDiagCross, 0);
  Disegna(dxf, bulbo, a.testa, gradi);
}

void DisegnaArmatura(ZU_Dxf* dxf, const Ancora& a, const cTipoTirante& tipo, double T, double gradi) {
  if (tipo.tipo == TIRANTE_PASSIVO_TUBOLARE) {
    const cPoint2D t(0, (tipo.diametroPerforazione - tipo.diametroTubolare / 10) / 2);
    SetPen(dxf, kColoreGrigio, psSolid, 0, 0);
    SetBrush(dxf, clSilver, bsSolid, 0);
    Disegna(dxf, Poligono({a.P0 + t, a.P2 + t, a.P3 - t, a.P5 - t}), a.testa, gradi);
    return;
  }
  const double r = Radianti(gradi);
  SetPen(dxf, clBlack, psSolid, 2, 0);
  dxf->LineR(a.testa, a.testa + cPoint2D(T * std::cos(r), -T * std::sin(r)), 1.0);
}

bool FiltroFasi(int view, int step) {
  return view == kVistaInput ||
         (view != VISTA_SEZIONE && step != -1 && AnalisiPerFasi() && OpzioniDisegno.soloElementiAttivi);
}

// The row's lengths (GetLunghezzeFila); H/2 with no bonded part where it
// has none and in the views that show the wall without results.
LunghezzeTirante LunghezzeFila(int view, int i) {
  const LunghezzeTirante convenzionali{AltezzaFuoriTerraDisegnata() / 2, 0.0};
  if (view == VISTA_SEZIONE || view == kVistaInput) return convenzionali;
  return GetLunghezzeFila(i).value_or(convenzionali);
}

}  // namespace

void DrawFileTiranti(ZU_Dxf* dxf, int view, int step, const double* x, int phase) {
  if (!dxf || FileTiranti.IsEmpty()) return;
  const bool filtro = FiltroFasi(view, step);
  const std::optional<std::int32_t> fase =
      view == kVistaInput ? std::optional<std::int32_t>(phase) : FaseDelPasso(step);
  for (int i = 0; i < FileTiranti.Count(); ++i) {
    const FILE_TIRANTI& f = FileTiranti[i];
    const cTipoTirante* tipo = f.GetTipo();
    if (!tipo) continue;
    if (filtro && fase && !IsElementoAttivo(FASE_TIRANTE, i, *fase)) continue;
    const double y = -f.quota;
    const double testa = x ? *x : view == kVistaInput ? 0.0 : Tipologia.GetFacciaMonte(&y);
    const LunghezzeTirante l = LunghezzeFila(view, i);
    DrawTirante(dxf, i, testa / ScalaDisegno, l.totale, l.fondazione);
  }
}

void DrawTirante(ZU_Dxf* dxf, int row, double x, double totalLength, double bondedLength) {
  const FILE_TIRANTI* f = GetFilaTiranti(row);
  const cTipoTirante* tipo = f ? f->GetTipo() : nullptr;
  if (!dxf || !tipo) return;
  const double s = ScalaDisegno;
  const double T = totalLength * s, B = bondedLength * s;
  const bool coloreTipo = OpzioniDisegno.coloriTipoTirante;
  const TColor libero = coloreTipo ? tipo->colore : kColoreLibero;
  const TColor fondazione = coloreTipo ? tipo->colore : kColoreFondazione;
  SetPen(dxf, clBlack, psSolid, 0, 1);
  SetBrush(dxf, libero, bsSolid, 1);
  const Ancora a = Geometria(x * s, f->quota * s, T, B, tipo->diametroPerforazione);
  Disegna(dxf, Poligono({a.P0, a.P1, a.P4, a.P5}), a.testa, f->inclinazione);
  if (B > 0) DisegnaFondazione(dxf, a, *tipo, B, f->inclinazione, fondazione);
  DisegnaArmatura(dxf, a, *tipo, T, f->inclinazione);
  RestorePenBrush(dxf, 1, 1);
}
