#include "foundation/Zu_stream.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/Zu_cp1252.h"
#include "foundation/Zu_file.h"
#include "foundation/Zu_lingua.h"
#include "tests/common/LetturaEnorme.h"
#include "tests/fixture/TempFolder.h"
#include "tests/fixture/TuboSorvegliato.h"

namespace test_Zu_stream {

TEST(Cp1252, DecodesTheTypographicRangeAndRoundTripsEveryByte) {
  EXPECT_EQ(Cp1252ToUtf8("\x80\x93\x94\xE0"), "€“”à");
  std::string all;
  for (int b = 1; b < 256; ++b) all += char(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, EncodesWhatItCanAndMarksTheRest) {
  struct Case { const char* name; std::string utf8; std::string bytes; };
  const Case cases[] = {
      {"ascii", "abc", "abc"},
      {"accents", "città perché", "citt\xE0 perch\xE9"},
      {"euro", "10 €", "10 \x80"},
      {"greek is not in the table", "φ", "?"},
      {"cjk", "水", "?"},
      {"stray continuation byte", "a\x80z", "a?z"},
      {"truncated sequence", "a\xC3", "a?"},
      {"overlong slash", "\xC0\xAF", "?"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.name;
}

TEST(ZuStream, WritesLittleEndianFieldsAndReadsThemBack) {
  ZuWriter w;
  w.WriteInt32(-2);
  w.WriteDouble(1.5);
  w.WriteFloat(0.25f);
  w.WriteText("Però", 8);
  w.WriteZeros(3);
  ASSERT_EQ(w.Size(), 4u + 8 + 4 + 8 + 3);
  EXPECT_EQ(w.Bytes()[0], 0xFE);
  EXPECT_EQ(w.Bytes()[3], 0xFF);
  EXPECT_EQ(w.Bytes()[16 + 3], 0xF2);  // ò in Windows-1252
  EXPECT_EQ(w.Bytes()[16 + 4], 0);

  ZuReader r(w.Bytes());
  std::string text;
  EXPECT_EQ(r.Int32(), -2);
  EXPECT_EQ(r.Double(), 1.5);
  EXPECT_EQ(r.Float(), 0.25f);
  EXPECT_TRUE(r.ReadText(text, 8));
  EXPECT_EQ(text, "Però");
  EXPECT_TRUE(r.Skip(3));
  EXPECT_TRUE(r.Ok());
  EXPECT_EQ(r.Left(), 0u);
}

TEST(ZuStream, TextLongerThanItsFieldIsCutAndKeepsItsNul) {
  ZuWriter w;
  w.WriteText("perché sì", 7);
  ASSERT_EQ(w.Size(), 7u);
  EXPECT_EQ(w.Bytes()[6], 0);
  ZuReader r(w.Bytes());
  std::string text;
  r.ReadText(text, 7);
  EXPECT_EQ(text, "perché");
}

TEST(ZuStream, AFieldWithoutNulEndsAtTheFieldEnd) {
  const char field[] = "ABCD";
  ZuReader r(field, 4);
  std::string text;
  EXPECT_TRUE(r.ReadText(text, 4));
  EXPECT_EQ(text, "ABCD");
}

TEST(ZuStream, AReadPastTheEndFailsZeroesAndStaysFailed) {
  const std::uint8_t bytes[6] = {1, 0, 0, 0, 9, 9};
  ZuReader r(bytes, sizeof bytes);
  EXPECT_EQ(r.Int32(), 1);
  double d = 7.0;
  EXPECT_FALSE(r.ReadDouble(d));
  EXPECT_EQ(d, 0.0);
  EXPECT_FALSE(r.Ok());
  EXPECT_EQ(r.Left(), 0u);
  std::uint8_t b = 5;
  EXPECT_FALSE(r.ReadUInt8(b));  // two bytes remain, but the reader has failed
  EXPECT_EQ(b, 0);
}

TEST(ZuStream, CountsAreBoundedByLimitAndBytesLeft) {
  struct Case { const char* name; std::int32_t count; std::int32_t max; std::size_t itemsStored; bool ok; };
  const Case cases[] = {
      {"zero", 0, 10, 0, true},
      {"fits exactly", 3, 10, 3, true},
      {"negative", -1, 10, 3, false},
      {"over the limit", 11, 10, 11, false},
      {"more than the bytes left", 4, 10, 3, false},
      {"huge", INT32_MAX, INT32_MAX, 3, false},
  };
  for (const Case& c : cases) {
    ZuWriter w;
    w.WriteInt32(c.count);
    w.WriteZeros(c.itemsStored * 16);
    ZuReader r(w.Bytes());
    std::int32_t n = -5;
    EXPECT_EQ(r.ReadCount(n, 16, c.max), c.ok) << c.name;
    EXPECT_EQ(r.Ok(), c.ok) << c.name;
    EXPECT_EQ(n, c.ok ? c.count : 0) << c.name;
  }
}

TEST(ZuFile, SavesAtomicallyAndKeepsTheOldFileOnFailure) {
  const std::string dir = ::testing::TempDir();
  const std::string path = dir + "/zu_file_test.bin";
  const std::vector<std::uint8_t> first = {1, 2, 3};
  const std::vector<std::uint8_t> second = {4, 5};
  std::string error;
  ASSERT_TRUE(SaveFileAtomic(path, first, &error)) << error;
  ASSERT_TRUE(SaveFileAtomic(path, second, &error)) << error;
  std::vector<std::uint8_t> back;
  ASSERT_TRUE(LoadFile(path, back, &error)) << error;
  EXPECT_EQ(back, second);

  EXPECT_FALSE(SaveFileAtomic(dir + "/no/such/folder/x.bin", first, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(LoadFile(dir + "/no/such/file", back, &error));
  EXPECT_TRUE(back.empty());
  std::remove(path.c_str());
}

// The temporary file must fit wherever the target fits: a long name (a
// project named in full, in accented letters) is saved like a short one, and
// what does not fit leaves nothing behind.
TEST(ZuFile, ALongNameThatFitsIsSavedAndNothingElseIsLeft) {
  std::string modello = ::testing::TempDir() + "/zu_file_lunghiXXXXXX";
  ASSERT_NE(::mkdtemp(modello.data()), nullptr);
  const std::filesystem::path dir = modello;
  std::string accenti;
  for (int i = 0; i < 127; ++i) accenti += "à";
  struct Caso {
    const char* nome;
    std::string file;
    bool salvato;
  } casi[] = {{"245 bytes", std::string(241, 'a') + ".zuq", true},
              {"250 bytes", std::string(246, 'b') + ".zuq", true},
              {"255 bytes, the longest name", std::string(251, 'c') + ".zuq", true},
              {"127 accented letters, 254 bytes", accenti, true},
              {"256 bytes: too long", std::string(252, 'd') + ".zuq", false}};
  const std::vector<std::uint8_t> bytes = {7, 8, 9};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const std::string path = (dir / c.file).string();
    std::string error;
    EXPECT_EQ(SaveFileAtomic(path, bytes, &error), c.salvato) << error;
    std::vector<std::uint8_t> back;
    EXPECT_EQ(LoadFile(path, back), c.salvato);
    EXPECT_EQ(back, c.salvato ? bytes : std::vector<std::uint8_t>{});
    std::vector<std::string> presenti;
    for (const auto& e : std::filesystem::directory_iterator(dir)) presenti.push_back(e.path().filename().string());
    EXPECT_EQ(presenti, c.salvato ? std::vector<std::string>{c.file} : std::vector<std::string>{});
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }
  std::filesystem::remove_all(dir);
}

// The names in folder `dir`, sorted.
std::vector<std::string> Nomi(const std::filesystem::path& dir) {
  std::vector<std::string> nomi;
  for (const auto& e : std::filesystem::directory_iterator(dir)) nomi.push_back(e.path().filename().string());
  std::sort(nomi.begin(), nomi.end());
  return nomi;
}

std::filesystem::perms Permessi(const std::string& path) {
  return std::filesystem::status(path).permissions() & std::filesystem::perms::mask;
}

// A data file kept elsewhere through a link goes on receiving the saves:
// the link stays a link, absolute or relative, and its target is replaced.
TEST(ZuFile, ASaveThroughALinkReplacesItsTarget) {
  namespace fs = std::filesystem;
  TempFolder c;
  fs::create_directories(c.Path() / "archivio");
  fs::create_directories(c.Path() / "lavoro");
  const std::string target = c / "archivio/dati.dat";
  ASSERT_TRUE(SaveFileAtomic(target, std::vector<std::uint8_t>{1}));
  struct Caso {
    const char* nome;
    fs::path link, a;
  } casi[] = {{"absolute", c.Path() / "lavoro/assoluto.dat", target},
              {"relative", c.Path() / "lavoro/relativo.dat", "../archivio/dati.dat"},
              {"a link to a link", c.Path() / "lavoro/doppio.dat", "relativo.dat"}};
  std::uint8_t k = 2;
  for (const Caso& cs : casi) {
    SCOPED_TRACE(cs.nome);
    fs::create_symlink(cs.a, cs.link);
    std::string error;
    ASSERT_TRUE(SaveFileAtomic(cs.link.string(), std::vector<std::uint8_t>{k}, &error)) << error;
    EXPECT_TRUE(fs::is_symlink(cs.link));
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(LoadFile(target, back));
    EXPECT_EQ(back, std::vector<std::uint8_t>{k});
    ++k;
  }
  EXPECT_EQ(Nomi(c.Path()), (std::vector<std::string>{"archivio", "lavoro"}));
}

// A saved file keeps the permissions it had; a new one gets the usual mode.
// A file its user may not write is left as it is (root, who writes
// anything, leaves its overrides of file modes meanwhile).
TEST(ZuFile, ASaveKeepsTheFilesModeAndLeavesAReadOnlyFileAlone) {
  namespace fs = std::filesystem;
  TempFolder c;
  const std::vector<std::uint8_t> vecchi = {1}, nuovi = {2, 3};
  const FileModesHold modi;
  ASSERT_TRUE(modi.Hold());
  for (fs::perms modo : {fs::perms(0600), fs::perms(0640), fs::perms(0664), fs::perms(0444)}) {
    SCOPED_TRACE(int(modo));
    const std::string path = c / "dati.dat";
    ASSERT_TRUE(SaveFileAtomic(path, vecchi));
    fs::permissions(path, modo);
    std::string error;
    const bool scrivibile = (modo & fs::perms::owner_write) != fs::perms::none;
    EXPECT_EQ(SaveFileAtomic(path, nuovi, &error), scrivibile) << error;
    if (!scrivibile) {
      EXPECT_EQ(error, "Impossibile scrivere il file " + path + ": Permesso negato");
    }
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(LoadFile(path, back));
    EXPECT_EQ(back, scrivibile ? nuovi : vecchi);
    EXPECT_EQ(Permessi(path), modo);
    EXPECT_EQ(Nomi(c.Path()), std::vector<std::string>{"dati.dat"});
    fs::permissions(path, fs::perms(0644));
    fs::remove(path);
  }
  const mode_t maschera = ::umask(022);
  ASSERT_TRUE(SaveFileAtomic(c / "nuovo.dat", vecchi));
  ::umask(maschera);
  EXPECT_EQ(Permessi(c / "nuovo.dat"), fs::perms(0644));
}

// A saved file keeps its group where its owner may give it that group: in a
// shared folder without setgid, a colleague's save must not take the job
// from the group that shares it. The mode is the one it had.
TEST(ZuFile, ASaveKeepsTheFilesGroup) {
  namespace fs = std::filesystem;
  TempFolder c;
  const std::string path = c / "dati.dat";
  ASSERT_TRUE(SaveFileAtomic(path, std::vector<std::uint8_t>{1}));
  // A group other than the user's own that the user may give a file: any,
  // for root; otherwise one of the user's other groups.
  std::optional<gid_t> gruppo;
  if (::geteuid() == 0) {
    gruppo = ::getegid() + 4242;
  } else {
    std::vector<gid_t> gruppi(std::size_t(std::max(0, ::getgroups(0, nullptr))));
    gruppi.resize(std::size_t(std::max(0, ::getgroups(int(gruppi.size()), gruppi.data()))));
    for (gid_t g : gruppi)
      if (g != ::getegid()) gruppo = g;
  }
  if (!gruppo) GTEST_SKIP() << "the user has no other group";
  ASSERT_EQ(::chown(path.c_str(), uid_t(-1), *gruppo), 0) << std::strerror(errno);
  fs::permissions(path, fs::perms(0660));
  std::string error;
  ASSERT_TRUE(SaveFileAtomic(path, std::vector<std::uint8_t>{2}, &error)) << error;
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_gid, *gruppo);
  EXPECT_EQ(Permessi(path), fs::perms(0660));
}

// A save killed mid-way leaves its temporary file: the next save of the same
// file removes it, but never one a save in progress holds, nor anything else.
TEST(ZuFile, TheNextSaveRemovesTheTemporaryFilesOfAKilledSave) {
  TempFolder c;
  const std::vector<std::uint8_t> bytes = {5, 6};
  const std::vector<std::string> altri = {"altro.dat.tmpAbC123", "dati.dat.tmp", "dati.dat.tmpAbC12",
                                          "dati.dat.tmpAbC1234", "dati.dat.tmpAbC-12", "dati.dat"};
  for (const std::string& nome : altri) WriteBytes(c / nome, bytes);
  WriteBytes(c / "dati.dat.tmpq9Zx0A", bytes);
  WriteBytes(c / "dati.dat.tmp000000", bytes);
  // A save in progress (here or in another copy of the program) holds its
  // temporary file locked.
  WriteBytes(c / "dati.dat.tmpInCors", bytes);
  const int fd = ::open((c / "dati.dat.tmpInCors").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  std::string error;
  ASSERT_TRUE(SaveFileAtomic(c / "dati.dat", std::vector<std::uint8_t>{9}, &error)) << error;
  ::close(fd);
  std::vector<std::string> attesi = altri;
  attesi.push_back("dati.dat.tmpInCors");
  std::sort(attesi.begin(), attesi.end());
  EXPECT_EQ(Nomi(c.Path()), attesi);
}

TEST(ZuFile, TemporaryFileNames) {
  struct Caso {
    const char* nome;
    bool temporaneo;
  } casi[] = {{"dati.dat.tmpAbC123", true}, {"Paratia.zuq.tmp000000", true}, {".tmpabcdef", false},
              {"dati.dat.tmpAbC12", false}, {"dati.dat.tmpAbC1234", false}, {"dati.dat.tmpAb_123", false},
              {"dati.dat", false},          {"relazione.tmp.rtf", false}};
  for (const Caso& c : casi) EXPECT_EQ(IsFileTemporaneo(c.nome), c.temporaneo) << c.nome;
}

TEST(ZuFile, AFileOverTheBoundIsRefusedUnread) {
  const std::string dir = ::testing::TempDir();
  const std::string path = dir + "/zu_file_bound.bin";
  struct Caso {
    std::uintmax_t dimensione, limite;
    bool letto;
  } casi[] = {{0, 0, true}, {100, 100, true}, {101, 100, false}, {kUnGiB, 1 << 20, false}};
  for (const Caso& c : casi) {
    FileSparso(path, c.dimensione);
    std::vector<std::uint8_t> bytes{1};
    std::string error;
    bool ok = false;
    const CostoLettura costo = Misura([&] { ok = LoadFile(path, bytes, &error, c.limite); });
    EXPECT_EQ(ok, c.letto) << c.dimensione;
    EXPECT_EQ(bytes.size(), c.letto ? c.dimensione : 0) << c.dimensione;
    EXPECT_EQ(error, c.letto ? "" : "Impossibile leggere il file " + path + ": File troppo grande");
    EXPECT_LT(costo.megabyteLetti, 1.0);
    EXPECT_LT(costo.megabyte, 10.0);
  }
  std::remove(path.c_str());
}

// The load's reader into unzeroed room gives what LoadFile gives: the same
// bytes, refusals and messages, also for a file whose size says less than it
// holds (a /proc file says 0), whose room grows as it is read.
TEST(ZuFile, TheUnzeroedReaderReadsAsLoadFile) {
  const std::string dir = ::testing::TempDir();
  const std::string path = dir + "/zu_file_letto.bin";
  const auto confronta = [](const std::string& file, std::size_t limite) {
    SCOPED_TRACE(file + " bounded at " + std::to_string(limite));
    std::vector<std::uint8_t> attesi;
    std::string erroreAtteso;
    const bool okAtteso = LoadFile(file, attesi, &erroreAtteso, limite);
    FileLetto letto;
    std::string errore;
    EXPECT_EQ(letto.Leggi(file, &errore, limite), okAtteso);
    EXPECT_EQ(errore, erroreAtteso);
    EXPECT_EQ(std::vector<std::uint8_t>(letto.Bytes().begin(), letto.Bytes().end()), attesi);
    return attesi.size();
  };
  for (const std::size_t n : {0, 1, 65535, 65536, 65537, 200001}) {
    std::vector<std::uint8_t> scritti(n);
    for (std::size_t i = 0; i < n; ++i) scritti[i] = std::uint8_t(i * 131 + i / 256);
    ASSERT_TRUE(SaveFileAtomic(path, scritti));
    EXPECT_EQ(confronta(path, SIZE_MAX), n);
    if (n > 0) {
      EXPECT_EQ(confronta(path, n - 1), 0u) << "over the bound";
    }
  }
  EXPECT_EQ(confronta(dir + "/no/such/file", SIZE_MAX), 0u);
  // The room of one byte that a size of 0 gives is full at once and grows,
  // keeping that byte.
  EXPECT_GT(confronta("/proc/self/cmdline", SIZE_MAX), 1u);
  std::remove(path.c_str());
}

TEST(ZuFile, AFileIsReadIntoOneBufferOfItsSize) {
  // Finding the end must not regrow the buffer, which would copy it whole.
  const std::string path = ::testing::TempDir() + "/zu_file_64.bin";
  FileSparso(path, 64 << 20);
  std::vector<std::uint8_t> bytes;
  const CostoLettura costo = Misura([&] { ASSERT_TRUE(LoadFile(path, bytes)); });
  EXPECT_EQ(bytes.size(), std::size_t(64) << 20);
  EXPECT_LT(costo.megabyte, 64 * 1.25);
  std::remove(path.c_str());
}

// Only a plain file is replaced: a target that is a folder, or a link to a
// device or a pipe, is refused and stays what it was, whoever saves.
TEST(ZuFile, ATargetThatIsNoPlainFileIsRefusedAndStays) {
  namespace fs = std::filesystem;
  TempFolder c;
  fs::create_directory(c.Path() / "cartella");
  ASSERT_EQ(::mkfifo((c / "tubo").c_str(), 0600), 0);
  fs::create_symlink(c / "tubo", c.Path() / "collegamento");
  struct Caso {
    const char* nome;
    fs::file_type tipo;
    const char* motivo;
  } casi[] = {{"cartella", fs::file_type::directory, "È una cartella"},
              {"tubo", fs::file_type::fifo, "non è un file normale"},
              {"collegamento", fs::file_type::fifo, "non è un file normale"}};
  for (const Caso& x : casi) {
    SCOPED_TRACE(x.nome);
    std::string error;
    EXPECT_FALSE(SaveFileAtomic(c / x.nome, std::vector<std::uint8_t>{1, 2}, &error));
    EXPECT_EQ(error, "Impossibile scrivere il file " + (c / x.nome) + ": " + x.motivo);
    EXPECT_EQ(fs::status(c.Path() / x.nome).type(), x.tipo);
  }
  EXPECT_EQ(Nomi(c.Path()), (std::vector<std::string>{"cartella", "collegamento", "tubo"}));
}

// Only a regular file is read, links followed: a pipe (whose open waits for
// a writer for ever), a link to one, a device, a folder, a link loop and
// nothing at all are refused before anything is opened, by every reader of
// the layer, with the path and the reason; a link to a file is read through.
TEST(ZuFile, WhatIsNoRegularFileIsRefusedBeforeItIsOpened) {
  namespace fs = std::filesystem;
  TempFolder c;
  TuboSorvegliato tubo(c.Path() / "tubo");
  ASSERT_TRUE(tubo.Fatto());
  fs::create_symlink(c / "tubo", c.Path() / "al tubo");
  fs::create_directory(c.Path() / "cartella");
  fs::create_symlink("cerchio", c.Path() / "cerchio");
  WriteText(c.Path() / "file", "abc");
  fs::create_symlink("file", c.Path() / "al file");
  struct Caso {
    std::string path;
    const char* motivo;  // nothing: it is read
    const char* reason;
  } casi[] = {{c / "tubo", "non è un file normale", "is not a regular file"},
              {c / "al tubo", "non è un file normale", "is not a regular file"},
              {"/dev/null", "non è un file normale", "is not a regular file"},
              {c / "cartella", "È una cartella", "Is a directory"},
              {c / "cerchio", "Troppi collegamenti simbolici", "Too many levels of symbolic links"},
              {c / "manca", "File o cartella inesistente", "No such file or directory"},
              {c / "al file", nullptr, nullptr}};
  const std::int32_t prima = Lingua;
  for (const Caso& x : casi)
    for (std::int32_t lingua : {0, 1}) {
      SCOPED_TRACE(x.path + (lingua ? ", English" : ""));
      Lingua = lingua;
      const std::string atteso =
          x.motivo ? std::string(lingua ? "Cannot read the file " : "Impossibile leggere il file ") + x.path + ": " +
                         (lingua ? x.reason : x.motivo)
                   : "";
      std::vector<std::uint8_t> bytes;
      std::string errore;
      EXPECT_EQ(LoadFile(x.path, bytes, &errore), !x.motivo);
      EXPECT_EQ(errore, atteso);
      int codice = 0;
      std::FILE* f = ApriInLettura(x.path, codice);
      EXPECT_EQ(f != nullptr, !x.motivo);
      if (f) std::fclose(f);
      const std::optional<std::uintmax_t> dimensione = DimensioneFile(x.path, codice);
      EXPECT_EQ(dimensione.has_value(), !x.motivo);
      EXPECT_EQ(x.motivo ? MsgNonLeggibile(x.path, codice) : "", atteso);
      EXPECT_EQ(MotivoNonNormale(x.path), codice);
    }
  Lingua = prima;
  EXPECT_FALSE(tubo.Bloccato()) << "a reader opened the pipe";
}

// A file written in pieces reaches its path whole, or not at all: until it
// is concluded, after a failed write, and when it is dropped unfinished,
// the old file stays and no temporary file is left.
TEST(ZuFile, AFileWrittenInPiecesReplacesTheOldOneOnlyWhole) {
  TempFolder c;
  const std::string path = c / "relazione.rtf";
  const std::vector<std::uint8_t> vecchio = {1, 2, 3};
  const std::vector<std::uint8_t> pezzo(4096, 7);
  struct Caso {
    const char* nome;
    int pezzi;
    bool concluso;
    rlim_t limite;  // no file grows past it; 0: no limit
    bool scritto;
  } casi[] = {{"concluded", 3, true, 0, true},
              {"dropped unfinished", 3, false, 0, false},
              {"a full disk halfway", 3, true, 6000, false}};
  for (const Caso& x : casi) {
    SCOPED_TRACE(x.nome);
    ASSERT_TRUE(SaveFileAtomic(path, vecchio));
    bool concluso = false;
    std::string errore;
    {
      std::optional<FileSizeLimit> limite;
      if (x.limite) limite.emplace(x.limite);
      FileAtomico f(path);
      ASSERT_TRUE(f.Ok()) << f.Errore();
      for (int i = 0; i < x.pezzi; ++i) f.Scrivi(pezzo);
      std::vector<std::uint8_t> ora;
      ASSERT_TRUE(LoadFile(path, ora));
      EXPECT_EQ(ora, vecchio) << "replaced before it was concluded";
      if (x.concluso) concluso = f.Concludi();
      errore = f.Errore();
    }
    EXPECT_EQ(concluso, x.scritto);
    std::vector<std::uint8_t> dopo;
    ASSERT_TRUE(LoadFile(path, dopo));
    EXPECT_EQ(dopo.size(), x.scritto ? 3 * pezzo.size() : vecchio.size());
    EXPECT_EQ(Nomi(c.Path()), std::vector<std::string>{"relazione.rtf"});
    if (x.limite) {
      EXPECT_EQ(errore, "Impossibile scrivere il file " + path + ": File troppo grande");
    }
  }
}

// The reasons are the interface's words, not the system's language.
TEST(ZuFile, TheReasonOfAFailureIsInTheInterfaceLanguage) {
  struct Caso {
    int codice;
    const char* it;
    const char* en;
  } casi[] = {{EACCES, "Permesso negato", "Permission denied"},
              {ENOSPC, "Spazio esaurito sul dispositivo", "No space left on device"},
              {EROFS, "File system in sola lettura", "Read-only file system"},
              {0x7fff, "errore di sistema 32767", "system error 32767"}};
  const std::int32_t prima = Lingua;
  for (const Caso& c : casi)
    for (std::int32_t lingua : {0, 1}) {
      Lingua = lingua;
      EXPECT_EQ(MotivoSistema(c.codice), lingua == 0 ? c.it : c.en) << c.codice;
    }
  Lingua = prima;
}

}  // namespace test_Zu_stream
