/*
 * Stores a caption as a fixed sequence of fields and reads it back in the same order, so a field
 * added to one method has to go into the other at the same place.
 */
#include "model/Didascalia.h"

#include "foundation/Zu_stream.h"

void DIDASCALIA::Write(ZuWriter& w) const {
  w.WriteText(testo, kTestoSize);
  logFont.Write(w);
  w.WriteInt32(colore);
  rettangolo.Write(w);
  for (std::int32_t v : {vista, visibile, angolo, marca}) w.WriteInt32(v);
}

bool DIDASCALIA::Read(ZuReader& r) {
  DIDASCALIA d;
  r.ReadText(d.testo, kTestoSize);
  d.logFont.Read(r);
  r.ReadInt32(d.colore);
  d.rettangolo.Read(r);
  for (std::int32_t* v : {&d.vista, &d.visibile, &d.angolo, &d.marca}) r.ReadInt32(*v);
  if (!r.Ok()) return false;
  *this = std::move(d);
  return true;
}

void WriteItem(ZuWriter& w, const DIDASCALIA& d) { d.Write(w); }

bool ReadItem(ZuReader& r, DIDASCALIA& d) { return d.Read(r); }
