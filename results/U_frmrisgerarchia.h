#pragma once
// The results of the seismic reduction coefficient Bm by the 2019 circular:
// the wall's critical acceleration, the site's largest acceleration, the
// critical Bm, and the sliding check with Bm, kh, kv and the displacement
// that goes with Bm. Only formats what the analysis stored in the seismic
// options. Italian only. One at a time, in frmRisGerarchia; it closes with
// the project and the analysis it shows.

#include <QVariant>

#include "controls/Zu_form.h"
#include "controls/Zu_single.h"

class QLabel;
class ZUGrid;

class TfrmRisGerarchia : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmRisGerarchia(QWidget* owner);
  // The labels and the row from the seismic options as they are now.
  void Aggiorna();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label4 = nullptr;
  ZUGrid* ZUGrid1 = nullptr;

  void ZUGrid1CellLoaded(int c, QVariant& v) const;
};

extern TSingleWindow<TfrmRisGerarchia> frmRisGerarchia;
