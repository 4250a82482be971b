#pragma once
// What every bound control shares: the kinds of change it announces after
// writing its variable, where the announcement goes, its tag, the types of
// the form's own event handlers, and the bounded access to character arrays.
//
// A control runs the form's handler after its own write and announcement, so
// the handler sees the variable written and the receiver already done.

#include <Qt>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/DataChange.h"

class QChar;
class QObject;
class QWidget;

// A form's handler of a plain event (click, change, enter, exit).
using TNotifyEvent = std::function<void(QObject* sender)>;
// A form's handler of a typed character; setting `key` to the null character
// discards it. A character the control refused arrives already null.
using TKeyPressEvent = std::function<void(QObject* sender, QChar& key)>;
// A form's handler of a key press (Qt::Key); setting `key` to 0 consumes it.
using TKeyEvent = std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers shift)>;

// The start of the message refusing a typed number outside a control's
// limits; the edit and the grid append "minimum..maximum]".
inline constexpr char kRangeMessage[] = "Valore fuori dai limiti ammessi [";

// The announcing half of a bound control: a set of tpm bits and a target.
class TZUBound {
 public:
  // Kinds announced after a change: tpm bits; empty announces nothing.
  std::uint8_t tipomsg = 0;
  // A number the form gives the control; the edit and the grid send it with
  // their change message.
  std::intptr_t Tag = 0;
  // When set, each commit the user makes in the control (the write, its
  // announcement and the form's handler after it) runs through it as one
  // act, which it may take back: false when it did. A form whose commits
  // may take away what only the analysis engine makes sets it
  // (TZUForm::Giudicato).
  std::function<bool(const std::function<void()>& atto)> Giudice;

  // Nonzero: the change message goes to the main window; zero: to the
  // top-level window holding the control. Set by the controls' binding.
  std::int32_t ToMain() const { return toMain; }

 protected:
  TZUBound() = default;
  ~TZUBound() = default;

  // Sends the change message for `tipomsg` with `lParam` as its second
  // parameter; nothing when no kind is left or the control sits on no window.
  void Announce(QWidget* control, std::intptr_t lParam) const;
  // Runs `atto` through the Giudice, or as it is without one; false when
  // the act was taken back.
  bool Atto(const std::function<void()>& atto) const;

  std::int32_t toMain = 0;
};

// The UTF-8 text of a zero-terminated array of `capacity` bytes; an array
// without its zero ends at its capacity.
std::string ReadCharArray(const char* array, std::size_t capacity);

// Copies `text` with its terminating zero into an array of `capacity` bytes,
// cut before the first character that would not fit (a capacity of 0 takes
// nothing). Nothing is ever written beyond the capacity.
void WriteCharArray(char* array, std::size_t capacity, std::string_view text);
