#pragma once
// A canvas that keeps the drawing state and draws nothing: an export through
// it measures the file writing alone.

#include "platform/Tcanvas.h"

class NullCanvas : public TCanvas {
 public:
  NullCanvas() : TCanvas(TDeviceCaps{}) {}

 protected:
  void DrawPolyline(std::span<const TPoint>) override {}
  void DrawPolygon(std::span<const TPoint>) override {}
  void DrawEllipse(const TRect&) override {}
  void DrawArc(const TRect&, TPoint, TPoint) override {}
  void DrawRectangle(const TRect&) override {}
  void DrawText(TPoint, std::string_view) override {}
  TTextMetrics MeasureText(std::string_view text) override {
    return ApproximateTextMetrics(Font(), DeviceFontHeight(), text);
  }
};
