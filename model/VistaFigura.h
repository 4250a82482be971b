#pragma once
// The description of one picture of a graphic window: what it shows and
// how, whatever the window shows now. The report asks for its figures by
// it, a page-layout cell keeps it (model/Impaginatore.h), and the results
// graphics window says by it what it shows, so that a picture drawn later
// from it is the one described, drawn by drawing objects made for it.

#include <cstdint>

#include "model/Inviluppi.h"
#include "model/OpzioniSLE.h"
#include "platform/Tgdi.h"

// For the results graphics window: the view code, the step (-1 the
// envelope) and the envelope kind (read only with step -1: 1 the envelope,
// or in the reinforcement views the ultimate one, 2 the service one); the
// display choices, which default to the report's: the three
// stress-resultant diagrams side by side (QorDisegnaRisultati::Sollecitazione
// -1) per metre of wall, the total utilisation (VISTA_ARMATURE::DiagrammaImpegno
// 1) without the stress-resultant diagrams of the reinforcement view, the
// stability view's first set of circles (one set per sign of the vertical
// seismic action), on white; and the stored steps the envelopes and the
// scales take (null: every one). For the graphic input window: in the
// report the display switch in `vista` and the load condition in `passo`
// (-1 leaves the shown one); on its page layout the edit mode in `vista`
// and in `passo` the load condition, or in the phases mode the phase.
struct VistaFigura {
  std::int32_t vista = 0;
  std::int32_t passo = -1;
  std::int32_t inviluppo = 0;
  std::int32_t sollecitazione = -1;
  std::int32_t singoloPalo = 0;
  std::int32_t diagramma = IMPEGNO_TOTALE;
  std::int32_t diagrammiSollecitazioni = 0;
  std::int32_t insiemeCerchi = 0;
  SceltaPassi passi = nullptr;
  TColor sfondo = clWhite;

  friend bool operator==(const VistaFigura&, const VistaFigura&) = default;
};
