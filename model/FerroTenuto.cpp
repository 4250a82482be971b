/*
 * Every live object enters itself in one shared list and leaves it when destroyed, so the static
 * calls made after a deletion or a reorder can correct every held index in place.
 */
#include "model/FerroTenuto.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "model/Datimuro.h"

namespace {

std::vector<TFerroTenuto*>& Tenuti() {
  static std::vector<TFerroTenuto*> tenuti;
  return tenuti;
}

}  // namespace

TFerroTenuto::TFerroTenuto() { Tenuti().push_back(this); }

TFerroTenuto::~TFerroTenuto() { std::erase(Tenuti(), this); }

void TFerroTenuto::Tieni(int indice) { indice_ = FerroMuroEsiste(indice) ? indice : -1; }

int TFerroTenuto::Indice() const { return FerroMuroEsiste(indice_) ? indice_ : -1; }

void TFerroTenuto::Tolto(int j) {
  for (TFerroTenuto* t : Tenuti()) {
    if (t->indice_ == j)
      t->indice_ = -1;
    else if (t->indice_ > j)
      --t->indice_;
  }
}

void TFerroTenuto::Riordinati(const std::vector<std::size_t>& da) {
  for (TFerroTenuto* t : Tenuti()) {
    if (t->indice_ < 0) continue;
    const auto i = std::find(da.begin(), da.end(), std::size_t(t->indice_));
    // With `da` = {2, 0, 1} a held index of 0 becomes 1, the place where 0 is found.
    t->indice_ = i == da.end() ? -1 : int(i - da.begin());
  }
}
