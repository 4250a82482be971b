#pragma once
// Whether a section can be built: one rule per section kind, each value
// within its own range but the values together describing a section that
// exists. The dialogs refuse by these rules, the txt import refuses a file
// that breaks one, the project reader has the checks run again on a project
// that breaks one, and the checks fail such a section with the rule's error
// instead of checking another section in its place.
//
// What the rules ask, lengths as the records hold them (cm, bar diameters
// in mm):
// - a pile: the ring of bar centres inside the stirrup inside the cover has
//   a radius, and the bars of each stretch fit on it side by side;
// - a micropile: its tube has a bore and fits in its hole;
// - piles and micropiles stand clear of each other: in a row, in
//   neighbouring rows and, staggered, in rows two apart (CheckInterassePali);
// - a diaphragm (a one-metre strip) or a T: every bar lies inside its face
//   at the cover (to the bar centres), the two bar layers do not overlap,
//   and the bars of a face fit side by side in the strip or across the T's
//   concrete at their level (the flange, or the web when the cover takes
//   them below the flange); a T's flange is thinner than the section is
//   high and its web no wider than the flange;
// - stirrups: their legs fit side by side in the strip or the T's web, and
//   each stirrup is clear of the next along the wall (pile, diaphragm, T);
// - a concrete capping beam: in both planes its bars lie inside it at the
//   wall's cover and do not overlap, the beams' cover leaves it a depth, the
//   bars of each side fit side by side along it, and in each plane the
//   stirrup legs fit across the width they cross;
// - a stem: both faces slope between 0° and 90°, its base has a width and
//   its plinth is at least as wide; its bars lie inside the concrete at the
//   stem's cover, its two layers of vertical bars do not overlap where it
//   is thinnest, and each bar's count (all but distribution bars and ties)
//   fits side by side in a metre of stem;
// - a concrete capping beam's bars: the corner bars lie at the cover, each
//   vertical side's bars fit between the horizontal sides' bar centres and
//   each horizontal side's, with the corners, between the vertical sides';
//   beams in use do not overlap along the wall (the head beam down from its
//   top, the others centred on their position, as drawn; touching is
//   allowed);
// - the fields each kind's checks and quantities read (CampiSezioni.h):
//   finite, and an area, modulus, inertia, size or count above zero: the
//   wall's section, a generic wall's stretches, a beam of either material
//   and its reinforcement, a row of struts;
// - steel elements given one by one: a row's elements no closer than their
//   width and, with two rows or more, the rows no closer than the elements'
//   height;
// - an anchor's tendon: it has steel (strands an area, rods a diameter); a
//   tube has a bore and fits in its hole; its bars (rods, or strands laid as
//   round bars of their area) fit side by side in the hole, packed as
//   tightly as equal circles can be (FascioBarre.h); its bond is expanded to
//   at least the hole;
// - a wall: what stands on its head (the stem with its plinth on piles or
//   micropiles, a head beam in use on any type) leaves it a length;
// - what stands on piles or micropiles caps their rows: the stem's plinth,
//   and a concrete head beam in use, at least as wide as the rows from the
//   first row's piles to the last's;
// - the stem's and the anchors' fields (CampiSezioni.h): finite, a size or
//   a count above zero, a stem or plinth no bigger than the windows' 100 m,
//   a bond expanded no more than ten times its hole; each stem bar in use a
//   diameter and a count, and every vertex in the concrete;
// - elements side by side in a row, as they are counted: struts no closer
//   than their width, anchors no closer than their holes;
// - an anchor row: it has a length, its bond is none or more and no longer
//   than the anchor;
// - the wall's reinforcement (CampiSezioni.h): each stretch in use of a
//   pile, diaphragm or T wall runs down the wall, its bar counts none or
//   more and its bars a diameter, its stirrup spacing none (no stirrups) or
//   more and its stirrups a diameter and legs; the options the wall's
//   section reads a cover and a lap of none or more and diameters, legs and
//   an imposed strut slope above zero; those of the concrete beams and the
//   stem likewise, with the stem's lap, shaped bars and hooks.
// The bars' fit is geometric: bars that touch fit; no clear spacing and no
// steel ratio is asked for, so a section that can be built is never refused.
// NaN in any value breaks the rule.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct ARMATURA_CORDOLO;
struct CORDOLO;
struct FERRO_MURO;
struct FILE_TIRANTI;
struct LunghezzeTirante;
struct MURO;
class cFilePuntoni;
class cTipoTirante;
struct cTrattoParatia;

