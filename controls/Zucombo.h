#pragma once
// The bound combo box: a drop-down list (the user can only pick an item)
// whose item index is an int32 of the model. Binding selects the item
// silently; a pick by the user writes the index and announces it (second
// parameter 0), then runs the form's OnChange.

#include <QComboBox>
#include <cstdint>

#include "controls/Zu_msg.h"

class TZUCombo : public QComboBox, public TZUBound {
  Q_OBJECT
 public:
  explicit TZUCombo(QWidget* parent = nullptr);

  // Binds and selects item *var (none when out of range), raising nothing.
  void SetVar(std::int32_t* var, int toMain);
  // The handling of a pick: the variable := the item index (-1 for none).
  void Change();

  TNotifyEvent OnChange;

 private:
  std::int32_t* var_ = nullptr;
};
