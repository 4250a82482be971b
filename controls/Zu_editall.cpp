#include "controls/Zu_editall.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QPointer>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <vector>

#include "controls/Panelcolor.h"
#include "controls/Zu_segueunita.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"

namespace {

using Visit = std::function<void(TZUEdit*)>;

QList<QWidget*> Children(const QWidget* w) { return w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly); }

bool IsPanel(const QWidget* w) {
  const QMetaObject* kind = w->metaObject();
  return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
         kind == &TPanelColor::staticMetaObject;
}

void DirectEdits(const QWidget* w, const Visit& visit) {
  for (QWidget* child : Children(w))
    if (auto* edit = qobject_cast<TZUEdit*>(child)) visit(edit);
}

// A page or a panel: its edits and those of the panels inside it.
void PanelEdits(const QWidget* w, const Visit& visit) {
  for (QWidget* child : Children(w)) {
    if (auto* edit = qobject_cast<TZUEdit*>(child))
      visit(edit);
    else if (IsPanel(child))
      DirectEdits(child, visit);
  }
}

void PageEdits(const QTabWidget* tabs, bool reload, const Visit& visit) {
  for (int i = 0; i < tabs->count(); ++i)
    if (reload || tabs->isTabVisible(i)) PanelEdits(tabs->widget(i), visit);
}

void GroupEdits(const QGroupBox* box, bool reload, const Visit& visit) {
  for (QWidget* child : Children(box)) {
    if (auto* edit = qobject_cast<TZUEdit*>(child))
      visit(edit);
    else if (auto* inner = qobject_cast<QGroupBox*>(child); inner && reload)
      DirectEdits(inner, visit);
  }
}

// The reload reaches further: hidden pages, and group boxes in group boxes.
std::vector<QPointer<TZUEdit>> Reached(QWidget* form, bool reload) {
  std::vector<QPointer<TZUEdit>> edits;
  if (!form) return edits;
  const Visit keep = [&edits](TZUEdit* edit) { edits.emplace_back(edit); };
  for (QWidget* child : Children(form)) {
    if (auto* tabs = qobject_cast<QTabWidget*>(child))
      PageEdits(tabs, reload, keep);
    else if (auto* box = qobject_cast<QGroupBox*>(child))
      GroupEdits(box, reload, keep);
    else if (auto* edit = qobject_cast<TZUEdit*>(child))
      keep(edit);
    else if (IsPanel(child))
      PanelEdits(child, keep);
  }
  return edits;
}

}  // namespace

// The edits are gathered first: a commit's change message may make the form
// rebuild or drop some of them, and those are then skipped.
void GetValueAll(QWidget* form) {
  for (const QPointer<TZUEdit>& edit : Reached(form, false))
    if (edit) edit->GetValue();
}

void AggiornaAll(QWidget* form) {
  for (const QPointer<TZUEdit>& edit : Reached(form, true))
    if (edit) edit->Aggiorna();
}

void SeguiUnitaAperte() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    for (TZUEdit* edit : window->findChildren<TZUEdit*>()) edit->SeguiUnita();
    for (ZUGrid* grid : window->findChildren<ZUGrid*>()) grid->viewport()->update();
  }
  // A window owned by another is reached through its owner: each text is
  // remade once.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (!window->parentWidget()) RifaiInUnita(window);
}
