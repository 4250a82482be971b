#pragma once
// The design values of the materials, derived in this one place from the
// materials (`MATERIALI`), the check method (`METODO_VERIFICA`) and the code
// edition: the section checks, the capping-beam and anchor checks and the
// report take fck, fcd, fctd, fyd and bar areas from here.
//
// Units: stresses in kg/cm², bar diameters in mm, areas in cm².

#include <cstdint>

// The design strengths of one concrete and one steel grade for one kind of
// step (the combination type picks γc and γs).
struct RESISTENZE_PROGETTO {
  double Rck = 0;     // cube strength
  double fck = 0;     // fattoreRck · Rck
  double fcd = 0;     // αcc · fck / γc
  double fctm = 0;    // mean tensile strength by the code edition's rule (ComputeFctm)
  double fctk = 0;    // 0.7 · fctm
  // 0.7 · 0.58 · Rck^(2/3) / γc whatever the edition: the tensile design
  // strength of the shear rules and of the crack analysis' default, not fctk / γc.
  double fctd = 0;
  double sigmaC = 0;  // allowable concrete stress, 60 + (Rck − 150) / 4
  double tauC0 = 0;   // allowable shear stress without stirrups, 4 + (Rck − 150) / 75
  double tauC1 = 0;   // upper allowable shear stress, 14 + (Rck − 150) / 35
  double fyk = 0;     // of the steel grade; 0 for a grade outside the table
  double fyd = 0;     // fyk / γs
  double sigmaS = 0;  // allowable stress of the steel grade
};

// fattoreRck · Rck: the cylinder strength of a concrete of cube strength Rck.
double Fck(double Rck);

// The values for a concrete of cube strength Rck and steel grade `acciaio`
// (an index of the project's table) in a step of combination type `tipo` (-1
// for none; the exceptional type takes γc = γs = 1 by the check method's
// rule). A material factor that is not positive gives a design strength of 0,
// so that a damaged method fails the checks instead of passing them.
RESISTENZE_PROGETTO CalcolaResistenze(double Rck, std::int32_t acciaio, std::int32_t tipo);
// Only the steel fields, for steel grade `acciaio` (anchors, steel beams).
RESISTENZE_PROGETTO ResistenzeAcciaio(std::int32_t acciaio, std::int32_t tipo);
// The wall: its concrete and its steel grade.
RESISTENZE_PROGETTO ResistenzeParatia(std::int32_t tipo);
// The capping beams and the stem: their concrete and their reinforcement grade.
RESISTENZE_PROGETTO ResistenzeCordoli(std::int32_t tipo);

// Area (cm²) of n bars (or stirrup legs) of diameter d (mm): n · π/4 · (d/10)².
double AreaFerri(double n, double d);
