// The report of a project is the same before a save and after the project is
// opened again: nothing it prints may hang on work done in memory before the
// save and not since the opening, such as the section checks, which used to
// leave behind the T outline that the quantities measure.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/Combinazione.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Zu_files.h"
#include "report/CapitoliDati.h"
#include "report/Qorrel2.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_relazione_riaperta {

struct Relazioni {
  std::string italiano;
  std::string inglese;
};

Relazioni Scrivi() {
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
  risultati_prova::CapitoliProgrammaRegistrati capitoli;
  return {capitoli_prova::RelazioneCompleta(false), capitoli_prova::RelazioneCompleta(true)};
}

TEST(RelazioneRiaperta, EveryWallTypeReportsTheSameAfterSaveAndOpen) {
  for (TipoProva tipo : kTipiProva) {
    SCOPED_TRACE(static_cast<int>(tipo));
    CartellaProgetto cartella;
    ParatiaProva progetto(tipo);
    RunVerifiche();
    const Relazioni prima = Scrivi();
    ASSERT_EQ(ProjectSave(), 1);
    // The tests' wall stores no bearing, so its file holds no piles'
    // factors: reopened in the same session it prints those it had.
    const COEFF_PORTANZA coeff = CoeffPortanza;
    const CORRELAZIONE_PALI pali = CorrelazionePali;
    RipristinaParatiaProva();
    CoeffPortanza = coeff;
    CorrelazionePali = pali;
    int nudo = 0;
    ASSERT_EQ(ProjectLoad(cartella.Zuq(), nudo), 1);
    const Relazioni dopo = Scrivi();
    EXPECT_TRUE(prima.italiano == dopo.italiano);
    EXPECT_TRUE(prima.inglese == dopo.inglese);
    EXPECT_TRUE(capitoli_prova::Contiene(capitoli_prova::Piano(dopo.italiano), "Computo delle quantità"));
  }
}

// The T panels of the tests: a flange 250 x 40 cm on a web 60 cm wide, 150 cm
// in all, 12 m deep, 2.5 m of wall a panel; 1.66 m² of section whether or
// not the checks ran: 7.97 m³ a metre, 159.36 m³ for the 8 panels.
TEST(RelazioneRiaperta, TheTPanelsMeasureTheirConcreteWithoutTheChecks) {
  ParatiaProva progetto(TipoProva::SezioneT);
  const std::string testo =
      capitoli_prova::Piano(risultati_prova::Scritto([](RelazioneQOR& r) { r.ScriviComputo(); }, false));
  EXPECT_TRUE(capitoli_prova::Contiene(testo, "Volume calcestruzzo\t(m3)\t7.97\n"));
  EXPECT_TRUE(capitoli_prova::Contiene(testo, "Volume calcestruzzo\t(m3)\t159.36\n"));
}

// The bearing the file stores prints beside the factors it was made with,
// not beside those a new project starts from.
TEST(RelazioneRiaperta, TheBearingFactorsPrintedAreThoseStoredWithTheBearing) {
  CartellaProgetto cartella;
  ParatiaProva progetto(TipoProva::Pali);
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k)
    RisultatiPortanza.Add({{100, 90}, {50, 40}, {1, 2}, {120, 110}});
  CoeffPortanza.coeff[0][3] = 1.6;   // base, R2, driven
  CoeffPortanza.coeff[1][4] = 1.55;  // shaft, R2, bored
  CorrelazionePali.classe = 3;
  CorrelazionePali.UpdateFattori();
  CorrelazionePali.xi3 = 1.58;
  const auto impostazioni = [] {
    CapitoliDati capitoli;
    return capitoli_prova::Rtf([&](RelazioneQOR& r) { capitoli.StampaImpostazioniProgetto(r); }, false);
  };
  ASSERT_EQ(ProjectSave(), 1);
  RipristinaParatiaProva();
  int nudo = 0;
  ASSERT_EQ(ProjectLoad(cartella.Zuq(), nudo), 1);
  const std::string rtf = impostazioni();
  const auto righe = capitoli_prova::Righe(rtf);
  const auto punta = std::find_if(righe.begin(), righe.end(), [](const auto& r) { return r[0] == "Punta"; });
  ASSERT_NE(punta, righe.end());
  EXPECT_EQ(*punta, (std::vector<std::string>{"Punta", "γb", "1.00", "1.60", "1.15", "1.00", "1.70", "1.35"}));
  EXPECT_EQ(*(punta + 1), (std::vector<std::string>{"Laterale compressione", "γs", "1.00", "1.45", "1.15", "1.00",
                                                    "1.55", "1.15"}));
  EXPECT_TRUE(capitoli_prova::Contiene(capitoli_prova::Piano(rtf), "Numero di verticali indagate\t4\nζ3=1.58\tζ4=1.42\n"));
}

}  // namespace test_relazione_riaperta
