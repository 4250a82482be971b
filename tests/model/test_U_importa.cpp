#include "model/U_importa.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/Zu_lingua.h"
#include "tests/common/LetturaEnorme.h"
#include "tests/common/Parti.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/TempFolder.h"
#include "model/Armatura.h"
#include "model/Carico.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/NuovoLavoro.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Puntoni.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"
#include "platform/ScriptedServices.h"

namespace test_U_importa {

constexpr char kNonValido[] = "Il file selezionato non è un file dati di QOR";

class Importa : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearLavoro(1);
    InitNuovoLavoro();
  }
  void TearDown() override {
    ClearLavoro(1);
    InitNuovoLavoro();
  }

  int Importa_(const std::string& testo) {
    std::ofstream(cartella_ / "vecchio.txt", std::ios::binary) << testo;
    return ImportaFileTxt(cartella_ / "vecchio.txt");
  }

  // The refusal, naming the file refused.
  std::string NonValido() const { return kNonValido + ("\n" + cartella_ / "vecchio.txt"); }
  // The refusal of a text that ends before its data do.
  std::string Troncato() const {
    return "Il file " + cartella_ / "vecchio.txt" +
           " finisce prima della fine dei suoi dati: forse è stato troncato. Il file non è stato importato.";
  }

  // Refused and cleared; a damaged file may also describe a section that
  // cannot be built, refused with that rule's message (`perRegola`).
  void ControllaRifiutato(bool perRegola = false) { ControllaRifiutatoCon(NonValido(), perRegola); }
  void ControllaRifiutatoCon(const std::string& messaggio, bool perRegola = false) {
    ASSERT_FALSE(ui_.Messages().empty());
    if (!perRegola || ui_.Messages().back().text == messaggio) {
      EXPECT_EQ(ui_.Messages().back().text, messaggio);
    }
    EXPECT_EQ(Terreni.Count(), 1);
    EXPECT_EQ(FileTiranti.Count(), 0);
    EXPECT_TRUE(FilePuntoni.empty());
    EXPECT_EQ(Lavoro.risultati, 0);
  }

  TempFolder cartella_;
  ScriptedServices ui_;
  ScopedPlatformServices installato_{ui_};
};

