#pragma once
// "Tiranti": the anchor rows in depth order (beam, level, spacing,
// inclination, type, alignment, anchors, the type's colour), with add,
// insert, edit and delete through the row dialog. Rows are named by the
// phase operations and, through their order, by the stored anchor results:
// every change that moves or removes a row goes out with all flags (31).
// A double click on the window outside the grid sorts the rows again.

#include "controls/Zu_single.h"
#include "dialogs/lists/Elenco.h"

class TfrmElencoTiranti : public TfrmElenco {
  Q_OBJECT
 public:
  explicit TfrmElencoTiranti(QWidget* owner);

  // Sorts the rows by depth (SortTiranti tells the user when any moved) and
  // redisplays; true when a row moved.
  bool RefreshElenco();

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
