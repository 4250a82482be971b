#pragma once
// The seismic-filing export: a document "relsismica.rtf" that answers the
// regional filing system's questionnaire section by section, in Italian, and
// the five tables it tells the user to upload (Csvsismica.h). The driver and
// the sections are RelazioneQOR members (Qorrel2.h); this header holds the
// values they share. Reads the model and the stored results, changes
// nothing.

#include <string>

// The document's file name inside the report folder.
inline constexpr const char* kFileEsportazioneSismica = "relsismica.rtf";

// The topographic amplification the code gives for the project's stored
// topographic category: 1.2 for T2 and T3, 1.4 for T4, else 1.0.
double GetStTopografico();

// The mean intensity (kg/m2) of the ground-profile loads of the conditions
// of kind `tipo` on one side (`monte` 1 uphill, 0 downhill), spread over the
// uphill profile's length; a load whose mid abscissa is exactly 0 counts on
// both sides. `psi` receives the conditions' mean psi0, psi1, psi2 (0 when
// there is no such condition). 0 for a profile of no length.
double CalcolaAzioneUniforme(int tipo, int monte, double psi[3]);

// The transverse section modulus (dm3) of one wall element: a diaphragm's
// 1 m strip; 0 for the other wall types.
double ModuloResistenzaTrasversale();
