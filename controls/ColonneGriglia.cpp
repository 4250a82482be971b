/*
 * Walks the column table in order and turns each entry into set-up calls on the grid, taking its
 * texts through the form.
 */
#include "controls/ColonneGriglia.h"

void DefinisciColonne(ZUGrid* grid, const TZUForm& form, const std::vector<ColonnaGriglia>& colonne) {
  for (int i = 0; i < int(colonne.size()); ++i) {
    const ColonnaGriglia& c = colonne[std::size_t(i)];
    const int col = i + 1;
    grid->SetVarCol(col, form.Text(c.intestazione), c.tipo, c.unita, c.modificabile, 0, clBlack, clWhite);
    // This overload carries the data type, decimals and range; the unit goes to both calls.
    grid->SetVarCol(col, c.tipoDato, c.unita, c.decimali, c.min, c.max);
    grid->SetColHeader(col, form.Text(c.intestazione), taCenter);
    grid->SetColTextAlign(col, c.allineamento);
    // Tested on the resolved text, so a hint empty in the form's language makes no call.
    if (!form.Text(c.hint).empty()) grid->SetColHint(col, form.Text(c.hint));
    if (c.larghezza > 0) grid->SetWidthCol(col, c.larghezza);
  }
}
