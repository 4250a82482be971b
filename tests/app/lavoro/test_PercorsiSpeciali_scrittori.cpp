// Every writer into the job folder: another job's files stay alone, a
// deleted working sub-folder is made again where the act writes, a set of
// files is replaced whole or not at all.

#include "tests/app/lavoro/PercorsiSpeciali.h"

namespace test_PercorsiSpeciali {

class ScrittoriNelLavoroSweep : public ScrittoriNelLavoro, public ::testing::WithParamInterface<int> {};

TEST_P(ScrittoriNelLavoroSweep, EveryWriterIntoTheJobFolderLeavesAnotherJobsFilesAloneAndTellsWhy) {
  Prepara();
  UtenteCheAccetta();
  const std::vector<Scrittore> scrittori = Scrittori();
  // The floor a hand list would have: Salva, the report, the seismic
  // filing, the drawing's export, a print to a file.
  std::set<std::string> nomi;
  for (const Scrittore& s : scrittori) nomi.insert(s.Nome());
  ASSERT_GE(scrittori.size(), 5u) << testing::PrintToString(nomi);
  // Old data for a backup: the job as it was before its last save.
  const auto vecchiDati = [] {
    const std::string progetto = DatiGenerali.progetto;
    DatiGenerali.progetto = "copia di sicurezza";
    const std::vector<std::uint8_t> bytes = ProjectBytes();
    DatiGenerali.progetto = progetto;
    return bytes;
  };
  struct Evento {
    const char* nome;
    std::vector<std::string> propri;  // where the open job's files are after it (or may be made again)
    bool rifiuta;                     // the folder at the job's path is another's: nothing may be written
    std::function<void(const fs::path&)> fai;
  } eventi[] = {
      {"moved", {"Spostata", "Spostata.zuq", "Paratia", "Paratia.zuq"}, false,
       [](const fs::path& c) {
         fs::rename(c / "Paratia", c / "Spostata");
         fs::rename(c / "Paratia.zuq", c / "Spostata.zuq");
       }},
      {"replaced by another job", {"Spostata", "Spostata.zuq"}, true,
       [](const fs::path& c) {
         fs::rename(c / "Paratia", c / "Spostata");
         fs::rename(c / "Paratia.zuq", c / "Spostata.zuq");
         fs::rename(c / "Altro", c / "Paratia");
         fs::rename(c / "Altro.zuq", c / "Paratia.zuq");
       }},
      {"a link to another job in its place", {"Spostata", "Spostata.zuq"}, true,
       [](const fs::path& c) {
         fs::rename(c / "Paratia", c / "Spostata");
         fs::rename(c / "Paratia.zuq", c / "Spostata.zuq");
         fs::create_directory_symlink("Altro", c / "Paratia");
       }},
      {"moved, a link to it in its place", {"Spostata", "Paratia.zuq"}, false,
       [](const fs::path& c) {
         fs::rename(c / "Paratia", c / "Spostata");
         fs::create_directory_symlink("Spostata", c / "Paratia");
       }},
      {"put back from a backup with the same bytes", {"Paratia", "Paratia.zuq"}, false,
       [](const fs::path& c) {
         fs::copy(c / "Paratia", c / "Copia di sicurezza", fs::copy_options::recursive);
         fs::remove_all(c / "Paratia");
         fs::copy(c / "Copia di sicurezza", c / "Paratia", fs::copy_options::recursive);
       }},
      {"put back from an older backup", {}, true,
       [&](const fs::path& c) {
         fs::copy(c / "Paratia", c / "Copia di sicurezza", fs::copy_options::recursive);
         WriteBytes(c / "Copia di sicurezza" / "dati.dat", vecchiDati());
         fs::remove_all(c / "Paratia");
         fs::copy(c / "Copia di sicurezza", c / "Paratia", fs::copy_options::recursive);
       }},
  };
  std::size_t indice = 0;
  for (const Scrittore& s : scrittori)
    for (const Evento& e : eventi) {
      if (!NellaParte(indice++, GetParam())) continue;
      SCOPED_TRACE(s.Nome() + ", " + e.nome);
      ChiudiTutte();
      const fs::path c = DueLavori("scrittore" + std::to_string(indice));
      e.fai(c);
      const auto tutto = FileSotto(c);
      const auto altrui = Altrui(c, e.propri);
      const std::size_t messaggi = ui.Messages().size();
      Esegui(s, [&s](QDialog& d) { return d.metaObject()->className() == s.dialogo ? Fai(d, s.scelta) : int(mrCancel); });
      EXPECT_TRUE(Altrui(c, e.propri) == altrui) << "a folder that is not the open job's changed";
      std::vector<std::string> detti;
      for (std::size_t i = messaggi; i < ui.Messages().size(); ++i) detti.push_back(ui.Messages()[i].text);
      for (const std::string& t : detti) EXPECT_EQ(t.find("altra copia"), std::string::npos) << t;
      const bool scritto = FileSotto(c) != tutto;
      if (e.rifiuta) {
        EXPECT_FALSE(scritto) << "written into another's folder";
        const std::string cartella = (c / "Paratia").string();
        EXPECT_TRUE(std::any_of(detti.begin(), detti.end(),
                                [&](const std::string& t) { return t.find(cartella + " ") != std::string::npos; }))
            << "not told that " << cartella << " is not the open job's" << testing::PrintToString(detti);
      } else {
        EXPECT_TRUE(scritto || !detti.empty()) << "not done, and nothing said";
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Parti, ScrittoriNelLavoroSweep, ::testing::Range(0, kParti));

// The texts of the messages from the `da`-th on, the case's folder `c`
// written "<c>", so that two cases in two folders compare.
std::vector<std::string> DettiDa(const ScriptedServices& ui, std::size_t da, const fs::path& c) {
  std::vector<std::string> detti;
  for (std::size_t i = da; i < ui.Messages().size(); ++i) {
    std::string t = ui.Messages()[i].text;
    const std::string cartella = c.string();
    for (std::size_t p = 0; !cartella.empty() && (p = t.find(cartella, p)) != std::string::npos;)
      t.replace(p, cartella.size(), "<c>");
    detti.push_back(std::move(t));
  }
  return detti;
}

// Every writer into the job folder, found as ScrittoriNelLavoro finds them,
// after the user deleted one of the job's working sub-folders (each of the
// list the program keeps in every job) while the project was open: the act
// does what it does on the job whose sub-folder is there and empty: the
// same files and folders, the sub-folder made again where the act writes
// into it and nowhere else, the same messages.
class SottocartelleSweep : public ScrittoriNelLavoro, public ::testing::WithParamInterface<int> {
 protected:
  // The names under the job folder and the messages after `s` ran on the
  // job whose sub-folder `sotto` was emptied, or deleted (`tolta`).
  std::pair<std::set<std::string>, std::vector<std::string>> Atto(const Scrittore& s, const std::string& sotto,
                                                                   const std::string& k, bool tolta) {
    ChiudiTutte();
    const fs::path c = DueLavori(k + (tolta ? "senza" : "con"));
    const fs::path cartella = c / "Paratia" / sotto;
    fs::remove_all(cartella);
    if (!tolta) fs::create_directory(cartella);
    const std::size_t messaggi = ui.Messages().size();
    Esegui(s, [&s](QDialog& d) { return d.metaObject()->className() == s.dialogo ? Fai(d, s.scelta) : int(mrCancel); });
    std::set<std::string> nomi;
    for (const auto& [nome, bytes] : FolderContents(c / "Paratia")) nomi.insert(nome);
    return {nomi, DettiDa(ui, messaggi, c)};
  }
};

TEST_P(SottocartelleSweep, AWriterMakesTheJobsOwnSubFolderItWritesIntoAgain) {
  Prepara();
  UtenteCheAccetta();
  const std::vector<Scrittore> scrittori = Scrittori();
  ASSERT_GE(scrittori.size(), 5u);
  std::vector<std::string> sottocartelle;
  for (int i = 0; i < CartellaLavoro.NumeroCartelle(); ++i) sottocartelle.push_back(CartellaLavoro.GetNomeCartella(i));
  ASSERT_GE(sottocartelle.size(), 2u);
  std::size_t indice = 0;
  int provati = 0;
  for (const Scrittore& s : scrittori)
    for (const std::string& sotto : sottocartelle) {
      if (!NellaParte(indice++, GetParam())) continue;
      SCOPED_TRACE(s.Nome() + ", " + sotto + " deleted");
      const std::string k = "sotto" + std::to_string(indice);
      auto [attesi, dettiAttesi] = Atto(s, sotto, k, false);
      // Left empty, the act wrote nothing there: deleted, it stays so.
      if (std::none_of(attesi.begin(), attesi.end(), [&](const std::string& n) { return n.starts_with(sotto + "/"); }))
        attesi.erase(sotto);
      const auto [nomi, detti] = Atto(s, sotto, k, true);
      EXPECT_EQ(nomi, attesi);
      EXPECT_EQ(detti, dettiAttesi);
      ++provati;
    }
  std::cout << "[ sweep ] part " << GetParam() << ": " << provati << " writers without a sub-folder\n";
}

INSTANTIATE_TEST_SUITE_P(Parti, SottocartelleSweep, ::testing::Range(0, kParti));

// Every writer into the job folder that writes a set of files (found as
// ScrittoriNelLavoro finds them: an act after which more than one file of
// the job changed), over an earlier writing of the same files, each told
// apart: with one file of the set that cannot be written (read-only, a
// folder in its place) or a disk that fills up under it, the whole earlier
// writing stays, the file is named and nothing is opened; with a rename
// that fails, each file is of one writing or the other and the message
// names those replaced; with the program killed at a rename, each file is
// of one writing or the other, and the document the act opens is never new
// beside an old file of its set. Unfaulted, the whole new writing is in
// place.
class InsiemiSweep : public ScrittoriNelLavoro, public ::testing::WithParamInterface<int> {
 protected:
  struct Insieme {
    Scrittore scrittore;
    std::map<std::string, std::vector<std::uint8_t>> nuovi;  // each file, as the act writes it
    std::string documento;                                    // the file it opens; empty: none
  };
  // The sets: each writer run in turn on one job, the files it changed.
  // Found once a test program.
  const std::vector<Insieme>& Insiemi(const std::vector<Scrittore>& scrittori) {
    static std::optional<std::vector<Insieme>> trovati;
    if (trovati) return *trovati;
    trovati.emplace();
    ChiudiTutte();
    const fs::path c = DueLavori("insiemi");
    for (const Scrittore& s : scrittori) {
      ChiudiTutte();
      Modifica();
      const auto prima = FileSotto(c);
      const std::size_t aperti = ui.Opened().size();
      Esegui(s, Scelta(s));
      Insieme insieme{s, {}, {}};
      for (const auto& [nome, bytes] : FileSotto(c))
        if (!prima.contains(nome) || prima.at(nome) != bytes) insieme.nuovi[nome] = bytes;
      if (insieme.nuovi.size() < 2) continue;
      for (std::size_t i = aperti; i < ui.Opened().size(); ++i)
        if (const std::string d = fs::relative(ui.Opened()[i], c).string(); insieme.nuovi.contains(d))
          insieme.documento = d;
      trovati->push_back(std::move(insieme));
    }
    return *trovati;
  }
  static std::function<int(QDialog&)> Scelta(const Scrittore& s) {
    return [&s](QDialog& d) { return d.metaObject()->className() == s.dialogo ? Fai(d, s.scelta) : int(mrCancel); };
  }
  // The job, on which the set's files stand as an earlier writing, each
  // told apart; the project open and modified. Made once for each set.
  fs::path Vecchia(const Insieme& insieme) {
    auto [dove, nuova] = vecchie_.try_emplace(&insieme);
    if (nuova) {
      ChiudiTutte();
      dove->second = DueLavori("vecchia" + std::to_string(vecchie_.size()));
    }
    const fs::path c = dove->second;
    ChiudiTutte();
    for (const auto& [nome, bytes] : insieme.nuovi) {
      const fs::path f = c / nome;
      fs::remove_all(f);
      // What a killed writer left behind.
      for (const auto& e : fs::directory_iterator(f.parent_path()))
        if (IsFileTemporaneo(e.path().filename().string())) fs::remove(e.path());
      WriteText(f, Segno(nome));
    }
    Modifica();
    return c;
  }
  static std::string Segno(const std::string& nome) { return "di prima: " + nome; }

  std::map<const Insieme*, fs::path> vecchie_;
};

TEST_P(InsiemiSweep, ASetOfFilesIsReplacedWholeOrNotAtAll) {
  Prepara();
  UtenteCheAccetta();
  const std::vector<Insieme>& insiemi = Insiemi(Scrittori());
  // The floor: the seismic filing, a document and its tables.
  ASSERT_GE(insiemi.size(), 1u);
  enum class Guasto { Nessuno, SolaLettura, Cartella, DiscoPieno, RinominaFallita, Uccisione };
  struct Caso {
    const Insieme* insieme;
    Guasto guasto;
    std::string membro;  // the file faulted
    int rinomina = 0;
  };
  std::vector<Caso> casi;
  for (const Insieme& i : insiemi) {
    casi.push_back({&i, Guasto::Nessuno, {}, 0});
    for (const auto& [nome, bytes] : i.nuovi)
      for (Guasto g : {Guasto::SolaLettura, Guasto::Cartella, Guasto::DiscoPieno}) casi.push_back({&i, g, nome, 0});
    for (int r = 0; r < int(i.nuovi.size()); ++r)
      for (Guasto g : {Guasto::RinominaFallita, Guasto::Uccisione}) casi.push_back({&i, g, {}, r});
  }
  int provati = 0;
  for (std::size_t indice = 0; indice < casi.size(); ++indice) {
    if (!NellaParte(indice, GetParam())) continue;
    const Caso& caso = casi[indice];
    const Insieme& insieme = *caso.insieme;
    static constexpr const char* kGuasti[] = {"none", "read-only", "a folder in its place", "a full disk",
                                             "a failed rename", "a kill at a rename"};
    SCOPED_TRACE(insieme.scrittore.Nome() + ", " + kGuasti[int(caso.guasto)] + " " + caso.membro +
                 (caso.guasto >= Guasto::RinominaFallita ? " #" + std::to_string(caso.rinomina) : ""));
    const fs::path c = Vecchia(insieme);
    const fs::path membro = c / caso.membro;
    const std::size_t messaggi = ui.Messages().size();
    const std::size_t aperti = ui.Opened().size();
    const auto atto = [&] { Esegui(insieme.scrittore, Scelta(insieme.scrittore)); };
    switch (caso.guasto) {
      case Guasto::Nessuno: atto(); break;
      case Guasto::SolaLettura: {
        fs::permissions(membro, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        const FileModesHold modi;
        ASSERT_TRUE(modi.Hold());
        atto();
        break;
      }
      case Guasto::Cartella:
        fs::remove(membro);
        fs::create_directory(membro);
        atto();
        break;
      case Guasto::DiscoPieno: {
        const DiscoPienoPer pieno(membro.string());
        atto();
        break;
      }
      case Guasto::RinominaFallita: {
        const RinominaFallita fallita(caso.rinomina);
        atto();
        break;
      }
      case Guasto::Uccisione:
        ASSERT_EQ(UccisoAlRinomina(caso.rinomina, atto), FineFiglio::Ucciso);
        break;
    }
    // Each file is of one writing or the other, never a part of either.
    std::set<std::string> nuovi, vecchi;
    for (const auto& [nome, bytes] : insieme.nuovi) {
      const fs::path f = c / nome;
      if (fs::is_directory(f)) {
        vecchi.insert(nome);
      } else if (ReadBytes(f) == bytes) {
        nuovi.insert(nome);
      } else {
        EXPECT_EQ(ReadText(f), Segno(nome)) << nome << " is of neither writing";
        vecchi.insert(nome);
      }
    }
    const std::vector<std::string> detti = DettiDa(ui, messaggi, fs::path());
    std::string tutto;
    for (const std::string& t : detti) tutto += t + "\n";
    const auto detto = [&](const std::string& nome) { return tutto.find((c / nome).string()) != std::string::npos; };
    switch (caso.guasto) {
      case Guasto::Nessuno:
        EXPECT_TRUE(vecchi.empty()) << "not replaced: " << testing::PrintToString(vecchi);
        break;
      case Guasto::SolaLettura:
      case Guasto::Cartella:
      case Guasto::DiscoPieno:
        EXPECT_TRUE(nuovi.empty()) << "replaced beside a file that failed: " << testing::PrintToString(nuovi);
        EXPECT_TRUE(detto(caso.membro)) << "the file that failed is not named: " << tutto;
        EXPECT_EQ(ui.Opened().size(), aperti) << "a document opened that was not written";
        break;
      case Guasto::RinominaFallita: {
        // The message says what holds: every file replaced is named, and
        // of those not replaced only the one whose rename failed.
        for (const std::string& n : nuovi) EXPECT_TRUE(detto(n)) << n << " was replaced and is not named: " << tutto;
        EXPECT_LE(std::count_if(vecchi.begin(), vecchi.end(), detto), 1) << tutto;
        if (!insieme.documento.empty()) {
          EXPECT_TRUE(vecchi.contains(insieme.documento)) << "the document was replaced";
        }
        EXPECT_EQ(ui.Opened().size(), aperti) << "a document opened that was not written";
        break;
      }
      case Guasto::Uccisione:
        if (!insieme.documento.empty() && nuovi.contains(insieme.documento)) {
          EXPECT_TRUE(vecchi.empty()) << "the new document beside old files: " << testing::PrintToString(vecchi);
        }
        break;
    }
    if (caso.guasto == Guasto::SolaLettura) fs::permissions(membro, fs::perms::owner_all);
    ++provati;
  }
  std::cout << "[ sweep ] part " << GetParam() << ": " << provati << " faults of " << insiemi.size()
            << " sets of files\n";
}

INSTANTIATE_TEST_SUITE_P(Parti, InsiemiSweep, ::testing::Range(0, kParti));

}  // namespace test_PercorsiSpeciali
