/*
 * Binds six texts of the global DatiGenerali to rows of edits and shows them in a single window
 * that stays on top. The rows come from a free function, so another dialog can show them under its
 * own label and group; the window passes no group.
 */
#include "dialogs/input/U_frmdatigen.h"

#include "model/Dati.h"

TSingleWindow<TfrmDatiGen> frmDatiGen;

namespace {

constexpr int kHelp = 201;

FormSpec Spec() {
  return {.name = "frmDatiGen",
          .caption = {"Dati Generali", "General data"},
          .kind = kDataWindow,
          .help = kHelp,
          .flags = Qt::WindowStaysOnTopHint};
}

}  // namespace

std::vector<FormRow> RigheDatiGenerali(const std::string& impresa, const std::string& group) {
  // A text field of the project file holds 31 characters.
  constexpr int kCaratteri = 31;
  auto riga = [&](const char* name, Texts label, std::string* var) {
    return FormRow{.name = name, .label = std::move(label), .var = var, .unit = UDIM, .maxChars = kCaratteri,
                   .tipomsg = MSG_DATACNG, .group = group};
  };
  // The rows point into a global, so they stay valid after the function has returned.
  return {
      riga("EdProgetto", {"Progetto", "Project"}, &DatiGenerali.progetto),
      riga("EdDitta", {"Ditta", "Company"}, &DatiGenerali.ditta),
      riga("EdComune", {"Comune", "Town"}, &DatiGenerali.comune),
      riga("EdProgettista", {"Progettista", "Designer"}, &DatiGenerali.progettista),
      riga("EdDirettore", {"Direttore dei Lavori", "Director of Works"}, &DatiGenerali.direttoreLavori),
      riga("EdImpresa", {impresa, "Firm"}, &DatiGenerali.impresa),
  };
}

TfrmDatiGen::TfrmDatiGen(QWidget* owner) : TZUForm(owner, Spec()) {
  Build(RigheDatiGenerali("Impresa esecutrice"));
  setMinimumWidth(420);
  frmDatiGen.Set(this);
}

void ApriDatiGenerali(QWidget* mainWindow) {
  // The maker is passed as a function: the constructor registers the new window in frmDatiGen
  // itself, through Set.
  frmDatiGen.Show([mainWindow] { return new TfrmDatiGen(mainWindow); });
}
