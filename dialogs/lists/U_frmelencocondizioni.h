#pragma once
// "Elenco Condizioni": the load conditions (name with its group, kind with
// the psi factors of variable kinds, number of loads), edited through the
// condition dialog and deleted. A deleted condition takes its loads, its
// phase operations and every combination with it (asked first whenever any
// of them would go); the later conditions move down, and so do their
// references.

#include "controls/Zu_single.h"
#include "dialogs/lists/Elenco.h"

class TfrmElencoCondizioni : public TfrmElenco {
  Q_OBJECT
 public:
  explicit TfrmElencoCondizioni(QWidget* owner);

  void Button3Click();  // "Modifica"
  void Button1Click();  // "Elimina"

 protected:
  int Righe() const override;
  // The row shows its place: the item is told by its stored form.
  std::vector<std::uint8_t> Identita(int row) const override;

 private:
  enum Colonna { kNumero = 1, kNome, kTipo, kCarichi };
  void ZUGrid1CellLoaded(int col, int row, QVariant& value) const;
  // Asks before condition i's loads or the combinations go, naming those
  // that exist; true to go on.
  bool ConfermaCarichiCombinazioni(int i) const;
};

extern TSingleWindow<TfrmElencoCondizioni> frmElencoCondizioni;
