#pragma once
// Installs the program's accessory windows into the registries of the main
// window (app/Comandi.h) and of the graphics window (app/CompagneGrafica.h):
// the unit converter and the style dialog of the menus, the background
// colours of the main window, the graphics window's diagram colours, view
// fonts, stem dimensioning, new stem bar and circle filter, the
// interaction-domain window, the bar editor and the mouse rules of the
// reinforcement views.
// InstallaComandiPrincipali calls it.

void InstallaAccessori();
