#pragma once
// Two services for the anchors of an anchor type: the anchorage line (the
// straight line from the bottom of the excavation beyond which the bonded
// length of the anchors lies) and the limit bond stress of the type's grout.
//
// Model metres, x positive uphill, y up with 0 at the top of the wall.

#include <optional>

#include "foundation/Zu_types.h"

class cTipoTirante;

// What AngoloSuperficiRottura gives when no stored step has a failure
// surface it can read.
inline constexpr double kNessunAngoloRottura = 1e20;

// One per drawing: the line's start point P0 and a second point P1, both
// (0, 0) until a line is computed.
class AnalisiTiranti {
 public:
  cPoint2D P0;
  cPoint2D P1;

  // Sets P0 and P1 and gives the line's angle (radians) through `angolo` by
  // the type's anchorage-surface mode: 0 the friction angle of the soils
  // over the excavation height, 1 the smallest inclination of the stored
  // failure surfaces (a slope from the horizontal), 2 the imposed angle from
  // the horizontal turned into the angle from the vertical; any other mode
  // gives 0. P1 lies 100 m above P0, along tan(angle) across.
  // False, with P0, P1 and `angolo` untouched, when there is no line: no
  // type; mode 0 with no excavation height or no stratigraphy; modes 0 and
  // 1 with no stored step (the start level is the deepest excavation of the
  // steps); mode 1 with no failure surface it can read.
  bool CalcSuperficieAncoraggio(const cTipoTirante* tipo, double* angolo);

  // Friction angle (radians) of the uphill soils over the depth d (m,
  // positive) at the wall, weighted by their thickness; layers below the
  // last surface count with the last soil met. Nothing for d <= 0 or no
  // surface.
  static std::optional<double> AngoloAttritoMedio(double d);

  // The smallest inclination (radians from the horizontal, +-pi/2 for a
  // vertical one) of the stored steps' failure surfaces: from the surface's
  // first point to its first later point on the uphill ground (levels to the
  // centimetre), or to its last point. Seismic steps are left out under the
  // NTC editions when the type takes the static failure angle. Steps without
  // a surface, or whose chosen point coincides with the first, are skipped;
  // kNessunAngoloRottura when every step is.
  static double AngoloSuperficiRottura(const cTipoTirante* tipo);
};

// The limit bond stress of the type's grout (kg/cm2) through `tau` and the
// value the anchor records keep (kg/m2) through `record`, either may be null.
// Allowable stresses (the type's grout method 0): tau = tau_c0 and record the
// mean of tau_c0 and tau_c1 times 10^4. Otherwise the design bond stress
// fbd of the NTC rules from the grout's Rbk, with the bar-diameter factor for
// bars thicker than 32 mm. A null type writes nothing. The bond stress reads
// γc and the Rck-to-fck factor (the concrete's factors) and the code edition:
// with one outside its window's range it is none (NaN, printed "--").
void GetTensioneLimiteMalta(const cTipoTirante* tipo, double* tau, double* record);
