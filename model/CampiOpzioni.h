#pragma once
// The fields of the analysis' options, the phase operations, the strut
// rows' levels and supports, the drawings' captions, the project's code
// edition and problem kind, the report's switches and table choices, the
// check method, the wall's type, a capping beam's material, an anchor
// type's choices, the diagram scales, the site, the drawing options and
// fonts, the reinforcement view and the result diagrams' options, with the
// range the windows that edit them declare, as CampiDati.h gives the
// ground's and the loads': a value outside its window's range, or an
// operation its window would refuse, is told on opening and import
// (ValoriFuoriLimiti) and kept. The drawings take a value past its range at
// its end.
// A choice holds the index of one of its window's items; one no window
// offers is outside its range.
//
// Units as the records hold them: lengths in m unless named, pressures
// kg/m2, forces kg, angles degrees.

#include <vector>

#include "model/CampiDati.h"
#include "model/LogFont.h"

struct CORDOLO;
struct CORRELAZIONE_TIRANTI;
struct DIDASCALIA;
struct FONT_DISEGNO;
struct LOGFONTA;
struct METODO_VERIFICA;
struct FaldaStrato;
struct FILE_TIRANTI;
struct OPZIONI_DISEGNO;
struct PREZZI;
struct SCALE_DIAGRAMMI;
struct VISTA_ARMATURE;
struct VISTA_RISULTATI;
class cQuakeTaba;
struct OPZIONI_ANALISI;
struct OPZIONI_AVANZATE;
struct OPZIONI_IDRAULICHE;
struct OPZIONI_PORTANZA;
struct OPZIONI_QUOTE_CARICHI;
struct REC_FASE;
struct REC_LAVORO;
struct TIPOLOGIA_PARATIA;
class cTipoTirante;
class cRelazione;

namespace limiti {
// A choice of n items (a radio group; a check box is one of 2), from 0.
constexpr Intervallo Scelte(int n) { return {0, double(n - 1)}; }
// The analysis options windows: the springs' limit displacement (cm), the
// binomial modulus' A, B and n, the stability grid's points and step.
inline constexpr Intervallo kSpostamentoLimite{0, 100};
inline constexpr Intervallo kCoeffBinomio{0, 100};
inline constexpr Intervallo kPuntiMaglia{1, 100};
inline constexpr Intervallo kPassoMaglia{0.1, 10};
inline constexpr Intervallo kTipoAnalisi{-1, 1};  // -1 until chosen
// The advanced options window: the finite elements' length (cm), the
// solution's tolerance, loops, step and load multiplier, and the reduction
// of the springs above the ground.
inline constexpr Intervallo kLunghezzaElemento{1, 50};
inline constexpr Intervallo kTolleranza{0.000001, 0.01};
inline constexpr Intervallo kMaxLoop{10, 10000};
inline constexpr Intervallo kAmpiezzaPasso{0.01, 2};
inline constexpr Intervallo kMoltiplicatoreCarichi{2, 100};
inline constexpr Intervallo kRiduzioneMolle{0, 10};
// The bearing capacity window: the resistances counted from 1, the base's
// share of the shaft's (%).
inline constexpr Intervallo kTipoPortanza{1, 3};
inline constexpr Intervallo kAliquotaPunta{0, 100};
// The load display windows: the snap step (cm), the intensity drawn 100
// units long.
inline constexpr Intervallo kSnapCarichi{1, 10000};
inline constexpr Intervallo kRiferimentoCarichi{1, 999999};
// The phase windows: the phase, the excavation's depth and the water
// levels below the head, an anchor row's pull, a layer's water pressure.
inline constexpr Intervallo kFase{0, 100};
inline constexpr Intervallo kProfonditaScavo{0, 100};
inline constexpr Intervallo kQuotaFaldaFase{0, 1000};
inline constexpr Intervallo kTiroFase{0, 999999};
inline constexpr Intervallo kPressioneStrato{0, 9999999};
// A strut row's window: its level and its bearing point.
inline constexpr Intervallo kOrdinataPuntoni{-1000, 100};
inline constexpr Intervallo kAscissaAppoggio{-1000, 100};
inline constexpr Intervallo kOrdinataAppoggio{-1000, 1000};
// A caption's rotation, and its place: where the drawings reach (drawing
// units), as a drag can put it.
inline constexpr Intervallo kRotazioneDidascalia{-360, 360};
inline constexpr Intervallo kPosizioneDidascalia{-1073741824, 1073741824};
// The report's tables: one section every 1 to 63 nodes.
inline constexpr Intervallo kPassoSezioni{1, 63};
// The diagram scales window: the value drawn 100 units long, of a stress
// resultant or a pressure, and of a displacement.
inline constexpr Intervallo kScalaDiagramma{1, 9999999};
inline constexpr Intervallo kScalaSpostamenti{0.01, 999};
// The site the seismic tool fills and the site window shows: a life of the
// works in whole years (none or less is no life the report and the filing
// print), a point on the globe (degrees).
inline constexpr Intervallo kVitaOpera{1, 2147483647};
inline constexpr Intervallo kLatitudine{-90, 90};
inline constexpr Intervallo kLongitudine{-180, 180};
// The dimension options' distances (cm).
inline constexpr Intervallo kDistanzaQuote{0, 999999};
// A colour the colour dialog gives, 0x00BBGGRR.
inline constexpr Intervallo kColore{0, 0xFFFFFF};
// The reinforcement view's window: the text height of the cross-section,
// its scale (-1 automatic).
inline constexpr Intervallo kAltezzaCaratteri{0, 100};
inline constexpr Intervallo kScalaSezione{-1, 999999};
// Where the view's wall and diagrams are drawn: no window edits it, a drag
// puts it where the drawings reach (drawing units), as a caption's place;
// one not yet placed holds QUOTA_SEZIONE_NESSUNA.
inline constexpr Intervallo kPosizioneVista{-1073741824, 1073741824};
// A font the font dialogs give: a height of 0 (unset) or of a character at
// most kAltezzaFontMassima units either way (LogFont.h), no escapement (the
// drawings turn their text themselves), a weight of 0 (unset) to 1000, the
// style's switches, a face of at most 31 characters as the file holds it.
inline constexpr Intervallo kAltezzaFont{-kAltezzaFontMassima, kAltezzaFontMassima};
inline constexpr Intervallo kInclinazioneFont{0, 0};
inline constexpr Intervallo kPesoFont{0, 1000};
inline constexpr Intervallo kNomeFont{0, 31};
// The check method the code window sets: allowable stresses (1) or limit
// states (2).
inline constexpr Intervallo kMetodoVerifica{1, 2};
// A diaphragm panel's length (m).
inline constexpr Intervallo kLunghezzaPannello{0.05, 100};
}  // namespace limiti

