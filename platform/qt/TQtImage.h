#pragma once
// The bridge between Qt's pictures and the plain pixels of platform/Timage.h,
// which the writers and the clipboard take.

#include <QImage>

#include "platform/Timage.h"

// A QImage seen as RGB pixels: it keeps an RGB copy of the image (the image
// itself, shared, when it is already RGB888), so the pixels live as long as
// this object. The resolution comes from the image's dots per metre.
class TQtRgbView {
 public:
  explicit TQtRgbView(const QImage& image);
  TRgbPixels Pixels() const;

 private:
  QImage rgb_;
};

// A deep copy of the pixels as a QImage (RGB888) carrying their resolution; a
// null image for empty pixels.
QImage QImageOf(const TRgbPixels& pixels);
