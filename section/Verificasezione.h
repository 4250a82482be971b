#pragma once
// The section-check record lives with the stored results it belongs to.
#include "model/Verificasezione.h"
