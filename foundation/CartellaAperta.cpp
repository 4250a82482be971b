#include "foundation/CartellaAperta.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <utility>

#include "foundation/Zu_lingua.h"

namespace {

namespace fs = std::filesystem;

constexpr int kApertura = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

const AttraversoCartella* inForza = nullptr;

// The process's own name for its descriptor `fd`, which reaches what it is
// open on wherever that now is.
std::string NomeProprio(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// `path` absolute and normal, without a final separator; empty when the
// current folder cannot be told.
fs::path Normale(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::absolute(path.empty() ? fs::path(".") : fs::path(path), ec);
  if (ec) return {};
  p = p.lexically_normal();
  if (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
  return p;
}

// What `path` names below `cartella` ("." for itself), both normal;
// nothing when it lies outside.
std::optional<std::string> Relativo(const fs::path& path, const fs::path& cartella) {
  if (path.empty() || cartella.empty()) return std::nullopt;
  const fs::path r = path.lexically_relative(cartella);
  if (r.empty() || *r.begin() == "..") return std::nullopt;
  return r.string();
}

// Where the folder open as `fd` is now, as the system tells; nothing when
// it cannot say or the folder has been deleted.
std::optional<std::string> DoveOra(int fd) {
  std::string path(PATH_MAX, '\0');
  const ssize_t n = ::readlink(NomeProprio(fd).c_str(), path.data(), path.size());
  if (n <= 0 || n >= PATH_MAX) return std::nullopt;
  path.resize(std::size_t(n));
  if (path.front() != '/' || path.ends_with(" (deleted)")) return std::nullopt;
  return path;
}

// The sentences of Sorte().
std::string Eliminata(const std::string& path) {
  return InLingua("La cartella " + path + " è stata eliminata mentre veniva scritta.",
                  "The folder " + path + " was deleted while it was being written.");
}

std::string Spostata(const std::string& path) {
  return InLingua("La cartella " + path + " è stata spostata mentre veniva scritta.",
                  "The folder " + path + " was moved while it was being written.");
}

std::string SostituitaDaUnAltra(const std::string& path) {
  return InLingua("La cartella " + path +
                      " è stata spostata mentre veniva scritta e al suo posto ora c'è un'altra cartella, lasciata "
                      "com'è.",
                  "The folder " + path +
                      " was moved while it was being written and another folder, left as it is, now stands in its "
                      "place.");
}

// A folder made and gone before it was opened: nothing open tells which.
std::string SpostataOEliminata(const std::string& path) {
  return InLingua("La cartella " + path + " è stata spostata o eliminata mentre veniva scritta.",
                  "The folder " + path + " was moved or deleted while it was being written.");
}

bool Stessa(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

CartellaAperta::CartellaAperta(const std::string& path) : path_(path) {
  if (const AttraversoCartella* a = AttraversoCartella::InForza())
    if (const std::optional<std::string> sotto = a->Sotto(path)) {
      ApriDa(a->Cartella(), *sotto);
      return;
    }
  fd_ = ::open(path.empty() ? "." : path.c_str(), kApertura);
  if (fd_ < 0) codice_ = errno;
}

void CartellaAperta::ApriDa(std::shared_ptr<const CartellaAperta> base, const std::string& relativo) {
  via_ = std::move(base);
  if (!via_->Ok()) {
    codice_ = via_->Codice();
    return;
  }
  fd_ = ::openat(via_->Fd(), relativo.c_str(), kApertura);
  if (fd_ < 0) codice_ = errno;
}

CartellaAperta::CartellaAperta(const CartellaAperta& base, const std::string& relativo, std::string path)
    : path_(std::move(path)) {
  fd_ = ::openat(base.Fd(), relativo.c_str(), kApertura);
  if (fd_ < 0) codice_ = errno;
}

CartellaAperta::CartellaAperta(Crea, const CartellaAperta& base, const std::string& nome, std::string path)
    : path_(std::move(path)) {
  if (!base.Ok()) {
    codice_ = base.Codice();
    return;
  }
  if (::mkdirat(base.Fd(), nome.c_str(), 0777) != 0) {
    codice_ = errno;
    return;
  }
  // What was made, before anything else can take its name.
  struct stat fatta {};
  const bool vista = ::fstatat(base.Fd(), nome.c_str(), &fatta, AT_SYMLINK_NOFOLLOW) == 0;
  fd_ = ::openat(base.Fd(), nome.c_str(), kApertura | O_NOFOLLOW);
  if (fd_ < 0) {
    codice_ = errno;
    perdita_ = Perdita::Sparita;
    return;
  }
  struct stat aperta {};
  if (vista && ::fstat(fd_, &aperta) == 0 && Stessa(aperta, fatta)) return;
  ::close(fd_);
  fd_ = -1;
  codice_ = ENOENT;
  perdita_ = Perdita::Sostituita;
}

CartellaAperta::~CartellaAperta() {
  if (fd_ >= 0) ::close(fd_);
}

std::string CartellaAperta::Raggiungibile() const { return fd_ < 0 ? std::string() : NomeProprio(fd_); }

std::string CartellaAperta::Sorte() const {
  if (perdita_ == Perdita::Sparita) return SpostataOEliminata(path_);
  if (perdita_ == Perdita::Sostituita) return SostituitaDaUnAltra(path_);
  if (fd_ < 0) return via_ ? via_->Sorte() : std::string();
  struct stat aperta {};
  if (::fstat(fd_, &aperta) != 0) return {};
  struct stat ora {};
  const bool qualcosa = ::stat(path_.empty() ? "." : path_.c_str(), &ora) == 0;
  if (qualcosa && Stessa(ora, aperta)) return {};
  // A folder removed has no links left, whatever stands at its path now.
  if (aperta.st_nlink == 0) return Eliminata(path_);
  std::string testo = qualcosa ? SostituitaDaUnAltra(path_) : Spostata(path_);
  if (const std::optional<std::string> dove = DoveOra(fd_))
    testo += InLingua(" Ora è " + *dove + ".", " It is now " + *dove + ".");
  return testo;
}

AttraversoCartella::AttraversoCartella(std::shared_ptr<const CartellaAperta> cartella)
    : cartella_(std::move(cartella)), lessicale_(Normale(cartella_->Percorso())), prima_(inForza) {
  std::error_code ec;
  reale_ = fs::weakly_canonical(lessicale_, ec);
  if (ec) reale_.clear();
  inForza = this;
}

AttraversoCartella::~AttraversoCartella() { inForza = prima_; }

const AttraversoCartella* AttraversoCartella::InForza() { return inForza; }

std::optional<std::string> AttraversoCartella::Sotto(const std::string& path) const {
  const fs::path p = Normale(path);
  if (std::optional<std::string> r = Relativo(p, lessicale_)) return r;
  // Spelled through a link (a file dialog gives the resolved path of a job
  // opened through one): compared as the system resolves both.
  std::error_code ec;
  const fs::path reale = fs::weakly_canonical(p, ec);
  if (ec || reale_.empty()) return std::nullopt;
  return Relativo(reale, reale_);
}
