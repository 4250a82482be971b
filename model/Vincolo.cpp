#include "model/Vincolo.h"

#include "foundation/Zu_stream.h"
#include "model/Dati.h"

Lista<VINCOLO> Vincoli;

int VINCOLO::IsSullaParatia() const {
  return quota >= -Dimensioni.altezzaFuoriTerra && quota <= 0 ? 1 : 0;
}

void VINCOLO::Write(ZuWriter& w) const {
  w.WriteDouble(quota);
  w.WriteInt32(traslazione);
  w.WriteInt32(rotazione);
  for (double v : {riservatoV[0], riservatoV[1], kTraslazione, kRotazione}) w.WriteDouble(v);
}

bool VINCOLO::Read(ZuReader& r) {
  VINCOLO v;
  r.ReadDouble(v.quota);
  r.ReadInt32(v.traslazione);
  r.ReadInt32(v.rotazione);
  for (double* d : {&v.riservatoV[0], &v.riservatoV[1], &v.kTraslazione, &v.kRotazione})
    r.ReadDouble(*d);
  if (!r.Ok()) return false;
  *this = v;
  return true;
}

void WriteItem(ZuWriter& w, const VINCOLO& v) { v.Write(w); }
bool ReadItem(ZuReader& r, VINCOLO& v) { return v.Read(r); }

const VINCOLO* GetVincolo(std::int32_t indice) {
  if (indice < 0 || indice >= Vincoli.Count()) return nullptr;
  return &Vincoli[indice];
}
