// The result views of a large project (400 nodes, 50 stored steps) drawn as
// the graphics window draws them, for one step and for the envelope of all
// steps: onto a full-HD image and exported to a DXF file. One step must stay
// within a 60 Hz frame, the envelope within 150 ms.
#include <benchmark/benchmark.h>

#include <QImage>
#include <filesystem>
#include <functional>
#include <string>

#include "bench/BenchComune.h"
#include "drawing/DisegnaCerchioCritico.h"
#include "drawing/QorDisegnaRisultati.h"
#include "foundation/Zu_dxf.h"
#include "model/RisultatiPassi.h"
#include "platform/qt/TQtCanvas.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

constexpr int kPassi = 50;
constexpr int kPasso = 30;  // a step with the excavation complete

void ProgettoGrande() {
  static bool fatto = false;
  if (fatto) return;
  CostruisciParatiaProva({.nodi = 400, .passi = kPassi});
  // Every step checked for stability, so that view 9 draws its circle.
  for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = 3;
  fatto = true;
}

// The window's mapping: 60 m across, 30 m down from 5 m above the top,
// isotropic, y up.
void Mappa(TCanvas& canvas, int w, int h) {
  TMapping& m = canvas.Mapping();
  m.SetMapMode(MM_ISOTROPIC);
  m.SetWindowExt(6000, 3000);
  m.SetViewportExt(w, -h);
  m.SetWindowOrg(1000, -1000);
  m.SetViewportOrg(w / 2, h / 2);
}

using Vista = std::function<void(ZU_Dxf&, int passo)>;

void DisegnaVista(ZU_Dxf& ctx, int vista, int passo) {
  static QorDisegnaRisultati risultati(passo);
  switch (vista) {
    case 3: risultati.DrawSollecitazioni(&ctx, 0, &passo); break;
    case 4: risultati.DrawPressioni(&ctx, 0, &passo); break;
    case 6: risultati.DrawSpinte(&ctx, &passo); break;
    case 8: risultati.DrawDeformata(&ctx, &passo); break;
    case 9: {
      DisegnaCerchioCritico cerchio(passo);
      cerchio.Draw(&ctx);
      break;
    }
    default: break;
  }
}

void Immagine(benchmark::State& state, int vista, int passo) {
  ApplicazioneQt();
  ProgettoGrande();
  QImage image(1920, 1080, QImage::Format_RGB32);
  viste_prova::FontViste font(60);
  for (auto _ : state) {
    image.fill(Qt::white);
    TQtCanvas canvas(image);
    Mappa(canvas, image.width(), image.height());
    ZU_Dxf ctx(&canvas);
    font.Assegna(ctx);
    DisegnaVista(ctx, vista, passo);
  }
}

void Dxf(benchmark::State& state, int vista, int passo) {
  ProgettoGrande();
  SetDxfLayers();
  const std::string path = (std::filesystem::temp_directory_path() / "qor_bench_risultati.dxf").string();
  NullCanvas canvas;
  viste_prova::FontViste font(60);
  for (auto _ : state) {
    OutputMode = 2;
    ZU_Dxf ctx(&canvas);
    font.Assegna(ctx);
    ctx.OpenDxf(path);
    DisegnaVista(ctx, vista, passo);
    if (!ctx.CloseDxf()) state.SkipWithError("cannot save the DXF file");
    OutputMode = 0;
  }
  state.counters["bytes"] = double(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

void Registra(int vista) {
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

[[maybe_unused]] const bool registrati = [] {
  for (int vista : {3, 4, 6, 8, 9}) Registra(vista);
  return true;
}();

}  // namespace
