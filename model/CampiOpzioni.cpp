/*
 * Describes the job's options, phase operations, anchors, struts, report and drawing settings as
 * tables of checkable fields, and walks the global records with them to collect values outside
 * their limits. A table row pairs an Italian and an English caption with a reader giving the value
 * as a double, a unit, a range and, where needed, a predicate saying whether the field is in use
 * for that record. Rules that a single range cannot express, such as the order of excavations or
 * two rows meeting, are functions returning the broken rules, empty when none is.
 * ElencaFuoriLimitiOpzioni is the entry point: it takes the globals in a fixed sequence and passes
 * the same list to the table and rule helpers. Ranges and predicates may read other globals, so
 * the data must be loaded before the walk starts.
 */
#include "model/CampiOpzioni.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/DiagrammiCarichi.h"
#include "model/Didascalia.h"
#include "model/Inviluppi.h"
#include "model/LogFont.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Puntoni.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_check.h"
#include "model/U_gestionefasi.h"
#include "model/U_quaketab.h"
#include "model/Vincolo.h"

namespace {

namespace l = limiti;

// Names apart from CampiDati.cpp's and CampiSezioni.cpp's: the units may be
// built as one.
bool OpzioniNtc() { return Lavoro.normativa == NORMATIVA_NTC2008 || Lavoro.normativa == NORMATIVA_NTC2018; }
// Tested as a bit and not by equality, so the limit displacement is still read when rottura
// carries another criterion together with this one.
bool OpzioniSpostamentoLimite(const OPZIONI_ANALISI& o) { return (o.rottura & ROTTURA_SPOSTAMENTO_LIMITE) != 0; }
// The binomial modulus: read when the wall's modulus is known and its
// source is the formula, as its window enables it.
bool OpzioniBinomio(const OPZIONI_ANALISI&) { return Lavoro.winklerNota && OpzioniAvanzate.moduloReazione == 1; }
// The step's own value counts only in the user-defined mode; in the other mode whatever is left in
// passo goes unchecked.
bool OpzioniPassoDefinito(const OPZIONI_ANALISI& o) { return o.passoMaglia == MAGLIA_DEFINITA; }
// Nonzero means on, so a switch holding an odd value such as 2 is reported for itself and its
// factor is still checked too.
bool OpzioniRiduzioneMolle(const OPZIONI_AVANZATE& o) { return o.riduzioneMolle != 0; }
// The base resistance as a share of the shaft's belongs to this one method; with another one
// chosen a leftover percentage is not reported.
bool OpzioniBustamante(const OPZIONI_PORTANZA& o) { return o.metodo == PORTANZA_BUSTAMANTE_DOIX; }
// The snap distance matters while snapping is on, which follows the stored switch directly; the
// two predicates below go the other way round.
bool OpzioniSnap(const OPZIONI_QUOTE_CARICHI& o) { return o.snapCarichiAttivo != 0; }
// The sense is inverted: the reference loads typed by hand are in use when the automatic scale is
// off, so a switch at 0 makes this true.
bool OpzioniScalaParatia(const OPZIONI_QUOTE_CARICHI& o) { return o.scalaAutomaticaParatia == 0; }
bool OpzioniScalaProfilo(const OPZIONI_QUOTE_CARICHI& o) { return o.scalaAutomaticaProfilo == 0; }

// Together with CampoFaseNonTirante this splits the operations in two: for a given record exactly
// one of them holds, so just one of the two action rows in CampiOperazioneFase applies.
bool CampoFaseTirante(const REC_FASE& o) { return o.tipo == FASE_TIRANTE; }
bool CampoFaseNonTirante(const REC_FASE& o) { return o.tipo != FASE_TIRANTE; }
// Disjoint from CampoFaseConScavo below, which keeps the depth of one operation from being listed
// twice.
bool CampoFaseScavo(const REC_FASE& o) { return o.tipo == FASE_SCAVO; }
// Both water levels, downstream and retained side, hang on this kind; the layered water kind has
// its own values, walked in CampoElencaFasi.
bool CampoFaseFalda(const REC_FASE& o) { return o.tipo == FASE_FALDA; }
// The excavation's depth an operation of another kind records, which its
// description prints; an earthquake's prints none.
bool CampoFaseConScavo(const REC_FASE& o) { return o.tipo != FASE_SCAVO && o.tipo != FASE_SISMA; }
// The pull is meaningful only when an existing anchor is tensioned, so both the kind and the
// action must match. An anchor operation with another action can hold any pull without being
// reported.
bool CampoFaseTesatura(const REC_FASE& o) { return o.tipo == FASE_TIRANTE && o.azione == AZIONE_TESATURA; }
bool CampoFaseCarico(const REC_FASE& o) { return o.tipo == FASE_CARICO; }
bool CampoFaseVincolo(const REC_FASE& o) { return o.tipo == FASE_VINCOLO; }
bool CampoFasePuntone(const REC_FASE& o) { return o.tipo == FASE_PUNTONE; }
// The elements an operation may name, counted from 1 as the phase window
// lists them.
double CampoCondizioni() { return Lavoro.nCondizioni; }
// The counts are functions because the tables holding them are built once, while the lists grow
// and shrink with the job; the bound has to be taken when a value is checked.
double CampoVincoli() { return Vincoli.Count(); }
double CampoFileTiranti() { return FileTiranti.Count(); }
double CampoFilePuntoni() { return double(FilePuntoni.size()); }
// The fixed lower end is 1 and the function stands for the upper end. With three load conditions
// the stored elements 0 to 2 show as 1 to 3 and fit; with none the upper end falls to 0, below the
// lower one, and no element fits.
constexpr Intervallo kCampoCondizione{1, 0, CampoCondizioni};
constexpr Intervallo kCampoVincolo{1, 0, CampoVincoli};
constexpr Intervallo kCampoFilaTiranti{1, 0, CampoFileTiranti};
constexpr Intervallo kCampoFilaPuntoni{1, 0, CampoFilePuntoni};
// The element an operation names, from 1.
double CampoElemento(const REC_FASE& o) { return double(o.elemento) + 1; }

// As with the load scales, a manual scale counts when its automatic switch is 0. One switch serves
// moment, shear and axial force together, while pressures and displacements have their own.
bool CampoScalaSollecitazioni(const SCALE_DIAGRAMMI& s) { return s.ScalaAutomaticaSollecitazioni == 0; }
bool CampoScalaPressioni(const SCALE_DIAGRAMMI& s) { return s.ScalaAutomaticaPressioni == 0; }
bool CampoScalaSpostamenti(const SCALE_DIAGRAMMI& s) { return s.ScalaAutomaticaSpostamenti == 0; }

// A face's characters as the file holds them, one byte each.
double CampoLunghezzaNome(const LOGFONTA& f) {
  // Counts the bytes that are not UTF-8 continuation bytes, those of the form 10xxxxxx, so a
  // letter held in several bytes counts once. An accented e is C3 A9: C3 masked with C0 gives C0
  // and is counted, A9 gives 80 and is not, for a length of 1.
  return double(std::count_if(f.lfFaceName.begin(), f.lfFaceName.end(),
                              [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The index is a template argument because a row's reader is a plain function pointer, with no
// room for captured state. This makes one function for each colour, and k must stay within the
// array since nothing checks it.
template <std::size_t k>
double CampoColoreFont(const FONT_DISEGNO& f) {
  // Widening to double is how values of different types share one reader signature and one range
  // type.
  return double(f.colore[k]);
}

// The index follows the array's order as the rows of CampiVistaRisultati name it: 0 moment, 1
// shear, 2 axial force, 3 pressures, 4 deformed shape.
template <std::size_t k>
double CampoColoreDiagramma(const VISTA_RISULTATI& v) {
  return double(v.ColoriDiagrammi[k]);
}
// Same indices as the colours above, taken from the separate array of line colours; a change of
// order in one must be carried to the other, since the captions pair them.
template <std::size_t k>
double CampoColoreLineaDiagramma(const VISTA_RISULTATI& v) {
  return double(v.ColoriLineeDiagrammi[k]);
}

// A chapter switch of the report.
template <std::int32_t cRelazione::*campo>
double CampoInterruttore(const cRelazione& r) {
  // The member pointer is fixed at compile time, so one template gives a separate plain function
  // for each switch. A field must be a 32-bit integer to be named here.
  return double(r.*campo);
}

// The section interval has a meaning only when sections are printed at intervals; otherwise
// PassoSezioni is not looked at.
bool CampoSezioneOgni(const cRelazione& r) { return r.SezioneOgni != 0; }
// The element length and the continuous diaphragm switch both depend on this type, and for other
// walls their stored values are ignored.
bool CampoSetto(const TIPOLOGIA_PARATIA& t) { return t.tipo == PARATIA_SETTO; }
// Also the base of the tests below, which must tell steel given per metre from steel given by
// single elements.
bool CampoAcciaio(const TIPOLOGIA_PARATIA& t) { return t.tipo == PARATIA_ACCIAIO; }
// The rows' stiffness as the wall's windows enable it: with two rows or
// more of piles, micropiles or steel elements given one by one. The head
// beam's switch where the wall reads it (HasCordolo): on piles and
// micropiles without a stem, diaphragms, steel and generic walls.
bool CampoInerziaPalificata(const TIPOLOGIA_PARATIA& t) {
  // Piles and micropiles count whatever their other parameters are; the stem wall has no part
  // here, unlike in CampoCordoloInTesta.
  const bool pali = t.tipo == PARATIA_PALI || t.tipo == PARATIA_MICROPALI;
  // Steel whose resistance is given per metre has no single elements to arrange in rows, so it is
  // left out even if nFile holds a larger number.
  const bool elementi = CampoAcciaio(t) && t.parametriResistenza != RESISTENZA_A_METRO;
  // Two micropile rows give true and one row gives false; three rows of steel given per metre also
  // give false, because the first bracket already fails.
  return (pali || elementi) && t.nFile > 1;
}
bool CampoCordoloInTesta(const TIPOLOGIA_PARATIA& t) {
  // The default covers the remaining wall type and also a type number outside the known ones, so a
  // damaged type is reported by its own row and does not bring the head beam's switch along.
  switch (t.tipo) {
    case PARATIA_PALI:
    // A pile wall carrying a stem does not read the switch, so its stored value may be anything
    // without being listed.
    case PARATIA_MICROPALI: return t.muro == 0;
    case PARATIA_SETTO:
    case PARATIA_ACCIAIO:
    case PARATIA_GENERICA: return true;
    default: return false;
  }
}

// The rows' alignment as the wall's windows enable it: piles, micropiles,
// steel elements given one by one.
bool CampoAllineamento(const TIPOLOGIA_PARATIA& t) {
  const bool pali = t.tipo == PARATIA_PALI || t.tipo == PARATIA_MICROPALI;
  // The same choice of walls as CampoInerziaPalificata but without the row count, so the alignment
  // is checked for a single row as well.
  return pali || (CampoAcciaio(t) && t.parametriResistenza != RESISTENZA_A_METRO);
}
// An anchor row's type, from 1, of the types' list.
double CampoTipiTiranti() { return TipiTiranti.Count(); }
// The upper end is taken from the list of types at the time of the check; with an empty list no
// anchor row can have a fitting type.
constexpr Intervallo kCampoTipoTirante{1, 0, CampoTipiTiranti};

// A nonzero translation flag means the motion is held, and the stiffness is read in that case. A
// free motion leaves its stiffness unused, so an odd number there is not an error. The three
// predicates below follow the same reading for the other motions.
bool CampoPuntoneElastico(const cFilePuntoni& p) { return p.VincoloAppoggio.traslazione != 0; }
bool CampoAppoggioRuota(const cFilePuntoni& p) { return p.VincoloAppoggio.rotazione != 0; }
bool CampoParatiaTrasla(const cFilePuntoni& p) { return p.VincoloParatia.traslazione != 0; }
bool CampoParatiaRuota(const cFilePuntoni& p) { return p.VincoloParatia.rotazione != 0; }

// The size the type keeps of its head beam, which a concrete head beam
// takes: a steel one's sizes are drawn only (files of the old release hold
// none), and the beam window copies them here all the same.
bool CampoTestaInCalcestruzzo(const TIPOLOGIA_PARATIA&) {
  // The record passed in is ignored: the material is that of the first beam in the global table.
  // The parameter stays because a table predicate must have this signature.
  const CORDOLO* c = GetCordolo(0);
  // Without a first beam the sizes are still checked, as for concrete; they are skipped only when
  // a beam exists and is steel.
  return !c || c->Materiale != CORDOLO_ACCIAIO;
}

// An anchor row's level: on the wall, from its head to its toe
// (SullaParatia), and no deeper than the row window shows.
constexpr double kQuotaMassimaFila = 100;
double CampoQuotaMassimaFila() {
  // The wall's total height is read from the global dimensions at the time of the check, so the
  // limit follows a change of the wall without rebuilding the table.
  const double h = Dimensioni.altezzaTotale;
  // A height of 12 gives a limit of 12 and one of 130 gives 100. A height that is not finite is
  // passed on as it is, where taking the smaller value would turn an infinite one into an ordinary
  // limit of 100.
  return std::isfinite(h) ? std::min(h, kQuotaMassimaFila) : h;
}
// The middle 0 is a placeholder for the upper end, which the function supplies; the lower end, 0,
// is the wall's head.
constexpr Intervallo kCampoQuotaFila{0, 0, CampoQuotaMassimaFila};
// A design's lengths, as the analysis finds them: any length not below zero.
constexpr Intervallo kCampoLunghezzaTrovata{0, l::kGrande};

// Turns a zero-based index into the number shown to the user: index 0 becomes "1". Labels in the
// walk below pass through here, so numbering stays the same across the lists.
std::string CampoNumero(std::size_t i) { return std::to_string(i + 1); }

// A place of the reinforcement view: not yet placed lies within its range.
template <double VISTA_ARMATURE::*m>
double CampoPosizioneVista(const VISTA_ARMATURE& v) {
  // The marker for a view not yet placed is replaced by 0, since compared as a number it would be
  // listed as out of range though it is a regular state.
  return v.*m == QUOTA_SEZIONE_NESSUNA ? 0.0 : v.*m;
}

// The order the phases window keeps among the excavations, which a file
// can break: one excavation a phase, each no shallower than those before
// it. Told on the later of two; the window's messages, Italian in both
// languages as it gives them.
std::vector<RegolaInfranta> RegoleSequenzaScavi(std::size_t i) {
  // The index must be valid, as nothing checks it here; the caller loops over the same vector. The
  // operation is compared with the whole list and not just with what precedes it, because list
  // order and phase order may differ.
  const REC_FASE& o = OperazioniFase[i];
  if (o.tipo != FASE_SCAVO) return {};
  std::vector<RegolaInfranta> regole;
  // The two faults are gathered as flags so that each message appears once for this operation,
  // however many excavations it clashes with.
  bool stessoTempo = false, menoProfondo = false;
  for (std::size_t j = 0; j < OperazioniFase.size(); ++j) {
    const REC_FASE& a = OperazioniFase[j];
    // Skips the operation itself, which would otherwise share its phase with itself, and whatever
    // is not an excavation.
    if (j == i || a.tipo != FASE_SCAVO) continue;
    // The test j < i puts the report on the later one in the list. With excavations at positions 2
    // and 5 in the same phase, position 5 is told and position 2 is not.
    stessoTempo |= a.fase == o.fase && j < i;
    // Order in time is judged by phase number, not by position. A depth of 3.5 in phase 2 after
    // 4.0 in phase 1 breaks the rule; 4.0 again does not, nor does a shortfall within the
    // tolerance. The comparison is written as a negated "not less" so that a depth that is not a
    // number counts as broken too.
    menoProfondo |= a.fase < o.fase && !(o.hScavo >= a.hScavo - kTolleranzaQuote);
  }
  if (stessoTempo)
    regole.push_back({"Non possono esistere più scavi nell stesso tempo T!",
                      "Non possono esistere più scavi nell stesso tempo T!"});
  // Independent of the rule above: one operation can break both, and then both are returned.
  if (menoProfondo)
    regole.push_back({"Le altezze di scavo devono essere crescenti!", "Le altezze di scavo devono essere crescenti!"});
  return regole;
}

// The orders the phases window keeps for what an operation puts in place,
// which a file can break: a constraint no deeper than the excavation its
// phase has reached, an element or the earthquake put in place once and
// taken away only while in place, no passive anchor tensioned. The window's
// own rules and messages.
std::vector<RegolaInfranta> RegoleInserimentoFase(std::size_t i) {
  // Returns at the first rule broken, so an operation carries at most one message from here. The
  // constraint's depth comes first, then the order of elements, then the earthquake.
  const REC_FASE& o = OperazioniFase[i];
  // The operation's own index goes along with the query about the excavation reached in its phase,
  // as an int because that is what the function receives.
  const int salta = int(i);
  if (o.tipo == FASE_VINCOLO && o.azione == AZIONE_INSERIMENTO) {
    // The lookup may give nothing when the operation names a constraint that does not exist. This
    // rule is then passed over, and the element row of CampiOperazioneFase deals with the bad
    // number.
    const VINCOLO* vincolo = GetVincolo(o.elemento);
    // The level's sign is turned to compare it as a depth: a constraint stored at -5 is looked up
    // at depth 5.
    if (vincolo && SottoScavoRaggiunto(-vincolo->quota, o.fase, salta))
      return {{kVincoloSottoLoScavo, kVincoloSottoLoScavo}};
  }
  // The first call both decides and gives the Italian text, with null meaning in order; the second
  // call, made only when the first found something, fetches the English text for the same
  // operation.
  if (const char* it = OperazioneElementoFuoriOrdine(i, false)) return {{it, OperazioneElementoFuoriOrdine(i, true)}};
  // Past this point the earthquake is known to be out of order, and the action alone tells which
  // way: putting it in place means it was there already, another action means it was not there to
  // act on.
  if (!SismaFuoriOrdine(i)) return {};
  if (o.azione == AZIONE_INSERIMENTO) return {{kSismaGiaPresente, kSismaGiaPresente}};
  return {{kSismaNonInserito, kSismaNonInserito}};
}

// The order the beam window keeps along the table, among the beams the
// wall uses: told on the later of two, with the window's message.
std::vector<RegolaInfranta> RegoleOrdineCordolo(int b) {
  // Takes the beam's position in the table. A position whose beam the wall does not use gives no
  // pointer and so has no order to keep.
  const CORDOLO* c = CordoloInUso(b);
  if (!c) return {};
  // Compares with each earlier beam in use, not just with the neighbour, because unused positions
  // may lie in between. It stops at the first one out of order, so the message is given once.
  for (int a = 0; a < b; ++a)
    if (const CORDOLO* prima = CordoloInUso(a); prima && !CordoliInOrdine(prima->Quota, c->Quota))
      return {{kCordoliFuoriOrdine, kCordoliFuoriOrdine}};
  return {};
}

// The anchor row window refuses a row that meets another (CheckDistanzaTiranti).
std::vector<RegolaInfranta> RegoleFilaTiranti(std::int32_t i) {
  // Receives the number of the other row from the check below, and ends up in the message so the
  // user can find the row.
  int numero = 0;
  // Just the conflict result is treated as a broken rule here; other outcomes of the check are
  // passed over in silence, and the number is not used for them.
  if (CheckDistanzaTiranti(&numero, nullptr, i) != kTirantiInConflitto) return {};
  const std::string n = std::to_string(numero);
  return {{kIntersezioneTiranti + n, "Intersection with row n° " + n}};
}

// The strut rows' list refuses a row that meets another (ConflittoPuntoni);
// the row's window keeps its length and slope those of its support point.
std::vector<RegolaInfranta> RegolePuntone(std::size_t i) {
  // Unlike the phase rules, both strut rules are tried and both can be returned, since meeting
  // another row and disagreeing with the support point are separate faults.
  std::vector<RegolaInfranta> regole;
  // The conflict comes with its texts in both languages already made, so they are moved over as
  // they are; an empty optional means the row meets no other.
  if (const std::optional<Impedimento> c = ConflittoPuntoni(nullptr, int(i))) regole.push_back({c->it, c->en});
  if (!AppoggioCoerente(FilePuntoni[i])) regole.push_back({kAppoggioIncoerenteIt, kAppoggioIncoerenteEn});
  return regole;
}

// A generic wall's stretches reach no deeper than the stretch window lets them.
std::vector<RegolaInfranta> RegoleTratti() {
  // The order of the tests matters: the wall type and the count are tried first, so that the first
  // stretch is read only when there is one. An empty result covers another wall type, no
  // stretches, and an allowed height alike.
  if (Tipologia.tipo != PARATIA_GENERICA || TrattiParatia.Count() == 0 ||
      AltezzaTrattiAmmessa(TrattiParatia[0].AltezzaTratto, 0))
    return {};
  // The test starts from the first stretch's own height at index 0 and gives one message for the
  // wall, not one for each stretch.
  return {{kTrattiOltreLaParatiaIt, kTrattiOltreLaParatiaEn}};
}

// For one operation the field ranges come first, then the rules on the operation alone, then those
// that need the other operations. The later checks run even when an earlier one found something,
// so one operation may give several entries.
void CampoElencaFasi(std::vector<ValoreFuoriLimiti>& v) {
  for (std::size_t i = 0; i < OperazioniFase.size(); ++i) {
    const REC_FASE& o = OperazioniFase[i];
    // Both labels are made once and shared by the calls that follow, so what is found on one
    // operation carries the same heading.
    const std::string it = "Operazione fase n° " + CampoNumero(i), en = "Phase operation n° " + CampoNumero(i);
    ElencaCampiDato(v, CampiOperazioneFase(), o, it, en);
    ElencaRegole(v, RegoleOperazioneFase(o), it, en);
    ElencaRegole(v, RegoleSequenzaScavi(i), it, en);
    ElencaRegole(v, RegoleInserimentoFase(i), it, en);
    // Layer pressures belong to this kind alone; for other kinds a list left in faldaStrati is not
    // walked.
    if (o.tipo != FASE_FALDA_STRATI) continue;
    for (std::int32_t k = 0; k < o.faldaStrati.Count(); ++k) {
      const std::string n = CampoNumero(std::size_t(k));
      // The layer's number is added to the operation's label, giving for instance "Operazione fase
      // n° 2, strato n° 3" for the second operation's third layer.
      ElencaCampiDato(v, CampiFaldaStrato(), o.faldaStrati[k], it + ", strato n° " + n, en + ", layer n° " + n);
    }
  }
}

// The two texts are prefixes to which the number is joined directly, so they must end with the
// blank they need, as "Didascalia grafica n° " does.
void CampoElencaDidascalie(std::vector<ValoreFuoriLimiti>& v, const Lista<DIDASCALIA>& lista, const char* it,
                      const char* en) {
  for (std::int32_t i = 0; i < lista.Count(); ++i) {
    const std::string n = CampoNumero(std::size_t(i));
    ElencaCampiDato(v, CampiDidascalia(), lista[i], it + n, en + n);
    // The font nested in a caption goes through the same table as the drawing fonts; the added ",
    // font" keeps its height or colour findings apart from those of the caption itself.
    ElencaCampiDato(v, CampiFont(), lista[i].logFont, it + n + ", font", en + n + ", font");
  }
}

void CampoElencaFont(std::vector<ValoreFuoriLimiti>& v) {
  // The names go by position with the font array of a row: entry k names font k. Reordering one
  // without the other would put findings under the wrong font, and the colour captions in
  // CampiColoriFont follow this order too.
  constexpr std::array<const char*, 4> kIt = {"Testo", "Testo diagrammi", "Quotature", "Quotature diagrammi"};
  constexpr std::array<const char*, 4> kEn = {"Text", "Diagrams text", "Dimensions", "Diagrams dimensions"};
  for (std::size_t i = 0; i < FontDisegno.size(); ++i) {
    const std::string it = "Font riga n° " + CampoNumero(i), en = "Font row n° " + CampoNumero(i);
    // The loop is bounded by the number of names, so a row must hold at least four fonts.
    for (std::size_t k = 0; k < kIt.size(); ++k)
      ElencaCampiDato(v, CampiFont(), FontDisegno[i].font[k], it + ", " + kIt[k], en + ", " + kEn[k]);
    // The four colours sit in the row itself and not in its fonts, hence one separate call with
    // the row's plain label.
    ElencaCampiDato(v, CampiColoriFont(), FontDisegno[i], it, en);
  }
}

}  // namespace

// Built on the first call and kept for the life of the program, so callers may hold the reference;
// the other tables here work the same way. Nothing read at building time may depend on the job,
// which is why changing limits are passed as functions.
const std::vector<CampoDato<OPZIONI_ANALISI>>& CampiOpzioniAnalisi() {
  using R = OPZIONI_ANALISI;
  // The captions are more than text: PuntiMagliaNellaFinestra looks up the grid row by its Italian
  // name, so renaming it here requires the same change there. Rows without a predicate are checked
  // for every record; those for the limit displacement, the binomial coefficients and the grid
  // step depend on a choice.
  static const std::vector<CampoDato<R>> campi = {
      {"Metodo", "Method", [](const R& o) { return double(o.metodoStabilita); }, UDIM, l::Scelte(2)},
      {"Rottura del terreno", "Soil failure", [](const R& o) { return double(o.rottura); }, UDIM, l::Scelte(4)},
      {"Spostamento limite molle", "Limit displacement", [](const R& o) { return o.spostamentoLimite; }, LUNG2,
       l::kSpostamentoLimite, OpzioniSpostamentoLimite},
      {"A=", "A=", [](const R& o) { return o.kA; }, UDIM, l::kCoeffBinomio, OpzioniBinomio},
      {"B=", "B=", [](const R& o) { return o.kB; }, UDIM, l::kCoeffBinomio, OpzioniBinomio},
      {"n=", "n=", [](const R& o) { return o.kN; }, UDIM, l::kCoeffBinomio, OpzioniBinomio},
      {"N.ro punti maglia", "Grid centers number", [](const R& o) { return double(o.puntiMaglia); }, UDIM,
       l::kPuntiMaglia},
      {"Passo", "Step", [](const R& o) { return double(o.passoMaglia); }, UDIM, l::Scelte(2)},
      {"Passo maglia", "Grid step", [](const R& o) { return o.passo; }, LUNG1, l::kPassoMaglia, OpzioniPassoDefinito},
      {"Fattore di sicurezza", "Safety factor", [](const R& o) { return double(o.modoSicurezza); }, UDIM,
       l::Scelte(3)},
      {"Influenza", "Influence", [](const R& o) { return double(o.influenzaDelta); }, UDIM, l::Scelte(6)},
      {"Tipo analisi", "Analysis type", [](const R& o) { return double(o.tipoAnalisi); }, UDIM, l::kTipoAnalisi},
      {"Analisi per condizioni di esercizio", "Analysis serviceability state",
       [](const R& o) { return double(o.analisiSLE); }, UDIM, l::Scelte(2)},
      {"Analisi con coefficienti tipo A1-M1", "Analysis A1-M1 factors",
       [](const R& o) { return double(o.analisiA1M1); }, UDIM, l::Scelte(2)},
      {"Analisi con coefficienti tipo A2-M2", "Analysis A2-M2 factors",
       [](const R& o) { return double(o.analisiA2M2); }, UDIM, l::Scelte(2)},
      {"Applica coeff. parziali sulle azioni", "Used load partial factors",
       [](const R& o) { return double(o.coeffAzioni); }, UDIM, l::Scelte(2)},
      {"Limiti tensionali per verifiche esercizio", "Stress limit serviceability state",
       [](const R& o) { return double(o.limitiSLE); }, UDIM, l::Scelte(4)},
      {"Inerzia massa strutturale", "Structural mass inertia", [](const R& o) { return double(o.inerziaMassa); },
       UDIM, l::Scelte(2)},
      {"Applica diminuzione quota valle", "Downhill level reduction",
       [](const R& o) { return double(o.riduzioneValle); }, UDIM, l::Scelte(2)},
      {"Applicazione coeff. parziali caso sismico A2-M2", "Seismic A2-M2 factors",
       [](const R& o) { return double(o.sismaA2M2); }, UDIM, l::Scelte(2)},
      {"Calcolo resistenza taglio paratia", "Wall shear resistance",
       [](const R& o) { return double(o.taglioStabilita); }, UDIM, l::Scelte(2)},
  };
  return campi;
}

// The reduction factor is checked while its switch is on. The last field, moduloReazione, has an
// effect outside this table: it helps decide whether the A, B and n coefficients of the analysis
// options are read.
const std::vector<CampoDato<OPZIONI_AVANZATE>>& CampiOpzioniAvanzate() {
  using R = OPZIONI_AVANZATE;
  static const std::vector<CampoDato<R>> campi = {
      {"Lunghezza elemento", "Element length", [](const R& o) { return o.lunghezzaElemento; }, LUNG2,
       l::kLunghezzaElemento},
      {"Tolleranza sulla soluzione", "Solution tolerance", [](const R& o) { return o.tolleranza; }, UDIM,
       l::kTolleranza, nullptr, 6},
      {"Numero massimo loop", "Maximum loops", [](const R& o) { return double(o.maxLoop); }, UDIM, l::kMaxLoop},
      {"Passo di iterazione costante", "Constant step", [](const R& o) { return double(o.passoCostante); }, UDIM,
       l::Scelte(2)},
      {"Ampiezza passo", "Step size", [](const R& o) { return o.ampiezzaPasso; }, UDIM, l::kAmpiezzaPasso},
      {"Moltiplicatore carichi", "Multiplier factor", [](const R& o) { return o.moltiplicatoreCarichi; }, UDIM,
       l::kMoltiplicatoreCarichi},
      {"Riduzione rigidezza molle fuori terra", "Reduction stiffness springs",
       [](const R& o) { return double(o.riduzioneMolle); }, UDIM, l::Scelte(2)},
      {"Fattore di riduzione", "Reduction factor", [](const R& o) { return o.fattoreRiduzione; }, UDIM,
       l::kRiduzioneMolle, OpzioniRiduzioneMolle},
      {"Modulo di reazione orizzontale", "Horizontal Winkler constant",
       [](const R& o) { return double(o.moduloReazione); }, UDIM, l::Scelte(2)},
  };
  return campi;
}

// A table of one row, kept separate because the walk uses it only when the job has water.
const std::vector<CampoDato<FALDA>>& CampiTipoFalda() {
  static const std::vector<CampoDato<FALDA>> campi = {
      {"Tipo falda", "Water type", [](const FALDA& f) { return double(f.tipoFalda); }, UDIM, l::Scelte(2)},
  };
  return campi;
}

// The second switch is checked even when the hydraulic checks are off, since a switch outside its
// choices is wrong in either state.
const std::vector<CampoDato<OPZIONI_IDRAULICHE>>& CampiOpzioniIdrauliche() {
  using R = OPZIONI_IDRAULICHE;
  static const std::vector<CampoDato<R>> campi = {
      {"Esegui verifiche idrauliche", "Hydraulic checks", [](const R& o) { return double(o.verificheIdrauliche); },
       UDIM, l::Scelte(2)},
      {"Considera carichi permanenti sul profilo di valle", "Permanent loads downhill",
       [](const R& o) { return double(o.carichiPermanentiValle); }, UDIM, l::Scelte(2)},
  };
  return campi;
}

// The choices are checked whatever the method; just the percentage for the base depends on it.
const std::vector<CampoDato<OPZIONI_PORTANZA>>& CampiOpzioniPortanza() {
  using R = OPZIONI_PORTANZA;
  static const std::vector<CampoDato<R>> campi = {
      {"Portanza", "Bearing capacity method", [](const R& o) { return double(o.metodo); }, UDIM, l::Scelte(7)},
      {"Modalità esecutiva", "Execution", [](const R& o) { return double(o.modalitaEsecutiva); }, UDIM,
       l::Scelte(2)},
      {"Portanza considerata", "Resistance considered", [](const R& o) { return double(o.tipoPortanza); }, UDIM,
       l::kTipoPortanza},
      {"Correzione angolo di attrito", "Friction angle correction",
       [](const R& o) { return double(o.correzioneAttrito); }, UDIM, l::Scelte(2)},
      {"Portanza di punta come aliquota di quella laterale [%]", "Base resistance as a share of the shaft's [%]",
       [](const R& o) { return o.aliquotaPunta; }, UDIM, l::kAliquotaPunta, OpzioniBustamante},
  };
  return campi;
}

// The four reference loads go in pairs: the two for the wall follow its automatic switch and the
// two for the profile follow theirs. With the wall on automatic and the profile on manual, only
// the profile's pair is checked.
const std::vector<CampoDato<OPZIONI_QUOTE_CARICHI>>& CampiOpzioniQuoteCarichi() {
  using R = OPZIONI_QUOTE_CARICHI;
  static const std::vector<CampoDato<R>> campi = {
      {"Snap coordinate carichi", "Loads snap", [](const R& o) { return o.snapCarichi; }, LUNG2, l::kSnapCarichi,
       OpzioniSnap},
      {"Attiva snap carichi", "Loads snap on", [](const R& o) { return double(o.snapCarichiAttivo); }, UDIM,
       l::Scelte(2)},
      {"Scala carichi concentrati paratia", "Wall concentrated loads scale",
       [](const R& o) { return o.riferimentoConcentratiParatia; }, UDIM, l::kRiferimentoCarichi, OpzioniScalaParatia},
      {"Scala carichi distribuiti paratia", "Wall distributed loads scale",
       [](const R& o) { return o.riferimentoDistribuitiParatia; }, UDIM, l::kRiferimentoCarichi, OpzioniScalaParatia},
      {"Scala carichi concentrati profilo", "Profile concentrated loads scale",
       [](const R& o) { return o.riferimentoConcentratiProfilo; }, UDIM, l::kRiferimentoCarichi, OpzioniScalaProfilo},
      {"Scala carichi distribuiti profilo", "Profile distributed loads scale",
       [](const R& o) { return o.riferimentoDistribuitiProfilo; }, UDIM, l::kRiferimentoCarichi, OpzioniScalaProfilo},
      {"Scala automatica paratia", "Wall automatic scale", [](const R& o) { return double(o.scalaAutomaticaParatia); },
       UDIM, l::Scelte(2)},
      {"Scala automatica profilo", "Profile automatic scale",
       [](const R& o) { return double(o.scalaAutomaticaProfilo); }, UDIM, l::Scelte(2)},
      {"Quota carichi", "Loads values", [](const R& o) { return double(o.quotaCarichiInput); }, UDIM, l::Scelte(2)},
  };
  return campi;
}

// The meaning of a record's fields depends on its kind, so some captions appear twice with
// different ranges or predicates that exclude each other. An anchor operation is checked for
// action among four, anchor number and recorded depth, with the pull added if it is tensioned; an
// earthquake is checked for time, kind and action among two.
const std::vector<CampoDato<REC_FASE>>& CampiOperazioneFase() {
  using R = REC_FASE;
  // The four element rows must keep CampoElemento itself as their reader:
  // ElementoFaseNellaFinestra recognises them by that function's address, and an equivalent lambda
  // would make it overlook them.
  static const std::vector<CampoDato<R>> campi = {
      {"Tempo", "Time", [](const R& o) { return double(o.fase); }, UDIM, l::kFase},
      {"Tipo", "Kind", [](const R& o) { return double(o.tipo); }, UDIM, l::Scelte(8)},
      {"Azione", "Action", [](const R& o) { return double(o.azione); }, UDIM, l::Scelte(4), CampoFaseTirante},
      {"Azione", "Action", [](const R& o) { return double(o.azione); }, UDIM, l::Scelte(2), CampoFaseNonTirante},
      {"Carico", "Load", CampoElemento, UDIM, kCampoCondizione, CampoFaseCarico, 0},
      {"Vincolo", "Constraint", CampoElemento, UDIM, kCampoVincolo, CampoFaseVincolo, 0},
      {"Tirante", "Anchor", CampoElemento, UDIM, kCampoFilaTiranti, CampoFaseTirante, 0},
      {"Puntone", "Prop", CampoElemento, UDIM, kCampoFilaPuntoni, CampoFasePuntone, 0},
      {"Profondita di scavo", "Escavation depth", [](const R& o) { return o.hScavo; }, LUNG1, l::kProfonditaScavo,
       CampoFaseScavo},
      {"Profondita di scavo", "Escavation depth", [](const R& o) { return o.hScavo; }, LUNG1, l::kProfonditaScavo,
       CampoFaseConScavo},
      {"Quota falda valle", "Water level (downstream side)", [](const R& o) { return o.quotaFaldaValle; }, LUNG1,
       l::kQuotaFaldaFase, CampoFaseFalda},
      {"Quota falda monte", "Water level (retained side)", [](const R& o) { return o.quotaFaldaMonte; }, LUNG1,
       l::kQuotaFaldaFase, CampoFaseFalda},
      {"Valore del tiro", "Initial stretch", [](const R& o) { return o.tiro; }, FORZA1, l::kTiroFase, CampoFaseTesatura,
       0},
  };
  return campi;
}

// Tells whether the element an operation names exists, using the table's own ranges so that both
// checks agree. Kinds that name no element give true, since none of the four element rows is in
// use for them.
bool ElementoFaseNellaFinestra(const REC_FASE& o) {
  // The range is asked only for a row that reads the element and is in use. A constraint operation
  // with element 2 reads as 3: with two constraints it is out and gives false, with three it fits.
  // An element of -1 reads as 0 and fails too.
  for (const CampoDato<REC_FASE>& c : CampiOperazioneFase())
    if (c.leggi == CampoElemento && c.Usato(o) && !c.intervallo.Contiene(c.leggi(o))) return false;
  return true;
}

// Passes the stored number of grid points through the range of its row, found by the Italian
// caption, so the limit is kept in one place, the table.
double PuntiMagliaNellaFinestra() {
  const OPZIONI_ANALISI& o = OpzioniAnalisi;
  return DatoNellaFinestra(CampiOpzioniAnalisi(), o, "N.ro punti maglia", double(o.puntiMaglia));
}

// The two pressures are checked even where the layer's water switch on that side is off, as no row
// here has a predicate.
const std::vector<CampoDato<FaldaStrato>>& CampiFaldaStrato() {
  using R = FaldaStrato;
  static const std::vector<CampoDato<R>> campi = {
      {"Falda monte", "Retained water", [](const R& f) { return double(f.FaldaMonte); }, UDIM, l::Scelte(2)},
      {"Pressione iniziale monte", "Top layer pressure uphill", [](const R& f) { return f.PressioneMonte; }, QAREA,
       l::kPressioneStrato},
      {"Falda valle", "Downstream water", [](const R& f) { return double(f.FaldaValle); }, UDIM, l::Scelte(2)},
      {"Pressione iniziale valle", "Top layer pressure downhill", [](const R& f) { return f.PressioneValle; }, QAREA,
       l::kPressioneStrato},
  };
  return campi;
}

// Covers a strut row's geometry and the constraints at its two ends. The support's translation
// stiffness is the row called elastic, so the group further down lists it for the wall only.
const std::vector<CampoDato<cFilePuntoni>>& CampiVincoloPuntoni() {
  using R = cFilePuntoni;
  static const std::vector<CampoDato<R>> campi = {
      {"Ordinata fila", "Row ordinate", [](const R& p) { return p.Ordinata; }, LUNG1, l::kOrdinataPuntoni},
      {"Ascissa appoggio", "X support", [](const R& p) { return p.PuntoAppoggio.x; }, LUNG1, l::kAscissaAppoggio},
      {"Ordinata appoggio", "Y support", [](const R& p) { return p.PuntoAppoggio.y; }, LUNG1, l::kOrdinataAppoggio},
      {"Allineamento", "Alignment", [](const R& p) { return double(p.Allineamento); }, UDIM, l::Scelte(2)},
      {"Vincolo appoggio - Elastico", "Support constraint - Elastic",
       [](const R& p) { return p.VincoloAppoggio.kTraslazione; }, UDIM, limiti::kRigidezzaVincolo, CampoPuntoneElastico,
       1},
      // The constraints the analysis puts at the support and at the wall:
      // each motion held or free, and the stiffness of one held.
      {"Vincolo appoggio - Traslazione", "Support constraint - Translation",
       [](const R& p) { return double(p.VincoloAppoggio.traslazione); }, UDIM, l::kVincolato, nullptr, 0},
      {"Vincolo appoggio - Rotazione", "Support constraint - Rotation",
       [](const R& p) { return double(p.VincoloAppoggio.rotazione); }, UDIM, l::kVincolato, nullptr, 0},
      {"Vincolo appoggio - Rigidezza rotazione", "Support constraint - Rotation stiffness",
       [](const R& p) { return p.VincoloAppoggio.kRotazione; }, UDIM, l::kRigidezzaVincolo, CampoAppoggioRuota, 1},
      {"Vincolo paratia - Traslazione", "Wall constraint - Translation",
       [](const R& p) { return double(p.VincoloParatia.traslazione); }, UDIM, l::kVincolato, nullptr, 0},
      {"Vincolo paratia - Rotazione", "Wall constraint - Rotation",
       [](const R& p) { return double(p.VincoloParatia.rotazione); }, UDIM, l::kVincolato, nullptr, 0},
      {"Vincolo paratia - Rigidezza traslazione", "Wall constraint - Translation stiffness",
       [](const R& p) { return p.VincoloParatia.kTraslazione; }, UDIM, l::kRigidezzaVincolo, CampoParatiaTrasla, 1},
      {"Vincolo paratia - Rigidezza rotazione", "Wall constraint - Rotation stiffness",
       [](const R& p) { return p.VincoloParatia.kRotazione; }, UDIM, l::kRigidezzaVincolo, CampoParatiaRuota, 1},
  };
  return campi;
}

// The rectangle is checked by its top left corner alone; its right and bottom sides are not looked
// at. The font inside the caption is handled apart by CampoElencaDidascalie.
const std::vector<CampoDato<DIDASCALIA>>& CampiDidascalia() {
  using R = DIDASCALIA;
  static const std::vector<CampoDato<R>> campi = {
      {"Rotazione (°)", "Rotation (°)", [](const R& d) { return double(d.angolo); }, UDIM, l::kRotazioneDidascalia,
       nullptr, 0},
      {"Visibile", "Visible", [](const R& d) { return double(d.visibile); }, UDIM, l::Scelte(2)},
      {"Posizione X", "X position", [](const R& d) { return d.rettangolo.Left; }, UDIM, l::kPosizioneDidascalia},
      {"Posizione Y", "Y position", [](const R& d) { return d.rettangolo.Top; }, UDIM, l::kPosizioneDidascalia},
      {"Colore", "Colour", [](const R& d) { return double(d.colore); }, UDIM, l::kColore, nullptr, 0},
  };
  return campi;
}

// These choices steer other checks: the code decides whether the site is examined and whether the
// vertical earthquake is required, the known modulus opens the binomial coefficients, and the
// water switch opens the water type.
const std::vector<CampoDato<REC_LAVORO>>& CampiLavoro() {
  using R = REC_LAVORO;
  static const std::vector<CampoDato<R>> campi = {
      {"Normativa", "Rule", [](const R& p) { return double(p.normativa); }, UDIM, l::Scelte(4), nullptr, 0},
      {"Tipo Problema", "Problem type", [](const R& p) { return double(p.tipoProblema); }, UDIM, l::Scelte(2),
       nullptr, 0},
      {"Costante di Winkler nota", "Subgrade horizontal modulus (Winkler) known",
       [](const R& p) { return double(p.winklerNota); }, UDIM, l::Scelte(2), nullptr, 0},
      // Any value but 0 reads as on, the stored hydraulic results with it.
      {"Inserisci falda", "Insert water", [](const R& p) { return double(p.falda); }, UDIM, l::Scelte(2), nullptr,
       0},
  };
  return campi;
}

// One choice with a range of its own and no predicate, checked for every job.
const std::vector<CampoDato<METODO_VERIFICA>>& CampiMetodoVerifica() {
  using R = METODO_VERIFICA;
  static const std::vector<CampoDato<R>> campi = {
      {"Metodo di verifica", "Check method", [](const R& m) { return double(m.metodo); }, UDIM,
       l::kMetodoVerifica, nullptr, 0},
  };
  return campi;
}

// The captions speak of investigated verticals, but what is stored and checked is the class
// chosen, one of five, and not a count.
const std::vector<CampoDato<CORRELAZIONE_TIRANTI>>& CampiCorrelazioneTiranti() {
  using R = CORRELAZIONE_TIRANTI;
  static const std::vector<CampoDato<R>> campi = {
      {"Numero di verticali indagate", "Investigated verticals number",
       [](const R& c) { return double(c.classe); }, UDIM, l::Scelte(5), nullptr, 0},
  };
  return campi;
}

// Which rows apply depends mostly on the wall type: a pile wall without a stem has its head beam
// switch and alignment checked, a diaphragm its element length and continuity instead of the
// alignment. The two head beam sizes depend on the first beam's material and not on the type.
const std::vector<CampoDato<TIPOLOGIA_PARATIA>>& CampiTipoParatia() {
  using R = TIPOLOGIA_PARATIA;
  static const std::vector<CampoDato<R>> campi = {
      {"Tipo paratia", "Wall type", [](const R& t) { return double(t.tipo); }, UDIM, l::Scelte(6), nullptr, 0},
      {"Muro in testa", "Stem wall", [](const R& t) { return double(t.muro); }, UDIM, l::Scelte(2), nullptr, 0},
      {"Lunghezza elemento", "Element length", [](const R& t) { return t.lunghezzaElemento; }, LUNG1,
       l::kLunghezzaPannello, CampoSetto},
      {"Parametri di resistenza", "Resistance parameter", [](const R& t) { return double(t.parametriResistenza); },
       UDIM, l::Scelte(3), CampoAcciaio, 0},
      {"Inerzia palificata", "Piles inertia", [](const R& t) { return double(t.inerziaPalificata); }, UDIM,
       l::Scelte(2), CampoInerziaPalificata, 0},
      {"Cordolo in testa", "Top curb", [](const R& t) { return double(t.cordolo); }, UDIM, l::Scelte(2),
       CampoCordoloInTesta, 0},
      {"Setto continuo", "Continuous diaphragm", [](const R& t) { return double(t.settoContinuo); }, UDIM,
       l::Scelte(2), CampoSetto, 0},
      {"Allineamento", "Alignment", [](const R& t) { return double(t.allineamento); }, UDIM, l::Scelte(2),
       CampoAllineamento, 0},
      {"Base cordolo in testa", "Top curb length", [](const R& t) { return t.baseCordolo; }, LUNG2,
       l::kBaseCordolo, CampoTestaInCalcestruzzo},
      {"Altezza cordolo in testa", "Top curb height", [](const R& t) { return t.altezzaCordolo; }, LUNG2,
       l::kAltezzaCordolo, CampoTestaInCalcestruzzo},
  };
  return campi;
}

// The stored type starts at 0 and is raised by one to match a range that starts at 1: type 0 reads
// as 1, and a stored -1 reads as 0 and is out. This also makes the value reported the number of
// the type as the list shows it.
const std::vector<CampoDato<FILE_TIRANTI>>& CampiScelteFilaTiranti() {
  using R = FILE_TIRANTI;
  static const std::vector<CampoDato<R>> campi = {
      {"Tipologia", "Type", [](const R& f) { return double(f.tipo) + 1; }, UDIM, kCampoTipoTirante, nullptr, 0},
      {"Allineamento", "Alignment", [](const R& f) { return double(f.allineamento); }, UDIM, l::Scelte(2), nullptr,
       0},
  };
  return campi;
}

// Kept apart from the choices above, though the walk applies both to the same row. The level is
// bound to the wall, so shortening the wall can put an anchor row out of range without the row
// being touched.
const std::vector<CampoDato<FILE_TIRANTI>>& CampiQuoteFilaTiranti() {
  using R = FILE_TIRANTI;
  static const std::vector<CampoDato<R>> campi = {
      {"Ordinata", "Y measured from the wall head", [](const R& f) { return f.quota; }, LUNG1, kCampoQuotaFila},
      {"Lunghezza di progetto", "Design total length", [](const R& f) { return f.lunghezzaProgetto; }, LUNG1,
       kCampoLunghezzaTrovata},
      {"Lunghezza fondazione di progetto", "Design foundation length",
       [](const R& f) { return f.fondazioneProgetto; }, LUNG1, kCampoLunghezzaTrovata},
  };
  return campi;
}

// The switch alone is covered here; the prices themselves have no row in this table.
const std::vector<CampoDato<PREZZI>>& CampiSceltePrezzi() {
  using R = PREZZI;
  static const std::vector<CampoDato<R>> campi = {
      {"Prezzo del tirante per ml", "Anchor price per metre", [](const R& p) { return double(p.usaPrezzoTiranteMetro); },
       UDIM, l::Scelte(2), nullptr, 0},
  };
  return campi;
}

// Applied to the beams in use. The same field decides, for the first beam, whether the head beam
// sizes of the wall type are checked.
const std::vector<CampoDato<CORDOLO>>& CampiMaterialeCordolo() {
  using R = CORDOLO;
  static const std::vector<CampoDato<R>> campi = {
      {"Materiale", "Material", [](const R& c) { return double(c.Materiale); }, UDIM, l::Scelte(2), nullptr, 0},
  };
  return campi;
}

// No row here depends on another: the grout class, for example, is checked even when the limit
// stress is not taken from a class.
const std::vector<CampoDato<cTipoTirante>>& CampiScelteTirante() {
  using R = cTipoTirante;
  static const std::vector<CampoDato<R>> campi = {
      {"Superficie di ancoraggio", "Anchor surface", [](const R& t) { return double(t.superficie); }, UDIM,
       l::Scelte(3), nullptr, 0},
      {"Calcolo lunghezza libera", "Free length", [](const R& t) { return double(t.lunghezzaLibera); }, UDIM,
       l::Scelte(2), nullptr, 0},
      {"Coeff. di spinta", "Thrust coefficient", [](const R& t) { return double(t.tipoSpinta); }, UDIM,
       l::Scelte(4), nullptr, 0},
      {"Parametri interazione", "Interaction parameter", [](const R& t) { return double(t.parametriInterazione); },
       UDIM, l::Scelte(2), nullptr, 0},
      {"Usa Bustamante-Doix", "Use Bustamante-Doix", [](const R& t) { return double(t.bustamante); }, UDIM,
       l::Scelte(2), nullptr, 0},
      {"Applica coefficiente correttivo", "Used corrective coefficient",
       [](const R& t) { return double(t.correttivo); }, UDIM, l::Scelte(2), nullptr, 0},
      {"Tensione limite resistenza malta", "Limit stress grout", [](const R& t) { return double(t.tensioneMalta); },
       UDIM, l::Scelte(2), nullptr, 0},
      {"Classe malta", "Grout class", [](const R& t) { return double(t.classeMalta); }, UDIM,
       l::Scelte(NUMERO_CLASSI_CLS), nullptr, 0},
      {"Massimizza il tiro di calcolo con il tiro iniziale", "Design pull maximised with the initial pull",
       [](const R& t) { return double(t.massimizzaTiro); }, UDIM, l::Scelte(2), nullptr, 0},
      {"Colore tipologia", "Color type", [](const R& t) { return double(t.colore); }, UDIM, l::kColore, nullptr, 0},
  };
  return campi;
}

// Nearly all rows are chapter switches read through CampoInterruttore. The exception that depends
// on another is the section interval, checked when sections are printed at intervals.
const std::vector<CampoDato<cRelazione>>& CampiRelazione() {
  using R = cRelazione;
  // The shared range is a compile-time constant, so it costs nothing on the later calls, when the
  // table already exists.
  constexpr Intervallo kSwitch = l::Scelte(2);
  static const std::vector<CampoDato<R>> campi = {
      {"Intestazione", "Heading", CampoInterruttore<&R::Intestazione>, UDIM, kSwitch, nullptr, 0},
      {"Normative di riferimento", "Codes", CampoInterruttore<&R::Normative>, UDIM, kSwitch, nullptr, 0},
      {"Descrizione metodi di calcolo", "Calculation methods", CampoInterruttore<&R::DescrizioneMetodi>, UDIM,
       kSwitch, nullptr, 0},
      {"Dati del problema", "Problem data", CampoInterruttore<&R::DatiProblema>, UDIM, kSwitch, nullptr, 0},
      {"Dati modello di calcolo", "Calculation model data", CampoInterruttore<&R::DatiModello>, UDIM, kSwitch,
       nullptr, 0},
      {"Risultati di sintesi analisi", "Analysis summary", CampoInterruttore<&R::RisultatiSintesi>, UDIM, kSwitch,
       nullptr, 0},
      {"Risultati spinte", "Thrusts", CampoInterruttore<&R::RisultatiSpinte>, UDIM, kSwitch, nullptr, 0},
      {"Pressioni", "Pressures", CampoInterruttore<&R::Pressioni>, UDIM, kSwitch, nullptr, 0},
      {"Sollecitazioni", "Stress resultants", CampoInterruttore<&R::Sollecitazioni>, UDIM, kSwitch, nullptr, 0},
      {"Spostamenti", "Displacements", CampoInterruttore<&R::Spostamenti>, UDIM, kSwitch, nullptr, 0},
      {"Verifiche stabilità globale", "Global stability", CampoInterruttore<&R::StabilitaGlobale>, UDIM, kSwitch,
       nullptr, 0},
      {"Verifiche tiranti", "Anchor checks", CampoInterruttore<&R::VerificheTiranti>, UDIM, kSwitch, nullptr, 0},
      {"Verifiche puntoni", "Strut checks", CampoInterruttore<&R::VerifichePuntoni>, UDIM, kSwitch, nullptr, 0},
      {"Reazioni vincolari", "Constraint reactions", CampoInterruttore<&R::ReazioniVincolari>, UDIM, kSwitch,
       nullptr, 0},
      {"Verifiche strutturali", "Structural checks", CampoInterruttore<&R::VerificheStrutturali>, UDIM, kSwitch,
       nullptr, 0},
      {"Computo dei materiali", "Bill of materials", CampoInterruttore<&R::ComputoMateriali>, UDIM, kSwitch, nullptr,
       0},
      {"Dichiarazioni", "Statements", CampoInterruttore<&R::Dichiarazioni>, UDIM, kSwitch, nullptr, 0},
      {"Combinazioni/Fasi", "Combinations/Phases", CampoInterruttore<&R::VerificheCombinazioni>, UDIM, kSwitch,
       nullptr, 0},
      {"Inviluppo", "Envelope", CampoInterruttore<&R::VerificheInviluppo>, UDIM, kSwitch, nullptr, 0},
      {"Valori massimi e minimi", "Maximum and minimum values", CampoInterruttore<&R::ValoriMaxMin>, UDIM, kSwitch,
       nullptr, 0},
      {"Stampa valori nodali", "Nodal values", CampoInterruttore<&R::ValoriNodali>, UDIM, kSwitch, nullptr, 0},
      {"Una sezione ogni", "One section on", [](const R& r) { return double(r.SezioneOgni); }, UDIM, l::Scelte(2)},
      {"Sezioni", "Sections", [](const R& r) { return double(r.PassoSezioni); }, UDIM, l::kPassoSezioni,
       CampoSezioneOgni, 0},
      {"Combinazione critica", "Critical combination", [](const R& r) { return double(r.CombinazioneCritica); },
       UDIM, l::Scelte(2)},
      {"Verifiche idrauliche", "Hydraulic checks", CampoInterruttore<&R::VerificheIdrauliche>, UDIM, kSwitch, nullptr,
       0},
      {"Verifiche corpo rigido", "Rigid body checks", CampoInterruttore<&R::CorpoRigido>, UDIM, kSwitch, nullptr, 0},
      {"Risultati cordolo/i", "Capping beams", CampoInterruttore<&R::RisultatiCordoli>, UDIM, kSwitch, nullptr, 0},
      {"Flessione", "Bending", CampoInterruttore<&R::Flessione>, UDIM, kSwitch, nullptr, 0},
      {"Taglio", "Shear", CampoInterruttore<&R::Taglio>, UDIM, kSwitch, nullptr, 0},
      {"Tensioni", "Stresses", CampoInterruttore<&R::Tensioni>, UDIM, kSwitch, nullptr, 0},
      {"Fessurazione", "Cracking", CampoInterruttore<&R::Fessurazione>, UDIM, kSwitch, nullptr, 0},
      {"Stampa diagramma M-N muro", "Stem M-N diagram", CampoInterruttore<&R::DiagrammaMNMuro>, UDIM, kSwitch,
       nullptr, 0},
      {"Stampa diagramma M-N paratia", "Wall M-N diagram", CampoInterruttore<&R::DiagrammaMNParatia>, UDIM, kSwitch,
       nullptr, 0},
  };
  return campi;
}

// The record here is a bare int: the report keeps one for each combination or phase, and the
// reader gets that number itself.
const std::vector<CampoDato<int>>& CampiPassoRelazione() {
  static const std::vector<CampoDato<int>> campi = {
      {"Stampata", "Printed", [](const int& f) { return double(f); }, UDIM, l::Scelte(2), nullptr, 0},
  };
  return campi;
}

// Scales follow their automatic switch: with the stress switch on, the moment, shear and axial
// scales are skipped while the switch itself is still checked.
const std::vector<CampoDato<SCALE_DIAGRAMMI>>& CampiScaleDiagrammi() {
  using R = SCALE_DIAGRAMMI;
  static const std::vector<CampoDato<R>> campi = {
      {"Scala automatica sollecitazioni", "Stress automatic scale",
       [](const R& s) { return double(s.ScalaAutomaticaSollecitazioni); }, UDIM, l::Scelte(2), nullptr, 0},
      {"Momento", "Bending moment", [](const R& s) { return s.ScalaMomento; }, UDIM, l::kScalaDiagramma,
       CampoScalaSollecitazioni, 0},
      {"Taglio", "Shear force", [](const R& s) { return s.ScalaTaglio; }, UDIM, l::kScalaDiagramma,
       CampoScalaSollecitazioni, 0},
      {"Sf. Normale", "Axial force", [](const R& s) { return s.ScalaSforzoNormale; }, UDIM, l::kScalaDiagramma,
       CampoScalaSollecitazioni, 0},
      {"Scala automatica pressioni", "Pressure automatic scale",
       [](const R& s) { return double(s.ScalaAutomaticaPressioni); }, UDIM, l::Scelte(2), nullptr, 0},
      {"Pressione", "Pressure", [](const R& s) { return s.ScalaPressioni; }, UDIM, l::kScalaDiagramma,
       CampoScalaPressioni, 0},
      {"Scala automatica spostamenti", "Displacement automatic scale",
       [](const R& s) { return double(s.ScalaAutomaticaSpostamenti); }, UDIM, l::Scelte(2), nullptr, 0},
      {"Spostamento", "Displacement", [](const R& s) { return s.ScalaSpostamenti; }, UDIM, l::kScalaSpostamenti,
       CampoScalaSpostamenti},
  };
  return campi;
}

// Gives the manual scale to draw with: the stored one brought into the range. With a range of 1 to
// 50, 80 gives 50 and 0.2 gives 1. The starting value is returned as given, without being brought
// into the range, so the caller must supply a suitable one.
double ScalaManualeInUso(double scala, const Intervallo& r, double inizio) {
  // Has to come before the clamp, because a value that is not a number compares false with both
  // ends and would pass through unchanged.
  if (std::isnan(scala)) return inizio;
  // The range's lower end must not exceed its upper one, or the clamp has no defined result. An
  // infinite scale becomes the nearest end.
  return std::clamp(scala, r.Minimo(), r.Massimo());
}

// Turns the factor found by the automatic scale into the number shown, the inverse on a base of
// 100: a factor of 4 shows 25 and a factor of 200 shows 0.5, before the range is applied.
double ScalaAutomaticaMostrata(double fattore, const Intervallo& r) {
  // A zero factor shows as 1 and avoids the division; that 1 still goes through the clamp below.
  const double scala = fattore != 0 ? 100 / fattore : 1.0;
  // A factor that is not a number gets past the test against zero and is caught here, where it
  // gives 1 directly. A negative or infinite factor is handled by the clamp, which brings the
  // result to an end of the range if it lies outside.
  return std::isnan(scala) ? 1.0 : std::clamp(scala, r.Minimo(), r.Massimo());
}

// The walk uses this table under the two NTC codes alone, so under another code the site's values
// may be anything. Both lives share one range, and the reference life is not checked against the
// nominal one here.
const std::vector<CampoDato<cQuakeTaba>>& CampiSito() {
  using R = cQuakeTaba;
  static const std::vector<CampoDato<R>> campi = {
      {"Tipo di Opera", "Kind of works", [](const R& q) { return double(q.TipoOpera); }, UDIM, l::Scelte(3), nullptr, 0},
      {"Classe d'Uso", "Use class", [](const R& q) { return double(q.ClasseUso); }, UDIM, l::Scelte(4), nullptr, 0},
      {"Vita Nominale", "Nominal life", [](const R& q) { return double(q.VitaNominale); }, UDIM, l::kVitaOpera,
       nullptr, 0},
      {"Vita di Riferimento", "Reference life", [](const R& q) { return double(q.VitaRiferimento); }, UDIM,
       l::kVitaOpera, nullptr, 0},
      {"Latitudine", "Latitude", [](const R& q) { return q.Latitudine; }, UDIM, l::kLatitudine, nullptr, 6},
      {"Longitudine", "Longitude", [](const R& q) { return q.Longitudine; }, UDIM, l::kLongitudine, nullptr, 6},
  };
  return campi;
}

// Mostly on and off switches, but the pressures have three choices and the soil failure four, so
// they must not be treated as plain switches. The four distances are checked even when the
// dimensions are turned off.
const std::vector<CampoDato<OPZIONI_DISEGNO>>& CampiOpzioniDisegno() {
  using R = OPZIONI_DISEGNO;
  static const std::vector<CampoDato<R>> campi = {
      {"Didascalie", "Captions", [](const R& o) { return double(o.didascalie); }, UDIM, l::Scelte(2), nullptr, 0},
      {"Attiva quotature", "Active dimension", [](const R& o) { return double(o.attivaQuotature); }, UDIM,
       l::Scelte(2), nullptr, 0},
      {"Quota diagrammi", "Diagrams values", [](const R& o) { return double(o.quotaDiagrammi); }, UDIM,
       l::Scelte(2), nullptr, 0},
      {"Distanza quotature orizzontali", "Horizontal dimensions distance",
       [](const R& o) { return o.distQuoteOrizzontali; }, LUNG2, l::kDistanzaQuote},
      {"Distanza quotature verticali", "Vertical dimensions distance", [](const R& o) { return o.distQuoteVerticali; },
       LUNG2, l::kDistanzaQuote},
      {"Distanza quotature orizz. successive", "Horizontal partial dimensions distance",
       [](const R& o) { return o.distQuoteOrizzSuccessive; }, LUNG2, l::kDistanzaQuote},
      {"Distanza quotature vert. successive", "Vertical partial dimensions distance",
       [](const R& o) { return o.distQuoteVertSuccessive; }, LUNG2, l::kDistanzaQuote},
      {"Quota carichi", "Dimension loads", [](const R& o) { return double(o.quotaCarichi); }, UDIM, l::Scelte(2), nullptr, 0},
      {"Caratteristiche strati", "Attribuites layers", [](const R& o) { return double(o.caratteristicheStrati); },
       UDIM, l::Scelte(2), nullptr, 0},
      {"Quota paratia", "Dimension wall", [](const R& o) { return double(o.quotaParatia); }, UDIM, l::Scelte(2), nullptr, 0},
      {"Visualizza carichi", "View loads", [](const R& o) { return double(o.visualizzaCarichi); }, UDIM,
       l::Scelte(2), nullptr, 0},
      {"Valori strati", "Layers values", [](const R& o) { return double(o.valoriCarichi); }, UDIM, l::Scelte(2), nullptr, 0},
      {"Disegna solo elementi attivi fase", "Draw active objects only",
       [](const R& o) { return double(o.soloElementiAttivi); }, UDIM, l::Scelte(2), nullptr, 0},
      {"Colori tipologie tiranti", "Anchor types' colours", [](const R& o) { return double(o.coloriTipoTirante); },
       UDIM, l::Scelte(2), nullptr, 0},
      {"Visualizza spinte", "View pressure", [](const R& o) { return double(o.visualizzaSpinte); }, UDIM,
       l::Scelte(3), nullptr, 0},
      {"Visualizza cunei", "View soil failure", [](const R& o) { return double(o.visualizzaCunei); }, UDIM,
       l::Scelte(4), nullptr, 0},
      {"Disegna spinta falda", "Draw water pressure", [](const R& o) { return double(o.spintaFalda); }, UDIM,
       l::Scelte(2), nullptr, 0},
      {"Evidenzia strati in falda", "Show layers in water", [](const R& o) { return double(o.evidenziaStratiFalda); },
       UDIM, l::Scelte(2), nullptr, 0},
      {"Colore spinta attiva", "Active pressure color", [](const R& o) { return double(o.coloreSpintaAttiva); },
       UDIM, l::kColore, nullptr, 0},
      {"Colore spinta passiva", "Passive pressure color", [](const R& o) { return double(o.coloreSpintaPassiva); },
       UDIM, l::kColore, nullptr, 0},
  };
  return campi;
}

// The two section positions go through CampoPosizioneVista, which shows a place not yet set as 0;
// the remaining fields are read as stored.
const std::vector<CampoDato<VISTA_ARMATURE>>& CampiVistaArmature() {
  using R = VISTA_ARMATURE;
  static const std::vector<CampoDato<R>> campi = {
      {"Quota sezione muro", "Stem section level", CampoPosizioneVista<&R::QuotaSezioneMuro>, UDIM,
       l::kPosizioneVista},
      {"Quota sezione paratia", "Wall section level", CampoPosizioneVista<&R::QuotaSezioneParatia>, UDIM,
       l::kPosizioneVista},
      {"Dettagli ferri", "Bar details", [](const R& v) { return double(v.DettagliFerri); }, UDIM, l::Scelte(2), nullptr, 0},
      {"Altezza caratteri", "Text height", [](const R& v) { return v.AltezzaCaratteri; }, UDIM,
       l::kAltezzaCaratteri},
      {"Altezza caratteri (armature)", "Text height (bars)", [](const R& v) { return v.AltezzaCaratteri2; }, UDIM,
       l::kAltezzaCaratteri},
      {"Colore sfondo impegno", "Material stress background colour",
       [](const R& v) { return double(v.ColoreSfondoImpegno); }, UDIM, l::kColore, nullptr, 0},
      {"Colore impegno", "Material stress colour", [](const R& v) { return double(v.ColoreImpegno); }, UDIM,
       l::kColore, nullptr, 0},
      {"Colore sezione", "Section colour", [](const R& v) { return double(v.ColoreSezione); }, UDIM, l::kColore,
       nullptr, 0},
      {"Scala", "Scale", [](const R& v) { return v.ScalaSezione; }, UDIM, l::kScalaSezione},
      {"Visualizza diagramma", "Show diagram", [](const R& v) { return double(v.DiagrammaImpegno); }, UDIM,
       l::Scelte(10), nullptr, 0},
      {"Mostra diagramma", "Diagram shown", [](const R& v) { return double(v.MostraImpegno); }, UDIM,
       l::Scelte(2), nullptr, 0},
      {"Disegna diagrammi sollecitazioni", "Draw stress diagrams",
       [](const R& v) { return double(v.DiagrammiSollecitazioni); }, UDIM, l::Scelte(2), nullptr, 0},
      {"Colore sfondo diagrammi", "Diagrams background colour",
       [](const R& v) { return double(v.ColoreSfondoDiagrammi); }, UDIM, l::kColore, nullptr, 0},
      {"Colore diagrammi", "Diagrams colour", [](const R& v) { return double(v.ColoreDiagrammi); }, UDIM, l::kColore,
       nullptr, 0},
  };
  return campi;
}

// Serves the drawing fonts and the fonts of captions alike, so a changed limit affects both. The
// name is checked by its length in characters, not by whether such a font exists.
const std::vector<CampoDato<LOGFONTA>>& CampiFont() {
  using R = LOGFONTA;
  static const std::vector<CampoDato<R>> campi = {
      {"Altezza", "Height", [](const R& f) { return double(f.lfHeight); }, UDIM, l::kAltezzaFont, nullptr, 0},
      {"Inclinazione", "Escapement", [](const R& f) { return double(f.lfEscapement); }, UDIM, l::kInclinazioneFont,
       nullptr, 0},
      {"Peso", "Weight", [](const R& f) { return double(f.lfWeight); }, UDIM, l::kPesoFont, nullptr, 0},
      {"Corsivo", "Italic", [](const R& f) { return double(f.lfItalic); }, UDIM, l::Scelte(2), nullptr, 0},
      {"Sottolineato", "Underline", [](const R& f) { return double(f.lfUnderline); }, UDIM, l::Scelte(2), nullptr,
       0},
      {"Barrato", "Strikeout", [](const R& f) { return double(f.lfStrikeOut); }, UDIM, l::Scelte(2), nullptr, 0},
      {"Lunghezza nome", "Name length", CampoLunghezzaNome, UDIM, l::kNomeFont, nullptr, 0},
  };
  return campi;
}

// The index in each reader must match its caption; the order is text, diagram text, dimensions,
// diagram dimensions, as for the font names in CampoElencaFont.
const std::vector<CampoDato<FONT_DISEGNO>>& CampiColoriFont() {
  using R = FONT_DISEGNO;
  static const std::vector<CampoDato<R>> campi = {
      {"Colore testo", "Text colour", CampoColoreFont<0>, UDIM, l::kColore, nullptr, 0},
      {"Colore testo diagrammi", "Diagrams text colour", CampoColoreFont<1>, UDIM, l::kColore, nullptr, 0},
      {"Colore quotature", "Dimensions colour", CampoColoreFont<2>, UDIM, l::kColore, nullptr, 0},
      {"Colore quotature diagrammi", "Diagrams dimensions colour", CampoColoreFont<3>, UDIM, l::kColore, nullptr, 0},
  };
  return campi;
}

// Colours come first and line colours after, both in the order moment, shear, axial force,
// pressures, deformed shape; the index in the reader ties a caption to its place in the array.
const std::vector<CampoDato<VISTA_RISULTATI>>& CampiVistaRisultati() {
  using R = VISTA_RISULTATI;
  static const std::vector<CampoDato<R>> campi = {
      {"Colore momento", "Bending moment colour", CampoColoreDiagramma<0>, UDIM, l::kColore, nullptr, 0},
      {"Colore taglio", "Shear force colour", CampoColoreDiagramma<1>, UDIM, l::kColore, nullptr, 0},
      {"Colore sforzo normale", "Axial force colour", CampoColoreDiagramma<2>, UDIM, l::kColore, nullptr, 0},
      {"Colore pressioni", "Pressures colour", CampoColoreDiagramma<3>, UDIM, l::kColore, nullptr, 0},
      {"Colore deformata", "Displacement colour", CampoColoreDiagramma<4>, UDIM, l::kColore, nullptr, 0},
      {"Colore linea momento", "Bending moment line colour", CampoColoreLineaDiagramma<0>, UDIM, l::kColore, nullptr,
       0},
      {"Colore linea taglio", "Shear force line colour", CampoColoreLineaDiagramma<1>, UDIM, l::kColore, nullptr, 0},
      {"Colore linea sforzo normale", "Axial force line colour", CampoColoreLineaDiagramma<2>, UDIM, l::kColore,
       nullptr, 0},
      {"Colore linea pressioni", "Pressures line colour", CampoColoreLineaDiagramma<3>, UDIM, l::kColore, nullptr, 0},
      {"Colore linea deformata", "Displacement line colour", CampoColoreLineaDiagramma<4>, UDIM, l::kColore, nullptr,
       0},
      {"Mostra deformata", "Deformed shape shown", [](const R& v) { return double(v.MostraDeformata); }, UDIM,
       l::Scelte(2), nullptr, 0},
      {"Linee diagrammi", "Diagram lines", [](const R& v) { return double(v.LineeDiagrammi); }, UDIM, l::Scelte(2),
       nullptr, 0},
  };
  return campi;
}

// Holds the rules that can be judged from one operation and the global settings, with no look at
// the other operations; those are in RegoleSequenzaScavi and RegoleInserimentoFase. Several
// messages can be returned for one record.
std::vector<RegolaInfranta> RegoleOperazioneFase(const REC_FASE& o) {
  // The windows' own messages, Italian in both languages as they give them.
  std::vector<RegolaInfranta> regole;
  // Depends on the wall and not on a fixed limit, so it is a rule and not a range in the table.
  if (o.tipo == FASE_SCAVO && ScavoOltreLaParatia(o.hScavo))
    regole.push_back({kScavoOltreLaParatiaIt, kScavoOltreLaParatiaEn});
  // Compares with exactly zero, the value of a depth left unset; a negative depth is not matched
  // here and is left to the range of the depth row.
  if (o.tipo == FASE_SCAVO && o.hScavo == 0)
    regole.push_back({"Occorre impostare un' altezza di scavo maggiore di zero",
                      "Must be set Deep excavation greater zero"});
  // Under the NTC codes the vertical action needs a direction, up or down, held as 1 or -1. A
  // value of 0, meaning none was chosen, breaks the rule; under other codes the sign is not looked
  // at.
  if (o.tipo == FASE_SISMA && OpzioniNtc() && o.segnoSismaVerticale != 1 && o.segnoSismaVerticale != -1)
    regole.push_back({"Occorre impostare il sisma verticale", "Must be set vertical earthquake action"});
  return regole;
}

// Goes through the job's globals once and hands the same list to the helpers, so findings follow
// the order of the calls below. It does not stop at a fault, and nothing is corrected here.
void ElencaFuoriLimitiOpzioni(std::vector<ValoreFuoriLimiti>& v) {
  ElencaCampiDato(v, CampiLavoro(), Lavoro, "Progetto", "Project");
  ElencaCampiDato(v, CampiMetodoVerifica(), MetodoVerifica, "Verifiche", "Checks");
  ElencaCampiDato(v, CampiCorrelazioneTiranti(), CorrelazioneTiranti, "Tiranti", "Anchors");
  ElencaCampiDato(v, CampiTipoParatia(), Tipologia, "Paratia", "Wall");
  ElencaCampiDato(v, CampiSceltePrezzi(), Prezzi, "Prezzi tiranti", "Anchors prices");
  // Positions without a beam in use are skipped but still counted, so the label gives the place in
  // the table: with positions 0 and 2 in use the labels are 1 and 3.
  for (int b = 0; b < Lavoro.nCordoli; ++b)
    if (const CORDOLO* c = CordoloInUso(b)) {
      const std::string it = "Cordolo n° " + CampoNumero(std::size_t(b)), en = "Curb n° " + CampoNumero(std::size_t(b));
      ElencaCampiDato(v, CampiMaterialeCordolo(), *c, it, en);
      // Called on the beam in use at b and looking only at those before it, so of two beams in the
      // wrong order the later one carries the message.
      ElencaRegole(v, RegoleOrdineCordolo(b), it, en);
    }
  // The types are checked whether or not an anchor row uses them, as the loop runs over the whole
  // list of types.
  for (std::int32_t i = 0; i < TipiTiranti.Count(); ++i)
    ElencaCampiDato(v, CampiScelteTirante(), TipiTiranti[i], "Tipologia tirante n° " + CampoNumero(std::size_t(i)),
                    "Anchor type n° " + CampoNumero(std::size_t(i)));
  // Three checks share one pair of labels: the choices, the levels and lengths, and the meeting
  // with another row.
  for (std::int32_t i = 0; i < FileTiranti.Count(); ++i) {
    const std::string it = "Fila tiranti n° " + CampoNumero(std::size_t(i)),
                      en = "Anchor row n° " + CampoNumero(std::size_t(i));
    ElencaCampiDato(v, CampiScelteFilaTiranti(), FileTiranti[i], it, en);
    ElencaCampiDato(v, CampiQuoteFilaTiranti(), FileTiranti[i], it, en);
    // The row's index is passed and not the row, since the check compares it with the others in
    // the global list.
    ElencaRegole(v, RegoleFilaTiranti(i), it, en);
  }
  ElencaCampiDato(v, CampiOpzioniAnalisi(), OpzioniAnalisi, "Opzioni analisi", "Analysis options");
  ElencaCampiDato(v, CampiOpzioniAvanzate(), OpzioniAvanzate, "Opzioni avanzate", "Advanced options");
  // Without water in the job the water type is unused, so a bad value left there is not listed.
  if (Lavoro.falda) ElencaCampiDato(v, CampiTipoFalda(), Falda, "Falda", "Water");
  ElencaCampiDato(v, CampiOpzioniIdrauliche(), OpzioniIdrauliche, "Verifiche idrauliche", "Hydraulic checks");
  ElencaCampiDato(v, CampiOpzioniPortanza(), OpzioniPortanza, "Opzioni portanza", "Bearing capacity options");
  ElencaCampiDato(v, CampiOpzioniQuoteCarichi(), OpzioniQuoteCarichi, "Opzioni quote carichi", "Loads options");
  // The phases come after the elements they refer to have been checked, except the struts, which
  // follow; the counts used as limits are read from the lists and do not depend on this order.
  CampoElencaFasi(v);
  // The strut rows are held in a standard vector, hence the unsigned index here, unlike the signed
  // one of the lists above.
  for (std::size_t i = 0; i < FilePuntoni.size(); ++i) {
    const std::string it = "Fila puntoni n° " + CampoNumero(i), en = "Props row n° " + CampoNumero(i);
    ElencaCampiDato(v, CampiVincoloPuntoni(), FilePuntoni[i], it, en);
    ElencaRegole(v, RegolePuntone(i), it, en);
  }
  // One call for the whole wall, under the same label as the wall type's fields, since the rule
  // concerns the stretches together.
  ElencaRegole(v, RegoleTratti(), "Paratia", "Wall");
  // The two caption lists are separate globals with their own numbering, so the prefix must say
  // which list a number belongs to.
  CampoElencaDidascalie(v, DidascalieGrafica, "Didascalia grafica n° ", "Graphics caption n° ");
  CampoElencaDidascalie(v, DidascalieInput, "Didascalia input n° ", "Input caption n° ");
  ElencaCampiDato(v, CampiRelazione(), Relazione, "Opzioni relazione", "Report options");
  // Follows the number of entries the report holds, which is not compared here with the
  // combinations or phases of the job.
  for (std::int32_t k = 0; k < Relazione.Combinazioni.Count(); ++k)
    ElencaCampiDato(v, CampiPassoRelazione(), Relazione.Combinazioni[k],
                    "Opzioni relazione, combinazione/fase n° " + CampoNumero(std::size_t(k)),
                    "Report options, combination/phase n° " + CampoNumero(std::size_t(k)));
  ElencaCampiDato(v, CampiScaleDiagrammi(), ScaleDiagrammi, "Scala diagrammi", "Diagram scale");
  // The site's seismic parameters matter under the two NTC codes, the same test that
  // RegoleOperazioneFase uses for the vertical earthquake.
  if (OpzioniNtc()) ElencaCampiDato(v, CampiSito(), ParametriSito, "Sito", "Site");
  ElencaCampiDato(v, CampiOpzioniDisegno(), OpzioniDisegno, "Opzioni disegno", "Drawing options");
  ElencaCampiDato(v, CampiVistaArmature(), VistaArmature, "Vista armature", "Reinforcement view");
  ElencaCampiDato(v, CampiVistaRisultati(), VistaRisultati, "Opzioni diagrammi", "Diagram options");
  // Closes the walk with the font rows, which need the nested loop over four fonts and so cannot
  // be a single table call.
  CampoElencaFont(v);
}
