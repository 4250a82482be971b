#pragma once
// The project's table of the combination factors psi0, psi1 and psi2 by
// category of variable action. A cell committed goes into the table at once
// and marks the project modified, whichever button closes the dialog; closing
// hands the selected row's three factors to the caller ("Imposta" is mrOk).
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
