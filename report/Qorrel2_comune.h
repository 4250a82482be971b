#pragma once
// What the data and settings chapters of the report share: the legend
// opening, a labelled value line, checked look-ups in name tables and the
// phase mask of the support topics.
//
// Not for the result chapters' tables: those have their own layouts.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/Zu_unita.h"

class RelazioneQOR;

// What a cell or line shows for an index outside its list or name table:
// the row stays and says that the value names nothing.
inline constexpr std::string_view kNessunNome = "--";

// Entry `indice` of a fixed name table, kNessunNome outside it.
std::string_view Voce(std::span<const char* const> nomi, std::int32_t indice);
// A name from a model look-up that answers "" for an index outside its
// table, kNessunNome then.
std::string_view NomeOppureTrattini(std::string_view nome);

// The opening of a legend: its italic caption (as given, "{\i ...}" with any
// leading "\par "), then "{" and the prefix of the style "Simbologia". The
// legend's lines follow; the caller closes the group.
void ApriLegenda(RelazioneQOR& r, std::string_view didascalia);

// `etichetta` (a line's "\par " and label), a tab and `testo`.
void RigaTesto(RelazioneQOR& r, std::string_view etichetta, std::string_view testo);
// `etichetta`, a tab, the value of `tipo` in
// the user's display unit with `decimali` internal decimals, a tab and the
// unit's bracketed label.
void RigaValore(RelazioneQOR& r, std::string_view etichetta, double valore, TipoUnita tipo, int decimali = 2);

// Whether a constraint, anchor row or strut row (`tipo` 4, 5 or 6 of the
// phase operations) is listed: always, except that an analysis by phases
// lists only the elements some phase operation names.
bool ElementoElencato(std::int32_t elemento, std::int32_t tipo);
