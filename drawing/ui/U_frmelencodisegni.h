#pragma once
// The list of the drawings of a page layout, opened from the print preview:
// one grid row per drawing with its name, where its origin and top edge lie
// on the paper (cm) and its page, all but the name editable, and a button
// that deletes the current row's drawing. Modeless, on top, one at a time
// (frmElencoDisegni); the preview closes it when it closes. When the
// preview deletes a drawing, the chosen row follows its drawing; one that
// has gone leaves no row chosen ("Elimina" disabled until the user chooses
// one), never the drawing that slid into its row.

#include <QVariant>
#include <functional>
#include <string>
#include <vector>

#include "controls/Zu_form.h"
#include "controls/Zu_single.h"
#include "model/Impaginatore.h"

class IMPAGINATORE;
class ZUGrid;

class TfrmElencoDisegni : public TZUForm {
  Q_OBJECT
 public:
  // `viewNames` null: drawings are named by their view number (the graphic
  // input window's layout). `aggiorna` runs after every change the list
  // makes to the layout (the preview repaints), told whether a drawing was
  // deleted (indexes into the layout then name other drawings). The names
  // and the layout must outlive the window.
  TfrmElencoDisegni(QWidget* owner, const std::vector<std::string>* viewNames, IMPAGINATORE* layout,
                    int helpContext, int english, std::function<void(bool eliminato)> aggiorna);

  // Rows := drawings after a change the preview made, the chosen row kept
  // on its drawing (or none when it has gone), "Elimina" enabled while a
  // row is chosen.
  void RefreshList();

 private:
  void Elimina();
  // Rows := drawings for the list's own acts: the row stays by number.
  void Ricarica();
  // Where the drawing listed on `row` stands in the layout now (the k-th of
  // equal drawings stays the k-th); -1 when it has gone.
  int Ritrova(int row) const;
  void CellLoaded(int col, int row, QVariant& value) const;
  void EndCellEdit(int col, int row, const std::string& value);
  std::string Nome(int drawing) const;

  const std::vector<std::string>* nomi_;
  IMPAGINATORE* layout_;
  std::function<void(bool eliminato)> aggiorna_;
  ZUGrid* grid_ = nullptr;
  // The drawings as the rows list them.
  std::vector<DisegnoImpaginato> mostrati_;
  bool senzaScelta_ = false;
};

extern TSingleWindow<TfrmElencoDisegni> frmElencoDisegni;
