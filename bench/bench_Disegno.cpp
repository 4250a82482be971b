// The model views of a large project (400 nodes, 400-point profiles, 10
// soils, 6 anchor and 4 strut rows, stored results and loads) drawn as the
// graphics window draws them: onto a full-HD image, and exported to a DXF
// file. A repaint must stay within a 60 Hz frame.
#include <benchmark/benchmark.h>

#include "bench/BenchViste.h"
#include "model/Dati.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

void ProgettoGrande() {
  static bool fatto = false;
  if (fatto) return;
  CostruisciParatiaProva({.nodi = 400, .puntiProfilo = 400, .terreni = 10, .fileTiranti = 6, .filePuntoni = 4});
  fatto = true;
}

void Immagine(benchmark::State& state, int vista) {
  ProgettoGrande();
  BenchImmagine(state, [vista](ZU_Dxf& ctx) { viste_prova::DisegnaVista(ctx, vista, 3); }, TPoint{0, -1000});
}

void Dxf(benchmark::State& state, int vista) {
  ProgettoGrande();
  BenchDxf(state, [vista](ZU_Dxf& ctx) { viste_prova::DisegnaVista(ctx, vista, 3); });
}

void BM_Vista0Immagine(benchmark::State& s) { Immagine(s, viste_prova::kProfilo); }
void BM_Vista0Dxf(benchmark::State& s) { Dxf(s, viste_prova::kProfilo); }
void BM_Vista1Immagine(benchmark::State& s) { Immagine(s, viste_prova::kSezione); }
void BM_Vista1Dxf(benchmark::State& s) { Dxf(s, viste_prova::kSezione); }
void BM_Vista2Immagine(benchmark::State& s) { Immagine(s, viste_prova::kPianta); }
void BM_Vista2Dxf(benchmark::State& s) { Dxf(s, viste_prova::kPianta); }
BENCHMARK(BM_Vista0Immagine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vista0Dxf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vista1Immagine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vista1Dxf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vista2Immagine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vista2Dxf)->Unit(benchmark::kMillisecond);

}  // namespace
