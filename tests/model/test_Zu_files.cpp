#include "model/Zu_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
#include "model/Vincolo.h"
#include "model/Zu_filesrisultati.h"
#include "tests/common/LetturaEnorme.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/RisultatiDiProva.h"
#include "tests/model/ModelTestUtil.h"

namespace fs = std::filesystem;

namespace test_Zu_files {

// The refusal of a data file that does not hold a project, naming it.
std::string NonValido(const CartellaProgetto& c) { return "File dati non valido!!\n" + c.Dati().string(); }
constexpr const char* kLetturaRisultati = "Lettura risultati fallita.";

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

// ---- a writer of the older layouts, block by block ----

template <class Rec>
Bytes Blocco(const Rec& rec) {
  ZuWriter w;
  rec.Write(w);
  return w.Take();
}

Bytes Prefisso(Bytes b, std::size_t n) {
  b.resize(std::min(n, b.size()));
  return b;
}

Bytes Senza(Bytes b, std::size_t da, std::size_t a) {
  b.erase(b.begin() + std::ptrdiff_t(da), b.begin() + std::ptrdiff_t(a));
  return b;
}

void Int32(Bytes& b, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
}

Bytes TestataVecchia() {
  Bytes b;
  const REC_LAVORO& l = Lavoro;
  const std::int32_t v[26] = {l.falda, l.winklerNota, l.tipoProblema, l.risultati,
                              l.risultatiArmature, 0, l.nCordoli, l.nOperazioniFase,
                              l.nNodi, 0, l.nCondizioni, l.nCombinazioni, l.nErrori,
                              l.nPuntoni, l.normativa, 0, 0, 0, 0, 0,
                              l.nCombinazioniBase, l.nFasi, 0, 0, 0, 0};
  for (std::int32_t x : v) Int32(b, x);
  return b;
}

Bytes TipoTiranteVecchio(const cTipoTirante& t, std::int32_t v) {
  Bytes b = Blocco(t);
  if (v < 20230118) b = Senza(b, 196, 204);  // massimizzaTiro, riservatoTT
  if (v < 20140205) b = Senza(b, 176, 180);  // tensioneMalta
  if (v < 20190522) b = Senza(b, 20, 24);    // lunghezzaLibera
  return b;
}

// The model of the globals as a file of date-version v holds it.
Bytes FileVersione(std::int32_t v) {
  std::vector<Bytes> blocchi;
  auto add = [&](Bytes b) { blocchi.push_back(std::move(b)); };
  TESTATA_DATI t;
  t.versione = v;
  add(Blocco(t));
  add(Blocco(DatiGenerali));
  Bytes u;
  for (std::int32_t x : {UnitChoice.Lung1, UnitChoice.Lung2, UnitChoice.Lung3, UnitChoice.Forza1,
                         UnitChoice.Forza2, UnitChoice.Press1, UnitChoice.Press2,
                         UnitChoice.Angoli})
    Int32(u, x);
  add(u);
  add(v < 20180302 ? TestataVecchia() : Blocco(Lavoro));
  add(Blocco(CoeffParziali[0]));
  add(Blocco(CoeffParziali[1]));
  add(Blocco(CoeffTiranti));
  add(Blocco(CorrelazioneTiranti));
  add(Blocco(CoeffPsi));
  add(Prefisso(Blocco(OpzioniAnalisi), v < 20180302 ? 152 : v < 20200511 ? 160 : 168));
  add(Prefisso(Blocco(OpzioniSisma[1]), v < 20190522 ? 208 : 232));
  ZuWriter sito;
  ParametriSito.WriteImmagine(sito);
  add(sito.Take());
  add(Prefisso(Blocco(MetodoVerifica), v < 20180310 ? 48 : 56));
  const std::size_t sle = v < 20200720 ? 104 : 112;
  add(Prefisso(Blocco(OpzioniSLE[0]), sle));
  if (v >= 20200511) add(Prefisso(Blocco(OpzioniSLE[1]), sle));
  add(Blocco(Dimensioni));
  add(Prefisso(Blocco(Tipologia), v < 20190307 ? 240 : 248));
  add(Blocco(Muro));
  add(Blocco(TrattiParatia));
  add(v < 20180308 ? Senza(Blocco(Materiali), 116, 124) : Blocco(Materiali));
  add(Prefisso(Blocco(Falda), v < 20150107 ? 24 : 32));
  add(Prefisso(Blocco(OpzioniArmature), v < 20150210   ? 184
                                        : v < 20180310 ? 192
                                        : v < 20190530 ? 208
                                        : v < 20200508 ? 216
                                                       : 232));
  add(Blocco(Terreni));
  add(Blocco(ProfiloMonte));
  add(Blocco(ProfiloValle));
  add(Blocco(Superfici));
  add(Blocco(CarichiParatia));
  add(Blocco(Vincoli));
  add(Blocco(CarichiProfilo));
  for (std::int32_t i = 0; i < Lavoro.nCondizioni; ++i) add(Blocco(Condizioni[std::size_t(i)]));
  for (const REC_FASE& o : OperazioniFase) add(Blocco(o));
  if (!OperazioniFase.empty())
    for (const cPolilinea& p : ProfiliFase) add(Blocco(p));
  for (const cCOMBINAZIONE& c : CombinazioniBase) add(Blocco(c));
  for (const cCOMBINAZIONE& c : Combinazioni) add(Blocco(c));
  add(Prefisso(Blocco(OpzioniDisegno), v < 20150119 ? 96 : 104));
  ZuWriter font;
  WriteFontDisegno(font, FontDisegno);
  add(font.Take());
  add(Blocco(VistaArmature));
  add(Blocco(VistaRisultati));
  add(Blocco(OpzioniQuoteCarichi));
  add(Blocco(DidascalieGrafica));
  add(Blocco(DidascalieInput));
  add(Blocco(Prezzi));
  ZuWriter acciai;
  WriteTabellaAcciai(acciai);
  add(Prefisso(acciai.Take(), v < 20150209 ? 13 * 40 : 17 * 40));
  ZuWriter cordoli;
  WriteCordoli(cordoli);
  add(cordoli.Take());
  Bytes tipi;
  Int32(tipi, TipiTiranti.Count());
  add(tipi);
  for (const cTipoTirante& t : TipiTiranti) add(TipoTiranteVecchio(t, v));
  Bytes file;
  Int32(file, FileTiranti.Count());
  add(file);
  for (const FILE_TIRANTI& f : FileTiranti) add(Blocco(f));
  for (const cFilePuntoni& p : FilePuntoni) add(Blocco(p));
  add(Blocco(OpzioniAvanzate));
  add(Blocco(ScaleDiagrammi));
  add(v < 20171211 ? Bytes(1500) : Blocco(Relazione));
  add(Blocco(OpzioniIdrauliche));
  const Bytes portanza = Blocco(OpzioniPortanza);
  if (v >= 20190527) add(Prefisso(portanza, 16));
  if (v >= 20210305) add(Bytes(portanza.begin() + 16, portanza.end()));
  Bytes tutto;
  for (const Bytes& b : blocchi) tutto.insert(tutto.end(), b.begin(), b.end());
  return tutto;
}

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

}  // namespace test_Zu_files
