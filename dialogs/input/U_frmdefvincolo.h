#pragma once
// One constraint on the exposed wall: its position and whether it restrains
// the horizontal translation and the rotation, each rigidly or elastically
// with a stiffness. An item dialog on the record it is given (the caller's
// copy). The rigid or elastic kind lives in the window only: the record
// keeps the stiffness, 0 for rigid.

#include <cstdint>

#include "controls/Zu_form.h"

struct VINCOLO;

class TfrmDefVincolo : public TZUForm {
  Q_OBJECT
 public:
  TfrmDefVincolo(QWidget* owner, VINCOLO* vincolo);

 protected:
  bool CloseQuery() override;

 private:
  VINCOLO* vincolo_;
  std::int32_t tipoTraslazione_;  // 0 rigid, 1 elastic
  std::int32_t tipoRotazione_;
  // The position's limits, read at every commit: -(height above ground) and 0.
  double minimo_;
  double massimo_ = 0;
};
