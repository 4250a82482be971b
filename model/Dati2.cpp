/*
 * Keeps the drawing and report settings of the run and converts them to and from their stored
 * forms. The report's chapter switches are separate named fields, but a table of member pointers
 * gives each a number, and storing, captions and the import of the old settings block all go
 * through that number. The Read functions work on a local record and replace the target only when
 * the whole read succeeded, while SetOpzioni checks the block's size first and then writes
 * straight into the object. Dati2Init has to run before the settings are used, and Dati2Exit only
 * empties lists.
 */
#include "model/Dati2.h"

#include "foundation/Zu_stream.h"
#include "model/Impaginatore.h"

GRIGLIA Griglia;
OPZIONI_DISEGNO OpzioniDisegno;
TABELLA_FONT_DISEGNO FontDisegno;
Lista<DIDASCALIA> DidascalieGrafica;
Lista<DIDASCALIA> DidascalieInput;
cRelazione Relazione;

namespace {

// From this date-version the report settings hold their own rigid-body switch.
constexpr std::int32_t kVersioneCorpoRigido = 20180330;

using Interruttori = std::array<std::int32_t cRelazione::*, cRelazione::kNumeroInterruttori>;

// The place in this table is both the switch's number and its position on file, so moving an entry
// would make stored projects load into the wrong switches. The captions and the old block's
// origins use the same numbers and must change with it.
constexpr Interruttori kInterruttori = {
    &cRelazione::Intestazione,        &cRelazione::Normative,
    &cRelazione::DescrizioneMetodi,   &cRelazione::DatiProblema,
    &cRelazione::DatiModello,         &cRelazione::RisultatiSintesi,
    &cRelazione::RisultatiSpinte,     &cRelazione::Pressioni,
    &cRelazione::Sollecitazioni,      &cRelazione::Spostamenti,
    &cRelazione::StabilitaGlobale,    &cRelazione::VerificheTiranti,
    &cRelazione::VerifichePuntoni,    &cRelazione::ReazioniVincolari,
    &cRelazione::VerificheStrutturali, &cRelazione::ComputoMateriali,
    &cRelazione::Dichiarazioni,       &cRelazione::VerificheCombinazioni,
    &cRelazione::VerificheInviluppo,  &cRelazione::ValoriMaxMin,
    &cRelazione::ValoriNodali,        &cRelazione::SezioneOgni,
    &cRelazione::PassoSezioni,        &cRelazione::CombinazioneCritica,
    &cRelazione::VerificheIdrauliche, &cRelazione::CorpoRigido,
    &cRelazione::riservato26,         &cRelazione::RisultatiCordoli,
    &cRelazione::Flessione,           &cRelazione::Taglio,
    &cRelazione::Tensioni,            &cRelazione::Fessurazione,
    &cRelazione::DiagrammaMNMuro,     &cRelazione::DiagrammaMNParatia,
    &cRelazione::riservato34,         &cRelazione::riservato35,
};

// Parallel to kInterruttori: caption i belongs to switch i. An empty string holds the place of a
// switch without a caption, which is the case for PassoSezioni (22) as well as the reserved ones;
// leaving one out would shift all those after it.
constexpr std::array<const char*, cRelazione::kNumeroInterruttori> kEtichetteInterruttori = {
    "Intestazione",
    "Normative di riferimento",
    "Descrizione metodi di calcolo",
    "Dati del problema",
    "Dati modello di calcolo",
    "Risultati di sintesi analisi",
    "Risultati spinte",
    "Pressioni",
    "Sollecitazioni",
    "Spostamenti",
    "Verifiche stabilità globale",
    "Verifiche tiranti",
    "Verifiche puntoni",
    "Reazioni vincolari",
    "Verifiche strutturali",
    "Computo dei materiali",
    "Dichiarazioni  N.T.C. 2008 (punto 10.2)",
    "Combinazioni/Fasi",
    "Inviluppo",
    "Valori massimi e minimi (per sollecitazioni, spostamenti e verifiche)",
    "Stampa valori nodali",
    "Una sezione ogni",
    "",
    " Dettagli verifiche ",
    "Verifiche idrauliche",
    "Verifiche corpo rigido",
    "",
    "Risultati cordolo/i",
    "Flessione",
    "Taglio",
    "Tensioni",
    "Fessurazione",
    "Stampa diagramma M-N",
    "Stampa diagramma M-N",
    "",
    "",
};

// In the order of the figure switches from DisGeometria to DisVerifiche; StampaDisegni has no
// caption here.
constexpr std::array<const char*, 9> kEtichetteDisegni = {
    "Geometria",  "Stratigrafia",      "Condizioni di carico",
    "Spinte",     "Pressioni",         "Spostamenti",
    "Sollecitazioni", "Stabilità globale", "Verifiche strutturali / Distinta armature"};

// Where each switch comes from in the old settings block: a byte offset, or
// a fixed value; switches without an entry keep theirs.
struct VecchiaOrigine {
  // Number of the switch in kInterruttori.
  int interruttore;
  int offset;  // -1: use `valore`
  std::int32_t valore;
};

// For example {5, 16, 0} fills RisultatiSintesi from bytes 16 to 19, and {22, -1, 10} sets
// PassoSezioni to 10 without looking at the block. Switches 25, 26, 34 and 35 have no entry. The
// highest offset, 1488, ends at byte 1492, within the 1500 that SetOpzioni asks for; a new offset
// must stay within them too.
constexpr std::array<VecchiaOrigine, 32> kVecchieOrigini = {{
    {0, 0, 0},     {1, 4, 0},     {2, 8, 0},     {3, 12, 0},    {4, -1, 0},    {5, 16, 0},
    {6, 1396, 0},  {7, 1400, 0},  {8, 20, 0},    {9, 24, 0},    {10, 32, 0},   {11, 1396, 0},
    {12, 1440, 0}, {13, 1444, 0}, {14, 28, 0},   {15, 36, 0},   {16, 1484, 0}, {17, 1364, 0},
    {18, 1472, 0}, {19, -1, 0},   {20, -1, 1},   {21, -1, 0},   {22, -1, 10},  {23, -1, 1},
    {24, 1424, 0}, {27, 1448, 0}, {28, -1, 1},   {29, -1, 1},   {30, -1, 1},   {31, 1488, 0},
    {32, 1460, 0}, {33, 1392, 0},
}};

// Does not check the offset against the block: the caller must have made sure that four bytes are
// there.
std::int32_t Int32In(std::span<const std::uint8_t> blocco, int offset) {
  ZuReader r(blocco.data() + offset, 4);
  return r.Int32();
}

}  // namespace

