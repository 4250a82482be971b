#pragma once
// What every result window shares: the look of its grids, the value line,
// the guarded reads of the stored results and the own step picker.
//
// The stored results are read on every refresh and never kept: a window
// holds step, row and circle indices only, so that results discarded or
// replaced under an open window are never read through a stale pointer.
// Every per-step list of the stored results may be shorter than the step
// count (a problem kind without it, a short file): a value that cannot be
// read shows kNonApplicabile, and its row stays.
//
//   grid->OnCellLoaded = [](QObject*, int c, int r, QVariant& v) {
//     const PASSO_ANALISI* p = GetPasso(r - 1);
//     v = Testo(p ? &p->AltezzaScavo : nullptr, LUNG1, 2);   // "---" when missing
//   };

#include <QVariant>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/U_liste.h"
#include "foundation/Zu_types.h"
#include "foundation/Zu_unita.h"
#include "model/RisultatiPassi.h"
#include "platform/Tgdi.h"

class QLabel;
class QWidget;
class TZUForm;
class ZUGrid;

// A value that does not apply or cannot be read.
inline constexpr const char* kNonApplicabile = "---";
// A value that applies but is not checked (the stability factor of a step
// outside the checks, the factor of a designed anchor).
inline constexpr const char* kNonVerificato = "--";

// Colours of the result windows (TColor, 0x00BBGGRR).
inline constexpr TColor kGialloPallido = 14548991;
inline constexpr TColor kVerdePallido = 14680021;
inline constexpr TColor kCianoChiaro = 16777181;
inline constexpr TColor kRossoFallito = 255;  // a failing factor or utilisation
inline constexpr TColor kMarrone = 128;      // headers and titles
// The stress columns of the anchor and strut rows: room for "sf [kg/cmq]"
// in the headers' bold font.
inline constexpr int kLarghezzaTensione = 90;

// ---- values ----------------------------------------------------------------------

// `valore` (internal units) in the display unit with `decimali` internal
// decimals, the locale's separator.
std::string Numero(double valore, TipoUnita unita, int decimali);
// The value line of a window: `testo` + the number + " " + the unit label
// ("[m]"); UDIM has no label, and then no blank either.
std::string RigaValore(const std::string& testo, double valore, TipoUnita unita, int decimali);
// The number, or kNonApplicabile when `valore` is null or no number (the
// infinite stress of a section that has none).
std::string Testo(const double* valore, TipoUnita unita, int decimali);
// A caption followed by the unit label ("Spinta sulla paratia [T/m]").
std::string ConUnita(const std::string& testo, TipoUnita unita);

// The caption of a depth beside a value: "Y" + the length unit label + "= ".
std::string DidascaliaQuota();

// ---- guarded reads -----------------------------------------------------------------

// Element i of a stored list, or null outside it: Elemento (model/RisultatiPassi.h).
// Point i of a stored point list, or null outside it.
const cPoint2D* Elemento(const LPointR& v, std::int32_t i);
// The stored step count (the header's, cut to the steps held).
std::int32_t NumeroPassi();
// Whether the stored steps are excavation phases (else combinations).
bool PassiPerFasi();


// ---- grids ---------------------------------------------------------------------------

// The result grids' fonts: Arial, headers 9 bold maroon, cells 8 black.
void StileGriglia(ZUGrid& grid);
// One read-only column: data type (TipoEdit), unit and internal decimals,
// limits 0 and 100, header (the grid appends the unit label), hint and
// alignment (eTextAlign).
struct ColonnaRisultato {
  std::string intestazione;
  std::string suggerimento;
  std::int32_t tipo;
  TipoUnita unita;
  int decimali;
  int allineamento;
  int larghezza = 0;  // pixels; 0 keeps the grid's
};
// Defines the columns of `grid`, a grid of the window `form`.
void DefinisciColonne(ZUGrid& grid, const TZUForm& form, const std::vector<ColonnaRisultato>& colonne);
// Moves the bottom bar `barra` of a window with tabs below them (the form
// lays its rows out above its pages).
void BarraInFondo(QWidget* finestra, QWidget* barra);
// A text cell of a grid: the UTF-8 text as the grid wants it.
QVariant Cella(const std::string& testo);
// A value cell: the number in the display unit (columns of values are text
// columns, so that a value that cannot be read shows kNonApplicabile).
QVariant Cella(const double* valore, TipoUnita unita, int decimali);

// ---- labels -----------------------------------------------------------------------

void ImpostaTesto(QLabel* etichetta, const std::string& testo);
void ColoraTesto(QWidget* w, TColor colore);
void ColoraSfondo(QWidget* w, TColor colore);

// ---- the own step picker ---------------------------------------------------------

// Asks for a step as the windows do without the graphics window: the input
// box "Seleziona combinazione" / "Indice" (both languages, both kinds of
// results) with `passo` + 1; the answer minus 1, clamped to 0..n - 1.
// Cancelling gives the default back, so the step stays. A text that is not
// an integer shows the platform's conversion message and gives nothing.
std::optional<std::int32_t> ScegliPasso(std::int32_t passo, std::int32_t n);
