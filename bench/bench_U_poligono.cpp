// Point-in-polygon and clipping on a 1 000-vertex outline, and the section
// properties of a pile (a 32-gon) with 24 bars.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "foundation/U_poligono.h"
#include "foundation/U_regione.h"

namespace {

// n vertices about c; with `star` the radius alternates so the outline is not
// convex and the general containment test runs.
std::vector<cPoint2D> Ring(cPoint2D c, double r, int n, bool star) {
  std::vector<cPoint2D> p;
  for (int i = 0; i < n; ++i) {
    // The angle stops one step short of a full turn, so the first vertex is not repeated at the
    // end.
    const double a = 2 * std::numbers::pi * i / n;
    // Odd vertices move in to 0.8 r: with r = 10 the star runs 10, 8, 10, 8.
    const double ri = star && i % 2 ? 0.8 * r : r;
    p.emplace_back(c.x + ri * std::cos(a), c.y + ri * std::sin(a));
  }
  return p;
}

void PointInPolygon(benchmark::State& state, bool star) {
  const std::vector<cPoint2D> v = Ring(cPoint2D(0, 0), 10, 1000, star);
  const cPoligono p(v.data(), static_cast<int>(v.size()));
  // Centred off the origin, the probes lie about 9.18 to 9.82 from it: all inside the convex ring,
  // but between the star's radii of 8 and 10, where the teeth decide the answer.
  const std::vector<cPoint2D> probes = Ring(cPoint2D(0.3, 0.1), 9.5, 16, false);
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p.IsInside(probes[k], 1));
    k = (k + 1) % probes.size();
  }
}

void BM_PointInConvexPolygon(benchmark::State& state) { PointInPolygon(state, false); }
void BM_PointInStarPolygon(benchmark::State& state) { PointInPolygon(state, true); }

void BM_ClipByLine(benchmark::State& state) {
  const std::vector<cPoint2D> v = Ring(cPoint2D(0, 0), 10, 1000, true);
  const cPoligono p(v.data(), static_cast<int>(v.size()));
  for (auto _ : state) {
    cPoligono right;
    // The line passes through the origin and both its points lie outside the ring, so it cuts the
    // whole outline into two parts.
    const cPoligono left = p.ClipByLine(cPoint2D(0.5, -20), cPoint2D(-0.5, 20), &right);
    benchmark::DoNotOptimize(left.Count() + right.Count());
  }
}

void BM_SectionPropertiesPileWithBars(benchmark::State& state) {
  std::vector<std::vector<cPoint2D>> polygons = {Ring(cPoint2D(0, 0), 50, 32, false)};
  for (int i = 0; i < 24; ++i) {
    const double a = 2 * std::numbers::pi * i / 24;
    // Bars reach from 41 to 43 off the centre, within the pile's 50, and stand about 11 apart, so
    // none overlap.
    polygons.push_back(Ring(cPoint2D(42 * std::cos(a), 42 * std::sin(a)), 1, 16, false));
  }
  // These point into the vectors of polygons, which must stay alive and unchanged while the loop
  // runs.
  std::vector<const cPoint2D*> arrays;
  std::vector<int> counts;
  for (const auto& p : polygons) {
    arrays.push_back(p.data());
    counts.push_back(static_cast<int>(p.size()));
  }
  for (auto _ : state) {
    CARATTERISTICHE_SEZIONE s;
    ComputeSectionProperties(s, static_cast<int>(arrays.size()), arrays.data(), counts.data());
    benchmark::DoNotOptimize(s.Ixx);
  }
}

}  // namespace

BENCHMARK(BM_PointInConvexPolygon);
BENCHMARK(BM_PointInStarPolygon);
BENCHMARK(BM_ClipByLine);
BENCHMARK(BM_SectionPropertiesPileWithBars);
