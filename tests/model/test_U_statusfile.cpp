/*
 * Runs StatusFile and the project file functions against real temporary folders, so that what they
 * leave on disk can be inspected. Most disk tests start from a Commessa, which knows its job
 * folder and two sub-folder names but has nothing on disk until Crea() or the test makes it.
 * Checking, emptying and copying then work on a CartellaAperta, the job folder already opened,
 * while CreateCartelle relies on the path stored in the status. The ProjectFile tests build exact
 * file images with FileProgetto, to compare with what PointerFileWrite leaves or to feed to
 * PointerFileRead.
 */
#include "model/U_statusfile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "foundation/CartellaAperta.h"
#include "foundation/Zu_stream.h"
#include "tests/fixture/TempFolder.h"

namespace test_U_statusfile {

namespace fs = std::filesystem;

// The order matters: GetPathCartella(0) is expected to be _relazione, and the messages of
// CopyLavoro are compared with _relazione before _immagini.
const std::vector<std::string> kDueCartelle = {kCartellaRelazione, kCartellaImmagini};

// A job folder "Job" inside a temporary folder, with the two working
// sub-folders in its list (not yet on disk).
struct Commessa {
  // Has to stay the first member: cartella is initialised from tmp, and members are initialised in
  // the order they are declared.
  TempFolder tmp;
  StatusFile status;
  fs::path cartella = tmp.Path() / "Job";

