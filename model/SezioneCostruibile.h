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
//   is thinnest, and each vertical bar's count fits side by side in a
//   metre of stem;
// - an anchor's tendon: it has steel (strands an area, rods a diameter); a
//   tube has a bore and fits in its hole; up to six rods fit side by side
//   round its axis, more are smaller together in section; strands are
//   smaller together in section than the hole; its bond is expanded to at
//   least the hole;
// - a pile or micropile wall: what stands on its elements (the stem with its
//   plinth, or a pile wall's head beam) leaves them a length;
// - an anchor row: its bond is no longer than the anchor.
// The bars' fit is geometric: bars that touch fit; no clear spacing and no
// steel ratio is asked for, so a section that can be built is never refused.
// NaN in any value breaks the rule.

#include <cstdint>
#include <optional>
#include <string>

struct ARMATURA_CORDOLO;
struct CORDOLO;
struct FILE_TIRANTI;
struct LunghezzeTirante;
struct MURO;
class cTipoTirante;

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

// The wall's own section by its type (piles, micropiles, diaphragm, T;
// steel and generic walls always), with the reinforcement stretches, or
// before any the options' bar and stirrup diameters. Errors: 1122 a pile
// or a micropile's hole, 1116 a tube without a bore, 1123 a diaphragm's or
// T's bars and stirrups, 1121 a T's outline.
std::optional<Impedimento> ImpedimentoParatia();
// The same with the first `tratti` stretches of the reinforcement (0: the
// options' diameters), for a dialog that changes their count on closing.
std::optional<Impedimento> ImpedimentoParatiaTratti(int tratti);
// Capping beam `c`, number `numero` from 1 for the message, with its
// reinforcement record when it has one (without, the options' bar
// diameter of the beams); a steel beam always. Error 1107.
std::optional<Impedimento> ImpedimentoCordolo(const CORDOLO& c, const ARMATURA_CORDOLO* armatura, int numero);
// Beam `indice` of the table as the project has it, with its stored
// reinforcement; none for a beam the wall does not use (out of the count,
// not present, the head beam of a wall without one).
std::optional<Impedimento> ImpedimentoCordoloInUso(int indice);
// The first beam in use that cannot be built.
std::optional<Impedimento> ImpedimentoCordoli();
// The stem on its plinth, with its bars (before any the options' bar
// diameter of the stem). Error 1121.
std::optional<Impedimento> ImpedimentoMuro(const MURO& m);
// An anchor type's tendon in its hole. Error 0: the anchors are checked
// by the analysis.
std::optional<Impedimento> ImpedimentoTendineTirante(const cTipoTirante& t);
// An anchor type's bond at least as wide as its hole: an expansion of 1 or
// more (the type's own, which a bond along the layers takes where no soil
// answers). Error 0.
std::optional<Impedimento> ImpedimentoEspansioneTirante(const cTipoTirante& t);
// An anchor type: its tendon, then its expansion. The anchor-type dialog
// refuses by it, the txt import refuses a file by it; a stored type it
// refuses opens, and the quantities print "--" for what it leaves
// without a value (Quantita.h).
std::optional<Impedimento> ImpedimentoTipoTirante(const cTipoTirante& t);
// How much of the wall's height (m) stands on its elements: the stem with
// its plinth; for a pile wall without a stem, its head beam `testa` (the
// first capping beam: the stored one, or the one a dialog holds; null for
// none) when the wall has a head beam in use. 0 when nothing does, and for
// walls whose elements are not measured by length (diaphragm, T, steel,
// generic).
double AltezzaInTesta(const CORDOLO* testa);
// The wall's elements keep a length under what stands on them, with `testa`
// as in AltezzaInTesta. Error 0: the checks judge sections, not lengths;
// the quantities print "--" for what the length makes.
std::optional<Impedimento> ImpedimentoLunghezzaElementi(const CORDOLO* testa);
// The same with the stored head beam.
std::optional<Impedimento> ImpedimentoLunghezzaElementi();
// The wall as a change of its type leaves it, before
// the analysis it clears: its section with the options' bars, its
// elements' length under what stands on them, and the head beam the new
// type puts in use, with the options' bars.
std::optional<Impedimento> ImpedimentoTipologia();
// An anchor row's lengths `l` (GetLunghezzeFila), number `numero` from 1
// for the message: its bond no longer than the anchor (to the millimetre).
// Error 0.
std::optional<Impedimento> ImpedimentoLunghezzeTirante(const LunghezzeTirante& l, int numero);
// The same for row `f` as a dialog or the import holds it: the lengths it
// is given for checking; a designed row takes its lengths from the results,
// so nothing of it is judged here.
std::optional<Impedimento> ImpedimentoFilaTiranti(const FILE_TIRANTI& f, int numero);
// The first rule the project breaks: the wall, its stem (when it has one),
// the beams in use, the anchor types, the elements' length, the anchor rows.
std::optional<Impedimento> ImpedimentoProgetto();
// The sections the reinforcement options lay: the wall, its stem and the
// beams in use as they stand, and as they stand once a change of the
// options has cleared the design (the wall's and the beams' bars, stirrups
// and legs, and the stem's bars, then the options').
std::optional<Impedimento> ImpedimentoOpzioniArmature();
