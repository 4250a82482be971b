#pragma once
// What each kind of stored result read of the model, kept as data in one
// place. A stored result holds exactly as long as what it read is unchanged,
// whichever window, grid, mouse tool, import or undo changed the model:
// the main window compares the reads of every kind with those taken when
// the results were adopted (read from the file), after every change.
//
// The kinds the analysis engine alone makes (the analysis of the steps, the
// global stability, the piles' bearing records) go when what they read
// changed, and a dialog asks before its Accetta lets them go; the program's
// own checks of the wall run again when what they read changed. A factor
// that only judges a result (a required safety factor, the correlation
// factors applied when the bearing is shown) is no read: a new value judges
// the stored result again. The anchors' resistance and correlation factors
// are read: the engine stores the design resistances they make.
//
// The stem's stored checks keep their own, finer record (VerificheMuro).
//
// Not read by any stored result: the piles' factors of the kinds of pile the
// wall is not built with (the bearing reads those its execution switch
// chooses), descriptive texts, drawing, view and report
// settings, the water loads the input window draws, prices, captions, the
// base combinations (the calculation combinations are made from them only
// on "Genera"; an analysis by phases reads no calculation combination
// either), the phase operations, the phase profiles and the phase
// analysis' switches when the wall is analysed by combinations; by phases,
// a constraint, anchor row or strut row no phase operation names (the phase
// analysis puts in place only what its operations insert: such an item
// added, changed or deleted leaves the analysis, and its own stored record
// reads nothing computed, see SeguiRecordFile); the psi table (a catalogue a condition copies its factors
// from) and a condition's own ψ factors and group (the generator's), soils and anchor types nothing uses, names and colours; a
// capping beam no anchor row bears on, beyond its own stored record, which
// goes with it when it is deleted (a new beam has none: its design actions
// and bars are the engine's to make, so a beam added or inserted is read),
// and of a beam a row bears on all but the level it holds the row at; of the
// wall's section, struts and capping beams, what only the checks and the
// report read (section moduli, a micropile's resisting moment, design
// stresses, the capping beams' switch and widths, the reinforcement options
// of the capping beam and of the stem; the stem's and the capping beams'
// materials and every steel grade but the wall's, which the stability
// taken with the wall's shear resistance reads).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class GenereLetto : std::int32_t {
  Analisi,    // every step's results: engine
  Stabilita,  // the critical circles and their grid: engine
  Portanza,   // the piles' bearing records: engine
  Verifiche,  // the program's checks of the wall and the beams: run again
};
inline constexpr std::size_t kLettori = 4;

// What `lettore` reads of the model as it stands, as bytes: two equal
// readings mean no change reached it.
std::vector<std::uint8_t> LettureDi(GenereLetto lettore);

// What the stored results were adopted with; kept with the results, never
// written to the file (results arrive only with the file, so the model read
// with them is what they read).
struct BASE_LETTURE {
  bool adottata = false;
  std::array<std::vector<std::uint8_t>, kLettori> letture;
  // Each anchor row, strut row and constraint (GenereFila) as the analysis
  // takes it, in the order of the records stored for them: what each
  // record was made for.
  std::array<std::vector<std::vector<std::uint8_t>>, 3> file;
  // The required factors the engine's verdicts in the errors list were
  // written against (SoglieDi).
  std::array<std::vector<std::uint8_t>, 3> soglie;
};

// The items the analysis stores a record for, one per item in list order.
enum class GenereFila : std::int32_t { Tiranti, Puntoni, Vincoli };

// Whether the stored analysis reads a constraint, anchor row or strut row
// (`tipo` FASE_VINCOLO, FASE_TIRANTE or FASE_PUNTONE; `elemento` from 0):
// every one when the wall is analysed by combinations; by phases those some
// phase operation names (one named but never inserted is counted too, as
// the report lists it).
bool ElementoLettoDallAnalisi(std::int32_t tipo, std::int32_t elemento);

// The basis of the records of kind `g` follows its list, as the records
// themselves do (IndiciElenchi): an item inserted at p has no basis (its
// record holds nothing computed), one deleted takes its basis with it, two
// swapped swap theirs. Nothing without a basis.
void InserisciBaseFila(GenereFila g, int p);
void EliminaBaseFila(GenereFila g, int i);
void ScambiaBaseFile(GenereFila g, int i, int j);

// After a change that left the analysis whole (PerditaInCorso), the records
// stored per anchor row, strut row and constraint follow their items,
// whichever path changed the lists: an item keeps the record made for it
// (by its place where the list kept its length, else the first unclaimed
// record made for an item that reads the same); an item none was made for,
// one added or one changed since (which the analysis cannot have read),
// gets a record of nothing computed, which every table prints as "--" and
// the file keeps so. Whether any record changed.
bool SeguiRecordFile();

// Every anchor row, strut row and constraint in list order, as the results
// section lays out their records: what results kept as bytes, unread
// (RisultatiNonLetti), depend on beyond their reads.
std::vector<std::uint8_t> LettureFileTutte();

// The model as it stands is what the stored results read: after reading a
// project, after results were made in code, after a change was followed.
void AdottaLetture();
// `spostamento` moves items of the model with every stored record indexed
// by them and every reference to them (a capping beam nothing bears on,
// deleted with its record): each kind of the engine's stored results that
// read the model as it stood before reads it as it stands after, so
// nothing of theirs goes. A kind that a change made before had already
// reached still sees it. The program's checks, which list items by their
// numbers, run again over the items as they now stand.
void LettureSeguite(const std::function<void()>& spostamento);
// After AdottaLetture on opening: the program's own stored checks were made
// before a value they read was counted again, so the next follow
// (VerificheDaRifare) makes them again.
void VerificheLetteDaRifare();

// The engine writes into the errors list a verdict for each step whose
// stored circle, piping or heave factor falls short of the factor required
// (codes 1106, 1136, 1137). Those factors only judge: a new one keeps the
// stored results, and the verdicts of the code whose factor changed since
// the adoption are judged again from them by the report's own rule
// (StabilitaNonSoddisfatta, SifonamentoNonSoddisfatto,
// SollevamentoNonSoddisfatto), one entry a failing step, as the program's
// own checks write theirs (kind 1, context 0, the step's number from 1). The
// errors window is told. Nothing while results are kept unread, which the
// model cannot judge; the list as a file holds it stays until a factor
// changes.
void GiudicaVerdetti();

// What of the engine's stored results a change made since their adoption
// would take away. Nothing where no basis is known (it is then adopted).
struct PerditaLetture {
  bool analisi = false;
  bool stabilita = false;
  bool portanza = false;
  // The results the file holds and the project was opened without: they
  // go whole when anything of what they read changed.
  bool nonLette = false;
  // Where the analysis goes, what goes with it, for the question to name:
  // whether the analysis was read at all (or is only kept unread), the
  // wall's reinforcement (the file keeps it only with the results), the
  // reinforcement checks, the stability, the bearing, and results kept
  // unread beside those read.
  struct ConAnalisi {
    bool letta = false;
    bool armature = false;
    bool verifiche = false;
    bool stabilita = false;
    bool portanza = false;
    bool nonLette = false;
  } conAnalisi;
  bool Alcuna() const { return analisi || stabilita || portanza || nonLette; }
};
PerditaLetture PerditaInCorso();
// Whether the program's own checks read something that changed since.
bool VerificheDaRifare();

// The text naming what goes, for the question ("i risultati dell'analisi
// (con la stabilità globale)"), in the interface language; empty when
// nothing goes.
std::string DescriviPerdita(const PerditaLetture& perdita);
