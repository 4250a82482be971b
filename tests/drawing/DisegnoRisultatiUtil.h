#pragma once
// What the tests of the result drawings, the critical circle, the domain and
// the captions share besides the view host: a drawing context over a
// recording canvas with fixed text metrics, and the check of a DXF export
// by an independent reader (ezdxf).

#include <string>
#include <vector>

#include "foundation/Zu_dxf.h"
#include "platform/Trecording_canvas.h"
#include "tests/drawing/VisteProva.h"

// Text 10 units wide per byte, cell 20 high: easy numbers to check.
inline TTextMetrics MetricheFisse(const TFont&, int, std::string_view text) {
  return {int(text.size()) * 10, 16, 4};
}

// A screen context with the four view fonts; device units are drawing units
// (the recorded y is the drawing's y).
struct TelaRegistrata {
  TelaRegistrata();
  TRecordingCanvas canvas;
  ZU_Dxf ctx;
  viste_prova::FontViste font;

  std::vector<TCanvasCall> Di(TCanvasCall::Kind kind) const;
  std::vector<std::string> Testi() const;
  // The first text call that holds `parte`, or null.
  const TCanvasCall* Testo(const std::string& parte) const;
  // The lines drawn: polylines of two points.
  std::vector<TCanvasCall> Linee() const;
};

class QorDisegnaRisultati;

// A result view as the graphics window's dispatcher draws it: 3 stress
// resultants, 4 pressures, 15 spring reactions, 5 forces, 6 thrusts, 8
// deformed shape, at step `passo` (-1 the envelope), then the view's captions.
void DisegnaRisultati(ZU_Dxf& ctx, QorDisegnaRisultati& d, int vista, int passo);
viste_prova::Disegno Diagrammi(QorDisegnaRisultati& d, int vista, int passo);

// A drawing exported to <nome>.dxf in the test's temporary folder and read
// back: the reader's audit error count (-1 when the reader did not run, -2
// when the file was not written), the layer of every entity and every text.
struct LetturaDxf {
  int errori = -1;
  std::vector<std::string> layerEntita;
  std::vector<std::string> testi;
};
bool HaveEzdxf();
LetturaDxf ControllaDxf(const viste_prova::Disegno& disegno, const std::string& nome);
