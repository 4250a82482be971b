#pragma once
// What the tests of the ground and phase rules share: a new project for
// every test (put back to the model's start state at the end), with the
// message service scripted, and small builders of phase operations, anchor
// rows on capping beams and constraints. The window tests take the new
// project from finestre::DialogTest (FinestreInput.h).

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "model/U_gestionefasi.h"
#include "platform/ScriptedServices.h"

namespace prova_terreno {

// A new project, Italian, the message service scripted.
class ModelloTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  ScriptedServices ui;
  ScopedPlatformServices servizi{ui};
};

REC_FASE Op(std::int32_t fase, std::int32_t tipo, std::int32_t azione, std::int32_t elemento = -1, double h = 0);
REC_FASE Scavo(std::int32_t fase, double h);

// The wall's height above ground, the downhill profile and the layers
// following it as the geometry windows make them.
void AltezzaFuoriTerra(double h);
// Three capping beams at 0, 3 and 6 m (the first 50 cm high) and one anchor
// row on each at the levels given, of the project's first anchor type,
// active (strands) or passive (bars).
void TirantiSuCordoli(std::initializer_list<double> quote, bool attivi);
// Constraints at the levels given (m, negative below the head).
void Vincoli(std::initializer_list<double> quote);

}  // namespace prova_terreno