// The analysis options besides the factors (CampiFattori): the choices, the
// springs' limit displacement when they stop at it, the binomial modulus
// when the analysis takes it, the stability grid and its step when defined.
const std::vector<CampoDato<OPZIONI_ANALISI>>& CampiOpzioniAnalisi();
// The advanced options: the numerical analysis, the springs above ground.
const std::vector<CampoDato<OPZIONI_AVANZATE>>& CampiOpzioniAvanzate();
// The water's kind, read when the project has water.
const std::vector<CampoDato<FALDA>>& CampiTipoFalda();
// The hydraulic checks' switches.
const std::vector<CampoDato<OPZIONI_IDRAULICHE>>& CampiOpzioniIdrauliche();
// The bearing capacity options; the base's share for Bustamante-Doix only.
const std::vector<CampoDato<OPZIONI_PORTANZA>>& CampiOpzioniPortanza();
// The load display: the snap when on, the references of a scale set by
// hand (an automatic one follows the loads).
const std::vector<CampoDato<OPZIONI_QUOTE_CARICHI>>& CampiOpzioniQuoteCarichi();
// A phase operation, by its kind: its phase, kind and action, the element
// it names (an index into its kind's list), an excavation's depth, the
// water levels, a tensioning's pull.
const std::vector<CampoDato<REC_FASE>>& CampiOperazioneFase();
// Whether the element `o` names, when its kind names one, is one its window
// gives: its description prints "--" for it otherwise.
bool ElementoFaseNellaFinestra(const REC_FASE& o);
// The stability grid's centres a side as the documents print them: NaN
// outside their window's range.
double PuntiMagliaNellaFinestra();
// A layer's water in a per-layer water operation.
const std::vector<CampoDato<FaldaStrato>>& CampiFaldaStrato();
// A strut row's level, bearing point, alignment, and the constraints at its
// support and at the wall: each motion held or not, the stiffness of one
// held.
const std::vector<CampoDato<cFilePuntoni>>& CampiVincoloPuntoni();
// A caption's rotation, switch, place and colour (its font as CampiFont).
const std::vector<CampoDato<DIDASCALIA>>& CampiDidascalia();
// The project's code edition (four, as the code window offers them) and
// problem kind (design or check): every rule of the checks and the report
// is chosen by them; the known Winkler switch and the water table's.
const std::vector<CampoDato<REC_LAVORO>>& CampiLavoro();
// The check method: the section checks and the report choose their rules
// by it, and one no window sets leaves the report without its checks.
const std::vector<CampoDato<METODO_VERIFICA>>& CampiMetodoVerifica();
// The anchors' correlation class (the number of verticals investigated).
const std::vector<CampoDato<CORRELAZIONE_TIRANTI>>& CampiCorrelazioneTiranti();
// The wall's type (six), a diaphragm's panel length, which the report
// prints, and the wall windows' switches where they are read: how a steel
// section is given, the rows' stiffness, the head beam, the continuous
// diaphragm, the rows' alignment; the size it keeps of a concrete head
// beam, which the beam takes on opening a file with no anchor rows and on
// import.
const std::vector<CampoDato<TIPOLOGIA_PARATIA>>& CampiTipoParatia();
// An anchor row's type (from 1, of the types' list: a row naming none is
// counted and priced by nothing) and its alignment, centred or staggered.
const std::vector<CampoDato<FILE_TIRANTI>>& CampiScelteFilaTiranti();
// An anchor row's level below the head, on the wall and within its window
// (the documents print "--" for one that is not), and the lengths a design
// left in it, which the program reads nowhere (a design's come with its
// results): any length not below zero.
const std::vector<CampoDato<FILE_TIRANTI>>& CampiQuoteFilaTiranti();
// The anchors' price switch: per metre given outright, or made of its parts.
const std::vector<CampoDato<PREZZI>>& CampiSceltePrezzi();
// A capping beam's material: concrete or steel; any other would be priced
// as steel. Its place in the table, no higher than a beam before it
// (CordoliInOrdine), is the rule listed with it.
const std::vector<CampoDato<CORDOLO>>& CampiMaterialeCordolo();
// An anchor type's choices: anchorage surface, free length, earth pressure
// on the bulb, interaction, Bustamante-Doix, corrective coefficient, grout
// limit stress and class, pull maximised; its colour. Its kind and
// calculation are its rule's (ImpedimentoGenereTirante), listed with its
// checks.
const std::vector<CampoDato<cTipoTirante>>& CampiScelteTirante();
// The report's chapter switches and table choices: every node or one
// section every so many (the stride read when chosen), every combination or
// the critical one.
const std::vector<CampoDato<cRelazione>>& CampiRelazione();
// A stored step's flag in the report's list of combinations or phases:
// printed or not.
const std::vector<CampoDato<int>>& CampiPassoRelazione();

