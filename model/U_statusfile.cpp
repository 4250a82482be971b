#include "model/U_statusfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <span>
#include <system_error>

#include "foundation/CartellaAperta.h"
#include "foundation/Zu_file.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_stream.h"
#include "model/Zu_files.h"
#include "platform/Services.h"

StatusFile CartellaLavoro;

namespace {

namespace fs = std::filesystem;

// The longest path Linux accepts (PATH_MAX, with its NUL). A stored job
// folder longer than that cannot name a folder, so the file is damaged.
constexpr std::int32_t kMaxPercorso = 4096;
// The whole project file: the length, the path, the spare value.
constexpr std::uintmax_t kMaxFileProgetto = 4 + kMaxPercorso + 4;
constexpr std::size_t kMaxNomeLavoro = 100;  // characters

bool NomeSemplice(const std::string& nome) {
  return !nome.empty() && nome != "." && nome != ".." && nome.find('/') == std::string::npos &&
         nome.find('\0') == std::string::npos;
}

// An entry of a folder as it stands: its name and its kind (the S_IFMT
// bits, links not followed; 0 when it could not be looked at).
struct Voce {
  std::string nome;
  mode_t tipo = 0;
};

// The kind of the entry `nome` of the folder open as `cartella`, links not
// followed; 0 when nothing is there or it cannot be looked at.
mode_t TipoIn(int cartella, const std::string& nome) {
  struct stat st {};
  return ::fstatat(cartella, nome.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? st.st_mode & S_IFMT : 0;
}

// The entries of the folder open as `cartella`, but "." and "..".
std::vector<Voce> Voci(int cartella) {
  std::vector<Voce> voci;
  // A listing of its own: the handle's descriptor keeps its place.
  const int fd = ::openat(cartella, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return voci;
  DIR* elenco = ::fdopendir(fd);
  if (!elenco) {
    ::close(fd);
    return voci;
  }
  while (const dirent* e = ::readdir(elenco)) {
    const std::string nome = e->d_name;
    if (nome != "." && nome != "..") voci.push_back({nome, TipoIn(cartella, nome)});
  }
  ::closedir(elenco);
  return voci;
}

bool HaFileSemplici(int cartella) {
  const std::vector<Voce> voci = Voci(cartella);
  return std::any_of(voci.begin(), voci.end(), [](const Voce& v) { return v.tipo == S_IFREG; });
}

// The same folder, by what the two handles are open on.
bool StessaCartella(const CartellaAperta& a, const CartellaAperta& b) {
  struct stat sa {}, sb {};
  return a.Ok() && b.Ok() && ::fstat(a.Fd(), &sa) == 0 && ::fstat(b.Fd(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// Copies the file `nome` of the folder `da` into the folder `a` under the
// same name, whole or not at all: a copy that fails (a full disk) leaves no
// part of a file, and the file it would have replaced. Why it failed, for
// the user; empty when it did not.
std::string CopiaIntero(const CartellaAperta& da, const std::string& nome,
                        const std::shared_ptr<const CartellaAperta>& a) {
  const std::string daPath = da.Percorso() + "/" + nome;
  // Not followed, and opened without waiting: a pipe put in its place never
  // blocks the copy.
  const int sorgente = ::openat(da.Fd(), nome.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (sorgente < 0) return MsgNonLeggibile(daPath, errno);
  struct stat st {};
  if (::fstat(sorgente, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(sorgente);
    return MsgNonLeggibile(daPath, kNonFileNormale);
  }
  FileAtomico copia(a, nome, a->Percorso() + "/" + nome);
  std::array<std::uint8_t, 65536> blocco;
  ssize_t n = 0;
  while (copia.Ok() && (n = ::read(sorgente, blocco.data(), blocco.size())) > 0)
    copia.Scrivi(std::span(blocco.data(), std::size_t(n)));
  std::string errore;
  if (n < 0)
    errore = MsgNonLeggibile(daPath, errno);
  else if (!copia.Concludi())
    errore = copia.Errore();
  ::close(sorgente);
  return errore;
}

// Copies the plain files of `da` into `a`, temporary files of an atomic save
// and the entries named in `tranne` left out. A target that exists as
// anything but a plain file is skipped, so a link planted in the target
// never redirects the write. A link in `da` is not followed (it would copy
// from outside the job), nor, with `cartelleDette`, a folder inside it:
// each is named. Appends to `nonCopiati` why each file was not copied.
void CopiaFileCartella(const CartellaAperta& da, const std::shared_ptr<const CartellaAperta>& a,
                       std::vector<std::string>& nonCopiati, const std::vector<std::string>& tranne,
                       bool cartelleDette) {
  if (!da.Ok() || !a->Ok() || StessaCartella(da, *a)) return;
  for (const Voce& v : Voci(da.Fd())) {
    // A killed save's temporary file would only bloat every copy of the job.
    if (IsFileTemporaneo(v.nome) || std::find(tranne.begin(), tranne.end(), v.nome) != tranne.end()) continue;
    if (v.tipo == S_IFLNK) {
      nonCopiati.push_back(InLingua("Non copiato, è un collegamento: ", "Not copied, it is a link: ") + da.Percorso() +
                           "/" + v.nome);
      continue;
    }
    if (v.tipo == S_IFDIR && cartelleDette)
      nonCopiati.push_back(InLingua("Cartella non copiata: ", "Folder not copied: ") + da.Percorso() + "/" + v.nome);
    if (v.tipo != S_IFREG) continue;
    const mode_t tipo = TipoIn(a->Fd(), v.nome);
    if (tipo != 0 && tipo != S_IFREG) {
      nonCopiati.push_back(InLingua("File non copiato, al suo posto c'è una cartella o un collegamento: ",
                                    "File not copied, a folder or link is in its place: ") +
                           a->Percorso() + "/" + v.nome);
      continue;
    }
    std::string errore = CopiaIntero(da, v.nome, a);
    if (!errore.empty()) nonCopiati.push_back(std::move(errore));
  }
}

// The first `n` characters of a UTF-8 text.
std::string PrimiCaratteri(const std::string& testo, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t caratteri = 0; i < testo.size() && caratteri < n; ++caratteri) {
    ++i;
    while (i < testo.size() && (static_cast<unsigned char>(testo[i]) & 0xC0) == 0x80) ++i;
  }
  return testo.substr(0, i);
}

}  // namespace

bool NomeDiProgetto(const std::string& path) { return WithOwnExtension(path, kEstensioneProgetto) == path; }

StatusFile::StatusFile()
    : propria_{"_undofile", "_modelli", "_analysis", "_dynamics",
               kCartellaRelazione, kCartellaImmagini, "_steeld", "_backup"},
      numero_(int(propria_.size())) {}

void StatusFile::FreeCartelle() {
  propria_.clear();
  esterna_ = nullptr;
  numero_ = 0;
}

void StatusFile::SetCartelle(int count, const std::vector<std::string>& nomi, int copia) {
  const int n = std::clamp(count, 0, int(nomi.size()));
  if (copia) {
    propria_.assign(nomi.begin(), nomi.begin() + n);
    esterna_ = nullptr;
  } else {
    propria_.clear();
    esterna_ = &nomi;
  }
  numero_ = n;
}

std::string StatusFile::GetNomeCartella(int i) const {
  if (i < 0 || i >= numero_) return {};
  return Nomi()[std::size_t(i)];
}

std::string StatusFile::GetPathCartella(int i) const {
  if (i == -1) return cartella_ + "/";
  if (i < 0 || i >= numero_) return {};
  return cartella_ + "/" + GetNomeCartella(i) + "/";
}

std::string StatusFile::GetPath(const std::string& nome) const {
  return nome.empty() ? cartella_ + "/" : cartella_ + "/" + nome + "/";
}

std::string StatusFile::Sottocartella(const std::string& cartella, int i) const {
  const std::string nome = GetNomeCartella(i);
  if (cartella.empty() || !NomeSemplice(nome)) return {};
  return cartella + "/" + nome;
}

std::string StatusFile::NomeSicuro(int i) const {
  std::string nome = GetNomeCartella(i);
  return NomeSemplice(nome) ? nome : std::string();
}

void StatusFile::CreateCartelle(int i) {
  if (i == -1) {
    for (int k = 0; k < numero_; ++k) CreateCartelle(k);
    return;
  }
  const std::string p = Sottocartella(cartella_, i);
  std::error_code ec;
  if (!p.empty()) fs::create_directory(p, ec);
}

void StatusFile::CreaCartellaIn(int i, const CartellaAperta& lavoro) const {
  const std::string nome = NomeSicuro(i);
  if (lavoro.Ok() && !nome.empty()) ::mkdirat(lavoro.Fd(), nome.c_str(), 0777);
}

int StatusFile::CheckCartelle(const CartellaAperta& lavoro, int create) const {
  int esistenti = 0;
  for (int i = 0; i < numero_; ++i) {
    const std::string nome = NomeSicuro(i);
    struct stat st {};
    if (lavoro.Ok() && !nome.empty() && ::fstatat(lavoro.Fd(), nome.c_str(), &st, 0) == 0 && S_ISDIR(st.st_mode))
      ++esistenti;
    else if (create)
      CreaCartellaIn(i, lavoro);
  }
  return esistenti == numero_ ? 1 : 0;
}

void StatusFile::SvuotaCartella(int i, const CartellaAperta& lavoro) const {
  const std::string nome = NomeSicuro(i);
  if (!lavoro.Ok() || nome.empty() || TipoIn(lavoro.Fd(), nome) != S_IFDIR) return;
  const CartellaAperta cartella(lavoro, nome, lavoro.Percorso() + "/" + nome);
  if (!cartella.Ok()) return;
  for (const Voce& v : Voci(cartella.Fd()))
    if (v.tipo == S_IFREG) ::unlinkat(cartella.Fd(), v.nome.c_str(), 0);
}

int StatusFile::EmptyCartelle(const CartellaAperta& lavoro) const {
  for (int i = 0; i < numero_; ++i) SvuotaCartella(i, lavoro);
  return 1;
}

std::vector<std::string> StatusFile::CopiaCartelle(const CartellaAperta& vecchia,
                                                   const std::shared_ptr<const CartellaAperta>& nuova) const {
  std::vector<std::string> nonCopiati;
  if (!vecchia.Ok() || !nuova->Ok()) return nonCopiati;
  for (int k = 0; k < numero_; ++k) {
    const std::string nome = NomeSicuro(k);
    if (nome.empty()) continue;
    const std::string da = vecchia.Percorso() + "/" + nome;
    const mode_t tipo = TipoIn(vecchia.Fd(), nome);
    if (tipo == S_IFLNK) {
      nonCopiati.push_back(InLingua("Cartella non copiata, è un collegamento: ", "Folder not copied, it is a link: ") +
                           da);
      continue;
    }
    if (tipo != S_IFDIR) continue;
    const CartellaAperta sorgente(vecchia, nome, da);
    if (!sorgente.Ok()) continue;
    const std::string a = nuova->Percorso() + "/" + nome;
    std::shared_ptr<const CartellaAperta> destinazione;
    if (TipoIn(nuova->Fd(), nome) == S_IFDIR) destinazione = std::make_shared<const CartellaAperta>(*nuova, nome, a);
    if (destinazione && destinazione->Ok())
      CopiaFileCartella(sorgente, destinazione, nonCopiati, {}, true);
    else if (HaFileSemplici(sorgente.Fd()))
      nonCopiati.push_back(InLingua("Cartella non copiata: ", "Folder not copied: ") + da + " -> " + a);
  }
  return nonCopiati;
}

std::vector<std::string> StatusFile::CopyLavoro(const CartellaAperta& vecchia,
                                                const std::shared_ptr<const CartellaAperta>& nuova) const {
  // An old job moved or deleted before it was opened has nothing to copy: it is said.
  if (!vecchia.Ok())
    return {InLingua("Impossibile leggere la cartella del lavoro ", "Cannot read the job folder ") +
            vecchia.Percorso() + ": " + MotivoSistema(vecchia.Codice())};
  // The data file the save has just written; the working sub-folders below.
  // A folder of the user's own in the job (photos, letters) is not copied,
  // as none is in the working sub-folders: it is named, not left behind
  // without a word.
  std::vector<std::string> tranne(Nomi().begin(), Nomi().begin() + numero_);
  tranne.push_back(kNomeFileDati);
  // A new job made inside the old one is no file of the old job's: neither
  // its folder nor its project file is copied into itself, or named.
  const std::string dentro = fs::path(nuova->Percorso()).filename().string();
  struct stat st {}, nuovaSt {};
  if (nuova->Ok() && !dentro.empty() && ::fstatat(vecchia.Fd(), dentro.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
      ::fstat(nuova->Fd(), &nuovaSt) == 0 && st.st_dev == nuovaSt.st_dev && st.st_ino == nuovaSt.st_ino) {
    tranne.push_back(dentro);
    tranne.push_back(dentro + kEstensioneProgetto);
  }
  std::vector<std::string> nonCopiati;
  CopiaFileCartella(vecchia, nuova, nonCopiati, tranne, true);
  std::vector<std::string> cartelle = CopiaCartelle(vecchia, nuova);
  nonCopiati.insert(nonCopiati.end(), cartelle.begin(), cartelle.end());
  return nonCopiati;
}

void StatusFile::SetCartellaLavoro(const std::string& path) {
  std::string cartella, nome;
  SplitPath(path, nullptr, &cartella, &nome, nullptr);
  cartella_ = cartella + nome;
  while (cartella_.size() > 1 && cartella_.back() == '/') cartella_.pop_back();
}

std::string StatusFile::GetNomeLavoro() const {
  // The search starts before the last character, so a final '/' is kept.
  const std::size_t barra = cartella_.size() < 2 ? std::string::npos : cartella_.rfind('/', cartella_.size() - 2);
  const std::string nome = barra == std::string::npos ? cartella_ : cartella_.substr(barra + 1);
  return PrimiCaratteri(nome, kMaxNomeLavoro);
}

int PointerFileWrite(const StatusFile& status, const std::string& path, std::string* error) {
  const std::string& cartella = status.GetCartellaLavoro();
  ZuWriter w;
  w.WriteInt32(std::int32_t(cartella.size()));
  w.WriteBytes(cartella.data(), cartella.size());
  w.WriteInt32(status.GetRiservato());
  return SaveFileAtomic(path, w.Bytes(), error) ? 1 : 0;
}

int PointerFileRead(StatusFile& status, const std::string& path) {
  status.SetCartellaLavoro(path);
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  std::vector<std::uint8_t> bytes;
  if (ec || size > kMaxFileProgetto || !LoadFile(path, bytes, nullptr, kMaxFileProgetto)) return 0;
  ZuReader r(bytes.data(), bytes.size());
  std::int32_t n = 0;
  // The stored path is checked, not used: the job folder follows the file's own path.
  if (!r.ReadCount(n, 1, kMaxPercorso)) return 0;
  r.Skip(std::size_t(n));
  const std::int32_t riservato = r.Int32();
  if (!r.Ok() || r.Left() != 0) return 0;
  status.riservato_ = riservato;
  return 1;
}

void CopiaFile(const std::string& sorgente, const std::string& destinazione) {
  if (sorgente.empty() || destinazione.empty()) return;
  const CartellaAperta da(sorgente);
  std::vector<std::string> nonCopiati;
  CopiaFileCartella(da, std::make_shared<const CartellaAperta>(destinazione), nonCopiati, {}, false);
}
