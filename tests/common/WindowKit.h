#pragma once
// The test kit for windows: drives real widgets headless (CTest runs Qt on
// the offscreen platform), answers the dialogs the window opens from a
// script, records the change messages the main window would get, compares
// the model before and after, and keeps screenshots. Temporary folders come
// with it (tests/fixture/TempFolder.h).
//
//   class UnitsDialog : public kit::WindowTest {};
//   TEST_F(UnitsDialog, AcceptStoresTheChoice) {
//     auto* form = new TfrmUmisura(&main);
//     kit::Show(*form);
//     kit::ChooseItem(kit::Find<TRadioG>(form, "RgF1"), 2);
//     EXPECT_EQ(kit::PressAccept(*form), mrOk);
//     EXPECT_TRUE(main.kinds.empty());
//   }
//
// A modal dialog run by a runner is played from the script:
//   ui.QueueDialog([](QDialog& d) { kit::Show(d); kit::Type(kit::Find(&d, "EdH"), "12"); return kit::PressAccept(d); });

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/Zu_files.h"
#include "platform/DataChange.h"
#include "platform/ScriptedServices.h"
#include "tests/fixture/TempFolder.h"  // temporary folders, for the kit's users

class QDialog;
class QLineEdit;
class TRadioG;
class TZUCombo;
class ZUGrid;

namespace kit {

// ---- finding and driving controls ------------------------------------------------

// The child of `root` with that object name and type; null, and the test
// marked failed, when there is none.
QWidget* FindWidget(const QWidget* root, const QString& name);
template <class T = QWidget>
T* Find(const QWidget* root, const QString& name) {
  T* found = qobject_cast<T*>(FindWidget(root, name));
  if (!found) ADD_FAILURE() << "no control " << name.toStdString() << " of the asked type";
  return found;
}

// Shows the window, makes it the active one and lets Qt settle, so focus
// moves as it does for a user.
void Show(QWidget& window);
// Gives the control the focus and types `text` over its content, key by key.
void Type(QWidget* control, const QString& text);
// Moves the focus out of the control, as the user leaving it (an edit commits).
void Leave(QWidget* control);
// Presses and releases a key on `target` (default: the focused widget).
void Key(int key, QWidget* target = nullptr, Qt::KeyboardModifiers mods = Qt::NoModifier);
// A click as the user's: the widget takes the focus when a click gives it,
// then a button is clicked, anything else gets a left click in its middle.
void Click(QWidget* widget);
// A click on item `index` of a radio group.
void ChooseItem(TRadioG* group, int index);
// The user picking item `index` of a combo box's list.
void PickItem(TZUCombo* combo, int index);
// Makes (col, row) the current cell, from 1, and types `text` into it, which
// opens its in-place editor; the editor stays open.
void TypeCell(ZUGrid* grid, int col, int row, const QString& text);
// The ways a text reaches a line edit other than typed key by key.
enum class Arrival { CtrlV, ShiftInsert, Menu, Selection, Drop };
inline constexpr Arrival kArrivals[] = {Arrival::CtrlV, Arrival::ShiftInsert, Arrival::Menu, Arrival::Selection,
                                        Arrival::Drop};
const char* ArrivalName(Arrival way);
// Makes `text` the edit's whole content by that way, as the user does,
// without a key that types: the content selected (as a drag or Ctrl+A
// selects it) and the clipboard, holding `text`, pasted over it with
// Ctrl+V, Shift+Insert or the edit's own menu; or the content deleted from
// the edit's menu, then the X11 selection pasted with a middle click (the
// focus coming with the press; offscreen Qt keeps no selection: the click,
// then the insertion its paste makes) or `text` dropped on the edit from
// another program.
void Bring(QLineEdit* edit, const QString& text, Arrival way);
// Clicks the dialog's "btAccetta" / "btAnnulla" and gives its result
// (0 while it stays open).
int PressAccept(QDialog& dialog);
int PressCancel(QDialog& dialog);

// ---- the main window's side ------------------------------------------------------

// Stands in for the main window for its lifetime: records every change
// message it is sent; `onChange` plays what the main window does then.
class MainWindowStub : public QWidget, public DataChangeReceiver {
 public:
  MainWindowStub();
  ~MainWindowStub() override;
  void OnDataChange(int kinds, std::intptr_t tag) override;

  std::vector<int> kinds;
  std::function<void(int kinds)> onChange;
};

// ---- the model ----------------------------------------------------------------------

// The model as it was when made, compared through its stored form
// (ProjectBytes).
class ModelWatch {
 public:
  ModelWatch() : before_(ProjectBytes()) {}
  bool Unchanged() const { return ProjectBytes() == before_; }

 private:
  std::vector<std::uint8_t> before_;
};

// ---- pictures ---------------------------------------------------------------------

// Writes the window as it is drawn to <name>.png beside the test program
// (build/tests/<folder>/), for people to look at; returns the path.
std::string Screenshot(QWidget& window, const std::string& name);
// The headers of the window's visible grids that do not fit their columns,
// as "<grid> <header>": a clipped header leaves the ink of its text on the
// first or last pixel column of its cell.
std::vector<std::string> ClippedHeaders(QWidget& window);

// ---- the fixture --------------------------------------------------------------------

// Scripted services (`ui`), a main window stand-in (`main`), Italian, '.' as
// the decimal separator and the default units for every test; windows left
// open are deleted at the end.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Sets the interface language for the windows made next.
  static void English(bool english);
  // Lets Qt delete what was closed (deleteLater).
  static void DeliverDeletes();

  ScriptedServices ui;
  ScopedPlatformServices scoped{ui};
  MainWindowStub main;
};

}  // namespace kit
