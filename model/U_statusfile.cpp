#include "model/U_statusfile.h"

#include <fcntl.h>
#include <sys/stat.h>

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

// A folder in its own right, not a link to one.
bool CartellaVera(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() == fs::file_type::directory;
}

bool FileSemplice(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() == fs::file_type::regular;
}

// The plain files directly inside `cartella`; links are not plain files.
std::vector<fs::path> FileSemplici(const fs::path& cartella) {
  std::vector<fs::path> file;
  std::error_code ec;
  fs::directory_iterator it(cartella, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec))
    if (FileSemplice(it->path())) file.push_back(it->path());
  return file;
}

// Copies the file `da` to `a` whole or not at all: a copy that fails (a full
// disk) leaves no part of a file, and the file it would have replaced. Why it
// failed, for the user; empty when it did not.
std::string CopiaIntero(const fs::path& da, const fs::path& a) {
  int codice = 0;
  std::FILE* sorgente = ApriInLettura(da.string(), codice);
  if (!sorgente) return MsgNonLeggibile(da.string(), codice);
  FileAtomico copia(a.string());
  std::array<std::uint8_t, 65536> blocco;
  std::size_t n = 0;
  while (copia.Ok() && (n = std::fread(blocco.data(), 1, blocco.size(), sorgente)) > 0)
    copia.Scrivi(std::span(blocco.data(), n));
  std::string errore;
  if (std::ferror(sorgente))
    errore = MsgNonLeggibile(da.string(), EIO);
  else if (!copia.Concludi())
    errore = copia.Errore();
  std::fclose(sorgente);
  return errore;
}

// Copies the plain files of `da` into `a`, temporary files of an atomic save
// and the entries named in `tranne` left out; both must already be checked
// folders. A target that exists as anything but a plain file is skipped, so
// a link planted in the target never redirects the write. A link in `da`
// is not followed (it would copy from outside the job), nor, with
// `cartelleDette`, a folder inside it: each is named. Appends to
// `nonCopiati` why each file was not copied.
void CopiaFileCartella(const fs::path& da, const fs::path& a, std::vector<std::string>& nonCopiati,
                       const std::vector<std::string>& tranne, bool cartelleDette) {
  std::error_code ec;
  if (fs::equivalent(da, a, ec)) return;
  fs::directory_iterator it(da, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const fs::path f = it->path();
    const std::string nome = f.filename().string();
    // A killed save's temporary file would only bloat every copy of the job.
    if (IsFileTemporaneo(nome) || std::find(tranne.begin(), tranne.end(), nome) != tranne.end()) continue;
    std::error_code ecTipo;
    const fs::file_type tipoSorgente = fs::symlink_status(f, ecTipo).type();
    if (tipoSorgente == fs::file_type::symlink) {
      nonCopiati.push_back(InLingua("Non copiato, è un collegamento: ", "Not copied, it is a link: ") + f.string());
      continue;
    }
    if (tipoSorgente == fs::file_type::directory && cartelleDette)
      nonCopiati.push_back(InLingua("Cartella non copiata: ", "Folder not copied: ") + f.string());
    if (tipoSorgente != fs::file_type::regular) continue;
    const fs::path destinazione = a / f.filename();
    const fs::file_type tipo = fs::symlink_status(destinazione, ecTipo).type();
    if (tipo != fs::file_type::not_found && tipo != fs::file_type::regular) {
      nonCopiati.push_back(InLingua("File non copiato, al suo posto c'è una cartella o un collegamento: ",
                                    "File not copied, a folder or link is in its place: ") +
                           destinazione.string());
      continue;
    }
    std::string errore = CopiaIntero(f, destinazione);
    if (!errore.empty()) nonCopiati.push_back(std::move(errore));
  }
}

