#pragma once
// What every result chapter of the report shares, so that each chapter
// states only its own texts and columns:
//
//  - which stored steps a chapter writes (FiltroPassi, PerOgniPasso) and
//    which nodes of a per-section table (PerOgniNodo, the section stride);
//  - the number a step carries in tables and sub-headings (NumeroPasso);
//  - the checked-value cells, failing in style 19 (CellaVerifica);
//  - the critical step of a chapter's critical form (PassoCritico);
//  - table rows built of typed cells (RigaTabella) and the table opening
//    (ApriTabella), so no row can carry a cell too many or too few.
//
// Dimensional values go through FormatInUnit (the user's units and decimal
// separator); printf numbers (angles, ratios, safety factors) through
// FormatF with ".". Legends go through ScriviLegenda (Qorrel2_comune.h).
//
// Not for the data chapters: their tables list model items, not steps.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/Zu_unita.h"
#include "model/FattoreRichiesto.h"
#include "report/FormatoF.h"
#include "report/Qorrel2_comune.h"

class GeneratoreRelazione;
class RelazioneQOR;
class TABLE;

// ---- Steps

// Which stored steps a chapter writes, in index order:
//  Stretto  only the steps selected in cRelazione::Combinazioni;
//  Lasco    every step when fewer than two are stored, else the selected;
//  Nessuno  every stored step.
// A selection list shorter than the steps leaves the rest unselected.
enum class FiltroPassi { Stretto, Lasco, Nessuno };

// The stored steps that have their step record (NumeroPassiMemorizzati).
int NumeroPassiRelazione();
bool PassoInRelazione(int passo, FiltroPassi filtro);

// Calls f(passo) for each stored step that passes `filtro`, in index order.
template <class F>
void PerOgniPasso(FiltroPassi filtro, F&& f) {
  const int n = NumeroPassiRelazione();
  for (int passo = 0; passo < n; ++passo)
    if (PassoInRelazione(passo, filtro)) f(passo);
}

// The printed number of stored step `passo`: its number within the set of
// phases ((passo mod nFasi) + 1) when `fasi` is true and the project has
// phases, else passo + 1. A project without phases never divides by zero.
int NumeroPasso(int passo, bool fasi);
// The number in a table's index column: phases when the analysis options
// ask for an analysis by phases (IsAnalisiFasi).
int NumeroPassoTabella(int passo);
// The number in a step's sub-heading: phases when the stored results are
// phases (RISULTATI_ANALISI::TipoAnalisi). A changed analysis kind clears
// the results, so both agree whenever results exist.
int NumeroPassoTitolo(int passo);

// "la fase n° 4" or "le fasi n° 3, 4" (English "phase n° 4", "phases n° 3,
// 4"), as many as `passi`, in the numbers of the steps' sub-headings; with
// `nella` the Italian form after "in".
std::string NomePassi(bool inglese, const std::vector<int>& passi, bool nella);
// The stored steps that `esclude` takes and the report does not print
// (FiltroPassi::Stretto), in index order.
template <class F>
std::vector<int> PassiNonStampati(F&& esclude) {
  std::vector<int> passi;
  for (int passo = 0; passo < NumeroPassiRelazione(); ++passo)
    if (!PassoInRelazione(passo, FiltroPassi::Stretto) && esclude(passo)) passi.push_back(passo);
  return passi;
}
// A chapter whose rows cover only the printed steps names, in one bold
// line, the steps `falliti` it leaves out that fail, so that what it prints
// is never read as the verdict of the whole analysis. Nothing when none.
void AvvisoFallitiNonStampati(RelazioneQOR& r, const std::vector<int>& falliti);
// Whether some step the report prints (FiltroPassi::Stretto) is one that
// `riguarda` takes: a chapter whose rows belong only to such steps has a
// row to print.
template <class F>
bool PassoStampato(F&& riguarda) {
  for (int passo = 0; passo < NumeroPassiRelazione(); ++passo)
    if (PassoInRelazione(passo, FiltroPassi::Stretto) && riguarda(passo)) return true;
  return false;
}
// One bold line for each stored step of no kind (PassoSenzaTipo), which no
// check judges: "Combinazione n° 2 di tipo fuori dai limiti: verifiche non
// eseguite" ("Fase n° 2 ..." by phases), as the error list says it.
// Nothing when there is none.
void AvvisoCombinazioniSenzaTipo(RelazioneQOR& r);
// A chapter none of whose rows belongs to a printed step says so in one
// line, rather than printing headings and tables over nothing: "Nessuna
// fase stampata nella relazione contiene `it`." (English "No phase printed
// in the report holds `en`."), combinations by combinations; then the
// left-out steps `falliti` that fail, by AvvisoFallitiNonStampati.
void NessunPassoStampato(RelazioneQOR& r, std::string_view it, std::string_view en, const std::vector<int>& falliti);

