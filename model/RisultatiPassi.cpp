#include "model/RisultatiPassi.h"

std::vector<PASSO_ANALISI> Passi;
Lista<cRisPortanza> RisultatiPortanza;
std::vector<PRESSIONI_PASSO> PressioniPassi;
std::vector<CORPO_RIGIDO> RisCorpoRigido;
std::vector<DIAGRAMMI_PASSO> DiagrammiPassi;
std::vector<RISULTATI_TIRANTE> RisTiranti;
std::vector<std::vector<SOLLECITAZIONI_NODO>> RisSollecitazioni;
std::vector<std::vector<MOLLA_PASSO>> MollePassi;
std::vector<std::vector<SPOSTAMENTI_NODO>> RisSpostamenti;
std::vector<std::vector<CARICO_PASSO>> CarichiPassi;
std::vector<IDRAULICA_PASSO> RisIdraulici;
std::vector<std::vector<REAZIONE_VINCOLO>> RisVincoli;
std::vector<LPointR> NodiPassi;
std::vector<Lista<ELEMENTO>> ModelloPassi;
std::vector<VERIFICA_CORDOLO> RisCordoli;
std::vector<std::vector<DETTAGLIO_FESSURAZIONE>> RisDettaglioFessurazione;
std::vector<std::vector<FESSURAZIONE_NODO>> RisFessurazione;

void WriteItem(ZuWriter& w, const cRisPortanza& p) {
  for (const cPoint2D* q : {&p.laterale, &p.punta, &p.motore, &p.progetto}) WriteItem(w, *q);
}

bool ReadItem(ZuReader& r, cRisPortanza& p) {
  for (cPoint2D* q : {&p.laterale, &p.punta, &p.motore, &p.progetto}) ReadItem(r, *q);
  return r.Ok();
}
