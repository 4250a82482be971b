// The structural-check chapter as LibreOffice reads it: the view headings,
// the failing cells, the M-N laws as MathML, no number that failed to
// compute. Skipped where LibreOffice is absent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Materiali.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "platform/ScriptedServices.h"
#include "report/Qorrel2.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/LibreOfficeTestUtil.h"
#include "tests/report/RelazioneTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"
#include "tests/report/RtfCheck.h"

namespace test_libreoffice_verifiche {

using namespace capitoli_prova;
using libreoffice_prova::ControllaNumeriLetti;
using libreoffice_prova::Converti;
using libreoffice_prova::FormuleLette;
using libreoffice_prova::FormuleScritte;
using libreoffice_prova::HaSoffice;

struct Documento {
  std::string rtf;  // the file's path
  int formule = 0;
  bool nonSoddisfatte = false;
};

// Every view and every check kind, no pictures, the chapter alone.
Documento Scrivi(const TempFolder& tmp, const std::string& nome, bool inglese) {
  Relazione.VerificheCombinazioni = Relazione.VerificheInviluppo = 1;
  Relazione.ValoriNodali = Relazione.ValoriMaxMin = 1;
  Relazione.Flessione = Relazione.Taglio = Relazione.Tensioni = Relazione.Fessurazione = 1;
  Relazione.DisVerifiche = 0;
  Relazione.RisultatiCordoli = 0;
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
  relazione_prova::StiliDefault stili;
  Documento d;
  d.rtf = tmp / nome;
  {
    bool ok = false;
    RelazioneQOR r(ok, d.rtf, "QOR", inglese, false);
    EXPECT_TRUE(ok);
    r.passoSezioni = 4;
    r.ScriviVerificheStrutturali();
    r.Scrivi("\\par}");
    EXPECT_TRUE(r.Chiudi());
  }
  const std::string file = ReadText(d.rtf);
  const rtf_check::Esito controllo = Controlla(file);
  EXPECT_TRUE(controllo.Ok()) << controllo.Elenco();
  d.formule = FormuleScritte(file);
  d.nonSoddisfatte = Conta(file, risultati_prova::PrefissoNonSoddisfatte()) > 0;
  return d;
}

TEST(LibreOfficeVerifiche, ReadsTheViewsTheFailingCellsAndTheFormulas) {
  if (!HaSoffice()) GTEST_SKIP() << libreoffice_prova::kMancaSoffice;
  ScriptedServices ui;
  ScopedPlatformServices installati(ui);
  TempFolder tmp;
  std::vector<Documento> documenti;
  {
    // Piles under a stem at the 2018 code, with the M-N diagrams.
    ParatiaProva progetto(TipoProva::PaliConMuro);
    Lavoro.normativa = NORMATIVA_NTC2018;
    for (PASSO_ANALISI& p : PassiAnalisi) p.PrimoNodoParatia = 10;
    // A quasi-permanent service step for the stresses and cracks (a rare
    // one has no crack limit under the 2018 code).
    PassiAnalisi.back().Tipo = 4;
    Relazione.DiagrammaMNParatia = 1;
    documenti.push_back(Scrivi(tmp, "pali.rtf", false));
    documenti.push_back(Scrivi(tmp, "pali_en.rtf", true));
  }
  {
    // A diaphragm at allowable stresses: the stress tables only.
    ParatiaProva progetto(TipoProva::Setto);
    Lavoro.normativa = NORMATIVA_DM88_TA;
    MetodoVerifica.metodo = 1;
    for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = 0;
    documenti.push_back(Scrivi(tmp, "setto.rtf", false));
  }
  EXPECT_TRUE(ui.Messages().empty());
  std::vector<std::string> file;
  for (const Documento& d : documenti) file.push_back(d.rtf);
  const std::vector<std::string> testi = Converti(tmp, file, "txt:Text (encoded):UTF8");
  ASSERT_FALSE(testi[0].empty()) << "LibreOffice did not convert the report to text";
  for (std::size_t k = 0; k < testi.size(); ++k) ControllaNumeriLetti(testi[k], file[k]);
  for (const char* titolo :
       {"Verifica armatura paratia", "Verifica armatura paratia (Sezioni critiche)",
        "Verifiche strutturali (Inviluppo)", "Verifica armatura paratia (Inviluppo sezioni critiche)",
        "Verifica a flessione", "Verifica a taglio", "Verifica tensioni", "Verifica fessurazione"})
    EXPECT_TRUE(Contiene(testi[0], titolo));
  EXPECT_TRUE(Contiene(testi[1], "Reinforcement verification (Envelope critical sections)"));
  EXPECT_TRUE(Contiene(testi[2], "Verifica tensioni"));
  EXPECT_TRUE(NonContiene(testi[2], "Verifica a flessione"));
  // The fixture's steps 3 and 4 fail somewhere.
  EXPECT_TRUE(documenti[0].nonSoddisfatte);
  const std::vector<std::string> fodt = Converti(tmp, file, "fodt");
  for (std::size_t k = 0; k < documenti.size(); ++k) {
    ASSERT_FALSE(fodt[k].empty()) << file[k];
    EXPECT_EQ(FormuleLette(fodt[k]), documenti[k].formule) << file[k];
  }
  EXPECT_EQ(documenti[0].formule, 2);
  EXPECT_EQ(documenti[2].formule, 0);
}

}  // namespace test_libreoffice_verifiche
