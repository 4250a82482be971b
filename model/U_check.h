#pragma once
// The checks that the input dialogs and the graphic input window run before
// they accept an edit: the phase sequence against the excavation and the
// insertion of constraints, load conditions and anchor rows; rows of struts
// and of anchors that would overlap; the spacing of piles; the ground
// profile's vertices and the ground loads on it.
//
// Each check returns 1 when the model is acceptable and 0 otherwise, unless
// said; those that show a message show one, for the first problem found, in
// the interface language. Only SortTiranti and RemoveCarichiFuoriProfilo
// change the model.

#include <optional>
#include <vector>

#include "foundation/Zu_types.h"
#include "model/SezioneCostruibile.h"

class cFilePuntoni;
class cPolilinea;
struct CARICO;
struct FILE_TIRANTI;

// The error that lists an anchor type its rule refuses (ImpedimentoTipoTirante),
// with the type's number from 1 as its argument.
inline constexpr std::int32_t kErroreTipoTirante = 1160;
// The error that lists an anchor row whose type does not resolve, with the
// row's number from 1 as its argument.
inline constexpr std::int32_t kErroreFilaSenzaTipo = 1161;
// The error that lists an anchor row its rule refuses (ImpedimentoFilaTirantiInUso),
// with the row's number from 1 as its argument.
inline constexpr std::int32_t kErroreFilaTiranti = 1163;

// CheckDistanzaTiranti's answer for a row too close to, or crossing, another.
inline constexpr int kTirantiInConflitto = 8;
// What the anchor row window refuses such a row by, followed by the other
// row's number.
inline constexpr const char* kIntersezioneTiranti = "Intersezione con la fila n° ";

// Constraints inserted deeper than the excavation their phase has reached
// (SottoScavoRaggiunto), or removed while not in place.
int CheckFasiVincoli();
// Load conditions removed while not in place.
int CheckFasiCarichi();
// Anchor rows inserted deeper than the excavation their phase has reached, or
// tensioned, relaxed or removed while not in place, or relaxed before they
// have been tensioned (in that phase or an earlier one).
int CheckFasiTiranti();
// Strut rows inserted deeper than the excavation their phase has reached, or
// removed while not in place.
int CheckFasiPuntoni();
// Anchor row `f` as row `indice` (from 0) of the phase operations: put in
// place deeper than the excavation its phase has reached, with
// CheckFasiTiranti's message. None for a row no operation names. The row
// window refuses by it, as the phases window does by CheckFasiTiranti.
std::optional<Impedimento> ImpedimentoFaseTiranti(const FILE_TIRANTI& f, int indice);
// The same for strut row `p` as row `indice`.
std::optional<Impedimento> ImpedimentoFasePuntone(const cFilePuntoni& p, int indice);
// As a project opens or is imported: what the phases window's closing checks
// (CheckFasiTiranti, CheckFasiPuntoni) refuse and the list of values out of
// range does not hold, the first fault told: an anchor or strut row put in
// place below the excavation, an anchor row relaxed before its tensioning.
// An operation on an element not in place is the list's
// (OperazioneElementoFuoriOrdine). The project is kept as it is.
void AvvisaFasiSupporti();
// Strut row `fila` (null: row `indice` of the list) against the other rows
// (all of them for indice -1): refused with a message when they overlap,
// stand too close in plan or their axes cross.
int CheckPuntoni(const cFilePuntoni* fila, int indice);
// CheckPuntoni's finding, silently: the message it shows, none when the row
// clears the others (or there is no row `indice`).
std::optional<Impedimento> ConflittoPuntoni(const cFilePuntoni* fila, int indice);
// The same test for anchor row `riga` (null: row `indice`), silently:
// kTirantiInConflitto with the 1-based number of the first conflicting row in
// *numero (when given), else 0 with *numero 0. Drill holes are those of the
// rows' anchor types; a row without a type has none.
int CheckDistanzaTiranti(int* numero, const FILE_TIRANTI* riga, int indice);
// Orders the anchor rows by depth, each carrying with it what names it
// (ScambiaFileTiranti), and says so when any row moved.
// Returns where row `segui` (from 0) stands after the sort; -1 for -1.
int SortTiranti(int segui = -1);
// Swaps the anchor rows i and j in the phase operations.
void RimappaTirantiFasi(int i, int j);
// The piles of the wall type leave room between them (lengths at a mm): in
// a row, between neighbouring rows and, for piles and micropiles in three
// staggered rows or more, between rows two apart, which stand at the same
// places twice the row spacing apart.
int CheckInterassePali();
// Lists every anchor type its rule refuses (kErroreTipoTirante), every
// anchor row whose type does not resolve (kErroreFilaSenzaTipo) or that its
// rule refuses (kErroreFilaTiranti) and every strut row its rule refuses
// (kErrorePuntone), in place of the entries
// listed before: a stored type or row opens, is priced or checked "--",
// and this says why. Changes only the error list.
void SegnalaTipiTiranti();
// Lists every section of the project its rule refuses, as a project opens
// or is imported: the wall's own (its error), the stem, each beam in use
// (kErroreCordolo with its number), then SegnalaTipiTiranti, then the checks
// refused by their materials (SegnalaMateriali). The checks
// list the wall's and the beams' again as they run.
void SegnalaSezioni();
// Vertex `vertice` of the profile (LatoProfilo) may stay where it was moved:
// the vertices keep their order in x (uphill a vertical step is allowed,
// downhill not, and downhill vertices stay below the head and off the uphill
// side), and no other vertex lies within 1 cm. 0 for no such vertex.
int CheckPuntoProfilo(int vertice, int profilo);
// A new vertex at p leaves every vertex of the profile at least 1 cm away in x.
int CheckNuovoPuntoProfilo(const cPoint2D& p, int profilo);
// The profile windows' refusal of a vertex that breaks the profile's order,
// Italian and English.
inline constexpr const char* kRegoleProfiloIt = "Punto non accettato: viola le regole del profilo.";
inline constexpr const char* kRegoleProfiloEn = "Point refused: it breaks the profile rules.";
// The order the profile windows keep, which a stored or imported profile
// can break: uphill (PROFILO_MONTE) the first vertex on the wall (x 0, to
// the millimetre), every other x not before the one ahead of it and the
// last beyond it; downhill (PROFILO_VALLE, and each phase's) every x beyond
// the one ahead of it and the last on the wall; no vertex within 1 cm of an
// earlier one. The vertices that break it, from 0, each once: the wall's
// when it is off the wall, any other standing wrongly against those before
// it (a coordinate not a number breaks both). A profile of fewer than two
// vertices, which the windows never leave, breaks it at none: see
// ProfiloTroppoCorto.
std::vector<int> VerticiFuoriOrdine(const cPolilinea& p, int profilo);
// Fewer than the two vertices every ground and phase profile keeps.
bool ProfiloTroppoCorto(const cPolilinea& p);
// The ground load lies within the profiles (a strip on one side of the
// wall, its start not past its end); with `mostra` the refusal is
// explained.
int CheckCaricoProfilo(const CARICO& carico, int mostra);
// The same rule, giving why the load is refused.
std::optional<Impedimento> ImpedimentoCaricoProfilo(const CARICO& carico);
// The ground loads whose strip runs backwards (its start past its end, or
// an end not a number), numbered from 1.
std::vector<int> CarichiProfiloRovesciati();
// As a project opens or is imported: tells those loads, kept as the file
// holds them.
void AvvisaCarichiProfilo();
// Deletes the ground loads on the profile's side that reach beyond its far
// end, once the user agrees (0, nothing deleted, when not).
int RemoveCarichiFuoriProfilo(int profilo);
