#pragma once
// The bound radio group: a captioned group of exclusive items whose item
// index, plus InitItem, is an int32 of the model. Every change of the item
// index, by a click or by code (binding included), runs Click: it writes the
// variable, announces the change (second parameter 0) and runs the form's
// OnClick.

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
  // The selected item, -1 for none. Setting another index runs Click.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);

  // The value the first item stands for; only stored.
  int InitItem() const { return initItem_; }
  void SetInitItem(int initItem) { initItem_ = initItem; }

  TNotifyEvent OnClick;

 private:
  void Rebuild();
  void ShowIndex();

  QStringList items_;
  QButtonGroup* group_;
  QGridLayout* layout_;
  int columns_ = 1;
  int itemIndex_ = -1;
  int initItem_ = 0;
  std::int32_t* var_ = nullptr;
};
