// The piles' factors stored with the bearing they made: opened again, the
// project holds them and its record of reads starts from them; a results
// section kept unread goes back with them once, as the model holds them.

#include "tests/model/ZuFilesProva.h"

#include "model/Impaginatore.h"
#include "model/LettureRisultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Sisma.h"
#include "platform/Tgdi.h"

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

// Factors other than those chosen, as another project left them.
void AltriFattori() {
  CoeffPortanza.SetDefaults();
  CoeffPortanza.coeff[0][1] = 1.9;
  CoeffPortanza.coeff[1][7] = 1.25;
  CorrelazionePali.classe = 5;
  CorrelazionePali.UpdateFattori();
  CorrelazionePali.xi4 = 1.33;
}

// What no data file holds stays across a load as it was: the piles'
// factors of a project whose file stores no bearing, the input grid, the
// page layout's options and the seismic options' default set. A file that
// stores a bearing brings the factors it was made with; one whose bearing
// came without them (an older file) gives the code's, never those of the
// project open before.
TEST(FileDatiFattoriPali, WhatNoFileHoldsIsKeptAcrossALoad) {
  enum class Attesi { Tenuti, Salvati, DiNorma };
  struct Caso {
    const char* nome;
    bool portanza;
    bool senzaCoda;  // the tail cut off, as an older release wrote it
    Attesi attesi;
    bool maiImpostati = false;  // as in a process that never made a project
  };
  const Caso casi[] = {
      {"no bearing", false, false, Attesi::Tenuti},
      {"a bearing with its factors", true, false, Attesi::Salvati},
      {"a bearing of an older file", true, true, Attesi::DiNorma},
      {"no bearing, no factors set before", false, false, Attesi::DiNorma, true},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    CartellaProgetto c;
    ParatiaProva paratia;
    if (k.portanza)
      ConPortanza();
    else
      RisultatiPortanza.Clear();
    FattoriScelti();
    const COEFF_PORTANZA salvati = CoeffPortanza;
    const CORRELAZIONE_PALI paliSalvati = CorrelazionePali;
    ASSERT_EQ(ProjectSave(), 1);
    if (k.senzaCoda) {
      Bytes b = ReadBytes(c.Dati());
      constexpr std::size_t kCoda = 8 + 4 + 400;
      ASSERT_GE(b.size(), kCoda);
      ASSERT_EQ(std::memcmp(b.data() + b.size() - kCoda, "QORPORT1", 8), 0);
      b.resize(b.size() - kCoda);
      WriteBytes(c.Dati(), b);
    }
    AltriFattori();
    if (k.maiImpostati) {
      CoeffPortanza = COEFF_PORTANZA();
      CorrelazionePali = {.classe = 0, .riservato = 0, .xi3 = 0, .xi4 = 0, .riservati = {}};
    }
    const COEFF_PORTANZA tenuti = CoeffPortanza;
    const CORRELAZIONE_PALI paliTenuti = CorrelazionePali;
    Griglia.passoX = 0.5;
    Griglia.snap = 0;
    Griglia.coloreGriglia = clRed;
    Impaginatore.scala = 250;
    Impaginatore.distanza = 2.5;
    Impaginatore.snap = 0;
    OpzioniSisma[0].AgSLU += 0.05;
    const GRIGLIA griglia = Griglia;
    const OPZIONI_SISMA sisma = OpzioniSisma[0];
    ASSERT_EQ(Carica(c), 1);
    EXPECT_EQ(RisultatiPortanza.Count() > 0, k.portanza);
    COEFF_PORTANZA diNorma;
    diNorma.SetDefaults();
    switch (k.attesi) {
      case Attesi::Tenuti:
        EXPECT_TRUE(CoeffPortanza == tenuti) << "base R1 bored " << CoeffPortanza.coeff[0][1];
        EXPECT_TRUE(CorrelazionePali == paliTenuti) << "class " << CorrelazionePali.classe;
        break;
      case Attesi::Salvati:
        EXPECT_TRUE(CoeffPortanza == salvati);
        EXPECT_TRUE(CorrelazionePali == paliSalvati);
        break;
      case Attesi::DiNorma:
        EXPECT_TRUE(CoeffPortanza == diNorma);
        EXPECT_TRUE(CorrelazionePali == CORRELAZIONE_PALI());
        break;
    }
    EXPECT_TRUE(Griglia == griglia);
    EXPECT_EQ(Impaginatore.scala, 250);
    EXPECT_EQ(Impaginatore.distanza, 2.5);
    EXPECT_EQ(Impaginatore.snap, 0);
    EXPECT_TRUE(OpzioniSisma[0] == sisma);
    // The bearing read what the model now holds: nothing to lose.
    EXPECT_FALSE(PerditaInCorso().Alcuna());
  }
}

}  // namespace fattori_pali

}  // namespace test_Zu_files
