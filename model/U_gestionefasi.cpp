/*
 * Holds the sequence of construction-stage operations (excavation, water levels, loads,
 * earthquake, constraints, anchors, props) and answers what is in force at a given phase. The
 * queries share the array OperazioniFase and replay it up to the phase asked for, netting
 * insertions against removals or keeping the last value met. Operations name their element by its
 * index in the project's lists, so a deletion or insertion in those lists has to be followed here
 * by RemoveFasiElemento or InsertFasiElemento; ConfermaEliminazione only asks the user. The rest
 * stores and loads operations, describes them in Italian or English, and tests a new or stored
 * operation against the others, returning a refusal message when it is out of order.
 */
#include "model/U_gestionefasi.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <optional>

#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_stream.h"
#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "model/CampiOpzioni.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/Puntoni.h"
#include "model/Tiranti.h"
#include "model/Vincolo.h"

// Must stay ascending by phase, because FinoAllaFase stops at the first later phase. Within a
// phase the sequence also matters, since the last water level or excavation met wins.
std::vector<REC_FASE> OperazioniFase;
std::vector<cPolilinea> ProfiliFase;

namespace {

// No stratigraphy comes near this many layers; the bytes left bound the
// count too, this only keeps a damaged one from reserving much memory.
constexpr std::int32_t kMaxFaldaStrati = 10000;

// Calls f(operation) for the operations of phases up to `fase`, in
// sequence order; the order by phase lets it stop at the first later one.
template <class F>
void FinoAllaFase(std::int32_t fase, F f) {
  // An operation of an early phase placed after one of a later phase would never be reached. With
  // phases 0, 1, 1, 3 and fase = 1, f runs on the first three and the loop ends at the fourth.
  for (std::size_t i = 0; i < OperazioniFase.size() && OperazioniFase[i].fase <= fase; ++i)
    f(OperazioniFase[i]);
}

// An elemento of -1 is a wildcard that matches the operations of that kind on whatever element.
// Callers use it for kinds without an element, such as the earthquake, or to act on a whole kind.
bool DiElemento(const REC_FASE& op, std::int32_t tipo, std::int32_t elemento) {
  return op.tipo == tipo && (elemento == -1 || op.elemento == elemento);
}

// Values come from files, so a text is sized to what it needs, however long.
// Numbers come as texts (NumeroFisso), so that one a file holds damaged
// reads "--" as in every document.
[[gnu::format(printf, 1, 2)]] std::string Formato(const char* formato, ...) {
  std::va_list args;
  va_start(args, formato);
  std::va_list copia;
  // The text is formatted twice, first to measure and then to write. The first pass consumes its
  // argument list, so it works on a copy and leaves args intact for the second.
  va_copy(copia, args);
  const int n = std::vsnprintf(nullptr, 0, formato, copia);
  va_end(copia);
  // A negative result from vsnprintf means a formatting error and becomes an empty string. The
  // second pass gets size + 1 because it also writes the terminator, which falls on the string's
  // own closing null.
  std::string s(std::size_t(std::max(n, 0)), '\0');
  std::vsnprintf(s.data(), s.size() + 1, formato, args);
  va_end(args);
  return s;
}

// The words of the descriptions, in Italian and in English.
struct TestiFase {
  const char* scavo;  // before the depth
  const char* metri;  // the unit after a level
  const char* faldaValle, *faldaMonte;
  const char* inserisciCarico, *rimuoviCarico;  // before the condition's number
  const char* inserisciSisma, *rimuoviSisma;
  const char* inserisciVincolo, *rimuoviVincolo, *inserisciTirante, *rimuoviTirante;
  const char* tesatura, *cadute, *inserisciPuntone, *rimuoviPuntone;  // before the row's number
  const char* faldaStrati;
  const char* hScavo;  // the name of the phase's excavation depth
};

// The strings are matched to the fields of TestiFase by position alone. They all have the same
// type, so a swapped or misplaced entry still compiles and shows up only as a wrong description. A
// new field needs its text at the same place in both tables.
constexpr TestiFase kItaliano = {"Scavo fino alla profondità di", "metri", "Quota falda valle", "Quota falda monte",
                                 "Inserimento condizione di carico nr", "Rimozione condizione di carico nr",
                                 "Inserimento sisma", "Rimozione sisma", "Inserimento vincolo", "Rimozione vincolo",
                                 "Inserimento tirante", "Rimozione tirante", "Tesatura tirante",
                                 "Cadute di tensione tirante", "Inserimento puntone", "Rimozione puntone",
                                 "Gestione falda strati", "Hscavo"};
constexpr TestiFase kInglese = {"Excavation to a depth of", "m", "Water level: downstream", "retained side",
                                "Input load condition nr", "Delete load condition nr",
                                "Input earthquake", "Delete earthquake", "Input constraint", "Delete constraint",
                                "Input anchor", "Delete anchor", "Stretching anchor", "Relaxation anchor",
                                "Input prop", "Delete prop", "Water at layers", "Hexc"};

// "<testo> <numero> (X=<level>)" with the element's level ("--" for one
// outside its window), or without the level when the element no longer
// exists.
std::string ConQuota(const char* testo, const std::string& numero, std::optional<double> quota) {
  return quota ? Formato("%s %s (X=%s)", testo, numero.c_str(), NumeroFisso(*quota, 2).c_str())
               : Formato("%s %s", testo, numero.c_str());
}

// A constraint that no longer exists gives no value at all, which makes ConQuota leave out the
// level. The level of an existing one passes through its input field's window first.
std::optional<double> QuotaVincolo(std::int32_t i) {
  const VINCOLO* v = GetVincolo(i);
  if (!v) return std::nullopt;
  return DatoNellaFinestra(CampiVincolo(), *v, "Posizione vincolo", v->quota);
}

std::optional<double> QuotaTirante(std::int32_t i) {
  const FILE_TIRANTI* f = GetFilaTiranti(i);
  if (!f) return std::nullopt;
  return DatoNellaFinestra(CampiQuoteFilaTiranti(), *f, "Ordinata", f->quota);
}

std::string TestoTirante(const REC_FASE& op, const std::string& n, const TestiFase& t) {
  // An action not listed gives an empty text, to which GetDescrizioneFase still adds the suffix.
  // Tensioning alone also prints the force, without decimals.
  switch (op.azione) {
    case AZIONE_INSERIMENTO:
      return ConQuota(t.inserisciTirante, n, QuotaTirante(op.elemento));
    case AZIONE_RIMOZIONE:
      return ConQuota(t.rimuoviTirante, n, QuotaTirante(op.elemento));
    case AZIONE_TESATURA:
      return Formato("%s %s  N=%s", t.tesatura, n.c_str(), NumeroFisso(op.tiro, 0).c_str());
    case AZIONE_CADUTE:
      return Formato("%s %s ", t.cadute, n.c_str());
    default:
      return {};
  }
}

// Text of an insertion or removal: `inserimento` or `rimozione` by action.
std::string InserisciRimuovi(const REC_FASE& op, const std::string& inserimento,
                             const std::string& rimozione) {
  // Both texts are already built when this chooses between them, so the calls that prepare them
  // must work for either action. Other actions give an empty text.
  if (op.azione == AZIONE_INSERIMENTO) return inserimento;
  if (op.azione == AZIONE_RIMOZIONE) return rimozione;
  return {};
}

std::string TestoPrincipale(const REC_FASE& op, const TestiFase& t) {
  // An element no window gives is named "--", not by the number stored.
  const std::string n = ElementoFaseNellaFinestra(op) ? std::to_string(DaUno(op.elemento)) : "--";
  switch (op.tipo) {
    case FASE_SCAVO:
      return Formato("%s %s %s", t.scavo, NumeroFisso(op.hScavo, 2).c_str(), t.metri);
    case FASE_FALDA:
      return Formato("%s %s %s - %s %s %s", t.faldaValle, NumeroFisso(op.quotaFaldaValle, 2).c_str(), t.metri,
                     t.faldaMonte, NumeroFisso(op.quotaFaldaMonte, 2).c_str(), t.metri);
    case FASE_CARICO:
      return InserisciRimuovi(op, Formato("%s %s", t.inserisciCarico, n.c_str()),
                              Formato("%s %s", t.rimuoviCarico, n.c_str()));
    case FASE_SISMA:
      return InserisciRimuovi(op, t.inserisciSisma, t.rimuoviSisma);
    case FASE_VINCOLO:
      return InserisciRimuovi(op, ConQuota(t.inserisciVincolo, n, QuotaVincolo(op.elemento)),
                              ConQuota(t.rimuoviVincolo, n, QuotaVincolo(op.elemento)));
    case FASE_TIRANTE:
      return TestoTirante(op, n, t);
    case FASE_PUNTONE:
      return InserisciRimuovi(op, Formato("%s %s", t.inserisciPuntone, n.c_str()),
                              Formato("%s %s", t.rimuoviPuntone, n.c_str()));
    case FASE_FALDA_STRATI:
      return t.faldaStrati;
    default:
      return {};
  }
}

std::string Suffisso(const REC_FASE& op, const TestiFase& t) {
  // An excavation's own text already states the depth, so nothing is added to it. The earthquake
  // gets a single space, and the other kinds get the excavation depth stored in the operation, as
  // in " [Hscavo=3.50]".
  if (op.tipo == FASE_SCAVO) return {};
  if (op.tipo == FASE_SISMA) return " ";
  return Formato(" [%s=%s]", t.hScavo, NumeroFisso(op.hScavo, 2).c_str());
}

}  // namespace

