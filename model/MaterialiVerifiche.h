#pragma once
// The materials each check reads, judged by their windows' ranges: the one
// rule by which a check whose material no window takes gives no verdict.
// A data file or the text import may hold an Rck, a modulus, a unit
// weight, a steel grade's stress or a material factor that no window takes
// (CampiDati.h, CampiSezioni.h); it is told on opening and import and kept,
// and every check that reads it is refused as a section its rule refuses
// (SezioneCostruibile.h): listed with its error, its values "--", no
// verdict that passes, whichever path reaches it (the checks, the report,
// the summary, the filing, the result windows).
//
// What each check reads:
// - a concrete: its fields of the materials window (CampiMaterialiParatia,
//   CampiMaterialiCordoli) and the check method's concrete factors (γc,
//   αcc, the Rck-to-fck factor);
// - reinforcing bars: their grade's row of the steel table (CampiAcciaio; an
//   index outside the table is no grade) and γs;
// - structural steel (a steel wall, a micropile's tube, a steel capping
//   beam): its grade's row and γM0.
// The material factors are those of the limit-state method: under the
// allowable-stress method (`metodo` 1) no check reads them, and none is
// refused by them. Every section check (the wall's, a beam's, the stem's)
// reads the check method itself, which chooses its rules: one no window
// sets (CampiMetodoVerifica) refuses them all.
// The wall reads its own concrete when it has one, the bars of its grade on
// a reinforced-concrete type, its grade as structural steel on a steel or
// micropile wall; a generic wall reads its stretches' own values, none of
// these. A concrete capping beam and the stem read the beams' and stem's
// concrete and the bars of the stem's grade; a steel beam the beams' grade.
// An anchor type reads its grade and, under the technical codes, γs (the
// older editions read the grade's allowable stress instead, whatever the
// method).
//
// Not for the engine's results, which stay as stored with the data they
// were computed with.
//
// The serviceability limits follow the same rule, step by step: a stress
// step of the wall or of the stem reads the stress limits of its kind (the
// fractions k of fck and fyk of its service combination, or the stored
// allowable stresses of the allowable-stress method and of the service steps
// the analysis options leave to them), a service step with a crack limit
// reads one of the widths w1..w3 by the window's choices (environment,
// bars' sensitivity, rare limit). A limit outside its window's range, an
// allowable stress not above zero, not finite or over the largest stress a
// window takes, or a choice (those, or `limitiSLE` of the analysis options)
// outside the window's leaves the checks that read it no limit (NaN, printed
// "--"), which no stress or width passes; the ultimate checks read none of
// them.

#include <cstdint>
#include <optional>

#include "model/SezioneCostruibile.h"

struct CORDOLO;
class cTipoTirante;

// The errors listed for checks refused by their materials: codes of the
// program's own, past those the analysis lists. The beams' and the stem's
// share theirs; the anchor type's carries the type's number from 1.
inline constexpr std::int32_t kErroreMaterialiParatia = 1164;
inline constexpr std::int32_t kErroreMaterialiCordoli = 1165;
inline constexpr std::int32_t kErroreMaterialiTirante = 1166;
// The service checks of the wall's and of the stem's steps refused by their
// limits.
inline constexpr std::int32_t kErroreEsercizioParatia = 1167;
inline constexpr std::int32_t kErroreEsercizioMuro = 1168;
// Every check of a project whose code edition no window offers
// (EdizioneScelta): the wall's, the beams', the stem's, the anchor types',
// and every factor judged against the one its check requires
// (RichiestoValido), listed once in place of the codes above.
inline constexpr std::int32_t kErroreNormativa = 1169;
// The section checks of a step of an analysis by combinations whose
// combination is of a kind no window offers, by the step's number from 1.
inline constexpr std::int32_t kErroreTipoCombinazione = 1170;
// The same for a step of an analysis by phases whose stored kind lies
// outside the table of kinds.
inline constexpr std::int32_t kErroreTipoFase = 1171;

