#pragma once
// The geometry window of generic walls described by stretches from the top
// down: the wall's main lengths and capping beam, a read-only grid of the
// stretches with a read-out of the selected one, and the buttons that add,
// edit and delete stretches (through TfrmTrattoG). The list never loses its
// last stretch.

#include <QVariant>

#include "controls/Zu_single.h"
#include "dialogs/input/U_geometria.h"

class TfrmGenericaTratti : public TfrmGeometria {
  Q_OBJECT
 public:
  explicit TfrmGenericaTratti(QWidget* owner);

  // The stretch selected in the grid, from 0.
  int Selezionato() const;
  // The grid and read-out after the list changed; `tratto` (from 0) is
  // selected.
  void MostraTratto(int tratto);

  void Aggiungi();
  void Modifica();
  void Elimina();

  void ModelloRimesso() override;

 protected:
  bool CloseQuery() override;

 private:
  void PreparaGriglia();
  void CaricaCella(int col, int row, QVariant& value);
  void MostraLettura(int tratto);
};

extern TSingleWindow<TfrmGenericaTratti> frmGenericaTratti;

// The stretch that "Aggiungi" proposes at position `n` (the count): the
// program's defaults, a height that fills the remaining depth in a design
// (1 m at most), and a colour of its own.
struct cTrattoParatia;
cTrattoParatia NuovoTratto(int n);
