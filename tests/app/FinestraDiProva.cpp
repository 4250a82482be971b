/*
 * Gives each test a main window in a controlled environment and takes it down again. SetUp
 * redirects the configuration folder, rebuilds the command registry and resets the global
 * settings; Avvia then opens the window, and TearDown undoes this after destroying it. The free
 * functions find menu actions by their text.
 */
#include "tests/app/FinestraDiProva.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <cstdlib>

#include "app/ComandiPrincipali.h"
#include "app/Progetto.h"
#include "dialogs/lists/ComandiElenchi.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati.h"
#include "model/U_statusfile.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace finestra {

// The hooks capture this, so the object must not move or die while they can still be called.
void GraficaFinta::Installa() {
  AGGANCI& g = Agganci();
  g.graficaAperta = [this] { return aperta; };
  g.ridisegnaGrafica = [this] { ++ridisegni; };
  g.azzeraGrafica = [this](int vista) { azzeramenti.push_back(vista); };
  g.inputGraficoAperto = [this] { return inputAperto; };
  g.refreshInputGrafico = [this] { ++refreshInput; };
  InstallaComando(Comando::Grafica, [this] { aperta = true; });
}

void FinestraTest::SetUp() {
  // The flag tells an unset variable from an empty one; the value is copied because setenv may
  // invalidate the pointer.
  if (const char* v = std::getenv("XDG_CONFIG_HOME")) {
    xdgPrima_ = v;
    xdgC_ = true;
  }
  setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
  AzzeraRegistro();
  InstallaComandiPrincipali();
  InstallaComandiElenchi();
  grafica.Installa();
  Lingua = 0;
  Impostazioni = IMPOSTAZIONI();
  ListaRecenti.reset();
  PathLavoro.clear();
  UscitaSenzaConferma = 0;
}

void FinestraTest::TearDown() {
  // The window goes first, then objects queued with deleteLater, while the hooks and commands are
  // still installed.
  finestra.reset();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  AzzeraRegistro();
  RipristinaModello();
  CartellaLavoro.SetCartellaLavoro("");
  Lingua = 0;
  Impostazioni = IMPOSTAZIONI();
  ListaRecenti.reset();
  PathLavoro.clear();
  UscitaSenzaConferma = 0;
  if (xdgC_)
    setenv("XDG_CONFIG_HOME", xdgPrima_.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

void FinestraTest::ScriviImpostazioni(const IMPOSTAZIONI& imp) {
  std::filesystem::create_directories(CartellaImpostazioni());
  WriteBytes(PathImpostazioni(), ScriviImpostazioniIn(imp));
}

TfrmMain& FinestraTest::Avvia() {
  finestra = std::make_unique<TfrmMain>();
  // Counted before show(), so a dialog that runs during it still ends the wait.
  const int dialoghi = ui.DialogsRun();
  finestra->show();
  QApplication::setActiveWindow(finestra.get());
  // The about box and the rest of the start sequence run in one go.
  Attendi([&] { return ui.DialogsRun() > dialoghi; });
  return *finestra;
}

void FinestraTest::Attendi(const std::function<bool()>& fatto) {
  // The bound only ends a wait for what never comes: a loaded machine may
  // take seconds for what takes milliseconds alone.
  QElapsedTimer t;
  t.start();
  // Events run at least once, even if the condition already holds. A timeout returns silently, so
  // the caller must check the outcome.
  do QApplication::processEvents();
  while (!fatto() && t.elapsed() < 30000);
}

std::vector<std::string> FinestraTest::Testi() const {
  std::vector<std::string> t;
  for (const auto& m : ui.Messages()) t.push_back(m.text);
  return t;
}

std::string FinestraTest::SalvaProgetto(const std::string& nome) {
  const std::string path = lavori / nome;
  ui.QueueFileName(path);
  // A failed save marks the test failed but does not stop it; PathLavoro is returned either way.
  EXPECT_TRUE(SalvaConNome(*finestra, 1, 1));
  return PathLavoro;
}

QAction* MenuDi(QMenuBar* barra, const QString& titolo) {
  for (QAction* a : barra->actions())
    if (a->text() == titolo) return a;
  return nullptr;
}

namespace {

// Depth first in menu order: with duplicate texts the first one met wins, and a sub-menu's own
// title matches before its contents.
QAction* Cerca(QMenu* menu, const QString& testo) {
  for (QAction* a : menu->actions()) {
    if (a->text() == testo) return a;
    if (a->menu())
      if (QAction* dentro = Cerca(a->menu(), testo)) return dentro;
  }
  return nullptr;
}

}  // namespace

QAction* Voce(QMenuBar* barra, const QString& menu, const QString& testo) {
  QAction* m = MenuDi(barra, menu);
  return m && m->menu() ? Cerca(m->menu(), testo) : nullptr;
}

}  // namespace finestra
