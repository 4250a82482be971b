#pragma once
// The program's wiring in one call: every folder's install function, in the
// order the program needs them. app/main.cpp calls it before the main window
// is built, and the tests that drive the whole program call it too, so they
// run the wiring that ships.
//
// It lives apart from qor_app because it links the folders that link qor_app
// (the dialogs, the lists, the report's windows).

// Installs the commands, hooks and tables of every folder. Installing again
// replaces what was installed.
void InstallaProgramma();
