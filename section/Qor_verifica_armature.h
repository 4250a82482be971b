#pragma once
// The structural checks of the wall's cross-section against the stored
// stress resultants: the driver `RunVerifiche` and, per wall type, the
// allowable-stress (or service-stress) checks of every node; the ultimate
// checks in bending (against the M-N domain of each reinforcement stretch, or
// the stored resistance of a steel section) and in shear (by the rule of the
// project's code edition); and the serviceability crack check of one node.
//
// The checks read the project's global records (wall type, materials, check
// method, reinforcement and its options) and the stored steps and stress
// resultants; they write the stored section-check and crack records of the
// nodes they check and the project's error list.
//
// Units: forces in kg, moments in kg·m, section sizes in cm, bar and stirrup
// diameters in mm, stresses in kg/cm²; N positive in compression. Stored
// resultants are per metre of wall and are scaled to one element here.

#include <cstdint>
#include <optional>

#include "model/Materiali.h"
#include "model/RisultatiPassi.h"
#include "section/Analisisezionesimplified.h"
#include "section/Analisisezionestatolimite.h"

// Safety factors are capped here; a factor that comes out 0 (no resistance,
// or no domain crossing) is raised to the floor so that ratios stay finite.
inline constexpr double kFsMassimo = 1000.0;
inline constexpr double kFsMinimo = 0.001;
inline constexpr int kPuntiMezzoDominio = 16;

// A section and its stirrups as the shear rules take them.
struct SEZIONE_TAGLIO {
  double b = 0, h = 0;   // width and full height, cm
  double c = 0;          // cover, cm: the effective depth is h - c
  double larghezza = 0;  // the width the strut balance uses, cm
  int bracci = 2;        // stirrup legs
  double phi = 0;        // stirrup diameter, mm
  double passo = 0;      // stirrup spacing, cm
};

// A shear resistance and its parts, kg.
struct RESISTENZA_TAGLIO {
  double VRd = 0;
  double Vcd = 0, Vwd = 0;    // old rules: concrete and stirrups
  double VRcd = 0, VRsd = 0;  // variable strut: struts and stirrups
  double cotTheta = 0;        // variable strut: the inclination taken
};

// The stresses a stress check found at a node, kg/cm²; ok when every limit
// holds. A section that cannot carry a nonzero action (no area, no section
// modulus, no stirrups) gets an infinite stress, never NaN.
struct TENSIONI_NODO {
  int ok = 0;
  double sigmaC = 0;   // concrete; ideal (von Mises) stress of steel
  double sigmaF = 0;   // the larger bar stress of a pile; N/A + M/W of steel
  double sigmaF2 = 0;  // N/A - M/W of steel
  double tau = 0;
};

// A pile for its allowable-stress check.
struct SEZIONE_PALO {
  double R = 0;               // cm
  double c = 0;               // cover to the stirrups, cm
  double diametroFerri = 0;   // mm
  double diametroStaffe = 0;  // mm
  double As = 0;              // all the bars, cm²
};

// A steel section: area (cm²), section modulus (cm³), shear factor.
struct SEZIONE_ACCIAIO {
  double A = 0, W = 0, k = 0;
};

// One run of the checks: building one clears the previous section-check
// errors (and the capping beams' too with `conCordoli` nonzero). It keeps
// only what a run shares: the stretch message is shown once per run.
class VerificaArmature {
 public:
  explicit VerificaArmature(int conCordoli);

  // The checks of one wall family over every stored step: kind-1 steps
  // (allowable or service stresses) node by node here, kind-2 steps by
  // CheckSLU. A failing step adds its error (step number from 1); the crack
  // check of the pile and RC walls adds 1150. A node outside every stretch is
  // skipped with its record cleared.
  // Piles (type 0): 1109, errors only with addErrors nonzero.
  void CheckPali(int addErrors);
  // Diaphragm strips (type 2) and T elements (type 4): 1111.
  void CheckSetto();
  // Micropiles (type 1) and steel walls (types 3 and 5): the reinforcement
  // becomes one stretch over the wall and the reinforcement-results switch is
  // 0 while they run, 1 when they end; with no stored stress resultants they
  // return at once, leaving it 0. By limit states without service steps one
  // ultimate check covers all steps. 1109 and 1111.
  void CheckMicropali();
  void CheckAcciaio();

  // Ultimate checks of the stored steps: every step for step -1, else only
  // that step; steps that are not to be checked are skipped. Fills the
  // bending and shear fields of each checked node's stored record (a node
  // without a stored record is left out). With addErrors nonzero a failure
  // adds one error (1109/1152 for pile and micropile walls, 1111/1153 for the
  // others); with 0, and more than one stored step, the envelope rows are
  // rebuilt. Returns true when some node failed.
  bool CheckSLU(int step, int addErrors);

  // The domains of one stretch: the ordinary one and, with `eccezionale`,
  // that of the exceptional combinations, by wall type (0 and 1 piles, 2
  // strip, 4 T); other types build nothing. The stretch's stored design
  // strength (`valoriVerifica`) receives the ordinary fcd.
  struct DOMINI_TRATTO {
    DOMINIO_NM ordinario;
    DOMINIO_NM eccezionale;
  };
  static DOMINI_TRATTO BuildDomini(int tratto, int count, bool eccezionale);
  // The design strength of the concrete (kg/cm², confinement included) that
  // the checks build stretch `tratto`'s ordinary domain with, from the
  // project as it stands; none where BuildDomini builds nothing (another
  // wall type, a section that cannot be built, a stretch outside the
  // record) or the strength is not a positive finite number. Writes
  // nothing into the model.
  static std::optional<double> FcdTratto(int tratto);

