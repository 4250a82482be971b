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

#include "model/Materiali.h"

// One point of an interaction domain.
struct PuntoNM {
  double N = 0;  // kg, compression positive
  double M = 0;  // kg·m
};

// Design factors of the combination checked and the stirrups' confinement.
// The caller takes them from the check method (1.0 for exceptional
// combinations) and from the reinforcement stretch.
struct FATTORI_DOMINIO {
  double alfaCC = 0.85;
  double fckSuRck = 0.83;
  double gammaC = 1.5;
  double gammaS = 1.15;
  double rapportoConfinamento = 0;  // volumetric stirrup ratio; 0 unconfined
};

// The factors of the check method for a combination of type `tipo` (-1 for
// none; the exceptional type gets 1.0 unless the stored steps are excavation
// phases) with the stirrups' confinement ratio rho.
FATTORI_DOMINIO FattoriDominio(const METODO_VERIFICA& metodo, std::int32_t tipo, double rho);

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
  AnalisiSezioneStatoLimite(double Es, double A1, double A2, double fcd, double fyd, double c);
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
  // fcd is read and receives the confined value.
  AnalisiSezioneRettangolare(double b, double h, double Es, double A1, double A2, double* fcd,
                             double fyd, double c, double rho);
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
  // Pile: numeroFerri bars of diametroFerro (mm) on a ring; a1, a2 extra
  // layers. Tube: a1 the tube's outer diameter and a2 its thickness (mm),
  // smeared over 60 elements; D is then the grout circle. c is the cover to
  // the bars' ring (cm, stirrup included).
  AnalisiSezioneCircolare(double D, double Es, int numeroFerri, double diametroFerro, double a1,
                          double a2, double* fcd, double fyd, double c, int modo, double rho);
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
  AnalisiSezioneTSLU(double B, double H, double b0, double hf, double Es, double A1, double A2,
                     double* fcd, double fyd, double c, double rho);
  double GetMomentoResistente(double N) override;
  // Turns the section upside down: the web goes to the compressed edge and
  // the two steel layers change places.
  void Ribalta();

 private:
  double B_ = 0, H_ = 0, b0_ = 0, hf_ = 0;
  int ribaltata_ = 0;
};

// Closed domains of 2·count points (count >= 2): the half with the section as
// built, then the mirrored half in reverse order with its moments negated.
// fcdFinale (may be null) receives the design strength used, confinement
// included. Return 1, or 0 when count < 2 or punti is null.
int BuildDominioRettangolare(double b, double h, double A1, double A2, double Rbk, double fyk,
                             int count, PuntoNM* punti, const FATTORI_DOMINIO& f, double c,
                             double* fcdFinale);
// Pile (tubo 0: numeroFerri bars of diametro mm, c the cover plus stirrup)
// or micropile (tubo 1: a tube of diametro and spessore mm in a borehole D,
// c from the borehole's edge to the tube).
int BuildDominioCircolare(int tubo, double D, int numeroFerri, double diametro, double spessore,
                          int count, PuntoNM* punti, const FATTORI_DOMINIO& f, double Rbk,
                          double fyk, double c, double* fcdFinale);
// T section, flange B x hf over a web b0, height H; the halves have no pure
// tension point. flipFirst turns the section before the first half.
int BuildDominioT(double B, double H, double b0, double hf, double A1, double A2, int count,
                  PuntoNM* punti, int flipFirst, const FATTORI_DOMINIO& f, double Rbk, double fyk,
                  double c, double* fcdFinale);

// The domain of the wall's own section, read from the project: wall type,
// materials (wall concrete, wall steel grade, the confined-concrete law),
// check method, reinforcement and its options. `tipo` is the combination type
// (-1 ordinary, 8 exceptional). `tratto` is a reinforcement stretch; with -1
// the first stretch's bars are used, without confinement, and nothing is
// stored. With a stretch, its design-strength field (`valoriVerifica`)
// receives the fcd used. Each returns 1, or 0 (nothing written) for another
// wall type, a stretch outside the record's slots, count < 2 or no points.
//
// Piles (type 0) take the stretch's face-1 bars on a ring, the cover plus the
// stirrup-diameter option; micropiles (type 1) the tube of the options in the
// borehole.
int BuildDominioPalo(int tratto, PuntoNM* punti, int count, std::int32_t tipo);
// A 100 cm strip of the diaphragm (type 2): face 2 at the bottom, face 1 at
// the top.
int BuildDominioSetto(int tratto, PuntoNM* punti, int count, std::int32_t tipo);
// One T element (type 4), the flange at the compressed edge first.
int BuildDominioSezioneT(int tratto, PuntoNM* punti, int count, std::int32_t tipo);
