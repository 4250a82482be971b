#pragma once
// The commands the main window carries out itself, and the install function
// that puts them in the registry (app/Comandi.h): the project commands,
// units, about box, language, recent files, errors, "Chiudi tutto",
// "Azzera analisi", "Avvia analisi", the reinforcement commands, text import,
// help, the documents and the sibling tools. main.cpp and the tests call it.

#include <string>

void InstallaComandiPrincipali();

// "Lingua": the language dialog; on a new language the menu bar and the
// hints change (the status panels at their next update).
void Lingue1Click();
// "Azzera analisi": after a question, the stored analysis goes.
void Azzeraanalisi1Click();
// "Avvia analisi": with stored results, the result and errors windows and
// the graphics window's redraw; without, the user is told the analysis is
// made outside the program.
void Avviaanalisi1Click();
// "Verifica armature": the section checks of the whole wall over the stored
// steps, a redraw, and the errors window.
void Verificaarmature1Click();

// The argument the sibling tools take: the job folder and a '/', each blank
// given as "Ô" (they read their argument cut at blanks), then `coda`.
std::string ParametroStrumento(const std::string& cartella, const std::string& coda);
