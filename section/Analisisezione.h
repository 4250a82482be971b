#pragma once
// The reinforced-concrete section engine of the crack check.
//
// `AnalisiSezione` is one concrete outline with its material plus longitudinal
// bars. For given actions it finds the elastic plane of strains, with concrete
// that may or may not carry tension and bars of modulus n·Ec; from it the
// cracking actions, the effective tension area and the crack width follow.
// It is not an ultimate-state tool: see `AnalisiSezioneStatoLimite` for that.
//
// Frame and units: the engine works in centroidal coordinates (the centroid
// of the first outline is the origin); callers pass and receive their own
// coordinates. Lengths in cm, bar diameters in mm, forces in kg, moments in
// kg·cm inside and kg·m at the interface, stresses in kg/cm². Strains,
// stresses and axial forces are positive in compression. The plane
// (a, b, c) gives ε = a·x + b·y + c.

#include <vector>

#include "foundation/U_poligono.h"
#include "foundation/Zu_types.h"
#include "section/Analisisezionebase.h"
#include "section/Analisisezionefessurazione.h"

// Elastic state of a section for given actions. All zero when the plane was
// not found (valido 0).
struct RISULTATO_ELASTICO {
  int valido = 0;
  // Two points of the line ε = 0, caller's frame, directed so that the most
  // compressed vertex lies on its left.
  cPoint2D asseNeutro[2];
  double sigmaSMin = 0;  // most tensile stress of the integrated bars; 0 without bars
  double sigmaCMin = 0;  // concrete stress at the least compressed vertex
};

class AnalisiSezione {
 public:
  // Rectangle (0, 0)-(b, h), cm. A null material gives a zero material.
  AnalisiSezione(double b, double h, const MATERIALE_SEZIONE* mat);
  // Circle of diameter D inscribed in (0, 0)-(D, D), as a 32-gon from angle 0.
  AnalisiSezione(double D, const MATERIALE_SEZIONE* mat);
  AnalisiSezione(const cPoligono& p, const MATERIALE_SEZIONE* mat);
  virtual ~AnalisiSezione() = default;
  AnalisiSezione(const AnalisiSezione&) = delete;
  AnalisiSezione& operator=(const AnalisiSezione&) = delete;

  // ---- model
  // n bars of diameter phi (mm) on a ring inside the outline's circle, kept
  // away from the edge by the cover c (cm, to the stirrup) and a stirrup of
  // phiStaffa (mm); the first bar on the positive x axis. Replaces every bar.
  // Returns 1 when bars were placed.
  int AddFerriCerchio(int n, double phi, double phiStaffa, double copriferro);
  // One bar set given in the caller's frame; replaces every bar. Nothing is
  // placed for n <= 0, a null array or an outline that is not concrete.
  void SetFerri(int n, const FERRO_SEZIONE* ferri);
  void SetFattoreTrazione(double t);
  int GetNumeroPoligoni() const { return static_cast<int>(poligoni_.size()); }
  // Copy of outline i in centroidal coordinates; empty past the last.
  cPoligono GetPoligono(int i) const;
  const LEGGE_MATERIALE* GetLegge(int i) const;
  const MATERIALE_SEZIONE* GetMateriale(int i) const;
  int GetNumeroFerri() const;
  const std::vector<cFerriSezione>& GetInsiemiFerri() const { return ferri_; }
  // First outline containing p (centroidal, boundary included); -1 when none.
  int TrovaPoligono(cPoint2D p) const;
  cPoint2D GetOrigine() const { return origine_; }
  cPoint3D GetPiano() const { return piano_; }
  // Saves every outline's tension switch and sets the concrete ones to valore;
  // RipristinaTrazione gives the saved switches back. Pairs do not nest.
  void SalvaTrazione(int valore);
  void RipristinaTrazione();

  // ---- integration of the current plane
  // Strain at a centroidal point; |ε| < 1e-12 is returned as 0.
  double Deformazione(cPoint2D p) const;
  // The part of polygon v (n vertices) where lo <= ε <= hi; epsMax receives
  // the largest vertex strain met by the first cut. The result lives in the
  // section's work space: it holds until the next cut.
  const std::vector<cPoint2D>& TagliaFascia(const cPoint2D* v, int n, double lo, double hi,
                                            double* epsMax) const;
  // (Sx, Sy, N) = (∫σx dA, ∫σy dA, ∫σ dA) of the concrete, kg·cm and kg.
  virtual cPoint3D ComputeSollecitazioni();
  // The same for one bar set; stores every integrated bar's stress. A set that
  // lies in no outline has no material and contributes nothing.
  cPoint3D SollecitazioniFerri(cFerriSezione& s);
  cPoint3D SollecitazioniArmature();
  // Concrete plus bars; assembles and inverts the tangent when asked.
  cPoint3D SollecitazioniTotali();

