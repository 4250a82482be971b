#pragma once
// The project data file "dati.dat" in the job folder: its header and the
// tests made before reading, the model blocks in their fixed order (with the
// forms of older date-versions), the repairs and warnings after reading, and
// the writing of the whole project. The stored results that follow the model
// blocks are read and written by Zu_filesrisultati, which also holds the
// file-reading switches (OpzLetturaRisultati ...).
//
// Nothing read from a file is trusted: every count is bounded by the bytes
// left and by the model's limits, and a file that does not fit is refused
// with "File dati non valido!!" and the file's path, leaving the model
// cleared. Every message names the file it is about, in the interface
// language.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class FileLetto;
struct StatoFile;

class ZuReader;
class ZuWriter;

// The data file's name in the job folder.
inline constexpr const char* kNomeFileDati = "dati.dat";

// The 28-byte header at the start of the file.
struct TESTATA_DATI {
  static constexpr std::size_t kStoredSize = 28;
  static constexpr std::size_t kMagicSize = 20;
  // The date-version this release writes, as yyyymmdd.
  static constexpr std::int32_t kVersioneCorrente = 20230928;

  std::string magic = "MM VELMO QOR 16.0";
  std::int32_t versione = kVersioneCorrente;
  std::int32_t riservato = 0;

  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);

  friend bool operator==(const TESTATA_DATI&, const TESTATA_DATI&) = default;
};

// The header of the last file read or written: its date-version governs the
// readers of the blocks that changed over the releases.
extern TESTATA_DATI TestataDati;

// "Il file selezionato non è un file dati di QOR", in the interface
// language, then `path` on a line of its own: a file that is no data file
// of any release of the program (nor the text import's file).
std::string MsgNonFileDati(const std::string& path);

// Loads the data file at `path` into `bytes` when it passes the tests made
// before reading (it exists and can be read, is longer than 216 bytes, and
// carries a known magic); otherwise tells the user why ("File inesistente:
// <path>" for a file that is not there, "Impossibile leggere il file <path>:
// <reason>" for one that cannot be read) and returns 0. The file is opened
// and read once, and judged by what was read; `stato`, when given, gets the
// state of the file read.
int ProjectOpen(const std::string& path, FileLetto& bytes, std::optional<StatoFile>* stato = nullptr);

// Finds the data file for the chosen `path`, reads it into the model and
// repairs it. A project file (a file named "<job>.zuq", whatever it holds,
// or a well-formed project file of any name), or a chosen file that no
// longer exists, stands for its job: "dati.dat" in the job folder
// (`CartellaLavoro`); when there is none, a project file says "Cartella del
// lavoro non trovata: <folder>" (or, when the folder is there, "Manca il
// file dati del lavoro: <folder>/dati.dat"), a missing file "File
// inesistente: <path>", and nothing opens. Any other chosen file is itself the data file
// (`bareFile` 1), even beside a job folder of its name, and so is a file
// named as a project file that is none, when there is no job folder. A job folder or data file that is there but cannot be
// read says so, with the reason. Returns 1, or 0: when the file is missing
// or fails the first tests the model is unchanged; when its body does not
// fit the model is left cleared.
//
// With a reading switch off ("Leggi risultati analisi", "Leggi armature")
// the results the file holds and the model does not are kept for saving
// (RisultatiNonLetti). The stem's bars, which the user drew, come from
// their own block after the model in a file without results, and otherwise
// from the results the file holds, even when those are not read or not
// whole; a damaged bars block costs only the bars, and the user is told.
// The data file's state on disk is remembered. Section
// values outside their windows' ranges that the rules take are kept and
// told in one message (AvvisaFuoriLimiti).
int ProjectLoad(const std::string& path, int& bareFile);

// Writes the whole project to "dati.dat" in the job folder, atomically: on
// failure the previous file stays as it was, the user is told "Impossibile
// salvare il file <path>" with the reason, the project stays modified and 0
// is returned. Returns 1 on success. When the file is the one last read or
// written, unchanged on disk since, and already holds these bytes, nothing
// is written (its time and identity stay).
//
// Before writing, two questions, No by default (0 returned, nothing
// written): when the folder at the job folder's path is no longer the open
// job's (MotivoCartellaAltrui: another program moved or replaced it) or,
// in the job's own folder, the data file last read or written holds other
// bytes since (another copy of the program saved it), each named for what
// it is; and when the save would delete results the project was opened
// without. With `sovrascritturaAccettata` the user has already accepted
// replacing what the job folder holds (a save-as onto a folder that
// exists), and the first is not asked. Results kept unread are written back
// as they were read while they still belong to the model and hold the
// stem's bars as they stand.
int ProjectSave(bool sovrascritturaAccettata = false);

// Whether the file at `path` holds the bytes of the data file last read or
// written for the open project: a copy of the job's data (a job copied onto
// another file system) wherever it is, whatever its identity. False when
// nothing was read or written yet.
bool FileDatiDelProgetto(const std::string& path);

// The job folder `vecchia` is now `nuova` (another program moved it while
// the project was open): its data file is the one last read or written
// there, in the state it had then (or, copied with a new identity and
// still holding those bytes, its state now), with the results kept unread
// for it.
void LavoroSpostato(const std::string& vecchia, const std::string& nuova);

// The project as the data file holds it (header, model blocks, results):
// also the one comparable image of the model's stored form, to tell whether
// something changed it. Results kept unread are not part of it. The header
// of the last file read stays in TestataDati.
std::vector<std::uint8_t> ProjectBytes();
