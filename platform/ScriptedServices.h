#pragma once
// Platform services for tests: message boxes and dialogs are answered from a
// script written by the test, and every request is recorded so the test can
// check what the user would have seen. Nothing blocks and no window opens.

#include <deque>
#include <functional>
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

  // The answers to the coming message boxes, in order. A box without a
  // queued answer gets its default button (DefaultAnswer).
  void QueueAnswer(int answer) { answers_.push_back(answer); }
  // The answers to the coming dialogs, in order. A dialog without one is
  // cancelled and counted in UnansweredDialogs().
  void QueueDialog(DialogAnswer answer) { dialogs_.push_back(std::move(answer)); }

  const std::vector<Message>& Messages() const { return messages_; }
  const std::vector<std::string>& Opened() const { return opened_; }
  const std::vector<std::pair<std::string, int>>& HelpShown() const { return help_; }
  int DialogsRun() const { return dialogsRun_; }
  int UnansweredDialogs() const { return unanswered_; }

  int MessageBox(const std::string& text, int flags, const std::string& caption) override;
  int RunModal(QDialog& dialog) override;
  void OpenDocument(const std::string& target) override { opened_.push_back(target); }
  void ShowHelp(const std::string& file, int context) override { help_.emplace_back(file, context); }

 private:
  std::deque<int> answers_;
  std::deque<DialogAnswer> dialogs_;
  std::vector<Message> messages_;
  std::vector<std::string> opened_;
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
