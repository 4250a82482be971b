#include "app/Impostazioni.h"

#include <QStringDecoder>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "app/Comandi.h"
#include "foundation/Zu_file.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_stream.h"
#include "platform/Zu_cp1252.h"

IMPOSTAZIONI Impostazioni;
std::optional<std::vector<std::string>> ListaRecenti;

namespace {

// A field is taken only when it is there whole.
bool Leggi(ZuReader& r, std::int32_t& campo) {
  std::int32_t v = 0;
  if (!r.ReadInt32(v)) return false;
  campo = v;
  return true;
}

bool LeggiSfondo(ZuReader& r, OPZIONI_SFONDO& s) {
  return Leggi(r, s.coloreIniziale) && Leggi(r, s.coloreFinale) && Leggi(r, s.direzione) &&
         Leggi(r, s.numeroOnde) && Leggi(r, s.applicaBarraMenu);
}

EsitoLettura LeggiStili(ZuReader& r, STILI_RELAZIONE& stili) {
  std::int32_t n = 0;
  if (!r.ReadInt32(n)) return EsitoLettura::Corta;
  if (n < 0 || n > STILI_RELAZIONE::kMaxStili) return EsitoLettura::StiliNonValidi;
  std::vector<std::vector<std::uint8_t>> letti;
  for (std::int32_t i = 0; i < n; ++i) {
    std::vector<std::uint8_t> stile(STILI_RELAZIONE::kStileSize);
    if (!r.ReadBytes(stile.data(), stile.size())) break;
    letti.push_back(std::move(stile));
  }
  const bool tutti = std::int32_t(letti.size()) == n;
  // The styles of a block cut short are those it holds whole.
  stili.stili = std::move(letti);
  if (!tutti || !Leggi(r, stili.formatoColonne)) return EsitoLettura::Corta;
  return EsitoLettura::Completa;
}

std::string Cartella(const char* variabile, const char* sotto) {
  const char* v = std::getenv(variabile);
  // The XDG rule: a relative path is ignored.
  if (!v || v[0] != '/') return {};
  return std::string(v) + sotto;
}

// Stateless: a character cut at the end is an error, not a state kept for
// more input, so a Windows-1252 list ending in an accented letter is not
// taken for UTF-8.
bool Utf8Valido(std::string_view bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
  const QString decoded = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
  return !decoder.hasError();
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The largest files a legal installation holds. Settings: eight int32
// fields, then the style count, at most kMaxStili styles and the column
// format. Recent list: a byte-order mark, then at most kMaxRecenti paths of
// at most PATH_MAX bytes (Linux's limit, which a Windows-1252 path of an
// older installation is well within), each with a CR LF.
constexpr std::size_t kMaxFileImpostazioni =
    8 * 4 + 4 + STILI_RELAZIONE::kMaxStili * STILI_RELAZIONE::kStileSize + 4;
constexpr std::size_t kMaxFileRecenti = 3 + kMaxRecenti * (PATH_MAX + 2);

// Reads a settings file when it is there and within `massimo`; a larger one
// is refused unread and told, and the program goes on with what it has.
bool LeggiFile(const std::string& path, std::size_t massimo, std::vector<std::uint8_t>& bytes,
               const char* italiano, const char* inglese) {
  std::error_code ec;
  const std::uintmax_t dimensione = std::filesystem::file_size(path, ec);
  if (ec) return false;
  if (dimensione <= massimo) return LoadFile(path, bytes, nullptr, massimo);
  MsgOk(Lingua == 0 ? italiano : inglese, "");
  return false;
}

// The block the report styles give back replaces the kept one only when it
// reads whole, so a faulty hook never empties the file's styles.
void RiprendiStili() {
  const auto& daSalvare = Agganci().stiliDaSalvare;
  if (!daSalvare) return;
  const std::vector<std::uint8_t> blocco = daSalvare();
  ZuReader r(blocco);
  STILI_RELAZIONE stili;
  if (LeggiStili(r, stili) == EsitoLettura::Completa) Impostazioni.stiliRelazione = std::move(stili);
}

// Another copy of the program (a second window on another job) writes the
// same two files: each save writes what this copy changed since it last read
// or wrote them over what they hold now, so that a choice made and saved in
// the other copy (a language, a report style, a recent project) is not put
// back by this one's older values. What this copy held at its last read or
// write: the settings, and the recent list as the file holds it; then the
// recent-list changes made since, to be made again on the file's list.
std::optional<IMPOSTAZIONI> impostazioniNote;
std::optional<std::vector<std::string>> recentiNoti;
struct CambioRecenti {
  bool aggiunto;  // put first; otherwise taken out
  std::string path;
};
std::vector<CambioRecenti> recentiCambiati;

void Aggiungi(std::vector<std::string>& lista, const std::string& path) {
  if (auto it = std::find(lista.begin(), lista.end(), path); it != lista.end()) lista.erase(it);
  lista.insert(lista.begin(), path);
  if (lista.size() > kMaxRecenti) lista.resize(kMaxRecenti);
}

// What a file of this copy's settings may replace: each setting this copy
// changed since `note` is its own, the rest as `suDisco` has it; each report
// style apart while the three hold as many.
IMPOSTAZIONI Unite(const IMPOSTAZIONI& nostre, const IMPOSTAZIONI& note, const IMPOSTAZIONI& suDisco) {
  IMPOSTAZIONI unite = suDisco;
  const auto nostra = [&](auto campo) {
    if (nostre.*campo != note.*campo) unite.*campo = nostre.*campo;
  };
  nostra(&IMPOSTAZIONI::lingua);
  nostra(&IMPOSTAZIONI::opzioniSfondo);
  nostra(&IMPOSTAZIONI::coloreFinestra);
  nostra(&IMPOSTAZIONI::disattivaEstensione);
  const auto& stili = nostre.stiliRelazione.stili;
  const auto& stiliNoti = note.stiliRelazione.stili;
  auto& stiliUniti = unite.stiliRelazione.stili;
  if (stili.size() == stiliNoti.size() && stili.size() == stiliUniti.size()) {
    for (std::size_t i = 0; i < stili.size(); ++i)
      if (stili[i] != stiliNoti[i]) stiliUniti[i] = stili[i];
  } else if (stili != stiliNoti) {
    stiliUniti = stili;
  }
  if (nostre.stiliRelazione.formatoColonne != note.stiliRelazione.formatoColonne)
    unite.stiliRelazione.formatoColonne = nostre.stiliRelazione.formatoColonne;
  return unite;
}

// The settings to write: this copy's own when nothing was read or the file
// is as this copy last left it (or cannot be read whole: then it is replaced).
IMPOSTAZIONI ImpostazioniDaScrivere() {
  std::vector<std::uint8_t> bytes;
  if (!impostazioniNote || !LoadFile(PathImpostazioni(), bytes, nullptr, kMaxFileImpostazioni)) return Impostazioni;
  IMPOSTAZIONI suDisco = *impostazioniNote;
  if (LeggiImpostazioniDa(bytes, suDisco) != EsitoLettura::Completa || suDisco == *impostazioniNote)
    return Impostazioni;
  return Unite(Impostazioni, *impostazioniNote, suDisco);
}

// The recent list to write: this copy's while the file holds what this copy
// last read or wrote; otherwise the file's, with this copy's changes since
// made on it.
std::vector<std::string> RecentiDaScrivere() {
  std::vector<std::uint8_t> bytes;
  if (!LoadFile(PathRecenti(), bytes, nullptr, kMaxFileRecenti)) return *ListaRecenti;
  std::vector<std::string> lista =
      LeggiRecentiDa(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (lista == recentiNoti) return *ListaRecenti;
  for (const CambioRecenti& c : recentiCambiati) {
    if (c.aggiunto)
      Aggiungi(lista, c.path);
    else
      std::erase(lista, c.path);
  }
  return lista;
}

}  // namespace

std::vector<std::uint8_t> STILI_RELAZIONE::Blocco() const {
  ZuWriter w;
  w.WriteInt32(std::int32_t(stili.size()));
  for (const auto& stile : stili) w.WriteBytes(stile.data(), stile.size());
  w.WriteInt32(formatoColonne);
  return w.Take();
}

EsitoLettura LeggiImpostazioniDa(std::span<const std::uint8_t> bytes, IMPOSTAZIONI& imp) {
  ZuReader r(bytes);
  // Only the two interfaces there are: another value keeps the language.
  std::int32_t lingua = imp.lingua;
  if (!Leggi(r, lingua)) return EsitoLettura::Corta;
  if (lingua == 0 || lingua == 1) imp.lingua = lingua;
  if (!LeggiSfondo(r, imp.opzioniSfondo) || !Leggi(r, imp.coloreFinestra) ||
      !Leggi(r, imp.disattivaEstensione))
    return EsitoLettura::Corta;
  return LeggiStili(r, imp.stiliRelazione);
}

std::vector<std::uint8_t> ScriviImpostazioniIn(const IMPOSTAZIONI& imp) {
  ZuWriter w;
  const OPZIONI_SFONDO& s = imp.opzioniSfondo;
  for (std::int32_t v : {imp.lingua, s.coloreIniziale, s.coloreFinale, s.direzione, s.numeroOnde, s.applicaBarraMenu,
                         imp.coloreFinestra, imp.disattivaEstensione})
    w.WriteInt32(v);
  const std::vector<std::uint8_t> blocco = imp.stiliRelazione.Blocco();
  w.WriteBytes(blocco.data(), blocco.size());
  return w.Take();
}

std::vector<std::string> LeggiRecentiDa(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  const std::string testo = Utf8Valido(bytes) ? std::string(bytes) : Cp1252ToUtf8(bytes);
  std::vector<std::string> righe;
  std::size_t inizio = 0;
  while (inizio < testo.size()) {
    std::size_t fine = testo.find('\n', inizio);
    if (fine == std::string::npos) fine = testo.size();
    std::string riga = testo.substr(inizio, fine - inizio);
    if (riga.ends_with('\r')) riga.pop_back();
    righe.push_back(std::move(riga));
    inizio = fine + 1;
  }
  return righe;
}

std::string ScriviRecentiIn(const std::vector<std::string>& recenti) {
  std::string testo;
  // A name may hold a line break, which one line cannot: read back, such a
  // path would be two entries that name nothing. It stays in this session's
  // list only.
  for (const std::string& path : recenti)
    if (path.find_first_of("\r\n") == std::string::npos) testo += path + "\n";
  return testo;
}

std::string CartellaImpostazioni() {
  std::string base = Cartella("XDG_CONFIG_HOME", "");
  if (base.empty()) base = Cartella("HOME", "/.config");
  return (base.empty() ? std::string(".") : base) + "/qor16";
}

std::string PathImpostazioni() { return CartellaImpostazioni() + "/" + kFileImpostazioni; }
std::string PathRecenti() { return CartellaImpostazioni() + "/" + kFileRecenti; }

void LeggiImpostazioni() {
  std::vector<std::uint8_t> bytes;
  if (LeggiFile(PathImpostazioni(), kMaxFileImpostazioni, bytes,
                "Il file delle impostazioni è troppo grande per essere valido: restano le impostazioni correnti.",
                "The settings file is too large to be valid: the current settings are kept.")) {
    Impostazioni.lingua = Lingua;
    const EsitoLettura esito = LeggiImpostazioniDa(bytes, Impostazioni);
    Lingua = Impostazioni.lingua;
    if (esito == EsitoLettura::StiliNonValidi)
      MsgOk(Lingua == 0 ? "Il file delle impostazioni contiene un numero di stili della relazione non valido: "
                          "restano gli stili predefiniti."
                        : "The settings file holds an invalid number of report styles: the default styles are kept.",
            "");
  }
  const STILI_RELAZIONE letti = Impostazioni.stiliRelazione;
  const auto& prendi = Agganci().stiliLetti;
  const bool presi = !prendi || prendi(letti.Blocco());
  // The styles as the report gives them back, so that only an edit since
  // counts as this copy's change; but where the report did not take the
  // file's styles (none, or not as it wants them) and holds its defaults,
  // these are this copy's, and the file gets them.
  RiprendiStili();
  Impostazioni.lingua = Lingua;
  impostazioniNote = Impostazioni;
  if (!presi) impostazioniNote->stiliRelazione = letti;
  std::vector<std::uint8_t> recenti;
  recentiNoti.reset();
  recentiCambiati.clear();
  if (LeggiFile(PathRecenti(), kMaxFileRecenti, recenti,
                "L'elenco dei file recenti è troppo grande per essere valido: non è stato letto.",
                "The recent-file list is too large to be valid: it was not read.")) {
    ListaRecenti = LeggiRecentiDa(std::string_view(reinterpret_cast<const char*>(recenti.data()), recenti.size()));
    recentiNoti = ListaRecenti;
  }
}

bool SalvaImpostazioni(std::string* errore) {
  std::error_code ec;
  std::filesystem::create_directories(CartellaImpostazioni(), ec);
  Impostazioni.lingua = Lingua;
  RiprendiStili();
  // The language and the looks this copy shows stay as they are; the file
  // takes the other copy's choices too.
  bool ok = SaveFileAtomic(PathImpostazioni(), ScriviImpostazioniIn(ImpostazioniDaScrivere()), errore);
  if (ok) impostazioniNote = Impostazioni;
  if (ListaRecenti) {
    const std::vector<std::string> lista = RecentiDaScrivere();
    const std::string testo = ScriviRecentiIn(lista);
    if (SaveFileAtomic(PathRecenti(), Bytes(testo), errore)) {
      ListaRecenti = lista;
      recentiNoti = LeggiRecentiDa(testo);
      recentiCambiati.clear();
    } else {
      ok = false;
    }
  }
  return ok;
}

void AggiungiRecente(const std::string& path) {
  if (!ListaRecenti) ListaRecenti.emplace();
  Aggiungi(*ListaRecenti, path);
  recentiCambiati.push_back({true, path});
}

void RimuoviRecente(const std::string& path) {
  if (!ListaRecenti) return;
  std::erase(*ListaRecenti, path);
  recentiCambiati.push_back({false, path});
}
