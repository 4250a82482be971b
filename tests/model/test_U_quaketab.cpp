/*
 * Checks the seismic site record of a job: its defaults and labels, its two byte orders, and
 * saving and importing it through the job folder. Write and Read use the file order, WriteImmagine
 * and ReadImmagine the memory order; both have the same size and differ in where the limit states
 * and the texts lie. SalvaParametriSito and ImportaParametriSito return 1 on success and 0 on
 * failure, and a failed import must leave the caller's record untouched. Records are compared
 * through their file bytes, which covers the stored fields at once.
 */
#include "model/U_quaketab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/model/ModelTestUtil.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace test_U_quaketab {

namespace fs = std::filesystem;

// The whole text shown when the file is absent. A damaged or unreadable file gets a different
// message, so the tests can tell the three cases apart.
const char* const kManca =
    "Non è presente il file con i dati sismici.\n"
    "Eseguire l'importazione dal menu ANALISI -> Importa Parametri Sismici.";

// Gives the record in memory order, as the counterpart of Scrivi, which gives it in file order.
Bytes Immagine(const cQuakeTaba& q) {
  ZuWriter w;
  q.WriteImmagine(w);
  return w.Take();
}

// A site with every field distinct from the defaults.
cQuakeTaba Sito() {
  cQuakeTaba q;
  q.VitaNominale = 100;
  q.ClasseUso = 3;
  q.TipoOpera = 2;
  q.VitaRiferimento = 200;
  q.PuntiReticolo = {11, 12, 13, 14};
  q.Latitudine = 45.464211;
  q.Longitudine = 9.191383;
  q.Punto = {1.5, -2.5};
  q.Comune = "Città di Castello";
  q.Regione = "Umbria";
  q.Provincia = "Perugia";
  // Each value tells its own place, so a swapped index shows: state 2, value 2 is 2 * 10 + 2 +
  // 0.25 = 22.25. Quarters are exact in binary, which lets the tests compare with EXPECT_EQ.
  for (int s = 0; s < cQuakeTaba::kNumeroStatiLimite; ++s)
    for (int v = 0; v < cQuakeTaba::kValoriStatoLimite; ++v) q.StatiLimite[s][v] = s * 10 + v + 0.25;
  return q;
}

TEST(QuakeTaba, AFreshRecordHasTheDefaultWorksAndNoPosition) {
  const cQuakeTaba q;
  EXPECT_EQ(q.VitaNominale, 50);
  EXPECT_EQ(q.VitaRiferimento, 50);
  EXPECT_EQ(q.ClasseUso, 1);
  EXPECT_EQ(q.TipoOpera, 1);
  EXPECT_EQ(q.PuntiReticolo, (std::array<std::int32_t, 4>{-1, -1, -1, -1}));
  EXPECT_EQ(q.IsPosizioneNulla(), 1);
  EXPECT_STREQ(TestoClasseUso(q.ClasseUso), "II - Normali affollamenti e industrie non pericolose");
  EXPECT_STREQ(TestoTipoOpera(q.TipoOpera), "Opera ordinaria");
  // A code outside the labels gives an empty string, not a null pointer or a read past the table;
  // this is tried on both sides of the range.
  EXPECT_STREQ(TestoClasseUso(4), "");
  EXPECT_STREQ(TestoTipoOpera(-1), "");
  // An English report's labels.
  EXPECT_STREQ(TestoClasseUso(q.ClasseUso, true), "II - Normal crowding and non-dangerous industries");
  EXPECT_STREQ(TestoTipoOpera(q.TipoOpera, true), "Ordinary work");
  EXPECT_STREQ(TestoClasseUso(4, true), "");
  EXPECT_STREQ(TestoTipoOpera(3, true), "");
}

