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
// step. A step whose own record is missing gives no candidate.

#include <cstdint>
#include <optional>

// The steps the export reads: under an analysis by phases every stored
// step, else the calculation combinations that have a stored step.
std::int32_t PassiEsportazione();

// Global stability: the circle of set 0 of the A2-M2 steps.
std::optional<double> FSStabilitaGlobale();
// Rigid rotation: the overall overturning factor of every step.
std::optional<double> FSRotazioneRigida();
// Vertical bearing of one wall element at the toe, steps other than service
// whose toe is in compression.
std::optional<double> FSCaricoLimiteVerticale();
// Bond pull-out of the anchors in place and in tension.
std::optional<double> FSSfilamentoTiranti();
// Base heave and piping.
std::optional<double> FSSollevamentoFondo();
std::optional<double> FSSifonamento();
// The wall's sections: 1 over the largest utilisation ratio of the two
// check envelopes (100 when it is 0); needs the reinforcement checks.
std::optional<double> FSCollassoParatia();
// Collapse of the anchors in tension (the smallest of their three
// resistances) and of the struts in compression (their buckling load).
std::optional<double> FSCollassoTiranti();
std::optional<double> FSCollassoPuntoni();
