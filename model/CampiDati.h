#pragma once
// The fields of the ground and of what acts on the wall, with the range the
// windows that edit them declare: the soils (and the rules the soil window
// refuses by on accepting), the water, the loads on the wall and on the
// ground profile, the load conditions' psi factors and group, the psi
// table, the combinations' coefficients, kinds and terms, the seismic
// data, the constraints, the wall's length and heights, the ground profiles, the
// layers, the anchor types' interaction with them, the materials, the
// steel grades and the serviceability limits. The analysis
// reads them as they are; a value outside its window's range or a soil its
// window would refuse is told on opening and import (ValoriFuoriLimiti),
// and kept, with the results stored with it.
//
// Units as the records hold them: unit weights kg/m3, angles degrees,
// cohesions and stresses kg/cm2, depths and coordinates m, forces kg,
// distributed loads kg/m2.

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "model/CampiSezioni.h"
#include "model/Superficie.h"

struct CARICO;
struct DIMENSIONI_PARATIA;
struct MATERIALI;
struct TIPO_ACCIAIO;
struct VINCOLO;
struct CONDIZIONE;
struct TERMINE_COMBINAZIONE;
class cCOMBINAZIONE;
struct FALDA;
struct OPZIONI_SISMA;
struct OPZIONI_SLE;
struct TERRENOBASE;
struct cPoint2D;
struct cPoint3D;
class cTipoTirante;

