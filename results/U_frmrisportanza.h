#pragma once
// The bearing capacity of the piles: one row per step that has a bearing
// result, with the tip and lateral capacities, the design axial capacity
// (red when below the axial force at the pile's tip) and that force. The
// steps are listed all at once; the window does not follow the graphics
// window. Italian only. One at a time, in frmRisPortanza.

#include <QVariant>
#include <vector>

#include "controls/Zu_form.h"
#include "controls/Zu_single.h"

class ZUGrid;

class TfrmRisPortanza : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmRisPortanza(QWidget* owner);

  // The steps with a bearing result (a first design value not negative).
  std::vector<std::int32_t> Righe;
  ZUGrid* ZUGrid2 = nullptr;

 private:
  void Cella(int c, int r, QVariant& v) const;
};

extern TSingleWindow<TfrmRisPortanza> frmRisPortanza;
