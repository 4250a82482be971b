#pragma once
// Ultimate-limit-state sections and their M-N interaction domains.
//
// Each section kind answers one question: the resisting moment for an axial
// force, with a parabola-rectangle concrete (the T uses a stress block) and
// elastic-perfectly plastic steel. Not for stresses in service: see
// `AnalisiSezione` and the simplified elastic sections for those.
//
// Units: cm, cm², kg/cm², N in kg (compression positive), moments in kg·m.
// Sections are bent with their top edge compressed; A1 is the steel layer
// near the bottom face, A2 the one near the top face.

#include <cstdint>
#include <vector>

#include "model/ResistenzeProgetto.h"

// The width of diaphragm the checks take as one section: one metre, cm.
inline constexpr double kLarghezzaStriscia = 100.0;

// One point of an interaction domain.
struct PuntoNM {
  double N = 0;  // kg, compression positive
  double M = 0;  // kg·m
};

// The design strengths a section is built with, and the stirrups'
// confinement. Take fcd and fyd from the project's design values
// (`RESISTENZE_PROGETTO`) of the combination checked.
struct MATERIALI_DOMINIO {
  double fcd = 0;  // unconfined
  double fyd = 0;
  double rapportoConfinamento = 0;  // volumetric stirrup ratio; 0 unconfined
};

// A rectangle b x h with the layer A1 at c from the bottom face and A2 at c
// from the top face.
struct SEZIONE_RETTANGOLARE {
  double b = 0, h = 0;
  double A1 = 0, A2 = 0;
  double c = 0;
};

// A pile: numeroFerri bars of `diametro` mm on a ring, c (cm) the cover plus
// the stirrup. A micropile (tubo 1): a tube of `diametro` x `spessore` mm in
// a grout circle of diameter D, c from the circle's edge to the tube.
struct SEZIONE_CIRCOLARE {
  int tubo = 0;
  double D = 0;
  int numeroFerri = 0;
  double diametro = 0;
  double spessore = 0;
  double c = 0;
};

// A T: flange B x hf over a web b0, height H; A1 near the bottom face (the
// web's end), A2 near the top face (the flange), both at c from their face.
struct SEZIONE_T {
  double B = 0, H = 0, b0 = 0, hf = 0;
  double A1 = 0, A2 = 0;
  double c = 0;
};

// What a domain builder computed: the closed outline of 2·count points (the
// half with the section as built, then the mirrored half in reverse order
// with its moments negated) and the design strength used, confinement
// included. No points when nothing was built.
struct DOMINIO_NM {
  std::vector<PuntoNM> punti;
  double fcd = 0;
};

class AnalisiSezioneStatoLimite {
 public:
  virtual ~AnalisiSezioneStatoLimite() = default;

  // Resisting moment (kg·m) for the axial force N (kg); stores it and the
  // neutral-axis depth. An N the section cannot carry gives 0 with depth 0.
  virtual double GetMomentoResistente(double N);
  // count points of one half-domain, N from the tension (with the flag) or
  // zero to the compression limit. Nothing is written for count < 2.
  void GetDominio(PuntoNM* punti, int count, int conTrazione);

  double GetAsseNeutro() const { return x_; }
  double GetMomentoUltimo() const { return Mu_; }
  double GetFcd() const { return fcd_; }
  double GetNMax() const { return Ac_ * fcd_ / 1.25 + As_ * fyd_; }

  static constexpr int kMaxPassiPivot = 10000;

 protected:
  AnalisiSezioneStatoLimite(double A1, double A2, const MATERIALI_DOMINIO& m, double c);
  // K = 1 + ρ·fyd/fcd scales fcd and the strains of the concrete law.
  void ApplicaConfinamento(double rho);
  double TensioneAcciaio(double eps) const;
  // Force (kg) and moment about yG (kg·cm) of a steel area at a level above
  // the bottom face, for the plane through epsC at the top and epsS at depth d.
  void Acciaio(double area, double livello, double altezza, double epsC, double epsS, double d,
               double* F, double* M) const;
  // Parabola-rectangle integration for a shape described by its moments
  // I_k = ∫ u^k w(u) du between two levels u (measured up from yG).
  template <class Momenti>
  void ParabolaRettangolo(double uTop, double uBottom, double epsC, double kappa,
                          const Momenti& momenti, double* F, double* M) const;
  // Pivot search: the top fibre at εcu with the tension steel moving up from
  // -0.01, or the steel at -0.01 with the concrete moving down. risposta gives
  // the total force and moment for (epsC, epsS).
  template <class Risposta>
  double Ricerca(double N, double d, const Risposta& risposta);

