#pragma once
// The section-check result of one wall node in one analysis step: 29
// consecutive doubles (232 bytes) in the stored results, the step index of an
// envelope row taking the place of the nineteenth as two int32. The checks
// fill it; the model allocates, copies and stores it whole.
//
// Stresses in kg/cm², forces in kg, moments in kg·m, areas in cm². A ratio
// above 1 (or a safety factor below the required one) is a failure.

#include <algorithm>
#include <cstddef>
#include <cstdint>

struct VERIFICA_SEZIONE {
  double SigmaF = 0;       // steel stress (the bottom, face-2, bars of a strip or T)
  double SigmaF2 = 0;      // steel stress of the top (face-1) bars
  double SigmaStaffe = 0;  // stirrup stress
  double SigmaC = 0;       // concrete stress; ideal stress of steel
  double Tau = 0;
  double Utilizzo = 0;     // greatest stress ratio of a stress check
  double FsFlessione = 0;  // bending safety factor, at most 1000
  double Mu = 0;           // resisting point found on the domain
  double Nu = 0;
  double VRd = 0;
  double FsTaglio = 0;     // at most 1000
  double Vcd = 0;          // parts of the shear resistance, old rules
  double Vwd = 0;
  double VRcd = 0;         // parts of the shear resistance, variable strut
  double VRsd = 0;
  double riservato15 = 0;
  double RapportoFlessione = 0;  // required factor / FsFlessione
  double RapportoTaglio = 0;     // required factor x shear / VRd
  std::int32_t Passo = 0;        // step of an envelope row
  std::int32_t riservatoPasso = 0;
  double RapportoC = 0;
  double RapportoTau = 0;
  double RapportoF = 0;
  double RapportoF2 = 0;
  double RapportoStaffe = 0;
  double AreaFaccia2 = 0;
  double AreaFaccia1 = 0;
  double riservato26 = 0;
  double CotTheta = 0;
  double riservato28 = 0;

  friend bool operator==(const VERIFICA_SEZIONE&, const VERIFICA_SEZIONE&) = default;
};

// How near an ultimate check of the section comes to failing: the larger
// of its bending and shear ratios, above 1 a failure. The checks' verdict,
// the envelope's choice of step and the total utilisation drawn.
inline double UtilizzoUltimo(const VERIFICA_SEZIONE& v) {
  return std::max(v.RapportoFlessione, v.RapportoTaglio);
}

inline constexpr std::size_t kDimensioneVerificaSezione = 232;
static_assert(sizeof(VERIFICA_SEZIONE) == kDimensioneVerificaSezione);
static_assert(offsetof(VERIFICA_SEZIONE, Utilizzo) == 40);
static_assert(offsetof(VERIFICA_SEZIONE, RapportoFlessione) == 128);
static_assert(offsetof(VERIFICA_SEZIONE, Passo) == 144);

// The shear resistance (kg) a stem section's factor was computed from: the
// concrete and stirrup parts under the two older code editions, else the
// resistance without shear reinforcement when the record holds one, else
// the smaller of the strut and the stirrups. Every table and window that
// shows the stem's VRd shows this.
double VRdMuro(const VERIFICA_SEZIONE& v);
// Whether the record holds a resistance without shear reinforcement, which
// VRdMuro then takes under the newer code editions.
bool HasVRdSenzaArmatura(const VERIFICA_SEZIONE& v);
