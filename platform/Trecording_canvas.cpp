/*
 * Each drawing primitive appends one entry through Add, which copies the drawing state, and then
 * fills in the geometry or text of its kind. Measuring is handed to the function given at
 * construction, with the current font and its device height.
 */
#include "platform/Trecording_canvas.h"

#include <utility>

TRecordingCanvas::TRecordingCanvas(const TDeviceCaps& caps, TTextMeasurer measure)
    : TCanvas(caps), measure_(std::move(measure)) {}

// The reference points into calls_ and holds only until the vector next grows or is cleared, so
// callers complete the entry at once.
TCanvasCall& TRecordingCanvas::Add(TCanvasCall::Kind kind) {
  TCanvasCall& call = calls_.emplace_back();
  call.kind = kind;
  call.pen = Pen();
  call.brush = Brush();
  call.font = Font();
  call.textAlign = TextAlign();
  call.bkMode = BkMode();
  call.rop2 = Rop2();
  call.devicePenWidth = DevicePenWidth();
  call.deviceFontHeight = DeviceFontHeight();
  return call;
}

void TRecordingCanvas::DrawPolyline(std::span<const TPoint> points) {
  Add(TCanvasCall::Polyline).points.assign(points.begin(), points.end());
}

void TRecordingCanvas::DrawPolygon(std::span<const TPoint> points) {
  Add(TCanvasCall::Polygon).points.assign(points.begin(), points.end());
}

void TRecordingCanvas::DrawEllipse(const TRect& box) { Add(TCanvasCall::Ellipse).box = box; }

void TRecordingCanvas::DrawArc(const TRect& box, TPoint start, TPoint end) {
  TCanvasCall& call = Add(TCanvasCall::Arc);
  call.box = box;
  call.points = {start, end};
}

void TRecordingCanvas::DrawRectangle(const TRect& box) { Add(TCanvasCall::Rectangle).box = box; }

void TRecordingCanvas::DrawText(TPoint reference, std::string_view text) {
  TCanvasCall& call = Add(TCanvasCall::Text);
  call.reference = reference;
  // Copied, because the view need not outlive this call.
  call.text = std::string(text);
}

TTextMetrics TRecordingCanvas::MeasureText(std::string_view text) {
  return measure_(Font(), DeviceFontHeight(), text);
}
