#pragma once
// "Assegna caratteristiche strato nr.n": the soil of a layer, picked by its
// number among the project's soils (with arrows), whether it goes to both
// sides of the wall, and the layer's water uphill and downhill with its top
// pressure. The graphic input window opens it on a click on a layer. It has
// no close box; Esc and Enter both confirm it, only "Annulla" cancels.

#include <cstdint>

#include "controls/Zu_form.h"

class TCampioneTerreno;

class TfrmAssegnaTerreno : public TZUForm {
  Q_OBJECT
 public:
  // `stesso`: both sides take the soil (0 or 1); `numero`: the soil from 1;
  // both the caller's. The water fields of surface `strato` are edited in
  // place.
  TfrmAssegnaTerreno(QWidget* owner, std::int32_t* stesso, int strato, std::int32_t* numero);

 protected:
  void reject() override { Accept(); }
  void FormActivate() override { MostraTerreno(); }

 private:
  void Passo(int verso);
  void MostraTerreno();

  std::int32_t* numero_;
  double numeroMassimo_;
  TCampioneTerreno* campione_ = nullptr;
};
