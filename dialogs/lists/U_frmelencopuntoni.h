#pragma once
// "Puntoni": the strut rows (level, spacing, support point, support
// constraint and stiffness, alignment, struts) with a panel of the current
// row's section, added, inserted, edited and deleted through the strut
// dialog; each new or edited row must pass the strut-position check. Phase
// operations name rows by index: an inserted or deleted row moves them.
// Every change sends all flags.

#include "controls/Zu_single.h"
#include "dialogs/lists/Elenco.h"

class QLabel;
class cFilePuntoni;

class TfrmElencoPuntoni : public TfrmElenco {
  Q_OBJECT
 public:
  explicit TfrmElencoPuntoni(QWidget* owner);

  void RefreshElenco() { Aggiorna(); }
  void Aggiorna() override;
  // The section panel of the current row ("= --" without one).
  void MostraSezione();

  void btaggiungiClick();
  void btinserisciClick();
  void btmodificaClick();
  void bteliminaClick();

 protected:
  int Righe() const override;
  // The row shows its place: the item is told by its stored form.
  std::vector<std::uint8_t> Identita(int row) const override;
  void Seguita() override { MostraSezione(); }

 private:
  enum Colonna { kNumero = 1, kQuota, kInterasse, kXa, kYa, kVincolo, kRigidezza, kAllineamento, kPuntoni };
  void ZUGrid1CellLoaded(int col, int row, QVariant& value) const;
  // The dialog on a new row `fila` to be placed at p; false when cancelled
  // or refused by the position check (which says why).
  bool NuovaFila(cFilePuntoni& fila, int p);

  QLabel* valori_[5] = {};
};

extern TSingleWindow<TfrmElencoPuntoni> frmElencoPuntoni;
