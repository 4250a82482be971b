#pragma once
// Where the report's figures come from: a graphic window of the program,
// seen through what the report needs of it. The report switches the window
// to a view, has it render that view as a JPEG, and switches it back; it
// never draws anything itself. The window side (report/ui) installs one
// source for the results graphics window and one for the graphic input
// window; tests install recording ones.

#include <cstdint>
#include <vector>

// The state of a window that a figure changes and restores. For the results
// graphics window: the view code, the step (-1 the envelope), the envelope
// kind (kept by the window only with step -1) and the stress-resultant
// view's display choices, which a figure takes at their defaults (the three
// diagrams, per metre of wall) whatever the window was left showing. For
// the graphic input window: the display switch in `vista` and the load
// condition shown in `passo` (-1 leaves the shown one); the rest is unused.
struct VistaFigura {
  std::int32_t vista = 0;
  std::int32_t passo = -1;
  std::int32_t inviluppo = 0;
  // QorDisegnaRisultati::Sollecitazione: -1 (TUTTE_SOLLECITAZIONI) all three
  // side by side, else the one kind shown.
  std::int32_t sollecitazione = -1;
  // QorDisegnaRisultati::SingoloPalo: 1 per element instead of per metre.
  std::int32_t singoloPalo = 0;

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
  virtual VistaFigura LeggiVista() const = 0;
  // Switches the window to `vista` for a figure, preparing the drawing
  // objects that view needs.
  virtual void PreparaVista(const VistaFigura& vista) = 0;
  // Puts the window back on `vista` as it was read.
  virtual void RipristinaVista(const VistaFigura& vista) = 0;
  // The window's drawing area drawn afresh, as a baseline JPEG at 96 dpi of
  // the area's size; false, `immagine` then unspecified, when the area is
  // empty or the image could not be made.
  virtual bool Disegna(ImmagineFigura& immagine) = 0;
};

enum class FinestraFigura { Grafica, Input };

// The installed source of a window, null when none is installed.
SorgenteFigura* Sorgente(FinestraFigura finestra);
// Installs `sorgente` (null: none) for `finestra` and returns the one
// installed before. The caller keeps ownership.
SorgenteFigura* InstallaSorgente(FinestraFigura finestra, SorgenteFigura* sorgente);
