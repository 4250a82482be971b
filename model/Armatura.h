#pragma once
// The reinforcement: the options of reinforcement design and section checks,
// and the reinforcement of the wall in at most three stretches (designed by
// the analysis or edited by the user).
//
// Units: bar and stirrup diameters in mm; covers, spacings and levels in cm,
// levels negative below the wall head.

#include <array>
#include <cstdint>

#include "foundation/Zu_types.h"

class ZuReader;
class ZuWriter;

// Micropile structural check.
enum VerificaMicropali : std::int32_t {
  MICROPALI_SEZIONE_EQUIVALENTE = 0,  // equivalent reinforced-concrete section
  MICROPALI_SOLO_TUBOLARE = 1,        // the steel tube alone
};

// Section modulus of the micropile tube.
enum ModuloTubolare : std::int32_t {
  MODULO_AUTOMATICO = 0,  // by the section class
  MODULO_ELASTICO = 1,
};

// How the interaction domain is built.
enum DominioInterazione : std::int32_t {
  DOMINIO_ECCENTRICITA_COSTANTE = 0,  // constant axial-force/moment ratio
  DOMINIO_SFORZO_COSTANTE = 1,        // constant axial force
};

// Inclination of the concrete struts in the shear checks.
enum InclinazioneBielle : std::int32_t {
  BIELLE_IMPOSTE = 0,
  BIELLE_DA_CALCOLO = 1,
};

// The first group of fields concerns the wall, the second ("...Muro") the
// capping beams and the stem.
struct OPZIONI_ARMATURE {
  static constexpr std::size_t kStoredSize = 232;

  std::array<std::int32_t, 2> riservatoR1;
  double diametroFerri;     // 6 to 32
  double diametroStaffe;    // 6 to 32
  double diametroTubolare;  // micropile tube, outer, 10 to 999
  double spessoreTubolare;  // 0.5 to 99
  std::array<double, 4> riservatoR2;
  double copriferro;  // 1 to 100
  double ancoraggio;  // anchorage length in diameters
  std::int32_t circolare65;
  std::int32_t bracciStaffe;  // 2 to 100
  std::int32_t minimiTravi;
  double minTesa;       // % of the concrete area
  double minCompressa;  // %
  std::int32_t nMinTesi;
  std::int32_t nMinCompressi;
  std::int32_t minimiNormativi;
  std::int32_t bracciStaffeMuro;
  std::int32_t ganci;  // hooks per square metre
  double diametroGanci;
  double diametroFerriMuro;
  double diametroStaffeMuro;
  double copriferroMuro;
  double ancoraggioMuro;
  double cotTeta;  // 1 to 2.5
  double diametroSagomati;
  std::int32_t verificaMicropali;
  std::int32_t moduloResistenza;
  std::int32_t dominio;
  std::int32_t bielle;
  std::int32_t soloSTR;  // structural checks only for the STR combinations
  std::int32_t bielleMuro;
  double cotTetaMuro;  // 1 to 2.5
  double riservatoR3 = 0;  // carried through files; SetDefaults leaves it

  OPZIONI_ARMATURE() { SetDefaults(); }
  void SetDefaults();

  // 1 when the micropile tube is a tube: a positive thickness under half the
  // outer diameter. From half the diameter on there is no bore and the tube's
  // area, inertia and shear web lose their meaning (at a thickness equal to
  // the diameter they vanish, and the stresses with them). NaN gives 0.
  int IsTuboValido() const;

  // Field by field, 232 bytes.
  void Write(ZuWriter& w) const;
  // Reads the form of date-version `versione`; older files lack the later
  // groups: before 20150210 `diametroSagomati` is kept; before 20180310
  // `verificaMicropali`, `dominio` and `bielle` become 0 and
  // `moduloResistenza` is kept; before 20190530 `soloSTR` becomes 0; before
  // 20200508 `bielleMuro` becomes 0, `cotTetaMuro` takes `cotTeta` and
  // `riservatoR3` is kept. On a short read the record is left unchanged.
  bool Read(ZuReader& r, std::int32_t versione);

  friend bool operator==(const OPZIONI_ARMATURE&, const OPZIONI_ARMATURE&) = default;
};

// The wall reinforcement in `nTratti` stretches, ordered from the top down.
// Per stretch: bars of the pile, or of the upper face of a diaphragm or T
// section (`nFerri`, `diametro`), of its lower face (`nFerriInf`,
// `diametroInf`), and stirrups.
struct ARMATURA_PARATIA {
  static constexpr std::size_t kStoredSize = 248;
  static constexpr std::int32_t kMaxTratti = 3;
  template <class T>
  using PerTratto = std::array<T, kMaxTratti>;

  std::int32_t nTratti = 0;  // 0 to 3
  PerTratto<double> quote{};  // cut levels
  PerTratto<cPoint2D> tratti{};  // x lower level, y upper level of each stretch
  PerTratto<std::int32_t> nFerri{};
  PerTratto<double> diametro{};  // 6 to 40
  PerTratto<double> passoStaffe{};  // 1 to 999
  PerTratto<double> diametroStaffe{};
  PerTratto<std::int32_t> nFerriInf{};
  PerTratto<double> diametroInf{};
  PerTratto<std::int32_t> bracci{};  // 2 to 10
  // Bars of the stem in `FerriMuro`.
  std::int32_t nFerriMuro = 0;
  // Written by the section checks, one per stretch, and kept in the file
  // as read; nothing shows it, as a file may hold any number there: the
  // checks' window computes the strength again from the materials.
  PerTratto<double> valoriVerifica{};

  // 1 when the stretch count, every field of the stretches in use and the
  // stem-bar count are equal; `valoriVerifica` is not compared.
  int IsEqual(const ARMATURA_PARATIA& other) const;
  // The stretch holding level y (m): 0 whenever there is exactly one stretch;
  // else the first stretch whose levels contain y, compared in whole
  // millimetres, bounds included; -1 when none does.
  int FindTratto(double y) const;
  // Moves the bar and stirrup entries from stretch `sorgente` onward to
  // stretch `destinazione` (nTratti - destinazione entries, never past the
  // third slot); a wall with two reinforced faces (DueFacceArmate) moves
  // its lower-face bars and stirrup legs too. Levels stay. Used to insert or
  // delete a stretch.
  void MoveTratti(int destinazione, int sorgente);
  // Bar areas (cm2) of the lower and upper face of stretch i; 0 for an index
  // outside the three slots.
  void GetAreeFerri(int i, double& inferiore, double& superiore) const;
  // Volumetric ratio of the stirrups of stretch i in the wall's section, for
  // the confined-concrete law; 0 when the section has no area (a steel wall)
  // or the stretch has no stirrup spacing, and for an index outside the slots.
  double GetRapportoConfinamento(int i) const;

  // The raw 32-bit image, padding as zeros.
  void Write(ZuWriter& w) const;
  // Refuses (false, record unchanged) a short read, a stretch count outside
  // 0..3 and a negative stem-bar count.
  bool Read(ZuReader& r);

  friend bool operator==(const ARMATURA_PARATIA&, const ARMATURA_PARATIA&) = default;

 private:
  // `nTratti` kept within the slots, for loops over the stretches.
  int TrattiInUso() const;
};

extern OPZIONI_ARMATURE OpzioniArmature;
extern ARMATURA_PARATIA ArmaturaParatia;

// The wall types whose reinforcement has a lower face and stirrup legs of
// its own, stretch by stretch: the diaphragm and the T panel.
bool DueFacceArmate();