// The field order is the stored format and must match ReadItem exactly. Reordering one side alone
// would read levels and pressures into the wrong fields.
void WriteItem(ZuWriter& w, const FaldaStrato& f) {
  w.WriteInt32(f.FaldaMonte);
  w.WriteInt32(f.FaldaValle);
  w.WriteDouble(f.PressioneMonte);
  w.WriteDouble(f.PressioneValle);
}

bool ReadItem(ZuReader& r, FaldaStrato& f) {
  r.ReadInt32(f.FaldaMonte);
  r.ReadInt32(f.FaldaValle);
  r.ReadDouble(f.PressioneMonte);
  r.ReadDouble(f.PressioneValle);
  // The four reads are not tested one by one; the reader's state is asked once at the end.
  return r.Ok();
}

void REC_FASE::Init() {
  tipo = azione = fase = elemento = -1;
  hScavo = quotaFaldaValle = quotaFaldaMonte = tiro = segnoSismaVerticale = 0;
}

// Stored layout: four integers, five doubles, then the list of layers. Read takes them in the same
// order, so a change here needs the same change there, and files already written keep the old
// layout.
void REC_FASE::Write(ZuWriter& w) const {
  for (std::int32_t v : {tipo, azione, fase, elemento}) w.WriteInt32(v);
  for (double v : {hScavo, quotaFaldaValle, quotaFaldaMonte, tiro, segnoSismaVerticale})
    w.WriteDouble(v);
  faldaStrati.Write(w);
}

