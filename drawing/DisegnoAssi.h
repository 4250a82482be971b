#pragma once
// The reference axes of the graphic input window, and the horizontal range
// that the stored critical circles cover.

class ZU_Dxf;

// A red cross of axes one metre long at the model origin with "X" and "Y".
void DrawAssi(ZU_Dxf* ctx);
// The smallest and largest abscissa (m) of the failure surfaces of the
// first set of critical circles over the stored steps; the range always
// holds the wall axis x = 0.
void GetCerchiExtent(double* xmin, double* xmax);
