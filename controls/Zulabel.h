#pragma once
// A label that can show a double of the model in a display unit, or carry
// the unit after its caption. Forms use it as a plain label too.

#include <QLabel>

#include "foundation/Zu_unita.h"

class TZULabel : public QLabel {
  Q_OBJECT
 public:
  explicit TZULabel(QWidget* parent = nullptr) : QLabel(parent) {}

  // Remembers `var` and shows it in the display unit of VUnita, `decimals`
  // being its internal decimals (as FormatInUnit writes it).
  void SetVar(double* var, int decimals);
  // Appends the unit of VUnita to the caption: in square brackets when
  // `keep` is 0, bare otherwise. Nothing once a variable is shown.
  void SetLabel(int keep);

  TipoUnita VUnita = UDIM;

 private:
  double* var_ = nullptr;
};