bool REC_FASE::Read(ZuReader& r) {
  // Everything is read into a local record and moved into this one only at the end. A failed read
  // of the layer list therefore leaves the existing operation unchanged.
  REC_FASE op;
  for (std::int32_t* v : {&op.tipo, &op.azione, &op.fase, &op.elemento}) r.ReadInt32(*v);
  for (double* v : {&op.hScavo, &op.quotaFaldaValle, &op.quotaFaldaMonte, &op.tiro,
                    &op.segnoSismaVerticale})
    r.ReadDouble(*v);
  if (!op.faldaStrati.Read(r, kMaxFaldaStrati)) return false;
  *this = std::move(op);
  return true;
}

void RemoveFasiElemento(std::int32_t tipo, std::int32_t elemento) {
  // The erasure has to come before the renumbering. Deleting element 2 from operations on 1, 2 and
  // 3 leaves 1 and 3, and then 3 becomes 2; renumbering first would turn 3 into 2 and erase it
  // too. With elemento -1 the whole kind goes and nothing is renumbered.
  std::erase_if(OperazioniFase,
                [&](const REC_FASE& op) { return DiElemento(op, tipo, elemento); });
  if (elemento != -1)
    for (REC_FASE& op : OperazioniFase)
      if (op.tipo == tipo && op.elemento > elemento) --op.elemento;
  // Swapping with an empty vector releases the memory, which erasing alone does not do.
  if (OperazioniFase.empty()) std::vector<REC_FASE>().swap(OperazioniFase);
  // The project record keeps its own count of operations, which must follow each change in the
  // array's size.
  Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
}

// Counterpart of RemoveFasiElemento for an element added at position elemento of its list.
// Operations on that index and higher move up by one: adding at 1 turns 0, 1, 2 into 0, 2, 3. No
// operation is created, so the count stays. A negative index is refused because it would shift
// them all.
void InsertFasiElemento(std::int32_t tipo, std::int32_t elemento) {
  if (elemento < 0) return;
  for (REC_FASE& op : OperazioniFase)
    if (op.tipo == tipo && op.elemento >= elemento) ++op.elemento;
}