// Why `cartella` cannot be read as a folder (its error number); 0 when it can.
int MotivoCartella(const std::string& cartella) {
  std::error_code ec;
  const fs::file_type tipo = fs::status(cartella, ec).type();
  if (tipo == fs::file_type::not_found) return ENOENT;
  if (ec) return ec.value();
  return tipo == fs::file_type::directory ? 0 : ENOTDIR;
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
  const std::string nome = GetNomeCartella(i);
  if (lavoro.Ok() && NomeSemplice(nome)) ::mkdirat(lavoro.Fd(), nome.c_str(), 0777);
}

int StatusFile::EsisteCartella(int i) const {
  const std::string p = Sottocartella(cartella_, i);
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec) ? 1 : 0;
}

int StatusFile::CheckCartelle(int create) {
  int esistenti = 0;
  for (int i = 0; i < numero_; ++i) {
    if (EsisteCartella(i))
      ++esistenti;
    else if (create)
      CreateCartelle(i);
  }
  return esistenti == numero_ ? 1 : 0;
}

void StatusFile::SvuotaCartella(int i) {
  const std::string p = Sottocartella(cartella_, i);
  if (p.empty() || !CartellaVera(p)) return;
  std::error_code ec;
  for (const fs::path& f : FileSemplici(p)) fs::remove(f, ec);
}

int StatusFile::EmptyCartelle() {
  for (int i = 0; i < numero_; ++i) SvuotaCartella(i);
  return 1;
}

std::vector<std::string> StatusFile::CopiaCartelle(const std::string& vecchia, const std::string& nuova) const {
  std::vector<std::string> nonCopiati;
  for (int k = 0; k < numero_; ++k) {
    const std::string da = Sottocartella(vecchia, k);
    const std::string a = Sottocartella(nuova, k);
    if (da.empty() || a.empty()) continue;
    std::error_code ec;
    if (fs::is_symlink(da, ec)) {
      nonCopiati.push_back(InLingua("Cartella non copiata, è un collegamento: ", "Folder not copied, it is a link: ") +
                           da);
      continue;
    }
    if (!CartellaVera(da)) continue;
    if (CartellaVera(a))
      CopiaFileCartella(da, a, nonCopiati, {}, true);
    else if (!FileSemplici(da).empty())
      nonCopiati.push_back(InLingua("Cartella non copiata: ", "Folder not copied: ") + da + " -> " + a);
  }
  return nonCopiati;
}

std::vector<std::string> StatusFile::CopyLavoro(const std::string& vecchia, const std::string& nuova) const {
  std::vector<std::string> nonCopiati;
  if (vecchia.empty()) return nonCopiati;
  // An old job moved or deleted meanwhile has nothing to copy: it is said.
  if (const int motivo = MotivoCartella(vecchia))
    return {InLingua("Impossibile leggere la cartella del lavoro ", "Cannot read the job folder ") + vecchia + ": " +
            MotivoSistema(motivo)};
  std::error_code ec;
  // The data file the save has just written; the working sub-folders below.
  // A folder of the user's own in the job (photos, letters) is not copied,
  // as none is in the working sub-folders: it is named, not left behind
  // without a word.
  std::vector<std::string> tranne(Nomi().begin(), Nomi().begin() + numero_);
  tranne.push_back(kNomeFileDati);
  // A new job made inside the old one is no file of the old job's: neither
  // its folder nor its project file is copied into itself, or named.
  const fs::path dentro(nuova);
  if (fs::equivalent(dentro.parent_path(), vecchia, ec)) {
    tranne.push_back(dentro.filename().string());
    tranne.push_back(dentro.filename().string() + kEstensioneProgetto);
  }
  if (!nuova.empty() && fs::is_directory(nuova, ec)) CopiaFileCartella(vecchia, nuova, nonCopiati, tranne, true);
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
  std::error_code ec;
  if (sorgente.empty() || destinazione.empty() || !fs::is_directory(sorgente, ec) ||
      !fs::is_directory(destinazione, ec))
    return;
  std::vector<std::string> nonCopiati;
  CopiaFileCartella(sorgente, destinazione, nonCopiati, {}, false);
}
