#include "model/RisultatiMemorizzati.h"


void WriteItem(ZuWriter& w, const cRisPortanza& p) {
  for (const cPoint2D* q : {&p.laterale, &p.punta, &p.motore, &p.progetto}) WriteItem(w, *q);
}

bool ReadItem(ZuReader& r, cRisPortanza& p) {
  for (cPoint2D* q : {&p.laterale, &p.punta, &p.motore, &p.progetto}) ReadItem(r, *q);
  return r.Ok();
}
