/*
 * Edits the water table live in the global model, each control writing to the project, water or
 * hydraulic-option data. ComandoFalda registers these with a keeper before the window opens, so
 * that a cancel can be undone. CloseQuery asks about phases that use the water but only raises a
 * flag owned by the command, whose callback does the deletion.
 */
#include "dialogs/input/U_frmfalda.h"

#include "controls/Zu_runner.h"
#include "foundation/Zu_help.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/U_gestionefasi.h"

namespace {

FormSpec Spec() {
  // CustomizeWindowHint drops the default title-bar buttons and WindowTitleHint brings back the
  // title alone.
  return {.name = "frmFalda",
          .caption = {"Falda", "Water level"},
          .help = 221,
          .groups = {{"GroupBox1", {" Verifiche ", "Verification"}}},
          .flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint};
}

bool ConFalda() { return Lavoro.falda != 0; }

}  // namespace

// The earlier state is read before Build, since the first row writes the same switch.
TfrmFalda::TfrmFalda(QWidget* owner, bool* togliFasi)
    : TZUForm(owner, Spec()), conFaldaPrima_(Lavoro.falda != 0), togliFasi_(togliFasi) {
  Build({
      {.name = "ZUCheck2", .kind = kCheckRow, .label = {"Inserisci falda", "Insert water"}, .var = &Lavoro.falda},
      {.name = "ZUEdit1", .label = {"Profondità della falda a monte", "Water level (retained side)"},
       .var = &Falda.profonditaMonte, .min = -10, .enabled = ConFalda},
      {.name = "ZUEdit2", .label = {"Profondità della falda a valle", "Water level (downstream side)"},
       .var = &Falda.profonditaValle, .enabled = ConFalda},
      {.name = "RadioG1", .kind = kRadioRow, .label = {"Tipo falda", "Pore pressure regime"}, .var = &Falda.tipoFalda,
       .items = {{"Regime idrostatico", "Regime idrodinamico"}, {"Hydrostatic", "Hydrodynamic"}},
       .enabled = [] { return Lavoro.tipoProblema == PROBLEMA_VERIFICA && ConFalda(); }},
      {.name = "ZUCheck1", .kind = kCheckRow,
       .label = {"Esegui verifiche idrauliche (sifonamento/sollevamento fondo scavo)", "Make hydraulic verification"},
       .var = &OpzioniIdrauliche.verificheIdrauliche, .enabled = ConFalda, .group = "GroupBox1"},
      {.name = "ZUCheck3", .kind = kCheckRow,
       .label = {"Considera carichi permanenti sul profilo di valle", "Evaluate permanent load on downstream side"},
       .var = &OpzioniIdrauliche.carichiPermanentiValle,
       .enabled = [] { return ConFalda() && OpzioniIdrauliche.verificheIdrauliche != 0; },
       .hint = {"Considera carichi presenti sul profilo di valle", "Considera carichi presenti sul profilo di valle"},
       .group = "GroupBox1"},
  });
}

// Asked before the question about the stored results, which then judges
// what this answer leaves.
bool TfrmFalda::CloseQuery() {
  // The question is asked only when the water was on at opening, is off now and some phase uses
  // it.
  if (!conFaldaPrima_ || Lavoro.falda || FindFase(FASE_FALDA, -1) < 0) return true;
  // "No" is the default button, so a hasty Enter deletes nothing. Either answer lets the window
  // close; "No" only turns the switch back on.
  if (MsgBox("La falda è utilizzata nelle fasi di scavo. Verranno cancellate le relative fasi.\nVuoi continuare ?",
             MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "Eliminazione falda") == IDYES)
    *togliFasi_ = true;
  else
    Lavoro.falda = 1;
  return true;
}

int ComandoFalda(QWidget* owner) {
  TKeptRecords kept;
  kept.Keep(Falda).Keep(OpzioniIdrauliche).Keep(Lavoro.falda);
  bool togliFasi = false;
  // Captured by reference, because the flag gets its value while the dialog is running, after this
  // callback is made.
  const auto scrive = [&togliFasi] {
    if (togliFasi) RemoveFasiElemento(FASE_FALDA, -1);
  };
  return RunCommandDialog(kept, [owner, &togliFasi] { return new TfrmFalda(owner, &togliFasi); }, scrive, scrive);
}
