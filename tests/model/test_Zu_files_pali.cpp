// The piles' factors stored with the bearing they made: opened again, the
// project holds them and its record of reads starts from them; a results
// section kept unread goes back with them once, as the model holds them.

#include "tests/model/ZuFilesProva.h"

#include "model/LettureRisultati.h"
#include "model/RisultatiMemorizzati.h"

namespace test_Zu_files {

namespace fattori_pali {

// Bearing records for every stored step of the shared wall.
void ConPortanza() {
  RisultatiPortanza.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k)
    RisultatiPortanza.Add({{100.0 + double(k), 90.0}, {50.0, 40.0}, {1.0, 2.0}, {120.0 + double(k), 110.0}});
}

// Factors an engineer chose instead of the code's.
void FattoriScelti() {
  CoeffPortanza.SetDefaults();
  CoeffPortanza.coeff[0][3] = 1.6;
  CoeffPortanza.coeff[1][4] = 1.55;
  CorrelazionePali.classe = 3;
  CorrelazionePali.UpdateFattori();
  CorrelazionePali.xi3 = 1.58;
}

std::size_t Tag(const Bytes& b) {
  std::size_t n = 0;
  for (std::size_t i = 0; i + 8 <= b.size(); ++i) n += std::memcmp(b.data() + i, "QORPORT1", 8) == 0;
  return n;
}

TEST(FileDatiFattoriPali, OpenedAgainTheBearingComesWithItsFactorsAndTheirReads) {
  CartellaProgetto c;
  ParatiaProva paratia;
  ConPortanza();
  FattoriScelti();
  const COEFF_PORTANZA coeff = CoeffPortanza;
  const CORRELAZIONE_PALI pali = CorrelazionePali;
  ASSERT_EQ(ProjectSave(), 1);
  const Bytes salvato = ReadBytes(c.Dati());
  EXPECT_EQ(Tag(salvato), 1u);
  ASSERT_EQ(Carica(c), 1);
  EXPECT_TRUE(c.Testi().empty());
  ASSERT_GT(RisultatiPortanza.Count(), 0);
  EXPECT_TRUE(CoeffPortanza == coeff);
  EXPECT_TRUE(CorrelazionePali == pali);
  // The bearing read these factors: only a change of one it read takes it.
  EXPECT_FALSE(PerditaInCorso().Alcuna());
  CorrelazionePali.xi4 = 1.3;  // applied only as the bearing is shown
  EXPECT_FALSE(PerditaInCorso().Alcuna());
  CoeffPortanza.coeff[0][4] = 1.8;
  EXPECT_TRUE(PerditaInCorso().portanza);
  CoeffPortanza = coeff;
  CorrelazionePali = pali;
  EXPECT_FALSE(PerditaInCorso().Alcuna());
  LavoroModificato = 1;
  ASSERT_EQ(ProjectSave(), 1);
  EXPECT_TRUE(ReadBytes(c.Dati()) == salvato) << "saved again unchanged";
}

// Opened with a reading switch off, the section kept holds the bearing and
// its factors: the model takes them as when the results are read, and the
// section goes back with the factors the model holds, one tail, so that a
// correlation factor changed since (no read of the bearing) is not lost.
TEST(FileDatiFattoriPali, ResultsKeptUnreadGoBackWithTheFactorsOnce) {
  for (const Interruttore& i : kInterruttori) {
    SCOPED_TRACE(i.nome);
    CartellaProgetto c;
    ParatiaProva paratia;
    ConPortanza();
    FattoriScelti();
    const COEFF_PORTANZA coeff = CoeffPortanza;
    const CORRELAZIONE_PALI pali = CorrelazionePali;
    ASSERT_EQ(ProjectSave(), 1);
    const Bytes salvato = ReadBytes(c.Dati());
    {
      LetturaSpenta spenta(*i.interruttore);
      ASSERT_EQ(Carica(c), 1);
    }
    ASSERT_EQ(Lavoro.risultatiArmature, 0) << "not read";
    EXPECT_TRUE(c.Testi().empty());
    EXPECT_TRUE(CoeffPortanza == coeff);
    EXPECT_TRUE(CorrelazionePali == pali);
    LavoroModificato = 1;
    ASSERT_EQ(ProjectSave(), 1);
    EXPECT_TRUE(ReadBytes(c.Dati()) == salvato) << "unchanged";

    CorrelazionePali.xi4 = 1.3;
    LavoroModificato = 1;
    ASSERT_EQ(ProjectSave(), 1);
    EXPECT_TRUE(c.Testi().empty()) << "nothing to ask";
    const Bytes dopo = ReadBytes(c.Dati());
    EXPECT_EQ(Tag(dopo), 1u);
    EXPECT_EQ(dopo.size(), salvato.size());
    ASSERT_EQ(Carica(c), 1);
    EXPECT_NE(Lavoro.risultatiArmature, 0) << "the results kept";
    EXPECT_EQ(CorrelazionePali.xi4, 1.3);
    EXPECT_TRUE(CoeffPortanza == coeff);
  }
}

}  // namespace fattori_pali

}  // namespace test_Zu_files
