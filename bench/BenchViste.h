#pragma once
// The harness of the drawing benchmarks: a view drawn as the graphics window
// draws it, onto a full-HD image or into a DXF file written to disk.

#include <benchmark/benchmark.h>

#include <QImage>
#include <filesystem>
#include <functional>
#include <string>

#include "bench/BenchQt.h"
#include "bench/NullCanvas.h"
#include "foundation/Zu_dxf.h"
#include "platform/qt/TQtCanvas.h"
#include "tests/drawing/VisteProva.h"

using DisegnoBench = std::function<void(ZU_Dxf&)>;

// The window's mapping: 60 m across and 30 m down, isotropic, y up, the
// window's centre at `centro` (drawing units).
inline void MappaFinestra(TCanvas& canvas, int w, int h, TPoint centro) {
  TMapping& m = canvas.Mapping();
  m.SetMapMode(MM_ISOTROPIC);
  m.SetWindowExt(6000, 3000);
  m.SetViewportExt(w, -h);
  m.SetWindowOrg(centro.x, centro.y);
  m.SetViewportOrg(w / 2, h / 2);
}

// Each iteration repaints a 1920 x 1080 image.
inline void BenchImmagine(benchmark::State& state, const DisegnoBench& disegna, TPoint centro) {
  EnsureQtApplication();
  QImage image(1920, 1080, QImage::Format_RGB32);
  viste_prova::FontViste font(60);
  for (auto _ : state) {
    image.fill(Qt::white);
    TQtCanvas canvas(image);
    MappaFinestra(canvas, image.width(), image.height(), centro);
    ZU_Dxf ctx(&canvas);
    font.Assegna(ctx);
    disegna(ctx);
  }
}

// Each iteration writes a whole DXF file; the file's size is reported.
inline void BenchDxf(benchmark::State& state, const DisegnoBench& disegna) {
  SetDxfLayers();
  const std::string path = (std::filesystem::temp_directory_path() / "qor_bench_vista.dxf").string();
  NullCanvas canvas;
  viste_prova::FontViste font(60);
  for (auto _ : state) {
    OutputMode = 2;
    ZU_Dxf ctx(&canvas);
    font.Assegna(ctx);
    ctx.OpenDxf(path);
    disegna(ctx);
    if (!ctx.CloseDxf()) state.SkipWithError("cannot save the DXF file");
    OutputMode = 0;
  }
  state.counters["bytes"] = double(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}
