#pragma once
// The shared project of the drawing, result, report and window tests: a 12 m
// wall retaining a 7 m excavation, with two anchor rows (the second of a type
// in check mode), a raking strut on an elastic support, a constraint, three
// soils, water on both sides, profile and wall loads in two conditions, four
// excavation phases, two combinations and synthetic stored results of a
// plausible shape for every phase.
//
// The wall is a row of bored piles D 80 cm at 1.0 m with a capping beam, or
// any of the other wall types (ParetePerTipo). A larger form of the same
// project feeds the benchmarks.
//
// Model metres, levels up with 0 at the top of the wall; the excavation
// reaches -7 m in phase 2 and stays there.

#include <cstdint>

enum class TipoProva {
  Pali,              // 1 row of piles D 80 at 1.0 m, capping beam
  PaliSfalsati,      // 2 staggered rows of piles D 60
  Micropali,         // micropiles D 25 at 0.4 m
  Setto,             // diaphragm 0.8 m thick, capping beam
  Acciaio,           // steel sheet piles
  SezioneT,          // T panels
  Generica,          // generic section in 3 stretches
  PaliConMuro,       // piles under a stem wall on a plinth
};

struct OpzioniProva {
  TipoProva tipo = TipoProva::Pali;
  bool risultati = true;  // stored results, section checks included
  int nodi = 49;          // nodes along the wall, 12 m
  int puntiProfilo = 4;   // points of each ground profile
  int terreni = 3;        // soils, one per layer
  int fileTiranti = 2;
  int filePuntoni = 1;
};

// Fills the model (after emptying it) with the shared project.
void CostruisciParatiaProva(const OpzioniProva& opzioni = {});
// Every global the project touches back to the start state of the model
// tests (RipristinaModello), results and drawing extremes included.
void RipristinaParatiaProva();

// Builds the project for the life of the object and empties the model after.
class ParatiaProva {
 public:
  explicit ParatiaProva(const OpzioniProva& opzioni = {}) { CostruisciParatiaProva(opzioni); }
  explicit ParatiaProva(TipoProva tipo) : ParatiaProva(OpzioniProva{.tipo = tipo}) {}
  ~ParatiaProva() { RipristinaParatiaProva(); }
  ParatiaProva(const ParatiaProva&) = delete;
  ParatiaProva& operator=(const ParatiaProva&) = delete;
};

// What the project holds, for the tests' expectations.
namespace paratia_prova {
inline constexpr double kAltezzaScavo = 7.0;       // m
inline constexpr double kLunghezzaParete = 12.0;  // m
inline constexpr double kLunghezzaPianta = 20.0;  // m
inline constexpr int kFasi = 4;
inline constexpr double kScavoFase[kFasi] = {2.0, 4.5, 7.0, 7.0};
inline constexpr double kFaldaMonte = 2.5;   // m below the top
inline constexpr double kFaldaValle = 8.0;   // from phase 3
inline constexpr int kPassoSismico = 3;
// Steps whose section checks fail somewhere (1109 added for them).
inline constexpr int kPassiNonVerificati[] = {2, 3};
}  // namespace paratia_prova
