/*
 * Draws distributed and concentrated loads on the ground and against the wall. DrawCarichi runs
 * the ground diagram first, then the concentrated ground loads, the concentrated wall loads and
 * finally the resultant diagram, while DrawCarico handles a single ground load. Abscissas and
 * levels are multiplied by ScalaDisegno, and intensities are divided by one of two reference
 * values from the options, for the ground or for the wall. A reference of zero suppresses the
 * diagrams that would divide by it.
 */
#include "drawing/DisegnoCarichi.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/Disegno_comune.h"
#include "foundation/U_libgeom.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "model/Tipologia.h"

namespace {

// Intensities smaller than this are no load: the diagram breaks there.
constexpr double kIntensitaNulla = 0.001;
constexpr double kSpostamentoValle = -10.0;

double S() { return ScalaDisegno; }
double ScalaProfilo() { return OpzioniQuoteCarichi.riferimentoDistribuitiProfilo; }
double ScalaParatia() { return OpzioniQuoteCarichi.riferimentoDistribuitiParatia; }

const CARICO* Carico(const Lista<CARICO>& lista, std::int32_t i) {
  return i >= 0 && i < lista.Count() ? &lista[i] : nullptr;
}

// A copy of each listed concentrated load, times its factor, on the ground
// or against the wall.
void Concentrati(ZU_Dxf* dxf, const CarichiFattori* coppie, const Lista<CARICO>& lista) {
  if (!coppie) return;
  for (const CARICO_FATTORE& c : *coppie) {
    const CARICO* carico = Carico(lista, c.carico);
    // Indices outside the list are skipped, and so are distributed loads, which the diagrams show.
    if (!carico || !carico->IsConcentrato()) continue;
    CARICO copia = *carico;
    // Factors are stored times 10 000, so 13000 scales the load by 1.3. Scaling a copy leaves the
    // model's load as it was.
    copia.ScaleValori(c.fattore / 10000.0);
    copia.DrawConcentrato(dxf, 1, OpzioniDisegno.quotaCarichi, 0);
  }
}

void DiagrammaProfilo(ZU_Dxf* dxf, const LPointR& d, int side) {
  if (!(ScalaProfilo() != 0)) return;
  // The caller's brush colour and style are kept here and put back at the end.
  const TColor colore = BrushColor(dxf);
  const TBrushStyle stile = BrushStyle(dxf);
  SetBrush(dxf, clSilver, bsVertical, 0);
  // The whole diagram stands on one level, the highest distributed load of the side, whatever the
  // ground does below it.
  const double cima = MaxQuotaCarichiProfilo(side);
  UsaFontVista(dxf, 3, -900);
  SetTextAlign(dxf, TA_BOTTOM);
  std::vector<cPoint2D> q;
  for (const cPoint2D& p : d)
    q.emplace_back(RoundToInt(p.x * S(), 1.0), RoundToInt(p.y / ScalaProfilo() * S(), 1.0) + S() * cima);
  std::size_t inizio = 0;
  // Two neighbouring points without load close the current polygon at the first and start a new
  // one at the second. Intensities 0, 20, 20, 0, 0, 10, 0 give one polygon of points 0 to 3 and,
  // after the loop, one of points 4 to 6. Without the split a single outline would join separate
  // loads.
  for (std::size_t k = 0; k + 1 < q.size(); ++k) {
    if (std::fabs(d[std::int32_t(k)].y) < kIntensitaNulla && std::fabs(d[std::int32_t(k + 1)].y) < kIntensitaNulla) {
      dxf->PolygonR(q.data() + inizio, int(k + 1 - inizio), 1.0);
      inizio = k + 1;
    }
  }
  if (inizio < q.size()) dxf->PolygonR(q.data() + inizio, int(q.size() - inizio), 1.0);
  SetBrush(dxf, colore, stile, 0);
}

std::string Numero(double v) { return FormatInUnit(v, UDIM, 1); }

// The shift of ground loads left of the wall, past the wall's width.
double SpostamentoValle(int onProfile) {
  if (!onProfile) return kSpostamentoValle;
  const TIPOLOGIA_PARATIA& t = Tipologia;
  switch (t.tipo) {
    case PARATIA_SETTO: return -t.spessore * S();
    case PARATIA_T: return -t.altezzaT;
    case PARATIA_PALI:
    case PARATIA_MICROPALI: {
      const int file = NumeroFileDisegno();
      // Width across the pile rows: clear gaps between rows plus the diameters. Two rows 1.2 m
      // apart with a diameter of 60 give 1 * (120 - 60) + 2 * 60 = 180, hence a shift of -180.
      return -((file - 1) * (100 * t.interasseFile - t.diametro) + file * t.diametro);
    }
    default: return kSpostamentoValle;
  }
}

}  // namespace

void DrawCarichi(ZU_Dxf* dxf, const LPointR* diagram, int side, const CarichiFattori* wallLoads,
                 const CarichiFattori* profileLoads, int profileOnly, int, double x0) {
  if (!dxf || !OpzioniDisegno.visualizzaCarichi) return;
  if (diagram && !diagram->IsEmpty()) DiagrammaProfilo(dxf, *diagram, side);
  Concentrati(dxf, profileLoads, CarichiProfilo);
  if (profileOnly) return;
  Concentrati(dxf, wallLoads, CarichiParatia);
  // DrawCarichi serves one side at a time, so the side test keeps the resultant from being drawn
  // twice.
  if (wallLoads && !wallLoads->IsEmpty() && side == 0)
    DrawRisultanteCarichi(dxf, nullptr, x0, OpzioniDisegno.quotaCarichi, wallLoads);
}

