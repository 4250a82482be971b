#pragma once
// What the graphics window reaches of the windows that other folders build:
// the companions it opens, hands the step to and closes (value read-out and
// grids, step and phase details, section checks, slices, lists, the circle
// filter, the bar editor, the domain window) and the modal dialogs of its
// option, dimension and reinforcement buttons. Each folder installs its entries from its install
// function, as the main window's commands are installed (app/Comandi.h).
// An entry left empty (only on purpose: app/README.md) disables the button
// that would open it, and the window never calls it.
//
//   // results/, in its install function:
//   InstallaCompagna(Compagna::GrigliaValori, {
//       .aperta = [] { return frmGrigliaValori.Get() != nullptr; },
//       .apri = [](const ContestoCompagna& c) { frmGrigliaValori.Show([&] { return new TfrmGrigliaValori(frmMain, c.singoloPalo, c.passo, c.vista); }); },
//       .segui = [](const ContestoCompagna& c) { frmGrigliaValori->SetPasso(c.passo, c.singoloPalo); },
//       .chiudi = [] { frmGrigliaValori->close(); }});

#include <QPoint>
#include <cstdint>
#include <functional>

#include "platform/Ttypes.h"

class DisegnaArmature;
struct CERCHIO_CRITICO;

// The companion windows of the graphics window.
enum class Compagna : std::int32_t {
  DettaglioProfilo,   // TfrmDettaglioProfilo: the phase of the step, beside its button
  DettagliComb,       // TfrmDettagliComb: the step's details
  VisValue,           // TfrmVisValue: values under the pointer
  VisVerifiche,       // TfrmVisVerifiche: section checks under the pointer
  Impegno,            // TfrmImpegno: the diagram of the reinforcement views
  GrigliaValori,      // TfrmGrigliaValori: the step's values along the wall
  ElencoFerri,        // TfrmElencoFerri: the stem bars
  RisVerSez,          // TfrmRisVerSez: the wall's section checks
  RisVerSezMuro,      // TfrmRisVerSezMuro: the stem's section checks
  RisStrisce,         // TfrmRisStrisce: the slices of a critical circle
  RisultatiVerifica,  // TfrmRisultatiVerifica: follows the step
  RisultatiProgetto,  // TfrmRisultatiProgetto: follows the step
  ElencoElementi,     // TfrmElencoElementi: the elements of the mesh
  Filtro,             // TfrmFiltro: the filter of the stability circles
  VerticiFerro,       // TfrmVerticiFerro: the bar editor
  GraficaDominio,     // TfrmGraficaDominio: the interaction domain
  Numero
};

// What a companion is opened with or handed; each reads its own fields.
struct ContestoCompagna {
  std::int32_t vista = 0;
  std::int32_t passo = 0;  // -1 the envelope
  std::int32_t inviluppo = 0;
  std::int32_t singoloPalo = 0;  // the value grids' pile mode
  TPoint punto;                  // the pointer's logical point (value read-out)
  QPoint posizione;              // where on the screen to open (phase details)
  const CERCHIO_CRITICO* cerchio = nullptr;  // the circle whose slices are listed
  // The set of that circle (0 or 1, by the vertical seismic sign the
  // stability drawing shows), so the slices window can read it by index.
  std::int32_t insiemeCerchio = 0;
  DisegnaArmature* armature = nullptr;       // the drawing the section checks show
  std::int32_t ferro = -1;                   // the stem bar to edit
};

struct FINESTRA_COMPAGNA {
  std::function<bool()> aperta;
  // Makes the window when missing, shows it and brings it forward.
  std::function<void(const ContestoCompagna&)> apri;
  // Hands the step (the point, the circle) to the open window.
  std::function<void(const ContestoCompagna&)> segui;
  std::function<void()> chiudi;
};

void InstallaCompagna(Compagna compagna, FINESTRA_COMPAGNA finestra);
// Whether the window exists in the program: it can be opened.
bool CompagnaInstallata(Compagna compagna);
bool CompagnaAperta(Compagna compagna);
// False when the window does not exist.
bool ApriCompagna(Compagna compagna, const ContestoCompagna& contesto);
// Only while the window is open.
void SeguiCompagna(Compagna compagna, const ContestoCompagna& contesto);
void ChiudiCompagna(Compagna compagna);

// The modal dialogs of the graphics window's buttons (which view opens
// which: app/VisteGrafica.h).
enum class DialogoGrafica : std::int32_t {
  ColoriDiagrammi,    // TfrmColorDia: the result diagrams' colours
  OpzioniVista,       // TfrmOpzVis: the thrust and wedge views' options
  QuoteArmature,      // TfrmQuotaArm: the wall reinforcement's dimensions
  QuoteCarichi,       // TfrmQuotaCarProf on the load-dimension switch: the profile
  OpzioniQuote,       // TfrmOpzQuote: the section's and plan's dimensions
  ScalaDiagrammi,     // TfrmScalaDia: the result diagrams' scales
  CaratteriArmature,  // TfrmCharArmature: the stem reinforcement's texts
  Font,               // TfrmFont on the view's row of the font table
  InfoFerri,          // TfrmInfoFerri: the pile reinforcement
  InfoSetto,          // TfrmInfoSetto: the panel reinforcement
  ArmatureCordoli,    // TfrmArmCordoli: the capping beams' reinforcement
  NuovaSagoma,        // "Nuova sagoma": a new stem bar
  Numero
};

// What a dialog is run on, and what it answers besides its modal result.
struct RichiestaDialogo {
  std::int32_t vista = 0;
  std::int32_t reset = 0;  // the font dialog's choice to reset the view's fonts
  // What the window makes of an accepted font dialog (its fonts rebuilt,
  // reset when asked): part of the edit, so a reset marks the project too.
  // The font dialog's entry runs it once accepted, before it compares.
  std::function<void()> applica;
};

// `esegui` runs the dialog modally and gives its modal result.
void InstallaDialogoGrafica(DialogoGrafica dialogo, std::function<int(RichiestaDialogo&)> esegui);
bool DialogoGraficaInstallato(DialogoGrafica dialogo);
// mrCancel when the dialog does not exist.
int EseguiDialogoGrafica(DialogoGrafica dialogo, RichiestaDialogo& richiesta);

// Forgets every entry (tests start clean).
void AzzeraCompagne();
