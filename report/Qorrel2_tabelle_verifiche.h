#pragma once
// The tables of the structural checks as descriptors: one per family and
// view, holding the header texts, the body alignments, the widths and the
// columns. The units row and every body row are built from the columns, so
// header, units and rows cannot disagree on their count.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/Zu_unita.h"

// What a column shows of a row.
enum class CampoVerifica : std::uint8_t {
  Indice,       // the section's index + 1
  Numero,       // the step's printed number
  Nome,         // the step's name
  PassoTipo,    // "number - name"
  Y,            // the ordinate
  H,            // the stem's thickness at the ordinate
  Area1,        // face-1 bar area of the record
  Area2,        // face-2 bar area of the record
  Area1Tratto,  // face-1 bar area of the reinforcement stretch at Y, written
  Area2Tratto,  // only when the stretch differs from the previous row's
  M,
  N,
  Mu,
  Nu,
  FS,            // the safety factor, failing below the required one
  Asw,           // stirrup area of the stretch at Y (`bracci` legs, 0: the stretch's)
  AswTratto,     // the same by the stretch rule
  Staffe,        // stirrup spacing of the stretch at Y
  StaffeTratto,  // the same by the stretch rule
  VEd,
  VRd,
  Cotg,          // the strut's cotangent; "--" at a level no step reached
  CotgSagomati,  // the same, "--" also where no bent bar crosses the section
  Asag,          // area of the stem's bent bars crossing the section
  Area1Quota,    // face-1 bar area of the stretch at Y, on every row
  Area2Quota,
  Tensione,      // stress `tensione`, failing above its step's limit
  RifY,          // where stress `tensione` was found: the ordinate,
  RifNumero,     // the step's printed number,
  RifPassoTipo,  // the step's "number - name",
  RifCmb,        // the step index + 1
  Valore,        // stress `tensione` written plainly
  TauNV,         // the shear stress, marked "N.V." when the section's utilisation exceeds 1
  PassoMetodo,   // the step's number, with its name under limit states
  Oggetto,       // "Muro" or "Paratia"
  Mf,            // the moment of first cracking
  Sr,            // the mean crack spacing
  EpsSm,         // the mean strain in %, "%.4f"
  Wlim,          // the step's crack-width limit
  Wk             // the crack width, failing above the limit
};

// The stresses of a section check, in the order of the critical records.
enum TensioneVerifica : std::uint8_t { SIGMA_C, SIGMA_F1, SIGMA_F2, TAU_C, SIGMA_ST, NUMERO_TENSIONI };

struct ColonnaVerifica {
  CampoVerifica campo;
  TipoUnita unita = LUNG1;  // for a dimensional value
  int decimali = 0;
  int bracci = 0;
  int tensione = SIGMA_C;
};

struct TabellaVerifica {
  std::string corpo;  // body alignments, one letter per column
  std::vector<int> larghezze;
  std::string testataIt;
  std::string testataEn;
  std::vector<ColonnaVerifica> colonne;
};

// Every descriptor of the structural-check tables, for the checks that
// they agree with themselves.
std::span<const TabellaVerifica* const> TabelleVerifica();
