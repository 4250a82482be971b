#pragma once
// Ground anchors on three levels: the anchor type (what one anchor is: its
// tendon, grout, bond and free-length rules), the anchor row (anchors of one
// type placed along the wall at one level) and the anchor results (pull and
// resistances of a row per analysis step, as the analysis engine stored
// them). Also the code factors of anchors.
//
// Units: anchor lengths and levels in m, drilling diameter in cm, bar and
// tube sizes in mm, areas in cm2, stresses in kg/cm2, forces in kg, angles
// in degrees.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/U_liste.h"
#include "foundation/U_segmento.h"
#include "foundation/Zu_types.h"
#include "platform/Tgdi.h"

// The partial and safety factors of anchors.
struct COEFF_TIRANTI {
  static constexpr std::size_t kStoredSize = 16;

  double gammaRa = 1.2;     // lateral resistance, limit-state editions; at least 1
  double fsTiranti = 2.0;   // safety factor, allowable-stress editions

  void SetDefaults() { *this = COEFF_TIRANTI(); }
  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);

  friend bool operator==(const COEFF_TIRANTI&, const COEFF_TIRANTI&) = default;
};

// The correlation factors of anchors by the number of investigated verticals.
struct CORRELAZIONE_TIRANTI {
  static constexpr std::size_t kStoredSize = 24;

  std::int32_t classe = 0;  // 0..4, shown as "1".."5"
  double xiA3 = 1.0;
  double xiA4 = 1.0;

  void SetDefaults();
  // The pair of factors of `classe`; a class outside 0..4 changes nothing.
  void UpdateFattori();
  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);

  friend bool operator==(const CORRELAZIONE_TIRANTI&, const CORRELAZIONE_TIRANTI&) = default;
};

enum TipoTirante : std::int32_t {
  TIRANTE_ATTIVO_TREFOLI = 0,   // active, strands
  TIRANTE_PASSIVO_TONDINI = 1,  // passive, bars
  TIRANTE_PASSIVO_TUBOLARE = 2, // passive, tube
};

enum CalcoloTirante : std::int32_t {
  TIRANTE_PROGETTO = 0,  // lengths designed
  TIRANTE_VERIFICA = 1,  // lengths given and checked
};

class cTipoTirante {
 public:
  // Bytes of the current stored form; older date-versions hold fewer.
  static constexpr std::size_t kStoredSize = 272;
  static constexpr std::size_t kNomeSize = 64;

  std::string nome = "Tirante attivo (trefoli)";
  TColor colore = RGB(0, 128, 192);
  std::int32_t tipo = TIRANTE_ATTIVO_TREFOLI;
  std::int32_t calcolo = TIRANTE_PROGETTO;
  // Anchorage surface: 0 friction angle, 1 failure angle, 2 imposed.
  std::int32_t superficie = 1;
  // Free length from: 0 the seismic failure angle, 1 the static one increased.
  std::int32_t lunghezzaLibera = 0;
  double diametroPerforazione = 12;  // cm
  double areaTrefolo = 0.93;         // cm2
  std::int32_t nTrefoli = 1;
  double diametroTondini = 24;  // mm
  std::int32_t nTondini = 1;
  double diametroTubolare = 88.8;  // mm
  double spessoreTubolare = 8.8;   // mm
  double area = 0;                 // cm2, from CalcolaArea
  double phiTipo = 0;
  double caTipo = 0;
  double phiTipo2 = 0;
  double caTipo2 = 0;
  double coeffEspansione = 1.0;
  double coeffCaduta = 1.3;
  double distanzaSuperficie = 0;       // m
  double inclinazioneSuperficie = 30;  // degrees
  // Earth-pressure coefficient on the bulb: 0 active, 1 at rest, 2 passive, 3 given.
  std::int32_t tipoSpinta = 1;
  double coeffSpinta = 0.5;
  // 0 from the layer's soil with percentages, 1 the type's own pairs.
  std::int32_t parametriInterazione = 0;
  double aliquotaPhi = 50;  // %
  double aliquotaC = 30;    // %
  std::int32_t bustamante = 0;
  std::int32_t correttivo = 1;
  // Grout limit stress: 0 mean of tc0 and tc1, 1 steel-concrete bond stress.
  std::int32_t tensioneMalta = 1;
  double rbkMalta = 250;
  std::int32_t classeMalta = 0;  // into TabellaClassiCls
  std::int32_t acciaio = 9;      // into TabellaAcciai
  std::int32_t massimizzaTiro = 0;
  std::int32_t riservatoTT = 0;

