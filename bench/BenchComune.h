#pragma once
// What several benchmarks share: the one Qt application that pictures with
// text need, and a canvas that keeps the drawing state and draws nothing
// (so that an export measures the file writing alone).

#include <QGuiApplication>
#include <cstdlib>

#include "platform/Tcanvas.h"

// Makes the application on first use; it lives until the program ends.
inline void ApplicazioneQt() {
  if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "qor_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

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