// Why a section cannot be built.
struct Impedimento {
  // The error the checks list for it (U_messaggi); 0 when no check of the
  // program's own judges that section.
  std::int32_t errore = 0;
  std::string it;
  std::string en;

  // The message in the interface language.
  std::string Testo() const;
};

// The checks' error for a capping beam that cannot be built, shared with the
// beam checks that report it.
inline constexpr std::int32_t kErroreCordolo = 1107;
// A row of struts that cannot be built, listed by its number from 1: a code
// of the program's own, past those the analysis lists.
inline constexpr std::int32_t kErrorePuntone = 1162;

// The wall's own section by its type (piles, micropiles, diaphragm, T;
// steel and generic walls always), with the reinforcement stretches, or
// before any the options' bar and stirrup diameters. Errors: 1122 a pile
// or a micropile's hole, 1116 a tube without a bore, 1123 a diaphragm's or
// T's bars and stirrups, 1121 a T's outline, piles that overlap, a type
// no window offers or a steel section given neither per metre nor per
// element.
std::optional<Impedimento> ImpedimentoParatia();
// The same with the first `tratti` stretches of the reinforcement (0: the
// options' diameters), for a dialog that changes their count on closing.
std::optional<Impedimento> ImpedimentoParatiaTratti(int tratti);
// Elements in rows that overlap: piles or micropiles (CheckInterassePali,
// "Errore interasse"), steel elements given one by one (their width and
// height); or a wall whose elements' sizes mean nothing, a steel wall
// given neither per metre nor per element, or elements whose count no
// recount vouches for (the length in plan past its window). None for the
// other types. Error 1121. What the elements' count multiplies (concrete,
// drilling, steel) has no value for such a wall.
std::optional<Impedimento> ImpedimentoInterasse();
// Whether the wall type's own sizes mean something to its checks and
// quantities (CampiParatia: each a number, a size above zero, none past
// what can be built). What a section failing it measures (a pile's or a
// diaphragm's concrete, a trench's width, a steel section's area) has no
// value; its bars are not judged here.
bool MisureParatiaSignificative();
// Capping beam `c`'s section, number `numero` from 1 for the message: its
// sizes, its material (concrete or steel), a steel beam's area and modulus, a concrete beam's bars with its
// reinforcement record when it has one (without, the options' bar diameter
// of the beams). Error 1107.
std::optional<Impedimento> ImpedimentoCordolo(const CORDOLO& c, const ARMATURA_CORDOLO* armatura, int numero);
// Where beam `c` stands as beam `indice` (from 0) of the table: when it is
// one the wall has on it (present; the head beam on a type that takes one
// with its switch on), clear of every other such beam of the table (all of
// them for a `nuovo` beam, being added or inserted; the others for the
// table's own). The message is the beam window's, Italian in either
// language. Error 1107.
std::optional<Impedimento> ImpedimentoPosizioneCordolo(const CORDOLO& c, int indice, bool nuovo);
// What stands on piles or micropiles as the project has it: the head beam in
// use, when of concrete, and the stem's plinth, each at least as wide as the
// rows they cap. Error 1107 for the beam, 1121 for the plinth. A beam the
// rule takes has one width, its base, in the plan, the bill, the checks and
// the filing.
std::optional<Impedimento> ImpedimentoLarghezzeSuiPali();
// Beam `c` as beam `indice` of the table: its section, the head beam's piles'
// length under it (ImpedimentoLunghezzaElementi) and, in use, its width over
// the pile rows, then where it stands.
std::optional<Impedimento> ImpedimentoCordoloScritto(const CORDOLO& c, const ARMATURA_CORDOLO* armatura, int indice,
                                                     bool nuovo);
