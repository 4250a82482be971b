#pragma once
// Captions on the drawings: the captions of one view drawn after the view,
// picking one with the mouse, editing one through the caption dialog, the
// automatic titles of the result drawings and the title tokens that a
// caption's text may hold ("_FASE" or "_COMB" for the step, "_SCALA" for the
// page layout's scale).
//
// Coordinates are logical units of the window that draws (y up). The
// caption dialog and the caption list window are windows: this unit reaches
// them through the entries the window layer installs, so it runs headless.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/U_liste.h"
#include "model/Didascalia.h"

class IMPAGINATORE;
class ZU_Dxf;
struct TFont;

// The longest expanded caption text, in characters.
inline constexpr std::size_t kMaxTestoEspanso = 255;
// The scale the tokens show without a page layout.
inline constexpr double kScalaSenzaImpaginatore = 100.0;

// Draws the visible captions of `view` in list order; with a step other
// than -1 only those whose mark is that step. `number` replaces the step
// tokens; the layout's scale (100 without one) the scale token. Each drawn
// caption's rectangle becomes the box of its text as drawn, its rotation
// kept. Text alignment top-left and a clear brush stay on the canvas.
void DrawDidascalie(ZU_Dxf* ctx, Lista<DIDASCALIA>* list, int view, int number,
                    const IMPAGINATORE* layout, int step);

// Index of the first caption of `view` with mark `step` whose rectangle, as
// last drawn, holds the logical point (x, y); -1 for none. Hidden captions
// are found too. A rotated caption is found where its text turned.
int FindDidascalia(int x, int y, int view, const Lista<DIDASCALIA>* list, int step);

// Edits caption *index with the caption dialog: 1 when the user confirmed
// (then the caption list window is refreshed and the main window told that
// the project changed), else 0 with the caption as it was. A step of 0 or
// more binds the caption to it or to every step by the dialog's switch;
// without a step (-1) the mark is kept. A caption left with no text is
// deleted. *index is -1 afterwards; an index outside the list edits nothing.
int EditDidascalia(Lista<DIDASCALIA>* list, int* index, int helpContext, int step, int english);

// The caption dialog, run modally on the caption it edits in place; it
// shows the switch "only at this step" bound to *onlyThisStep when given.
// Answers mrOk or mrCancel.
using DidascaliaDialog =
    std::function<int(DIDASCALIA* caption, int helpContext, int* onlyThisStep, int english)>;
// Installed by the window layer; an empty one removes it, after which every
// run answers mrCancel.
void InstallDidascaliaDialog(DidascaliaDialog dialog);
// Whether a caption dialog is installed.
bool DidascaliaDialogInstallato();
int ShowDidascaliaDialog(DIDASCALIA* caption, int helpContext, int* onlyThisStep, int english);

// Appends a caption with `text` in `font` (and its colour) to the list,
// measured on the context's canvas and anchored at `anchor` by `alignment`:
// 0 centred on it, 1 starting at it, 2 ending at it.
void AggiungiTitolo(ZU_Dxf* ctx, const std::string& text, const TFont& font, int view, int visible,
                    cPoint2D anchor, int angle, int alignment, int mark, Lista<DIDASCALIA>* list);

// The text with its tokens replaced, at most kMaxTestoEspanso characters.
// In each pass the first "_COMB", or failing that the first "_FASE", becomes
// `number`, and the first "_SCALA" becomes "1:" and the scale; a new pass
// runs only after a scale token was replaced. Tokens are found in any case.
std::string EspandiTitolo(const std::string& text, int number, double scale);
