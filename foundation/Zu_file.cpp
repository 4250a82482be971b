#include "foundation/Zu_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view kSuffissoTemporaneo = ".tmpXXXXXX";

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
  const std::size_t barra = path.rfind('/');
  const std::string cartella = barra == std::string::npos ? std::string() : path.substr(0, barra + 1);
  const std::string nome = path.substr(cartella.size());
  long maxNome = ::pathconf(cartella.empty() ? "." : cartella.c_str(), _PC_NAME_MAX);
  if (maxNome <= 0) maxNome = NAME_MAX;
  const std::size_t restoPercorso = PATH_MAX - 1 > cartella.size() ? PATH_MAX - 1 - cartella.size() : 0;
  const std::size_t spazio = std::min(std::size_t(maxNome), restoPercorso);
  const std::size_t tieni = spazio > kSuffissoTemporaneo.size() ? spazio - kSuffissoTemporaneo.size() : 0;
  return cartella + PrimiByte(nome, tieni) + std::string(kSuffissoTemporaneo);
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
  std::string tmp = ModelloTemporaneo(path);
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) {
    SetError(error, "cannot create a temporary file for", path);
    return false;
  }
  // mkstemp makes the file 0600; a project file should have the usual mode.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (!written) SetError(error, "cannot write", path);
  const bool closed = ::close(fd) == 0;
  if (written && !closed) SetError(error, "cannot write", path);
  if (!written || !closed || std::rename(tmp.c_str(), path.c_str()) != 0) {
    if (written && closed) SetError(error, "cannot replace", path);
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}
