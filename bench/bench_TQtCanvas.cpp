// Texts drawn on an image through the canvas, against the same texts drawn
// straight with QPainter in the same font: what the canvas adds (fonts,
// metrics, alignment, the current position) per text.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <array>
#include <string>

#include "bench/BenchQt.h"
#include "platform/qt/TQtCanvas.h"
#include "platform/qt/TQtFont.h"

namespace {

// The labels of a results drawing: levels, values and step names.
const std::array<std::string, 8> kTesti = {"Quota -1,50 m", "M = 123,4 kNm", "T = -45,67 kN",
                                           "Fase 3 - scavo", "σ = 12,3 MPa", "Tirante 2",
                                           "N = 0,00 kN", "Sezione A-A"};
constexpr int kPerImmagine = 400;

TFont Carattere() {
  TFont f;
  f.name = "Arial";
  f.height = -12;
  return f;
}

void BM_TestiCanvas(benchmark::State& state) {
  EnsureQtApplication();
  QImage image(800, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  TQtCanvas canvas(image);
  canvas.SetFont(Carattere());
  canvas.SetBkMode(TRANSPARENT);
  for (auto _ : state)
    for (int i = 0; i < kPerImmagine; ++i)
      canvas.TextOut(10 + i % 20 * 38, 10 + i / 20 * 28, kTesti[std::size_t(i) % kTesti.size()]);
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kPerImmagine);
}
BENCHMARK(BM_TestiCanvas);

void BM_TestiQPainter(benchmark::State& state) {
  EnsureQtApplication();
  QImage image(800, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(QtFontFor(Carattere(), -12));
  painter.setPen(Qt::black);
  const int ascent = painter.fontMetrics().ascent();
  for (auto _ : state)
    for (int i = 0; i < kPerImmagine; ++i) {
      const std::string& t = kTesti[std::size_t(i) % kTesti.size()];
      painter.drawText(QPointF(10 + i % 20 * 38, 10 + i / 20 * 28 + ascent),
                       QString::fromUtf8(t.data(), qsizetype(t.size())));
    }
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kPerImmagine);
}
BENCHMARK(BM_TestiQPainter);

}  // namespace
