#include "foundation/U_polilinea.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "foundation/U_libgeom.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_stream.h"
#include "foundation/Zu_utility.h"

namespace {

// NearestSegment snaps a projection this close to an end onto the end.
constexpr double kEndSnap = 1e-10;
// An end segment shorter than this has no direction for YAt to follow.
constexpr double kShortEnd = 1e-6;
// A direction with |u.x| at or below this is vertical: it gives no slope.
constexpr double kVertical = 1e-8;
// Subdivide leaves horizontal (vertical) segments whole when |u.y| (|u.x|) is below this.
constexpr double kAxisAligned = 1e-6;
// How far Intersections extends the cutting segment at each end, in model units.
constexpr double kExtension = 10000.0;
// Bounds the pieces of one segment so an absurdly small step cannot overflow
// the count; profiles are tens of metres cut into pieces of centimetres at least.
constexpr double kMaxPieces = 100000.0;

// Number of pieces Subdivide cuts a segment of length len and direction u into; 1 leaves it whole.
int PiecesFor(double len, const cPoint2D& u, double step, bool round, int minCount, int skipKind,
              double minPiece) {
  if (!(minCount > 0 || len >= step)) return 1;
  double ratio = len / step;
  ratio = ratio < kMaxPieces ? ratio : kMaxPieces;
  int k = round ? RoundToInt(ratio, 1) : static_cast<int>(std::ceil(ratio));
  if (skipKind == 1 && std::fabs(u.y) < kAxisAligned) return 1;
  if (skipKind == 2 && std::fabs(u.x) < kAxisAligned) return 1;
  if (minCount > 0 && k < minCount) {
    if (minPiece > 0.0 && len / minCount < minPiece) return 1;
    k = minCount;
  }
  return k;
}

struct Level {
  double y;
  int segment;
  double slope;
};

// The level along segment seg of direction u, reached from its point `from`.
Level AlongSegment(const cPoint2D& from, const cPoint2D& u, int seg, double x) {
  const double slope = u.y / u.x;
  return {from.y + (x - from.x) * slope, seg, slope};
}

}  // namespace

cPolilinea::cPolilinea(const cPoint2D* pts, int n) {
  if (pts && n > 0) points_.assign(pts, pts + n);
}

cPolilinea::cPolilinea(const cPolilinea& other) : points_(other.points_) {}

cPolilinea& cPolilinea::operator=(const cPolilinea& other) {
  points_ = other.points_;
  highlight_ = other.highlight_;
  return *this;
}

void cPolilinea::Clear() { std::vector<cPoint2D>().swap(points_); }

cPoint2D* cPolilinea::Points() { return points_.empty() ? nullptr : points_.data(); }

const cPoint2D* cPolilinea::Points() const { return points_.empty() ? nullptr : points_.data(); }

cSegmento cPolilinea::Segment(int i) const { return cSegmento(points_[i], points_[(i + 1) % Count()]); }

cPoint2D cPolilinea::SegmentDirection(int i) const {
  return cSegmento(points_[i], points_[i + 1]).Direction();
}

cPoint2D cPolilinea::MinCorner() const {
  cPoint2D lo(kFarAway, kFarAway);
  for (const cPoint2D& p : points_) lo = lo.Min(p);
  return lo;
}

cPoint2D cPolilinea::MaxCorner() const {
  cPoint2D hi(-kFarAway, -kFarAway);
  for (const cPoint2D& p : points_) hi = hi.Max(p);
  return hi;
}

cPoint2D cPolilinea::MinXPoint() const {
  if (points_.empty()) return cPoint2D();
  cPoint2D best = points_[0];
  for (const cPoint2D& p : points_)
    if (p.x < best.x) best = p;
  return best;
}

cPoint2D cPolilinea::MaxXPoint() const {
  if (points_.empty()) return cPoint2D();
  cPoint2D best = points_[0];
  for (const cPoint2D& p : points_)
    if (p.x > best.x) best = p;
  return best;
}

