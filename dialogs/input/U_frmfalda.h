#pragma once
// "Falda": whether the model has a water table, its depths uphill and
// downhill, its regime and the hydraulic-check options. Its controls write
// the model as they are committed and announce nothing; the command
// (ComandoFalda) keeps the records and answers for the dialog. It has no
// close box and Esc does not close it.

#include "controls/Zu_form.h"

class TfrmFalda : public TZUForm {
  Q_OBJECT
 public:
  // `togliFasi`: set when the user chose to delete the phase operations
  // that use the water table switched off.
  TfrmFalda(QWidget* owner, bool* togliFasi);

 protected:
  void reject() override {}
  bool CloseQuery() override;

 private:
  bool conFaldaPrima_;
  bool* togliFasi_;
};

// The main window's "Falda": keeps the water table, the water-table switch
// and the hydraulic options, runs the dialog and puts the three back when it
// is cancelled. Accepted with the water table switched off while phase
// operations use it: asks, before the dialog closes, whether to delete
// those operations ("No" switches the water table back on). Then 31 when
// anything differs. Returns the modal result.
int ComandoFalda(QWidget* owner);
