// A damaged tail of the results: it costs only what it held, is told in
// either language, and is never deleted from the file without a question.

#include "tests/model/ZuFilesProva.h"

namespace test_Zu_files {

// ---- damaged results ----

// The tests' stem wall on few nodes, its stored stem checks computed before
// a bar was deleted, saved: the data file ends with what the checks were
// computed for. Opened again whole, what the user then sees is the
// reference of every damaged form.
class FileDanneggiato : public ::testing::Test {
 protected:
  void SetUp() override {
    CostruisciParatiaProva({.tipo = TipoProva::PaliConMuro, .nodi = 16});
    AggiungiFerriMuro();
    RimuoviFerroMuro(0);
    ASSERT_EQ(ProjectSave(), 1);
    intero_ = ReadBytes(c_.Dati());
    ASSERT_EQ(Carica(c_), 1);
    ASSERT_TRUE(c_.Testi().empty());
    sezioni_ = RisVerifiche;
    passi_ = NumeroPassiMemorizzati();
    ASSERT_GT(passi_, 1u);
    for (std::size_t k = 0; k < passi_; ++k) {
      const std::vector<VERIFICA_SEZIONE>* m = VerificheMuroMemorizzate(k);
      ASSERT_NE(m, nullptr) << "the stem's records as stored, for the bar deleted";
      memorizzate_.push_back(*m);
      ASSERT_GT(PrimoNodoSottoMuro(std::int32_t(k)), 1);
    }
    testata_ = Lavoro;
    // Where the results begin: the project's length without them (and
    // without the bars' block, which then follows the model).
    Lavoro.risultati = 0;
    const Bytes senza = ProjectBytes();
    inizio_ = std::min(senza.size(), InizioBloccoFerri(senza));
    Lavoro = testata_;
    // Where the tail begins: its tag, the length of the rest, the rest.
    const std::string tag = "QORMURO1";
    const auto at = std::find_end(intero_.begin(), intero_.end(), tag.begin(), tag.end());
    ASSERT_NE(at, intero_.end());
    coda_ = std::size_t(at - intero_.begin());
    ASSERT_EQ(coda_ + 12 + std::size_t(Int32A(intero_, coda_ + 8)), intero_.size());
  }

  // In place: a file cut to nothing and written again waits for the disk
  // on some file systems, and each case writes one.
  void Scrivi(const Bytes& b) const {
    const int fd = ::open(c_.Dati().c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, b.data(), b.size(), 0), ssize_t(b.size()));
    ASSERT_EQ(::ftruncate(fd, off_t(b.size())), 0);
    ::close(fd);
  }
  std::size_t Messaggi() const { return c_.ui.Messages().size(); }
  std::vector<std::string> Testi(std::size_t da) const {
    std::vector<std::string> t;
    for (std::size_t i = da; i < Messaggi(); ++i) t.push_back(c_.ui.Messages()[i].text);
    return t;
  }

  // The file with the tail's length field set to n and its rest cut to k
  // bytes (or one byte longer than it was).
  Bytes CodaDi(std::int32_t n, std::size_t k) const {
    Bytes b(intero_.begin(), intero_.begin() + std::ptrdiff_t(coda_ + 12));
    std::memcpy(b.data() + coda_ + 8, &n, 4);
    const std::size_t resto = intero_.size() - coda_ - 12;
    b.insert(b.end(), intero_.begin() + std::ptrdiff_t(coda_ + 12),
             intero_.begin() + std::ptrdiff_t(coda_ + 12 + std::min(k, resto)));
    if (k > resto) b.push_back(0);
    return b;
  }

  // A class of damaged forms: how many, and the i-th.
  struct Classe {
    std::string nome;
    std::size_t forme;
    std::function<Bytes(std::size_t)> forma;
  };

