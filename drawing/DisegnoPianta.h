#pragma once
// The wall seen from the excavation (front view along its length in plan)
// and, below it, the plan of its piles or T panels: the wall by type, what
// stands on its head, the heads of anchors and struts with the capping beams
// that carry them, and the dimension chains. x runs along the length in plan
// from 0 to 100 L, y is the level; drawing units.

class ZU_Dxf;

// The whole view.
void DrawPianta(ZU_Dxf* ctx);
// The plan of the pile or micropile rows, below a front view Lw metres tall.
void DrawPiantaPali(ZU_Dxf* ctx, double Lw);
// The capping beams and the anchor heads (the rows' anchor counts are
// brought up to date in the model).
void DrawTirantiPianta(ZU_Dxf* ctx);
// The strut heads.
void DrawPuntoniPianta(ZU_Dxf* ctx);
// The T ribs in the front view, the plan of the panels and one panel's detail.
void DrawPiantaSezioneT(ZU_Dxf* ctx, double Lw);
