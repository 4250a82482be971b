/*
 * Sends a bound control's change message, runs a user's commit through the form's judge when one
 * is set, and reads and writes fixed character arrays within their capacity.
 */
#include "controls/Zu_msg.h"

#include <algorithm>
#include <cstring>

#include "platform/qt/QtDataChange.h"

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void TZUBound::Announce(QWidget* control, std::intptr_t lParam) const {
  AnnounceDataChange(control, toMain != 0, tipomsg, lParam);
}

bool TZUBound::Atto(const std::function<void()>& atto) const {
  // A copy: the act may close the control's window.
  if (const auto giudice = Giudice) return giudice(atto);
  atto();
  return true;
}

std::string ReadCharArray(const char* array, std::size_t capacity) {
  const void* end = std::memchr(array, 0, capacity);
  return std::string(array, end ? static_cast<const char*>(end) - array : capacity);
}

void WriteCharArray(char* array, std::size_t capacity, std::string_view text) {
  if (capacity == 0) return;
  // One byte is kept for the zero. With capacity 4 and "abè" (4 bytes in UTF-8), n starts at 3,
  // falls on the second byte of è and steps back to 2, leaving "ab".
  std::size_t n = std::min(text.size(), capacity - 1);
  // Stepping back over continuation bytes never splits a character.
  if (n < text.size())
    while (n > 0 && IsContinuationByte(text[n])) --n;
  std::memcpy(array, text.data(), n);
  array[n] = '\0';
}
