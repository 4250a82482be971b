// Program entry: starts Qt, installs the commands of every folder into the
// main window's registry, shows the main window and runs the event loop.

#include <QApplication>
#include <QScreen>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/ComandiPrincipali.h"
#include "app/FinestreRisultati.h"
#include "app/Main.h"
#include "app/Schermo.h"
#include "dialogs/input/ComandiCarichi.h"
#include "dialogs/input/ComandiMuro.h"
#include "dialogs/input/ComandiTerreno.h"
#include "dialogs/lists/ComandiElenchi.h"
#include "drawing/ui/U_frmdidascalia.h"
#include "foundation/Zu_help.h"
#include "model/Zu_filesrisultati.h"
#include "platform/qt/QtServices.h"
#include "report/CapitoliProgramma.h"
#include "report/ui/ComandiRelazione.h"
#include "section/Qor_verifica_cordoli.h"

int main(int argc, char** argv) {
  if (const auto messaggio = SenzaSchermo(argc, argv, [](const char* nome) { return std::getenv(nome); })) {
    std::fputs(messaggio->c_str(), stderr);
    return 1;
  }
  QApplication app(argc, argv);
  // Qt sets the numeric locale from the environment; files and our own
  // formatting rely on "." as the decimal point in the C library.
  std::setlocale(LC_NUMERIC, "C");
  QtServices services;
  ScopedPlatformServices installed(services);
  InstallaCapitoliProgramma();
  // Results of older files get their capping beams checked again on reading.
  SetControlloCordoli(CheckCordoli);
  InstallaComandiPrincipali();
  InstallaComandiElenchi();
  InstallaDialoghiMuro();
  InstallaComandiTerreno();
  InstallaComandiCarichi();
  InstallaDialogoDidascalia();
  InstallaComandiRelazione();
  InstallaFinestreRisultati();
  try {
    TfrmMain window;
    // Without a window manager (a bare X server) maximising does nothing:
    // the window takes the screen itself first.
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    return app.exec();
  } catch (const std::exception& e) {
    MsgBox(e.what(), MB_OK | MB_ICONERROR, kTitoloApplicazione);
  } catch (...) {
    MsgBox("Unexpected error.", MB_OK | MB_ICONERROR, kTitoloApplicazione);
  }
  return 1;
}
