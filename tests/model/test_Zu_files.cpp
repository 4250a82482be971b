// The data file saved and opened: a round trip gives the same bytes and the
// same model; the tests before reading refuse with their messages and keep
// the model; counts that do not fit and damaged bytes are refused cleanly;
// a failed save keeps the file it would replace and says why.

#include "tests/model/ZuFilesProva.h"

namespace test_Zu_files {

TEST_F(FileDati, SaveLoadSaveIsByteIdenticalAndGivesTheSameModel) {
  const Bytes salvati = ProjectBytes();
  LavoroModificato = 1;
  ASSERT_EQ(ProjectSave(), 1);
  EXPECT_EQ(LavoroModificato, 0);
  EXPECT_EQ(ReadBytes(cartella.Dati()), salvati);
  EXPECT_EQ(TESTATA_DATI::kStoredSize, 28u);
  EXPECT_EQ(Int32A(salvati, 20), 20230928);

  RipristinaModello();
  ASSERT_EQ(Carica(cartella), 1);
  EXPECT_TRUE(cartella.Testi().empty());
  EXPECT_EQ(ProjectBytes(), salvati);
  EXPECT_EQ(LavoroModificato, 0);
  EXPECT_EQ(Terreni.Count(), 2);
  EXPECT_EQ(Terreni[1].nome, "Argilla");
  EXPECT_EQ(Condizioni.size(), 2u);
  EXPECT_EQ(CondizioniAllocate, 2);
  EXPECT_EQ(Condizioni[1].nome, "Traffico è");
  EXPECT_EQ(Combinazioni.size(), 2u);
  EXPECT_EQ(Combinazioni[1].termini.size(), 2u);
  EXPECT_EQ(OperazioniFase.size(), 5u);
  EXPECT_EQ(OperazioniFase[1].faldaStrati.Count(), 1);
  EXPECT_EQ(ProfiliFase.size(), 2u);
  EXPECT_EQ(FilePuntoni.size(), 1u);
  EXPECT_EQ(TipiTiranti[1].nome, "Barre");
  EXPECT_EQ(Lavoro.nCordoli, 2);
  EXPECT_EQ(Cordoli[1].Quota, 2.0);
  EXPECT_EQ(DidascalieInput[0].testo, "Sezione à");
  EXPECT_EQ(FontDisegno[3].font[1].lfFaceName, "Courier New");
  EXPECT_EQ(ParametriSito.Comune, "Città");
  EXPECT_EQ(Relazione.SezioniMN.Count(), 1);
}

TEST_F(FileDati, AnOlderMagicWithTheCurrentVersionReadsAsACurrentFile) {
  const Bytes corrente = ProjectBytes();
  Bytes b = corrente;
  const std::string magic = "MM VELMO QOR 12.0";
  std::copy(magic.begin(), magic.end(), b.begin());
  WriteBytes(cartella.Dati(), b);
  RipristinaModello();
  ASSERT_EQ(Carica(cartella), 1);
  EXPECT_EQ(ProjectBytes(), corrente);  // saved again as this release
  EXPECT_EQ(Condizioni[1].nome, "Traffico è");
  EXPECT_EQ(TipiTiranti.Count(), 2);
}

TEST_F(FileDati, TheTestsBeforeReadingRefuseWithTheirMessagesAndKeepTheModel) {
  const Bytes buono = ProjectBytes();
  auto conMagic = [&](const std::string& m) {
    Bytes b = buono;
    std::fill(b.begin(), b.begin() + 20, 0);
    std::copy(m.begin(), m.end(), b.begin());
    return b;
  };
  struct Caso {
    const char* nome;
    Bytes bytes;
    const char* italiano;
    const char* inglese;
  };
  const Caso casi[] = {
      {"216 bytes", Prefisso(buono, 216), "File dati non valido!!", "Invalid data file!!"},
      {"empty", Bytes(), "File dati non valido!!", "Invalid data file!!"},
      {"release 10", conMagic("MM VELMO QOR 10.0"),
       "Il file selezionato è un file dati di QOR 10.0\nOccorre convertirlo in foramto txt e poi "
       "importarlo.\nCliccare sulla voce <Converti file > del menu strumenti.",
       "The selected file is a QOR 10.0 data file.\nConvert it to the txt format (Strumenti > Converti file QOR 10, "
       "in the Italian menus), then import it with File > Import file txt."},
      {"unknown magic", conMagic("MM VELMO QOR 15.0"), "Il file selezionato non è un file dati di QOR",
       "The selected file is not a QOR data file"},
      {"magic not terminated", conMagic("MM VELMO QOR 16.0X"), "Il file selezionato non è un file dati di QOR",
       "The selected file is not a QOR data file"},
  };
  // The file refused is named: the user chose the project file, the data
  // file beside it is what was read.
  for (const Caso& c : casi)
    for (int lingua : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c.nome << (lingua ? ", English" : ", Italian"));
      CartellaProgetto cp;
      CostruisciProgetto();
      WriteBytes(cp.Dati(), c.bytes);
      const int linguaPrima = Lingua;
      Lingua = lingua;
      const int esito = Carica(cp);
      Lingua = linguaPrima;
      EXPECT_EQ(esito, 0);
      ASSERT_EQ(cp.Testi().size(), 1u);
      EXPECT_EQ(cp.Testi()[0], std::string(lingua ? c.inglese : c.italiano) + "\n" + cp.Dati().string());
      EXPECT_EQ(Terreni.Count(), 2);
      EXPECT_EQ(OperazioniFase.size(), 5u);
    }
}

