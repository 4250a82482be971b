#pragma once
// "Descrizione terreni": the soils (name, marked " [A]" when a layer uses
// it, unit weights, friction angles, cohesion, colour), added, duplicated,
// edited and deleted through the soil dialog. The layers name their soils
// by index: a deleted soil takes the later indexes down with it. A soil in
// use, or the last one, is never deleted. A change that only renames,
// recolours or touches what the analysis does not read marks the project
// modified (2); any other sends all flags.

#include "controls/Zu_single.h"
#include "dialogs/lists/Elenco.h"

class TfrmElencoTerreni : public TfrmElenco {
  Q_OBJECT
 public:
  explicit TfrmElencoTerreni(QWidget* owner);

  void RefreshElenco() { Aggiorna(); }

  void btaggiungiClick();
  void btmodificaClick();
  void bteliminaClick();
  void Button1Click();  // "Duplica"

 protected:
  int Righe() const override;

 private:
  enum Colonna { kNome = 1, kGamma, kGammaSat, kPhi, kDelta, kCoesione, kColore };
  void ZUGrid1CellLoaded(int col, int row, QVariant& value) const;
};

extern TSingleWindow<TfrmElencoTerreni> frmElencoTerreni;
