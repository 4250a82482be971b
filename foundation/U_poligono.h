#pragma once
// The closed plane polygon of the program: section outlines, capping beams,
// the excavation outline, soil areas and every filled shape of the drawings.
// A value type: copies never share storage.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/U_segmento.h"
#include "foundation/Zu_types.h"
#include "platform/Tgdi.h"

class ZU_Dxf;

// Closed implicitly: edge i runs from vertex i to vertex (i + 1) mod count and
// the first vertex is never repeated at the end. Polygons built from a point
// array, or closed through Add, are counter-clockwise (positive area); other
// edits keep the order the caller makes. Indexes are not range-checked:
// callers pass 0 .. Count() - 1.
//
// A corner treatment (fillets or chamfers) may be set; Area, Inertia and the
// drawing then work on the expanded form (see Expanded). Not a polyline: an
// open outline is a polygon measured with its closing edge left out (k = 1).
class cPoligono {
 public:
  cPoligono() = default;
  // Copies the n points; reversed (vertex 0 kept first) when given clockwise.
  cPoligono(const cPoint2D* points, int n);
  // No vertices, room for n.
  explicit cPoligono(int n);
  // Rectangle from two opposite corners, counter-clockwise from the lower-left.
  cPoligono(double x1, double y1, double x2, double y2);
  // Ellipse inscribed in the box p1-p2 with n segments; an elliptic arc when
  // a1 - a0 (degrees) is not 360, with both end points and n scaled to the
  // arc; closeThroughCentre adds the centre last (a pie). Semi-axes keep the
  // signs of p2 - p1. An arc that gets no whole segment gives no vertices.
  cPoligono(cPoint2D p1, cPoint2D p2, int n, double a0 = 0.0, double a1 = 360.0,
            int closeThroughCentre = 0);

  // Frees the vertices; corner settings and highlight stay.
  void Clear();

  // --- editing ---
  // Count becomes n; existing vertices kept, new ones (0, 0).
  void SetCount(int n);
  // Appends p and returns the new count. With `closing` set and a vertex
  // present, a point within 1e-6 of vertex 0 closes the polygon instead:
  // nothing is added, a clockwise polygon is reversed, and the result is 0.
  int Add(cPoint2D p, int closing = 0);
  // Inserts p into the edge it lies on (FindEdge with k) and returns the new
  // count, or 0 when nothing was inserted. *vertex (when given) receives the
  // index of the inserted vertex; of the existing vertex at p (within 1e-8); of
  // the nearer edge end when that lies within *tolerance; or -1.
  int InsertOnEdge(cPoint2D p, int* vertex = nullptr, const double* tolerance = nullptr,
                   int k = 0);
  // Removes the vertex at p (FindVertex, 1e-8); 1 when one was removed.
  int DeleteVertex(cPoint2D p);
  int DeleteVertexAt(int i);
  // Vertex 0 stays first; the others are taken in reverse order.
  void Reverse();
  cPoligono& operator+=(const cPoint2D& v);
  cPoligono& operator-=(const cPoint2D& v);
  // Scales about the origin.
  cPoligono& operator*=(double factor);
  // Counter-clockwise by `angle` radians about *centre, or about the centroid
  // when no centre is given; moveToOrigin then puts MinCorner at the origin.
  void Rotate(double angle, const cPoint2D* centre = nullptr, int moveToOrigin = 0);
  // Drops coincident vertices (below 1e-5, the earlier one goes); 1 when the
  // count changed.
  int RemoveDuplicates();

  // --- corner treatment and highlight ---
  // type 0 none, 1 circular fillets, other chamfers; size is the radius or the
  // chamfer distance (0: none); rightTurnsOnly 1 treats only the vertices
  // where the outline turns clockwise.
  void SetCorners(int type, double size, int rightTurnsOnly = 1);
  int CornerType() const { return cornerType_; }
  int CornerFlag() const { return cornerFlag_; }
  double CornerSize() const { return cornerSize_; }
  int Highlight() const { return highlight_; }
  void SetHighlight(int on) { highlight_ = static_cast<std::int16_t>(on); }

