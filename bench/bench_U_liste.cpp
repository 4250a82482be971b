// Item-by-item growth of a list, the way the model lists are filled.
#include <benchmark/benchmark.h>

#include "foundation/U_liste.h"

namespace {

void BM_ListaAddDouble(benchmark::State& state) {
  const auto n = std::int32_t(state.range(0));
  for (auto _ : state) {
    Lista<double> l;
    for (std::int32_t i = 0; i < n; ++i) l.Add(i * 0.5);
    benchmark::DoNotOptimize(l.Last());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ListaAddDouble)->Arg(100000);

}  // namespace
