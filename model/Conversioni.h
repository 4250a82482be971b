#pragma once
// Small numeric conversions that several model records share.

#include <cmath>
#include <cstdint>
#include <numbers>

// An angle in degrees times this is the angle in radians.
inline constexpr double kGradiInRadianti = std::numbers::pi / 180.0;

// An angle in degrees as radians. It multiplies by pi before dividing, which
// may differ from kGradiInRadianti in the last bit: both orders are kept as
// the stored drawings and results were made with them.
inline double Radianti(double gradi) { return gradi * std::numbers::pi / 180.0; }
inline double TanGradi(double gradi) { return std::tan(Radianti(gradi)); }

// The whole part of a value read from a file, kept within int32: values past
// the range saturate, NaN gives 0.
inline std::int32_t ParteIntera(double v) {
  if (!(v > INT32_MIN)) return v < 0 ? INT32_MIN : 0;
  return v < INT32_MAX ? std::int32_t(v) : INT32_MAX;
}
