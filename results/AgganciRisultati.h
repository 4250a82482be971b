#pragma once
// What the result windows reach of the main folder without including it:
// the graphics window as a step host, and the water-loads window of the
// ground dialogs. The result windows sit below app/, so app/ fills these
// from its install function (app/FinestreRisultati.h) and the tests put a
// fake in their place.
//
//   class GraficaFinta : public PassoGrafica { ... };   // a test's host
//   GraficaFinta finta;
//   InstallaPassoGrafica(&finta);  // ... InstallaPassoGrafica(nullptr) after
//
// Everything runs on the user-interface thread.

#include <cstdint>
#include <functional>

class QWidget;

// The graphics window seen from a window that shows one stored step and
// follows it. While the host is open, the window's own step controls only
// ask it to move (Precedente, Successivo, Scegli): the host changes its
// step and pushes it back to every step-bound window. The host never hands
// a window a pointer into the stored results, only indices.
class PassoGrafica {
 public:
  virtual ~PassoGrafica() = default;
  // Whether the graphics window is open now; when it is not, the windows
  // step by themselves.
  virtual bool Aperta() const = 0;
  // Its step: 0-based, or -1 while it shows the envelope.
  virtual std::int32_t Passo() const = 0;
  // Its previous-step, next-step and step-picker buttons, with its own
  // rules (nothing in the section and plan views, stability steps only in
  // the stability view, wrapping, clamped picker).
  virtual void Precedente() = 0;
  virtual void Successivo() = 0;
  virtual void Scegli() = 0;
  // Its envelope button: in the reinforcement views it steps through the
  // ultimate envelope, the service envelope and off, and pushes the result
  // to the section-check windows.
  virtual void Inviluppo() = 0;
  // Ends its value read-out mode: the pointer no longer feeds the value
  // read-out (its window is closing).
  virtual void FineLettura() = 0;
};

// The installed host; null while no graphics window exists in the program.
PassoGrafica* GetPassoGrafica();
// The host's step when it is open, else null: what the step windows are
// built with (a pointer, read at once, never kept).
const std::int32_t* PassoAperto();
void InstallaPassoGrafica(PassoGrafica* host);

// The water-loads window, reached from the step details by a double click.
// An empty entry stands for a window the program does not have: the double
// click then does nothing.
struct CARICHI_FALDA_RISULTATI {
  std::function<bool()> aperta;
  // Made when missing (owned by the application), set to phase `fase` (-1 for
  // the current state) and shown.
  std::function<void(int fase)> mostra;
  std::function<void()> chiudi;
  // The water loads rebuilt for phase `fase` at excavation depth `quota` (m);
  // phase -1 from the current water state.
  std::function<void(int fase, double quota)> costruisci;
};
CARICHI_FALDA_RISULTATI& CarichiFaldaRisultati();

// Forgets the host and the hooks (tests start clean).
void AzzeraAgganciRisultati();