void OPZIONI_DISEGNO::SetDefaults() {
  didascalie = 1;
  riservatoD1 = 1;
  attivaQuotature = 1;
  quotaDiagrammi = 1;
  distQuoteOrizzontali = 100;
  distQuoteVerticali = 100;
  distQuoteOrizzSuccessive = 50;
  distQuoteVertSuccessive = 50;
  riservatoD2 = 0;
  quotaCarichi = 0;
  caratteristicheStrati = 1;
  quotaParatia = 1;
  visualizzaCarichi = 1;
  valoriCarichi = 0;
  soloElementiAttivi = 1;
  coloriTipoTirante = 1;
  visualizzaSpinte = 0;
  visualizzaCunei = 0;
  spintaFalda = 1;
  evidenziaStratiFalda = 0;
  // RGB puts red in the low byte, so this orange is stored as 0x000080FF.
  coloreSpintaAttiva = RGB(255, 128, 0);
  coloreSpintaPassiva = RGB(255, 200, 130);
}

void OPZIONI_DISEGNO::Write(ZuWriter& w) const {
  // Four int32, four doubles and fourteen int32 give 16 + 32 + 56 = 104 bytes; without the two
  // colours at the end they are 96.
  for (std::int32_t v : {didascalie, riservatoD1, attivaQuotature, quotaDiagrammi})
    w.WriteInt32(v);
  for (double v : {distQuoteOrizzontali, distQuoteVerticali, distQuoteOrizzSuccessive,
                   distQuoteVertSuccessive})
    w.WriteDouble(v);
  for (std::int32_t v : {riservatoD2, quotaCarichi, caratteristicheStrati, quotaParatia,
                         visualizzaCarichi, valoriCarichi, soloElementiAttivi, coloriTipoTirante,
                         visualizzaSpinte, visualizzaCunei, spintaFalda, evidenziaStratiFalda,
                         coloreSpintaAttiva, coloreSpintaPassiva})
    w.WriteInt32(v);
}

bool OPZIONI_DISEGNO::Read(ZuReader& r, std::int32_t versione) {
  // A copy of the current options, so that the colours an older file lacks keep their values.
  OPZIONI_DISEGNO o = *this;
  for (std::int32_t* v : {&o.didascalie, &o.riservatoD1, &o.attivaQuotature, &o.quotaDiagrammi})
    r.ReadInt32(*v);
  for (double* v : {&o.distQuoteOrizzontali, &o.distQuoteVerticali, &o.distQuoteOrizzSuccessive,
                    &o.distQuoteVertSuccessive})
    r.ReadDouble(*v);
  for (std::int32_t* v : {&o.riservatoD2, &o.quotaCarichi, &o.caratteristicheStrati,
                          &o.quotaParatia, &o.visualizzaCarichi, &o.valoriCarichi,
                          &o.soloElementiAttivi, &o.coloriTipoTirante, &o.visualizzaSpinte,
                          &o.visualizzaCunei, &o.spintaFalda, &o.evidenziaStratiFalda})
    r.ReadInt32(*v);
  // The bound itself is a version without colours, hence > and not >=. Reading them there would
  // take 8 bytes of whatever follows.
  if (versione > kUltimaVersioneSenzaColori) {
    r.ReadInt32(o.coloreSpintaAttiva);
    r.ReadInt32(o.coloreSpintaPassiva);
  }
  if (!r.Ok()) return false;
  *this = o;
  return true;
}