// Turns a zero-based index into the number shown to the user. The largest value is returned as it
// is, because adding 1 would overflow a signed integer, and damaged files can hold such an index.
std::int32_t DaUno(std::int32_t indice) {
  return indice < std::numeric_limits<std::int32_t>::max() ? indice + 1 : indice;
}

std::int32_t FasePrecedente(std::int32_t fase) {
  // The smallest value has no predecessor in this type, so it stays, for the same overflow reason
  // as in DaUno.
  return fase > std::numeric_limits<std::int32_t>::min() ? fase - 1 : fase;
}

// Returns the position in the sequence of the first matching operation, whatever its action, or
// -1. ConfermaEliminazione uses it as the test for whether an element is in use.
std::int32_t FindFase(std::int32_t tipo, std::int32_t elemento) {
  const auto it = std::find_if(OperazioniFase.begin(), OperazioniFase.end(),
                               [&](const REC_FASE& op) { return DiElemento(op, tipo, elemento); });
  return it == OperazioniFase.end() ? -1 : std::int32_t(it - OperazioniFase.begin());
}

namespace {

std::string ConQuotaMostrata(const std::string& nome, int i, double quota) {
  return nome + " " + std::to_string(i + 1) + " (Y = " + FormatInUnit(quota, LUNG1, 2) + " " + UnitSymbol(LUNG1) + ")";
}

// What the question's caption says of the element's kind.
std::string TitoloEliminazione(std::int32_t tipo) {
  switch (tipo) {
    case FASE_TIRANTE: return InLingua("Cancellazione tirante", "Delete anchor row");
    case FASE_PUNTONE: return InLingua("Cancellazione puntone", "Delete prop row");
    case FASE_VINCOLO: return InLingua("Cancellazione vincolo", "Delete constraint");
    case FASE_CARICO: return InLingua("Cancellazione condizione", "Delete load case");
    default: return {};
  }
}

}  // namespace

// Names the element for a question to the user, in the interface language and with the level in
// the display unit. An index outside its list, or a kind without elements, gives an empty string.
std::string NomeElementoFasi(std::int32_t tipo, int i) {
  switch (tipo) {
    case FASE_TIRANTE:
      if (const FILE_TIRANTI* f = GetFilaTiranti(i))
        return ConQuotaMostrata(InLingua("la fila di tiranti n°", "anchor row no."), i, f->quota);
      break;
    case FASE_PUNTONE:
      if (i >= 0 && std::size_t(i) < FilePuntoni.size())
        return ConQuotaMostrata(InLingua("la fila di puntoni n°", "prop row no."), i,
                                FilePuntoni[std::size_t(i)].Ordinata);
      break;
    case FASE_VINCOLO:
      if (const VINCOLO* v = GetVincolo(i)) return ConQuotaMostrata(InLingua("il vincolo n°", "constraint no."), i, v->quota);
      break;
    case FASE_CARICO:
      // The index must lie within both the count of conditions in use and the array itself, since
      // the two are tracked separately.
      if (i >= 0 && i < NumeroCondizioni() && std::size_t(i) < Condizioni.size())
        return InLingua("la condizione n° ", "load case no. ") + std::to_string(i + 1) + " (" +
               Condizioni[std::size_t(i)].GetLabel(0, 1) + ")";
      break;
    default: break;
  }
  return {};
}

bool ConfermaEliminazione(std::int32_t tipo, int i) {
  // An element no operation uses can go without a question.
  if (FindFase(tipo, i) < 0) return true;
  const std::string nome = NomeElementoFasi(tipo, i);
  return MsgBox(InLingua("Si sta tentando di cancellare " + nome +
                             ", in uso nelle fasi di scavo. Verranno cancellate le relative fasi.\nVuoi continuare ?",
                         "You are deleting " + nome +
                             ", which the excavation stages use. Its stage operations will be deleted.\nContinue ?"),
                MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, TitoloEliminazione(tipo)) == IDYES;
}

