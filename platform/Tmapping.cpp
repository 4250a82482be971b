/*
 * Holds the arithmetic of the mapping: points and lengths are scaled by viewport extent over
 * window extent in double and rounded once, at the end, by RoundHalfUp. The extent setters refuse
 * zero, which keeps the division by the window extent defined. In MM_ISOTROPIC each accepted
 * extent goes through FixIsotropic, which overwrites the stored viewport extent, so the order in
 * which the two extents are set matters.
 */
#include "platform/Tmapping.h"

#include <cmath>
#include <limits>

int RoundHalfUp(double v) {
  // NaN fails both range comparisons below and would reach the conversion to int, which is
  // undefined for it.
  if (std::isnan(v)) return 0;
  const double r = std::floor(v + 0.5);
  if (r >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (r <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return int(r);
}

namespace {

// One millimetre is ten logical units in the mode MM_ISOTROPIC starts from.
constexpr int kTenthsOfMmPerInch = 254;

}  // namespace

bool TMapping::SetMapMode(int mode) {
  switch (mode) {
    case MM_TEXT:
      windowExt_ = {1, 1};
      viewportExt_ = {1, 1};
      break;
    case MM_ISOTROPIC:
      windowExt_ = {kTenthsOfMmPerInch, kTenthsOfMmPerInch};
      viewportExt_ = {dpi_, -dpi_};
      break;
    case MM_ANISOTROPIC:
      break;
    default:
      return false;
  }
  mode_ = mode;
  return true;
}

bool TMapping::SetWindowExt(int cx, int cy) {
  if (mode_ == MM_TEXT || cx == 0 || cy == 0) return false;
  windowExt_ = {cx, cy};
  if (mode_ == MM_ISOTROPIC) FixIsotropic();
  return true;
}

bool TMapping::SetViewportExt(int cx, int cy) {
  if (mode_ == MM_TEXT || cx == 0 || cy == 0) return false;
  viewportExt_ = {cx, cy};
  if (mode_ == MM_ISOTROPIC) FixIsotropic();
  return true;
}

// The axis with more device units per logical unit gives in, keeping its
// sign and never reaching zero. Pixels are taken as square.
void TMapping::FixIsotropic() {
  // With window (100, 100) and viewport (200, -100), xdim is 2 and ydim 1, so cx becomes 200 * 1 /
  // 2 = 100.
  const double xdim = std::fabs(double(viewportExt_.cx) / windowExt_.cx);
  const double ydim = std::fabs(double(viewportExt_.cy) / windowExt_.cy);
  if (xdim > ydim) {
    const int least = viewportExt_.cx >= 0 ? 1 : -1;
    viewportExt_.cx = RoundHalfUp(viewportExt_.cx * ydim / xdim);
    if (viewportExt_.cx == 0) viewportExt_.cx = least;
  } else {
    const int least = viewportExt_.cy >= 0 ? 1 : -1;
    viewportExt_.cy = RoundHalfUp(viewportExt_.cy * xdim / ydim);
    if (viewportExt_.cy == 0) viewportExt_.cy = least;
  }
}

TPoint TMapping::LPtoDP(TPoint p) const {
  return {RoundHalfUp((double(p.x) - windowOrg_.x) * ScaleX() + viewportOrg_.x),
          RoundHalfUp((double(p.y) - windowOrg_.y) * ScaleY() + viewportOrg_.y)};
}

TPoint TMapping::DPtoLP(TPoint p) const {
  return {RoundHalfUp((double(p.x) - viewportOrg_.x) / ScaleX() + windowOrg_.x),
          RoundHalfUp((double(p.y) - viewportOrg_.y) / ScaleY() + windowOrg_.y)};
}

// Origins play no part in a length. A short one can round to 0: at 96/254, length 1 gives 0.38,
// hence 0.
int TMapping::LengthToDeviceX(int length) const { return RoundHalfUp(std::fabs(length * ScaleX())); }
int TMapping::LengthToDeviceY(int length) const { return RoundHalfUp(std::fabs(length * ScaleY())); }
int TMapping::LengthToLogicalX(int length) const { return RoundHalfUp(std::fabs(length / ScaleX())); }
int TMapping::LengthToLogicalY(int length) const { return RoundHalfUp(std::fabs(length / ScaleY())); }
