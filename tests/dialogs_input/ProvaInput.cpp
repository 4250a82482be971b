/*
 * Prepares the model around each dialog test, queues scripts that drive a dialog once it opens,
 * and gathers the message texts, with helpers that fill and read edits by name.
 */
#include "tests/dialogs_input/ProvaInput.h"

#include <QDialog>

#include "controls/Zuedit.h"
#include "model/NuovoLavoro.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace prova_input {

void DialogoTest::SetUp() {
  kit::WindowTest::SetUp();
  RipristinaModello();
  InitNuovoLavoro();
}

void DialogoTest::TearDown() {
  kit::WindowTest::TearDown();
  RipristinaModello();
}

// The cast to TZUForm is unchecked, so queue a script only for a dialog of that class.
void DialogoTest::Gioca(std::function<int(TZUForm&)> gioca) {
  ui.QueueDialog([gioca = std::move(gioca)](QDialog& dialog) {
    kit::Show(dialog);
    return gioca(static_cast<TZUForm&>(dialog));
  });
}

std::vector<std::string> DialogoTest::Messaggi() const {
  std::vector<std::string> testi;
  for (const ScriptedServices::Message& m : ui.Messages()) testi.push_back(m.text);
  return testi;
}

void Scrivi(TZUForm& form, const char* edit, const QString& text) {
  kit::Type(form.Edit(edit), text);
  kit::Leave(form.Edit(edit));
}

QString Testo(TZUForm& form, const char* edit) { return form.Edit(edit)->text(); }

}  // namespace prova_input
