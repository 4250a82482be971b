// Drawing of polygons through the drawing context: filled, outlined, and
// patterns and hatches clipped to the outline by its inside chords, so that
// concave outlines come out right.
#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/U_poligono.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_utility.h"

namespace {

constexpr double kDegree = 0.017453292519943295;
// Half length of the line a hatch is measured across, model units.
constexpr double kHatchReach = 1000.0;
// Offsets and positions along a hatch line closer than this are the same,
// as the crossings of a chord are (model units).
constexpr double kHatchTolerance = 1e-5;
// The most lines one hatch draws. The views hatch the ground's band a few
// hundred lines deep whatever its size (its spacing follows the model's
// width); only a stored coordinate far past any window's range asks for
// more, up to the int32 edge, which no memory holds.
constexpr int kMaxHatchLines = 100000;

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


// Where the outline meets hatch line `line`, at position t = u . p along it:
// a crossing (an edge owns the line at its lower end only, so a vertex the
// outline passes through is crossed once and one it touches twice or not at
// all), a vertex lying on the line, or an edge lying along it up to t2.
struct HatchEvent {
  enum Kind { Crossing, Vertex, Edge };
  int line;
  Kind kind;
  double t;
  double t2 = 0;
};

// Line i of the hatch lies at offset c0 - i step across the direction u.
std::vector<HatchEvent> HatchEvents(const std::vector<cPoint2D>& v, cPoint2D u, double c0, double step, int lines) {
  const cPoint2D n(-u.y, u.x);
  std::vector<HatchEvent> events;
  const std::size_t count = v.size();
  for (std::size_t j = 0; j < count; ++j) {
    const cPoint2D& p = v[j];
    const cPoint2D& q = v[(j + 1) % count];
    const double cp = n.Dot(p), cq = n.Dot(q);
    const int first = std::max(0, int(std::ceil((c0 - std::max(cp, cq) - kHatchTolerance) / step)));
    const int last = std::min(lines - 1, int(std::floor((c0 - std::min(cp, cq) + kHatchTolerance) / step)));
    for (int i = first; i <= last; ++i) {
      const double c = c0 - i * step;
      if (std::fabs(cq - cp) < kHatchTolerance) {
        events.push_back({i, HatchEvent::Edge, std::min(u.Dot(p), u.Dot(q)), std::max(u.Dot(p), u.Dot(q))});
        continue;
      }
      if (std::fabs(c - cp) < kHatchTolerance) events.push_back({i, HatchEvent::Vertex, u.Dot(p)});
      if (cp < cq ? (c >= cp && c < cq) : (c >= cq && c < cp))
        events.push_back({i, HatchEvent::Crossing, u.Dot(p + (q - p) * ((c - cp) / (cq - cp)))});
    }
  }
  std::stable_sort(events.begin(), events.end(), [](const HatchEvent& a, const HatchEvent& b) { return a.line < b.line; });
  return events;
}

// Inside (or on the outline) at t along a line, from the line's events.
bool InsideAt(const HatchEvent* from, const HatchEvent* to, double t) {
  int beyond = 0;
  for (const HatchEvent* e = from; e != to; ++e) {
    if (e->kind == HatchEvent::Edge && t >= e->t && t <= e->t2) return true;
    if (e->kind == HatchEvent::Crossing && e->t > t) ++beyond;
  }
  return beyond % 2 == 1;
}

// The chords of every hatch line, found in one pass over the edges, drawn
// line by line from the end a line through p + d meets first towards p - d,
// split wherever the outline meets the line, as its inside chords are.
void DrawHatchLines(ZU_Dxf* ctx, const std::vector<cPoint2D>& v, double s, cPoint2D p, cPoint2D u, double step,
                    int lines) {
  const std::vector<HatchEvent> events = HatchEvents(v, u, cPoint2D(-u.y, u.x).Dot(p), step, lines);
  for (std::size_t a = 0; a < events.size();) {
    std::size_t b = a;
    while (b < events.size() && events[b].line == events[a].line) ++b;
    std::vector<double> points;
    for (std::size_t k = a; k < b; ++k) {
      points.push_back(events[k].t);
      if (events[k].kind == HatchEvent::Edge) points.push_back(events[k].t2);
    }
    std::sort(points.begin(), points.end(), std::greater<>());
    points.erase(std::unique(points.begin(), points.end(), [](double x, double y) { return std::fabs(x - y) < kHatchTolerance; }),
                points.end());
    const cPoint2D base = p + cPoint2D(u.y, -u.x) * (events[a].line * step);
    const cPoint2D origin = base - u * u.Dot(base);
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
      if (InsideAt(&events[a], events.data() + b, (points[k] + points[k + 1]) / 2))
        ctx->LineR(origin + u * points[k], origin + u * points[k + 1], s);
    a = b;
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
  // Vertices no line can be measured from (a stored value not finite): no
  // vertex is nearest, nothing to hatch.
  if (m < 0 || !std::isfinite(width)) return;
  int lines = 0;
  if (count)
    lines = *count;
  else if (spacing && *spacing != 0.0)
    lines = RoundToInt(width / *spacing, 1.0);
  lines = std::min(lines, kMaxHatchLines);
  if (lines <= 0) return;
  const cPoint2D u(std::cos(theta), std::sin(theta));
  DrawHatchLines(ctx, vertices_, s, vertices_[std::size_t(m)], u, width / lines, lines);
}
