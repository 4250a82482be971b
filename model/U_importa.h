#pragma once
// Import of the text file that the external converter writes from a project
// of the oldest release (first line "MM_CONVERT_QOR10"): 34 sections of
// numbers and names, read in a fixed order into a freshly cleared model.

#include <string>

// Imports the text file at `path` into the model, over the new-project
// defaults. Returns 1 on success; 0 after "Impossibile leggere il file
// <path>: <reason>" when the file cannot be read (model untouched), and 0
// after "Il file selezionato non è un file dati di QOR" and the path
// (MsgNonFileDati) when the first token is not the converter's mark, a count does not fit
// the model's limits, or a field does not hold what its format reads (a
// word, a fraction in a whole field, a number past 32 bits, a token glued
// to the next); 0 after "Il file <path> finisce prima della fine dei
// suoi dati..." when the text ends before its last field, within a field
// (the last line not ended), or before what a count announces (the model is
// left cleared, with the new-project defaults, in each case); 0 after the
// rule's message when the file describes
// a section that cannot be built (ImpedimentoProgetto), the model left
// cleared too. A file taken with values
// outside their windows' ranges that the rules take keeps them, and says
// so (AvvisaFuoriLimiti).
int ImportaFileTxt(const std::string& path);
