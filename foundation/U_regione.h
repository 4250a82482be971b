#pragma once
// Plane regions and section properties for the cross-section engine: an
// outline with holes, the 27-double section-properties record, and the number
// of longitudinal bars a circular section takes.

#include <cstdint>
#include <vector>

#include "foundation/U_poligono.h"
#include "foundation/Zu_matrix.h"
#include "foundation/Zu_types.h"

// An outline (polygon 0) and its holes (the others). Every stored polygon is
// counter-clockwise: holes subtract by their place, not their orientation,
// unless a measure is asked to add them all.
class cRegione {
 public:
  // Stores the polygon counter-clockwise; returns the new count.
  int Add(cPoligono polygon);
  // Polygon i; an index outside 0 .. Count() - 1 logs "Errore regione" and
  // gives null.
  cPoligono* Get(int i);
  const cPoligono* Get(int i) const;
  int Count() const { return static_cast<int>(polygons_.size()); }
  void Clear();

  // Net area: the outline minus the holes (all added with allAdd). *centroid
  // is the area-weighted centroid, (0, 0) for a zero net area.
  double Area(cPoint2D* centroid = nullptr, int allAdd = 0) const;
  // (integral of x^2, of y^2, of x y) over the net area, about the centroid
  // when *centroid is asked for, else about `reference` with useReference set,
  // else about the origin; *moments gets the first moments about that point.
  cPoint3D Inertia(cPoint2D* centroid = nullptr, cPoint2D* moments = nullptr,
                   cPoint2D reference = cPoint2D(), int useReference = 0, int allAdd = 0) const;
  // The 3 x 3 moments about the centroid (holes subtract), rows (A, Sx, Sy),
  // (Sx, Ixx, Ixy), (Sy, Ixy, Iyy); Sx and Sy (the first moments) are zero up
  // to rounding. The centroid goes to `centroid`.
  Matrice InertiaMatrix(cPoint2D& centroid) const;

 private:
  std::vector<cPoligono> polygons_;
};

// Section properties. x', y' are relative to the centroid; Ixx is the integral
// of x'^2 (the moment about the vertical axis), Iyy that of y'^2. The reserved
// places are zero when ComputeSectionProperties returns; the section engine
// may use them.
struct CARATTERISTICHE_SEZIONE {
  double area = 0;  // signed: the sum of the polygons' signed areas
  double reserved2 = 0;
  double Ixx = 0;
  double Iyy = 0;
  double Ixy = 0;
  double reserved6[10] = {};
  double Sx = 0;  // integral of x about the input origin
  double Sy = 0;  // integral of y about the input origin
  double reserved18[8] = {};
  double xG = 0;
  double yG = 0;
};
static_assert(sizeof(CARATTERISTICHE_SEZIONE) == 27 * sizeof(double));

// Properties of n polygons given as point arrays (each closed implicitly).
// Each contributes with the sign of its orientation: holes given clockwise
// subtract. With no arrays, or a net area within 1e-5 of zero, the centroid
// stays (0, 0) and the second moments are taken about the origin. A null
// array or a count not above 0 contributes nothing.
void ComputeSectionProperties(CARATTERISTICHE_SEZIONE& out, int n, const cPoint2D* const* points,
                              const int* counts);

// Longitudinal bars of diameter phi (mm) that a circular section of diameter D
// (cm) takes with stirrups of diameter phis (mm) and cover c (cm): the least of
// the 6 % limit and the spacing limit; with a minimum percentage, the bars it
// asks for (at least 6) within those limits. 0 when the bar circle is too
// small for the bars, or for a bar diameter of zero.
int ComputeMaxFerri(double D, double phi, double phis, double c,
                    const double* minPercent = nullptr);
