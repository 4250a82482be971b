#pragma once
// Layout helpers of the input windows: a width every edit keeps however a
// long label squeezes its column, and the shares of the body's columns. The
// grid columns as a table are the controls' (controls/ColonneGriglia.h),
// here too for the windows that include this.

#include <vector>

#include "controls/ColonneGriglia.h"

// Every edit of `form` at least wide enough for a value of nine digits and
// two decimals.
void AllargaEdit(QWidget* form);
// The share of the width each column of the form's body takes (the
// framework gives them equal shares), by their order.
void ProporzioniColonne(QWidget* form, const std::vector<int>& fattori);
