#pragma once
// The geometry window of walls of T-shaped reinforced-concrete panels: the
// section of one panel and their number, which with the flange width gives
// the wall's length in plan (shown, not typed).

#include "controls/Zu_single.h"
#include "dialogs/input/U_geometria.h"

class TfrmSezioneT : public TfrmGeometria {
  Q_OBJECT
 public:
  explicit TfrmSezioneT(QWidget* owner);

 protected:
  bool CloseQuery() override;

 private:
  // Length in plan := panels × flange width; with `conteggi` the anchors and
  // struts along the wall are recounted too.
  void CalcolaLunghezza(bool conteggi);
};

extern TSingleWindow<TfrmSezioneT> frmSezioneT;
