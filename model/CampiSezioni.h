#pragma once
// The fields of each section kind that its checks and quantities read, with
// the range the windows that edit them declare and what a value must be for
// the checks to mean anything (above zero, not negative, a number). One
// table: the windows take their limits from it, the section rules
// (SezioneCostruibile.h) refuse by its values, the write functions judge a
// value that arrives another way (an import, the catalogue, an arrow)
// against its range, and the reader and the text import report a stored
// value outside its range that the rules still take.
//
// Units as the records hold them (SezioneCostruibile.h): lengths of the wall
// in metres, section sizes in centimetres, bar diameters in millimetres.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "foundation/Zu_unita.h"

struct ARMATURA_CORDOLO;
struct CORDOLO;
struct FERRO_MURO;
struct FILE_TIRANTI;
struct MURO;
struct TIPOLOGIA_PARATIA;
class cFilePuntoni;
class cTipoTirante;
struct cTrattoParatia;

// A window's declared range, in the record's unit; `massimoDi` and
// `minimoDi`, when given, are read instead of `massimo` and `minimo` (a
// limit the project sets).
struct Intervallo {
  double minimo = 0;
  double massimo = 0;
  double (*massimoDi)() = nullptr;
  double (*minimoDi)() = nullptr;

  double Massimo() const { return massimoDi ? massimoDi() : massimo; }
  double Minimo() const { return minimoDi ? minimoDi() : minimo; }
  // Whether v lies within the range, its ends included; a rounding of the
  // data at either end does not put it out. NaN lies in no range.
  bool Contiene(double v) const;
};

// `v` when `r` holds it, NaN otherwise: what a document's data tables print
// of a stored value, so that one no window gives prints "--" (the value
// stays in the model and the file, and opening tells it).
double NellaFinestra(double v, const Intervallo& r);

// The stem's full width at its base (m): the plinth window's lower limit of
// the plinth's width.
double LarghezzaMinimaFondazione();

