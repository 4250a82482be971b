#include "platform/ScriptedServices.h"

int ScriptedServices::MessageBox(const std::string& text, int flags, const std::string& caption) {
  int answer = DefaultAnswer(flags);
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  messages_.push_back({text, flags, caption, answer});
  return answer;
}

int ScriptedServices::RunModal(QDialog& dialog) {
  ++dialogsRun_;
  if (dialogs_.empty()) {
    ++unanswered_;
    return mrCancel;
  }
  const DialogAnswer answer = std::move(dialogs_.front());
  dialogs_.pop_front();
  return ModalResultOf(answer(dialog));
}
