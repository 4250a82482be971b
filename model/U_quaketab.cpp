/*
 * Converts the seismic site record to and from its two 416-byte layouts and moves it between
 * memory and the job folder. Both layouts are built from the same three blocks, a head, the limit
 * states and the texts, and differ only in the order of the last two. Reading fills a temporary
 * record and replaces the target only after the checks pass, so a failed read leaves the caller's
 * record intact. Import checks access, existence, size and content in that order; saving
 * serialises the record in memory before handing it to the atomic write.
 */
#include "model/U_quaketab.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "foundation/Zu_file.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_stream.h"
#include "model/LavoroAperto.h"
#include "model/U_statusfile.h"

// Starts with the class defaults. The functions below work on the record passed to them, not on
// this one.
cQuakeTaba ParametriSito;

namespace {

constexpr double kPosizioneMinima = 0.001;  // degrees

// The position in the table is the stored ClasseUso, and the table's length is the upper bound
// Valido accepts. The English table must keep the same order and length.
constexpr std::array<const char*, 4> kClassiUso = {
    "I - Presenza occasionale di persone",
    "II - Normali affollamenti e industrie non pericolose",
    "III - Affollamenti significativi e industrie non pericolose",
    "IV - Opere strategiche ed industrie molto pericolose",
};
constexpr std::array<const char*, 3> kTipiOpera = {
    "Opera provvisoria",
    "Opera ordinaria",
    "Opera di importanza strategica",
};
constexpr std::array<const char*, 4> kClassiUsoInglese = {
    "I - Occasional presence of people",
    "II - Normal crowding and non-dangerous industries",
    "III - Significant crowding and non-dangerous industries",
    "IV - Strategic works and very dangerous industries",
};
constexpr std::array<const char*, 3> kTipiOperaInglese = {
    "Temporary work",
    "Ordinary work",
    "Work of strategic importance",
};

constexpr const char* kManca =
    "Non è presente il file con i dati sismici.\n"
    "Eseguire l'importazione dal menu ANALISI -> Importa Parametri Sismici.";
constexpr const char* kNonValido =
    "Il file con i dati sismici non è valido.\n"
    "Eseguire l'importazione dal menu ANALISI -> Importa Parametri Sismici.";

// The fields that lead both orders: 64 bytes.
void WriteTesta(ZuWriter& w, const cQuakeTaba& q) {
  // The order of this list is the stored format and must match ReadTesta. Eight 4-byte integers
  // and four 8-byte doubles give the 64 bytes.
  for (std::int32_t v : {q.VitaNominale, q.ClasseUso, q.TipoOpera, q.VitaRiferimento}) w.WriteInt32(v);
  for (std::int32_t v : q.PuntiReticolo) w.WriteInt32(v);
  for (double v : {q.Latitudine, q.Longitudine, q.Punto.x, q.Punto.y}) w.WriteDouble(v);
}

void ReadTesta(ZuReader& r, cQuakeTaba& q) {
  // Pointers, because a braced list of the values would hold copies and the fields would stay
  // unfilled.
  for (std::int32_t* v : {&q.VitaNominale, &q.ClasseUso, &q.TipoOpera, &q.VitaRiferimento}) r.ReadInt32(*v);
  for (std::int32_t& v : q.PuntiReticolo) r.ReadInt32(v);
  for (double* v : {&q.Latitudine, &q.Longitudine, &q.Punto.x, &q.Punto.y}) r.ReadDouble(*v);
}

void WriteTesti(ZuWriter& w, const cQuakeTaba& q) {
  for (const std::string* t : {&q.Comune, &q.Regione, &q.Provincia}) w.WriteText(*t, cQuakeTaba::kTestoSize);
}

void ReadTesti(ZuReader& r, cQuakeTaba& q) {
  for (std::string* t : {&q.Comune, &q.Regione, &q.Provincia}) r.ReadText(*t, cQuakeTaba::kTestoSize);
}

// 4 states of 5 doubles take 160 bytes. With the 64 of the head and 3 texts of 64 each, the record
// comes to 416.
void WriteStati(ZuWriter& w, const cQuakeTaba& q) {
  for (const auto& stato : q.StatiLimite)
    for (double v : stato) w.WriteDouble(v);
}

void ReadStati(ZuReader& r, cQuakeTaba& q) {
  for (auto& stato : q.StatiLimite)
    for (double& v : stato) r.ReadDouble(v);
}

std::string PathQuakeTab(const StatusFile& status) { return status.GetPath("") + kFileQuakeTab; }

// Exactly one record: a file of any other size is refused before it is read.
// A file that cannot be read leaves in `errore` why (a file its user may not
// read is no damaged file, and reading it again from the tool would not
// help); a file of the wrong size or form leaves it empty.
bool LeggiFileSito(const std::string& path, cQuakeTaba& sito, std::string& errore) {
  int codice = 0;
  const std::optional<std::uintmax_t> dimensione = DimensioneFile(path, codice);
  if (!dimensione) {
    errore = MsgNonLeggibile(path, codice);
    return false;
  }
  std::vector<std::uint8_t> bytes;
  // A wrong size stops the test before LoadFile runs, so `errore` stays empty and the caller
  // reports an invalid file. The size is tested again on the bytes loaded, since the file may
  // change between the two calls.
  if (*dimensione != cQuakeTaba::kStoredSize || !LoadFile(path, bytes, &errore, cQuakeTaba::kStoredSize) ||
      bytes.size() != cQuakeTaba::kStoredSize)
    return false;
  ZuReader r(bytes.data(), bytes.size());
  return sito.Read(r);
}

}  // namespace

