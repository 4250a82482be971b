#pragma once
// Small value types of the platform the program was designed on, kept with
// their layouts because stored records and sorting rules depend on them.

#include <cstdint>

// A device point: two int32, 8 bytes, x then y.
struct TPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A device rectangle, edges inclusive of left/top and exclusive of right/bottom.
struct TRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};
