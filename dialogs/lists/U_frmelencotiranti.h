#pragma once
// "Tiranti": the anchor rows (beam, level, spacing, inclination, type,
// alignment, anchors, the type's colour), with add, insert, edit and delete
// through the row dialog. Rows are named by the phase operations and,
// through their order, by the stored anchor results. The window opens on
// the rows as the project holds them; an added, inserted or changed row
// puts them in depth order, and so does a double click on the window
// outside the grid. A row added, changed or deleted goes out with all
// flags (31); a sort alone carries the phases and the results with the
// rows (SortTiranti) and marks the project only.

#include "controls/Zu_single.h"
#include "dialogs/lists/Elenco.h"
#include "platform/DataChange.h"

class TfrmElencoTiranti : public TfrmElenco {
  Q_OBJECT
 public:
  explicit TfrmElencoTiranti(QWidget* owner);

  // Sorts the rows by depth (SortTiranti tells the user when any moved) and
  // redisplays; true when a row moved.
  bool RefreshElenco();
  // What the sort of a double click announces: the rows moved with their
  // results, nothing to analyse again.
  static constexpr int kRiordinate = MSG_GRAPH | MSG_DATACNG;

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
