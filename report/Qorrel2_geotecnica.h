#pragma once
// What the global-stability chapters need beside the report object.

// The safety factor the global-stability check of stored step `passo`
// requires: under the NTC editions the resistance factor gamma_R of the
// seismic or static partial factors by the step's seismic flag; under the
// DM 88 editions the analysis options' seismic or static factor. A step
// that does not exist is taken as static.
double GetFSStabilitaRichiesto(int passo);
