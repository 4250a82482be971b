#include "controls/Zu_commit.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "controls/Zu_form.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"

namespace {

// The user is taken back to the value refused, to type it again.
bool RitornaAlRifiutato(QWidget* control) {
  control->activateWindow();
  control->setFocus(Qt::OtherFocusReason);
  return false;
}

// The children gathered first: a commit's change message may make a window
// drop some of them.
template <class T>
std::vector<QPointer<T>> Raccolti(QWidget* root) {
  const QList<T*> found = root->findChildren<T*>();
  return {found.begin(), found.end()};
}

// The closing checks of the open data windows inside `root`, itself included.
bool RegoleRispettate(QWidget* root) {
  std::vector<QPointer<TZUForm>> forms = Raccolti<TZUForm>(root);
  if (auto* form = qobject_cast<TZUForm*>(root)) forms.insert(forms.begin(), form);
  for (const QPointer<TZUForm>& form : forms)
    if (form && form->Kind() == kDataWindow && form->isVisible() && !form->RunChecks())
      return RitornaAlRifiutato(form);
  return true;
}

}  // namespace

bool CommitPending(QWidget* root) {
  for (const QPointer<ZUGrid>& grid : Raccolti<ZUGrid>(root))
    if (grid && !grid->CommitEdit()) return RitornaAlRifiutato(grid);
  for (const QPointer<TZUEdit>& edit : Raccolti<TZUEdit>(root))
    if (edit && !edit->Commit()) return RitornaAlRifiutato(edit);
  return true;
}

bool CommitOpenWindows() {
  const QWidgetList found = QApplication::topLevelWidgets();
  const std::vector<QPointer<QWidget>> windows(found.begin(), found.end());
  for (const QPointer<QWidget>& window : windows)
    if (window && window->isVisible() && !CommitPending(window)) return false;
  for (const QPointer<QWidget>& window : windows)
    if (window && window->isVisible() && !RegoleRispettate(window)) return false;
  return true;
}
