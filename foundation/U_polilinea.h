#pragma once
// An open polyline of plane points: the ground and excavation profiles, and
// outlines to be stroked. It is not closed (see the polygon for that): segment i
// runs from point i to point i + 1, and a profile is read as a function of x
// (YAt) continued beyond its ends along its end segments.
//
// Indexes are not checked unless said: passing one outside the polyline, or
// asking an empty polyline for its points, is the caller's error.

#include <vector>

#include "foundation/U_liste.h"
#include "foundation/U_segmento.h"
#include "foundation/Zu_types.h"
#include "platform/Tgdi.h"

class ZU_Dxf;
class ZuReader;
class ZuWriter;

class cPolilinea {
 public:
  // Ordinate given by YAt where the polyline has none (fewer than two points,
  // or no segment spans the abscissa): the unset level.
  static constexpr double kNoLevel = -1e20;

  cPolilinea() = default;
  cPolilinea(const cPoint2D* pts, int n);
  // The copy starts not highlighted; an assignment takes the source's flag.
  cPolilinea(const cPolilinea& other);
  cPolilinea& operator=(const cPolilinea& other);

  void Clear();
  int Count() const { return static_cast<int>(points_.size()); }
  // Address of the first point; null when empty.
  cPoint2D* Points();
  const cPoint2D* Points() const;
  cPoint2D& Get(int i) { return points_[i]; }
  const cPoint2D& Get(int i) const { return points_[i]; }
  cPoint2D& Last() { return points_.back(); }
  const cPoint2D& Last() const { return points_.back(); }
  // From point i to point (i + 1) mod Count.
  cSegmento Segment(int i) const;
  // Unit direction of point i + 1 minus point i; (0, 0) when they are equal.
  cPoint2D SegmentDirection(int i) const;
  // Component-wise extremes; (1e20, 1e20) and (-1e20, -1e20) when empty.
  cPoint2D MinCorner() const;
  cPoint2D MaxCorner() const;
  // The first point of smallest (largest) x; (0, 0) when empty.
  cPoint2D MinXPoint() const;
  cPoint2D MaxXPoint() const;
  // Translates every point.
  cPolilinea& operator+=(const cPoint2D& v);

  bool Highlighted() const { return highlight_; }
  void SetHighlighted(bool on) { highlight_ = on; }

  // Appends without any test; returns the new count.
  int Append(const cPoint2D& p);
  // Appends unless p coincides with a point of the polyline or, with
  // `increasing` exactly 1, its x is below the last point's at a thousandth.
  // Returns the new count, or 0 when refused.
  int Add(const cPoint2D& p, int increasing = 0);
  // Add(p) for each of the n points in turn: a point that coincides with one
  // of the polyline, those of this batch already added included, is left
  // out. In time linear in the points (Add searches the whole line each
  // time). Returns the new count.
  int AddDistinct(const cPoint2D* pts, int n);
  // Inserts p before position i (0 .. Count); returns the new count. An index
  // outside that range inserts nothing.
  int Insert(int i, const cPoint2D& p);
  // Removes point i; returns the new count. An index outside the polyline
  // removes nothing.
  int Delete(int i);
  // Inserts p into the segment nearest to it (see NearestSegment). Refused
  // (result 0) when, with `checkExisting`, p coincides with a point, when no
  // segment takes p, or when an end of that segment is closer than a positive
  // `tolerance` (that vertex stands for p). `index` receives the inserted
  // position, or the vertex standing for p, or -1. Returns the new count.
  int InsertOnSegment(const cPoint2D& p, int* index = nullptr, double tolerance = 0.0,
                      bool checkExisting = false);
  // Cuts the polyline where it crosses the segment a b (extended by 10000 with
  // `extend`) and drops the points strictly on the left of a -> b.
  void ClipByLine(const cPoint2D& a, const cPoint2D& b, bool extend);
  // Cuts every segment into equal pieces no longer than `step` (rounded to the
  // nearest count with `round`). `minCount` > 0 forces at least that many
  // pieces, unless a positive `minPiece` would be undercut. Skip kind 1 leaves
  // horizontal segments whole, kind 2 vertical ones. Coincident points are
  // dropped. A step of 0 or less changes nothing.
  void Subdivide(double step, bool round, int minCount = 0, int skipKind = 0, double minPiece = 0.0);

  // Index of a point coinciding with p, searched from both ends; -1 when none.
  int Find(const cPoint2D& p) const;
  // Index of the nearest point (the first of equals); -1 when empty.
  int FindNearest(const cPoint2D& p, double* distance = nullptr) const;
  // Index of the segment nearest to p across, among those onto which p
  // projects; -1 when none (distance then 1e20). `endIndex` receives the
  // segment's end nearer to p, ties going to the later end.
  int NearestSegment(const cPoint2D& p, double* distance = nullptr, int* endIndex = nullptr) const;
  // Ordinate at x. Beyond its ends the polyline continues along its end
  // segments, or level from its end point where the end segment is vertical;
  // at a vertical step the segment starting at the step gives the value.
  // kNoLevel (segment -1, slope 0) with fewer than two points or when no
  // segment spans x.
  double YAt(double x, int* segment = nullptr, double* slope = nullptr) const;
  // Crossing points of the segment p1 p2 (extended by 10000 at both ends with
  // `extend`) with the polyline's segments, in segment order; `segments`
  // receives the index of each. A crossing at an inner vertex is listed twice.
  LPointR Intersections(const cPoint2D& p1, const cPoint2D& p2, bool extend,
                        Lista<int>* segments = nullptr) const;
  // Whether x (axis 0) or y (axis nonzero), compared at a ten-thousandth,
  // never decreases (allowEqual) or always increases.
  bool IsMonotonic(int axis, bool allowEqual) const;

  // Strokes the points times s as one open polyline, in red when
  // highlighted. A given pen or brush first becomes the canvas's and stays.
  void Draw(ZU_Dxf* ctx, double s, const TPen* pen = nullptr, const TBrush* brush = nullptr) const;
  // Marks every point with a square (circle nonzero: a circle) of half side h
  // device units around its device point at scale s. A given pen or brush
  // first becomes the canvas's and stays.
  void DrawVertices(ZU_Dxf* ctx, double s, double h, int circle, const TPen* pen = nullptr,
                    const TBrush* brush = nullptr) const;

  // Binary form: int32 count, then the points as pairs of doubles. The
  // highlight flag is not stored. Returns the bytes written.
  int Write(ZuWriter& w) const;
  // Returns the bytes read, or 0 when the data does not hold a whole polyline;
  // the polyline is then left as it was.
  int Read(ZuReader& r);

  friend bool operator==(const cPolilinea&, const cPolilinea&) = default;

 private:
  std::vector<cPoint2D> points_;
  bool highlight_ = false;
};