namespace limiti {
// A soil.
inline constexpr Intervallo kPesoVolume{0, 100000};  // kg/m3
inline constexpr Intervallo kPesoVolumeSaturo{1000, 100000};
inline constexpr Intervallo kAngoloTerreno{0, 100};  // degrees, all three sets
inline constexpr Intervallo kCoesione{0, 100};       // kg/cm2, cohesion and adhesion
// The bulb's shear stress and the limit pressure: the widest of the soil
// window (fs 0 to 100) and the bond calculator (0 to 999999).
inline constexpr Intervallo kTensioneBulbo{0, 999999};
inline constexpr Intervallo kPressioneLimite{0, 999999};
inline constexpr Intervallo kEspansioneBulbo{0, 100};
// The water, its depths below the wall's head (m).
inline constexpr Intervallo kFaldaMonte{-10, 100};
inline constexpr Intervallo kFaldaValle{0, 100};
// A load on the wall: its intensities either way.
inline constexpr Intervallo kForzaParatia{-999999, 999999};  // kg, kg m, kg/m2
// A load on the ground profile: abscissas either side of the wall, forces
// down (the horizontal either way).
inline constexpr Intervallo kAscissaProfilo{-100, 100};  // m
inline constexpr Intervallo kForzaProfilo{0, 99999999};
inline constexpr Intervallo kForzaOrizzontaleProfilo{-99999999, 99999999};
// Combination factors: psi, a combination's coefficients, a condition's group.
inline constexpr Intervallo kPsi{0, 100};
inline constexpr Intervallo kCoeffCombinazione{0, 100};
inline constexpr Intervallo kGruppo{0, 1000};
// The seismic data: the 1996 intensity (%), the spectrum's parameters of
// each limit state (ag in m/s2), St and Ss at least 1, the reductions and
// kv/kh at most 1, Us in m.
inline constexpr Intervallo kIntensitaDM{0, 100};
// The seismic window's choices: the thrusts the earthquake acts on, the
// increase's form, subsoil A to E, topography T1 to T4.
inline constexpr Intervallo kInfluenzaSisma{0, 1};
inline constexpr Intervallo kFormaIncremento{0, 1};
inline constexpr Intervallo kSottosuolo{0, 4};
inline constexpr Intervallo kTopografia{0, 3};
inline constexpr Intervallo kSpettro{0, 100};
// ag as a percentage of g, as the file keeps it: 0 to 100 m/s2.
inline constexpr Intervallo kAgPercento{0, 100 / 9.81 * 100};
inline constexpr Intervallo kAmplificazione{1, 100};
inline constexpr Intervallo kRiduzione{0, 1};
// The tolerated displacement Us (m): 0 when none was given.
inline constexpr Intervallo kSpostamentoTollerato = kRiduzione;
// Whether a constraint holds a motion: free (0) or held (1).
inline constexpr Intervallo kVincolato{0, 1};
// A constraint's stiffnesses (kg/cm, kg m per degree).
inline constexpr Intervallo kRigidezzaVincolo{0, 999999999};
// The wall's length in plan (m).
inline constexpr Intervallo kLunghezzaParatia{0.1, 1000};
// The materials window (each concrete: unit weight, Rck, E, the
// homogenisation coefficients) and the steel grade window's stresses.
inline constexpr Intervallo kPesoCls{10, 1000000};  // kg/m3
inline constexpr Intervallo kRck{50, 999999};       // kg/cm2
inline constexpr Intervallo kModuloCls{0, 999999999};
inline constexpr Intervallo kOmogeneizzazione{0, 9999};
inline constexpr Intervallo kTensioneAcciaio{100, 999999};  // kg/cm2
// The serviceability window: stress limits as fractions of fck and fyk,
// crack widths (mm).
inline constexpr Intervallo kFrazioneTensione{0.01, 1};
inline constexpr Intervallo kApertura{0, 10};
// The ground profiles' vertices (m): uphill from the wall outwards,
// downhill (and each excavation phase's) from afar to short of the wall and
// not above the uphill ground's top.
inline constexpr Intervallo kXMonte{0, 100000};
inline constexpr Intervallo kYMonte{-100000, 100000};
inline constexpr Intervallo kXValle{-100000, -0.1};
inline constexpr Intervallo kYValle{-100000, 0};
// A layer: its thickness at the wall (m), its sides' slopes (degrees), its
// subgrade moduli (kg/cm2 per cm) and the lateral thrust coefficient of the
// bearing capacity.
inline constexpr Intervallo kSpessoreStrato{0.5, 1000};
inline constexpr Intervallo kInclinazioneStrato{-kInclinazioneMassimaSuperficie, kInclinazioneMassimaSuperficie};
inline constexpr Intervallo kKw{0, 50};
inline constexpr Intervallo kSpintaLaterale{0, 10};
// A layer's own water pressure at its top (kg/m2), as the layer windows
// take it.
inline constexpr Intervallo kPressioneSommitale{0, 999999999};
// The wall's height above ground and its embedment (m); the total the
// geometry window recounts from them.
inline constexpr Intervallo kAltezzaFuoriTerra{0.1, 100};
inline constexpr Intervallo kInfissione{0, 100};
inline constexpr Intervallo kAltezzaTotale{0.1, 200};
// The deepest toe the height and embedment windows give together (m).
inline constexpr double kProfonditaMassima = kAltezzaFuoriTerra.massimo + kInfissione.massimo;
// A ground load's level, on the ground the profiles' vertices bound.
inline constexpr Intervallo kQuotaProfilo{-100000, 100000};
// An anchor type's shares of a layer's friction and cohesion (%).
inline constexpr Intervallo kAliquota{0, 100};
// An anchor type's own interaction with the soil, mean and minimum: the
// friction angle (degrees) and the adhesion (kg/cm2), as its window takes
// them.
inline constexpr Intervallo kAttritoTirante{0, 100};
inline constexpr Intervallo kAdesioneTirante{0, 100};
// An imposed anchorage surface: its distance from the wall (m) and its
// slope (degrees); the thrust coefficient on the bulb when given.
inline constexpr Intervallo kDistanzaSuperficie{0, 100};
inline constexpr Intervallo kInclinazioneSuperficie{0, 100};
inline constexpr Intervallo kCoeffSpintaTirante{0, 100};
// A combination's kind: TAMM to UPL; a term acts unfavourably (0) or
// favourably (1).
inline constexpr Intervallo kTipoCombinazione{0, 11};
// A stored step's kind: the engine labels its steps by the combinations'
// codes, phases included.
inline constexpr Intervallo kTipoPasso = kTipoCombinazione;
inline constexpr Intervallo kFavorevole{0, 1};
// A load condition's kind: permanent, non-structural permanent, variable,
// traffic, exceptional.
inline constexpr Intervallo kTipoCondizione{0, 4};
}  // namespace limiti