// Beam `indice` of the table as the project has it, with its stored
// reinforcement (ImpedimentoCordoloScritto); none for a beam the wall does
// not use (CordoloInUso).
std::optional<Impedimento> ImpedimentoCordoloInUso(int indice);
// The first beam in use that cannot be built.
std::optional<Impedimento> ImpedimentoCordoli();
// The stem on its plinth over the pile rows, with its bars (before any the
// options' bar diameter of the stem). Error 1121.
std::optional<Impedimento> ImpedimentoMuro(const MURO& m);
// Whether stem `m`'s sizes mean something (CampiMuro: finite, none below
// zero, none past what can be built) and its faces leave it an outline:
// what a drawing needs to lay it. The drawings lay a stem that fails as
// none, so no loop, count or coordinate reads a size no stem has.
bool MuroMisurabile(const MURO& m);
// An anchor type's tendon in its hole. Error 0: the anchors are checked
// by the analysis.
std::optional<Impedimento> ImpedimentoTendineTirante(const cTipoTirante& t);
// A bond expanded by `coefficiente` at least as wide as its hole: 1 or
// more. The soil dialog refuses a layer's expansion by it. Error 0.
std::optional<Impedimento> ImpedimentoEspansione(double coefficiente);
// An anchor type's bond at least as wide as its hole: an expansion of 1 or
// more (the type's own, which a bond along the layers takes where no soil
// answers). Error 0.
std::optional<Impedimento> ImpedimentoEspansioneTirante(const cTipoTirante& t);
// Stretch `t` of a generic wall, number `numero` from 1 for the message:
// the section its checks and quantities read. Error 1121.
std::optional<Impedimento> ImpedimentoTratto(const cTrattoParatia& t, int numero);
// Strut row `p`, number `numero` from 1 for the message: the section and
// sizes its check and the analysis read, and its struts no closer than
// their width. Error kErrorePuntone.
std::optional<Impedimento> ImpedimentoPuntone(const cFilePuntoni& p, int numero);
// The first strut row that cannot be built.
std::optional<Impedimento> ImpedimentoPuntoni();
// An anchor type: its tendon, then its expansion, then its fields. The txt
// import refuses a file by it; a stored type it refuses opens, is listed
// (kErroreTipoTirante), its rows' checks print "--" and the quantities
// print "--" for what it leaves without a value (Quantita.h).
std::optional<Impedimento> ImpedimentoTipoTirante(const cTipoTirante& t);
// Type `t` as type `indice` of the list (-1 for one being added), as the
// anchor-type dialog closes it: its own rule, then each row of that type
// but row `esclusa` (-1: none; the row a row dialog holds, which it judges
// itself) drilled with its holes (ImpedimentoFilaTiranti).
std::optional<Impedimento> ImpedimentoTipoTiranteScritto(const cTipoTirante& t, int indice, int esclusa);
// Beam `indice` (from 0) when the wall uses it, else null: within the
// table's count and present; none on a stem wall without anchor rows (its
// beams are neither stored with the results nor checked); the head beam
// (0) only on a wall type that takes one (TIPOLOGIA_PARATIA::HasCordolo)
// with "Cordolo in testa" on. An anchor row tied to beam 1 does not put it
// in use: a new row is tied to beam 1 on every wall, and the switch is what
// the data file says of the head beam. Every drawing, table, check, bill and
// filing line of a beam reads this.
const CORDOLO* CordoloInUso(int indice);
// How much of the wall's height (m) stands on its elements: the stem with
// its plinth; for a pile, micropile or diaphragm wall without a stem, its
// head beam `testa` (the first capping beam: the stored one, or the one a
// dialog holds; null for none) when the wall has a head beam in use, so
// that the elements stop under the beam the bill prices. 0 when nothing
// does, and for walls that take no head beam (T) or run up into it (steel,
// generic). NaN under a stem or plinth whose height lies outside its window.
double AltezzaInTesta(const CORDOLO* testa);
// Whether the stem's height lies within its window's range: only then is
// there a level that parts the stem's sections from the wall's.
bool AltezzaMuroNellaFinestra(const MURO& m);
// What stands on the head of a wall `altezza` m high leaves it a length:
// the stem with its plinth on piles or micropiles, or a head beam in use
// (`testa` as in AltezzaInTesta) on any type. Error 0: the checks judge
// sections, not lengths; the quantities print "--" for what the length
// makes.
std::optional<Impedimento> ImpedimentoLunghezzaElementi(const CORDOLO* testa, double altezza);
// The same at the wall's height.
std::optional<Impedimento> ImpedimentoLunghezzaElementi(const CORDOLO* testa);
// The same with the stored head beam.
std::optional<Impedimento> ImpedimentoLunghezzaElementi();
// The wall as a change of its type leaves it (CambioTipologia.h), before the
// analysis it clears, `altezza` m high (a switch to checking sets the height
// above ground plus the embedment): its section with the options' bars, what
// stands on its head, and the head beam the new type puts in use, a concrete
// one with the options' bars and over its pile rows.
std::optional<Impedimento> ImpedimentoTipologia(double altezza);
// An anchor row's lengths `l` (GetLunghezzeFila), number `numero` from 1
// for the message: a length above zero, a bond of none or more and no
// longer than the anchor (to the millimetre). Error 0.
std::optional<Impedimento> ImpedimentoLunghezzeTirante(const LunghezzeTirante& l, int numero);
// Row `f` as a dialog or the import holds it: its fields (CampiFilaTiranti),
// a type the list holds, its anchors no closer than their type's holes, and the lengths it is
// given for checking; a designed row takes its lengths from the results,
// so they are not judged here. Error 0: the listing gives the row its own
// (kErroreFilaTiranti).
std::optional<Impedimento> ImpedimentoFilaTiranti(const FILE_TIRANTI& f, int numero);
// Row k (from 0) as the project has it: ImpedimentoFilaTiranti, and the
// lengths its results give a designed row. None for no such row. What the
// listing, the quantities and the anchor checks read.
std::optional<Impedimento> ImpedimentoFilaTirantiInUso(int k);
// An anchor type of a kind and a calculation the program has: one of
// another (a damaged or edited file) has no tendon to price or check, is
// listed (kErroreTipoTirante) and priced and checked "--", and is told on
// opening and import (AvvisaFuoriLimiti), which take it as the file has it. Not part of
// ImpedimentoTipoTirante: the type window offers only the kinds there are.
std::optional<Impedimento> ImpedimentoGenereTirante(const cTipoTirante& t);
// An anchor type's stored steel area (cm2) as its tendon gives it
// (cTipoTirante::CalcolaArea), to a relative 1e-3: areas older releases
// stored with a rounder pi or in single precision stay the tendon's, an
// area one per cent off is not. A file can hold any other area, which the
// anchor type window never leaves (it computes the area from the tendon):
// such a type is listed (kErroreTipoTirante), told on opening, and its
// steel's checks print "--"; its area is kept as the file has it, the
// stored results read it. None for a type of no kind (ImpedimentoGenereTirante)
// or a tendon with no area (ImpedimentoTendineTirante). Not part of
// ImpedimentoTipoTirante, so the type window still closes on such a type
// and recomputes the area when a tendon's size or the kind changes.
std::optional<Impedimento> ImpedimentoAreaTirante(const cTipoTirante& t);
// Every anchor and strut row on the wall as it is now high, from its head
// down to its toe: the first that is not. What a change of the wall's
// height is refused by.
std::optional<Impedimento> ImpedimentoSupportiSullaParatia();
// The first rule the project breaks: the wall, its stem (when it has one),
// the beams in use, the anchor types, the strut rows, the elements' length,
// the anchor rows.
std::optional<Impedimento> ImpedimentoProgetto();
// Writing a section's values. Each kind's values reach the model through
// its one function, whoever writes them: `scrivi` writes the new values;
// when a field it changed lies outside its window's range (CampiSezioni.h:
// a value from the catalogue or an arrow is held to the window's limits),
// or the kind's rule refuses the section they leave, everything of that
// kind the rule reads is put back as it was and the refusal is returned.
// Nothing else is judged or restored. A window's bound fields are typed
// within their ranges and judged by the same rule when it closes. The
// project reader and the text import are none of them: a file keeps what
// it holds, ImpedimentoProgetto lists it, and AvvisaFuoriLimiti tells a
// value outside its range that the rules take.
//
// The wall's own section and its piles' plan (ImpedimentoParatia), and what
// stands on the piles (ImpedimentoLarghezzeSuiPali): the type's record, a
// generic wall's stretches, the reinforcement and its options.
std::optional<Impedimento> ScriviParatia(const std::function<void()>& scrivi);
// Capping beam `c` (the table's own or a window's copy) as beam `indice`
// of the table, `nuovo` when it is being added or inserted, with its
// reinforcement record when it has one (ImpedimentoCordoloScritto).
std::optional<Impedimento> ScriviCordolo(CORDOLO& c, ARMATURA_CORDOLO* armatura, int indice, bool nuovo,
                                         const std::function<void()>& scrivi);
