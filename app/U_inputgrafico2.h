#pragma once
// The editing engine of the graphic input window: the mouse protocol that
// every edit mode shares (press, drag, release; the grid and load snaps;
// refusal puts back what the press found) and the edits of each mode:
// vertices of the ground profiles (mode 0) and of a phase's excavation
// profile (mode 5), loads on the wall (1) and on the ground (2),
// constraints (3), layer surfaces and their soils (4).
//
// Free functions on the window: they change the global model records
// directly, as the window's user sees them. Points are logical (drawing
// units: model metres times 100, y up) or model points (metres), as named.
//
// An edit tells the main window (31, every change kind) only when the
// records it edits differ from what they were when it began: a refused,
// cancelled or empty edit leaves the model exactly as it found it. While a
// drag lasts the frame of the window stays as the press found it; the
// dragged element is an overlay drawn in an inverting mode at its place at
// the press (which erases it from the frame) and where it is now. The frame
// is drawn again at the release.

#include <QPoint>
#include <Qt>
#include <cstdint>
#include <memory>

#include "controls/Zu_runner.h"
#include "foundation/Zu_types.h"
#include "model/Carico.h"
#include "model/Superficie.h"
#include "model/Vincolo.h"
#include "platform/Ttypes.h"

class TfrmInputGrafico;
class ZU_Dxf;

// The edit modes of the window (ModoInput).
enum ModoInputGrafico : std::int32_t {
  MODO_PROFILO = 0,     // vertices of the ground profiles
  MODO_CARICHI = 1,     // loads on the wall
  MODO_CARPROF = 2,     // loads on the ground profile
  MODO_VINCOLI = 3,     // constraints on the wall
  MODO_STRATI = 4,      // layer surfaces and soils
  MODO_FASI = 5,        // excavation profile of a phase
  NUMERO_MODI = 6,
};

// The tools of the right tool bar (the window's edit operation).
enum OperazioneInput : std::int32_t {
  OP_NESSUNA = -1,
  OP_INSERISCI = 0,
  OP_MODIFICA = 1,
  OP_SPOSTA = 2,
  OP_ELIMINA = 3,
  OP_ASSEGNA = 4,  // assign soil
};

// The parts of a layer surface a drag takes.
enum ParteSuperficie : std::int32_t {
  PARTE_VALLE = 0,  // the downhill end: turns the downhill side
  PARTE_MONTE = 1,  // the uphill end: turns the uphill side
  PARTE_PARETE = 2, // the point on the wall: moves the whole surface
};

// What the window keeps from a press to its release.
struct SELEZIONE_INPUT {
  std::int32_t indice = -1;  // the picked vertex, load, constraint or surface
  std::int32_t lato = 0;     // mode 0: the profile of the vertex (LatoProfilo)
  std::int32_t parte = -1;   // mode 4: ParteSuperficie
  std::int32_t trascina = 0; // 1 while a drag is under way
  TPoint inizio;             // the press, logical: a release there moves nothing
  // The element as the press found it, put back when the release is refused.
  cPoint2D puntoSalvato;
  CARICO caricoSalvato;
  VINCOLO vincoloSalvato;
  cSUPERFICIE superficieSalvata;
  // The rubber line of a surface drag (model points), now and at the press.
  cPoint2D A, B;
  cPoint2D AInizio, BInizio;
  // The records the drag may change, as the press found them.
  std::shared_ptr<TKeptRecords> modifica;
};

// ---- snaps ----

// A load or constraint point on the load snap (OpzioniQuoteCarichi): with
// the snap on and s its step in metres, the level (modes 1 and 3) or the
// abscissa (mode 2) goes to the nearest multiple of s, halves up; the other
// coordinate stays. With the snap off, or another mode, p itself.
cPoint2D SnapCarichi(int modo, const cPoint2D& p);
// The grid-snapped model point of logical point p (ScreenToModel).
cPoint2D PuntoGriglia(TPoint p);
// How far (m) from a drawn element (a vertex, a load, a surface, a
// constraint) a press still takes it: the drawing area's reach
// (app/Presa.h) as it is zoomed now; 0 without a drawing scale.
double RaggioPresa(const TfrmInputGrafico& w);
// Where a new distributed wall load's application point goes (drawing
// units): clear of the distributed wall loads of the shown condition as
// drawn beside the wall.
double QuotaNuovoCarico(const TfrmInputGrafico& w);

// ---- the window's three entry points; logical points ----

