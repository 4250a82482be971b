// Band L D L^T solve: the symmetric systems are n x n with a half-bandwidth of 5.
#include <benchmark/benchmark.h>

#include "foundation/Zu_matrix.h"

namespace {

constexpr std::int32_t kWidth = 6;  // the diagonal and five places to its right

// A diagonally dominant symmetric band matrix, so the factor exists without pivoting.
Matrice MakeBand(std::int32_t n) {
  Matrice m(n, kWidth);
  m.SetBand(true);
  for (std::int32_t i = 0; i < n; ++i) {
    m.Row(i)[0] = 20.0 + i % 7;
    for (std::int32_t j = 1; j < kWidth && i + j < n; ++j) m.Row(i)[j] = -1.0 / j;
  }
  return m;
}

Vettore MakeLoad(std::int32_t n) {
  Vettore b(n);
  for (std::int32_t i = 0; i < n; ++i) b[i] = 1.0 + i % 3;
  return b;
}

void BM_BandFactorSolve(benchmark::State& state) {
  const auto n = std::int32_t(state.range(0));
  const Matrice a = MakeBand(n);
  const Vettore load = MakeLoad(n);
  for (auto _ : state) {
    Matrice f = a;  // the factorisation works in place
    f.FactorBand();
    Vettore b = load;
    double work = 0;
    f.SolveBand(b, work);
    benchmark::DoNotOptimize(work);
  }
}
BENCHMARK(BM_BandFactorSolve)->Arg(200)->Arg(2000)->Arg(20000);

void BM_BandSolveFactored(benchmark::State& state) {
  const auto n = std::int32_t(state.range(0));
  Matrice f = MakeBand(n);
  f.FactorBand();
  const Vettore load = MakeLoad(n);
  for (auto _ : state) {
    Vettore b = load;
    double work = 0;
    f.SolveBand(b, work);
    benchmark::DoNotOptimize(work);
  }
}
BENCHMARK(BM_BandSolveFactored)->Arg(200)->Arg(2000)->Arg(20000);

}  // namespace
