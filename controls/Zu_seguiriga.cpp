/*
 * Keeps a grid's current row on its item across a reload by comparing a byte key of each row
 * before and after. The earlier keys come from the last Ricorda; without one, Segui reloads but
 * moves nothing.
 */
#include "controls/Zu_seguiriga.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <utility>

#include "controls/Zugrid.h"

TSeguiRiga::TSeguiRiga(ZUGrid* grid, Identita identita) : grid_(grid), identita_(std::move(identita)) {}

std::vector<std::uint8_t> TSeguiRiga::Voce(int row) const {
  if (identita_)
    if (std::vector<std::uint8_t> v = identita_(row); !v.empty()) return v;
  QString testo;
  for (int col = 1; col <= grid_->ColumnCount(); ++col) {
    QVariant v;
    if (grid_->OnCellLoaded) grid_->OnCellLoaded(grid_, col, row, v);
    // The null after each cell keeps "1", "23" distinct from "12", "3".
    testo += v.toString() + QChar(0);
  }
  const QByteArray b = testo.toUtf8();
  return {b.begin(), b.end()};
}

void TSeguiRiga::Ricorda() {
  mostrate_.clear();
  for (int r = 1; r <= grid_->DataRowCount(); ++r) mostrate_.push_back(Voce(r));
}

void TSeguiRiga::Segui(const std::function<void()>& ricarica) {
  const int r = grid_->CurrentDataRow();
  const std::vector<std::vector<std::uint8_t>> prima = std::move(mostrate_);
  ricarica();
  Ricorda();
  if (r < 1 || std::size_t(r) > prima.size()) return;
  const std::vector<std::uint8_t>& scelta = prima[std::size_t(r - 1)];
  if (std::size_t(r) <= mostrate_.size() && mostrate_[std::size_t(r - 1)] == scelta) return;
  // Equal rows above the chosen one: in A B B with row 3 chosen, 1. After a reload to X Y A B B,
  // row 5 is taken.
  auto uguali = std::count(prima.begin(), prima.begin() + (r - 1), scelta);
  for (std::size_t i = 0; i < mostrate_.size(); ++i)
    if (mostrate_[i] == scelta && uguali-- == 0) {
      grid_->SetCurrentDataRow(int(i) + 1);
      return;
    }
}
