// The stem's bars in the data file: what the user drew comes back with or
// without results, and a damaged bars block costs only the bars.

#include "tests/model/ZuFilesProva.h"

namespace test_Zu_files {

// The stem wall with its bars, in a job folder.
class FileFerriMuro : public ::testing::Test {
 protected:
  void Costruisci(bool risultati) {
    CostruisciParatiaProva({.tipo = TipoProva::PaliConMuro, .risultati = risultati, .nodi = 16});
    AggiungiFerriMuro();
    ferri_ = ImmagineFerri();
    ASSERT_GE(ferri_.size(), 3 * FERRO_MURO::kStoredSize);
  }
  void TearDown() override { RipristinaParatiaProva(); }

  CartellaProgetto c_;
  Bytes ferri_;
};

// What the user drew is no result: without results (never analysed, or
// the analysis or the checks dropped since) the file holds the bars, and
// they come back byte for byte with the rest of the project.
TEST_F(FileFerriMuro, TheBarsComeBackWithoutTheResults) {
  const struct {
    const char* nome;
    bool risultati;
    std::function<void()> cambia;
  } casi[] = {
      {"never analysed", false, Nulla},
      {"analysis cleared", true, [] { ClearAnalisi(); }},
      {"checks cleared", true, [] { ClearArmature(); }},
      {"stability cleared", true, [] { ClearStabilita(); }},
  };
  for (const auto& k : casi) {
    SCOPED_TRACE(k.nome);
    Costruisci(k.risultati);
    k.cambia();
    ASSERT_EQ(ImmagineFerri(), ferri_) << "the drop took the bars";
    LavoroModificato = 1;
    ASSERT_EQ(ProjectSave(), 1);
    const Bytes salvati = ReadBytes(c_.Dati());
    RipristinaParatiaProva();
    ASSERT_TRUE(FerriMuro.empty());
    ASSERT_EQ(Carica(c_), 1);
    EXPECT_EQ(c_.Testi(), std::vector<std::string>{});
    EXPECT_EQ(ImmagineFerri(), ferri_);
    EXPECT_EQ(ArmaturaParatia.nFerriMuro, std::int32_t(ferri_.size() / FERRO_MURO::kStoredSize));
    EXPECT_TRUE(ProjectBytes() == salvati) << "the saved bytes differ";
  }
}

// The bars' own block follows the model only in a file without results,
// where a reader of any release stops at the model's end: its bytes before
// the block are those of the same project without bars. A file with
// results holds the bars inside them, as every release wrote and reads
// them, and no block of its own.
TEST_F(FileFerriMuro, TheBarsBlockIsAppendedToAFileWithoutResultsOnly) {
  Costruisci(false);
  const Bytes conFerri = ProjectBytes();
  const std::size_t inizio = InizioBloccoFerri(conFerri);
  ASSERT_NE(inizio, std::string::npos);
  const std::vector<FERRO_MURO> ferri = FerriMuro;
  FerriMuro.clear();
  ArmaturaParatia.nFerriMuro = 0;
  const Bytes senzaFerri = ProjectBytes();
  EXPECT_EQ(InizioBloccoFerri(senzaFerri), std::string::npos);
  EXPECT_EQ(inizio, senzaFerri.size());
  EXPECT_TRUE(std::equal(senzaFerri.begin(), senzaFerri.end(), conFerri.begin()));

  // The block: the tag, the length of the rest, the count, the bars of 264
  // bytes each in their stored form.
  const std::size_t n = ferri.size();
  ASSERT_EQ(conFerri.size() - inizio, 8 + 4 + 4 + n * 264);
  EXPECT_EQ(Int32A(conFerri, inizio + 8), std::int32_t(4 + n * 264));
  EXPECT_EQ(Int32A(conFerri, inizio + 12), std::int32_t(n));
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t at = inizio + 16 + i * 264;
    EXPECT_EQ(Int32A(conFerri, at), ferri[i].sagoma);
    double diametro = 0;
    std::memcpy(&diametro, conFerri.data() + at + 8, 8);
    EXPECT_EQ(diametro, ferri[i].diametro);
    EXPECT_EQ(Int32A(conFerri, at + 208), ferri[i].nTondini);
    EXPECT_EQ(Int32A(conFerri, at + 212), ferri[i].nVertici);
    EXPECT_EQ(Int32A(conFerri, at + 220), ferri[i].bloccato);
  }

