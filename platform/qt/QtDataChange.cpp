/*
 * Delivers change messages to windows by direct call and, after the main window has handled one,
 * tells the registered listeners. A living hold diverts messages for the main window into its own
 * kinds, so neither the window nor the listeners hear of them until the release. The main window,
 * the listener list and the innermost hold are state for the whole program.
 */
#include "platform/qt/QtDataChange.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

QPointer<QWidget>& MainWindow() {
  static QPointer<QWidget> window;
  return window;
}

// A parentless control has no form: null here, and SendDataChange then returns false.
QWidget* FormOf(QWidget* control) { return control->parentWidget() ? control->window() : nullptr; }

struct Listener {
  QPointer<QObject> owner;
  std::function<void(int)> handler;
};

std::vector<Listener>& Listeners() {
  static std::vector<Listener> listeners;
  return listeners;
}

// A copy is walked: a listener may close windows, or add one, while it runs.
void TellListeners(int kinds) {
  std::vector<Listener>& all = Listeners();
  std::erase_if(all, [](const Listener& l) { return l.owner.isNull(); });
  const std::vector<Listener> now = all;
  // An owner may die in an earlier handler, hence the second test.
  for (const Listener& l : now)
    if (l.owner) l.handler(kinds);
}

TrattieniVersoMain* trattenuti = nullptr;

}  // namespace

TrattieniVersoMain::TrattieniVersoMain() : esterno_(trattenuti) { trattenuti = this; }

// Kinds not yet released are lost here; holds must end innermost first, since each restores the
// one it found.
TrattieniVersoMain::~TrattieniVersoMain() {
  if (attivo_) trattenuti = esterno_;
}

void TrattieniVersoMain::Rilascia() {
  if (!attivo_) return;
  attivo_ = false;
  trattenuti = esterno_;
  // This hold is unlinked by now, so the message reaches an outer hold or the window, not itself.
  if (kinds_) SendDataChange(MainWindow(), std::exchange(kinds_, 0), 0);
}

void SetDataChangeMainWindow(QWidget* window) {
  MainWindow() = window;
  InstallMainDataChangeDelivery(
      [](int kinds, std::intptr_t tag) { return SendDataChange(DataChangeMainWindow(), kinds, tag); });
}

QWidget* DataChangeMainWindow() { return MainWindow(); }

bool SendDataChange(QWidget* target, int kinds, std::intptr_t tag) {
  auto* receiver = dynamic_cast<DataChangeReceiver*>(target);
  if (!receiver) return false;
  if (trattenuti && target == MainWindow()) {
    trattenuti->kinds_ |= kinds;
    return true;
  }
  receiver->OnDataChange(kinds, tag);
  if (target == MainWindow()) TellListeners(kinds);
  return true;
}

void OnDataChangeApplied(QObject* owner, std::function<void(int kinds)> handler) {
  Listeners().push_back({owner, std::move(handler)});
}

void AnnounceDataChange(QWidget* control, bool toMain, std::uint8_t tipomsg, std::intptr_t tag) {
  const int kinds = DataChangeParam(tipomsg);
  if (kinds == 0 || !control) return;
  SendDataChange(toMain ? DataChangeMainWindow() : FormOf(control), kinds, tag);
}
