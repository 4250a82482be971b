#pragma once
// Where the report's figures come from: a graphic window of the program,
// seen through what the report needs of it. The report says what a picture
// shows and how (VistaFigura); the window draws it as a JPEG with drawing
// objects and display choices of its own, and goes on showing what it
// showed, as it showed it. The report never draws anything itself. The
// window side (report/ui) installs one source for the results graphics
// window and one for the graphic input window; tests install recording
// ones.

#include <cstdint>
#include <vector>

#include "model/Inviluppi.h"
#include "model/OpzioniSLE.h"
#include "platform/Tgdi.h"

// A report picture, whatever the window shows. For the results graphics
// window: the view code, the step (-1 the envelope) and the envelope kind
// (read only with step -1); the report's display choices, which the
// defaults are: the three stress-resultant diagrams side by side
// (QorDisegnaRisultati::Sollecitazione -1) per metre of wall, the total
// utilisation (VISTA_ARMATURE::DiagrammaImpegno 1) without the
// stress-resultant diagrams of the reinforcement view, on white; and the
// stored steps the envelopes and the scales take (null: every one). For
// the graphic input window: the display switch in `vista`, the load
// condition in `passo` (-1 leaves the shown one) and the background.
struct VistaFigura {
  std::int32_t vista = 0;
  std::int32_t passo = -1;
  std::int32_t inviluppo = 0;
  std::int32_t sollecitazione = -1;
  std::int32_t singoloPalo = 0;
  std::int32_t diagramma = IMPEGNO_TOTALE;
  std::int32_t diagrammiSollecitazioni = 0;
  SceltaPassi passi = nullptr;
  TColor sfondo = clWhite;

  friend bool operator==(const VistaFigura&, const VistaFigura&) = default;
};

// A JPEG image in memory with its size in pixels.
struct ImmagineFigura {
  std::vector<std::uint8_t> jpeg;
  int larghezza = 0;
  int altezza = 0;
};

class SorgenteFigura {
 public:
  virtual ~SorgenteFigura() = default;

  // Whether the window is open now; a closed window gives no figure.
  virtual bool Aperta() const = 0;
  // `vista` drawn afresh, as a baseline JPEG at 96 dpi of the size of the
  // window's drawing area; the window is left as it was. False, `immagine`
  // then unspecified, when the area is empty or the image could not be
  // made.
  virtual bool Disegna(const VistaFigura& vista, ImmagineFigura& immagine) = 0;
};

enum class FinestraFigura { Grafica, Input };

// The installed source of a window, null when none is installed.
SorgenteFigura* Sorgente(FinestraFigura finestra);
// Installs `sorgente` (null: none) for `finestra` and returns the one
// installed before. The caller keeps ownership.
SorgenteFigura* InstallaSorgente(FinestraFigura finestra, SorgenteFigura* sorgente);
