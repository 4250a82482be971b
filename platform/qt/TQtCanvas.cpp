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
    case R2_MASKPEN: return QPainter::RasterOp_SourceAndDestination;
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

// The box whose outline, stroked centred by a pen `width` pixels wide, stays
// on the pixels of `box`: the inside-frame pen's shape.
QRectF InsideFrameRect(const TRect& box, int width) {
  const double half = width / 2.0;
  return QRectF(box.left + half, box.top + half, std::max(box.right - box.left - width, 0),
                std::max(box.bottom - box.top - width, 0));
}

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

TQtCanvas::TQtCanvas(QPaintDevice& device)
    : TCanvas(CapsOf(device)), image_(dynamic_cast<QImage*>(&device)), printer_(dynamic_cast<QPrinter*>(&device) != nullptr) {
  painter_.begin(&device);
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

TQtCanvas::TQtCanvas(QPaintDevice& device, const TDeviceCaps& caps) : TCanvas(caps), image_(nullptr), printer_(true) {
  painter_.begin(&device);
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

TQtCanvas::~TQtCanvas() { painter_.end(); }

bool TQtCanvas::InsideFrame() const { return DevicePenStyle() == psInsideFrame && DevicePenWidth() > 1; }

// The background shows only in the gaps of a dashed pen and between the
// lines of a hatched brush. Qt's opaque mode is set only then: it also draws
// an ellipse in an even-sized box a pixel short at the right and bottom.
void TQtCanvas::SetBackgroundMode(bool filled) {
  const TPenStyle style = DevicePenStyle();
  const bool dashed = style != psSolid && style != psClear && style != psInsideFrame;
  const bool hatched = filled && Brush().style != bsSolid && Brush().style != bsClear;
  painter_.setBackgroundMode(BkMode() == OPAQUE && (dashed || hatched) ? Qt::OpaqueMode
                                                                       : Qt::TransparentMode);
}

bool TQtCanvas::Attivo() const { return painter_.isActive(); }

void TQtCanvas::PrepareShape(bool filled) {
  coloreTesto_.reset();
  painter_.setCompositionMode(printer_ ? QPainter::CompositionMode_SourceOver : CompositionFor(Rop2()));
  SetBackgroundMode(filled);
  painter_.setBackground(ToQColor(BkColor()));
  const TPenStyle style = DevicePenStyle();
  if (style == psClear) {
    painter_.setPen(Qt::NoPen);
  } else {
    const int width = DevicePenWidth();
    // Width 0 is Qt's one-pixel line, which like the original leaves out the last pixel.
    QPen pen(ToQColor(Pen().color), width == 1 ? 0 : width, Qt::SolidLine, width == 1 ? Qt::FlatCap : Qt::RoundCap,
             Qt::RoundJoin);
    if (style != psSolid && style != psInsideFrame) {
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
  if (InsideFrame())
    painter_.drawEllipse(InsideFrameRect(box, DevicePenWidth()));
  else
    painter_.drawEllipse(ShapeRect(box));
}

// Drawn as a polyline of the ellipse's parametric points, so the end rays
// meet the curve exactly where the original platform's arc ends.
void TQtCanvas::DrawArc(const TRect& box, TPoint start, TPoint end) {
  PrepareShape(false);
  const QRectF r = ShapeRect(box);
  // Through the pixels' centres, so that the extremes light the same pixels
  // as the outline of an ellipse in the same box.
  const double cx = r.center().x() + 0.5;
  const double cy = r.center().y() + 0.5;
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
  if (InsideFrame())
    painter_.drawRect(InsideFrameRect(box, DevicePenWidth()));
  else
    painter_.drawRect(ShapeRect(box));
}

const TQtCanvas::Carattere& TQtCanvas::CarattereCorrente() {
  const int height = DeviceFontHeight();
  if (!carattere_ || !(carattere_->font == Font()) || carattere_->height != height) {
    const QFont qfont = QtFontFor(Font(), height);
    carattere_ = Carattere{Font(), height, qfont, QFontMetrics(qfont)};
    testo_.reset();
    painter_.setFont(qfont);
  }
  return *carattere_;
}

TQtCanvas::TestoMisurato& TQtCanvas::Testo(std::string_view text) {
  const Carattere& c = CarattereCorrente();
  if (!testo_ || testo_->text != text) testo_ = TestoMisurato{std::string(text), QtTextFor(c.font, text), {}};
  return *testo_;
}

TTextMetrics TQtCanvas::Metriche(std::string_view text) {
  const Carattere& c = CarattereCorrente();
  TestoMisurato& t = Testo(text);
  if (!t.larghezza) t.larghezza = c.metrics.horizontalAdvance(t.qtext);
  return {*t.larghezza, c.metrics.ascent(), c.metrics.descent()};
}

void TQtCanvas::DrawText(TPoint reference, std::string_view text) {
  // The width is measured only where the text needs it: to be aligned right
  // or centred, or for its opaque background.
  const bool larghezza = (TextAlign() & TA_HORZ_MASK) != TA_LEFT || BkMode() == OPAQUE;
  const Carattere& c = CarattereCorrente();
  const TTextMetrics m = larghezza ? Metriche(text) : TTextMetrics{0, c.metrics.ascent(), c.metrics.descent()};
  const QString& qtext = Testo(text).qtext;
  const auto [dx, dy] = TextStartOffset(m);
  if (coloreTesto_ != Font().color) {
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.setPen(ToQColor(Font().color));
    coloreTesto_ = Font().color;
  }
  // Turned about the reference point; upright text needs no transform.
  const bool turned = Font().escapement != 0;
  if (turned) {
    painter_.save();
    painter_.translate(reference.x, reference.y);
    painter_.rotate(-Font().escapement / 10.0);  // Qt turns clockwise on the screen
  }
  const QPointF origin = turned ? QPointF(dx, dy) : QPointF(reference.x + dx, reference.y + dy);
  if (BkMode() == OPAQUE)
    painter_.fillRect(QRectF(origin.x(), origin.y() - m.ascent, m.width, m.ascent + m.descent),
                      ToQColor(BkColor()));
  painter_.drawText(origin, qtext);
  if (turned) painter_.restore();
}

TTextMetrics TQtCanvas::MeasureText(std::string_view text) { return Metriche(text); }

TColor TQtCanvas::ReadPixel(TPoint p) {
  if (!image_ || !image_->valid(p.x, p.y)) return CLR_INVALID;
  const QRgb c = image_->pixel(p.x, p.y);
  return RGB(qRed(c), qGreen(c), qBlue(c));
}
