#include "foundation/Zu_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string_view>

#include "foundation/Zu_lingua.h"

namespace {

constexpr std::string_view kSuffissoTemporaneo = ".tmpXXXXXX";
constexpr std::size_t kLettereTemporaneo = 6;  // the XXXXXX mkstemp fills
// What stays of the suffix in a temporary file's name: ".tmp".
constexpr std::string_view kMarcaTemporaneo =
    kSuffissoTemporaneo.substr(0, kSuffissoTemporaneo.size() - kLettereTemporaneo);
// The links followed in one path before giving up, as the system's own limit.
constexpr int kMaxLink = 40;

// The reasons the program's files meet, as the system's own texts put them.
struct Motivo {
  int codice;
  const char* it;
  const char* en;
};
constexpr Motivo kMotivi[] = {
    {EPERM, "Operazione non permessa", "Operation not permitted"},
    {ENOENT, "File o cartella inesistente", "No such file or directory"},
    {EIO, "Errore di input/output", "Input/output error"},
    {ENOMEM, "Memoria esaurita", "Cannot allocate memory"},
    {EACCES, "Permesso negato", "Permission denied"},
    {EBUSY, "Dispositivo o risorsa occupata", "Device or resource busy"},
    {EEXIST, "Il file esiste", "File exists"},
    {EXDEV, "Collegamento tra dispositivi diversi", "Invalid cross-device link"},
    {ENOTDIR, "Non è una cartella", "Not a directory"},
    {EISDIR, "È una cartella", "Is a directory"},
    {EINVAL, "Argomento non valido", "Invalid argument"},
    {ENFILE, "Troppi file aperti nel sistema", "Too many open files in system"},
    {EMFILE, "Troppi file aperti", "Too many open files"},
    {ETXTBSY, "File di testo occupato", "Text file busy"},
    {EFBIG, "File troppo grande", "File too large"},
    {ENOEXEC, "Formato di eseguibile non valido", "Exec format error"},
    {ENOSPC, "Spazio esaurito sul dispositivo", "No space left on device"},
    {EROFS, "File system in sola lettura", "Read-only file system"},
    {EMLINK, "Troppi collegamenti", "Too many links"},
    {ENAMETOOLONG, "Nome del file troppo lungo", "File name too long"},
    {ENOTEMPTY, "Cartella non vuota", "Directory not empty"},
    {ELOOP, "Troppi collegamenti simbolici", "Too many levels of symbolic links"},
    {EDQUOT, "Quota del disco superata", "Disk quota exceeded"},
    {ESTALE, "Riferimento a file remoto non più valido", "Stale file handle"},
};

// Why a file of the mode `modo` is no regular file; 0 when it is one.
int MotivoDelTipo(mode_t modo) {
  if (S_ISREG(modo)) return 0;
  return S_ISDIR(modo) ? EISDIR : kNonFileNormale;
}

// A sentence for the user: what failed, on which file, and why.
std::string Frase(const char* it, const char* en, const std::string& path, int codice) {
  return std::string(InLingua(it, en)) + " " + path + ": " + MotivoSistema(codice);
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

// Where the file name in `path` starts: after its last '/', 0 without one.
std::size_t InizioNome(const std::string& path) {
  const std::size_t barra = path.rfind('/');
  return barra == std::string::npos ? 0 : barra + 1;
}

// The first `n` bytes of `nome`, cut back to a UTF-8 character's start.
std::string PrimiByte(const std::string& nome, std::size_t n) {
  if (n >= nome.size()) return nome;
  while (n > 0 && (static_cast<unsigned char>(nome[n]) & 0xC0) == 0x80) --n;
  return nome.substr(0, n);
}

// The temporary names of the file `nome` in the folder open as `cartella`:
// its name with ".tmp" and six letters, the name cut where the whole would
// pass the folder's limit on names, so that any target that fits has a
// temporary name that fits too. Without the letters.
std::string PrefissoTemporaneo(int cartella, const std::string& nome) {
  long maxNome = ::fpathconf(cartella, _PC_NAME_MAX);
  if (maxNome <= 0) maxNome = NAME_MAX;
  const std::size_t spazio = std::size_t(maxNome);
  const std::size_t tieni = spazio > kSuffissoTemporaneo.size() ? spazio - kSuffissoTemporaneo.size() : 0;
  return PrimiByte(nome, tieni) + std::string(kMarcaTemporaneo);
}

// Six letters or digits, new at each call.
std::string SeiLettere() {
  static constexpr char kLettere[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::mt19937_64 caso{std::random_device{}()};
  std::string s(kLettereTemporaneo, 'a');
  for (char& c : s) c = kLettere[caso() % (sizeof kLettere - 1)];
  return s;
}

// `nome` in `cartella` becomes the file a save replaces: itself, or the
// final target of the links it names, each read from the folder it lies in
// (a link into another folder opens that folder in `cartella`'s place; one
// that cannot be opened is left in `cartella`, whose failure is told). False,
// with errno set, for a link that cannot be read or a chain too long.
bool Destinazione(std::shared_ptr<const CartellaAperta>& cartella, std::string& nome) {
  for (int i = 0; i < kMaxLink; ++i) {
    struct stat st {};
    if (!cartella->Ok() || ::fstatat(cartella->Fd(), nome.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISLNK(st.st_mode))
      return true;
    std::string a(PATH_MAX, '\0');
    const ssize_t n = ::readlinkat(cartella->Fd(), nome.c_str(), a.data(), a.size());
    if (n < 0) return false;
    if (n >= PATH_MAX) {
      errno = ENAMETOOLONG;
      return false;
    }
    a.resize(std::size_t(n));
    const std::size_t inizio = InizioNome(a);
    if (inizio > 0) {
      const std::string su = inizio == 1 ? "/" : a.substr(0, inizio - 1);
      std::string detta = a.front() == '/' ? su : cartella->Percorso() + "/" + su;
      cartella = std::make_shared<const CartellaAperta>(*cartella, su, std::move(detta));
    }
    nome = a.substr(inizio);
  }
  errno = ELOOP;
  return false;
}

// Removes the temporary files named `prefisso` and six letters in the folder
// open as `cartella` that no save holds locked: those a killed save left.
void RimuoviTemporaneiAbbandonati(int cartella, const std::string& prefisso) {
  // A description of its own: reading the entries moves its offset.
  const int elenco = ::openat(cartella, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (elenco < 0) return;
  DIR* d = ::fdopendir(elenco);
  if (!d) {
    ::close(elenco);
    return;
  }
  while (const dirent* e = ::readdir(d)) {
    const std::string trovato = e->d_name;
    if (trovato.size() != prefisso.size() + kLettereTemporaneo || !trovato.starts_with(prefisso) ||
        !IsFileTemporaneo(trovato))
      continue;
    const int fd = ::openat(cartella, trovato.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlinkat(cartella, trovato.c_str(), 0);
    ::close(fd);
  }
  ::closedir(d);
}

// Whether a file made without a name can be given one: through the
// process's own view of its descriptors, which needs no privilege.
bool SenzaNomePossibile() {
  static const bool possibile = ::access("/proc/self/fd", X_OK) == 0;
  return possibile;
}

// Gives the file open as `fd` the name `nome` in the folder open as
// `cartella`; an existing name is not replaced (EEXIST).
int Collega(int fd, int cartella, const std::string& nome) {
  char proprio[64];
  std::snprintf(proprio, sizeof proprio, "/proc/self/fd/%d", fd);
  return ::linkat(AT_FDCWD, proprio, cartella, nome.c_str(), AT_SYMLINK_FOLLOW);
}

}  // namespace

int MotivoNonNormale(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno;
  return MotivoDelTipo(st.st_mode);
}

std::optional<std::uintmax_t> DimensioneFile(const std::string& path, int& codice) {
  struct stat st {};
  codice = ::stat(path.c_str(), &st) != 0 ? errno : MotivoDelTipo(st.st_mode);
  if (codice != 0) return std::nullopt;
  return std::uintmax_t(st.st_size);
}

namespace {

StatoFile StatoDi(const struct stat& st) {
  return StatoFile{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), std::uint64_t(st.st_size),
                   std::int64_t(st.st_mtim.tv_sec), std::int64_t(st.st_mtim.tv_nsec)};
}

}  // namespace

std::FILE* ApriInLettura(const std::string& path, int& codice, StatoFile* stato) {
  // The path is followed once, to a handle that reads nothing: what it
  // found is judged before anything is opened for reading (a pipe would
  // wait for its writer, a device answer to being opened), then opened
  // through that handle, never by the path again.
  const int trovato = ::open(path.c_str(), O_PATH | O_CLOEXEC);
  if (trovato < 0) {
    codice = errno;
    return nullptr;
  }
  struct stat st {};
  codice = ::fstat(trovato, &st) != 0 ? errno : MotivoDelTipo(st.st_mode);
  int fd = -1;
  if (codice == 0) {
    char proprio[64];
    std::snprintf(proprio, sizeof proprio, "/proc/self/fd/%d", trovato);
    fd = ::open(proprio, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // Without the process's view of its descriptors: by the path, taken
    // only when it still leads to the very file judged.
    if (fd < 0 && errno == ENOENT && !SenzaNomePossibile()) {
      fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
      struct stat aperto {};
      if (fd >= 0 && (::fstat(fd, &aperto) != 0 || aperto.st_dev != st.st_dev || aperto.st_ino != st.st_ino)) {
        ::close(fd);
        fd = -1;
        errno = ESTALE;
      }
    }
    if (fd < 0) codice = errno;
  }
  ::close(trovato);
  std::FILE* f = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
  if (!f) {
    if (codice == 0) codice = errno;
    if (fd >= 0) ::close(fd);
    return nullptr;
  }
  if (stato) *stato = StatoDi(st);
  return f;
}

namespace {

// Reads the whole regular file at `path` into `spazio`, whose Amplia(n)
// gives room for at least n bytes, keeping those read, and returns the room
// it has; `size` is the count read. As LoadFile says.
template <class Spazio>
bool LeggiIntero(const std::string& path, Spazio& spazio, std::size_t& size, std::string* error,
                 std::size_t maxSize, int& codice, StatoFile* stato = nullptr, std::size_t testa = 0) {
  size = 0;
  std::FILE* f = ApriInLettura(path, codice, stato);
  if (!f) {
    if (error) *error = MsgNonLeggibile(path, codice);
    return false;
  }
  // Room for the file's size and one byte more, so reading a file that has
  // not grown ends without regrowing the buffer (which would copy it whole);
  // a file that grows meanwhile is read on in chunks, up to the bound.
  struct stat st {};
  const bool sized = ::fstat(::fileno(f), &st) == 0 && st.st_size >= 0;
  bool tooLarge = sized && std::uintmax_t(st.st_size) > maxSize;
  std::size_t room = sized && !tooLarge ? spazio.Amplia(std::size_t(st.st_size) + 1) : 0;
  std::size_t n = 0;
  while (!tooLarge) {
    if (room == size) room = spazio.Amplia(size + 65536);
    n = std::fread(spazio.Dati() + size, 1, room - size, f);
    size += n;
    tooLarge = size > maxSize;
    if (n == 0) break;
  }
  // What a file too large begins with tells what it is.
  if (tooLarge && testa > 0) {
    if (size < testa) {
      spazio.Amplia(testa);
      size += std::fread(spazio.Dati() + size, 1, testa - size, f);
    }
    size = std::min(size, testa);
  }
  const bool ok = !tooLarge && !std::ferror(f);
  codice = ok ? 0 : tooLarge ? EFBIG : errno != 0 ? errno : EIO;
  if (!ok && error) *error = MsgNonLeggibile(path, codice);
  std::fclose(f);
  if (!ok && !(tooLarge && testa > 0)) size = 0;
  return ok;
}

// A vector's room is zeroed as it is made part of the vector.
struct SpazioVettore {
  std::vector<std::uint8_t>& bytes;
  std::size_t Amplia(std::size_t n) {
    bytes.reserve(n);
    bytes.resize(bytes.capacity());
    return bytes.size();
  }
  std::uint8_t* Dati() { return bytes.data(); }
};

}  // namespace

bool LoadFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string* error, std::size_t maxSize) {
  bytes.clear();
  SpazioVettore spazio{bytes};
  std::size_t size = 0;
  int codice = 0;
  const bool ok = LeggiIntero(path, spazio, size, error, maxSize, codice);
  bytes.resize(size);
  if (!ok) bytes.shrink_to_fit();
  return ok;
}

std::size_t FileLetto::Amplia(std::size_t n) {
  if (n <= capienza_) return capienza_;
  std::unique_ptr<std::uint8_t[]> nuovi = std::make_unique_for_overwrite<std::uint8_t[]>(n);
  // Grown only when full: all the old room holds bytes read.
  if (capienza_ > 0) std::memcpy(nuovi.get(), dati_.get(), capienza_);
  dati_ = std::move(nuovi);
  capienza_ = n;
  return n;
}

bool FileLetto::Leggi(const std::string& path, std::string* error, std::size_t maxSize) {
  dati_.reset();
  size_ = capienza_ = 0;
  std::size_t size = 0;
  int codice = 0;
  const bool ok = LeggiIntero(path, *this, size, error, maxSize, codice);
  size_ = size;
  if (!ok) {
    dati_.reset();
    capienza_ = 0;
  }
  return ok;
}

bool FileLetto::Leggi(const std::string& path, int& codice, StatoFile& stato, std::size_t maxSize,
                      std::size_t testa) {
  dati_.reset();
  size_ = capienza_ = 0;
  std::size_t size = 0;
  const bool ok = LeggiIntero(path, *this, size, nullptr, maxSize, codice, &stato, testa);
  size_ = size;
  if (size_ == 0) {
    dati_.reset();
    capienza_ = 0;
  }
  return ok;
}

FileAtomico::FileAtomico(const std::string& path) : path_(path) {
  const std::size_t inizio = InizioNome(path);
  const std::string cartella = inizio == 0 ? std::string() : inizio == 1 ? "/" : path.substr(0, inizio - 1);
  Apri(std::make_shared<const CartellaAperta>(cartella), path.substr(inizio));
}

FileAtomico::FileAtomico(std::shared_ptr<const CartellaAperta> cartella, const std::string& nome,
                         const std::string& path)
    : path_(path) {
  Apri(std::move(cartella), nome);
}

void FileAtomico::Apri(std::shared_ptr<const CartellaAperta> cartella, std::string nome) {
  if (!Destinazione(cartella, nome)) {
    Fallisce("Impossibile seguire il collegamento", "Cannot follow the link");
    return;
  }
  // Its folder gone (moved or deleted by another program) is told as the
  // file that cannot be written, not as a temporary file the user never saw.
  cartella_ = std::move(cartella);
  if (!cartella_->Ok()) {
    Fallisce("Impossibile scrivere il file", "Cannot write the file", cartella_->Codice());
    return;
  }
  nome_ = std::move(nome);
  const int dir = cartella_->Fd();
  struct stat st {};
  const bool esiste = ::fstatat(dir, nome_.c_str(), &st, 0) == 0;
  // A name too long or a dangling link: said now, not after the whole file
  // was written.
  if (!esiste && errno != ENOENT) {
    Fallisce("Impossibile scrivere il file", "Cannot write the file");
    return;
  }
  // Only a plain file is replaced: the rename would put a file where a
  // folder or a device was.
  if (esiste && !S_ISREG(st.st_mode)) {
    Fallisce("Impossibile scrivere il file", "Cannot write the file", MotivoDelTipo(st.st_mode));
    return;
  }
  // The rename needs only the folder: a file its user may not write would be
  // replaced all the same. Judged by the rights a write would have.
  if (esiste && ::faccessat(dir, nome_.c_str(), W_OK, AT_EACCESS) != 0) {
    Fallisce("Impossibile scrivere il file", "Cannot write the file");
    return;
  }
  const std::string prefisso = PrefissoTemporaneo(dir, nome_);
  RimuoviTemporaneiAbbandonati(dir, prefisso);
  // Without a name until it is whole: a folder made read-only or a process
  // killed on the way leaves nothing behind.
  if (SenzaNomePossibile()) {
    fd_ = ::openat(dir, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    senzaNome_ = fd_ >= 0;
  }
  // A file system that cannot make one (or no view of the descriptors)
  // gets a temporary name from the start.
  for (int prova = 0; fd_ < 0 && prova < 100; ++prova) {
    std::string tmp = prefisso + SeiLettere();
    fd_ = ::openat(dir, tmp.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
    if (fd_ >= 0)
      temporaneo_ = std::move(tmp);
    else if (errno != EEXIST)
      break;
  }
  if (fd_ < 0) {
    Fallisce("Impossibile creare il file temporaneo per", "Cannot create a temporary file for");
    return;
  }
  // Held until the rename: the mark of a save in progress.
  ::flock(fd_, LOCK_EX);
  // The file is made 0600 in the user's own group: the file replaced
  // keeps its group where its owner may give it (one of the owner's groups;
  // in a shared folder a colleague's save would otherwise lock the others
  // out) and its own mode, set after the group, which a change of group may
  // clear; a new one gets the usual mode.
  mode_t modo = st.st_mode & 0777;
  if (esiste) {
    if (::fchown(fd_, uid_t(-1), st.st_gid) != 0) {
      // Not one of the owner's groups: the file is the owner's group's now.
    }
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    modo = 0666 & ~mask;
  }
  ::fchmod(fd_, modo);
}

FileAtomico::~FileAtomico() { Chiudi(); }

void FileAtomico::Fallisce(const char* it, const char* en, int codice) {
  if (codice_ != 0) return;
  codice_ = codice != 0 ? codice : errno != 0 ? errno : EIO;
  errore_ = Frase(it, en, path_, codice_);
}

// Without a successful rename the temporary name goes; a file without a
// name goes by itself when closed.
void FileAtomico::Chiudi() {
  if (fd_ < 0) return;
  if (!temporaneo_.empty() && ::unlinkat(cartella_->Fd(), temporaneo_.c_str(), 0) == 0) temporaneo_.clear();
  // The data reached the disk with fsync, or is thrown away: closing can no
  // longer lose any.
  ::close(fd_);
  fd_ = -1;
}

bool FileAtomico::Scrivi(std::span<const std::uint8_t> bytes) {
  if (!Ok()) return false;
  if (!WriteAll(fd_, bytes)) Fallisce("Impossibile scrivere il file", "Cannot write the file");
  return Ok();
}

bool FileAtomico::Prepara() {
  if (Ok() && !preparato_ && ::fsync(fd_) != 0) Fallisce("Impossibile scrivere il file", "Cannot write the file");
  preparato_ = Ok();
  return preparato_;
}

void FileAtomico::DaiNome() {
  const int dir = cartella_->Fd();
  // A new file takes its name at once: no other name of it is ever seen.
  // One made meanwhile under that name is replaced as an old one is.
  struct stat st {};
  if (::fstatat(dir, nome_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
    if (Collega(fd_, dir, nome_) == 0) return;
    if (errno != EEXIST) {
      Fallisce("Impossibile scrivere il file", "Cannot write the file");
      return;
    }
  }
  const std::string prefisso = PrefissoTemporaneo(dir, nome_);
  for (int prova = 0; temporaneo_.empty() && prova < 100; ++prova) {
    std::string tmp = prefisso + SeiLettere();
    if (Collega(fd_, dir, tmp) == 0)
      temporaneo_ = std::move(tmp);
    else if (errno != EEXIST)
      break;
  }
  if (temporaneo_.empty()) {
    Fallisce("Impossibile creare il file temporaneo per", "Cannot create a temporary file for");
    return;
  }
  if (::renameat(dir, temporaneo_.c_str(), dir, nome_.c_str()) != 0)
    Fallisce("Impossibile sostituire il file", "Cannot replace the file");
  else
    temporaneo_.clear();
}

bool FileAtomico::Concludi() {
  Prepara();
  if (Ok() && senzaNome_) {
    DaiNome();
  } else if (Ok()) {
    if (::renameat(cartella_->Fd(), temporaneo_.c_str(), cartella_->Fd(), nome_.c_str()) != 0)
      Fallisce("Impossibile sostituire il file", "Cannot replace the file");
    else
      temporaneo_.clear();
  }
  const bool fatto = Ok();
  Chiudi();
  // A temporary name the folder would not let go (made read-only between
  // the two steps) is told, so the user knows what it is.
  if (!temporaneo_.empty())
    errore_ += InLingua("\nResta il file temporaneo ", "\nThe temporary file is left: ") + temporaneo_;
  return fatto;
}

bool SaveFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
  FileAtomico file(path);
  const bool fatto = file.Scrivi(bytes) && file.Concludi();
  const std::string sorte = file.Cartella() ? file.Cartella()->Sorte() : std::string();
  if (fatto && sorte.empty()) return true;
  if (error) {
    if (fatto)
      *error = sorte + InLingua(" Il file " + path + " vi è stato scritto per intero.",
                                " The file " + path + " was written there whole.");
    else
      *error = sorte.empty() ? file.Errore() : file.Errore() + "\n" + sorte;
  }
  return false;
}

std::string MotivoSistema(int codice) {
  if (codice == kNonFileNormale) return InLingua("non è un file normale", "is not a regular file");
  for (const Motivo& m : kMotivi)
    if (m.codice == codice) return InLingua(m.it, m.en);
  return InLingua("errore di sistema ", "system error ") + std::to_string(codice);
}

std::string MsgNonLeggibile(const std::string& path, int codice) {
  return Frase("Impossibile leggere il file", "Cannot read the file", path, codice);
}

bool IsFileTemporaneo(const std::string& nome) {
  if (nome.size() <= kMarcaTemporaneo.size() + kLettereTemporaneo) return false;
  const std::size_t inizio = nome.size() - kLettereTemporaneo;
  if (nome.compare(inizio - kMarcaTemporaneo.size(), kMarcaTemporaneo.size(), kMarcaTemporaneo) != 0) return false;
  return std::all_of(nome.begin() + std::ptrdiff_t(inizio), nome.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

std::optional<StatoFile> GetStatoFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return StatoDi(st);
}
