#pragma once
// The thrust wedges of the stored results over the ground widened to their
// extent, with the wall as a thin band; for one step also the widths of the
// wedges at the ground and the inclination of each wedge segment.

class ZU_Dxf;
class LPointR;

// The wedges of `step`, or of every step over the plain ground for -1, as
// the options choose them (both, active, passive, active at the bottom).
void DrawCunei(ZU_Dxf* ctx, int step);
// The widths at the ground of the step's wedges as dimension chains above
// each side; nothing unless both active wedges have points.
void DrawQuoteCunei(ZU_Dxf* ctx, int step);
// The inclination of every segment of a wedge up to where it meets the
// ground (side 0) or the wall (side 1): an arc and the angle in degrees.
void DrawAngoliCuneo(ZU_Dxf* ctx, const LPointR& w, int side);
