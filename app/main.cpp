// Program entry: starts Qt, shows the main window and runs the event loop.

#include <QApplication>
#include <QMessageBox>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/Main.h"
#include "app/Schermo.h"
#include "foundation/Zu_help.h"
#include "platform/qt/QtDataChange.h"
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
    QMessageBox::critical(nullptr, QString::fromUtf8(kTitoloApplicazione), QString::fromUtf8(e.what()));
  } catch (...) {
    frmMain = nullptr;
    QMessageBox::critical(nullptr, QString::fromUtf8(kTitoloApplicazione), "Unexpected error.");
  }
  return 1;
}
