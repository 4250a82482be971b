/*
 * Shows a form whose rows are bound directly to the global grid and load-snap records, so no step
 * copies values back on acceptance. The colour has no bound row: it is a custom swatch whose mouse
 * press reaches ScegliColore through the event filter. ApriGriglia takes its copies of both
 * records before the form is created, and the runner needs them to undo or detect changes.
 */
#include "app/U_frmgriglia.h"

#include <QEvent>

#include "controls/Panelcolor.h"
#include "controls/Zu_runner.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "platform/Services.h"

namespace {

constexpr int kHelpGriglia = 703;
constexpr double kPassoMassimo = 10000;

FormSpec Spec() {
  return {.name = "frmGriglia",
          .caption = {"Griglia e snap", "Grid and snap"},
          .help = kHelpGriglia,
          .groups = {{"GbCarichi", {" Carichi ", " Loads "}}}};
}

}  // namespace

TfrmGriglia::TfrmGriglia(QWidget* owner) : TZUForm(owner, Spec()) {
  GRIGLIA& g = Griglia;
  Build({
      {.name = "CbGriglia", .kind = kCheckRow, .label = {"Disegna griglia", "Draw grid"}, .var = &g.disegnaGriglia},
      {.name = "RgTipo", .kind = kRadioRow, .label = {"Tipo griglia", " Grid type "}, .var = &g.tipoGriglia,
       .items = {{"Linee", "Punti"}, {"Lines", "Points"}}},
      {.name = "lbColore", .kind = kLabelRow, .label = {"Colore", "Colour"}},
      {.name = "pnColore", .kind = kCustomRow, .make = [this](QWidget* parent) {
         auto* campione = new TPanelColor(parent);
         campione->setMinimumSize(48, 20);
         campione->SetColor(Griglia.coloreGriglia);
         // The swatch is a plain panel with no click handler connected here, so the form watches
         // its events instead.
         campione->installEventFilter(this);
         return campione;
       }},
      {.name = "CbSnap", .kind = kCheckRow, .label = {"Attiva snap", "Active snap"}, .var = &g.snap},
      {.name = "EdPassoX", .label = {"Passo direzione X", "Step dir. X"}, .var = &g.passoX,
       .min = kPassoMinimoGriglia, .max = kPassoMassimo},
      {.name = "EdPassoY", .label = {"Passo direzione Y", "Step dir. Y"}, .var = &g.passoY,
       .min = kPassoMinimoGriglia, .max = kPassoMassimo},
      {.name = "EdSnapCarichi", .label = {"Snap coordinate", "Snap coordinates"},
       .var = &OpzioniQuoteCarichi.snapCarichi, .unit = LUNG2, .min = 1, .max = kPassoMassimo, .group = "GbCarichi"},
      {.name = "CbSnapCarichi", .kind = kCheckRow, .label = {"Attiva snap", "Active snap"},
       .var = &OpzioniQuoteCarichi.snapCarichiAttivo, .group = "GbCarichi"},
  });
}

bool TfrmGriglia::eventFilter(QObject* oggetto, QEvent* evento) {
  // Works only while the swatch carries its row name as object name; renaming the row means
  // changing this test and ScegliColore too.
  if (evento->type() == QEvent::MouseButtonPress && oggetto->objectName() == QLatin1String("pnColore")) {
    ScegliColore();
    // The press ends here and does not go on to the panel.
    return true;
  }
  return TZUForm::eventFilter(oggetto, evento);
}

void TfrmGriglia::ScegliColore() {
  const std::optional<TColor> colore = Platform().ChooseColor(Griglia.coloreGriglia);
  // No colour chosen: record and swatch both stay as they were.
  if (!colore) return;
  Griglia.coloreGriglia = *colore;
  if (auto* campione = Control<TPanelColor>("pnColore")) campione->SetColor(*colore);
}

int ApriGriglia(QWidget* owner) {
  TKeptRecords kept;
  // Both records have to be taken before the form exists, since its controls write straight into
  // them.
  kept.KeepToRestore(Griglia).Keep(OpzioniQuoteCarichi);
  return RunKeptDialog(kept, [owner] { return new TfrmGriglia(owner); }, MSG_DATACNG);
}
