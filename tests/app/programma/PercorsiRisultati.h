#pragma once
// The user's paths through the results of a wall, on the program as it
// ships (ProgrammaDiProva.h): the main window started on a temporary
// configuration folder, the tests' wall with its stored results saved into
// a temporary job folder and opened through the open command, the menus
// clicked as a user clicks them, in Italian or in English. The model goes
// back to its state before the test through the whole-model snapshot.

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "model/ArchivioRisultati.h"
#include "model/StatoModello.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/fixture/ProgettoParatia.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolButton;
class QWidget;
class TfrmGrafica;

namespace percorsi {

// A menu item by its menu and caption in each language (an empty English
// caption: the item has no English twin).
struct Voce {
  const char* menuIt;
  const char* it;
  const char* menuEn;
  const char* en;
};

// The classes of the top-level windows shown beside `main`, sorted.
std::vector<std::string> FinestreAperte(const QWidget* main);
// How many of them are of class `classe`.
int Aperte(const QWidget* main, const char* classe);
// The visible top-level window of that class; null when none.
QWidget* Finestra(const QWidget* main, const char* classe);

// The tool button of a window's command.
QToolButton* Bottone(const QWidget* finestra, const QAction* comando);

// What a window shows: its title, its labels, group titles and buttons,
// and the cells of its grids.
std::vector<std::string> Mostrato(const QWidget& w);

// The window as drawn, to build/tests/app/programma/percorsi/<nome>.png.
void Foto(QWidget& finestra, const std::string& nome);

class PercorsoRisultati : public programma::ProgrammaTest {
 protected:
  void TearDown() override;

  // The menu bar shown now.
  QMenuBar* Menu() const;
  // Clicks the menu's title in the bar shown, then the item in the menu
  // that opens; false (and the test marked failed) when the item is not
  // there or not enabled.
  bool Clic(const Voce& voce);
  // Whether the item is enabled when its menu opens.
  bool Abilitata(const Voce& voce) const;
  // "Nuovo" ("New"), its save question answered Yes.
  void Nuovo();
  // "Apri" ("Open "), the file dialog giving `path`.
  void Apri(const std::string& path);

  // The started program with the wall saved as "Paratia" in the job
  // folder, then a new project, then the wall opened through "Apri"
  // ("Open " in English). `ritocco` changes the wall before it is saved.
  TfrmMain& ApriParatia(const OpzioniProva& opzioni = {}, const std::function<void()>& ritocco = {});
  // The same on the program already started, the project saved as `nome`.
  void RiapriParatia(const OpzioniProva& opzioni = {}, const std::function<void()>& ritocco = {},
                     const std::string& nome = "Paratia");
  // The language dialog by its menu item, answered with `inglese`.
  void CambiaLingua(bool inglese);
  // ApriParatia, then in English: the language switched with the windows
  // open and the wall opened again by the English item.
  TfrmMain& ApriParatiaIn(bool inglese, const OpzioniProva& opzioni = {},
                          const std::function<void()>& ritocco = {});

  // The graphics window (null when closed).
  TfrmGrafica* Grafica() const;

  // The project's file, and its stored results as they were saved.
  std::string zuq;
  ArchivioRisultati salvati;

 private:
  // Opens the item's menu by its title in the bar; the item, or null (and
  // the test marked failed) when it is not there.
  QAction* ApriMenu(const Voce& voce, QMenu** tendina) const;

  StatoModello prima_ = StatoModello::Cattura();
};

}  // namespace percorsi
