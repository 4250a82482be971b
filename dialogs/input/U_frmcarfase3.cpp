/*
 * Edits a layered-water operation through a time field bound straight to its `fase` and a grid
 * with one row for each entry of its `faldaStrati`. The grid fetches what it shows through
 * ZUGrid1CellLoaded and hands back committed cells through ZUGrid1EndCellEdit; both turn a row
 * into a layer with row - 1. The window works on the record behind the pointer it was given, so
 * that record has to outlive it.
 */
#include "dialogs/input/U_frmcarfase3.h"

#include <QComboBox>
#include <optional>

#include "controls/Zugrid.h"
#include "dialogs/input/Impaginazione.h"
#include "foundation/Zu_formato.h"
#include "model/U_gestionefasi.h"

namespace {

const Texts kHintPressione{"Pressione iniziale strato in falda", "Top layer pressure"};

ColonnaGriglia ColonnaFalda(Texts intestazione) {
  return {.intestazione = std::move(intestazione), .tipo = ctCombo, .tipoDato = TINT, .allineamento = taCenter,
          .larghezza = 120};
}

ColonnaGriglia ColonnaPressione() {
  return {.intestazione = {"sg ", "sg "}, .unita = QAREA, .max = 9999999, .hint = kHintPressione, .larghezza = 110};
}

}  // namespace

TfrmCarFase3::TfrmCarFase3(QWidget* owner, REC_FASE* operazione)
    : TZUForm(owner, {.name = "frmCarFase3", .caption = {"Caratteristica fase", "Property phase"}}),
      operazione_(operazione) {
  Build({
      {.name = "ZUEdit4", .label = {"Tempo", "Time"}, .var = &operazione_->fase, .unit = UDIM},
      {.name = "ZUGrid1", .kind = kGridRow},
  });
  grid_ = Grid("ZUGrid1");
  grid_->SetFont("Arial", 9, 9, clBlack, clBlack);
  DefinisciColonne(grid_, *this,
                   {{.intestazione = {"Nr. strato", "Nr. layer"}, .tipoDato = TINT, .decimali = 0,
                     .allineamento = taCenter, .modificabile = false, .larghezza = 80},
                    ColonnaFalda({"Falda monte", "Retained water"}), ColonnaPressione(),
                    ColonnaFalda({"Falda valle", "Downstream water"}), ColonnaPressione()});
  grid_->OnCellLoaded = [this](QObject*, int col, int row, QVariant& value) { ZUGrid1CellLoaded(col, row, value); };
  grid_->OnEndCellEdit = [this](QObject*, int col, int row, const std::string& valore) {
    ZUGrid1EndCellEdit(col, row, valore);
  };
  // The length of a combo's list comes back through `n`; the two water columns are the combos
  // here, and both offer the same two answers.
  grid_->OnComboDropDown = [](QObject*, int, int, QVariant& n) { n = 2; };
  grid_->OnComboCellLoaded = [](QObject*, QComboBox*, int, int item, QVariant& text) {
    text = QString::fromLatin1(item == 1 ? "No" : "Si");
  };
  // The row count is taken once, at construction: a layer added to the operation later gets no row
  // in this window.
  grid_->SetDataRowCount(operazione_->faldaStrati.Count());
  setMinimumWidth(640);
}

void TfrmCarFase3::ZUGrid1CellLoaded(int col, int row, QVariant& value) const {
  // Rows count from 1 and layers from 0, so row 3 reads faldaStrati[2]; a row outside the list
  // leaves `value` as it came.
  if (row < 1 || row > operazione_->faldaStrati.Count()) return;
  const FaldaStrato& f = operazione_->faldaStrati[row - 1];
  switch (col) {
    case 1: value = row; break;
    case 2: value = f.FaldaMonte; break;
    case 3: value = f.PressioneMonte; break;
    case 4: value = f.FaldaValle; break;
    case 5: value = f.PressioneValle; break;
    default: break;
  }
}

// `valore` is in internal units; a combo gives its item index.
void TfrmCarFase3::ZUGrid1EndCellEdit(int col, int row, const std::string& valore) {
  // Text that does not parse as a number is dropped, and the layer keeps its former value.
  const std::optional<double> v = ParseNumber(valore);
  if (!v || row < 1 || row > operazione_->faldaStrati.Count()) return;
  FaldaStrato& f = operazione_->faldaStrati[row - 1];
  switch (col) {
    // The item index arrives as a double; the threshold turns it into a clean flag, 1.0 giving 1
    // and 0.0 giving 0.
    case 2: f.FaldaMonte = *v > 0.5 ? 1 : 0; break;
    case 3: f.PressioneMonte = *v; break;
    case 4: f.FaldaValle = *v > 0.5 ? 1 : 0; break;
    case 5: f.PressioneValle = *v; break;
    default: break;
  }
}
