#pragma once
// The one rule by which a safety factor is judged against the factor a check
// requires of it: the sections of the wall, the stem and the capping beams,
// the hydraulic checks, the global stability, the rigid body and the
// anchors, in the checks, the windows and the report alike.

#include <initializer_list>

// Whether `richiesto` can be required of a factor: a number, at least 1 (a
// rounding below it counts as 1), under a code edition the code window
// offers (EdizioneScelta: the edition chooses what each check requires). Below 1 a check would pass what does not
// stand; not a number, it would pass or fail by the comparison's accident.
bool RichiestoValido(double richiesto);

// The factor a check is judged against: `richiesto`, or +infinity for one
// RichiestoValido refuses, which no factor reaches (a ratio richiesto / fs
// then exceeds 1 for every finite fs).
double SogliaRichiesta(double richiesto);

// Whether `fs` falls short of `richiesto`: strictly below it (equal passes),
// not a number, or judged against a requirement RichiestoValido refuses.
bool FattoreInsufficiente(double fs, double richiesto = 1.0);

// A stored value that is not a number is one the results do not hold (a
// check not computed): a search for the governing value never passes over
// it, it prints "--" and it is judged failing, never passing.
//
// Whether `valore` takes the place of `tenuto` in a search for the least
// (Minimo) or greatest value: strictly beyond it, or not a number where
// `tenuto` is one. The first of equal values, and the first that is not a
// number, stays.
bool PiuCritico(double valore, double tenuto, bool minimo = true);
// The least of the values; not a number when any is not one, since a
// minimum that leaves a value out is not known.
double MinimoCalcolato(std::initializer_list<double> valori);