  // Every damaged form of the tail, by class: cut at each byte; its length
  // off by one either way, negative, absurd; each byte of its tag (the last
  // its version) changed; its rest cut at each byte with the length saying
  // so, or one byte longer.
  std::vector<Classe> FormeCoda() const {
    const std::int32_t n = Int32A(intero_, coda_ + 8);
    const std::vector<std::int32_t> lunghezze = {n + 1, n - 1, -1, -n, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()};
    return {
        {"cut", intero_.size() - coda_ - 1,
         [this](std::size_t i) { return Bytes(intero_.begin(), intero_.begin() + std::ptrdiff_t(coda_ + 1 + i)); }},
        {"length", lunghezze.size(),
         [this, lunghezze](std::size_t i) {
           Bytes b = intero_;
           std::memcpy(b.data() + coda_ + 8, &lunghezze[i], 4);
           return b;
         }},
        {"tag", 8,
         [this](std::size_t i) {
           Bytes b = intero_;
           b[coda_ + i] ^= 0x01;
           return b;
         }},
        {"rest cut", std::size_t(n), [this](std::size_t k) { return CodaDi(std::int32_t(k), k); }},
        {"rest longer", 1, [this, n](std::size_t) { return CodaDi(n + 1, std::size_t(n) + 1); }},
    };
  }

  // What the user must see after opening a file whose tail was damaged,
  // its first fault: the results read, every stem section not computed
  // (its values and its crack width), every other section as in the whole
  // file, the stem's records kept as stored for the file.
  std::string SoloMuroPerso() const {
    if (Lavoro.risultati != 1 || Lavoro.risultatiArmature != 1) return "results not read";
    if (NumeroPassiMemorizzati() != passi_ || RisVerifiche.size() != sezioni_.size()) return "steps differ";
    for (std::size_t k = 0; k < passi_; ++k) {
      if (RisVerifiche[k].size() != sezioni_[k].size()) return "sections differ";
      const std::size_t muro = std::size_t(PrimoNodoSottoMuro(std::int32_t(k)));
      const std::string dove = " at step " + std::to_string(k) + ", section ";
      for (std::size_t j = 0; j < RisVerifiche[k].size(); ++j) {
        const VERIFICA_SEZIONE& v = RisVerifiche[k][j];
        if (j >= muro) {
          if (!(v == sezioni_[k][j])) return "the wall's check differs" + dove + std::to_string(j);
          continue;
        }
        for (double x : {v.FsFlessione, v.FsTaglio, v.Mu, v.VRd, v.AreaFaccia1, v.RapportoFlessione, v.Utilizzo})
          if (!std::isnan(x)) return "the stem's check shown" + dove + std::to_string(j);
        const RISULTATO_FESSURE* f = RecordFessure(std::int32_t(k), std::int32_t(j));
        if (f && f->Verificata()) return "the stem's crack width shown" + dove + std::to_string(j);
        const std::vector<VERIFICA_SEZIONE>* m = VerificheMuroMemorizzate(k);
        if (!m || j >= m->size() || !((*m)[j] == memorizzate_[k][j]))
          return "the stem's stored record not kept" + dove + std::to_string(j);
      }
    }
    // The envelopes follow: the ultimate one, first, over the stem's nodes
    // reads not computed; the wall's rows of both stand.
    const std::size_t muro = std::size_t(PrimoNodoInviluppoSottoMuro());
    for (std::size_t k = passi_; k < sezioni_.size(); ++k) {
      if (RisVerifiche[k].size() != sezioni_[k].size()) return "envelope rows differ";
      for (std::size_t j = 0; j < RisVerifiche[k].size(); ++j) {
        const std::string dove = " in envelope " + std::to_string(k - passi_) + ", node " + std::to_string(j);
        if (j >= muro && !(RisVerifiche[k][j] == sezioni_[k][j])) return "the wall's envelope differs" + dove;
        if (j < muro && k == passi_ && !std::isnan(RisVerifiche[k][j].FsFlessione)) return "the stem's envelope shown" + dove;
      }
    }
    return "";
  }

