#include "model/LavoroAperto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/CartellaAperta.h"
#include "foundation/Zu_file.h"
#include "foundation/Zu_lingua.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "foundation/Zu_help.h"

namespace {

namespace fs = std::filesystem;

// A file or folder by what it is: its device and inode, and its birth time
// where the file system keeps one. A folder deleted and made again (a
// backup put back) often gets the very inode number it had: only the birth
// time tells them apart.
struct Identita {
  std::uint64_t dispositivo = 0;
  std::uint64_t inode = 0;
  std::optional<std::pair<std::int64_t, std::uint32_t>> nascita;  // seconds, nanoseconds
  friend bool operator==(const Identita& a, const Identita& b) {
    return a.dispositivo == b.dispositivo && a.inode == b.inode &&
           (!a.nascita || !b.nascita || a.nascita == b.nascita);
  }
};

std::optional<Identita> IdentitaDi(const std::string& path) {
  struct statx sx {};
  if (::statx(AT_FDCWD, path.c_str(), 0, STATX_INO | STATX_BTIME, &sx) != 0) return std::nullopt;
  Identita id{makedev(sx.stx_dev_major, sx.stx_dev_minor), sx.stx_ino, std::nullopt};
  if (sx.stx_mask & STATX_BTIME) id.nascita.emplace(sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec);
  return id;
}

struct LavoroNoto {
  std::string cartella;  // the job folder then, to which the rest belongs
  std::optional<Identita> identitaCartella;
  std::optional<Identita> identitaProgetto;
  std::optional<std::vector<std::uint8_t>> progetto;  // the project file's bytes
};
LavoroNoto lavoroNoto;

// A project file holds a path and two numbers: far less than this.
constexpr std::size_t kMaxFileProgetto = 16384;

std::optional<std::vector<std::uint8_t>> BytesProgetto(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (path.empty() || !LoadFile(path, bytes, nullptr, kMaxFileProgetto)) return std::nullopt;
  return bytes;
}

// Whether `file` lies in the folder whose identity is `cartella`: one of the
// folders above it is that folder, however the path spells it (through a
// link, or by another name of the same folder).
bool Dentro(const std::string& file, const Identita& cartella) {
  std::error_code ec;
  fs::path p = fs::absolute(file, ec).lexically_normal();
  if (ec) return false;
  while (p.has_relative_path()) {
    p = p.parent_path();
    if (IdentitaDi(p.string()) == cartella) return true;
  }
  return false;
}

}  // namespace

namespace {

// Notes the job folder, whose identity is `identita`, and `progetto`.
void Ricorda(const std::string& progetto, std::optional<Identita> identita) {
  lavoroNoto = {CartellaLavoro.GetCartellaLavoro(), identita,
                progetto.empty() ? std::nullopt : IdentitaDi(progetto), BytesProgetto(progetto)};
}

}  // namespace

void RicordaLavoroAperto(const std::string& progetto) {
  const std::string cartella = CartellaLavoro.GetCartellaLavoro();
  Ricorda(progetto, cartella.empty() ? std::nullopt : IdentitaDi(cartella));
}

void RicordaLavoroAperto(const std::string& progetto, const CartellaAperta& lavoro) {
  Ricorda(progetto, lavoro.Ok() ? IdentitaDi(lavoro.Raggiungibile()) : std::nullopt);
}

void DimenticaLavoroAperto() { lavoroNoto = {}; }

bool LavoroApertoNoto() {
  return !lavoroNoto.cartella.empty() && lavoroNoto.cartella == CartellaLavoro.GetCartellaLavoro();
}

bool LavoroApertoAltrove() {
  return LavoroApertoNoto() && lavoroNoto.identitaCartella &&
         IdentitaDi(lavoroNoto.cartella) != lavoroNoto.identitaCartella;
}

bool CartellaDelLavoroAperto(const std::string& cartella) {
  if (!LavoroApertoNoto() || !lavoroNoto.identitaCartella) return false;
  if (IdentitaDi(cartella) == lavoroNoto.identitaCartella) return true;
  return LavoroApertoAltrove() && FileDatiDelProgetto(cartella + "/" + kNomeFileDati);
}

bool ProgettoDelLavoroAperto(const std::string& path) {
  if (!LavoroApertoNoto() || !lavoroNoto.identitaProgetto) return false;
  if (IdentitaDi(path) == lavoroNoto.identitaProgetto) return true;
  return LavoroApertoAltrove() && lavoroNoto.progetto && BytesProgetto(path) == lavoroNoto.progetto;
}

