// The graphics window at a full-HD drawing area, on the profile view of the
// drawing tests' wall project with its stored results: a full redraw (the
// frame drawn again and painted), a move of the zoom window's rubber band (its
// outline painted from the cached frame), a switch between two views (the
// command, the new extents and fonts, the frame drawn and painted), the
// JPEG and DXF exports, and one report figure.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>

#include "BenchQt.h"
#include "app/U_frmgrafica.h"
#include "drawing/VistaGrafica.h"
#include "foundation/Zu_dxf.h"
#include "report/CapitoliProgramma.h"
#include "report/Qorrel2.h"
#include "report/ui/SorgentiFigure.h"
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
  auto& s = *g.Superficie();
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

// ---- a report figure ----------------------------------------------------------------------------

namespace {

// One figure of the stress-resultant view into a report, from a window
// whose drawing area is 1280 x 800 and which stands on the profile view: the
// switch to the stress-resultant view, the drawing, the JPEG, its hexadecimal text and the way back.
void BM_GraficaFiguraRelazione(benchmark::State& state) {
  Finestra();  // the project
  static TfrmGrafica* finestra = nullptr;
  if (!finestra) {
    finestra = new TfrmGrafica(nullptr);
    finestra->resize(1280 + 60, 800 + 90);
    finestra->show();
    QApplication::processEvents();
    finestra->resize(finestra->size() + QSize(1280, 800) - finestra->Superficie()->size());
    QApplication::processEvents();
  }
  InstallaCapitoliProgramma();
  InstallaSorgentiFigure();
  frmGrafica.Set(finestra);
  const std::string path = (std::filesystem::temp_directory_path() / "bench_figura.rtf").string();
  bool ok = false;
  RelazioneQOR relazione(ok, path, "QOR", false, false);
  if (!ok) state.SkipWithError("no report file");
  const int prima = relazione.nFigure;
  for (auto _ : state) relazione.InserisciFigura(VISTA_SOLLECITAZIONI, "Sollecitazioni", 1, -1, 0, 1);
  const int figure = relazione.nFigure - prima;
  relazione.Chiudi();
  const auto dimensione = std::filesystem::file_size(path);
  std::filesystem::remove(path);
  frmGrafica.Set(nullptr);
  if (figure != int(state.iterations())) state.SkipWithError("a figure was not written");
  state.counters["byte_per_figura"] = double(dimensione) / double(std::max(figure, 1));
}
BENCHMARK(BM_GraficaFiguraRelazione)->Unit(benchmark::kMillisecond);

}  // namespace
