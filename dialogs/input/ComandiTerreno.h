#pragma once
// Installs into the main window's registry (app/Comandi.h) the commands of
// the ground and phase windows ("Profilo terreno", "Stratigrafia", "Falda",
// "Definizione Fasi"), the closing of their data windows when the model is
// replaced, the graphic input window's reload as the input dialogs' hook,
// and both ways between the graphic input window and the ground windows:
// the soil of a layer, the profile, stratigraphy and water-load windows it
// opens (app/FinestreInput.h), and its layer highlight, phase stepping and
// phase preview that they reach (AgganciInput). main.cpp and the tests call
// it before the main window is built.

void InstallaComandiTerreno();
