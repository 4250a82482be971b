#pragma once
// "Fillatura terreno": a soil's fill pattern, picked among eight swatches
// drawn in the soil's colour, and its colour through the colour dialog. The
// choices are stored at once in the soil, so that the soil dialog's swatch
// shows them; "Annulla" (Esc, the close box) puts back the pattern and the
// colour it opened on. Italian only.

#include <cstdint>

#include "controls/Zu_form.h"

class TCampioneTerreno;

class TfrmColoreTerreno : public TZUForm {
  Q_OBJECT
 public:
  TfrmColoreTerreno(QWidget* owner, std::uint8_t* stile, std::int32_t* colore);
  void done(int result) override;

 private:
  void Dipingi();
  void ScegliColore();

  std::uint8_t* stile_;
  std::int32_t* colore_;
  const std::uint8_t stileIniziale_;
  const std::int32_t coloreIniziale_;
};