// ---- Nodes

// Calls f(nodo) for nodo = primo, primo + passo, primo + 2 passo, ... while
// below `fine`: the first node is always written, the last only when it
// falls on the stride. Printed numbers are nodo + 1. A stride below 1 is
// taken as 1 (every node).
template <class F>
void PerOgniNodo(int primo, int fine, int passo, F&& f) {
  if (passo < 1) passo = 1;
  // The stride comes from the file and may be as large as an int holds: the
  // next node is taken only when it lies before the end, so no sum overflows.
  for (int nodo = primo; nodo < fine;) {
    f(nodo);
    if (std::int64_t(fine) - nodo <= passo) break;
    nodo += passo;
  }
}

// ---- Checked values

// A safety factor against its requirement: FattoreInsufficiente
// (model/FattoreRichiesto.h).
// A stress or crack width fails when strictly above its limit.
// A value or a limit that is not a number is one no check holds to: it fails.
inline bool OltreLimite(double valore, double limite) { return !(valore <= limite); }

// A checked value as the group "{" prefix " " value "}": the prefix of
// style 19 ("Verifiche non soddisfatte") when `fallisce`, a single blank
// otherwise. The number with three decimals and ".", "--" for one that is
// not a number.
std::string CellaVerifica(const GeneratoreRelazione& r, double valore, bool fallisce);
// The same around a text already formatted (a FormatInUnit value, "--").
std::string CellaVerifica(const GeneratoreRelazione& r, std::string_view testo, bool fallisce);

// A safety factor as FormatFattore writes it against `richiesto` (never a
// failing one rounded up to it), with the "." of the report's printf
// numbers whatever the user's separator.
std::string TestoFattore(double fs, double richiesto);

// What a cell shows for a value that cannot be computed (a zero area, a
// zero length): never "inf" or "nan".
inline constexpr std::string_view kNonCalcolabile = "--";

// A required factor as the report states it, to two decimals (three with
// `millesimi`), or "--" for one no check is judged against (RichiestoValido):
// the report never demands a factor its verdicts do not hold to.
inline std::string TestoRichiesto(double richiesto, bool millesimi = false) {
  if (!RichiestoValido(richiesto)) return std::string(kNonCalcolabile);
  return millesimi ? FormatF("%.3f", richiesto) : FormatF("%.2f", richiesto);
}

// A count as the report states it, or "--" for one no recount vouches for
// (TirantiContati and its kind): a file's stored count is no figure.
inline std::string TestoConteggio(std::optional<std::int32_t> n) {
  return n ? FormatF("%d", *n) : std::string(kNonCalcolabile);
}

// ---- Critical step

enum class Estremo { Minimo, Massimo };

struct PassoCriticoTrovato {
  int passo = 0;
  double valore = 0;  // the extreme
};