  // ---- plane for given actions
  // Actions (Mx, My, N): kg·m and kg. Mx balances ∫σx dA, My balances ∫σy dA.
  RISULTATO_ELASTICO StatoElastico(cPoint3D azioni);
  // Newton iteration on the plane for forces F (kg·cm, kg·cm, kg); iterazioni
  // receives the iterations used (the cap on failure). True on convergence.
  bool RisolviPiano(cPoint3D F, int* iterazioni);
  // Neutral axis of the first outline, caller's frame; false when unset.
  bool AsseNeutro(cPoint2D asse[2]) const;
  void EstremiTensioni(RISULTATO_ELASTICO& r);

  // ---- cracking (see Analisisezionefessurazione)
  // Cracking data for the actions (Mx, My, N) in kg·m and kg. regola 0: half
  // depth and 7.5 diameters; other: a third of the depth and 2.5 times the bar
  // zone. The cracking actions are the actions scaled along their own path
  // (N included) until the uncracked section reaches the cracking stress
  // sigmaT (kg/cm², or -1 for the first outline's fctd); the uncracked state
  // being linear, this needs no search and `itera` changes nothing. A section
  // that stays compressed along the path gives the all-zero record.
  DATI_FESSURAZIONE AnalisiFessurazione(cPoint3D azioni, int regola, int itera, double sigmaT);
  // Geometric fields of d from the neutral axis (caller's frame) of the
  // current cracked state.
  void AreaEfficace(DATI_FESSURAZIONE& d, int regola, const cPoint2D asse[2]);
  // Crack width for the bars' tensile stress sigmaS (kg/cm²) under the acting
  // forces; v >= 0 bending, v < 0 tension; metodo 0, 1 or 2; aderenza 0 for
  // smooth bars. Uses Es, Ec and fctm of the first outline.
  RISULTATO_FESSURE AperturaFessure(double sigmaS, double v, const DATI_FESSURAZIONE& d,
                                    cPoint3D azioni, int metodo, int aderenza) const;

  static constexpr int kMaxIterazioni = 1500;

 private:
  struct Estremi {
    double epsMax = -1e20;
    double epsMin = 1e20;
    int poligonoMax = -1;
  };

  void Costruisci(const cPoligono& p, const MATERIALE_SEZIONE* mat);
  void AddPoligono(const cPoligonoSezione& p);
  void Inizializza();
  static void CalcolaLegge(cPoligonoSezione& p);
  void PiazzaFerri(cFerriSezione s, bool trasla);
  void AccumulaRigidezza(double k, double kx, double ky, double kxx, double kyy, double kxy);
  void InvertiRigidezza();
  cPoint3D PassoNewton(cPoint3D r, double* energia) const;
  Estremi EstremiDeformazioni();

  // Cracking helpers (Analisisezionefessurazione.cpp).
  struct FerriTesiSomme {
    cPoint2D momento;  // Σ(A·x, A·y)
    double area = 0;
    double diametri = 0;  // Σ diameter, cm
    int numero = 0;
  };
  FerriTesiSomme FerriTesi(const cPoint2D* retta) const;
  bool PuntoMinimaDeformazione(cPoint2D* p, int* poligono) const;
  double AltezzaSezione(const cPoint2D asse[2]) const;
  double AreaOltreRetta(const cPoint2D retta[2]) const;
  double DistanzaFerroVicino(const cFerriSezione& s, int i) const;

  // Work space of the integration and of the axis, kept so that the Newton
  // loop allocates nothing once it has grown. It carries nothing from one
  // call to the next.
  struct SpazioLavoro {
    std::vector<cPoint2D> primoTaglio, fascia;  // TagliaFascia's two cuts
    std::vector<cPoint2D> punti;                // AsseNeutro's crossings
  };

  cPoint3D piano_;
  int rigidezzaMancante_ = 1;
  int assemblaRigidezza_ = 0;
  double K_[3][3] = {};
  cPoint2D origine_;
  std::vector<cPoligonoSezione> poligoni_;
  std::vector<cFerriSezione> ferri_;
  std::vector<int> trazioniSalvate_;
  mutable SpazioLavoro spazio_;
};

// The stresses of a steel tube: normal σ, shear τ and ideal σid (kg/cm²);
// ok when σ <= f, |τ| <= 0.577·f and σid <= f.
struct TENSIONI_TUBO {
  int ok = 0;
  double sigma = 0, tau = 0, sigmaId = 0;
};

// Elastic check of a thin steel tube (micropile) under M (kg·m), N and V (kg).
// D outer diameter and t wall thickness in cm, f the limit stress (kg/cm²).
// A tube that is no tube (t <= 0, or t at half of D or more, which leaves no
// bore) gives infinite stresses and fails.
TENSIONI_TUBO VerificaTuboAcciaio(double D, double t, double M, double N, double V, double f);
