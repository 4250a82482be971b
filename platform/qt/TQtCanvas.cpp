#include "platform/qt/TQtCanvas.h"

#include <QImage>
#include <QPolygon>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/qt/QtColor.h"
#include "platform/qt/QtStampante.h"
#include "platform/qt/TQtFont.h"

namespace {

// A printer answers from its page layout, as the preview reads it; a
// printer set to greyscale stands for the original's monochrome printers.
TDeviceCaps CapsOf(QPaintDevice& device) {
  if (auto* printer = dynamic_cast<QPrinter*>(&device)) return PrinterCaps(*printer);
  TDeviceCaps caps;
  caps.widthPx = device.width();
  caps.heightPx = device.height();
  caps.widthMm = device.widthMM();
  caps.heightMm = device.heightMM();
  caps.dpiX = device.logicalDpiX();
  caps.dpiY = device.logicalDpiY();
  caps.physicalWidth = caps.widthPx;
  caps.physicalHeight = caps.heightPx;
  return caps;
}

QPainter::CompositionMode CompositionFor(int rop2) {
  switch (rop2) {
    case R2_XORPEN: return QPainter::RasterOp_SourceXorDestination;
    case R2_NOTXORPEN: return QPainter::RasterOp_NotSourceXorDestination;
    case R2_NOT: return QPainter::RasterOp_NotDestination;
    default: return QPainter::CompositionMode_SourceOver;
  }
}

// Dash patterns of the original platform's cosmetic pens, in pixels.
QList<qreal> DashPixels(TPenStyle style) {
  switch (style) {
    case psDash: return {18, 6};
    case psDot: return {3, 3};
    case psDashDot: return {9, 6, 3, 6};
    case psDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

Qt::BrushStyle HatchFor(TBrushStyle style) {
  switch (style) {
    case bsSolid: return Qt::SolidPattern;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}

QPolygon ToQPolygon(std::span<const TPoint> points) {
  QPolygon polygon;
  polygon.reserve(qsizetype(points.size()));
  for (const TPoint& p : points) polygon << QPoint(p.x, p.y);
  return polygon;
}

// The box of a shape: right and bottom lie outside it.
QRect ShapeRect(const TRect& box) { return QRect(box.left, box.top, box.right - box.left - 1, box.bottom - box.top - 1); }

// Angle of a ray from the centre as the screen shows it (y up).
double RayAngle(double cx, double cy, TPoint p) { return std::atan2(cy - p.y, p.x - cx); }

// Counter-clockwise span from a to b in (0, 2 pi]; equal angles give the whole turn.
double CounterClockwiseSpan(double a, double b) {
  constexpr double kTurn = 2 * std::numbers::pi;
  double span = std::fmod(b - a, kTurn);
  if (span <= 0) span += kTurn;
  return span;
}

}  // namespace

TQtCanvas::TQtCanvas(QPaintDevice& device) : TCanvas(CapsOf(device)), image_(dynamic_cast<QImage*>(&device)) {
  painter_.begin(&device);
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

TQtCanvas::~TQtCanvas() { painter_.end(); }

bool TQtCanvas::Attivo() const { return painter_.isActive(); }

void TQtCanvas::PrepareShape(bool filled) {
  painter_.setCompositionMode(CompositionFor(Rop2()));
  painter_.setBackgroundMode(BkMode() == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
  painter_.setBackground(ToQColor(BkColor()));
  const TPenStyle style = DevicePenStyle();
  if (style == psClear) {
    painter_.setPen(Qt::NoPen);
  } else {
    const int width = DevicePenWidth();
    // Width 0 is Qt's one-pixel line, which like the original leaves out the last pixel.
    QPen pen(ToQColor(Pen().color), width == 1 ? 0 : width, Qt::SolidLine, width == 1 ? Qt::FlatCap : Qt::RoundCap,
             Qt::RoundJoin);
    if (style != psSolid) {
      QList<qreal> dashes = DashPixels(style);
      for (qreal& d : dashes) d /= width;
      pen.setDashPattern(dashes);
    }
    painter_.setPen(pen);
  }
  painter_.setBrush(filled ? QBrush(ToQColor(Brush().color), HatchFor(Brush().style)) : QBrush(Qt::NoBrush));
}

void TQtCanvas::DrawPolyline(std::span<const TPoint> points) {
  PrepareShape(false);
  if (points.size() == 1) {
    painter_.drawPoint(points[0].x, points[0].y);
    return;
  }
  painter_.drawPolyline(ToQPolygon(points));
}

void TQtCanvas::DrawPolygon(std::span<const TPoint> points) {
  PrepareShape(true);
  painter_.drawPolygon(ToQPolygon(points), Qt::OddEvenFill);
}

void TQtCanvas::DrawEllipse(const TRect& box) {
  PrepareShape(true);
  painter_.drawEllipse(ShapeRect(box));
}

// Drawn as a polyline of the ellipse's parametric points, so the end rays
// meet the curve exactly where the original platform's arc ends.
void TQtCanvas::DrawArc(const TRect& box, TPoint start, TPoint end) {
  PrepareShape(false);
  const QRectF r = ShapeRect(box);
  const double cx = r.center().x();
  const double cy = r.center().y();
  const double rx = r.width() / 2;
  const double ry = r.height() / 2;
  auto parametric = [&](double ray) { return std::atan2(rx * std::sin(ray), ry * std::cos(ray)); };
  const double t0 = parametric(RayAngle(cx, cy, start));
  const double span = CounterClockwiseSpan(t0, parametric(RayAngle(cx, cy, end)));
  // About one segment per two pixels of the longer radius' arc.
  const int n = std::clamp(int(std::ceil(span * std::max(rx, ry) / 2)), 4, 1440);
  QPolygonF polyline;
  for (int i = 0; i <= n; ++i) {
    const double t = t0 + span * i / n;
    polyline << QPointF(cx + rx * std::cos(t), cy - ry * std::sin(t));
  }
  painter_.drawPolyline(polyline);
}

void TQtCanvas::DrawRectangle(const TRect& box) {
  PrepareShape(true);
  painter_.drawRect(ShapeRect(box));
}

void TQtCanvas::DrawText(TPoint reference, std::string_view text) {
  const TTextMetrics m = MeasureText(text);
  const auto [dx, dy] = TextStartOffset(m);
  painter_.save();
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.setBackgroundMode(Qt::TransparentMode);
  painter_.translate(reference.x, reference.y);
  painter_.rotate(-Font().escapement / 10.0);  // Qt turns clockwise on the screen
  if (BkMode() == OPAQUE) painter_.fillRect(QRectF(dx, dy - m.ascent, m.width, m.ascent + m.descent), ToQColor(BkColor()));
  painter_.setFont(QtFontFor(Font(), DeviceFontHeight()));
  painter_.setPen(ToQColor(Font().color));
  painter_.drawText(QPointF(dx, dy), QtTextFor(Font(), text));
  painter_.restore();
}

TTextMetrics TQtCanvas::MeasureText(std::string_view text) { return QtTextMetrics(Font(), DeviceFontHeight(), text); }

TColor TQtCanvas::ReadPixel(TPoint p) {
  if (!image_ || !image_->valid(p.x, p.y)) return CLR_INVALID;
  const QRgb c = image_->pixel(p.x, p.y);
  return RGB(qRed(c), qGreen(c), qBlue(c));
}
