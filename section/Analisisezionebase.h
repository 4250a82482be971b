#pragma once
// The building blocks of a reinforced-concrete section: the material of a
// concrete outline, the elastic law derived from it, the longitudinal bars and
// the bar sets. Plain values; `AnalisiSezione` owns and integrates them.
//
// Units: coordinates in cm, bar diameters in mm, areas in cm², stresses and
// moduli in kg/cm². Strains and stresses are positive in compression.

#include <cstdint>
#include <vector>

#include "foundation/U_poligono.h"
#include "foundation/Zu_types.h"

// Material of one concrete outline, filled by the caller and copied into the
// section. Only the fields named below are read by the elastic analyses.
struct MATERIALE_SEZIONE {
  double pesoSpecifico = 0;    // not read by the engine
  std::int32_t tipo = 0;       // 0 concrete, the only kind built
  std::int32_t trazione = 0;   // 1: the concrete carries tension; 0: cracked
  double Ec = 0;               // concrete modulus
  double Es = 0;               // steel modulus
  double Rck = 0;              // cube strength
  double fcd = 0;
  double fck = 0;
  double fctm = 0;             // mean tensile strength, used by the crack width
  double fctk = 0;
  double fctd = 0;             // default cracking stress of the crack analysis
  double sigmaAmmissibile = 0; // allowable concrete stress
  double fyd = 0;
  double fyk = 0;
  double n = 0;                // bars' modulus is n·Ec in the elastic analysis
  double fattoreTrazione = 0;  // tensile modulus is this factor times Ec
  std::int32_t legge = 0;
};

inline constexpr std::int32_t kMaterialeCalcestruzzo = 0;

// Elastic modulus of the reinforcing steel, kg/cm².
inline constexpr double kModuloAcciaio = 2100000.0;

// Stress law of a concrete outline. The elastic analyses use the compression
// modulus only; nothing else of a law is needed by this program.
struct LEGGE_MATERIALE {
  double moduloCompressione = 0;
};

// One longitudinal bar.
struct FERRO_SEZIONE {
  cPoint2D posizione;         // cm; caller's frame on input, centroidal once placed
  double area = 0;            // cm², recomputed from the diameter when placed
  double diametro = 0;        // mm
  double sigma = 0;           // stress of the last analysis (compression positive)
  double lavoro[4] = {0, 0, 0, 0};
  std::int32_t gruppo = 0;    // 0: integrated; other groups stay out of the analysis
  std::int32_t riservato[2] = {0, 0};
  std::int16_t attivo = 1;
  std::int16_t riservato2 = 0;
};

// A set of bars lying in one concrete outline.
struct cFerriSezione {
  std::vector<FERRO_SEZIONE> ferri;
  std::int32_t materiale = 0;
  std::int32_t poligono = -1;  // outline holding the first bar; -1 none (no material)
  std::int32_t flag = 1;

  cFerriSezione() = default;
  cFerriSezione(int n, const FERRO_SEZIONE* f) : ferri(f, f + (f ? n : 0)) {}
  int Count() const { return static_cast<int>(ferri.size()); }
  void Clear() {
    ferri.clear();
    materiale = -1;
    poligono = -1;
  }
};

// A concrete outline with its material and law; copies are independent.
class cPoligonoSezione : public cPoligono {
 public:
  cPoligonoSezione() = default;
  cPoligonoSezione(const cPoligono& p, const MATERIALE_SEZIONE& m) : cPoligono(p), materiale(m) {}

  MATERIALE_SEZIONE materiale;
  LEGGE_MATERIALE legge;
};
