#pragma once
// "Fillatura terreno": a soil's fill pattern, picked among eight swatches
// drawn in the soil's colour, and its colour through the colour dialog. The
// choices are stored at once in the soil; either button closes it, and
// cancelling the soil dialog is what undoes them. Italian only.

#include <cstdint>

#include "controls/Zu_form.h"

class TCampioneTerreno;

class TfrmColoreTerreno : public TZUForm {
  Q_OBJECT
 public:
  TfrmColoreTerreno(QWidget* owner, std::uint8_t* stile, std::int32_t* colore);

 private:
  void Dipingi();
  void ScegliColore();

  std::uint8_t* stile_;
  std::int32_t* colore_;
};
