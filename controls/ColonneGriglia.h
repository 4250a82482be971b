#pragma once
// The columns of a data grid described as a table, one row per column, the
// way the windows give them (header, to which the grid appends the unit
// label, kind of cell, data type, unit, decimals, range, alignment, whether
// the user may edit it, hint, width), and their definition on a grid.

#include <cstdint>
#include <vector>

#include "controls/Zu_form.h"
#include "controls/Zugrid.h"

struct ColonnaGriglia {
  Texts intestazione;
  eColType tipo = ctEdit;
  std::int32_t tipoDato = TDOUBLE;  // TipoEdit
  TipoUnita unita = UDIM;
  int decimali = 2;
  double min = 0;
  double max = 100;
  eTextAlign allineamento = taRightJustify;
  bool modificabile = true;
  Texts hint;
  int larghezza = 0;  // pixels; 0 keeps the grid's own
};

// Defines the grid's columns 1, 2, ... from `colonne` in the window's
// language; headers are centred.
void DefinisciColonne(ZUGrid* grid, const TZUForm& form, const std::vector<ColonnaGriglia>& colonne);
