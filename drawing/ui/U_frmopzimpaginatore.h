#pragma once
// The page-layout options of the graphics window's layout: scale, spacing,
// centring, what adding a drawing already laid out does, and clearing the
// layout. The edits write into the layout as they are left; undoing a
// cancelled edit is the runner's (OpzioniImpaginatore). Modal; Italian only.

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

// Runs the dialog on `layout`: cancelled, the layout is put back whole, its
// drawings included ("Cancella tutto" too is undone). The layout is the
// session's, not the project's: nothing is announced. Gives the modal result.
int OpzioniImpaginatore(QWidget* owner, IMPAGINATORE* layout, int helpContext);
