#pragma once
// Every window's deletion of a stem bar. The bars the windows hold
// (TFerroTenuto) follow by the write itself.

#include "model/FerroTenuto.h"

// Takes stem bar j (from 0) out for a window: first what the open windows
// hold unapplied is written (the bar editor's working copy), then the bar
// goes and every held bar follows. False, nothing taken out, when j names no
// bar or the working copy was refused (said, its window given the focus).
bool TogliFerroMuro(int j);
