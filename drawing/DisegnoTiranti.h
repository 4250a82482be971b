#pragma once
// The anchor rows in the cross-section views: one anchor per row from the
// uphill face of the wall into the retained ground, with its free length,
// its bonded length (a widened, hatched bulb) and its tendon or tube.

class ZU_Dxf;

// All rows. view: the graphics window's view, or `kVistaInput` for the graphic
// input window (phase is then its phase); step: the current step or -1. In result
// views of a phase analysis only the rows in place at the step's phase are
// drawn (when the options ask for it), in the input window those in place at
// its phase. x (drawing units), when given, is the head of every row.
void DrawFileTiranti(ZU_Dxf* dxf, int view, int step, const double* x, int phase);
// One row with its head at x (m) and the given total and bonded lengths (m).
// Nothing for a row that does not exist or whose type does not.
void DrawTirante(ZU_Dxf* dxf, int row, double x, double totalLength, double bondedLength);
