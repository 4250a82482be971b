#pragma once
// Where the report's figures come from: a graphic window of the program,
// seen through what the report needs of it. The report says what a picture
// shows and how (VistaFigura, model/VistaFigura.h); the window draws it as a JPEG with drawing
// objects and display choices of its own, and goes on showing what it
// showed, as it showed it. The report never draws anything itself. The
// window side (report/ui) installs one source for the results graphics
// window and one for the graphic input window; tests install recording
// ones.

#include <cstdint>
#include <vector>

#include "model/VistaFigura.h"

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
