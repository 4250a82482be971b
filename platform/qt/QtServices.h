#pragma once
// The platform services on Qt: what the program installs in main().

#include <QPointer>
#include <QStringList>
#include <memory>
#include <string>

#include "platform/Services.h"

class QLabel;
class QMessageBox;
class QProgressBar;
class QWidget;

class QtServices : public PlatformServices {
 public:
  int MessageBox(const std::string& text, int flags, const std::string& caption) override;
  int RunModal(QDialog& dialog) override;
  // A program file that can be executed is started; anything else that
  // exists goes to the desktop's opener, as does a URL such as "mailto:".
  bool OpenDocument(const std::string& target) override;
  int StartProgram(const std::string& program, const std::string& argument) override;
  // The desktop's viewers cannot be told a context number: the file opens
  // at its start.
  void ShowHelp(const std::string& file, int context) override;
  std::optional<std::string> OpenFileName(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFileName(const FileDialogRequest& request) override;
  std::optional<TColor> ChooseColor(TColor initial) override;
  std::optional<TFont> ChooseFont(const TFont& initial) override;
  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
  std::optional<PrintChoice> PrintDialog(QPrinter& printer, const PrintRequest& request) override;
  bool PrinterSetup(QPrinter& printer) override;
  // Each checks that the clipboard then holds what was given.
  bool SetClipboardText(const std::string& text) override;
  bool SetClipboardImage(const TRgbPixels& image) override;
  bool SetClipboardMetafile(const std::string& wmf) override;
};

// The MIME type a metafile is put on the clipboard as.
inline constexpr const char* kMetafileMime = "image/x-wmf";

// A FileDialogRequest filter as Qt's name filters: "Dati QOR (*.zuq)" ...
QStringList QtNameFilters(const std::string& filter);

// The box MessageBox shows, not yet shown: plain text, the buttons and icon of
// `flags`, the first button the default one.
std::unique_ptr<QMessageBox> BuildMessageBox(const std::string& text, int flags,
                                             const std::string& caption, QWidget* parent = nullptr);

// The answer (IDOK ...) for the QMessageBox::StandardButton that closed a box;
// anything else (the box closed some other way) counts as IDCANCEL.
int AnswerOf(int standardButton);

// The status bar's progress bar and its label. Either may be null, or be
// destroyed before this: what is gone is skipped.
class QtProgressBar : public ProgressBar {
 public:
  QtProgressBar(QProgressBar* bar, QLabel* label);
  void SetVisible(bool visible) override;
  void SetPosition(int position) override;
  void SetMaximum(int maximum) override;
  void SetLabel(const std::string& text) override;

 private:
  QPointer<QProgressBar> bar_;
  QPointer<QLabel> label_;
};
