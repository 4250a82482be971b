// A drawing of 10 000 lines and 1 000 texts through the drawing context:
// exported to a DXF file (the canvas draws nothing, so the file writing is
// what is measured), and drawn on a full-HD image.
#include <benchmark/benchmark.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "BenchQt.h"
#include "NullCanvas.h"
#include "foundation/Zu_dxf.h"
#include "platform/qt/TQtCanvas.h"

namespace {

constexpr int kLines = 10000;
constexpr int kTexts = 1000;

void DrawScene(ZU_Dxf& ctx) {
  for (int i = 0; i < kLines; ++i) {
    CurrentLayer = i % 5;
    ctx.Line(i % 1900, (i * 7) % 1070, (i * 13) % 1900, (i * 3) % 1070);
  }
  for (int i = 0; i < kTexts; ++i) {
    CurrentLayer = 2;
    ctx.TextOut((i * 37) % 1800, (i * 11) % 1050, "Quota " + std::to_string(i));
  }
}

void BM_DxfExport(benchmark::State& state) {
  SetDxfLayers();
  const std::string path = (std::filesystem::temp_directory_path() / "qor_bench_dxf.dxf").string();
  NullCanvas canvas;
  for (auto _ : state) {
    OutputMode = 2;
    ZU_Dxf ctx(&canvas);
    ctx.OpenDxf(path);
    DrawScene(ctx);
    if (!ctx.CloseDxf()) state.SkipWithError("cannot save the DXF file");
    OutputMode = 0;
  }
  state.counters["bytes"] = double(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_DxfExport)->Unit(benchmark::kMillisecond);

void BM_ImageDraw(benchmark::State& state) {
  EnsureQtApplication();
  QImage image(1920, 1080, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    TQtCanvas canvas(image);
    ZU_Dxf ctx(&canvas);
    DrawScene(ctx);
  }
}
BENCHMARK(BM_ImageDraw)->Unit(benchmark::kMillisecond);

}  // namespace