cPolilinea& cPolilinea::operator+=(const cPoint2D& v) {
  for (cPoint2D& p : points_) p += v;
  return *this;
}

int cPolilinea::Append(const cPoint2D& p) {
  points_.push_back(p);
  return Count();
}

int cPolilinea::Add(const cPoint2D& p, int increasing) {
  if (!points_.empty()) {
    if (Find(p) >= 0) return 0;
    if (increasing == 1 && RoundToInt(p.x * 1000.0, 1) < RoundToInt(Last().x * 1000.0, 1)) return 0;
  }
  return Append(p);
}

int cPolilinea::AddDistinct(const cPoint2D* pts, int n) {
  // Points are bucketed in square cells twice the coincidence distance wide:
  // two points that coincide lie in the same cell or in neighbouring ones,
  // whatever the rounding of the division. Where a coordinate is past the
  // cells' range its neighbours within that distance are the same double,
  // and the overflow cells hold them. A point that is not finite coincides
  // with nothing.
  const double lato = 2 * std::sqrt(kCoincideDistance2);
  constexpr double kCellaMassima = 4e18;
  using Cella = std::pair<std::int64_t, std::int64_t>;
  struct HashCella {
    std::size_t operator()(const Cella& c) const {
      return std::hash<std::int64_t>()(c.first) * 31 + std::hash<std::int64_t>()(c.second);
    }
  };
  auto indice = [&](double v) {
    const double c = std::floor(v / lato);
    return std::abs(c) < kCellaMassima ? std::int64_t(c) : std::int64_t(c > 0 ? kCellaMassima : -kCellaMassima);
  };
  std::unordered_map<Cella, std::vector<int>, HashCella> celle;
  auto cella = [&](const cPoint2D& q) { return Cella(indice(q.x), indice(q.y)); };
  auto registra = [&](int k) {
    if (std::isfinite(points_[k].x) && std::isfinite(points_[k].y)) celle[cella(points_[k])].push_back(k);
  };
  auto presente = [&](const cPoint2D& q) {
    const Cella c = cella(q);
    for (std::int64_t i = -1; i <= 1; ++i)
      for (std::int64_t j = -1; j <= 1; ++j) {
        const auto it = celle.find(Cella(c.first + i, c.second + j));
        if (it == celle.end()) continue;
        for (int k : it->second)
          if (points_[k].Coincide(q)) return true;
      }
    return false;
  };
  for (int k = 0; k < Count(); ++k) registra(k);
  for (int k = 0; k < n; ++k) {
    const cPoint2D& q = pts[k];
    if (std::isfinite(q.x) && std::isfinite(q.y) && presente(q)) continue;
    Append(q);
    registra(Count() - 1);
  }
  return Count();
}

int cPolilinea::Insert(int i, const cPoint2D& p) {
  if (i < 0 || i > Count()) return Count();
  points_.insert(points_.begin() + i, p);
  return Count();
}

int cPolilinea::Delete(int i) {
  if (i < 0 || i >= Count()) return Count();
  points_.erase(points_.begin() + i);
  if (points_.empty()) Clear();
  return Count();
}

int cPolilinea::InsertOnSegment(const cPoint2D& p, int* index, double tolerance, bool checkExisting) {
  if (index) *index = -1;
  if (checkExisting) {
    const int k = Find(p);
    if (k >= 0) {
      if (index) *index = k;
      return 0;
    }
  }
  const int s = NearestSegment(p);
  if (s < 0) return 0;
  const double d0 = (points_[s] - p).Length();
  const double d1 = (points_[s + 1] - p).Length();
  if (MinD(d0, d1) < tolerance) {
    if (index) *index = d0 < d1 ? s : (s + 1) % Count();
    return 0;
  }
  points_.insert(points_.begin() + s + 1, p);
  if (index) *index = s + 1;
  return Count();
}

