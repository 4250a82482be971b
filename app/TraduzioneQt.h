#pragma once
// Qt's own texts (the buttons of message boxes, the file and print dialogs
// Qt draws) in the interface's language: Qt's Italian translation while the
// interface is Italian, Qt's English otherwise. Without the translation file
// (package qt6-translations-l10n) Qt's texts stay English.

// Loads or drops Qt's Italian to follow Lingua; true when it is loaded.
bool SeguiLinguaQt();
