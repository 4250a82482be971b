#pragma once
// "Stratigrafia": the layer surfaces in a grid (thickness, inclinations,
// soils uphill and downhill, the layer's details), with add, insert and
// delete, and a panel with the soils of the current layer, whose double
// click edits the uphill soil. Every change rebuilds the surfaces, drops
// the water loads and announces itself (31); the layers' own water is kept,
// and so is each layer's entry in the layered-water phases (a new layer's
// is dry).

#include <QVariant>
#include <memory>
#include <string>

#include "controls/Zu_form.h"
#include "controls/Zu_seguiriga.h"
#include "controls/Zu_single.h"

class QLabel;
class TCampioneTerreno;
class ZUGrid;

class TfrmStratigrafia : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmStratigrafia(QWidget* owner);

  // Reloads the grid and the panel from the model.
  void RefreshElenco();
  // RefreshElenco after the layers changed elsewhere (the graphic input
  // window's edits): the current row stays on its layer (TSeguiRiga).
  void SeguiElenco();

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void ZUGrid1CellLoaded(int col, int row, QVariant& value) const;
  void ZUGrid1EndCellEdit(int col, int row, const std::string& valore);
  void ZUGrid1RowChanged(int vecchia, int nuova);
  void BtaggiungiClick();
  void BtinserisciClick();
  void BteliminaClick();
  void Button1Click();
  void Panel1DblClick();
  // After a surface was added, inserted or deleted.
  void DopoModificaElenco();
  void MostraTerreni(int strato);
  int StratoCorrente() const;

  ZUGrid* grid_ = nullptr;
  std::unique_ptr<TSeguiRiga> segui_;
  QWidget* panel_ = nullptr;
  QLabel* terreni_[2] = {};
  TCampioneTerreno* campioni_[2] = {};
};

extern TSingleWindow<TfrmStratigrafia> frmStratigrafia;

// The main window's "Stratigrafia": the window, made when there is none.
void ApriStratigrafia(QWidget* owner);