  cTipoTirante() { CalcolaArea(); }

  // 1 when every field the analysis reads is equal (exactly): all but the
  // name, colour, area and grout class.
  int IsEqual(const cTipoTirante& o) const;
  // 1 when a row of `FileTiranti` has this very object as its type.
  int IsUsato() const;
  // The steel area from the tendon of the kind; another kind keeps it.
  void CalcolaArea();
  // kg/cm2: the allowable stress of the steel grade under the allowable-stress
  // editions, else its fyk over gammaS of `MetodoVerifica`; 0 for a grade
  // outside the table.
  double GetResistenzaAcciaio() const;

  void Write(ZuWriter& w) const;
  // Reads the form of date-version `versione`. Fields the version lacks are
  // not in the file: `lunghezzaLibera` and `massimizzaTiro` become 0, the
  // others keep their values. On a short read the type is left unchanged.
  bool Read(ZuReader& r, std::int32_t versione);

  friend bool operator==(const cTipoTirante&, const cTipoTirante&) = default;
};

// A row of anchors.
struct FILE_TIRANTI {
  static constexpr std::size_t kStoredSize = 92;

  std::int32_t tipo = 0;  // into `TipiTiranti`; read it through GetTipo
  double quota = 0.25;    // m below the wall head
  double franco = 0.2;
  double interasse = 1.5;
  std::int32_t allineamento = 0;  // 0 centred, 1 staggered
  double inclinazione = 0;        // degrees to the horizontal
  std::int32_t nTiranti = 1;
  std::int32_t riservatoFT = 0;
  // Kept for the file only: the design's lengths come with the results
  // (GetLunghezzeFila).
  double lunghezzaProgetto = 1.0;   // total length found by the design
  double fondazioneProgetto = 1.0;  // bond length found by the design
  std::int32_t cordolo = 1;         // capping beam the row bears on
  double tiroIniziale = 0;          // kg
  double lunghezza = 12;            // total length for checks
  double fondazione = 8;            // bond length for checks

  void SetDefaults() { *this = FILE_TIRANTI(); }
  // The row's anchor type, or null when `tipo` names none (rows come from
  // files and outlive edits of the type list: check before use).
  cTipoTirante* GetTipo() const;
  // nTiranti from the wall's length in plan, the row's clearance, spacing and
  // alignment and the whole centimetres of the type's drilling diameter; a
  // row whose type does not resolve keeps its count.
  void CalcolaNumeroTiranti();
  // 1 when all fourteen fields are equal (exactly); with `conTipo` nonzero
  // the two types must also be equal by cTipoTirante::IsEqual (two rows whose
  // types both do not resolve count as equal there).
  int IsEqual(const FILE_TIRANTI& o, int conTipo) const;

  void Write(ZuWriter& w) const;
  // Reads the 92-byte form. Files before 20180330 without stored results
  // carried a meaningless bond length on passive anchors: it becomes 0.
  bool Read(ZuReader& r, std::int32_t versione);

  friend bool operator==(const FILE_TIRANTI&, const FILE_TIRANTI&) = default;
};

// Whether a stored pull (kg) is one no analysis computed: not a number. (A
// push is the analysis's own: the anchor is not pulled.)
bool TiroNonCalcolato(double tiro);
// The factor of an anchor under pull `tiro` (kg) with least resistance
// `resistenza`: their ratio; nullopt without a pull (0 or a push: the
// resistances do not apply and nothing is checked); not a number for a pull
// TiroNonCalcolato or a resistance not computed.
std::optional<double> FattoreTiro(double tiro, double resistenza);

// The stored results of one anchor row, per analysis step.
struct RISULTATI_TIRANTE {
  // Index of the row in `FileTiranti` (the results are held in the rows'
  // order); -1 until the results are attached. Not stored.
  std::int32_t fila = -1;
  std::int32_t indice = 0;
  // [0] required bond and [1] required total length of the design; [4] the
  // steel area of one anchor, cm2; [5] total and [6] bond length of a check.
  std::array<double, 7> valori{};
  std::array<Lista<double>, 3> resistenze;  // of one anchor; the smallest governs
  Lista<double> tiro;                       // of one anchor, kg
  // [0] displacement printed in the checks, cm; [1] horizontal displacement
  // of the anchor head, m, one per step (empty before 20220623); [2] 0 where
  // the row takes no part in the step (InOpera); [3], [4] carried.
  std::array<Lista<double>, 5> liste;

