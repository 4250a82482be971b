#pragma once
// "Select Color": the gradient of the main window's background and, by its
// switch, of the tool bar (OPZIONI_SFONDO). Every choice is written at once;
// the main window takes a copy before and writes it back on "Annulla".
// English texts in either interface language.

#include "controls/Zu_form.h"

struct OPZIONI_SFONDO;

class TfrmColorForm : public TZUForm {
  Q_OBJECT
 public:
  TfrmColorForm(QWidget* owner, OPZIONI_SFONDO* opzioni);
};
