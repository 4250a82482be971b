#include "foundation/CartellaAperta.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <optional>

#include "foundation/Zu_lingua.h"

namespace {

constexpr int kApertura = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Where the folder open as `fd` is now, as the system tells; nothing when
// it cannot say or the folder has been deleted.
std::optional<std::string> DoveOra(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  std::string path(PATH_MAX, '\0');
  const ssize_t n = ::readlink(link, path.data(), path.size());
  if (n <= 0 || n >= PATH_MAX) return std::nullopt;
  path.resize(std::size_t(n));
  if (path.front() != '/' || path.ends_with(" (deleted)")) return std::nullopt;
  return path;
}

}  // namespace

CartellaAperta::CartellaAperta(const std::string& path) : path_(path) {
  fd_ = ::open(path.empty() ? "." : path.c_str(), kApertura);
  if (fd_ < 0) codice_ = errno;
}

CartellaAperta::CartellaAperta(const CartellaAperta& base, const std::string& relativo, std::string path)
    : path_(std::move(path)) {
  fd_ = ::openat(base.Fd(), relativo.c_str(), kApertura);
  if (fd_ < 0) codice_ = errno;
}

CartellaAperta::~CartellaAperta() {
  if (fd_ >= 0) ::close(fd_);
}

std::string CartellaAperta::Sorte() const {
  if (fd_ < 0) return {};
  struct stat aperta {};
  if (::fstat(fd_, &aperta) != 0) return {};
  struct stat ora {};
  const bool qualcosa = ::stat(path_.empty() ? "." : path_.c_str(), &ora) == 0;
  if (qualcosa && ora.st_dev == aperta.st_dev && ora.st_ino == aperta.st_ino) return {};
  // A folder removed has no links left, whatever stands at its path now.
  if (aperta.st_nlink == 0)
    return InLingua("La cartella " + path_ + " è stata eliminata mentre veniva scritta.",
                    "The folder " + path_ + " was deleted while it was being written.");
  std::string testo = qualcosa ? InLingua("La cartella " + path_ +
                                              " è stata spostata mentre veniva scritta e al suo posto ora c'è "
                                              "un'altra cartella, lasciata com'è.",
                                          "The folder " + path_ +
                                              " was moved while it was being written and another folder, left as "
                                              "it is, now stands in its place.")
                               : InLingua("La cartella " + path_ + " è stata spostata mentre veniva scritta.",
                                          "The folder " + path_ + " was moved while it was being written.");
  if (const std::optional<std::string> dove = DoveOra(fd_))
    testo += InLingua(" Ora è " + *dove + ".", " It is now " + *dove + ".");
  return testo;
}
