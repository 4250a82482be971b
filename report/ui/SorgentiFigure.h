#pragma once
// The program's graphic windows as sources of the report's figures
// (report/SorgenteFigura.h): the results graphics window (frmGrafica), which
// draws a picture with drawing objects of its own, and the graphic input
// window (frmInputGrafico), switched to the picture's condition and back. A
// window that is not open gives no figure.

#include "report/SorgenteFigura.h"

// Installs both sources for the whole program; called from the report's
// install function.
void InstallaSorgentiFigure();
