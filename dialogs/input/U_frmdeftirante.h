#pragma once
// One row of anchors: the capping beam it is fixed to (and so its level),
// spacing and clearance along the wall, alignment, inclination, anchor type,
// initial pull and lengths. An item dialog on the record it is given (the
// caller's copy); closing checks the lengths, the beam and the clearance to
// the other rows. Levels in metres below the wall head.
//
// A row fixed to no beam (beam number 0 when the dialog opens) stays so: its
// beam number is shown read-only and its level is its own. A row confirmed
// as it came (its type too) is left as stored: a level or an anchor count
// a file holds otherwise than its beam and its spacing give stays, and so
// do the results computed on it.

#include <cstdint>
#include <vector>

#include "controls/Zu_form.h"

struct FILE_TIRANTI;

class TfrmDefTirante : public TZUForm {
  Q_OBJECT
 public:
  // `index`: the row's place in the list, from 0 (the count for a new row);
  // `nuova` 1 when the row is not (yet) the list's element at that index.
  TfrmDefTirante(QWidget* owner, FILE_TIRANTI* fila, int index, int nuova);

 protected:
  bool CloseQuery() override;

 private:
  // The level from the row's beam; a number naming no beam leaves it.
  void DerivaQuota();
  // The beam number given: back on the beam the row was opened on, the
  // row's level as it was opened (a number given back changes nothing),
  // else the new beam's.
  void CordoloDato();
  void PassoCordolo(int verso);
  void ContaTiranti();
  // "M": the row's anchor type edited in place.
  void Button4Click();
  void RiempiTipi();

  // The row and its type as they stand now, in their stored forms.
  std::vector<std::uint8_t> Forma() const;

  FILE_TIRANTI* fila_;
  std::vector<std::uint8_t> aperta_;
  int index_;
  int nuova_;
  bool nonAttaccata_;
  std::int32_t cordoloAperto_;
  double quotaAperta_;
};
