// Field-by-field reading cost: a stored-results block is mostly doubles.
#include <benchmark/benchmark.h>

#include "foundation/Zu_stream.h"

static void BM_ReadDoubles(benchmark::State& state) {
  ZuWriter w;
  for (int i = 0; i < state.range(0); ++i) w.WriteDouble(i * 0.5);
  for (auto _ : state) {
    // A new reader each iteration starts again from the first value written.
    ZuReader r(w.Bytes());
    double sum = 0;
    for (int i = 0; i < state.range(0); ++i) sum += r.Double();
    benchmark::DoNotOptimize(sum);
  }
  // Eight bytes a double: 100000 values count as 800000 bytes an iteration.
  state.SetBytesProcessed(state.iterations() * state.range(0) * 8);
}
BENCHMARK(BM_ReadDoubles)->Arg(100000);
