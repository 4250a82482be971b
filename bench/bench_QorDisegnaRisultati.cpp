// The result views of a large project (400 nodes, 50 stored steps) drawn as
// the graphics window draws them, for one step and for the envelope of all
// steps: onto a full-HD image and exported to a DXF file; the stress view
// also per element. One step must stay within a 60 Hz frame, the envelope
// within 150 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>

#include "bench/BenchViste.h"
#include "drawing/DisegnaCerchioCritico.h"
#include "drawing/QorDisegnaRisultati.h"
#include "drawing/VistaGrafica.h"
#include "model/RisultatiPassi.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

constexpr int kPassi = 50;
constexpr int kPasso = 30;  // a step with the excavation complete

void ProgettoGrande(TipoProva tipo = TipoProva::Pali) {
  static std::optional<TipoProva> fatto;
  if (fatto == tipo) return;
  CostruisciParatiaProva({.tipo = tipo, .nodi = 400, .passi = kPassi});
  // Every step checked for stability, so that the stability view draws its
  // circle; a stem's base where the engine would store it, so that the
  // pictures do not depend on how it is read.
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) {
    PassiAnalisi[k].Tipo = 3;
    PassiAnalisi[k].PrimoNodoParatia = std::max(PrimoNodoSottoMuro(std::int32_t(k)) - 1, 0);
  }
  fatto = tipo;
}

void DisegnaVista(ZU_Dxf& ctx, int vista, int passo) {
  static QorDisegnaRisultati risultati(passo);
  switch (vista) {
    case VISTA_SOLLECITAZIONI: risultati.DrawSollecitazioni(&ctx, 0, &passo); break;
    case VISTA_PRESSIONI: risultati.DrawPressioni(&ctx, 0, &passo); break;
    case VISTA_SPINTE: risultati.DrawSpinte(&ctx, &passo); break;
    case VISTA_DEFORMATA: risultati.DrawDeformata(&ctx, &passo); break;
    case VISTA_STABILITA: {
      DisegnaCerchioCritico cerchio(passo);
      cerchio.Draw(&ctx);
      break;
    }
    default: break;
  }
}

void Immagine(benchmark::State& state, int vista, int passo) {
  ProgettoGrande();
  BenchImmagine(state, [=](ZU_Dxf& ctx) { DisegnaVista(ctx, vista, passo); }, TPoint{1000, -1000});
}

void Dxf(benchmark::State& state, int vista, int passo) {
  ProgettoGrande();
  BenchDxf(state, [=](ZU_Dxf& ctx) { DisegnaVista(ctx, vista, passo); });
}

// The stress view per element: its extreme labels scan the curves as drawn.
void SingoloPalo(benchmark::State& state, int passo) {
  ProgettoGrande();
  QorDisegnaRisultati risultati(passo);
  risultati.SingoloPalo = 1;
  BenchImmagine(state, [&](ZU_Dxf& ctx) { risultati.DrawSollecitazioni(&ctx, 0, &passo); }, TPoint{1000, -1000});
}

// Named by the view's number, as the filters in use spell them.
void Registra(IdVista vista) {
  const std::string v = "BM_Vista" + std::to_string(vista);
  for (int passo : {kPasso, -1}) {
    const std::string quale = passo < 0 ? "Inviluppo" : "Passo";
    benchmark::RegisterBenchmark((v + quale + "Immagine").c_str(),
                                 [=](benchmark::State& s) { Immagine(s, vista, passo); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((v + quale + "Dxf").c_str(), [=](benchmark::State& s) { Dxf(s, vista, passo); })
        ->Unit(benchmark::kMillisecond);
  }
}

// The stresses view per element of the piles under a 2.5 m stem, every
// step (the envelope): each node asks whether it lies below the stem.
void BM_SollecitazioniSingoloPaloSottoMuro(benchmark::State& state) {
  ProgettoGrande(TipoProva::PaliConMuro);
  QorDisegnaRisultati risultati(-1);
  risultati.SingoloPalo = 1;
  const std::int32_t inviluppo = -1;
  BenchImmagine(
      state, [&](ZU_Dxf& ctx) { risultati.DrawSollecitazioni(&ctx, 0, &inviluppo); }, TPoint{1000, -1000});
}
BENCHMARK(BM_SollecitazioniSingoloPaloSottoMuro)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool registrati = [] {
  for (IdVista vista : {VISTA_SOLLECITAZIONI, VISTA_PRESSIONI, VISTA_SPINTE, VISTA_DEFORMATA, VISTA_STABILITA})
    Registra(vista);
  for (int passo : {kPasso, -1})
    benchmark::RegisterBenchmark(passo < 0 ? "BM_Vista3InviluppoSingoloPaloImmagine" : "BM_Vista3PassoSingoloPaloImmagine",
                                 [=](benchmark::State& s) { SingoloPalo(s, passo); })
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
