#include "controls/Zucombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <utility>

// ---- TZUTendina -----------------------------------------------------------------

TZUTendina::TZUTendina(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  // An item set by code (binding, the items refilled) is the settled one;
  // one the user's keys, wheel or pick set waits to be settled.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (sfoglio_ == 0 && !popupChiuso_) fissato_ = index;
  });
  connect(this, &QComboBox::activated, this, [this] { Attivata(); });
}

void TZUTendina::Mostra(int index) {
  setCurrentIndex(index);
  fissato_ = currentIndex();
}

void TZUTendina::Ripristina() {
  if (Sfogliata()) setCurrentIndex(fissato_);
}

void TZUTendina::Scegli(int index) {
  if (index < 0 || index >= count()) return;
  ++sfoglio_;
  setCurrentIndex(index);
  --sfoglio_;
  Fissa(true);
}

void TZUTendina::Fissa(bool esplicita) {
  if (!Sfogliata()) return;
  const int prima = std::exchange(fissato_, currentIndex());
  Scelta(prima, esplicita);
}

// The opened list closes before its pick, if any, arrives (Attivata, in the
// same event); closed without a pick (Esc, a click outside it), nothing
// arrives and the list keeps browsing.
void TZUTendina::hidePopup() {
  QComboBox::hidePopup();
  popupChiuso_ = true;
  QMetaObject::invokeMethod(this, [this] { popupChiuso_ = false; }, Qt::QueuedConnection);
}

void TZUTendina::Attivata() {
  if (!std::exchange(popupChiuso_, false)) return;  // a key or the wheel: shown only
  Fissa(true);
}

void TZUTendina::keyPressEvent(QKeyEvent* e) {
  const int key = e->key();
  // Enter settles a browse and is then the window's, as on any field: its
  // default button accepts what the list shows. Esc on a browse shows the
  // settled item again; without one it is the window's.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Sfogliata()) Fissa(true);
  if (key == Qt::Key_Escape && Sfogliata()) {
    Ripristina();
    e->accept();
    return;
  }
  ++sfoglio_;
  QComboBox::keyPressEvent(e);
  --sfoglio_;
}

void TZUTendina::wheelEvent(QWheelEvent* e) {
  ++sfoglio_;
  QComboBox::wheelEvent(e);
  --sfoglio_;
}

void TZUTendina::focusOutEvent(QFocusEvent* e) {
  QComboBox::focusOutEvent(e);
  if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
  // The opened list takes the focus from the list it belongs to.
  const QWidget* ora = QApplication::focusWidget();
  if (ora && (ora == view() || view()->isAncestorOf(ora))) return;
  Fissa(false);
}

// ---- TZUCombo ---------------------------------------------------------------------

TZUCombo::TZUCombo(QWidget* parent) : TZUTendina(parent) { resize(120, sizeHint().height()); }

void TZUCombo::SetVar(std::int32_t* var, int toMainFlag) {
  var_ = var;
  Riprendi();
  toMain = toMainFlag;
}

void TZUCombo::Riprendi() {
  if (!var_) {
    Ripristina();
    return;
  }
  Mostra(*var_ >= 0 && *var_ < count() ? *var_ : -1);
}

void TZUCombo::Scelta(int, bool) {
  Atto([this] {
    if (var_) {
      *var_ = currentIndex();
      Announce(this, 0);
    }
    if (OnChange) OnChange(this);
  });
}
