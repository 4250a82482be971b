#include "report/ui/SorgentiFigure.h"

#include "app/U_frmgrafica.h"
#include "app/U_frminputgrafico.h"
#include "report/SorgenteFigura.h"

namespace {

class SorgenteGrafica : public SorgenteFigura {
 public:
  bool Aperta() const override { return frmGrafica.Get() != nullptr; }
  VistaFigura LeggiVista() const override {
    VistaFigura v;
    frmGrafica->LeggiVista(v.vista, v.passo, v.inviluppo);
    return v;
  }
  // The drawing objects of a view follow the window's view and step, so
  // both are set before they are prepared, and set again after, which
  // brings the new objects to the step.
  void PreparaVista(const VistaFigura& v) override {
    frmGrafica->ImpostaVista(v.vista, v.passo, v.inviluppo);
    frmGrafica->PreparaDisegno();
    frmGrafica->ImpostaVista(v.vista, v.passo, v.inviluppo);
  }
  void RipristinaVista(const VistaFigura& v) override { frmGrafica->ImpostaVista(v.vista, v.passo, v.inviluppo); }
  bool Disegna(ImmagineFigura& i) override { return frmGrafica->VistaInJpeg(i.jpeg, i.larghezza, i.altezza); }
};

class SorgenteInput : public SorgenteFigura {
 public:
  bool Aperta() const override { return frmInputGrafico.Get() != nullptr; }
  VistaFigura LeggiVista() const override {
    VistaFigura v;
    frmInputGrafico->LeggiVista(v.vista, v.passo);
    return v;
  }
  void PreparaVista(const VistaFigura& v) override { frmInputGrafico->ImpostaVista(v.vista, v.passo); }
  void RipristinaVista(const VistaFigura& v) override { frmInputGrafico->ImpostaVista(v.vista, v.passo); }
  bool Disegna(ImmagineFigura& i) override { return frmInputGrafico->VistaInJpeg(i.jpeg, i.larghezza, i.altezza); }
};

}  // namespace

void InstallaSorgentiFigure() {
  static SorgenteGrafica grafica;
  static SorgenteInput input;
  InstallaSorgente(FinestraFigura::Grafica, &grafica);
  InstallaSorgente(FinestraFigura::Input, &input);
}
