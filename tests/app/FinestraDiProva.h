#pragma once
// The main window under test: scripted services, a temporary configuration
// folder ($XDG_CONFIG_HOME) and a temporary folder for jobs, the commands of
// app/ and dialogs/lists installed, stand-ins for the graphic windows that
// count their calls, and the model, the settings and the recent list put
// back afterwards.

#include <gtest/gtest.h>

#include <QMenuBar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Impostazioni.h"
#include "app/Main.h"
#include "platform/ScriptedServices.h"
#include "tests/fixture/TempFolder.h"

namespace finestra {

// The graphics and graphic input windows as the main window sees them; the
// "Grafica" command opens the stand-in.
struct GraficaFinta {
  bool aperta = false;
  bool inputAperto = false;
  int ridisegni = 0;
  std::vector<int> azzeramenti;
  int refreshInput = 0;
  void Installa();
};

class FinestraTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the settings file the next main window reads.
  void ScriviImpostazioni(const IMPOSTAZIONI& imp);
  // Builds the main window (reading the settings), shows it and lets the
  // start sequence posted by its first paint run (the about box, then the
  // start dialog's choice).
  TfrmMain& Avvia();
  // Runs Qt's events until `fatto` holds (giving up after 30 s).
  static void Attendi(const std::function<bool()>& fatto);
  // The texts of the message boxes shown so far.
  std::vector<std::string> Testi() const;
  // Saves the project through "Salva con nome ..." as `nome` (in `lavori`,
  // the extension added); returns its path.
  std::string SalvaProgetto(const std::string& nome);

  ScriptedServices ui;
  ScopedPlatformServices scoped{ui};
  TempFolder config;
  TempFolder lavori;
  GraficaFinta grafica;
  std::unique_ptr<TfrmMain> finestra;

 private:
  std::string xdgPrima_;
  bool xdgC_ = false;
};

// The top-level menu with that title, as its action (null when none).
QAction* MenuDi(QMenuBar* barra, const QString& titolo);
// The item with that text in that menu or its sub-menus (null when none).
QAction* Voce(QMenuBar* barra, const QString& menu, const QString& testo);

}  // namespace finestra
