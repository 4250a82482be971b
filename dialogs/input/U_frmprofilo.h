#pragma once
// "Profilo terreno": the vertices of the ground profiles typed as tables of
// points: the uphill and downhill profiles, or (the phase window) the
// downhill profile of one excavation phase. Each accepted change keeps to
// the profile rules, rebuilds what depends on the profile (the layer
// surfaces, the ground loads), announces itself once (31) and refreshes the
// graphic input window, which calls this window back (RefreshProfili) after
// its own edits. A vertex that breaks the rules is refused with a message
// and the cell shows the stored value again; the wall's vertex, and a phase
// that may not be edited, are read-only.

#include <QVariant>
#include <memory>
#include <string>
#include <vector>

#include "controls/Zu_form.h"
#include "controls/Zu_seguiriga.h"
#include "controls/Zu_single.h"
#include "model/U_stratigrafia.h"

class cPolilinea;
class ZUGrid;

class TfrmProfilo : public TZUForm {
  Q_OBJECT
 public:
  // The grids' order, and the index of each profile's grid.
  enum Griglia : int { kMonte = 0, kValle = 1, kFase = 2 };

  // Without a phase: the uphill and downhill tabs. With one: only the tab of
  // that phase's profile. The kind is fixed when the window is made.
  TfrmProfilo(QWidget* owner, const int* fase);

  // Row counts and repaint of the grids from the model; with a phase, that
  // phase is shown. Sends nothing.
  void RefreshProfili(const int* fase);
  // RefreshProfili after the profiles changed elsewhere (the graphic input
  // window's edits): each grid's current row stays on its vertex
  // (TSeguiRiga).
  void SeguiProfili(const int* fase);
  // The phase shown, -1 without one.
  int Fase() const { return fase_; }
  ZUGrid* GrigliaDi(Griglia g) const { return grids_[g]; }

 private:
  void CellLoaded(Griglia g, int col, int row, QVariant& value) const;
  void EndCellEdit(Griglia g, int col, int row, const std::string& valore);
  void BtAggiungiClick();
  void BtInserisciClick();
  void BtEliminaClick();
  void PassoFase(int verso);
  QWidget* PannelloFase(QWidget* parent);
  // After a vertex was added, inserted or deleted on the tab of grid `g`;
  // `acque`, the layers' water as the change found it (AcqueConLato): all
  // of it is kept but on a side the change left without ground, which only
  // a deletion can do, and only once the user agreed.
  void DopoModifica(Griglia g, bool aggiornaCarichi, const std::vector<LatoStrato>& acque);
  void AggiornaFase();
  void SolaLettura(Griglia g, int row);
  bool RigaModificabile(Griglia g, int row) const;
  bool FaseModificabile() const;
  Griglia Attiva() const;
  cPolilinea* Profilo(Griglia g) const;

  int fase_ = -1;
  ZUGrid* grids_[3] = {};
  std::unique_ptr<TSeguiRiga> segui_[3];
};

extern TSingleWindow<TfrmProfilo> frmProfilo;

// The main window's "Profilo terreno" (no phase) and the graphic input
// window's "Elenco": the window, made when there is none.
void ApriProfilo(QWidget* owner, const int* fase = nullptr);
