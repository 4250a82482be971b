// The graphics window at a full-HD drawing area, on view 0 of the drawing
// tests' wall project with its stored results: a full redraw (the frame
// drawn again and painted), a move of the zoom window's rubber band (its
// outline painted from the cached frame), a switch between two views (the
// command, the new extents and fonts, the frame drawn and painted), and the
// JPEG and DXF exports.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>

#include "BenchQt.h"
#include "app/U_frmgrafica.h"
#include "foundation/Zu_dxf.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

// The window on the project, its drawing area 1920 x 1080, the frame drawn.
TfrmGrafica& Finestra() {
  EnsureQtApplication();
  static ParatiaProva progetto;
  static TfrmGrafica* finestra = nullptr;
  if (!finestra) {
    finestra = new TfrmGrafica(nullptr);
    finestra->resize(1920 + 60, 1080 + 90);
    finestra->show();
    QApplication::processEvents();
    const QSize area = finestra->Superficie()->size();
    finestra->resize(finestra->size() + QSize(1920, 1080) - area);
    QApplication::processEvents();
    finestra->Superficie()->repaint();
  }
  return *finestra;
}

void BM_GraficaRidisegno(benchmark::State& state) {
  TfrmGrafica& g = Finestra();
  for (auto _ : state) {
    g.Ridisegna();
    g.Superficie()->repaint();
  }
  state.counters["pixel"] = g.Superficie()->width() * g.Superficie()->height();
}
BENCHMARK(BM_GraficaRidisegno)->Unit(benchmark::kMillisecond);

void BM_GraficaBandaZoom(benchmark::State& state) {
  TfrmGrafica& g = Finestra();
  TZUDisegno& s = *g.Superficie();
  const int disegni = s.FrameDrawn();
  int passo = 0;
  for (auto _ : state) {
    ++passo;
    s.SetRubberBand(QRect(200 + passo % 400, 150 + passo % 300, 900, 600));
    // Updates of a child are painted by its window.
    QApplication::sendPostedEvents(s.window(), QEvent::UpdateRequest);
  }
  s.SetRubberBand(std::nullopt);
  QApplication::processEvents();
  if (s.FrameDrawn() != disegni) state.SkipWithError("the frame was drawn again");
}
BENCHMARK(BM_GraficaBandaZoom)->Unit(benchmark::kMillisecond);

void BM_GraficaCambioVista(benchmark::State& state) {
  TfrmGrafica& g = Finestra();
  bool sezione = false;
  for (auto _ : state) {
    sezione = !sezione;
    if (sezione)
      g.btSezioneClick();
    else
      g.btProfiloClick();
    g.Superficie()->repaint();
  }
  g.btProfiloClick();
}
BENCHMARK(BM_GraficaCambioVista)->Unit(benchmark::kMillisecond);

void Esporta(benchmark::State& state, const char* nome) {
  TfrmGrafica& g = Finestra();
  SetDxfLayers();
  const std::string path = (std::filesystem::temp_directory_path() / nome).string();
  for (auto _ : state)
    if (!g.SalvaDisegno(path)) state.SkipWithError("not written");
  std::filesystem::remove(path);
}

void BM_GraficaJpeg(benchmark::State& state) { Esporta(state, "bench_grafica.jpg"); }
BENCHMARK(BM_GraficaJpeg)->Unit(benchmark::kMillisecond);

void BM_GraficaDxf(benchmark::State& state) { Esporta(state, "bench_grafica.dxf"); }
BENCHMARK(BM_GraficaDxf)->Unit(benchmark::kMillisecond);

}  // namespace
