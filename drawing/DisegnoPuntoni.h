#pragma once
// The strut rows in the cross-section views: one strut per row from the
// downhill face of the wall to its support, with a bearing plate at the wall
// and, at the far end, a wedge with a hinge on a hatched block, and three
// springs in front of the block when the support is elastic.

class ZU_Dxf;
struct cPoint2D;

// All rows. view `kVistaInput` is the graphic input window (phase is then its phase);
// step the current step or -1. Phase filtering as for the anchor rows. In
// VISTA_SEZIONE every strut is drawn H/2 long without its support.
void DrawFilePuntoni(ZU_Dxf* dxf, int view, int step, int phase);
// One row against the wall face at x (m). A given length (m) replaces the
// strut's, keeping its direction, and draws a dotted axis instead of the
// support. `highlight` draws plate and support silver instead of grey.
void DrawFilaPuntoni(ZU_Dxf* dxf, double x, int row, const double* length, int highlight);
// A zig-zag spring of `cycles` waves `length` long towards -x from `start`,
// turned by `angle` degrees counter-clockwise about `pivot` (drawing units).
void DrawMolla(ZU_Dxf* dxf, cPoint2D start, cPoint2D pivot, double angle, int length, int cycles, int amplitude);
