/*
 * Adapts the shared load window to the loads on the ground profile, supplying its list, columns,
 * starting load and dialog. Unlike the wall version, it can still turn down a load after the
 * dialog has accepted it, and it moves the ones it keeps onto the ground.
 */
#include "dialogs/input/U_frmcarichiprof.h"

#include "dialogs/input/U_frmdefcaricoprof.h"
#include "model/CarichiCondizioni.h"
#include "model/Carico.h"
#include "model/U_check.h"
#include "model/U_stratigrafia.h"

TSingleWindow<TfrmCarichiProf> frmCarichiProf;

namespace {

constexpr int kHelp = 301;
// A new load starts on the ground this far uphill of the wall.
constexpr double kAscissaNuovo = 1.0;

FormSpec Spec() {
  return {.name = "frmCarichiProf",
          .caption = {"Carichi Profilo", "Soil loads"},
          .kind = kDataWindow,
          .help = kHelp,
          .groups = {{"GbCondizione", {" Condizione di carico ", "Loads conditions"}}}};
}

double Xi(const CARICO& c) { return c.p1.x; }
double Xf(const CARICO& c) { return c.p2.x; }
double Qi(const CARICO& c) { return c.q1; }
double Qf(const CARICO& c) { return c.q2; }
double X(const CARICO& c) { return c.punto.x; }
double Fy(const CARICO& c) { return c.fy; }
double Fx(const CARICO& c) { return c.fx; }

}  // namespace

// With seven value columns the grid is at least 12 + 110 + 7 * 80 + 24 = 706 pixels wide. The
// closing `true` makes each refresh reset the condition's label as well.
TfrmCarichiProf::TfrmCarichiProf(QWidget* owner, const int* condizione)
    : TfrmCarichi(owner, Spec(), LISTA_PROFILO, condizione,
                  {{"Xi ", LUNG1, true, Xi},
                   {"Xf ", LUNG1, true, Xf},
                   {"Qi ", QAREA, true, Qi},
                   {"Qf ", QAREA, true, Qf},
                   {"X ", LUNG1, false, X},
                   {"Fy ", FORZA1, false, Fy},
                   {"Fx ", FORZA1, false, Fx}},
                  true) {}

Lista<CARICO>& TfrmCarichiProf::Carichi() const { return CarichiProfilo; }

CARICO TfrmCarichiProf::NuovoCarico() const {
  CARICO carico;
  // The level is read from the profile at the same abscissa, so the load starts out on the ground.
  carico.InitDefault(NUOVO_CARICO_PROFILO, kAscissaNuovo, GetQuotaProfilo(kAscissaNuovo), Condizione());
  return carico;
}

QDialog* TfrmCarichiProf::Dialogo(CARICO* carico) { return new TfrmDefCaricoProf(this, carico); }

bool TfrmCarichiProf::Prepara(CARICO& carico) const {
  // Checked before anything is altered; on false the base class adds nothing, or leaves the edited
  // load as it was.
  if (!CheckCaricoProfilo(carico, 1)) return false;
  // This can change the coordinates the user typed, which is why the base class compares and
  // stores the load only after this method.
  carico.SnapToProfilo();
  carico.suProfilo = 1;
  return true;
}

void ApriCarichiProf(QWidget* owner, const int* condizione) {
  frmCarichiProf.Show([&] { return new TfrmCarichiProf(owner, condizione); });
}
