/*
 * Keeps the installed graphics host and the water-loads hooks for the result windows to look up.
 */
#include "results/AgganciRisultati.h"

namespace {

PassoGrafica* host_ = nullptr;
std::int32_t passoAperto_ = 0;

CARICHI_FALDA_RISULTATI& Falda() {
  static CARICHI_FALDA_RISULTATI falda;
  return falda;
}

}  // namespace

PassoGrafica* GetPassoGrafica() { return host_; }

const std::int32_t* PassoAperto() {
  if (!host_ || !host_->Aperta()) return nullptr;
  // A static holds the step, so the next call changes what an earlier pointer reads.
  passoAperto_ = host_->Passo();
  return &passoAperto_;
}

void InstallaPassoGrafica(PassoGrafica* host) { host_ = host; }

CARICHI_FALDA_RISULTATI& CarichiFaldaRisultati() { return Falda(); }

void AzzeraAgganciRisultati() {
  host_ = nullptr;
  Falda() = CARICHI_FALDA_RISULTATI();
}
