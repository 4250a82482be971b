#include "controls/Radiog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioG::TRadioG(QWidget* parent)
    : QGroupBox(parent), group_(new QButtonGroup(this)), layout_(new QGridLayout(this)) {
  connect(group_, &QButtonGroup::idClicked, this, [this](int id) { SetItemIndex(id); });
}

void TRadioG::SetVar(std::int32_t* var, int toMainFlag) {
  var_ = var;
  const int index = *var - initItem_;
  SetItemIndex(index >= 0 && index < items_.size() ? index : -1);
  toMain = toMainFlag;
}

void TRadioG::Click() {
  if (var_) {
    *var_ = itemIndex_ + initItem_;
    Announce(this, 0);
  }
  if (OnClick) OnClick(this);
}

void TRadioG::SetItems(const QStringList& items) {
  items_ = items;
  itemIndex_ = -1;
  Rebuild();
}

void TRadioG::SetColumns(int columns) {
  columns_ = columns < 1 ? 1 : columns;
  Rebuild();
}

void TRadioG::SetItemIndex(int index) {
  if (index < -1 || index >= items_.size() || index == itemIndex_) {
    ShowIndex();  // a click on the selected item changes nothing
    return;
  }
  itemIndex_ = index;
  ShowIndex();
  Click();
}

void TRadioG::Rebuild() {
  for (QAbstractButton* button : group_->buttons()) delete button;
  const int rows = (items_.size() + columns_ - 1) / columns_;
  for (int i = 0; i < items_.size(); ++i) {
    auto* button = new QRadioButton(items_[i], this);
    button->setObjectName(QStringLiteral("item%1").arg(i));
    group_->addButton(button, i);
    layout_->addWidget(button, i % rows, i / rows);
  }
  ShowIndex();
}

void TRadioG::ShowIndex() {
  // An exclusive group cannot uncheck its last button.
  group_->setExclusive(false);
  for (QAbstractButton* button : group_->buttons()) button->setChecked(group_->id(button) == itemIndex_);
  group_->setExclusive(true);
}
