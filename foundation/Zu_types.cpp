/*
 * Scales, stores and searches plane points, singly or in a growable list. Item functions fix the
 * order of the doubles in the stored form, and the list's Write and Read put a count before its
 * points. Reading relies on the reader's sticky failure, so single results may be ignored until
 * the end.
 */
#include "foundation/Zu_types.h"

#include <new>
#include <string>
#include <utility>

#include "foundation/Zu_help.h"

namespace {

// Start value of the nearest-point search: a point farther than 1e5 units is
// never taken as near.
constexpr double kNearStart2 = 1e10;

}  // namespace

TPoint cPoint2D::ToTPoint(double s) const { return TPoint{RoundInt(x * s), RoundInt(y * s)}; }

void SwapPoints(cPoint2D& a, cPoint2D& b) { std::swap(a, b); }

cPoint2D* NewPointArray(std::int32_t n, const cPoint2D* source, double factor) {
  auto* block = static_cast<cPoint2D*>(zu_detail::AllocZeroed(n, sizeof(cPoint2D)));
  // The copy needs both a block and a source; without a source the points stay zero.
  if (block && source)
    for (std::int32_t i = 0; i < n; ++i) block[i] = source[i] * factor;
  return block;
}

void WriteItem(ZuWriter& w, const cPoint3D& p) {
  w.WriteDouble(p.x);
  w.WriteDouble(p.y);
  w.WriteDouble(p.z);
}

bool ReadItem(ZuReader& r, cPoint3D& p) {
  r.ReadDouble(p.x);
  r.ReadDouble(p.y);
  // The last result speaks for all three, since a failed x or y makes z fail too.
  return r.ReadDouble(p.z);
}

LPointR::LPointR(std::int32_t n) : pts_(n > 0 ? std::size_t(n) : 0) {}

LPointR::LPointR(const cPoint2D* points, std::int32_t n) {
  if (points && n > 0) pts_.assign(points, points + n);
}

// A return of 0 is unambiguous, because a successful append gives at least 1.
std::int32_t LPointR::Add(const cPoint2D& p) {
  try {
    pts_.push_back(p);
  } catch (const std::bad_alloc&) {
    MsgOk("Errore allocazione " + std::to_string(Count()), "");
    return 0;
  }
  return Count();
}

std::int32_t LPointR::Find(const cPoint2D& p, double t, std::int32_t start) const {
  const std::int32_t n = Count();
  if (t != 0) {
    std::int32_t best = -1;
    double bestD2 = kNearStart2;
    for (std::int32_t i = 0; i < n; ++i) {
      const double d2 = (Get(i) - p).Length2();
      if (d2 < bestD2) {
        bestD2 = d2;
        best = i;
      }
    }
    // Squares are compared, so no root is taken and the sign of t is irrelevant: t = 0.5 accepts a
    // squared distance of 0.16 against 0.25.
    return best >= 0 && bestD2 <= t * t ? best : -1;
  }
  const std::int32_t k = start < 0 ? 0 : start;
  const std::int32_t m = n - k;
  // Rounding up covers the middle point: 5 points take 3 rounds. With duplicates the result need
  // not be the lowest index: matches at k + 1 and n - 1 return n - 1, met in the first round. A
  // start past the end gives no rounds.
  for (std::int32_t j = 0; j < (m + 1) / 2; ++j) {
    if (Get(k + j).Coincide(p)) return k + j;
    if (Get(n - 1 - j).Coincide(p)) return n - 1 - j;
  }
  return -1;
}

cPoint2D LPointR::MinCorner(std::int32_t start) const {
  cPoint2D m(kFarAway, kFarAway);
  for (std::int32_t i = start < 0 ? 0 : start; i < Count(); ++i) m = m.Min(Get(i));
  return m;
}

cPoint2D LPointR::MaxCorner(std::int32_t start) const {
  cPoint2D m(-kFarAway, -kFarAway);
  for (std::int32_t i = start < 0 ? 0 : start; i < Count(); ++i) m = m.Max(Get(i));
  return m;
}

double LPointR::MinX(std::int32_t start) const { return MinCorner(start).x; }

double LPointR::MaxX(std::int32_t start) const { return MaxCorner(start).x; }

void LPointR::Write(ZuWriter& w) const {
  w.WriteInt32(Count());
  for (const cPoint2D& p : pts_) WriteItem(w, p);
}

bool LPointR::Read(ZuReader& r, std::int32_t maxCount) {
  // Emptied first, so that every failure below leaves an empty list; the points are swapped in
  // only when all were read.
  Clear();
  std::int32_t n = 0;
  if (!r.ReadCount(n, StoredSize(std::type_identity<cPoint2D>{}), maxCount)) return false;
  std::vector<cPoint2D> fresh(static_cast<std::size_t>(n));
  for (cPoint2D& p : fresh) ReadItem(r, p);
  if (!r.Ok()) return false;
  pts_.swap(fresh);
  return true;
}