TEST_F(Importa, ReadsEverySectionIntoTheModel) {
  ASSERT_EQ(Importa_(TestoImportazione()), 1);
  // The file's counts are not those its data give on the 20 m wall, and are
  // counted again: piles D 60 at 1.2 m centred, (20 - 0.6) / 2 / 1.2 = 8.08,
  // 2 x 8 + 1; anchors D 12 at 2.0 m centred, 9.94 / 2.0 = 4.97, 9; D 16 at
  // 2.0 m staggered, (20 - 0.16 - 2) / 2 / 2.0 = 4.46, 2 x 4 + 2; D 12 at
  // 2.5 m, 3.98, 7; struts 20 cm wide at 3.0 m staggered, 0.3 m clear,
  // ((20 - 0.2 - 3) / 2 - 0.3) / 3 = 2.7, 6.
  EXPECT_EQ(ui_.Messages().size(), 1u);
  if (!ui_.Messages().empty()) {
    EXPECT_EQ(ui_.Messages()[0].text,
              "I conteggi del progetto non seguivano i dati da cui derivano e sono stati rifatti:\n"
              "Paratia: 0 elementi, ora 17\nFila di tiranti n° 1: 3 tiranti, ora 9\n"
              "Fila di tiranti n° 2: 3 tiranti, ora 10\nFila di tiranti n° 3: 2 tiranti, ora 7\n"
              "Fila di puntoni n° 1: 4 puntoni, ora 6");
  }
  EXPECT_EQ(Lavoro.tipoProblema, 1);
  EXPECT_EQ(Lavoro.normativa, 3);
  EXPECT_DOUBLE_EQ(Dimensioni.lunghezza, 20.0);

  ASSERT_EQ(Terreni.Count(), 2);
  EXPECT_EQ(Terreni[0].nome, "Argilla limosa");
  EXPECT_EQ(Terreni[0].colore, 10 + 256 * 20 + 65536 * 30);
  EXPECT_DOUBLE_EQ(Terreni[0].fs[0], 2.0 * 3.0 + 1.0);
  EXPECT_DOUBLE_EQ(Terreni[0].bdCar[0], (1.1 + 1.2 + 1.3) / 3.0);
  EXPECT_DOUBLE_EQ(Terreni[1].phiMed, 31.0);

  ASSERT_EQ(Superfici.Count(), 1);
  EXPECT_DOUBLE_EQ(Superfici[0].InclinazioneValle, 10.0);  // the downhill values are the uphill ones
  EXPECT_DOUBLE_EQ(Superfici[0].KwValle, 2.0);
  EXPECT_EQ(Superfici[0].TerrenoValle, 1);

  EXPECT_EQ(Tipologia.nElementi, 3);
  EXPECT_EQ(Tipologia.indiceProfilato, -1);
  EXPECT_DOUBLE_EQ(Muro.larghezzaFondazione, 1.0);
  EXPECT_EQ(TrattiParatia.Count(), 1);
  EXPECT_EQ(TabellaAcciai[12].nome, "Acciaio mol");
  EXPECT_DOUBLE_EQ(TabellaAcciai[12].tensioneAmmissibile, 1012.0);

  EXPECT_DOUBLE_EQ(Materiali.n, 15.0);
  EXPECT_DOUBLE_EQ(Materiali.nMuro, 15.0);
  EXPECT_DOUBLE_EQ(Materiali.rbkMuro, 300.0);
  EXPECT_EQ(Materiali.acciaioMuro, 7);
  EXPECT_EQ(Lavoro.falda, 1);
  EXPECT_EQ(Falda.tipoFalda, 1);
  EXPECT_EQ(ProfiloValle.Count(), 3);
  EXPECT_EQ(Vincoli.Count(), 2);
  ASSERT_EQ(FilePuntoni.size(), 1u);
  EXPECT_DOUBLE_EQ(FilePuntoni[0].Franco, 0.3);
  EXPECT_EQ(FilePuntoni[0].VincoloAppoggio.traslazione, 1);

  ASSERT_EQ(Lavoro.nCordoli, 2);
  EXPECT_EQ(VistaRisultati.CordoliAcciaio, 1);  // the last beam read is of steel
  EXPECT_DOUBLE_EQ(Cordoli[0].Base, 70.0);      // a pile wall takes the beam from its type
  EXPECT_DOUBLE_EQ(Cordoli[0].Altezza, 60.0);

  EXPECT_EQ(CarichiProfilo.Count(), 1);
  EXPECT_EQ(CarichiParatia.Count(), 2);
  EXPECT_EQ(CarichiParatia[1].tipo, CARICO_DISTRIBUITO);
  EXPECT_EQ(OperazioniFase.size(), 2u);
  EXPECT_EQ(ProfiliFase.size(), 2u);

  ASSERT_EQ(Lavoro.nCondizioni, 3);
  EXPECT_EQ(Condizioni[0].tipo, CONDIZIONE_P);
  EXPECT_EQ(Condizioni[1].tipo, CONDIZIONE_V);
  EXPECT_EQ(Condizioni[2].tipo, CONDIZIONE_P);  // an unknown kind stays permanent
  EXPECT_EQ(Condizioni[1].nome, "Traffico pesante");
  EXPECT_DOUBLE_EQ(Condizioni[2].psi2, 0.3);
  ASSERT_EQ(Lavoro.nCombinazioniBase, 1);
  ASSERT_EQ(CombinazioniBase[0].termini.size(), 2u);
  EXPECT_DOUBLE_EQ(CombinazioniBase[0].coefficienti[1], 1.5);
  EXPECT_EQ(CombinazioniBase[0].dominante, -1);
  EXPECT_EQ(Combinazioni[0].termini[0].favorevole, 1);

  EXPECT_EQ(OpzioniAnalisi.puntiMaglia, 12);
  EXPECT_EQ(OpzioniSLE[1].riservato, 7);
  EXPECT_EQ(OpzioniSLE[1].LimiteRara, 0);
  EXPECT_DOUBLE_EQ(OpzioniIdrauliche.fsSollevamento, 1.0);
  EXPECT_DOUBLE_EQ(OpzioniArmature.cotTeta, 2.0);
  EXPECT_DOUBLE_EQ(OpzioniArmature.diametroSagomati, 14.0);
  EXPECT_EQ(OpzioniArmature.minimiTravi, 1);
  EXPECT_DOUBLE_EQ(CoeffParziali[1].valori[42], 1.2);
  EXPECT_DOUBLE_EQ(CoeffTiranti.gammaRa, 1.3);
  EXPECT_DOUBLE_EQ(CoeffTiranti.fsTiranti, 2.5);
  EXPECT_DOUBLE_EQ(CorrelazioneTiranti.xiA4, 1.6);
  EXPECT_EQ(Lavoro.risultati, 0);
}

