#include "controls/Radiog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>

// One item of the group: its arrow keys browse, and the focus leaving the
// group settles the browse.
class TRadioG::Voce : public QRadioButton {
 public:
  Voce(const QString& testo, TRadioG* gruppo) : QRadioButton(testo, gruppo), gruppo_(gruppo) {}

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    switch (e->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Left:
      case Qt::Key_Right:
        // Qt moves the focus to the next item and clicks it.
        ++gruppo_->frecce_;
        QRadioButton::keyPressEvent(e);
        --gruppo_->frecce_;
        return;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // Enter settles a browse and is then the window's, as on any field:
        // its default button accepts what the group shows.
        if (gruppo_->Sfogliata()) gruppo_->Conferma();
        break;
      case Qt::Key_Escape:
        // Esc on a browse shows the settled item again; without one the
        // window takes the key.
        if (!gruppo_->Sfogliata()) break;
        gruppo_->Ripristina();
        e->accept();
        return;
      default:
        break;
    }
    QRadioButton::keyPressEvent(e);
  }
  void focusOutEvent(QFocusEvent* e) override {
    QRadioButton::focusOutEvent(e);
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
    QWidget* ora = QApplication::focusWidget();
    if (!ora || !gruppo_->group_->buttons().contains(qobject_cast<QAbstractButton*>(ora))) gruppo_->Conferma();
  }

 private:
  TRadioG* gruppo_;
};

TRadioG::TRadioG(QWidget* parent)
    : QGroupBox(parent), group_(new QButtonGroup(this)), layout_(new QGridLayout(this)) {
  connect(group_, &QButtonGroup::idClicked, this, [this](int id) { Cliccata(id); });
}

void TRadioG::SetVar(std::int32_t* var, int toMainFlag) {
  var_ = var;
  const int index = *var - initItem_;
  SetItemIndex(index >= 0 && index < items_.size() ? index : -1);
  toMain = toMainFlag;
}

void TRadioG::Click() {
  Atto([this] {
    if (var_) {
      *var_ = itemIndex_ + initItem_;
      Announce(this, 0);
    }
    if (OnClick) OnClick(this);
  });
}

void TRadioG::SetItems(const QStringList& items) {
  items_ = items;
  itemIndex_ = mostrato_ = -1;
  Rebuild();
}

void TRadioG::SetColumns(int columns) {
  columns_ = columns < 1 ? 1 : columns;
  Rebuild();
}

void TRadioG::SetItemIndex(int index) {
  if (index < -1 || index >= items_.size() || index == itemIndex_) {
    Ripristina();  // a click on the selected item changes nothing
    return;
  }
  itemIndex_ = mostrato_ = index;
  ShowIndex();
  Click();
}

void TRadioG::Ripristina() {
  mostrato_ = itemIndex_;
  ShowIndex();
}

void TRadioG::Riprendi() {
  if (!var_) {
    Ripristina();
    return;
  }
  const int index = *var_ - initItem_;
  itemIndex_ = index >= 0 && index < items_.size() ? index : -1;
  Ripristina();
}

void TRadioG::Cliccata(int id) {
  if (frecce_ == 0) {
    SetItemIndex(id);
    return;
  }
  mostrato_ = id;
  ShowIndex();
}

void TRadioG::Rebuild() {
  for (QAbstractButton* button : group_->buttons()) delete button;
  const int rows = (items_.size() + columns_ - 1) / columns_;
  for (int i = 0; i < items_.size(); ++i) {
    auto* button = new Voce(items_[i], this);
    button->setObjectName(QStringLiteral("item%1").arg(i));
    group_->addButton(button, i);
    layout_->addWidget(button, i % rows, i / rows);
  }
  ShowIndex();
}

void TRadioG::ShowIndex() {
  // An exclusive group cannot uncheck its last button.
  group_->setExclusive(false);
  for (QAbstractButton* button : group_->buttons()) button->setChecked(group_->id(button) == mostrato_);
  group_->setExclusive(true);
}
