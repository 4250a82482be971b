#pragma once
// The texts of the coded errors that analysis results and the structural
// checks put in a project's error list, in the interface language.

#include <array>
#include <string>

// Message formats for codes 1100..1199 at index code - 1100: printf formats
// with at most two "%d", filled from an error's arguments in order. Empty at
// start; codes from 1157 on are never filled and show an empty line, but the
// program's own codes from 1160 on (the checks it refuses itself: anchor
// types, anchor rows and strut rows that cannot be built, materials and
// service limits outside their windows' ranges), which both languages fill.
extern std::array<std::string, 100> MessaggiErrore;

// Fills the table in the language of Lingua: English when it is nonzero
// (through SetErrorMessagesEnglish), else Italian for codes 1100..1156 and the program's own.
void SetErrorMessages();

// Fills codes 1100..1154 and the program's own in English. Codes 1155 and 1156 have no English text
// and keep what they held: empty, unless the Italian texts were set earlier.
void SetErrorMessagesEnglish();
