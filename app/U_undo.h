#pragma once
// The undo store of the graphic input window: its own last edits of the two
// ground profiles and of the layers, newest first, so that "Annulla" takes
// back the window's last edit and nothing else. Each edit is kept under the
// window's edit mode (0 profiles, 1 wall loads, 2 ground loads, 4 layers),
// and a pop of one mode never touches the slots of another. Twenty slots at most: a full store drops
// the oldest.
//
// A slot holds the state the edit found and the state it left. An edit
// that changed nothing leaves no slot. A pop puts the found state back only
// while the records are still as the edit left them; when another path
// (another window, the graphics window) has changed them since, putting a
// whole copy back would undo that change too: the pop refuses and the
// mode's slots go, since every older one was taken from the same records.
//
// A slot keeps the whole edit: the records it is keyed by, and what the
// edit took with it. An edit of the profiles may delete the ground loads
// beyond a shorter profile, copies the downhill profile into the last
// phase's and clears the own water of a layer side it leaves without
// ground; those it changed are kept with
// it, put back by its pop and judged, with the profiles, for a change made
// since by another path. An edit of the layers keeps them with their
// layered-water entries, which name the layers by position. What is derived
// (the layer geometry, the loads' levels on the profile) is the caller's to
// rebuild after a pop. An edit of the loads keeps its list, the number of
// load conditions, which a load added under a new condition raises, and the
// loads' drawing scales, which follow the largest intensities.
//
// The soil labels' places follow the layers: an edit that rebuilds them
// clears their places, which the drawing then sets anew. A pop puts back the
// places the edit found, whatever part it puts back, but leaves a label
// moved since the edit (by a drag in the graphics window) where it stands.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/U_liste.h"
#include "foundation/U_polilinea.h"
#include "model/Carico.h"
#include "model/Superficie.h"
#include "model/U_gestionefasi.h"

class TUndo {
 public:
  static constexpr std::int32_t kCapacita = 20;
  // The keys the window pushes: its edit modes.
  static constexpr std::int32_t kProfili = 0;
  static constexpr std::int32_t kCarichiParatia = 1;
  static constexpr std::int32_t kCarichiProfilo = 2;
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
  // Forgets the slots past the oldest `numero`: edits that a declined change
  // took back with the whole project, which have nothing left to undo.
  void Ritira(std::int32_t numero) {
    if (numero >= 0 && numero < Count()) slot_.resize(std::size_t(numero));
  }

 private:
  // The parts of the records a slot holds.
  enum Parte : unsigned {
    kParteProfili = 1,  // the two ground profiles
    kParteFasi = 2,     // the phases' excavation profiles
    kParteCarichi = 4,  // the ground loads
    kParteStrati = 8,   // the layers, their layered-water entries, the soils' names
    kParteParatia = 16,     // the wall loads
    kParteCondizioni = 32,  // the number of load conditions
    kParteScale = 64,       // the loads' drawing scales, which follow their intensities
  };
  // The records of one key as an edit finds or leaves them: an edit of the
  // profiles may change every part but the wall loads and the conditions,
  // one of the layers only the layers, one of the loads its list and the
  // conditions.
  struct Stato {
    std::int32_t chiave = -1;
    cPolilinea monte;
    cPolilinea valle;
    std::vector<cPolilinea> fasi;
    Lista<CARICO> carichi;
    Lista<CARICO> paratia;
    std::int32_t condizioni = 0;
    std::array<double, 4> scale{};
    Lista<cSUPERFICIE> superfici;
    std::vector<Lista<FaldaStrato>> faldaStrati;
    std::vector<std::string> terreni;
  };
  struct Slot {
    Stato prima;
    Stato dopo;
    unsigned parti = 0;  // those the edit changed
  };
  static Stato Cattura(std::int32_t chiave);
  static Stato ConEtichette(Stato prima, const Stato& dopo, const Stato& ora);
  static unsigned Diverse(const Stato& a, const Stato& b);
  static void Metti(const Stato& s, unsigned parti);

  std::optional<Stato> inCorso_;
  // Oldest first.
  std::vector<Slot> slot_;
};
