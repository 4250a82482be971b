#include "model/U_profilato.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "foundation/Zu_file.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_stream.h"
#include "model/LavoroAperto.h"
#include "model/U_statusfile.h"

namespace {

constexpr double kMmCm = 0.1;

constexpr const char* kNonImportato = "Non è stato importato il profilato. Eseguire l'importazione dal menu DATI.";
constexpr const char* kImportato = "Importato profilato ";

// Exactly one record: a file of any other size is refused before it is read.
// A file that cannot be read leaves in `errore` why; a file of the wrong
// size or form leaves it empty.
bool LeggiFileProfilato(const std::string& path, cProfilato& p, std::string& errore) {
  int codice = 0;
  const std::optional<std::uintmax_t> dimensione = DimensioneFile(path, codice);
  if (!dimensione) {
    errore = MsgNonLeggibile(path, codice);
    return false;
  }
  std::vector<std::uint8_t> bytes;
  if (*dimensione != cProfilato::kStoredSize || !LoadFile(path, bytes, &errore, cProfilato::kStoredSize) ||
      bytes.size() != cProfilato::kStoredSize)
    return false;
  ZuReader r(bytes.data(), bytes.size());
  return p.Read(r);
}

}  // namespace

bool cProfilato::Read(ZuReader& r) {
  cProfilato p;
  r.ReadText(p.Nome, kNomeSize);
  for (double& v : p.Valori) r.ReadDouble(v);
  r.ReadInt32(p.IndiceDatabase);
  r.ReadInt32(p.Orientamento);
  if (!r.Ok()) return false;
  for (double v : p.Valori)
    if (!std::isfinite(v)) return false;
  *this = std::move(p);
  return true;
}

bool cProfilato::AsseX() const {
  const double jx = Valori[kJx], jy = Valori[kJy];
  return Orientamento == 0 ? jx > jy : jx < jy;
}

ProfiloCordolo DatiCordolo(const cProfilato& p) {
  const auto& v = p.Valori;
  const bool x = p.AsseX();
  return {x ? v[cProfilato::kWx] : v[cProfilato::kWy], (x ? v[cProfilato::kH] : v[cProfilato::kB]) * kMmCm,
          (x ? v[cProfilato::kB] : v[cProfilato::kH]) * kMmCm, v[cProfilato::kArea]};
}

ProfiloPuntone DatiPuntone(const cProfilato& p) {
  const auto& v = p.Valori;
  const bool x = p.AsseX();
  const double jMax = std::max(v[cProfilato::kJx], v[cProfilato::kJy]);
  const double jMin = std::min(v[cProfilato::kJx], v[cProfilato::kJy]);
  return {v[cProfilato::kArea], p.Orientamento == 0 ? jMax : jMin,
          x ? v[cProfilato::kWx] : v[cProfilato::kWy]};
}

ProfiloSezione DatiSezione(const cProfilato& p) {
  const auto& v = p.Valori;
  const bool x = p.AsseX();
  return {x ? v[cProfilato::kJx] : v[cProfilato::kJy], x ? v[cProfilato::kWx] : v[cProfilato::kWy],
          (x ? v[cProfilato::kB] : v[cProfilato::kH]) * kMmCm, (x ? v[cProfilato::kH] : v[cProfilato::kB]) * kMmCm,
          v[cProfilato::kArea]};
}

int ImportaProfilato(const StatusFile& status, const std::string& nomeFile, cProfilato& p) {
  const std::string path = status.GetPath("") + nomeFile;
  if (!LetturaDalLavoroConsentita(path)) return 0;
  std::error_code ec;
  // A file that is there but cannot be taken leaves the import undone, as a
  // missing one does; one that cannot be read says why.
  std::string errore;
  if ((!std::filesystem::exists(path, ec) && !ec) || !LeggiFileProfilato(path, p, errore)) {
    MsgOk(errore.empty() ? kNonImportato : kNonImportato + ("\n" + errore), "");
    return 0;
  }
  MsgOk(kImportato + p.Nome, "");
  return 1;
}
