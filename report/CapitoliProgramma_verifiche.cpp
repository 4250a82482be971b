/*
 * Passes the structural checks chapter on to the report object's writer.
 */
#include "report/CapitoliProgramma.h"

#include "report/Qorrel2.h"

void CapitoliProgramma::StampaVerificheStrutturali(RelazioneQOR& r) { r.ScriviVerificheStrutturali(); }
