#pragma once
// The main window of the program. It is empty for now; its menus, tool bar,
// status panels and project commands come with the main-window work.

#include <QMainWindow>

class TfrmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfrmMain(QWidget* parent = nullptr);
};

// The one main window of the run; null before it is built and after it closes.
extern TfrmMain* frmMain;
