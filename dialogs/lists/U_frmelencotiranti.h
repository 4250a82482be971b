#pragma once
// "Tiranti": the anchor rows (beam, level, spacing, inclination, type,
// alignment, anchors, the type's colour), with add, insert, edit and delete
// through the row dialog. Rows are named by the phase operations and,
// through their order, by the stored anchor results. The window opens on
// the rows as the project holds them; an added, inserted or changed row
// puts them in depth order, and so does a double click on the window
// outside the grid (SortTiranti: the phases and the stored results go with
// their rows). The current row goes with its row: after a sort it is the
// row added, inserted or changed, or the row it was on. Every change that moves or removes a row goes out with all
// flags (31): the result windows show the rows by their places and do not
// follow a sort.

#include "controls/Zu_single.h"
#include "dialogs/lists/Elenco.h"

class TfrmElencoTiranti : public TfrmElenco {
  Q_OBJECT
 public:
  explicit TfrmElencoTiranti(QWidget* owner);

  // Sorts the rows by depth (SortTiranti tells the user when any moved) and
  // redisplays, with row `segui` (from 0; -1 the current row's) current
  // wherever the sort put it; true when a row moved.
  bool RefreshElenco(int segui = -1);

  void btAggiungiClick();
  void btInserisciClick();
  void btModificaClick();
  void btEliminaClick();
  // The double click outside the grid: a sort that moved rows is announced.
  void FormDblClick();

 protected:
  int Righe() const override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  enum Colonna { kCordolo = 1, kQuota, kInterasse, kInclinazione, kTipologia, kAllineamento, kNumero, kColore };
  void ZUGrid1CellLoaded(int col, int row, QVariant& value) const;
};

extern TSingleWindow<TfrmElencoTiranti> frmElencoTiranti;
