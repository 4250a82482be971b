#pragma once
// The project a user sees when a new project starts: one soil, flat ground
// uphill, an excavation 3 m deep downhill, two stratigraphy surfaces, one
// stretch of generic section, one anchor type, one capping beam, one load
// condition and every option record at its default.

struct TIPOLOGIA_PARATIA;

// Fills the model with the new-project defaults and returns 1. It expects an
// empty model (after ClearLavoro, or at program start): the lists are
// appended to, so a second call without clearing appends a second soil,
// surface pair, stretch and anchor type. The check method is reset before
// anything is computed from it, so nothing carries over from the project
// open before.
int InitNuovoLavoro();

// A new project that owes nothing to the one before: ClearLavoro, every
// global of the project back to its start value (AzzeraProgetto; what is
// kept across projects stays), then InitNuovoLavoro. The new-project
// command, the data-file reader and the old text import start from here, so
// whatever a file does not hold takes the same value after any project.
// Returns 1.
int NuovoProgetto();

// The wall-type record a new project starts with, its piles not yet counted
// along the wall: the record's defaults, and T panels 100 cm wide and high
// with a 30 cm flange and web, ten of them.
TIPOLOGIA_PARATIA TipologiaNuovoProgetto();
