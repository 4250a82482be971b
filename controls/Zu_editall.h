#pragma once
// Committing and reloading every bound edit of a form at once: the confirm
// handlers commit before they check and store, and a form reloads when the
// model changed under it.
//
// The walk reaches edits placed the way the forms place them, not every edit
// in the widget tree. From the form's direct children:
//  - a tab widget: each page's direct edits, and those of panels directly on
//    the page;
//  - a panel: its direct edits, and those of panels directly inside it;
//  - a group box: its direct edits;
//  - an edit: itself.
// A panel is a plain container (QWidget, QFrame or TPanelColor itself, not a
// control derived from them). Edits deeper than this, such as those of a
// group box on a page or inside a panel, are reached by neither function.

class QWidget;

// Commits (TZUEdit::GetValue) every edit reached, skipping the pages of
// hidden tabs. A null form does nothing.
void GetValueAll(QWidget* form);
// Reloads (TZUEdit::Aggiorna) every edit reached, on every page, hidden or
// not; a group box also gives the edits of group boxes directly inside it.
// A null form does nothing.
void AggiornaAll(QWidget* form);
// After a switch of the display units, every bound edit and grid of every
// open window, wherever it sits, shows and reads its values in the units
// chosen now (TZUEdit::SeguiUnita; the grids convert in the current units
// and are repainted); every caption and read-out a window asked to follow
// the units (controls/Zu_segueunita.h) is remade.
void SeguiUnitaAperte();
