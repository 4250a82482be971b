#pragma once
// Emptying the model and its results, each function with a fixed scope so
// that a caller discards exactly what a change invalidates: the whole project
// (before a new project and at exit), the model before a file is read, the
// analysis results when the model changes, the designed reinforcement alone,
// the stability results, and single collections.
//
// Every function works on the globals; calling any of them twice in a row is
// harmless (the second call finds empty lists and arrays).

#include <cstdint>

// The whole project: the model, the soils, the anchor and strut rows, the
// capping beams, the stem's bars, every result, the diagram envelopes and
// the DXF layer table. Returns 1.
int ClearLavoro(int flag = 0);
// The model's geometry, loads, conditions, combinations, phases, the
// captions of the two graphic windows and the page layout of drawings. Keeps the soils, the anchor rows, the
// strut rows, the capping beams and every option record. Returns 0.
int ClearModello(int flag = 0);
// The phase operations; `nOperazioniFase` becomes 0.
void ClearFasi();
// The anchor rows and their results.
void ClearTiranti();
// The results of every anchor row.
void FreeRisultatiTiranti();
// The strut rows, their results first when results are present; nothing at
// all when there are no rows.
void ClearPuntoni();
// The per-step results held by every strut row.
void FreeRisultatiPuntoni();
// When results are present or an analysis has run: the reinforcement
// checks, every analysis result and the error list (the stem's bars stay); then `risultati` becomes 0. In any
// case the results a file was opened without no longer hold
// (ScartaRisultatiNonLetti); ClearArmature drops them too, ClearLavoro
// forgets them.
void ClearAnalisi();
// Every analysis result, when results are present or an analysis has run.
// `risultati` is left alone (ClearAnalisi resets it).
void ClearRisultatiAnalisi();
// The check results of the designed reinforcement, the errors of the
// section and capping-beam checks included; the reinforcement view back to
// its defaults. The analysis results stay, and so do the stem's bars, which
// the user drew (FerriMuro).
void ClearArmature();
// The stability results: the critical circles, the grid of trial circles,
// their switch and the error entries of the critical circle.
void ClearStabilita();
// The piles' bearing records and the error entries of their verdict.
void ClearPortanza();
// 1 when some stored step is seismic, else 0 (also with no steps).
int HasPassiSismici();

// n zeroed section-check records into `slot` of `RisVerifiche`, replacing
// what the slot held unless it holds n records already (those stay). A slot
// outside the array or n below 0 does nothing.
void AllocVerificheSezione(std::int32_t slot, std::int32_t n);
// Sizes the check results for the stored steps before the checks run: one
// section-check slot per step with the step's own node count and, with more
// than one step, the two envelope slots over the model's nodes; and, when the
// code edition is not the allowable-stress one and the project has service
// checks, one pair of crack records per node of every step. Arrays already of
// their size keep their records, so the results reader calls it after
// reading: a file without crack records gets records marked not checked
// (kFessuraNonVerificata), one with them keeps them, but for the stem's
// (PrimoNodoSottoMuro), which no check computes: those are marked not
// checked too. True when some array was made afresh: its records are zeros
// that no check has filled.
bool AllocRisultatiVerifiche();
