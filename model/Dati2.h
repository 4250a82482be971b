#pragma once
// The settings that shape the drawings and the calculation report rather than
// the structure: the grid and snap of the graphic input window, the drawing
// options, the fonts of each view, the caption lists of the two graphic
// windows and the report settings. Global for the whole run, like the model.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/U_liste.h"
#include "model/Didascalia.h"
#include "model/LogFont.h"
#include "platform/Tgdi.h"

class ZuReader;
class ZuWriter;

// Grid and snap of the graphic input window; not stored with the project.
struct GRIGLIA {
  std::int32_t riservatoG1 = 1;
  std::int32_t riservatoG2 = 1;
  std::int32_t disegnaGriglia = 1;
  std::int32_t snap = 1;  // picked points move to the nearest grid node
  double passoX = 0.25;   // m, 0 to 10000
  double passoY = 0.25;   // m, 0 to 10000
  std::int32_t tipoGriglia = 0;  // 0 lines, 1 points
  TColor coloreGriglia = clSilver;

  friend bool operator==(const GRIGLIA&, const GRIGLIA&) = default;
};

inline constexpr std::array<const char*, 2> kEtichetteTipoGriglia = {"Linee", "Punti"};

// Choices of the drawing options, by their stored values.
inline constexpr std::array<const char*, 2> kEtichetteValoriCarichi = {
    "Valori caratteristici", "Valori di progetto"};
inline constexpr std::array<const char*, 3> kEtichetteVisualizzaSpinte = {
    "Entrambe", "Solo attiva", "Solo passiva"};
inline constexpr std::array<const char*, 4> kEtichetteVisualizzaCunei = {
    "Entrambi", "Solo cuneo spinta attiva", "Solo cuneo spinta passiva",
    "Spinta attiva fondo scavo"};

// Drawing options of the graphics window and of the graphic input window.
// Distances in cm.
struct OPZIONI_DISEGNO {
  static constexpr std::size_t kStoredSize = 104;
  // Files up to this date-version lack the two thrust colours.
  static constexpr std::int32_t kUltimaVersioneSenzaColori = 20150118;

  std::int32_t didascalie;  // captions drawn on the graphics window's views
  std::int32_t riservatoD1;
  std::int32_t attivaQuotature;
  std::int32_t quotaDiagrammi;
  double distQuoteOrizzontali;
  double distQuoteVerticali;
  double distQuoteOrizzSuccessive;
  double distQuoteVertSuccessive;
  std::int32_t riservatoD2;
  std::int32_t quotaCarichi;  // each load's value written beside it
  std::int32_t caratteristicheStrati;
  std::int32_t quotaParatia;
  std::int32_t visualizzaCarichi;
  std::int32_t valoriCarichi;  // 0 characteristic, 1 design values
  std::int32_t soloElementiAttivi;
  std::int32_t coloriTipoTirante;
  std::int32_t visualizzaSpinte;
  std::int32_t visualizzaCunei;
  std::int32_t spintaFalda;
  std::int32_t evidenziaStratiFalda;
  TColor coloreSpintaAttiva;
  TColor coloreSpintaPassiva;

  OPZIONI_DISEGNO() { SetDefaults(); }
  void SetDefaults();

  void Write(ZuWriter& w) const;
  // Files of date-version 20150118 and older hold 96 bytes: the thrust
  // colours keep their values. On a short read the record is left unchanged
  // and false is returned.
  bool Read(ZuReader& r, std::int32_t versione);

  friend bool operator==(const OPZIONI_DISEGNO&, const OPZIONI_DISEGNO&) = default;
};

// The fonts of one view: text and dimensions of the drawing, then text and
// dimensions of its diagrams, each with its colour.
struct FONT_DISEGNO {
  static constexpr std::size_t kStoredSize = 256;

  std::array<LOGFONTA, 4> font;
  std::array<TColor, 4> colore{};

  friend bool operator==(const FONT_DISEGNO&, const FONT_DISEGNO&) = default;
};

// Entry v for view v of the graphics window (13 for the M-N domain window),
// entry 20 + v for view v of the graphic input window.
inline constexpr std::size_t NUMERO_FONT_DISEGNO = 28;
inline constexpr std::size_t FONT_DISEGNO_INPUT = 20;
using TABELLA_FONT_DISEGNO = std::array<FONT_DISEGNO, NUMERO_FONT_DISEGNO>;

void WriteFontDisegno(ZuWriter& w, const TABELLA_FONT_DISEGNO& t);
// On a short read the table is left unchanged and false is returned.
bool ReadFontDisegno(ZuReader& r, TABELLA_FONT_DISEGNO& t);

// Choices of the report switches SezioneOgni and CombinazioneCritica.
inline constexpr std::array<const char*, 2> kEtichetteSezioneOgni = {"Tutti i valori nodali",
                                                                      "Una sezione ogni"};
inline constexpr std::array<const char*, 2> kEtichetteCombinazioneCritica = {
    "Tutte le combinazioni", "Combinazione critica"};

