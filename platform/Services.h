#pragma once
// What the program asks of the desktop: message boxes, modal runs of dialogs,
// the file, colour and font dialogs, the input box, the clipboard, the shell,
// the help viewer and the status bar's progress bar.
//
// Nothing here includes Qt, so the core can reach the user through it and be
// tested headless. The program installs the Qt implementation at start
// (platform/qt/QtServices.h); tests install ScriptedServices, which answers
// from a script and never opens a window.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Tgdi.h"
#include "platform/Timage.h"

// Passed through only: dialogs and printers are Qt objects, handled by the Qt side.
class QDialog;
class QPrinter;

// Message-box flags (Windows values): the buttons in the low four bits, the
// icon in the next four. Other button sets are not used by the program and
// are shown as MB_OK.
inline constexpr int MB_OK = 0x00;
inline constexpr int MB_OKCANCEL = 0x01;
inline constexpr int MB_YESNOCANCEL = 0x03;
inline constexpr int MB_YESNO = 0x04;
inline constexpr int MB_TYPEMASK = 0x0F;
inline constexpr int MB_ICONHAND = 0x10;
inline constexpr int MB_ICONERROR = MB_ICONHAND;
inline constexpr int MB_ICONSTOP = MB_ICONHAND;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONEXCLAMATION = 0x30;
inline constexpr int MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr int MB_ICONASTERISK = 0x40;
inline constexpr int MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr int MB_ICONMASK = 0xF0;
// The second button is the default one (Enter): No in a Yes/No question.
inline constexpr int MB_DEFBUTTON2 = 0x100;
inline constexpr int MB_DEFMASK = 0xF00;

// The button pressed in a message box (Windows values).
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Modal results of dialogs. A dialog ends with QDialog::done(mrOk) or
// done(mrCancel); accept() gives 1, which is mrOk.
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

// The button that Enter chooses in a box with these flags: the first one,
// or the second with MB_DEFBUTTON2.
int DefaultAnswer(int flags);

// The modal result of a dialog that finished with `code`: a dialog closed
// without a result of its own (Esc, the close box, reject(): 0) was cancelled.
constexpr int ModalResultOf(int code) { return code == 0 ? mrCancel : code; }

// What the print dialog allows and proposes: pages are numbered from 1; the
// dialog offers printing to a file and a range of pages.
struct PrintRequest {
  int minPage = 1;
  int maxPage = 1;
  int fromPage = 1;
  int toPage = 1;
};

// What the user chose in the print dialog: every page, or the pages from
// `fromPage` to `toPage` (from 1) when `range` is set. Where the job goes
// (a printer, or a file) is set on the printer itself.
struct PrintChoice {
  bool range = false;
  int fromPage = 1;
  int toPage = 1;
};

// What a file dialog shows and proposes.
struct FileDialogRequest {
  std::string title;  // empty: the desktop's own ("Open", "Save As")
  // Pairs of description and patterns, each part ended by '|':
  // "Dati QOR|*.zuq|Tutti i files|*.*"; patterns of one pair are split by ';'.
  std::string filter;
  int filterIndex = 1;  // the pair shown first, from 1
  // Added to a chosen name that has none ("zuq", ".zuq" or "*.zuq" alike).
  // Empty: the name is taken as typed, which is what the program's switch
  // "Disattiva estensione file" asks for.
  std::string defaultExt;
  // The save dialog's files have the default extension's type only: it is
  // added unless the name already ends in it, so that a dot of the name
  // ("rev1.2") makes no extension (WithSaveExtension).
  bool defaultExtOnly = false;
  std::string folder;    // where the dialog starts; empty: the current folder
  std::string fileName;  // the name proposed
};

// The (description, patterns) pairs of a FileDialogRequest filter; an odd last
// part is a description whose patterns are "*".
std::vector<std::pair<std::string, std::vector<std::string>>> ParseFileFilter(const std::string& filter);

// The name an open dialog gives back: `path` with `defaultExt` appended when
// its name has no extension of its own (a dot after the last '/', not in
// first place). An empty or "*" extension appends nothing.
std::string WithDefaultExtension(const std::string& path, const std::string& defaultExt);

// `path` with `extension` (".zuq") appended unless its file name already
// ends in it, letter case aside. An empty extension appends nothing.
std::string WithOwnExtension(const std::string& path, const std::string& extension);

// The name a save dialog gives back: as WithDefaultExtension; with
// `defaultExtOnly`, `path` with the default extension appended unless its
// name already ends in it, letter case aside, so that "Paratia rev1.2"
// becomes "Paratia rev1.2.zuq" and two revisions never come out as one file.
std::string WithSaveExtension(const std::string& path, const FileDialogRequest& request);