  // With results: no block, the bars in the results as before.
  RipristinaParatiaProva();
  Costruisci(true);
  const Bytes conRisultati = ProjectBytes();
  EXPECT_EQ(InizioBloccoFerri(conRisultati), std::string::npos);
  EXPECT_NE(std::search(conRisultati.begin(), conRisultati.end(), ferri_.begin(), ferri_.end()), conRisultati.end());
}

// A file that holds the bars inside its results, as every earlier release
// wrote them: the bars are read whether or not the results are (a reading
// switch off, results of an older analysis dropped on opening).
TEST_F(FileFerriMuro, BarsInsideTheResultsAreReadEvenWhenTheResultsAreNot) {
  for (const Interruttore& i : kInterruttori) {
    SCOPED_TRACE(i.nome);
    Costruisci(true);
    ASSERT_EQ(ProjectSave(), 1);
    RipristinaParatiaProva();
    {
      LetturaSpenta spenta(*i.interruttore);
      ASSERT_EQ(Carica(c_), 1);
    }
    EXPECT_EQ(ImmagineFerri(), ferri_);
    EXPECT_EQ(ArmaturaParatia.nFerriMuro, std::int32_t(ferri_.size() / FERRO_MURO::kStoredSize));
    // Written back untouched, the file is the same; opened whole, the same bars.
    LavoroModificato = 1;
    const Bytes prima = ReadBytes(c_.Dati());
    ASSERT_EQ(ProjectSave(), 1);
    EXPECT_TRUE(ReadBytes(c_.Dati()) == prima);
    ASSERT_EQ(Carica(c_), 1);
    EXPECT_EQ(ImmagineFerri(), ferri_);
    RipristinaParatiaProva();
  }
}

// Bars edited while the results are kept unread: the kept results still
// hold the bars as read, so they are not written back silently over the
// edit; the save asks, and Yes writes the edited bars.
TEST_F(FileFerriMuro, BarsEditedOverResultsKeptUnreadAreNeverLostSilently) {
  Costruisci(true);
  ASSERT_EQ(ProjectSave(), 1);
  {
    LetturaSpenta spenta(OpzLetturaRisultati);
    ASSERT_EQ(Carica(c_), 1);
  }
  ASSERT_EQ(ImmagineFerri(), ferri_) << "the bars were not read";
  // Only its place in the schedule: no check reads it, the file does.
  DisponiFerriMuro([](std::vector<FERRO_MURO>& f, std::vector<std::size_t>&) { f[0].origine.x += 10; });
  const Bytes spostati = ImmagineFerri();
  ASSERT_NE(spostati, ferri_);
  LavoroModificato = 1;
  const Bytes prima = ReadBytes(c_.Dati());
  EXPECT_EQ(ProjectSave(), 0);
  EXPECT_EQ(c_.Testi(), std::vector<std::string>{kDomandaSenzaRisultati});
  EXPECT_TRUE(ReadBytes(c_.Dati()) == prima);
  c_.ui.QueueAnswer(IDYES);
  ASSERT_EQ(ProjectSave(), 1);
  ASSERT_EQ(Carica(c_), 1);
  EXPECT_EQ(ImmagineFerri(), spostati);
}

