#pragma once
// The options of the print preview: the drawing scale, the spacing used when
// the drawings are laid out again, and the snap of moved drawings. Modal,
// editing the layout in place; the preview puts every option back when it
// is cancelled.

#include "controls/Zu_form.h"

class IMPAGINATORE;

// Help context of the dialog when the preview opens it.
inline constexpr int kHelpScala = 44;

class TfrmScala : public TZUForm {
  Q_OBJECT
 public:
  TfrmScala(QWidget* owner, IMPAGINATORE* layout, int helpContext, int english);

 private:
  void AffiancaUnita();

  IMPAGINATORE* layout_;
};
