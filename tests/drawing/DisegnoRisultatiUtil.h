#pragma once
// What the tests of the result drawings, the critical circle, the domain and
// the captions share besides the view host: a recording with fixed text
// metrics, the result views as the dispatcher draws them, and the check of
// DXF exports by an independent reader (ezdxf).

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/drawing/VisteProva.h"

class QorDisegnaRisultati;

// Text 10 units wide per byte, cell 20 high: easy numbers to check.
inline TTextMetrics MetricheFisse(const TFont&, int, std::string_view text) {
  return {int(text.size()) * 10, 16, 4};
}

// A screen recording with the four view fonts and fixed text metrics;
// device units are drawing units (the recorded y is the drawing's y).
struct TelaRegistrata : viste_prova::Registrazione {
  TelaRegistrata() : Registrazione(0, 24, MetricheFisse) {}
  // The first text call that holds `parte`, or null.
  const TCanvasCall* Testo(const std::string& parte) const;
  // The lines drawn: polylines of two points.
  std::vector<TCanvasCall> Linee() const;
};

// A result view as the graphics window's dispatcher draws it: 3 stress
// resultants, 4 pressures, 15 spring reactions, 5 forces, 6 thrusts, 8
// deformed shape, at step `passo` (-1 the envelope), then the view's captions.
void DisegnaRisultati(ZU_Dxf& ctx, QorDisegnaRisultati& d, int vista, int passo);
viste_prova::Disegno Diagrammi(QorDisegnaRisultati& d, int vista, int passo);

// One exported file as the reader found it: its audit's error count (-1 when
// the reader did not read it, -2 when the file was not written), the layer
// of every entity and every text.
struct LetturaDxf {
  int errori = -1;
  std::vector<std::string> layerEntita;
  std::vector<std::string> testi;
};
// Exports each drawing to <name>.dxf in the test's temporary folder and reads
// them all back in one run of the reader; by name.
std::map<std::string, LetturaDxf> ControllaDxf(
    const std::vector<std::pair<std::string, viste_prova::Disegno>>& disegni);
