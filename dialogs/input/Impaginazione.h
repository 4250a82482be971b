#pragma once
// Layout helpers of the input windows: the columns of a data grid described
// as a table, one row per column, the way the dialogs give them (header, to
// which the grid appends the unit label, kind of cell, data type, unit,
// decimals, range, alignment, whether the user may edit it, hint), and a
// width every edit keeps however a long label squeezes its column.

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

// Every edit of `form` at least wide enough for a value of nine digits and
// two decimals.
void AllargaEdit(QWidget* form);
// The share of the width each column of the form's body takes (the
// framework gives them equal shares), by their order.
void ProporzioniColonne(QWidget* form, const std::vector<int>& fattori);
// A custom row that keeps its own height: the framework lets custom rows
// share the spare height with the grids.
void AltezzaPropria(QWidget* controllo);