int IsElementoAttivo(std::int32_t tipo, std::int32_t elemento, std::int32_t fase) {
  // Stored operations do not count when the project has no anchors or constraints, or has its
  // water switched off. This check is what sets the function apart from ElementoInPosto, which
  // looks at the operations alone.
  if ((tipo == FASE_TIRANTE && FileTiranti.IsEmpty()) || (tipo == FASE_FALDA && !Lavoro.falda) ||
      (tipo == FASE_VINCOLO && Vincoli.IsEmpty()))
    return 0;
  // Inserted in phase 0 and removed in phase 2, an element is active in phases 0 and 1 and no
  // longer in 2, since a removal counts from its own phase. With elemento -1 the count runs over
  // all elements of the kind together.
  int conta = 0;
  FinoAllaFase(fase, [&](const REC_FASE& op) {
    if (!DiElemento(op, tipo, elemento)) return;
    if (op.azione == AZIONE_INSERIMENTO) ++conta;
    if (op.azione == AZIONE_RIMOZIONE) --conta;
  });
  return conta > 0 ? 1 : 0;
}

std::int32_t FindOperazioneTirante(std::int32_t azione, std::int32_t elemento,
                                   std::int32_t fase) {
  // Tensioning and tension losses are reported only while the project has active anchors.
  // Otherwise the answer is -1 even if such operations are stored.
  if ((azione == AZIONE_TESATURA || azione == AZIONE_CADUTE) && !HasTirantiAttivi()) return -1;
  const auto it =
      std::find_if(OperazioniFase.begin(), OperazioniFase.end(), [&](const REC_FASE& op) {
        return op.azione == azione && op.elemento == elemento && op.fase == fase;
      });
  return it == OperazioniFase.end() ? -1 : std::int32_t(it - OperazioniFase.begin());
}

int HasScavoFase(std::int32_t fase) {
  return std::any_of(OperazioniFase.begin(), OperazioniFase.end(),
                     [&](const REC_FASE& op) { return op.fase == fase && op.tipo == FASE_SCAVO; })
             ? 1
             : 0;
}

// Written as a negated comparison so that a depth that is not a number counts as beyond the wall,
// where a plain > would let it pass. A depth equal to the height above ground is accepted, with
// the tolerance on top.
bool ScavoOltreLaParatia(double hScavo) { return !(hScavo <= Dimensioni.altezzaFuoriTerra + kTolleranzaQuote); }

bool ScaviOltreLaParatia() {
  return std::any_of(OperazioniFase.begin(), OperazioniFase.end(),
                     [](const REC_FASE& op) { return op.tipo == FASE_SCAVO && ScavoOltreLaParatia(op.hScavo); });
}

double GetHScavoFase(std::int32_t fase) {
  // Takes the depth from the first operation of the phase, whatever its kind, and so relies on the
  // operations of one phase carrying the same hScavo. A phase without operations gives 0.
  const auto it = std::find_if(OperazioniFase.begin(), OperazioniFase.end(),
                               [&](const REC_FASE& op) { return op.fase == fase; });
  return it == OperazioniFase.end() ? 0.0 : it->hScavo;
}

std::int32_t GetUltimaFaseScavo() {
  // Searches back from the last phase. The result 0 can mean either that phase 0 has the last
  // excavation or that no phase has one; HasScavoFase tells them apart.
  for (std::int32_t k = Lavoro.nFasi - 1; k >= 0; --k)
    if (HasScavoFase(k)) return k;
  return 0;
}

void GetQuoteFalda(std::int32_t fase, double* quotaMonte, double* quotaValle) {
  double monte = QUOTA_SENZA_FALDA;
  double valle = QUOTA_SENZA_FALDA;
  // The last operation wins, and it sets both levels together. Before an insertion, and after a
  // removal, both hold QUOTA_SENZA_FALDA. Lavoro.falda is not consulted here.
  FinoAllaFase(fase, [&](const REC_FASE& op) {
    if (op.tipo != FASE_FALDA) return;
    if (op.azione == AZIONE_INSERIMENTO) {
      monte = op.quotaFaldaMonte;
      valle = op.quotaFaldaValle;
    } else if (op.azione == AZIONE_RIMOZIONE) {
      monte = valle = QUOTA_SENZA_FALDA;
    }
  });
  // Either pointer may be null when the caller wants only the other level.
  if (quotaMonte) *quotaMonte = monte;
  if (quotaValle) *quotaValle = valle;
}