// One field of a record of type R, read through `leggi` (a field may be an
// element of an array).
template <class R>
struct CampoDato {
  const char* it;  // as its window labels it
  const char* en;
  double (*leggi)(const R&);
  TipoUnita unita;
  Intervallo intervallo;
  // Whether the analysis reads it for this record (a concentrated load's
  // force, not its ends); null: always.
  bool (*usato)(const R&) = nullptr;
  // As the window shows it (a tolerance of a millionth needs six).
  int decimali = 2;

  bool Usato(const R& r) const { return !usato || usato(r); }
};

// `v`, the value of `r` the entry of `campi` labelled `it` reads, as a
// document's data tables print it: NaN when that entry, in use for `r`,
// holds it outside its range; as it is when no entry in use has the label.
template <class R>
double DatoNellaFinestra(const std::vector<CampoDato<R>>& campi, const R& r, std::string_view it, double v) {
  for (const CampoDato<R>& c : campi)
    if (it == c.it && c.Usato(r))
      return c.intervallo.Contiene(c.leggi(r)) ? v : std::numeric_limits<double>::quiet_NaN();
  return v;
}

// A soil of the list, all three sets.
const std::vector<CampoDato<TERRENOBASE>>& CampiTerreno();
// The water table, when the project has one.
const std::vector<CampoDato<FALDA>>& CampiFalda();
// A load on the wall: its kind and its load condition (from 1), both read
// whatever the kind; by its kind, a concentrated one's point and forces, a
// distributed one's ends and intensities.
const std::vector<CampoDato<CARICO>>& CampiCaricoParatia();
// A load on the ground profile, by its kind: its kind, its load condition
// (from 1), its abscissas, levels and intensities.
const std::vector<CampoDato<CARICO>>& CampiCaricoProfilo();
// A load condition: its kind (an unknown one would load the wall by an
// unfactored load), its psi factors and group, read for a variable one.
const std::vector<CampoDato<CONDIZIONE>>& CampiCondizione();
// A row of the psi table.
const std::vector<CampoDato<cPoint3D>>& CampiRigaPsi();
// A combination's kind and its leading condition (from 1, 0 for none), and
// each of its terms' condition (from 1) and side: a term naming no
// condition of the list would leave its loads out of the combination.
const std::vector<CampoDato<cCOMBINAZIONE>>& CampiCombinazione();
const std::vector<CampoDato<TERMINE_COMBINAZIONE>>& CampiTermineCombinazione();
// The seismic data in force, by the code edition.
const std::vector<CampoDato<OPZIONI_SISMA>>& CampiSisma();
// A constraint: its level on the exposed wall, the stiffness of each motion
// it holds.
const std::vector<CampoDato<VINCOLO>>& CampiVincolo();
// The wall's length in plan, which the bill measures by (a T wall's
// follows from its panels); its height above ground, its embedment and
// total height (in design the analysis sets these two, and the total
// embedment: any length not below zero).
const std::vector<CampoDato<DIMENSIONI_PARATIA>>& CampiDimensioni();
// Whether the wall's length in plan is one its window gives (not a T wall's,
// which its panels make) and lies outside that window's range, NaN
// included: opening tells it, and nothing is counted or priced over it.
bool LunghezzaFuoriFinestra();
// Whether the wall's heights as the project uses them (above ground, the
// embedment, the total) lie within their windows' ranges and agree with each
// other: only then has the wall a depth to file.
bool AltezzeNelleFinestre();
// Whether a check project's total height is not its height above ground
// plus its embedment (within the window's rounding, NaN included), as no
// window writes it: opening tells it, and nothing is measured over it. In
// design the analysis sets the two apart: never.
bool AltezzaTotaleIncoerente();
// A length of the wall (m) as a drawing lays it out: within
// limiti::kProfonditaMassima, 0 for NaN. A damaged file's length past any
// canvas is drawn cut there (its dimension chains print "--").
double LunghezzaDisegnabile(double metri);
// A ground profile's vertex, uphill or downhill (a phase's as downhill).
const std::vector<CampoDato<cPoint2D>>& CampiVerticeMonte();
const std::vector<CampoDato<cPoint2D>>& CampiVerticeValle();
// A layer: its thickness, slopes, subgrade moduli (the report prints them
// whichever source the modulus has) and lateral thrust; its soils either
// side (from 1, of the soil list); its own water pressure on a side marked
// in water, which the report prints.
const std::vector<CampoDato<cSUPERFICIE>>& CampiStrato();
// An anchor type's shares of its layer's friction and cohesion, read when
// it takes its interaction from the layers; its own friction angles and
// adhesions, read when it takes them by type (the report prints the
// minimum ones under every code edition), both without Bustamante-Doix;
// an imposed surface's distance and slope; the thrust coefficient on the
// bulb when given.
const std::vector<CampoDato<cTipoTirante>>& CampiInterazioneTirante();
// The wall's concrete, read for a wall cast in the ground; the concrete of
// the capping beams and the stem.
const std::vector<CampoDato<MATERIALI>>& CampiMaterialiParatia();
const std::vector<CampoDato<MATERIALI>>& CampiMaterialiCordoli();
// The materials window's choices, rows of their tables: each concrete's
// class, the grades of the wall's steel, of the beams' and stem's bars and
// of the steel beams; the filing files them whatever the wall's type.
const std::vector<CampoDato<MATERIALI>>& CampiScelteMateriali();
// A steel grade of the table.
const std::vector<CampoDato<TIPO_ACCIAIO>>& CampiAcciaio();
// A set of serviceability limits: the wall's, and the stem's when there is
// one.
const std::vector<CampoDato<OPZIONI_SLE>>& CampiSLE();

