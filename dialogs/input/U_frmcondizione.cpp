/*
 * Edits one load condition directly in the record it is handed, and treats the psi table as part
 * of the same edit. The form's rows are bound to the record's fields; the button gets three
 * factors from the table's dialog, writes them to those fields and has the edits read them again.
 * ModificaCondizione runs the form with the table kept beforehand, so that it can tell whether the
 * table changed.
 */
#include "dialogs/input/U_frmcondizione.h"

#include <QRadioButton>

#include "controls/Radiog.h"
#include "controls/Zu_runner.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmcoeffpsi.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "platform/Tsymbol.h"

namespace {

constexpr int kHelp = 316;
constexpr const char* kPsi[] = {"ZUEdit45", "ZUEdit46", "ZUEdit47"};
// The letter "Y" of the Symbol font is psi.
constexpr const char* kEtichettePsi[] = {"Y0", "Y1", "Y2"};

FormSpec Spec() {
  return {.name = "frmCondizione",
          .caption = {"Dettagli condizione n° ", "Detail condition n° "},
          .kind = kItemDialog,
          .help = kHelp,
          .groups = {{"GbPsi", {"Coeff. di combinazione", "Psi factors"}}}};
}

// The order is a rule: the constructor uses the CONDIZIONE_* codes as item numbers of this row, so
// a text moved here would name another kind.
const ItemTexts kTipi = {
    {"Permanente", "Permanente non strutturale", "Variabile", "Variabile da traffico", "Eccezionale"},
    {"Permanent", "Non structural permanent", "Variable", "Trafic variable/Accidental", "Exceptional"}};

}  // namespace

TfrmCondizione::TfrmCondizione(QWidget* owner, int index, CONDIZIONE* condizione)
    : TZUForm(owner, Spec(), index), condizione_(condizione) {
  CONDIZIONE& c = *condizione;
  // Holds a reference to the record, not to a local, and reads it at every call: the answer
  // follows the kind now chosen, and the record must outlive the form.
  auto variabile = [&c] { return c.IsVariabile() != 0; };
  auto psi = [&](int i, double* var) {
    return FormRow{.name = kPsi[i], .label = {SymbolText(kEtichettePsi[i])}, .var = var, .unit = UDIM,
                   .enabled = variabile, .group = "GbPsi"};
  };
  const Texts gruppo = {"Inserire un valore>0 per generazione delle combinqazioni a gruppi"};
  Build({
      {.name = "ZUEdit1", .label = {"Nome condizione", "Name"}, .var = &c.nome, .unit = UDIM},
      {.name = "RadioG1", .kind = kRadioRow, .label = {"Tipo", "Type"}, .var = c.GetTipoRef(), .items = kTipi,
       .columns = 2},
      psi(0, &c.psi0),
      psi(1, &c.psi1),
      psi(2, &c.psi2),
      {.name = "Button4", .kind = kButtonRow, .label = {"Imposta >>", "Set >>"},
       .handler = [this] { Button4Click(); }, .enabled = variabile, .group = "GbPsi"},
      {.name = "ZUEdit2", .label = {"Indice gruppo di appartenenza", "Group index"}, .var = &c.gruppo,
       .unit = UDIM, .max = 1000, .enabled = variabile, .hint = gruppo},
  });
  Edit("ZUEdit1")->setMaxLength(CONDIZIONE::kNomeMaxCaratteri);
  Control("lblZUEdit2")->setToolTip(QString::fromStdString(gruppo.it));
  // Non-structural permanent, traffic and exceptional actions exist in the
  // NTC editions only; a record that has one keeps it until another is picked.
  const bool ntc = Lavoro.IsNTC() != 0;
  // The buttons exist once Build has run, under the names item0, item1 and so on; the result is
  // used unchecked, so these codes must be items of the row.
  for (int item : {CONDIZIONE_PNS, CONDIZIONE_VTF, CONDIZIONE_A})
    Radio("RadioG1")->findChild<QRadioButton*>(QStringLiteral("item%1").arg(item))->setEnabled(ntc);
}

void TfrmCondizione::Button4Click() {
  // The factors travel as x, y, z in a local copy, so a cancelled choice leaves the record
  // untouched.
  cPoint3D psi(condizione_->psi0, condizione_->psi1, condizione_->psi2);
  if (ScegliCoeffPsi(this, &psi) == mrCancel) return;
  condizione_->psi0 = psi.x;
  condizione_->psi1 = psi.y;
  condizione_->psi2 = psi.z;
  // What was typed there is replaced by the table's factors.
  for (const char* name : kPsi) Edit(name)->Revert();
}

int ModificaCondizione(QWidget* owner, int index, CONDIZIONE* condizione, const std::function<void()>& scrive,
                       bool* tabella) {
  TKeptRecords kept;
  // Kept before the form is made, so that Changed compares with the table as it was before any
  // edit.
  kept.Keep(CoeffPsi);
  bool cambiata = false;
  const int result = RunKeptDialog(kept, [&] { return new TfrmCondizione(owner, index, condizione); }, 0,
                                   [&] { cambiata = kept.Changed(); }, scrive);
  if (tabella) *tabella = cambiata;
  return result;
}