// Strut row `p` (the table's own or a window's copy), number `numero` from 1
// (ImpedimentoPuntone).
std::optional<Impedimento> ScriviPuntone(cFilePuntoni& p, int numero, const std::function<void()>& scrivi);
// The stem on its plinth and its bars (ImpedimentoMuro): the stem's record,
// its bars and the options the rule reads of them; a wall without a stem
// takes anything.
std::optional<Impedimento> ScriviMuro(const std::function<void()>& scrivi);

// The stem bars (FerriMuro). Every write of them by a window, a tool, the
// mouse or the schedule's layout is one of these four, and each passes
// through one write that marks the stem's stored checks the change no
// longer fits (SeguiVerificheMuro): the records stay as stored, the sections
// whose bars changed read "not computed"; reinforcement results kept unread
// go (ScartaVerificheNonLette). Only the project reader, a whole-model
// snapshot put back (StatoModello) and a new project (ClearLavoro) write
// the bars otherwise: no clearing of the results touches them.
//
// Writes `ferro` over bar k (from 0) through the stem's rule (ScriviMuro).
// Nothing when it was written; the reason otherwise, the bar unchanged
// (also for k outside the bars).
std::optional<Impedimento> ScriviFerroMuro(int k, const FERRO_MURO& ferro);
// Appends `ferro`, the count following (AggiungiFerroMuro), through the
// stem's rule. Nothing when it was added; the reason otherwise, the bars
// unchanged.
std::optional<Impedimento> AggiungiFerroMuroCostruibile(const FERRO_MURO& ferro);
// Removes bar k, the count following (EliminaFerroMuro); k outside the bars
// does nothing; the bars held (TFerroTenuto) follow. Never refused: taking a
// bar away is how a stem that breaks its rule is mended.
void RimuoviFerroMuro(int k);
// The schedule's order and places of the bars (their place, their box, their
// order), which no check reads: `disponi` changes nothing else of them, and
// when it put the bars in another order gives in `da` the place each had
// (da[i] for bar i; left empty: none moved), so that the bars held follow.
void DisponiFerriMuro(const std::function<void(std::vector<FERRO_MURO>&, std::vector<std::size_t>& da)>& disponi);
// The schedule laid out again (DistintaFerriMuro), the bars held following.
void DisponiDistintaFerriMuro();

// The sections the reinforcement options lay: the wall, its stem and the
// beams in use as they stand, and as they stand once a change of the
// options has cleared the design (the wall's and the beams' bars, stirrups
// and legs, then the options'). The stem keeps the bars the user drew.
std::optional<Impedimento> ImpedimentoOpzioniArmature();
