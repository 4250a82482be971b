#pragma once
// What the list-window tests share: the shared wall project extended for
// the lists (three capping beams with an anchor row on each, stem bars of
// every listed and unlisted shape, the element mesh of every stored step),
// the commands installed as main.cpp installs them, and small drivers.

#include <QString>
#include <QVariant>
#include <stdexcept>
#include <functional>
#include <string>
#include <vector>

#include "app/Comandi.h"
#include "controls/Zu_form.h"
#include "controls/Zu_single.h"
#include "tests/common/WindowKit.h"

class ZUGrid;

namespace prova_elenchi {

// CostruisciParatiaProva, then: beams at 0, 4 (steel) and 6 m with one
// anchor row on each (the third row new, inserted in phase 2), six stem
// bars (shapes 0, 2, 4, 6, 9, 5; destinations 0, 1, -1 ...), and for each
// stored step a mesh of 8 nodes: wall elements of kind 0 and 1, a one-node
// element, springs of kinds 4 and 6 and a spring of area 0. Step 1 has
// only three wall elements and one spring.
void CostruisciProgettoElenchi();

class ElencoTest : public kit::WindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the command and gives the window it opened, shown.
  template <class T>
  T& Apri(Comando comando, TSingleWindow<T>& finestra) {
    EXPECT_TRUE(EseguiComando(comando));
    if (!finestra) throw std::runtime_error("the command opened no window");
    kit::Show(*finestra);
    return *finestra;
  }
  // Plays the next modal dialog: shown, `gioca` acting on it, its result.
  void Gioca(std::function<int(TZUForm&)> gioca);
  // Accepts / cancels the next modal dialog as it is.
  void Accetta();
  void Annulla();
  // The texts of the message boxes shown so far.
  std::vector<std::string> Messaggi() const;
  // The value the window gives the grid for a cell (internal units; a text
  // for text cells); invalid for an empty cell.
  static QVariant Cella(ZUGrid* grid, int col, int row);
  static void Riga(ZUGrid* grid, int row);
};

// The project bytes, for "nothing changed".
std::vector<std::uint8_t> Progetto();

}  // namespace prova_elenchi
