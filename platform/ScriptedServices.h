#pragma once
// Platform services for tests: message boxes, dialogs, file, colour and font
// dialogs and input boxes are answered from a script written by the test, the
// clipboard is a record, and every request is kept so the test can check what
// the user would have seen. Nothing blocks and no window opens.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Services.h"

class ScriptedServices : public PlatformServices {
 public:
  struct Message {
    std::string text;
    int flags = 0;
    std::string caption;
    int answer = 0;
  };
  // Plays the user in a dialog: sets its controls, chooses a button (or calls
  // done()) and returns the dialog's result code.
  using DialogAnswer = std::function<int(QDialog&)>;
  // Plays the user in the print dialog: may set the printer (a file to print
  // to, the paper) and gives the pages chosen, or nullopt to cancel.
  using PrintAnswer = std::function<std::optional<PrintChoice>(QPrinter&)>;
  // Plays the user in the printer setup: may set the printer; true confirms.
  using SetupAnswer = std::function<bool(QPrinter&)>;

  // The answers to the coming message boxes, in order. A box without a
  // queued answer gets its default button (DefaultAnswer).
  void QueueAnswer(int answer) { answers_.push_back(answer); }
  // The answer to every coming message box whose text starts with `start`,
  // whenever it comes and before any queued answer: for a user who answers by
  // what is asked, not by the order of the questions. A later rule for the
  // same start replaces it.
  void AnswerWhen(const std::string& start, int answer);
  // The answers to the coming dialogs, in order. A dialog without one is
  // cancelled and counted in UnansweredDialogs().
  void QueueDialog(DialogAnswer answer) { dialogs_.push_back(std::move(answer)); }

  // The answers to the coming file, colour and font dialogs and input boxes,
  // each kind in its own order; nullopt cancels. One without a queued answer
  // is cancelled. A file name answered gets the request's default extension,
  // as the dialog would add it.
  void QueueFileName(std::optional<std::string> typed) { files_.push_back(std::move(typed)); }
  void QueueColor(std::optional<TColor> color) { colors_.push_back(color); }
  void QueueFont(std::optional<TFont> font) { fonts_.push_back(std::move(font)); }
  void QueueInput(std::optional<std::string> typed) { inputs_.push_back(std::move(typed)); }
  // What every file dialog, modal dialog and print dialog without a queued
  // answer gets from now on, instead of being cancelled: for a sweep whose
  // user answers each as it comes (a file dialog's answer is given the
  // request's extension as a queued one is; nullopt cancels).
  using FileAnswer = std::function<std::optional<std::string>(bool save, const FileDialogRequest&)>;
  void AnswerFilesWith(FileAnswer answer) { fileDefault_ = std::move(answer); }
  void AnswerDialogsWith(DialogAnswer answer) { dialogDefault_ = std::move(answer); }
  void AnswerPrintsWith(PrintAnswer answer) { printDefault_ = std::move(answer); }
  // The answers to the coming print dialogs and printer setups, each in its
  // own order; one without a queued answer is cancelled.
  void QueuePrint(PrintAnswer answer) { prints_.push_back(std::move(answer)); }
  void QueuePrinterSetup(SetupAnswer answer) { setups_.push_back(std::move(answer)); }
  // Makes every later clipboard call fail (true) or succeed again.
  void FailClipboard(bool fail) { clipboardFails_ = fail; }
  // From now on documents find no opener; programs fail to start with
  // `motivo` (an errno value; 0 starts them).
  void MissOpener(bool missing) { openerMissing_ = missing; }
  void FailStarts(int motivo) { startFailure_ = motivo; }

  struct FileRequest {
    bool save = false;
    FileDialogRequest request;
  };
  struct InputRequest {
    std::string caption;
    std::string prompt;
    std::string value;
  };
  // What the clipboard holds: the last call's kind only.
  struct Clipboard {
    std::optional<std::string> text;
    std::optional<TRgbImage> image;
    std::optional<std::string> metafile;
  };

