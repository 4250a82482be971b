#pragma once
// Elastic stresses of cracked reinforced-concrete sections for the
// allowable-stress checks and the stress limits of service steps: concrete
// reacting only in compression, point bars homogenised with the modular ratio.
//
// `AnalisiSezioneSimplified` solves any outline bent about its horizontal
// axis; `TensioniSezioneCircolare` and `TensioniSezioneCircolareFlessione`
// give closed forms for a circle with its bars smeared on a ring. Not for
// crack widths (see `AnalisiSezione`) nor for ultimate states.
//
// Units: cm, cm², kg, kg/cm²; moments in kg·cm. Compression is positive for
// the concrete and for N.

#include <vector>

#include "foundation/Zu_types.h"

// A point bar of the simplified section.
struct FERRO_SEMPLIFICATO {
  double area = 0;  // cm²
  double x = 0, y = 0;
  double sigma = 0;  // compression positive
};

// The allowable stresses of a stress check and the modular ratio.
struct LIMITI_TENSIONI {
  double sigmaC = 0;  // concrete
  double sigmaS = 0;  // bars
  double tau = 0;     // shear
  double n = 15;
};

// The stresses a check found: the concrete's largest, the bottom and top
// bars' (tension positive), the shear; ok when every limit holds. `risolta`
// is 0 when no plane of stresses was found (a singular section, no steel
// for the tension): the stresses then are zeros that prove nothing.
struct TENSIONI_SEZIONE {
  int ok = 0;
  int risolta = 0;
  double sigmaC = 0;
  double sigmaSInf = 0, sigmaSSup = 0;
  double tau = 0;
};

class AnalisiSezioneSimplified {
 public:
  // Outline of n vertices (counter-clockwise, y up); zero vertices when
  // points is null.
  AnalisiSezioneSimplified(int n, const cPoint2D* points);
  // Rectangle (0, 0)-(b, h).
  AnalisiSezioneSimplified(double b, double h);
  // 16-gon of diameter D in (0, 0)-(D, D); b = h = the side of the square of
  // equal area.
  explicit AnalisiSezioneSimplified(double D);

  void SetDimensioni(double b, double h);
  void SetFerri(int count, const FERRO_SEMPLIFICATO* ferri, double copriferro,
                const double diametri[2]);
  // Area A2 at (b/2, c) and area A1 at (b/2, h - c).
  void SetFerriRettangolo(double A2, double A1, double copriferro, const double diametri[2]);
  void SetCoefficienteOmogeneizzazione(double n) { ns_ = n; }

  // Plane of stresses for M about the horizontal axis (compression on top for
  // M > 0) and N. Returns 1 on convergence; 0 on a singular reacting part,
  // divergence, a stalled or overlong iteration.
  int Risolvi(double M, double N);
  // Stresses of the bars from the current plane; the extremes when asked.
  void TensioniFerri(double* massimo = nullptr, double* minimo = nullptr);
  // Largest stress of the concrete over the reacting outline.
  double TensioneMassimaCalcestruzzo() const;

  // Stress checks against the limits (σc, σs, τ) with modular ratio n.
  // Rectangle: τ = V / (0.85 b (h - c)); σs of bar 0 (bottom) and bar 1 (top).
  TENSIONI_SEZIONE CheckTensioniRettangolo(double M, double N, double V, const LIMITI_TENSIONI& l);
  // Any outline, no shear (τ = 0); the bars checked are the lowest and the
  // highest bar of nonzero area.
  TENSIONI_SEZIONE CheckTensioniPoligono(double M, double N, const LIMITI_TENSIONI& l);

  double GetB() const { return b_; }
  double GetH() const { return h_; }
  cPoint2D GetBaricentro() const { return baricentro_; }
  const std::vector<FERRO_SEMPLIFICATO>& GetFerri() const { return ferri_; }

  static constexpr int kMaxIterazioni = 20;

 private:
  struct Proprieta {
    double A = 0, Sx = 0, Sy = 0, Ix2 = 0, Iy2 = 0, Ixy = 0;  // ∫1, ∫x, ∫y, ∫x², ∫y², ∫xy
  };

  void CalcolaProprieta();
  Proprieta ProprietaReagente() const;
  bool AggiornaParteReagente();
  bool InvertiRigidezza(const Proprieta& p);

  std::vector<cPoint2D> vertici_;
  cPoint2D baricentro_;
  double b_ = 0, h_ = 0, c_ = 0;
  double Kinv_[3][3] = {};
  // Working polygon about the centroid: vertex i at 2i, between-entry at 2i+1.
  std::vector<cPoint2D> lavoro_;
  std::vector<double> valori_;
  std::vector<int> reagenti_;
  double e0_ = 0, kx_ = 0, ky_ = 0;
  double ns_ = 15.0;
  std::vector<FERRO_SEMPLIFICATO> ferri_;
  double diametri_[2] = {0, 0};
};

// A circle of radius R (cm) with its bars, As (cm²) in all, smeared on a
// ring of radius r; n the modular ratio.
struct SEZIONE_ANELLO {
  double R = 0, r = 0, As = 0, n = 0;
};

// σc at the compressed edge, the tension of the farthest bars and the
// compression of the nearest ones, the neutral-axis depth x (cm), τ.
struct TENSIONI_CIRCOLARI {
  double sigmaC = 0;
  double sigmaSTrazione = 0, sigmaSCompressione = 0;
  double x = 0;
  double tau = 0;
};

// Pure bending: M in kg·cm, V in kg. Shear mode 0 is the elastic
// distribution, 1 the mean over the section, 2 over the bars.
TENSIONI_CIRCOLARI TensioniSezioneCircolareFlessione(const SEZIONE_ANELLO& s, double M, double V,
                                                     int modoTaglio);
// General case with N (eccentricity M / N). Without a neutral axis inside the
// section both bar outputs are compressions and x = 0. N = 0 is pure bending.
TENSIONI_CIRCOLARI TensioniSezioneCircolare(const SEZIONE_ANELLO& s, double M, double N, double V,
                                            int modoTaglio);