// Scans the steps that pass `filtro` in index order: the first step with a
// value starts the extreme, a later one replaces it only when strictly
// better (below for Minimo, above for Massimo), so the first step wins a
// tie. valore(passo) returns std::optional<double>: nullopt for a step that
// has nothing to compare (a missing record), which is skipped. Empty when
// no step has a value; any value a step has can be the answer. A value that
// is not a number is the worst (PiuCritico): the first such step wins.
template <class F>
std::optional<PassoCriticoTrovato> PassoCritico(FiltroPassi filtro, Estremo estremo, F&& valore) {
  std::optional<PassoCriticoTrovato> c;
  PerOgniPasso(filtro, [&](int passo) {
    const std::optional<double> v = valore(passo);
    if (!v) return;
    const bool meglio = !c || PiuCritico(*v, c->valore, estremo == Estremo::Minimo);
    if (meglio) c = PassoCriticoTrovato{passo, *v};
  });
  return c;
}

// ---- Table rows

// One row of a result table (header, units or body) built cell by cell; the
// text joins the cells with '#', the separator TABLE splits at. A cell that
// would be empty is one blank, as TABLE wants. Texts from the user must be
// escaped (TestoRtf) before they become a cell, so no '#' splits them.
class RigaTabella {
 public:
  RigaTabella() = default;

  // "%d"
  RigaTabella& Intero(std::int64_t n);
  // An RTF fragment as it is (a step type, "{\f1 s}{\sub am}", "--").
  RigaTabella& Testo(std::string_view testo);
  // One blank.
  RigaTabella& Vuota();
  // FormatInUnit(valore, tipo, decimali): the user's unit and separator.
  RigaTabella& Misura(double valore, TipoUnita tipo, int decimali);
  // The bracketed display unit of `tipo` (units rows).
  RigaTabella& Unita(TipoUnita tipo);
  // A printf number ("%.2f" for angles, "%.3f" for ratios), with ".".
  RigaTabella& Reale(FormatoF<double> formato, double valore);
  // A checked value (CellaVerifica).
  RigaTabella& Verifica(const GeneratoreRelazione& r, double valore, bool fallisce);
  RigaTabella& Verifica(const GeneratoreRelazione& r, std::string_view testo, bool fallisce);

  int Celle() const { return celle_; }
  const std::string& Testo() const { return testo_; }

 private:
  RigaTabella& Aggiungi(std::string_view cella);

  std::string testo_;
  int celle_ = 0;
};

// Opens a result table on `t`: one column per letter of `corpo` (the body
// alignments; the header and units rows are centred), the widths in mm
// (all columns share 170 mm when empty), the header (cells joined by '#',
// RTF allowed) and the units row.
void ApriTabella(TABLE& t, GeneratoreRelazione& r, std::string_view corpo, std::span<const int> larghezze,
                 std::string_view testata, const RigaTabella& unita);
inline void ApriTabella(TABLE& t, GeneratoreRelazione& r, std::string_view corpo,
                        std::initializer_list<int> larghezze, std::string_view testata, const RigaTabella& unita) {
  ApriTabella(t, r, corpo, std::span<const int>(larghezze.begin(), larghezze.size()), testata, unita);
}
// Writes a body row. A row whose cell count differs from the table's is a
// fault of the chapter: it is reported as a broken invariant and left out.
void ScriviRiga(TABLE& t, GeneratoreRelazione& r, const RigaTabella& riga);

// ---- Legends

// The lines of a legend with line `indice` left out when `togli`: for the
// lines a chapter writes only under a condition.
std::vector<RigaLegenda> RigheLegenda(std::span<const RigaLegenda> righe, bool togli, std::size_t indice);

// ---- Chapter headings

// A chapter heading of the index (level 1).
void TitoloCapitolo(RelazioneQOR& r, std::string_view it, std::string_view en);
// The summary report's plain bold title instead: "\par {\b title}\par ".
void TitoloSintesi(RelazioneQOR& r, std::string_view it, std::string_view en);
// `sintesi` 0 gives TitoloCapitolo, any other value TitoloSintesi.
void TitoloCapitolo(RelazioneQOR& r, int sintesi, std::string_view it, std::string_view en);
