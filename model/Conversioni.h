#pragma once
// Small numeric conversions that several model records share.

#include <cstdint>
#include <numbers>

// An angle in degrees times this is the angle in radians.
inline constexpr double kGradiInRadianti = std::numbers::pi / 180.0;

// The whole part of a value read from a file, kept within int32: values past
// the range saturate, NaN gives 0.
inline std::int32_t ParteIntera(double v) {
  if (!(v > INT32_MIN)) return v < 0 ? INT32_MIN : 0;
  return v < INT32_MAX ? std::int32_t(v) : INT32_MAX;
}
