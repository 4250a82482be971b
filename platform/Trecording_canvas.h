#pragma once
// A canvas that draws nothing and keeps every call, in device coordinates,
// with the drawing state it was made with: for tests of drawing code.

#include <string>
#include <vector>

#include "platform/Tcanvas.h"

struct TCanvasCall {
  enum Kind { Polyline, Polygon, Ellipse, Arc, Rectangle, Text };
  Kind kind = Polyline;
  std::vector<TPoint> points;  // polyline, polygon; arc start and end
  TRect box;                   // ellipse, arc, rectangle
  TPoint reference;            // text
  std::string text;
  TPen pen;
  TBrush brush;
  TFont font;
  unsigned textAlign = 0;
  int bkMode = 0;
  int rop2 = 0;
  int devicePenWidth = 0;
  int deviceFontHeight = 0;
};

class TRecordingCanvas : public TCanvas {
 public:
  // measure answers TextExtent; GetPixel answers CLR_INVALID.
  explicit TRecordingCanvas(const TDeviceCaps& caps = {}, TTextMeasurer measure = ApproximateTextMetrics);

  const std::vector<TCanvasCall>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }

 protected:
  void DrawPolyline(std::span<const TPoint> points) override;
  void DrawPolygon(std::span<const TPoint> points) override;
  void DrawEllipse(const TRect& box) override;
  void DrawArc(const TRect& box, TPoint start, TPoint end) override;
  void DrawRectangle(const TRect& box) override;
  void DrawText(TPoint reference, std::string_view text) override;
  TTextMetrics MeasureText(std::string_view text) override;

 private:
  TCanvasCall& Add(TCanvasCall::Kind kind);

  TTextMeasurer measure_;
  std::vector<TCanvasCall> calls_;
};
