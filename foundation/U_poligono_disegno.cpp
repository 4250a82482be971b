// Drawing of polygons through the drawing context: filled, outlined, and
// patterns and hatches clipped to the outline by its inside chords, so that
// concave outlines come out right.
#include <cmath>
#include <vector>

#include "foundation/U_poligono.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_utility.h"

namespace {

constexpr double kDegree = 0.017453292519943295;
// Half length of the line a hatch is measured across, model units.
constexpr double kHatchReach = 1000.0;

// The inside chords of the line p1 p2, between its first and last crossing,
// each moved by offset.
void DrawChords(ZU_Dxf* ctx, const cPoligono& pg, cPoint2D p1, cPoint2D p2, double s, cPoint2D offset) {
  cPoint2D first, last;
  if (pg.IntersectLine(p1, p2, &first, &last) < 2) return;
  for (const cSegmento& chord : pg.InsideChords(first, last, 1)) ctx->LineR(chord.start + offset, chord.end + offset, s);
}

// One pass of pattern lines from the origin along `move`, until beyond `limit`
// on that axis (up or right for a positive move, down or left otherwise).
void PatternPass(ZU_Dxf* ctx, const cPoligono& pg, double s, int n, cPoint2D origin, cPoint2D dir,
                 cPoint2D move, int axis, double limit, cPoint2D offset) {
  cPoint2D p = origin;
  const bool forward = move[axis] > 0;
  for (int i = 0; i <= n - 2; ++i) {
    if (i >= 1) DrawChords(ctx, pg, p, p + dir, s, offset);
    p += move;
    if (forward ? p[axis] > limit : p[axis] < limit) return;
  }
}

}  // namespace

void cPoligono::Draw(ZU_Dxf* ctx, double s, cPoint2D offset, const TPen* pen, const TBrush* brush) const {
  if (vertices_.empty()) return;
  if (cornerType_ != 0) {
    Expanded().Draw(ctx, s, offset, pen, brush);
    return;
  }
  InstallPenBrush(ctx, pen, brush);
  SaveHighlightPen(ctx, highlight_);
  std::vector<cPoint2D> device(vertices_);
  for (cPoint2D& p : device) p = p * s + offset;
  ctx->PolygonR(device.data(), int(device.size()), 1.0);
  RestorePenBrush(ctx, 0, 1);
}

void cPoligono::DrawScaled(ZU_Dxf* ctx, double sx, double sy, cPoint2D offset, const TPen* pen,
                           const TBrush* brush) const {
  if (vertices_.empty()) return;
  InstallPenBrush(ctx, pen, brush);
  std::vector<cPoint2D> device(vertices_);
  for (cPoint2D& p : device) p = cPoint2D(p.x * sx, p.y * sy) + offset;
  ctx->PolygonR(device.data(), int(device.size()), 1.0);
}

void cPoligono::DrawOutline(ZU_Dxf* ctx, double s) const {
  if (vertices_.size() > 1) ctx->PolylineR(vertices_.data(), int(vertices_.size()) - 1, s);
}

void cPoligono::DrawPattern(ZU_Dxf* ctx, double s, int kind, int n, cPoint2D origin, const TPen* pen,
                            cPoint2D offset) const {
  if (vertices_.empty()) return;
  InstallPenBrush(ctx, pen, nullptr);
  cPoint2D low, high;
  const cPoint2D step = Extent(&low, &high) / (n / 2.0 - 1);
  if (kind == 1 || kind == 3) {
    PatternPass(ctx, *this, s, n, origin, {1, 0}, {0, step.y}, 1, high.y, offset);
    PatternPass(ctx, *this, s, n, origin, {1, 0}, {0, -step.y}, 1, low.y, offset);
  }
  if (kind == 2 || kind == 3) {
    PatternPass(ctx, *this, s, n, origin, {0, 1}, {step.x, 0}, 0, high.x, offset);
    PatternPass(ctx, *this, s, n, origin, {0, 1}, {-step.x, 0}, 0, low.x, offset);
  }
}

void cPoligono::DrawHatch(ZU_Dxf* ctx, double s, double a, const double* spacing, const int* count,
                          double b) const {
  if (vertices_.empty()) return;
  const double theta = (a + b) * kDegree;
  const cPoint2D d(kHatchReach * std::cos(theta), kHatchReach * std::sin(theta));
  double nearest = 0, farthest = 0;
  const int m = NearestVertexToLine(d, d * -1.0, &nearest);
  FarthestVertexFromLine(d, d * -1.0, &farthest);
  const double width = std::fabs(nearest) + std::fabs(farthest);
  int lines = 0;
  if (count)
    lines = *count;
  else if (spacing && *spacing != 0.0)
    lines = RoundToInt(width / *spacing, 1.0);
  if (lines <= 0) return;
  const double phi = (a + b - 90) * kDegree;
  const cPoint2D move = cPoint2D(std::cos(phi), std::sin(phi)) * (width / lines);
  cPoint2D p = vertices_[std::size_t(m)];
  for (int i = 0; i < lines; ++i) {
    DrawChords(ctx, *this, p + d, p - d, s, cPoint2D());
    p += move;
  }
}
