/*
 * Edits the global table CoeffPsi in a grid, one row per category and one column per factor.
 * CellLoaded fills the cells from the table and EndCellEdit writes a parsed number straight back,
 * so the table itself changes while the dialog is open. ScegliCoeffPsi therefore registers it with
 * TKeptRecords before the dialog is built. FormClose copies the current row to the caller's
 * record.
 */
#include "dialogs/input/U_frmcoeffpsi.h"

#include <QPushButton>

#include "controls/ColonneGriglia.h"
#include "controls/Zu_runner.h"
#include "controls/Zugrid.h"
#include "foundation/Zu_formato.h"
#include "model/Combinazione.h"
#include "model/Dati.h"

namespace {

constexpr int kColonnaCategoria = 1;
constexpr int kLarghezzaCategoria = 470;
constexpr int kLarghezzaFattore = 60;

FormSpec Spec() {
  return {.name = "frmCoeffPsi", .caption = {"Coefficienti Psi"}, .size = QSize(740, 430), .italianOnly = true};
}

// psi0, psi1, psi2 of a row by the grid's column (2 to 4).
double& Fattore(cPoint3D& riga, int col) { return col == 2 ? riga.x : col == 3 ? riga.y : riga.z; }

}  // namespace

TfrmCoeffPsi::TfrmCoeffPsi(QWidget* owner, cPoint3D* psi) : TZUForm(owner, Spec()), psi_(psi) {
  Build({{.name = "ZUGrid1", .kind = kGridRow}});
  Button("btAccetta")->setText(QStringLiteral("Imposta"));
  grid_ = Grid("ZUGrid1");
  // "Y" in the Symbol font is the Greek psi.
  auto fattore = [](const char* intestazione) {
    return ColonnaGriglia{.intestazione = {intestazione, intestazione}, .allineamento = taCenter,
                          .larghezza = kLarghezzaFattore};
  };
  DefinisciColonne(grid_, *this,
                   {{.intestazione = {"Categoria / Azione variabile", ""}, .tipoDato = TSTRING, .decimali = 0,
                     .max = 0, .allineamento = taLeftJustify, .modificabile = false, .larghezza = kLarghezzaCategoria},
                    fattore("Y0"), fattore("Y1"), fattore("Y2")});
  grid_->SetHeaderFont(cCarFont("Arial", 9, clBlack, fsBold), kColonnaCategoria);
  for (int col = 2; col <= 4; ++col) grid_->SetHeaderFont(cCarFont("Symbol", 10, clBlack, fsBold), col);
  grid_->OnCellLoaded = [this](QObject*, int col, int row, QVariant& value) { CellLoaded(col, row, value); };
  grid_->OnEndCellEdit = [this](QObject*, int col, int row, const std::string& value) {
    EndCellEdit(col, row, value);
  };
  grid_->SetDataRowCount(CoeffPsi.Count());
}

void TfrmCoeffPsi::CellLoaded(int col, int row, QVariant& value) const {
  // Grid rows count from 1 and the table from 0, so row 3 shows CoeffPsi[2]. A row outside the
  // table leaves `value` untouched.
  if (row < 1 || row > CoeffPsi.Count()) return;
  if (col == kColonnaCategoria)
    value = QString::fromStdString(GetEtichettaPsi(row - 1));
  else
    value = Fattore(CoeffPsi[row - 1], col);
}

void TfrmCoeffPsi::EndCellEdit(int col, int row, const std::string& value) {
  if (col == kColonnaCategoria || row < 1 || row > CoeffPsi.Count()) return;
  // Fattore returns a reference into the table: column 3 of row 2 assigns CoeffPsi[1].y. Text that
  // does not parse leaves the old factor.
  if (const std::optional<double> v = ParseNumber(value)) Fattore(CoeffPsi[row - 1], col) = *v;
}

void TfrmCoeffPsi::FormClose() {
  const int row = grid_->CurrentDataRow();
  // Without a caller's record or a valid current row nothing is copied, and the record keeps what
  // it held.
  if (psi_ && row >= 1 && row <= CoeffPsi.Count()) *psi_ = CoeffPsi[row - 1];
}

int ScegliCoeffPsi(QWidget* owner, cPoint3D* psi) {
  TKeptRecords kept;
  kept.Keep(CoeffPsi);
  return RunKeptDialog(kept, [&] { return new TfrmCoeffPsi(owner, psi); });
}
