#include "report/CapitoliProgramma.h"

#include "report/Qorrel2.h"

// Until its writers exist this chapter writes nothing, as the base set.
void CapitoliProgramma::StampaVerificheStrutturali(RelazioneQOR&) {}
