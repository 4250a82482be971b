// The shared project is a project the program itself could have saved: it
// goes through the data file unchanged, with its stored results.

#include <gtest/gtest.h>

#include "foundation/U_errori.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "model/Tiranti.h"
#include "model/Zu_files.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoDiProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_progetto_paratia {

class ProgettoParatia : public ::testing::TestWithParam<TipoProva> {};

TEST_P(ProgettoParatia, GoesThroughTheDataFileUnchanged) {
  CartellaProgetto cartella;
  ParatiaProva progetto(GetParam());
  const std::vector<std::uint8_t> salvati = ProjectBytes();
  ASSERT_EQ(ProjectSave(), 1);
  RipristinaParatiaProva();
  int nudo = 0;
  ASSERT_EQ(ProjectLoad(cartella.Zuq(), nudo), 1);
  EXPECT_TRUE(cartella.Testi().empty());
  EXPECT_EQ(ProjectBytes(), salvati);
  EXPECT_EQ(Lavoro.risultati, 1);
  EXPECT_EQ(PassiAnalisi.size(), 4u);
  EXPECT_EQ(ElencoErrori.Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(OgniParete, ProgettoParatia, ::testing::ValuesIn(kTipiProva));

TEST(ProgettoParatia, WedgeExtentsAndFailingStepsAreWhereTheDrawingsExpectThem) {
  ParatiaProva progetto;
  // The uphill passive wedge of the final phase reaches 1.8 x 7 m; the
  // downhill passive wedge of phase 0 reaches 2 x 10 m past the wall.
  EXPECT_NEAR(EstremoCuneoAttivo.x, 12.6, 1e-9);
  EXPECT_NEAR(EstremoCuneoPassivo.x, -20.0, 1e-9);
  EXPECT_GT(RisVerifiche[2].size(), 0u);
  double peggiore[4] = {};
  for (int k = 0; k < 4; ++k)
    for (const VERIFICA_SEZIONE& v : RisVerifiche[std::size_t(k)]) peggiore[k] = std::max(peggiore[k], v.RapportoFlessione);
  EXPECT_LT(peggiore[1], 1.0);
  EXPECT_GT(peggiore[2], 1.0);
  EXPECT_GT(peggiore[3], 1.0);
  EXPECT_EQ(FileTiranti[1].GetTipo()->calcolo, TIRANTE_VERIFICA);
  EXPECT_EQ(CerchiCritici[0].size(), 4u);
}

}  // namespace test_progetto_paratia
