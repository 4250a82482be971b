#include "report/ui/SorgentiFigure.h"

#include <optional>

#include "app/FinestraMdi.h"
#include "app/U_frmgrafica.h"
#include "app/U_frminputgrafico.h"
#include "drawing/DisegnaCerchioCritico.h"
#include "drawing/QorDisegnaRisultati.h"
#include "report/SorgenteFigura.h"

namespace {

// A figure shows its whole view: the window's zoom, pan and "Zoom ottimale"
// switch are kept aside while it is drawn and put back over the fit after.
class Cornice {
 public:
  void Adatta(TFinestraMdi& f) {
    salvata_ = f.vista;
    f.vista.autoFit = 1;
    f.vista.panX = f.vista.panY = 0;
  }
  void Rimetti(TFinestraMdi& f) {
    if (!salvata_) return;
    f.vista = *salvata_;
    salvata_.reset();
    f.Ridisegna();
  }

 private:
  std::optional<VistaGrafica> salvata_;
};

// The stability view's drawing shows the first set of circles, of which
// the report lists the slices, with no filter and no slice picked; the
// window's own (the other set, a filter's circles, a picked slice) is put
// back after.
class Cerchi {
 public:
  void Tieni(const TfrmGrafica& g) {
    salvato_.reset();
    if (g.cerchio) salvato_ = *g.cerchio;
  }
  static void Scegli(TfrmGrafica& g) {
    if (!g.cerchio || g.vista.Vista != VISTA_STABILITA) return;
    g.cerchio->IndiceSismaV = 0;
    g.cerchio->StrisciaSelezionata = -1;
  }
  void Rimetti(TfrmGrafica& g) const {
    if (salvato_ && g.cerchio) *g.cerchio = *salvato_;
  }

 private:
  std::optional<DisegnaCerchioCritico> salvato_;
};

class SorgenteGrafica : public SorgenteFigura {
 public:
  bool Aperta() const override { return frmGrafica.Get() != nullptr; }
  VistaFigura LeggiVista() const override {
    VistaFigura v;
    frmGrafica->LeggiVista(v.vista, v.passo, v.inviluppo);
    if (const QorDisegnaRisultati* r = frmGrafica->risultati.get()) {
      v.sollecitazione = r->Sollecitazione;
      v.singoloPalo = r->SingoloPalo;
    }
    return v;
  }
  // The drawing objects of a view follow the window's view and step, so
  // both are set before they are prepared, and set again after, which
  // brings the new objects to the step and fits the extents to the display
  // choices.
  void PreparaVista(const VistaFigura& v) override {
    cornice_.Adatta(*frmGrafica);
    cerchi_.Tieni(*frmGrafica);
    frmGrafica->ImpostaVista(v.vista, v.passo, v.inviluppo);
    frmGrafica->PreparaDisegno();
    ScegliDiagrammi(v);
    Cerchi::Scegli(*frmGrafica);
    frmGrafica->ImpostaVista(v.vista, v.passo, v.inviluppo);
  }
  // The choices first: the step-bound windows follow them.
  void RipristinaVista(const VistaFigura& v) override {
    ScegliDiagrammi(v);
    // Before the step-bound windows read the set shown, and again after the
    // step's sync, which drops a filter's circles.
    cerchi_.Rimetti(*frmGrafica);
    frmGrafica->ImpostaVista(v.vista, v.passo, v.inviluppo);
    cerchi_.Rimetti(*frmGrafica);
    cornice_.Rimetti(*frmGrafica);
  }
  bool Disegna(ImmagineFigura& i) override { return frmGrafica->VistaInJpeg(i.jpeg, i.larghezza, i.altezza); }

 private:
  // A window that has not made its results drawing yet shows the defaults.
  static void ScegliDiagrammi(const VistaFigura& v) {
    if (QorDisegnaRisultati* r = frmGrafica->risultati.get()) {
      r->Sollecitazione = v.sollecitazione;
      r->SingoloPalo = v.singoloPalo;
    }
  }

  Cornice cornice_;
  Cerchi cerchi_;
};

class SorgenteInput : public SorgenteFigura {
 public:
  bool Aperta() const override { return frmInputGrafico.Get() != nullptr; }
  VistaFigura LeggiVista() const override {
    VistaFigura v;
    frmInputGrafico->LeggiVista(v.vista, v.passo);
    return v;
  }
  void PreparaVista(const VistaFigura& v) override {
    cornice_.Adatta(*frmInputGrafico);
    frmInputGrafico->ImpostaVista(v.vista, v.passo);
  }
  void RipristinaVista(const VistaFigura& v) override {
    frmInputGrafico->ImpostaVista(v.vista, v.passo);
    cornice_.Rimetti(*frmInputGrafico);
  }
  bool Disegna(ImmagineFigura& i) override { return frmInputGrafico->VistaInJpeg(i.jpeg, i.larghezza, i.altezza); }

 private:
  Cornice cornice_;
};

}  // namespace

void InstallaSorgentiFigure() {
  static SorgenteGrafica grafica;
  static SorgenteInput input;
  InstallaSorgente(FinestraFigura::Grafica, &grafica);
  InstallaSorgente(FinestraFigura::Input, &input);
}
