#pragma once
// Insertions and deletions in the collections that other model items name by
// index: anchor rows (named by phase operations), capping beams (named by
// anchor rows, by a 1-based number), strut rows and constraints (phase
// operations), soils (stratigraphy surfaces), anchor types (anchor rows) and
// stratigraphy surfaces (the per-layer entries of the layered-water phase
// operations, by position).
// Each operation moves the references with the items, so every reference
// keeps naming the same item; a reference to a deleted item is the caller's
// to refuse or remove first (phase operations on a deleted element go with
// it, through RemoveFasiElemento). The entries of the error list that name
// an item by its number (the analysis' and the checks') are references
// too: they follow their item, and go with it.
//
// Indexes are 0-based. An index outside the collection, or a collection
// that is full, changes nothing and gives false.

#include <cstdint>

class cFilePuntoni;
class cSUPERFICIE;
struct CORDOLO;
struct FILE_TIRANTI;
struct VINCOLO;

// Anchor row `fila` before row p (p = count appends); among stored results
// it gets a record of nothing computed (no phase names it yet, so a phase
// analysis did not read it: SeguiRecordFile).
bool InserisciFilaTiranti(int p, const FILE_TIRANTI& fila);
// Row i with its phase operations and its stored record.
bool EliminaFilaTiranti(int i);
// Rows i and j change places, each with its phase operations and its stored
// results.
bool ScambiaFileTiranti(int i, int j);

// Beam `cordolo` at place p of the table (p = count appends; the first beam
// of an empty table is the top one); the top beam never gets one before it,
// and the table holds NUMERO_CORDOLI. Among stored beam records it gets an
// empty one: its design actions and bars are the engine's to make, so the
// stored analysis no longer covers the beams (LettureRisultati).
bool InserisciCordolo(int p, const CORDOLO& cordolo);
// Some anchor row bears on beam number `numero` (from 1).
bool CordoloUsato(std::int32_t numero);
// Beam i, which no anchor row bears on (not the top one, i > 0), with its
// stored record. Nothing else of the stored results read it, so what they
// read of the model is what they read before (LettureSeguite).
bool EliminaCordolo(int i);

// Strut row `fila` before row p, counted in `nPuntoni`.
bool InserisciFilaPuntoni(int p, const cFilePuntoni& fila);
// Row i with its phase operations.
bool EliminaFilaPuntoni(int i);

// Constraint `vincolo` before constraint p; among stored results it gets
// reactions of nothing computed.
bool InserisciVincolo(int p, const VINCOLO& vincolo);
// Constraint i with its phase operations and its stored reactions.
bool EliminaVincolo(int i);

// Soil i; the surfaces' soil indexes above it move down.
bool EliminaTerreno(int i);
// Anchor type i; the rows' type indexes above it move down.
bool EliminaTipoTirante(int i);

// Surface `superficie` before surface p (p = count appends). Each
// layered-water operation whose entries reach p gets a dry entry there, so
// every entry keeps the water of its own layer (one that stops short needs
// none: a layer without an entry is dry).
bool InserisciSuperficie(int p, const cSUPERFICIE& superficie);
// Surface i with its entry in each layered-water operation; the only
// surface stays (the ground needs a bottom).
bool EliminaSuperficie(int i);
