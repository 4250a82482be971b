#pragma once
// Every global of the project model, listed once. What goes over all of them
// expands this table: the new-project reset and the load's start
// (AzzeraProgetto), ClearModello, and the whole-model snapshot
// (StatoModello). A global added to the model is added here, or none of
// those sees it.
//
// X(name, scope, {}), scope one of:
//   MODELLO     part of the project, emptied by ClearModello too;
//   PROGETTO    part of the project: a new project and a load start it from
//               its start value (the one it has when the program starts);
//   CONSERVATO  kept across projects: the user's own settings that starting
//               or reading another project keeps (the page layout keeps its
//               options; ClearModello empties its drawings and captions), and
//               the process's state (interface language, reading switches,
//               the header of the last file, the drawing context's output).
//
// The order matters where a start value reads another global: the
// materials' moduli read the code edition in `Lavoro` and the check method.
//
// Not listed: TabellaClassiCls (constant), the job folder CartellaLavoro
// (the session's, set by opening and saving; its object cannot be copied),
// and the callbacks and services the program installs at start.

#include "foundation/U_errori.h"
#include "foundation/U_messaggi.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_unita.h"
#include "model/ArchivioRisultati.h"
#include "model/Armatura.h"
#include "model/Carico.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/DiagrammiCarichi.h"
#include "model/Estremi.h"
#include "model/Impaginatore.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Puntoni.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_defcombinazioni.h"
#include "model/U_gestionefasi.h"
#include "model/U_quaketab.h"
#include "model/Vincolo.h"
#include "model/Zu_files.h"
#include "model/Zu_filesrisultati.h"