// The diagram scales: the three automatic switches, and each manual scale
// while its group's switch is off (an automatic one follows the results).
const std::vector<CampoDato<SCALE_DIAGRAMMI>>& CampiScaleDiagrammi();
// The scale a drawing takes from a manual scale `scala` of range `r`: a
// value past an end as that end, one not a number as `inizio` (the
// record's own at start).
double ScalaManualeInUso(double scala, const Intervallo& r, double inizio);
// What the automatic mode stores of its drawing factor `fattore` into the
// manual scale, for the window to show: 100 / fattore (1 for none), within
// the window's range `r`.
double ScalaAutomaticaMostrata(double fattore, const Intervallo& r);
// The site under the 2008 and 2018 codes, which read it: the kind of works
// and the use class the report names, the two lives, the position.
const std::vector<CampoDato<cQuakeTaba>>& CampiSito();
// The drawing options: the switches and choices of their windows, the
// dimension lines' distances and the thrusts' colours.
const std::vector<CampoDato<OPZIONI_DISEGNO>>& CampiOpzioniDisegno();
// The reinforcement view: where its wall and its diagrams are drawn, its
// switches, the utilisation diagram shown, the cross-section's text height
// and scale, the colours.
const std::vector<CampoDato<VISTA_ARMATURE>>& CampiVistaArmature();

// A font of the drawings' table or of a caption: its height, escapement,
// weight, style and face's length; and the colours of an entry's four
// fonts.
const std::vector<CampoDato<LOGFONTA>>& CampiFont();
const std::vector<CampoDato<FONT_DISEGNO>>& CampiColoriFont();

// The result diagrams' options: their fill and line colours, the deformed
// shape and the diagram lines shown.
const std::vector<CampoDato<VISTA_RISULTATI>>& CampiVistaRisultati();

// What the phase windows refuse an operation by: an excavation of no depth,
// a seismic operation with no vertical sign under the codes that ask it.
std::vector<RegolaInfranta> RegoleOperazioneFase(const REC_FASE& o);

// Appends to `v` the values of these records outside their windows' ranges
// and the operations their windows would refuse.
void ElencaFuoriLimitiOpzioni(std::vector<ValoreFuoriLimiti>& v);
