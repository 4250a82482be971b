// The reinforcement view after a bar edit, as the engineer sees it: a pile
// wall of 400 nodes with half its combinations ultimate and half service
// with crack checks. One cut at mid-depth (stretches and sections rebuilt,
// checks run again) and the whole wall reinforcement view drawn into a
// full-HD picture must stay under 50 ms at 20 combinations; the parts are
// timed apart, and the same at 50 combinations, and the view written to DXF.

#include <benchmark/benchmark.h>

#include <QImage>

#include "bench/BenchViste.h"
#include "bench/ParatieBench.h"
#include "drawing/DisegnaArmature.h"
#include "model/OpzioniSLE.h"

namespace {

// The fonts of the graphics window.
struct Fonti {
  viste_prova::FontViste viste{24};
  TFont simbolo, totali, parziali;
  Fonti() {
    for (TFont* f : {&simbolo, &totali, &parziali}) f->name = "Symbol";
    simbolo.height = 25;
    totali.height = 15;
    parziali.height = 10;
  }
  void Assegna(ZU_Dxf& ctx, DisegnaArmature& d) {
    viste.Assegna(ctx);
    d.font = {&simbolo, &totali, &parziali};
  }
};

// The wall reinforcement view in a 1920 x 1080 picture as the graphics window maps it.
void Disegna(DisegnaArmature& d, Fonti& f, QImage& image) {
  image.fill(Qt::white);
  TQtCanvas canvas(image);
  MappaFinestra(canvas, image.width(), image.height(), {1500, -1000});
  ZU_Dxf ctx(&canvas);
  f.Assegna(ctx, d);
  d.Draw(&ctx);
}

// A cut at mid-depth of a one-stretch wall, then the picture.
void BM_ArmaturaTaglioEDisegno(benchmark::State& state) {
  EnsureQtApplication();
  ParatiaQuattrocentoNodi(int(state.range(0)));
  const ARMATURA_PARATIA intera = ArmaturaParatia;
  DisegnaArmature d(0);
  Fonti f;
  QImage image(1920, 1080, QImage::Format_RGB32);
  for (auto _ : state) {
    ArmaturaParatia = intera;
    d.CutFerri(0, -1000);
    Disegna(d, f, image);
    benchmark::DoNotOptimize(image.bits());
  }
  RipristinaParatiaProva();
}
BENCHMARK(BM_ArmaturaTaglioEDisegno)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

// The rebuild a bar edit runs: the stretches' limits, new sections laid
// out from them and the checks of every node run again over the two
// stretches. (Laying out the sections alone costs a fraction of a
// microsecond: everything it reads is already in the model.)
void BM_ArmaturaRicostruzione(benchmark::State& state) {
  ParatiaQuattrocentoNodi(int(state.range(0)));
  ArmaturaParatia.nTratti = 2;
  ArmaturaParatia.quote[0] = 1000;
  DisegnaArmature d(0);
  for (auto _ : state) {
    d.UpdateArmatura(0);
    benchmark::DoNotOptimize(RisVerifiche.back().data());
  }
  state.SetItemsProcessed(state.iterations() * kNodiBench * state.range(0));
  RipristinaParatiaProva();
}
BENCHMARK(BM_ArmaturaRicostruzione)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_ArmaturaVerifiche(benchmark::State& state) {
  ParatiaQuattrocentoNodi(int(state.range(0)));
  ArmaturaParatia.nTratti = 2;
  ArmaturaParatia.quote[0] = 1000;
  DisegnaArmature d(0);
  d.CalcolaTratti();
  for (auto _ : state) {
    d.RunVerifiche();
    benchmark::DoNotOptimize(RisVerifiche.back().data());
  }
  state.SetItemsProcessed(state.iterations() * kNodiBench * state.range(0));
  RipristinaParatiaProva();
}
BENCHMARK(BM_ArmaturaVerifiche)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_ArmaturaDisegno(benchmark::State& state) {
  EnsureQtApplication();
  ParatiaQuattrocentoNodi(int(state.range(0)));
  DisegnaArmature d(0);
  d.CutFerri(0, -1000);
  Fonti f;
  QImage image(1920, 1080, QImage::Format_RGB32);
  for (auto _ : state) {
    Disegna(d, f, image);
    benchmark::DoNotOptimize(image.bits());
  }
  RipristinaParatiaProva();
}
BENCHMARK(BM_ArmaturaDisegno)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

// The service envelope's picture as the report draws it: the total
// utilisation reads each level's crack-width ratio besides the stresses.
void BM_ArmaturaInviluppoEsercizio(benchmark::State& state) {
  EnsureQtApplication();
  ParatiaQuattrocentoNodi(int(state.range(0)));
  VistaArmature.SetDiagrammaImpegno(IMPEGNO_TOTALE);
  DisegnaArmature d(0);
  d.passo = -1;
  d.inviluppo = 2;
  Fonti f;
  QImage image(1920, 1080, QImage::Format_RGB32);
  for (auto _ : state) {
    Disegna(d, f, image);
    benchmark::DoNotOptimize(image.bits());
  }
  RipristinaParatiaProva();
}
BENCHMARK(BM_ArmaturaInviluppoEsercizio)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

// The wall reinforcement view, envelope of every combination, to a DXF file.
void BM_ArmaturaDxf(benchmark::State& state) {
  ParatiaQuattrocentoNodi(int(state.range(0)));
  DisegnaArmature d(0);
  d.CutFerri(0, -1000);
  d.passo = -1;
  d.inviluppo = 1;
  Fonti f;
  BenchDxf(state, [&](ZU_Dxf& ctx) {
    f.Assegna(ctx, d);
    d.Draw(&ctx);
  });
  RipristinaParatiaProva();
}
BENCHMARK(BM_ArmaturaDxf)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
