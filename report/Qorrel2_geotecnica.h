#pragma once
// What the global-stability chapters need beside the report object.

// The stability's required factor is the model's (GetFSStabilitaRichiesto).
#include "model/U_defcombinazioni.h"
