#pragma once
// "Caratteristica fase" for an excavation, a water-table or a seismic
// operation of the phase sequence: its time, and by its kind the depth of
// the excavation, the two water levels, or the sign of the vertical seismic
// action. It edits the phases dialog's working operation in place and the
// caller's seismic choice (0 positive, 1 negative, -1 none), which the
// phases dialog turns into the operation's sign.

#include <cstdint>

#include "controls/Zu_form.h"

struct REC_FASE;

class TfrmCarFase : public TZUForm {
  Q_OBJECT
 public:
  TfrmCarFase(QWidget* owner, std::int32_t* sismaVerticale, REC_FASE* operazione);

 private:
  REC_FASE* operazione_;
  std::int32_t* sismaVerticale_;
  std::int32_t tipo_;  // the operation's kind, read once
};
