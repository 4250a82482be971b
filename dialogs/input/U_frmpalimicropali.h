#pragma once
// The geometry window of pile and micropile walls: the wall's main lengths,
// the rows of piles with their spacing, the capping beam on the head, and
// the stem wall that may stand on the piles. Pile spacings closer than the
// diameter are refused (the value is corrected and the window stays open on
// closing); the stem's base thickness follows its other dimensions.

#include "controls/Zu_single.h"
#include "dialogs/input/U_geometria.h"

class TfrmPaliMicropali : public TfrmGeometria {
  Q_OBJECT
 public:
  explicit TfrmPaliMicropali(QWidget* owner);

 protected:
  void Ricalcola() override;
  bool CloseQuery() override;

 private:
  std::vector<FormRow> RighePali(bool micropali);
  std::vector<FormRow> RigheMuro();
  bool MuroAttivo();

  // The plinth must reach past the stem on both sides.
  double larghezzaMinimaFondazione_ = 0;
};

// The open window; empty when none is open.
extern TSingleWindow<TfrmPaliMicropali> frmPaliMicropali;
