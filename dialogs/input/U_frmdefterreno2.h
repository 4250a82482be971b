#pragma once
// "Terreno nr. n": one soil edited in place: its name, unit weights,
// strength parameters (characteristic, minimum and mean), the anchors' bond
// parameters (with the grout-bond calculator behind "Calcola") and its fill.
// Accepting checks the soil for plausibility and copies the three shear
// stresses into the anchor sets' bond stresses; nothing is checked on
// "Annulla", which the caller answers by restoring its copy.

#include "controls/Zu_form.h"

struct TERRENOBASE;
class TCampioneTerreno;

// The change kinds of a soil edited from `prima` to `dopo`: what the
// analysis reads throws the results away; the rest (name, colour, fill
// pattern, Bustamante-Doix choices, limit pressures) only marks the project
// modified.
int CambioTerreno(const TERRENOBASE& prima, const TERRENOBASE& dopo);

class TfrmDefTerreno2 : public TZUForm {
  Q_OBJECT
 public:
  TfrmDefTerreno2(QWidget* owner, int indice, TERRENOBASE* terreno);

 protected:
  bool CloseQuery() override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void ZUEdit4Exit();
  void Button4Click();
  void Shape1Click();
  // The minimum and mean of a row take its characteristic value.
  void CopiaCaratteristico(int riga);

  TERRENOBASE* terreno_;
  TCampioneTerreno* campione_ = nullptr;
};
