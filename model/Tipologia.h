#pragma once
// What the wall is made of: its type and the data of its cross-section (piles
// or micropiles in rows, a diaphragm, a steel section, a T section, or a
// generic section by stretches), the capping-beam and stem switches, and the
// derived pile count and micropile tube moment.
//
// Units: lengths of the wall in metres, section dimensions in centimetres,
// moments in kg m.

#include <array>
#include <cstdint>

#include "foundation/U_poligono.h"

class ZuReader;
class ZuWriter;

enum TipoParatia : std::int32_t {
  PARATIA_PALI = 0,
  PARATIA_MICROPALI = 1,
  PARATIA_SETTO = 2,  // reinforced-concrete diaphragm
  PARATIA_ACCIAIO = 3,
  PARATIA_T = 4,
  PARATIA_GENERICA = 5,  // by stretches
};

enum AllineamentoFile : std::int32_t {
  FILE_CENTRATE = 0,
  FILE_SFALSATE = 1,
};

// How a steel section is given.
enum ParametriResistenza : std::int32_t {
  RESISTENZA_A_METRO = 0,
  RESISTENZA_SAGOMARIO = 1,  // one catalogue profile
  RESISTENZA_UTENTE = 2,     // one user-defined element
};

// Stiffness of a pile row from the single element or the whole section.
enum InerziaPalificata : std::int32_t {
  INERZIA_SINGOLO = 0,
  INERZIA_SEZIONE = 1,
};

// What makes up the section of a micropile.
enum InerziaMicropalo : std::int32_t {
  MICROPALO_TUBO_CLS_ESTERNO_INTERNO = 0,
  MICROPALO_TUBO_CLS_INTERNO = 1,
  MICROPALO_SOLO_TUBO = 2,
};

// Half width (drawing units) of a wall drawn as a line: steel and generic.
inline constexpr double kSemiLarghezzaParatiaSottile = 5.0;
// Section class reported when the tube is slender (class 4) or the class is
// not asked for.
inline constexpr std::int32_t kNessunaClasse = -1;

struct TIPOLOGIA_PARATIA {
  static constexpr std::size_t kStoredSize = 248;
  // Files before 20190307 lack `riservatoT4`.
  static constexpr std::size_t kOldStoredSize = 240;

  std::int32_t tipo;
  double diametro;       // cm: drilling diameter, or the width of a steel element
  double interasseFile;  // m
  double interasse;      // m, along a row
  std::int32_t allineamento;
  std::int32_t parametriResistenza;
  std::int32_t inerziaPalificata;
  std::int32_t nFile;  // 1 to 9
  double spessore;  // m, diaphragm
  double lunghezzaElemento;  // m, diaphragm panel
  double area;  // cm2 (steel)
  double inerzia;  // cm4
  double moduloResistenza;  // cm3
  double fattoreTaglio;
  double momentoUltimo;  // kg m
  std::int32_t cordolo;
  std::int32_t settoContinuo;
  double baseCordolo;     // cm, kept equal to capping beam 0
  double altezzaCordolo;  // cm
  std::int32_t nPali;  // computed by CalcolaNumeroPali
  double riservatoT1;
  double riservatoT2;
  std::array<double, 4> riservatoT3;
  double larghezzaAla;   // cm
  double spessoreAla;    // cm
  double spessoreAnima;  // cm
  double altezzaT;       // cm
  std::int32_t nElementi;
  std::int32_t muro;  // a stem wall stands on the wall
  double altezzaElemento;  // cm, steel element
  std::int32_t indiceProfilato;  // catalogue profile, -1 for none
  std::int32_t inerziaMicropalo;
  std::array<std::int32_t, 2> riservatoT4;

  TIPOLOGIA_PARATIA() { SetDefaults(); }
  void SetDefaults();

  // Types 0, 2 and 4.
  int IsCementoArmato() const;
  // What the wall's own elements are made of, one rule a material, read by
  // every document that lists materials (the report's materials chapter,
  // the seismic filing), so that a material is in both or in neither.
  // Concrete or grout cast in the ground: piles, micropiles, diaphragm, T
  // panels (reinforced with bars: IsCementoArmato).
  bool HaCalcestruzzo() const;
  // Structural steel of the wall's steel grade: a steel section, a
  // micropile's tube.
  bool HaAcciaio() const;
  // A material of the user's own, stretch by stretch (each stretch's
  // modulus and unit weight): a generic wall, which is neither of the
  // others whatever its stretches hold.
  bool HaMaterialeDeiTratti() const;
  int IsMicropali() const;
  // A T section and a wall under a stem never have a capping beam.
  int HasCordolo() const;
  // 0 when a T section's flange is at least as thick as the section is high
  // (the web has no height) or its web is wider than its flange: the outline
  // folds over itself. Other walls give 1; NaN gives 0.
  int IsSezioneTValida() const;
  // Abscissa (drawing units, `ScalaDisegno` per metre) of the uphill face
  // (positive) and of the downhill face (negative), pile rows counted 1 to 9.
  // For a pile or micropile wall under a stem, a level y (m, 0 at the stem
  // top, negative down) inside the stem gives the stem's face there, inside
  // its plinth half the plinth width; elsewhere, and without a level, the
  // wall's own face.
  double GetFacciaMonte(const double* y = nullptr) const;
  double GetFacciaValle(const double* y = nullptr) const;
  // Sets `nPali` from the rows, their alignment, the spacing, the whole
  // centimetres of the diameter and the wall length of `Dimensioni`: a
  // staggered wall has every second row staggered.
  void CalcolaNumeroPali();
  // Width of wall (m) carried by one element; 0 while a per-element wall has
  // no elements counted, NaN while its count is only what a file held
  // (ElementiContati): whatever multiplies by it prints "--".
  double GetInterasseEffettivo() const;
  // A T wall's length (m): its panels side by side, each as wide as its
  // flange. Not a number when the flange width is none.
  double LunghezzaT() const;
  // For a micropile wall checked on its tube alone: counts the piles, then
  // sets `momentoUltimo` from the tube of `OpzioniArmature`, the yield stress
  // of the wall steel and gamma_M0. *classe receives the section class (1 to
  // 3, or kNessunaClasse) and *modulo the section modulus used (cm3); both
  // start at kNessunaClasse and 0. Any other wall is left alone, outputs
  // included. A steel index outside the table, a yield stress that is not
  // positive, or a tube that is no tube (OPZIONI_ARMATURE::IsTuboValido),
  // leaves `momentoUltimo` as it is.
  void CalcolaResistenzaTubolare(std::int32_t* classe = nullptr, double* modulo = nullptr);
  // One element's section (cm, origin at a corner): the pile's circle in 64
  // segments, a one-metre strip of a diaphragm, the web of a T; empty for
  // micropiles, steel and generic walls.
  cPoligono GetPoligonoSezione() const;
  // The eight corners of the whole T section (cm): the web's foot from its
  // left corner, anticlockwise, with the web at the bottom and the flange's
  // top at altezzaT. Whatever the type, from the T data as they stand.
  std::array<cPoint2D, 8> GetContornoT() const;

  // The raw 32-bit image, padding as zeros.
  void Write(ZuWriter& w) const;
  // Reads the form of date-version `versione` (240 bytes before 20190307,
  // `riservatoT4` then kept). On a short read the record is left unchanged.
  bool Read(ZuReader& r, std::int32_t versione);

  friend bool operator==(const TIPOLOGIA_PARATIA&, const TIPOLOGIA_PARATIA&) = default;
};

extern TIPOLOGIA_PARATIA Tipologia;
