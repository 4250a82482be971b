#pragma once
// What the bound controls hold typed and not yet left, committed without the
// focus leaving them: the text of a bound edit, an open grid cell's editor,
// the item a drop-down list or a radio group was browsed to. A pick from an
// opened list, a check box or a click on a radio button is written when
// chosen and holds nothing.
//
// A focus lost to another window, a menu or a message box commits nothing,
// so a command, a key or a press of another window would act on the model
// without what the user still sees typed in a data window, and a reload
// that follows a change made elsewhere would close the editor with its
// text. Both pass here first: the open windows commit what they hold,
// exactly as leaving the field would (range check, message, change
// message, the form's exit handler).
//
// A commit's own change message comes while the others are still to be
// committed: what it would reload waits (DopoIlCommit) until every window
// has committed, so no reload finds an open editor.

#include <functional>

class QWidget;

// Commits every grid cell editor and every bound edit inside `root`, in the
// order of its tree, then settles every browsed list and radio group. At the first value refused (its range message shown)
// it stops, gives the refused control the focus in its active window (a
// grid's cell editor, which keeps the text refused) and returns false.
bool CommitPending(QWidget* root);

// What every visible top-level window of the program holds typed, committed
// window by window (a refused value is put back and its message shown; the
// windows after it are committed all the same, so nothing typed is left to
// a reload), then what the open windows write as they close (a working
// copy not yet applied, IscriviInSospeso: a command that saves or leaves
// the project finds it in the model, marked), then the closing
// checks of every open data window: a rule
// between values that no single field can hold (a flange thicker than its
// section, a plinth narrower than its stem) refuses before a command as on
// closing the window, so no command saves or reports what the window would
// refuse. A window whose typed values break a rule that held before is put
// back as it was, model and stored results, and shows what the model holds:
// a value the rule refuses changes nothing. False when a value, a working
// copy or a rule was refused: the first refused control, or the window of
// the copy or the rule, gets the focus.
bool CommitOpenWindows();

// The gate of every command, key and press that reads, changes or writes
// the model, in any window: a drag in course goes back to where its press
// found it and (with `conferma`) CommitOpenWindows runs. False: a typed
// value or a window's rule was refused, and the command must not run.
// `confermato`, when given, tells whether a value was committed (the model
// may have changed under the command's enabling).
bool ConcludiInCorso(bool conferma = true, bool* confermato = nullptr);

// Before a change made elsewhere is acted on (the change message's
// receiver): every open window's typed text committed as above, without
// the closing checks; a refused value shows its message and is put back.
// Nothing while the windows are being committed already.
void CommitBeforeChange();

// What `root` shows comes from the model again, nothing typed: every bound
// control inside it shows its variable, nothing written or announced, the
// grids their data, and each form takes again what it keeps of the model
// (TZUForm::ModelloRimesso) and applies its enabling rules. For a model put
// back under the window after it committed.
void MostraModello(QWidget* root);

// How the model is kept around a window's commit before a command: `tieni`
// takes the whole model as it stands and gives what puts it back. The
// program installs it (app ComandiPrincipali); without it a rule refused
// after the commit leaves the committed values in the model.
void InstallaRipristinoModello(std::function<std::function<void()>()> tieni);

// A window that writes what it holds only as it closes (a working copy, a
// choice not yet applied) gives here how to write it now, as its close
// would; CommitOpenWindows writes it while the window is shown. `applica`
// gives false when the write was refused (said in a message): the command
// must not run, and the window gets the focus. The entry goes with the
// window.
void IscriviInSospeso(QWidget* finestra, std::function<bool()> applica);

// What the shown windows hold to write as they close (IscriviInSospeso),
// written now, as before a command: the gate of a window's write into what
// another window holds a working copy of. False at the first refused (said
// in a message), whose window gets the focus: the write must not be made.
bool ApplicaSospesi();

// Runs `azione` now, or, while the open windows are being committed, once
// they all have been; `chi` keeps one waiting action per caller, the last
// one given.
void DopoIlCommit(const void* chi, std::function<void()> azione);