double MaxQuotaCarichiProfilo(int side) {
  double massimo = side == 0 ? -1000.0 : -1e20;
  for (const CARICO& c : CarichiProfilo) {
    if (c.IsConcentrato()) continue;
    if ((side == 0 && c.p1.x < 0) || (side == 1 && c.p1.x >= 0)) continue;
    massimo = std::max(massimo, c.p1.y);
  }
  return massimo;
}

void DrawRisultanteCarichi(ZU_Dxf* dxf, const Lista<int>* conditions, double x0, int showLabel,
                           const CarichiFattori* combination) {
  if (!dxf || !(ScalaParatia() != 0)) return;
  DIAGRAMMA_CARICHI d;
  if (conditions)
    GetDiagrammaCarichiCondizioni(d, *conditions);
  else if (combination)
    GetDiagrammaCarichiCombinazione(d, *combination);
  if (d.punti.empty()) return;
  // Drawing units per unit of intensity: with a reference of 50, an intensity of 20 is drawn 40
  // units wide.
  const double kw = 100.0 / ScalaParatia();
  double vmin = 0.0;
  for (const cPoint2D& p : d.punti) vmin = std::min(vmin, p.x);
  UsaFontVista(dxf, 3);
  const int w = TextExtent(dxf, Numero(vmin)).cx;
  // Values are written only for a list of conditions. The diagram then starts two text widths
  // further out, which leaves room for them beside the baseline; the width is that of the most
  // negative value, or of zero.
  const bool valori = OpzioniQuoteCarichi.quotaCarichiInput && conditions;
  if (valori) x0 += 2 * w;
  std::vector<cPoint2D> q;
  for (const cPoint2D& p : d.punti) {
    q.emplace_back(p.x * kw + x0, p.y * S());
    SetTextAlign(dxf, q.back().x > x0 ? TA_LEFT : TA_RIGHT);
    std::string testo = " ";
    testo += Numero(p.x);
    if (valori) dxf->WriteText(RoundToInt(q.back().x, 1.0), RoundToInt(q.back().y, 1.0), testo);
  }
  // These two points return along the baseline x0, from the last level to the first, and so close
  // the area between the diagram and the baseline.
  q.emplace_back(x0, d.punti.back().y * S());
  q.emplace_back(x0, d.punti.front().y * S());
  if (combination) {
    SetBrush(dxf, RGB(255, 128, 0), bsHorizontal, 1);
    SetPenColor(dxf, clBlack);
  } else {
    SetBrush(dxf, RGB(0, 80, 120), bsHorizontal, 1);
    SetPenColor(dxf, RGB(0, 80, 120));
  }
  dxf->PolygonR(q.data(), int(q.size()), 1.0);
  const std::string etichetta = "Risultante " + FormatInUnit(d.risultante, FORZA1, 0) + " " + UnitSymbol(FORZA1);
  SetTextAlign(dxf, TA_LEFT | TA_TOP);
  if (showLabel) {
    cPoint2D minimo, massimo;
    BoundingBox(int(q.size()), q.data(), &minimo, &massimo);
    // Placed beyond the right edge by half the text's own width, at mid-height of the diagram.
    dxf->TextOut(Tronca(massimo.x + TextExtent(dxf, etichetta).cx / 2.0), Tronca((minimo.y + massimo.y) / 2), etichetta);
  }
  RestorePenBrush(dxf, 1, 1);
}

void DrawCarico(ZU_Dxf* dxf, CARICO* load, int onProfile, int state) {
  if (!dxf || !load) return;
  const TColor colore = state == 1 ? RGB(255, 0, 0) : state == 2 ? RGB(128, 128, 128) : RGB(0, 0, 0);
  const double r = SpostamentoValle(onProfile);
  if (load->tipo != CARICO_DISTRIBUITO) {
    load->SnapToProfilo();
    load->DrawConcentrato(dxf, onProfile, OpzioniQuoteCarichi.quotaCarichiInput, state);
    return;
  }
  // Tested only after the concentrated loads have been handled, since they do not use this
  // reference.
  if (!(ScalaProfilo() != 0)) return;
  const double kq = 100.0 / ScalaProfilo();
  // One end left of the wall is enough to shift both, so the load keeps its length. At 100 units
  // per metre and off the profile, a load from -3 to -1 is drawn from -310 to -110.
  const int neg = load->p1.x < 0 || load->p2.x < 0 ? 1 : 0;
  // The base is taken from p1 alone and used at both ends, so it is horizontal, 5 units above that
  // level.
  const int yb = Tronca(load->p1.y * S() + 5);
  const TPoint P0{Tronca(RoundToInt(load->p1.x * S(), 1.0) + neg * r), yb};
  const TPoint P1{Tronca(RoundToInt(load->p2.x * S(), 1.0) + neg * r), yb};
  // A load past every range saturates its height, and the base added to it must not overflow.
  const TPoint P2{P1.x, SaturatingAdd(RoundToInt(load->q2 * kq, 1.0), yb)};
  const TPoint P3{P0.x, SaturatingAdd(RoundToInt(load->q1 * kq, 1.0), yb)};
  SetPen(dxf, colore, psSolid, 0, 1);
  SetBrush(dxf, colore, bsVertical, 1);
  // The corners go round the outline: along the base, then back along the top from q2 to q1.
  // Another order would make the sides cross.
  const TPoint angoli[4] = {P0, P1, P2, P3};
  dxf->Polygon(angoli, 4);
  RestorePenBrush(dxf, 1, 1);
  if (OpzioniQuoteCarichi.quotaCarichiInput) load->DrawTesto(dxf, cPoint2D(P2.x, P2.y), cPoint2D(P3.x, P3.y));
}
