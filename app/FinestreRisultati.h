#pragma once
// Installs the result windows of results/ into the program: their menu
// commands, their close hooks, the graphics window's companions among them,
// and the hooks the result windows reach app/ through (the graphics window
// as their step host, the water-loads window), and their observers of the
// stored results. InstallaProgramma calls it once, after the main commands
// are installed.

void InstallaFinestreRisultati();
