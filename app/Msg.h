#pragma once
// The floating hint: a small window that stays on top of the others, beside
// a tool button, telling the user what to click next. One at a time, in
// frmMsg; it frees itself when closed.

#include <QDialog>
#include <string>

#include "controls/Zu_single.h"

class QLabel;

class TfrmMsg : public QDialog {
  Q_OBJECT
 public:
  // At (`left`, `top`) on the screen, in pixels, showing `text` with two
  // blanks either side; 8 pixels wider than its text. Its creator shows it.
  TfrmMsg(QWidget* owner, int left, int top, const std::string& text);

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;

 signals:
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
};

extern TSingleWindow<TfrmMsg> frmMsg;
