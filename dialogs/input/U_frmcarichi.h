#pragma once
// What the two load list windows share (loads on the wall, loads on the
// ground profile): data windows that list the loads of one load condition
// at a time, step through the conditions (making five more past the last
// one), open the condition's details, and add, modify and delete loads
// through the load's item dialog. A window reads the model when it is built,
// when RefreshCarichi runs (the graphic input window calls it after its own
// edits) and after every change message the main window handles, since
// other windows delete loads and conditions; it holds no data beyond the
// condition shown and that condition's load indexes.

#include <QDialog>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/Zu_form.h"
#include "controls/Zu_seguiriga.h"
#include "foundation/U_liste.h"

struct CARICO;

class TfrmCarichi : public TZUForm {
  Q_OBJECT
 public:
  // Rebuilds the list of the shown condition's loads and the grid from the model.
  void RefreshCarichi();
  // The condition shown, from 0.
  int Condizione() const { return condizione_; }

 protected:
  // One grid column after the type: its header (the unit label is
  // appended), whether it shows a distributed or a concentrated load, and
  // the value it shows.
  struct Colonna {
    std::string intestazione;
    TipoUnita unita;
    bool distribuito;
    double (*valore)(const CARICO&);
  };
  // `lista`: ListaCarichi of GetCarichiCondizione. `condizione`: the
  // condition shown first (null: 0); later changes of it are not followed.
  // `etichettaInRefresh`: RefreshCarichi also resets the condition's label.
  TfrmCarichi(QWidget* owner, FormSpec form, int lista, const int* condizione, std::vector<Colonna> colonne,
              bool etichettaInRefresh);

  // The list the window edits.
  virtual Lista<CARICO>& Carichi() const = 0;
  // A new load of the shown condition, before its dialog.
  virtual CARICO NuovoCarico() const = 0;
  // The load's item dialog on `carico`.
  virtual QDialog* Dialogo(CARICO* carico) = 0;
  // A load the dialog accepted, made ready to be kept (placement, snap to
  // the ground); false when it may not be kept (the refusal was told).
  virtual bool Prepara(CARICO& carico) const = 0;

 private:
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void BtaggiungiClick();
  void BtmodificaClick();
  void BteliminaClick();
  void MostraEtichetta();
  // After a change made anywhere: a window whose condition is no longer in
  // use shows the last one in use, then the rows are read again, the
  // current row on its load (TSeguiRiga).
  void SeguiModifica();
  // The index, in the list, of the load on the current row; none when the
  // row names no load of the shown condition.
  std::optional<int> CaricoCorrente() const;
  bool Memorizza(const CARICO& carico);
  void CellLoaded(int col, int row, QVariant& value) const;
  QWidget* Intestazioni(QWidget* parent) const;

  int lista_;
  int condizione_;
  // The shown condition was in use when the window last read it.
  bool inUso_ = false;
  std::vector<Colonna> colonne_;
  bool etichettaInRefresh_;
  Lista<int> indici_;
  ZUGrid* grid_ = nullptr;
  std::unique_ptr<TSeguiRiga> segui_;
};