// Both coordinates have to reach 0.001 for a position to count. The threshold itself is included,
// and one coordinate below it is enough to make the position null, as with longitude -3.7.
TEST(QuakeTaba, OnlyASiteNorthAndEastOfTheOriginHasAPosition) {
  struct Case {
    const char* name;
    double lat, lon;
    int nulla;
  } cases[] = {
      {"Milan", 45.46, 9.19, 0},
      {"southern hemisphere", -33.9, 18.4, 1},
      {"western hemisphere", 40.4, -3.7, 1},
      {"latitude just below the threshold", 0.0009, 10.0, 1},
      {"both at the threshold", 0.001, 0.001, 0},
  };
  for (const Case& c : cases) {
    cQuakeTaba q;
    q.Latitudine = c.lat;
    q.Longitudine = c.lon;
    EXPECT_EQ(q.IsPosizioneNulla(), c.nulla) << c.name;
  }
}

TEST(QuakeTaba, FileOrderPutsTheLimitStatesBeforeTheTexts) {
  const cQuakeTaba q = Sito();
  const Bytes file = Scrivi(q);
  const Bytes memoria = Immagine(q);
  ASSERT_EQ(file.size(), cQuakeTaba::kStoredSize);
  ASSERT_EQ(memoria.size(), cQuakeTaba::kStoredSize);
  // The first 64 bytes, with the integers and coordinates, are the same in both orders.
  for (const Bytes* b : {&file, &memoria}) {
    EXPECT_EQ(Int32A(*b, 4), 3);
    EXPECT_EQ(Int32A(*b, 28), 14);
    EXPECT_EQ(DoubleA(*b, 32), 45.464211);
    EXPECT_EQ(DoubleA(*b, 56), -2.5);
  }
  EXPECT_EQ(DoubleA(file, 64), 0.25);                     // first limit state, first value
  // A limit state takes 5 doubles, 40 bytes, so this value lies at 64 + 80 + 16 = 160. Four states
  // take 160 bytes, which puts the first text at 224.
  EXPECT_EQ(DoubleA(file, 64 + 2 * 40 + 2 * 8), 22.25);  // ag of the ultimate limit state
  // The text is stored with one byte per character: the accented letter is the single byte E0, so
  // the name takes 17 bytes and the rest of its 64-byte field must be zero.
  EXPECT_EQ(TestoA(file, 224, 64), "Citt\xe0 di Castello");
  EXPECT_EQ(TestoA(file, 288, 64), "Umbria");
  EXPECT_EQ(TestoA(file, 352, 64), "Perugia");
  EXPECT_TRUE(ZeriA(file, 224 + 17, 64 - 17));

  // In memory order the three texts come first, from byte 64, and the limit states start after
  // them at 64 + 3 * 64 = 256.
  EXPECT_EQ(TestoA(memoria, 64, 64), "Citt\xe0 di Castello");
  EXPECT_EQ(TestoA(memoria, 192, 64), "Perugia");
  EXPECT_EQ(DoubleA(memoria, 256), 0.25);
  EXPECT_EQ(DoubleA(memoria, 256 + 40 + 4 * 8), 14.25);  // Tc* of the service limit state
}

TEST(QuakeTaba, BothOrdersReadBackTheSameRecord) {
  const cQuakeTaba q = Sito();
  cQuakeTaba daFile, daMemoria;
  Bytes file = Scrivi(q), memoria = Immagine(q);
  ZuReader rf(file.data(), file.size()), rm(memoria.data(), memoria.size());
  ASSERT_TRUE(daFile.Read(rf));
  ASSERT_TRUE(daMemoria.ReadImmagine(rm));
  EXPECT_EQ(Scrivi(daFile), file);
  // The record read from the memory order is written in file order, so equal bytes show that both
  // readers filled the same fields.
  EXPECT_EQ(Scrivi(daMemoria), file);
  EXPECT_EQ(daFile.Comune, "Città di Castello");

  // The copy constructor and Assign are separate ways to copy, and a field left out of either
  // would show in the bytes.
  cQuakeTaba copia(q), assegnato;
  assegnato.Assign(q);
  EXPECT_EQ(Scrivi(copia), file);
  EXPECT_EQ(Scrivi(assegnato), file);
}

