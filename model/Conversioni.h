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

// Lengths and moments between the units the records hold and the units the
// section formulas work in. Each divides or multiplies as written: dividing
// by 10 is exact to the last bit where multiplying by 0.1 is not.
inline double MmInCm(double mm) { return mm / 10.0; }
inline double CmInMm(double cm) { return 10.0 * cm; }
inline double MInCm(double m) { return 100.0 * m; }
inline double CmInM(double cm) { return cm / 100.0; }
inline double Mm2InCm2(double mm2) { return mm2 / 100.0; }
inline double Cm2InMm2(double cm2) { return 100.0 * cm2; }
inline double Cm2InM2(double cm2) { return cm2 / 10000.0; }
inline double KgmInKgcm(double kgm) { return 100.0 * kgm; }
inline double KgcmInKgm(double kgcm) { return kgcm * 0.01; }
// kg/cm² as the shear and confinement rules take MPa: 1 MPa = 10 kg/cm²,
// the rules' own rounding of 9.80665.
inline double MPaDelleRegole(double kgcm2) { return kgcm2 / 10.0; }
