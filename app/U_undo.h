#pragma once
// The undo store of the graphic input window: its own last edits of the two
// ground profiles and of the layers, newest first, so that "Annulla" takes
// back the window's last edit and nothing else. Each edit is kept under the
// window's edit mode (0 profiles, 4 layers), and a pop of one mode never
// touches the slots of the other. Twenty slots at most: a full store drops
// the oldest.
//
// A slot holds the state the edit found and the state it left. An edit
// that changed nothing leaves no slot. A pop puts the found state back only
// while the records are still as the edit left them; when another path
// (another window, the graphics window) has changed them since, putting a
// whole copy back would undo that change too: the pop refuses and the
// mode's slots go, since every older one was taken from the same records.
//
// Only the profiles and the layers (with the layered-water entries, which
// name the layers by position) are kept; what follows from them (the layer
// geometry, the loads on the ground, the phase profiles) is the caller's to
// rebuild after a pop. The soil labels' places are no edit of this window:
// a pop leaves a label moved since the edit where it stands.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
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

  enum class Esito {
    Vuoto,         // no slot of the key: nothing happened
    Ripristinato,  // the state before the edit is back, its slot gone
    Cambiato,      // changed since by another path: nothing put back, the key's slots gone
    Rinunciato,    // `conferma` declined: nothing put back, the slot kept
  };

  TUndo() = default;

  // An edit of `chiave`'s records begins (a press of the window's tools):
  // their state as it finds them is kept until the edit ends. Another key
  // keeps nothing. An edit begun and not ended is forgotten.
  void Push(std::int32_t chiave);
  // The edit begun by the last Push has ended: when its records differ
  // from what it found, the found state and the state now become the
  // newest slot; otherwise nothing is kept. Without an edit begun, nothing.
  void Concludi();
  // Puts back the state the newest edit of `chiave` found, when the records
  // are as that edit left them; `conferma`, when given, then runs on the
  // state put back (the loads' rule of a shorter profile asks its question)
  // and may decline, which puts the records back as they were.
  Esito Pop(std::int32_t chiave, const std::function<bool()>& conferma = {});

  // Slots in use.
  std::int32_t Count() const { return std::int32_t(slot_.size()); }

 private:
  // The records of one key as an edit finds or leaves them: the two
  // ground profiles, or the layers with the layered-water entries and the
  // names of the soils the layers index.
  struct Stato {
    std::int32_t chiave = -1;
    cPolilinea monte;
    cPolilinea valle;
    Lista<cSUPERFICIE> superfici;
    std::vector<Lista<FaldaStrato>> faldaStrati;
    std::vector<std::string> terreni;
  };
  struct Slot {
    Stato prima;
    Stato dopo;
  };
  static Stato Cattura(std::int32_t chiave);
  static Stato ConEtichette(Stato prima, const Stato& dopo, const Stato& ora);
  static bool Uguale(const Stato& a, const Stato& b);
  static void Metti(const Stato& s);

  std::optional<Stato> inCorso_;
  // Oldest first.
  std::vector<Slot> slot_;
};
