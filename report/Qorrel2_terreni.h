#pragma once
// The ground topics of the report's data chapter: the ground profiles, the
// soils with their Bustamante-Doix table, the stratigraphy with its water
// table and figure, and the water table. The writers are RelazioneQOR
// members (Qorrel2.h); this unit also holds the queries only they use.

#include "foundation/U_polilinea.h"

// 1 when the type of some anchor row (the first whose type resolves and has
// it on, in row order) computes the anchors by Bustamante-Doix; else 0, also
// without anchor rows.
int IsBustamanteDoix();

// Slope in degrees of the segment of `profilo` that ends at point j (from
// 1): atan2 of the rise over the run in (-180, 180], and for a segment with
// no run 90 when it rises, 270 otherwise (a repeated point too).
double PendenzaTratto(const cPolilinea& profilo, int j);