  // Whether the row is in place at step `passo`: the analysis's own per-step
  // flag (liste[2]), nonzero where it is (any nonzero value, so that a row
  // whose pull was computed is never hidden); false for a step past the
  // list. The one rule of every window, report table and filing line: the
  // phase operations say nothing of a step by combinations, and the pull
  // and resistances of a step are the analysis's with the row as it stood.
  bool InOpera(std::int32_t passo) const;
  // Whether the record holds anything the analysis computed: false for the
  // empty record of a row added after it (which it never read), whose
  // lengths and area every reader prints as "--".
  bool Calcolato() const;

  // The bond and total lengths the analysis used at step `passo` (m), the
  // fourth and fifth per-step lists; null where the list holds no value for
  // that step.
  const double* FondazionePasso(std::int32_t passo) const;
  const double* TotalePasso(std::int32_t passo) const;

  const FILE_TIRANTI* GetFila() const;
  // The row's type; null when the row or its type does not resolve.
  cTipoTirante* GetTipo() const;
  void Clear();
  // The lengths that apply: the given ones for a type in check mode, else
  // the designed ones (also when the type does not resolve).
  void GetValoriProgetto(double& fondazione, double& totale) const;
  // The row's force per metre of wall at step `passo`, (T cos a, T sin a)
  // times the anchors over the length in plan; (0, 0) for a step without a
  // pull, a row that does not resolve or a wall of no length; NaN for a row
  // whose count no recount vouches for (TirantiContati).
  cPoint2D GetForza(std::int32_t passo) const;
  // The factor of step `passo` (FattoreTiro of its pull and its least
  // resistance); nullopt for a step the row takes no part in, of no kind
  // (PassoSenzaTipo), missing from any of the four lists, or without a pull.
  std::optional<double> FattorePasso(std::int32_t passo) const;
  // The least FattorePasso over the steps, its step to *passo (when given);
  // a factor that is not a number is the least (PiuCritico). 100 and *passo
  // untouched when no step has one.
  double GetFattoreSicurezzaMin(std::int32_t* passo) const;
  // Check mode: given over required bond length (1000 when none is
  // required); otherwise GetFattoreSicurezzaMin.
  double GetFattoreSicurezza() const;
  // The head displacement d of step `passo` on the anchor's axes:
  // (d cos a, d sin a). None when the step has no stored displacement (every
  // step of a file before 20220623) or the row does not resolve.
  std::optional<cPoint2D> GetSpostamento(std::int32_t passo) const;
  // The anchor as a segment in depth coordinates (y positive downward) from
  // its head (0, quota) along the inclination, as long as the total length
  // that applies; with `soloFondazione` nonzero only its bond part.
  cSegmento GetPolilinea(int soloFondazione) const;

  void Write(ZuWriter& w) const;
  // Reads the form of date-version `versione`; before 20220623 the head
  // displacements are not in the file. A failed read leaves the record as
  // it was.
  bool Read(ZuReader& r, std::int32_t versione);

  friend bool operator==(const RISULTATI_TIRANTE&, const RISULTATI_TIRANTE&) = default;
};

extern COEFF_TIRANTI CoeffTiranti;
extern CORRELAZIONE_TIRANTI CorrelazioneTiranti;
extern Lista<cTipoTirante> TipiTiranti;
extern Lista<FILE_TIRANTI> FileTiranti;
// Type `indice` of `TipiTiranti`, or null when there is none.
cTipoTirante* GetTipoTirante(std::int32_t indice);
// Row `indice` of `FileTiranti`, or null when there is none.
FILE_TIRANTI* GetFilaTiranti(std::int32_t indice);

// The total and bond length (m) of an anchor row.
struct LunghezzeTirante {
  double totale = 0;
  double fondazione = 0;
};
// The lengths of anchor row `fila` as the drawing, its legend, the
// quantities and the report's anchor tables take them: the row's own for a
// type in check mode, else the design's stored with the results (those of
// GetValoriProgetto). None for a designed row without results and for a row
// or type that does not resolve. The row's own design fields
// (lunghezzaProgetto, fondazioneProgetto) are never filled by the program.
std::optional<LunghezzeTirante> GetLunghezzeFila(std::int32_t fila);