const Lista<FaldaStrato>* GetFaldaStrati(std::int32_t fase) {
  const Lista<FaldaStrato>* trovata = nullptr;
  FinoAllaFase(fase, [&](const REC_FASE& op) {
    // Keeps the address of the latest list rather than a copy. The pointer refers into
    // OperazioniFase, so it must not be kept across a change to that array. It stays null when no
    // such operation exists up to the phase.
    if (op.tipo == FASE_FALDA_STRATI) trovata = &op.faldaStrati;
  });
  return trovata;
}

FaldaStrato GetFaldaStrato(const Lista<FaldaStrato>& faldaStrati, std::int32_t strato) {
  // A layer without an entry in the list gets a default-constructed record, so callers need not
  // check the count.
  if (strato < 0 || strato >= faldaStrati.Count()) return {};
  return faldaStrati[strato];
}

Lista<int> GetOperazioniFase(std::int32_t fase) {
  Lista<int> indici;
  for (std::size_t i = 0; i < OperazioniFase.size(); ++i)
    if (OperazioniFase[i].fase == fase) indici.Add(int(i));
  return indici;
}

double GetQuotaScavo(std::int32_t fase) {
  double h = 0.0;
  // The last excavation in the sequence wins even if it is shallower. With 3.0 in phase 0 and 2.0
  // in phase 1, this gives 2.0 for phase 1, while ScavoRaggiunto gives 3.0.
  for (const REC_FASE& op : OperazioniFase)
    if (op.tipo == FASE_SCAVO && op.fase <= fase) h = op.hScavo;
  return h;
}

// Greatest depth excavated up to the phase, never below 0. The operation at index salta is left
// out, so that one being edited is not measured against itself; a negative salta leaves none out.
double ScavoRaggiunto(std::int32_t fase, int salta) {
  double h = 0.0;
  for (std::size_t i = 0; i < OperazioniFase.size(); ++i) {
    const REC_FASE& op = OperazioniFase[i];
    if (int(i) != salta && op.tipo == FASE_SCAVO && op.fase <= fase && op.hScavo > h) h = op.hScavo;
  }
  return h;
}

bool SottoScavoRaggiunto(double profondita, std::int32_t fase, int salta) {
  // Both depths pass through Millimetri before the comparison, so that tiny differences between
  // stored values do not decide it. A depth equal to the one reached is not below it.
  return !(Millimetri(profondita) <= Millimetri(ScavoRaggiunto(fase, salta)));
}

// Same netting as IsElementoAttivo, but it ignores operation salta and scans the whole array, so
// it does not depend on the order by phase. Other operations of the same phase count even if they
// come later in the sequence.
bool ElementoInPosto(std::int32_t tipo, std::int32_t elemento, std::int32_t fase, int salta) {
  int conta = 0;
  for (std::size_t i = 0; i < OperazioniFase.size(); ++i) {
    const REC_FASE& op = OperazioniFase[i];
    if (int(i) == salta || op.fase > fase || !DiElemento(op, tipo, elemento)) continue;
    if (op.azione == AZIONE_INSERIMENTO) ++conta;
    if (op.azione == AZIONE_RIMOZIONE) --conta;
  }
  return conta > 0;
}

bool SismaFuoriOrdine(std::size_t i) {
  if (i >= OperazioniFase.size() || OperazioniFase[i].tipo != FASE_SISMA) return false;
  const REC_FASE& op = OperazioniFase[i];
  // The operation leaves itself out of the count; otherwise an insertion would find its own
  // earthquake already present. With insertions in phases 0 and 2 and no removal between, the one
  // in phase 2 is out of order and the one in phase 0 is not.
  const bool presente = ElementoInPosto(FASE_SISMA, -1, op.fase, int(i));
  return (op.azione == AZIONE_INSERIMENTO && presente) || (op.azione == AZIONE_RIMOZIONE && !presente);
}

std::string GetDescrizioneFase(std::int32_t indice, bool inglese) {
  if (indice < 0 || std::size_t(indice) >= OperazioniFase.size()) return {};
  const REC_FASE& op = OperazioniFase[std::size_t(indice)];
  const TestiFase& t = inglese ? kInglese : kItaliano;
  return TestoPrincipale(op, t) + Suffisso(op, t);
}

bool TirantePassivo(std::int32_t elemento) {
  const FILE_TIRANTI* fila = GetFilaTiranti(elemento);
  const cTipoTirante* tipo = fila ? fila->GetTipo() : nullptr;
  // A missing row or a row without a type is not called passive, so no message about passive
  // anchors arises from it.
  return tipo && tipo->tipo != TIRANTE_ATTIVO_TREFOLI;
}