// Every damaged form of the bars' block costs only the bars: the project
// opens with the rest of the model as saved, the user is told once, and a
// save writes the project without the block, asking nothing unless the
// block's tag itself is damaged.
TEST_F(FileFerriMuro, ADamagedBarsBlockCostsOnlyTheBars) {
  Costruisci(false);
  ASSERT_EQ(ProjectSave(), 1);
  const Bytes intero = ReadBytes(c_.Dati());
  const std::size_t inizio = InizioBloccoFerri(intero);
  ASSERT_NE(inizio, std::string::npos);
  const Bytes senzaFerri(intero.begin(), intero.begin() + std::ptrdiff_t(inizio));
  const std::int32_t n = Int32A(intero, inizio + 12);
  const std::int32_t lunghezza = Int32A(intero, inizio + 8);
  auto conInt = [&](std::size_t at, std::int32_t v) {
    Bytes b = intero;
    std::memcpy(b.data() + at, &v, 4);
    return b;
  };
  std::vector<std::pair<std::string, Bytes>> forme;
  for (std::size_t k = inizio + 1; k < intero.size(); ++k)
    forme.emplace_back("cut at " + std::to_string(k - inizio), Bytes(intero.begin(), intero.begin() + std::ptrdiff_t(k)));
  for (std::int32_t l : {lunghezza + 1, lunghezza - 1, -1, 0, std::numeric_limits<std::int32_t>::min(),
                         std::numeric_limits<std::int32_t>::max()})
    forme.emplace_back("length " + std::to_string(l), conInt(inizio + 8, l));
  for (std::int32_t k : {n + 1, n - 1, -1, std::numeric_limits<std::int32_t>::max()})
    forme.emplace_back("count " + std::to_string(k), conInt(inizio + 12, k));
  for (std::size_t i = 0; i < 8; ++i) {
    Bytes b = intero;
    b[inizio + i] ^= 0x01;
    forme.emplace_back("tag byte " + std::to_string(i), b);
  }
  forme.emplace_back("a bar of 13 vertices", conInt(inizio + 16 + 212, 13));
  {
    Bytes b = intero;
    b.push_back(0);
    forme.emplace_back("a byte after it", b);
  }
  Esiti esiti;
  for (const auto& caso : forme) {
    // Named apart: a lambda cannot take a structured binding with clang.
    const std::string& nome = caso.first;
    const Bytes& forma = caso.second;
    const std::string errore = [&]() -> std::string {
      WriteBytes(c_.Dati(), forma);
      const std::size_t m = c_.ui.Messages().size();
      if (Carica(c_) != 1) return "not opened";
      std::vector<std::string> detti;
      for (std::size_t i = m; i < c_.ui.Messages().size(); ++i) detti.push_back(c_.ui.Messages()[i].text);
      if (detti != std::vector<std::string>{kFerriIllegibili}) return "told " + Elenco(detti);
      if (!FerriMuro.empty() || ArmaturaParatia.nFerriMuro != 0) return "bars read";
      if (!(ProjectBytes() == senzaFerri)) return "the model differs";
      LavoroModificato = 1;
      // A block whose tag is damaged cannot be told from results that a
      // damaged header no longer names: the save asks first.
      const bool etichetta = nome.rfind("tag byte", 0) == 0;
      if (etichetta) c_.ui.QueueAnswer(IDYES);
      if (ProjectSave() != 1 || c_.ui.Messages().size() != m + (etichetta ? 2 : 1)) return "Salva asked or failed";
      return ReadBytes(c_.Dati()) == senzaFerri ? "" : "Salva wrote other bytes";
    }();
    esiti.Conta(nome, errore);
  }
  EXPECT_TRUE(esiti.falliti.empty()) << esiti.Riassunto();
  // In English too.
  WriteBytes(c_.Dati(), forme.front().second);
  const int linguaPrima = Lingua;
  Lingua = 1;
  const std::size_t m = c_.ui.Messages().size();
  EXPECT_EQ(Carica(c_), 1);
  Lingua = linguaPrima;
  ASSERT_EQ(c_.ui.Messages().size(), m + 1);
  EXPECT_EQ(c_.ui.Messages()[m].text, "The stem bars stored in the file cannot be read: the project was opened without them.");
}

}  // namespace test_Zu_files
