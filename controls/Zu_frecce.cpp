#include "controls/Zu_frecce.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/Zu_commit.h"
#include "controls/Zuedit.h"

TFrecce::TFrecce(QWidget* parent, TZUEdit* edit, std::function<void(int)> passo)
    : QWidget(parent), edit_(edit), passo_(std::move(passo)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(Freccia("btSu", Qt::UpArrow, 1));
  column->addWidget(Freccia("btGiu", Qt::DownArrow, -1));
  setEnabled(edit_->isEnabled());
  edit_->installEventFilter(this);
}

QToolButton* TFrecce::Freccia(const char* name, Qt::ArrowType arrow, int verso) {
  auto* button = new QToolButton(this);
  button->setObjectName(QString::fromLatin1(name));
  button->setArrowType(arrow);
  button->setFixedSize(16, 11);
  // A click must not take the focus: the edit's exit would run first.
  button->setFocusPolicy(Qt::NoFocus);
  connect(button, &QToolButton::clicked, this, [this, verso] {
    // What the window holds typed, this edit's number included, is what the
    // step starts from; a refused value stops it.
    if (!CommitPending(window())) return;
    if (passo_) passo_(verso);
  });
  return button;
}

bool TFrecce::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::EnabledChange) setEnabled(edit_->isEnabled());
  return QWidget::eventFilter(watched, event);
}

TFrecce* AggiungiFrecce(TZUEdit* edit, const char* name, std::function<void(int)> passo) {
  if (!edit || !edit->parentWidget()) return nullptr;
  // The form lays each container out as a row of grids, one per column.
  QGridLayout* grid = nullptr;
  for (QGridLayout* candidate : edit->parentWidget()->findChildren<QGridLayout*>())
    if (candidate->indexOf(edit) >= 0) grid = candidate;
  if (!grid) return nullptr;
  auto* box = new QWidget(edit->parentWidget());
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(1);
  delete grid->replaceWidget(edit, box);
  row->addWidget(edit, 1);
  auto* frecce = new TFrecce(box, edit, std::move(passo));
  frecce->setObjectName(QString::fromLatin1(name));
  row->addWidget(frecce);
  return frecce;
}

double PassoFreccia(double valore, int verso, double passo, double su, double giu) {
  return verso > 0 ? std::min(valore + passo, su) : std::max(valore - passo, giu);
}
