#pragma once
// The wall with its supports as the views show it, the detail of one
// excavation phase, and the anchorage line of the anchors.

class ZU_Dxf;

// The wall of view `vista` (`VISTA_PROFILO` model, `VISTA_SEZIONE` wall with
// legends, `VISTA_STABILITA` critical circle, `VISTA_TIRANTI` anchorage line,
// `kVistaInput` the input window, which draws the wall itself) with the strut
// rows, anchor rows and constraints that the view, the step
// `passo` (-1 none) or the input window's phase `fase` show. out, when
// given, receives the wall's right edge (drawing units). Leaves the wall's
// brush.
void DrawParatia(ZU_Dxf* ctx, int vista, int passo, double* out, int fase);
// One phase as the phase-detail window shows it: ground with the phase's
// excavation profile and water, the wall, the supports in place at the phase
// and the loads of the conditions active at it.
void DrawDettaglioProfilo(ZU_Dxf* ctx, int fase);
// The anchorage line of the first anchor row's type from the excavation
// bottom to the uphill ground, its angle, its distance from the wall at
// ground level and, when the code asks for it, the line moved for the
// seismic increase of the free length. Nothing without results or anchor
// rows, or when the type gives no line.
void DrawTiranti(ZU_Dxf* ctx);

// The parts of the phase detail.
void DrawTerrenoFase(ZU_Dxf* ctx, int fase);
void DrawFilePuntoniFase(ZU_Dxf* ctx, int fase);
void DrawFileTirantiFase(ZU_Dxf* ctx, int fase);
void DrawVincoliFase(ZU_Dxf* ctx, int fase);
void DrawCarichiFase(ZU_Dxf* ctx, int fase);
