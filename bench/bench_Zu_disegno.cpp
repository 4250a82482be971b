// A drawing window of full-HD size over a drawing of 10 000 lines: a rubber
// band moved by a pixel, which paints only its old and new outline from the
// cached frame, against a whole repaint from it and a redraw of the frame.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchQt.h"
#include "controls/Zu_disegno.h"
#include "foundation/Zu_dxf.h"

namespace {

class LinesView : public TZUDisegno {
 protected:
  void Disegna(ZU_Dxf& dc) override {
    for (int i = 0; i < 10000; ++i) dc.Line(i % 1900, (i * 7) % 1070, (i * 13) % 1900, (i * 3) % 1070);
  }
};

// A shown view with its frame drawn.
LinesView& View() {
  EnsureQtApplication();
  static LinesView& view = *new LinesView;  // kept to the end: see BenchQt.h
  if (!view.isVisible()) {
    view.resize(1920, 1080);
    view.show();
    QApplication::processEvents();
    view.repaint();
  }
  return view;
}

void BM_RubberBandMove(benchmark::State& state) {
  LinesView& view = View();
  const int drawn = view.FrameDrawn();
  int step = 0;
  for (auto _ : state) {
    ++step;
    view.SetRubberBand(QRect(200 + step % 400, 150 + step % 300, 900, 600));
    QApplication::sendPostedEvents(&view, QEvent::UpdateRequest);  // the paint of the outlines
  }
  view.SetRubberBand(std::nullopt);
  QApplication::processEvents();
  if (view.FrameDrawn() != drawn) state.SkipWithError("the frame was drawn again");
}
BENCHMARK(BM_RubberBandMove)->Unit(benchmark::kMillisecond);

void BM_WholeRepaintFromFrame(benchmark::State& state) {
  LinesView& view = View();
  for (auto _ : state) view.repaint();
}
BENCHMARK(BM_WholeRepaintFromFrame)->Unit(benchmark::kMillisecond);

void BM_FrameRedraw(benchmark::State& state) {
  LinesView& view = View();
  for (auto _ : state) {
    view.Ridisegna();
    view.repaint();
  }
}
BENCHMARK(BM_FrameRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
