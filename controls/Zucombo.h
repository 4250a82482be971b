#pragma once
// The window's drop-down lists (the user can only pick an item).
//
// TZUTendina holds what every such list shares: the keys and the wheel on
// the closed list only show an item (a browse); the item shown is settled
// by a pick from the opened list, by Enter, by the focus leaving the list
// for another control of its window, or by the window's accept and the
// commit before a command (controls/Zu_commit.h), which find a browse as
// they find typed text. Settled back on the item settled before, nothing
// happens. Esc on a browsed list shows the settled item again, as a cancel
// of the window does. A focus lost to another window or to the list's own
// popup settles nothing.
//
// TZUCombo: such a list whose item index is an int32 of the model. Binding
// selects the item silently; a settled item writes the index and announces
// it (second parameter 0), then runs the form's OnChange.

#include <QComboBox>
#include <cstdint>

#include "controls/Zu_msg.h"

class TZUTendina : public QComboBox {
  Q_OBJECT
 public:
  explicit TZUTendina(QWidget* parent = nullptr);

  // The list shows an item other than the settled one.
  bool Sfogliata() const { return currentIndex() != fissato_; }
  // The item shown settled, as leaving the list does.
  void Conferma() { Fissa(false); }
  // The settled item shown again; a browse is dropped.
  void Ripristina();
  // What the model holds shown again, nothing settled (after the model was
  // put back under the window).
  virtual void Riprendi() { Ripristina(); }
  // The user picking item `index` from the opened list: shown and settled.
  void Scegli(int index);

  void hidePopup() override;

 protected:
  // The item shown was settled and differs from the one settled before
  // (`prima`). `esplicita`: the user chose it (a pick, Enter), rather than
  // leaving the list or accepting the window on it.
  virtual void Scelta(int prima, bool esplicita) = 0;
  // `index` shown and settled, nothing run: binding.
  void Mostra(int index);

  void keyPressEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void Fissa(bool esplicita);
  void Attivata();

  int fissato_ = -1;
  // The user's keys or wheel are changing the item: a browse.
  int sfoglio_ = 0;
  // The opened list has just closed: an item that arrives now was picked.
  bool popupChiuso_ = false;
};

class TZUCombo : public TZUTendina, public TZUBound {
  Q_OBJECT
 public:
  explicit TZUCombo(QWidget* parent = nullptr);

  // Binds and selects item *var (none when out of range), raising nothing.
  void SetVar(std::int32_t* var, int toMain);
  void Riprendi() override;

  TNotifyEvent OnChange;

 protected:
  // A settled item: the variable := the item index (-1 for none),
  // announced, then OnChange.
  void Scelta(int prima, bool esplicita) override;

 private:
  std::int32_t* var_ = nullptr;
};
