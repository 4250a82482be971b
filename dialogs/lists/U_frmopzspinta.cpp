/*
 * Builds a form with a single radio row tied to OpzioniAnalisi.influenzaDelta, so the choice goes
 * straight to the global analysis options and the base form does the rest.
 */
#include "dialogs/lists/U_frmopzspinta.h"

#include "model/OpzioniAnalisi.h"

TfrmOpzSpinta::TfrmOpzSpinta(QWidget* owner)
    : TZUForm(owner, {.name = "frmOpzSpinta", .caption = {"Opzioni Spinta", "Pressure options"}, .help = 505}) {
  // Both language lists hold the same six choices in the same order and must stay parallel: the
  // third entry is the active coefficient without slope in Italian and in English alike. Moving or
  // adding an entry in one list alone would give a choice a different meaning per language.
  Build({{.name = "RgInfluenza", .kind = kRadioRow,
          .label = {" Influenza   δ  (angolo attrito terreno-paratia) ", "Influence   δ  (soil/wall friction angle)"},
          .var = &OpzioniAnalisi.influenzaDelta,
          .items = {{"Coeff. spinta + inclinazione  (spinta attiva e passiva)",
                     "Solo nel coeff. di spinta (no nell'inclinazione spinte)",
                     "Solo nel coeff. di spinta attiva (no nell'inclinazione spinta)",
                     "Solo nella spinta attiva (coeff. di spinta e inclinazione)",
                     "Solo nel coeff. di spinta passiva (no nell'inclinazione spinta)",
                     "Solo nella spinta passiva (coeff. di spinta e inclinazione)"},
                    {"Thrust coefficient+slope (active pressure and passive resistance)",
                     "Thrust coefficient (no slope)", "Active pressure coefficient (no slope)",
                     "Active pressure (coefficient and slope)", "Passive pressure coefficient (no slope)",
                     "Passive pressure (coefficient and slope)"}}}});
}
