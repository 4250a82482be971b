/*
 * Builds a fixed-size form with one check box and four numeric fields, each row pointing straight
 * at a member of the global OpzioniFerriMuro.
 */
#include "app/QuoteFerriMuro.h"

#include "model/Datimuro.h"

namespace {

FormSpec Spec() {
  return {.name = "frmCharArmature", .caption = {"Quotature"}, .help = kHelpQuoteFerriMuro, .italianOnly = true};
}

// The row carries the address in `campo`, so that variable must stay alive as long as the form
// uses it.
FormRow Valore(const char* nome, const char* testo, double* campo, TipoUnita unita) {
  return {.name = nome, .label = {testo}, .var = campo, .unit = unita, .decimals = 2, .min = 0, .max = 99999};
}

}  // namespace

TfrmCharArmature::TfrmCharArmature(QWidget* owner) : TZUForm(owner, Spec()) {
  OPZIONI_FERRI_MURO& o = OpzioniFerriMuro;
  Build({
      {.name = "ZUCheck1", .kind = kCheckRow, .label = {"Quota Ferri"}, .var = &o.quotaFerri},
      Valore("ZUEdit1", "Altezza caratteri quote totali", &o.altezzaQuoteTotali, UDIM),
      Valore("ZUEdit2", "Altezza caratteri quote parziali", &o.altezzaQuoteParziali, UDIM),
      Valore("ZUEdit3", "Distanza distinta dal muro", &o.distanzaDistinta, LUNG2),
      Valore("ZUEdit4", "Distanza tra i ferri", &o.distanzaFerri, LUNG2),
  });
  // Taken after Build, because the size hint depends on the rows.
  setFixedSize(sizeHint());
}
