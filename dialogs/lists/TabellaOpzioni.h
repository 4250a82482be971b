#pragma once
// Pieces the option dialogs share beyond the form tables: a grid of bound
// edits under column heads (the partial-factor tables), the reload of every
// bound edit of a window, a colour swatch that opens the colour dialog, and
// a pair of arrows stepping a bound number.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Tgdi.h"

class TZUEdit;

// One edit of a table: dimensionless, bound to `var`.
struct CellaTabella {
  std::string name;
  double* var = nullptr;
  double min = 0;
  double max = 100;
  int decimals = 2;
};

// Column heads over the cells, a caption at the left of each row (either
// list may be empty); row r of `celle` is the row captioned `righe[r]`, the
// caption named "lbl" + its first cell's name. `testaRighe`, when not empty,
// heads the captions, named "lblTesta" + the first cell's name. The edits
// announce nothing: the opening command compares.
QWidget* TabellaEdit(QWidget* parent, const std::vector<std::string>& teste, const std::vector<std::string>& righe,
                     const std::vector<std::vector<CellaTabella>>& celle, const std::string& testaRighe = {});

// Reloads every bound edit of the window from its variable, wherever it sits.
void RicaricaEdit(QWidget* finestra);

// A caption and a swatch named `name` showing `*colore`; a click on the
// swatch opens the colour dialog on it, and a confirmed colour is stored and
// shown. A cancelled dialog changes nothing.
QWidget* Campione(QWidget* parent, const std::string& testo, const std::string& name, TColor* colore);

// Two arrows beside an edit: each click moves `*valore` by `passo` (down
// arrow: minus), kept within `min`..`max`, and reloads `edit`.
QWidget* Frecce(QWidget* parent, const std::string& name, double* valore, double passo, double min, double max,
                std::function<TZUEdit*()> edit);
QWidget* Frecce(QWidget* parent, const std::string& name, std::int32_t* valore, int passo, int min, int max,
                std::function<TZUEdit*()> edit);
