#pragma once
// The program's graphic windows as sources of the report's figures
// (report/SorgenteFigura.h): the results graphics window (frmGrafica) and
// the graphic input window (frmInputGrafico), each through the report hooks
// the window offers (LeggiVista, ImpostaVista, PreparaDisegno, VistaInJpeg).
// A window that is not open gives no figure.

// Installs both sources for the whole program; called from the report's
// install function.
void InstallaSorgentiFigure();
