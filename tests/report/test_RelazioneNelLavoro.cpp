// The report and the seismic filing (a document and the tables that go with
// it, put in place together), and every writer into the job as the program
// runs it (the job folder judged, then the files written), against the job
// folder renamed, replaced by another job, deleted or made read-only before
// each of their file operations.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/LavoroAperto.h"
#include "model/U_statusfile.h"
#include "platform/ScriptedServices.h"
#include "report/Gestionerelazione.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/CartelleMosse.h"
#include "tests/report/RelazioneTestUtil.h"

namespace test_relazionenellavoro {
namespace {

using cartelle_mosse::Esito;

// The document with `tabelle` tables attached, as the filing writes them,
// into `cartella`: whether all went in place where they were asked for.
bool ScriviRelazione(const std::string& cartella, int tabelle) {
  bool aperta = false;
  GeneratoreRelazione rel(aperta, cartella + "/relazione.rtf", "QOR", false, tabelle > 0);
  if (!aperta) return false;
  rel.WriteTitolo("Dati", 0, 1);
  rel.Scrivi("Il testo della relazione.\\par}");
  if (tabelle > 0) rel.Allega(cartella + "/F2_MAT_CLS.csv", "ID;TIPO\r\n1;2\r\n");
  if (tabelle > 1) rel.Allega(cartella + "/F2_GEO_TER.csv", "ID;Z\r\n1;-3.00\r\n");
  return rel.Chiudi();
}

// `scrivi` with the messages answered by a script; with `file`, after the
// judgement of the job folder that every writer of the program makes first
// about the file it writes. Its error, then its messages.
Esito Esegui(const std::optional<std::string>& file, const std::function<bool(std::string* errore)>& scrivi) {
  ScriptedServices ui;
  ScopedPlatformServices installati(ui);
  Esito e;
  {
    std::optional<ScritturaNelLavoro> scrittura;
    if (!file || scrittura.emplace(*file).Consentita()) e.ok = scrivi(&e.messaggio);
  }
  if (!e.messaggio.empty()) e.messaggio += "\n";
  for (const auto& m : ui.Messages()) e.messaggio += m.text + "\n";
  return e;
}

TEST(RelazioneNelLavoro, AJobFolderMovedReplacedDeletedOrLockedUnderTheReportKeepsEachFileWholeOrNone) {
  relazione_prova::StiliDefault stili;
  for (const int tabelle : {0, 2}) {
    for (const bool esiste : {true, false}) {
      SCOPED_TRACE(std::string(tabelle > 0 ? "the filing" : "the report") +
                   (esiste ? ", over older files" : ", new files"));
      auto vecchio = [&](const char* testo) { return esiste ? std::optional<std::string>(testo) : std::nullopt; };
      std::map<std::string, std::optional<std::string>> file = {{"relazione.rtf", vecchio("la relazione di ieri")}};
      if (tabelle > 0) {
        file["F2_MAT_CLS.csv"] = vecchio("ID;TIPO\r\n1;1\r\n");
        file["F2_GEO_TER.csv"] = vecchio("ID;Z\r\n1;-2.00\r\n");
      }
      cartelle_mosse::Spazza("_relazione", file, [&](const std::string& cartella) {
        return Esegui(std::nullopt, [&](std::string*) { return ScriviRelazione(cartella, tabelle); });
      });
      if (HasFailure()) return;
    }
  }
}

// A writer into the job, named, with its sub-folder and files.
struct Scrittore {
  std::string nome;
  std::string sotto;
  std::vector<std::string> file;
  std::function<bool(const std::string& cartella, std::string* errore)> scrivi;
};

std::vector<Scrittore> Scrittori() {
  std::vector<Scrittore> tutti = {
      {"the report", kCartellaRelazione, {"relazione.rtf"},
       [](const std::string& c, std::string*) { return ScriviRelazione(c, 0); }},
      {"the filing", kCartellaRelazione, {"relazione.rtf", "F2_MAT_CLS.csv", "F2_GEO_TER.csv"},
       [](const std::string& c, std::string*) { return ScriviRelazione(c, 2); }},
  };
  for (const cartelle_mosse::ScrittoreDiUnFile& s : cartelle_mosse::ScrittoriDiUnFile())
    tutti.push_back({s.nome, kCartellaImmagini, {s.file}, [&s](const std::string& c, std::string* errore) {
                       return s.scrivi(c + "/" + s.file, errore);
                     }});
  return tutti;
}

// The moment between the judgement of the job folder and the writer's first
// file operation is swept too: another job moved to the job's path then
// gets nothing.
TEST(RelazioneNelLavoro, EveryWriterIntoTheOpenJobWritesOnlyIntoTheFolderItJudged) {
  relazione_prova::StiliDefault stili;
  const LavoroDiProva lavoro;
  for (const Scrittore& s : Scrittori()) {
    for (const bool esiste : {true, false}) {
      SCOPED_TRACE(s.nome + (esiste ? ", over older files" : ", new files"));
      std::map<std::string, std::optional<std::string>> file;
      for (const std::string& f : s.file)
        file[f] = esiste ? std::optional<std::string>("di ieri: " + f) : std::nullopt;
      cartelle_mosse::Spazza(
          s.sotto, file,
          [&](const std::string& cartella) {
            return Esegui(cartella + "/" + s.file.front(), [&](std::string* errore) { return s.scrivi(cartella, errore); });
          },
          LavoroDiProva::Apri);
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace test_relazionenellavoro
