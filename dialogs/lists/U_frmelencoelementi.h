#pragma once
// "Elenco Elementi": the finite-element model of one stored step of a check
// analysis, read-only: the wall's beam elements on one tab, the soil springs
// on the other. The window has its own step, moved by "<<" and ">>"; the
// wall rows are those of the first step, the springs those of the step
// shown. The current row is highlighted in the graphics window's mesh view.
// A step with fewer elements than the first shows the missing wall rows
// empty.

#include <QVariant>
#include <vector>

#include "controls/Zu_form.h"
#include "controls/Zu_single.h"

class QLabel;
class ZUGrid;
struct ELEMENTO;

class TfrmElencoElementi : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmElencoElementi(QWidget* owner);

  // The caption of the step and its springs.
  void MostraPasso();
  void Button1Click();  // "<<"
  void Button2Click();  // ">>"
  int Passo() const { return passo_; }
  // Row counts and cells again from the stored results (they may have gone).
  void Aggiorna();

 protected:
  // The graphics window drops the highlight of a list that is gone.
  void FormClose() override;

 private:
  enum ColonnaMuro { kNumeroMuro = 1, kQuotaMuro, kLunghezza, kArea, kInerzia, kModulo, kPeso };
  enum ColonnaMolle { kNumeroMolla = 1, kQuotaMolla, kAreaMolla, kKm, kKv };

  static int NumeroPassi();
  // Element `indice` of the step shown, or null.
  const ELEMENTO* Elemento(int indice) const;
  void Sposta(bool avanti);
  void ZUGrid1CellLoaded(int col, int row, QVariant& value) const;
  void ZUGrid2CellLoaded(int col, int row, QVariant& value) const;
  void ZUGrid1RowChanged(const std::vector<int>& righe, int nuova);

  ZUGrid* grid1_ = nullptr;
  ZUGrid* grid2_ = nullptr;
  QLabel* panel_ = nullptr;
  int passo_ = 0;
  std::vector<int> muro_;
  std::vector<int> molle_;
};

extern TSingleWindow<TfrmElencoElementi> frmElencoElementi;
