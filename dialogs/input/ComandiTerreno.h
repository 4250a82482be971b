#pragma once
// Installs into the main window's registry (app/Comandi.h) the commands of
// the ground and phase windows ("Profilo terreno", "Stratigrafia", "Falda",
// "Definizione Fasi"), the closing of their data windows when the model is
// replaced, and what the graphic input window opens of the ground windows:
// the soil of a layer, the profile, stratigraphy and water-load windows
// (app/FinestreInput.h). main.cpp and the tests call it before the main
// window is built.

void InstallaComandiTerreno();
