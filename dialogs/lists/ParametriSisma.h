#pragma once
// What the seismic options dialog derives, without any window: the subsoil
// coefficient Cc and the period Tc of each limit state, the topographic
// amplification of a topography, ag in m/s2 from ag in percent of g, the
// site values an import brings, and whether two seismic records differ in
// more than the rounding of the ag conversions.

#include <cstdint>

#include "model/Sisma.h"

class cQuakeTaba;

// Cc and Tc of a limit state, stored in the record's spare fields.
inline double& CcSLU(OPZIONI_SISMA& s) { return s.riservatoSLU1; }
inline double& TcSLU(OPZIONI_SISMA& s) { return s.riservatoSLU2; }
inline double& CcSLE(OPZIONI_SISMA& s) { return s.riservatoSLE1; }
inline double& TcSLE(OPZIONI_SISMA& s) { return s.riservatoSLE2; }

// Cc of subsoil A to E for the reference period Tc* (s): A 1.0, B 1.10
// Tc*^-0.20, C 1.05 Tc*^-0.33, D 1.25 Tc*^-0.50, E 1.15 Tc*^-0.40; any other
// category 1.0.
double CoefficienteCc(std::int32_t sottosuolo, double tcStella);
// Cc and Tc = Cc Tc* of both limit states, from the subsoil and the Tc* values.
void AggiornaPeriodi(OPZIONI_SISMA& s);

// St of topography T1..T4 (0..3): 1.0, 1.2, 1.2, 1.4; 1.0 outside.
double StTopografia(std::int32_t topografia);

// ag in m/s2 from ag in percent of g, and back.
double AgMs(double percento);
double AgPercento(double ms);

// The import's copy: with a site position, ag, F0 and Tc* of SLU from the
// life-safety state and of SLE from the damage state, ag in percent of g and
// Ss of both states recomputed. Without a position nothing changes.
void ApplicaSito(const cQuakeTaba& sito, OPZIONI_SISMA& s);

// True when the records are equal, the four ag fields within 1e-9 relative
// (their conversion at opening and closing may move the last bit).
bool StessiParametriSisma(const OPZIONI_SISMA& a, const OPZIONI_SISMA& b);
