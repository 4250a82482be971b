/*
 * Binds the drawing's dimension-line settings to a plain form: one switch and four distances, all
 * fields of the global OpzioniDisegno. The distances share one row builder, so they have the same
 * unit and the same limits.
 */
#include "dialogs/lists/U_frmopzquote.h"

#include "model/CampiOpzioni.h"
#include "model/Dati2.h"

namespace {

// The limits come from the model's field limits and not from numbers written here, which keeps the
// dialog in step with that definition. The variable must outlive the form, as the row holds its
// address.
FormRow Distanza(const char* name, Texts label, double* var) {
  return {.name = name, .label = std::move(label), .var = var, .unit = LUNG2, .min = limiti::kDistanzaQuote.minimo,
          .max = limiti::kDistanzaQuote.massimo};
}

}  // namespace

TfrmOpzQuote::TfrmOpzQuote(QWidget* owner)
    : TZUForm(owner, {.name = "frmOpzQuote", .caption = {"Opzioni Quote", "Dimensions option"}}) {
  OPZIONI_DISEGNO& o = OpzioniDisegno;
  Build({
      {.name = "CbAttiva", .kind = kCheckRow, .label = {"Attiva quotature", "Active dimension"}, .var = &o.attivaQuotature},
      Distanza("EdOrizzontali", {"Distanza quotature orizzontali", "Horizontal dimensions distance"},
               &o.distQuoteOrizzontali),
      Distanza("EdVerticali", {"Distanza quotature verticali", "Vertical dimensions distance"}, &o.distQuoteVerticali),
      Distanza("EdOrizzSuccessive", {"Distanza quotature orizz. successive", "Horizontal partial dimensions distance"},
               &o.distQuoteOrizzSuccessive),
      Distanza("EdVertSuccessive", {"Distanza quotature vert. successive", "Vertical partial dimensions distance"},
               &o.distQuoteVertSuccessive),
  });
}
