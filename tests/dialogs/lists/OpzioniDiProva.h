#pragma once
// What the tests of the option dialogs share: a new project for every test
// with the commands installed as the program installs them, put back to the
// model's start state and to an empty registry at the end; and the run of a
// dialog through its command with the user played from the script.

#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "controls/Zu_form.h"
#include "tests/common/WindowKit.h"

namespace opzioni {

class OpzioniTest : public kit::WindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs `comando` (anything that opens one modal dialog) with `gioca`
  // playing the user on the dialog, shown; gives the command's result.
  int Gioca(const std::function<int()>& comando, const std::function<int(TZUForm&)>& gioca);
  // The texts of the message boxes shown so far.
  std::vector<std::string> Messaggi() const;
};

// Types into an edit of the form (on its tab when it has one) and leaves
// it, or with `lascia` false keeps the focus there, the text uncommitted.
void Scrivi(TZUForm& form, const std::string& edit, const QString& text, bool lascia = true);
// Whether the last message shown is the edits' range message.
bool MessaggioIntervallo(const ScriptedServices& ui);

}  // namespace opzioni
