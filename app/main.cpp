// Program entry: starts Qt, shows the main window and runs the event loop.

#include <QApplication>
#include <clocale>
#include <exception>

#include "app/Main.h"
#include "foundation/Zu_help.h"
#include "model/Zu_filesrisultati.h"
#include "platform/qt/QtDataChange.h"
#include "platform/qt/QtServices.h"
#include "report/CapitoliDati.h"
#include "section/Qor_verifica_cordoli.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Qt sets the numeric locale from the environment; files and our own
  // formatting rely on "." as the decimal point in the C library.
  std::setlocale(LC_NUMERIC, "C");
  QtServices services;
  ScopedPlatformServices installed(services);
  InstallaCapitoliDati();
  // Results of older files get their capping beams checked again on reading.
  SetControlloCordoli(CheckCordoli);
  try {
    TfrmMain window;
    frmMain = &window;
    SetDataChangeMainWindow(&window);
    window.show();
    const int rc = app.exec();
    frmMain = nullptr;
    return rc;
  } catch (const std::exception& e) {
    frmMain = nullptr;
    MsgBox(e.what(), MB_OK | MB_ICONERROR, kTitoloApplicazione);
  } catch (...) {
    frmMain = nullptr;
    MsgBox("Unexpected error.", MB_OK | MB_ICONERROR, kTitoloApplicazione);
  }
  return 1;
}
