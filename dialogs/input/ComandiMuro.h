#pragma once
// The wall dialogs in the main window's registry (app/Comandi.h): the
// commands "Dati generali", "Tipologia", "Geometria", "Materiali" and
// "Elenco prezzi", the closing of the general-data and geometry windows, the
// start dialog, and the units dialog the start dialog opens.
// InstallaProgramma calls it.

void InstallaDialoghiMuro();
