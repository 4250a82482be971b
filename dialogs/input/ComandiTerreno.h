#pragma once
// Installs into the main window's registry (app/Comandi.h) the commands of
// the ground and phase windows ("Profilo terreno", "Stratigrafia", "Falda",
// "Definizione Fasi"), the closing of their data windows when the model is
// replaced, and the graphic input window's reload as the input dialogs'
// hook. main.cpp and the tests call it before the main window is built.

void InstallaComandiTerreno();
