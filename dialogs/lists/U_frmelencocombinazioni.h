#pragma once
// "Elenco Combinazioni": the calculation combinations the generator made
// (type and seismic part), and the terms of the selected one with their
// partial factors and participation coefficients. The user switches a term
// between favourable and unfavourable, deletes a term or a combination,
// deletes the later of each pair of equal combinations, or duplicates one.
// It is modal and announces its changes once, when it closes, after the
// terms that no longer weigh anything have been removed.
//
// The model is edited in place; what the window keeps of it is the current
// combination's index and factors, and the pairs of equal combinations.

#include <QVariant>
#include <string>
#include <utility>
#include <vector>

#include "controls/Zu_form.h"
#include "model/Condizione.h"

class ZUGrid;
class cCOMBINAZIONE;

class TfrmElencoCombinazioni : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmElencoCombinazioni(QWidget* owner);

  // Both grids for the current combination.
  void MostraCombinazione();

  void Button1Click();  // "&Elimina combinazione"
  void Button2Click();  // "&Elimina combinazioni uguali"
  void Button4Click();  // "Elimina condizione"
  void Button5Click();  // "&Duplica combinazione"
  // The group box of the generated combinations: marks equal pairs on or off.
  void GroupBox2Click();
  bool Modificato() const { return modificato_; }

 protected:
  void FormClose() override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  enum ColonnaCombinazioni { kNumeroComb = 1, kCaso, kSisma };
  enum ColonnaTermini { kNumeroTerm = 1, kCondizione, kFavorevole, kGamma, kPartecipazione };

  static int NumeroCombinazioni();
  // The current combination, or null when there is none.
  cCOMBINAZIONE* Corrente() const;
  void ZUGrid1CellLoaded(int col, int row, QVariant& value) const;
  void ZUGrid2CellLoaded(int col, int row, QVariant& value) const;
  void ZUGrid2EndCellEdit(int col, int row, const std::string& valore);
  void AggiornaCoppie();
  void Modifica();

  ZUGrid* grid1_ = nullptr;
  ZUGrid* grid2_ = nullptr;
  int corrente_ = 0;
  COEFF_AZIONI coeff_{};
  std::vector<std::pair<std::int32_t, std::int32_t>> coppie_;
  bool marcatura_ = false;
  bool modificato_ = false;
};
