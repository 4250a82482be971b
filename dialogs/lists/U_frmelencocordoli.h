#pragma once
// "Cordoli": the capping beams (number, level, material, the section of a
// concrete beam or the area and modulus of another), added, inserted,
// edited and deleted through the beam dialog. Anchor rows name their beam
// by number: an inserted or deleted beam moves the numbers with it. The top
// beam is never deleted nor preceded, a beam that rows bear on is not
// deleted, and the table holds 32 beams. Every change sends all flags.

#include "controls/Zu_single.h"
#include "dialogs/lists/Elenco.h"

class TfrmElencoCordoli : public TfrmElenco {
  Q_OBJECT
 public:
  explicit TfrmElencoCordoli(QWidget* owner);

  void RefreshElenco() { Aggiorna(); }

  void btAggiungiClick();
  void btInserisciClick();
  void btModificaClick();
  void btEliminaClick();

 protected:
  int Righe() const override;
  // The row shows its place: the item is told by its stored form.
  std::vector<std::uint8_t> Identita(int row) const override;

 private:
  enum Colonna { kNumero = 1, kQuota, kTipo, kBase, kAltezza, kArea, kModulo };
  void ZUGrid1CellLoaded(int col, int row, QVariant& value) const;
  // A new beam at place p through the dialog; refused when the table is full.
  void NuovoCordolo(int p);
};

extern TSingleWindow<TfrmElencoCordoli> frmElencoCordoli;
