// Results a data file held and the reader itself dropped on opening (a
// repair of the model, a count made again, a file of an older date-version,
// a damaged byte) are the analysis engine's work all the same: on the
// program as it ships, Salva, Salva con nome onto the open project and the
// Sì of File > Esci's save question ask before a save deletes them, No by
// default, and No writes nothing.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/Comandi.h"
#include "app/Progetto.h"
#include "foundation/Zu_file.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Puntoni.h"
#include "model/Sisma.h"
#include "model/OpzioniAnalisi.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "model/U_gestionefasi.h"
#include "model/Zu_files.h"
#include "model/Zu_filesrisultati.h"
#include "platform/qt/QtDataChange.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/Parti.h"
#include "tests/fixture/FileDatiVersione.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_RisultatiPersiInApertura {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* kDomanda =
    "Il progetto è stato aperto senza risultati: salvando saranno cancellati. Continuare?";

// The three ways a save reaches the data file of the open project.
enum class Modo { Salva, SalvaConNome, EsciSi };
constexpr Modo kModi[] = {Modo::Salva, Modo::SalvaConNome, Modo::EsciSi};
const char* Nome(Modo m) {
  return m == Modo::Salva ? "Salva" : m == Modo::SalvaConNome ? "Salva con nome" : "Esci, Sì";
}

class RisultatiPersiInApertura : public percorsi::PercorsoRisultati, public ::testing::WithParamInterface<int> {
 protected:
  // The started program with the tests' wall, its results stored, saved as
  // job "Paratia": its data file and where its results begin.
  void Prepara() {
    Avvia();
    CostruisciParatiaProva();
    zuq = SalvaProgetto("Paratia");
    intero = ReadBytes(Dati());
    const std::int32_t risultati = Lavoro.risultati;
    Lavoro.risultati = 0;
    inizio = ProjectBytes().size();
    Lavoro.risultati = risultati;
    ASSERT_EQ(Lavoro.risultati, 1);
    ASSERT_GT(intero.size(), inizio + 1000) << "the file holds the results";
  }
  fs::path Dati() const { return lavori.Path() / "Paratia" / "dati.dat"; }

  // `file` as the job's data file, opened through File > Apri: whether the
  // project opened.
  bool Apri(const Bytes& file) {
    LavoroModificato = 0;
    WriteBytes(Dati(), file);
    PercorsoRisultati::Apri(zuq);
    return PathLavoro == zuq;
  }

  // The open project saved the way `modo` says, with the results question
  // answered by its default: the question asked with No by default, the
  // data file as it was, the work still unsaved. Empty when so, else the
  // first fault.
  std::string SalvaSenzaCancellare(Modo modo) {
    const Bytes prima = ReadBytes(Dati());
    const std::size_t da = ui.Messages().size();
    switch (modo) {
      case Modo::Salva:
        Clic({"&File", "Salva", "&File", "Save "});
        break;
      case Modo::SalvaConNome:
        ui.QueueFileName(zuq);
        Clic({"&File", "Salva con nome ...", "&File", "Save as ..."});
        break;
      case Modo::EsciSi:
        // An edit that keeps the results, so that Esci asks whether to save.
        DatiGenerali.progetto = "modificato";
        SendDataChange(DataChangeMainWindow(), MSG_DATACNG, 0);
        ui.QueueAnswer(IDYES);
        Clic({"&File", "Esci", "&File", "Exit"});
        break;
    }
    std::string errore;
    const auto domanda = std::find_if(ui.Messages().begin() + std::ptrdiff_t(da), ui.Messages().end(),
                                      [](const auto& m) { return m.text == kDomanda; });
    if (domanda == ui.Messages().end())
      errore = "not asked";
    else if ((domanda->flags & MB_DEFMASK) != MB_DEFBUTTON2 || domanda->answer != IDNO)
      errore = "No is not the default";
    else if (ReadBytes(Dati()) != prima)
      errore = "the data file was written";
    else if (modo == Modo::EsciSi && !finestra->isVisible())
      errore = "the program closed";
    // The next case starts from a project with nothing to save.
    LavoroModificato = 0;
    return errore;
  }

  Bytes intero;
  std::size_t inizio = 0;
};

// A way the reader drops the results: the data file it is in.
struct Via {
  const char* nome;
  const char* avviso;  // in the notice the user gets on opening
  std::function<Bytes(const Bytes& coda)> file;
};

// The model changed by `ritocco` written with its results.
Bytes Ritoccato(const std::function<void()>& ritocco) {
  CostruisciParatiaProva();
  ritocco();
  return ProjectBytes();
}

// The model written as date-version `v` holds it, with the results `coda`
// of the current file after it.
Bytes Versione(std::int32_t v, const std::function<void()>& ritocco, const Bytes& coda) {
  CostruisciParatiaProva();
  ritocco();
  Bytes b = file_versione::FileVersione(v);
  b.insert(b.end(), coda.begin(), coda.end());
  return b;
}

