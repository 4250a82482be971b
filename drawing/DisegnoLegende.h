#pragma once
// The dimension chains of the wall-only view (section, heights, embedment)
// and the two-line legends beside its anchor and strut rows, each drawn
// H/2 long; anchor legends that would overlap are moved apart with a leader.

class ZU_Dxf;

// Everything of the wall view's dimensions and legends.
void DrawLegendaFile(ZU_Dxf* ctx);
// The strut legends, left of the struts; xOut receives the abscissa left of
// which the next vertical chain may stand.
void DrawLegendaPuntoni(ZU_Dxf* ctx, int* xOut);
// The anchor legends, right of the anchors.
void DrawLegendaTiranti(ZU_Dxf* ctx);
// Moves the legend of anchor row i at level *y (height h per line) off the
// legends of rows 0 .. i - 1 (their bottoms and tops): one and a half lines
// above a row whose anchor ends lower, else below it. True when it moved.
bool PosizionaEtichettaTirante(int* y, const int* bottoms, const int* tops, int i, int h);