  const std::vector<Message>& Messages() const { return messages_; }
  const std::vector<FileRequest>& FileRequests() const { return fileRequests_; }
  const std::vector<TColor>& ColorRequests() const { return colorRequests_; }
  const std::vector<TFont>& FontRequests() const { return fontRequests_; }
  const std::vector<InputRequest>& InputRequests() const { return inputRequests_; }
  const std::vector<PrintRequest>& PrintRequests() const { return printRequests_; }
  int PrinterSetupsRun() const { return setupsRun_; }
  const Clipboard& ClipboardContent() const { return clipboard_; }
  const std::vector<std::string>& Opened() const { return opened_; }
  // The programs started, each with its argument.
  const std::vector<std::pair<std::string, std::string>>& Started() const { return started_; }
  const std::vector<std::pair<std::string, int>>& HelpShown() const { return help_; }
  int DialogsRun() const { return dialogsRun_; }
  int UnansweredDialogs() const { return unanswered_; }

  int MessageBox(const std::string& text, int flags, const std::string& caption) override;
  int RunModal(QDialog& dialog) override;
  bool OpenDocument(const std::string& target) override {
    opened_.push_back(target);
    return !openerMissing_;
  }
  int StartProgram(const std::string& program, const std::string& argument) override {
    started_.emplace_back(program, argument);
    return startFailure_;
  }
  void ShowHelp(const std::string& file, int context) override { help_.emplace_back(file, context); }
  std::optional<std::string> OpenFileName(const FileDialogRequest& request) override { return FileName(false, request); }
  std::optional<std::string> SaveFileName(const FileDialogRequest& request) override { return FileName(true, request); }
  std::optional<TColor> ChooseColor(TColor initial) override;
  std::optional<TFont> ChooseFont(const TFont& initial) override;
  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
  std::optional<PrintChoice> PrintDialog(QPrinter& printer, const PrintRequest& request) override;
  bool PrinterSetup(QPrinter& printer) override;
  bool SetClipboardText(const std::string& text) override;
  bool SetClipboardImage(const TRgbPixels& image) override;
  bool SetClipboardMetafile(const std::string& wmf) override;

 private:
  std::optional<std::string> FileName(bool save, const FileDialogRequest& request);

  FileAnswer fileDefault_;
  DialogAnswer dialogDefault_;
  PrintAnswer printDefault_;
  std::deque<std::optional<std::string>> files_;
  std::deque<std::optional<TColor>> colors_;
  std::deque<std::optional<TFont>> fonts_;
  std::deque<std::optional<std::string>> inputs_;
  std::vector<FileRequest> fileRequests_;
  std::vector<TColor> colorRequests_;
  std::vector<TFont> fontRequests_;
  std::vector<InputRequest> inputRequests_;
  std::deque<PrintAnswer> prints_;
  std::deque<SetupAnswer> setups_;
  std::vector<PrintRequest> printRequests_;
  int setupsRun_ = 0;
  Clipboard clipboard_;
  bool clipboardFails_ = false;
  bool openerMissing_ = false;
  int startFailure_ = 0;
  std::deque<int> answers_;
  std::vector<std::pair<std::string, int>> rules_;
  std::deque<DialogAnswer> dialogs_;
  std::vector<Message> messages_;
  std::vector<std::string> opened_;
  std::vector<std::pair<std::string, std::string>> started_;
  std::vector<std::pair<std::string, int>> help_;
  int dialogsRun_ = 0;
  int unanswered_ = 0;
};

// A progress bar that only keeps its state.
class ScriptedProgressBar : public ProgressBar {
 public:
  bool visible = false;
  int position = 0;
  int maximum = 100;
  std::string label;

  void SetVisible(bool v) override { visible = v; }
  void SetPosition(int p) override { position = p; }
  void SetMaximum(int m) override { maximum = m; }
  void SetLabel(const std::string& text) override { label = text; }
};
