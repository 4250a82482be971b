#pragma once
// The safety factors of the seismic-filing questionnaire, one finder per
// failure mechanism, searched over the stored results. Each returns the
// smallest factor of its candidates, and nothing when it has none, whether
// the records it reads are absent or no step qualifies (the document then
// writes "N.D." and leaves the value out of the smallest factor): a factor
// made up where nothing was computed must never go on file.
//
// The steps read are, under an analysis by phases, every stored step with
// its own type; otherwise the calculation combinations that have a stored
// step; of those, the capacity lines take the design steps alone
// (IsPassoProgetto). A step whose own record is missing gives no candidate.

#include <cstdint>
#include <optional>

// The steps the export reads: under an analysis by phases every stored
// step, else the calculation combinations that have a stored step.
std::int32_t PassiEsportazione();

// Whether step i is a design step, the only kind the capacity lines and the
// piles' resistances read: any type but the service ones (4, 5, 6, 9).
// Under allowable stresses every step (type 0) is one, and so are HYD and
// UPL steps. False for an index that names no step.
bool IsPassoProgetto(std::int32_t i);

// Global stability: the critical circle of the design steps with a
// stability result (PassoConStabilita), as the report's table; by
// combinations the A2-M2 ones alone, the combination the line names.
std::optional<double> FSStabilitaGlobale();
// Rigid rotation: the overall overturning factor of the steps.
std::optional<double> FSRotazioneRigida();
// Vertical bearing of one wall element at the toe, steps whose toe is in
// compression.
std::optional<double> FSCaricoLimiteVerticale();
// Bond pull-out of the anchors in place and in tension.
std::optional<double> FSSfilamentoTiranti();
// Base heave and piping.
std::optional<double> FSSollevamentoFondo();
std::optional<double> FSSifonamento();
// The wall's sections below a stem wall (PrimoNodoSottoMuro; the stem is
// not filed): the smallest capacity factor a design step's checks found,
// as the report's critical rows print it: bending and shear factors of the
// limit-state checks, limit over stress where a design step is checked by
// stresses (allowable stresses; 100 for no stress). Nothing without the
// reinforcement checks, when no design step's check filled a record, or
// for a section whose stored checks stand for nothing (ParatiaSenzaVerifiche).
std::optional<double> FSCollassoParatia();
// Collapse of the anchors in tension (the smallest of their three
// resistances; nothing when an anchor's type leaves its checks standing for
// nothing, TipoTiranteSenzaVerifiche) and of the struts in compression
// (their buckling load).
std::optional<double> FSCollassoTiranti();
std::optional<double> FSCollassoPuntoni();
