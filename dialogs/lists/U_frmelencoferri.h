#pragma once
// "Elenco Ferri": the stem bars (destination, diameter, number, length,
// weight of one bar and of the group), with the diameter and the number
// edited in the grid (a diameter that leaves the stem one that cannot be
// built, ImpedimentoMuro, is refused with the rule's message), "Modifica" opening the bar editor and "Elimina"
// removing a bar; the current bar is outlined in the graphics window.
// Bars of shapes 4, 5 and 9 are not listed, and shape 6 is neither edited
// nor deleted from here. A companion of the graphics window, which opens
// and closes it. Every change marks the project and redraws the drawings.

#include <vector>

#include "controls/Zu_single.h"
#include "dialogs/lists/Elenco.h"

class TfrmElencoFerri : public TfrmElenco {
  Q_OBJECT
 public:
  explicit TfrmElencoFerri(QWidget* owner);

  // Rebuilds the index list and redisplays (the editor may have re-sorted
  // the bars).
  void RefreshElenco();
  void Aggiorna() override { RefreshElenco(); }

  void btmodClick();
  void btdelClick();
  // The bars shown, by array index, in array order.
  const std::vector<int>& Indici() const { return indici_; }

  // The weight of one bar (kg) of diameter `diametro` (mm) and length
  // `lunghezza` (cm), in steel of 7850 kg/m3.
  static double PesoFerro(double diametro, double lunghezza);

 protected:
  int Righe() const override { return int(indici_.size()); }
  void FormClose() override;

 private:
  enum Colonna { kDestinazione = 1, kDiametro, kNumero, kLunghezza, kPeso, kPesoGruppo };
  void ZUGrid1CellLoaded(int col, int row, QVariant& value) const;
  void ZUGrid1EndCellEdit(int col, int row, const std::string& valore);
  void ZUGrid1RowChanged(int vecchia, int nuova);
  // The array index of the bar of data row `row`, or -1.
  int Ferro(int row) const;
  void Evidenzia(int row, bool evidenziata) const;

  std::vector<int> indici_;
};

extern TSingleWindow<TfrmElencoFerri> frmElencoFerri;