  double Ac_ = 0, As_ = 0, yG_ = 0, Es_ = 0, A1_ = 0, A2_ = 0;
  double fcd_ = 0, fyd_ = 0, c_ = 0;
  double x_ = 0, Mu_ = 0;
  double epsC0_ = 0.002, epsCu_ = 0.0035, K_ = 1.0;
};

class AnalisiSezioneRettangolare : public AnalisiSezioneStatoLimite {
 public:
  AnalisiSezioneRettangolare(const SEZIONE_RETTANGOLARE& s, const MATERIALI_DOMINIO& m);
  double GetMomentoResistente(double N) override;
  // The base domain with the exact moments of an asymmetric section at the
  // two axial limits.
  void GetDominio(PuntoNM* punti, int count, int conTrazione);

 private:
  double b_ = 0, h_ = 0;
};

class AnalisiSezioneCircolare : public AnalisiSezioneStatoLimite {
 public:
  enum Modo { kPalo = 0, kTubo = 1 };
  // A micropile's tube takes no confinement.
  AnalisiSezioneCircolare(const SEZIONE_CIRCOLARE& s, const MATERIALI_DOMINIO& m);
  double GetMomentoResistente(double N) override;

 private:
  int modo_ = kPalo;
  std::vector<double> livelliFerri_;  // bar levels above the centre, cm
  double D_ = 0;
  int numeroFerri_ = 0;
  double diametroFerro_ = 0;
  double diametroTubo_ = 0, spessoreTubo_ = 0;
  double areaFerro_ = 0;
};

class AnalisiSezioneTSLU : public AnalisiSezioneStatoLimite {
 public:
  AnalisiSezioneTSLU(const SEZIONE_T& s, const MATERIALI_DOMINIO& m);
  double GetMomentoResistente(double N) override;
  // Turns the section upside down: the web goes to the compressed edge and
  // the two steel layers change places.
  void Ribalta();

 private:
  double B_ = 0, H_ = 0, b0_ = 0, hf_ = 0;
  int ribaltata_ = 0;
};

// Closed domains of 2·count points; nothing for count < 2. The rectangle's
// and the circle's halves start from pure tension, the T's from N = 0;
// flipFirst turns the T before the first half.
DOMINIO_NM BuildDominioRettangolare(const SEZIONE_RETTANGOLARE& s, const MATERIALI_DOMINIO& m,
                                    int count);
DOMINIO_NM BuildDominioCircolare(const SEZIONE_CIRCOLARE& s, const MATERIALI_DOMINIO& m, int count);
DOMINIO_NM BuildDominioT(const SEZIONE_T& s, const MATERIALI_DOMINIO& m, int count, int flipFirst);

// The wall's own section, read from the project: wall type, reinforcement
// and its options, the wall's design values for combination type `tipo`
// (-1 ordinary, 8 exceptional) and, with the confined-concrete law, the
// stirrups of the stretch. `tratto` is a reinforcement stretch; with -1 the
// first stretch's bars serve, without confinement. Nothing is built (no
// points) for another wall type, a wall whose section cannot be built
// (ImpedimentoParatia), a stretch outside the record's slots or count < 2;
// nothing is stored: the caller keeps the fcd where it wants it.
//
// Piles (type 0) take the stretch's face-1 bars on a ring, the cover plus the
// stirrup-diameter option; micropiles (type 1) the tube of the options in the
// borehole.
DOMINIO_NM BuildDominioPalo(int tratto, int count, std::int32_t tipo);
// A 100 cm strip of the diaphragm (type 2): face 2 at the bottom, face 1 at
// the top.
DOMINIO_NM BuildDominioSetto(int tratto, int count, std::int32_t tipo);
// One T element (type 4), the flange at the compressed edge first.
DOMINIO_NM BuildDominioSezioneT(int tratto, int count, std::int32_t tipo);
// The design strengths and confinement the project builders use for stretch
// `tratto` (-1: none) in a combination of type `tipo`.
MATERIALI_DOMINIO MaterialiDominioParatia(int tratto, std::int32_t tipo);