// The ranges, by the field as the windows name it.
namespace limiti {
inline constexpr double kGrande = 999999999;
// The wall's elements in rows: piles, micropiles, steel elements.
inline constexpr Intervallo kFile{1, 9};
inline constexpr Intervallo kDiametro{5, 999};        // cm; a steel element's width
inline constexpr Intervallo kInterasse{0.05, 9.9};    // m
inline constexpr Intervallo kInterasseFile{0.05, 9.9};
inline constexpr Intervallo kSpessoreSetto{0.05, 100};  // m
inline constexpr Intervallo kLarghezzaAla{10, 1000};    // cm
inline constexpr Intervallo kSpessoreAla{5, 1000};
inline constexpr Intervallo kSpessoreAnima{5, 1000};
inline constexpr Intervallo kAltezzaT{10, 1000};
inline constexpr Intervallo kElementiT{1, 999};
// The steel section, per metre or per element.
inline constexpr Intervallo kAreaAcciaio{0.1, kGrande};     // cm2
inline constexpr Intervallo kInerziaAcciaio{0.1, kGrande};  // cm4
inline constexpr Intervallo kModuloAcciaio{0.1, kGrande};   // cm3
inline constexpr Intervallo kFattoreTaglio{1, 99};
inline constexpr Intervallo kMomentoUltimo{1, kGrande};     // kg m
inline constexpr Intervallo kAltezzaElemento{5, 999};       // cm
// A stretch of a generic section.
inline constexpr Intervallo kAltezzaTratto{0.1, 1000};  // m
inline constexpr Intervallo kAreaTratto{1, kGrande};
inline constexpr Intervallo kInerziaTratto{1, kGrande};
inline constexpr Intervallo kModuloTratto{1, kGrande};
inline constexpr Intervallo kMomentoTratto{1, kGrande};
inline constexpr Intervallo kTaglioTratto{1, 100};
inline constexpr Intervallo kElasticoTratto{1, kGrande};  // kg/cm2
inline constexpr Intervallo kPoissonTratto{0, 1};
inline constexpr Intervallo kPesoTratto{1, kGrande};      // kg/m3
// A capping beam. A steel beam's base and height are drawn, not checked,
// and not judged.
inline constexpr Intervallo kBaseCordolo{5, 1000};     // cm
inline constexpr Intervallo kAltezzaCordolo{5, 1000};  // cm
inline constexpr Intervallo kAreaCordolo{10, 999999};
inline constexpr Intervallo kModuloCordolo{10, 999999};
// A beam's reinforcement: bars a side, diameters (mm), stirrups.
inline constexpr Intervallo kFerriLatiVerticali{2, 20};
inline constexpr Intervallo kDiametroFerriCordolo{6, 32};
inline constexpr Intervallo kFerriLatiOrizzontali{0, 20};
inline constexpr Intervallo kPassoStaffeCordolo{5, 50};   // cm
inline constexpr Intervallo kDiametroStaffeCordolo{6, 30};
inline constexpr Intervallo kBracciCordolo{2, 9};
// A row of struts.
inline constexpr Intervallo kInterassePuntoni{0, 10};  // m
inline constexpr Intervallo kLunghezzaPuntone{0.1, 1000};
inline constexpr Intervallo kInclinazionePuntone{-90, 90};  // degrees
inline constexpr Intervallo kAreaPuntone{0, 999999};
inline constexpr Intervallo kInerziaPuntone{0, 99999999};
inline constexpr Intervallo kModuloPuntone{0, 99999999};
inline constexpr Intervallo kElasticoPuntone{0, 99999999};
inline constexpr Intervallo kTensionePuntone{0, 99999999};
inline constexpr Intervallo kFrancoPuntoni{0, 100};         // m
// An anchor type: its hole, its tendon by kind, its bond and grout.
inline constexpr Intervallo kDiametroPerforazione{1, 1000000};  // cm
inline constexpr Intervallo kCadutaTensione{0, 100};
inline constexpr Intervallo kAreaTrefolo{0, 100};  // cm2
inline constexpr Intervallo kTrefoli{1, 100};
inline constexpr Intervallo kDiametroTondini{0, 10000000};  // mm
inline constexpr Intervallo kTondini{1, 100};
inline constexpr Intervallo kDiametroTubolareTirante{0, 1000000};  // mm
inline constexpr Intervallo kSpessoreTubolareTirante{0, 10000};    // mm
inline constexpr Intervallo kEspansione{0, 10};
inline constexpr Intervallo kRbkMalta{0, 1000000};  // kg/cm2
// A row of anchors.
inline constexpr Intervallo kInterasseTiranti{0.5, 100};  // m
inline constexpr Intervallo kInclinazioneTiranti{-20, 80};  // degrees
inline constexpr Intervallo kTiroIniziale{0, 999999};  // kg
inline constexpr Intervallo kLunghezzaTirante{1, 1000};  // m, total and bond
// The row window takes 0.5 m at least, yet a new row is made with 0.2 m:
// a clearance of none or more is one a row may be saved with.
inline constexpr Intervallo kFrancoTiranti{0, 100};  // m
// The stem on its plinth (m; the faces in degrees).
inline constexpr Intervallo kAltezzaMuro{0, 100};
inline constexpr Intervallo kSpessoreTestaMuro{0, 100};
inline constexpr Intervallo kInclinazioneMuro{0, 100};
inline constexpr Intervallo kLarghezzaFondazione{0, 100, nullptr, LarghezzaMinimaFondazione};
inline constexpr Intervallo kAltezzaFondazione{0.1, 100};
// A stem bar: the widest range of the windows that write it (the bar list
// and the new shape take diameters of 2 to 999 mm and 1 to 99 bars, the bar
// editor 6 to 100 mm and 1 to 100 bars). A distribution bar's count is its
// spacing (cm).
inline constexpr Intervallo kDiametroFerroMuro{2, 999};  // mm
inline constexpr Intervallo kTondiniFerroMuro{1, 100};
// The factors the checks require and the partial factors of the
// resistances (the normative, section-check and analysis windows).
inline constexpr Intervallo kFattoreSicurezza{1, 100};
inline constexpr Intervallo kCoeffSezione{1, 50};
inline constexpr Intervallo kGammaC{1, 5};
inline constexpr Intervallo kGammaS{1, 10};
inline constexpr Intervallo kGammaM0{1, 10};
inline constexpr Intervallo kAlfaCC{0.1, 1};
inline constexpr Intervallo kFattoreRck{0.5, 1};
// The partial factors' table: the actions' cells take none, the soil's at
// least 1.
inline constexpr Intervallo kCoeffAzione{0, 100};
inline constexpr Intervallo kCoeffTerreno{1, 100};
// A unit price (euro).
inline constexpr Intervallo kPrezzo{0, 9999999};
}  // namespace limiti

// What a value must be for a check or a quantity to read it.
enum class Significato {
  Numero,       // finite
  NonNegativo,  // finite, 0 or more (a count of bars, a spacing that may be none)
  Positivo,     // finite and above zero (an area, a modulus, a size)
};

// One field of a record of type R.
template <class R>
struct CampoSezione {
  const char* it;  // as its window labels it
  const char* en;
  std::variant<double R::*, std::int32_t R::*> campo;
  TipoUnita unita;
  Intervallo intervallo;
  Significato significato;
  // Whether the checks and quantities read it for this record (a steel
  // beam's area, a steel element's height only per element); null: always.
  bool (*usato)(const R&) = nullptr;
  // Whether the range's maximum is also the most any section of the kind
  // can have (a stem or plinth past the windows' 100 m, a bond expanded
  // past ten times its hole): a value above it means nothing to the checks,
  // as one below zero does, and reaches no drawing or count.
  bool massimoCostruibile = false;

