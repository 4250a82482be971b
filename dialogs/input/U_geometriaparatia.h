#pragma once
// The "Geometria" command and the closing of the wall's data windows.

class QWidget;

// Shows the geometry window of the project's wall type (made once): piles
// and micropiles, diaphragm, steel, T section or generic by stretches.
void ApriGeometria(QWidget* mainWindow);

// Closes the general-data and geometry windows without committing what is
// still being typed, as the main window does before it replaces the model or
// the wall type changes.
void ChiudiDialoghiMuro();