// A field of 64 bytes holds 63 characters and a closing zero, so 80 characters are cut to 63 and
// the record keeps its size.
TEST(QuakeTaba, ATextTooLongForItsFieldIsCutAndStillEnds) {
  cQuakeTaba q;
  q.Comune = std::string(80, 'c');
  const Bytes b = Scrivi(q);
  ASSERT_EQ(b.size(), cQuakeTaba::kStoredSize);
  EXPECT_EQ(TestoA(b, 224, 64), std::string(63, 'c'));
  EXPECT_EQ(b[224 + 63], 0);
}

TEST(QuakeTaba, SavedFileImportsBackWithoutAMessage) {
  CartellaPropria c;
  ASSERT_EQ(SalvaParametriSito(c.status, Sito()), 1);
  EXPECT_EQ(ReadBytes(c.File(kFileQuakeTab)), Scrivi(Sito()));
  cQuakeTaba letto;
  ASSERT_EQ(ImportaParametriSito(c.status, letto), 1);
  EXPECT_EQ(Scrivi(letto), Scrivi(Sito()));
  // A successful import is silent, unlike that of a profile, which announces the name it read.
  EXPECT_TRUE(c.ui.Messages().empty());
}

TEST(QuakeTaba, AMissingFileIsSaidSoAndChangesNothing) {
  CartellaPropria c;
  cQuakeTaba q = Sito();
  EXPECT_EQ(ImportaParametriSito(c.status, q), 0);
  ASSERT_EQ(c.ui.Messages().size(), 1u);
  EXPECT_EQ(c.ui.Messages()[0].text, kManca);
  EXPECT_EQ(c.ui.Messages()[0].flags, MB_OK);
  // The record was filled before the call, so this also proves that a failed import does not reset
  // it to the defaults.
  EXPECT_EQ(Scrivi(q), Scrivi(Sito()));
}

TEST(QuakeTaba, ADamagedFileIsRefusedAndLeavesTheRecordAsItWas) {
  const Bytes buono = Scrivi(Sito());
  // Overwrites one field in a copy of the good bytes. The length stays right, so the refusal has
  // to come from checking the value.
  auto conDouble = [&](std::size_t offset, double v) {
    Bytes b = buono;
    std::memcpy(b.data() + offset, &v, sizeof v);
    return b;
  };
  auto conInt = [&](std::size_t offset, std::int32_t v) {
    Bytes b = buono;
    std::memcpy(b.data() + offset, &v, sizeof v);
    return b;
  };
  // The length has to match exactly: one byte less or one more is refused, even when the bytes
  // before it are good.
  Bytes corto(buono.begin(), buono.end() - 1);
  Bytes lungo = buono;
  lungo.push_back(0);
  struct Case {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"one byte short", corto},
      {"one byte too many", lungo},
      {"latitude not a number", conDouble(32, std::nan(""))},
      {"infinite ag", conDouble(64 + 2 * 40 + 16, std::numeric_limits<double>::infinity())},
      {"use class beyond its labels", conInt(4, 4)},
      {"negative type of works", conInt(8, -1)},
  };
  for (const Case& k : cases) {
    CartellaPropria c;
    WriteBytes(c.File(kFileQuakeTab), k.bytes);
    cQuakeTaba q;
    q.Comune = "Prima";
    EXPECT_EQ(ImportaParametriSito(c.status, q), 0) << k.name;
    EXPECT_EQ(q.Comune, "Prima") << k.name;
    EXPECT_EQ(Scrivi(q).size(), cQuakeTaba::kStoredSize) << k.name;
    // The default is still there, so the refused value 4 of the use class did not slip into the
    // record before the check.
    EXPECT_EQ(q.ClasseUso, 1) << k.name;
    ASSERT_EQ(c.ui.Messages().size(), 1u) << k.name;
    EXPECT_NE(c.ui.Messages()[0].text.find("non è valido"), std::string::npos) << k.name;
  }
}