void cPolilinea::ClipByLine(const cPoint2D& a, const cPoint2D& b, bool extend) {
  const LPointR crossings = Intersections(a, b, extend);
  for (const cPoint2D& q : crossings) InsertOnSegment(q, nullptr, 0.0, true);
  for (int i = Count() - 1; i >= 0; --i)
    if (SignedDistance(a, b, points_[i]) > 0.0) Delete(i);
}

void cPolilinea::Subdivide(double step, bool round, int minCount, int skipKind, double minPiece) {
  if (!(step > 0.0)) return;
  cPolilinea cut;
  for (int i = 0; i + 1 < Count(); ++i) {
    const cSegmento seg(points_[i], points_[i + 1]);
    const double len = seg.Length();
    const cPoint2D u = seg.Direction();
    cut.Add(points_[i]);
    const int k = PiecesFor(len, u, step, round, minCount, skipKind, minPiece);
    for (int j = 1; j < k; ++j) cut.Add(points_[i] + u * (j * (len / k)));
  }
  if (!points_.empty()) cut.Add(points_.back());
  // Only the points change: the highlight belongs to the polyline, not to its shape.
  points_.swap(cut.points_);
}

int cPolilinea::Find(const cPoint2D& p) const {
  const int n = Count();
  for (int k = 0; k < (n + 1) / 2; ++k) {
    if (points_[k].Coincide(p)) return k;
    if (points_[n - 1 - k].Coincide(p)) return n - 1 - k;
  }
  return -1;
}