class PlatformServices {
 public:
  virtual ~PlatformServices() = default;

  // A modal message box with the buttons and icon of `flags`. The caption is
  // shown as given (the default caption is the caller's). Returns IDOK,
  // IDCANCEL, IDYES or IDNO.
  virtual int MessageBox(const std::string& text, int flags, const std::string& caption) = 0;

  // Runs the dialog modally and returns its modal result (ModalResultOf).
  virtual int RunModal(QDialog& dialog) = 0;

  // Opens a document with the desktop's program for it, or a "mailto:"
  // address with the mail program; never starts the document itself as a
  // program. False when no opener could be started; what the opener does
  // then is its own.
  virtual bool OpenDocument(const std::string& target) = 0;
  // Starts a program with one argument, passed whole (blanks included); an
  // empty argument passes none. Returns 0 when it started, else why not as
  // an errno value (EACCES for a file without the execute bits, ENOEXEC for
  // one the system cannot run).
  virtual int StartProgram(const std::string& program, const std::string& argument) = 0;

  // Shows an existing help file at a context number. Failures are not reported.
  virtual void ShowHelp(const std::string& file, int context) = 0;

  // The file dialogs. They return the chosen path, the default extension
  // added, or nothing when the user cancelled. The open dialog accepts only
  // an existing file; the save dialog asks before replacing one.
  virtual std::optional<std::string> OpenFileName(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFileName(const FileDialogRequest& request) = 0;

  // The colour dialog, starting on `initial`: the colour chosen, or nothing.
  virtual std::optional<TColor> ChooseColor(TColor initial) = 0;
  // The font dialog, starting on `initial` (its colour included): the font
  // chosen with its colour, or nothing. The height is a screen pixel height,
  // negative (the character height), as a font dialog gives it; model code
  // stores the answer with LogFontDaDialogo.
  virtual std::optional<TFont> ChooseFont(const TFont& initial) = 0;

  // The print dialog on `printer`, which takes the printer, the file to
  // print to and the driver settings chosen: the pages chosen, or nothing
  // when the user cancelled.
  virtual std::optional<PrintChoice> PrintDialog(QPrinter& printer, const PrintRequest& request) = 0;
  // The printer setup (paper, orientation, margins) on `printer`: true when
  // the user confirmed, the printer then set as chosen.
  virtual bool PrinterSetup(QPrinter& printer) = 0;

  // The input box: `caption`, a `prompt` and an edit holding `value`. True
  // with the text typed in `value` when confirmed; false, `value` untouched,
  // when cancelled.
  virtual bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) = 0;

  // The clipboard, each call replacing what it held. False when it could not
  // be set (nothing to put there, or the desktop refused it).
  virtual bool SetClipboardText(const std::string& text) = 0;
  virtual bool SetClipboardImage(const TRgbPixels& image) = 0;
  // A placeable Windows metafile (TWmfCanvas::Bytes).
  virtual bool SetClipboardMetafile(const std::string& wmf) = 0;
};


// The services installed for the process. Before any is installed, a quiet
// scripted set answers (every box with its default button, every dialog with
// mrCancel), so a headless run never waits for a window.
PlatformServices& Platform();

// Installs `services` for the whole process (null: back to the quiet set) and
// returns what was installed before. The caller keeps ownership.
PlatformServices* InstallPlatformServices(PlatformServices* services);

// The input box of the installed services that gives its default back when
// cancelled.
std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText);

// Installs services for a scope and puts the previous ones back at its end.
class ScopedPlatformServices {
 public:
  explicit ScopedPlatformServices(PlatformServices& services)
      : previous_(InstallPlatformServices(&services)) {}
  ~ScopedPlatformServices() { InstallPlatformServices(previous_); }
  ScopedPlatformServices(const ScopedPlatformServices&) = delete;
  ScopedPlatformServices& operator=(const ScopedPlatformServices&) = delete;

 private:
  PlatformServices* previous_;
};

// The progress bar of the main window's status area with the label beside it.
// It is installed like the services, through SetProgress (foundation/Zu_help.h):
// QtProgressBar on the main window, ScriptedProgressBar in tests.
class ProgressBar {
 public:
  virtual ~ProgressBar() = default;
  virtual void SetVisible(bool visible) = 0;  // bar and label together
  virtual void SetPosition(int position) = 0;
  virtual void SetMaximum(int maximum) = 0;
  virtual void SetLabel(const std::string& text) = 0;
};
