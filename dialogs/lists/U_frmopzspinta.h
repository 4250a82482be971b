#pragma once
// Where the soil-wall friction angle acts: in the thrust coefficients and
// the thrusts' slope, in the coefficients only, on the active or passive
// side only.

#include "controls/Zu_form.h"

class TfrmOpzSpinta : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmOpzSpinta(QWidget* owner);
};
