// Cost of the section engine as the wall checks use it: one elastic plane per
// node and step, one M-N domain per reinforcement stretch, one crack check
// per service node, and the ultimate checks of a whole wall.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "section/Analisisezione.h"
#include "section/Analisisezionestatolimite.h"
#include "section/Qor_verifica_armature.h"
#include "ParatieBench.h"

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

// Rbk 300 and fyk 4500 with the default factors.
const MATERIALI_DOMINIO kMateriali{0.85 * 0.83 * 300.0 / 1.5, 4500.0 / 1.15, 0.0};

// Pile D 80 with 16 φ24: the closed domain of 2 x 16 points of the checks.
void BM_DominioCircolare(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const DOMINIO_NM d = BuildDominioCircolare({0, 80.0, 16, 24.0, 0.0, 4.0}, kMateriali, count);
    benchmark::DoNotOptimize(d.punti.data());
  }
}
BENCHMARK(BM_DominioCircolare)->Arg(16)->Arg(100);

// Pile D 80 with 12 φ24, the checks' 2 x 16 points.
void BM_DominioPalo12(benchmark::State& state) {
  for (auto _ : state) {
    const DOMINIO_NM d = BuildDominioCircolare({0, 80.0, 12, 24.0, 0.0, 4.0}, kMateriali, 16);
    benchmark::DoNotOptimize(d.punti.data());
  }
}
BENCHMARK(BM_DominioPalo12);

// Rectangle 100 x 60 with 5 φ20 on each face.
void BM_DominioRettangolare(benchmark::State& state) {
  const double A = 5.0 * M_PI;
  for (auto _ : state) {
    const DOMINIO_NM d = BuildDominioRettangolare({100.0, 60.0, A, A, 5.0}, kMateriali, 16);
    benchmark::DoNotOptimize(d.punti.data());
  }
}
BENCHMARK(BM_DominioRettangolare);

// One crack check of a cracked pile node: section, cracking state, width.
void BM_CheckFessurazione(benchmark::State& state) {
  ParatiaPali();
  RisultatiSintetici(1, 1);
  VERIFICA_SEZIONE rec;
  rec.SigmaF = 1800.0;
  rec.SigmaC = 90.0;
  for (auto _ : state) {
    VerificaArmature::CheckFessurazione(0, 0, 0, 30000.0, 20000.0, rec);
    benchmark::DoNotOptimize(RisFessurazione[0][0]);
  }
}
BENCHMARK(BM_CheckFessurazione);

// Bending and shear of a whole wall: 400 nodes x 50 ultimate steps (no
// envelope: one step). The items are node checks.
void BM_ParatiaSLU(benchmark::State& state) {
  ParatiaPali();
  constexpr int kNodi = 400, kPassi = 50;
  RisultatiSintetici(kPassi, kNodi);
  for (auto _ : state) {
    VerificaArmature v(0);
    benchmark::DoNotOptimize(v.CheckSLU(-1, 1));
  }
  state.SetItemsProcessed(state.iterations() * kNodi * kPassi);
}
BENCHMARK(BM_ParatiaSLU)->Unit(benchmark::kMillisecond);

}  // namespace
