#pragma once
// The analysis options of a check problem: analysis by combinations or by
// excavation phases, the seismic A2-M2 factors (2018 code), how the soil
// springs fail, the subgrade modulus and the springs above the ground; the
// advanced numeric options behind "Avanzate >>". The two failure boxes are
// the dialog's own until "Accetta" writes the flags from them.

#include <cstdint>

#include "controls/Zu_form.h"

class TfrmOpzAnaV : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmOpzAnaV(QWidget* owner);

 protected:
  bool CloseQuery() override;

 private:
  std::int32_t passiva_;
  std::int32_t spostamento_;
};

// "Opzioni analisi": the design or the check dialog by the problem type,
// over copies of the analysis and advanced options.
int ComandoOpzioniAnalisi(QWidget* mainWindow);
