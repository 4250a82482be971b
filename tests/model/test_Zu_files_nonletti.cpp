// Results the options left unread: written back unchanged, and a save that
// would delete them asks first.

#include "tests/model/ZuFilesProva.h"

namespace test_Zu_files {

// ---- results not read ----

// The shared wall, with its analysis and reinforcement results, saved as the
// job's data file, then opened with a reading switch off.
void ApriSenzaRisultati(CartellaProgetto& c, std::int32_t& interruttore) {
  ASSERT_NE(Lavoro.risultatiArmature, 0);
  ASSERT_EQ(ProjectSave(), 1);
  LetturaSpenta spenta(interruttore);
  ASSERT_EQ(Carica(c), 1);
  ASSERT_EQ(Lavoro.risultatiArmature, 0) << "not read";
}

// An edit that leaves the results as they are, saved: the file keeps the
// results it was opened without, byte for byte; opened whole, it has them.
TEST(FileDatiNonLetti, ResultsNotReadAreWrittenBackUnchanged) {
  for (const Interruttore& i : kInterruttori) {
    SCOPED_TRACE(i.nome);
    CartellaProgetto c;
    ParatiaProva paratia;
    DatiGenerali.progetto = "modificato";
    const Bytes atteso = ProjectBytes();
    DatiGenerali.progetto = "originale";
    ApriSenzaRisultati(c, *i.interruttore);
    DatiGenerali.progetto = "modificato";
    LavoroModificato = 1;
    ASSERT_EQ(ProjectSave(), 1);
    EXPECT_TRUE(c.Testi().empty()) << "nothing to ask";
    EXPECT_TRUE(ReadBytes(c.Dati()) == atteso) << "the results went";
    // And again: they stay while nothing clears them, and go with the
    // project into another job.
    ASSERT_EQ(ProjectSave(), 1);
    EXPECT_TRUE(ReadBytes(c.Dati()) == atteso);
    fs::create_directory(c.tmp.Path() / "Copia");
    CartellaLavoro.SetCartellaLavoro(c.tmp / "Copia.zuq");
    ASSERT_EQ(ProjectSave(), 1);
    EXPECT_TRUE(ReadBytes(c.tmp.Path() / "Copia" / "dati.dat") == atteso);
    EXPECT_TRUE(c.Testi().empty());
    CartellaLavoro.SetCartellaLavoro(c.Zuq());
    ASSERT_EQ(Carica(c), 1);
    EXPECT_NE(Lavoro.risultatiArmature, 0);
  }
}

// Once results no longer hold, or cannot be written back, a save over the
// file would delete them: it asks first, No by default, and No writes
// nothing. A save under another name deletes nothing and asks nothing.
TEST(FileDatiNonLetti, ASaveThatWouldDeleteResultsNotReadAsksFirst) {
  struct Caso {
    const char* nome;
    std::int32_t* interruttore;
    std::function<void()> cambia;
    bool analisiNelFile;  // after the Yes
  };
  const Caso casi[] = {
      {"analysis cleared", &OpzLetturaRisultati, [] { ClearAnalisi(); }, false},
      {"reinforcement cleared, analysis not read", &OpzLetturaRisultati, [] { ClearArmature(); }, false},
      {"reinforcement cleared, reinforcement not read", &OpzLetturaArmature, [] { ClearArmature(); }, true},
      // The stem's checks kept unread cannot be marked for the bar: they go
      // (a bar only moved in the schedule is not a change they read).
      {"a stem bar added, reinforcement not read", &OpzLetturaArmature,
       [] {
         FERRO_MURO f;
         f.sagoma = 2;
         f.nTondini = 5;
         f.nVertici = 2;
         f.vertici[1].y = -100;
         ASSERT_FALSE(AggiungiFerroMuroCostruibile(f).has_value());
       },
       true},
      // A change no clearing reported, after which the results no longer
      // read back with the model; its phase operations go with it, as the
      // list's deletion takes them (one naming no constraint is told on
      // opening).
      {"a constraint gone", &OpzLetturaRisultati,
       [] {
         RemoveFasiElemento(FASE_VINCOLO, 0);
         Vincoli.Delete(0);
       },
       false},
      // The results section of an older release is in an older form.
      {"an older file", &OpzLetturaRisultati, [] {}, false},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    CartellaProgetto c;
    ParatiaProva paratia;
    ASSERT_EQ(ProjectSave(), 1);
    if (std::string(k.nome) == "an older file") {
      Bytes vecchio = ReadBytes(c.Dati());
      vecchio[20] -= 1;  // the date-version, one day earlier
      WriteBytes(c.Dati(), vecchio);
    }
    {
      LetturaSpenta spenta(*k.interruttore);
      ASSERT_EQ(Carica(c), 1);
    }
    k.cambia();
    LavoroModificato = 1;
    const Bytes prima = ReadBytes(c.Dati());
    EXPECT_EQ(ProjectSave(), 0);
    ASSERT_EQ(c.ui.Messages().size(), 1u);
    const auto& domanda = c.ui.Messages()[0];
    EXPECT_EQ(domanda.text, "Il progetto è stato aperto senza risultati: salvando saranno cancellati. Continuare?");
    EXPECT_EQ(domanda.flags & MB_DEFMASK, MB_DEFBUTTON2);
    EXPECT_EQ(domanda.answer, IDNO);
    EXPECT_TRUE(ReadBytes(c.Dati()) == prima);
    EXPECT_EQ(LavoroModificato, 1);

    fs::create_directory(c.tmp.Path() / "Altro");
    CartellaLavoro.SetCartellaLavoro(c.tmp / "Altro.zuq");
    ASSERT_EQ(ProjectSave(), 1) << "another job";
    EXPECT_EQ(c.ui.Messages().size(), 1u);

    CartellaLavoro.SetCartellaLavoro(c.Zuq());
    LavoroModificato = 1;
    c.ui.QueueAnswer(IDYES);
    ASSERT_EQ(ProjectSave(), 1);
    ASSERT_EQ(Carica(c), 1);
    EXPECT_EQ(Lavoro.risultati != 0, k.analisiNelFile);
    EXPECT_EQ(Lavoro.risultatiArmature, 0);
    LavoroModificato = 1;
    ASSERT_EQ(ProjectSave(), 1);
    EXPECT_EQ(c.ui.Messages().size(), 2u) << "asked once";
  }
}

// Opened whole, a project asks nothing when it is saved, whatever it clears.
TEST(FileDatiNonLetti, AProjectReadWholeNeverAsks) {
  CartellaProgetto c;
  ParatiaProva paratia;
  ASSERT_EQ(ProjectSave(), 1);
  ASSERT_EQ(Carica(c), 1);
  ClearAnalisi();
  LavoroModificato = 1;
  EXPECT_EQ(ProjectSave(), 1);
  EXPECT_TRUE(c.Testi().empty());
}

}  // namespace test_Zu_files
