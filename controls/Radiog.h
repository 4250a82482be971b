#pragma once
// The bound radio group: a captioned group of exclusive items whose item
// index, plus InitItem, is an int32 of the model. Every change of the item
// index, by a click or by code (binding included), runs Click: it writes the
// variable, announces the change (second parameter 0) and runs the form's
// OnClick.
//
// The arrow keys only move the check mark (a browse): the item shown is
// settled when the focus leaves the group for another control of its
// window, by Enter or Space, or by the window's accept and the commit before
// a command (controls/Zu_commit.h). Settled back on the item it had, nothing
// happens; Esc shows that item again.

#include <QGroupBox>
#include <QStringList>
#include <cstdint>

#include "controls/Zu_msg.h"

class QButtonGroup;
class QGridLayout;

class TRadioG : public QGroupBox, public TZUBound {
  Q_OBJECT
 public:
  explicit TRadioG(QWidget* parent = nullptr);

  // Binds and selects item *var - InitItem (none when out of range).
  void SetVar(std::int32_t* var, int toMain);
  // The handling of a change of the item index.
  void Click();

  // The items, one radio button each (object names "item0", "item1", ...),
  // laid out in Columns columns filled top to bottom. Setting them clears
  // the selection without a click.
  void SetItems(const QStringList& items);
  QStringList Items() const { return items_; }
  void SetColumns(int columns);
  // The selected item, -1 for none; a browse leaves it alone. Setting
  // another index runs Click.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);

  // The check mark stands on an item other than the selected one.
  bool Sfogliata() const { return mostrato_ != itemIndex_; }
  // The item shown selected, as leaving the group does.
  void Conferma() { SetItemIndex(mostrato_); }
  // The selected item shown again; a browse is dropped.
  void Ripristina();
  // The variable shown again, nothing run (the model was put back under
  // the window).
  void Riprendi();

  // The value the first item stands for; only stored.
  int InitItem() const { return initItem_; }
  void SetInitItem(int initItem) { initItem_ = initItem; }

  TNotifyEvent OnClick;

 private:
  class Voce;
  void Rebuild();
  void ShowIndex();
  // A button of the group took a click: from an arrow key a browse, else
  // the choice.
  void Cliccata(int id);

  QStringList items_;
  QButtonGroup* group_;
  QGridLayout* layout_;
  int columns_ = 1;
  int itemIndex_ = -1;
  int mostrato_ = -1;  // the item the check mark stands on
  int frecce_ = 0;     // an arrow key is moving the check mark
  int initItem_ = 0;
  std::int32_t* var_ = nullptr;
};
