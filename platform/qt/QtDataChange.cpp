#include "platform/qt/QtDataChange.h"

#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget>& MainWindow() {
  static QPointer<QWidget> window;
  return window;
}

QWidget* FormOf(QWidget* control) { return control->parentWidget() ? control->window() : nullptr; }

}  // namespace

void SetDataChangeMainWindow(QWidget* window) {
  MainWindow() = window;
  InstallMainDataChangeDelivery(
      [](int kinds, std::intptr_t tag) { return SendDataChange(DataChangeMainWindow(), kinds, tag); });
}

QWidget* DataChangeMainWindow() { return MainWindow(); }

bool SendDataChange(QWidget* target, int kinds, std::intptr_t tag) {
  auto* receiver = dynamic_cast<DataChangeReceiver*>(target);
  if (!receiver) return false;
  receiver->OnDataChange(kinds, tag);
  return true;
}

void AnnounceDataChange(QWidget* control, bool toMain, std::uint8_t tipomsg, std::intptr_t tag) {
  const int kinds = DataChangeParam(tipomsg);
  if (kinds == 0 || !control) return;
  SendDataChange(toMain ? DataChangeMainWindow() : FormOf(control), kinds, tag);
}
