// The model views of a large project (400 nodes, 400-point profiles, 10
// soils, 6 anchor and 4 strut rows, stored results and loads) drawn as the
// graphics window draws them: onto a full-HD image, and exported to a DXF
// file. A repaint must stay within a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "BenchQt.h"
#include "NullCanvas.h"
#include "foundation/Zu_dxf.h"
#include "model/Dati.h"
#include "platform/qt/TQtCanvas.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

void ProgettoGrande() {
  static bool fatto = false;
  if (fatto) return;
  CostruisciParatiaProva({.nodi = 400, .puntiProfilo = 400, .terreni = 10, .fileTiranti = 6, .filePuntoni = 4});
  fatto = true;
}

// The window's mapping: the model from -30 m to 30 m across and 25 m down,
// isotropic, y up, on the image.
void Mappa(TCanvas& canvas, int w, int h) {
  TMapping& m = canvas.Mapping();
  m.SetMapMode(MM_ISOTROPIC);
  m.SetWindowExt(6000, 3000);
  m.SetViewportExt(w, -h);
  m.SetWindowOrg(0, -1000);
  m.SetViewportOrg(w / 2, h / 2);
}

void Immagine(benchmark::State& state, int vista) {
  EnsureQtApplication();
  ProgettoGrande();
  QImage image(1920, 1080, QImage::Format_RGB32);
  viste_prova::FontViste font(60);
  for (auto _ : state) {
    image.fill(Qt::white);
    TQtCanvas canvas(image);
    Mappa(canvas, image.width(), image.height());
    ZU_Dxf ctx(&canvas);
    font.Assegna(ctx);
    viste_prova::DisegnaVista(ctx, vista, 3);
  }
}

void Dxf(benchmark::State& state, int vista) {
  ProgettoGrande();
  SetDxfLayers();
  const std::string path = (std::filesystem::temp_directory_path() / "qor_bench_vista.dxf").string();
  NullCanvas canvas;
  viste_prova::FontViste font(60);
  for (auto _ : state) {
    OutputMode = 2;
    ZU_Dxf ctx(&canvas);
    font.Assegna(ctx);
    ctx.OpenDxf(path);
    viste_prova::DisegnaVista(ctx, vista, 3);
    if (!ctx.CloseDxf()) state.SkipWithError("cannot save the DXF file");
    OutputMode = 0;
  }
  state.counters["bytes"] = double(std::filesystem::file_size(path));
  std::filesystem::remove(path);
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