// A gigabyte file, made sparse: refused from its size or its header, at once
// and without reading it into memory.
TEST_F(FileDati, AHugeFileIsRefusedUnreadWithItsMessage) {
  const struct Caso {
    const char* nome;
    std::string inizio;
    const char* messaggio;
  } casi[] = {{"zeros", "", "Il file selezionato non è un file dati di QOR"},
              {"a good magic", std::string("MM VELMO QOR 16.0\0", 18), "File dati non valido!!"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    CartellaProgetto cp;
    CostruisciProgetto();
    FileSparso(cp.Dati(), kUnGiB, c.inizio);
    int esito = -1;
    const CostoLettura costo = Misura([&] { esito = Carica(cp); });
    EXPECT_EQ(esito, 0);
    EXPECT_EQ(cp.Testi(), std::vector<std::string>{c.messaggio + ("\n" + cp.Dati().string())});
    EXPECT_EQ(Terreni.Count(), 2);
    EXPECT_LT(costo.megabyteLetti, 1.0);
    EXPECT_LT(costo.megabyte, 100.0);
  }
}

TEST_F(FileDati, A217ByteFileWithAGoodMagicPassesTheFirstTests) {
  Bytes b = Prefisso(ProjectBytes(), 217);
  WriteBytes(cartella.Dati(), b);
  FileLetto letti;
  EXPECT_EQ(ProjectOpen(cartella.Dati().string(), letti), 1);
  EXPECT_EQ(Bytes(letti.Bytes().begin(), letti.Bytes().end()), b);
  EXPECT_TRUE(cartella.Testi().empty());
  // Its body does not hold the model: refused, model cleared.
  EXPECT_EQ(Carica(cartella), 0);
  EXPECT_EQ(cartella.Testi(), std::vector<std::string>{NonValido(cartella)});
  EXPECT_EQ(Terreni.Count(), 0);
  EXPECT_TRUE(Cordoli.empty());
}

// A project file whose job folder has gone opens nothing and says so; a job
// of the same name in the folder the program was started from is no
// stand-in for it, and stays as it was.
TEST_F(FileDati, AProjectFileWithoutItsJobFolderOpensNothing) {
  const Bytes altroLavoro = ProjectBytes();
  TempFolder avvio;
  fs::create_directory(avvio.Path() / "Job");
  WriteBytes(avvio.Path() / "Job" / "dati.dat", altroLavoro);
  StatusFile progetto;
  progetto.SetCartellaLavoro(cartella.Zuq());
  ASSERT_EQ(PointerFileWrite(progetto, cartella.Zuq()), 1);
  fs::remove_all(cartella.tmp.Path() / "Job");
  DatiGenerali.progetto = "aperto";
  const Bytes aperto = ProjectBytes();
  const fs::path cwd = fs::current_path();
  fs::current_path(avvio.Path());
  int bare = -1;
  const int esito = ProjectLoad(cartella.Zuq(), bare);
  fs::current_path(cwd);
  EXPECT_EQ(esito, 0);
  EXPECT_EQ(bare, 0);
  EXPECT_EQ(cartella.Testi(),
            std::vector<std::string>{"Cartella del lavoro non trovata: " + (cartella.tmp / "Job")});
  EXPECT_TRUE(ProjectBytes() == aperto) << "the model is unchanged";
  EXPECT_EQ(CartellaLavoro.GetCartellaLavoro(), cartella.tmp / "Job");
  EXPECT_TRUE(ReadBytes(avvio.Path() / "Job" / "dati.dat") == altroLavoro);
}

TEST_F(FileDati, TheDataFileIsLookedForBesideTheJobThenTheChosenFileItself) {
  fs::remove_all(cartella.tmp.Path() / "Job");
  const Bytes b = ProjectBytes();
  const fs::path nuda = cartella.tmp.Path() / "Job.zuq";
  WriteBytes(nuda, b);
  int bare = 0;
  ASSERT_EQ(ProjectLoad(nuda.string(), bare), 1);
  EXPECT_EQ(bare, 1);

  fs::remove(nuda);
  EXPECT_EQ(ProjectLoad(nuda.string(), bare), 0);
  EXPECT_EQ(cartella.Testi().back(), "File inesistente: " + nuda.string());
}

TEST_F(FileDati, CountsThatDoNotFitAreRefusedAndLeaveTheModelCleared) {
  struct Caso {
    const char* nome;
    std::function<void()> guasta;
  };
  const Caso casi[] = {
      {"33 capping beams", [] { Lavoro.nCordoli = 33; }},
      {"conditions beyond the file", [] { Lavoro.nCondizioni = 1 << 20; }},
      {"negative phase operations", [] { Lavoro.nOperazioniFase = -1; }},
      {"phase profiles beyond the file", [] { Lavoro.nFasi = 1 << 28; }},
      {"struts beyond the file", [] { Lavoro.nPuntoni = 5000; }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    CartellaProgetto cp;
    CostruisciProgetto();
    // The header is block 4, at 28 + 217 + 32.
    Bytes b = ProjectBytes();
    c.guasta();
    ZuWriter w;
    Lavoro.Write(w);
    std::copy(w.Bytes().begin(), w.Bytes().end(), b.begin() + 277);
    WriteBytes(cp.Dati(), b);
    EXPECT_EQ(Carica(cp), 0);
    EXPECT_EQ(cp.Testi(), std::vector<std::string>{NonValido(cp)});
    EXPECT_EQ(Terreni.Count(), 0);
    EXPECT_TRUE(OperazioniFase.empty());
    EXPECT_TRUE(Condizioni.empty());
  }
}

// Truncations and flipped bytes over the whole file: each variant loads or is
// refused cleanly, never read past its end.
TEST_F(FileDati, DamagedFilesLoadOrAreRefusedCleanly) {
  RisultatiDiProva ris;
  AggiungiRisultati(ris);
  Lavoro.risultati = 0;
  const std::size_t fineModello = ProjectBytes().size();
  Lavoro.risultati = 1;
  const Bytes buono = ProjectBytes();
  const std::size_t n = buono.size();

  // Cut inside the model: refused, model cleared. Cut inside the results:
  // the model loads and the results are dropped.
  for (std::size_t k = 1; k <= 150; ++k) {
    const std::size_t taglio = n * k / 151;
    SCOPED_TRACE(taglio);
    WriteBytes(cartella.Dati(), Prefisso(buono, taglio));
    CostruisciProgetto();
    const int esito = Carica(cartella);
    if (taglio < fineModello) {
      EXPECT_EQ(esito, 0);
      // The shortest are refused before reading, with the model untouched.
      EXPECT_EQ(Cordoli.empty(), taglio > 216);
    } else {
      EXPECT_EQ(esito, 1);
      EXPECT_EQ(Lavoro.risultati, 0);
      EXPECT_TRUE(PassiAnalisi.empty());
    }
  }
  int caricati = 0;
  for (std::size_t k = 0; k < 250; ++k) {
    Bytes b = buono;
    const std::size_t pos = (k * 7919 + 13) % n;
    SCOPED_TRACE(pos);
    b[pos] ^= std::uint8_t(k % 2 ? 0xFF : 0x80);
    b[(pos + 1) % n] ^= 0x40;
    WriteBytes(cartella.Dati(), b);
    CostruisciProgetto();
    const std::size_t prima = cartella.ui.Messages().size();
    const int esito = Carica(cartella);
    ASSERT_TRUE(esito == 0 || esito == 1);
    caricati += esito;
    if (esito == 0 && cartella.ui.Messages().back().text == NonValido(cartella)) {
      EXPECT_TRUE(Cordoli.empty());
      EXPECT_EQ(cartella.ui.Messages().size(), prima + 1);
    }
  }
  EXPECT_GT(caricati, 0);
}

TEST_F(FileDati, AFailedSaveKeepsThePreviousFileAndSaysSo) {
  ASSERT_EQ(ProjectSave(), 1);
  const Bytes prima = ReadBytes(cartella.Dati());
  Terreni[1].nome = "Cambiato";
  LavoroModificato = 1;
  std::string file = cartella.Dati().string();
  if (::geteuid() != 0) {
    fs::permissions(cartella.tmp.Path() / "Job", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(ProjectSave(), 0);
    fs::permissions(cartella.tmp.Path() / "Job", fs::perms::owner_all);
    EXPECT_EQ(ReadBytes(cartella.Dati()), prima);
  } else {
    // Root writes into a read-only folder: a job folder that is a file fails.
    WriteText(cartella.tmp.Path() / "Altro", "x");
    CartellaLavoro.SetCartellaLavoro(cartella.tmp / "Altro.zuq");
    file = cartella.tmp / "Altro/dati.dat";
    EXPECT_EQ(ProjectSave(), 0);
    EXPECT_EQ(ReadText(cartella.tmp.Path() / "Altro"), "x");
    EXPECT_EQ(ReadBytes(cartella.Dati()), prima);
  }
  ASSERT_EQ(cartella.Testi().size(), 1u);
  EXPECT_TRUE(cartella.Testi()[0].starts_with("Impossibile salvare il file " + file + "\n")) << cartella.Testi()[0];
  EXPECT_EQ(LavoroModificato, 1);
}

// A save into a job folder that has gone names the file and the system's
// reason, in the user's language; the project stays modified.
TEST_F(FileDati, AFailedSaveNamesTheFileAndTheReasonInBothLanguages) {
  const struct {
    int lingua;
    const char* inizio;
    const char* motivo;
  } casi[] = {{0, "Impossibile salvare il file ", ": File o cartella inesistente"},
              {1, "Cannot save the file ", ": No such file or directory"}};
  const int linguaPrima = Lingua;
  for (const auto& c : casi) {
    SCOPED_TRACE(c.lingua);
    CartellaProgetto altra;
    fs::remove_all(altra.tmp.Path() / "Job");
    Lingua = c.lingua;
    LavoroModificato = 1;
    EXPECT_EQ(ProjectSave(), 0);
    ASSERT_EQ(altra.Testi().size(), 1u);
    const std::string testo = altra.Testi()[0];
    EXPECT_TRUE(testo.starts_with(c.inizio + altra.Dati().string() + "\n")) << testo;
    EXPECT_TRUE(testo.ends_with(c.motivo)) << testo;
    EXPECT_EQ(LavoroModificato, 1);
    EXPECT_FALSE(fs::exists(altra.tmp.Path() / "Job"));
  }
  Lingua = linguaPrima;
}

TEST_F(FileDati, WithoutAJobFolderNothingIsWritten) {
  CartellaLavoro.SetCartellaLavoro("");
  LavoroModificato = 1;
  EXPECT_EQ(ProjectSave(), 0);
  EXPECT_EQ(cartella.Testi(),
            std::vector<std::string>{
                "Impossibile salvare il file dati.dat\nIl progetto non ha una cartella del lavoro."});
  EXPECT_EQ(LavoroModificato, 1);
}

}  // namespace test_Zu_files
