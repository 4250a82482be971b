/*
 * Measures plane regions and sections made of polygons, and counts the bars a circular section
 * takes. A region turns each polygon counter-clockwise as it enters, so its measures take the sign
 * from position: the first adds, later ones subtract unless told to add all. The free
 * section-properties function works on raw point arrays and lets each array's orientation give the
 * sign instead. It walks the edges twice, because the second moments need the centroid found by
 * the first walk.
 */
#include "foundation/U_regione.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "foundation/Zu_utility.h"
#include "platform/Zu_invariante.h"

namespace {

// Below this the net area counts as none and the centroid is not divided out.
constexpr double kNoArea = 1e-5;
constexpr double kBarArea = 0.007853981633974483;  // pi / 400: cm^2 per mm^2 of diameter
constexpr double kMaxSteel = 0.06;                 // 6 % of the section
constexpr double kMinSpacing = 2.0;                // cm
constexpr double kMmToCm = 0.1;
constexpr int kNoPercentLimit = 9999;
constexpr int kMinBars = 6;

// Visits every edge (a, b) of every polygon, b the point after a (wrapping).
template <class Edge>
void ForEachEdge(int n, const cPoint2D* const* points, const int* counts, Edge edge) {
  for (int k = 0; k < n; ++k) {
    const cPoint2D* p = points[k];
    const int m = counts ? counts[k] : 0;
    // A null `counts` reads as zero points, so it visits nothing.
    if (p == nullptr || m <= 0) continue;
    for (int i = 0; i < m; ++i) edge(p[i], p[(i + 1) % m]);
  }
}

}  // namespace

int cRegione::Add(cPoligono polygon) {
  // The position-based signs in Area and Inertia rely on no stored area being negative.
  if (polygon.Area() < 0) polygon.Reverse();
  polygons_.push_back(std::move(polygon));
  return Count();
}

cPoligono* cRegione::Get(int i) {
  return const_cast<cPoligono*>(std::as_const(*this).Get(i));
}

const cPoligono* cRegione::Get(int i) const {
  if (!QOR_INVARIANTE(i >= 0 && i < Count())) return nullptr;
  return &polygons_[static_cast<std::size_t>(i)];
}

void cRegione::Clear() {
  polygons_.clear();
  // clear() alone keeps the capacity; this asks for the memory back.
  polygons_.shrink_to_fit();
}

double cRegione::Area(cPoint2D* centroid, int allAdd) const {
  double sign = 1, net = 0;
  cPoint2D weighted;
  for (const cPoligono& p : polygons_) {
    cPoint2D g;
    const double w = sign * p.Area(&g);
    net += w;
    weighted += g * w;
    // The sign drops to -1 after the outline and stays there: areas 10, 2 and 1 give a net of 7.
    if (!allAdd) sign = -1;
  }
  if (centroid) *centroid = std::fabs(net) > 0 ? weighted / net : cPoint2D();
  return net;
}

cPoint3D cRegione::Inertia(cPoint2D* centroid, cPoint2D* moments, cPoint2D reference,
                           int useReference, int allAdd) const {
  cPoint3D sum;
  cPoint2D firstMoments;
  if (centroid) {
    Area(centroid, allAdd);
    reference = *centroid;
  }
  double sign = 1;
  for (const cPoligono& p : polygons_) {
    cPoint2D m;
    const cPoint3D i = p.Inertia(nullptr, &m, reference, useReference);
    sum += i * sign;
    firstMoments += m * sign;
    if (!allAdd) sign = -1;
  }
  if (moments) *moments = firstMoments;
  return sum;
}

Matrice cRegione::InertiaMatrix(cPoint2D& centroid) const {
  const double a = Area(&centroid);
  cPoint2D s;
  // The centroid goes in as the reference, with a null centroid argument so that Inertia does not
  // compute it again.
  const cPoint3D i = Inertia(nullptr, &s, centroid, 1);
  const double rows[3][3] = {{a, s.x, s.y}, {s.x, i.x, i.z}, {s.y, i.z, i.y}};
  Matrice m(3, 3);
  for (int r = 0; r < 3; ++r) std::copy(rows[r], rows[r] + 3, m.Row(r));
  return m;
}

void ComputeSectionProperties(CARATTERISTICHE_SEZIONE& out, int n, const cPoint2D* const* points,
                              const int* counts) {
  // Resetting first leaves a zeroed record on the early return too.
  out = CARATTERISTICHE_SEZIONE{};
  if (points == nullptr) return;
  double a = 0, sx = 0, sy = 0;
  ForEachEdge(n, points, counts, [&](const cPoint2D& p, const cPoint2D& q) {
    // Twice the signed area of the triangle formed by the origin, p and q. For the unit square at
    // the origin these sum to 2, hence area 1, and sx reaches 3, hence Sx 0.5.
    const double c = p.x * q.y - q.x * p.y;
    a += c;
    sx += c * (p.x + q.x);
    sy += c * (p.y + q.y);
  });
  out.area = a / 2;
  out.Sx = sx / 6;
  out.Sy = sy / 6;
  if (std::fabs(out.area) > kNoArea) {
    out.xG = out.Sx / out.area;
    out.yG = out.Sy / out.area;
  }
  const cPoint2D g(out.xG, out.yG);
  double ixx = 0, iyy = 0, ixy = 0;
  ForEachEdge(n, points, counts, [&](const cPoint2D& p0, const cPoint2D& q0) {
    // Shifting the points first gives central moments directly, with no large transport term to
    // subtract afterwards.
    const cPoint2D p = p0 - g, q = q0 - g;
    const double c = p.x * q.y - q.x * p.y;
    ixx += c * (Sqr(p.x + q.x) - p.x * q.x);
    iyy += c * (Sqr(p.y + q.y) - p.y * q.y);
    ixy += c * ((p.x + q.x) * (p.y + q.y) + p.x * p.y + q.x * q.y);
  });
  out.Ixx = ixx / 12;
  out.Iyy = iyy / 12;
  out.Ixy = ixy / 24;
}

int ComputeMaxFerri(double D, double phi, double phis, double c, const double* minPercent) {
  if (!(phi > 0)) return 0;  // no bar area to divide by
  const double spacing = std::max(kMinSpacing, kMmToCm * phi);
  const double r = D / 2;
  const double sectionArea = std::numbers::pi * r * r;
  const double barArea = kBarArea * phi * phi;
  // Taking off 0.5 before rounding to nearest rounds down: 14.7 becomes 14.2, then 14 bars.
  const int bySteel = RoundToInt(kMaxSteel * sectionArea / barArea - 0.5, 1);
  const int byPercent =
      minPercent ? std::max(RoundToInt(*minPercent / 100 * sectionArea / barArea - 0.5, 1), kMinBars)
                 : kNoPercentLimit;
  // Radius of the circle through the bar centres, in cm: D 60, c 4, phis 8 and phi 20 give 30 - 4
  // - 0.8 - 1 = 24.2.
  const double rb = r - c - kMmToCm * phis - kMmToCm * phi / 2;
  // Past this test rb is positive, so the division below is defined.
  if (2 * kMmToCm * phi > rb) return 0;
  // Sine of half the angle between neighbouring bars; past 1 not even two
  // bars fit on the circle (and asin would have no value).
  const double ratio = (kMmToCm * phi + spacing) / (2 * rb);
  const int bySpacing =
      ratio > 1 ? 1 : static_cast<int>(std::ceil(std::numbers::pi / std::asin(ratio)));
  return std::min({byPercent, bySteel, bySpacing});
}
