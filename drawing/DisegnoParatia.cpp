/*
 * Draws the wall's section with y upwards from level 0 and the ground side at larger x; S() turns
 * metres into drawing units. `DrawSezioneParatia` first puts in the level symbols, then the body
 * by wall type, and last the stem wall or capping beam, which therefore covers the top of bodies
 * that start at 0. `Testa` and `Profondita` give the head height and the depth between which the
 * other bodies are fitted.
 */
#include "drawing/DisegnoParatia.h"

#include <algorithm>

#include "drawing/DisegnoPalo.h"
#include "drawing/Disegno_comune.h"
#include "drawing/VistaGrafica.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Puntoni.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"

namespace {

constexpr TColor kColoreLivello = RGB(128, 0, 0);
constexpr TColor kColoreFasciaLivello = RGB(0, 90, 50);
// Width of the ground-level symbol and default one of the excavation's.
constexpr double kLunghezzaLivello = 150.0;
constexpr double kLunghezzaScavo = 100.0;
// Before the analysis a designed wall is drawn this much below the excavation.
constexpr double kInfissioneProvvisoria = 2.0;

double S() { return ScalaDisegno; }

// A rectangle between two corners, filled with the current brush; returns
// its largest x.
double Rettangolo(ZU_Dxf* dxf, double x1, double y1, double x2, double y2) {
  dxf->RectangleR({x1, y1}, {x2, y2}, 1.0);
  return std::max(x1, x2);
}

// The height of what stands on the wall's head (m).
double Testa() {
  // The stem wall is measured in metres and the beam in centimetres, hence the division; with
  // neither, the body starts at 0.
  if (ConMuro()) return Muro.altezza + Muro.altezzaFondazione;
  const CORDOLO* c = CordoloInUso(0);
  return c ? c->Altezza / 100.0 : 0.0;
}

double Profondita() {
  return Lavoro.tipoProblema == PROBLEMA_VERIFICA || Lavoro.risultati
             ? AltezzaTotaleDisegnata()
             : AltezzaFuoriTerraDisegnata() + kInfissioneProvvisoria;
}

void Simbolo(ZU_Dxf* dxf, double x1, double x2, double y) {
  SetPen(dxf, kColoreLivello, psSolid, 1, 1);
  dxf->Line(Tronca(x1), Tronca(y), Tronca(x2), Tronca(y));
  SetBrush(dxf, kColoreFasciaLivello, bsFDiagonal, 1);
  // Not saved, because the save slot must keep the pen taken by the first SetPen. The clear pen
  // leaves the hatched band, 0.1 m deep, without a border.
  SetPen(dxf, RGB(0, 128, 0), psClear, 1, 0);
  dxf->Rectangle(Tronca(x1), Tronca(y), Tronca(x2), Tronca(y - 0.1 * S()));
  RestorePenBrush(dxf, 1, 1);
}

double Generica(ZU_Dxf* dxf, double xM, double xV, double D) {
  double y = 0.0;
  double destra = 0.0;
  for (int i = 0; i < TrattiParatia.Count(); ++i) {
    const cTrattoParatia& t = TrattiParatia[i];
    const bool ultimo = i == TrattiParatia.Count() - 1;
    // The last stretch runs to the wall's bottom whatever its own height; the others are cut
    // there. Stretches of 3, 4 and 5 m in a wall of 6 m give 0 to 3 and 3 to 6, and the third,
    // starting at 7, is skipped; in a wall of 15 m the third runs from 7 to 15.
    const double y2 = ultimo ? -D * S() : std::max(y - t.AltezzaTratto * S(), -D * S());
    // Stretches that begin below the wall's bottom are not drawn past it.
    if (y > -D * S()) {
      SetBrush(dxf, t.Colore, bsSolid, 0);
      const double x = Rettangolo(dxf, xM, y, xV, y2);
      if (i == 0) destra = x;
    }
    y -= t.AltezzaTratto * S();
  }
  return destra;
}

double Pali(ZU_Dxf* dxf, double xM, double D, double t) {
  double destra = 0.0;
  for (int i = 0; i < NumeroFileDisegno(); ++i) {
    // DrawPalo leaves the edge alone when it draws nothing, so it starts from the value so far.
    double bordo = destra;
    // Rows go from the ground-side face towards smaller x. Head t and length D - t put the pile's
    // end at -D, as for the other bodies.
    DrawPalo(dxf, xM - Tipologia.diametro / 2 - i * Tipologia.interasseFile * 100, (D - t) * S(), t * S(), &bordo);
    destra = std::max(destra, bordo);
  }
  return destra;
}

}  // namespace

