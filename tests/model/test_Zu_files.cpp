#include "model/Zu_files.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <cstring>
#include <functional>

#include "foundation/U_errori.h"
#include "foundation/Zu_file.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_stream.h"
#include "foundation/Zu_unita.h"
#include "model/Armatura.h"
#include "model/Carico.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/ClearLavoro.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/DiagrammiCarichi.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/NuovoLavoro.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Puntoni.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/Sisma.h"
#include "model/StatoModello.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/U_quaketab.h"
#include "model/U_statusfile.h"
#include "model/VerificheMuro.h"
#include "model/Vincolo.h"
#include "model/Zu_filesrisultati.h"
#include "tests/common/LetturaEnorme.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/FileDatiVersione.h"
#include "tests/fixture/ProgettoDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/RisultatiDiProva.h"
#include "tests/model/ModelTestUtil.h"

namespace fs = std::filesystem;

namespace test_Zu_files {

// The refusal of a data file that does not hold a project, naming it.
std::string NonValido(const CartellaProgetto& c) { return "File dati non valido!!\n" + c.Dati().string(); }
constexpr const char* kLetturaRisultati = "Lettura risultati fallita.";
// Results an older analysis computed, dropped on opening: the message then lists why.
constexpr const char* kRisultatiVecchi = "I risultati salvati nel file non sono stati letti e l'analisi sarà annullata:";

bool Contiene(const std::vector<std::string>& testi, const std::string& parte) {
  return std::any_of(testi.begin(), testi.end(),
                     [&](const std::string& t) { return t.find(parte) != std::string::npos; });
}

int Carica(const CartellaProgetto& c) {
  int bare = -1;
  const int esito = ProjectLoad(c.Zuq(), bare);
  EXPECT_EQ(bare, 0);
  return esito;
}

// ---- a writer of the older layouts, block by block: FileDatiVersione.h ----

using namespace file_versione;

// Two stored steps with nodes, sections, displacements and pressures, a strut
// force and an error entry.
void AggiungiRisultati(RisultatiDiProva& ris) {
  for (int k = 0; k < 2; ++k) {
    ris.AggiungiPasso(COMBINAZIONE_A1M1, k);
    ris.Momenti(k, {0.0, 10.0 * (k + 1), -5.0, 2.0});
    ris.Spostamenti(k, {0.1, 0.2, 0.3, 0.4});
    ris.Pressioni(k, {{0.0, 1.0}, {100.0, 2.0}});
  }
  ris.Nodi({0.0, 100.0, 200.0, 300.0});
  RisultatiAnalisi.TipoAnalisi = ANALISI_FASI;
  FilePuntoni[0].AllocRisultati(2);
  FilePuntoni[0].Sforzo[1] = -42.0;
  AddError(1120, 1, 0, 3, -1, -1, -1);
  Lavoro.risultati = 1;
  Lavoro.falda = 0;
}

class FileDati : public ::testing::Test {
 protected:
  CartellaProgetto cartella;
  void SetUp() override { CostruisciProgetto(); }
};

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

// ---- repairs after reading ----

// Writes the globals as the data file, loads it and returns the messages.
std::vector<std::string> SalvaECarica(CartellaProgetto& c) {
  WriteBytes(c.Dati(), ProjectBytes());
  EXPECT_EQ(Carica(c), 1);
  return c.Testi();
}

TEST_F(FileDati, PhaseProfilesOfACheckAreRepairedWithTheirMessage) {
  ProfiliFase.back().Last().y -= 0.01;
  Lavoro.risultati = 1;
  const auto testi = SalvaECarica(cartella);
  ASSERT_FALSE(testi.empty());
  EXPECT_EQ(testi[0],
            "I profili delle FASI di scavo non sono definiti correttamente [controllare nella "
            "finestra Input Grafico].\nRigenerare le FASI di scavo.\nL'analisi sarà annullata.");
  EXPECT_EQ(Lavoro.risultati, 0);
  EXPECT_FALSE(Contiene(testi, kLetturaRisultati));
}

// A height far below the int32 range of centimetres saturates: the profile
// check compares without overflow and finds the profiles wrong.
TEST_F(FileDati, AHeightPastTheInt32RangeIsCheckedWithoutOverflow) {
  Dimensioni.altezzaFuoriTerra = -1e300;
  const auto testi = SalvaECarica(cartella);
  EXPECT_TRUE(Contiene(testi, "I profili delle FASI di scavo non sono definiti correttamente"));
}

TEST_F(FileDati, TheSamePhaseProfilesOfADesignGiveNoMessage) {
  ProfiliFase.back().Last().y -= 0.01;
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  EXPECT_TRUE(SalvaECarica(cartella).empty());
}

TEST_F(FileDati, AnEmptyPhaseProfileIsWrongAndDoesNotCrash) {
  ProfiliFase.back().Clear();
  ProfiloValle.Clear();
  const auto testi = SalvaECarica(cartella);
  EXPECT_EQ(testi.size(), 2u);
  EXPECT_TRUE(Contiene(testi, "Rigenerare le FASI di scavo."));
  EXPECT_TRUE(Contiene(testi, "Profilo di valle non definito correttamente."));
  ASSERT_EQ(ProfiloValle.Count(), 1);
  EXPECT_EQ(ProfiloValle.Last().y, -3.0);
  EXPECT_EQ(ProfiloValle.Last().x, 0.0);
}

TEST_F(FileDati, WaterOperationsThatRemoveBecomeInsertions) {
  REC_FASE f;
  f.tipo = FASE_FALDA;
  f.azione = AZIONE_RIMOZIONE;
  f.fase = 1;
  OperazioniFase.push_back(f);
  EXPECT_TRUE(SalvaECarica(cartella).empty());  // without results nothing is told
  EXPECT_EQ(OperazioniFase.back().azione, AZIONE_INSERIMENTO);
}

TEST_F(FileDati, ADownhillProfileOffLevelTakesTheLastPhaseProfile) {
  ProfiloValle.Last().y = -2.5;
  ProfiloValle.Last().x = 0.3;
  const auto testi = SalvaECarica(cartella);
  EXPECT_EQ(testi, std::vector<std::string>{
                       "Profilo di valle non definito correttamente. I punti verranno "
                       "modificati."});
  ASSERT_EQ(ProfiloValle.Count(), ProfiliFase.back().Count());
  EXPECT_EQ(ProfiloValle.Last().y, -3.0);
  EXPECT_EQ(ProfiloValle.Last().x, 0.0);
}

TEST_F(FileDati, AFirstPhaseWithoutExcavationIsTold) {
  OperazioniFase.erase(OperazioniFase.begin());
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  const auto testi = SalvaECarica(cartella);
  EXPECT_EQ(testi, std::vector<std::string>{"La prima operazione delle FASI non prevede uno "
                                            "scavo!\nModificare le fasi definite."});
}

// A file-reading switch off for the life of the object.
class LetturaSpenta {
 public:
  explicit LetturaSpenta(std::int32_t& interruttore) : interruttore_(interruttore), prima_(interruttore) {
    interruttore = 0;
  }
  ~LetturaSpenta() { interruttore_ = prima_; }
  LetturaSpenta(const LetturaSpenta&) = delete;
  LetturaSpenta& operator=(const LetturaSpenta&) = delete;