  double Leggi(const R& r) const {
    return std::visit([&r](auto m) { return double(r.*m); }, campo);
  }
  // An integer field takes the value's whole part, saturated.
  void Scrivi(R& r, double v) const;
  bool Usato(const R& r) const { return !usato || usato(r); }
  bool Intero() const { return std::holds_alternative<std::int32_t R::*>(campo); }
  // Whether v means something to the checks (Significato, and for a
  // massimoCostruibile field not above its maximum).
  bool Significativo(double v) const;
  // Whether v lies past the most a section can have (massimoCostruibile).
  bool OltreIlCostruibile(double v) const;
};

// Field `m` of `r` as a document's data tables print it: NellaFinestra by
// the range of the entry of `campi` that names it, the one in use for `r`
// where several do (a field no entry names, as it is).
template <class R, class M>
double CampoNellaFinestra(const std::vector<CampoSezione<R>>& campi, const R& r, M R::*m) {
  const CampoSezione<R>* campo = nullptr;
  for (const CampoSezione<R>& c : campi) {
    const auto* p = std::get_if<M R::*>(&c.campo);
    if (!p || *p != m) continue;
    if (c.Usato(r)) return NellaFinestra(double(r.*m), c.intervallo);
    if (!campo) campo = &c;
  }
  return campo ? NellaFinestra(double(r.*m), campo->intervallo) : double(r.*m);
}

// The wall's own section (piles, micropiles, diaphragm, T, steel); which
// fields a wall uses follows its type and, for steel, whether it is given
// per element and the check method.
const std::vector<CampoSezione<TIPOLOGIA_PARATIA>>& CampiParatia();
// A stretch of a generic wall.
const std::vector<CampoSezione<cTrattoParatia>>& CampiTratto();
// A capping beam: its position (below the wall's head, within the height
// above ground), its section by its material (a concrete beam's sizes, a
// steel beam's area and modulus).
const std::vector<CampoSezione<CORDOLO>>& CampiCordolo();
// A concrete beam's reinforcement.
const std::vector<CampoSezione<ARMATURA_CORDOLO>>& CampiArmaturaCordolo();
// A row of struts.
const std::vector<CampoSezione<cFilePuntoni>>& CampiPuntone();
// An anchor type: its hole, the tendon of its kind, its bond's expansion,
// its grout.
const std::vector<CampoSezione<cTipoTirante>>& CampiTipoTirante();
// A row of anchors: its spacing and slope, the initial pull of strands, the
// lengths given to a type in check mode (the bond only for strands: a
// passive row may be bonded throughout or not at all, and is stored with
// none).
const std::vector<CampoSezione<FILE_TIRANTI>>& CampiFilaTiranti();
// The stem on its plinth.
const std::vector<CampoSezione<MURO>>& CampiMuro();
// A stem bar: its diameter and its count (a distribution bar's spacing).
const std::vector<CampoSezione<FERRO_MURO>>& CampiFerroMuro();

// A stored option, factor or price, by where it lives.
struct CampoOpzione {
  std::string it;  // the record and the field as its window labels it
  std::string en;
  std::function<double&()> valore;
  Intervallo intervallo;
  // A factor a check is judged against (FattoreRichiesto.h), not one that
  // scales a resistance or an action.
  bool richiesto = false;
};

// The factors the project stores: the hydraulic checks', the sections'
// (required and material), the analysis' and stability's, the anchors', the
// piles' correlation and resistance factors (kept with a bearing only,
// Zu_filesrisultati) and the partial factors of actions and soils. A value
// outside its range is
// told on opening and import whatever it is, not a number included.
const std::vector<CampoOpzione>& CampiFattori();
// The unit prices of the bill.
const std::vector<CampoOpzione>& CampiPrezzi();
// The factor stored at `valore`, or none when its row of CampiFattori
// holds it outside its range (a stored factor no window takes, which no
// document files as sound); a value no row names is returned as it is.
std::optional<double> FattoreNelSuoIntervallo(const double& valore);

// A value of the project outside its window's range.
struct ValoreFuoriLimiti {
  std::string it;  // the record and the field: "Cordolo n° 2 - Area"
  std::string en;
  double valore;
  double minimo, massimo;
  TipoUnita unita;
  int decimali;
  // A rule of the record's window that it breaks, told in place of a value
  // and its range (CampiDati.h); empty for a value outside its range.
  std::string regola;
  std::string regolaEn;
};