  // Where the program's results reader stops on cuts of the results
  // section before the tail: walking down from the whole section, each cut
  // one byte short of the last stop, every place at which the reader checks
  // what is left is found once.
  std::vector<std::size_t> FermateLettore() {
    std::vector<std::size_t> fermate;
    for (std::size_t fine = coda_ - inizio_; fine > 0;) {
      Lavoro = testata_;
      ZuReader r(intero_.data() + inizio_, fine - 1);
      EXPECT_FALSE(ReadRisultatiFile(r, kVersioneCorrente)) << "a cut section read whole at " << fine - 1;
      fine = std::min(r.Pos(), fine - 1);
      fermate.push_back(fine);
    }
    Lavoro = testata_;
    return fermate;
  }

  CartellaProgetto c_;
  Bytes intero_;
  std::size_t inizio_ = 0;
  std::size_t coda_ = 0;
  std::size_t passi_ = 0;
  REC_LAVORO testata_;
  std::vector<std::vector<VERIFICA_SEZIONE>> sezioni_;
  std::vector<std::vector<VERIFICA_SEZIONE>> memorizzate_;
};

// Every damaged form of the tail after the errors costs only what the stem's
// checks were computed for: the results are read, the stem reads not
// computed, the user is told once; Salva asks nothing (a question would be
// answered No, its default) and writes the same file for every form, which
// opens with the stem still not computed.
TEST_F(FileDanneggiato, ADamagedTailCostsOnlyWhatTheStemsChecksWereComputedFor) {
  Bytes salvato;
  Esiti esiti;
  for (const Classe& classe : FormeCoda())
    for (std::size_t i = 0; i < classe.forme; ++i) {
      const std::string errore = [&]() -> std::string {
        Scrivi(classe.forma(i));
        const std::size_t m = Messaggi();
        if (Carica(c_) != 1) return "not opened";
        if (Testi(m) != std::vector<std::string>{kBaseMuroIllegibile}) return "told " + Elenco(Testi(m));
        if (const std::string e = SoloMuroPerso(); !e.empty()) return e;
        if (i > 0) return ProjectBytes() == salvato ? "" : "Salva would write other bytes";
        // Saved once per class: the same bytes every time.
        if (ProjectSave() != 1 || Messaggi() != m + 1) return "Salva asked or failed";
        if (salvato.empty()) salvato = ReadBytes(c_.Dati());
        return ReadBytes(c_.Dati()) == salvato ? "" : "Salva wrote other bytes";
      }();
      esiti.Conta(classe.nome + " " + std::to_string(i), errore);
    }
  EXPECT_TRUE(esiti.falliti.empty()) << esiti.Riassunto();
  // The file saved opens as it was saved: the results, the stem not computed.
  ASSERT_FALSE(salvato.empty());
  Scrivi(salvato);
  const std::size_t m = Messaggi();
  ASSERT_EQ(Carica(c_), 1);
  EXPECT_EQ(Testi(m), std::vector<std::string>{kBaseMuroIllegibile});
  EXPECT_EQ(SoloMuroPerso(), "");
  EXPECT_TRUE(ProjectBytes() == salvato);
}

