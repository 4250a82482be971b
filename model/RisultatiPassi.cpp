#include "model/RisultatiPassi.h"

std::vector<PASSO_ANALISI> PassiAnalisi;
std::vector<std::vector<SOLLECITAZIONI_NODO>> RisSollecitazioni;
std::vector<std::vector<SPOSTAMENTI_NODO>> RisSpostamenti;
std::vector<std::vector<MOLLA_PASSO>> RisPressioni;
std::vector<std::vector<MOLLA_PASSO>> RisCarichi;
std::vector<PRESSIONI_PASSO> PressioniPassi;
std::vector<std::array<LPointR, 3>> DiagrammiPressione;
std::vector<LPointR> DiagrammiCarichi;
std::vector<IDRAULICA_PASSO> RisIdraulica;
std::vector<std::vector<REAZIONE_VINCOLO>> RisVincoli;
std::vector<std::vector<FESSURE_NODO>> RisFessurazione;
std::vector<std::vector<VERIFICA_SEZIONE>> RisVerifiche;

const PASSO_ANALISI* GetPasso(std::int32_t k) {
  if (k < 0 || std::size_t(k) >= PassiAnalisi.size()) return nullptr;
  return &PassiAnalisi[std::size_t(k)];
}
