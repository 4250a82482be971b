#pragma once
// Installs into the main window's registry (app/Comandi.h) what this folder
// builds: the language dialog, the list windows (their commands, close
// hooks and graphics-window companions, the entries the graphic input
// window opens, the lists' refresh hook) and, through
// InstallaComandiOpzioni, the option dialogs. InstallaProgramma calls it
// before the main window is built, since the first start asks the
// language then.

void InstallaComandiElenchi();
