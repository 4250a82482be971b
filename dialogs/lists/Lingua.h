#pragma once
// The language dialog: "ITALIANO" or "INGLESE", written into the variable
// at every click, and "OK". With the variable at -1 (the first start)
// nothing is chosen at first. The closing box and Esc give mrCancel; the
// caller takes the language back then.

#include <QDialog>
#include <cstdint>

class TRadioG;

class TfrmLingua : public QDialog {
  Q_OBJECT
 public:
  TfrmLingua(QWidget* owner, std::int32_t* lingua);

  TRadioG* RadioGroup1;
};
