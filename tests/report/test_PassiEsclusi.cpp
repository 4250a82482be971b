// The structural-check chapter beside the report's step selection: its
// envelopes cover only the steps the report prints, so when a step the
// checks took fails outside them, each envelope says in one line which
// steps it leaves out and which of those fail; with no printed step that
// the checks cover, one line says so instead of four headings over
// nothing. Swept over every selection of the tests' wall's stored steps
// (phases and combinations, both languages); the oracle reads the stored
// factors with the test's own rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Materiali.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Verificasezione.h"
#include "report/Qorrel2.h"
#include "tests/common/TempoCpu.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_passi_esclusi {

using capitoli_prova::Conta;
using capitoli_prova::Piano;
using risultati_prova::Scritto;

// Whether a section of step k fails by its stored factors.
bool Fallisce(int k) {
  for (const VERIFICA_SEZIONE& v : RisVerifiche[std::size_t(k)])
    if (v.FsFlessione < MetodoVerifica.coeffSezione || v.FsTaglio < MetodoVerifica.coeffSezione) return true;
  return false;
}

std::string Elenco(const std::vector<int>& passi) {
  std::string t;
  for (int k : passi) t += (t.empty() ? "" : ", ") + std::to_string(k + 1);
  return t;
}

// The line an envelope writes when a step it leaves out fails, in the
// number its steps take.
std::string Avviso(bool inglese, bool fasi, const std::vector<int>& esclusi, const std::vector<int>& falliti) {
  const auto nome = [&](const std::vector<int>& passi, const char* articolo1, const char* articoloN) {
    const bool uno = passi.size() == 1;
    std::string n = inglese ? std::string(fasi ? "phase" : "combination") + (uno ? "" : "s")
                            : std::string(fasi ? (uno ? "fase" : "fasi") : (uno ? "combinazione" : "combinazioni"));
    if (!inglese) n = std::string(uno ? articolo1 : articoloN) + " " + n;
    return n + " n° " + Elenco(passi);
  };
  if (inglese)
    return "The envelope leaves out " + nome(esclusi, "", "") + ", not selected for the report; the checks fail in " +
           nome(falliti, "", "") + ".";
  return "L'inviluppo non comprende " + nome(esclusi, "la", "le") +
         (esclusi.size() == 1 ? ", non selezionata" : ", non selezionate") +
         " per la relazione; le verifiche non sono soddisfatte " + nome(falliti, "nella", "nelle") + ".";
}

const char* const kViste[2][4] = {
    {"Verifica armatura paratia\n", "Verifica armatura paratia (Sezioni critiche)", "Verifiche strutturali (Inviluppo)",
     "Verifica armatura paratia (Inviluppo sezioni critiche)"},
    {"Reinforcement verification\n", "Reinforcement verification (Critical sections)",
     "Reinforcement verification (Envelope)", "Reinforcement verification (Envelope critical sections)"}};

TEST(PassiEsclusi, EveryStepSelectionOfTheChecksChapter) {
  int casi = 0;
  const double cpu = SecondiCpu([&] {
    for (bool fasi : {true, false}) {
      ParatiaProva progetto(OpzioniProva{.combinazioni = !fasi});
      Relazione.VerificheCombinazioni = Relazione.VerificheInviluppo = 1;
      Relazione.ValoriNodali = Relazione.ValoriMaxMin = 1;
      Relazione.Flessione = Relazione.Taglio = 1;
      Relazione.DisVerifiche = Relazione.RisultatiCordoli = 0;
      Relazione.DiagrammaMNMuro = Relazione.DiagrammaMNParatia = 0;
      const int passi = int(PassiAnalisi.size());
      for (int maschera = -1; maschera < (1 << passi); ++maschera) {
        Relazione.Combinazioni.Clear();
        std::vector<int> scelti, esclusi, falliti;
        for (int k = 0; k < passi; ++k) {
          const bool scelto = maschera >= 0 && ((maschera >> k) & 1);
          if (maschera >= 0) Relazione.Combinazioni.Add(scelto ? 1 : 0);
          (scelto ? scelti : esclusi).push_back(k);
          if (!scelto && Fallisce(k)) falliti.push_back(k);
        }
        for (bool inglese : {false, true}) {
          SCOPED_TRACE(std::string(fasi ? "phases" : "combinations") + ", selection " + std::to_string(maschera) +
                       (inglese ? ", English" : ", Italian"));
          ++casi;
          // One section in 48 keeps the per-section tables short: their rows are not what is judged here.
          const std::string testo = Piano(Scritto(
              [](RelazioneQOR& r) {
                r.passoSezioni = 48;
                r.ScriviVerificheStrutturali();
              },
              inglese));
          const int viste = scelti.empty() ? 0 : 1;
          for (const char* vista : kViste[inglese]) EXPECT_EQ(Conta(testo, vista), viste) << vista;
          const std::string nessuna =
              inglese ? std::string("No structural check covers the ") + (fasi ? "phases" : "combinations") +
                            " selected for the report."
                      : std::string("Nessuna verifica strutturale riguarda le ") + (fasi ? "fasi" : "combinazioni") +
                            " selezionate per la relazione.";
          EXPECT_EQ(Conta(testo, nessuna), 1 - viste);
          // Each envelope view says it once.
          const int avvisi = viste && !falliti.empty() ? 2 : 0;
          EXPECT_EQ(Conta(testo, Avviso(inglese, fasi, esclusi, falliti)), avvisi) << testo.substr(0, 600);
          EXPECT_EQ(Conta(testo, inglese ? "The envelope leaves out" : "L'inviluppo non comprende"), avvisi);
          // The summary report's critical checks say it as well.
          const std::string sintesi = Piano(Scritto([](RelazioneQOR& r) { r.StampaSintesiVerifiche(); }, inglese));
          EXPECT_EQ(Conta(sintesi, Avviso(inglese, fasi, esclusi, falliti)), falliti.empty() ? 0 : 1);
        }
      }
    }
  });
  EXPECT_GT(casi, 40);
  RecordProperty("cpu_s", std::to_string(cpu));
}

}  // namespace test_passi_esclusi
