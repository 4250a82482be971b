#pragma once
// "Caratteristica fase" for an operation on an element: a load condition, a
// constraint, an anchor row or a strut row, picked from the list of that
// kind, with its time and, for an anchor row, the pull. It edits the phases
// dialog's working operation in place; accepting writes the picked element
// and checks the operation against the sequence.

#include <QStringList>

#include "controls/Zu_form.h"

class QListWidget;
struct REC_FASE;

class TfrmCarFase2 : public TZUForm {
  Q_OBJECT
 public:
  // `modifica`: 1 when an operation already in the sequence is edited, 0
  // for a new one.
  TfrmCarFase2(QWidget* owner, int modifica, REC_FASE* operazione);

 protected:
  bool CloseQuery() override;

 private:
  void RiempiElenco();
  void LbClick();
  // The pull may be given: a tensioning of an anchor row of active anchors.
  bool TiroDaTesare(int fila) const;

  REC_FASE* operazione_;
  int modifica_;
  bool tiroAbilitato_;
  QListWidget* lb_ = nullptr;
};
