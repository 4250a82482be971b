#pragma once
// The mouse rules of the graphics window's reinforcement views and the
// soil-label pick of its profile view, which the window hands what is left
// of a press, move or release (app/CompagneGrafica.h, MOUSE_ARMATURE):
//
//  - the wall's reinforcement view: the section-check read-out at a level,
//    bar cuts, drags of the elevation, the check diagram, the stretch boundaries and
//    the section drawings, and the pick of the stretch whose M-N domain is
//    shown;
//  - the stem's reinforcement view: a bar selected, moved, opened in the
//    bar editor, the stem checks at a level, the stem's check diagram dragged, the pick
//    of the stem section whose domain is shown;
//  - the profile: the soil label under a press picked for its drag.
//
// Handlers only change state (the drawing's rectangles, the model's
// positions and reinforcement) and ask for a repaint: every outline of a
// drag or a highlighted bar is drawn over the window's cached frame by
// DisegnaOverlayArmatura, in the inverting mode. Points are logical
// (drawing units, y up); the last point lives in the window's view record.
//
// Cuts and boundary drops change the designed reinforcement: they mark the
// project modified. The places of the drawing's parts do not.

#include <optional>

#include "app/CompagneGrafica.h"
#include "platform/Ttypes.h"

class TCanvas;
class TfrmGrafica;

// Installs the rules into the graphics window's registry, and the
// section-check read-out and the domain window as its companions.
void InstallaMouseArmatura();

void TrovaEtichettaStrato(TfrmGrafica& g, TPoint p);
void MouseDownArmatura(TfrmGrafica& g, const PressioneGrafica& pressione);
void MouseDownArmaturaMuro(TfrmGrafica& g, const PressioneGrafica& pressione);
void MouseMoveArmatura(TfrmGrafica& g, TPoint p);
void MouseMoveArmaturaMuro(TfrmGrafica& g, TPoint p);
// The release of a drag started here; false when none was under way.
bool RilascioArmatura(TfrmGrafica& g, TPoint p);
void DisegnaOverlayArmatura(TfrmGrafica& g, TCanvas& canvas);

// The stem bar whose box, grown by 10 units and moved by the bar's place,
// holds the point (edges included), skipping bars of shape 4; -1 for none.
int TrovaFerroMuro(TPoint p);
// Outlines stem bar `indice` over the stem view, or stops: for the list of
// stem bars, whose current row is shown on the drawing. The selected bar is
// always outlined.
void EvidenziaSagoma(TfrmGrafica& g, int indice, bool evidenziata);

// Points the domain window at the domain drawing of graphics window `g`,
// computed for reinforcement stretch `tratto` (none: a stem section),
// opening it when closed; it closes with `g`.
void MostraDominio(TfrmGrafica* g, std::optional<int> tratto);
