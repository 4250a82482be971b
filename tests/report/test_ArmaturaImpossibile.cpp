// A wall whose reinforcement, as a data file holds it, no one can build: a
// stretch of -5 bars (the bill printed -2280.04 kg and a negative cost), a
// bar diameter of -16 mm (steel silently taken away), a negative stirrup
// spacing, a cover of -20 cm (the piles priced with it), a lap of -30
// diameters. Opened, it lists the section's error, its checks are run again
// and fail with it, and the bill prices no steel of the wall: "--", never a
// negative figure or a number that is none.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "model/Armatura.h"
#include "model/OsservatoriRisultati.h"
#include "model/Zu_files.h"
#include "report/Qorrel2.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_armatura_impossibile {

using capitoli_prova::Contiene;
using capitoli_prova::Piano;

using risultati_prova::ControlliAllaLettura;

TEST(ArmaturaImpossibile, AnOpenedWallOfStepsNoOneCanBuildFailsItsChecksAndPricesNoSteel) {
  struct Caso {
    const char* nome;
    TipoProva tipo;
    void (*guasta)();
    std::int32_t errore;
  };
  const Caso casi[] = {
      {"-5 bars", TipoProva::Pali, [] { ArmaturaParatia.nFerri[0] = -5; }, 1122},
      {"bars of -16 mm", TipoProva::Pali, [] { ArmaturaParatia.diametro[0] = -16; }, 1122},
      {"stirrups every -20 cm", TipoProva::Pali, [] { ArmaturaParatia.passoStaffe[0] = -20; }, 1122},
      {"stirrups of -10 mm", TipoProva::Pali, [] { ArmaturaParatia.diametroStaffe[0] = -10; }, 1122},
      {"cover -20 cm", TipoProva::Pali, [] { OpzioniArmature.copriferro = -20; }, 1122},
      {"lap -30 diameters", TipoProva::Pali, [] { OpzioniArmature.ancoraggio = -30; }, 1122},
      {"lower face -5 bars", TipoProva::Setto, [] { ArmaturaParatia.nFerriInf[0] = -5; }, 1123},
      {"diaphragm stirrups every -5 cm", TipoProva::Setto, [] { ArmaturaParatia.passoStaffe[0] = -5; }, 1123},
      {"diaphragm legs -2", TipoProva::Setto, [] { ArmaturaParatia.bracci[0] = -2; }, 1123},
      {"T legs -2", TipoProva::SezioneT, [] { ArmaturaParatia.bracci[0] = -2; }, 1123},
  };
  static const std::regex negativo(R"(\t-\d)");
  static const std::regex nonNumero(R"(\b-?(inf|nan)\b)", std::regex::icase);
  ControlliAllaLettura controlli;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    CartellaProgetto cartella;
    ParatiaProva progetto(c.tipo);
    c.guasta();
    ASSERT_EQ(ProjectSave(), 1);
    RipristinaParatiaProva();
    int nudo = 0;
    ASSERT_EQ(ProjectLoad(cartella.Zuq(), nudo), 1);
    const std::vector<std::int32_t> codici = risultati_prova::CodiciErrori();
    EXPECT_NE(std::find(codici.begin(), codici.end(), c.errore), codici.end());
    const std::string computo =
        Piano(risultati_prova::Scritto([](RelazioneQOR& r) { r.ScriviComputo(); }, false));
    EXPECT_FALSE(std::regex_search(computo, negativo)) << computo;
    EXPECT_FALSE(std::regex_search(computo, nonNumero)) << computo;
    EXPECT_TRUE(Contiene(computo, "Costo acciaio (paratia)\tEuro\t--")) << computo;
  }
}

}  // namespace test_armatura_impossibile
