// The open job changed under the program by a file manager or a second copy
// of the program, then each act on the job: nothing hangs, nothing the user
// made is lost, and an act that did not happen is told.

#include "tests/app/lavoro/PercorsiSpeciali.h"

namespace test_PercorsiSpeciali {

// What a file manager or a second copy of the program did to the open job
// in folder `c`, and where the job stands after it.
struct Evento {
  const char* nome;
  const char* dove;  // where the job stands after it
  // Run on a fresh pair of jobs while one is open in the program. Fills the optional only when it
  // leaves a pipe, so the caller can then ask whether the program blocked on it.
  std::function<void(const fs::path&, std::optional<TuboSorvegliato>&)> fai;
};

// The table is built at the first call and kept. Its lambdas capture nothing, so it can outlive
// the fixture of any one case.
const std::vector<Evento>& Eventi() {
  static const std::vector<Evento> eventi = {
      {"moved", "Spostata",
       [](const fs::path& c, auto&) {
         fs::rename(c / "Paratia", c / "Spostata");
         fs::rename(c / "Paratia.zuq", c / "Spostata.zuq");
       }},
      {"copied with new numbers, the original gone", "Copiata",
       [](const fs::path& c, auto&) {
         fs::copy(c / "Paratia", c / "Copiata", fs::copy_options::recursive);
         fs::copy_file(c / "Paratia.zuq", c / "Copiata.zuq");
         fs::remove_all(c / "Paratia");
         fs::remove(c / "Paratia.zuq");
       }},
      {"another job in its place", "Spostata",
       [](const fs::path& c, auto&) {
         // Paratia has to leave both names before Altro takes them: a rename onto a folder that is
         // not empty fails.
         fs::rename(c / "Paratia", c / "Spostata");
         fs::rename(c / "Paratia.zuq", c / "Spostata.zuq");
         fs::rename(c / "Altro", c / "Paratia");
         fs::rename(c / "Altro.zuq", c / "Paratia.zuq");
       }},
      {"moved, a link left in its place", "Spostata",
       [](const fs::path& c, auto&) {
         fs::rename(c / "Paratia", c / "Spostata");
         // The target is relative, so it is resolved from `c`: Paratia/dati.dat and
         // Spostata/dati.dat become two names of one file.
         fs::create_directory_symlink("Spostata", c / "Paratia");
       }},
      {"saved meanwhile by a second copy of the program", "Paratia",
       [](const fs::path& c, auto&) {
         // The project name is swapped only while ProjectBytes runs, then put back, so the file on
         // disk differs from the job in memory.
         const std::string progetto = DatiGenerali.progetto;
         DatiGenerali.progetto = "altra copia";
         ASSERT_TRUE(SaveFileAtomic((c / "Paratia" / "dati.dat").string(), ProjectBytes()));
         DatiGenerali.progetto = progetto;
       }},
      {"its project file gone", "Paratia", [](const fs::path& c, auto&) { fs::remove(c / "Paratia.zuq"); }},
      {"its project file a folder", "Paratia",
       [](const fs::path& c, auto&) {
         fs::remove(c / "Paratia.zuq");
         fs::create_directory(c / "Paratia.zuq");
       }},
      {"its project file a pipe", "Paratia",
       [](const fs::path& c, std::optional<TuboSorvegliato>& tubo) {
         fs::remove(c / "Paratia.zuq");
         tubo.emplace(c / "Paratia.zuq");
       }},
      {"its data file a pipe", "Paratia",
       [](const fs::path& c, std::optional<TuboSorvegliato>& tubo) {
         // Moved aside rather than deleted, which frees the name for the pipe and keeps the user's
         // data under `c`.
         fs::rename(c / "Paratia" / "dati.dat", c / "dati salvati.dat");
         tubo.emplace(c / "Paratia" / "dati.dat");
       }},
      {"its data file a folder", "Paratia",
       [](const fs::path& c, auto&) {
         fs::rename(c / "Paratia" / "dati.dat", c / "dati salvati.dat");
         fs::create_directory(c / "Paratia" / "dati.dat");
       }},
      {"its data file a link loop", "Paratia",
       [](const fs::path& c, auto&) {
         fs::rename(c / "Paratia" / "dati.dat", c / "dati salvati.dat");
         // The target is resolved inside Paratia, so the link points to itself and following it
         // ends in an error.
         fs::create_symlink("dati.dat", c / "Paratia" / "dati.dat");
       }},
      {"its job folder renamed, the project file left", "Rinominata",
       [](const fs::path& c, auto&) { fs::rename(c / "Paratia", c / "Rinominata"); }},
      {"its job folder deleted", "Paratia",
       [](const fs::path& c, auto&) {
         fs::rename(c / "Paratia" / "dati.dat", c / "dati salvati.dat");
         fs::remove_all(c / "Paratia");
       }},
  };
  return eventi;
}

// The last field says whether the act saves; Verifica uses it to decide what counts as done and
// which data file may change. Built anew at each call because the lambdas hold `this`.
std::vector<Atto> LavoroCambiato::Atti() {
  return {
      {"Salva", [](const fs::path&, const std::string&) { EseguiComando(Comando::Salva); }, true},
      {"Salva con nome onto its old name",
       [this](const fs::path& c, const std::string&) {
         // The name is queued before the command runs, since the dialog asks for it during the
         // command.
         ui.QueueFileName((c / "Paratia.zuq").string());
         EseguiComando(Comando::SalvaConNome);
       },
       true},
      {"Salva con nome onto where it now is",
       [this](const fs::path& c, const std::string& dove) {
         // Where `dove` is "Paratia" this is the same path as the act before; after a move it is,
         // for example, Spostata.zuq.
         ui.QueueFileName((c / (dove + ".zuq")).string());
         EseguiComando(Comando::SalvaConNome);
       },
       true},
      {"Salva con nome onto a new name",
       [this](const fs::path& c, const std::string&) {
         ui.QueueFileName((c / "Nuovo.zuq").string());
         EseguiComando(Comando::SalvaConNome);
       },
       true},
      {"Apri of its project file",
       [this](const fs::path& c, const std::string& dove) { Apri((c / (dove + ".zuq")).string()); }, false},
      {"Apri of its data file",
       [this](const fs::path& c, const std::string& dove) { Apri((c / dove / "dati.dat").string()); }, false},
      {"Apri of its recent entry",
       [this](const fs::path& c, const std::string&) {
         // Uses the old path whatever `dove` is, as an entry recorded before the event would.
         Esegui({Comando::FileRecenti, "", "", true, ".zuq"}, (c / "Paratia.zuq").string());
       },
       false},
  };
}

// Compares the files under `c` with `prima`, taken after the event and before the act, so the
// event's own changes are not counted as losses.
void LavoroCambiato::Verifica(const fs::path& c, const Atto& a,
                              const std::map<std::string, std::vector<std::uint8_t>>& prima, std::size_t messaggi) {
  const auto dopo = FileSotto(c);
  // The data file where the project lives now, which a save writes.
  const fs::path casa = CartellaLavoro.GetCartellaLavoro() + "/dati.dat";
  for (const auto& [nome, bytes] : prima) {
    const auto trovato = dopo.find(nome);
    if (Lavorativo(nome)) {
      EXPECT_TRUE(trovato != dopo.end() && trovato->second == bytes) << "lost: " << nome;
    } else if (std::error_code ec; nome.ends_with("dati.dat") && !(a.salva && fs::equivalent(c / nome, casa, ec))) {
      // A data file may change only if the act saves and the file is the one at `casa`. Files are
      // compared, not names: with Paratia a link to Spostata, a save through Paratia may change
      // Spostata/dati.dat. If the comparison fails, as when either file is missing, it yields
      // false and the file must be unchanged.
      EXPECT_TRUE(trovato != dopo.end() && trovato->second == bytes) << "written: " << nome;
    }
  }
  for (const auto& [nome, bytes] : dopo)
    if (!prima.contains(nome) && Lavorativo(nome)) {
      // Only files that were not there before are searched, so Altro's own files do not count.
      const std::string testo(bytes.begin(), bytes.end());
      EXPECT_EQ(testo.find("di Altro"), std::string::npos) << "another job's file in the new job: " << nome;
    }
  // A save is done when the modified flag is back to 0, an opening when a job path is set and its
  // results flag is 1. Otherwise at least one new message is required.
  const bool fatto = a.salva ? LavoroModificato == 0 : (!PathLavoro.empty() && Lavoro.risultati == 1);
  if (!fatto) {
    EXPECT_GT(ui.Messages().size(), messaggi) << "not done, and nothing said";
  }
}

class LavoroCambiatoSweep : public LavoroCambiato, public ::testing::WithParamInterface<int> {};

TEST_P(LavoroCambiatoSweep, EveryActOnAJobChangedUnderTheProgramLosesNothing) {
  Avvia();
  // Answering no keeps an opening from saving the old job first; answering yes below lets a save
  // go on into an existing folder, so that the checks see what it does there.
  ui.AnswerWhen("Vuoi salvare i dati su file ?", IDNO);
  ui.AnswerWhen("La cartella selezionata già esiste.", IDYES);
  int k = 0;
  // Asked once for every pair of event and act, before anything is made, so that each part runs
  // its own share of the pairs.
  Turni turni(GetParam());
  for (const Evento& e : Eventi())
    for (const Atto& a : Atti()) {
      if (!turni.Mio()) continue;
      SCOPED_TRACE(std::string(e.nome) + ", " + a.nome);
      // `k` grows only for the pairs this part runs, and gives each its own folder.
      const fs::path c = DueLavori("cambiato" + std::to_string(++k));
      std::optional<TuboSorvegliato> tubo;
      e.fai(c, tubo);
      // Both are taken between event and act: earlier and they would include the event, later and
      // they would hide what the act did.
      const auto prima = FileSotto(c);
      const std::size_t messaggi = ui.Messages().size();
      a.fai(c, e.dove);
      if (tubo) {
        EXPECT_FALSE(tubo->Bloccato()) << "the program opened the pipe and waited on it";
      }
      Verifica(c, a, prima, messaggi);
    }
}

INSTANTIATE_TEST_SUITE_P(Parti, LavoroCambiatoSweep, ::testing::Range(0, kParti));

}  // namespace test_PercorsiSpeciali
