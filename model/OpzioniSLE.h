#pragma once
// The settings of the reinforcement view of the graphics window, and the
// serviceability checks of a reinforced-concrete section (stress limits per
// service combination and crack-width limits).

#include <array>
#include <cstdint>

#include "platform/Tgdi.h"

class ZuReader;
class ZuWriter;
struct PASSO_ANALISI;

// Levels that mark "no section cut shown".
inline constexpr double QUOTA_SEZIONE_NESSUNA = -1e20;

// Choices of `VISTA_ARMATURE::DiagrammaImpegno`.
inline constexpr std::array<const char*, 10> kEtichetteDiagrammaImpegno = {
    "Nessuno",     "Impegno totale",        "Impegno flessione",     "Impegno taglio",
    "Sigma cls",   "Tau cls",               "Sigma ferri superiori", "Sigma ferri inferiori",
    "Sigma staffe", "Fessurazione"};
// The two choices read apart from the check records' ratios: the total
// utilisation and the crack-width ratio.
inline constexpr std::int32_t IMPEGNO_TOTALE = 1;
inline constexpr std::int32_t IMPEGNO_FESSURAZIONE = 9;

struct VISTA_ARMATURE {
  static constexpr std::size_t kStoredSize = 88;

  double QuotaSezioneMuro;     // m; QUOTA_SEZIONE_NESSUNA for none
  double QuotaSezioneParatia;  // m; QUOTA_SEZIONE_NESSUNA for none
  std::int32_t DettagliFerri;  // 0: bars are drawn up to their mark only
  double AltezzaCaratteri;     // text height of the cross-section drawing
  double AltezzaCaratteri2;
  TColor ColoreSfondoImpegno;
  TColor ColoreImpegno;
  TColor ColoreSezione;
  double ScalaSezione;  // -1 automatic
  std::int32_t DiagrammaImpegno;
  std::uint8_t MostraImpegno;  // 1 when DiagrammaImpegno is not 0
  std::int32_t DiagrammiSollecitazioni;
  TColor ColoreSfondoDiagrammi;
  TColor ColoreDiagrammi;

  VISTA_ARMATURE() { SetDefaults(); }
  void SetDefaults();
  // Sets the diagram and the switch that goes with it.
  void SetDiagrammaImpegno(std::int32_t diagramma);

  void Write(ZuWriter& w) const;
  // On a short read the record is left unchanged and false is returned.
  bool Read(ZuReader& r);

  friend bool operator==(const VISTA_ARMATURE&, const VISTA_ARMATURE&) = default;
};

// Choices of the serviceability options, by their stored values.
inline constexpr std::array<const char*, 3> kEtichetteAmbiente = {
    "(a)  Poco aggressive", "(b)  Moder. aggressive", "(c)  Molto aggressive"};
inline constexpr std::array<const char*, 2> kEtichetteSensibilita = {"Sensibile",
                                                                      "Poco sensibile"};
inline constexpr std::array<const char*, 3> kEtichetteMetodoFessure = {
    "Circ. Min.  252  (15/10/96) * NTC 2008 - I°  Formulazione",
    "Eurocodice 2 (Ed. 2004) * NTC 2008 - II° Formulazione", "NTC 2018 - C4.1.2.2.4.5"};
inline constexpr std::array<const char*, 4> kEtichetteLimiteRara = {"Nessuno", "w1", "w2", "w3"};
inline constexpr std::array<const char*, 2> kEtichetteTrazionePer = {"Flessione", "Trazione"};
inline constexpr std::array<const char*, 2> kEtichetteMomentoFessurazione = {"Formazione",
                                                                              "Apertura"};

// Crack-width limits that mean "no crack allowed" and "no limit".
inline constexpr double APERTURA_NESSUNA = 0.0;
inline constexpr double APERTURA_ILLIMITATA = 100.0;

struct OPZIONI_SLE {
  static constexpr std::size_t kStoredSize = 112;
  // Older files hold the record without `MomentoFessurazione`.
  static constexpr std::size_t kOldStoredSize = 104;

  std::int32_t Ambiente;  // environment class 0..2
  std::int32_t Sensibilita;  // 0 sensitive bars, 1 little sensitive
  std::int32_t AderenzaMigliorata;
  // Stress limits as fractions of fck (concrete) and fyk (steel).
  double SigmaCRara;
  double SigmaSRara;
  double SigmaCQuasiPermanente;
  double SigmaSQuasiPermanente;
  double SigmaCFrequente;
  double SigmaSFrequente;
  double W1;  // crack-width limits
  double W2;
  double W3;
  std::int32_t MetodoFessure;
  std::int32_t riservato;
  std::int32_t LimiteRara;  // 0 none, 1..3 w1..w3
  std::int32_t TrazionePer;
  std::int32_t MomentoFessurazione;

  OPZIONI_SLE() { SetDefaults(); }
  void SetDefaults();
  // Crack-width limits and stress fractions of the code edition in force for
  // the environment class; an unknown class keeps the fractions.
  void UpdateLimiti();
  // The crack-width limit for a step, by its type: APERTURA_NESSUNA when no
  // crack is allowed, APERTURA_ILLIMITATA when there is no limit, NaN when
  // the width it reads is none the window takes, or the choice it reads (the
  // environment, the bars' sensitivity, the rare limit, the analysis options'
  // limits of a service step of phases) is none of the window's
  // (MaterialiVerifiche.h): no width passes it. In a phase analysis a service step is checked as the
  // kind the analysis options name.
  // A limit is also none when the widths it would judge are computed by a
  // switch outside its choices (CalcoloFessureScelto).
  double GetLimiteApertura(const PASSO_ANALISI& passo) const;
  // Whether the switches the crack widths are computed by (the method, the
  // tensile strength's use, the cracking moment, the bars' bond) are each
  // one of the window's choices.
  bool CalcoloFessureScelto() const;

  void Write(ZuWriter& w) const;
  // Reads `dimensione` bytes (kStoredSize, or kOldStoredSize for the older
  // form, which keeps `MomentoFessurazione`). On a short read, or another
  // size, the record is left unchanged and false is returned.
  bool Read(ZuReader& r, std::size_t dimensione = kStoredSize);

  friend bool operator==(const OPZIONI_SLE&, const OPZIONI_SLE&) = default;

 private:
  // GetLimiteApertura by the limits and their choices alone.
  double LimiteLetto(const PASSO_ANALISI& passo) const;
};

extern VISTA_ARMATURE VistaArmature;
// [0] the wall's, [1] the stem wall's.
extern std::array<OPZIONI_SLE, 2> OpzioniSLE;