TEST_F(Importa, EqualAnchorTypesBecomeOne) {
  struct Caso {
    const char* nome;
    std::array<int, 3> righe;  // which fixture row each of the three rows copies
    int tipi;
    std::array<std::int32_t, 3> tipoDellaFila;
  };
  const Caso casi[] = {
      {"three equal rows", {0, 0, 0}, 1, {0, 0, 0}},
      {"first and third equal", {0, 1, 2}, 2, {0, 1, 0}},
      {"all different", {1, 0, 1}, 2, {0, 1, 0}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    std::string testo = TestoImportazione();
    std::string righe;
    for (int r : c.righe) righe += kRigheTirantiImportazione[r];
    const std::string originali = std::string(kRigheTirantiImportazione[0]) + kRigheTirantiImportazione[1] + kRigheTirantiImportazione[2];
    testo.replace(testo.find(originali), originali.size(), righe);
    ASSERT_EQ(Importa_(testo), 1);
    EXPECT_EQ(TipiTiranti.Count(), c.tipi);
    ASSERT_EQ(FileTiranti.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(FileTiranti[i].tipo, c.tipoDellaFila[std::size_t(i)]);
  }
}

// The text gives the tendon, not its area: the imported type has the area
// of its own tendon (4 strands of 0.93 cm2, one bar of 24 mm, a tube of
// 88.9 x 8.8 mm), which the checks' resistance and the report read.
TEST_F(Importa, AnImportedAnchorTypeHasTheAreaOfItsTendon) {
  struct Caso {
    const char* tipo;  // the kind, calculation and interaction line
    double area;       // cm2
  } casi[] = {{"0 0 1\n", 3.72}, {"1 0 1\n", 4.523893}, {"2 0 1\n", 22.144458}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.tipo);
    std::string testo = TestoImportazione();
    const std::size_t p = testo.find("300 9 1\n0 0 1\n");
    ASSERT_NE(p, std::string::npos);
    testo.replace(p + 8, 6, c.tipo);
    ASSERT_EQ(Importa_(testo), 1);
    ASSERT_EQ(TipiTiranti.Count(), 2);  // the rows are drilled 12 and 16 cm wide
    for (const cTipoTirante& t : TipiTiranti) EXPECT_NEAR(t.area, c.area, 1e-6);
  }
}

TEST_F(Importa, WithoutAnchorsTheNewProjectTypeAndBeamStay) {
  std::string testo = TestoImportazione();
  const std::size_t inizio = testo.find("1\n3\n300 9 1");
  const std::size_t fine = testo.find("1\n1 0 2 6 1000");
  testo.replace(inizio, fine - inizio, "0\n");
  ASSERT_EQ(Importa_(testo), 1);
  EXPECT_EQ(FileTiranti.Count(), 0);
  EXPECT_EQ(TipiTiranti.Count(), 1);
  EXPECT_EQ(Lavoro.nCordoli, 1);
  EXPECT_EQ(CarichiProfilo.Count(), 1);  // the sections after it still line up
}

TEST_F(Importa, NamesAreCutToTheirFields) {
  std::string testo = TestoImportazione();
  const std::string lungo(200, 'x');
  testo.replace(testo.find("Sabbia"), 6, lungo);
  ASSERT_EQ(Importa_(testo), 1);
  EXPECT_EQ(Terreni[1].nome, std::string(63, 'x'));
  EXPECT_DOUBLE_EQ(Terreni[1].gamma, 1800.0);
}

TEST_F(Importa, BadFilesAreRefusedAndLeaveANewProject) {
  struct Caso {
    const char* nome;
    const char* cerca;
    const char* sostituisci;
    bool oltreIlTesto;  // a count announcing more than the text holds: told as a text cut short
  };
  const Caso casi[] = {
      {"another mark", "MM_CONVERT_QOR10", "MM_CONVERT_QOR12", false},
      {"negative soil count", "\n2\nArgilla", "\n-2\nArgilla", false},
      {"soil count beyond the model's limit", "\n2\nArgilla", "\n2000000\nArgilla", false},
      {"soil count beyond the text", "\n2\nArgilla", "\n9000\nArgilla", true},
      {"capping beams beyond the table", "2\n1.0 0 60", "33\n1.0 0 60", false},
      {"huge term count", "2 1 0 0 0 1\n", "2000000000 1 0 0 0 1\n", false},
      {"term count beyond the text", "2 1 0 0 0 1\n", "900 1 0 0 0 1\n", true},
      {"profile points beyond the text", "3\n-20  -4", "99999\n-20  -4", true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    std::string testo = TestoImportazione();
    testo.replace(testo.find(c.cerca), std::string(c.cerca).size(), c.sostituisci);
    EXPECT_EQ(Importa_(testo), 0);
    ControllaRifiutatoCon(c.oltreIlTesto ? Troncato() : NonValido());
  }
}

// A file gone since the dialog chose it, one its user may not read, and
// one that is no file: nothing changes, and the user is told which file and
// why, in the interface language. Root reads anything: it leaves its
// overrides of file modes meanwhile.
TEST_F(Importa, AFileThatCannotBeReadChangesNothingAndSaysWhy) {
  WriteText(cartella_ / "chiuso.txt", TestoImportazione());
  ::chmod((cartella_ / "chiuso.txt").c_str(), 0);
  std::filesystem::create_directory(cartella_.Path() / "cartella.txt");
  const struct Caso {
    const char* nome;
    const char* motivo;
    const char* reason;
  } casi[] = {{"assente.txt", "File o cartella inesistente", "No such file or directory"},
              {"chiuso.txt", "Permesso negato", "Permission denied"},
              {"cartella.txt", "È una cartella", "Is a directory"}};
  const FileModesHold modi;
  ASSERT_TRUE(modi.Hold());
  const int linguaPrima = Lingua;
  for (const Caso& c : casi)
    for (int lingua : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c.nome << " " << lingua);
      Lingua = lingua;
      Lavoro.tipoProblema = 1;
      const std::size_t prima = ui_.Messages().size();
      EXPECT_EQ(ImportaFileTxt(cartella_ / c.nome), 0);
      EXPECT_EQ(Lavoro.tipoProblema, 1);
      ASSERT_EQ(ui_.Messages().size(), prima + 1);
      EXPECT_EQ(ui_.Messages().back().text, (lingua ? "Cannot read the file " : "Impossibile leggere il file ") +
                                                (cartella_ / c.nome) + ": " + (lingua ? c.reason : c.motivo));
    }
  Lingua = linguaPrima;
}

TEST_F(Importa, AHugeTextIsRefusedUnreadAndChangesNothing) {
  // The mark followed by a gigabyte of zeros (one word, were the mark read
  // as a word), made sparse.
  Lavoro.tipoProblema = 1;
  FileSparso(cartella_ / "vecchio.txt", kUnGiB, "MM_CONVERT_QOR10");
  int esito = -1;
  const CostoLettura costo = Misura([&] { esito = ImportaFileTxt(cartella_ / "vecchio.txt"); });
  EXPECT_EQ(esito, 0);
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(ui_.Messages()[0].text, NonValido());
  EXPECT_EQ(Lavoro.tipoProblema, 1);
  EXPECT_LT(costo.megabyteLetti, 1.0);
  EXPECT_LT(costo.megabyte, 100.0);
}

TEST_F(Importa, TheMarkIsAWholeWordHoweverLongTheWordAfterIt) {
  const std::string testo = TestoImportazione();
  const std::string resto = testo.substr(std::string("MM_CONVERT_QOR10").size());
  for (const std::string& marca : {std::string("MM_CONVERT_QOR10X"), std::string("MM_CONVERT_QOR1"),
                                   std::string("MM_CONVERT_QOR10") + std::string(1 << 20, 'x')}) {
    EXPECT_EQ(Importa_(marca + resto), 0) << marca.substr(0, 20);
    ControllaRifiutato();
  }
  EXPECT_EQ(Importa_("  \n" + testo), 1) << "white space before the mark";
}

// Every cut of the test's texts, with and without anchors, at every
// character: a cut inside the mark is no file of the format, any other is
// refused as cut short, the model left a new project; the whole text
// imports with no such word. A cut inside a number, a sign or an exponent
// included, is caught too, as is one inside the last value.
class Tagli : public Importa, public ::testing::WithParamInterface<int> {};

TEST_P(Tagli, EveryCutOfATextIsRefusedAsCutShort) {
  std::string senzaTiranti = TestoImportazione();
  const std::size_t tiranti = senzaTiranti.find("\n1\n3\n300 9 1\n");
  senzaTiranti.replace(tiranti, senzaTiranti.find("1\n1 0 2 6 1000 2000") - tiranti, "\n0\n");
  const std::size_t marca = std::string("MM_CONVERT_QOR10").size();
  for (const std::string& testo : {TestoImportazione(), senzaTiranti}) {
    const std::size_t prima = ui_.Messages().size();
    ASSERT_EQ(Importa_(testo), 1);
    for (std::size_t i = prima; i < ui_.Messages().size(); ++i) EXPECT_NE(ui_.Messages()[i].text, Troncato());
    int presi = 0;
    for (std::size_t taglio = 0; taglio < testo.size(); ++taglio) {
      if (!NellaParte(taglio, GetParam())) continue;
      SCOPED_TRACE(testo.substr(0, taglio).substr(taglio > 30 ? taglio - 30 : 0));
      const int esito = Importa_(testo.substr(0, taglio));
      presi += esito;
      if (esito == 0) ControllaRifiutatoCon(taglio < marca ? NonValido() : Troncato());
    }
    EXPECT_EQ(presi, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Parti, Tagli, ::testing::Range(0, kParti));

// Damaged texts: the reading goes on over lines that do not match, and
// never reaches past the text or a field.
TEST_F(Importa, DamagedTextsNeverCrash) {
  const std::string testo = TestoImportazione();
  for (std::size_t k = 0; k < 200; ++k) {
    std::string guasto = testo;
    const std::size_t i = 17 + (k * 7919) % (guasto.size() - 17);
    guasto[i] = "9-.x&\n ,"[k % 8];
    if (Importa_(guasto) == 0) ControllaRifiutato(true);
  }
}

}  // namespace test_U_importa
