/*
 * Holds the graphics window's views as one constant table and gives two ways to read it: the whole
 * table in order, or a single row looked up by view number. A row's position is its view's number,
 * a rule checked at compile time, so the lookup is a plain index with no search. The rows carry
 * pointers to the window's members and functions, which the reader applies to its own window
 * object. Nothing here changes at run time, so the calls may come in any order.
 */
#include "app/VisteGrafica.h"

#include <array>

namespace {

using T = TfrmGrafica;
using D = DialogoGrafica;
using C = Compagna;
using enum TitoloVista;

// The values are matched to the fields of RigaVista by position alone. The neighbours of equal
// type are the ones to watch: options then dimensions dialog, values grid then details companion,
// step then envelope. Swapped, they still compile. VISTA_FORZE ends in true, false: it steps
// through the analysis but has no envelope. Titles under ConPasso end in a space because the
// step's words follow them. Rows under Nome or Invariato leave the title null, so changing one to
// Fisso or ConPasso means giving it a title too.
constexpr std::array<RigaVista, NUMERO_VISTE> kViste{{
    {VISTA_PROFILO, &T::btProfilo, &T::btProfiloClick, "btProfilo", {"Profilo", "Profile"}, false,
     {"Profilo", "Profile"}, "Visualizzazione profilo", Fisso, EstensioniProfilo, &T::DisegnaProfilo, D::Numero,
     D::QuoteCarichi, C::Numero, C::Numero, true, true},
    {VISTA_SEZIONE, &T::btSezione, &T::btSezioneClick, "btSezione", {"Sezione", "Section"}, false,
     {"Sezione", "Section"}, "Visualizzazione sezione", Fisso, EstensioniSezione, &T::DisegnaSezione, D::Numero,
     D::OpzioniQuote, C::Numero, C::Numero, false, false},
    {VISTA_PIANTA, &T::btPianta, &T::btPiantaClick, "btPianta", {"Prospetto / pianta", "Plan"}, false,
     {"Pianta", "Plan"}, "Visualizzazione pianta/prospetto", Fisso, EstensioniPianta, &T::DisegnaPianta, D::Numero,
     D::OpzioniQuote, C::Numero, C::Numero, false, false},
    {VISTA_SOLLECITAZIONI, &T::btSoll, &T::btSollClick, "btSoll", {"Sollecitazioni", "Stress state"}, true,
     {"Sollecitazioni", "Stress"}, "Visualizzazione sollecitazioni ", ConPasso, EstensioniSollecitazioni,
     &T::DisegnaSollecitazioni, D::ColoriDiagrammi, D::ScalaDiagrammi, C::GrigliaValori, C::DettaglioProfilo, true,
     true},
    {VISTA_PRESSIONI, &T::btPress, &T::btPressClick, "btPress", {"Pressioni totali", "Pressure"}, false,
     {"Pressioni", "Pressure"}, "Visualizzazione pressioni terreno ", ConPasso, EstensioniDiagrammi,
     &T::DisegnaPressioni, D::ColoriDiagrammi, D::ScalaDiagrammi, C::GrigliaValori, C::DettaglioProfilo, true, true},
    {VISTA_FORZE, &T::btForze, &T::btForzeClick, "btForze", {"Forze", "Strength"}, false, {"Forze", "Strength"},
     "Forze sulla paratia ", ConPasso, EstensioniParatia, &T::DisegnaForze, D::Numero, D::Numero, C::Numero,
     C::DettaglioProfilo, true, false},
    {VISTA_SPINTE, &T::btSpinte, &T::btSpinteClick, "btSpinte", {"Diagrammi spinte", "Thrust"}, false,
     {"Spinte", "Thrust"}, "Visualizzazione diagrammi spinte ", ConPasso, EstensioniSpinte, &T::DisegnaSpinte,
     D::OpzioniVista, D::Numero, C::GrigliaValori, C::DettaglioProfilo, true, true},
    {VISTA_CUNEI, &T::btCunei, &T::btCuneiClick, "btCunei", {"Cunei", "Soil failure"}, false,
     {"Cunei", "Soil failure"}, "Visualizzazione cunei ", ConPasso, EstensioniCunei, &T::DisegnaCunei,
     D::OpzioniVista, D::Numero, C::Numero, C::DettaglioProfilo, true, true},
    {VISTA_DEFORMATA, &T::btDeformata, &T::btDeformataClick, "btDeformata", {"Deformata", "Displacement"}, false,
     {"Deformata", "Displacement"}, "Visualizzazione deformata ", ConPasso, EstensioniDiagrammi,
     &T::DisegnaDeformata, D::ColoriDiagrammi, D::ScalaDiagrammi, C::GrigliaValori, C::DettaglioProfilo, true,
     true},
    {VISTA_STABILITA, &T::btStab, &T::btStabClick, "btStab", {"Cerchio critico", "Slope stability"}, false,
     {"Stabilità", "Slope stability"}, "Visualizzazione cerchio critico ", ConPasso, EstensioniStabilita,
     &T::DisegnaStabilita, D::Numero, D::Numero, C::RisStrisce, C::Filtro, true, true},
    {VISTA_ARM_PARATIA, &T::btArmPalo, &T::btArmPaloClick, "btArmPalo", {"Armature", "Pile steel"}, true,
     {"Armature", "Steel"}, "Visualizzazione armature ", ConPasso, EstensioniArmature, &T::DisegnaArmatureVista,
     D::QuoteArmature, D::Numero, C::RisVerSez, C::Numero, true, true},
    {VISTA_ARM_MURO, &T::btArmMuro, &T::btArmMuroClick, "btArmMuro", {"Armature muro", "Wall steel"}, false,
     {"Armature muro", "Steel  wall"}, "Visualizzazione armature muro ", ConPasso, EstensioniArmatureMuro,
     &T::DisegnaArmatureVista, D::Numero, D::CaratteriArmature, C::RisVerSezMuro, C::Numero, true, true},
    {VISTA_CORDOLI, &T::btArmCordoli, &T::btArmCordoliClick, "btArmCordoli", {"Armature cordoli", "Curb steel"},
     false, {"Cordoli", "Curbs"}, nullptr, Invariato, EstensioniCordoli, &T::DisegnaCordoliVista, D::Numero,
     D::Numero, C::Numero, C::Numero, true, true},
    {VISTA_DIAGRES, nullptr, nullptr, nullptr, {nullptr, nullptr}, false, {"Diagres", "Diagres"}, nullptr, Nome,
     EstensioniInvariate, nullptr, D::Numero, D::Numero, C::Numero, C::Numero, true, true},
    {VISTA_MESH, &T::btDeformata, nullptr, nullptr, {nullptr, nullptr}, false, {"Mesh", "Mesh"}, nullptr, Nome,
     EstensioniParatia, &T::DisegnaMeshVista, D::Numero, D::Numero, C::ElencoElementi, C::Numero, true, true},
    {VISTA_MOLLE, &T::btPress, nullptr, nullptr, {nullptr, nullptr}, false, {"Molle", "Springs"}, nullptr, Nome,
     EstensioniDiagrammi, &T::DisegnaMolle, D::Numero, D::Numero, C::GrigliaValori, C::DettaglioProfilo, true,
     true},
    {VISTA_TIRANTI, &T::btSupTira, &T::btSupTiraClick, "btSupTira", {"Superficie tiranti", nullptr}, false,
     {"Disattiva", "Deactivate"}, nullptr, Nome, EstensioniProfilo, &T::DisegnaTiranti, D::Numero, D::Numero,
     C::Numero, C::Numero, true, true},
}};

// A row out of place would give a view another's drawing and dialogs.
constexpr bool InOrdine() {
  // Swapping the pressures and forces rows, for example, puts VISTA_FORZE at k = 4, where its id
  // differs from IdVista(4), and the result is false. A row left out is caught too: the array's
  // tail is filled with default rows, whose id is NUMERO_VISTE and matches no position.
  for (std::size_t k = 0; k < kViste.size(); ++k)
    if (kViste[k].id != IdVista(k)) return false;
  return true;
}
// Stops the build when a row is misplaced or absent. Only the ids are compared, so a wrong button,
// drawing or dialog inside a row passes.
static_assert(InOrdine(), "the view table is in the order of the views' numbers");

}  // namespace

// The span views the static table without copying it, so it stays valid for the whole run.
std::span<const RigaVista> VisteGrafica() { return kViste; }

// Returns a reference in every case, so a caller needs no null check on the row itself, but its
// button, command and drawing pointers can be null.
const RigaVista& RigaVistaGrafica(std::int32_t vista) {
  // Static because a reference to it is returned; an ordinary local would be gone by the time the
  // caller read it.
  static constexpr RigaVista kNessuna{};
  // Tested while still signed, since -1 cast to size_t would become a huge index. The table has 17
  // rows, so 16 gives VISTA_TIRANTI and 17 already gives the default row.
  if (vista < 0 || vista >= NUMERO_VISTE) return kNessuna;
  return kViste[std::size_t(vista)];
}
