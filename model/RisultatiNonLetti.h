#pragma once
// The stored results of a project opened with "Leggi risultati analisi" or
// "Leggi armature" off. They are not the model's then, yet they are the
// analysis engine's work, and the engine is outside the program: the data
// file's results section is kept as it was read, and a save writes it back
// unchanged while it still belongs to the model. The first change that
// clears results (ClearAnalisi, ClearArmature) drops it; from then on a save
// over that data file deletes the results for good, and asks first.
//
// This unit only keeps the state; the loader and the saver (Zu_files) decide
// and write.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/Dati.h"

// The results section of data file `file` (the bytes after the model blocks)
// and the project header as the file gives it, kept for saving: they belong
// to the model, and go with it into any file it is saved to. `correnti`
// is the results section the model writes now (empty without results): the
// results read, if any, as they stand right after the load.
void TieniRisultatiNonLetti(const std::string& file, std::vector<std::uint8_t> sezione, const REC_LAVORO& letta,
                            std::span<const std::uint8_t> correnti);
// The results of `file` were not read and cannot be kept (a file of an older
// release, whose results section is in an older form, or a results section
// that could not be read): a save over it asks.
void PerdiRisultatiNonLetti(const std::string& file);
// Nothing kept, nothing to ask: a project read whole, or a new one.
void DimenticaRisultatiNonLetti();
// The results no longer hold for the model: what was kept goes, and a save
// over the last file written with them asks. Nothing happens when nothing
// is kept.
void ScartaRisultatiNonLetti();
// Something the reinforcement checks read changed (an option of the checks,
// the stem's bars) while the kept section holds checks the model never
// read: they cannot be checked again or marked, so they go as with
// ScartaRisultatiNonLetti. Nothing when the kept section has no checks or
// the model read them.
void ScartaVerificheNonLette();

// The kept section read the model as the project was read: what each kind
// of stored result read of it then (LettureDi) is taken as their basis,
// once the reader has repaired what it repairs. Nothing when none is kept.
void FissaLettureNonLette();
// A change since then reached something the kept results read (the model
// has no results of its own to follow it, so no clearing reports it): they
// no longer hold and go, as with ScartaRisultatiNonLetti, and a save over
// the file asks. Nothing while what they read is unchanged.
void SeguiLettureNonLette();
// Whether SeguiLettureNonLette would let the kept section go now: a
// dialog asks before its change does.
bool LettureNonLetteCambiate();

// Whether a results section is kept.
bool TieneRisultatiNonLetti();
// The kept results section as read, or null when none is kept.
const std::vector<std::uint8_t>* SezioneNonLetta();
// The kept results section, or null. `correnti` is the results section the
// model would write now: when it is no longer the one of the load (the
// checks ran again meanwhile), the model's own results are newer, and what
// was kept is forgotten.
const std::vector<std::uint8_t>* RisultatiTenuti(std::span<const std::uint8_t> correnti);
// The project header to write with the kept section: `lavoro` with the
// result switches and the error count the file gave.
REC_LAVORO IntestazioneTenuta(const REC_LAVORO& lavoro);
// Whether writing `file` without a kept section deletes results that were
// never read and can no longer be written back.
bool RisultatiDaCancellare(const std::string& file);
// After `file` was written, with the kept section (which then stands for
// that file) or without it (nothing is left to ask about that file).
void RisultatiSalvati(const std::string& file, bool conTenuti);
// The data file `vecchio` is now at `nuovo` (its job was moved): what is
// kept or to be asked about it goes with it.
void RisultatiSpostati(const std::string& vecchio, const std::string& nuovo);
