/*
 * Keeps the one table of window hooks, made on first use, and reloads lists through it.
 */
#include "app/FinestreInput.h"

FINESTRE_INPUT& FinestreInput() {
  static FINESTRE_INPUT finestre;
  return finestre;
}

void AzzeraFinestreInput() { FinestreInput() = FINESTRE_INPUT(); }

void AggiornaElenco(const ELENCO_INPUT& elenco, const int* indice) {
  if (elenco.aperto && elenco.aggiorna && elenco.aperto()) elenco.aggiorna(indice);
}