  // Safety factor of the action (N = b, M = a) against the closed domain:
  // the ray from the origin (modo 1: from (N, 0), moment at constant N)
  // through the action meets the outline at (Nu, Mu). Pure axial force and
  // pure bending (and modo 2, bending capacity alone) take the domain vertex
  // on the same side. An action within 0.01 of the origin gives 1000; a ray
  // that meets no edge gives 0.
  static double FattoreSicurezzaDominio(const PuntoNM* punti, int count, double a, double b,
                                        double* Mu, double* Nu, int modo);

  // Old rules (code editions 0 and 1): concrete part Vcd (none in tension)
  // plus stirrups Vwd, at most 0.3 fcd b d, with fcd, fctd and the stirrups'
  // fyd of `r`. A stirrup spacing that is not positive adds no stirrups; no
  // effective depth or width gives 0.
  static RESISTENZA_TAGLIO ResistenzaTaglioDM96(const SEZIONE_TAGLIO& s,
                                                const RESISTENZE_PROGETTO& r, int trazione);
  // Variable strut (editions 2 and 3): min(VRcd, VRsd) under the axial force
  // N (kg, compression positive) at the inclination cotTheta, or, with
  // `calcolata` (the variable-strut switch), the one the strut balance
  // gives. No stirrups (spacing, legs or diameter not positive) give VRsd 0.
  static RESISTENZA_TAGLIO ResistenzaTaglioNTC(const SEZIONE_TAGLIO& s, double N,
                                               const RESISTENZE_PROGETTO& r, double cotTheta,
                                               bool calcolata);
  // Shear resistance of a micropile tube or of a steel section from its
  // shear area; 0 for a generic wall, for other wall types and for a
  // section without shear factor.
  static double ResistenzaTaglioAcciaio();

  // Cracking state and crack width of node `node` of step `step`, a node of
  // reinforcement stretch `tratto`, under M (kg·m, per element, signed) and
  // N (kg, per element), with the stresses of `rec` already computed: stored
  // into the node's crack records. Nothing is written when the node is
  // skipped: actions below 1, another wall type, a stretch outside the
  // record, a section without concrete, or no crack records for the node.
  static void CheckFessurazione(int step, int node, int tratto, double M, double N,
                                const VERIFICA_SEZIONE& rec);

  // Allowable stresses of a circular pile under M (kg·m, by its size), N and
  // V (kg): below |M| and |N| of 0.1 only the mean shear counts; else the
  // bars smeared on their ring, n taken whole. sigmaF is the larger bar stress.
  static TENSIONI_NODO CheckTensioniPalo(const SEZIONE_PALO& s, double M, double N, double V,
                                         const LIMITI_TENSIONI& l);
  // Stirrup stresses for the shear stress tau: a pile of diameter D (cm) with
  // two legs, a section of width b (cm) with `bracci` legs; spacing in cm,
  // diameter in mm.
  static double TensioneStaffePalo(double D, double tau, double passo, double phi);
  static double TensioneStaffeSetto(double b, double tau, double passo, double phi, int bracci);
  // A steel section under M (kg·m), N and V (kg): N/A ± M/W, τ = k V / A and
  // the ideal stress of the larger of the two by size. ok when both normal
  // stresses and the ideal one are within sigmaLim and |τ| within tauLim.
  static TENSIONI_NODO CheckTensioniAcciaio(const SEZIONE_ACCIAIO& s, double M, double N,
                                            double V, double sigmaLim, double tauLim);

 private:
  // Stretch of the node at depth y, or -1 (shown once per run).
  int TrattoDelNodo(double y);
  template <class Nodo>
  void CicloPassi(std::int32_t codice, int addErrors, bool dallaParatia, Nodo verificaNodo);

  bool trattoSegnalato_ = false;
};

// Runs the checks of the wall type over every stored step, when the project
// holds reinforcement results: first the previous section-check errors go
// (the capping beams' stay), then the family's check, then the envelope rows
// are rebuilt when there are several steps, then every capping beam is
// checked (CheckCordoli), then the checks refused by their materials are
// listed (SegnalaMateriali). A wall, a beam or a stem of materials no window
// takes (MaterialiVerifiche.h) fails as one that cannot be built. Wall types
// past 5 check no section. Each run that found reinforcement results ends by
// announcing EventoRisultati::VerificheEseguite (model/OsservatoriRisultati.h).
void RunVerifiche();

// Joins the observers of the stored results (model/OsservatoriRisultati.h)
// with what must follow a reading before anything shows it: with
// reinforcement results read, every capping beam checked (CheckCordoli: the
// engine may leave a beam's check values out); when the reader had to make
// check records, or the project holds a section that cannot be built
// (ImpedimentoProgetto) or a check of materials no window takes
// (MaterialiRifiutati), the whole RunVerifiche instead (the beams among its
// checks). The program's install function calls it.
void InstallaVerificheLettura();

// a / b for a stress from an action a on a section property b (area,
// section modulus): a property that is not positive carries nothing, so the
// stress is 0 for no action and infinite otherwise, never NaN.
double Quoziente(double a, double b);

// Coefficient of the axial stress in the strut resistance: sigma and f in the
// same unit.
double CoeffAlfaC(double sigma, double f);
// cot θ that balances the struts and the stirrups, within [1, 2.5]. Sizes in
// cm (w, passo) and mm (phi), strengths in MPa, extra stirrup area in mm².
double CalcolaCotTheta(double w, double passo, double phi, double alfaC, double fcd, double fyd,
                       int bracci, double extra);
