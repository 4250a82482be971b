#pragma once
// Installs into the main window's registry (app/Comandi.h) the commands of
// the load and support dialogs that the main window runs itself: the wall
// and profile load windows (closed with the model's windows) and the
// combination editor, after which the list of the calculation combinations
// opens when there are any; the capping-beam dialog of the wall's geometry
// windows ("Definisci >>") and the tensioning options of the phase
// generation as the input dialogs' hooks; and what the graphic input window
// opens of them (app/FinestreInput.h): the condition, load and constraint
// dialogs and the two load list windows; and the graphics window's
// capping-beam reinforcement dialog (app/CompagneGrafica.h). The item dialogs
// of anchors, struts, constraints, capping beams and conditions are opened
// by their list windows.

void InstallaComandiCarichi();