// The report settings. Only the chapter switches and the two lists are stored
// with the project; names and figure switches keep the values of the run.
class cRelazione {
 public:
  static constexpr std::int32_t kNumeroInterruttori = 36;
  static constexpr std::size_t kNomeSize = 255;
  // Size of the old settings block that SetOpzioni reads.
  static constexpr std::size_t kDimensioneVecchieOpzioni = 1500;

  std::string NomeFile = "relparatia";  // report file name, no folder or extension
  std::array<std::string, 4> AltriNomi;

  // The chapter switches, in stored order.
  std::int32_t Intestazione = 1;
  std::int32_t Normative = 1;
  std::int32_t DescrizioneMetodi = 1;
  std::int32_t DatiProblema = 1;
  std::int32_t DatiModello = 0;
  std::int32_t RisultatiSintesi = 1;
  std::int32_t RisultatiSpinte = 0;
  std::int32_t Pressioni = 0;
  std::int32_t Sollecitazioni = 1;
  std::int32_t Spostamenti = 1;
  std::int32_t StabilitaGlobale = 1;
  std::int32_t VerificheTiranti = 1;
  std::int32_t VerifichePuntoni = 1;
  std::int32_t ReazioniVincolari = 1;
  std::int32_t VerificheStrutturali = 1;
  std::int32_t ComputoMateriali = 1;
  std::int32_t Dichiarazioni = 1;
  std::int32_t VerificheCombinazioni = 0;
  std::int32_t VerificheInviluppo = 1;
  std::int32_t ValoriMaxMin = 1;
  std::int32_t ValoriNodali = 0;
  std::int32_t SezioneOgni = 0;   // 0 every node, 1 one section every PassoSezioni
  std::int32_t PassoSezioni = 10;  // 1 to 63
  std::int32_t CombinazioneCritica = 1;  // 0 every combination, 1 the critical one
  std::int32_t VerificheIdrauliche = 1;
  std::int32_t CorpoRigido = 1;
  std::int32_t riservato26 = 0;
  std::int32_t RisultatiCordoli = 1;
  std::int32_t Flessione = 1;
  std::int32_t Taglio = 1;
  std::int32_t Tensioni = 1;
  std::int32_t Fessurazione = 1;
  std::int32_t DiagrammaMNMuro = 0;
  std::int32_t DiagrammaMNParatia = 0;
  std::int32_t riservato34 = 0;
  std::int32_t riservato35 = 0;

  // One flag per analysis step: 1 when its results are printed.
  Lista<int> Combinazioni;
  // Levels (m, 0 at the top, negative down) of the stem sections whose M-N
  // diagrams are printed.
  Lista<double> SezioniMN;

  std::int32_t StampaDisegni = 1;
  std::int32_t DisGeometria = 1;
  std::int32_t DisStratigrafia = 1;
  std::int32_t DisCondizioni = 1;
  std::int32_t DisSpinte = 0;
  std::int32_t DisPressioni = 1;
  std::int32_t DisSpostamenti = 1;
  std::int32_t DisSollecitazioni = 1;
  std::int32_t DisStabilita = 1;
  std::int32_t DisVerifiche = 1;

  // Chapter switch i (0 to 35) by its stored position; null outside.
  std::int32_t* Interruttore(int i);
  const std::int32_t* Interruttore(int i) const;
  // The caption of the control that edits switch i; empty for the reserved
  // switches and outside the table.
  static std::string GetEtichettaInterruttore(int i);
  // The caption of figure switch i (0 "Geometria" ... 8); empty outside.
  static std::string GetEtichettaDisegno(int i);

  // Writes the switches and the two lists; returns 1.
  int Write(ZuWriter& w) const;
  // Reads the stored part; before date-version 20180330 the rigid-body
  // checks are switched on whatever the file holds. On failure the stored
  // part is left unchanged and false is returned.
  bool Read(ZuReader& r, std::int32_t versione);
  // Fills the switches from the settings block of files before 20171211
  // (int32 values at fixed byte offsets). A block shorter than
  // kDimensioneVecchieOpzioni changes nothing and gives false.
  bool SetOpzioni(std::span<const std::uint8_t> vecchio);

  friend bool operator==(const cRelazione&, const cRelazione&) = default;
};

extern GRIGLIA Griglia;
extern OPZIONI_DISEGNO OpzioniDisegno;
extern TABELLA_FONT_DISEGNO FontDisegno;
// Captions of the graphics window (result drawings' own titles included) and
// of the graphic input window.
extern Lista<DIDASCALIA> DidascalieGrafica;
extern Lista<DIDASCALIA> DidascalieInput;
extern cRelazione Relazione;

// Start-up of these settings: every record to its defaults, the caption
// lists empty, the page layout of drawings new. Run once before any window
// exists.
void Dati2Init();
// Shut-down: empties the report lists and the caption lists, the page
// layout's own included.
void Dati2Exit();
