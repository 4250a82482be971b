#pragma once
// The plane point, the growable point list and the triple of doubles: plain
// values, the ground of all the geometry.

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "foundation/U_liste.h"
#include "foundation/Zu_stream.h"
#include "foundation/Zu_utility.h"
#include "platform/Ttypes.h"

// Two points closer than this squared distance (a distance of 1e-8 model
// units) are the same point.
inline constexpr double kCoincideDistance2 = 1e-16;

// A point or vector of the plane, in model units (metres unless the caller says
// otherwise). Stored as 16 bytes: x then y, IEEE doubles.
struct cPoint2D {
  double x = 0;
  double y = 0;

  constexpr cPoint2D() = default;
  constexpr cPoint2D(double px, double py) : x(px), y(py) {}
  constexpr explicit cPoint2D(double v) : x(v), y(v) {}
  // Device positions.
  template <std::integral I>
  constexpr cPoint2D(I px, I py) : x(double(px)), y(double(py)) {}

  void Set(double v) { x = y = v; }
  // 0 gives x, any other index y.
  double& operator[](int i) { return i == 0 ? x : y; }
  double operator[](int i) const { return i == 0 ? x : y; }

  cPoint2D& operator+=(const cPoint2D& b) { x += b.x; y += b.y; return *this; }
  cPoint2D& operator-=(const cPoint2D& b) { x -= b.x; y -= b.y; return *this; }
  cPoint2D& operator*=(double s) { x *= s; y *= s; return *this; }
  // s = 0 gives non-finite coordinates.
  cPoint2D& operator/=(double s) { x /= s; y /= s; return *this; }

  friend cPoint2D operator+(cPoint2D a, const cPoint2D& b) { return a += b; }
  friend cPoint2D operator-(cPoint2D a, const cPoint2D& b) { return a -= b; }
  friend cPoint2D operator*(cPoint2D a, double s) { return a *= s; }
  friend cPoint2D operator/(cPoint2D a, double s) { return a /= s; }
  // Exact comparison; use Coincide for "the same point".
  friend bool operator==(const cPoint2D&, const cPoint2D&) = default;

  cPoint2D MidPoint(const cPoint2D& b) const { return {(x + b.x) / 2, (y + b.y) / 2}; }
  double Dot(const cPoint2D& b) const { return x * b.x + y * b.y; }
  // z of the cross product: positive when b turns counter-clockwise from this.
  double Cross(const cPoint2D& b) const { return x * b.y - y * b.x; }
  double Length() const { return std::sqrt(Length2()); }
  double Length2() const { return x * x + y * y; }
  // The zero vector gives non-finite coordinates: test the length first.
  cPoint2D Unit() const { return *this / Length(); }
  // The unit normal on the right-hand side of this direction, (y, -x) / length.
  cPoint2D Normal() const { return cPoint2D(y, -x) / Length(); }
  bool Coincide(const cPoint2D& b) const { return (*this - b).Length2() < kCoincideDistance2; }
  cPoint2D Min(const cPoint2D& b) const { return {MinD(x, b.x), MinD(y, b.y)}; }
  cPoint2D Max(const cPoint2D& b) const { return {MaxD(x, b.x), MaxD(y, b.y)}; }
  // Device point at s device units per model unit, each coordinate rounded
  // half up (floor(v s + 0.5)) and saturated to the int32 range.
  TPoint ToTPoint(double s) const;
};

void SwapPoints(cPoint2D& a, cPoint2D& b);

// A zero-filled heap array of n points (release with FreeBlock); with a source,
// a copy of its first n points each multiplied by `factor`. Null for n <= 0.
cPoint2D* NewPointArray(std::int32_t n, const cPoint2D* source = nullptr, double factor = 1.0);

// Inline: profiles and diagrams are read and written point by point.
inline void WriteItem(ZuWriter& w, const cPoint2D& p) {
  w.WriteDouble(p.x);
  w.WriteDouble(p.y);
}
inline bool ReadItem(ZuReader& r, cPoint2D& p) {
  double xy[2];
  const bool ok = r.ReadDoubles(xy, 2);
  p = cPoint2D(xy[0], xy[1]);
  return ok;
}
constexpr std::size_t StoredSize(std::type_identity<cPoint2D>) { return 16; }

