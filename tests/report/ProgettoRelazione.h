#pragma once
// The project of the report's chapter tests: the model tests' project
// (CostruisciProgetto) completed with what the data chapters show, for any
// wall type, with or without a stem wall, under any code edition, with or
// without stored steps. Names carry the characters a report must escape or
// encode ("Argilla {A} #2", "Reggio nell'Emilia", "Forlì-Cesena").
//
// Display units are the defaults and the decimal separator ".", so the
// values read as in the printf formats.

#include <cstdint>
#include <span>
#include <string>

// One wall of the table the tests run over.
struct PareteRelazione {
  std::int32_t tipo;         // TipoParatia
  std::int32_t resistenza;   // steel walls: ParametriResistenza
  bool muro;                 // a stem wall on piles or micropiles
  const char* nome;          // for the tests' names
};

// Every wall type (each steel kind apart), piles and micropiles also with
// a stem wall.
std::span<const PareteRelazione> PareteRelazioneTutte();

struct OpzioniRelazione {
  PareteRelazione parete{0, 0, false, "Pali"};
  std::int32_t normativa = 3;  // Normativa
  // Stored steps: one per calculation combination, or one per phase with
  // the analysis by phases; the last is seismic.
  bool risultati = false;
  bool fasi = false;  // analysis by excavation phases
};

// Names the project holds.
namespace progetto_relazione {
inline constexpr const char* kTerreno0 = "Argilla {A} #2";
inline constexpr const char* kTerreno1 = "Limo \\ grigio";        // unused: leaves a gap
inline constexpr const char* kTerreno2 = "Sabbia dell'Arno";
inline constexpr const char* kComune = "Reggio nell'Emilia";
inline constexpr const char* kProvincia = "Forlì-Cesena";
inline constexpr const char* kRegione = "Emilia-Romagna";
inline constexpr const char* kTipoTirante = "Trefoli {3} #0,6\"";
inline constexpr const char* kCondizione1 = "Traffico è";
}  // namespace progetto_relazione

// Fills the model (after emptying it).
void CostruisciProgettoRelazione(const OpzioniRelazione& opzioni = {});
// Every global the project touches back to the model tests' start state,
// the option records and the decimal separator included.
void RipristinaProgettoRelazione();

// Builds the project for the life of the object and empties the model after.
class ProgettoRelazione {
 public:
  explicit ProgettoRelazione(const OpzioniRelazione& opzioni = {});
  ~ProgettoRelazione();
  ProgettoRelazione(const ProgettoRelazione&) = delete;
  ProgettoRelazione& operator=(const ProgettoRelazione&) = delete;

 private:
  char separatore_;
};
