#pragma once
// Installs into the main window's registry (app/Comandi.h) the commands and
// dialogs of the list windows and option dialogs built so far: the
// language dialog. main.cpp and the tests call it before the main window
// is built, since the first start asks the language then.

void InstallaComandiElenchi();
