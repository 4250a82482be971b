#include "foundation/Zu_file.h"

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
#include <filesystem>
#include <memory>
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

// The mkstemp template beside `path`: its name with ".tmpXXXXXX", the name cut
// where the whole would pass the folder's limit on names or the system's on
// paths, so that any target that fits has a temporary file that fits too.
std::string ModelloTemporaneo(const std::string& path) {
  const std::string cartella = path.substr(0, InizioNome(path));
  const std::string nome = path.substr(cartella.size());
  long maxNome = ::pathconf(cartella.empty() ? "." : cartella.c_str(), _PC_NAME_MAX);
  if (maxNome <= 0) maxNome = NAME_MAX;
  const std::size_t restoPercorso = PATH_MAX - 1 > cartella.size() ? PATH_MAX - 1 - cartella.size() : 0;
  const std::size_t spazio = std::min(std::size_t(maxNome), restoPercorso);
  const std::size_t tieni = spazio > kSuffissoTemporaneo.size() ? spazio - kSuffissoTemporaneo.size() : 0;
  return cartella + PrimiByte(nome, tieni) + std::string(kSuffissoTemporaneo);
}

// `path` becomes the file a save replaces: itself, or the final target of
// the links it names (a relative link read from the link's folder). False,
// with errno set, for a link that cannot be read or a chain too long.
bool Destinazione(std::string& path) {
  for (int i = 0; i < kMaxLink; ++i) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::string a(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), a.data(), a.size());
    if (n < 0) return false;
    if (n >= PATH_MAX) {
      errno = ENAMETOOLONG;
      return false;
    }
    a.resize(std::size_t(n));
    path = a.front() == '/' ? a : path.substr(0, InizioNome(path)) + a;
  }
  errno = ELOOP;
  return false;
}

// Removes the temporary files of `modello`'s target (its mkstemp template)
// that no save holds locked: those a killed save left behind.
void RimuoviTemporaneiAbbandonati(const std::string& modello) {
  namespace fs = std::filesystem;
  const std::size_t inizio = InizioNome(modello);
  const fs::path cartella = inizio == 0 ? fs::path(".") : fs::path(modello.substr(0, inizio));
  const std::string nome = modello.substr(inizio);
  const std::string prefisso = nome.substr(0, nome.size() - kLettereTemporaneo);
  std::error_code ec;
  for (fs::directory_iterator it(cartella, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string trovato = it->path().filename().string();
    if (trovato.size() != nome.size() || !trovato.starts_with(prefisso) || !IsFileTemporaneo(trovato)) continue;
    const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlink(it->path().c_str());
    ::close(fd);
  }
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

std::FILE* ApriInLettura(const std::string& path, int& codice) {
  codice = MotivoNonNormale(path);
  if (codice != 0) return nullptr;
  // Without O_NONBLOCK a pipe put in the file's place since would block the
  // open itself; the kind is judged again on what was opened.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    codice = errno;
    return nullptr;
  }
  struct stat st {};
  codice = ::fstat(fd, &st) != 0 ? errno : MotivoDelTipo(st.st_mode);
  std::FILE* f = codice == 0 ? ::fdopen(fd, "rb") : nullptr;
  if (!f) {
    if (codice == 0) codice = errno;
    ::close(fd);
  }
  return f;
}

namespace {

// Reads the whole regular file at `path` into `spazio`, whose Amplia(n)
// gives room for at least n bytes, keeping those read, and returns the room
// it has; `size` is the count read. As LoadFile says.
template <class Spazio>
bool LeggiIntero(const std::string& path, Spazio& spazio, std::size_t& size, std::string* error,
                 std::size_t maxSize) {
  size = 0;
  int codice = 0;
  std::FILE* f = ApriInLettura(path, codice);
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
  const bool ok = !tooLarge && !std::ferror(f);
  if (tooLarge) errno = EFBIG;
  if (!ok && error) *error = MsgNonLeggibile(path, errno);
  std::fclose(f);
  if (!ok) size = 0;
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
  const bool ok = LeggiIntero(path, spazio, size, error, maxSize);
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
  const bool ok = LeggiIntero(path, *this, size, error, maxSize);
  size_ = size;
  if (!ok) {
    dati_.reset();
    capienza_ = 0;
  }
  return ok;
}

FileAtomico::FileAtomico(const std::string& path) : path_(path), destinazione_(path) {
  if (!Destinazione(destinazione_)) {
    Fallisce("Impossibile seguire il collegamento", "Cannot follow the link");
    return;
  }
  struct stat st {};
  const bool esiste = ::stat(destinazione_.c_str(), &st) == 0;
  // A name too long, a folder on the way that is none or cannot be entered:
  // said now, not after the whole file was written.
  if (!esiste && errno != ENOENT) {
    Fallisce("Impossibile scrivere il file", "Cannot write the file");
    return;
  }
  // Its folder gone (moved or deleted by another program) is told as the
  // file that cannot be written, not as a temporary file the user never saw.
  const std::string cartella = destinazione_.substr(0, InizioNome(destinazione_));
  if (struct stat sc {}; !esiste && !cartella.empty() && ::stat(cartella.c_str(), &sc) != 0) {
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
  if (esiste && ::faccessat(AT_FDCWD, destinazione_.c_str(), W_OK, AT_EACCESS) != 0) {
    Fallisce("Impossibile scrivere il file", "Cannot write the file");
    return;
  }
  std::string tmp = ModelloTemporaneo(destinazione_);
  RimuoviTemporaneiAbbandonati(tmp);
  fd_ = ::mkstemp(tmp.data());
  if (fd_ < 0) {
    Fallisce("Impossibile creare il file temporaneo per", "Cannot create a temporary file for");
    return;
  }
  temporaneo_ = tmp;
  // Held until the rename: the mark of a save in progress.
  ::flock(fd_, LOCK_EX);
  // mkstemp makes the file 0600 in the user's own group: the file replaced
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

// Without a successful rename the temporary file goes.
void FileAtomico::Chiudi() {
  if (fd_ < 0) return;
  if (!temporaneo_.empty()) std::remove(temporaneo_.c_str());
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

bool FileAtomico::Concludi() {
  Prepara();
  if (Ok() && std::rename(temporaneo_.c_str(), destinazione_.c_str()) != 0)
    Fallisce("Impossibile sostituire il file", "Cannot replace the file");
  const bool fatto = Ok();
  if (fatto) temporaneo_.clear();
  Chiudi();
  return fatto;
}

bool SaveFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
  FileAtomico file(path);
  const bool fatto = file.Scrivi(bytes) && file.Concludi();
  if (!fatto && error) *error = file.Errore();
  return fatto;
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
  return StatoFile{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), std::uint64_t(st.st_size),
                   std::int64_t(st.st_mtim.tv_sec), std::int64_t(st.st_mtim.tv_nsec)};
}
