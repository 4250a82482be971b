#pragma once
// What the views of the result diagrams share besides the object itself:
// the wall's lengths they are laid out on, the unit and decimals of each
// diagram kind, and the texts of steps and levels.

#include <cstdint>
#include <string>

#include "foundation/Zu_unita.h"

// Titles stand this far above the top of the wall (drawing units).
inline constexpr double kQuotaTitoli = 100.0;

// The wall's length L (m), which the diagrams' widths are measured on.
double LunghezzaParete();
// Depth of the toe, H + D (m).
double AltezzaTotaleParete();
// The whole metres down to the toe that the diagrams mark with a line each
// (H + D rounded): none for a depth the height and embedment windows never
// give together, which a damaged file may store.
std::int32_t MetriSegnati();
// Whether the wall's stored length and depth are ones the windows give: the
// diagrams are laid out and scaled on them, and a damaged file's (told on
// opening) would put them past any canvas. Without, the diagrams draw nothing.
bool PareteDisegnabile();
// The unit of the values of diagram kind k, and the decimals of its step extremes.
TipoUnita UnitaDiagramma(int k);
int DecimaliEstremi(int k);
// Whether the stored steps are excavation phases (else combinations).
bool RisultatiPerFasi();
// "7,00 m": a length in the display unit of metres with 2 decimals and its unit.
std::string TestoLunghezza(double metri);
// The legend line of step i: its phase and excavation depth, or its number
// and type of combination.
std::string NomePassoLegenda(std::int32_t i);
