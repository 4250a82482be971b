/*
 * Adapts the shared load window to the loads on the wall: it supplies the list, the columns, the
 * starting load and the dialog, and marks accepted loads as not lying on the profile. Listing,
 * stepping and storing stay in TfrmCarichi, which calls these overrides.
 */
#include "dialogs/input/U_frmcarichiparatia.h"

#include "dialogs/input/U_frmdefcarico.h"
#include "model/CarichiCondizioni.h"
#include "model/Carico.h"
#include "model/U_stratigrafia.h"

TSingleWindow<TfrmCarichiParatia> frmCarichiParatia;

namespace {

constexpr int kHelp = 302;
// A new load is placed at the ground level this far uphill of the wall.
constexpr double kAscissaNuovo = 1.0;

FormSpec Spec() {
  return {.name = "frmCarichiParatia",
          .caption = {"Carichi Paratia", "Wall loads"},
          .kind = kDataWindow,
          .help = kHelp,
          .groups = {{"GbCondizione", {" Condizione di carico ", "Loads conditions"}}}};
}

// Plain functions, because a column holds a bare function pointer, which could not carry a
// capturing lambda.
double Ys(const CARICO& c) { return c.p1.y; }
double Yi(const CARICO& c) { return c.p2.y; }
double Vs(const CARICO& c) { return c.q1; }
double Vi(const CARICO& c) { return c.q2; }
double Y(const CARICO& c) { return c.punto.y; }
double Fx(const CARICO& c) { return c.fx; }
double Fy(const CARICO& c) { return c.fy; }
double M(const CARICO& c) { return c.momento; }

}  // namespace

// Four distributed columns come before four concentrated ones, the order the heading panels rely
// on, each panel being 4 * 81 = 324 pixels wide. The closing `false` leaves the label out of plain
// refreshes.
TfrmCarichiParatia::TfrmCarichiParatia(QWidget* owner, const int* condizione)
    : TfrmCarichi(owner, Spec(), LISTA_PARATIA, condizione,
                  {{"Ys ", LUNG1, true, Ys},
                   {"Yi ", LUNG1, true, Yi},
                   {"Vs ", QAREA, true, Vs},
                   {"Vi ", QAREA, true, Vi},
                   {"Y ", LUNG1, false, Y},
                   {"Fx ", FORZA1, false, Fx},
                   {"Fy ", FORZA1, false, Fy},
                   {"M ", MOMENTO, false, M}},
                  false) {}

Lista<CARICO>& TfrmCarichiParatia::Carichi() const { return CarichiParatia; }

CARICO TfrmCarichiParatia::NuovoCarico() const {
  CARICO carico;
  // The shown condition goes into the load, since the window lists and edits loads by that number.
  carico.InitDefault(NUOVO_CONCENTRATO_PARATIA, kAscissaNuovo, GetQuotaProfilo(kAscissaNuovo), Condizione());
  return carico;
}

QDialog* TfrmCarichiParatia::Dialogo(CARICO* carico) { return new TfrmDefCarico(this, carico, true); }

bool TfrmCarichiParatia::Prepara(CARICO& carico) const {
  // Set whatever the dialog left there; nothing is refused at this point, so a load can fail to be
  // added only in the list's own Add.
  carico.suProfilo = 0;
  return true;
}

void ApriCarichiParatia(QWidget* owner, const int* condizione) {
  frmCarichiParatia.Show([&] { return new TfrmCarichiParatia(owner, condizione); });
}