// A file that is there but cannot be read is no damaged file: the user is
// told which file and why, and the record stays as it was.
TEST(QuakeTaba, AFileThatCannotBeReadSaysWhyAndChangesNothing) {
  struct Caso {
    const char* nome;
    fs::perms modoFile;    // none: a folder in place of the file
    fs::perms modoLavoro;  // the job folder's
    const char* motivo;
  } casi[] = {
      {"unreadable file", fs::perms::none, fs::perms::owner_all, "Permesso negato"},
      {"a folder in its place", fs::perms::unknown, fs::perms::owner_all, "È una cartella"},
      {"job folder not searchable", fs::perms::owner_all, fs::perms::owner_read | fs::perms::owner_write,
       "Permesso negato"},
  };
  // Without this hold a run as root could ignore the modes set below, and the unreadable cases
  // would import.
  const FileModesHold modi;
  ASSERT_TRUE(modi.Hold());
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    CartellaPropria c;
    const fs::path file = c.File(kFileQuakeTab);
    // The value unknown marks the folder case, while none is a real mode: a file that nobody may
    // read.
    if (k.modoFile == fs::perms::unknown) {
      fs::create_directory(file);
    } else {
      WriteBytes(file, Scrivi(Sito()));
      fs::permissions(file, k.modoFile);
    }
    // The folder's mode is changed last, since without search permission the file inside could no
    // longer be created or given its own mode. That same lack makes the import fail although the
    // file itself is readable.
    fs::permissions(file.parent_path(), k.modoLavoro);
    cQuakeTaba q;
    q.Comune = "Prima";
    EXPECT_EQ(ImportaParametriSito(c.status, q), 0);
    // Search permission comes back before the assertions, as a failed ASSERT leaves the test at
    // once and the folder's contents would stay out of reach for removal.
    fs::permissions(file.parent_path(), fs::perms::owner_all);
    EXPECT_EQ(q.Comune, "Prima");
    ASSERT_EQ(c.ui.Messages().size(), 1u);
    EXPECT_EQ(c.ui.Messages()[0].text, "Impossibile leggere il file " + file.string() + ": " + k.motivo);
  }
}

TEST(QuakeTaba, AFailedSaveIsReported) {
  CartellaPropria c;
  StatusFile altrove;
  altrove.SetCartellaLavoro(c.tmp / "manca.zuq");  // no such folder
  std::string error;
  // The save must fail and give a reason through the optional last argument, and it must not
  // create the missing folder to get its way.
  EXPECT_EQ(SalvaParametriSito(altrove, Sito(), &error), 0);
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(c.tmp.Path() / "manca"));

  // The inner folder makes the obstacle non-empty, so a plain remove could not clear it. It has to
  // survive the failed save.
  fs::create_directories(c.File(kFileQuakeTab) / "dentro");  // a folder in the way of the file
  EXPECT_EQ(SalvaParametriSito(c.status, Sito()), 0);
  EXPECT_TRUE(fs::is_directory(c.File(kFileQuakeTab) / "dentro"));
}

// Another job put at the open job's folder path (a file manager, a sync
// client): its site file is not replaced by the open project's.
TEST(QuakeTaba, TheSiteIsNotSavedIntoAnotherJobPutAtTheJobsPath) {
  CartellaProgetto c;
  const LavoroDiProva lavoro;
  const fs::path job = c.tmp.Path() / "Job";
  LavoroDiProva::Apri(job.string());
  // The path stays the same but the folder behind it is now a different one, so comparing paths
  // would not notice the change. The save has to recognise the folder itself, refuse and tell the
  // user.
  fs::rename(job, c.tmp.Path() / "Spostato");
  fs::create_directory(job);
  WriteText(job / kFileQuakeTab, "il sito di un altro lavoro");
  EXPECT_EQ(SalvaParametriSito(CartellaLavoro, Sito()), 0);
  EXPECT_EQ(ReadText(job / kFileQuakeTab), "il sito di un altro lavoro");
  ASSERT_EQ(c.Testi().size(), 1u);
  EXPECT_NE(c.Testi()[0].find("non è più quella del lavoro aperto"), std::string::npos) << c.Testi()[0];
}

}  // namespace test_U_quaketab
