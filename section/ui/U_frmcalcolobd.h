#pragma once
// "Metodo di Bustamante e Doix": the calculator of a soil's anchor bond
// parameters. It edits the soil it is given in place: its class and grouting
// method (which propose alpha and clear fs), alpha, the three limit
// pressures, and the three fs that "Calcola fs" computes from them. "Chiudi"
// ends it with mrOk, the close box with mrCancel; either way the soil keeps
// what was entered and computed, and the soil dialog decides what to copy.

#include <cstdint>

#include "controls/Zu_form.h"

struct TERRENOBASE;

class TfrmCalcoloBD : public TZUForm {
  Q_OBJECT
 public:
  TfrmCalcoloBD(QWidget* owner, TERRENOBASE* terreno);

 protected:
  void FormClose() override;

 private:
  void ZUCombo1Change();
  void BtCalcolaClick();
  void RicaricaValori();

  TERRENOBASE* terreno_;
  std::int32_t indice_;  // the combo's item: the soil class + 1, 0 for "---"
};
