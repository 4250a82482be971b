// JPEG (quality 90) and BMP encoding of a full-HD drawing held in memory:
// from RGB pixels, and from the window's picture through the QImage bridge.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "BenchQt.h"
#include "platform/Tbmp.h"
#include "platform/Tjpeg.h"
#include "platform/qt/TQtImage.h"

namespace {

// White with 2 000 coloured lines, as a drawing of a view looks.
QImage Drawing() {
  EnsureQtApplication();
  QImage image(1920, 1080, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  for (int i = 0; i < 2000; ++i) {
    p.setPen(QColor::fromHsv(i % 360, 200, 200));
    p.drawLine(i % 1900, (i * 7) % 1070, (i * 13) % 1900, (i * 3) % 1070);
  }
  return image;
}

void BM_JpegEncodeRgb(benchmark::State& state) {
  const QImage rgb = Drawing().convertToFormat(QImage::Format_RGB888);
  const TQtRgbView view(rgb);
  std::vector<std::uint8_t> out;
  for (auto _ : state)
    if (!EncodeJpeg(view.Pixels(), kJpegQuality, out)) state.SkipWithError("encoding failed");
  state.counters["bytes"] = double(out.size());
}
BENCHMARK(BM_JpegEncodeRgb)->Unit(benchmark::kMillisecond);

void BM_JpegEncodeFromWindowPicture(benchmark::State& state) {
  const QImage picture = Drawing();
  std::vector<std::uint8_t> out;
  for (auto _ : state) {
    const TQtRgbView view(picture);
    if (!EncodeJpeg(view.Pixels(), kJpegQuality, out)) state.SkipWithError("encoding failed");
  }
}
BENCHMARK(BM_JpegEncodeFromWindowPicture)->Unit(benchmark::kMillisecond);

void BM_BmpEncodeRgb(benchmark::State& state) {
  const QImage rgb = Drawing().convertToFormat(QImage::Format_RGB888);
  const TQtRgbView view(rgb);
  std::vector<std::uint8_t> out;
  for (auto _ : state)
    if (!EncodeBmp(view.Pixels(), out)) state.SkipWithError("encoding failed");
}
BENCHMARK(BM_BmpEncodeRgb)->Unit(benchmark::kMillisecond);

}  // namespace
