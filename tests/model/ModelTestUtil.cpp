/*
 * Sets the global header's normativa for a scope, then restores the old value.
 */
#include "ModelTestUtil.h"

#include "model/Dati.h"

NormativaTemporanea::NormativaTemporanea(std::int32_t normativa) : vecchia_(Lavoro.normativa) {
  Lavoro.normativa = normativa;
}

NormativaTemporanea::~NormativaTemporanea() { Lavoro.normativa = vecchia_; }