// A triple of doubles: a point in space, or three numbers that travel together
// (the second moments of an area). Stored as 24 bytes: x, y, z.
struct cPoint3D {
  double x = 0;
  double y = 0;
  double z = 0;

  constexpr cPoint3D() = default;
  constexpr cPoint3D(double px, double py, double pz) : x(px), y(py), z(pz) {}
  constexpr explicit cPoint3D(double v) : x(v), y(v), z(v) {}

  void Set(double px, double py, double pz) { x = px; y = py; z = pz; }
  // 0 gives x, 1 y, any other index z.
  double& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
  double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }

  cPoint3D& operator+=(const cPoint3D& b) { x += b.x; y += b.y; z += b.z; return *this; }
  cPoint3D& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
  // s = 0 gives non-finite coordinates.
  cPoint3D& operator/=(double s) { x /= s; y /= s; z /= s; return *this; }
  friend cPoint3D operator+(cPoint3D a, const cPoint3D& b) { return a += b; }
  friend cPoint3D operator-(const cPoint3D& a, const cPoint3D& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend cPoint3D operator*(cPoint3D a, double s) { return a *= s; }
  friend bool operator==(const cPoint3D&, const cPoint3D&) = default;

  double Dot(const cPoint3D& b) const { return x * b.x + y * b.y + z * b.z; }
  double Length() const { return std::sqrt(Dot(*this)); }
};

void WriteItem(ZuWriter& w, const cPoint3D& p);
bool ReadItem(ZuReader& r, cPoint3D& p);
constexpr std::size_t StoredSize(std::type_identity<cPoint3D>) { return 24; }

// An owned, growable sequence of plane points (a stability circle's points, a
// result diagram). Copies are independent. Binary form: int32 count, then the
// points at 16 bytes each. Get and Last check nothing.
class LPointR {
 public:
  LPointR() = default;
  // n points at the origin (none for n <= 0).
  explicit LPointR(std::int32_t n);
  // A copy of the first n points of `points`.
  LPointR(const cPoint2D* points, std::int32_t n);

  std::int32_t Count() const { return static_cast<std::int32_t>(pts_.size()); }
  bool IsEmpty() const { return pts_.empty(); }
  cPoint2D& Get(std::int32_t i) { return pts_[std::size_t(i)]; }
  const cPoint2D& Get(std::int32_t i) const { return pts_[std::size_t(i)]; }
  cPoint2D& operator[](std::int32_t i) { return Get(i); }
  const cPoint2D& operator[](std::int32_t i) const { return Get(i); }
  cPoint2D& Last() { return pts_.back(); }
  const cPoint2D& Last() const { return pts_.back(); }
  auto begin() const { return pts_.begin(); }
  auto end() const { return pts_.end(); }

  void Clear() { std::vector<cPoint2D>().swap(pts_); }
  // Appends a copy; returns the new count, or 0 when memory ran out (the user
  // is told, and nothing is added).
  std::int32_t Add(const cPoint2D& p);
  std::int32_t AddXY(double x, double y) { return Add(cPoint2D(x, y)); }

  // With t != 0: the index of the point nearest to p (the first of equally
  // near ones) when it lies within distance t, else -1; `start` is not used.
  // With t == 0: a point that coincides with p, searched among the indices
  // start .. Count() - 1 from both ends at once; -1 when none.
  std::int32_t Find(const cPoint2D& p, double t, std::int32_t start = 0) const;

  // Extremes of the points from index `start` on. An empty range gives the
  // start values: (1e20, 1e20) for minima, (-1e20, -1e20) for maxima.
  cPoint2D MinCorner(std::int32_t start = 0) const;
  cPoint2D MaxCorner(std::int32_t start = 0) const;
  double MinX(std::int32_t start = 0) const;
  double MaxX(std::int32_t start = 0) const;

  void Write(ZuWriter& w) const;
  // Reads the binary form, refusing a count whose points are not all there or
  // that passes maxCount; on failure the list is left empty and false returned.
  bool Read(ZuReader& r, std::int32_t maxCount = kListaMaxItems);

  friend bool operator==(const LPointR&, const LPointR&) = default;

 private:
  std::vector<cPoint2D> pts_;
};
