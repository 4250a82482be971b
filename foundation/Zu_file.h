#pragma once
// Whole-file reading and atomic saving. Binary files are read into memory and
// parsed with ZuReader; they are built in memory with ZuWriter and saved here.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/CartellaAperta.h"

// What tells one state of a file on disk from another: its identity (device
// and inode; an atomic save makes a new one), its size and its modification
// time to the nanosecond.
struct StatoFile {
  std::uint64_t dispositivo = 0;
  std::uint64_t inode = 0;
  std::uint64_t dimensione = 0;
  std::int64_t secondi = 0;
  std::int64_t nanosecondi = 0;

  friend bool operator==(const StatoFile&, const StatoFile&) = default;
};

// Not an errno: the reason given for a path that is there but is no regular
// file nor a folder (a pipe, a socket, a device), links followed. Opening
// one for reading can block until another program writes to it.
inline constexpr int kNonFileNormale = -1;

// Why `path`, links followed, cannot be read or replaced as a regular file:
// 0 when it is one; the system's error number when it cannot be reached
// (ENOENT for nothing there, ELOOP, EACCES ...); EISDIR for a folder;
// kNonFileNormale for anything else. Nothing is opened.
int MotivoNonNormale(const std::string& path);

// The size of the regular file at `path`; nothing, with the reason in
// `codice` (as MotivoNonNormale gives it), when it is no regular file.
std::optional<std::uintmax_t> DimensioneFile(const std::string& path, int& codice);

// Opens the regular file at `path` for reading, a file of any other kind
// refused before it could block the program; null with the reason in
// `codice` (as MotivoNonNormale gives it, or the open's error number). The
// path is followed once: the kind, and `stato` when given, are those of
// what was opened.
std::FILE* ApriInLettura(const std::string& path, int& codice, StatoFile* stato = nullptr);

// Reads the whole file. On failure returns false and says why in `error`.
// Only a regular file is read (ApriInLettura).
// A file larger than `maxSize` (its size taken before reading, and again
// while reading, for a file that grows) is refused unread with EFBIG, so a
// reader bounded by what a legal file can hold never allocates for more.
bool LoadFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string* error = nullptr,
              std::size_t maxSize = SIZE_MAX);

// A whole file's bytes, read as LoadFile reads them into room that nothing
// zeroes first: a large file is read without writing its size in zeros
// before the read writes it again.
class FileLetto {
 public:
  // As LoadFile; on failure holds nothing.
  bool Leggi(const std::string& path, std::string* error = nullptr, std::size_t maxSize = SIZE_MAX);
  // As Leggi, the file opened once and judged by what was opened and read:
  // `stato` is the state of the file opened, taken from its descriptor;
  // `codice` the system's reason of a failure (as ApriInLettura gives it;
  // EFBIG for a file larger than `maxSize`). A file too large is not read
  // past its first `testa` bytes, which are held, so the caller can still
  // tell what it is.
  bool Leggi(const std::string& path, int& codice, StatoFile& stato, std::size_t maxSize, std::size_t testa);
  const std::uint8_t* data() const { return dati_.get(); }
  std::size_t size() const { return size_; }
  std::span<const std::uint8_t> Bytes() const { return {dati_.get(), size_}; }

  // Room for at least `n` bytes, the bytes of a full room kept; the room now.
  std::size_t Amplia(std::size_t n);
  std::uint8_t* Dati() { return dati_.get(); }

 private:
  std::unique_ptr<std::uint8_t[]> dati_;
  std::size_t size_ = 0;
  std::size_t capienza_ = 0;
};

