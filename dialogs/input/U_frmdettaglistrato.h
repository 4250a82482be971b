#pragma once
// "Dettagli strato nr. n": one layer's Winkler constants, its water uphill
// and downhill with the pressure at the layer's top (and, shown, at its
// bottom), and the earth-pressure coefficient of the lateral contribution to
// the vertical bearing capacity. The edits write the surface as soon as they
// are committed; the caller keeps the seven values and answers for them
// (EseguiDettagliStrato).

#include "controls/Zu_form.h"

class cSUPERFICIE;

class TfrmDettagliStrato : public TZUForm {
  Q_OBJECT
 public:
  // `strato`: the surface's index in the stratigraphy, from 0.
  TfrmDettagliStrato(QWidget* owner, int strato, cSUPERFICIE* superficie);

 private:
  void CalcolaPressioni();

  int strato_;
  cSUPERFICIE* superficie_;
  double pressioneFinaleMonte_ = 0;
  double pressioneFinaleValle_ = 0;
};

// The details of surface `strato` of the stratigraphy: "Annulla" puts the
// seven values back; "Accetta" with any of them changed drops the water
// loads and announces the change (31). No surface is rebuilt. Returns the
// modal result (mrCancel for no such surface).
int EseguiDettagliStrato(QWidget* owner, int strato);
