/*
 * Edits a layout's options in place: each row is bound to a field of the layout, so a value is
 * written there without passing through a copy in the window. Undoing a cancelled run rests on the
 * record that OpzioniImpaginatore keeps before the window exists.
 */
#include "drawing/ui/U_frmopzimpaginatore.h"

#include <QLabel>

#include "controls/Zu_runner.h"
#include "model/Impaginatore.h"

namespace {

constexpr double kScalaMassima = 9999;
constexpr double kDistanzaMassima = 1000;

FormSpec Spec(int helpContext) {
  return {.name = "frmOpzImpaginatore", .caption = {"Opzioni Impaginatore"}, .help = helpContext, .italianOnly = true};
}

}  // namespace

TfrmOpzImpaginatore::TfrmOpzImpaginatore(QWidget* owner, IMPAGINATORE* layout, int helpContext)
    : TZUForm(owner, Spec(helpContext)), layout_(layout) {
  // The minimum of 1 keeps the scale above zero, since page lengths are divided by it to show
  // centimetres.
  Build({
      {.name = "ZUEdit1", .label = {"Scala disegni  1 cm ="}, .var = &layout->scala, .unit = UDIM, .min = 1,
       .max = kScalaMassima},
      {.name = "ZUEdit2", .label = {"Distanza tra i disegni (cm)"}, .var = &layout->distanza, .unit = UDIM,
       .max = kDistanzaMassima},
      {.name = "ZUCheck2", .kind = kCheckRow, .label = {"Centra disegni orizzontalmente"}, .var = &layout->centraH},
      {.name = "ZUCheck3", .kind = kCheckRow, .label = {"Centra disegni verticalmente"}, .var = &layout->centraV},
      {.name = "RadioG1", .kind = kRadioRow, .label = {"Inserimento disegni"}, .var = &layout->modoInserimento,
       .items = {{"Aggiorna disegno ", "Inserisci sempre", "Non inserire se presente"}}},
      {.name = "Label1", .kind = kLabelRow},
      {.name = "Button4", .kind = kButtonRow, .label = {"Cancella tutto"}, .handler = [this] { CancellaTutto(); },
       .enabled = [this] { return layout_->nDisegni() > 0; }},
  });
  // The label exists only after Build, and its text comes from here alone.
  MostraConteggio();
}

void TfrmOpzImpaginatore::MostraConteggio() {
  Control<QLabel>("Label1")->setText(QStringLiteral("N° disegni %1").arg(layout_->nDisegni()));
}

void TfrmOpzImpaginatore::CancellaTutto() {
  layout_->Clear();
  MostraConteggio();
}

int OpzioniImpaginatore(QWidget* owner, IMPAGINATORE* layout, int helpContext) {
  TKeptRecords kept;
  // Kept before the dialog is made, so the record holds the layout as it was before any edit or
  // clearing.
  kept.KeepToRestore(*layout);
  return RunKeptDialog(kept, [&] { return new TfrmOpzImpaginatore(owner, layout, helpContext); });
}