  // --- queries ---
  int Count() const { return static_cast<int>(vertices_.size()); }
  cPoint2D* Vertices() { return vertices_.empty() ? nullptr : vertices_.data(); }
  const cPoint2D* Vertices() const { return vertices_.empty() ? nullptr : vertices_.data(); }
  cPoint2D* Get(int i) { return &vertices_[static_cast<std::size_t>(i)]; }
  const cPoint2D* Get(int i) const { return &vertices_[static_cast<std::size_t>(i)]; }
  // Vertex (i + 1) mod count; its index through *next.
  cPoint2D NextVertex(int i, int* next = nullptr) const;
  cSegmento Edge(int i) const;
  // Unit direction of edge i; (0, 0) for an edge of no length.
  cPoint2D EdgeDirection(int i) const;
  double EdgeLength(int i) const;
  // Sum of edges 0 .. count - k - 1 (k = 1: the open outline).
  double Perimeter(int k = 0) const;
  // (1e20, 1e20) and (-1e20, -1e20) for an empty polygon.
  cPoint2D MinCorner() const;
  cPoint2D MaxCorner() const;
  // Width and height of the bounding box.
  cPoint2D Extent(cPoint2D* minCorner = nullptr, cPoint2D* maxCorner = nullptr) const;
  // Nearest vertex closer than *tolerance (1e-8 when null); -1 when none.
  int FindVertex(const cPoint2D& p, const double* tolerance = nullptr) const;
  // Edge (of 0 .. count - k - 1, of non-zero length) onto which p projects at
  // the smallest distance, the first of equal ones; -1 and *distance 1e20
  // when none.
  int FindEdge(const cPoint2D& p, double* distance = nullptr, int k = 0) const;
  // 1 when the outline turns clockwise at vertex i; collinear, almost
  // collinear and zero-length neighbours answer 0.
  int IsRightTurn(int i) const;
  // 1 inside, 0 outside; on an edge sets *onEdge and answers onEdgeAnswer != 0.
  int IsInside(cPoint2D p, int onEdgeAnswer, int* onEdge = nullptr) const;
  // Signed area (positive counter-clockwise). *centroid is (0, 0) for a zero
  // area; *moments receives (integral of x, integral of y).
  double Area(cPoint2D* centroid = nullptr, cPoint2D* moments = nullptr) const;
  // (integral of x^2, of y^2, of x y) over the area, taken about the centroid
  // when *centroid is asked for, else about `reference`, and about the origin
  // whenever useReference is 0. *moments receives the first moments about
  // the same point. Signs follow the orientation.
  cPoint3D Inertia(cPoint2D* centroid = nullptr, cPoint2D* moments = nullptr,
                   cPoint2D reference = cPoint2D(), int useReference = 0) const;

