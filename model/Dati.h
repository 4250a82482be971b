#pragma once
// The project as a whole: its header of switches and counts, its descriptive
// texts and the wall's main lengths, the working globals that several parts of
// the program read, and the start-up and shut-down of the model.
//
// The model is not an object: one project is open at a time, held in global
// records that live for the whole run and are reset and refilled, never
// re-created. Each record type's global is declared beside its type.

#include <array>
#include <cstdint>
#include <string>

#include "foundation/U_liste.h"
#include "foundation/U_polilinea.h"
#include "foundation/Zu_types.h"

// Code editions held in `REC_LAVORO::normativa`.
enum Normativa : std::int32_t {
  NORMATIVA_DM88_TA = 0,   // "DM 88 + DM 96 Tensioni Amm."
  NORMATIVA_DM88_SL = 1,   // "DM 88 + DM 96 Stati Limite"
  NORMATIVA_NTC2008 = 2,   // "NTC 2008 + CIRC. 617/2009"
  NORMATIVA_NTC2018 = 3,   // "NORME TECNICHE 2018"
};

// Problem kinds held in `REC_LAVORO::tipoProblema`.
enum TipoProblema : std::int32_t {
  PROBLEMA_PROGETTO = 0,  // design: embedment and reinforcement are results
  PROBLEMA_VERIFICA = 1,  // check of a given wall
};

// The project header: switches, the counts of the model's heap arrays (kept
// equal to their sizes by the units that own the arrays) and the code edition.
struct REC_LAVORO {
  static constexpr std::size_t kStoredSize = 92;
  // Files before this date-version hold the header in its old 104-byte form.
  static constexpr std::size_t kOldStoredSize = 104;

  std::int32_t falda = 0;
  std::int32_t winklerNota = 0;
  std::int32_t tipoProblema = 0;
  std::int32_t risultati = 0;
  std::int32_t risultatiArmature = 0;
  std::int32_t nCordoli = 0;
  std::int32_t nOperazioniFase = 0;
  std::int32_t nNodi = 0;
  std::int32_t nCondizioni = 0;
  std::int32_t nCombinazioni = 0;
  std::int32_t nErrori = 0;
  std::int32_t nPuntoni = 0;
  std::int32_t normativa = NORMATIVA_NTC2018;
  std::int32_t nCombinazioniBase = 0;
  std::int32_t nFasi = 0;
  // Left alone by SetDefaults: only clearing the stability results resets it.
  std::int32_t risultatiStabilita = 0;
  std::array<std::int32_t, 7> riservati{};

  void SetDefaults();
  // 1 for the two limit-state editions of the NTC family (2 and 3), else 0.
  int IsNTC() const;

  void Write(ZuWriter& w) const;
  // Reads the header as a file of date-version `versione` holds it. Before
  // 20180302 that is the old 104-byte layout; before 20200511 the stability
  // switch follows `risultati`, since those files had none of their own.
  // On a short read the header is left unchanged and false is returned.
  bool Read(ZuReader& r, std::int32_t versione);

  friend bool operator==(const REC_LAVORO&, const REC_LAVORO&) = default;
};

// The project's descriptive texts (UTF-8), printed in the report heading.
// On file each is a NUL-terminated Windows-1252 field; the six visible ones
// hold at most 31 characters.
struct DATI_GENERALI {
  static constexpr std::size_t kStoredSize = 217;
  static constexpr std::size_t kTestoSize = 32;

  std::string riservato1;  // 19 bytes on file
  std::string riservato2;  // 6 bytes on file
  std::string progetto;
  std::string ditta;
  std::string comune;
  std::string progettista;
  std::string direttoreLavori;
  std::string impresa;

  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);

  friend bool operator==(const DATI_GENERALI&, const DATI_GENERALI&) = default;
};

// The wall's main lengths, in metres.
struct DIMENSIONI_PARATIA {
  static constexpr std::size_t kStoredSize = 40;

  double altezzaFuoriTerra = 3.0;
  double infissione = 4.0;
  double altezzaTotale = 7.0;  // altezzaFuoriTerra + infissione
  double infissioneTotale = 10.0;
  double lunghezza = 10.0;  // length in plan

  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);

  friend bool operator==(const DIMENSIONI_PARATIA&, const DIMENSIONI_PARATIA&) = default;
};

extern DATI_GENERALI DatiGenerali;
extern REC_LAVORO Lavoro;
extern DIMENSIONI_PARATIA Dimensioni;

// Working globals; their new-project values are set with the project defaults.
extern std::int32_t AnalisiEseguita;
extern std::int32_t LavoroModificato;
extern double ScalaDisegno;       // drawing units per model metre
extern double DimensioneSimboli;  // symbol size in drawing units
// Colours as Windows RGB values (0x00BBGGRR).
extern std::uint32_t ColoreSfondoTesti;
extern std::uint32_t ColoreParatia;
// Slots in the condition array `Condizioni`; at least 1 once a project exists.
extern std::int32_t CondizioniAllocate;
extern std::int32_t NumeroRisultatiVincoli;

// Characteristic points of the wall outline, (0, 0) until computed.
inline constexpr std::size_t NUMERO_PUNTI_PARATIA = 8;
extern std::array<cPoint2D, NUMERO_PUNTI_PARATIA> PuntiParatia;
// psi0, psi1, psi2 per action category.
extern Lista<cPoint3D> CoeffPsi;
// The ground profiles: uphill (retained side) and downhill (excavated side).
extern cPolilinea ProfiloMonte;
extern cPolilinea ProfiloValle;

// Windows RGB value of a colour (red in the low byte).
constexpr std::uint32_t ColoreRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16);
}

// Start-up of the model: every global record to its start state, every list
// empty. Run once before any window exists.
void DatiInit();
// Shut-down of the model: empties the global lists. Heap arrays are released
// by the clearing operations, not here.
void DatiExit();
