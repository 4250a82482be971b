#pragma once
// The construction sequence of the wall: phase operations, each of which, in
// one phase (numbered from 0), excavates, sets or removes the water table,
// puts in place or removes a load condition, the seismic action, a
// constraint, an anchor row or a strut row, tensions an anchor row or applies
// its tension losses, or sets the water of each soil layer. Also the queries
// that the rest of the program asks of the sequence.
//
// The operations are kept in ascending order of phase; the queries that stop
// at the first operation of a later phase rely on it. Depths and water
// levels are in metres; a water level of 1000 means no water.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/U_liste.h"
#include "foundation/U_polilinea.h"

enum TipoOperazioneFase : std::int32_t {
  FASE_SCAVO = 0,
  FASE_FALDA = 1,
  FASE_CARICO = 2,
  FASE_SISMA = 3,
  FASE_VINCOLO = 4,
  FASE_TIRANTE = 5,
  FASE_PUNTONE = 6,
  FASE_FALDA_STRATI = 7,
};

enum AzioneFase : std::int32_t {
  AZIONE_INSERIMENTO = 0,
  AZIONE_RIMOZIONE = 1,
  AZIONE_TESATURA = 2,  // anchors only
  AZIONE_CADUTE = 3,    // tension losses, anchors only
};

inline constexpr double QUOTA_SENZA_FALDA = 1000.0;

// A phase or an element counted from 1, as the windows and the messages
// number them, and the phase before `fase`: saturated at the ends of int32,
// where only a damaged file puts a stored index (told on opening), so that
// none overflows.
std::int32_t DaUno(std::int32_t indice);
std::int32_t FasePrecedente(std::int32_t fase);

// The water of one soil layer in a per-layer water operation; it takes the
// place of the stratigraphy surface's fields of the same names.
struct FaldaStrato {
  static constexpr std::size_t kStoredSize = 24;

  std::int32_t FaldaMonte = 0;  // uphill layer in water
  std::int32_t FaldaValle = 0;
  double PressioneMonte = 0;  // water pressure at the top of the uphill layer
  double PressioneValle = 0;

  friend bool operator==(const FaldaStrato&, const FaldaStrato&) = default;
};

void WriteItem(ZuWriter& w, const FaldaStrato& f);
bool ReadItem(ZuReader& r, FaldaStrato& f);
constexpr std::size_t StoredSize(std::type_identity<FaldaStrato>) {
  return FaldaStrato::kStoredSize;
}

// One phase operation.
struct REC_FASE {
  // Bytes of the stored form before its per-layer water entries.
  static constexpr std::size_t kStoredSize = 60;

  std::int32_t tipo = -1;      // TipoOperazioneFase
  std::int32_t azione = -1;    // AzioneFase
  std::int32_t fase = -1;
  // Load condition, constraint, anchor row or strut row acted on; -1 none.
  // It may name nothing (files, deletions): check before use.
  std::int32_t elemento = -1;
  double hScavo = 0;  // depth reached, or recorded with the operation
  double quotaFaldaValle = 0;
  double quotaFaldaMonte = 0;
  double tiro = 0;                 // tensioning force
  double segnoSismaVerticale = 0;  // +1 or -1
  // Per-layer water, in surface order; may hold fewer entries than there are
  // layers (see GetFaldaStrato).
  Lista<FaldaStrato> faldaStrati;

  // Kind, action, phase and element -1, the doubles 0; the list stays.
  void Init();
  void Copy(const REC_FASE& o) { *this = o; }

  void Write(ZuWriter& w) const;
  // The entry count is bounded by the bytes left. On a failed read the
  // operation is left unchanged.
  bool Read(ZuReader& r);

  friend bool operator==(const REC_FASE&, const REC_FASE&) = default;
};

// The sequence; the units that change it keep `nOperazioniFase` of
// `Lavoro` equal to its size.
extern std::vector<REC_FASE> OperazioniFase;
// The downhill profile of each phase; `nFasi` of `Lavoro` of them.
extern std::vector<cPolilinea> ProfiliFase;

// Deletes the operations of kind `tipo` on element `elemento` (every element
// for -1); with an element given, the higher elements of that kind move down
// by one, as the element list itself does.
void RemoveFasiElemento(std::int32_t tipo, std::int32_t elemento);
// The other way: an element inserted at `elemento` moves the operations'
// elements of that kind at or above it up by one, so each keeps naming the
// same item. A negative element changes nothing.
void InsertFasiElemento(std::int32_t tipo, std::int32_t elemento);
// Index of the first operation of the kind (and element, unless -1); -1 none.
std::int32_t FindFase(std::int32_t tipo, std::int32_t elemento);
// Element i (from 0) of kind `tipo` (a load condition, constraint, anchor
// row or strut row) as a question names it, in the interface language: its
// number and what tells it in its list, the level or the condition's name
// ("la fila di tiranti n° 2 (Y = 4.00 m)"); empty for an element that is not
// there.
std::string NomeElementoFasi(std::int32_t tipo, int i);
// Asks before an item that phase operations use goes with them, naming it
// (NomeElementoFasi): "no", the default, keeps it. Asks nothing when no
// operation of kind `tipo` names element i.
bool ConfermaEliminazione(std::int32_t tipo, int i);
// 1 when the element (any, for -1) of the kind is in place at phase `fase`:
// its insertions outnumber its removals up to that phase. Always 0 for
// anchor rows without rows, water without the project's water table and
// constraints without constraints.
int IsElementoAttivo(std::int32_t tipo, std::int32_t elemento, std::int32_t fase);
// Index of the first operation with the action, element and phase; -1 when
// none, and at once for tensioning and losses when no row has an active
// anchor type.
std::int32_t FindOperazioneTirante(std::int32_t azione, std::int32_t elemento, std::int32_t fase);
int HasScavoFase(std::int32_t fase);
// Depths of the phases are compared within this, so that a depth typed in
// another unit and converted back still equals the one it was meant to.
inline constexpr double kTolleranzaQuote = 1e-6;  // m
// Whether an excavation `hScavo` m deep goes below the wall's height above
// ground by more than kTolleranzaQuote, which no excavation of the wall may:
// the rule of the operation's window, of the reader and of the import. A
// depth or a height that is not a number is no excavation the wall holds.
bool ScavoOltreLaParatia(double hScavo);
// Whether an excavation operation of the phases goes below the wall as it
// is now high (ScavoOltreLaParatia): what a new height of the wall's
// windows is refused by, with the message of the operation's window.
bool ScaviOltreLaParatia();
inline constexpr const char* kScavoOltreLaParatiaIt =
    "E' stata impostata un' altezza di scavo maggiore dell'altezza fuori terra della paratia";