// A press with no view mode active: the left button runs the tool chosen.
void MouseDownInput(TfrmInputGrafico& w, Qt::MouseButton button, int X, int Y);
// A move while no pan, zoom window or dynamic zoom runs: the drag goes on.
void MouseMoveInput(TfrmInputGrafico& w, int X, int Y);
// The release of a drag (the window clears the drag flag first). A release
// where the press was moves nothing: the element stays as the press found
// it, whatever the moves between did.
void MouseUpInput(TfrmInputGrafico& w, int X, int Y);
// The drag lost the mouse before its release: the element goes back as the
// press found it, and the load-dimension switch with it; nothing is told.
void AnnullaTrascinamentoInput(TfrmInputGrafico& w);

// ---- the tools ----

// Insert at logical point p, by mode.
void InserisciElemento(TfrmInputGrafico& w, TPoint p);
void InserisciPuntoProfilo(TfrmInputGrafico& w, TPoint p);
void InserisciPuntoFase(TfrmInputGrafico& w, TPoint p);
void InserisciCaricoParatia(TfrmInputGrafico& w, TPoint p);
void InserisciCaricoProfilo(TfrmInputGrafico& w, TPoint p);
void InserisciVincolo(TfrmInputGrafico& w, TPoint p);

// Modify the element nearest model point p, by mode.
void ModificaElemento(TfrmInputGrafico& w, const cPoint2D& p);
void ModificaPuntoProfilo(TfrmInputGrafico& w, const cPoint2D& p);
void ModificaCaricoParatia(TfrmInputGrafico& w, const cPoint2D& p);
void ModificaCaricoProfilo(TfrmInputGrafico& w, const cPoint2D& p);
void ModificaVincolo(TfrmInputGrafico& w, const cPoint2D& p);

// Delete the element nearest model point p, by mode.
void EliminaElemento(TfrmInputGrafico& w, const cPoint2D& p);
void EliminaPuntoProfilo(TfrmInputGrafico& w, const cPoint2D& p);
void EliminaPuntoFase(TfrmInputGrafico& w, const cPoint2D& p);
void EliminaCaricoParatia(TfrmInputGrafico& w, const cPoint2D& p);
void EliminaCaricoProfilo(TfrmInputGrafico& w, const cPoint2D& p);
void EliminaVincolo(TfrmInputGrafico& w, const cPoint2D& p);
void EliminaSuperficie(TfrmInputGrafico& w, const cPoint2D& p);

// The soil of the layer under model point p (mode 4).
void AssegnaTerreno(TfrmInputGrafico& w, const cPoint2D& p);

// A profile vertex edited in place (the point dialog, or a caller's own
// change) treated as a finished move of vertex `indice` of profile `lato`:
// `prima` is the vertex before. The vertex is checked where it stands (a
// typed point stays as typed; the grid is the mouse's); kept, the ground
// loads beyond the profile may go (the user asked), the downhill profile
// goes to the last phase, the surfaces and ground loads follow it. A vertex
// left where it was changes nothing and tells nothing. Returns whether a
// change was kept.
bool ConfermaPuntoProfilo(TfrmInputGrafico& w, int lato, int indice, const cPoint2D& prima);

// The drags of modes 1 to 3 (U_inputgrafico2_carichi) and of mode 4
// (U_inputgrafico2_strati): the press picks (model point), each move
// moves by `d` (m), the release places at logical point `p`, `passo`
// being the mouse's last step (m); a cancel puts back what the press found.
void PremiCarico(TfrmInputGrafico& w, const cPoint2D& m);
void TrascinaCarico(TfrmInputGrafico& w, const cPoint2D& d);
void RilasciaCarico(TfrmInputGrafico& w, TPoint p, const cPoint2D& passo);
void AnnullaCarico(TfrmInputGrafico& w);
void PremiSuperficie(TfrmInputGrafico& w, const cPoint2D& m);
void TrascinaSuperficie(TfrmInputGrafico& w, const cPoint2D& d);
void MouseUpSuperficie(TfrmInputGrafico& w, const cPoint2D& passo);
void AnnullaSuperficie(TfrmInputGrafico& w);

// The modes whose edits "Annulla" takes back: the profiles, the wall and
// ground loads, the layers.
bool ModoConAnnulla(std::int32_t modo);
// "Annulla" in the window's mode: the window's own last edit of the
// profiles (mode 0), the wall loads (1), the ground loads (2) or the layers
// (4) is taken back whole, with what it took with it (app/U_undo.h), what
// derives from them (the surfaces' geometry, the ground loads' levels)
// follows, and the main window is told. A shorter
// profile drops the ground loads beyond it once the user agrees, or nothing
// is undone. When another path has changed the records
// since that edit, nothing is undone: the user is told and the mode's undo
// slots go.
void AnnullaModifica(TfrmInputGrafico& w);

// The overlay of the drag under way, drawn inverted over the frame.
void DisegnaTrascinamento(TfrmInputGrafico& w, ZU_Dxf& dc);
