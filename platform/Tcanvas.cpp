/*
 * Takes drawing calls in logical coordinates, maps them to the device and passes them to the Draw
 * functions. The pen position stays in logical units and is settled late after text: TextOut only
 * remembers the string, and the next LineTo measures it and moves the pen past it. Pen width, font
 * height and the corners of a text cell are derived on request from the current pen, font,
 * alignment and mapping.
 */
#include "platform/Tcanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <vector>

namespace {

// Device height of a font whose height is 0.
constexpr int kDefaultFontPixels = 12;

// Counts characters, not bytes, by leaving out UTF-8 continuation bytes (binary 10xxxxxx), so an
// accented letter of two bytes counts once.
int Utf8Length(std::string_view text) {
  return int(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

// Estimates the size from the height alone, at half an em for each character. Height -12 with four
// characters gives width 24, ascent 12 and descent 3.
TTextMetrics ApproximateTextMetrics(const TFont&, int deviceHeight, std::string_view text) {
  const double h = deviceHeight == 0 ? -kDefaultFontPixels : double(deviceHeight);
  // A negative height is the em itself; a positive one is the cell height, of which the em is
  // taken as 0.8. Working in double lets even the least int be negated.
  const double em = h < 0 ? -h : h * 0.8;
  // A stored font height no dialog gives measures at the device's ends.
  const double ascent = std::round(em);
  return {RoundHalfUp(0.5 * em * Utf8Length(text)), RoundHalfUp(ascent), RoundHalfUp(std::round(em * 1.25) - ascent)};
}

TCanvas::TCanvas(const TDeviceCaps& caps) : caps_(caps), mapping_(caps.dpiX) {}

// Also replaces the background mode and colour set before, so a caller wanting others must set
// them after the brush. A brush that is not solid gets its inverse as background: 0x0000FF gives
// 0xFFFF00.
void TCanvas::SetBrush(const TBrush& brush) {
  brush_ = brush;
  bkMode_ = brush.style == bsSolid ? OPAQUE : TRANSPARENT;
  bkColor_ = brush.style == bsSolid ? brush.color : TColor(~brush.color & 0xFFFFFF);
}

int TCanvas::SetROP2(int rop) {
  const int old = rop2_;
  rop2_ = rop;
  return old;
}

void TCanvas::LineTo(int x, int y) {
  // Must come before penPos_ is read, so that a line drawn after text starts at the text's end.
  SettlePenAfterText();
  const TPoint line[2] = {mapping_.LPtoDP(penPos_), mapping_.LPtoDP({x, y})};
  DrawPolyline(line);
  // Kept unmapped, so the next line starts from this point under whatever mapping is then in
  // force.
  penPos_ = {x, y};
}

// Neither uses nor moves the pen position, unlike LineTo.
void TCanvas::Polyline(std::span<const TPoint> points) {
  if (points.empty()) return;
  std::vector<TPoint> device(points.size());
  std::transform(points.begin(), points.end(), device.begin(), [this](TPoint p) { return mapping_.LPtoDP(p); });
  DrawPolyline(device);
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  if (points.empty()) return;
  std::vector<TPoint> device(points.size());
  std::transform(points.begin(), points.end(), device.begin(), [this](TPoint p) { return mapping_.LPtoDP(p); });
  DrawPolygon(device);
}

TRect TCanvas::DeviceBox(int x1, int y1, int x2, int y2) const {
  const TPoint a = mapping_.LPtoDP({x1, y1});
  const TPoint b = mapping_.LPtoDP({x2, y2});
  // Sorted after mapping, since the mapping may reverse an axis and the caller may give the
  // corners in any order.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) { DrawEllipse(DeviceBox(x1, y1, x2, y2)); }

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  // Only the box is sorted; the two end points keep their order on the way to DrawArc.
  DrawArc(DeviceBox(x1, y1, x2, y2), mapping_.LPtoDP({x3, y3}), mapping_.LPtoDP({x4, y4}));
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) { DrawRectangle(DeviceBox(x1, y1, x2, y2)); }

void TCanvas::TextOut(int x, int y, std::string_view text) {
  DrawText(mapping_.LPtoDP({x, y}), text);
  penPos_ = {x, y};
  // The width is not measured here, which spares the work when no line follows. A second TextOut
  // replaces both position and text, and an empty text leaves the pen at the given point.
  textAtPen_.assign(text);
}

void TCanvas::SettlePenAfterText() {
  if (textAtPen_.empty()) return;
  // Saturates: text drawn at a position far out has its pen there too.
  const long long x = static_cast<long long>(penPos_.x) + TextWidth(textAtPen_);
  // The sum is made in 64 bits and then limited: 2147483600 plus a width of 100 gives 2147483647
  // instead of overflowing.
  penPos_.x = static_cast<int>(std::clamp<long long>(x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  // Marks the pen as settled; otherwise the next LineTo would add the width again.
  textAtPen_.clear();
}

TSize TCanvas::TextExtent(std::string_view text) {
  const TTextMetrics m = MeasureText(text);
  // Ascent and descent are added before conversion, so the height is converted once.
  return {mapping_.LengthToLogicalX(m.width), mapping_.LengthToLogicalY(m.ascent + m.descent)};
}

TColor TCanvas::GetPixel(int x, int y) { return ReadPixel(mapping_.LPtoDP({x, y})); }

int TCanvas::GetDeviceCaps(int index) const {
  switch (index) {
    case HORZSIZE: return caps_.widthMm;
    case VERTSIZE: return caps_.heightMm;
    case HORZRES: return caps_.widthPx;
    case VERTRES: return caps_.heightPx;
    case NUMCOLORS: return caps_.numColors;
    case LOGPIXELSX: return caps_.dpiX;
    case LOGPIXELSY: return caps_.dpiY;
    case PHYSICALWIDTH: return caps_.physicalWidth;
    case PHYSICALHEIGHT: return caps_.physicalHeight;
    default: return 0;
  }
}

int TCanvas::DevicePenWidth() const {
  // Zero or negative width means the thinnest line, one device pixel whatever the mapping.
  if (pen_.width <= 0) return 1;
  return std::max(1, mapping_.LengthToDeviceX(pen_.width));
}

// Styled pens wider than one logical unit draw solid on the original
// platform; an inside-frame pen stays so, since its width is what it is for.
TPenStyle TCanvas::DevicePenStyle() const {
  // The width is tested in logical units, so a dashed pen of width 1 stays dashed even where it
  // covers several device pixels.
  if (pen_.style == psClear || pen_.style == psInsideFrame || pen_.width <= 1) return pen_.style;
  return psSolid;
}

int TCanvas::DeviceFontHeight() const {
  if (font_.height == 0) return 0;
  // The int32 least height has no opposite: taken as the greatest.
  constexpr int kMinima = std::numeric_limits<int>::min();
  const int altezza = font_.height == kMinima ? std::numeric_limits<int>::max() : std::abs(font_.height);
  // At least 1, because a small font mapped to 0 would be read as having no height and get the
  // default size.
  const int h = std::max(1, mapping_.LengthToDeviceY(altezza));
  return font_.height < 0 ? -h : h;
}

// Gives the step from the reference point to the left end of the baseline, before rotation. For
// width 40, ascent 12 and descent 3, right and bottom alignment give (-40, -3), while left and top
// give (0, 12).
std::array<double, 2> TCanvas::TextStartOffset(const TTextMetrics& m) const {
  double dx = 0;
  switch (textAlign_ & TA_HORZ_MASK) {
    case TA_RIGHT: dx = -m.width; break;
    case TA_CENTER: dx = -m.width / 2.0; break;
    default: break;
  }
  double dy = m.ascent;
  switch (textAlign_ & TA_VERT_MASK) {
    case TA_BASELINE: dy = 0; break;
    case TA_BOTTOM: dy = -m.descent; break;
    default: break;
  }
  return {dx, dy};
}

std::array<std::array<double, 2>, 4> TCanvas::TextCellCorners(TPoint reference, const TTextMetrics& m) const {
  const auto [dx, dy] = TextStartOffset(m);
  // Escapement is in tenths of a degree: 900 is a quarter turn.
  const double a = font_.escapement / 10.0 * std::numbers::pi / 180.0;
  const double c = std::cos(a);
  const double s = std::sin(a);
  // Text frame (x along the baseline, y down) to the device: the baseline
  // turns counter-clockwise as the screen shows it.
  auto toDevice = [&](double u, double v) {
    // Device y grows downward, hence the minus before u * s: at a quarter turn the point (10, 0)
    // lands 10 pixels above the reference.
    return std::array<double, 2>{reference.x + u * c + v * s, reference.y - u * s + v * c};
  };
  // The corners run top left, top right, bottom right, bottom left as seen in the text's own
  // frame, so joined in order they outline the cell.
  return {toDevice(dx, dy - m.ascent), toDevice(dx + m.width, dy - m.ascent), toDevice(dx + m.width, dy + m.descent),
          toDevice(dx, dy + m.descent)};
}
