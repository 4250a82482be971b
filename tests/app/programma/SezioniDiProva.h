#pragma once
// The project's sections laid out as a builder would lay them, without the
// program's rules: each bar a circle, each stirrup a ring or a row of legs,
// placed in its concrete by the conventions the checks read the data with
// (a pile's cover reaches its stirrup, every other cover the bar centres; a
// capping beam's bars lie at the wall's cover; a stem's at the stem's), the
// bars of a face side by side across the width of concrete at their level.
// Whatever cannot be placed, or is no concrete at all, is named. The tests
// of the section fields judge the program's refusals by it. Also what a
// test reads of the checks and of the quantities' chapter.

#include <string>
#include <vector>

namespace sezioni_prova {

// The part of the project a fault lies in.
// Altezze: what a section takes from the wall's height leaves the piles none.
// Tirante: an anchor type; FilaTiranti: an anchor row.
enum class Parte { Paratia, Cordolo, Muro, Tirante, Puntone, Altezze, FilaTiranti };

struct Difetto {
  Parte parte;
  std::string testo;
  int cordolo = -1;         // the capping beam, for Parte::Cordolo
  bool quantita = true;     // a quantity reads what it lies in
};

// What cannot be built: the wall's own section (with the reinforcement's
// stretches, or before any the options' diameters and legs), the capping
// beams in use (a concrete head beam over its pile rows), the stem on its
// plinth over the pile rows and its bars, the anchor types, the anchor rows
// (their holes side by side, their lengths), the strut rows (their struts
// side by side). Lengths a section takes from the wall's height (the piles
// under a stem or a head beam) are counted too. Sizes past what any wall
// the program designs holds (a stem or plinth over 100 m, the tallest wall
// above ground the program takes; a bond expanded more than ten times) are
// none. Empty when all can be built.
std::vector<Difetto> Difetti();

// Whether some checked node of the wall's own section (with `muro`, of the
// stem) holds: an ultimate step by its bending and shear ratios, a stress
// step by its utilisation.
bool QualcheNodoVerificato(bool muro = false);

// The stirrup legs the wall's shear check took at node `nodo` of step
// `passo`, from its stirrup resistance, the stretch's stirrups, the depth
// and the step's design strength; none where the node has no stirrup
// resistance.
double BracciUsati(int passo, int nodo);

// The numbers of the quantities' chapter (plain text) that are negative,
// as the lines that print them.
std::vector<std::string> RigheNegative(const std::string& computo);
// The lines of the chapter that print "--".
std::vector<std::string> RigheSenzaValore(const std::string& computo);
// Where the chapter's steel by diameter does not sum to the steel of the
// element (or of the metre) printed above it: the two figures; empty when
// it sums, or the chapter has no breakdown.
std::string ScartoDiametri(const std::string& computo);

}  // namespace sezioni_prova
