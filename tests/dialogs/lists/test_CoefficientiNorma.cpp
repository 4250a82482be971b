// The code edition's factors without the dialog: the reset for the edition
// in force, and the acceptance comparison, across a change of edition and
// of the correlation classes.

#include <gtest/gtest.h>

#include "dialogs/lists/CoefficientiNorma.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/NuovoLavoro.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/Tiranti.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace test_CoefficientiNorma {

class CoefficientiNorma : public ::testing::Test {
 protected:
  void SetUp() override {
    RipristinaModello();
    InitNuovoLavoro();
  }
  void TearDown() override { RipristinaModello(); }
};

TEST_F(CoefficientiNorma, ResetFollowsTheEditionBothWays) {
  struct Caso {
    std::int32_t normativa;
    double hydG1sfav;  // 2018 takes 1.0 here
    double seismicM2Phi;
    double sifonamento;
    double sollevamento;
  } casi[] = {
      {NORMATIVA_NTC2008, 1.3, 1.25, 1.0, 1.0},
      {NORMATIVA_NTC2018, 1.0, 1.0, 2.0, 1.0},
      {NORMATIVA_NTC2008, 1.3, 1.25, 1.0, 1.0},
      {NORMATIVA_DM88_SL, 1.3, 1.25, 2.0, 1.5},
  };
  OpzioniAnalisi.fsStatico = 1.7;
  for (const Caso& c : casi) {
    Lavoro.normativa = c.normativa;
    CoeffParziali[0].A1(AZIONE_P_SFAV) = 9;
    CoeffTiranti.gammaRa = 3;
    CoeffPortanza.coeff[4][8] = 7;  // a factor the dialog never shows
    ImpostaCoefficientiNorma();
    SCOPED_TRACE(c.normativa);
    EXPECT_EQ(CoeffParziali[0].HYD(AZIONE_P_SFAV), c.hydG1sfav);
    EXPECT_EQ(CoeffParziali[0].A1(AZIONE_P_SFAV), 1.3);
    EXPECT_EQ(CoeffParziali[1].M2(TERRENO_TAN_PHI), c.seismicM2Phi);
    EXPECT_EQ(CoeffTiranti.gammaRa, 1.2);
    EXPECT_EQ(CoeffPortanza.coeff[4][8], 0);
    EXPECT_EQ(OpzioniIdrauliche.fsSifonamento, c.sifonamento);
    EXPECT_EQ(OpzioniIdrauliche.fsSollevamento, c.sollevamento);
    EXPECT_EQ(OpzioniAnalisi.fsStatico, 1.7) << "the old codes' stability factor is the user's";
    EXPECT_TRUE(CoefficientiDiNorma());
  }
}

TEST_F(CoefficientiNorma, ResetKeepsTheClassesAndTakesTheirFactors) {
  Lavoro.normativa = NORMATIVA_NTC2018;
  CorrelazioneTiranti.classe = 2;
  CorrelazionePali.classe = 6;
  ImpostaCoefficientiNorma();
  EXPECT_EQ(CorrelazioneTiranti.classe, 2);
  EXPECT_EQ(CorrelazioneTiranti.xiA3, 1.7);
  EXPECT_EQ(CorrelazioneTiranti.xiA4, 1.65);
  EXPECT_EQ(CorrelazionePali.classe, 6);
  EXPECT_EQ(CorrelazionePali.xi3, 1.4);
  EXPECT_EQ(CorrelazionePali.xi4, 1.21);
}

// Each row spoils one thing after a reset; whether the question is due.
TEST_F(CoefficientiNorma, AcceptanceComparesWhatTheEditionPrescribes) {
  struct Caso {
    const char* nome;
    std::int32_t normativa;
    std::function<void()> guasta;
    bool diNorma;
  } casi[] = {
      {"untouched", NORMATIVA_NTC2018, [] {}, true},
      {"a static factor", NORMATIVA_NTC2018, [] { CoeffParziali[0].A2(AZIONE_VTF_SFAV) = 1.31; }, false},
      {"the seismic gamma_R", NORMATIVA_NTC2008, [] { CoeffParziali[1].GammaR() = 1.3; }, false},
      {"a pile factor never shown", NORMATIVA_NTC2018, [] { CoeffPortanza.coeff[3][0] = 1.1; }, false},
      {"a pile class without its factors", NORMATIVA_NTC2018, [] { CorrelazionePali.classe = 3; }, false},
      {"an anchor class without its factors", NORMATIVA_NTC2008, [] { CorrelazioneTiranti.classe = 4; }, false},
      {"an anchor class with its factors", NORMATIVA_NTC2008,
       [] {
         CorrelazioneTiranti.classe = 4;
         CorrelazioneTiranti.UpdateFattori();
       },
       true},
      {"the anchors' own factor", NORMATIVA_NTC2018, [] { CoeffTiranti.gammaRa = 1.5; }, true},
      {"the sign of a zero", NORMATIVA_NTC2018, [] { CoeffParziali[1].A1(AZIONE_V_FAV) = -0.0; }, false},
      {"anything, allowable stresses", NORMATIVA_DM88_TA, [] { CoeffParziali[0].A1(AZIONE_P_SFAV) = 5; }, true},
      {"anything, 1996 limit states", NORMATIVA_DM88_SL, [] { CoeffPortanza.coeff[0][0] = 5; }, true},
  };
  for (const Caso& c : casi) {
    Lavoro.normativa = c.normativa;
    CorrelazioneTiranti.classe = 0;
    CorrelazionePali.classe = 0;
    ImpostaCoefficientiNorma();
    c.guasta();
    EXPECT_EQ(CoefficientiDiNorma(), c.diNorma) << c.nome;
  }
}

TEST_F(CoefficientiNorma, TheOtherEditionsFactorsAreNotItsOwn) {
  Lavoro.normativa = NORMATIVA_NTC2008;
  ImpostaCoefficientiNorma();
  Lavoro.normativa = NORMATIVA_NTC2018;
  EXPECT_FALSE(CoefficientiDiNorma());
  Lavoro.normativa = NORMATIVA_NTC2008;
  EXPECT_TRUE(CoefficientiDiNorma());
}

}  // namespace test_CoefficientiNorma