// The values of the project that lie outside their windows' ranges while
// their section rules take them: the wall's section, a generic wall's
// stretches, the beams in use and their reinforcement, the strut rows, the
// anchor types and rows, the stem on a pile wall and its bars in use, the
// wall's reinforcement stretches in use and its options (the minima and
// choices whatever they hold); and every factor and price outside its range
// (CampiFattori, CampiPrezzi); the ground's, the loads', the combinations'
// and the seismic data's (CampiDati.h); the analysis' options, the phase
// operations, the strut rows' supports and the captions (CampiOpzioni.h).
std::vector<ValoreFuoriLimiti> ValoriFuoriLimiti();
// "Valori fuori dai limiti ..." with a line for each, in the interface
// language; empty when there are none.
std::string TestoFuoriLimiti(const std::vector<ValoreFuoriLimiti>& valori);
// Tells the user of ValoriFuoriLimiti in one message, when there are some:
// a project opened or imported keeps them as its file holds them.
void AvvisaFuoriLimiti();

// The wall's reinforcement and its options. Which fields a wall reads
// follows its type: a pile's stretches, a diaphragm's or a T's two faces,
// a micropile's tube; the beams' and the stem's options on every wall that
// has them.
struct ARMATURA_PARATIA;
struct OPZIONI_ARMATURE;

// One stretch of the wall's reinforcement as its windows edit it, with its
// length along the wall (cm, the difference of its two levels).
struct TrattoArmatura {
  std::int32_t nFerri = 0;
  double diametro = 0;  // mm
  double passoStaffe = 0;  // cm
  double diametroStaffe = 0;  // mm
  std::int32_t nFerriInf = 0;
  double diametroInf = 0;  // mm
  std::int32_t bracci = 0;
  double lunghezza = 0;  // cm

  // Stretch i (0 to 2) of `a`.
  static TrattoArmatura Di(const ARMATURA_PARATIA& a, int i);
};

namespace limiti {
// A stretch: the pile window's ranges, and the diaphragm and T window's.
inline constexpr Intervallo kTondiniPalo{1, 999};
inline constexpr Intervallo kTondiniSetto{1, 100};
inline constexpr Intervallo kDiametroFerriParatia{6, 40};  // mm
inline constexpr Intervallo kPassoStaffePalo{1, 999};     // cm
inline constexpr Intervallo kPassoStaffeSetto{5, 99};
inline constexpr Intervallo kDiametroStaffePalo{6, 40};
inline constexpr Intervallo kDiametroStaffeSetto{6, 24};
inline constexpr Intervallo kBracciSetto{2, 10};
// A T's legs are the design's where its window leaves them.
inline constexpr Intervallo kBracciT{0, 10};
// No window edits a stretch's length: its cuts make it.
inline constexpr Intervallo kLunghezzaTratto{0, kGrande};  // cm
// The reinforcement options window.
inline constexpr Intervallo kCopriferro{1, 100};  // cm
inline constexpr Intervallo kAncoraggio{0, 100};  // diameters
inline constexpr Intervallo kAncoraggioMuro{0, 1000};
inline constexpr Intervallo kDiametroOpzioni{6, 32};  // mm
inline constexpr Intervallo kDiametroTubolare{10, 999};
inline constexpr Intervallo kSpessoreTubolare{0.5, 99};
inline constexpr Intervallo kBracciOpzioni{2, 100};
inline constexpr Intervallo kCotTeta{1, 2.5};
inline constexpr Intervallo kPercentualeMinima{0, 100};
inline constexpr Intervallo kFerriMinimi{0, 25};
inline constexpr Intervallo kGanci{0, 100};
// A stem bar's shape (0 to 9) and what it reinforces: the stem (0), the
// plinth (1), nothing yet (-1, a bar not yet placed).
inline constexpr Intervallo kSagomaFerroMuro{0, 9};
inline constexpr Intervallo kDestinazioneFerroMuro{-1, 1};
// A check box or a choice of two.
inline constexpr Intervallo kScelta{0, 1};
}  // namespace limiti

// A stretch of the wall's reinforcement: its bars, stirrups and legs by the
// wall's type (the pile's window or the two faces'), its length.
const std::vector<CampoSezione<TrattoArmatura>>& CampiTrattoArmatura();
// The options the wall's section reads: its cover, lap, bar and stirrup
// diameters and legs, the micropile's tube, the struts' imposed slope.
const std::vector<CampoSezione<OPZIONI_ARMATURE>>& CampiOpzioniParatia();
// The options the concrete beams and the stem read: their cover, bars,
// stirrups, legs and imposed slope.
const std::vector<CampoSezione<OPZIONI_ARMATURE>>& CampiOpzioniCordolo();
// The options the stem alone reads: its lap, shaped bars and hooks.
const std::vector<CampoSezione<OPZIONI_ARMATURE>>& CampiOpzioniMuro();
// The minimum reinforcement and the options' choices: told outside their
// ranges, read by no rule.
const std::vector<CampoSezione<OPZIONI_ARMATURE>>& CampiOpzioniScelte();
