#pragma once
// The texts of the coded errors that analysis results and the structural
// checks put in a project's error list, in the interface language.

#include <array>
#include <string>

// Message formats for codes 1100..1199 at index code - 1100: printf formats
// with at most two "%d", filled from an error's arguments in order. Empty at
// start; codes from 1157 on are never filled and show an empty line, but
// 1160, an anchor type that cannot be built (the type's number), 1161, an
// anchor row without a type (the row's number), 1162, a strut row that
// cannot be built (the row's number), 1163, an anchor row that cannot be
// built (the row's number), and 1164 to 1166, checks whose materials lie
// outside their windows' ranges (1166 by the anchor type's number), which
// both languages fill.
extern std::array<std::string, 100> MessaggiErrore;

// Fills the table in the language of Lingua: English when it is nonzero
// (through SetErrorMessagesEnglish), else Italian for codes 1100..1156 and 1160..1166.
void SetErrorMessages();

// Fills codes 1100..1154 and 1160..1166 in English. Codes 1155 and 1156 have no English text
// and keep what they held: empty, unless the Italian texts were set earlier.
void SetErrorMessagesEnglish();
