// What every change of the model pays to follow the stored results, on the
// tests' wall grown to 400 nodes, 50 stored steps and 20 anchor rows: the
// reads of every kind of result taken, compared with those the results were
// adopted with and adopted again (as the main window does after each
// change); and the judge of a change made through a dialog, which keeps the
// whole model with its results to put back on a No; and the question at a
// dialog's Accetta, which tries the caller's writing on the model and takes
// it back. Each runs after a click of the user and should stay well under a
// frame (16 ms). And what opening pays to compare every stored check's bar
// areas with the bars of its stretch, all matching (the whole scan).
#include <benchmark/benchmark.h>

#include "app/Comandi.h"
#include "model/FerriVerificati.h"
#include "model/LettureRisultati.h"
#include "model/Tiranti.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

void Parete() { CostruisciParatiaProva({.nodi = 400, .fileTiranti = 20, .passi = 50}); }

void BM_LettureDopoUnCambio(benchmark::State& state) {
  Parete();
  for (auto _ : state) {
    benchmark::DoNotOptimize(PerditaInCorso());
    benchmark::DoNotOptimize(VerificheDaRifare());
    AdottaLetture();
  }
}
BENCHMARK(BM_LettureDopoUnCambio)->Unit(benchmark::kMillisecond);

void BM_GiudizioDiUnDialogo(benchmark::State& state) {
  Parete();
  for (auto _ : state) {
    const GiudizioCambio giudizio = InizioCambioDialogo();
    benchmark::DoNotOptimize(giudizio());
  }
}
BENCHMARK(BM_GiudizioDiUnDialogo)->Unit(benchmark::kMillisecond);

void BM_ProvaAllAccetta(benchmark::State& state) {
  Parete();
  // A row's copy written back unchanged: nothing goes, nothing is asked.
  const FILE_TIRANTI fila = FileTiranti[0];
  for (auto _ : state) benchmark::DoNotOptimize(ProvaCambioDialogo([&fila] { FileTiranti[0] = fila; }));
}
BENCHMARK(BM_ProvaAllAccetta)->Unit(benchmark::kMillisecond);

void BM_FerriDelleVerifiche(benchmark::State& state) {
  Parete();
  for (auto _ : state) benchmark::DoNotOptimize(VerificheDiAltriFerri());
}
BENCHMARK(BM_FerriDelleVerifiche)->Unit(benchmark::kMillisecond);

}  // namespace