// A file written in pieces and put in place whole. Everything is done
// relative to one open handle on the target's folder (CartellaAperta): the
// pieces go to a file of that folder that has no name yet (or, where the
// file system cannot make one, a temporary file named as the target with
// ".tmp" and six letters, the name cut short when a long one would not
// leave room for them), and Concludi flushes it to disk and gives it the
// target's name there. Until then, and whenever anything failed, the old
// file stays as it was; a writer dropped before Concludi leaves nothing. A
// folder moved or replaced meanwhile gets the file wherever it now is, and
// the folder now at its path is never touched: what became of the folder
// is for the caller to tell (Cartella()->Sorte()).
//
// A `path` that is a symbolic link is followed: its final target is replaced
// and the link stays. An existing target keeps its permission bits, and its
// group where its owner may give it that group; one its user may not write is refused (EACCES) and left alone, as a plain write
// would be, and so is one that is no plain file (a folder, a pipe, a
// device: EISDIR or kNonFileNormale).
// Temporary files of the same target that a killed save left behind are
// removed first; a save in progress keeps its own locked, so a second copy
// of the program never removes it.
class FileAtomico {
 public:
  // The file at `path`, in a handle on its folder of its own.
  explicit FileAtomico(const std::string& path);
  // The file `nome` of the folder `cartella`, shared with the other files a
  // writer puts in place together; `path` is how the file is told to the user.
  FileAtomico(std::shared_ptr<const CartellaAperta> cartella, const std::string& nome, const std::string& path);
  ~FileAtomico();
  FileAtomico(const FileAtomico&) = delete;
  FileAtomico& operator=(const FileAtomico&) = delete;

  // Whether the file was made and nothing has failed since.
  bool Ok() const { return fd_ >= 0 && codice_ == 0; }
  // Appends `bytes`; false once anything failed (what follows is not written).
  bool Scrivi(std::span<const std::uint8_t> bytes);
  // Flushes the file to disk, the target still untouched; true when every
  // byte written is on disk. For files that go in place together: each is
  // prepared, and only when all are is each concluded.
  bool Prepara();
  // Flushes the file to disk (unless prepared) and gives it the target's
  // name; true when the target now holds every byte written. Once only.
  bool Concludi();
  // Why it failed, as a sentence for the user in the interface language
  // ("Impossibile scrivere il file <path>: <reason>"); empty while it has not.
  const std::string& Errore() const { return errore_; }
  // The system's error number of the failure; 0 while there was none.
  int Codice() const { return codice_; }
  // The folder the file is written in (the final target's, links followed),
  // opened or not; null when a link on the way could not be followed.
  const CartellaAperta* Cartella() const { return cartella_.get(); }

 private:
  void Apri(std::shared_ptr<const CartellaAperta> cartella, std::string nome);
  // Gives the file made without a name the target's, straight when there
  // is none yet, else through a temporary name renamed over it.
  void DaiNome();
  // The failure, with errno as its reason unless `codice` is given.
  void Fallisce(const char* it, const char* en, int codice = 0);
  void Chiudi();

  std::string path_;
  std::shared_ptr<const CartellaAperta> cartella_;
  std::string nome_;         // the target's name in its folder
  std::string temporaneo_;   // the name the file holds before the target's; empty while none
  bool senzaNome_ = false;   // made without a name
  int fd_ = -1;
  bool preparato_ = false;
  int codice_ = 0;
  std::string errore_;
};

// The whole of `bytes` written through a FileAtomico. On any failure the old
// file is left as it was, no temporary file stays, false is returned and
// `error` says why. A folder moved, replaced or deleted while the file was
// written is a failure too, told with what became of it: the file, whole,
// is not where it was asked for.
bool SaveFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes,
                    std::string* error = nullptr);

// Why a call of the system failed, by its error number, in the interface
// language ("Permesso negato", "Permission denied"): the same words whatever
// the system's own language, which is not the interface's. kNonFileNormale
// gives "non è un file normale" ("is not a regular file").
std::string MotivoSistema(int codice);
// "Impossibile leggere il file <path>: <reason>" in the interface language.
std::string MsgNonLeggibile(const std::string& path, int codice);

// Whether `nome` (a file name without its folder) has the form of
// SaveFileAtomic's temporary files: a name, ".tmp", six letters or digits.
bool IsFileTemporaneo(const std::string& nome);

// The state of the file at `path`, a link followed; nothing when there is no
// such file.
std::optional<StatoFile> GetStatoFile(const std::string& path);
