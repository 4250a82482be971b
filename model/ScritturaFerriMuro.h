#pragma once
// The one way a window writes a stem bar: the bar is written, and when the
// wall has a stem that, with it, can no longer be built (ImpedimentoMuro:
// a bar outside the concrete at the cover, more bars than a metre holds)
// the stem bars are left as they were and the rule's reason given, so no
// window, present or later, saves a bar that the report would price as
// "--". The reader and the schedule's own layout do not come here: a stored
// bar the rule refuses still opens.

#include <optional>

#include "model/SezioneCostruibile.h"

struct FERRO_MURO;

// Writes `ferro` over stem bar k (from 0). Nothing when it was written; the
// reason otherwise, the bar unchanged (also for k outside the bars).
std::optional<Impedimento> ScriviFerroMuro(int k, const FERRO_MURO& ferro);
// Appends `ferro` to the stem bars, their count following
// (AggiungiFerroMuro). Nothing when it was added; the reason otherwise, the
// bars unchanged.
std::optional<Impedimento> AggiungiFerroMuroCostruibile(const FERRO_MURO& ferro);
