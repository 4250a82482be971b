#include "controls/Zucombo.h"

TZUCombo::TZUCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  resize(120, sizeHint().height());
  connect(this, &QComboBox::activated, this, [this] { Change(); });
}

void TZUCombo::SetVar(std::int32_t* var, int toMainFlag) {
  var_ = var;
  setCurrentIndex(*var >= 0 && *var < count() ? *var : -1);
  toMain = toMainFlag;
}

void TZUCombo::Change() {
  if (var_) {
    *var_ = currentIndex();
    Announce(this, 0);
  }
  if (OnChange) OnChange(this);
}