// The results section cut at every place its reader checks what is left:
// the model opens, the results are dropped with their message, and Salva
// asks before it deletes them from the file, No by default. No leaves the
// file's bytes as they were; Yes writes the project without results.
TEST_F(FileDanneggiato, ACutResultsSectionIsNeverDeletedFromTheFileWithoutAQuestion) {
  Lavoro.risultati = 0;
  Lavoro.risultatiArmature = 0;
  Lavoro.risultatiStabilita = 0;
  Lavoro.nErrori = 0;
  ElencoErrori.Clear();
  const Bytes senzaRisultati = ProjectBytes();
  // The bars are the user's: read from the results as long as the cut
  // leaves them whole.
  const Bytes ferri = ImmagineFerri();
  ASSERT_FALSE(ferri.empty());
  const std::vector<FERRO_MURO> ferriModello = FerriMuro;
  const std::int32_t nFerri = ArmaturaParatia.nFerriMuro;
  FerriMuro.clear();
  ArmaturaParatia.nFerriMuro = 0;
  const Bytes senzaRisultatiNeFerri = ProjectBytes();
  FerriMuro = ferriModello;
  ArmaturaParatia.nFerriMuro = nFerri;
  const auto at = std::search(intero_.begin() + std::ptrdiff_t(inizio_), intero_.end(), ferri.begin(), ferri.end());
  ASSERT_NE(at, intero_.end());
  const std::size_t fineFerri = std::size_t(at - intero_.begin()) + ferri.size() - inizio_;
  Lavoro = testata_;
  const std::vector<std::size_t> fermate = FermateLettore();
  ASSERT_GT(fermate.size(), 20u);
  Esiti esiti;
  for (std::size_t fermata : fermate) {
    const Bytes tagliato(intero_.begin(), intero_.begin() + std::ptrdiff_t(inizio_ + fermata));
    const std::string errore = [&]() -> std::string {
      Scrivi(tagliato);
      const std::size_t m = Messaggi();
      if (Carica(c_) != 1) return "not opened";
      if (Testi(m) != std::vector<std::string>{kLetturaRisultati}) return "told " + Elenco(Testi(m));
      const Bytes& atteso = fermata >= fineFerri ? senzaRisultati : senzaRisultatiNeFerri;
      if (Lavoro.risultati != 0 || !(ProjectBytes() == atteso)) return "the model differs";
      for (const int risposta : {IDNO, IDYES}) {
        const std::size_t d = Messaggi();
        if (risposta == IDYES) c_.ui.QueueAnswer(IDYES);
        const int esito = ProjectSave();
        if (Messaggi() != d + 1 || c_.ui.Messages()[d].text != kDomandaSenzaRisultati ||
            (c_.ui.Messages()[d].flags & MB_DEFMASK) != MB_DEFBUTTON2)
          return "Salva did not ask";
        if (risposta == IDNO && (esito != 0 || ReadBytes(c_.Dati()) != tagliato)) return "No wrote the file";
        if (risposta == IDYES && (esito != 1 || ReadBytes(c_.Dati()) != atteso)) return "Yes did not save";
      }
      return "";
    }();
    esiti.Conta("cut at " + std::to_string(fermata), errore);
  }
  EXPECT_TRUE(esiti.falliti.empty()) << esiti.Riassunto();
  // What Yes wrote opens without results and asks nothing more.
  const std::size_t m = Messaggi();
  ASSERT_EQ(Carica(c_), 1);
  EXPECT_EQ(Lavoro.risultati, 0);
  LavoroModificato = 1;
  EXPECT_EQ(ProjectSave(), 1);
  EXPECT_EQ(Messaggi(), m);
}

// Opened without reading the reinforcement, a section whose tail cannot be
// read is not written back as if it were whole: Salva asks first, and No
// leaves the file as it was.
TEST_F(FileDanneggiato, ReinforcementLeftUnreadOverADamagedTailIsNotWrittenBackSilently) {
  const Bytes tagliato(intero_.begin(), intero_.end() - 1);
  Scrivi(tagliato);
  {
    LetturaSpenta spenta(OpzLetturaArmature);
    ASSERT_EQ(Carica(c_), 1);
  }
  EXPECT_TRUE(c_.Testi().empty()) << Elenco(c_.Testi());
  DatiGenerali.progetto = "modificato";
  LavoroModificato = 1;
  EXPECT_EQ(ProjectSave(), 0);
  EXPECT_EQ(c_.Testi(), std::vector<std::string>{kDomandaSenzaRisultati});
  EXPECT_TRUE(ReadBytes(c_.Dati()) == tagliato);
}

// In English the user is told the same.
TEST_F(FileDanneggiato, ADamagedTailIsToldInEnglishToo) {
  Scrivi(Bytes(intero_.begin(), intero_.end() - 1));
  const int linguaPrima = Lingua;
  Lingua = 1;
  EXPECT_EQ(Carica(c_), 1);
  Lingua = linguaPrima;
  EXPECT_EQ(c_.Testi(), std::vector<std::string>{
                            "The file does not say readably which bars and materials the stem's section checks were "
                            "computed for: they read as not computed. The other results were read; run the analysis "
                            "again to check the stem."});
}

}  // namespace test_Zu_files