int cPolilinea::FindNearest(const cPoint2D& p, double* distance) const {
  int best = -1;
  double bestDistance = kFarAway;
  for (int i = 0; i < Count(); ++i) {
    const double d = (points_[i] - p).Length();
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  if (distance) *distance = bestDistance;
  return best;
}

int cPolilinea::NearestSegment(const cPoint2D& p, double* distance, int* endIndex) const {
  if (endIndex) *endIndex = -1;
  double best = kFarAway;
  int result = -1;
  for (int i = 0; i + 1 < Count(); ++i) {
    const cPoint2D& p0 = points_[i];
    const cPoint2D& p1 = points_[i + 1];
    const double len = (p1 - p0).Length();
    if (len == 0.0) continue;  // only an exactly null segment has no frame
    const cPoint2D local = ToLocalFrame(p0, p1, p);
    double along = local.x;
    if (std::fabs(along) < kEndSnap) along = 0.0;
    if (std::fabs(along - len) < kEndSnap) along = len;
    if (along < 0.0 || along > len) continue;
    if (std::fabs(local.y) < best) {
      best = std::fabs(local.y);
      result = i;
      if (endIndex) *endIndex = (p0 - p).Length() < (p1 - p).Length() ? i : i + 1;
    }
  }
  if (distance) *distance = best;
  return result;
}

double cPolilinea::YAt(double x, int* segment, double* slope) const {
  const int n = Count();
  const auto give = [&](const Level& level) {
    if (segment) *segment = level.segment;
    if (slope) *slope = level.slope;
    return level.y;
  };
  if (n < 2) return give({kNoLevel, -1, 0.0});

  // A profile listed from right to left has its low-x end at its last segment.
  const bool rising = IsMonotonic(0, true);
  const int lowSeg = rising ? 0 : n - 2;
  const int highSeg = rising ? n - 2 : 0;
  const cPoint2D& lowEnd = rising ? points_.front() : points_.back();
  const cPoint2D& highEnd = rising ? points_.back() : points_.front();

  const cPoint2D m = MinXPoint();
  const bool left = x <= m.x;
  const cPoint2D uLow = SegmentDirection(lowSeg);
  if (left && std::fabs(uLow.x) > kVertical) return give(AlongSegment(m, uLow, lowSeg, x));

  const cPoint2D mx = MaxXPoint();
  const bool right = RoundToInt(x * 10000.0, 1) >= RoundToInt(mx.x * 10000.0, 1);
  if (right) {
    if ((points_[highSeg + 1] - points_[highSeg]).Length() < kShortEnd) {
      if (slope) *slope = 0.0;
      return points_[highSeg].y;
    }
    const cPoint2D uHigh = SegmentDirection(highSeg);
    if (std::fabs(uHigh.x) > kVertical) return give(AlongSegment(mx, uHigh, highSeg, x));
  }

  for (int i = 0; i + 1 < n; ++i) {
    const double x0 = points_[i].x, x1 = points_[i + 1].x;
    const bool spans = rising ? (x0 <= x && x < x1) : (x1 <= x && x < x0);
    if (spans) return give(AlongSegment(points_[i], SegmentDirection(i), i, x));
  }

  // Beyond an end whose end segment is vertical the ground goes on level from
  // the polyline's end point.
  if (left) return give({lowEnd.y, lowSeg, 0.0});
  if (right) return give({highEnd.y, highSeg, 0.0});
  return give({kNoLevel, -1, 0.0});
}

LPointR cPolilinea::Intersections(const cPoint2D& p1, const cPoint2D& p2, bool extend,
                                  Lista<int>* segments) const {
  cSegmento cutter(p1, p2);
  if (extend) cutter.Extend(kExtension, kExtension);
  LPointR found;
  for (int i = 0; i + 1 < Count(); ++i) {
    cPoint2D q;
    if (IntersectSegments(cutter.start, cutter.end, points_[i], points_[i + 1], q) != 3) continue;
    found.Add(q);
    if (segments) segments->Add(i);
  }
  return found;
}

bool cPolilinea::IsMonotonic(int axis, bool allowEqual) const {
  const auto key = [axis](const cPoint2D& p) { return RoundToInt((axis ? p.y : p.x) * 10000.0, 1); };
  for (int i = 1; i < Count(); ++i) {
    const int prev = key(points_[i - 1]), cur = key(points_[i]);
    if (allowEqual ? cur < prev : cur <= prev) return false;
  }
  return true;
}

int cPolilinea::Write(ZuWriter& w) const {
  w.WriteInt32(Count());
  for (const cPoint2D& p : points_) WriteItem(w, p);
  return 4 + 16 * Count();
}

int cPolilinea::Read(ZuReader& r) {
  const std::size_t before = r.Pos();
  std::int32_t n = 0;
  if (!r.ReadCount(n, StoredSize(std::type_identity<cPoint2D>{}))) return 0;
  // The points are two doubles each, x then y, as stored: copied in one piece
  // (a project holds a profile per phase, and a load reads them all).
  static_assert(std::is_trivially_copyable_v<cPoint2D> && sizeof(cPoint2D) == 16 && offsetof(cPoint2D, y) == 8);
  std::vector<cPoint2D> fresh(static_cast<std::size_t>(n));
  if (!r.ReadBytes(fresh.data(), fresh.size() * sizeof(cPoint2D))) return 0;
  points_.swap(fresh);
  return static_cast<int>(r.Pos() - before);
}

void cPolilinea::Draw(ZU_Dxf* ctx, double s, const TPen* pen, const TBrush* brush) const {
  if (points_.empty()) return;
  InstallPenBrush(ctx, pen, brush);
  SaveHighlightPen(ctx, highlight_);
  std::vector<cPoint2D> scaled(points_);
  for (cPoint2D& p : scaled) p *= s;
  ctx->PolylineR(scaled.data(), Count() - 1, 1.0);
  RestorePenBrush(ctx, 0, 1);
}

void cPolilinea::DrawVertices(ZU_Dxf* ctx, double s, double h, int circle, const TPen* pen,
                              const TBrush* brush) const {
  if (points_.empty()) return;
  InstallPenBrush(ctx, pen, brush);
  for (const cPoint2D& p : points_) {
    const TPoint c = p.ToTPoint(s);
    const int x1 = TruncInt(c.x - h), y1 = TruncInt(c.y + h), x2 = TruncInt(c.x + h), y2 = TruncInt(c.y - h);
    if (circle)
      ctx->Ellipse(x1, y1, x2, y2);
    else
      ctx->Rectangle(x1, y1, x2, y2);
  }
}
