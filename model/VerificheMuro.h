#pragma once
// The stem's stored checks and the model they belong to. The stem's section
// checks come only with the stored results (the engine computed them; no
// check of this program computes the stem), so an edit of what they read
// cannot run them again. What they read: the stem bars crossing the section,
// the stem's materials with its steel grade's row of the steel table, what
// of the materials record may be shared with the wall, the check method's
// material factors, the reinforcement options and the stem's service
// options. The required factor ("Coeff. di sicurezza della sezione") only
// judges them.
//
// The project keeps what the stored records were computed for (the basis).
// Where the model now differs from it the section reads "not computed" (NaN
// in every value: "--" in the report, "---" in the windows, no bar, no
// verdict, no error entry; its crack width reads as one no check wrote,
// RecordFessure); the stem's service options reach only the sections of the
// service steps, which alone read them; a new required factor judges the
// ratios again;
// the records themselves stay as stored and the data file writes them as
// they were, with the basis after the results while it differs from the
// model (Zu_filesrisultati), so a reopened project marks the same sections.
// Everything is derived from the basis and the model: bars edited back to
// what the checks were computed for mark nothing.
//
// Not for the wall's sections, which the checks compute again.

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/U_errori.h"
#include "model/Armatura.h"
#include "model/Datimuro.h"
#include "model/Materiali.h"
#include "model/OpzioniSLE.h"
#include "model/Verificasezione.h"

class ZuReader;
struct RISULTATO_FESSURE;
class ZuWriter;

// What the stem's stored checks were computed for.
struct BASE_VERIFICHE_MURO {
  std::vector<FERRO_MURO> ferri;
  MATERIALI materiali;
  TABELLA_ACCIAI acciai{};
  METODO_VERIFICA metodo;  // `coeffSezione`: the factor the stored ratios were judged by
  OPZIONI_ARMATURE opzioni;
  OPZIONI_SLE sle;  // the stem's

  // The model as it stands.
  static BASE_VERIFICHE_MURO DelModello();
  // Whether the two differ in anything every stem check reads but the bars:
  // materials, the stem's steel grade with its row of the table, material
  // factors, reinforcement options. The required factor, the wall-only
  // materials and options, the other steel grades and the stem's service
  // options (read by the service steps' records alone) are not compared.
  bool AltriDati(const BASE_VERIFICHE_MURO& altra) const;

  // Stored after the results: the bars with their count, then the records.
  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);

  friend bool operator==(const BASE_VERIFICHE_MURO&, const BASE_VERIFICHE_MURO&) = default;
};

// The stem's stored checks against the model. A member of the stored results
// (ArchivioVerifiche), emptied with the checks.
struct VERIFICHE_MURO {
  // What the records were computed for; none while nothing is known (results
  // made in code): the model is then taken as it stands.
  std::optional<BASE_VERIFICHE_MURO> base;
  // The file held a basis that could not be read (BaseVerificheMuroIgnota):
  // no model is known to fit the records, `base` is not compared.
  bool baseIgnota = false;
  // Per step, the stem's records as stored (its sections above
  // PrimoNodoSottoMuro), kept while the model's records differ from them;
  // empty otherwise.
  std::vector<std::vector<VERIFICA_SEZIONE>> memorizzate;
  // The stem's error entries (1141, 1151) as stored, kept likewise.
  std::vector<REC_ERRORE> errori;
  // Per step, per stem section, whether it reads "not computed"
  // (SezioneMuroSospesa) as SeguiVerificheMuro last found it; empty when
  // none does. The crack records' readers ask it per node and per paint.
  std::vector<std::vector<bool>> sospese;

  friend bool operator==(const VERIFICHE_MURO&, const VERIFICHE_MURO&) = default;
};

// Error codes of the stem's checks, which only the stored results bring.
inline constexpr std::int32_t kErroreSezioneMuro = 1141;
inline constexpr std::int32_t kErroreFessureMuro = 1151;
// Whether entry `e` of the error list is one of the stem's checks.
bool ErroreMuro(const REC_ERRORE& e);
// Whether the stem has stored checks: a stem wall with reinforcement results.
bool ConVerificheMuro();
// The stem's entries of the error list as the model holds them, in order.
std::vector<REC_ERRORE> ErroriMuroDelModello();

// Takes the model as it stands as what the stem's stored checks were
// computed for, unless a basis is known already: results just read without
// a stored basis, results made in code, the first write over them.
void AdottaVerificheMuro();
// Marks the stem's records after anything they read may have changed: each
// section whose bars, or every section when the other data, differ from the
// basis reads "not computed"; the others read as stored, their ratios and
// the stem's error entries judged by the required factor in force; the
// envelopes follow. Nothing while the stem cannot be built (its records then
// fail every check, RunVerifiche) or without stored stem checks. Cheap when
// the model is as the basis and nothing was ever marked.
void SeguiVerificheMuro();
// What the stem's stored checks were computed for cannot be known (the
// file's record of it was damaged): from now on every stem section reads
// "not computed", as when the other data differ, until the checks are
// emptied; the records stay as stored for the file, and the file says the
// basis is unknown. False, and nothing changes, without stored stem checks.
bool BaseVerificheMuroIgnota();
// Keeps the stem's records as stored before something else overwrites them
// in the model (the checks of a stem that cannot be built): the data file
// still writes them as they were.
void TieniVerificheMuro();

// Whether stem section `nodo` of step `passo` reads "not computed" because
// the model differs from what it was computed for.
bool SezioneMuroSospesa(std::int32_t passo, std::int32_t nodo);
// Whether the record of stem section `nodo` of step `passo` is one the
// program wrote "not computed" (every value not a number) when it last
// followed the model: cheap, for readers that meet such values.
bool SezioneMuroMarcata(std::int32_t passo, std::int32_t nodo);
// The crack record of section `nodo` of step `passo` as every reader takes
// it: at a stem section marked "not computed" a record no check wrote (no
// width, no verdict), the stored record staying as it is for the file; null
// where the step has no such record.
const RISULTATO_FESSURE* RecordFessure(std::int32_t passo, std::int32_t nodo);
// Whether any stem section does: the report says the stem's checks no
// longer hold for the bars drawn.
bool VerificheMuroSospese();
// The stem's records of step `passo` as the file keeps them, or null when the
// model's are those.
const std::vector<VERIFICA_SEZIONE>* VerificheMuroMemorizzate(std::size_t passo);
// Whether the basis must be stored with the results: it differs from the
// model in what the checks read, or it is unknown.
bool BaseMuroDaScrivere();

// Whether two sets of stem bars read the same to every section: their order
// and their places in the schedule aside.
bool StesseLettureFerri(const std::vector<FERRO_MURO>& a, const std::vector<FERRO_MURO>& b);

// Whether stem section at level y (cm; 0 at the stem's top, up positive)
// reads bar `f`: a bar drawn where it lies when y is within its height (its
// vertices in use, and for the vertical bars their anchorage vertices); the
// bars spread over the stem's face (distribution bars and ties, shapes 4, 5
// and 9) everywhere but on the plinth.
bool SezioneLeggeFerro(const FERRO_MURO& f, double y);
