#pragma once
// The mouse rules of the graphics window's reinforcement views and the
// soil-label pick of its profile view:
//
//  - the wall's reinforcement view: the section-check read-out at a level,
//    bar cuts, drags of the elevation, the check diagram, the stretch
//    boundaries and the section drawings, and the pick of the stretch whose
//    M-N domain is shown;
//  - the stem's reinforcement view: a bar selected, moved, opened in the
//    bar editor, the stem checks at a level, the stem's check diagram
//    dragged, the pick of the stem section whose domain is shown;
//  - the profile: the soil label under a press picked for its drag.
//
// Handlers only change state (the drawing's rectangles, the model's
// positions and reinforcement) and ask for a repaint: every outline of a
// drag or a highlighted bar is drawn over the window's cached frame by the
// tool, in the inverting mode. Points are logical (drawing units, y up);
// the last point lives in the window's view record.
//
// Cuts, boundary drops, stem bar moves and the places of the two diagrams,
// which the project keeps, mark the project modified; the places of the
// section drawings and of the stem's check diagram, which it does not keep,
// do not. A drag that loses the mouse puts back what it moved.

#include <cstdint>
#include <optional>
#include <set>

#include "app/FerroTenuto.h"
#include "controls/Zu_disegno.h"
#include "foundation/Zu_types.h"
#include "model/Datimuro.h"
#include "platform/Ttypes.h"

class TCanvas;
class TfrmGrafica;

// The graphics window's mouse tool in the reinforcement views: the
// window's own handling first (the view commands' drags, the captions, the
// labels, the value read-out), then the rules above. It owns their pick
// and drag state; the window's commands set its modes (cut, domain, move).
class TStrumentoArmature : public TStrumentoDisegno {
 public:
  explicit TStrumentoArmature(TfrmGrafica& grafica) : g_(grafica) {}

  TfrmGrafica& Grafica() const { return g_; }

  void Premi(Qt::MouseButton pulsante, Qt::KeyboardModifiers modificatori, bool doppio, QPoint punto) override;
  void Muovi(QPoint punto) override;
  void Rilascia(Qt::MouseButton pulsante, QPoint punto) override;
  bool Rotella(int passi) override;
  void Overlay(TCanvas& canvas) override;
  // The window's drags first, then the views' own go back as the press
  // found them.
  void Annulla() override;

  // The selected stem bar, held by what it is (TFerroTenuto): another window
  // (Elenco ferri, the bar editor, a new bar) may have deleted or added bars
  // before it, or changed it, since it was picked. Its index, or -1 when it
  // is no longer there, which drops the selection: no act falls on another
  // bar.
  int FerroSelezionato();
  // Selects stem bar `indice`, or none (-1).
  void SelezionaFerro(int indice);

  std::int32_t trascinaSollecitazioni = 0;  // the wall's elevations dragged
  std::int32_t trascinaImpegno = 0;         // the check diagram dragged
  std::int32_t modoTaglio = 0;              // the next press cuts the bars
  std::int32_t modoSpostaFerro = 0;         // a press on a stem bar starts its move
  std::int32_t taglioTrascinato = -1;       // the stretch boundary dragged
  std::int32_t sezioneTrascinata = -1;      // the section drawing dragged
  // The selected stem bar as last found (during a drag, the one moved);
  // outside a drag read it through FerroSelezionato, set it through
  // SelezionaFerro.
  std::int32_t ferroSelezionato = -1;
  std::int32_t trascinaFerro = 0;           // the selected stem bar is moved
  std::int32_t modoDominio = 0;             // the next press shows a domain
  // The stem bars outlined for the list of stem bars.
  std::set<int> evidenziate;
  // Where the drag started: the press, and what it moves as it was then.
  TPoint pressione;
  double xParatia = 0;        // the elevations' abscissa
  double quotaTaglio = 0;     // the dragged boundary's level
  TPoint posizioneSezione;    // the dragged section drawing's place
  cPoint2D origineFerro;      // the moved stem bar's offset

 private:
  TfrmGrafica& g_;
  TFerroTenuto scelto_;
};

// Installs the section-check read-out and the domain window as the
// graphics window's companions.
void InstallaCompagneArmature();

// The soil label of the profile view under `p`: its drag starts.
void TrovaEtichettaStrato(TfrmGrafica& g, TPoint p);

// The stem bar whose drawn line (its vertices moved by the bar's place, its
// pen's half width around them) passes nearest to p within `raggio`
// logical units, edges included, skipping bars of shape 4; the earlier on
// a tie; -1 for none.
int TrovaFerroMuro(TPoint p, double raggio);
// Outlines stem bar `indice` over the stem view, or stops: for the list of
// stem bars, whose current row is shown on the drawing. The selected bar is
// always outlined.
void EvidenziaSagoma(TfrmGrafica& g, int indice, bool evidenziata);

// Points the domain window at the domain drawing of graphics window `g`,
// computed for reinforcement stretch `tratto` (none: a stem section),
// opening it when closed; it closes with `g`.
void MostraDominio(TfrmGrafica* g, std::optional<int> tratto);
