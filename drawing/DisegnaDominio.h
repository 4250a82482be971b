#pragma once
// The M-N interaction domain of one wall section for the current step, with
// the design points (N, M) of the analysis nodes coloured by utilisation:
// what the interaction-domain window paints. The graphics window makes one
// when its domain tool is switched on and asks it for the domain of the
// reinforcement stretch, or the stem-wall section, under a click.
//
// The domain is stretched to a square box and scaled to span 1000 drawing
// units each way; the window maps drawing units with y up.

#include <cstdint>
#include <vector>

#include "foundation/Zu_types.h"
#include "section/Analisisezionestatolimite.h"

class ZU_Dxf;
class cPoligono;
struct TFont;

class DisegnaDominio {
 public:
  // The domain is built with this many points: half asked of the builder.
  static constexpr int kNumeroPunti = 32;

  explicit DisegnaDominio(std::int32_t passo);

  // Corners of the stretched and scaled domain's box (drawing units); the
  // window sets its extents from them times 1.2.
  cPoint2D MinimoDisegno;
  cPoint2D MassimoDisegno;
  // Borrowed from the caller of Draw: the point labels and the axis letters.
  const TFont* FontEtichette = nullptr;
  const TFont* FontAssi = nullptr;
  // Empty until computed, and again after a change to or from an
  // exceptional step.
  std::vector<PuntoNM> Punti;
  // Stretch factors: one of them stays 1.
  double Sx = 1.0;
  double Sy = 1.0;
  // The box of the points in N and M units.
  double Larghezza = 0;
  double Altezza = 0;
  // Drawing units per stretched unit.
  double K = 0;
  std::int32_t Tratto = 0;
  // The step; -1 all steps, taken as an ordinary step.
  std::int32_t Passo = -1;
  // The stem-wall node whose section is held; -1 for a wall stretch.
  std::int32_t Nodo = -1;
  cPoint2D MinimoNM;  // (N, M)
  cPoint2D MassimoNM;

  // The domain of reinforcement stretch `tratto` (node null) or of the stem
  // section at `*nodo`. With a single stretch a second call for the wall
  // keeps the domain already computed. Wall types 3 and 5 give no domain.
  void CalcDominio(int tratto, const std::int32_t* nodo);
  // Frame, grid, axes, domain with its labelled points and the design
  // points. A domain dropped by SetStep is computed again first; a box of
  // zero width or height (no domain) draws nothing.
  void Draw(ZU_Dxf* dxf, const TFont* labelFont, const TFont* axisFont);
  // Follows the graphics window's step; a change to or from an exceptional
  // step drops the domain, whose design strengths differ.
  void SetStep(std::int32_t step);

  void DrawPuntiDominio(ZU_Dxf* dxf, cPoligono& polygon);
  void DrawPuntiProgetto(ZU_Dxf* dxf);

 private:
  // Whether a box to draw was computed.
  bool Disegnabile() const;
  void CalcolaScala();
  // The stem's section at Nodo, as a 100 cm strip.
  DOMINIO_NM DominioMuro(std::int32_t tipo) const;
  void DrawPuntoProgetto(ZU_Dxf* dxf, double N, double M, double utilizzo);
};