// Returns null when the operation is acceptable, otherwise a string literal the caller must not
// free. The caller works out `presente` beforehand. `modifica` switches off the insertion and
// removal rules, but tensioning and losses are still tested.
const char* RifiutoOperazioneElemento(const REC_FASE& op, bool presente, bool modifica, bool inglese) {
  struct Testo {
    const char* it;
    const char* en;
  };
  // The rules below address this table by number. Each insertion message is followed directly by
  // its removal message (pairs at 0, 2, 8 and 10), while 4 and 5 serve tensioning and 6 and 7
  // losses. An entry added in the middle shifts those numbers.
  static constexpr Testo kMessaggi[] = {
      {"Si sta tentando di inserire un vincolo già presente!!", "Introducing constraint already present!!"},
      {"Si sta tentando di eliminare un vincolo non presente!!", "Eliminating constraint not present!!"},
      {"Si sta tentando di inserire un tirante già presente!!", "Introducing anchor already present!!"},
      {"Si sta tentando di eliminare un tirante non presente!!", "Eliminating anchor not present!!"},
      {"Si sta tentando di tesare un tirante non ancora inserito!!", "Stretching anchor not present!!"},
      {"Si sta tentando di tesare un tirante passivo!!", "Stretching passive anchor!!"},
      {"Si sta tentando di applicare le cadute di tensione ad un tirante non ancora inserito!!",
       "Relaxing anchor not present!!"},
      {"Si sta tentando di applicare le cadute di tensione ad un tirante passivo!!", "Relaxing passive anchor!!"},
      {"Si sta tentando di inserire un puntone già presente!!", "Introducing prop already present!!"},
      {"Si sta tentando di eliminare un puntone non presente!!", "Eliminating prop not present!!"},
      {"Si sta tentando di inserire un carico già inserito!!", "Introducing load already present!!"},
      {"Si sta tentando di eliminare un carico non ancora inserito!!", "Eliminating load not present!!"},
  };
  const auto messaggio = [&](int i) { return inglese ? kMessaggi[i].en : kMessaggi[i].it; };
  // Insertions and removals of kind `tipo`, whose messages start at `primo`.
  const auto inserimento = [&](std::int32_t tipo, int primo) -> const char* {
    if (op.tipo != tipo || modifica) return nullptr;
    if (op.azione == AZIONE_INSERIMENTO && presente) return messaggio(primo);
    if (op.azione == AZIONE_RIMOZIONE && !presente) return messaggio(primo + 1);
    return nullptr;
  };
  if (const char* m = inserimento(FASE_VINCOLO, 0)) return m;
  if (op.tipo == FASE_TIRANTE && !FileTiranti.IsEmpty()) {
    const bool passivo = TirantePassivo(op.elemento);
    if (const char* m = inserimento(FASE_TIRANTE, 2)) return m;
    // Absence is reported before passivity, so an anchor that is both missing and passive gives
    // the message about the missing one.
    if (op.azione == AZIONE_TESATURA) return !presente ? messaggio(4) : passivo ? messaggio(5) : nullptr;
    if (op.azione == AZIONE_CADUTE) return !presente ? messaggio(6) : passivo ? messaggio(7) : nullptr;
  }
  if (!FilePuntoni.empty())
    if (const char* m = inserimento(FASE_PUNTONE, 8)) return m;
  // The helper tests the kind itself, so excavation, water and earthquake operations arrive here
  // and give null. The order of the earthquake is judged by SismaFuoriOrdine instead.
  return inserimento(FASE_CARICO, 10);
}

// Applies the rules for new operations to one already stored, leaving it out of the count of what
// is in place. An index outside the array gives null, the same as an operation in order.
const char* OperazioneElementoFuoriOrdine(std::size_t i, bool inglese) {
  if (i >= OperazioniFase.size()) return nullptr;
  const REC_FASE& op = OperazioniFase[i];
  // What is removed must stand from an earlier phase, as the window's
  // closing check asks: a removal in the phase of the insertion is refused.
  const std::int32_t fase = op.azione == AZIONE_RIMOZIONE ? FasePrecedente(op.fase) : op.fase;
  return RifiutoOperazioneElemento(op, ElementoInPosto(op.tipo, op.elemento, fase, int(i)), false, inglese);
}