// Every repair, recount and older date-version of the reader that drops
// stored results.
std::vector<Via> Vie() {
  return {
      {"anchor count of an earlier rule", "Fila di tiranti n° 1:",
       [](const Bytes&) { return Ritoccato([] { FileTiranti[0].nTiranti += 2; }); }},
      {"strut count of an earlier rule", "Fila di puntoni n° 1:",
       [](const Bytes&) { return Ritoccato([] { FilePuntoni[0].NumeroPuntoni += 1; }); }},
      {"wall element count of an earlier rule", "Paratia: ",
       [](const Bytes&) { return Ritoccato([] { Tipologia.nPali += 3; }); }},
      {"T wall length of an earlier rule", "Lunghezza della paratia",
       [](const Bytes&) {
         CostruisciParatiaProva({.tipo = TipoProva::SezioneT});
         Dimensioni.lunghezza += 1.0;
         return ProjectBytes();
       }},
      {"phase profiles off the heights", "I profili delle FASI di scavo non sono definiti correttamente",
       [](const Bytes&) { return Ritoccato([] { ProfiliFase.back().Last().y -= 0.01; }); }},
      {"a water phase that removes", "Le FASI di scavo relative alla falda",
       [](const Bytes&) {
         return Ritoccato([] {
           for (REC_FASE& o : OperazioniFase)
             if (o.tipo == FASE_FALDA) o.azione = AZIONE_RIMOZIONE;
         });
       }},
      {"valley profile off the excavation depth", "Profilo di valle non definito correttamente",
       [](const Bytes&) { return Ritoccato([] { ProfiloValle.Last().y = -2.5; }); }},
      {"first phase without excavation", "La prima operazione delle FASI non prevede uno scavo",
       [](const Bytes&) {
         return Ritoccato([] {
           std::erase_if(OperazioniFase, [](const REC_FASE& o) { return o.fase == 0 && o.tipo == FASE_SCAVO; });
           Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
         });
       }},
      {"a file before the results changed", "- il file precede la versione del 09/01/2015",
       [](const Bytes& coda) { return Versione(20150108, [] {}, coda); }},
      {"a file with water before the hydraulic checks changed", "- il progetto ha la falda",
       [](const Bytes& coda) { return Versione(20190322, [] { Lavoro.falda = 1; }, coda); }},
      {"a file before the A2-M2 earthquake changed", "- il sisma agisce sulle combinazioni A2-M2",
       [](const Bytes& coda) {
         return Versione(20220323,
                         [] {
                           OpzioniSisma[1].Influenza = 1;
                           OpzioniAnalisi.sismaA2M2 = 0;
                         },
                         coda);
       }},
  };
}

// Each way the reader drops the results × each way of saving, one part's.
TEST_P(RisultatiPersiInApertura, EveryRepairRecountAndOlderDateVersionAsksBeforeASaveDeletesThem) {
  ASSERT_NO_FATAL_FAILURE(Prepara());
  const Bytes coda(intero.begin() + std::ptrdiff_t(inizio), intero.end());
  Turni turni(GetParam());
  for (const Via& via : Vie())
    for (Modo modo : kModi) {
      if (!turni.Mio()) continue;
      SCOPED_TRACE(std::string(via.nome) + ", " + Nome(modo));
      const Bytes file = via.file(coda);
      const std::size_t da = ui.Messages().size();
      ASSERT_TRUE(Apri(file));
      ASSERT_EQ(Lavoro.risultati, 0) << "the results were not dropped on opening";
      EXPECT_TRUE(std::any_of(ui.Messages().begin() + std::ptrdiff_t(da), ui.Messages().end(),
                              [&](const auto& m) { return m.text.find(via.avviso) != std::string::npos; }))
          << "the user is told why";
      EXPECT_EQ(SalvaSenzaCancellare(modo), "");
    }
}

// Byte `i` of the data file set to `b` in place: a file written anew each
// case waits for the disk on some file systems.
void Scrivi(const fs::path& file, std::size_t i, std::uint8_t b) {
  const int fd = ::open(file.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, &b, 1, off_t(i)), 1);
  ::close(fd);
}

// Each byte of the header and of the model part of the wall's file changed
// (its lowest bit, its top bit, all its bits): where the project still
// opens and what it held of its results does not, each way of saving asks,
// No by default, and No writes nothing. Every form is read once by the
// reader; those that drop results are opened through File > Apri and saved
// the three ways.
TEST_P(RisultatiPersiInApertura, EveryOneByteDamageThatDropsTheResultsAsksBeforeASaveDeletesThem) {
  ASSERT_NO_FATAL_FAILURE(Prepara());
  Turni turni(GetParam());
  int persi = 0;
  std::vector<std::string> falliti;
  for (std::size_t i = 0; i < inizio; ++i)
    for (std::uint8_t maschera : {std::uint8_t(0x01), std::uint8_t(0x80), std::uint8_t(0xFF)}) {
      if (!turni.Mio()) continue;
      ASSERT_NO_FATAL_FAILURE(Scrivi(Dati(), i, std::uint8_t(intero[i] ^ maschera)));
      int nudo = 0;
      const bool letto = ProjectLoad(zuq, nudo) != 0;
      ASSERT_NO_FATAL_FAILURE(Scrivi(Dati(), i, intero[i]));
      if (!letto || (Lavoro.risultati && Lavoro.risultatiArmature)) continue;
      ++persi;
      const std::string caso = "byte " + std::to_string(i) + " ^ " + std::to_string(maschera);
      Bytes file = intero;
      file[i] ^= maschera;
      if (!Apri(file)) {
        falliti.push_back(caso + ": the project did not open through the window");
        continue;
      }
      // A save declined leaves the project as it was opened: the next way
      // starts from the same state.
      for (Modo modo : kModi)
        if (const std::string errore = SalvaSenzaCancellare(modo); !errore.empty())
          falliti.push_back(caso + ", " + Nome(modo) + ": " + errore);
      WriteBytes(Dati(), intero);
    }
  std::string elenco;
  for (std::size_t k = 0; k < std::min<std::size_t>(falliti.size(), 8); ++k) elenco += "\n  " + falliti[k];
  EXPECT_TRUE(falliti.empty()) << falliti.size() << " of " << 3 * persi << " cases fail" << elenco;
}

INSTANTIATE_TEST_SUITE_P(Parti, RisultatiPersiInApertura, ::testing::Range(0, kParti));

}  // namespace test_RisultatiPersiInApertura
