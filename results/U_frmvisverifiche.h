#pragma once
// The floating read-out of the section checks under the mouse in the
// reinforcement views: thirteen tagged text lines on a panel, which the
// reinforcement drawing fills (DisegnaArmature::ShowVerifiche). It reads
// nothing itself. One at a time, held in frmVisVerifiche.

#include <array>
#include <functional>
#include <string>

#include "controls/Zu_form.h"
#include "controls/Zu_single.h"
#include "drawing/DisegnaArmature.h"

class QFrame;
class QLabel;

class TfrmVisVerifiche : public TZUForm, public LetturaVerifiche {
  Q_OBJECT
 public:
  // Empty lines; on a pile or micropile wall the panel's hint says the
  // values are those of one pile.
  explicit TfrmVisVerifiche(QWidget* owner);

  // The line whose tag is `tag` among the first twelve (tags 0 to 11):
  // `testo` in red for state 1, blue for 2, black otherwise. Any other tag
  // changes nothing.
  void SetValore(int tag, const std::string& testo, int stato) override;
  // The window's caption.
  void SetTitolo(const std::string& titolo) override;
  // Every line empty; lines 3 to 6 black again.
  void Pulisci();

  // Fills the lines again as the drawing fills them, after a unit switch;
  // set by whoever fills them. Empty: the lines stay.
  std::function<void()> Rileggi;

  QFrame* Panel1;
  // Label1 to Label13, tags 0 to 12.
  std::array<QLabel*, 13> etichette{};
};

// The open read-out; empty when none is open.
extern TSingleWindow<TfrmVisVerifiche> frmVisVerifiche;
