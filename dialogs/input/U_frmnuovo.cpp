/*
 * Runs the start dialog, where each way to begin is a button that ends the dialog with its own
 * result code. Scegli commits the typed fields before closing. The units and file-reading dialogs
 * are reached through two replaceable functions, which must be installed before the dialog is made
 * if their buttons are to be usable from the start. A change of units acts on the global
 * UnitChoice at once, and is undone if the units dialog is cancelled.
 */
#include "dialogs/input/U_frmnuovo.h"

#include <QPushButton>
#include <array>

#include "controls/Zu_runner.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmdatigen.h"
#include "platform/qt/QtDataChange.h"

namespace {

// A static inside the function is made at first use, so a runner can be installed at any moment,
// even during the start-up of other globals.
DialogoModale& Unita() {
  static DialogoModale run;
  return run;
}

DialogoModale& OpzioniLettura() {
  static DialogoModale run;
  return run;
}

// Gives the unit choice a form that can be compared with !=. A unit left out here could change
// without ModificaUnita sending its message.
std::array<std::int32_t, 8> Campi(const UNITCHOICE& u) {
  return {u.Lung1, u.Lung2, u.Lung3, u.Forza1, u.Forza2, u.Press1, u.Press2, u.Angoli};
}

FormSpec Spec() {
  return {.name = "frmNuovo",
          .caption = {"Nuovo Lavoro", "New"},
          .kind = kCommandDialog,
          .groups = {{"GbDati", {"Dati Generali", "General data"}}, {"GbUnita", {"Unità di Misura", "Units"}}}};
}

// Has no bound variable: MostraUnita writes the text, and the row is disabled so that it cannot be
// typed over.
FormRow Riassunto(const char* name, Texts label) {
  return {.name = name, .label = std::move(label), .enabled = [] { return false; }, .group = "GbUnita"};
}

}  // namespace

void SetDialogoUnita(DialogoModale run) { Unita() = std::move(run); }
void SetDialogoOpzioniLettura(DialogoModale run) { OpzioniLettura() = std::move(run); }

// With the symbols m, cm and mm the result is "m, cm, mm"; the separator is skipped while the text
// is empty, and an empty list gives an empty text.
std::string RiassuntoUnita(std::initializer_list<TipoUnita> tipi) {
  std::string testo;
  for (TipoUnita tipo : tipi) testo += (testo.empty() ? "" : ", ") + UnitSymbol(tipo);
  return testo;
}

TfrmNuovo::TfrmNuovo(QWidget* owner, const std::string& ultimo, const std::int32_t* annullaDisattivato)
    : TZUForm(owner, Spec()) {
  std::vector<FormRow> rows = RigheDatiGenerali("Impresa Esecutrice", "GbDati");
  auto scelta = [this](const char* name, Texts label, int codice) {
    return FormRow{.name = name, .kind = kButtonRow, .label = std::move(label),
                   .handler = [this, codice] { Scegli(codice); }, .column = 1};
  };
  // Taken by value because the elements of a braced list are constant and could not be moved from.
  for (FormRow row : {
           Riassunto("EdLunghezze", {"Lunghezze", "Length"}),
           Riassunto("EdForze", {"Forze e Angoli", "Strength"}),
           Riassunto("EdPressioni", {"Pressioni e Tensioni", "Pressure"}),
           FormRow{.name = "BtUnita", .kind = kButtonRow, .label = {"Modifica Unità di Misura", "Change units"},
                   .handler = [this] { ModificaUnita(); }, .enabled = [] { return static_cast<bool>(Unita()); },
                   .group = "GbUnita"},
           FormRow{.name = "LbUltimo", .kind = kLabelRow, .label = {ultimo}},
           scelta("BtApri", {"Apri Lavoro Esistente", "Open existing work"}, kApriLavoro),
           scelta("BtUltimo", {"Apri Ultimo Lavoro", "Open last work"}, kUltimoLavoro),
           scelta("BtRecente", {"Apri Lavoro Recente ... "}, kLavoroRecente),
           FormRow{.name = "BtImporta", .kind = kButtonRow, .label = {"Importa file txt  da versione 10.0"},
                   .handler = [this] { Scegli(kImportaTesto); }, .visible = [this] { return !English(); },
                   .column = 1},
           FormRow{.name = "BtOpzioni", .kind = kButtonRow, .label = {"Opzioni lettura file", "Option file reading"},
                   .handler = [this] { OpzioniLettura()(this); },
                   .visible = [] { return static_cast<bool>(OpzioniLettura()); }, .column = 1},
       })
    rows.push_back(std::move(row));
  Build(std::move(rows));
  // The two standard buttons are the first and last choices.
  Button("btAccetta")->setText(QString::fromStdString(Text({"Crea Nuovo Lavoro", "New work"})));
  // Cancel is enabled for a null pointer or a zero value. The value is read here once, so changing
  // it later has no effect on an open dialog.
  Button("btAnnulla")->setEnabled(!annullaDisattivato || *annullaDisattivato == 0);
  MostraUnita();
}

// Qt also sends Esc and the window's close button through reject, so testing the button here
// blocks those ways out too.
void TfrmNuovo::reject() {
  if (Button("btAnnulla")->isEnabled()) TZUForm::reject();
}

void TfrmNuovo::Scegli(int scelta) {
  // If a field cannot be committed, the dialog stays open and no choice is returned.
  if (CommitAll()) done(scelta);
}

void TfrmNuovo::MostraUnita() {
  Edit("EdLunghezze")->setText(QString::fromStdString(RiassuntoUnita({LUNG1, LUNG2, LUNG3})));
  Edit("EdForze")->setText(QString::fromStdString(RiassuntoUnita({FORZA1, ANGOLI})));
  Edit("EdPressioni")->setText(QString::fromStdString(RiassuntoUnita({PRESS1, PRESS2})));
}

void TfrmNuovo::ModificaUnita() {
  // Copied before the units dialog runs, both to restore the choice on cancel and to tell whether
  // anything changed.
  const UNITCHOICE prima = UnitChoice;
  // The empty test comes first, since calling an empty std::function throws.
  if (!Unita() || Unita()(this) == mrCancel) {
    UnitChoice = prima;
    return;
  }
  MostraUnita();
  // Accepting without a real change refreshes the summaries but sends nothing to the main window.
  if (Campi(UnitChoice) != Campi(prima)) SendDataChange(DataChangeMainWindow(), MSG_GRAPH | MSG_DATACNG, 0);
}

int EseguiNuovo(QWidget* mainWindow, const std::string& ultimo, const std::int32_t* annullaDisattivato) {
  return RunModalDialog([&] { return new TfrmNuovo(mainWindow, ultimo, annullaDisattivato); });
}
