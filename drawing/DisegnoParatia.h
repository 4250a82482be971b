#pragma once
// The wall itself in the cross-section views, by wall type: a diaphragm
// panel, a steel section, a generic section by stretches, a T section or
// rows of piles, with the capping beam or the stem wall on top, and the
// ground and excavation level symbols of the wall-only view. Drawing units.

class ZU_Dxf;

// The wall in view `view` (`VISTA_SEZIONE`: the wall alone, with the level
// symbols).
// rightEdge, when given, receives the largest x of the drawn wall (drawing
// units); a generic wall without stretches leaves it alone. A designed wall
// without results is drawn 2 m below the excavation.
void DrawSezioneParatia(ZU_Dxf* dxf, int view, int step, double* rightEdge);
// The stem wall with its plinth, filled with the current brush.
void DrawSagomaMuro(ZU_Dxf* dxf);
// The ground-level symbol at level 0 from x over 150 units.
void DrawLivelloTerreno(ZU_Dxf* dxf, double x);
// The excavation-level symbol at -H from x1 to x2 (x1 + 100 when null).
void DrawLivelloScavo(ZU_Dxf* dxf, double x1, const double* x2);
