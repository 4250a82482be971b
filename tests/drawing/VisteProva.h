#pragma once
// The test host of the model drawings: it composes the views as the
// graphics window's dispatcher, the phase-detail window and the graphic
// input window do, with their four view fonts, and renders a drawing to a
// recording canvas, to a picture fitted to the drawing's extent (y up), or
// to a DXF file.

#include <QImage>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawing/VistaGrafica.h"
#include "foundation/Zu_dxf.h"
#include "platform/Trecording_canvas.h"
#include "tests/fixture/LettoreDxf.h"

namespace viste_prova {

inline constexpr int kProfilo = VISTA_PROFILO;
inline constexpr int kSezione = VISTA_SEZIONE;
inline constexpr int kPianta = VISTA_PIANTA;
inline constexpr int kCunei = VISTA_CUNEI;
inline constexpr int kAncoraggio = VISTA_TIRANTI;

// The four view fonts (text, diagram text, dimensions, diagram dimensions),
// Arial of `altezza` drawing units and a little smaller.
struct FontViste {
  std::array<TFont, 4> font;
  explicit FontViste(int altezza = 24);
  void Assegna(ZU_Dxf& ctx);
};

using Disegno = std::function<void(ZU_Dxf&)>;

// The graphics window's view `vista` (an `IdVista`) at step `passo` (-1:
// none), loads of the step included in the profile and wedge views.
void DisegnaVista(ZU_Dxf& ctx, int vista, int passo);
// The graphic input window: modes 0 to 4 the model as it stands with the
// loads of condition `condizione`, mode 5 the phase `fase`.
void DisegnaInput(ZU_Dxf& ctx, int modo, int fase, int condizione = 0);
Disegno Vista(int vista, int passo);
Disegno DettaglioFase(int fase);
Disegno Input(int modo, int fase);

// A drawing made on a recording canvas whose device units are drawing units
// (y down as recorded: the mapping is the identity).
struct Registrazione {
  TRecordingCanvas canvas;
  ZU_Dxf ctx{&canvas};
  FontViste font;

  // `misura` answers the canvas's text extents.
  explicit Registrazione(int modo = 0, int fontVista = 24, TTextMeasurer misura = ApproximateTextMetrics);
  ~Registrazione();
  std::vector<TCanvasCall> Di(TCanvasCall::Kind kind) const;
  // The texts written, in order.
  std::vector<std::string> Testi() const;

 private:
  std::int32_t modo_;
};
Registrazione& Registra(Registrazione& r, const Disegno& d);

// The drawing on a white picture, its extent plus 15 % fitted to it, y up.
struct Immagine {
  QImage image;
  TMapping mapping;
  // The pixel of a model point (m).
  QPoint Pixel(double x, double y) const;
  TColor Colore(double x, double y) const;
};
Immagine Disegna(const Disegno& d, int larghezza = 1000, int altezza = 800, int fontVista = 24);
// Disegna and saves the picture as `nome`.png beside the test program.
Immagine Fotografa(const Disegno& d, const std::string& nome, int larghezza = 1000, int altezza = 800);

// The drawing exported to a DXF file at `path`; false when it cannot be written.
bool EsportaDxf(const Disegno& d, const std::string& path);

// The independent DXF reader.
using lettore_dxf::Esegui;
using lettore_dxf::HaEzdxf;
using lettore_dxf::kPython;

}  // namespace viste_prova
