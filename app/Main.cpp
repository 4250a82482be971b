#include "app/Main.h"

#include "foundation/Zu_help.h"

TfrmMain* frmMain = nullptr;

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QString::fromUtf8(kTitoloApplicazione));
  setObjectName("frmMain");
  resize(1024, 720);
}