  Commessa() {
    status.SetCartelle(2, kDueCartelle, 1);
    // The job folder is the project path without its extension, so this names the same folder as
    // cartella, although nothing exists there yet.
    status.SetCartellaLavoro(tmp / "Job.zuq");
  }
  // The job folder has to be made first, because CreateCartelle does not make a missing one. With
  // -1 it makes both sub-folders of the list.
  void Crea() {
    fs::create_directory(cartella);
    status.CreateCartelle(-1);
  }
  // The job folder opened as the writers open it.
  CartellaAperta Aperta() const { return CartellaAperta(cartella.string()); }
  // CopyLavoro takes its target as a shared pointer and its source as a plain CartellaAperta,
  // hence the two ways of opening.
  std::shared_ptr<const CartellaAperta> Condivisa() const {
    return std::make_shared<const CartellaAperta>(cartella.string());
  }
};

// Lays out a 32-bit length, the path bytes without a terminator, and the 32-bit spare value. The
// length n is given apart from the path so that it can lie: n = 1000 with the 9 bytes of
// "/lavori/X" gives a 17-byte file that claims 1000 bytes of path.
std::vector<std::uint8_t> FileProgetto(std::int32_t n, const std::string& path, std::int32_t riservato) {
  ZuWriter w;
  w.WriteInt32(n);
  w.WriteBytes(path.data(), path.size());
  w.WriteInt32(riservato);
  return w.Take();
}

TEST(StatusFile, StartsWithTheFullListAndNarrowsToTheWorkingSubFolders) {
  StatusFile s;
  ASSERT_EQ(s.NumeroCartelle(), 8);
  EXPECT_EQ(s.GetNomeCartella(0), "_undofile");
  EXPECT_EQ(s.GetNomeCartella(4), "_relazione");
  EXPECT_EQ(s.GetNomeCartella(7), "_backup");
  EXPECT_EQ(s.GetCartellaLavoro(), "");
  EXPECT_EQ(s.GetRiservato(), 0);

  std::vector<std::string> nomi = {"_relazione", "_immagini", "_altro"};
  s.SetCartelle(2, nomi, 1);
  nomi[0] = "_cambiato";  // an owned copy does not follow the caller's list
  EXPECT_EQ(s.NumeroCartelle(), 2);
  EXPECT_EQ(s.GetNomeCartella(0), "_relazione");
  // Index 2 is within the caller's three names but outside the count of 2, so it yields an empty
  // name.
  EXPECT_EQ(s.GetNomeCartella(2), "");

  // Passing 0 makes the earlier change to "_cambiato" visible, so nomi must outlive this use of s.
  // The count of 5 becomes 3.
  s.SetCartelle(5, nomi, 0);  // a reference, the count cut to the list
  EXPECT_EQ(s.NumeroCartelle(), 3);
  EXPECT_EQ(s.GetNomeCartella(0), "_cambiato");

  s.FreeCartelle();
  EXPECT_EQ(s.NumeroCartelle(), 0);
  EXPECT_EQ(s.GetNomeCartella(0), "");
}

TEST(StatusFile, PathsOfTheJobFolderAndItsSubFolders) {
  StatusFile s;
  s.SetCartelle(2, kDueCartelle, 1);
  s.SetCartellaLavoro("/lavori/Muro1.zuq");
  EXPECT_EQ(s.GetCartellaLavoro(), "/lavori/Muro1");
  // GetPath ends in a slash, ready for a file name to be appended, while GetCartellaLavoro does
  // not.
  EXPECT_EQ(s.GetPath(""), "/lavori/Muro1/");
  EXPECT_EQ(s.GetPath("_immagini"), "/lavori/Muro1/_immagini/");
  // Index -1 stands for the job folder itself. An index equal to the count, 2 here, gives an empty
  // string and not a path.
  EXPECT_EQ(s.GetPathCartella(-1), "/lavori/Muro1/");
  EXPECT_EQ(s.GetPathCartella(0), "/lavori/Muro1/_relazione/");
  EXPECT_EQ(s.GetPathCartella(2), "");
}

TEST(StatusFile, JobFolderAndJobNameFromTheProjectPath) {
  const std::string lungo(150, 'a');
  std::string accentato;
  for (int i = 0; i < 60; ++i) accentato += "àb";  // 120 characters, 180 bytes
  // The limit of 100 applies to the job name, not to the folder, which keeps its full length. It
  // counts characters: 100 characters of the accented text are 50 pairs of 3 bytes, so 150 bytes
  // remain. A cut at 100 bytes would fall after 33 pairs and the first byte of an accented letter,
  // leaving broken UTF-8.
  struct Case {
    const char* name;
    std::string path, cartella, nome;
  } cases[] = {
      {"plain", "/lavori/Muro1.zuq", "/lavori/Muro1", "Muro1"},
      {"no extension", "/lavori/Muro1", "/lavori/Muro1", "Muro1"},
      {"dot in a folder only", "/la.vori/Muro1", "/la.vori/Muro1", "Muro1"},
      {"two dots", "/lavori/Muro.v2.zuq", "/lavori/Muro.v2", "Muro.v2"},
      {"no folder", "Muro1.zuq", "Muro1", "Muro1"},
      {"long name cut to 100", "/x/" + lungo + ".zuq", "/x/" + lungo, lungo.substr(0, 100)},
      {"long name without folder", lungo, lungo, lungo.substr(0, 100)},
      {"cut between characters", "/x/" + accentato, "/x/" + accentato, accentato.substr(0, 150)},
  };
  for (const Case& c : cases) {
    StatusFile s;
    s.SetCartellaLavoro(c.path);
    EXPECT_EQ(s.GetCartellaLavoro(), c.cartella) << c.name;
    EXPECT_EQ(s.GetNomeLavoro(), c.nome) << c.name;
  }
}

TEST(StatusFile, CheckCreatesTheMissingSubFoldersAndSaysWhetherAllWereThere) {
  Commessa j;
  fs::create_directories(j.cartella / "_relazione");
  // The result tells what was found, not what was left: _immagini was missing, so this call gives
  // 0 even though it creates it, and the same call right after gives 1.
  EXPECT_EQ(j.status.CheckCartelle(j.Aperta(), 1), 0);
  EXPECT_TRUE(fs::is_directory(j.cartella / "_immagini"));
  EXPECT_EQ(j.status.CheckCartelle(j.Aperta(), 1), 1);

  fs::remove(j.cartella / "_immagini");
  // With 0 as the second argument the check reports the missing sub-folder but does not create it.
  EXPECT_EQ(j.status.CheckCartelle(j.Aperta(), 0), 0);
  EXPECT_FALSE(fs::exists(j.cartella / "_immagini"));
}

TEST(StatusFile, SubFoldersAreCreatedOneLevelOnlyAndNeverWithoutAJobFolder) {
  Commessa j;
  j.status.CreateCartelle(-1);  // the job folder itself is missing
  EXPECT_FALSE(fs::exists(j.cartella));
  // Opening a missing folder still gives an object that can be passed on. The check then returns 0
  // and creates nothing, even though creation is asked for.
  EXPECT_EQ(j.status.CheckCartelle(j.Aperta(), 1), 0);
  EXPECT_FALSE(fs::exists(j.cartella));

  StatusFile vuoto;  // no job folder: "/_relazione" must not be made
  vuoto.SetCartelle(1, {"qor_non_creare"}, 1);
  vuoto.CreateCartelle(-1);
  EXPECT_FALSE(fs::exists("/qor_non_creare"));
}

TEST(StatusFile, EmptyingDeletesPlainFilesOfTheSubFoldersOnly) {
  Commessa j;
  j.Crea();
  const fs::path rel = j.cartella / "_relazione";
  WriteText(rel / "relazione.rtf", "r");
  WriteText(j.cartella / "_immagini" / "muro.jpg", "i");
  // Emptying neither removes nor enters a folder nested inside a sub-folder, so the file in it has
  // to survive.
  fs::create_directory(rel / "interna");
  WriteText(rel / "interna" / "tenuto.txt", "t");
  WriteText(j.cartella / "dati.dat", "d");

  EXPECT_EQ(j.status.EmptyCartelle(j.Aperta()), 1);
  EXPECT_FALSE(fs::exists(rel / "relazione.rtf"));
  EXPECT_FALSE(fs::exists(j.cartella / "_immagini" / "muro.jpg"));
  EXPECT_TRUE(fs::exists(rel / "interna" / "tenuto.txt"));
  EXPECT_TRUE(fs::exists(j.cartella / "dati.dat"));
}

TEST(StatusFile, EmptyingNeverReachesThroughLinksOrOddNames) {
  Commessa j;
  j.Crea();
  const fs::path fuori = j.tmp.Path() / "fuori";
  fs::create_directory(fuori);
  WriteText(fuori / "prezioso.txt", "p");
  WriteText(j.tmp.Path() / "accanto.txt", "a");
  // A linked file inside a sub-folder, and a sub-folder that is a link.
  fs::create_symlink(fuori / "prezioso.txt", j.cartella / "_relazione" / "link.txt");
  // The empty sub-folder is removed first because the link takes its place under the same name.
  fs::remove(j.cartella / "_immagini");
  fs::create_directory_symlink(fuori, j.cartella / "_immagini");

  j.status.EmptyCartelle(j.Aperta());
  EXPECT_TRUE(fs::exists(fuori / "prezioso.txt"));
  // is_symlink looks at the link itself, so this shows that the link was left in place, not merely
  // that its target survived.
  EXPECT_TRUE(fs::is_symlink(j.cartella / "_relazione" / "link.txt"));

  // Names that would step out of the job folder are not sub-folders.
  const std::vector<std::string> strani = {"..", ".", "", "../fuori", "/"};
  // Seen from the job folder, ".." would lead to accanto.txt and "../fuori" to prezioso.txt, so
  // following either name would delete a file that is checked below.
  j.status.SetCartelle(int(strani.size()), strani, 1);
  j.status.EmptyCartelle(j.Aperta());
  EXPECT_TRUE(fs::exists(j.tmp.Path() / "accanto.txt"));
  EXPECT_TRUE(fs::exists(fuori / "prezioso.txt"));
  // Folders such as ".." do exist on disk, yet they do not count as sub-folders that are present,
  // so the answer is 0.
  EXPECT_EQ(j.status.CheckCartelle(j.Aperta(), 1), 0);
}

// The data file stays out: the save that copies the job has just written
// the new one.
TEST(StatusFile, CopyingAJobCopiesItsFilesButTheDataFileAndSubFoldersOverwriting) {
  // Each Commessa has a temporary folder of its own, so the two jobs can both be called "Job"
  // without meeting.
  Commessa vecchio, nuovo;
  vecchio.Crea();
  nuovo.Crea();
  const fs::path v = vecchio.cartella, n = nuovo.cartella;
  WriteText(v / "dati.dat", "vecchi dati");
  WriteText(v / "QuakeTab.bin", "sito");
  WriteText(v / "_relazione" / "relazione.rtf", "rtf");
  fs::create_directory(v / "annidata");
  WriteText(v / "annidata" / "non.copiare", "x");
  // The target already holds its own data file with different text, so copying the old one over it
  // would show up in the comparison below.
  WriteText(n / "dati.dat", "dati salvati");
  // What a killed save left behind is no part of the job.
  WriteText(v / "dati.dat.tmpAbC123", "nuovi da");
  WriteText(v / "_relazione" / "relazione.rtf.tmpq9Zx0A", "rt");

  // A folder of the user's own is not copied, and is named.
  EXPECT_EQ(nuovo.status.CopyLavoro(vecchio.Aperta(), nuovo.Condivisa()),
            std::vector<std::string>{"Cartella non copiata: " + (v / "annidata").string()});
  EXPECT_FALSE(fs::exists(n / "dati.dat.tmpAbC123"));
  EXPECT_FALSE(fs::exists(n / "_relazione" / "relazione.rtf.tmpq9Zx0A"));
  EXPECT_EQ(ReadText(n / "dati.dat"), "dati salvati");
  EXPECT_EQ(ReadText(n / "QuakeTab.bin"), "sito");
  EXPECT_EQ(ReadText(n / "_relazione" / "relazione.rtf"), "rtf");
  EXPECT_FALSE(fs::exists(n / "annidata"));
  EXPECT_TRUE(fs::is_empty(n / "_immagini"));
}

// The disk fills up while a job is copied: a file that does not fit is not
// copied, and one it would have replaced stays whole; no part of a file is
// left.
TEST(StatusFile, ACopyThatDoesNotFitLeavesNoPartOfAFile) {
  Commessa vecchio, nuovo;
  vecchio.Crea();
  nuovo.Crea();
  const fs::path v = vecchio.cartella, n = nuovo.cartella;
  // The sizes lie on either side of the limit of 8000 set below: files of 3000 bytes fit, files of
  // 20000 do not.
  const std::string grande(20000, 'g'), piccolo(3000, 'p');
  WriteText(v / "QuakeTab.bin", piccolo);
  WriteText(v / "profilo.bin", grande);
  WriteText(v / "_relazione" / "grande.rtf", grande);
  WriteText(v / "_relazione" / "piccola.rtf", piccolo);
  WriteText(n / "profilo.bin", "il profilo di prima");
  std::vector<std::string> nonCopiati;
  {
    // The block confines the limit to the copy, so the checks after it run without one.
    const FileSizeLimit discoPieno(8000);
    nonCopiati = nuovo.status.CopyLavoro(vecchio.Aperta(), nuovo.Condivisa());
  }
  // What did not fit is named, each with why.
  ASSERT_EQ(nonCopiati.size(), 2u);
  // Sorting makes the comparison independent of the copying order. "_relazione" comes before
  // "profilo.bin" because the underscore sorts before lower-case letters. Only the start of each
  // message is compared, as the reason follows it.
  std::sort(nonCopiati.begin(), nonCopiati.end());
  EXPECT_TRUE(nonCopiati[0].starts_with("Impossibile scrivere il file " + (n / "_relazione" / "grande.rtf").string()))
      << nonCopiati[0];
  EXPECT_TRUE(nonCopiati[1].starts_with("Impossibile scrivere il file " + (n / "profilo.bin").string()))
      << nonCopiati[1];
  EXPECT_EQ(ReadText(n / "QuakeTab.bin"), piccolo);
  // The earlier content can survive only if the new file is not written straight over it.
  EXPECT_EQ(ReadText(n / "profilo.bin"), "il profilo di prima");
  EXPECT_FALSE(fs::exists(n / "_relazione" / "grande.rtf"));
  EXPECT_EQ(ReadText(n / "_relazione" / "piccola.rtf"), piccolo);
  // Comparing the complete list of names catches a leftover file whatever it is called, in the job
  // folder or in a sub-folder.
  std::vector<std::string> nomi;
  for (const auto& [nome, byte] : FolderContents(n)) nomi.push_back(nome);
  EXPECT_EQ(nomi, (std::vector<std::string>{"QuakeTab.bin", "_immagini", "_relazione", "_relazione/piccola.rtf",
                                            "profilo.bin"}))
      << "a temporary file is left";
}

TEST(StatusFile, CopyingNeverWritesThroughOrCopiesLinks) {
  Commessa vecchio, nuovo;
  vecchio.Crea();
  nuovo.Crea();
  const fs::path v = vecchio.cartella, n = nuovo.cartella;
  const fs::path fuori = nuovo.tmp.Path() / "fuori.txt";
  WriteText(fuori, "intatto");
  WriteText(v / "dati.dat", "dati");
  WriteText(v / "_relazione" / "r.rtf", "rtf");
  // The data file is left out of the copy, so this link is neither written through nor reported.
  fs::create_symlink(fuori, n / "dati.dat");                // target planted as a link
  fs::create_symlink(fuori, v / "_immagini" / "link.jpg");  // linked source entry
  fs::remove(n / "_relazione");
  // If the copy followed this link, r.rtf would land directly in the temporary folder, which is
  // where it is looked for below.
  fs::create_directory_symlink(nuovo.tmp.Path(), n / "_relazione");  // linked target sub-folder

  const std::vector<std::string> nonCopiati = nuovo.status.CopyLavoro(vecchio.Aperta(), nuovo.Condivisa());
  EXPECT_EQ(nonCopiati, (std::vector<std::string>{"Cartella non copiata: " + (v / "_relazione").string() + " -> " +
                                                      (n / "_relazione").string(),
                                                  "Non copiato, è un collegamento: " +
                                                      (v / "_immagini" / "link.jpg").string()}))
      << "the linked sub-folder and the linked entry are named; the planted data file is the save's own";
  EXPECT_EQ(ReadText(fuori), "intatto");
  EXPECT_FALSE(fs::exists(nuovo.tmp.Path() / "r.rtf"));
  EXPECT_FALSE(fs::exists(n / "_immagini" / "link.jpg"));

  WriteText(v / "solo.txt", "s");
  CopiaFile(v.string(), v.string());  // onto itself: nothing happens
  EXPECT_EQ(ReadText(v / "solo.txt"), "s");
}

// The new job folder opened, then moved by another program and another
// job put at its path: its sub-folders are checked, made, emptied and
// filled where the folder opened now is, and the job at its path is left
// alone.
TEST(StatusFile, AJobFolderMovedAfterItWasOpenedIsWorkedOnWhereItNowIs) {
  Commessa vecchio, nuovo;
  vecchio.Crea();
  const fs::path v = vecchio.cartella, n = nuovo.cartella;
  WriteText(v / "QuakeTab.bin", "sito");
  WriteText(v / "_relazione" / "relazione.rtf", "rtf");
  fs::create_directories(n / "_immagini");
  WriteText(n / "_immagini" / "vecchio.jpg", "da svuotare");
  // The folder has to be opened before the rename. From here on the opened object leads to the
  // folder itself, while the path stored in nuovo.status leads to the other job.
  const std::shared_ptr<const CartellaAperta> aperta = nuovo.Condivisa();
  const fs::path ora = nuovo.tmp.Path() / "Spostato";
  fs::rename(n, ora);
  // The job put at the old path has both sub-folders, so a check that went by path would return 1
  // where 0 is expected.
  fs::create_directories(n / "_relazione");
  fs::create_directories(n / "_immagini");
  WriteText(n / "_immagini" / "suo.jpg", "di un altro lavoro");
  const auto altroPrima = FolderContents(n);

  // Besides answering 0, this call is asked to create what is missing, so _relazione is made in
  // the moved folder before the copy fills it.
  EXPECT_EQ(nuovo.status.CheckCartelle(*aperta, 1), 0) << "the folder opened has no _relazione";
  EXPECT_EQ(nuovo.status.EmptyCartelle(*aperta), 1);
  EXPECT_EQ(nuovo.status.CopyLavoro(vecchio.Aperta(), aperta), std::vector<std::string>{});
  EXPECT_EQ(FolderContents(n), altroPrima) << "the job put at the path was touched";
  EXPECT_FALSE(fs::exists(ora / "_immagini" / "vecchio.jpg"));
  EXPECT_EQ(ReadText(ora / "QuakeTab.bin"), "sito");
  EXPECT_EQ(ReadText(ora / "_relazione" / "relazione.rtf"), "rtf");
}

TEST(ProjectFile, RoundTripKeepsTheLayoutAndTheSpareValue) {
  TempFolder tmp;
  StatusFile s;
  const std::string zuq = tmp / "Muro1.zuq";
  // The file stores the job folder, so the folder has to be set before writing. A fresh StatusFile
  // supplies the spare value 0.
  s.SetCartellaLavoro(zuq);
  ASSERT_EQ(PointerFileWrite(s, zuq), 1);
  const std::string cartella = s.GetCartellaLavoro();
  EXPECT_EQ(ReadBytes(zuq), FileProgetto(std::int32_t(cartella.size()), cartella, 0));

  // A spare value other than the default 0 shows that reading takes it from the file and writing
  // puts it back unchanged.
  WriteBytes(zuq, FileProgetto(std::int32_t(cartella.size()), cartella, 77));
  StatusFile letto;
  ASSERT_EQ(PointerFileRead(letto, zuq), 1);
  EXPECT_EQ(letto.GetRiservato(), 77);
  ASSERT_EQ(PointerFileWrite(letto, zuq), 1);
  EXPECT_EQ(ReadBytes(zuq), FileProgetto(std::int32_t(cartella.size()), cartella, 77));
}

TEST(ProjectFile, TheJobFolderFollowsTheFileNotWhatItHolds) {
  TempFolder tmp;
  const std::string zuq = tmp / "Job.zuq";
  // The length 10 matches the ten bytes of the stored path, so the file is well formed and
  // accepted. Its path is still ignored in favour of the place where the file lies.
  WriteBytes(zuq, FileProgetto(10, "E:\\Other\\X", 3));  // an old Windows project file
  StatusFile s;
  s.SetCartellaLavoro("/prima/Progetto.zuq");
  EXPECT_EQ(PointerFileRead(s, zuq), 1);
  EXPECT_EQ(s.GetCartellaLavoro(), tmp / "Job");
  EXPECT_EQ(s.GetRiservato(), 3);
}

TEST(ProjectFile, AMalformedOrMissingFileIsRefusedButStillGivesTheJobFolder) {
  const std::string path = "/lavori/X";
  // This image is consistent, with 5000 bytes announced and present, so it can be refused only for
  // its length.
  std::vector<std::uint8_t> lungo = FileProgetto(5000, std::string(5000, 'x'), 1);
  std::vector<std::uint8_t> coda = FileProgetto(9, path, 1);
  coda.push_back(0);
  std::vector<std::uint8_t> senzaRiservato = FileProgetto(9, path, 1);
  // Removes two of the last four bytes, so the spare value ends halfway.
  senzaRiservato.erase(senzaRiservato.end() - 2, senzaRiservato.end());
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"length cut short", {9, 0}},
      {"negative length", FileProgetto(-1, "", 1)},
      {"length past the end", FileProgetto(1000, path, 1)},
      {"length beyond any path", lungo},
      {"huge length", FileProgetto(0x7fffffff, path, 1)},
      {"spare value cut short", senzaRiservato},
      {"bytes after the spare value", coda},
  };
  for (const Case& c : cases) {
    TempFolder tmp;
    const std::string zuq = tmp / "Rotto.zuq";
    WriteBytes(zuq, c.bytes);
    StatusFile s;
    EXPECT_EQ(PointerFileRead(s, zuq), 0) << c.name;
    // The job folder comes from the path of the file and is set even when the content is refused.
    // The spare value stays at 0, with no partial result taken over.
    EXPECT_EQ(s.GetCartellaLavoro(), tmp / "Rotto") << c.name;
    EXPECT_EQ(s.GetRiservato(), 0) << c.name;
  }
  TempFolder tmp;
  StatusFile s;
  EXPECT_EQ(PointerFileRead(s, tmp / "Assente.zuq"), 0);
  EXPECT_EQ(s.GetCartellaLavoro(), tmp / "Assente");
}

TEST(ProjectFile, AFailedWriteIsReportedAndLeavesWhatWasThere) {
  TempFolder tmp;
  StatusFile s;
  s.SetCartellaLavoro(tmp / "Job.zuq");
  std::string error;
  // The folder "manca" does not exist, so the file cannot be created. The error text is optional:
  // the call further down leaves it out.
  EXPECT_EQ(PointerFileWrite(s, tmp / "manca/Job.zuq", &error), 0);
  EXPECT_FALSE(error.empty());

  // A folder in the way cannot be replaced: reported, and left as it was.
  const fs::path inMezzo = tmp.Path() / "Job.zuq";
  fs::create_directories(inMezzo / "dentro");
  EXPECT_EQ(PointerFileWrite(s, inMezzo.string()), 0);
  EXPECT_TRUE(fs::is_directory(inMezzo / "dentro"));
}

}  // namespace test_U_statusfile
