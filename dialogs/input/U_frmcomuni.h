#pragma once
// Small pieces the load and support dialogs share: up and down arrows beside
// a bound edit, labels that answer a click or a double click, a colour
// swatch that opens the colour dialog, and the check messages shown in
// Italian and then, in an English interface, once more in English.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "controls/Panelcolor.h"
#include "controls/Zu_frecce.h"

class QToolButton;
class TZUEdit;
class TZUForm;
struct LatoStrato;

// Runs `azione` on a left click on `widget` (a label), shown with a hand
// cursor; what its window holds typed is committed first, and a refused
// value stops it (the label takes no focus).
void AlClic(QWidget* widget, std::function<void()> azione);
// Runs `azione` on a left double click on `widget`, after the same commit.
void AlDoppioClic(QWidget* widget, std::function<void()> azione);

// A framed colour swatch; a left press runs `onPress` (the colour dialog).
class TCampioneColore : public TPanelColor {
  Q_OBJECT
 public:
  TCampioneColore(QWidget* parent, std::function<void()> onPress);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::function<void()> onPress_;
};

// The load dialogs: only the tab of the load's kind is shown (the first
// tab the concentrated load's, the second the distributed one's), and the
// caption names the kind.
void MostraTipoCarico(TZUForm& form, bool concentrato);

// A check message: `italiano` in a box with an OK button and, when
// `inglese` is true (the window's language), `english` in a second box.
void AvvisoDoppio(const std::string& italiano, const std::string& english, bool inglese);

// An edit of the ground or of the wall's height that leaves layer sides
// without ground against the wall takes their own water, which the user
// typed: asked first, naming the sides (`perse`), No by default; `causa` the
// question's subject ("Il profilo modificato"). True when none goes or Yes.
bool AcquePerseConfermate(const std::vector<LatoStrato>& perse, const std::string& causa,
                          const std::string& cause);
