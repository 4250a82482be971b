#pragma once
// The canvas every picture of the program is drawn on: screen, printer,
// picture, metafile, or a recorder in tests. It keeps the platform's drawing
// semantics: a current position, pen, brush and font, text alignment,
// background mode, raster operation, and the logical-to-device mapping.
// Callers pass logical coordinates; a backend receives device coordinates
// only, so every backend maps alike. The mapping converts points and never
// the glyphs: text stays upright on the device, turned by the font's
// escapement alone, also when logical y grows upward.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Tgdi.h"
#include "platform/Tmapping.h"
#include "platform/Ttypes.h"

// What GetDeviceCaps answers for a device. numColors is -1 for a device with
// more colours than a colour table holds; 2 for a monochrome printer.
struct TDeviceCaps {
  int widthPx = 0;
  int heightPx = 0;
  int widthMm = 0;
  int heightMm = 0;
  int dpiX = 96;
  int dpiY = 96;
  int numColors = -1;
  int physicalWidth = 0;
  int physicalHeight = 0;
};

// One line of text measured on the device, in pixels.
struct TTextMetrics {
  int width = 0;
  int ascent = 0;
  int descent = 0;
};

// Measures text for backends that cannot: font, its device height (signed as
// TFont::height) and the UTF-8 text.
using TTextMeasurer = std::function<TTextMetrics(const TFont&, int deviceHeight, std::string_view)>;

// A plausible measure without any font machinery (half an em per character,
// cell 1.25 em): for tests and for writers run without a font system.
TTextMetrics ApproximateTextMetrics(const TFont& font, int deviceHeight, std::string_view text);

class TCanvas {
 public:
  virtual ~TCanvas() = default;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  const TPen& Pen() const { return pen_; }
  void SetPen(const TPen& pen) { pen_ = pen; }
  const TBrush& Brush() const { return brush_; }
  // As the original class library did on every brush change: a solid brush
  // makes the background opaque in the brush colour, any other transparent.
  // SetBkMode and SetBkColor after it override that until the next change.
  void SetBrush(const TBrush& brush);
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font) {
    SettlePenAfterText();
    font_ = font;
  }
  unsigned TextAlign() const { return textAlign_; }
  void SetTextAlign(unsigned align) { textAlign_ = align; }
  int BkMode() const { return bkMode_; }
  void SetBkMode(int mode) { bkMode_ = mode; }
  TColor BkColor() const { return bkColor_; }
  void SetBkColor(TColor color) { bkColor_ = color; }
  int Rop2() const { return rop2_; }
  // Returns the previous operation.
  int SetROP2(int rop);

  TMapping& Mapping() {
    SettlePenAfterText();
    return mapping_;
  }
  const TMapping& Mapping() const { return mapping_; }

  // The current position, logical.
  TPoint PenPos() {
    SettlePenAfterText();
    return penPos_;
  }
  void MoveTo(int x, int y) {
    penPos_ = {x, y};
    textAtPen_.clear();
  }
  // A line from the current position, which then moves to (x, y).
  void LineTo(int x, int y);
  // Open polyline; one point draws that point. The current position stays.
  void Polyline(std::span<const TPoint> points);
  // Closed polygon filled with the brush (alternate rule), outlined with the pen.
  void Polygon(std::span<const TPoint> points);
  // Within the box (any two opposite corners), filled and outlined.
  void Ellipse(int x1, int y1, int x2, int y2);
  // The arc of the ellipse in the box from where the ray from the centre
  // through (x3, y3) meets it to where the ray through (x4, y4) does,
  // counter-clockwise as seen on the device; equal rays give the whole
  // ellipse. Not filled.
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Rectangle(int x1, int y1, int x2, int y2);
  // Text at the reference point (x, y) by the text alignment, in the font's
  // colour; the cell is filled with the background colour when the background
  // is opaque. The current position then moves to (x + TextWidth, y), as the
  // original class library's canvas did.
  void TextOut(int x, int y, std::string_view text);
  // Width and cell height of one line in logical units (never negative).
  TSize TextExtent(std::string_view text);
  int TextWidth(std::string_view text) { return TextExtent(text).cx; }
  int TextHeight(std::string_view text) { return TextExtent(text).cy; }
  // The colour of the pixel at a logical point; CLR_INVALID where it cannot be read.
  TColor GetPixel(int x, int y);
  // The device's answer for HORZSIZE ... PHYSICALHEIGHT; 0 for other indices.
  int GetDeviceCaps(int index) const;

  // The pen width in device pixels (at least 1) and the style it draws with.
  int DevicePenWidth() const;
  TPenStyle DevicePenStyle() const;
  // The font height in device pixels, signed as TFont::height; 0 stays 0.
  int DeviceFontHeight() const;

 protected:
  explicit TCanvas(const TDeviceCaps& caps);

  // Device-coordinate primitives with the current state. Boxes arrive
  // normalised (left <= right, top <= bottom); right and bottom are outside.
  virtual void DrawPolyline(std::span<const TPoint> points) = 0;
  virtual void DrawPolygon(std::span<const TPoint> points) = 0;
  virtual void DrawEllipse(const TRect& box) = 0;
  virtual void DrawArc(const TRect& box, TPoint start, TPoint end) = 0;
  virtual void DrawRectangle(const TRect& box) = 0;
  virtual void DrawText(TPoint reference, std::string_view text) = 0;
  virtual TTextMetrics MeasureText(std::string_view text) = 0;
  virtual TColor ReadPixel(TPoint) { return CLR_INVALID; }

  // Where the text's baseline starts, relative to the reference point, in the
  // text's own frame (x along the baseline, y down across it).
  std::array<double, 2> TextStartOffset(const TTextMetrics& metrics) const;
  // The four corners of the text's cell on the device, for bounding boxes.
  std::array<std::array<double, 2>, 4> TextCellCorners(TPoint reference, const TTextMetrics& metrics) const;

 private:
  TRect DeviceBox(int x1, int y1, int x2, int y2) const;
  // The position after TextOut lies past the text. Most texts never have
  // their position asked for, so the text is measured only when it is, or
  // before the font or the mapping it was drawn with changes.
  void SettlePenAfterText();

  TDeviceCaps caps_;
  TMapping mapping_;
  TPen pen_;
  TBrush brush_;
  TFont font_;
  unsigned textAlign_ = TA_LEFT | TA_TOP;
  int bkMode_ = OPAQUE;
  TColor bkColor_ = clWhite;
  int rop2_ = R2_COPYPEN;
  TPoint penPos_;
  std::string textAtPen_;  // the last TextOut's text while not yet measured
};
