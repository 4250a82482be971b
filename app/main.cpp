// Program entry: starts Qt, installs the commands of every folder into the
// main window's registry (InstallaProgramma), shows the main window and runs
// the event loop.

#include <QApplication>
#include <QScreen>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/Main.h"
#include "app/Schermo.h"
#include "app/programma/Programma.h"
#include "foundation/Zu_help.h"
#include "platform/qt/QtServices.h"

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
  InstallaProgramma();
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
