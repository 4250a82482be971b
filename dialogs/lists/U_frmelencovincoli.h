#pragma once
// "Elenco vincoli": the constraints on the wall (level, translational and
// rotational restraint, stiffnesses), added, inserted, edited and deleted
// through the constraint dialog; a level off the exposed wall is refused.
// Phase operations name constraints by index: an inserted or deleted one
// moves them. Changes made here send all flags; the refresh that the
// graphic input window asks for after its own edits only redisplays (it
// announces its own changes).

#include "controls/Zu_single.h"
#include "dialogs/lists/Elenco.h"

struct VINCOLO;

class TfrmElencoVincoli : public TfrmElenco {
  Q_OBJECT
 public:
  explicit TfrmElencoVincoli(QWidget* owner);

  void RefreshElenco() { Aggiorna(); }

  void btaddClick();
  void btinsClick();
  void btmodClick();
  void bteliminaClick();

 protected:
  int Righe() const override;
  // The row shows its place: the item is told by its stored form.
  std::vector<std::uint8_t> Identita(int row) const override;

 private:
  enum Colonna { kNumero = 1, kQuota, kTraslazione, kKx, kRotazione, kKr };
  void ZUGrid1CellLoaded(int col, int row, QVariant& value) const;
  // The dialog on a new constraint proposed at `quota`, stored before
  // constraint p when its level is valid.
  void NuovoVincolo(double quota, int p);
};

extern TSingleWindow<TfrmElencoVincoli> frmElencoVincoli;
