/*
 * Drives real widgets by building Qt key, mouse and drag events and handing them over with
 * sendEvent, so the widget has reacted by the time each call returns. Typing and cell entry send
 * characters through TypeChars, while shortcuts and arrow keys go through Key. Bring loads the
 * clipboard first and then takes one of five routes into a line edit. MainWindowStub registers
 * itself as the global receiver of change messages, and WindowTest resets the global language,
 * separator and units around each test. A missing target is either ignored or reported with
 * ADD_FAILURE, which lets the test run on.
 */
#include "tests/common/WindowKit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMenu>
#include <QMimeData>
#include <QDropEvent>
#include <memory>
#include <QAbstractButton>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "controls/Radiog.h"
#include "controls/Zucombo.h"
#include "controls/Zugrid.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_unita.h"
#include "model/Zu_files.h"
#include "platform/qt/QtDataChange.h"

namespace kit {

// Searches all descendants, not just direct children. A null result is not reported here: Find
// adds the failure, also when the widget exists but has another type.
QWidget* FindWidget(const QWidget* root, const QString& name) {
  return root ? root->findChild<QWidget*>(name) : nullptr;
}

void Show(QWidget& window) {
  window.show();
  // In an inactive window setFocus only marks the widget to be focused later, so keys sent to
  // focusWidget() would miss it.
  QApplication::setActiveWindow(&window);
  QApplication::processEvents();
}

void Key(int key, QWidget* target, Qt::KeyboardModifiers mods) {
  // Chosen once, so the release goes to the same widget even if the press moves the focus.
  QWidget* to = target ? target : QApplication::focusWidget();
  if (!to) {
    ADD_FAILURE() << "no widget to press a key on";
    return;
  }
  // Only Return, Enter and Escape carry text. A letter sent through Key therefore types nothing in
  // an edit; TypeChars is for that.
  const QString text = key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r")
                       : key == Qt::Key_Escape                       ? QString(QChar(27))
                                                                     : QString();
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(to, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(to, &release);
}

namespace {

void TypeChars(QWidget* to, const QString& text) {
  for (QChar c : text) {
    // Qt's key codes for ASCII letters are the capitals' codes: 'a' and 'A' both give 65,
    // Qt::Key_A. An accented letter gives Key_unknown. What gets typed is the event's text, which
    // keeps the case.
    const int key = c.toUpper().unicode() < 0x80 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(to, &release);
  }
}

}  // namespace

void Type(QWidget* control, const QString& text) {
  if (!control) return;
  control->setFocus(Qt::MouseFocusReason);
  // Focus gained by mouse does not select an edit's content, so without this the text would be
  // added to the old one. With an empty `text` the content stays, selected.
  if (auto* line = qobject_cast<QLineEdit*>(control)) line->selectAll();
  TypeChars(control, text);
}

void Leave(QWidget* control) {
  if (control) control->clearFocus();
}

void Click(QWidget* widget) {
  if (!widget) return;
  // An event sent by a program does not move the focus, so it is given here, and only to widgets
  // whose policy includes clicks.
  if (widget->focusPolicy() & Qt::ClickFocus) widget->setFocus(Qt::MouseFocusReason);
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    // click() does nothing on a disabled button, as for a user.
    button->click();
    return;
  }
  const QPointF at(widget->rect().center());
  const QPointF global(widget->mapToGlobal(at.toPoint()));
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  // The buttons argument is the state after the event, hence none for the release.
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

void ChooseItem(TRadioG* group, int index) {
  if (auto* item = group ? group->findChild<QRadioButton*>(QStringLiteral("item%1").arg(index)) : nullptr)
    item->click();
  else
    ADD_FAILURE() << "no item " << index;
}

void PickItem(TZUCombo* combo, int index) {
  if (!combo) return;
  // As the opened list does it: closed first, then the item picked.
  combo->hidePopup();
  // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the signal is
  // emitted by hand, even when the index was already current.
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

void TypeCell(ZUGrid* grid, int col, int row, const QString& text) {
  if (!grid) return;
  grid->setFocus(Qt::MouseFocusReason);
  // Only the row is set directly; the column is reached with the arrow keys. `col` must be one the
  // arrows can stop on, since the loops end only there.
  grid->SetCurrentDataRow(row);
  while (grid->CurrentDataCol() < col) Key(Qt::Key_Right, grid);
  while (grid->CurrentDataCol() > col) Key(Qt::Key_Left, grid);
  // The first character goes to the grid, whose editor opens and takes the focus; the rest goes to
  // that editor. For "12.5" the grid gets "1" and the editor "2.5".
  TypeChars(grid, text.left(1));
  if (QWidget* editor = QApplication::focusWidget(); editor && text.size() > 1) TypeChars(editor, text.mid(1));
}

namespace {

// The action of the edit's own context menu with that shortcut; with none,
// the one after it ("Delete" follows "Paste" in Qt's menu).
void TriggerMenu(QLineEdit* edit, QKeySequence::StandardKey key, int after = 0) {
  // The caller owns the menu Qt creates here.
  const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
  const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
  const QList<QAction*> actions = menu->actions();
  for (int i = 0; i < actions.size(); ++i) {
    // Qt writes the shortcut after a tab in the action's text, so the tab makes the whole shortcut
    // match, in any language.
    if (!actions[i]->text().endsWith(QLatin1Char('\t') + shortcut)) continue;
    // A disabled action is skipped without a failure: "Delete" is disabled when the edit is empty
    // and nothing is selected.
    if (i + after < actions.size() && actions[i + after]->isEnabled()) actions[i + after]->trigger();
    return;
  }
  ADD_FAILURE() << "no menu entry for " << shortcut.toStdString();
}

void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button) {
  const QPointF at(w->rect().center());
  QMouseEvent e(type, at, w->mapToGlobal(at), button, type == QEvent::MouseButtonPress ? button : Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

}  // namespace

const char* ArrivalName(Arrival way) {
  switch (way) {
    case Arrival::CtrlV: return "Ctrl+V";
    case Arrival::ShiftInsert: return "Shift+Insert";
    case Arrival::Menu: return "the edit's menu";
    case Arrival::Selection: return "the selection";
    case Arrival::Drop: return "a drop";
  }
  return "";
}

void Bring(QLineEdit* edit, const QString& text, Arrival way) {
  if (!edit) return;
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Replaces whatever the clipboard held, for every way, the drop included.
  clipboard->setText(text);
  if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
  switch (way) {
    case Arrival::CtrlV:
    case Arrival::ShiftInsert:
      edit->setFocus(Qt::MouseFocusReason);
      edit->selectAll();
      if (way == Arrival::CtrlV)
        Key(Qt::Key_V, edit, Qt::ControlModifier);
      else
        Key(Qt::Key_Insert, edit, Qt::ShiftModifier);
      return;
    case Arrival::Menu:
      edit->setFocus(Qt::MouseFocusReason);
      edit->selectAll();
      TriggerMenu(edit, QKeySequence::Paste);
      return;
    case Arrival::Selection:
    case Arrival::Drop:
      edit->selectAll();
      // One entry after "Paste" is "Delete": it empties the edit, so that the text arriving next
      // is its whole content.
      TriggerMenu(edit, QKeySequence::Paste, 1);
      break;
  }
  if (way == Arrival::Selection) {
    // The focus a real press gives (a press sent by a program gives none).
    edit->setFocus(Qt::MouseFocusReason);
    SendMouse(edit, QEvent::MouseButtonPress, Qt::MiddleButton);
    SendMouse(edit, QEvent::MouseButtonRelease, Qt::MiddleButton);
    if (!clipboard->supportsSelection()) {
      // insert() replaces a selection and otherwise writes at the cursor; it still obeys the
      // edit's validator.
      edit->deselect();
      edit->insert(text);
    }
    return;
  }
  // The events only point to this data, so it must outlive all three; sendEvent is synchronous, so
  // the stack is enough. They follow the order of a real drag: enter, move, drop.
  QMimeData data;
  data.setText(text);
  const QPointF at(edit->rect().center());
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &enter);
  QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &move);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &drop);
}

namespace {

int Press(QDialog& dialog, const char* name) {
  auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
  if (!button) {
    ADD_FAILURE() << "no button " << name;
    return 0;
  }
  button->click();
  // Show the dialog first: one never shown counts as closed and gives its result() whatever the
  // click did. A dialog closed with result 0 cannot be told from one still open.
  return dialog.isVisible() ? 0 : dialog.result();
}

}  // namespace

int PressAccept(QDialog& dialog) { return Press(dialog, "btAccetta"); }
int PressCancel(QDialog& dialog) { return Press(dialog, "btAnnulla"); }

MainWindowStub::MainWindowStub() {
  setObjectName(QStringLiteral("frmMain"));
  SetDataChangeMainWindow(this);
}

MainWindowStub::~MainWindowStub() {
  // Another receiver may have been registered since, and must stay. Windows owned by the stub are
  // deleted later, by QWidget's destructor.
  if (DataChangeMainWindow() == this) SetDataChangeMainWindow(nullptr);
}

void MainWindowStub::OnDataChange(int k, std::intptr_t) {
  // Recorded before the callback, so onChange finds its own message last in `kinds`.
  kinds.push_back(k);
  if (onChange) onChange(k);
}


std::string Screenshot(QWidget& window, const std::string& name) {
  const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromStdString(name) + ".png";
  // The path is returned even when the save fails; an earlier picture of that name is overwritten.
  if (!window.grab().save(path)) ADD_FAILURE() << "cannot write " << path.toStdString();
  return path.toStdString();
}

std::vector<std::string> ClippedHeaders(QWidget& window) {
  std::vector<std::string> clipped;
  for (ZUGrid* g : window.findChildren<ZUGrid*>()) {
    // In a window not yet shown every grid is skipped, and the list comes back empty.
    if (!g->isVisible()) continue;
    const QImage image = g->viewport()->grab().toImage();
    for (int c = 1; c <= g->ColumnCount(); ++c) {
      const QRect r = g->CellRect(c, 0);
      // A column cut by the viewport's edge scrolls into view.
      if (!r.isValid() || r.right() >= image.width()) continue;
      // Looks down two pixel columns, leaving out the top and bottom rows of the cell. For a cell
      // with left 10 and width 50, right() is 59 and the columns read are 10 and 58. A gray below
      // 120, on a scale from 0 (black) to 255, counts as ink.
      bool ink = false;
      for (int y = r.top() + 1; y < r.bottom() && !ink; ++y)
        for (int x : {r.left(), r.right() - 1}) ink = ink || qGray(image.pixel(x, y)) < 120;
      if (ink) clipped.push_back(g->objectName().toStdString() + " " + g->Column(c).header);
    }
  }
  return clipped;
}

void WindowTest::SetUp() {
  Lingua = 0;
  SetDecimalSeparator('.');
  SetDefaultUnits(UnitChoice);
}

// Windows owned by `main` go with it, after this.
void WindowTest::TearDown() {
  // First, while `ui` and `main` still exist and the test's settings still hold for the windows'
  // destructors.
  DeliverDeletes();
  Lingua = 0;
  SetDecimalSeparator('.');
  SetDefaultUnits(UnitChoice);
}

void WindowTest::English(bool english) { Lingua = english ? 1 : 0; }

// The type is named because processEvents alone may leave deferred deletes waiting; a null
// receiver means every object.
void WindowTest::DeliverDeletes() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace kit
