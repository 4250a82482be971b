/*
 * Draws the strut rows in section, in drawing units with y up. DrawFilePuntoni picks the rows that
 * a view and phase show and hands each to DrawFilaPuntoni, which draws the strut, then the plate
 * over its head, then either a dotted axis or the support. Each shape is first laid out flat to
 * the left of the strut's head S and then turned about S by one common angle, so strut, plate,
 * wedge, block and springs stay aligned whatever the slope.
 */
#include "drawing/DisegnoPuntoni.h"

#include <cmath>
#include <numbers>

#include "drawing/Disegno_comune.h"
#include "drawing/VistaGrafica.h"
#include "model/Conversioni.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Puntoni.h"
#include "model/Tipologia.h"
#include "model/U_gestionefasi.h"

namespace {

constexpr TColor kColoreGrigio = RGB(128, 128, 128);
// The plate reaches into the wall; the cuts reach beyond any drawing.
constexpr double kLunghezzaPiastra = 1000.0;
constexpr double kLineaTaglio = 100000.0;
constexpr double kLineaSuolo = 10000.0;
// A spring of this many waves and size stands in front of an elastic support.
constexpr int kCicliMolla = 4;
constexpr int kLunghezzaMolla = 15;
constexpr int kAmpiezzaMolla = 5;
constexpr int kLineeTratteggio = 7;

double Gradi(double radianti) { return radianti * 180.0 / std::numbers::pi; }

// A support point along the strut's own direction, `L` m from the wall.
cPoint2D AppoggioAllaDistanza(const cFilePuntoni& p, double L) {
  // The support's x is an offset from the wall, negative on the excavation side, while its y is a
  // level. For a head at level -1 and a support at (-4, -4) the angle is atan(3 / 4), so L = 5
  // gives (-4, -4) again. The vertical case is taken apart to avoid dividing by zero.
  const cPoint2D a = p.PuntoAppoggio;
  const double angolo = a.x == 0 ? (a.y >= 0 ? -std::numbers::pi / 2 : std::numbers::pi / 2)
                                  : std::atan((p.Ordinata - a.y) / (-a.x));
  return cPoint2D(-L * std::cos(angolo), p.Ordinata - L * std::sin(angolo));
}

// Degrees that turn a strut lying flat to the left of S onto the line S-E. A support up to the
// left gives a negative angle, one down to the left a positive one; straight up is 270 and
// straight down 90.
double AngoloPuntone(const cPoint2D& S, const cPoint2D& E) {
  if (S.x != E.x) return Gradi(std::atan((S.y - E.y) / (S.x - E.x)));
  return E.y >= 0 ? 270.0 : 90.0;
}

cPoligono Ruotato(cPoligono p, const cPoint2D& centro, double gradi) {
  p.Rotate(Radianti(gradi), &centro);
  return p;
}

// The plate: a band across the strut's head, cut at the wall face (the part
// on the excavation side stays) and at level 0 (the part below stays).
cPoligono Piastra(const cPoint2D& S, double h, double theta) {
  const cPoligono p = Ruotato(cPoligono(S.x - 20, S.y - 1.5 * h, S.x + kLunghezzaPiastra, S.y + 1.5 * h), S, theta);
  // The line runs upwards, so its left is the excavation side; the next one runs towards -x, so
  // its left is below level 0. Swapping the ends of either would keep the wrong part.
  const cPoligono fuoriParete = ParteASinistra(p, S - cPoint2D(0, kLineaTaglio), S + cPoint2D(0, kLineaTaglio));
  return ParteASinistra(fuoriParete, {kLineaSuolo, 0}, {-kLineaSuolo, 0});
}

void Appoggio(ZU_Dxf* dxf, const cFilePuntoni& p, const cPoint2D& S, const cPoint2D& A, double h, double theta,
              TColor c) {
  const cPoint2D cuneo[3] = {A, A + cPoint2D(-20, 20), A + cPoint2D(-20, -20)};
  const cPoligono triangolo = Ruotato(cPoligono(cuneo, 3), S, theta);
  triangolo.Draw(dxf, 1.0, {});
  const cPoint2D T = *triangolo.Get(0);
  cPoligono blocco(A.x - 35, A.y - 20, A.x - 20, A.y + 20);
  if (p.VincoloAppoggio.kTraslazione == 0) {
    blocco = Ruotato(blocco, S, theta);
  } else {
    SetPen(dxf, c, psSolid, 0, 0);
    // The springs start at the wedge's base and are 15 long, the same distance the block is then
    // moved back, so they just fill the gap.
    for (int j = 0; j < 3; ++j)
      DrawMolla(dxf, A + cPoint2D(-20, -15 + 15 * j), S, theta, kLunghezzaMolla, kCicliMolla, kAmpiezzaMolla);
    blocco += cPoint2D(-15, 0);
    blocco = Ruotato(blocco, S, theta);
    SetPen(dxf, c, psSolid, 1, 0);
    dxf->LineR(*blocco.Get(0), *blocco.Get(3), 1.0);
  }
  SetPen(dxf, c, psSolid, 1, 0);
  blocco.DrawHatch(dxf, 1.0, 45 + theta, nullptr, &kLineeTratteggio, 0.0);
  SetPen(dxf, c, psSolid, 0, 0);
  // The white disc goes over the wedge's tip. Its centre lies 0.7 h beyond the strut's end and its
  // radius is 0.7 h, so it touches the strut without covering it.
  SetBrush(dxf, clWhite, bsSolid, 0);
  const TPoint centro = T.ToTPoint(1.0);
  dxf->Circle(centro.x, centro.y, 0.7 * h);
  SetPen(dxf, clBlack, psDash, 0, 0);
  dxf->LineR(T, S, 1.0);
}

}  // namespace

