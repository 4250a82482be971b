#pragma once
// What the bound controls hold typed and not yet left, committed without the
// focus leaving them: the text of a bound edit, an open grid cell's editor.
// A drop-down pick, a check box or a radio button is written when chosen
// and holds nothing.
//
// A focus lost to another window, a menu or a message box commits nothing,
// so a command of the main window would act on the model without what the
// user still sees typed in a data window: it commits every open window
// first, exactly as leaving the field would (range check, message, change
// message, the form's exit handler).

class QWidget;

// Commits every grid cell editor and every bound edit inside `root`, in the
// order of its tree. At the first value refused (its range message shown)
// it stops, gives the refused control the focus in its active window and
// returns false.
bool CommitPending(QWidget* root);

// CommitPending for every visible top-level window of the program, then the
// closing checks of every open data window: a rule between values that no
// single field can hold (a flange thicker than its section, a plinth
// narrower than its stem) refuses before a command as on closing the
// window, so no command saves or reports what the window would refuse.
// False at the first value or rule refused (its message shown, its window
// given the focus), the windows after it left as they are.
bool CommitOpenWindows();
