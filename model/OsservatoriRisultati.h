#pragma once
// The program's one list of observers of the stored results: what happens
// to them is announced here (read, checked again, checks cleared, analysis
// discarded) and every window that shows results or checks, and whatever
// must follow a reading, listens. The model and the section checks announce
// without knowing who listens; the observers sit in the folders above and
// join from the program's install functions. Everything runs on the
// user-interface thread.
//
//   // app/, in an install function:
//   IscriviOsservatore("sintesi", [](const AVVISO_RISULTATI& a) {
//     if (frmSintesiRisultati) frmSintesiRisultati->Aggiorna();
//   });
//   // section/, after the checks ran:
//   Annuncia(EventoRisultati::VerificheEseguite);

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class EventoRisultati : std::int32_t {
  RisultatiLetti,     // a project's stored results were read and adopted
  VerificheEseguite,  // the section checks ran: their records and errors are new
  VerificheAzzerate,  // the checks no longer hold and were discarded
  AnalisiAzzerata,    // the analysis results were discarded, checks and all
  StabilitaAzzerata,  // the global-stability results alone were discarded
  PortanzaAzzerata,   // the piles' bearing records alone were discarded
};

struct AVVISO_RISULTATI {
  EventoRisultati evento = EventoRisultati::RisultatiLetti;
  // RisultatiLetti only: the reader had to make check records that no check
  // has filled (their zeros would read as passed checks).
  bool verificheMancanti = false;
};

using OsservatoreRisultati = std::function<void(const AVVISO_RISULTATI&)>;

// Joins `osservatore` under `nome` after those already in the list; under a
// name already there it takes that one's place, so an install function that
// runs again joins nothing twice. An empty function leaves the list.
void IscriviOsservatore(const std::string& nome, OsservatoreRisultati osservatore);
// Tells every observer, in the order they joined. An observer may announce
// in turn (a reading that runs the checks): each announcement walks the
// list as it stood when it began.
void Annuncia(const AVVISO_RISULTATI& avviso);
void Annuncia(EventoRisultati evento);
// Empties the list (tests start clean).
void AzzeraOsservatori();
// The names in the list, in order (tests check that each leaves it as found).
std::vector<std::string> OsservatoriIscritti();