int cQuakeTaba::IsPosizioneNulla() const {
  return Latitudine < kPosizioneMinima || Longitudine < kPosizioneMinima ? 1 : 0;
}

void cQuakeTaba::Write(ZuWriter& w) const {
  WriteTesta(w, *this);
  WriteStati(w, *this);
  WriteTesti(w, *this);
}

bool cQuakeTaba::Read(ZuReader& r) {
  cQuakeTaba q;
  ReadTesta(r, q);
  ReadStati(r, q);
  ReadTesti(r, q);
  // One check after all the blocks is enough, because nothing has reached *this yet.
  if (!r.Ok() || !q.Valido()) return false;
  *this = std::move(q);
  return true;
}

void cQuakeTaba::WriteImmagine(ZuWriter& w) const {
  WriteTesta(w, *this);
  WriteTesti(w, *this);
  WriteStati(w, *this);
}

bool cQuakeTaba::ReadImmagine(ZuReader& r) {
  cQuakeTaba q;
  ReadTesta(r, q);
  ReadTesti(r, q);
  ReadStati(r, q);
  // Finito rather than Valido: a project with ClasseUso 7 still loads, and TestoClasseUso then
  // gives an empty label.
  if (!r.Ok() || !q.Finito()) return false;
  *this = std::move(q);
  return true;
}

bool cQuakeTaba::Valido() const {
  // The seismic tool writes one of the labels of these two: a file naming
  // none is no file of it.
  if (ClasseUso < 0 || ClasseUso >= int(kClassiUso.size())) return false;
  if (TipoOpera < 0 || TipoOpera >= int(kTipiOpera.size())) return false;
  return Finito();
}

// Tests the doubles only; any bit pattern of the integer fields is a number.
bool cQuakeTaba::Finito() const {
  for (double v : {Latitudine, Longitudine, Punto.x, Punto.y})
    if (!std::isfinite(v)) return false;
  for (const auto& stato : StatiLimite)
    for (double v : stato)
      if (!std::isfinite(v)) return false;
  return true;
}

const char* TestoClasseUso(int classe, bool inglese) {
  const auto& testi = inglese ? kClassiUsoInglese : kClassiUso;
  // The range test comes before the cast, which would turn -1 into a huge index.
  return classe >= 0 && classe < int(testi.size()) ? testi[std::size_t(classe)] : "";
}

const char* TestoTipoOpera(int tipo, bool inglese) {
  const auto& testi = inglese ? kTipiOperaInglese : kTipiOpera;
  return tipo >= 0 && tipo < int(testi.size()) ? testi[std::size_t(tipo)] : "";
}

int ImportaParametriSito(const StatusFile& status, cQuakeTaba& sito) {
  const std::string path = PathQuakeTab(status);
  if (!LetturaDalLavoroConsentita(path)) return 0;
  std::error_code ec;
  // When exists itself fails, `ec` is set and the file is not called missing: control goes on to
  // LeggiFileSito, which can say why it cannot be read.
  if (!std::filesystem::exists(path, ec) && !ec) {
    MsgOk(kManca, "");
    return 0;
  }
  std::string errore;
  if (!LeggiFileSito(path, sito, errore)) {
    MsgOk(errore.empty() ? kNonValido : errore, "");
    return 0;
  }
  return 1;
}

int SalvaParametriSito(const StatusFile& status, const cQuakeTaba& sito, std::string* error) {
  const std::string path = PathQuakeTab(status);
  // Into the job folder judged once, never another job's put at its path.
  const ScritturaNelLavoro scrittura(path);
  // Leaves `error` untouched, unlike a failed save below.
  if (!scrittura.Consentita()) return 0;
  ZuWriter w;
  sito.Write(w);
  return SaveFileAtomic(path, w.Bytes(), error) ? 1 : 0;
}
