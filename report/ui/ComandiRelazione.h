#pragma once
// Installs into the main window's registry (app/Comandi.h) what the report
// gives it: the command "Formato" (the report-format dialog) and the report
// styles' side of the settings file. At start the styles take the file's
// style block; no file, a block of no styles or one of a count other than
// 20 gives the default styles, which the next write of the settings keeps.
// main.cpp and the tests call it before the main window is built, which
// reads the settings.

void InstallaComandiRelazione();
