#pragma once
// The project's table of the combination factors psi0, psi1 and psi2 by
// category of variable action. A cell committed goes into the table at once;
// undoing a cancelled edit is the runner's (ScegliCoeffPsi). Closing hands
// the selected row's three factors to the caller ("Imposta" is mrOk).
// Italian only.

#include "controls/Zu_form.h"

struct cPoint3D;

class TfrmCoeffPsi : public TZUForm {
  Q_OBJECT
 public:
  // `psi` receives the factors of the row selected when the dialog closes.
  TfrmCoeffPsi(QWidget* owner, cPoint3D* psi);

 protected:
  void FormClose() override;

 private:
  void CellLoaded(int col, int row, QVariant& value) const;
  void EndCellEdit(int col, int row, const std::string& value);

  ZUGrid* grid_ = nullptr;
  cPoint3D* psi_;
};

// "Imposta >>" of a load condition: the table over a copy, put back when it
// is cancelled. "Imposta" keeps the edit and sends nothing: it stands or
// falls with the condition's dialog (ModificaCondizione), whose Annulla
// gives it back. `psi` receives the selected row's factors. Gives the modal
// result.
int ScegliCoeffPsi(QWidget* owner, cPoint3D* psi);
