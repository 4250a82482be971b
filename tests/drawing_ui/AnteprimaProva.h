#pragma once
// The test host of the preview and of printing: an owner of laid-out
// drawings that draws each view as a blue box of its extents with its name
// inside, and remembers what it was asked; layouts of such drawings; a PDF
// printer; mouse events on a widget.

#include <QPoint>
#include <QPrinter>
#include <string>
#include <vector>

#include "drawing/Pagine.h"
#include "model/Impaginatore.h"

namespace anteprima_prova {

// Each view's name, written in its drawing: "Vista " + name.
inline const std::vector<std::string> kNomiViste = {"alfa", "beta", "gamma", "delta", "epsilon", "zeta"};
// The view whose drawing also writes a text turned by 90 degrees ("Ruotato")
// and a Symbol "f" (phi on paper).
inline constexpr int kVistaSpeciale = 5;

// A drawing as a window's command adds it, not yet placed.
DisegnoImpaginato Disegno(int vista, int passo, double larghezza, double altezza);

class Ospite : public TProprietarioDisegni {
 public:
  struct Chiamata {
    int vista, passo, modo;
  };
  std::vector<Chiamata> chiamate;
  // The extents every drawing of `vista` has (all the same here).
  const IMPAGINATORE* layout = nullptr;

  void DisegnaImpaginato(ZU_Dxf& ctx, const DisegnoImpaginato& d) override;
};

// A PDF printer writing to `path` (empty: none yet) on the paper, with 10 mm
// margins all round.
void StampantePdf(QPrinter& printer, const std::string& path, QPageSize::PageSizeId carta = QPageSize::A4);

// A layout of `n` drawings, the first of `VISTA_PROFILO` and each next of
// the view after, each `altezza` high.
IMPAGINATORE LayoutDi(int n, double altezza, int centraV = 1);

// Mouse events sent to a widget, positions in its pixels.
void Premi(QWidget* w, QPoint p, Qt::MouseButton button = Qt::LeftButton);
void Muovi(QWidget* w, QPoint p, Qt::MouseButtons buttons = Qt::LeftButton);
void Rilascia(QWidget* w, QPoint p, Qt::MouseButton button = Qt::LeftButton);
void DoppioClic(QWidget* w, QPoint p);

}  // namespace anteprima_prova