  // --- cutting, offsetting and corner shaping ---
  // The outline moved parallel by d: inwards for d > 0 on a counter-clockwise
  // polygon. Keeps the corner settings, not the highlight.
  cPoligono Offset(double d) const;
  // Crossings of the segment p1-p2 with the outline (edges 0 .. count - k - 1,
  // k > 0 leaves the closing edges out), ordered from p1 towards p2.
  std::vector<cPoint2D> IntersectSegment(cPoint2D p1, cPoint2D p2, int k = 0) const;
  // Number of crossings of the whole line p1 p2; the first and the last.
  int IntersectLine(cPoint2D p1, cPoint2D p2, cPoint2D* first, cPoint2D* last) const;
  // Pushes p1 and p2 apart along their line so that they span the polygon;
  // coincident points stay.
  void ExtendLine(cPoint2D& p1, cPoint2D& p2) const;
  // The pieces of the segment p1-p2 (of the whole line with `extend`) that
  // lie inside the polygon or on its boundary.
  std::vector<cSegmento> InsideChords(cPoint2D p1, cPoint2D p2, int extend) const;
  // Vertices i .. j, and j .. i (wrapping).
  std::array<cPoligono, 2> SplitAt(int i, int j) const;
  // Inserts the ends of the cutting chord and splits there; nullopt when the
  // line does not cut.
  std::optional<std::array<cPoligono, 2>> SplitByLine(cPoint2D p1, cPoint2D p2, int extend);
  // The part on the left of p1 -> p2, the line included; the part on the right
  // into *right when given. Vertices on the line go into both.
  cPoligono ClipByLine(cPoint2D p1, cPoint2D p2, cPoligono* right = nullptr) const;
  // Vertex of smallest (largest) signed distance from the directed line p1 ->
  // p2, the first reaching it; -1 for an empty polygon.
  int NearestVertexToLine(cPoint2D p1, cPoint2D p2, double* distance = nullptr) const;
  int FarthestVertexFromLine(cPoint2D p1, cPoint2D p2, double* distance = nullptr) const;
  // Removes spike tips and vertices lying on the segment between their
  // neighbours, except the m protected points.
  void Simplify(int m = 0, const cPoint2D* protectedPoints = nullptr);
  // Simplify, then RemoveDuplicates; returns the latter's result.
  int Clean();
  // Replaces corners by circular fillets of radius r with `points` points each
  // (at least 2). Corners next to an edge shorter than r stay.
  void RoundCorners(double r, int rightTurnsOnly, int points);
  // Cuts corners at distance d along both edges (corner -1: all, else only
  // that one). A corner next to an edge not longer than d keeps its vertex.
  void ChamferCorners(double d, int rightTurnsOnly, int corner = -1);
  // A copy with the corner treatment applied and cleared.
  cPoligono Expanded() const;

  // --- drawing through the context (device point = vertex x s + offset) ---
  // A given pen or brush first becomes the canvas's and stays so.
  // Filled and outlined (the expanded form when a corner type is set), in red
  // when highlighted; the pen's colour is put back afterwards.
  void Draw(ZU_Dxf* ctx, double s, cPoint2D offset, const TPen* pen = nullptr,
            const TBrush* brush = nullptr) const;
  // Filled, with separate scales, no highlight and no corner treatment.
  void DrawScaled(ZU_Dxf* ctx, double sx, double sy, cPoint2D offset, const TPen* pen = nullptr,
                  const TBrush* brush = nullptr) const;
  // The open outline without its closing edge and without offset.
  void DrawOutline(ZU_Dxf* ctx, double s) const;
  // Lines along x (kind 1), y (2) or both (3), parallel to the ones through
  // `origin` at the extent / (n / 2 - 1), clipped to the polygon; the line
  // through the origin itself is not drawn, at most n - 2 each way.
  void DrawPattern(ZU_Dxf* ctx, double s, int kind, int n, cPoint2D origin, const TPen* pen,
                   cPoint2D offset) const;
  // Hatch at a + b degrees clipped to the polygon: *count lines, or as many
  // as the width across the hatch holds at *spacing; no count and no spacing
  // (or 0) draw nothing. The first line passes through the extreme vertex.
  void DrawHatch(ZU_Dxf* ctx, double s, double a, const double* spacing, const int* count,
                 double b) const;

 private:
  // A corner type with a positive size: measures use the expanded form.
  bool HasCornerTreatment() const { return cornerType_ != 0 && cornerSize_ > 0.0; }
  double ShoelaceArea() const;
  void MakeCounterClockwise();

  std::vector<cPoint2D> vertices_;
  std::int16_t cornerType_ = 0;
  std::int16_t cornerFlag_ = 1;
  double cornerSize_ = 0.0;
  std::int16_t highlight_ = 0;
};