#define QOR_GLOBALI_MODELLO(X)                              \
  /* header, texts, dimensions, type */                     \
  X(Lavoro, PROGETTO, {})                                   \
  X(DatiGenerali, PROGETTO, {})                             \
  X(Dimensioni, PROGETTO, {})                               \
  X(Tipologia, PROGETTO, {})                                \
  X(Muro, PROGETTO, {})                                     \
  X(OpzioniFerriMuro, PROGETTO, {})                         \
  X(FerriMuro, PROGETTO, {})                                \
  /* materials, options, factors */                         \
  X(MetodoVerifica, PROGETTO, {})                           \
  X(Materiali, PROGETTO, {})                                \
  X(TabellaAcciai, PROGETTO, TabellaAcciaiDefault())        \
  X(OpzioniAnalisi, PROGETTO, {})                           \
  X(OpzioniArmature, PROGETTO, {})                          \
  X(OpzioniSLE, PROGETTO, {})                               \
  X(VistaArmature, PROGETTO, {})                            \
  X(OpzioniSisma, PROGETTO, {})                             \
  X(ParametriSito, PROGETTO, {})                            \
  X(Falda, PROGETTO, {})                                    \
  X(OpzioniAvanzate, PROGETTO, {})                          \
  X(OpzioniIdrauliche, PROGETTO, {})                        \
  X(OpzioniPortanza, PROGETTO, {})                          \
  X(CoeffPortanza, PROGETTO, {})                            \
  X(CoeffParziali, PROGETTO, {})                            \
  X(CorrelazionePali, PROGETTO, {})                         \
  X(CoeffTiranti, PROGETTO, {})                             \
  X(CorrelazioneTiranti, PROGETTO, {})                      \
  X(CoeffPsi, MODELLO, {})                                  \
  /* ground, wall, loads, supports */                       \
  X(Terreni, PROGETTO, {})                                  \
  X(ProfiloMonte, MODELLO, {})                              \
  X(ProfiloValle, MODELLO, {})                              \
  X(Superfici, MODELLO, {})                                 \
  X(TrattiParatia, MODELLO, {})                             \
  X(PuntiParatia, PROGETTO, {})                             \
  X(CarichiParatia, MODELLO, {})                            \
  X(CarichiProfilo, MODELLO, {})                            \
  X(CarichiFalda, MODELLO, {})                              \
  X(Vincoli, MODELLO, {})                                   \
  X(TipiTiranti, MODELLO, {})                               \
  X(FileTiranti, PROGETTO, {})                              \
  X(FilePuntoni, PROGETTO, {})                              \
  X(Cordoli, PROGETTO, {})                                  \
  /* conditions, combinations, phases */                    \
  X(Condizioni, MODELLO, {})                                \
  X(CondizioniAllocate, PROGETTO, 1)                        \
  X(Combinazioni, MODELLO, {})                              \
  X(CombinazioniBase, MODELLO, {})                          \
  X(CombinazioniEccezionali, PROGETTO, {})                  \
  X(OperazioniFase, MODELLO, {})                            \
  X(ProfiliFase, MODELLO, {})                               \
  /* drawings, captions, report */                          \
  X(OpzioniDisegno, PROGETTO, {})                           \
  X(FontDisegno, PROGETTO, {})                              \
  X(DidascalieGrafica, MODELLO, {})                         \
  X(DidascalieInput, MODELLO, {})                           \
  X(Relazione, PROGETTO, {})                                \
  X(VistaRisultati, PROGETTO, {})                           \
  X(FlagDidascalieRisultati, MODELLO, {})                   \
  X(ScalaDisegno, PROGETTO, 100.0)                          \
  X(DimensioneSimboli, PROGETTO, 20.0)                      \
  X(ColoreSfondoTesti, PROGETTO, ColoreRGB(255, 255, 255))  \
  X(ColoreParatia, PROGETTO, ColoreRGB(0, 160, 160))        \
  X(DxfLayerNames, PROGETTO, {})                            \
  X(DxfLayerColors, PROGETTO, {})                           \
  X(DxfLayerCount, PROGETTO, {})                            \
  X(MessaggiErrore, PROGETTO, {})                           \
  /* results and what is rebuilt from them */               \
  X(Archivio, PROGETTO, {})                                 \
  X(ArmaturaParatia, PROGETTO, {})                          \
  X(ElencoErrori, PROGETTO, {})                             \
  X(NumeroRisultatiVincoli, PROGETTO, {})                   \
  X(DiagrammiCarichi, PROGETTO, {})                         \
  X(MaxPasso, PROGETTO, {})                                 \
  X(MinPasso, PROGETTO, {})                                 \
  X(NodoMaxPasso, PROGETTO, {})                             \
  X(NodoMinPasso, PROGETTO, {})                             \
  X(EstremoCuneoAttivo, PROGETTO, {})                       \
  X(EstremoCuneoPassivo, PROGETTO, {})                      \
  X(PressioneLimiteMin, PROGETTO, {})                       \
  X(PressioneLimiteMax, PROGETTO, {})                       \
  X(AnalisiEseguita, PROGETTO, {})                          \
  X(LavoroModificato, PROGETTO, {})                         \
  /* kept across projects */                                \
  X(Prezzi, CONSERVATO, {})                                 \
  X(OpzioniQuoteCarichi, CONSERVATO, {})                    \
  X(ScaleDiagrammi, CONSERVATO, {})                         \
  X(UnitChoice, CONSERVATO, {})                             \
  X(Griglia, CONSERVATO, {})                                \
  X(Impaginatore, CONSERVATO, {})                           \
  /* the process's state */                                 \
  X(Lingua, CONSERVATO, {})                                 \
  X(TestataDati, CONSERVATO, {})                            \
  X(OpzLetturaRisultati, CONSERVATO, {})                    \
  X(OpzLetturaGrafica, CONSERVATO, {})                      \
  X(OpzLetturaArmature, CONSERVATO, {})                     \
  X(OpzioniProgramma, CONSERVATO, {})                       \
  X(OutputMode, CONSERVATO, {})                             \
  X(CurrentLayer, CONSERVATO, {})                           \
  X(ColorDevice, CONSERVATO, {})

// The scopes of the table, as flags.
enum AmbitoGlobale : unsigned {
  CONSERVATO = 0,
  PROGETTO = 1,
  MODELLO = 2 | PROGETTO,
};
