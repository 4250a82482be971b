#pragma once
// The constraints of the wall on its downhill face in the cross-section
// views; each constraint's symbol is its own (VINCOLO::Draw).

class ZU_Dxf;

// view: the graphics window's view, or `kVistaInput` for the graphic input
// window (phase is then its phase); step: the current step or -1. None in VISTA_SEZIONE.
// Phase filtering as for the anchor rows. Leaves the brush the last save
// holds and the pen alone.
void DrawVincoli(ZU_Dxf* dxf, int view, int step, int phase);