inline constexpr const char* kScavoOltreLaParatiaEn = "Deep excavation greater height above land";
// hScavo of the phase's first operation, whatever its kind; 0 for none.
double GetHScavoFase(std::int32_t fase);
// The last of the phases 0 .. nFasi - 1 that excavates; 0 when none does.
std::int32_t GetUltimaFaseScavo();
// Water-table levels in force at the phase (QUOTA_SENZA_FALDA when none);
// either output may be null.
void GetQuoteFalda(std::int32_t fase, double* quotaMonte, double* quotaValle);
// The per-layer water of the last per-layer operation up to the phase; null
// when there is none.
const Lista<FaldaStrato>* GetFaldaStrati(std::int32_t fase);
// Water of layer `strato` in a per-layer list: its entry, or no water in the
// layer when the list holds none for it.
FaldaStrato GetFaldaStrato(const Lista<FaldaStrato>& faldaStrati, std::int32_t strato);
// Indexes of the phase's operations, in sequence order.
Lista<int> GetOperazioniFase(std::int32_t fase);
// Depth of the last excavation not later than the phase; 0 for none.
double GetQuotaScavo(std::int32_t fase);
// The deepest excavation (m below the head) the operations of phases up to
// `fase` have reached, the operation at `salta` left out, whatever the
// sequence's order; 0 for none. A sequence in order reaches it with its
// last excavation (GetQuotaScavo); one a file holds out of order has dug
// this deep all the same. A depth that is not a number reaches nothing.
double ScavoRaggiunto(std::int32_t fase, int salta = -1);
// An element `profondita` m below the head put in place at phase `fase`
// deeper than the excavation has reached by then (ScavoRaggiunto), to the
// millimetre: what the phases window refuses an anchor, strut or
// constraint's insertion by, and what opening and import tell.
bool SottoScavoRaggiunto(double profondita, std::int32_t fase, int salta = -1);
// The element (any, for -1) of kind `tipo` in place at phase `fase`: its
// insertions up to that phase outnumber its removals, the operation at
// `salta` left out. Unlike IsElementoAttivo it does not rely on the
// sequence's order, which a file or an operation just written back may
// have broken.
bool ElementoInPosto(std::int32_t tipo, std::int32_t elemento, std::int32_t fase, int salta = -1);
// Operation `i` of the sequence is an earthquake's that breaks the order
// the phases window keeps (ElementoInPosto, the others counted): put in
// while in place, or taken away while not. False for any other operation.
bool SismaFuoriOrdine(std::size_t i);
// The anchor row (from 0) is of a passive type (bars, not strands); false
// for no row or a row of no type.
bool TirantePassivo(std::int32_t elemento);
// Why the phases window refuses operation `op` on an element (a load
// condition, constraint, anchor row or strut row), in Italian or English,
// the element in place (`presente`) where the operation stands; null when
// it takes it: an insertion of an element already in place or a removal of
// one that is not (neither checked while `modifica`, an existing operation
// being edited), a tensioning or tension losses of an anchor row not in
// place or of passive anchors.
const char* RifiutoOperazioneElemento(const REC_FASE& op, bool presente, bool modifica, bool inglese);
// RifiutoOperazioneElemento for operation `i` of the sequence as stored,
// the element's place counted by the other operations up to its phase, a
// removal's up to the phase before (ElementoInPosto), as the window's
// closing check counts it: what opening and import tell, and all they
// tell of an element not in place. Null for no operation.
const char* OperazioneElementoFuoriOrdine(std::size_t i, bool inglese);
// The phases window's messages for the insertion orders, Italian in both
// languages as it gives them.
inline constexpr const char* kVincoloSottoLoScavo =
    "Impossibile inserire il vincolo perchè non è stato realizzato lo scavo fino alla quota del vincolo stesso";
inline constexpr const char* kTiranteSottoLoScavo =
    "Impossibile inserire il tirante perchè non è stato realizzato lo scavo fino alla quota del tirante stesso";
inline constexpr const char* kSismaGiaPresente = "Il sisma è già presente nelle fasi!";
inline constexpr const char* kSismaNonInserito = "Impossibile eliminare il sisma perchè non è stato ancora inserito";
// The description of operation `indice`, in Italian (the windows show it so
// in both interface languages) or in English (an English report); empty
// when there is no such operation. A constraint or anchor row that no
// longer exists is described without its level.
std::string GetDescrizioneFase(std::int32_t indice, bool inglese = false);
