#pragma once
// What the graphic input window and the input dialogs reach of the windows
// that higher folders build: the item dialogs the window's tools open on
// one record (a load condition, a wall or ground load, a constraint, the
// soil of a layer), the load-dimension dialog, the list window of each mode
// and of the phases, and the water-loads window with the rebuild of its
// list. Each folder fills its entries from its install function, as the
// main window's commands are installed (app/Comandi.h). An entry left empty
// (only in tests: the program fills every one, app/README.md) disables the
// tool that would open it, and the window never calls it.
//
//   // dialogs/input, in its install function:
//   FinestreInput().carico = [](QWidget* o, CARICO* c) { return new TfrmDefCarico(o, c, false); };
//   FinestreInput().profilo = {
//       .aperto = [] { return frmProfilo.Get() != nullptr; },
//       .apri = [](QWidget* o, const int* fase) { ApriProfilo(o, fase); },
//       .aggiorna = [](const int* fase) { frmProfilo->RefreshProfili(fase); }};
//
// The dialogs edit the record they are given in place; the window keeps the
// copy, restores it on cancel and decides what changed.

#include <cstdint>
#include <functional>

class QDialog;
class QWidget;
struct CARICO;
struct CONDIZIONE;
struct VINCOLO;

// A modeless list window of one of the window's modes.
struct ELENCO_INPUT {
  std::function<bool()> aperto;
  // Made when missing (on the condition or phase given; null: none) and
  // shown in front.
  std::function<void(QWidget* owner, const int* indice)> apri;
  // Reloads the open window from the model; a phase given is shown.
  std::function<void(const int* indice)> aggiorna;

  bool Esiste() const { return bool(apri); }
};

// The water loads of the layers: their list window and the rebuild of the
// list for a phase.
struct FALDA_INPUT {
  std::function<bool()> aperta;
  // Made when missing, switched to phase `fase` (-1 the current state) and
  // shown.
  std::function<void(QWidget* owner, int fase)> mostra;
  // The open window switched to phase `fase`.
  std::function<void(int fase)> seguiFase;
  std::function<void()> chiudi;
  // The list rebuilt for phase `fase` at excavation depth `quota` (m): from
  // the per-layer water of the phases (none: the list stays empty).
  std::function<void(int fase, double quota)> costruisci;
};

struct FINESTRE_INPUT {
  // TfrmCondizione on condition `indice` (from 0).
  std::function<QDialog*(QWidget* owner, int indice, CONDIZIONE* condizione)> condizione;
  // TfrmDefCarico on a wall load, with no refusal of a load off the wall
  // (the window has its own rule).
  std::function<QDialog*(QWidget* owner, CARICO* carico)> carico;
  // TfrmDefCaricoProf on a ground load.
  std::function<QDialog*(QWidget* owner, CARICO* carico)> caricoProfilo;
  // TfrmDefVincolo on a constraint.
  std::function<QDialog*(QWidget* owner, VINCOLO* vincolo)> vincolo;
  // TfrmAssegnaTerreno on layer `strato`: the both-sides switch and the
  // soil number (from 1) are the caller's; the layer's water is edited in
  // place.
  std::function<QDialog*(QWidget* owner, std::int32_t* stessoTerreno, int strato, std::int32_t* numero)>
      assegnaTerreno;
  // TfrmQuotaCarProf on the window's load-dimension switch.
  std::function<QDialog*(QWidget* owner)> quoteCarichi;

  ELENCO_INPUT profilo;          // TfrmProfilo: modes 0 and 5 (with the phase)
  ELENCO_INPUT carichiParatia;   // TfrmCarichiParatia: mode 1, on the condition
  ELENCO_INPUT carichiProfilo;   // TfrmCarichiProf: mode 2, on the condition
  ELENCO_INPUT vincoli;          // TfrmElencoVincoli: mode 3
  ELENCO_INPUT stratigrafia;     // TfrmStratigrafia: mode 4
  FALDA_INPUT falda;             // TfrmCarichiFalda and BuildCarichiFalda
  // The phases' list window (dialogs/lists), rebuilt when the phases dialog
  // closes; the phases dialog reaches it here too.
  ELENCO_INPUT fasi;
};

FINESTRE_INPUT& FinestreInput();
// Forgets every entry (tests start clean).
void AzzeraFinestreInput();

// Reloads the list window when it exists and is open.
void AggiornaElenco(const ELENCO_INPUT& elenco, const int* indice = nullptr);
