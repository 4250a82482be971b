#pragma once
// Small helpers shared by the windows: message boxes with the program's
// caption, context help, the process-wide progress bar, the shell, splitting
// texts and paths, and the program's folder with the sibling tools beside it.
//
// They reach the user only through the platform services (platform/Services.h),
// so they run headless under the scripted services. State kept: the help file
// name and the registered progress bar.

#include <string>
#include <vector>

#include "platform/Services.h"

// The application title, also the caption of a message box given none.
inline constexpr const char* kTitoloApplicazione = "Velmo * QOR 16.0";

// A modal message box with the Windows `flags` (MB_YESNO | MB_ICONQUESTION ...);
// an empty caption shows the application title. Returns IDOK, IDCANCEL,
// IDYES or IDNO.
int MsgBox(const std::string& text, int flags, const std::string& caption);
// The same with the OK button only.
void MsgOk(const std::string& text, const std::string& caption);

// Keeps the help file's name; a relative name is looked for in the program's
// folder.
void SetHelpFile(const std::string& path);
// Opens the help file at a context number. When the file is missing the user
// is told so and nothing else happens; other failures are not reported.
void HelpContext(int context);

// Registers the main window's progress bar (null forgets it). The caller
// keeps ownership; ClearProgress before it goes.
void SetProgress(ProgressBar* bar);
void ClearProgress();
// Shows the bar and its label at `position`; a nonzero `max` sets the range.
// Nothing happens while no bar is registered.
void ShowProgress(int max, int position);
// Moves the bar to `position` (a nonzero `max` sets the range) and labels it
// "Elaborazione n" or, with `english` nonzero, "Elaboration n", n = position + 1.
// Visibility is left as it is; nothing happens while no bar is registered.
void StepProgress(int position, int max, int english);

// Opens a document with the desktop's program for it; when no opener can be
// started the user is told which file could not be opened.
void ShellOpen(const std::string& file);
// Starts writing a mail to `address`.
void ShellMail(const std::string& address);
// Starts `program` with `parameter` as its one argument (none when it is
// empty); one that cannot be started is told, with the program's path and
// the reason.
void ShellStart(const std::string& program, const std::string& parameter);

// The pieces of `text` between occurrences of `separator`, in order with
// `append` nonzero, in reverse order with `append` 0. Empty pieces are kept
// except a last one after a final separator; an empty text gives no piece;
// an empty separator never matches (the whole text is one piece).
std::vector<std::string> SplitString(const std::string& text, const std::string& separator, int append);

// The program's folder without its final '/'; with `parent` nonzero the
// folder above it (empty when there is none).
std::string GetExeFolder(int parent);
// The same for a program at `programPath`.
std::string ExeFolderOf(const std::string& programPath, int parent);
// The sibling tools, installed beside the program's folder.
std::string GetSeismicToolPath();
std::string GetProfileToolPath();

// Splits `path` into folder (with its final '/'), name and extension (from the
// name's last '.', with the dot). Each part is stored where a pointer is
// given. There are no drives here: `drive` always receives an empty text.
void SplitPath(const std::string& path, std::string* drive, std::string* folder, std::string* name,
               std::string* extension);
