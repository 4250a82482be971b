#pragma once
// Plain option and coefficient records that the dialogs edit in place and the
// analysis, drawings and report read: the water table, the numerical analysis
// options, the hydraulic-check and bearing-capacity options, the pile
// resistance factors, the load-display options and the unit prices.

#include <array>
#include <cstdint>

class ZuReader;
class ZuWriter;

// The water table; its presence is `falda` of `Lavoro`. Depths in metres
// below the top of the wall.
struct FALDA {
  static constexpr std::size_t kStoredSize = 32;
  // Files before 20150107 hold only the first 24 bytes.
  static constexpr std::size_t kOldStoredSize = 24;

  double profonditaMonte = 1.0;  // retained side, -10 to 100
  double profonditaValle = 2.0;  // excavated side, 0 to 100
  std::int32_t tipoFalda = 0;    // 0 hydrostatic, 1 hydrodynamic
  std::int32_t riservatoF1 = 0;
  std::int32_t riservatoF2 = 0;

  void SetDefaults() { *this = FALDA(); }
  void Write(ZuWriter& w) const;
  // Before 20150107 `riservatoF2` keeps its value.
  bool Read(ZuReader& r, std::int32_t versione);

  friend bool operator==(const FALDA&, const FALDA&) = default;
};

// Options of the numerical analysis.
struct OPZIONI_AVANZATE {
  static constexpr std::size_t kStoredSize = 64;

  double lunghezzaElemento = 5.0;  // cm, 1 to 50
  double tolleranza = 0.00001;     // 0.000001 to 0.01
  std::int32_t maxLoop = 2000;     // 10 to 10000
  std::int32_t passoCostante = 0;
  double ampiezzaPasso = 0.01;           // 0.01 to 2.0
  double moltiplicatoreCarichi = 20.0;   // 2 to 100
  std::int32_t riduzioneMolle = 0;       // reduce the springs above the ground
  double fattoreRiduzione = 1.0;         // 0 to 10
  std::int32_t moduloReazione = 0;       // 0 each layer's own, 1 binomial formula

  void SetDefaults() { *this = OPZIONI_AVANZATE(); }
  // Back to the defaults of the numerical-analysis group; `passoCostante`
  // and the spring options stay.
  void SetDefaultAnalisiNumerica();
  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);

  friend bool operator==(const OPZIONI_AVANZATE&, const OPZIONI_AVANZATE&) = default;
};

// Hydraulic checks of the excavation bottom.
struct OPZIONI_IDRAULICHE {
  static constexpr std::size_t kStoredSize = 48;

  std::int32_t verificheIdrauliche = 0;
  double fsSifonamento = 2.0;   // 1 to 100
  double fsSollevamento = 1.0;  // 1 to 100
  std::int32_t carichiPermanentiValle = 0;
  std::array<std::uint8_t, 20> riservatoI{};

  void SetDefaults() { *this = OPZIONI_IDRAULICHE(); }
  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);

  friend bool operator==(const OPZIONI_IDRAULICHE&, const OPZIONI_IDRAULICHE&) = default;
};

// Bearing-capacity methods (`OPZIONI_PORTANZA::metodo`).
enum MetodoPortanza : std::int32_t {
  PORTANZA_TERZAGHI = 0,
  PORTANZA_MEYERHOF = 1,
  PORTANZA_HANSEN = 2,
  PORTANZA_VESIC = 3,
  PORTANZA_BEREZANTZEV = 4,
  PORTANZA_BEREZANTZEV_RIDOTTO = 5,
  PORTANZA_BUSTAMANTE_DOIX = 6,
};

// Resistances counted (`OPZIONI_PORTANZA::tipoPortanza`), counted from 1.
enum TipoPortanza : std::int32_t {
  PORTANZA_LATERALE = 1,
  PORTANZA_PUNTA = 2,
  PORTANZA_ENTRAMBE = 3,
};

// Bearing capacity of the piles. The data file holds the four int32 and the
// double as two blocks that older files lack.
struct OPZIONI_PORTANZA {
  static constexpr std::size_t kStoredSize = 24;

  std::int32_t metodo = PORTANZA_TERZAGHI;
  std::int32_t modalitaEsecutiva = 0;  // 0 bored, 1 driven
  std::int32_t tipoPortanza = PORTANZA_PUNTA;
  std::int32_t correzioneAttrito = 1;
  double aliquotaPunta = 15.0;  // % of the shaft resistance, Bustamante-Doix only

