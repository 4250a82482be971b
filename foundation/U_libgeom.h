#pragma once
// Free functions of plane geometry on points and on raw point arrays.
//
// Frames: a directed line p0 -> p1 has the unit vector u = (p1 - p0) / |p1 - p0|;
// a point's local coordinates are along = u . (p - p0) and across = u x (p - p0),
// so across is positive on the left of the direction. Polygons are arrays of n
// points closed by an implied edge from the last point to the first;
// counter-clockwise polygons have a positive area.
//
// Out arguments: a reference must be given, a pointer may be null.
// None of the functions checks array sizes: the caller provides the room.

#include <cstdint>

#include "foundation/Zu_types.h"

// Index of the point after i on a closed outline of n points, without the
// division of (i + 1) % n: the loops over edges of the section checks run it
// millions of times.
inline int NextVertex(int i, int n) { return i + 1 < n ? i + 1 : 0; }

// Meeting point reported for parallel lines, compared exactly by callers.
inline constexpr double kParallelMeet = 1e20;
// Side-of-line tolerance: a point closer than this to a line lies on it.
inline constexpr double kSideTolerance = 1e-9;
// Determinant below which two lines count as parallel. Absolute, not scaled by
// the lengths: two segments a thousandth long count as parallel at any angle.
inline constexpr double kParallelDeterminant = 1e-6;

// (along, across) of p for the line p0 -> p1. For p0 = p1 the frame is the
// global one moved to p0, so the result is p - p0 rather than a division by zero.
cPoint2D ToLocalFrame(const cPoint2D& p0, const cPoint2D& p1, const cPoint2D& p);
// Global point of the local point (along, across): the inverse of ToLocalFrame.
cPoint2D ToGlobalFrame(const cPoint2D& p0, const cPoint2D& p1, const cPoint2D& local);

// Distance between two points.
inline double Distance(const cPoint2D& a, const cPoint2D& b) { return (b - a).Length(); }

// Across coordinate of p for the line p1 -> p2 (positive on the left); 0 within
// kSideTolerance of the line.
double SignedDistance(const cPoint2D& p1, const cPoint2D& p2, const cPoint2D& p);
// True when p lies on the segment p1-p2 within kSideTolerance across, and within
// that fraction of the length beyond either end.
bool PointOnSegment(const cPoint2D& p1, const cPoint2D& p2, const cPoint2D& p);
// The segment p1-p2 moved by d to its left (negative d: to its right).
void OffsetSegment(const cPoint2D& p1, const cPoint2D& p2, double d, cPoint2D& q1, cPoint2D& q2);

// 1 and the meeting point of line p1 p2 with line p3 p4; 0, out untouched, when
// their determinant is below kParallelDeterminant.
int IntersectLines(const cPoint2D& p1, const cPoint2D& p2, const cPoint2D& p3, const cPoint2D& p4,
                   cPoint2D& out);
// Meeting point of the lines p1 p2 and p3 p4 with where it lies: 0 on neither
// segment (or parallel lines, out untouched), 1 on the first only, 2 on the
// second only, 3 on both. The two segments are tested by different rules: the
// first at a thousandth of the model unit along its line, the second by the sum
// of the distances to its ends; callers that need a point on both test for 3.
int IntersectSegments(const cPoint2D& p1, const cPoint2D& p2, const cPoint2D& p3, const cPoint2D& p4,
                      cPoint2D& out);

// Corners of the points' box, both (0, 0) for n = 0; width and height of the box.
void BoundingBox(int n, const cPoint2D* pts, cPoint2D* min = nullptr, cPoint2D* max = nullptr,
                 double* width = nullptr, double* height = nullptr);
// Signed area (shoelace); the centroid is (0, 0) when the area is exactly 0.
double PolygonArea(const cPoint2D* pts, int n, cPoint2D* centroid = nullptr);
// Signed area as result; the integrals over the polygon of x, y, x^2, y^2 and
// x y, each with the sign of the orientation.
double PolygonMoments(const cPoint2D* pts, int n, double& ix, double& iy, double& ixx, double& iyy,
                      double& ixy);
// PolygonMoments and the integrals of x^3, y^3, x y^2 and x^2 y.
double PolygonIntegrals(const cPoint2D* pts, int n, double& ix, double& iy, double& ixx, double& iyy,
                        double& ixy, double& ixxx, double& iyyy, double& ixyy, double& ixxy);
// Part of the polygon on the left of a -> b and on the line itself, in the
// polygon's order and orientation, written to out (room for 2 n points).
// Returns the number of points written.
int ClipPolygon(int n, const cPoint2D* pts, const cPoint2D& a, const cPoint2D& b, cPoint2D* out);
// Signed area (and centroid) of what ClipPolygon keeps.
double ClippedPolygonArea(int n, const cPoint2D* pts, const cPoint2D& a, const cPoint2D& b,
                          cPoint2D* centroid = nullptr);

// Index of the first point closer than 1e-6 to p, or -1.
int FindPoint(int n, const cPoint2D* pts, const cPoint2D& p);
int FindPoint(const cPoint2D& p, int n, const cPoint2D* pts);
// Ordinates of the profile points (sorted by x) at the abscissa x, matched at a
// thousandth: 2 with y1 and y2 at a vertical step (next point less than 0.001
// further), else 1 with y1. 0, outs untouched, when no point has that abscissa.
int PointsAtX(int n, const cPoint2D* pts, double x, double& y1, double& y2);
// Index i of the polygon edge (point i to point (i + 1) mod n) nearest to p
// among the edges onto which p projects; -1 when none. Edges of zero length are
// skipped. The distance receives the best value, 1e20 when none qualified.
int NearestEdge(const cPoint2D* pts, int n, const cPoint2D& p, double* distance = nullptr);

// Repeatedly removes the earlier point of the first pair closer than 1e-5; the
// survivor's companion becomes the smaller of the two. Returns the new count.
int RemoveDuplicatePoints(cPoint2D* pts, int n, double* companions = nullptr);
// Repeatedly removes the first point of the first consecutive close pair: kind 0
// by x, 1 by y, 2 by distance, closer than the tolerance; any other kind removes
// nothing. Returns the new count.
int RemoveClosePoints(cPoint2D* pts, int n, int kind, double tolerance,
                      std::int32_t* companions = nullptr);
// Inserts v into the ascending array (room for n + 1) unless a value within the
// tolerance is present. Returns the new count.
int InsertSortedUnique(double* values, int n, double v, double tolerance);

// The open polyline tail, tip, head corner, head corner, tip of an arrow of
// length L from base along (cos a, -sin a) (a in radians); the head is L / 10
// long and L / 20 wide on each side.
void ArrowPoints(cPoint2D out[5], const cPoint2D& base, double length, double angle);
