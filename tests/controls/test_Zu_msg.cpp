/*
 * Checks the pair of helpers that move text into and out of fixed char arrays: the writer keeps
 * room for the closing zero and drops a UTF-8 character that would be split, the reader stops at
 * the first zero or at the capacity.
 */
#include "controls/Zu_msg.h"

#include <cstring>

#include "ControlsTest.h"

namespace test_Zu_msg {

TEST(ZuMsg, CharArrayCutAtACharacterBoundary) {
  struct Case {
    const char* name;
    std::size_t capacity;
    const char* text;
    const char* stored;
  };
  const Case cases[] = {
      {"fits", 8, "abc", "abc"},
      {"exactly full", 4, "abc", "abc"},
      {"cut", 4, "abcdef", "abc"},
      {"two-byte character would split", 4, "abè", "ab"},
      {"two-byte character fits", 5, "abè", "abè"},
      {"three-byte character would split", 4, "a€", "a"},
      {"only the zero", 1, "abc", ""},
  };
  for (const Case& c : cases) {
    char buffer[16];
    // The filler reveals a write past the capacity, which comparing the text alone would miss.
    std::memset(buffer, 'G', sizeof buffer);
    WriteCharArray(buffer, c.capacity, c.text);
    EXPECT_STREQ(buffer, c.stored) << c.name;
    for (std::size_t i = c.capacity; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], 'G') << c.name;
  }
  char untouched = 'G';
  WriteCharArray(&untouched, 0, "x");
  EXPECT_EQ(untouched, 'G');
}

TEST(ZuMsg, CharArrayWithoutItsZeroEndsAtItsCapacity) {
  const char full[4] = {'a', 'b', 'c', 'd'};
  EXPECT_EQ(ReadCharArray(full, 4), "abcd");
  EXPECT_EQ(ReadCharArray("ab\0cd", 5), "ab");
}

}  // namespace test_Zu_msg
