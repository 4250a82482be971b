#include "model/FascioBarre.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Radii below are in bar radii: a hole of radius R holds the bars when
// their centres lie within R - 1 of its axis, two bars' centres at least 2
// apart.

// The tightest packings of 1 to 13 equal circles in a circle, as the hole's
// radius: proved optimal. In closed form 1 + 2/sqrt(3), 1 + sqrt(2),
// 1 + 1/sin(pi/n) for 5, 8, 9 and 11 bars, 2 + sqrt(5); 10 and 12 bars have
// none and are rounded up in the last digit, so that no hole narrower than
// they need is taken.
constexpr std::array<double, 13> kOttimi = {
    1.0, 2.0, 2.1547005383792515, 2.4142135623730951, 2.7013016167040798, 3.0, 3.0,
    3.3047648709624866, 3.6131259297527530, 3.813026, 3.9238044001630872, 4.029603, 4.2360679774997897,
};

// Past this the triangular lattice is tighter than any of the rings, and
// its bound below is close enough: no layout is built.
constexpr std::int64_t kMaxCostruiti = 1000;

// How many bars fit side by side on a ring of centres of radius `rho`.
std::int64_t SullAnello(double rho) {
  if (rho < 1) return 0;
  // A rounding must not take away the bar that touches its neighbours.
  return std::int64_t(std::floor(std::numbers::pi / std::asin(1 / rho) + 1e-9));
}

// Bars in rings round the axis, each ring two radii out from the last: the
// first ring of `primo` bars side by side, round a centre bar or an empty
// axis. The hole's radius that holds n bars so.
double Anelli(std::int64_t n, bool centro, std::int64_t primo) {
  const double minimo = primo < 2 ? 0.0 : 1 / std::sin(std::numbers::pi / double(primo));
  double rho = centro ? std::max(2.0, minimo) : minimo;
  if (primo > SullAnello(rho) && primo > 1) return HUGE_VAL;
  std::int64_t posate = (centro ? 1 : 0) + primo;
  while (posate < n) {
    rho += 2;
    posate += SullAnello(rho);
  }
  return rho + 1;
}

// A hole of this radius holds n bars of the triangular lattice wherever its
// axis stands: the lattice's cells (hexagons of circumradius 2/sqrt(3) and
// area 2 sqrt(3)) that meet the disc of radius R - 1 - 2/sqrt(3) all have
// their centres inside R - 1, and cover that disc.
double LimiteReticolo(std::int64_t n) {
  return 1 + 2 / std::sqrt(3.0) + std::sqrt(2 * std::sqrt(3.0) * double(n) / std::numbers::pi);
}

// The n-th nearest lattice point to the axis, the axis on a lattice point,
// on the middle of a side or at the centre of a triangle: the hole's radius.
double Reticolo(std::int64_t n) {
  const double limite = LimiteReticolo(n) + 2;
  const auto righe = std::int64_t(std::ceil(limite / std::sqrt(3.0)));
  const auto colonne = righe + std::int64_t(std::ceil(limite));
  double migliore = HUGE_VAL;
  for (const auto& [ax, ay] : {std::pair{0.0, 0.0}, std::pair{1.0, 0.0}, std::pair{1.0, 1 / std::sqrt(3.0)}}) {
    std::vector<double> distanze;
    for (std::int64_t j = -righe; j <= righe; ++j)
      for (std::int64_t i = -colonne; i <= colonne; ++i) {
        const double d = std::hypot(double(2 * i + j) - ax, std::sqrt(3.0) * double(j) - ay);
        if (d <= limite) distanze.push_back(d);
      }
    if (std::int64_t(distanze.size()) < n) continue;
    std::nth_element(distanze.begin(), distanze.begin() + (n - 1), distanze.end());
    migliore = std::min(migliore, distanze[std::size_t(n - 1)] + 1);
  }
  return migliore;
}

double Costruito(std::int64_t n) {
  double r = Reticolo(n);
  // A first ring wider than a dozen bars leaves a hole that more bars fill.
  for (std::int64_t primo = 1; primo <= 12; ++primo)
    for (bool centro : {false, true}) r = std::min(r, Anelli(n, centro, primo));
  return r;
}

}  // namespace

double DiametroFascio(std::int64_t barre) {
  const std::int64_t n = std::max<std::int64_t>(barre, 1);
  if (n <= std::int64_t(kOttimi.size())) return kOttimi[std::size_t(n - 1)];
  return n <= kMaxCostruiti ? Costruito(n) : LimiteReticolo(n);
}
