#include "app/U_undo.h"

#include <utility>

#include "model/Dati.h"

namespace {

std::vector<Lista<FaldaStrato>> FaldeStrati() {
  std::vector<Lista<FaldaStrato>> falde;
  for (const REC_FASE& op : OperazioniFase)
    if (op.tipo == FASE_FALDA_STRATI) falde.push_back(op.faldaStrati);
  return falde;
}

// Puts the entries back into the layered-water operations, in order; when
// those operations have changed in number since, nothing.
void RimettiFaldeStrati(const std::vector<Lista<FaldaStrato>>& falde) {
  if (FaldeStrati().size() != falde.size()) return;
  std::size_t k = 0;
  for (REC_FASE& op : OperazioniFase)
    if (op.tipo == FASE_FALDA_STRATI) op.faldaStrati = falde[k++];
}

}  // namespace

void TUndo::FreeSlot(std::int32_t indice) {
  Slot& s = slot_[std::size_t(indice)];
  s.monte.Clear();
  s.valle.Clear();
  s.superfici.Clear();
  s.faldaStrati.clear();
  s.chiave = -1;
}

void TUndo::Push(std::int32_t chiave) {
  if (++top_ == kCapacita) {
    // Full: the oldest state goes.
    for (std::int32_t i = 1; i < kCapacita; ++i) slot_[std::size_t(i - 1)] = std::move(slot_[std::size_t(i)]);
    top_ = kCapacita - 1;
  }
  FreeSlot(top_);
  Slot& s = slot_[std::size_t(top_)];
  s.chiave = chiave;
  if (chiave == kProfili) {
    s.monte = ProfiloMonte;
    s.valle = ProfiloValle;
  } else if (chiave == kSuperfici) {
    s.superfici = Superfici;
    s.faldaStrati = FaldeStrati();
  }
}

bool TUndo::Pop(std::int32_t chiave) {
  std::int32_t trovato = top_;
  while (trovato >= 0 && slot_[std::size_t(trovato)].chiave != chiave) --trovato;
  if (trovato < 0) return false;
  Slot& s = slot_[std::size_t(trovato)];
  if (chiave == kProfili) {
    ProfiloMonte = s.monte;
    ProfiloValle = s.valle;
    // The height above ground may have changed since the push.
    if (ProfiloValle.Count() > 0) ProfiloValle.Last() = cPoint2D(0.0, -Dimensioni.altezzaFuoriTerra);
  } else if (chiave == kSuperfici && !s.superfici.IsEmpty()) {
    // The entries name the layers by position: they follow a restore that
    // changes the number of layers, and only such a one, so that a phase
    // edit made since stays.
    if (s.superfici.Count() != Superfici.Count()) RimettiFaldeStrati(s.faldaStrati);
    Superfici = s.superfici;
  }
  for (std::int32_t i = trovato + 1; i <= top_; ++i) slot_[std::size_t(i - 1)] = std::move(slot_[std::size_t(i)]);
  FreeSlot(top_);
  --top_;
  return true;
}
