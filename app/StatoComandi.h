#pragma once
// When a menu item or tool button of the main window is enabled: a rule per
// item, evaluated on the project's state. The rules only read the model; the
// main window applies them when a menu opens, after each change message and
// command, and when it is activated.

#include <cstdint>

// The state the rules read, taken from the model at once.
struct StatoProgetto {
  std::int32_t P = 0;   // problem type: 0 design, 1 check
  bool R = false;       // analysis results stored
  bool A = false;       // reinforcement results stored
  std::int32_t N = 0;   // code edition 0 to 3
  std::int32_t W = 0;   // wall type 0 to 5
  bool F = false;       // water table on
  bool IC = false;      // the hydraulic checks switched on
  std::int32_t nC = 0;  // calculation combinations
  std::int32_t nT = 0;  // anchor rows
  std::int32_t nS = 0;  // strut rows
  std::int32_t nV = 0;  // constraints
  std::int32_t nB = 0;  // bearing-capacity results
  bool MT = false;      // a stem wall stands on the wall
  std::int32_t BM = 0;  // seismic Bm method: 1 the 2019 circular
  bool RC = false;      // results of the 2019 circular present
  bool SLE = false;     // the project has service checks

  static StatoProgetto DalModello();
};

enum class Regola : std::int32_t {
  Sempre,
  Verifica,          // P = 1
  ProgettoArmature,  // R, W neither 3 nor 5
  VerificaArmature,  // R and A
  Risultati,         // R
  NormaAlmeno1,      // N >= 1
  NormaAlmeno2,      // N >= 2
  Combinazioni,      // nC != 0
  RisTiranti,        // nT != 0 and R
  RisPuntoni,        // nS != 0 and R
  RisVincoli,        // nV != 0 and R
  Idraulica,         // F, IC, P = 1, R: what the command itself asks before it opens the window
  Mesh,              // R and P = 1
  Portanza,          // W is 0, 1 or 2
  RisPortanza,       // R and nB != 0
  Gerarchia,         // RC, N = 3, BM = 1
  Fessurazione,      // A, W not 3 or 5, W not 1 without a stem wall, service checks
};

bool Abilitata(Regola regola, const StatoProgetto& s);
