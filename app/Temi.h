#pragma once
// "Cambia Tema Applicazione": the visual style of the whole application,
// chosen among the styles Qt knows on this desktop, one ticked at a time.
// "Accetta" applies the ticked style to every window at once; the choice is
// not kept, so every start runs with the desktop's default style.

#include "controls/Zu_form.h"

class QListWidget;
class QListWidgetItem;

class TfrmChangeTheme : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmChangeTheme(QWidget* owner);

  // The ticked line (0 when no style is the running one).
  int Spuntato() const { return spuntato_; }

 protected:
  // With "Accetta" the ticked style is applied; a style that cannot be made
  // is told through the message service. Closing is always allowed.
  bool CloseQuery() override;

 private:
  void CheckListBox1ClickCheck(QListWidgetItem* item);

  QListWidget* lista_ = nullptr;
  int spuntato_ = 0;
};
