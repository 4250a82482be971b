#include "drawing/IngombroTesti.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/Zu_dxf.h"

namespace {

// Keeps the box of the texts written, in device units; draws nothing else.
class TCanvasTesti final : public TCanvas {
 public:
  explicit TCanvasTesti(const TTextMeasurer& misura) : TCanvas(TDeviceCaps{}), misura_(misura) {
    // One drawing unit to a device unit, y up: a font's height in drawing
    // units is its height here.
    TMapping& m = Mapping();
    m.SetMapMode(MM_ANISOTROPIC);
    m.SetWindowExt(1, 1);
    m.SetViewportExt(1, -1);
  }

  double xmin = std::numeric_limits<double>::infinity();
  double xmax = -std::numeric_limits<double>::infinity();
  double ymin = std::numeric_limits<double>::infinity();
  double ymax = -std::numeric_limits<double>::infinity();

 protected:
  void DrawPolyline(std::span<const TPoint>) override {}
  void DrawPolygon(std::span<const TPoint>) override {}
  void DrawEllipse(const TRect&) override {}
  void DrawArc(const TRect&, TPoint, TPoint) override {}
  void DrawRectangle(const TRect&) override {}
  void DrawText(TPoint riferimento, std::string_view testo) override {
    const TTextMetrics m = MeasureText(testo);
    if (m.width <= 0) return;
    for (const auto& [x, y] : TextCellCorners(riferimento, m)) {
      xmin = std::min(xmin, x);
      xmax = std::max(xmax, x);
      ymin = std::min(ymin, y);
      ymax = std::max(ymax, y);
    }
  }
  TTextMetrics MeasureText(std::string_view testo) override { return misura_(Font(), DeviceFontHeight(), testo); }

 private:
  const TTextMeasurer& misura_;
};

std::int32_t Intero(double v) {
  return std::int32_t(std::clamp(v, double(std::numeric_limits<std::int32_t>::min()),
                                 double(std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

Estensioni EstendiAiTesti(const Estensioni& e, const std::function<void(ZU_Dxf&)>& disegna,
                          const TTextMeasurer& misura) {
  TCanvasTesti canvas(misura);
  {
    ZU_Dxf dxf(&canvas);
    disegna(dxf);
  }
  if (canvas.xmin > canvas.xmax) return e;
  // Device y grows downward: the logical top is the device's smallest y.
  return {std::min(e.xmin, Intero(std::floor(canvas.xmin))), std::max(e.xmax, Intero(std::ceil(canvas.xmax))),
          std::min(e.ymin, Intero(std::floor(-canvas.ymax))), std::max(e.ymax, Intero(std::ceil(-canvas.ymin)))};
}