 private:
  std::int32_t& interruttore_;
  std::int32_t prima_;
};

TEST_F(FileDati, WithResultsReadingOffTheResultsAreDroppedSilently) {
  Lavoro.risultati = 1;
  Lavoro.risultatiArmature = 1;
  Lavoro.falda = 0;
  LetturaSpenta spenta(OpzLetturaRisultati);
  EXPECT_TRUE(SalvaECarica(cartella).empty());
  EXPECT_EQ(Lavoro.risultati, 0);
  EXPECT_EQ(Lavoro.risultatiArmature, 0);
}

TEST_F(FileDati, AFileWithoutConditionsGetsOneSlot) {
  Lavoro.nCondizioni = 0;
  SalvaECarica(cartella);
  EXPECT_EQ(Lavoro.nCondizioni, 0);
  EXPECT_EQ(CondizioniAllocate, 1);
  ASSERT_EQ(Condizioni.size(), 1u);
  EXPECT_EQ(Condizioni[0].nome, "Condizione 1");
  EXPECT_EQ(Condizioni[0].tipo, CONDIZIONE_V);
}

TEST_F(FileDati, StrutRowsWithAnUphillSupportAreToldTogether) {
  FilePuntoni.push_back(FilePuntoni[0]);
  FilePuntoni.push_back(FilePuntoni[0]);
  FilePuntoni[0].PuntoAppoggio.x = 0.5;
  FilePuntoni[2].PuntoAppoggio.x = 1.0;
  const auto testi = SalvaECarica(cartella);
  EXPECT_EQ(testi, std::vector<std::string>{
                       "L' ascissa del punto appoggio dei puntoni deve essere definita "
                       "negativa.\nControllare le file n° 1 - 3."});
  EXPECT_EQ(FilePuntoni[0].PuntoAppoggio.x, 0.5);
}

// A file whose anchors were counted by another rule opens with the counts
// of this one, drops the analysis made with the others and says so; without
// results only the counts are told.
TEST_F(FileDati, ChangedAnchorCountsDropTheResultsAndSaySo) {
  const std::int32_t giusto = FileTiranti[0].nTiranti;
  const std::string conteggio = "Fila di tiranti n° 1: " + std::to_string(giusto + 2) + " tiranti, ora " +
                                std::to_string(giusto);
  for (const bool risultati : {true, false}) {
    SCOPED_TRACE(risultati ? "with results" : "without results");
    FileTiranti[0].nTiranti = giusto + 2;
    Lavoro.risultati = risultati;
    Lavoro.falda = 0;
    const std::string analisi = risultati ? "\nL'analisi sarà annullata: è stata eseguita con i conteggi precedenti." : "";
    const std::size_t prima = cartella.Testi().size();
    const std::vector<std::string> testi = SalvaECarica(cartella);
    EXPECT_EQ(std::vector<std::string>(testi.begin() + std::ptrdiff_t(prima), testi.end()),
              std::vector<std::string>{
                  "I conteggi del progetto non seguivano i dati da cui derivano e sono stati rifatti:\n" + conteggio +
                  analisi});
    EXPECT_EQ(Lavoro.risultati, 0);
    EXPECT_EQ(FileTiranti[0].nTiranti, giusto);
  }
}

TEST_F(FileDati, WithoutAnchorRowsBeamZeroTakesTheWallTypeSection) {
  FileTiranti.Clear();
  Tipologia.baseCordolo = 80;
  Tipologia.altezzaCordolo = 60;
  SalvaECarica(cartella);
  EXPECT_EQ(Cordoli[0].Base, 80);
  EXPECT_EQ(Cordoli[0].Altezza, 60);
}

TEST_F(FileDati, UnreadableResultsAreDroppedWithTheirMessage) {
  Lavoro.risultati = 1;
  Lavoro.falda = 0;
  const auto testi = SalvaECarica(cartella);
  EXPECT_EQ(testi, std::vector<std::string>{kLetturaRisultati});
  EXPECT_EQ(Lavoro.risultati, 0);
  EXPECT_EQ(Lavoro.nErrori, 0);
  EXPECT_EQ(Terreni.Count(), 2);
}

// ---- files of older date-versions ----

struct CasoVersione {
  const char* nome;
  std::int32_t soglia;
  // Sets what the file will hold, then another value in the model before
  // loading: what an older file lacks takes the new-project value, never
  // the value the model held before.
  std::function<void()> prepara;
  std::function<void()> primaDellaLettura;
  // `vecchio`: the file is one day older than the threshold.
  std::function<void(bool vecchio)> verifica;
};

void Nulla() {}

const CartellaProgetto* gCartellaCaso = nullptr;
std::vector<std::string> CasoTesti() { return gCartellaCaso->Testi(); }

const CasoVersione kCasiVersione[] = {
    {"grout stress", 20140205, [] { TipiTiranti[1].tensioneMalta = 1; }, Nulla,
     [](bool v) { EXPECT_EQ(TipiTiranti[1].tensioneMalta, v ? 0 : 1); }},
    {"water table 24 bytes", 20150107, [] { Falda.riservatoF2 = 7; },
     [] { Falda.riservatoF2 = 9; }, [](bool v) { EXPECT_EQ(Falda.riservatoF2, v ? FALDA().riservatoF2 : 7); }},
    {"results of old files dropped", 20150109, [] { Lavoro.risultati = 1; }, Nulla,
     [](bool v) {
       EXPECT_EQ(Lavoro.risultati, 0);
       EXPECT_EQ(Contiene(CasoTesti(), kLetturaRisultati), !v);
       EXPECT_EQ(Contiene(CasoTesti(), kRisultatiVecchi + std::string("\n- il file precede la versione del 09/01/2015")), v);
     }},
    {"thrust colours", 20150119, [] { OpzioniDisegno.coloreSpintaAttiva = 0x123456; },
     [] { OpzioniDisegno.coloreSpintaAttiva = 0x654321; },
     [](bool v) { EXPECT_EQ(OpzioniDisegno.coloreSpintaAttiva, v ? OPZIONI_DISEGNO().coloreSpintaAttiva : 0x123456u); }},
    {"13 steel grades", 20150209, [] { TabellaAcciai[15].fyk = 4321; },
     [] { TabellaAcciai[15].fyk = 1111; },
     [](bool v) { EXPECT_EQ(TabellaAcciai[15].fyk, v ? TabellaAcciaiDefault()[15].fyk : 4321); }},
    {"shaped bar diameter", 20150210, [] { OpzioniArmature.diametroSagomati = 22; },
     [] { OpzioniArmature.diametroSagomati = 11; },
     [](bool v) { EXPECT_EQ(OpzioniArmature.diametroSagomati, v ? OPZIONI_ARMATURE().diametroSagomati : 22); }},
    {"old report settings", 20171211, Nulla, [] { Relazione.SezioniMN.Clear(); },
     [](bool v) { EXPECT_EQ(Relazione.SezioniMN.Count(), v ? 0 : 1); }},
    {"old header and stability betas", 20180302,
     [] {
       OpzioniSisma[1].BetaStabSLU = 0.9;
       OpzioniAnalisi.riduzioneValle = 1;
     },
     Nulla,
     [](bool v) {
       EXPECT_EQ(OpzioniSisma[1].BetaStabSLU, v ? 0.38 : 0.9);
       EXPECT_EQ(OpzioniAnalisi.riduzioneValle, v ? 0 : 1);
       EXPECT_EQ(Lavoro.nCondizioni, 2);
       EXPECT_EQ(Lavoro.nCombinazioni, 2);
       EXPECT_EQ(Lavoro.nFasi, 2);
     }},
    {"materials without the diagram", 20180308,
     [] {
       Materiali.diagramma = 1;
       Materiali.classeClsMuro = 3;
       Materiali.acciaioMuro = 2;
     },
     Nulla,
     [](bool v) {
       EXPECT_EQ(Materiali.diagramma, v ? 0 : 1);
       EXPECT_EQ(Materiali.acciaioMuro, 2);
       EXPECT_EQ(Materiali.classeClsMuro, 3);
     }},
    {"gamma M0 and domain switches", 20180310,
     [] {
       MetodoVerifica.gammaM0 = 1.2;
       OpzioniArmature.dominio = 1;
     },
     [] { MetodoVerifica.gammaM0 = 1.07; },
     [](bool v) {
       EXPECT_EQ(MetodoVerifica.gammaM0, v ? METODO_VERIFICA().gammaM0 : 1.2);
       EXPECT_EQ(OpzioniArmature.dominio, v ? 0 : 1);
     }},
    {"bond of passive anchors, rigid-body chapter", 20180330,
     [] {
       FileTiranti[0].fondazione = 5;
       Relazione.CorpoRigido = 0;
     },
     Nulla,
     [](bool v) {
       EXPECT_EQ(FileTiranti[0].fondazione, v ? 0 : 5);
       EXPECT_EQ(Relazione.CorpoRigido, v ? 1 : 0);
     }},
    {"seismic A2-M2 switch", 20180423, [] { OpzioniAnalisi.sismaA2M2 = 0; }, Nulla,
     [](bool v) { EXPECT_EQ(OpzioniAnalisi.sismaA2M2, v ? 1 : 0); }},
    {"wall type 240 bytes", 20190307, [] { Tipologia.riservatoT4 = {5, 6}; },
     [] { Tipologia.riservatoT4 = {1, 1}; },
     [](bool v) { EXPECT_EQ(Tipologia.riservatoT4[1], v ? TIPOLOGIA_PARATIA().riservatoT4[1] : 6); }},
    {"water table drops results, HYD factors", 20190323,
     [] {
       Lavoro.falda = 1;
       Lavoro.risultati = 1;
       Lavoro.normativa = NORMATIVA_NTC2018;
       CoeffParziali[0].HYD(0) = 2.0;
       CoeffParziali[0].HYD(2) = 2.0;
     },
     Nulla,
     [](bool v) {
       EXPECT_EQ(CoeffParziali[0].HYD(0), v ? 1.0 : 2.0);
       EXPECT_EQ(CoeffParziali[0].HYD(2), v ? 0.0 : 2.0);
       EXPECT_EQ(Lavoro.risultati, 0);
       EXPECT_EQ(Contiene(CasoTesti(), kLetturaRisultati), !v);
       EXPECT_EQ(Contiene(CasoTesti(), kRisultatiVecchi + std::string("\n- il progetto ha la falda")), v);
     }},
    {"seismic 208 bytes, free length", 20190522,
     [] {
       OpzioniSisma[1].AgCritico = 0.3;
       TipiTiranti[1].lunghezzaLibera = 1;
     },
     Nulla,
     [](bool v) {
       EXPECT_EQ(OpzioniSisma[1].AgCritico, v ? 0.0 : 0.3);
       EXPECT_EQ(TipiTiranti[1].lunghezzaLibera, v ? 0 : 1);
     }},
    {"bearing integers", 20190527, [] { OpzioniPortanza.metodo = 4; },
     [] { OpzioniPortanza.metodo = 2; },
     [](bool v) { EXPECT_EQ(OpzioniPortanza.metodo, v ? OPZIONI_PORTANZA().metodo : 4); }},
    {"STR-only checks", 20190530, [] { OpzioniArmature.soloSTR = 1; }, Nulla,
     [](bool v) { EXPECT_EQ(OpzioniArmature.soloSTR, v ? 0 : 1); }},
    {"stem strut angle", 20200508,
     [] {
       OpzioniArmature.cotTeta = 2.0;
       OpzioniArmature.cotTetaMuro = 1.5;
       OpzioniArmature.bielleMuro = 1;
     },
     Nulla,
     [](bool v) {
       EXPECT_EQ(OpzioniArmature.cotTetaMuro, v ? 2.0 : 1.5);
       EXPECT_EQ(OpzioniArmature.bielleMuro, v ? 0 : 1);
     }},
    {"second service set, subsoil for alpha", 20200511,
     [] {
       OpzioniSLE[1].W1 = 0.11;
       OpzioniSisma[1].SottosuoloAlfa = SOTTOSUOLO_C;
       OpzioniAnalisi.taglioStabilita = 1;
     },
     Nulla,
     [](bool v) {
       EXPECT_EQ(OpzioniSLE[1].W1, v ? OpzioniSLE[0].W1 : 0.11);
       EXPECT_EQ(OpzioniSisma[1].SottosuoloAlfa, v ? SOTTOSUOLO_E : SOTTOSUOLO_C);
       EXPECT_EQ(OpzioniAnalisi.taglioStabilita, v ? 0 : 1);
     }},
    {"soils and service switches", 20200720,
     [] {
       TERRENOBASE& t = Terreni[1];
       t.bdCar[0] = 1;
       t.bdMin[0] = 2;
       t.bdMed[0] = 3;
       t.bdCar[1] = t.bdMin[1] = t.bdMed[1] = 0;
       t.tipoTerrenoBD = 3;
       for (OPZIONI_SLE& o : OpzioniSLE) o.TrazionePer = 0;
     },
     Nulla,
     [](bool v) {
       const TERRENOBASE& t = Terreni[1];
       EXPECT_EQ(t.bdCar[0], v ? 2.0 : 1.0);
       EXPECT_EQ(t.bdCar[1], v ? 1.1 : 0.0);
       EXPECT_EQ(t.bdMin[1], v ? 1.2 : 0.0);
       EXPECT_EQ(t.bdMed[1], v ? 1.3 : 0.0);
       EXPECT_EQ(t.tipoTerrenoBD, v ? -1 : 3);
       EXPECT_EQ(OpzioniSLE[1].TrazionePer, v ? 1 : 0);
     }},
    {"soil copies only after 20200720", 20200722,
     [] {
       TERRENOBASE& t = Terreni[1];
       t.bdCar[0] = 1;
       t.bdMin[0] = 2;
       t.bdCar[1] = 0;
     },
     Nulla,
     [](bool) {
       EXPECT_EQ(Terreni[1].bdCar[0], 1.0);
       EXPECT_EQ(Terreni[1].bdCar[1], 1.1);
     }},
    {"subsoil E rule", 20200908,
     [] {
       Lavoro.normativa = NORMATIVA_NTC2018;
       OpzioniSisma[1].Sottosuolo = SOTTOSUOLO_E;
       OpzioniSisma[1].SottosuoloAlfa = SOTTOSUOLO_NESSUNO;
     },
     Nulla,
     [](bool v) {
       EXPECT_EQ(OpzioniSisma[1].SottosuoloAlfa, v ? SOTTOSUOLO_E : SOTTOSUOLO_NESSUNO);
     }},
    {"cracking moment", 20201005,
     [] { for (OPZIONI_SLE& o : OpzioniSLE) o.MomentoFessurazione = 1; }, Nulla,
     [](bool v) { EXPECT_EQ(OpzioniSLE[0].MomentoFessurazione, v ? 0 : 1); }},
    {"bearing tip share", 20210305, [] { OpzioniPortanza.aliquotaPunta = 33; },
     [] { OpzioniPortanza.aliquotaPunta = 15; },
     [](bool v) { EXPECT_EQ(OpzioniPortanza.aliquotaPunta, v ? 15 : 33); }},
    {"soil fs copies", 20210708, [] { Terreni[1].bdMed[1] = 0; }, Nulla,
     [](bool v) { EXPECT_EQ(Terreni[1].bdMed[1], v ? 1.3 : 0.0); }},
    {"seismic results dropped", 20220324,
     [] {
       OpzioniSisma[1].Influenza = 1;
       OpzioniAnalisi.sismaA2M2 = 0;
       Lavoro.risultati = 1;
     },
     Nulla,
     [](bool v) {
       EXPECT_EQ(Lavoro.risultati, 0);
       EXPECT_EQ(Contiene(CasoTesti(), kLetturaRisultati), !v);
       EXPECT_EQ(Contiene(CasoTesti(), kRisultatiVecchi + std::string("\n- il sisma agisce sulle combinazioni A2-M2")), v);
     }},
    {"maximised pull", 20230118,
     [] {
       TipiTiranti[1].massimizzaTiro = 1;
       TipiTiranti[1].riservatoTT = 5;
     },
     Nulla,
     [](bool v) {
       EXPECT_EQ(TipiTiranti[1].massimizzaTiro, v ? 0 : 1);
       EXPECT_EQ(TipiTiranti[1].riservatoTT, v ? 0 : 5);
     }},
};

TEST(FileDatiVersioni, OlderFilesLoadWithTheirConversions) {
  for (const CasoVersione& c : kCasiVersione) {
    for (bool vecchio : {true, false}) {
      SCOPED_TRACE(std::string(c.nome) + (vecchio ? " (older)" : " (at the threshold)"));
      CartellaProgetto cartella;
      gCartellaCaso = &cartella;
      CostruisciProgetto();
      Lavoro.falda = 0;
      c.prepara();
      WriteBytes(cartella.Dati(), FileVersione(vecchio ? c.soglia - 1 : c.soglia));
      c.primaDellaLettura();
      ASSERT_EQ(Carica(cartella), 1);
      EXPECT_EQ(TestataDati.versione, vecchio ? c.soglia - 1 : c.soglia);
      c.verifica(vecchio);
      EXPECT_EQ(Condizioni[1].nome, "Traffico è");
      EXPECT_EQ(Terreni.Count(), 2);
      gCartellaCaso = nullptr;
    }
  }
}

// A file older than two changes of the analysis: with results, one message
// gives each reason; without, nothing is said, as nothing was dropped.
TEST(FileDatiVersioni, ResultsOfAnOlderAnalysisAreDroppedWithEveryReason) {
  for (bool risultati : {true, false}) {
    SCOPED_TRACE(risultati ? "with results" : "without results");
    CartellaProgetto cartella;
    CostruisciProgetto();
    Lavoro.falda = 1;
    Lavoro.risultati = risultati;
    WriteBytes(cartella.Dati(), FileVersione(20150108));
    ASSERT_EQ(Carica(cartella), 1);
    EXPECT_EQ(Lavoro.risultati, 0);
    std::vector<std::string> vecchi;
    for (const std::string& t : cartella.Testi())
      if (t.find(kRisultatiVecchi) != std::string::npos) vecchi.push_back(t);
    if (!risultati) {
      EXPECT_EQ(vecchi, std::vector<std::string>{});
      continue;
    }
    ASSERT_EQ(vecchi.size(), 1u);
    EXPECT_NE(vecchi[0].find("\n- il file precede la versione del 09/01/2015"), std::string::npos) << vecchi[0];
    EXPECT_NE(vecchi[0].find("\n- il progetto ha la falda"), std::string::npos) << vecchi[0];
  }
}

// What the oldest file lacks is the same after any project: loaded after a
// new project and after a project that set every such value otherwise, it
// gives the same model and saves the same bytes.
TEST(FileDatiVersioni, AnOldFileLoadsTheSameAfterAnyProject) {
  CartellaProgetto cartella;
  CostruisciProgetto();
  Lavoro.falda = 0;
  WriteBytes(cartella.Dati(), FileVersione(20140101));

  NuovoProgetto();
  ASSERT_EQ(Carica(cartella), 1);
  const Bytes dopoNuovo = ProjectBytes();
  const StatoModello statoDopoNuovo = StatoModello::Cattura();

  CostruisciProgetto();
  for (const CasoVersione& c : kCasiVersione) c.primaDellaLettura();
  ASSERT_EQ(Carica(cartella), 1);
  EXPECT_TRUE(ProjectBytes() == dopoNuovo) << "the saved bytes differ";
  EXPECT_EQ(StatoModello::Cattura().Differenze(statoDopoNuovo), std::vector<std::string>{});
}

TEST(FileDatiVersioni, TheTestWriterAtThisReleaseWritesWhatTheProgramWrites) {
  CartellaProgetto cartella;
  CostruisciProgetto();
  EXPECT_EQ(FileVersione(TESTATA_DATI::kVersioneCorrente), ProjectBytes());
}

TEST(FileDatiRisultati, AProjectWithResultsComesBackWhole) {
  CartellaProgetto cartella;
  CostruisciProgetto();
  RisultatiDiProva ris;
  AggiungiRisultati(ris);

  const Bytes salvati = ProjectBytes();
  const Bytes vista = Blocco(VistaRisultati);
  const auto at = std::search(salvati.begin(), salvati.end(), vista.begin(), vista.end());
  ASSERT_NE(at, salvati.end());
  const std::size_t inizioVista = std::size_t(at - salvati.begin());
  Lavoro.risultati = 0;
  const std::size_t fineModello = ProjectBytes().size();
  Lavoro.risultati = 1;
  WriteBytes(cartella.Dati(), salvati);
  ASSERT_EQ(Carica(cartella), 1);
  EXPECT_TRUE(cartella.Testi().empty());
  EXPECT_EQ(Lavoro.risultati, 1);
  ASSERT_EQ(PassiAnalisi.size(), 2u);
  EXPECT_EQ(PassiAnalisi[1].Sismico, 1);
  EXPECT_EQ(RisSollecitazioni[0][1].M, 10.0);
  EXPECT_EQ(FilePuntoni[0].Sforzo[1], -42.0);
  ASSERT_EQ(ElencoErrori.Count(), 1);
  EXPECT_EQ(ElencoErrori[0].argomenti[0], 3);
  // The model blocks come back unchanged, except the diagram extremes of the
  // view state, which are recomputed from the results; so are a few values of
  // the steps. From then on the project is a fixed point.
  const Bytes di_nuovo = ProjectBytes();
  ASSERT_EQ(di_nuovo.size(), salvati.size());
  auto uguali = [&](std::size_t da, std::size_t a) {
    return std::equal(salvati.begin() + std::ptrdiff_t(da), salvati.begin() + std::ptrdiff_t(a),
                      di_nuovo.begin() + std::ptrdiff_t(da));
  };
  EXPECT_TRUE(uguali(0, inizioVista));
  EXPECT_TRUE(uguali(inizioVista + VISTA_RISULTATI::kStoredSize, fineModello));
  WriteBytes(cartella.Dati(), di_nuovo);
  ASSERT_EQ(Carica(cartella), 1);
  EXPECT_EQ(ProjectBytes(), di_nuovo);
}

// The wall the drawing, result and report tests share must be a project the
// program can hold: saved, cleared and opened again, every global of the
// model comes back as it was (the seismic sets, the counts of the stored
// results, the per-step records alike) and the project saves the same bytes.
TEST(FileDatiRisultati, TheSharedWallComesBackGlobalByGlobal) {
  const struct {
    const char* nome;
    OpzioniProva opzioni;
  } casi[] = {
      {"phases", {}},
      {"combinations", {.combinazioni = true}},
      {"one step", {.passi = 1}},
      {"stem wall", {.tipo = TipoProva::PaliConMuro}},
      {"no results", {.risultati = false}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    CartellaProgetto cartella;
    CostruisciParatiaProva(c.opzioni);
    ASSERT_EQ(ProjectSave(), 1);
    const Bytes salvati = ReadBytes(cartella.Dati());
    const StatoModello salvato = StatoModello::Cattura();
    RipristinaParatiaProva();
    ASSERT_EQ(Carica(cartella), 1);
    EXPECT_EQ(cartella.Testi(), std::vector<std::string>{});
    EXPECT_EQ(StatoModello::Cattura().Differenze(salvato), std::vector<std::string>{});
    EXPECT_TRUE(ProjectBytes() == salvati) << "the saved bytes differ";
    RipristinaParatiaProva();
  }
}

TEST(FileDatiVersioni, OlderReinforcementResultsOfConcreteWallsAreToldOnce) {
  const std::string avviso =
      "E' stata modificata la procedura di verifica di fessurazione.\nControllare le "
      "impostazioni nella finestra <Opzioni verifiche SLE> e rieseguire il progetto/verifica "
      "delle armature.";
  struct Caso {
    const char* nome;
    std::int32_t versione;
    std::int32_t tipo;
    bool avvisa;
  };
  const Caso casi[] = {
      {"piles, older", 20200719, PARATIA_PALI, true},
      {"piles, at the threshold", 20200720, PARATIA_PALI, false},
      {"steel, older", 20200719, PARATIA_ACCIAIO, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    CartellaProgetto cartella;
    CostruisciProgetto();
    // Without anchor rows the results of these versions have the current form.
    FileTiranti.Clear();
    Tipologia.tipo = c.tipo;
    RisultatiDiProva ris;
    AggiungiRisultati(ris);
    Lavoro.risultati = 0;
    const std::size_t fineModello = ProjectBytes().size();
    Lavoro.risultati = 1;
    Lavoro.risultatiArmature = 1;
    const Bytes corrente = ProjectBytes();
    Bytes file = FileVersione(c.versione);
    file.insert(file.end(), corrente.begin() + std::ptrdiff_t(fineModello), corrente.end());
    WriteBytes(cartella.Dati(), file);
    ASSERT_EQ(Carica(cartella), 1);
    EXPECT_EQ(Lavoro.risultatiArmature, 1);
    const auto& messaggi = cartella.ui.Messages();
    ASSERT_EQ(messaggi.size(), c.avvisa ? 1u : 0u);
    if (c.avvisa) {
      EXPECT_EQ(messaggi[0].text, avviso);
      EXPECT_EQ(messaggi[0].flags & MB_ICONINFORMATION, MB_ICONINFORMATION);
    }
  }
}

// ---- results not read ----

// The two switches that leave stored results unread.
struct Interruttore {
  const char* nome;
  std::int32_t* interruttore;
};
const Interruttore kInterruttori[] = {{"Leggi risultati analisi off", &OpzLetturaRisultati},
                                      {"Leggi armature off", &OpzLetturaArmature}};

// The shared wall, with its analysis and reinforcement results, saved as the
// job's data file, then opened with a reading switch off.
void ApriSenzaRisultati(CartellaProgetto& c, std::int32_t& interruttore) {
  ASSERT_NE(Lavoro.risultatiArmature, 0);
  ASSERT_EQ(ProjectSave(), 1);
  LetturaSpenta spenta(interruttore);
  ASSERT_EQ(Carica(c), 1);
  ASSERT_EQ(Lavoro.risultatiArmature, 0) << "not read";
}

// An edit that leaves the results as they are, saved: the file keeps the
// results it was opened without, byte for byte; opened whole, it has them.
TEST(FileDatiNonLetti, ResultsNotReadAreWrittenBackUnchanged) {
  for (const Interruttore& i : kInterruttori) {
    SCOPED_TRACE(i.nome);
    CartellaProgetto c;
    ParatiaProva paratia;
    DatiGenerali.progetto = "modificato";
    const Bytes atteso = ProjectBytes();
    DatiGenerali.progetto = "originale";
    ApriSenzaRisultati(c, *i.interruttore);
    DatiGenerali.progetto = "modificato";
    LavoroModificato = 1;
    ASSERT_EQ(ProjectSave(), 1);
    EXPECT_TRUE(c.Testi().empty()) << "nothing to ask";
    EXPECT_TRUE(ReadBytes(c.Dati()) == atteso) << "the results went";
    // And again: they stay while nothing clears them, and go with the
    // project into another job.
    ASSERT_EQ(ProjectSave(), 1);
    EXPECT_TRUE(ReadBytes(c.Dati()) == atteso);
    fs::create_directory(c.tmp.Path() / "Copia");
    CartellaLavoro.SetCartellaLavoro(c.tmp / "Copia.zuq");
    ASSERT_EQ(ProjectSave(), 1);
    EXPECT_TRUE(ReadBytes(c.tmp.Path() / "Copia" / "dati.dat") == atteso);
    EXPECT_TRUE(c.Testi().empty());
    CartellaLavoro.SetCartellaLavoro(c.Zuq());
    ASSERT_EQ(Carica(c), 1);
    EXPECT_NE(Lavoro.risultatiArmature, 0);
  }
}

// Once results no longer hold, or cannot be written back, a save over the
// file would delete them: it asks first, No by default, and No writes
// nothing. A save under another name deletes nothing and asks nothing.
TEST(FileDatiNonLetti, ASaveThatWouldDeleteResultsNotReadAsksFirst) {
  struct Caso {
    const char* nome;
    std::int32_t* interruttore;
    std::function<void()> cambia;
    bool analisiNelFile;  // after the Yes
  };
  const Caso casi[] = {
      {"analysis cleared", &OpzLetturaRisultati, [] { ClearAnalisi(); }, false},
      {"reinforcement cleared, analysis not read", &OpzLetturaRisultati, [] { ClearArmature(); }, false},
      {"reinforcement cleared, reinforcement not read", &OpzLetturaArmature, [] { ClearArmature(); }, true},
      // The stem's checks kept unread cannot be marked for the bar: they go
      // (a bar only moved in the schedule is not a change they read).
      {"a stem bar added, reinforcement not read", &OpzLetturaArmature,
       [] {
         FERRO_MURO f;
         f.sagoma = 2;
         f.nTondini = 5;
         f.nVertici = 2;
         f.vertici[1].y = -100;
         ASSERT_FALSE(AggiungiFerroMuroCostruibile(f).has_value());
       },
       true},
      // A change no clearing reported, after which the results no longer
      // read back with the model.
      {"a constraint gone", &OpzLetturaRisultati, [] { Vincoli.Delete(0); }, false},
      // The results section of an older release is in an older form.
      {"an older file", &OpzLetturaRisultati, [] {}, false},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    CartellaProgetto c;
    ParatiaProva paratia;
    ASSERT_EQ(ProjectSave(), 1);
    if (std::string(k.nome) == "an older file") {
      Bytes vecchio = ReadBytes(c.Dati());
      vecchio[20] -= 1;  // the date-version, one day earlier
      WriteBytes(c.Dati(), vecchio);
    }
    {
      LetturaSpenta spenta(*k.interruttore);
      ASSERT_EQ(Carica(c), 1);
    }
    k.cambia();
    LavoroModificato = 1;
    const Bytes prima = ReadBytes(c.Dati());
    EXPECT_EQ(ProjectSave(), 0);
    ASSERT_EQ(c.ui.Messages().size(), 1u);
    const auto& domanda = c.ui.Messages()[0];
    EXPECT_EQ(domanda.text, "Il progetto è stato aperto senza risultati: salvando saranno cancellati. Continuare?");
    EXPECT_EQ(domanda.flags & MB_DEFMASK, MB_DEFBUTTON2);
    EXPECT_EQ(domanda.answer, IDNO);
    EXPECT_TRUE(ReadBytes(c.Dati()) == prima);
    EXPECT_EQ(LavoroModificato, 1);

    fs::create_directory(c.tmp.Path() / "Altro");
    CartellaLavoro.SetCartellaLavoro(c.tmp / "Altro.zuq");
    ASSERT_EQ(ProjectSave(), 1) << "another job";
    EXPECT_EQ(c.ui.Messages().size(), 1u);

    CartellaLavoro.SetCartellaLavoro(c.Zuq());
    LavoroModificato = 1;
    c.ui.QueueAnswer(IDYES);
    ASSERT_EQ(ProjectSave(), 1);
    ASSERT_EQ(Carica(c), 1);
    EXPECT_EQ(Lavoro.risultati != 0, k.analisiNelFile);
    EXPECT_EQ(Lavoro.risultatiArmature, 0);
    LavoroModificato = 1;
    ASSERT_EQ(ProjectSave(), 1);
    EXPECT_EQ(c.ui.Messages().size(), 2u) << "asked once";
  }
}

// Opened whole, a project asks nothing when it is saved, whatever it clears.
TEST(FileDatiNonLetti, AProjectReadWholeNeverAsks) {
  CartellaProgetto c;
  ParatiaProva paratia;
  ASSERT_EQ(ProjectSave(), 1);
  ASSERT_EQ(Carica(c), 1);
  ClearAnalisi();
  LavoroModificato = 1;
  EXPECT_EQ(ProjectSave(), 1);
  EXPECT_TRUE(c.Testi().empty());
}

// ---- the stem's bars ----

constexpr const char* kFerriIllegibili =
    "I ferri del muro salvati nel file non sono leggibili: il progetto è stato aperto senza di essi.";
constexpr const char* kTagFerri = "QORFERR1";

// The stem bars in use as the file stores each, one after the other: what
// the user drew, compared byte for byte.
Bytes ImmagineFerri() {
  ZuWriter w;
  for (std::size_t i = 0; i < FerriMuroInUso(); ++i) WriteItem(w, FerriMuro[i]);
  return w.Take();
}

// Where the stem bars' own block begins in a data file; npos without one.
std::size_t InizioBloccoFerri(const Bytes& b) {
  const std::string tag = kTagFerri;
  const auto at = std::search(b.begin(), b.end(), tag.begin(), tag.end());
  return at == b.end() ? std::string::npos : std::size_t(at - b.begin());
}

// ---- damaged results ----

constexpr const char* kBaseMuroIllegibile =
    "Il file non dice in modo leggibile per quali armature e materiali sono state calcolate le verifiche delle "
    "sezioni del muro: queste risultano non calcolate. Gli altri risultati sono stati letti; per verificare il muro "
    "rieseguire l'analisi.";
constexpr const char* kDomandaSenzaRisultati =
    "Il progetto è stato aperto senza risultati: salvando saranno cancellati. Continuare?";

// A sweep's verdict: the cases that failed, each with its first fault.
struct Esiti {
  int casi = 0;
  std::vector<std::string> falliti;
  void Conta(const std::string& caso, const std::string& errore) {
    ++casi;
    if (!errore.empty()) falliti.push_back(caso + ": " + errore);
  }
  std::string Riassunto() const {
    std::string r = std::to_string(falliti.size()) + " of " + std::to_string(casi) + " cases fail";
    for (std::size_t i = 0; i < std::min<std::size_t>(falliti.size(), 8); ++i) r += "\n  " + falliti[i];
    return r;
  }
};

std::string Elenco(const std::vector<std::string>& testi) {
  std::string r = "[";
  for (const std::string& t : testi) r += "\"" + t + "\" ";
  return r + "]";
}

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
