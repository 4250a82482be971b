// Cost of the section engine as the wall checks use it: one elastic plane per
// node and step, one M-N domain per reinforcement stretch.
#include <benchmark/benchmark.h>

#include <vector>

#include "section/Analisisezione.h"
#include "section/Analisisezionestatolimite.h"

namespace {

MATERIALE_SEZIONE Calcestruzzo() {
  MATERIALE_SEZIONE m;
  m.Ec = 300000.0;
  m.Es = 2100000.0;
  m.n = 15.0;
  m.fctd = 3.0;
  return m;
}

// 100 x 60 strip, 5 bars on each face, cracked, bending with compression.
void BM_StatoElastico(benchmark::State& state) {
  const MATERIALE_SEZIONE m = Calcestruzzo();
  AnalisiSezione s(100.0, 60.0, &m);
  std::vector<FERRO_SEZIONE> ferri(10);
  for (int i = 0; i < 5; ++i) {
    ferri[i].posizione = cPoint2D(10.0 + 20.0 * i, 5.0);
    ferri[i + 5].posizione = cPoint2D(10.0 + 20.0 * i, 55.0);
    ferri[i].diametro = ferri[i + 5].diametro = 20.0;
  }
  s.SetFerri(10, ferri.data());
  s.SetFattoreTrazione(1.0);
  for (auto _ : state) {
    const RISULTATO_ELASTICO r = s.StatoElastico(cPoint3D(0.0, 25000.0, 40000.0));
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_StatoElastico);

// Pile D 80 with 16 φ24: the closed domain of 2 x 16 points of the checks.
void BM_DominioCircolare(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<PuntoNM> punti(2 * count);
  for (auto _ : state) {
    BuildDominioCircolare(0, 80.0, 16, 24.0, 0.0, count, punti.data(), FATTORI_DOMINIO{}, 300.0,
                          4500.0, 4.0, nullptr);
    benchmark::DoNotOptimize(punti.data());
  }
}
BENCHMARK(BM_DominioCircolare)->Arg(16)->Arg(100);

}  // namespace
