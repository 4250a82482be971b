// The report and the seismic filing (a document and the tables that go with
// it, put in place together) against the job folder renamed, replaced by
// another job, deleted or made read-only before each of their file
// operations.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/ScriptedServices.h"
#include "report/Gestionerelazione.h"
#include "tests/fixture/CartelleMosse.h"
#include "tests/report/RelazioneTestUtil.h"

namespace test_relazionenellavoro {
namespace {

using cartelle_mosse::Esito;

// The document with `tabelle` tables attached, as the filing writes them.
Esito Scrivi(const std::string& cartella, int tabelle) {
  ScriptedServices ui;
  ScopedPlatformServices installati(ui);
  Esito e;
  {
    bool aperta = false;
    GeneratoreRelazione rel(aperta, cartella + "/relazione.rtf", "QOR", false, tabelle > 0);
    if (aperta) {
      rel.WriteTitolo("Dati", 0, 1);
      rel.Scrivi("Il testo della relazione.\\par}");
      if (tabelle > 0) rel.Allega(cartella + "/F2_MAT_CLS.csv", "ID;TIPO\r\n1;2\r\n");
      if (tabelle > 1) rel.Allega(cartella + "/F2_GEO_TER.csv", "ID;Z\r\n1;-3.00\r\n");
      e.ok = rel.Chiudi();
    }
  }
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
      cartelle_mosse::Spazza("_relazione", file, [&](const std::string& cartella) { return Scrivi(cartella, tabelle); });
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace test_relazionenellavoro