void DrawFilePuntoni(ZU_Dxf* dxf, int view, int step, int phase) {
  if (!dxf || FilePuntoni.empty()) return;
  // The input window filters by its phase whatever the options say. Where no phase can be found
  // for the step, all rows are drawn.
  const bool filtro = view == kVistaInput ||
                      (view != VISTA_SEZIONE && step != -1 && AnalisiPerFasi() && OpzioniDisegno.soloElementiAttivi);
  const std::optional<std::int32_t> fase =
      view == kVistaInput ? std::optional<std::int32_t>(phase) : FaseDelPasso(step);
  const double meta = AltezzaFuoriTerraDisegnata() / 2;
  for (std::size_t i = 0; i < FilePuntoni.size(); ++i) {
    if (filtro && fase && !IsElementoAttivo(FASE_PUNTONE, std::int32_t(i), *fase)) continue;
    const double x = Tipologia.GetFacciaValle(&FilePuntoni[i].Ordinata) / ScalaDisegno;
    DrawFilaPuntoni(dxf, x, int(i), view == VISTA_SEZIONE ? &meta : nullptr, 0);
  }
}

void DrawFilaPuntoni(ZU_Dxf* dxf, double x, int row, const double* length, int highlight) {
  if (!dxf || row < 0 || std::size_t(row) >= FilePuntoni.size()) return;
  const double s = ScalaDisegno;
  // A copy, because a given length replaces the support point below and the model's row must keep
  // its own.
  cFilePuntoni p = FilePuntoni[std::size_t(row)];
  const double h = p.Larghezza;
  const TColor c = highlight ? clSilver : kColoreGrigio;
  SetBrush(dxf, clSilver, bsSolid, 1);
  SetPen(dxf, clBlack, psSolid, 0, 1);
  if (length) p.PuntoAppoggio = AppoggioAllaDistanza(p, *length);
  const cPoint2D S(x * s, p.Ordinata * s);
  const cPoint2D E(S.x + p.PuntoAppoggio.x * s, p.PuntoAppoggio.y * s);
  const double len = (S - E).Length();
  const double theta = AngoloPuntone(S, E);
  const cPoint2D A = S + cPoint2D(-len - 0.7 * h, 0);
  Ruotato(cPoligono(S.x - len, S.y - h / 2, S.x, S.y + h / 2), S, theta).Draw(dxf, 1.0, {});
  SetBrush(dxf, c, bsSolid, 0);
  Piastra(S, h, theta).Draw(dxf, 1.0, {});
  if (length) {
    SetPen(dxf, clBlack, psDot, 0, 0);
    dxf->LineR(S, E, 1.0);
    RestorePenBrush(dxf, 1, 1);
    SetPenColor(dxf, clBlack);
    return;
  }
  Appoggio(dxf, p, S, A, h, theta, c);
  RestorePenBrush(dxf, 1, 1);
  SetPenColor(dxf, clBlack);
  SetPenStyle(dxf, psSolid);
}

void DrawMolla(ZU_Dxf* dxf, cPoint2D start, cPoint2D pivot, double angle, int length, int cycles, int amplitude) {
  if (!dxf || cycles <= 0) return;
  const int n = 4 * cycles;
  static constexpr int kOnda[4] = {1, -1, -1, 1};
  cPoligono molla;
  cPoint2D q = start;
  molla.Add(q);
  // Four equal steps make a wave, at +amplitude, 0, -amplitude and 0 from the axis, so each wave
  // ends on it. With length 15 and 4 cycles a step is 15 / 16 = 0.9375; without the cast the
  // integer division would give 0.
  for (int k = 0; k < n; ++k) molla.Add(q += cPoint2D(-double(length) / n, kOnda[k % 4] * amplitude));
  molla.Rotate(Radianti(angle), &pivot);
  molla.DrawOutline(dxf, 1.0);
}
