// The watch over the observers of the results (Sorveglianza.h), for the
// programs that link the model.

#include "model/OsservatoriRisultati.h"
#include "tests/common/Sorveglianza.h"

SORVEGLIA(SorvegliaNomi("observer of the results", OsservatoriIscritti));
