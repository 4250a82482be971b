/*
 * Ties a check box to one variable through two pointers; binding sets one and clears the other. A
 * toggle, by the user or by binding, goes through Click to Scrivi, which stores the mark, while
 * Riprendi copies the variable to the box.
 */
#include "controls/Zucheck.h"

#include <QSignalBlocker>

TZUCheck::TZUCheck(QWidget* parent) : QCheckBox(parent) {
  resize(70, 20);
  connect(this, &QCheckBox::toggled, this, [this] { Click(); });
}

void TZUCheck::SetVar(std::int32_t* var, int toMainFlag) {
  // T_BIT is kept because SetVarBit sets it just before calling here; a T_BOOL left by an earlier
  // binding becomes T_INT.
  if (Itype != T_BIT) Itype = T_INT;
  int_ = var;
  byte_ = nullptr;
  const auto bits = static_cast<std::uint32_t>(*var);
  Show(Itype == T_BIT ? BitInRange() && (bits >> IBit & 1u) : *var != 0, toMainFlag);
}

void TZUCheck::SetVar(bool* var, int toMainFlag) {
  Itype = T_BOOL;
  // Read and written as a byte: a stored byte other than 0 or 1 reads as set.
  byte_ = reinterpret_cast<unsigned char*>(var);
  int_ = nullptr;
  Show(*byte_ != 0, toMainFlag);
}

void TZUCheck::SetVarBit(std::int32_t* var, int bit, int toMainFlag) {
  Itype = T_BIT;
  IBit = bit;
  SetVar(var, toMainFlag);
}

void TZUCheck::Show(bool checked, int toMainFlag) {
  setChecked(checked);  // a change runs Click with the previous target
  toMain = toMainFlag;
}

void TZUCheck::Click() {
  Atto([this] { Scrivi(); });
}

void TZUCheck::Riprendi() {
  // Unblocked, toggled would run Click and write the variable again.
  const QSignalBlocker muto(this);
  if (byte_) setChecked(*byte_ != 0);
  else if (int_ && Itype != T_BIT) setChecked(*int_ != 0);
  else if (int_) setChecked(BitInRange() && (static_cast<std::uint32_t>(*int_) >> IBit & 1u));
}

void TZUCheck::Scrivi() {
  const bool checked = isChecked();
  if (byte_) {
    *byte_ = checked ? 1 : 0;
  } else if (int_ && Itype != T_BIT) {
    *int_ = checked ? 1 : 0;
  } else if (int_ && BitInRange()) {
    // Only bit IBit changes: with IBit 3 the mask is 8, so checking turns 5 into 13.
    const std::uint32_t mask = 1u << IBit;
    auto bits = static_cast<std::uint32_t>(*int_);
    bits = checked ? bits | mask : bits & ~mask;
    *int_ = static_cast<std::int32_t>(bits);
  }
  if (byte_ || int_) Announce(this, 0);
  if (OnClick) OnClick(this);
}
