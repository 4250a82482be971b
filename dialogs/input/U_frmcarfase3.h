#pragma once
// "Caratteristica fase" for a layered-water operation: its time and, layer
// by layer, whether the layer is in water uphill and downhill with the water
// pressure at the layer's top. The grid writes each committed cell into the
// phases dialog's working operation at once; there is no check on closing.

#include <QVariant>
#include <string>

#include "controls/Zu_form.h"

struct REC_FASE;
class ZUGrid;

class TfrmCarFase3 : public TZUForm {
  Q_OBJECT
 public:
  TfrmCarFase3(QWidget* owner, REC_FASE* operazione);

 private:
  void ZUGrid1CellLoaded(int col, int row, QVariant& value) const;
  void ZUGrid1EndCellEdit(int col, int row, const std::string& valore);

  REC_FASE* operazione_;
  ZUGrid* grid_ = nullptr;
};
