#pragma once
// Installs into the main window's registry (app/Comandi.h) what the report
// gives it: the commands "Formato" (the report-format dialog), "Genera
// relazione" (the report dialog) and "Esporta dati ..." (the seismic
// filing), the report styles' side of the settings
// file, and the graphic windows as the sources of the report's figures. At
// start the styles take the file's style block; no file, a block of no
// styles or one of a count other than 20 gives the default styles, which
// the next write of the settings keeps. InstallaProgramma calls it before
// the main window is built, which reads the settings.

void InstallaComandiRelazione();
