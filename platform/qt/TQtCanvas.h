#pragma once
// The canvas on a Qt paint device: an image (a window's backing image, a
// picture being exported) or a printer. Drawing is aliased so that raster
// operations are exact: drawing twice with R2_XORPEN or R2_NOT restores the
// pixels. Raster operations work on images only; a printer draws with R2_COPYPEN.

#include <QPainter>

#include "platform/Tcanvas.h"

class QImage;
class QPaintDevice;

class TQtCanvas : public TCanvas {
 public:
  // Paints on device until the canvas is destroyed; the device must outlive it.
  explicit TQtCanvas(QPaintDevice& device);
  ~TQtCanvas() override;

  // False when painting could not begin on the device (a printer whose file
  // cannot be written): then nothing drawn reaches it.
  bool Attivo() const;

 protected:
  void DrawPolyline(std::span<const TPoint> points) override;
  void DrawPolygon(std::span<const TPoint> points) override;
  void DrawEllipse(const TRect& box) override;
  void DrawArc(const TRect& box, TPoint start, TPoint end) override;
  void DrawRectangle(const TRect& box) override;
  void DrawText(TPoint reference, std::string_view text) override;
  TTextMetrics MeasureText(std::string_view text) override;
  TColor ReadPixel(TPoint p) override;

 private:
  void PrepareShape(bool filled);

  QImage* image_;
  QPainter painter_;
};
