#pragma once
// What the tests of the result drawings, the critical circle, the domain and
// the captions share: a drawing context over a recording canvas with fixed
// text metrics and four view fonts; a picture of a drawing through the Qt
// canvas, fitted to its extents; and the check of a DXF export by an
// independent reader.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Zu_dxf.h"
#include "platform/Trecording_canvas.h"

// Text 10 units wide per byte, cell 20 high: easy numbers to check.
inline TTextMetrics MetricheFisse(const TFont&, int, std::string_view text) {
  return {int(text.size()) * 10, 16, 4};
}

// The four view fonts of the graphics window: text, diagram text,
// dimensions, diagram dimensions.
std::array<TFont, 4> FontVistaProva();

struct TelaRegistrata {
  TelaRegistrata();
  TRecordingCanvas canvas;
  ZU_Dxf ctx;
  std::array<TFont, 4> font;

  std::vector<TCanvasCall> Di(TCanvasCall::Kind kind) const;
  std::vector<std::string> Testi() const;
  // The first text call that holds `parte`, or null.
  const TCanvasCall* Testo(const std::string& parte) const;
};

// Extents of a drawing in logical units (y up): left, top, right, bottom.
struct Estensione {
  int left = 0, top = 0, right = 0, bottom = 0;
};

using Disegnatore = std::function<void(ZU_Dxf&)>;

// Draws into a width x height picture mapped isotropically onto `e` with a
// margin, y up, with the view fonts; saves it as build/tests/drawing/<name>.png
// (the test's working folder). Returns false when the file was not written.
bool SalvaImmagine(const std::string& nome, Estensione e, const Disegnatore& disegna, int width = 1000,
                   int height = 800);

// Exports the drawing to <name>.dxf in the test's temporary folder and reads
// it back with ezdxf: the audit's error count (-1 when the reader could not
// run, -2 when the file was not written) and the layer of every entity.
struct LetturaDxf {
  int errori = -1;
  std::vector<std::string> layerEntita;
  std::vector<std::string> testi;
};
bool HaveEzdxf();
LetturaDxf EsportaDxf(const std::string& nome, const Disegnatore& disegna);