void WriteFontDisegno(ZuWriter& w, const TABELLA_FONT_DISEGNO& t) {
  for (const FONT_DISEGNO& f : t) {
    // Within a view the four fonts come first and then the four colours, not in pairs;
    // ReadFontDisegno relies on this order.
    for (const LOGFONTA& l : f.font) l.Write(w);
    for (TColor c : f.colore) w.WriteInt32(c);
  }
}

bool ReadFontDisegno(ZuReader& r, TABELLA_FONT_DISEGNO& t) {
  TABELLA_FONT_DISEGNO letta;
  for (FONT_DISEGNO& f : letta) {
    for (LOGFONTA& l : f.font) l.Read(r);
    for (TColor& c : f.colore) r.ReadInt32(c);
  }
  // The results of the single reads are not looked at: this one question covers the whole table,
  // so a failure anywhere in the 28 views leaves `t` as it was.
  if (!r.Ok()) return false;
  t = std::move(letta);
  return true;
}

std::int32_t* cRelazione::Interruttore(int i) {
  if (i < 0 || i >= kNumeroInterruttori) return nullptr;
  return &(this->*kInterruttori[std::size_t(i)]);
}

const std::int32_t* cRelazione::Interruttore(int i) const {
  // The cast only serves to share the bounds check and the lookup: the other overload changes
  // nothing, and the pointer goes back as const.
  return const_cast<cRelazione*>(this)->Interruttore(i);
}

std::string cRelazione::GetEtichettaInterruttore(int i) {
  if (i < 0 || i >= kNumeroInterruttori) return {};
  return kEtichetteInterruttori[std::size_t(i)];
}

std::string cRelazione::GetEtichettaDisegno(int i) {
  if (i < 0 || i >= int(kEtichetteDisegni.size())) return {};
  return kEtichetteDisegni[std::size_t(i)];
}

int cRelazione::Write(ZuWriter& w) const {
  // No count is written before the switches, so their number is part of the format.
  for (auto campo : kInterruttori) w.WriteInt32(this->*campo);
  Combinazioni.Write(w);
  SezioniMN.Write(w);
  return 1;
}

bool cRelazione::Read(ZuReader& r, std::int32_t versione) {
  // The names and the figure switches are not on file; copying the object first carries them
  // through the final assignment.
  cRelazione letta = *this;
  for (auto campo : kInterruttori) r.ReadInt32(letta.*campo);
  // The switch's word is in the older files too and has been read above, which keeps the lists
  // that follow in place; only its value is replaced.
  if (versione < kVersioneCorpoRigido) letta.CorpoRigido = 1;
  if (!letta.Combinazioni.Read(r) || !letta.SezioniMN.Read(r) || !r.Ok()) return false;
  *this = std::move(letta);
  return true;
}

bool cRelazione::SetOpzioni(std::span<const std::uint8_t> vecchio) {
  // This is the only way to fail, and it comes before any change, so no temporary record is
  // needed.
  if (vecchio.size() < kDimensioneVecchieOpzioni) return false;
  // The result of Interruttore can be used without a null check because the numbers in the table
  // run from 0 to 33, inside its range of 36. The two lists, the names and the figure switches are
  // not touched.
  for (const VecchiaOrigine& o : kVecchieOrigini)
    *Interruttore(o.interruttore) = o.offset < 0 ? o.valore : Int32In(vecchio, o.offset);
  return true;
}

void Dati2Init() {
  Griglia = GRIGLIA();
  OpzioniDisegno.SetDefaults();
  FontDisegno = TABELLA_FONT_DISEGNO();
  Impaginatore = IMPAGINATORE();
  DidascalieGrafica.Clear();
  DidascalieInput.Clear();
  // Unlike Read, this also brings the report names and the figure switches back to their defaults.
  Relazione = cRelazione();
}

void Dati2Exit() {
  // Only the lists inside the report settings and the page layout are emptied; their other fields
  // keep their values.
  Relazione.SezioniMN.Clear();
  Relazione.Combinazioni.Clear();
  DidascalieInput.Clear();
  DidascalieGrafica.Clear();
  Impaginatore.didascalie.Clear();
}
