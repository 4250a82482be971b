#pragma once
// The stored results in the project data file: the blocks that follow the
// model when the project header says results are present. The loader reads
// the model first and then hands the rest of the file to ReadRisultatiFile;
// the saver appends WriteRisultatiFile's blocks after the model.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/Datimuro.h"

struct REC_LAVORO;
class ZuReader;
class ZuWriter;

// The process-wide file-reading switches of the options dialog, each 1 at
// program start and never stored: read the analysis results, open the
// graphics window after a load, read the reinforcement results.
extern std::int32_t OpzLetturaRisultati;
extern std::int32_t OpzLetturaGrafica;
extern std::int32_t OpzLetturaArmature;

// The program's run-only switches of the options dialog, never stored: show
// the analysis log, save the data when an analysis starts, draw the active
// and the passive thrust wedges.
struct OPZIONI_PROGRAMMA {
  std::int32_t memoAnalisi = 0;
  std::int32_t salvataggioAutomatico = 1;
  std::int32_t cuneiAttivi = 0;
  std::int32_t cuneiPassivi = 0;

  friend bool operator==(const OPZIONI_PROGRAMMA&, const OPZIONI_PROGRAMMA&) = default;
};
extern OPZIONI_PROGRAMMA OpzioniProgramma;

// What the user is told when the stored results cannot be read.
inline constexpr const char* kMsgLetturaRisultati = "Lettura risultati fallita.";

// Appends the result blocks in their current form. The counts come from the
// project header (`nNodi`, `nCordoli`, `nErrori`, which the saver has set to
// the error list's length) and from the results header; an array shorter
// than its count is completed with zeroed records, so the file always agrees
// with its headers. With bearing records the piles' factors follow, as the
// model holds them, unless `fattoriPali` is false (what a results section
// is compared by: those factors are no stored result).
void WriteRisultatiFile(ZuWriter& w, bool fattoriPali = true);

// Reads the result blocks of a file of date-version `versione` into fresh
// arrays and makes them the model's results. `risultatiArmature` of the
// project header must still hold the file's value: with `OpzLetturaArmature`
// off the reinforcement blocks are stepped over by their stored sizes and the
// switch is cleared here. Reinforcement results read get every check array
// the checks will fill (AllocRisultatiVerifiche). Then the reading is
// announced (EventoRisultati::RisultatiLetti, OsservatoriRisultati.h), with
// `verificheMancanti` when some check records had to be made (the crack
// records of service steps, which the engine does not store) or were read in
// an older, shorter form that lacks a computed value: the program's
// listeners check the capping beams and, for such records, run the section
// checks, so that what was never computed is never shown, printed or saved
// as zeros. Without listeners the records are kept as read.
//
// Every count is bounded by the bytes left and by the model's limits. On any
// failure nothing is kept: `risultati` and `nErrori` become 0, "Lettura
// risultati fallita." is shown, nothing is announced and false is returned;
// the model blocks read before are untouched. The optional tail after the
// errors (what the stem's checks were computed for) is the exception: when
// what follows the errors is no whole tail, the results are kept, the
// stem's checks read "not computed" for good (BaseVerificheMuroIgnota) and
// the user is told so. Unless the blocks, read with the hydraulic records
// the other way round, end exactly with the section: they were then stored
// under the other water switch (`Lavoro.falda`, which alone says whether
// those records are there, set by hand against its results), and that is a
// failure, as are bytes left over in that case. So is the tail of the
// piles' factors after that: read with bearing records, when whole and such
// as the code window holds (COEFF_PORTANZA::Validi, CORRELAZIONE_PALI::Valida),
// they become the model's; when not, the model keeps its own and the user is
// told; a file without it (any older one) leaves the model's.
//
// With `delModello` the results must also be of the model they are read
// with, as the engine gives them for it: every step with a section per node
// of the wall (`nNodi`); by combinations one step per calculation
// combination, of its type and seismic switch (fewer when the errors list says the
// analysis stopped early: 1101, 1102, 1104, 1126, 1146); by phases every
// phase for each set of factors in turn (step j is phase j mod `nFasi`, a
// whole number of sets unless stopped early) and each anchor row's in-place
// flag as the phases have the row. Results of another shape are a failure
// as above. Without it (the blocks alone) only the layout is judged.
bool ReadRisultatiFile(ZuReader& r, std::int32_t versione, bool delModello = false);

// Whether `sezione` holds whole result blocks of a file of date-version
// `versione`, a whole tail if any, no byte left over, for the model as it is now read with the
// result switches and the error count of `intestazione` (the project header
// the blocks are to be written with). Nothing of the model changes and
// nothing is shown.
// The stem's bars that a results section of date-version `versione` holds
// (blocks 8 and 9, as every release stores them), read without reading the
// results after them nor changing the model: for a file whose results are
// not read, or not whole. Nothing when the blocks up to them cannot be read.
std::optional<std::vector<FERRO_MURO>> FerriMuroNeiRisultati(std::span<const std::uint8_t> sezione,
                                                            std::int32_t versione);

bool RisultatiLeggibili(std::span<const std::uint8_t> sezione, std::int32_t versione, const REC_LAVORO& intestazione);

// The results section `sezione` kept unread, as a save writes it back with
// the project header `intestazione`: its blocks and stem's tail as kept,
// then, with bearing records, the piles' factors as the model now holds
// them, in place of those it held (a correlation factor changed since is no
// change of the results). Nothing when it does not read whole
// (RisultatiLeggibili).
std::optional<std::vector<std::uint8_t>> SezioneDaRiscrivere(std::span<const std::uint8_t> sezione,
                                                             std::int32_t versione, const REC_LAVORO& intestazione);

// The piles' factors of the results section `sezione` kept unread, taken as
// ReadRisultatiFile takes them: the bearing kept is what they describe.
void AdottaFattoriPaliNonLetti(std::span<const std::uint8_t> sezione, std::int32_t versione,
                               const REC_LAVORO& intestazione);
