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

// A count or an index as a data table prints it: "--" for NaN (a value its
// window does not give, NellaFinestra).
std::string InteroStampato(double n);
// `v` with `decimali` decimals, "--" for a value that is not Stampabile
// (NaN from NellaFinestra included).
std::string Decimali(double v, int decimali);

// A legend line that names no unit.
inline constexpr int kSenzaUnita = -1;

// One line of a legend of symbols: `testo` (with its "\par "), then, for a
// line that names a unit, the bracketed label of `unita` (a TipoUnita) in
// the user's display unit and `dopo`.
struct RigaLegenda {
  const char* testo;
  int unita = kSenzaUnita;
  const char* dopo = "";
};

// A legend in the report's language: its italic caption (as given, with any
// leading "\par "), "{" and the prefix of the style "Simbologia", the lines,
// then `chiusura` (which closes the group, "}\par " and the like).
void ScriviLegenda(RelazioneQOR& r, std::string_view didascaliaIt, std::string_view didascaliaEn,
                   std::span<const RigaLegenda> it, std::span<const RigaLegenda> en, std::string_view chiusura);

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
