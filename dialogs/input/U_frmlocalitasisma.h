#pragma once
// "Dettagli": the project's seismic site as the seismic-site import filled
// it, read only: the work's type, use class and lives, and the site's
// municipality, province, region and coordinates. Filled once, when made.

#include "controls/Zu_form.h"
#include "controls/Zu_single.h"

class cQuakeTaba;

class TfrmLocalitaSisma : public TZUForm {
  Q_OBJECT
 public:
  TfrmLocalitaSisma(QWidget* owner, const cQuakeTaba& sito);
};

extern TSingleWindow<TfrmLocalitaSisma> frmLocalitaSisma;

// The seismic options' "Dettagli >>": the window on the project's site,
// made when there is none, and shown.
void ApriLocalitaSisma(QWidget* owner);
