#include "report/ui/SorgentiFigure.h"

#include "app/U_frmgrafica.h"
#include "app/U_frminputgrafico.h"
#include "foundation/Zu_dxf.h"

namespace {

// The results graphics window draws a report picture with drawing objects
// of its own (TfrmGrafica::FiguraInJpeg).
class SorgenteGrafica : public SorgenteFigura {
 public:
  bool Aperta() const override { return frmGrafica.Get() != nullptr; }
  bool Disegna(const VistaFigura& v, ImmagineFigura& i) override {
    return frmGrafica->FiguraInJpeg(v, i.jpeg, i.larghezza, i.altezza);
  }
};

// The graphic input window is switched to the picture's display and load
// condition with its whole view fitted, and back to its own, zoom, move and
// "Zoom ottimale" included, whatever happens; the picture draws from the
// drawing context's start state (PenBrushPropri).
class VistaInputSalvata {
 public:
  explicit VistaInputSalvata(TfrmInputGrafico& w) : w_(w), vista_(w.vista) { w.LeggiVista(modo_, condizione_); }
  ~VistaInputSalvata() {
    w_.ImpostaVista(modo_, condizione_);
    w_.vista = vista_;
    w_.Ridisegna();
  }
  VistaInputSalvata(const VistaInputSalvata&) = delete;
  VistaInputSalvata& operator=(const VistaInputSalvata&) = delete;

 private:
  TfrmInputGrafico& w_;
  VistaGrafica vista_;
  std::int32_t modo_ = 0, condizione_ = 0;
};

class SorgenteInput : public SorgenteFigura {
 public:
  bool Aperta() const override { return frmInputGrafico.Get() != nullptr; }
  bool Disegna(const VistaFigura& v, ImmagineFigura& i) override {
    TfrmInputGrafico& w = *frmInputGrafico;
    const VistaInputSalvata salvata(w);
    const PenBrushPropri penBrush;
    w.vista.autoFit = 1;
    w.vista.panX = w.vista.panY = 0;
    w.ImpostaVista(v.vista, v.passo);
    return w.VistaInJpeg(i.jpeg, i.larghezza, i.altezza, v.sfondo);
  }
};

}  // namespace

void InstallaSorgentiFigure() {
  static SorgenteGrafica grafica;
  static SorgenteInput input;
  InstallaSorgente(FinestraFigura::Grafica, &grafica);
  InstallaSorgente(FinestraFigura::Input, &input);
}
