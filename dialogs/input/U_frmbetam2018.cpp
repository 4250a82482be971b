/*
 * Edits the second set of seismic options in place: the method for Bm is chosen, and Beta is
 * computed by CalcolaBeta rather than typed. The computation runs on the button and again whenever
 * the dialog finishes. ApriBetam2018 holds the copy that undoes a cancelled run.
 */
#include "dialogs/input/U_frmbetam2018.h"

#include <QAbstractButton>

#include "controls/Radiog.h"
#include "controls/Zu_runner.h"
#include "controls/Zuedit.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/OpzioniAnalisi.h"
#include "model/Sisma.h"
#include "model/Vincolo.h"

namespace {

// The analysis by excavation phases rather than combinations.
constexpr std::int32_t kAnalisiPerFasi = 1;

OPZIONI_SISMA& Sisma() { return OpzioniSisma[1]; }

bool DaDiagramma() { return Sisma().MetodoBetam == 0; }

FormSpec Spec() {
  return {.name = "frmBetam2018",
          .caption = {"Definizione coeff. Bm"},
          .groups = {{"GbDiagramma", {" Da diagramma di Fig. 7.11.3 "}}},
          .italianOnly = true};
}

}  // namespace

bool CircolareAmmessa() {
  return Lavoro.normativa != NORMATIVA_NTC2008 && Lavoro.tipoProblema != PROBLEMA_PROGETTO &&
         OpzioniAnalisi.tipoAnalisi != kAnalisiPerFasi && Vincoli.IsEmpty() && !HasTirantiSenzaDati();
}

TfrmBetam2018::TfrmBetam2018(QWidget* owner) : TZUForm(owner, Spec()) {
  const bool circolare = CircolareAmmessa();
  // This must come before Build, so that the radio group starts from a choice that is allowed. A
  // stored method 1 becomes 0 when, for example, the wall now has a constraint.
  if (!circolare) Sisma().MetodoBetam = 0;
  Build({
      {.name = "RgMetodo", .kind = kRadioRow, .label = {" Bm "}, .var = &Sisma().MetodoBetam,
       .items = {{"Da diagramma di Fig. 7.11.3 (NTC 2008/2018)", "Da C.7.11.6.3 (Circolare n°7  - 21/01/2019)"}}},
      {.name = "EdSpostamento", .label = {"Spostamento permanente che l'opera può tollerare"}, .var = &Sisma().Us,
       .decimals = 3, .max = 1e9, .readOnly = true, .group = "GbDiagramma"},
      {.name = "EdBm", .label = {"Coeff. correttivo Bm         "}, .var = &Sisma().Beta, .unit = UDIM,
       .decimals = 3, .readOnly = true, .group = "GbDiagramma"},
      {.name = "BtC", .kind = kButtonRow, .label = {"C"}, .handler = [this] { CalcolaBm(); }, .enabled = DaDiagramma,
       .group = "GbDiagramma"},
  });
  // The second choice stays visible but cannot be picked; its button exists only after Build.
  Radio("RgMetodo")->findChild<QAbstractButton*>(QStringLiteral("item1"))->setEnabled(circolare);
}

void TfrmBetam2018::CalcolaBm() {
  Sisma().CalcolaBeta();
  Edit("EdBm")->Aggiorna();
}

// Accepting and rejecting a Qt dialog both end here, so Beta is recomputed on a cancel too, and
// the caller's copy then overwrites it.
void TfrmBetam2018::done(int result) {
  CalcolaBm();
  TZUForm::done(result);
}

int ApriBetam2018(QWidget* owner) {
  // Taken before the dialog is constructed, because the constructor itself may reset the method; a
  // cancel brings that back too.
  const OPZIONI_SISMA copia = Sisma();
  return CambioConfermato([&] {
    const int result = RunModalDialog([&] { return new TfrmBetam2018(owner); });
    // The options are put back inside the callback, so CambioConfermato gets the result with the
    // old values already in place.
    if (result == mrCancel) Sisma() = copia;
    return result;
  });
}
