#pragma once
// A plain panel; forms use it as a framed area, often to show a colour.

#include <QFrame>

#include "platform/Tgdi.h"

class TPanelColor : public QFrame {
  Q_OBJECT
 public:
  explicit TPanelColor(QWidget* parent = nullptr);

  // The panel's background, 0x00BBGGRR.
  void SetColor(TColor color);
  TColor Color() const { return color_; }

 private:
  TColor color_ = RGB(240, 240, 240);
};
