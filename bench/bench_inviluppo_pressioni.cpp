// The envelopes of the pressure view (4) and the spring view (15) on a wall
// of 3000 and 6000 nodes with 50 stored steps, beside the stress view's (3)
// on the same project: the outline of each step is one polyline of every
// node, which must be built in time linear in its points.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchViste.h"
#include "drawing/QorDisegnaRisultati.h"
#include "drawing/VistaGrafica.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

constexpr int kPassi = 50;
constexpr std::int32_t kInviluppo = -1;

void Progetto(int nodi) {
  static int fatto = 0;
  if (fatto == nodi) return;
  CostruisciParatiaProva({.nodi = nodi, .passi = kPassi});
  fatto = nodi;
}

void Disegna(ZU_Dxf& ctx, int vista) {
  QorDisegnaRisultati risultati(kInviluppo);
  const std::int32_t passo = kInviluppo;
  switch (vista) {
    case VISTA_SOLLECITAZIONI: risultati.DrawSollecitazioni(&ctx, 0, &passo); break;
    case VISTA_PRESSIONI: risultati.DrawPressioni(&ctx, 0, &passo); break;
    case VISTA_MOLLE: risultati.DrawPressioni(&ctx, 1, &passo); break;
    default: break;
  }
}

[[maybe_unused]] const bool registrati = [] {
  for (int nodi : {3000, 6000})
    for (int vista : {VISTA_SOLLECITAZIONI, VISTA_PRESSIONI, VISTA_MOLLE}) {
      const std::string nome = "BM_InviluppoVista" + std::to_string(vista) + "_" + std::to_string(nodi) + "Nodi";
      benchmark::RegisterBenchmark(nome.c_str(),
                                   [=](benchmark::State& s) {
                                     Progetto(nodi);
                                     BenchImmagine(s, [=](ZU_Dxf& ctx) { Disegna(ctx, vista); }, TPoint{1000, -1000});
                                   })
          ->Unit(benchmark::kMillisecond);
    }
  return true;
}();

}  // namespace
