#pragma once
// How the wall is analysed: the global-stability method and its grid of
// circle centres, the failure of the soil springs, the subgrade-modulus
// formula, the safety factors of a design and of the allowable-stress codes,
// where the soil-wall friction acts, and the kinds of analysis to run.

#include <cstdint>

class ZuReader;
class ZuWriter;

enum MetodoStabilita : std::int32_t {
  STABILITA_FELLENIUS = 0,
  STABILITA_BISHOP = 1,
};

// Bits of `OPZIONI_ANALISI::rottura`.
enum RotturaMolle : std::int32_t {
  ROTTURA_PRESSIONE_PASSIVA = 1,  // a spring stops at the passive pressure
  ROTTURA_SPOSTAMENTO_LIMITE = 2,  // ... or at the limit displacement
};

enum PassoMaglia : std::int32_t {
  MAGLIA_AUTOMATICA = 0,
  MAGLIA_DEFINITA = 1,
};

// How the safety factor enters a design.
enum ModoSicurezza : std::int32_t {
  SICUREZZA_INFISSIONE = 0,  // longer embedment
  SICUREZZA_KP = 1,          // reduced passive coefficient
  SICUREZZA_PARAMETRI = 2,   // reduced soil parameters
};

// Where the soil-wall friction angle acts.
enum InfluenzaDelta : std::int32_t {
  DELTA_COEFF_E_INCLINAZIONE = 0,
  DELTA_SOLO_COEFF = 1,
  DELTA_SOLO_COEFF_ATTIVA = 2,
  DELTA_SOLO_ATTIVA = 3,
  DELTA_SOLO_COEFF_PASSIVA = 4,
  DELTA_SOLO_PASSIVA = 5,
};

enum TipoAnalisi : std::int32_t {
  ANALISI_NON_SCELTA = -1,
  ANALISI_COMBINAZIONI = 0,
  ANALISI_FASI = 1,
};

// Stress limits of the service checks.
enum LimitiSLE : std::int32_t {
  SLE_RARA = 0,
  SLE_QUASI_PERMANENTE = 1,
  SLE_FREQUENTE = 2,
  SLE_TENSIONI_DM96 = 3,
};

// Where the seismic A2-M2 soil factors apply.
enum SismaA2M2 : std::int32_t {
  A2M2_SPINTA_TOTALE = 0,
  A2M2_SOLO_INCREMENTO = 1,
};

// Shear resistance of the wall in the stability check.
enum TaglioStabilita : std::int32_t {
  TAGLIO_TAUC1 = 0,
  TAGLIO_VRD = 1,
};

struct OPZIONI_ANALISI {
  static constexpr std::size_t kStoredSize = 168;

  std::int32_t metodoStabilita;
  std::int32_t rottura;
  std::int32_t riservatoA1;
  double fsStatico;
  double fsSismico;
  double spostamentoLimite;  // cm
  // Subgrade modulus K = kA + kB z^kN.
  double kA;
  double kB;
  double kN;
  std::int32_t riservatoA2;
  std::int32_t puntiMaglia;  // 1 to 100
  std::int32_t passoMaglia;
  double passo;  // 0.1 to 10
  std::int32_t modoSicurezza;
  double fattoreInfissione;
  double fsKp;
  double fsPhi;
  double fsC;
  std::int32_t influenzaDelta;
  std::int32_t tipoAnalisi;
  std::int32_t analisiSLE;
  std::int32_t analisiA1M1;
  std::int32_t analisiA2M2;
  std::int32_t coeffAzioni;
  std::int32_t limitiSLE;
  std::int32_t inerziaMassa;
  std::int32_t riservatoA3;
  std::int32_t riduzioneValle;
  std::int32_t sismaA2M2;
  std::int32_t taglioStabilita;
  std::int32_t riservatoA4;

  OPZIONI_ANALISI() { SetDefaults(); }
  void SetDefaults();

  // Field by field, 168 bytes.
  void Write(ZuWriter& w) const;
  // Reads the form of date-version `versione`: 152 bytes before 20180302
  // (`riduzioneValle` 0), 160 before 20200511 (`taglioStabilita` 0,
  // `riservatoA4` kept); `sismaA2M2` is 1 for every file before 20180423.
  // On a short read the record is left unchanged and false is returned.
  bool Read(ZuReader& r, std::int32_t versione);

  friend bool operator==(const OPZIONI_ANALISI&, const OPZIONI_ANALISI&) = default;
};

extern OPZIONI_ANALISI OpzioniAnalisi;

// True when the options ask for an analysis by phases rather than by
// combinations.
bool IsAnalisiFasi();
