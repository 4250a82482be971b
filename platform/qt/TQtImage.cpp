/*
 * Converts between QImage and TRgbPixels in both directions through RGB888, turning dots per metre
 * into dpi and back.
 */
#include "platform/qt/TQtImage.h"

#include <cmath>

namespace {

constexpr double kInchesPerMetre = 1 / 0.0254;

}  // namespace

TQtRgbView::TQtRgbView(const QImage& image)
    : rgb_(image.format() == QImage::Format_RGB888 ? image : image.convertToFormat(QImage::Format_RGB888)) {}

TRgbPixels TQtRgbView::Pixels() const {
  if (rgb_.isNull()) return {};
  // 96 dpi is stored as 3780 dots per metre and rounds back to 96; a result of zero also becomes
  // 96.
  const int dpi = int(std::lround(rgb_.dotsPerMeterX() / kInchesPerMetre));
  return {rgb_.constBits(), rgb_.width(), rgb_.height(), rgb_.bytesPerLine(), dpi > 0 ? dpi : 96};
}

QImage QImageOf(const TRgbPixels& pixels) {
  if (pixels.Empty()) return {};
  // The inner QImage only borrows pixels.data; copy() gives the result its own memory.
  QImage copy = QImage(pixels.data, pixels.width, pixels.height, qsizetype(pixels.stride), QImage::Format_RGB888).copy();
  const int dotsPerMetre = int(std::lround(pixels.dpi * kInchesPerMetre));
  copy.setDotsPerMeterX(dotsPerMetre);
  copy.setDotsPerMeterY(dotsPerMetre);
  return copy;
}
