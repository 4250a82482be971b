#pragma once
// Delivery of the change message between Qt windows: a synchronous call of
// the handler of the window that implements DataChangeReceiver.

#include <cstdint>
#include <functional>

#include "platform/DataChange.h"

class QObject;
class QWidget;

// The window that messages "to the main window" reach, also those sent by
// SendDataChangeToMain; the program sets it once. It is forgotten by itself
// when that window is destroyed.
void SetDataChangeMainWindow(QWidget* window);
QWidget* DataChangeMainWindow();

// Calls the target's handler with `kinds` and `tag` and returns when it is
// done; false (nothing called) when the target is null or handles no such
// message.
bool SendDataChange(QWidget* target, int kinds, std::intptr_t tag);

// A bound control's announcement of a change it wrote: the kinds of
// `tipomsg` (DataChangeParam) go to the main window when `toMain`, else to the
// top-level window that holds the control. Nothing is sent when no kind is
// left, or when the control sits on no window.
void AnnounceDataChange(QWidget* control, bool toMain, std::uint8_t tipomsg, std::intptr_t tag);

// While one lives, the change messages to the main window are held: their
// kinds are gathered and go to it as one message (tag 0) when Rilascia is
// called; one that ends unreleased drops them, for a change taken back
// before anyone acted on it. Held inside another hold, they gather into it.
class TrattieniVersoMain {
 public:
  TrattieniVersoMain();
  ~TrattieniVersoMain();
  TrattieniVersoMain(const TrattieniVersoMain&) = delete;
  TrattieniVersoMain& operator=(const TrattieniVersoMain&) = delete;
  void Rilascia();

 private:
  TrattieniVersoMain* esterno_;
  int kinds_ = 0;
  bool attivo_ = true;
  friend bool SendDataChange(QWidget* target, int kinds, std::intptr_t tag);
};

// Runs `handler` with the kinds of every change message the main window has
// handled, right after its handler returns, for as long as `owner` lives.
// Windows use it to follow changes made elsewhere (their enabling rules).
void OnDataChangeApplied(QObject* owner, std::function<void(int kinds)> handler);
