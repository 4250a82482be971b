/*
 * Stands in for the user: message boxes, modal dialogs and file, colour, font, input and print
 * requests are answered from queues filled beforehand, and the clipboard is kept in memory.
 * Requests are recorded or counted even when they end up cancelled. Queues are consumed oldest
 * first; a default, where one is set, is consulted only once its queue is empty.
 */
#include "platform/ScriptedServices.h"

#include <algorithm>

int ScriptedServices::MessageBox(const std::string& text, int flags, const std::string& caption) {
  int answer = DefaultAnswer(flags);
  // Rules match by prefix, in the order they were added, and a match leaves the queue untouched.
  // With rules "Save" and then "Save as", the text "Save as copy" gets the answer of "Save".
  const auto rule = std::find_if(rules_.begin(), rules_.end(), [&](const auto& r) { return text.starts_with(r.first); });
  if (rule != rules_.end()) {
    answer = rule->second;
  } else if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  messages_.push_back({text, flags, caption, answer});
  return answer;
}

void ScriptedServices::AnswerWhen(const std::string& start, int answer) {
  // Compares the whole start text, so repeating a rule changes its answer but keeps its place in
  // the matching order.
  const auto rule = std::find_if(rules_.begin(), rules_.end(), [&](const auto& r) { return r.first == start; });
  if (rule != rules_.end())
    rule->second = answer;
  else
    rules_.emplace_back(start, answer);
}

int ScriptedServices::RunModal(QDialog& dialog) {
  ++dialogsRun_;
  if (dialogs_.empty() && dialogDefault_) {
    // A copy: the answer may run a dialog of its own, which may replace it.
    const DialogAnswer answer = dialogDefault_;
    return ModalResultOf(answer(dialog));
  }
  if (dialogs_.empty()) {
    ++unanswered_;
    return mrCancel;
  }
  // Taken off the queue before it runs, because a dialog opened from inside the answer must get
  // the next one.
  const DialogAnswer answer = std::move(dialogs_.front());
  dialogs_.pop_front();
  return ModalResultOf(answer(dialog));
}

namespace {

// The next queued answer, or nullopt (cancelled) when none is left.
template <class T>
std::optional<T> Next(std::deque<std::optional<T>>& queue) {
  if (queue.empty()) return std::nullopt;
  std::optional<T> answer = std::move(queue.front());
  queue.pop_front();
  return answer;
}

}  // namespace

std::optional<std::string> ScriptedServices::FileName(bool save, const FileDialogRequest& request) {
  fileRequests_.push_back({save, request});
  // A queued nullopt still cancels when a default is set, since the queue is not empty then.
  const std::optional<std::string> typed = files_.empty() && fileDefault_ ? fileDefault_(save, request) : Next(files_);
  if (!typed) return std::nullopt;
  return save ? WithSaveExtension(*typed, request) : WithDefaultExtension(*typed, request.defaultExt);
}

std::optional<TColor> ScriptedServices::ChooseColor(TColor initial) {
  colorRequests_.push_back(initial);
  return Next(colors_);
}

std::optional<TFont> ScriptedServices::ChooseFont(const TFont& initial) {
  fontRequests_.push_back(initial);
  return Next(fonts_);
}

bool ScriptedServices::InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  // Keeps the value offered to the user, before the answer overwrites it; a cancel leaves `value`
  // as it was.
  inputRequests_.push_back({caption, prompt, value});
  const std::optional<std::string> typed = Next(inputs_);
  if (!typed) return false;
  value = *typed;
  return true;
}

std::optional<PrintChoice> ScriptedServices::PrintDialog(QPrinter& printer, const PrintRequest& request) {
  printRequests_.push_back(request);
  if (prints_.empty() && printDefault_) return printDefault_(printer);
  if (prints_.empty()) return std::nullopt;
  const PrintAnswer answer = std::move(prints_.front());
  prints_.pop_front();
  return answer(printer);
}

bool ScriptedServices::PrinterSetup(QPrinter& printer) {
  ++setupsRun_;
  if (setups_.empty()) return false;
  const SetupAnswer answer = std::move(setups_.front());
  setups_.pop_front();
  return answer(printer);
}

bool ScriptedServices::SetClipboardText(const std::string& text) {
  if (clipboardFails_) return false;
  // Replaces all three formats at once, so setting text drops an earlier image or metafile.
  clipboard_ = {text, std::nullopt, std::nullopt};
  return true;
}

bool ScriptedServices::SetClipboardImage(const TRgbPixels& image) {
  // A refused image leaves the previous clipboard contents in place.
  if (clipboardFails_ || image.Empty()) return false;
  clipboard_ = {std::nullopt, TRgbImage(image), std::nullopt};
  return true;
}

bool ScriptedServices::SetClipboardMetafile(const std::string& wmf) {
  if (clipboardFails_ || wmf.empty()) return false;
  clipboard_ = {std::nullopt, std::nullopt, wmf};
  return true;
}
