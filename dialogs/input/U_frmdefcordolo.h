#pragma once
// One capping beam: its position along the wall, its material and section,
// typed or imported from the job's "_Cprofilato.bin" (held to the window's
// limits and the beam's rule, ScriviCordolo). An item dialog on the record it
// is given (the caller's copy). Closing refuses a beam the rule refuses
// (ImpedimentoCordoloScritto: its section, a beam it overlaps, a head beam
// narrower than its piles or leaving them no length), keeps the beams in
// order, puts the anchor rows fixed to an existing beam at the beam's new
// level, and keeps the wall type's top-beam section equal to the first
// beam's. Positions in metres below the wall head.

#include "controls/Zu_form.h"
#include "model/Cordoli.h"

struct ARMATURA_CORDOLO;

class TfrmDefCordolo : public TZUForm {
  Q_OBJECT
 public:
  // `index`: the beam's place, from 0 (the count to append); `nuovo` 1 when
  // the beam is added or inserted there, 0 when it is the array's own beam.
  TfrmDefCordolo(QWidget* owner, CORDOLO* cordolo, int index, int nuovo);

 protected:
  bool CloseQuery() override;

 private:
  // "Importa da sagomario >>".
  void Button4Click();
  bool Sovrapposto() const;
  bool FuoriOrdine() const;
  ARMATURA_CORDOLO* Armatura() const;

  CORDOLO* cordolo_;
  int index_;
  int nuovo_;
  const CORDOLO aperto_;  // the beam as it came, to tell an edit
  // The position's limits, read at every commit: 0 and the height above ground.
  double minimo_ = 0;
  double massimo_;
};
