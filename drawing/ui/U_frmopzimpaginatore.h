#pragma once
// The page-layout options of the graphics window's layout: scale, spacing,
// centring, what adding a drawing already laid out does, and clearing the
// layout. The edits write into the layout as they are left; "Annulla" puts
// nothing back. Modal; Italian only.

#include "controls/Zu_form.h"

class IMPAGINATORE;

class TfrmOpzImpaginatore : public TZUForm {
  Q_OBJECT
 public:
  TfrmOpzImpaginatore(QWidget* owner, IMPAGINATORE* layout, int helpContext);

 private:
  void CancellaTutto();
  void MostraConteggio();

  IMPAGINATORE* layout_;
};