void DrawSezioneParatia(ZU_Dxf* dxf, int view, int, double* rightEdge) {
  if (!dxf) return;
  SetBrush(dxf, ColoreParatia, bsSolid, 1);
  SetBrush(dxf, ColoreParatia, bsSolid, 1);
  const double t = Testa();
  const double D = Profondita();
  if (view == VISTA_SEZIONE) {
    DrawLivelloTerreno(dxf, Tipologia.GetFacciaMonte());
    const double y = -AltezzaFuoriTerraDisegnata();
    const double faccia = Tipologia.GetFacciaValle(&y);
    DrawLivelloScavo(dxf, faccia - kLunghezzaScavo, &faccia);
  }
  const double xM = Tipologia.GetFacciaMonte(), xV = Tipologia.GetFacciaValle();
  double destra = 0.0;
  bool conDestra = true;
  switch (Tipologia.tipo) {
    case PARATIA_T: {
      destra = Rettangolo(dxf, xM, 0, xV, -D * S());
      const int x = Tronca(xM - Tipologia.spessoreAla);
      dxf->Line(x, 0, x, Tronca(-D * S()));
      RestorePenBrush(dxf, 0, 1);
      if (rightEdge) *rightEdge = destra;
      // A T wall ends here: neither stem wall nor beam is drawn on it.
      return;
    }
    case PARATIA_SETTO:
      destra = Rettangolo(dxf, xM, -t * S(), xV, -D * S());
      break;
    case PARATIA_ACCIAIO:
      SetBrush(dxf, clBlack, bsSolid, 0);
      destra = Rettangolo(dxf, xM, 0, xV, -D * S());
      break;
    case PARATIA_GENERICA:
      SetBrush(dxf, clBlack, bsSolid, 0);
      conDestra = !TrattiParatia.IsEmpty();
      destra = Generica(dxf, xM, xV, D);
      break;
    case PARATIA_PALI:
    case PARATIA_MICROPALI:
      destra = Pali(dxf, xM, D, t);
      break;
    default:
      conDestra = false;
  }
  if (rightEdge && conDestra) *rightEdge = destra;
  if (ConMuro()) {
    RestorePenBrush(dxf, 1, 0);
    SetBrush(dxf, clSilver, bsSolid, 1);
    SetPen(dxf, clBlack, psSolid, 0, 1);
    DrawSagomaMuro(dxf);
    RestorePenBrush(dxf, 1, 1);
    return;
  }
  if (const CORDOLO* c = CordoloInUso(0)) {
    // The beam is centred on x = 0, not on the wall's faces.
    const double b = c->Base / 2;
    Rettangolo(dxf, b, 0, -b, -c->Altezza);
  }
  RestorePenBrush(dxf, 1, 0);
}

void DrawSagomaMuro(ZU_Dxf* dxf) {
  if (dxf) Muro.GetPoligono(MURO_CON_FONDAZIONE).Draw(dxf, S(), {});
}

void DrawLivelloTerreno(ZU_Dxf* dxf, double x) {
  if (dxf) Simbolo(dxf, x, x + kLunghezzaLivello, 0.0);
}

void DrawLivelloScavo(ZU_Dxf* dxf, double x1, const double* x2) {
  if (dxf) Simbolo(dxf, x1, x2 ? *x2 : x1 + kLunghezzaScavo, -AltezzaFuoriTerraDisegnata() * S());
}
