#pragma once
// Hit-test shapes for the mouse: a polygon region over a borrowed point array
// and a rectangle in model units that may turn about its top-left corner.
// Model coordinates have y growing upwards.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/Zu_stream.h"
#include "foundation/Zu_types.h"

class TCanvas;
class ZU_Dxf;

// A polygon region for point-in-polygon tests. It borrows the caller's vertex
// array (not copied, not freed): the array must outlive the region. Not a
// polygon type: it has no editing and no measures.
class TZURegionR {
 public:
  TZURegionR(const cPoint2D* points, int n);

  // 1 when the outline is convex and counter-clockwise: no vertex lies on the
  // right of any edge whose ends are distinct. A clockwise outline, and one
  // without any edge of non-zero length, answer 0.
  int IsConvex() const;

  // 1 inside, 0 outside. A point on the boundary sets *onEdge (when given) to 1
  // and answers onEdgeAnswer != 0; *onEdge is set to 0 first.
  int Contains(double x, double y, int onEdgeAnswer, int* onEdge = nullptr) const;

  int Convex = 0;
  int Count = 0;
  double MaxX = -kFarAway;
  double MinX = kFarAway;
  double MaxY = -kFarAway;
  double MinY = kFarAway;
  const cPoint2D* Points = nullptr;

 private:
  enum class Where { Outside, Inside, OnEdge };
  struct Chord {
    std::vector<cPoint2D> crossings;  // sorted along the chord
    bool byX = true;                  // sorted by x, else by y
  };
  bool OutsideBox(double x, double y) const;
  Where ContainsConvex(const cPoint2D& p) const;
  Where ContainsGeneral(const cPoint2D& p) const;
  bool OnBoundary(const cPoint2D& p) const;
  // A chord through p, turned in steps of pi/100 until it meets the outline
  // an even number of times and passes no vertex. No crossings when it misses
  // the outline; nullopt when no direction of half a turn qualifies.
  std::optional<Chord> FindChord(const cPoint2D& p) const;
  std::vector<cPoint2D> ChordCrossings(const cPoint2D& a, const cPoint2D& b) const;
  // Crossing-number test with half-open edges, for points the chord search
  // cannot settle; the boundary has been ruled out before.
  Where EvenOddTest(const cPoint2D& p) const;
};

// A rectangle in model units, Left <= Right and Bottom <= Top, turned by Angle
// whole degrees counter-clockwise about its top-left corner. The frame of every
// caption, text and picture placed on a page or view.
class TZURect {
 public:
  // Size of the stored form inside the caption records.
  static constexpr std::size_t kStoredSize = 72;

  TZURect() = default;
  TZURect(double x1, double y1, double x2, double y2);

  // Corners from any two opposite points; Angle becomes 0.
  void Init(double x1, double y1, double x2, double y2);
  // Corners from any two opposite points; Angle unchanged.
  void Set(double x1, double y1, double x2, double y2);
  void Offset(const cPoint2D& d);
  void Offset(double dx, double dy);

  double Width() const { return Right - Left; }
  double Height() const { return Top - Bottom; }
  cPoint2D TopLeft() const { return cPoint2D(Left, Top); }
  cPoint2D BottomRight() const { return cPoint2D(Right, Bottom); }

  // (Left, Top), (Left, Bottom), (Right, Bottom), (Right, Top), turned about
  // the top-left corner by Angle.
  void GetCorners(cPoint2D corners[4]) const;

  // 1 when the point lies in the (turned) rectangle, boundary included.
  int Contains(double x, double y) const;
  int Contains(int x, int y) const;

  // The outline at s device units per model unit: a closed polygon of the
  // turned corners, or the rectangle when Angle is 0. Straight on a canvas
  // (never into a DXF file), or through the context; clearBrush nonzero
  // leaves it unfilled and puts the brush style back afterwards.
  void DrawOnCanvas(TCanvas* canvas, double s) const;
  void Draw(ZU_Dxf* ctx, double s, int clearBrush) const;

  // 72 bytes: four doubles, Angle, 4 spare bytes, then the two corners again.
  void Write(ZuWriter& w) const;
  // Reads into a fresh rectangle and replaces this one only on success.
  bool Read(ZuReader& r);

  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;
  std::int32_t Angle = 0;

  friend bool operator==(const TZURect&, const TZURect&) = default;
};
