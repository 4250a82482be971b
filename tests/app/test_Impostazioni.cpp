/*
 * Checks how the settings and the recent-file list go to bytes and back, and how the program reads
 * and saves them as files. The first tests work on byte buffers alone; those on SettingsFiles go
 * through the globals Impostazioni, Lingua and ListaRecenti and write into a temporary
 * configuration folder. DueCopie adds a second running copy, played by writing the files directly
 * between this copy's read and its save. There the order matters: both sides read first, then
 * change, then save, because a save carries over only what changed since the read.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/Comandi.h"
#include "app/Impostazioni.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_stream.h"
#include "platform/ScriptedServices.h"
#include "platform/Zu_cp1252.h"
#include "tests/common/LetturaEnorme.h"
#include "tests/fixture/TempFolder.h"

namespace test_Impostazioni {

// Every field away from its default, and three styles of recognisable bytes.
IMPOSTAZIONI Piene() {
  // Byte i of style s is s x 31 + i, cut to eight bits, so the three styles begin with 0, 31 and
  // 62 and one read from the wrong place does not compare equal. The column format is 0 because
  // its default is 1.
  IMPOSTAZIONI imp;
  imp.lingua = 1;
  imp.opzioniSfondo = {0x102030, 0x405060, 1, 7, 1};
  imp.coloreFinestra = 0x00C0FFEE;
  imp.disattivaEstensione = 1;
  for (int s = 0; s < 3; ++s) {
    std::vector<std::uint8_t> stile(STILI_RELAZIONE::kStileSize);
    for (std::size_t i = 0; i < stile.size(); ++i) stile[i] = std::uint8_t(s * 31 + i);
    imp.stiliRelazione.stili.push_back(stile);
  }
  imp.stiliRelazione.formatoColonne = 0;
  return imp;
}

// Where each field ends in the file of Piene().
constexpr std::size_t kFineLingua = 4, kFineSfondo = 24, kFineColore = 28, kFineDisattiva = 32, kFineConteggio = 36;

// Tries every length from an empty buffer to the whole file. A field is taken when its last byte
// is there, otherwise it keeps its default; anything less than the whole file is reported as
// Corta.
TEST(Settings, AFileCutAnywhereKeepsTheWholeFieldsItHoldsAndNothingOfACutOne) {
  const IMPOSTAZIONI piene = Piene();
  const std::vector<std::uint8_t> file = ScriviImpostazioniIn(piene);
  // The 36 leading bytes end with the style count; the styles follow, then four bytes of column
  // format.
  ASSERT_EQ(file.size(), kFineConteggio + 3 * STILI_RELAZIONE::kStileSize + 4);
  for (std::size_t n = 0; n <= file.size(); ++n) {
    SCOPED_TRACE(n);
    IMPOSTAZIONI letta;
    const EsitoLettura esito = LeggiImpostazioniDa(std::span(file.data(), n), letta);
    EXPECT_EQ(esito, n == file.size() ? EsitoLettura::Completa : EsitoLettura::Corta);
    // A fresh record, the source of the defaults that a missing field must still show.
    const IMPOSTAZIONI prima;
    EXPECT_EQ(letta.lingua, n >= kFineLingua ? piene.lingua : prima.lingua);
    // The five fields of the gradient, one by one.
    const std::int32_t attesi[] = {piene.opzioniSfondo.coloreIniziale, piene.opzioniSfondo.coloreFinale,
                                   piene.opzioniSfondo.direzione, piene.opzioniSfondo.numeroOnde,
                                   piene.opzioniSfondo.applicaBarraMenu};
    const std::int32_t iniziali[] = {prima.opzioniSfondo.coloreIniziale, prima.opzioniSfondo.coloreFinale,
                                     prima.opzioniSfondo.direzione, prima.opzioniSfondo.numeroOnde,
                                     prima.opzioniSfondo.applicaBarraMenu};
    const std::int32_t letti[] = {letta.opzioniSfondo.coloreIniziale, letta.opzioniSfondo.coloreFinale,
                                  letta.opzioniSfondo.direzione, letta.opzioniSfondo.numeroOnde,
                                  letta.opzioniSfondo.applicaBarraMenu};
    // Field k of the gradient ends at byte 4 + 4 x (k + 1). The first ends at 8: a cut at 7 leaves
    // its default, a cut at 8 gives the value of the file.
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(letti[k], n >= kFineLingua + 4 * (k + 1) ? attesi[k] : iniziali[k]);
    EXPECT_EQ(letta.coloreFinestra, n >= kFineColore ? piene.coloreFinestra : prima.coloreFinestra);
    EXPECT_EQ(letta.disattivaEstensione, n >= kFineDisattiva ? piene.disattivaEstensione : prima.disattivaEstensione);
    // Only whole styles count. One byte short of 36 + kStileSize there is none, at that length
    // there is one. Below 36 the count itself is cut, and the subtraction would wrap round.
    const std::size_t interi = n < kFineConteggio ? 0 : std::min<std::size_t>(3, (n - kFineConteggio) / STILI_RELAZIONE::kStileSize);
    ASSERT_EQ(letta.stiliRelazione.stili.size(), interi);
    for (std::size_t s = 0; s < interi; ++s) EXPECT_EQ(letta.stiliRelazione.stili[s], piene.stiliRelazione.stili[s]);
    // The column format is the last field, so only the complete file brings its 0; every cut
    // leaves the default 1.
    EXPECT_EQ(letta.stiliRelazione.formatoColonne, n == file.size() ? 0 : 1);
  }
  static_assert(kFineSfondo == kFineLingua + 20);
}

// Whatever a cut leaves behind is a full record, which writes a complete file. At 10 the second
// gradient colour is cut in its middle, and at 0 nothing but defaults is written.
TEST(Settings, WrittenBackReadsBackEqualAlsoAfterACut) {
  const std::vector<std::uint8_t> file = ScriviImpostazioniIn(Piene());
  for (std::size_t n : {file.size(), std::size_t(kFineConteggio + 1500), std::size_t(10), std::size_t(0)}) {
    IMPOSTAZIONI letta;
    LeggiImpostazioniDa(std::span(file.data(), n), letta);
    IMPOSTAZIONI riletta;
    EXPECT_EQ(LeggiImpostazioniDa(ScriviImpostazioniIn(letta), riletta), EsitoLettura::Completa);
    EXPECT_EQ(riletta, letta) << n;
  }
}

// A bad count stops the reading at that point: the fields before it are taken, while the styles
// and the column format stay as the record had them.
TEST(Settings, AStyleCountOutOfRangeKeepsTheStylesAndWhatCameBefore) {
  for (std::int32_t conteggio : {21, -1, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(conteggio);
    std::vector<std::uint8_t> file = ScriviImpostazioniIn(Piene());
    // The count sits right after the extension switch, at byte 32.
    std::memcpy(file.data() + kFineDisattiva, &conteggio, 4);
    IMPOSTAZIONI letta;
    // 5 is neither the default 1 nor the 0 in the file, so finding it again proves that the field
    // was not touched.
    letta.stiliRelazione.formatoColonne = 5;
    EXPECT_EQ(LeggiImpostazioniDa(file, letta), EsitoLettura::StiliNonValidi);
    EXPECT_TRUE(letta.stiliRelazione.stili.empty());
    EXPECT_EQ(letta.stiliRelazione.formatoColonne, 5);
    EXPECT_EQ(letta.lingua, 1);
    EXPECT_EQ(letta.disattivaEstensione, 1);
  }
}

TEST(Settings, TheKeptStyleBlockIsWhatTheFileHeldAfterItsLeadingFields) {
  const IMPOSTAZIONI piene = Piene();
  const std::vector<std::uint8_t> file = ScriviImpostazioniIn(piene);
  const std::vector<std::uint8_t> blocco = piene.stiliRelazione.Blocco();
  // The block runs from the count to the end of the file: count, styles, column format.
  EXPECT_TRUE(std::equal(blocco.begin(), blocco.end(), file.begin() + kFineDisattiva, file.end()));
  // With no styles the block is still eight bytes: a count of 0 and the default column format 1,
  // low byte first.
  EXPECT_EQ(STILI_RELAZIONE().Blocco(), (std::vector<std::uint8_t>{0, 0, 0, 0, 1, 0, 0, 0}));
}

// ---- the recent list ---------------------------------------------------------

TEST(RecentList, ReadsUtf8OrWindows1252LineByLine) {
  // Text that is not valid UTF-8 is read as Windows-1252, where E0 is à and 80 is €. A carriage
  // return before the line feed goes with the break, a byte order mark is dropped, a last line
  // without a break still counts, and a blank line stays as an empty entry.
  struct Caso {
    const char* nome;
    std::string file;
    std::vector<std::string> righe;
  } casi[] = {
      {"utf8", "/home/a/Città.zuq\n/b c/d.zuq\n", {"/home/a/Città.zuq", "/b c/d.zuq"}},
      {"cp1252", "/home/a/Citt\xE0.zuq\r\n/x\x80.zuq", {"/home/a/Città.zuq", "/x€.zuq"}},
      {"bom", "\xEF\xBB\xBF/a.zuq\n", {"/a.zuq"}},
      {"vuoto", "", {}},
      {"rigaVuota", "/a.zuq\n\n/b.zuq\n", {"/a.zuq", "", "/b.zuq"}},
  };
  for (const Caso& c : casi) EXPECT_EQ(LeggiRecentiDa(c.file), c.righe) << c.nome;
  // The list is written so that an accented name reads back the same.
  EXPECT_EQ(LeggiRecentiDa(ScriviRecentiIn({"/é/a.zuq", "/b.zuq"})), (std::vector<std::string>{"/é/a.zuq", "/b.zuq"}));
}

// A name may hold a line break, which one line of the list cannot: such a
// path is not written, and never comes back as entries that name nothing.
TEST(RecentList, APathWithALineBreakDoesNotSplitTheList) {
  // A line feed and a carriage return each rule out their own path; the others keep their order.
  EXPECT_EQ(LeggiRecentiDa(ScriviRecentiIn({"/a/Muro\nnuovo.zuq", "/b.zuq", "/c/Muro\r.zuq", "/d.zuq"})),
            (std::vector<std::string>{"/b.zuq", "/d.zuq"}));
}

// F2 and C3 each open a UTF-8 sequence that the end of the text breaks off. The whole text is then
// taken as Windows-1252, where they are the letters ò and Ã.
TEST(RecentList, AnOlderListEndingInAnAccentedLetterIsWindows1252) {
  // Without a final line break the last byte is a character cut short to
  // UTF-8, not a character to come.
  for (const char* fine : {"\xF2", "\xC3", "\xE0\x80"})
    EXPECT_EQ(LeggiRecentiDa(std::string("/a.zuq\n/home/Per") + fine).back(),
              "/home/Per" + Cp1252ToUtf8(fine));
}

class RecentUpdate : public ::testing::Test {
 protected:
  // The list is a global, and no value in it means that no list was read, which is not the same as
  // an empty one.
  void TearDown() override { ListaRecenti.reset(); }
};

TEST_F(RecentUpdate, PutsThePathFirstComparingExactlyAndKeepsSixteen) {
  ListaRecenti.reset();
  // Adding to a list that has no value yet creates it.
  AggiungiRecente("/a/Uno.zuq");
  AggiungiRecente("/a/uno.zuq");
  EXPECT_EQ(*ListaRecenti, (std::vector<std::string>{"/a/uno.zuq", "/a/Uno.zuq"})) << "two files on Linux";
  // A path already in the list moves to the front instead of appearing twice.
  AggiungiRecente("/a/Uno.zuq");
  EXPECT_EQ(*ListaRecenti, (std::vector<std::string>{"/a/Uno.zuq", "/a/uno.zuq"}));
  // A list read longer than sixteen is cut at the next update.
  ListaRecenti.emplace();
  // Twenty entries and the new one make 21. The first sixteen stay: the new path and p0 to p14.
  for (int i = 0; i < 20; ++i) ListaRecenti->push_back("/p" + std::to_string(i) + ".zuq");
  AggiungiRecente("/nuovo.zuq");
  ASSERT_EQ(ListaRecenti->size(), kMaxRecenti);
  EXPECT_EQ(ListaRecenti->front(), "/nuovo.zuq");
  EXPECT_EQ(ListaRecenti->back(), "/p14.zuq");
}

// ---- the files ---------------------------------------------------------------

class SettingsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // An optional, because a variable that was not set must be unset again afterwards, not set to
    // an empty text.
    if (const char* v = std::getenv("XDG_CONFIG_HOME")) xdgPrima_ = v;
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    Impostazioni = {};
    ListaRecenti.reset();
    Lingua = 0;
  }
  void TearDown() override {
    if (xdgPrima_)
      setenv("XDG_CONFIG_HOME", xdgPrima_->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
    AzzeraRegistro();
    Impostazioni = {};
    ListaRecenti.reset();
    Lingua = 0;
  }
  TempFolder config;
  ScriptedServices ui;
  ScopedPlatformServices scoped{ui};
  std::optional<std::string> xdgPrima_;
};

TEST_F(SettingsFiles, LiveInTheUsersConfigurationFolderAndRoundTrip) {
  EXPECT_EQ(PathImpostazioni(), config / "qor16/qorE16.ini");
  EXPECT_EQ(PathRecenti(), config / "qor16/qor16.rfi");
  Impostazioni = Piene();
  Lingua = 1;
  ListaRecenti = std::vector<std::string>{"/x/y z.zuq", "/w.zuq"};
  ASSERT_TRUE(SalvaImpostazioni());
  // Copied after the save, so the comparison is with the record as the save left it.
  const IMPOSTAZIONI salvate = Impostazioni;
  // All three globals are cleared, so what they hold after the reading can come only from the
  // files.
  Impostazioni = {};
  Lingua = 0;
  ListaRecenti.reset();
  LeggiImpostazioni();
  EXPECT_EQ(Impostazioni, salvate);
  EXPECT_EQ(Lingua, 1);
  EXPECT_EQ(*ListaRecenti, (std::vector<std::string>{"/x/y z.zuq", "/w.zuq"}));
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(SettingsFiles, AnOutOfRangeStyleCountIsToldOnceInTheFilesLanguage) {
  std::vector<std::uint8_t> file = ScriviImpostazioniIn(Piene());
  const std::int32_t conteggio = 21;
  std::memcpy(file.data() + kFineDisattiva, &conteggio, 4);
  // The folder does not exist yet in the temporary one, and here the file is written without the
  // program's own save.
  std::filesystem::create_directories(CartellaImpostazioni());
  WriteBytes(PathImpostazioni(), file);
  LeggiImpostazioni();
  ASSERT_EQ(ui.Messages().size(), 1u);
  // Lingua starts at 0 and the file says 1: an English message shows that the file's language was
  // in force before the message was made. Searching backwards from position 0 finds only a text
  // that starts this way.
  EXPECT_EQ(ui.Messages()[0].text.rfind("The settings file", 0), 0u);
  EXPECT_FALSE(ListaRecenti.has_value()) << "no recent-list file";
}

// The report styles take part through two hooks: the reading hands the style block to stiliLetti,
// and the save asks stiliDaSalvare for the block to write. A block that is not whole is not
// written; the one held since the reading is written in its place.
TEST_F(SettingsFiles, TheReportStylesTakeTheBlockAfterReadingAndGiveItBackWholeBeforeWriting) {
  Impostazioni = Piene();
  ASSERT_TRUE(SalvaImpostazioni());
  std::vector<std::uint8_t> preso;
  Agganci().stiliLetti = [&](std::span<const std::uint8_t> b) {
    // Copied, because a span does not own the bytes it shows.
    preso.assign(b.begin(), b.end());
    return true;
  };
  Impostazioni = {};
  LeggiImpostazioni();
  EXPECT_EQ(preso, Piene().stiliRelazione.Blocco());

  STILI_RELAZIONE uno;
  uno.stili.emplace_back(STILI_RELAZIONE::kStileSize, std::uint8_t(7));
  std::vector<std::uint8_t> tagliato = uno.Blocco();
  // One byte less cuts the column format at the end, which is enough to refuse the block.
  tagliato.pop_back();
  struct Caso {
    const char* nome;
    std::vector<std::uint8_t> dato;
    std::vector<std::uint8_t> salvato;
  };
  for (const Caso& c : {Caso{"whole", uno.Blocco(), uno.Blocco()},
                        Caso{"cut: the block read is kept", tagliato, Piene().stiliRelazione.Blocco()}}) {
    Agganci().stiliDaSalvare = [&] { return c.dato; };
    ASSERT_TRUE(SalvaImpostazioni());
    IMPOSTAZIONI riletta;
    EXPECT_EQ(LeggiImpostazioniDa(ReadBytes(PathImpostazioni()), riletta), EsitoLettura::Completa) << c.nome;
    EXPECT_EQ(riletta.stiliRelazione.Blocco(), c.salvato) << c.nome;
    // Puts the three styles back, because the cut case expects them to be what the save falls back
    // on.
    Impostazioni.stiliRelazione = Piene().stiliRelazione;
  }
}

// Only 0 and 1 are taken from the file. A saved 2 read while the program runs in language 1 leaves
// 1, and the other settings are read all the same.
TEST_F(SettingsFiles, OnlyTheTwoInterfaceLanguagesAreTaken) {
  std::filesystem::create_directories(CartellaImpostazioni());
  for (const std::int32_t corrente : {0, 1})
    for (const std::int32_t salvata : {0, 1, 2, -1, INT32_MIN}) {
      IMPOSTAZIONI imp = Piene();
      imp.lingua = salvata;
      WriteBytes(PathImpostazioni(), ScriviImpostazioniIn(imp));
      Lingua = corrente;
      LeggiImpostazioni();
      EXPECT_EQ(Lingua, salvata == 0 || salvata == 1 ? salvata : corrente) << salvata;
      EXPECT_EQ(Impostazioni.coloreFinestra, Piene().coloreFinestra) << "the rest is read";
    }
}

// Gigabyte files, made sparse: refused from their size at once, told, and
// what the program holds stays.
TEST_F(SettingsFiles, HugeFilesAreRefusedUnreadWithAMessage) {
  std::filesystem::create_directories(CartellaImpostazioni());
  struct Caso {
    std::string file;
    const char* messaggio;
  } casi[] = {{PathImpostazioni(), "The settings file is too large"},
              {PathRecenti(), "The recent-file list is too large"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.file);
    Lingua = 1;
    Impostazioni = Piene();
    // A sparse file reports a size of one gibibyte while taking hardly any disk space.
    FileSparso(c.file, kUnGiB, "\x01");
    // Messages add up over the cases, so each case counts from what was there before it.
    const std::size_t prima = ui.Messages().size();
    const CostoLettura costo = Misura([] { LeggiImpostazioni(); });
    ASSERT_EQ(ui.Messages().size(), prima + 1);
    EXPECT_EQ(ui.Messages().back().text.rfind(c.messaggio, 0), 0u) << ui.Messages().back().text;
    EXPECT_EQ(Impostazioni, Piene());
    EXPECT_EQ(Lingua, 1);
    EXPECT_FALSE(ListaRecenti.has_value());
    // Under a megabyte read and under a hundred in memory: the file cannot have been loaded and
    // then refused.
    EXPECT_LT(costo.megabyteLetti, 1.0);
    EXPECT_LT(costo.megabyte, 100.0);
    // Removed so that the next case meets only its own oversized file and gets a single message.
    std::filesystem::remove(c.file);
  }
}

// Another copy of the program (a second window on another job) reads the
// same files at its start and writes them at each open, save and exit.
// What one copy changed and saved is not put back by the other's save of
// older values: each writes what it changed over what the files hold.
struct CambioImpostazioni {
  std::function<void(IMPOSTAZIONI&)> impostazioni = [](IMPOSTAZIONI&) {};
  std::string apre, toglie;  // a project put first in the recent list, or taken out
  void In(IMPOSTAZIONI& imp, std::vector<std::string>& recenti) const {
    impostazioni(imp);
    if (!toglie.empty()) std::erase(recenti, toglie);
    if (!apre.empty()) {
      // Erased before it is inserted, so the path ends up first and only once, as AggiungiRecente
      // does it.
      std::erase(recenti, apre);
      recenti.insert(recenti.begin(), apre);
    }
  }
  // As this copy of the program makes it.
  void Fai() const {
    // The language in use is a global of its own. It is put into the record so that the change can
    // act on it, and taken out again afterwards.
    Impostazioni.lingua = Lingua;
    impostazioni(Impostazioni);
    Lingua = Impostazioni.lingua;
    if (!toglie.empty()) RimuoviRecente(toglie);
    if (!apre.empty()) AggiungiRecente(apre);
  }
};

// Plays the other copy by writing the two files directly, past the globals, so that this copy
// learns of it only from the files.
class DueCopie : public SettingsFiles {
 protected:
  void Scrivi(const IMPOSTAZIONI& imp, const std::vector<std::string>& recenti) {
    WriteBytes(PathImpostazioni(), ScriviImpostazioniIn(imp));
    WriteText(PathRecenti(), ScriviRecentiIn(recenti));
  }
  std::pair<IMPOSTAZIONI, std::vector<std::string>> Leggi() {
    IMPOSTAZIONI imp;
    EXPECT_EQ(LeggiImpostazioniDa(ReadBytes(PathImpostazioni()), imp), EsitoLettura::Completa);
    return {imp, LeggiRecentiDa(ReadText(PathRecenti()))};
  }
  // Both copies read the files; the other changes and saves, then this one.
  // What the files then hold, and what they should hold.
  auto DueSalvataggi(const CambioImpostazioni& altra, const CambioImpostazioni& nostra) {
    IMPOSTAZIONI inizio = Piene();
    // Piene has language 1; starting from 0 lets a case change it to 1.
    inizio.lingua = 0;
    const std::vector<std::string> recenti{"/a.zuq", "/b.zuq", "/c.zuq"};
    std::filesystem::create_directories(CartellaImpostazioni());
    Scrivi(inizio, recenti);
    Lingua = 0;
    LeggiImpostazioni();
    auto [suoi, suoiRecenti] = Leggi();
    altra.In(suoi, suoiRecenti);
    Scrivi(suoi, suoiRecenti);
    nostra.Fai();
    EXPECT_TRUE(SalvaImpostazioni());
    // The expected result is the start with their change and then ours on top. For a value that
    // both changed, ours wins, as the later save.
    IMPOSTAZIONI attese = inizio;
    std::vector<std::string> attesi = recenti;
    altra.In(attese, attesi);
    nostra.In(attese, attesi);
    return std::pair{Leggi(), std::pair{attese, attesi}};
  }
};

TEST_F(DueCopie, WhatAnotherCopySavedMeanwhileSurvivesThisCopysSave) {
  const auto colore = [](TColor c) { return [c](IMPOSTAZIONI& i) { i.coloreFinestra = c; }; };
  // Changes a single byte of one style, so a case can tell whether the styles are merged one by
  // one or as a block.
  const auto stile = [](std::size_t k, std::uint8_t v) {
    return [k, v](IMPOSTAZIONI& i) { i.stiliRelazione.stili[k][100] = v; };
  };
  struct Caso {
    const char* nome;
    CambioImpostazioni altra, nostra;
  } casi[] = {
      {"the language there, the window colour here", {[](IMPOSTAZIONI& i) { i.lingua = 1; }}, {colore(0x0000AA00)}},
      {"a report style there, another here", {stile(0, 9)}, {stile(2, 7)}},
      {"the column format there, a style here",
       {[](IMPOSTAZIONI& i) { i.stiliRelazione.formatoColonne = 1; }}, {stile(1, 3)}},
      {"the background there, the extension switch here",
       {[](IMPOSTAZIONI& i) { i.opzioniSfondo = {0x00FF0000, 0x0000FF00, 0, 3, 0}; }},
       {[](IMPOSTAZIONI& i) { i.disattivaEstensione = 0; }}},
      {"the same colour both: this copy's, saved last", {colore(0x00111111)}, {colore(0x00222222)}},
      {"a project opened there, another here", {.apre = "/altro.zuq"}, {.apre = "/questo.zuq"}},
      {"a project gone there, one opened here", {.toglie = "/b.zuq"}, {.apre = "/c.zuq"}},
      {"taken out there, opened again here", {.toglie = "/a.zuq"}, {.apre = "/a.zuq"}},
      {"opened there, taken out here", {.apre = "/altro.zuq"}, {.toglie = "/altro.zuq"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const auto [salvati, attesi] = DueSalvataggi(c.altra, c.nostra);
    EXPECT_EQ(salvati.first, attesi.first);
    EXPECT_EQ(salvati.second, attesi.second);
  }
  EXPECT_TRUE(ui.Messages().empty());
}

// This copy's own save does not make the values it showed its changes: the
// other copy's next save is kept by this copy's next one.
TEST_F(DueCopie, AfterItsSaveThisCopyStillWritesOnlyWhatItChanged) {
  // The first round changes only the recent list, so this copy has no change of its own to the
  // settings.
  DueSalvataggi({}, {.apre = "/questo.zuq"});
  // Read after this copy's save, so the other copy now builds on that file.
  auto [suoi, suoiRecenti] = Leggi();
  suoi.lingua = 1;
  suoiRecenti.insert(suoiRecenti.begin(), "/altro.zuq");
  Scrivi(suoi, suoiRecenti);
  // Nothing changed here since the last save, so this one must leave the files exactly as the
  // other copy wrote them. Language 1 would be lost if the 0 shown here counted as a change.
  ASSERT_TRUE(SalvaImpostazioni());
  EXPECT_EQ(Leggi(), std::pair(suoi, suoiRecenti));
  EXPECT_EQ(Lingua, 0) << "this copy's language stays as it shows it";
  EXPECT_EQ(ListaRecenti, suoiRecenti) << "the recent list shows the other copy's project too";
}

TEST_F(SettingsFiles, AnUnwritableFolderIsReported) {
  // A plain file with the folder's name keeps the folder from being created, whatever rights the
  // user running the test has.
  WriteText(config.Path() / "qor16", "a file where the folder should be");
  std::string errore;
  EXPECT_FALSE(SalvaImpostazioni(&errore));
  EXPECT_FALSE(errore.empty());
}

}  // namespace test_Impostazioni
