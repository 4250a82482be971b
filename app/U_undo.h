#pragma once
// The undo store of the graphic input window: the last states of the two
// ground profiles and of the layer surfaces before the window's edits, so
// that "Annulla" can put them back, newest first. Each state is kept under
// the window's edit mode (0 profiles, 4 surfaces), and a pop of one mode
// never touches the states of the other. Twenty states at most: a push on a
// full store drops the oldest.
//
// Only the profiles and the surfaces (with the layered-water entries, which
// name the layers by position) are kept; what follows from them (the layer
// geometry, the loads on the ground, the phase profiles) is the caller's to
// rebuild after a pop.

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/U_liste.h"
#include "foundation/U_polilinea.h"
#include "model/Superficie.h"
#include "model/U_gestionefasi.h"

class TUndo {
 public:
  static constexpr std::int32_t kCapacita = 20;
  // The keys the window pushes: its edit modes.
  static constexpr std::int32_t kProfili = 0;
  static constexpr std::int32_t kSuperfici = 4;

  TUndo() = default;

  // Keeps the state of `chiave` as the newest slot: the two ground profiles
  // for kProfili, the surface list with the layered-water entries that go
  // with it for kSuperfici, nothing for another key.
  void Push(std::int32_t chiave);
  // Puts back the newest state of `chiave` and drops its slot; false when
  // the store holds none. The profiles come back with the downhill
  // profile's last vertex on the wall at the present excavation level
  // (0, -H); an empty surface list restores nothing. Surfaces restored in
  // another number bring back the layered-water entries as they were too,
  // while the same layered-water operations are there to take them.
  bool Pop(std::int32_t chiave);

  // Slots in use, oldest first at 0.
  std::int32_t Count() const { return top_ + 1; }

 private:
  struct Slot {
    cPolilinea monte;
    cPolilinea valle;
    Lista<cSUPERFICIE> superfici;
    // The layered-water operations' per-layer entries, in sequence order.
    std::vector<Lista<FaldaStrato>> faldaStrati;
    std::int32_t chiave = -1;
  };
  void FreeSlot(std::int32_t indice);

  std::array<Slot, kCapacita> slot_{};
  std::int32_t top_ = -1;
};
