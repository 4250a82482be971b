#pragma once
// The structural checks of the wall's cross-section against the stored
// stress resultants: the ultimate checks in bending (against the M-N domain of
// each reinforcement stretch, or the stored resistance of a steel section)
// and in shear (by the rule of the project's code edition), and the
// serviceability crack check of one node.
//
// The checks read the project's global records (wall type, materials, check
// method, reinforcement and its options) and write only the records handed
// to them and the project's error list.
//
// Units: forces in kg, moments in kg·m, section sizes in cm, bar and stirrup
// diameters in mm, stresses in kg/cm²; N positive in compression. Stored
// resultants are per metre of wall and are scaled to one element here.

#include <cstdint>
#include <functional>
#include <span>

#include "section/Analisisezionefessurazione.h"
#include "section/Analisisezionestatolimite.h"
#include "section/Verificasezione.h"

struct PASSO_ANALISI;

// The stress resultants of one node in one step, per metre of wall.
struct SOLLECITAZIONE_NODO {
  double profondita = 0;  // m below the head of the wall
  double M = 0;
  double V = 0;
  double N = 0;
};

// One stored step as the ultimate check sees it: the step record (type, node
// count, first node below a stem wall), its nodes' resultants and the
// section-check records to fill, one per node.
struct PASSO_SLU {
  const PASSO_ANALISI* passo = nullptr;
  std::span<const SOLLECITAZIONE_NODO> nodi;
  std::span<VERIFICA_SEZIONE> verifiche;
  bool daVerificare = true;  // false for combinations that are never checked
};

// The cracking data and crack width of one node.
struct FESSURAZIONE_NODO {
  DATI_FESSURAZIONE dati;
  RISULTATO_FESSURE fessure;
};

// Safety factors are capped here; a factor that comes out 0 (no resistance,
// or no domain crossing) is raised to the floor so that ratios stay finite.
inline constexpr double kFsMassimo = 1000.0;
inline constexpr double kFsMinimo = 0.001;
inline constexpr int kPuntiMezzoDominio = 16;

// Stateless; building one clears the previous section-check errors (and the
// capping beams' too with `conCordoli` nonzero).
class VerificaArmature {
 public:
  explicit VerificaArmature(int conCordoli);

  // Ultimate checks of the steps in `passi`: every step for step -1, else
  // only passi[step]. Fills each checked node's bending and shear fields.
  // With addErrors nonzero one failure adds one error (1109/1152 for pile
  // and micropile walls, 1111/1153 for the others). `mrdTratto` gives a
  // generic wall's design moment resistance (kg·m) at a level (m, negative
  // down); empty means none. Returns true when some node failed.
  bool CheckSLU(std::span<PASSO_SLU> passi, int step, int addErrors,
                const std::function<double(double)>& mrdTratto = {});

  // The ordinary domain of a stretch (2·count points) and, with
  // `eccezionale`, the domain of the exceptional combinations, by wall type
  // (0 and 1 piles, 2 strip, 4 T); other types build nothing (false). The
  // stretch's stored design strength stays the ordinary one.
  static bool BuildDomini(int tratto, PuntoNM* ordinario, PuntoNM* speciale, int count,
                          bool eccezionale);

  // Safety factor of the action (N = b, M = a) against the closed domain:
  // the ray from the origin (modo 1: from (N, 0), moment at constant N)
  // through the action meets the outline at (Nu, Mu). Pure axial force and
  // pure bending (and modo 2, bending capacity alone) take the domain vertex
  // on the same side. An action within 0.01 of the origin gives 1000; a ray
  // that meets no edge gives 0.
  static double FattoreSicurezzaDominio(const PuntoNM* punti, int count, double a, double b,
                                        double* Mu, double* Nu, int modo);

  // Old rules (code editions 0 and 1): concrete part Vcd (none in tension)
  // plus stirrups Vwd, at most 0.3 fcd b d. A stirrup spacing that is not
  // positive adds no stirrups; no effective depth or width gives 0.
  static double ResistenzaTaglioDM96(int bracci, double phi, double passo, double b, double h,
                                     double c, double fywd, double fcd, double fctd, int trazione,
                                     double* Vcd, double* Vwd);
  // Variable strut (editions 2 and 3): min(VRcd, VRsd) with cot θ in/out,
  // recomputed with the variable-strut option. `larghezza` is the width the
  // strut balance uses. No stirrups (spacing, legs or diameter not positive)
  // give VRsd 0.
  static double ResistenzaTaglioNTC(double N, double passo, double phi, int bracci, double b,
                                    double h, double c, double fyd, double fcd, double larghezza,
                                    double* cotTheta, double* VRcd, double* VRsd);
  // Shear resistance of a micropile tube or of a steel section from its
  // shear area; 0 for a generic wall, for other wall types and for a
  // section without shear factor.
  static double ResistenzaTaglioAcciaio();

  // Cracking state and crack width of one node of a pile, strip or T wall
  // under M (kg·m, per element, signed) and N (kg, per element), with the
  // stresses of `rec` already computed. False, `out` untouched, when the
  // node is skipped: actions below 1, another wall type, a stretch outside
  // the record, or a section without concrete.
  static bool CheckFessurazione(int tratto, double M, double N, const VERIFICA_SEZIONE& rec,
                                FESSURAZIONE_NODO* out);
};

// Coefficient of the axial stress in the strut resistance: sigma and f in the
// same unit.
double CoeffAlfaC(double sigma, double f);
// cot θ that balances the struts and the stirrups, within [1, 2.5]. Sizes in
// cm (w, passo) and mm (phi), strengths in MPa, extra stirrup area in mm².
double CalcolaCotTheta(double w, double passo, double phi, double alfaC, double fcd, double fyd,
                       int bracci, double extra);