namespace {

// The sentence of MotivoCartellaAltrui for the folder at `cartella`.
std::string MotivoAltrui(const std::string& cartella) {
  return InLingua("la cartella " + cartella +
                      " non è più quella del lavoro aperto: un altro programma l'ha spostata o sostituita.",
                  "the folder " + cartella + " is no longer the open job's: another program moved or replaced it.");
}

}  // namespace

std::string MotivoCartellaAltrui() {
  const std::string cartella = CartellaLavoro.GetCartellaLavoro();
  if (!LavoroApertoNoto() || !lavoroNoto.identitaCartella || !IdentitaDi(cartella) ||
      CartellaDelLavoroAperto(cartella))
    return {};
  return MotivoAltrui(cartella);
}

std::string MotivoCartellaAltrui(const CartellaAperta& lavoro) {
  if (!lavoro.Ok() || !LavoroApertoNoto() || !lavoroNoto.identitaCartella ||
      CartellaDelLavoroAperto(lavoro.Raggiungibile()))
    return {};
  return MotivoAltrui(lavoro.Percorso());
}

namespace {

// Whether `file` lies in the folder `lavoro` (opened by the job folder's
// path) while that folder is another job's; then the user is told that the
// file "was not written" (or read: `fattoIt`, `fattoEn`), and why.
bool NelLavoroAltrui(const CartellaAperta& lavoro, const std::string& file, const std::string& fattoIt,
                     const std::string& fattoEn) {
  const std::string perche = MotivoCartellaAltrui(lavoro);
  if (perche.empty()) return false;
  const std::optional<Identita> altrui = IdentitaDi(lavoro.Raggiungibile());
  if (!altrui || !Dentro(file, *altrui)) return false;
  MsgOk(InLingua("Il file " + file + " " + fattoIt + ": ", "The file " + file + " " + fattoEn + ": ") + perche +
            InLingua("\nI suoi file restano come sono. Con \"Salva con nome\" il progetto aperto avrà di nuovo una "
                     "cartella sua.",
                     "\nIts files stay as they are. \"Save as\" gives the open project a folder of its own again."),
        "");
  return true;
}

// Makes the job's working sub-folder `cartella` (as StatusFile::GetPath
// gives it) in the job folder open as `lavoro`, when it is one of them and
// is missing.
void RifaiSottocartella(const CartellaAperta& lavoro, const std::string& cartella) {
  const fs::path cercata = fs::path(cartella).lexically_normal();
  for (int i = 0; i < CartellaLavoro.NumeroCartelle(); ++i)
    if (fs::path(CartellaLavoro.GetPathCartella(i)).lexically_normal() == cercata)
      CartellaLavoro.CreaCartellaIn(i, lavoro);
}

// The open handle on the folder at the job folder's path; null without a
// job folder.
std::shared_ptr<const CartellaAperta> ApriLavoro() {
  const std::string cartella = CartellaLavoro.GetCartellaLavoro();
  return cartella.empty() ? nullptr : std::make_shared<const CartellaAperta>(cartella);
}

}  // namespace

ScritturaNelLavoro::ScritturaNelLavoro(const std::string& file) {
  const std::shared_ptr<const CartellaAperta> lavoro = ApriLavoro();
  if (!lavoro) return;
  if (NelLavoroAltrui(*lavoro, file, "non è stato scritto", "was not written")) {
    consentita_ = false;
    return;
  }
  attraverso_ = std::make_unique<AttraversoCartella>(lavoro);
  RifaiSottocartella(*lavoro, fs::path(file).parent_path().string() + "/");
}

ScritturaNelLavoro::~ScritturaNelLavoro() = default;

void CreaSottocartellaDelLavoro(const std::string& cartella) {
  const std::shared_ptr<const CartellaAperta> lavoro = ApriLavoro();
  if (lavoro && MotivoCartellaAltrui(*lavoro).empty()) RifaiSottocartella(*lavoro, cartella);
}

bool LetturaDalLavoroConsentita(const std::string& file) {
  const std::shared_ptr<const CartellaAperta> lavoro = ApriLavoro();
  return !lavoro || !NelLavoroAltrui(*lavoro, file, "non è stato letto", "was not read");
}
