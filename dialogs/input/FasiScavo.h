#pragma once
// Editing the excavation-phase sequence (`OperazioniFase`, `ProfiliFase`):
// the rules an operation must keep to enter the sequence or leave it, the
// ordering, renumbering and levels of the sequence, the procedures that
// generate a whole sequence from the capping beams and anchor rows or from
// the constraints, and the confirmation that rebuilds the phase profiles.
// The phases dialog calls these; they hold no window and keep no state.
//
// Levels are depths in metres below the wall head (positive downward) and
// are compared within kTolleranzaQuote, so that a depth typed in another
// unit and converted back still equals the one it was meant to. Messages
// exist in Italian only; they go to the user through the message service.
// Every function that changes the number of operations or of phase
// profiles keeps `nOperazioniFase` and `nFasi` of `Lavoro` with it.

#include <cstdint>

#include "foundation/U_liste.h"
#include "model/U_gestionefasi.h"

// ---- single operations ----------------------------------------------------------

// Why operation `op` may not enter the sequence, or null when it may. With
// `aggiunta` it is to be appended (`indice` is the operation count);
// otherwise it has already been written at `indice`, and the rules that look
// at the other operations leave that place out.
const char* CheckOperazione(const REC_FASE& op, int indice, bool aggiunta);
// Appends a copy of `op` when CheckOperazione lets it in; otherwise shows
// the refusal. True when appended.
bool AggiungiOperazione(const REC_FASE& op);
// Why the operation on an element (a load condition, constraint, anchor row
// or strut row) may not be accepted, in the interface language, or null
// when it may: an insertion of an element already in place or a removal of
// one that is not (neither checked while `modifica`, an existing operation
// being edited), a tensioning or tension losses of an anchor row not in
// place or of passive anchors. A passive anchor row's pull is set to 0
// first, whatever the answer.
const char* CheckOperazioneElemento(REC_FASE& op, bool modifica, bool inglese);
// Why operation `indice` may not be deleted, or null when it may: an anchor
// row's or constraint's insertion that later operations on the same element
// rely on.
const char* CheckCancellazione(int indice);
// Deletes operation `indice` (nothing for an index outside the sequence) and
// recomputes the levels.
void CancellaOperazione(int indice);

// ---- the sequence ---------------------------------------------------------------

// Orders the sequence by phase with the exchange sort the sequence has always
// had: for each place i, every later operation of a smaller phase is swapped
// into i at once. Operations of one phase may change their order. Returns
// where operation `segui` (from 0) stands after the sort; -1 for -1.
int OrdinaFasi(int segui = -1);
// Every operation's level becomes the depth of the last excavation not later
// than its phase; an excavation keeps its own.
void RicalcolaQuote();
// Shifts the operation at `indice` and every later one to the next phase.
void TraslaTempi(int indice);
// Closes the gaps between phases (0, 2, 2, 5 becomes 0, 1, 1, 2) and makes
// the first phase 0.
void CompattaFasi();
// The number of phases: the last operation's phase + 1, 0 when empty.
int NumeroFasiSequenza();
// Discards every operation, or every phase profile.
void EliminaOperazioni();
void EliminaProfiliFase();
// One phase profile per phase: the downhill ground profile lowered to the
// depth of the phase's excavation.
void RicostruisciProfiliFase();

// ---- generation -----------------------------------------------------------------

// The generation procedures. The first three tension active anchors before,
// after, or at the end of the excavation; the fourth places passive
// anchors; the last places constraints.
enum ProceduraFasi : int {
  FASI_TIRO_PRIMA = 0,
  FASI_TIRO_DOPO = 1,
  FASI_TIRO_FINE = 2,
  FASI_PASSIVI = 3,
  FASI_VINCOLI = 4,
};

// The anchor rows on capping beam `cordolo` (from 0), in list order.
Lista<int> GetTirantiCordolo(int cordolo);
// Appends the sequence of `procedura` (with `cadute`, the anchors' tension
// losses in a last phase) to the sequence, one operation at a time through
// AggiungiOperazione: an operation refused is told and left out, and the
// generation goes on. `lavoro` is the phases dialog's working operation,
// whose kind, action, phase, pull, level and element each generated
// operation sets; its other fields go along as they are.
void GeneraFasi(int procedura, bool cadute, REC_FASE& lavoro);

// ---- confirmation ---------------------------------------------------------------

enum class EsitoConferma {
  Rifiutata,           // a rule failed and was told; nothing changed
  Accettata,           // renumbered (or emptied) and accepted
  ProfiliRicostruiti,  // accepted, and the phase profiles were rebuilt
};

// The confirmation of the phases dialog. An empty sequence discards the
// phase profiles. Otherwise the sequence must excavate, from phase 0, down
// to the wall's height above ground at its last excavation, and keep to the
// anchor, constraint and load rules of the model; then it is renumbered
// and, when `modificato`, its phase profiles are rebuilt (the user is told
// when hand edits of existing profiles go).
EsitoConferma ConfermaFasi(bool modificato);
