#pragma once
// The logical-to-device mapping of a canvas, with the platform's integer
// results: the map mode, window and viewport origins and extents, the
// isotropic shrink of the viewport extent, and point conversion rounded half
// up (floor(v + 0.5)) both ways. A negative extent ratio flips that axis, so a
// viewport extent (w, -h) gives logical y growing upward. Not a general
// transform: no rotation, no world transform.

#include "platform/Tgdi.h"
#include "platform/Ttypes.h"

constexpr int MM_TEXT = 1;
constexpr int MM_ISOTROPIC = 7;
constexpr int MM_ANISOTROPIC = 8;

// v rounded half up (floor(v + 0.5)) to a device coordinate. A value past
// what one holds (a stored value no window would take) is taken at that
// end, never converted out of range; NaN gives 0.
int RoundHalfUp(double v);

class TMapping {
 public:
  // dpi is the device resolution; it sets the extents that MM_ISOTROPIC
  // starts from (a tenth of a millimetre per logical unit, y up).
  explicit TMapping(int dpi = 96) : dpi_(dpi) {}

  int MapMode() const { return mode_; }
  // MM_TEXT resets both extents to (1, 1); MM_ISOTROPIC starts from 0.1 mm
  // units; MM_ANISOTROPIC keeps the current extents. Other modes are refused
  // (returns false, nothing changes).
  bool SetMapMode(int mode);

  TPoint WindowOrg() const { return windowOrg_; }
  TPoint ViewportOrg() const { return viewportOrg_; }
  TSize WindowExt() const { return windowExt_; }
  TSize ViewportExt() const { return viewportExt_; }
  void SetWindowOrg(int x, int y) { windowOrg_ = {x, y}; }
  void SetViewportOrg(int x, int y) { viewportOrg_ = {x, y}; }
  // Ignored in MM_TEXT and for a zero component (returns false). In
  // MM_ISOTROPIC both shrink the viewport extent so that a logical unit
  // has the same device length along both axes.
  bool SetWindowExt(int cx, int cy);
  bool SetViewportExt(int cx, int cy);

  TPoint LPtoDP(TPoint p) const;
  TPoint DPtoLP(TPoint p) const;
  // Device units per logical unit along x and y, signed.
  double ScaleX() const { return double(viewportExt_.cx) / windowExt_.cx; }
  double ScaleY() const { return double(viewportExt_.cy) / windowExt_.cy; }
  // A logical length along x or y as a device length (>= 0), and back.
  int LengthToDeviceX(int length) const;
  int LengthToDeviceY(int length) const;
  int LengthToLogicalX(int length) const;
  int LengthToLogicalY(int length) const;

 private:
  void FixIsotropic();

  int dpi_;
  int mode_ = MM_TEXT;
  TPoint windowOrg_;
  TPoint viewportOrg_;
  TSize windowExt_{1, 1};
  TSize viewportExt_{1, 1};
};
