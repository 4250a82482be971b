/*
 * Edits the global numerical analysis options in place, so a cancel depends on the copy that
 * ApriAvanzate keeps before the dialog is created. A left click on the group box, caught by an
 * event filter, resets the numerical options and makes the five edits reread their values.
 */
#include "dialogs/input/U_frmavanzate.h"

#include <QGroupBox>
#include <QMouseEvent>

#include "controls/Zu_runner.h"
#include "controls/Zuedit.h"
#include "model/Opzioni.h"

namespace {

constexpr int kHelp = 504;

FormSpec Spec() {
  return {.name = "frmAvanzate",
          .caption = {"Opzioni avanzate", "Options"},
          .help = kHelp,
          .groups = {{"GbAnalisi", {" Dati analisi numerica ", "Numerical analysis"}}}};
}

}  // namespace

TfrmAvanzate::TfrmAvanzate(QWidget* owner) : TZUForm(owner, Spec()) {
  OPZIONI_AVANZATE& o = OpzioniAvanzate;
  std::vector<FormRow> rows = {
      {.name = "EdLunghezza", .label = {"Lunghezza elemento", "Element length"}, .var = &o.lunghezzaElemento,
       .unit = LUNG2, .min = 1, .max = 50},
      {.name = "EdTolleranza", .label = {"Tolleranza sulla soluzione", "Solution tolerance"}, .var = &o.tolleranza,
       .unit = UDIM, .decimals = 6, .min = 0.000001, .max = 0.01},
      {.name = "EdLoop", .label = {"Numero massimo loop", "Number max loop"}, .var = &o.maxLoop, .unit = UDIM,
       .min = 10, .max = 10000},
      {.name = "EdPasso", .label = {"Ampiezza passo", "Step size"}, .var = &o.ampiezzaPasso, .unit = UDIM,
       .min = 0.01, .max = 2},
      {.name = "EdMoltiplicatore", .label = {"Moltiplicatore carichi", "Multiplier factor"},
       .var = &o.moltiplicatoreCarichi, .unit = UDIM, .min = 2, .max = 100},
      {.name = "CbPassoCostante", .kind = kCheckRow, .label = {"Passo di iterazione costante", "Step loop constant"},
       .var = &o.passoCostante},
  };
  // The group is set on every row here because Build takes the rows over on the next line.
  for (FormRow& row : rows) row.group = "GbAnalisi";
  Build(std::move(rows));
  // A plain group box has no click signal, so the form watches its events instead. A press that a
  // child widget ignores travels up to the box and counts as well.
  Control<QGroupBox>("GbAnalisi")->installEventFilter(this);
}

// What was typed goes too: the defaults replace it.
void TfrmAvanzate::RipristinaDefault() {
  OpzioniAvanzate.SetDefaultAnalisiNumerica();
  for (const char* name : {"EdLunghezza", "EdTolleranza", "EdLoop", "EdPasso", "EdMoltiplicatore"})
    Edit(name)->Revert();
}

bool TfrmAvanzate::eventFilter(QObject* watched, QEvent* event) {
  // The type is tested first because the cast to QMouseEvent is valid only for mouse events.
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
      watched->objectName() == QLatin1String("GbAnalisi"))
    RipristinaDefault();
  // The press is not swallowed: the base class still decides whether the event goes on to the box.
  return TZUForm::eventFilter(watched, event);
}

int ApriAvanzate(QWidget* owner) {
  TKeptRecords kept;
  kept.Keep(OpzioniAvanzate);
  return RunKeptDialog(kept, [&] { return new TfrmAvanzate(owner); });
}
