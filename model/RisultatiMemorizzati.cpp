#include "model/RisultatiMemorizzati.h"

Lista<cRisPortanza> RisultatiPortanza;
std::vector<CORPO_RIGIDO> RisCorpoRigido;
std::vector<RISULTATI_TIRANTE> RisTiranti;
std::vector<LPointR> NodiPassi;
std::vector<Lista<ELEMENTO>> ModelloPassi;
std::vector<VERIFICA_CORDOLO> RisCordoli;

void WriteItem(ZuWriter& w, const cRisPortanza& p) {
  for (const cPoint2D* q : {&p.laterale, &p.punta, &p.motore, &p.progetto}) WriteItem(w, *q);
}

bool ReadItem(ZuReader& r, cRisPortanza& p) {
  for (cPoint2D* q : {&p.laterale, &p.punta, &p.motore, &p.progetto}) ReadItem(r, *q);
  return r.Ok();
}
