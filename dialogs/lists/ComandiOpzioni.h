#pragma once
// Installs the option commands of the main window (code edition, seismic,
// analysis, earth-pressure, stability, bearing, reinforcement and check
// options, program and file-reading switches), the option dialogs other
// folders open through their hooks (combination generation, file reading,
// the graphics window's view and drawing dialogs, the graphic input
// window's load dimensions).

void InstallaComandiOpzioni();