// A rule of a record's window that the record breaks: the window's message.
struct RegolaInfranta {
  std::string it, en;
};
// What the soil window refuses `t` by on accepting (its friction, adhesion
// and unit weight rules, its friction below 90 degrees, its bulb no
// narrower than its hole); empty when it takes it.
std::vector<RegolaInfranta> RegoleTerreno(const TERRENOBASE& t);
// What the wall load window refuses a distributed load by: its upper end
// not above its lower one (to the millimetre), intensities of opposite signs.
std::vector<RegolaInfranta> RegoleCaricoParatia(const CARICO& c);
// What the ground load window and the profile's rule refuse: a distributed
// load across the wall, its ends coinciding or reversed (to the
// millimetre), a load off the ground profiles.
std::vector<RegolaInfranta> RegoleCaricoProfilo(const CARICO& c);
// What a check project's heights break (AltezzaTotaleIncoerente), when
// each is a number (one that is not is told as a value).
std::vector<RegolaInfranta> RegoleDimensioni();

// Appends to `v` the fields of `r` that it reads and that lie outside their
// ranges (NaN included), each named "<it> - <field>".
template <class R>
void ElencaCampiDato(std::vector<ValoreFuoriLimiti>& v, const std::vector<CampoDato<R>>& campi, const R& r,
                     const std::string& it, const std::string& en) {
  for (const CampoDato<R>& c : campi) {
    if (!c.Usato(r)) continue;
    const double x = c.leggi(r);
    if (c.intervallo.Contiene(x)) continue;
    v.push_back({it + " - " + c.it, en + " - " + c.en, x, c.intervallo.Minimo(), c.intervallo.Massimo(), c.unita,
                 c.decimali});
  }
}
// Appends to `v` the rules `regole` of record `it`, each in its window's
// words.
void ElencaRegole(std::vector<ValoreFuoriLimiti>& v, const std::vector<RegolaInfranta>& regole, const std::string& it,
                  const std::string& en);

// Appends to `v` the values of these records outside their windows'
// ranges (NaN included) and the rules of their windows they break; of the
// steel grades, those the materials and the anchor types choose.
void ElencaFuoriLimitiDati(std::vector<ValoreFuoriLimiti>& v);

// Whether the seismic data of `s` the analysis reads lie within their
// windows' ranges, Us apart (SpostamentoLimiteUsabile): the seismic
// quantities a document derives from them (the demand, the seismic
// coefficients, the spectra) exist only then.
bool SismaNelleFinestre(const OPZIONI_SISMA& s);
// Whether `s` holds a tolerated displacement Us (m) a step can be judged
// against: above zero (0 is none given) and within its window's range.
bool SpostamentoLimiteUsabile(const OPZIONI_SISMA& s);
// Whether `s` holds a tolerated displacement that is no limit (negative,
// past its window, not finite): no step passes against it.
bool SpostamentoLimiteRifiutato(const OPZIONI_SISMA& s);