// A stress limit as a fraction of fck or fyk, a crack width and a stored
// allowable stress, as the checks read them: the value, or NaN for one
// outside its range.
double FrazioneLetta(double k);
double AperturaLetta(double w);
double TensioneAmmissibileLetta(double sigma);
// Whether the analysis options' choice of the limits of the service steps
// (`limitiSLE`) is one of the window's.
bool LimitiEsercizioScelti();

// Whether the project's code edition is one of the four the code window
// offers. Every check of the program reads it (the rules of the sections'
// checks, the factors each check requires, the resistances): under one no
// window offers, no check gives a verdict (kErroreNormativa).
bool EdizioneScelta();
// Whether the check method is one the code window sets (CampiMetodoVerifica):
// under any other no section check is made, and the report says so where
// its checks would be.
bool MetodoVerificaScelto();
// Whether the grout's design bond stress of an anchor type can be computed:
// the concrete's factors it reads (γc, the Rck-to-fck factor) within their
// ranges, and the code edition one of the window's.
bool FattoriAderenzaLetti();

// The section checks of stored step `passo` read its kind, the
// combination's or the stored phase's: it chooses an ultimate or a service
// check and the service check's limits. A step of no kind (PassoSenzaTipo)
// leaves its sections, the wall's and the stem's, no check: their values
// "--", failing (error kErroreTipoCombinazione, by phases kErroreTipoFase).
// The allowable-stress method too: the step's actions were combined by
// factors the kind chose, and no kind chose them.
std::optional<Impedimento> ImpedimentoTipoCombinazione(std::int32_t passo);

// The first limit the service checks of stored step `passo` read outside
// its range: the wall's (`muro` false) or the stem's. Error
// kErroreEsercizioParatia or kErroreEsercizioMuro. Nothing for a step the
// checks skip or check at the ultimate limit state. The stress check reads
// the stress limits, the crack check the width limit: each is refused by
// its own. No check computes the stem's crack widths: none reads its width
// limits.
std::optional<Impedimento> ImpedimentoTensioniEsercizio(std::int32_t passo, bool muro);
std::optional<Impedimento> ImpedimentoAperturaEsercizio(std::int32_t passo, bool muro);
std::optional<Impedimento> ImpedimentoEsercizio(std::int32_t passo, bool muro);

// The first material the wall's section checks read outside its range.
// Error kErroreMaterialiParatia.
std::optional<Impedimento> ImpedimentoMaterialiParatia();
// The same for capping beam `c`'s checks, by its material.
// Error kErroreMaterialiCordoli.
std::optional<Impedimento> ImpedimentoMaterialiCordolo(const CORDOLO& c);
// The same for the stem's checks. Error kErroreMaterialiCordoli.
std::optional<Impedimento> ImpedimentoMaterialiMuro();
// The same for the checks of the anchors of type `t`: its steel grade.
// Error kErroreMaterialiTirante.
std::optional<Impedimento> ImpedimentoMaterialiTirante(const cTipoTirante& t);

// Whether the checks of the anchors of type `t` stand for nothing: a type no
// one can build (ImpedimentoTipoTirante), of no kind the program has
// (ImpedimentoGenereTirante), with a steel area not its tendon's
// (ImpedimentoAreaTirante) or of a steel no window takes.
bool TipoTiranteSenzaVerifiche(const cTipoTirante& t);
// Whether the wall's stored section checks stand for nothing: its section
// cannot be built (ImpedimentoParatia) or its materials are none a window
// takes.
bool ParatiaSenzaVerifiche();
// Whether the stem's stored checks stand for nothing: it cannot be built
// (ImpedimentoMuro) or its materials are none a window takes.
bool MuroSenzaVerifiche();
// Whether any check above is refused: the wall's, a beam's in use, the
// stem's on a wall with a stem, an anchor type's, a stored step's service
// checks of the wall or of the stem.
bool MaterialiRifiutati();

// Lists afresh in the project's errors the checks the rule above refuses:
// the wall, the beams in use, the stem, the anchor types, the service checks
// of the stored steps (once for the wall, once for the stem).
void SegnalaMateriali();