  void SetDefaults() { *this = OPZIONI_PORTANZA(); }
  void Write(ZuWriter& w) const;
  // The int32 block from 20190527, the double from 20210305; what a file
  // lacks keeps its value.
  bool Read(ZuReader& r, std::int32_t versione);

  friend bool operator==(const OPZIONI_PORTANZA&, const OPZIONI_PORTANZA&) = default;
};

// Partial factors of the characteristic pile resistances, 5 rows of 9. Rows
// 0 to 3 (base, shaft in compression, total, shaft in tension) hold R1, R2
// and R3 each for driven, bored and continuous-flight-auger piles; row 4
// holds the transverse-load factors R1, R2, R3 and six zeros. Stored only
// with the piles' bearing records they made (Zu_filesrisultati).
struct COEFF_PORTANZA {
  static constexpr std::size_t kRighe = 5;
  static constexpr std::size_t kColonne = 9;
  static constexpr std::size_t kStoredSize = kRighe * kColonne * 8;
  // Rows 0 and 1 are those the code window shows and edits.
  static constexpr std::size_t kRigheMostrate = 2;

  std::array<std::array<double, kColonne>, kRighe> coeff{};

  // The factors of the 2008/2018 technical code.
  void SetDefaults();
  // Whether the code window would hold every factor: those it shows within
  // the factors' range (limiti::kFattoreSicurezza); those none of its fields
  // sets finite, from 0 (the unused places) to the range's top.
  bool Validi() const;
  // The 45 factors row by row, f64.
  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);

  friend bool operator==(const COEFF_PORTANZA&, const COEFF_PORTANZA&) = default;
};

// Load display and load snap of the graphic windows.
struct OPZIONI_QUOTE_CARICHI {
  static constexpr std::size_t kStoredSize = 64;

  double snapCarichi = 50.0;  // cm, 1 to 10000
  std::int32_t snapCarichiAttivo = 1;
  // The intensities drawn 100 drawing units long, 1 to 999999.
  double riferimentoConcentratiParatia = 1000.0;
  double riferimentoDistribuitiParatia = 1000.0;
  double riferimentoConcentratiProfilo = 1000.0;
  double riferimentoDistribuitiProfilo = 1000.0;
  std::int32_t scalaAutomaticaParatia = 1;
  std::int32_t scalaAutomaticaProfilo = 1;
  std::int32_t quotaCarichiInput = 1;
  std::int32_t riservatoQ = 0;

  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);

  friend bool operator==(const OPZIONI_QUOTE_CARICHI&, const OPZIONI_QUOTE_CARICHI&) = default;
};

// Unit prices of the quantities and costs, 0 to 9999999.
struct PREZZI {
  static constexpr std::size_t kStoredSize = 88;

  double prezzoCls = 72.3;                  // per m3
  double prezzoTondini = 1.03;              // per kg
  double riservatoP = 13.94;
  double prezzoScavo = 20.66;               // per m3
  double prezzoPerforazione = 23.24;        // per m, the wall
  double prezzoMalta = 61.97;               // per m3, the anchors
  double prezzoGuainaTrefoli = 1.55;        // per m
  double prezzoPerforazioneTiranti = 25.82; // per m
  double prezzoTiranteMetro = 43.9;         // per m of anchor, when the switch is set
  std::int32_t usaPrezzoTiranteMetro = 0;
  double prezzoProfilato = 1.29;            // per kg

  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);

  friend bool operator==(const PREZZI&, const PREZZI&) = default;
};

// The prices as the bill and the report take them: a price below zero or
// not a number, which no list holds, is NaN, so it and every cost it enters
// print "--" rather than a figure; so is the anchors' price when the switch
// "Prezzo del tirante per ml" holds neither of its values.
PREZZI PrezziValidi();

extern FALDA Falda;
extern OPZIONI_AVANZATE OpzioniAvanzate;
extern OPZIONI_IDRAULICHE OpzioniIdrauliche;
extern OPZIONI_PORTANZA OpzioniPortanza;
extern COEFF_PORTANZA CoeffPortanza;
extern OPZIONI_QUOTE_CARICHI OpzioniQuoteCarichi;
extern PREZZI Prezzi;
