#pragma once
// The geometry window of reinforced-concrete diaphragm walls: panel
// thickness and length, the capping beam on the head (only while the wall
// has no anchor rows) and the wall's main lengths.

#include "controls/Zu_single.h"
#include "dialogs/input/U_geometria.h"

class TfrmSetto : public TfrmGeometria {
  Q_OBJECT
 public:
  explicit TfrmSetto(QWidget* owner);

 protected:
  void Ricalcola() override;
  bool CloseQuery() override;
};

extern TSingleWindow<TfrmSetto> frmSetto;
