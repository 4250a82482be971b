#pragma once
// Every result the project data file stores after the model, in one record:
// the reader fills a fresh one and the load adopts it whole, the clearing
// functions empty its parts, and the writer writes it. The rest of the
// program knows the arrays by their own names (PassiAnalisi, RisVerifiche,
// RisultatiAnalisi ...): those are references into the one record
// `Archivio`, declared beside their types.
//
// Not here: the strut rows' results (held by each row of FilePuntoni), the
// designed reinforcement record ArmaturaParatia (a model record), the stem's
// bars FerriMuro (what the user drew, model data that a file with results
// stores among them), the stored error list, and what is rebuilt after
// reading (the load diagrams, the envelopes, the extremes).

#include <array>
#include <vector>

#include "foundation/U_liste.h"
#include "foundation/Zu_types.h"
#include "model/Datimuro.h"
#include "model/LettureRisultati.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "model/Tiranti.h"
#include "model/VerificheMuro.h"

// The stability results: one critical circle per step in each of the two
// tables, and per step the grid of trial circles.
struct ArchivioStabilita {
  std::array<std::vector<CERCHIO_CRITICO>, 2> cerchiCritici;  // CerchiCritici
  std::vector<std::vector<CERCHIO_CRITICO>> griglia;            // GrigliaCerchi

  friend bool operator==(const ArchivioStabilita&, const ArchivioStabilita&) = default;
};

// What one analysis run gives, step by step.
struct ArchivioAnalisi {
  RISULTATI_ANALISI intestazione;                              // RisultatiAnalisi
  Lista<cRisPortanza> portanza;                                // RisultatiPortanza
  std::vector<PRESSIONI_PASSO> pressioniPassi;                 // PressioniPassi
  std::vector<CORPO_RIGIDO> corpoRigido;                       // RisCorpoRigido
  std::vector<PASSO_ANALISI> passi;                            // PassiAnalisi
  ArchivioStabilita stabilita;
  std::vector<std::array<LPointR, 3>> diagrammiPressione;      // DiagrammiPressione
  std::vector<RISULTATI_TIRANTE> tiranti;                      // RisTiranti
  std::vector<std::vector<SOLLECITAZIONI_NODO>> sollecitazioni;  // RisSollecitazioni
  std::vector<std::vector<MOLLA_PASSO>> pressioni;             // RisPressioni
  std::vector<std::vector<SPOSTAMENTI_NODO>> spostamenti;      // RisSpostamenti
  std::vector<std::vector<MOLLA_PASSO>> carichi;               // RisCarichi
  std::vector<IDRAULICA_PASSO> idraulica;                      // RisIdraulica
  std::vector<std::vector<REAZIONE_VINCOLO>> vincoli;          // RisVincoli
  std::vector<LPointR> nodiPassi;                              // NodiPassi
  std::vector<Lista<ELEMENTO>> modelloPassi;                   // ModelloPassi

  friend bool operator==(const ArchivioAnalisi&, const ArchivioAnalisi&) = default;
};

// The checks of the designed reinforcement.
struct ArchivioVerifiche {
  std::vector<std::vector<VERIFICA_SEZIONE>> sezioni;                 // RisVerifiche
  std::vector<std::vector<DATI_FESSURAZIONE>> dettaglioFessurazione;  // RisDettaglioFessurazione
  std::vector<std::vector<RISULTATO_FESSURE>> fessurazione;           // RisFessurazione
  std::vector<VERIFICA_CORDOLO> cordoli;                              // RisCordoli
  VERIFICHE_MURO muro;  // the stem's records against the model they were computed for

  friend bool operator==(const ArchivioVerifiche&, const ArchivioVerifiche&) = default;
};

struct ArchivioRisultati {
  ArchivioAnalisi analisi;      // emptied by ClearRisultatiAnalisi
  ArchivioVerifiche verifiche;  // emptied by ClearArmature
  BASE_LETTURE letture;         // what they read; in memory only

  // The same results, whatever reads they were adopted with: the basis is
  // the program's bookkeeping, not a value of the project, so a window that
  // changed nothing compares equal however the basis was reached.
  friend bool operator==(const ArchivioRisultati& a, const ArchivioRisultati& b) {
    return a.analisi == b.analisi && a.verifiche == b.verifiche;
  }
};

extern ArchivioRisultati Archivio;
