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
#include <string_view>

namespace {

constexpr std::string_view kSuffissoTemporaneo = ".tmpXXXXXX";
constexpr std::size_t kLettereTemporaneo = 6;  // the XXXXXX mkstemp fills
// What stays of the suffix in a temporary file's name: ".tmp".
constexpr std::string_view kMarcaTemporaneo =
    kSuffissoTemporaneo.substr(0, kSuffissoTemporaneo.size() - kLettereTemporaneo);
// The links followed in one path before giving up, as the system's own limit.
constexpr int kMaxLink = 40;

void SetError(std::string* error, const std::string& what, const std::string& path) {
  if (error) *error = what + " " + path + ": " + std::strerror(errno);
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

bool LoadFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string* error, std::size_t maxSize) {
  bytes.clear();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    SetError(error, "cannot open", path);
    return false;
  }
  // Room for the file's size and one byte more, so reading a file that has
  // not grown ends without regrowing the buffer (which would copy it whole);
  // a file that grows meanwhile is read on in chunks, up to the bound.
  struct stat st {};
  const bool sized = ::fstat(::fileno(f), &st) == 0 && st.st_size >= 0;
  bool tooLarge = sized && std::uintmax_t(st.st_size) > maxSize;
  if (sized && !tooLarge) bytes.reserve(std::size_t(st.st_size) + 1);
  std::size_t size = 0;
  std::size_t n = 0;
  while (!tooLarge) {
    if (bytes.capacity() == size) bytes.reserve(size + 65536);
    bytes.resize(bytes.capacity());
    n = std::fread(bytes.data() + size, 1, bytes.size() - size, f);
    size += n;
    tooLarge = size > maxSize;
    if (n == 0) break;
  }
  bytes.resize(size);
  const bool ok = !tooLarge && !std::ferror(f);
  if (tooLarge) {
    errno = EFBIG;
    SetError(error, "cannot read", path);
  } else if (!ok) {
    SetError(error, "cannot read", path);
  }
  std::fclose(f);
  if (!ok) {
    bytes.clear();
    bytes.shrink_to_fit();
  }
  return ok;
}

bool SaveFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
  std::string destinazione = path;
  if (!Destinazione(destinazione)) {
    SetError(error, "cannot follow the link", path);
    return false;
  }
  struct stat st {};
  const bool esiste = ::stat(destinazione.c_str(), &st) == 0;
  // The rename needs only the folder: a file its user may not write would be
  // replaced all the same.
  if (esiste && ::access(destinazione.c_str(), W_OK) != 0) {
    SetError(error, "cannot write", path);
    return false;
  }
  std::string tmp = ModelloTemporaneo(destinazione);
  RimuoviTemporaneiAbbandonati(tmp);
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) {
    SetError(error, "cannot create a temporary file for", path);
    return false;
  }
  // Held until the rename: the mark of a save in progress.
  ::flock(fd, LOCK_EX);
  // mkstemp makes the file 0600: the file replaced keeps its own mode, a new
  // one gets the usual mode.
  mode_t modo = st.st_mode & 0777;
  if (!esiste) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    modo = 0666 & ~mask;
  }
  ::fchmod(fd, modo);
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (!written) SetError(error, "cannot write", path);
  const bool renamed = written && std::rename(tmp.c_str(), destinazione.c_str()) == 0;
  if (written && !renamed) SetError(error, "cannot replace", path);
  if (!renamed) std::remove(tmp.c_str());
  // The data reached the disk with fsync: closing can no longer lose it.
  ::close(fd);
  return renamed;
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
