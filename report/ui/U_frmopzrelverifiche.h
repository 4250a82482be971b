#pragma once
// The dialog "Opzioni verifiche strutturali" of the report: the views and
// kinds of the structural-check chapter, the capping-beam results, the M-N
// diagrams, and the stem-wall ordinates at which M-N diagrams are printed
// (Relazione.SezioniMN, metres from the stem top, 0 to minus its height).
//
// It edits Relazione in place and sends no change message; the report
// dialog that opens it puts the settings back when it is cancelled.

#include "controls/Zu_form.h"

class ZUGrid;

class TfrmOpzRelVerifiche : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmOpzRelVerifiche(QWidget* owner);

  // "Aggiungi": the last ordinate less 0.1 m (-0.2 m for an empty list),
  // not below the stem base, appended unless already listed. The list is
  // not sorted: the candidate follows the last item, not the lowest.
  void btAggiungiClick();
  // "Elimina": the ordinate of the grid's current row; nothing for an
  // empty list.
  void btEliminaClick();

 private:
  void ZUGrid1CellLoaded(int col, int row, QVariant& value) const;
  void ZUGrid1EndCellEdit(int col, int row);
  void Aggiorna();

  ZUGrid* grid_ = nullptr;
};
