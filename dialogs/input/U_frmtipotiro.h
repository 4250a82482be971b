#pragma once
// When the anchors are tensioned and whether tension losses are inserted,
// asked while the excavation phases are generated. It closes only through
// its "Ok" button. Italian only.

#include <cstdint>

#include "controls/Zu_form.h"

class TfrmTipoTiro : public TZUForm {
  Q_OBJECT
 public:
  // `tiro`: 0 before, 1 after, 2 at the end; `cadute`: 0 or 1. Both the caller's.
  TfrmTipoTiro(QWidget* owner, std::int32_t* tiro, std::int32_t* cadute);

 protected:
  // Esc does nothing: there is no cancel.
  void reject() override {}
};
