// The seismic-filing document: its sections in the filing system's words,
// the safety factors and the faults a filed document must never carry
// (a made-up factor, "nan", a site at 0, 0, a beam the wall does not have).

#include "report/Esportazionesismica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/Stabilita.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "model/U_quaketab.h"
#include "model/Verificasezione.h"
#include "model/Vincolo.h"
#include "model/SezioneCostruibile.h"
#include "platform/ScriptedServices.h"
#include "report/Csvsismica.h"
#include "report/Esportazionesismica_sicurezza.h"
#include "report/FormatoF.h"
#include "report/Qorrel2.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/LibreOfficeTestUtil.h"
#include "tests/report/RelazioneTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"
#include "tests/report/RtfCheck.h"

namespace test_esportazionesismica {

using namespace capitoli_prova;

// The project's seismic set of a site with an ultimate and a damage state.
void SismaDiProva() {
  OPZIONI_SISMA& s = OpzioniSisma[1];
  s.AgSLUms = 1.962;  // 0.20 g
  s.AgSLEms = 0.981;  // 0.10 g
  s.F0SLU = 2.5;
  s.F0SLE = 2.4;
  s.SsSLU = 1.2;
  s.SsSLE = 1.3;
  s.St = 1.0;
  s.Topografia = 0;
  s.Sottosuolo = SOTTOSUOLO_B;
}

// The whole export into `cartella`, as the command runs it: the report file
// name holds the document's path during the export.
struct Esportazione {
  bool scritta = false;
  std::string rtf;
  std::string testo;
};

Esportazione Esporta(const TempFolder& cartella) {
  relazione_prova::StiliDefault stili;
  const std::string percorso = cartella / kFileEsportazioneSismica;
  const std::string nome = Relazione.NomeFile;
  Relazione.NomeFile = percorso;
  Esportazione e;
  {
    bool ok = false;
    RelazioneQOR r(ok, percorso, "QOR", false, true);
    EXPECT_TRUE(ok);
    e.scritta = r.EsportaDatiSismici();
  }
  Relazione.NomeFile = nome;
  e.rtf = ReadText(percorso);
  const rtf_check::Esito esito = rtf_check::Controlla(e.rtf);
  EXPECT_TRUE(esito.Ok()) << esito.Elenco();
  e.testo = Piano(e.rtf);
  return e;
}

// One section's text, written with the report file name in a temporary
// folder (the sections that write a table write it there).
std::string Sezione(void (RelazioneQOR::*sezione)()) {
  TempFolder cartella;
  const std::string nome = Relazione.NomeFile;
  Relazione.NomeFile = cartella / kFileEsportazioneSismica;
  const std::string testo = Testo([sezione](RelazioneQOR& r) { (r.*sezione)(); }, false);
  Relazione.NomeFile = nome;
  return testo;
}

TEST(Identificazione, LabelsByTypeAndClassAndTheRatioOfLivesAsReals) {
  ParatiaProva progetto;
  ParametriSito.TipoOpera = 2;
  ParametriSito.ClasseUso = 0;
  ParametriSito.VitaNominale = 50;
  ParametriSito.VitaRiferimento = 35;
  std::string t = Sezione(&RelazioneQOR::StampaIdentificazioneProgetto);
  EXPECT_TRUE(Contiene(t, "Identificazione progetto\n"));
  EXPECT_TRUE(Contiene(t, "Categoria opera\tOpere geotecniche\nTipo di costruzione\tOpera di importanza strategica\n"
                          "Vita nominale [anni]\t50\nClasse uso\tI\n"
                          "Definizione della classe d'uso dell'opera nel suo contesto\tPresenza occasionale di "
                          "persone\nCU\t0.70\nVita di riferimento [anni]\t35\n"
                          "Metodo di calcolo impiegato nella progettazione dell'opera:\tMetodo agli stati limite"));
  ParametriSito.TipoOpera = 7;
  ParametriSito.ClasseUso = -1;
  ParametriSito.VitaNominale = 0;
  Lavoro.normativa = NORMATIVA_DM88_TA;
  t = Sezione(&RelazioneQOR::StampaIdentificazioneProgetto);
  EXPECT_TRUE(Contiene(t, "Tipo di costruzione\tN.D.\n"));
  EXPECT_TRUE(Contiene(t, "Classe uso\tN.D.\n"));
  EXPECT_TRUE(Contiene(t, "contesto\tN.D.\n"));
  EXPECT_TRUE(Contiene(t, "CU\tN.D.\n"));
  EXPECT_TRUE(Contiene(t, "Metodo alle tensioni ammissibili"));
}

// The method follows the code edition; an edition no window offers names
// none, and the filing says so.
TEST(Identificazione, TheMethodOfAnEditionNoWindowOffersIsNotAvailable) {
  ParatiaProva progetto;
  const std::string riga = "Metodo di calcolo impiegato nella progettazione dell'opera:\t";
  struct Caso {
    std::int32_t normativa;
    const char* metodo;
  };
  const Caso casi[] = {{NORMATIVA_DM88_TA, "Metodo alle tensioni ammissibili"},
                       {NORMATIVA_DM88_SL, "Metodo agli stati limite"},
                       {NORMATIVA_NTC2018, "Metodo agli stati limite"},
                       {4, "N.D."},
                       {-1, "N.D."},
                       {2147483647, "N.D."}};
  for (const Caso& c : casi) {
    Lavoro.normativa = c.normativa;
    EXPECT_TRUE(Contiene(Sezione(&RelazioneQOR::StampaIdentificazioneProgetto), riga + c.metodo)) << c.normativa;
  }
}

TEST(Localizzazione, OnlyForASiteWithAPositionAndTheMunicipalityEscaped) {
  ParatiaProva progetto;
  ParametriSito.Latitudine = ParametriSito.Longitudine = 0.0;
  EXPECT_TRUE(Sezione(&RelazioneQOR::StampaLocalizzazione).empty());
  ParametriSito.Latitudine = 45.4642035;
  ParametriSito.Longitudine = 9.189982;
  ParametriSito.Comune = "Forlì {centro}";
  const std::string t = Sezione(&RelazioneQOR::StampaLocalizzazione);
  EXPECT_TRUE(Contiene(t, "Localizzazione\n\nComune\tForlì {centro}\nLocalizzazione geografica\n"
                          "\tLatitudine\t45.464204\n\tLongitudine\t9.189982\n"));
}

struct CasoTopografia {
  const char* nome;
  std::int32_t categoria;
  double st;
  const char* atteso;
};

class Topografia : public ::testing::TestWithParam<CasoTopografia> {};

TEST_P(Topografia, TheSimpleConfigurationQuestionComparesStWithTheCategorysOwn) {
  const CasoTopografia& c = GetParam();
  ParatiaProva progetto;
  SismaDiProva();
  OpzioniSisma[1].Topografia = c.categoria;
  OpzioniSisma[1].St = c.st;
  EXPECT_TRUE(Contiene(Sezione(&RelazioneQOR::StampaEffettiSito), c.atteso)) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Topografia,
    ::testing::Values(
        CasoTopografia{"T1", 0, 1.0,
                       "Inclinazione media minore o uguale di 15°\n\t\t\tLa configurazione superficiale può "
                       "considerarsi semplice ai sensi del §3.2.2 e del §7.11.3.3 delle NTC?\tSI\n\t\t\tCategoria "
                       "topografica\tSuperficie pianeggiante, pendii e rilievi isolati con inclinazione media i<=15°"},
        CasoTopografia{"T2ConSt12", 1, 1.2, "[°]\tN.D.\n\t\t\tLa configurazione superficiale può considerarsi "
                                            "semplice ai sensi del §3.2.2 e del §7.11.3.3 delle NTC?\tSI\n\t\t\t"
                                            "Categoria topografica\tN.D.\n"},
        CasoTopografia{"T3ConSt10", 2, 1.0, "delle NTC?\tNO\n\t\tCaratterizzazione stratigrafica"},
        CasoTopografia{"T4", 3, 1.4, "i>30°\n"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(EffettiSito, TheSpectraRowsByReferenceLifeAndTheStaticCollapse) {
  ParatiaProva progetto;
  SismaDiProva();
  for (auto [vr, slv] : {std::pair{50, "SLV|0.10|475|0.20|2.50|1.20|"}, {35, "SLV|0.10|332|0.20|2.50|1.20|"}}) {
    ParametriSito.VitaRiferimento = vr;
    const std::string t = Sezione(&RelazioneQOR::StampaEffettiSito);
    EXPECT_TRUE(Contiene(t, slv));
    EXPECT_TRUE(Contiene(t, FormatF("SLD|0.63|%d|0.10|2.40|1.30|", vr)));
    EXPECT_TRUE(Contiene(t, "Categoria stratigrafica\tcategoria B\n\t\t\tProfondità fondazione [m]\t12.00\n"));
  }
  OpzioniSisma[1].AgSLUms = 0.004;  // rounds to 0.00
  const std::string t = Sezione(&RelazioneQOR::StampaEffettiSito);
  EXPECT_TRUE(Contiene(t, "Locale?\tN.D.\n\t\tIl calcolo è stato eseguito in condizioni statiche\n\n"
                          "Caratterizzazione geotecnica\n\tSono presenti fondazioni superficiali\tNO\n"));
  EXPECT_TRUE(NonContiene(t, "Geomorfologia"));
  EXPECT_TRUE(Contiene(t, "Caricare il file F1_GEO_PRO.csv"));
}

// The lives come from the site tool, which no window bounds: a damaged
// file's life of none or less files no period, no life and no CU; one at
// the end of int32 files its period, whole.
TEST(EffettiSito, ALifeOfNoneOrLessFilesNoPeriodAndOneAtTheEndOfInt32ItsOwn) {
  struct Caso {
    std::int32_t nominale, riferimento;
    std::vector<const char*> attesi;
  };
  const Caso casi[] = {
      {50, INT32_MAX, {"SLV|0.10|20401094646|", "SLD|0.63|2147483647|", "Vita di riferimento [anni]\t2147483647\n"}},
      {50, 0, {"SLV|0.10|N.D.|", "SLD|0.63|N.D.|", "CU\tN.D.\n", "Vita di riferimento [anni]\tN.D.\n"}},
      {50, -35, {"SLV|0.10|N.D.|", "SLD|0.63|N.D.|", "CU\tN.D.\n", "Vita di riferimento [anni]\tN.D.\n"}},
      {-50, 35, {"Vita nominale [anni]\tN.D.\n", "CU\tN.D.\n", "SLV|0.10|332|"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.nominale) + " " + std::to_string(c.riferimento));
    ParatiaProva progetto;
    SismaDiProva();
    ParametriSito.VitaNominale = c.nominale;
    ParametriSito.VitaRiferimento = c.riferimento;
    const std::string t = Sezione(&RelazioneQOR::StampaEffettiSito) +
                          Sezione(&RelazioneQOR::StampaIdentificazioneProgetto);
    for (const char* a : c.attesi) EXPECT_TRUE(Contiene(t, a)) << a;
  }
}

// A site without a damage-state acceleration is still analysed for the
// ultimate state (pseudo-statically, kh from it): the site block stays, with
// the ultimate state's spectrum row alone.
TEST(EffettiSito, ADamageStateAccelerationOfZeroAloneIsNoStaticCalculation) {
  ParatiaProva progetto;
  SismaDiProva();
  ParametriSito.VitaRiferimento = 50;
  OpzioniSisma[1].AgSLEms = 0;
  const std::string t = Sezione(&RelazioneQOR::StampaEffettiSito);
  EXPECT_TRUE(NonContiene(t, "condizioni statiche"));
  EXPECT_TRUE(Contiene(t, "Geomorfologia"));
  EXPECT_TRUE(Contiene(t, "SLV|0.10|475|0.20|2.50|1.20|"));
  EXPECT_TRUE(NonContiene(t, "SLD|"));
  EXPECT_TRUE(Contiene(t, "Caricare il file F1_GEO_PRO.csv"));
}

TEST(Documento, TheFixtureIsFiledWholeWithEveryTableAndNoNonFiniteValue) {
  for (TipoProva tipo : {TipoProva::Pali, TipoProva::Micropali, TipoProva::Setto, TipoProva::Acciaio,
                         TipoProva::SezioneT, TipoProva::Generica, TipoProva::PaliConMuro}) {
    ParatiaProva progetto(tipo);
    SismaDiProva();
    TempFolder cartella;
    const Esportazione e = Esporta(cartella);
    EXPECT_TRUE(e.scritta);
    EXPECT_TRUE(Contiene(e.testo, "ATTENZIONE!"));
    EXPECT_TRUE(Contiene(e.testo, "Analisi strutturale"));
    EXPECT_TRUE(NonContiene(e.testo, "nan"));
    EXPECT_TRUE(NonContiene(e.testo, "inf\t"));
    EXPECT_TRUE(NonContiene(e.testo, "ANALISI NON PRESENTE"));
    EXPECT_TRUE(std::filesystem::exists(cartella / kCsvProfiloGeo));
    EXPECT_TRUE(std::filesystem::exists(cartella / kCsvTerreni));
    EXPECT_EQ(e.rtf.substr(e.rtf.size() - 5), "\\par}");
  }
}

TEST(Documento, WithoutResultsBothWarningsAndNoAnalysisOrCapacity) {
  ParatiaProva progetto(OpzioniProva{.risultati = false});
  TempFolder cartella;
  const Esportazione e = Esporta(cartella);
  EXPECT_TRUE(Contiene(e.testo, "ANALISI NON PRESENTE! I DATI ESPORTATI SONO INCOMPLETI"));
  EXPECT_TRUE(Contiene(e.testo, "ARMATURE NON PRESENTI! I DATI ESPORTATI SONO INCOMPLETI"));
  EXPECT_TRUE(NonContiene(e.testo, "Analisi strutturale"));
  EXPECT_TRUE(NonContiene(e.testo, "Fattori di sicurezza"));
  EXPECT_TRUE(Contiene(e.testo, "Capacità progetto"));
}

TEST(Documento, AWorkTheSystemDoesNotDescribeIsSaidOnceWhateverTheReasons) {
  ParatiaProva progetto(TipoProva::PaliConMuro);  // a stem wall, anchors, struts and a constraint
  TempFolder cartella;
  const Esportazione e = Esporta(cartella);
  EXPECT_EQ(Conta(e.testo, "Tipologia di opera non contemplata dal sistema. Non è possibile definire tutti i dati."),
            1);
}

// The document and its tables go in place together: one table that cannot
// be written keeps every one of them from replacing the earlier export.
TEST(Documento, AnUnwritableTableKeepsTheWholeEarlierExport) {
  ParatiaProva progetto;
  TempFolder cartella;
  ScriptedServices ui;
  ScopedPlatformServices installati(ui);
  const std::string documento = cartella / kFileEsportazioneSismica;
  WriteText(documento, "documento di prima");
  WriteText(cartella / kCsvProfiloGeo, "tabella di prima");
  std::filesystem::create_directory(cartella.Path() / kCsvTerreni);
  relazione_prova::StiliDefault stili;
  const std::string nome = Relazione.NomeFile;
  Relazione.NomeFile = documento;
  {
    bool ok = false;
    RelazioneQOR r(ok, documento, "QOR", false, true);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(r.EsportaDatiSismici());
  }
  Relazione.NomeFile = nome;
  EXPECT_EQ(ReadText(documento), "documento di prima");
  EXPECT_EQ(ReadText(cartella / kCsvProfiloGeo), "tabella di prima");
  EXPECT_FALSE(std::filesystem::exists(cartella / kCsvCalcestruzzo));
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_NE(ui.Messages()[0].text.find(cartella / kCsvTerreni), std::string::npos) << ui.Messages()[0].text;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cartella.Path()), {}), 3) << "a temporary file is left";
}

TEST(Organizzazione, WithoutACappingBeamInUseTheBeamLinesSayNotDefined) {
  ParatiaProva progetto;
  Lavoro.nCordoli = 0;
  const std::string t = Sezione(&RelazioneQOR::StampaOrganizzazioneStrutturale);
  EXPECT_TRUE(Contiene(t, "Altezza della trave di coronamento [cm]\tN.D.\n\t\tLarghezza della trave di coronamento "
                          "[cm]\tN.D.\n"));
  EXPECT_EQ(Conta(t, "riportato nella tabella dei calcestruzzi\tN.D."), 1);
}

// The piles are filed as long as the bill measures them: 12 m less the 2.5 m
// stem on its 0.8 m plinth, or less the 80 cm head beam; a head beam of
// steel, or one no one can build, is no concrete beam of the filing's
// tables.
TEST(Organizzazione, ThePilesLengthIsTheBillsAndTheHeadBeamIsFiledAsItIs) {
  const struct {
    const char* nome;
    TipoProva tipo;
    std::function<void()> modifica;
    const char* lunghezza;
    const char* altezza;  // of the head beam
  } casi[] = {
      {"piles under the stem", TipoProva::PaliConMuro, [] {}, "8.70", "N.D."},
      {"piles under the head beam", TipoProva::Pali, [] {}, "11.20", "80.00"},
      {"piles, head beam switched off", TipoProva::Pali, [] { Tipologia.cordolo = 0; }, "12.00", "N.D."},
      {"piles under a steel head beam", TipoProva::Pali, [] { Cordoli[0].Materiale = CORDOLO_ACCIAIO; }, "11.20",
       "N.D."},
      {"piles under a head beam no one can build", TipoProva::Pali,
       [] { OpzioniArmature.copriferroMuro = 90; }, "11.20", "N.D."},
      // A head beam 5 cm narrower than the rows it caps is refused, so not
      // filed with a width the bill and the plan do not have.
      {"piles under a head beam narrower than their rows", TipoProva::Pali,
       [] {
         Cordoli[0].Base = Tipologia.interasseFile * 100 * (Tipologia.nFile - 1) + Tipologia.diametro - 5;
         Tipologia.baseCordolo = Cordoli[0].Base;
       },
       "11.20", "N.D."},
      {"piles under a head beam taller than the wall", TipoProva::Pali, [] { Cordoli[0].Altezza = 1250; }, "N.D.",
       "N.D."},
      {"a diaphragm's panels under the head beam", TipoProva::Setto, [] {}, "11.20", "80.00"},
      {"a diaphragm, head beam switched off", TipoProva::Setto, [] { Tipologia.cordolo = 0; }, "12.00", "N.D."},
      {"steel sheets run up into the head beam", TipoProva::Acciaio, [] { Tipologia.cordolo = 1; }, "12.00",
       "80.00"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    ParatiaProva progetto(c.tipo);
    c.modifica();
    const std::string t = Sezione(&RelazioneQOR::StampaOrganizzazioneStrutturale);
    EXPECT_TRUE(Contiene(t, std::string("Lunghezza dei pali in gruppo [m]\t") + c.lunghezza + "\n"));
    EXPECT_TRUE(Contiene(t, std::string("Altezza della trave di coronamento [cm]\t") + c.altezza + "\n"));
    // Filed, the width is the beam's own, as the bill and the plan take it.
    const std::string larghezza = std::string(c.altezza) == "N.D." ? "N.D." : FormatF("%.2f", Cordoli[0].Base);
    EXPECT_TRUE(Contiene(t, "Larghezza della trave di coronamento [cm]\t" + larghezza + "\n"));
    if (std::string(c.altezza) == "N.D.") {
      EXPECT_EQ(Conta(t, "riportato nella tabella dei calcestruzzi\tN.D."), 1);
    }
  }
}

// The value filed on the line that `etichetta` opens; none without the line.
std::optional<std::string> ValoreRiga(const std::string& testo, const std::string& etichetta) {
  const std::size_t i = testo.find(etichetta + "\t");
  if (i == std::string::npos) return std::nullopt;
  const std::size_t inizio = i + etichetta.size() + 1;
  return testo.substr(inizio, testo.find('\n', inizio) - inizio);
}

// A wall whose own section no one can build files none of its sizes,
// spacings or properties; a buildable one files every size it has.
TEST(Organizzazione, ASectionNoOneCanBuildFilesItsPilesAsNotDefined) {
  // The rows' lines of a wall of no piles describe its one-metre strip.
  const struct {
    const char* testo;
    bool soloPali;
  } etichette[] = {{"Diametro dei pali [cm]", true},
                   {"Diametro esterno dei pali [cm]", true},
                   {"Spessore della sezione [cm]", true},
                   {"Numero di file di pali", true},
                   {"Interasse delle file di pali [cm]", true},
                   {"Interasse dei pali per fila [cm]", true},
                   {"Area del palo [dm2]", false},
                   {"Momento d'inerzia principale del palo in direzione trasversale [dm4]", false}};
  const struct {
    const char* nome;
    TipoProva tipo;
    std::function<void()> modifica;
  } casi[] = {
      {"piles", TipoProva::Pali, [] {}},
      {"staggered piles", TipoProva::PaliSfalsati, [] {}},
      {"micropiles", TipoProva::Micropali, [] {}},
      {"piles whose cover leaves no ring for the bars", TipoProva::Pali, [] { OpzioniArmature.copriferro = 45; }},
      {"three staggered rows two apart overlapping", TipoProva::PaliSfalsati,
       [] {
         Tipologia.nFile = 3;
         Tipologia.interasseFile = 0.05;
       }},
      {"micropiles' tube without a bore", TipoProva::Micropali,
       [] { OpzioniArmature.spessoreTubolare = OpzioniArmature.diametroTubolare / 2; }},
      {"a diaphragm whose cover leaves no bars inside", TipoProva::Setto, [] { OpzioniArmature.copriferro = 45; }},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    ParatiaProva progetto(c.tipo);
    c.modifica();
    const bool costruibile = !ImpedimentoParatia();
    const std::string t = Sezione(&RelazioneQOR::StampaOrganizzazioneStrutturale);
    int filate = 0;
    const bool pali = Tipologia.tipo == PARATIA_PALI || Tipologia.tipo == PARATIA_MICROPALI;
    for (const auto& e : etichette) {
      const std::optional<std::string> v = ValoreRiga(t, e.testo);
      if (!v || (e.soloPali && !pali)) continue;
      ++filate;
      if (!costruibile) {
        EXPECT_EQ(*v, "N.D.") << e.testo;
      } else if (pali) {
        EXPECT_NE(*v, "N.D.") << e.testo;
      }
    }
    EXPECT_GT(filate, 0);
  }
}

// The spacing between rows is filed for rows that have one: a single row
// files none, whatever spacing the file keeps unread beside it.
TEST(Organizzazione, ASingleRowOfPilesFilesNoSpacingBetweenRows) {
  const struct {
    const char* nome;
    TipoProva tipo;
    double interasse;  // m
    const char* filato;
  } casi[] = {
      {"one row", TipoProva::Pali, 0.8, "0.00"},
      {"one row, a spacing no window takes", TipoProva::Pali, 1e300, "0.00"},
      {"two rows", TipoProva::PaliSfalsati, 0.8, "80.00"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    ParatiaProva progetto(c.tipo);
    Tipologia.interasseFile = c.interasse;
    const std::string t = Sezione(&RelazioneQOR::StampaOrganizzazioneStrutturale);
    EXPECT_EQ(ValoreRiga(t, "Interasse delle file di pali [cm]"), std::optional<std::string>(c.filato));
  }
}

TEST(Organizzazione, AnchorsTableAndTheMaterialsAnswersByWallType) {
  ParatiaProva progetto(TipoProva::Acciaio);
  Lavoro.nCordoli = 1;
  Cordoli[0].Materiale = CORDOLO_ACCIAIO;
  const std::string t = Sezione(&RelazioneQOR::StampaOrganizzazioneStrutturale);
  EXPECT_TRUE(Contiene(t, "Calcestruzzo strutturale impiegato nella progettazione? \tNO"));
  EXPECT_TRUE(Contiene(t, "da C.A. impiegata nella progettazione? \tNO"));
  EXPECT_TRUE(Contiene(t, "Acciaio da carpenteria metallica impiegato nella progettazione? SI - Caricare il file "
                          "F2_MAT_ACC.csv"));
  EXPECT_TRUE(Contiene(t, FormatF("Numero di file di tiranti\t%d\n", FileTiranti.Count())));
  EXPECT_TRUE(Contiene(t, "Alfa, Inclinazione del tratto libero rispetto all'orizzontale [°]"));
}

// The body rows of the filing's anchor table: Y, I, Ll, Alfa.
std::vector<std::vector<std::string>> RigheTiranti(const std::string& filing) {
  std::vector<std::vector<std::string>> righe;
  for (const std::vector<std::string>& r : Righe(filing))
    if (r.size() >= 4 && r[0] != "Y" && r[0] != "[m]") righe.push_back(r);
  return righe;
}

// Every anchor row files as its free length the total less the bond that the
// report's critical table prints (through the row's results: the design's
// lengths for a designed type, the check's for a checked one). Without
// results a checked type has its given lengths and a designed one none; a
// bond longer than the total is no length.
TEST(Organizzazione, EveryAnchorRowFilesTheFreeLengthOfTheReportsLengths) {
  const struct {
    const char* nome;
    bool risultati;
    std::function<void()> modifica;
    std::vector<std::string> attesi;  // per row
  } casi[] = {
      {"results", true, [] {}, {"8.50", "8.00"}},
      {"no results", false, [] {}, {"N.D.", "8.00"}},
      {"no results, bond past the total", false, [] { FileTiranti[1].fondazione = 20; }, {"N.D.", "N.D."}},
      {"results, stored bond past the total", true, [] { RisTiranti[1].valori[6] = 20; }, {"8.50", "N.D."}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    ParatiaProva progetto(OpzioniProva{.risultati = c.risultati});
    ASSERT_EQ(TipiTiranti[FileTiranti[0].tipo].calcolo, TIRANTE_PROGETTO);
    ASSERT_EQ(TipiTiranti[FileTiranti[1].tipo].calcolo, TIRANTE_VERIFICA);
    c.modifica();
    // The section's tables go beside the document, which they keep out of
    // place when they have nowhere to go.
    TempFolder cartella;
    const std::string nome = Relazione.NomeFile;
    Relazione.NomeFile = cartella / kFileEsportazioneSismica;
    const std::vector<std::vector<std::string>> filing =
        RigheTiranti(Rtf([](RelazioneQOR& r) { r.StampaOrganizzazioneStrutturale(); }, false));
    Relazione.NomeFile = nome;
    ASSERT_EQ(filing.size(), c.attesi.size());
    for (std::size_t k = 0; k < filing.size(); ++k) EXPECT_EQ(filing[k][2], c.attesi[k]) << k;
    if (!c.risultati) continue;
    // n°, N, Af, Lf, L, ...: the report's bond and total lengths of each row,
    // with every step printed (a table of no printed step is one line).
    Relazione.Combinazioni.Clear();
    for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
    const auto critici = risultati_prova::Corpo(
        risultati_prova::Scritto([](RelazioneQOR& r) { r.ScriviTirantiCritici(0); }, false));
    ASSERT_EQ(critici.size(), filing.size());
    for (std::size_t k = 0; k < filing.size(); ++k) {
      const double libera = std::stod(critici[k][4]) - std::stod(critici[k][3]);
      if (libera >= 0) {
        EXPECT_EQ(filing[k][2], FormatF("%.2f", libera)) << k;
      }
    }
  }
}

// The kind of anchor the filing answers is that of the rows' own types; a
// row whose type does not resolve (a damaged or edited file) is of no kind,
// never an active one, and rows of no known kind leave the answer not defined.
TEST(Organizzazione, TheAnchorKindIsThatOfTheRowsTypesAndARowWithoutATypeHasNone) {
  const struct {
    const char* nome;
    std::vector<std::int32_t> tipi;  // per row: the type's kind, -1 no type
    const char* atteso;
  } casi[] = {
      {"active only", {TIRANTE_ATTIVO_TREFOLI, TIRANTE_ATTIVO_TREFOLI}, "Attivi"},
      {"passive only", {TIRANTE_PASSIVO_TONDINI, TIRANTE_PASSIVO_TUBOLARE}, "Passivi"},
      {"both", {TIRANTE_ATTIVO_TREFOLI, TIRANTE_PASSIVO_TONDINI}, "Attivi e Passivi"},
      {"passive and a row without a type", {TIRANTE_PASSIVO_TONDINI, -1}, "Passivi"},
      {"no row with a type", {-1, -1}, "N.D."},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    ParatiaProva progetto;
    Lavoro.nPuntoni = 0;
    FilePuntoni.clear();
    ASSERT_EQ(std::size_t(FileTiranti.Count()), c.tipi.size());
    for (std::size_t k = 0; k < c.tipi.size(); ++k) {
      FILE_TIRANTI& f = FileTiranti[std::int32_t(k)];
      if (c.tipi[k] < 0) {
        f.tipo = 99;
        continue;
      }
      // Each row its own type, of the case's kind.
      cTipoTirante t;
      t.tipo = c.tipi[k];
      TipiTiranti.Add(t);
      f.tipo = TipiTiranti.Count() - 1;
    }
    const std::string t = Sezione(&RelazioneQOR::StampaTipologiaCostruttiva);
    EXPECT_TRUE(Contiene(t, std::string("Indicare la tipologia di tirante progettato\t") + c.atteso + "\n")) << t;
  }
}

// The structural connotation by the supports the wall has; with anchors
// and struts together, which the form has no answer for, "N.D." rather than
// a question left blank.
TEST(Organizzazione, TheStructuralConnotationIsAnsweredForEverySetOfSupports) {
  const struct {
    const char* nome;
    bool tiranti, puntoni;
    const char* atteso;
  } casi[] = {{"none", false, false, "Paratia semplice"},
              {"anchors", true, false, "Paratia a tiranti"},
              {"struts", false, true, "Paratia a contrasti"},
              {"both", true, true, "N.D."}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    ParatiaProva progetto;
    if (!c.tiranti) FileTiranti.Clear();
    if (!c.puntoni) {
      Lavoro.nPuntoni = 0;
      FilePuntoni.clear();
    }
    const std::string t = Sezione(&RelazioneQOR::StampaTipologiaCostruttiva);
    EXPECT_TRUE(Contiene(t, std::string("Selezionare la connotazione strutturale dell'opera\t") + c.atteso + "\n"))
        << t;
  }
}

// ---- safety levels ----

TEST(Sicurezza, FindersLeaveOutMissingRecordsAndSayNotDefined) {
  ParatiaProva progetto;
  CerchiCritici[0].clear();
  RisCorpoRigido.clear();
  RisultatiPortanza.Clear();
  EXPECT_FALSE(FSStabilitaGlobale());
  EXPECT_FALSE(FSRotazioneRigida());
  EXPECT_FALSE(FSCaricoLimiteVerticale());
  const std::string t = Sezione(&RelazioneQOR::StampaLivelliSicurezza);
  EXPECT_TRUE(Contiene(t, "complesso opera-terreno\tN.D.\n"));
  EXPECT_TRUE(Contiene(t, "rotazione rigida\tN.D.\n"));
  EXPECT_TRUE(Contiene(t, "verticale della parete\tN.D.\n"));
}

TEST(Sicurezza, AnAnchorForceOfZeroGivesOneHundredToCollapseAndNothingToPullOut) {
  ParatiaProva progetto;
  for (RISULTATI_TIRANTE& r : RisTiranti)
    for (std::int32_t k = 0; k < r.tiro.Count(); ++k) {
      r.tiro[k] = 0;
      r.liste[2][k] = 1;
    }
  EXPECT_EQ(FSCollassoTiranti(), 100.0);
  EXPECT_FALSE(FSSfilamentoTiranti());
}

TEST(Sicurezza, ABearingRecordWithoutADesignValueGivesNoCandidate) {
  ParatiaProva progetto(OpzioniProva{.combinazioni = true});
  RisultatiPortanza.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) RisultatiPortanza.Add(cRisPortanza{.progetto = {-1, -1}});
  EXPECT_FALSE(FSCaricoLimiteVerticale());
}

// The four steps of the phase fixture, each with the given force of every
// anchor row in place, its bond (R1) resisting 90000 kg and its grout-steel
// bond (R2) 72000 kg.
void TiriInOpera(const std::array<double, 4>& tiri) {
  for (RISULTATI_TIRANTE& r : RisTiranti)
    for (std::int32_t k = 0; k < 4; ++k) {
      r.tiro[k] = tiri[std::size_t(k)];
      r.liste[2][k] = 1;
      r.resistenze[0][k] = r.resistenze[2][k] = 90000;
      r.resistenze[1][k] = 72000;
    }
}

// Pulled anchors whose rows are in place in no step.
void TirantiNonInOpera() {
  TiriInOpera({30000, 45000, 60000, 90000});
  for (RISULTATI_TIRANTE& r : RisTiranti)
    for (std::int32_t k = 0; k < 4; ++k) r.liste[2][k] = 0;
}

// The four steps' axial force at the toe (kg/m), each step's design bearing
// 50000 and 60000 kg, piles 2 m apart.
void SforziAlPiede(const std::array<double, 4>& sforzi) {
  Dimensioni.lunghezza = 20;
  Tipologia.nPali = 10;
  RisultatiPortanza.Clear();
  for (std::size_t k = 0; k < 4; ++k) {
    RisultatiPortanza.Add(cRisPortanza{.progetto = {50000, 60000}});
    RisSollecitazioni[k].back().N = sforzi[k];
  }
}

// The four steps' axial force of every strut row (kg, negative in
// compression), each row taking part in every step; buckling load -150000.
void SforziPuntoni(const std::array<double, 4>& sforzi) {
  for (cFilePuntoni& f : FilePuntoni)
    for (std::size_t k = 0; k < 4; ++k) {
      f.Sforzo[k] = sforzi[k];
      f.IndiciPasso[k] = 1;
    }
}

// Step k of the phase fixture made a service phase.
void FaseDiEsercizio(std::size_t k) { PassiAnalisi[k].Tipo = COMBINAZIONE_ESE; }

// Every step under allowable stresses, the only kind of step that code has.
void TensioniAmmissibili() {
  Lavoro.normativa = NORMATIVA_DM88_TA;
  for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = COMBINAZIONE_TAMM;
}

// The hydraulic checks on, over a hydrodynamic water table, with the
// steps' base-heave and piping factors.
void Idrauliche(const std::vector<double>& sollevamento, const std::vector<double>& sifonamento) {
  Falda.tipoFalda = 1;
  OpzioniIdrauliche.verificheIdrauliche = 1;
  for (std::size_t k = 0; k < sollevamento.size(); ++k) {
    RisIdraulica[k].FSSollevamento = sollevamento[k];
    RisIdraulica[k].FSSifonamento = sifonamento[k];
  }
}

void Ribaltamento(const std::array<double, 4>& fs) {
  for (std::size_t k = 0; k < 4; ++k) RisCorpoRigido[k].FSRibaltamento = fs[k];
}

// The section checks' stress ratio of every node of every step, step k's
// being `utilizzo[k]`, and the envelopes built again from the records.
void Utilizzi(const std::array<double, 4>& utilizzo) {
  for (std::size_t k = 0; k < 4; ++k)
    for (VERIFICA_SEZIONE& v : RisVerifiche[k]) v.Utilizzo = utilizzo[k];
  CalcolaInviluppoVerifiche();
}

struct CasoFattore {
  const char* nome;
  void (*prepara)();
  std::optional<double> (*fattore)();
  std::optional<double> atteso;
  const char* riga;  // as the section prints it
  OpzioniProva opzioni = {};
};

void PrintTo(const CasoFattore& c, std::ostream* os) { *os << c.nome; }

class Fattore : public ::testing::TestWithParam<CasoFattore> {};

// A finder with no candidate says "N.D." (never a made-up 1000000), and a
// step whose force pulls the other way (a compressed anchor, a toe in
// tension) is no candidate.
TEST_P(Fattore, HandValueOrNotDefinedWhenNoStepQualifies) {
  const CasoFattore& c = GetParam();
  ParatiaProva progetto(c.opzioni);
  SismaDiProva();
  c.prepara();
  const std::optional<double> fs = c.fattore();
  EXPECT_EQ(fs.has_value(), c.atteso.has_value()) << c.nome;
  if (fs && c.atteso) {
    EXPECT_NEAR(*fs, *c.atteso, 1e-9) << c.nome;
  }
  const std::string t = Sezione(&RelazioneQOR::StampaLivelliSicurezza);
  EXPECT_TRUE(Contiene(t, c.riga)) << c.nome;
  EXPECT_TRUE(NonContiene(t, "1000000")) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Fattore,
    ::testing::Values(
        CasoFattore{"FasiSoloA1M1",
                    [] {
                      for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = COMBINAZIONE_A1M1;
                    },
                    FSStabilitaGlobale, std::nullopt, "complesso opera-terreno\tN.D.\n"},
        CasoFattore{"TirantiNonInOperaSfilamento", TirantiNonInOpera, FSSfilamentoTiranti, std::nullopt,
                    "sfilamento degli ancoraggi tesi\tN.D.\n"},
        CasoFattore{"TirantiNonInOperaCollasso", TirantiNonInOpera, FSCollassoTiranti, std::nullopt,
                    "collasso degli ancoraggi tesi\tN.D.\n"},
        // 72000 / 90000; the compressed first step (72000 / -30000) is left out.
        CasoFattore{"TiranteCompressoCollasso", [] { TiriInOpera({-30000, 45000, 60000, 90000}); },
                    FSCollassoTiranti, 0.8, "collasso degli ancoraggi tesi\t0.80\n"},
        CasoFattore{"TiranteCompressoSfilamento", [] { TiriInOpera({-30000, 45000, 60000, 90000}); },
                    FSSfilamentoTiranti, 1.0, "sfilamento degli ancoraggi tesi\t1.00\n"},
        CasoFattore{"TirantiTuttiCompressi", [] { TiriInOpera({-30000, -45000, -60000, -90000}); },
                    FSCollassoTiranti, std::nullopt, "collasso degli ancoraggi tesi\tN.D.\n"},
        // 50000 / (4000 × 2); the first step's toe in tension is left out.
        CasoFattore{"PiedeTeso", [] { SforziAlPiede({-2000, 4000, 1000, 1000}); }, FSCaricoLimiteVerticale, 6.25,
                    "verticale della parete\t6.25\n"},
        CasoFattore{"PiedeSempreTeso", [] { SforziAlPiede({-2000, -4000, -1000, -1000}); }, FSCaricoLimiteVerticale,
                    std::nullopt, "verticale della parete\tN.D.\n"},
        // 50000 / (2500 × 2): the service phase's 4000 is no ultimate step.
        CasoFattore{"FaseDiEsercizio",
                    [] {
                      SforziAlPiede({1000, 4000, 2500, 1000});
                      PassiAnalisi[1].Tipo = COMBINAZIONE_ESE;
                    },
                    FSCaricoLimiteVerticale, 10.0, "verticale della parete\t10.00\n"},
        // An allowable-stress step is the only kind its code has: 50000 / (4000 × 2).
        CasoFattore{"PassoTensioniAmmissibili",
                    [] {
                      SforziAlPiede({1000, 4000, 2500, 1000});
                      PassiAnalisi[1].Tipo = COMBINAZIONE_TAMM;
                    },
                    FSCaricoLimiteVerticale, 6.25, "verticale della parete\t6.25\n"},
        // 150000 / 60000; the strut pulled by 90000 in step 1 (150000 / 90000
        // = 1.67 taken on the force's size) is left out.
        CasoFattore{"PuntoneTeso", [] { SforziPuntoni({-30000, 90000, -60000, -45000}); }, FSCollassoPuntoni, 2.5,
                    "collasso delle strutture di contrasto\t2.50\n"},
        CasoFattore{"PuntoniSempreTesi", [] { SforziPuntoni({30000, 20000, 60000, 45000}); }, FSCollassoPuntoni,
                    std::nullopt, "collasso delle strutture di contrasto\tN.D.\n"},
        // ---- a service phase is no candidate of an ultimate line ----
        // 90000 / 60000: the service phase's 90000 (1.00) is left out.
        CasoFattore{"SfilamentoFaseDiEsercizio",
                    [] {
                      TiriInOpera({30000, 45000, 60000, 90000});
                      FaseDiEsercizio(3);
                    },
                    FSSfilamentoTiranti, 1.5, "sfilamento degli ancoraggi tesi\t1.50\n"},
        // 72000 / 60000, not 72000 / 90000 (0.80).
        CasoFattore{"CollassoTirantiFaseDiEsercizio",
                    [] {
                      TiriInOpera({30000, 45000, 60000, 90000});
                      FaseDiEsercizio(3);
                    },
                    FSCollassoTiranti, 1.2, "collasso degli ancoraggi tesi\t1.20\n"},
        // 150000 / 60000, not 150000 / 90000 (1.67).
        CasoFattore{"PuntoniFaseDiEsercizio",
                    [] {
                      SforziPuntoni({-30000, -90000, -60000, -45000});
                      FaseDiEsercizio(1);
                    },
                    FSCollassoPuntoni, 2.5, "collasso delle strutture di contrasto\t2.50\n"},
        CasoFattore{"RotazioneFaseDiEsercizio",
                    [] {
                      Ribaltamento({3.0, 1.2, 2.0, 2.5});
                      FaseDiEsercizio(1);
                    },
                    FSRotazioneRigida, 2.0, "rotazione rigida\t2.00\n"},
        CasoFattore{"SollevamentoFaseDiEsercizio",
                    [] {
                      Idrauliche({4.0, 1.3, 2.2, 3.0}, {5, 5, 5, 5});
                      FaseDiEsercizio(1);
                    },
                    FSSollevamentoFondo, 2.2, "sollevamento del fondo scavo\t2.20\n"},
        // Under allowable stresses every step is a design step: 90000 / 90000.
        CasoFattore{"SfilamentoTensioniAmmissibili",
                    [] {
                      TiriInOpera({30000, 45000, 60000, 90000});
                      TensioniAmmissibili();
                    },
                    FSSfilamentoTiranti, 1.0, "sfilamento degli ancoraggi tesi\t1.00\n"},
        // The HYD combination is an ultimate one: its 1.40 counts.
        CasoFattore{"SollevamentoCombinazioneHYD", [] { Idrauliche({2.0, 1.4}, {5, 5}); }, FSSollevamentoFondo, 1.4,
                    "sollevamento del fondo scavo\t1.40\n", OpzioniProva{.combinazioni = true, .idraulica = true}},
        // ---- the wall's sections: the envelope records a design step filled ----
        // The fixture's seismic phase bends the wall 1.21 times as much as
        // phase 2, whose largest moment is 1 / 0.9 of the resistance: every
        // ultimate ratio is at most 1.21 / 0.9, the factor 0.9 / 1.21.
        CasoFattore{"ParatiaUltimi", [] {}, FSCollassoParatia, 0.9 / 1.21,
                    "collasso del sistema di pali o diaframmi\t0.74\n"},
        // A service phase's stress ratio of 2 (0.50) is no ultimate capacity.
        CasoFattore{"ParatiaFaseDiEsercizio",
                    [] {
                      FaseDiEsercizio(0);
                      Utilizzi({2.0, 0, 0, 0});
                    },
                    FSCollassoParatia, 0.9 / 1.21, "collasso del sistema di pali o diaframmi\t0.74\n"},
        // Every check a stress check: the largest stress ratio, 1 / 0.8.
        CasoFattore{"ParatiaTensioniAmmissibili",
                    [] {
                      TensioniAmmissibili();
                      Utilizzi({0.5, 0.8, 0.6, 0.7});
                    },
                    FSCollassoParatia, 1.25, "collasso del sistema di pali o diaframmi\t1.25\n"},
        CasoFattore{"ParatiaSoloFasiDiEsercizio",
                    [] {
                      for (std::size_t k = 0; k < 4; ++k) FaseDiEsercizio(k);
                      Utilizzi({0.5, 0.8, 0.6, 0.7});
                    },
                    FSCollassoParatia, std::nullopt, "collasso del sistema di pali o diaframmi\tN.D.\n"},
        // Checks that filled no record: not 100 from the empty envelope.
        CasoFattore{"ParatiaInviluppoVuoto",
                    [] {
                      for (std::size_t k = 0; k < 4; ++k)
                        for (VERIFICA_SEZIONE& v : RisVerifiche[k]) v = VERIFICA_SEZIONE();
                      CalcolaInviluppoVerifiche();
                    },
                    FSCollassoParatia, std::nullopt, "collasso del sistema di pali o diaframmi\tN.D.\n"}),
    [](const auto& info) { return std::string(info.param.nome); });

// No factor with a candidate: the capacity and its level are not defined,
// not a million times the demand.
TEST(Sicurezza, WhenNoFactorHasACandidateTheCapacityIsNotDefined) {
  ParatiaProva progetto;
  SismaDiProva();
  for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = COMBINAZIONE_A1M1;
  RisCorpoRigido.clear();
  RisultatiPortanza.Clear();
  for (RISULTATI_TIRANTE& r : RisTiranti)
    for (std::int32_t k = 0; k < r.liste[2].Count(); ++k) r.liste[2][k] = 0;
  OpzioniIdrauliche.verificheIdrauliche = 0;
  Lavoro.risultatiArmature = 0;
  Lavoro.nPuntoni = 0;
  const std::string t = Sezione(&RelazioneQOR::StampaLivelliSicurezza);
  EXPECT_TRUE(Contiene(t, "Capacità sismica in termini di PGA/g\tN.D.\n"));
  EXPECT_TRUE(Contiene(t, "(rapporto tra Capacità e Domanda in termini di PGA)\tN.D."));
  EXPECT_TRUE(NonContiene(t, "1000000"));
}

// A job of service phases only has no ultimate step: every capacity line
// it has records for says "N.D.", and so does the capacity.
TEST(Sicurezza, AJobOfServicePhasesOnlyFilesNoCapacity) {
  ParatiaProva progetto;
  SismaDiProva();
  TiriInOpera({30000, 45000, 60000, 90000});
  SforziAlPiede({1000, 4000, 2500, 1000});
  SforziPuntoni({-30000, -90000, -60000, -45000});
  Ribaltamento({3.0, 1.2, 2.0, 2.5});
  Idrauliche({4.0, 1.3, 2.2, 3.0}, {5, 5, 5, 5});
  for (std::size_t k = 0; k < 4; ++k) FaseDiEsercizio(k);
  Utilizzi({0.5, 0.8, 0.6, 0.7});
  const std::string t = Sezione(&RelazioneQOR::StampaLivelliSicurezza);
  for (const char* riga : {"complesso opera-terreno", "rotazione rigida", "verticale della parete",
                           "sfilamento degli ancoraggi tesi", "sollevamento del fondo scavo", "sifonamento",
                           "collasso del sistema di pali o diaframmi", "collasso degli ancoraggi tesi",
                           "collasso delle strutture di contrasto", "Capacità sismica in termini di PGA/g",
                           "(rapporto tra Capacità e Domanda in termini di PGA)"})
    EXPECT_TRUE(Contiene(t, std::string(riga) + "\tN.D.\n")) << riga;
}

// A stored value that is not a number in a later step is no factor known:
// the finders passed over it (std::min keeps its first argument), and a
// strut or anchor force of NaN rounded to 0 and filed a passing 100. Its
// line, the capacity and the capacity level are filed "N.D.", never "nan".
TEST(Sicurezza, AValueNotANumberInALaterStepIsFiledNotDefined) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Caso {
    const char* riga;
    std::function<void()> prepara;
    std::optional<double> (*fattore)();
  };
  const Caso casi[] = {
      {"rotazione rigida", [] { Ribaltamento({3.0, kNaN, 2.0, 2.5}); }, FSRotazioneRigida},
      {"collasso degli ancoraggi tesi", [] { TiriInOpera({30000, kNaN, 60000, 90000}); }, FSCollassoTiranti},
      {"sfilamento degli ancoraggi tesi", [] { TiriInOpera({30000, kNaN, 60000, 90000}); }, FSSfilamentoTiranti},
      {"collasso degli ancoraggi tesi",
       [] {
         TiriInOpera({30000, 45000, 60000, 90000});
         for (RISULTATI_TIRANTE& r : RisTiranti) r.resistenze[2][2] = kNaN;
       },
       FSCollassoTiranti},
      {"collasso delle strutture di contrasto", [] { SforziPuntoni({-30000, kNaN, -60000, -45000}); },
       FSCollassoPuntoni},
      {"collasso del sistema di pali o diaframmi",
       [] {
         TensioniAmmissibili();
         Utilizzi({0.5, kNaN, 0.6, 0.7});
       },
       FSCollassoParatia},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.riga);
    ParatiaProva progetto;
    SismaDiProva();
    c.prepara();
    const std::optional<double> fs = c.fattore();
    EXPECT_TRUE(fs && std::isnan(*fs)) << (fs ? *fs : -1.0);
    const std::string t = Sezione(&RelazioneQOR::StampaLivelliSicurezza);
    for (const std::string& riga : {std::string(c.riga), std::string("Capacità sismica in termini di PGA/g"),
                                   std::string("(rapporto tra Capacità e Domanda in termini di PGA)")})
      EXPECT_TRUE(Contiene(t, riga + "\tN.D.\n")) << riga;
    EXPECT_TRUE(NonContiene(t, "\tnan") && NonContiene(t, "\t-nan")) << t;
  }
}

TEST(Sicurezza, APhaseAnalysisWithMoreStepsThanCombinationsReadsEveryStepByItsOwnType) {
  ParatiaProva progetto(OpzioniProva{.passi = 6});
  ASSERT_GT(PassiAnalisi.size(), Combinazioni.size());
  for (CERCHIO_CRITICO& c : CerchiCritici[0]) c.FS = 5;
  PassiAnalisi[5].Tipo = COMBINAZIONE_A2M2;
  CerchiCritici[0][5].FS = 1.7;
  EXPECT_DOUBLE_EQ(*FSStabilitaGlobale(), 1.7);
  OpzioniAnalisi.tipoAnalisi = ANALISI_COMBINAZIONI;  // only the combinations' steps now
  EXPECT_NE(FSStabilitaGlobale(), 1.7);  // none, or another step's factor
}

TEST(Sicurezza, TheCapacityIsTheDemandTimesTheSmallestFactorPrinted) {
  ParatiaProva progetto;
  SismaDiProva();
  const std::string t = Sezione(&RelazioneQOR::StampaLivelliSicurezza);
  const double domanda = 1.962 * 1.2 * 1.0 / 9.81;
  EXPECT_TRUE(Contiene(t, FormatF("Domanda sismica in termini di PGA/g per le nuove costruzioni\t%.3f\n", domanda)));
  const std::size_t p = t.find("(rapporto tra Capacità e Domanda in termini di PGA)\t");
  ASSERT_NE(p, std::string::npos);
  const double m = std::stod(t.substr(t.find('\t', p) + 1));
  const std::size_t c = t.find("Capacità sismica in termini di PGA/g\t");
  ASSERT_NE(c, std::string::npos);
  EXPECT_NEAR(std::stod(t.substr(t.find('\t', c) + 1)), m * domanda, 0.0051 * domanda + 0.0005);
}

TEST(Sicurezza, WithoutAnchorsOrStrutsPullOutIsNotDefinedAndTheirCollapseLinesGo) {
  ParatiaProva progetto(OpzioniProva{.fileTiranti = 0, .filePuntoni = 0});
  Lavoro.nPuntoni = 0;
  FilePuntoni.clear();
  const std::string t = Sezione(&RelazioneQOR::StampaLivelliSicurezza);
  EXPECT_TRUE(Contiene(t, "sfilamento degli ancoraggi tesi\tN.D.\n"));
  EXPECT_TRUE(NonContiene(t, "collasso degli ancoraggi tesi"));
  EXPECT_TRUE(NonContiene(t, "collasso delle strutture di contrasto"));
}

// The partial factors filed as the windows take them: one outside its
// row's range (a negative or no factor on an action, a factor on the soil
// below 1, a γR of 0) is filed "N.D.", never as sound; a legal one as it is.
TEST(Sicurezza, APartialFactorNoWindowTakesIsFiledNotDefined) {
  const std::string permanente =
      "Coefficiente parziale dell'azione permanente strutturale o non strutturale assimilabile\t";
  const std::string tangente = "Coefficiente parziale della tangente dell'angolo d'attrito interno\t";
  const std::string resistenza = "Coefficiente parziale di resistenza del terreno per rilevati e fronti di scavo\t";
  const struct {
    const char* nome;
    std::function<void()> guasta;
    std::string riga;  // the first line the block holds
  } casi[] = {
      {"a favourable permanent action's negative factor", [] { CoeffParziali[0].A1(0) = -1; },
       permanente + "N.D.\n"},
      {"an unfavourable one's not a number", [] { CoeffParziali[0].A1(1) = std::numeric_limits<double>::quiet_NaN(); }, permanente + "N.D.\n"},
      {"a legal one", [] { CoeffParziali[0].A1(1) = 1.4; }, permanente + "1.40\n"},
      {"a soil's factor below 1", [] { CoeffParziali[0].M1(0) = 0.5; }, tangente + "N.D.\n"},
      {"a soil's factor of 1", [] { CoeffParziali[0].M1(0) = 1; }, tangente + "1.00\n"},
      {"a soil resistance of 0", [] { CoeffParziali[0].GammaR() = 0; }, resistenza + "N.D.\n"},
      {"a soil resistance of 1.1", [] { CoeffParziali[0].GammaR() = 1.1; }, resistenza + "1.10\n"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    ParatiaProva progetto;
    SismaDiProva();
    c.guasta();
    const std::string t = Sezione(&RelazioneQOR::StampaLivelliSicurezza);
    EXPECT_TRUE(Contiene(t, c.riga));
    EXPECT_TRUE(NonContiene(t, "\t-1.00"));
  }
}

struct CasoEsercizio {
  const char* nome;
  void (*prepara)();
  std::string risposte;  // rare, frequent, quasi-permanent
  OpzioniProva opzioni = {};
};

void PrintTo(const CasoEsercizio& c, std::ostream* os) { *os << c.nome; }

class StatiEsercizio : public ::testing::TestWithParam<CasoEsercizio> {};

// The service limit states considered are those of the stored steps: a
// phase service step as the kind the analysis options check it as.
TEST_P(StatiEsercizio, AnsweredFromTheStoredSteps) {
  const CasoEsercizio& c = GetParam();
  ParatiaProva progetto(c.opzioni);
  c.prepara();
  const std::string t = Sezione(&RelazioneQOR::StampaLivelliSicurezza);
  EXPECT_TRUE(Contiene(t, c.risposte)) << c.nome << "\n" << t;
}

// The phase fixture's combinations are both A1-M1.
void FasiDiEsercizio(std::int32_t limiti) {
  OpzioniAnalisi.limitiSLE = limiti;
  PassiAnalisi[2].Tipo = PassiAnalisi[3].Tipo = COMBINAZIONE_ESE;
}

std::string Risposte(const char* rari, const char* frequenti, const char* quasiPermanenti) {
  return std::string("Stati limite di esercizio rari?\t") + rari +
         "\n\t\t\t Stati limite di esercizio frequenti?\t" + frequenti +
         "\n\t\t\t Stati limite di esercizio quasi permanenti?\t" + quasiPermanenti + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Casi, StatiEsercizio,
    ::testing::Values(
        CasoEsercizio{"FasiRare", [] { FasiDiEsercizio(SLE_RARA); }, Risposte("SI", "NO", "NO")},
        CasoEsercizio{"FasiFrequenti", [] { FasiDiEsercizio(SLE_FREQUENTE); }, Risposte("NO", "SI", "NO")},
        CasoEsercizio{"FasiQuasiPermanenti", [] { FasiDiEsercizio(SLE_QUASI_PERMANENTE); },
                      Risposte("NO", "NO", "SI")},
        // Service phases checked against the allowable stresses are none of the three.
        CasoEsercizio{"FasiTensioniDM96", [] { FasiDiEsercizio(SLE_TENSIONI_DM96); },
                      Risposte("NO", "NO", "NO")},
        CasoEsercizio{"PassiDiTipoProprio",
                      [] {
                        PassiAnalisi[1].Tipo = COMBINAZIONE_SLER;
                        PassiAnalisi[2].Tipo = COMBINAZIONE_SLEQ;
                      },
                      Risposte("SI", "NO", "SI")},
        // Two combinations with their steps; a third, rare, the analysis
        // stored no step for was not analysed.
        CasoEsercizio{"CombinazioneSenzaPasso",
                      [] {
                        Combinazioni[1].tipo = PassiAnalisi[1].Tipo = COMBINAZIONE_SLEF;
                        Combinazioni.push_back(Combinazioni[0]);
                        Combinazioni.back().tipo = COMBINAZIONE_SLER;
                        Lavoro.nCombinazioni = 3;
                      },
                      Risposte("NO", "SI", "NO"), OpzioniProva{.combinazioni = true}},
        // Nothing analysed: what the calculation combinations ask for.
        CasoEsercizio{"SenzaRisultati", [] { Combinazioni[1].tipo = COMBINAZIONE_SLEQ; },
                      Risposte("NO", "NO", "SI"), OpzioniProva{.risultati = false}}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- structural analysis ----

// The phase fixture's four steps (the last seismic) with thrusts of 10000,
// 20000, 15000 and 30000 kg/m and the given horizontal displacements (cm),
// an empty list for a step that stores none.
void PassiAnalisiProva(const std::array<std::vector<double>, 4>& spostamenti) {
  const std::array<double, 4> spinte = {10000, 20000, 15000, 30000};
  for (std::size_t k = 0; k < 4; ++k) {
    PassiAnalisi[k].Spinta = spinte[k];
    RisSpostamenti[k].clear();
    for (double u : spostamenti[k]) RisSpostamenti[k].push_back({u, 0, 0});
  }
  CalcolaEstremiPassi();
}

struct CasoAnalisi {
  const char* nome;
  void (*prepara)();
  std::string statici;  // thrust, displacement
  std::string sismici;
};

void PrintTo(const CasoAnalisi& c, std::ostream* os) { *os << c.nome; }

class EffettiAnalisi : public ::testing::TestWithParam<CasoAnalisi> {};

std::string Effetti(const char* tipo, const char* spinta, const char* spostamento) {
  return std::string("comprensiva degli effetti idraulici, se presenti [kN/m]\t") + spinta +
         "\n\t\t\tSpostamento massimo di calcolo in condizioni " + tipo + " [mm]\t" + spostamento + "\n";
}

// The largest total thrust (kg/m times 0.00980665) and displacement (cm
// times 10) of the static and of the seismic steps; a step storing no
// displacement is none, and with none the line is not defined. The total
// thrust is the earth thrust plus the net water thrust: the fixture's water,
// 2.5 m below the head uphill and at the excavation (8 m in the last phase)
// downhill, down to the 12 m toe, pushes 500 × (9.5² − 9.5²) = 0,
// 500 × (9.5² − 7.5²) = 17000, 500 × (9.5² − 5²) = 32625 and
// 500 × (9.5² − 4²) = 37125 kg/m in the four steps.
TEST_P(EffettiAnalisi, LargestOfTheStepsThatStoreOne) {
  const CasoAnalisi& c = GetParam();
  ParatiaProva progetto;
  c.prepara();
  const std::string t = Sezione(&RelazioneQOR::StampaAnalisiStrutturale);
  EXPECT_TRUE(Contiene(t, c.statici)) << c.nome << "\n" << t;
  EXPECT_TRUE(Contiene(t, c.sismici)) << c.nome << "\n" << t;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, EffettiAnalisi,
    ::testing::Values(
        // 15000 + 32625 = 47625 kg/m = 467.04 kN/m; 30000 + 37125 = 658.27.
        CasoAnalisi{"PassiStaticiSenzaSpostamenti", [] { PassiAnalisiProva({{{}, {}, {}, {0.1, 0.5, -0.2}}}); },
                    Effetti("statiche", "467.04", "N.D."), Effetti("sismiche", "658.27", "5.00")},
        // The largest of -0.2 and -0.35 cm, beside a step that stores none.
        CasoAnalisi{"UnPassoSenzaSpostamenti",
                    [] { PassiAnalisiProva({{{}, {-0.4, -0.2}, {-0.35}, {0.3}}}); },
                    Effetti("statiche", "467.04", "-2.00"), Effetti("sismiche", "658.27", "3.00")},
        // The last step in the static phase 2: no seismic step at all.
        CasoAnalisi{"NessunPassoSismico",
                    [] {
                      PassiAnalisiProva({{{0.1}, {0.2}, {0.3}, {0.25}}});
                      PassiAnalisi[3].Fase = 2;
                    },
                    Effetti("statiche", "658.27", "3.00"), Effetti("sismiche", "N.D.", "N.D.")},
        // Without a water table the earth thrust alone: 20000 kg/m = 196.13
        // kN/m, 30000 = 294.20.
        CasoAnalisi{"SenzaFalda",
                    [] {
                      PassiAnalisiProva({{{0.1}, {0.2}, {0.3}, {0.25}}});
                      Lavoro.falda = 0;
                    },
                    Effetti("statiche", "196.13", "3.00"), Effetti("sismiche", "294.20", "2.50")}),
    [](const auto& info) { return std::string(info.param.nome); });

// The filing's thrust and the report's forces table say the same: the
// largest of Pa + Is + Pw over the static steps.
TEST(AnalisiStrutturale, TheThrustIsTheSumOfTheReportsForcesTableColumns) {
  ParatiaProva progetto;
  PassiAnalisiProva({{{0.1}, {0.2}, {0.3}, {0.25}}});
  Relazione.Combinazioni.Clear();
  for (int k = 0; k < 4; ++k) Relazione.Combinazioni.Add(1);
  const std::vector<std::vector<std::string>> righe = Righe(Rtf([](RelazioneQOR& r) { r.ScriviForze(0); }, false));
  // Step 3, the static maximum: n°, type, Pa, its level, Is, its level, Pw.
  const auto r = std::find_if(righe.begin(), righe.end(), [](const auto& c) { return !c.empty() && c[0] == "3"; });
  ASSERT_NE(r, righe.end());
  ASSERT_GE(r->size(), 7u);
  EXPECT_EQ((*r)[2], "15000");
  EXPECT_EQ((*r)[6], "32625");
  EXPECT_TRUE(Contiene(Sezione(&RelazioneQOR::StampaAnalisiStrutturale), Effetti("statiche", "467.04", "3.00")));
}

// The strut row stored at level -5.50 stands 5.50 m below the head, as
// the anchors at 1.50 and 4.00 m and the constraint at 0.40 m do: the
// report's descriptions and the filing give each row's depth.
TEST(Organizzazione, EveryRowByItsDepthBelowTheHeadInTheReportAndTheFiling) {
  ParatiaProva progetto;
  ASSERT_EQ(FilePuntoni[0].Ordinata, -5.5);
  const std::string filing = Sezione(&RelazioneQOR::StampaOrganizzazioneStrutturale);
  EXPECT_TRUE(Contiene(filing, "Y|I|\n[m]|[m]|\n5.50|4.00|\n")) << filing;
  EXPECT_TRUE(Contiene(filing, "1.50|2.00|"));
  EXPECT_TRUE(Contiene(filing, "4.00|2.00|"));
  // The first body row of each description, after its names and units.
  for (auto [stampa, atteso] : {std::pair{&RelazioneQOR::StampaPuntoni, "5.50"}, {&RelazioneQOR::StampaVincoli, "0.40"}}) {
    const std::vector<std::vector<std::string>> righe = Righe(Rtf([s = stampa](RelazioneQOR& r) { (r.*s)(); }, false));
    ASSERT_GE(righe.size(), 3u) << atteso;
    ASSERT_GE(righe[2].size(), 2u) << atteso;
    EXPECT_EQ(righe[2][0], "1");
    EXPECT_EQ(righe[2][1], atteso);
  }
}

// An anchor row's level is filed against the wall's toe only where the
// heights give one: none for a total past its window or not the height
// above ground plus the embedment, nor for a height no window gives.
TEST(Organizzazione, AnAnchorRowsLevelNeedsAToeTheHeightsGive) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* nome;
    double H, D, L;
    bool livelli;
  } casi[] = {
      {"the fixture's 7 + 5", 7, 5, 12, true},
      {"the windows' top 100 + 100", 100, 100, 200, true},
      {"total 12.004, within the window's rounding", 7, 5, 12.004, true},
      {"total 9, not 7 + 5", 7, 5, 9, false},
      {"total 1e12, not 7 + 5", 7, 5, 1e12, false},
      {"embedment 1e12, total H + D", 7, 1e12, 1e12 + 7, false},
      {"total not a number", 7, 5, kNaN, false},
      {"exposed height -1, total H + D", -1, 13, 12, false},
  };
  for (const auto& c : casi) {
    ParatiaProva progetto;
    Dimensioni.altezzaFuoriTerra = c.H;
    Dimensioni.infissione = c.D;
    Dimensioni.altezzaTotale = c.L;
    const std::string filing = Sezione(&RelazioneQOR::StampaOrganizzazioneStrutturale);
    EXPECT_EQ(Contiene(filing, "\n1.50|2.00|"), c.livelli) << c.nome << "\n" << filing;
    EXPECT_EQ(Contiene(filing, "\n4.00|2.00|"), c.livelli) << c.nome;
    EXPECT_EQ(Contiene(filing, "\nN.D.|2.00|"), !c.livelli) << c.nome;
  }
}

TEST(AnalisiStrutturale, ALimitDisplacementNeverEnteredIsNotDefined) {
  ParatiaProva progetto;
  OpzioniSisma[1].Us = 0;
  EXPECT_TRUE(Contiene(Sezione(&RelazioneQOR::StampaAnalisiStrutturale), "sistemi di vincolo [mm]\tN.D.\n"));
}

TEST(AnalisiStrutturale, UsInMillimetresAndADesignProjectFilesNoDisplacement) {
  ParatiaProva progetto;
  OpzioniSisma[1].Us = 0.05;
  std::string t = Sezione(&RelazioneQOR::StampaAnalisiStrutturale);
  EXPECT_TRUE(Contiene(t, "sistemi di vincolo [mm]\t50.00\n"));
  EXPECT_TRUE(NonContiene(t, "condizioni statiche [mm]\tN.D."));
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  t = Sezione(&RelazioneQOR::StampaAnalisiStrutturale);
  EXPECT_TRUE(Contiene(t, "Spostamento massimo di calcolo in condizioni statiche [mm]\tN.D.\n"));
  EXPECT_TRUE(Contiene(t, "Spostamento massimo di calcolo in condizioni sismiche [mm]\tN.D."));
}

// ---- Every identifier names the element's own material

// The body rows of a table the export wrote, its two head lines left out.
std::vector<std::vector<std::string>> RigheCsv(const TempFolder& cartella, const char* nome) {
  std::vector<std::vector<std::string>> righe;
  const std::string testo = ReadText(cartella.Path() / nome);
  std::size_t da = 0;
  for (int riga = 0; da < testo.size(); ++riga) {
    std::size_t fine = testo.find("\r\n", da);
    if (fine == std::string::npos) fine = testo.size();
    if (riga >= 2) {
      std::vector<std::string> celle;
      std::size_t c = da;
      for (std::size_t p; (p = testo.find(';', c)) < fine; c = p + 1) celle.push_back(testo.substr(c, p - c));
      celle.push_back(testo.substr(c, fine - c));
      righe.push_back(celle);
    }
    da = fine + 2;
  }
  return righe;
}

// Every value filed after `etichetta` + tab, with where it stands.
std::vector<std::pair<std::size_t, std::string>> Valori(const std::string& testo, const std::string& etichetta) {
  std::vector<std::pair<std::size_t, std::string>> v;
  for (std::size_t i = testo.find(etichetta + "\t"); i != std::string::npos; i = testo.find(etichetta + "\t", i + 1)) {
    const std::size_t inizio = i + etichetta.size() + 1;
    v.push_back({i, testo.substr(inizio, testo.find('\n', inizio) - inizio)});
  }
  return v;
}

// The materials of one case: concrete class and bar grade of the wall and of
// the head beams and stem, and the beams' structural steel.
struct MaterialiCaso {
  const char* nome;
  std::int32_t clsParete, barreParete, clsCordoli, barreCordoli, acciaioCordoli;
};

// Which beams stand: the head beam of concrete or of steel, the steel beam
// at 4 m of the test project.
struct CordoliCaso {
  const char* nome;
  bool testa;
  std::int32_t materialeTesta;
  bool secondo;
};

// The row of `righe` whose ID is `id`; none when no row has it.
const std::vector<std::string>* RigaId(const std::vector<std::vector<std::string>>& righe, const std::string& id) {
  for (const std::vector<std::string>& r : righe)
    if (!r.empty() && r[0] == id) return &r;
  return nullptr;
}

// The filing system's grade codes, as it lists them.
int CodiceGrado(std::int32_t grado) { return grado == 11 ? 1 : grado == 12 ? 2 : 0; }

// Every wall type, with and without each kind of beam, under materials that
// differ between wall and beam (classes, grades, a grade outside the
// filing's codes): each identifier line of the filing names a row of its
// table, and that row holds the element's own concrete (RC from its Rck) or
// bars (FY from its grade, CLASSE its code); the structural-steel answer is
// yes exactly when the filing calls the wall steel or a steel beam stands,
// and F2_MAT_ACC then holds a row of each such steel. The oracle reads the
// tables the export wrote and the project's own materials and beams.
TEST(IdentificatoriMateriali, EveryIdentifierResolvesToTheElementsOwnMaterial) {
  const MaterialiCaso materiali[] = {{"C25/30 B450C wall, C32/40 B450A beam", 5, 11, 7, 12, 15},
                                     {"C32/40 FeB44K wall, C20/25 B450C beam", 7, 5, 4, 11, 13},
                                     {"the same on both", 9, 14, 9, 14, 14}};
  const CordoliCaso cordoli[] = {{"concrete head beam, steel beam", true, CORDOLO_CA, true},
                                 {"concrete head beam", true, CORDOLO_CA, false},
                                 {"steel head beam", true, CORDOLO_ACCIAIO, false},
                                 {"no beam", false, CORDOLO_CA, false}};
  const std::string cls = "Identificatore del materiale strutturale riportato nella tabella dei calcestruzzi";
  const std::string barre = "Identificatore del materiale strutturale riportato nella tabella degli acciai d'armatura";
  int falliti = 0;
  for (TipoProva tipo : kTipiProva)
    for (const MaterialiCaso& m : materiali)
      for (const CordoliCaso& c : cordoli) {
        ParatiaProva progetto(tipo);
        SismaDiProva();
        Tipologia.cordolo = 1;
        Cordoli[0].Presente = c.testa;
        Cordoli[0].Materiale = c.materialeTesta;
        Cordoli[1].Presente = c.secondo;
        ASSERT_TRUE(Materiali.ScegliClasseCls(CLS_PARATIA, m.clsParete));
        ASSERT_TRUE(Materiali.ScegliClasseCls(CLS_MURO, m.clsCordoli));
        Materiali.acciaio = m.barreParete;
        Materiali.acciaioMuro = m.barreCordoli;
        Materiali.acciaioCordoli = m.acciaioCordoli;
        // The test's own rule of which beams the wall uses: the head beam on
        // a wall that takes one (no T panels, no stem), the other as it stands.
        const bool testa = c.testa && Tipologia.tipo != PARATIA_T && !Tipologia.muro;
        const bool cordoloAcciaio = (testa && c.materialeTesta == CORDOLO_ACCIAIO) || c.secondo;
        const std::string nome = FormatF("type %d, %s, %s", int(tipo), m.nome, c.nome);

        TempFolder cartella;
        const Esportazione e = Esporta(cartella);
        ASSERT_TRUE(e.scritta) << nome;
        std::vector<std::string> errori;
        const std::size_t trave = e.testo.find("Altezza della trave di coronamento");
        // Each identifier: the wall's before the beam's block, the beam's in it.
        const struct {
          const std::string& etichetta;
          const char* tabella;
          bool calcestruzzo;
        } linee[] = {{cls, kCsvCalcestruzzo, true}, {barre, kCsvBarre, false}};
        for (const auto& l : linee)
          for (const auto& [dove, valore] : Valori(e.testo, l.etichetta)) {
            if (valore == "N.D.") continue;
            const bool parete = dove < trave;
            const std::vector<std::vector<std::string>> tabella = RigheCsv(cartella, l.tabella);
            const std::vector<std::string>* riga = RigaId(tabella, valore);
            if (!riga || riga->size() < 4) {
              errori.push_back(std::string(parete ? "wall " : "beam ") + l.tabella + " id " + valore + ": no row");
              continue;
            }
            std::string atteso;
            if (l.calcestruzzo) {
              atteso = FormatF("%.2f", (parete ? Materiali.rbk : Materiali.rbkMuro) * 0.0980665);
            } else {
              const std::int32_t grado = parete ? m.barreParete : m.barreCordoli;
              atteso = FormatF("%.2f", GetAcciaio(grado)->fyk * 0.0980665);
              if ((*riga)[2] != std::to_string(CodiceGrado(grado)))
                errori.push_back(std::string(parete ? "wall " : "beam ") + l.tabella + " id " + valore + ": class " +
                                 (*riga)[2]);
            }
            if ((*riga)[3] != atteso)
              errori.push_back(std::string(parete ? "wall " : "beam ") + l.tabella + " id " + valore + ": " +
                               (*riga)[3] + " for " + atteso);
          }
        const bool pareteAcciaio =
            Contiene(e.testo, "Selezionare la tipologia di materiale strutturale:\tAcciaio");
        const bool si = Contiene(e.testo, "Acciaio da carpenteria metallica impiegato nella progettazione? SI");
        if (si != (pareteAcciaio || cordoloAcciaio))
          errori.push_back(std::string("structural steel answered ") + (si ? "yes" : "no"));
        if (si) {
          const std::vector<std::vector<std::string>> acc = RigheCsv(cartella, kCsvAcciaio);
          const auto haFy = [&](std::int32_t grado) {
            const std::string fy = FormatF("%.2f", GetAcciaio(grado)->fyk * 0.0980665);
            return std::any_of(acc.begin(), acc.end(), [&](const auto& r) { return r.size() > 4 && r[4] == fy; });
          };
          if (pareteAcciaio && !haFy(m.barreParete)) errori.push_back("no F2_MAT_ACC row of the wall's steel");
          if (cordoloAcciaio && !haFy(m.acciaioCordoli)) errori.push_back("no F2_MAT_ACC row of the beams' steel");
        }
        for (const std::string& x : errori) {
          ++falliti;
          ADD_FAILURE() << nome << ": " << x;
        }
      }
  RecordProperty("falliti", falliti);
}

// The report's steel table (the tables headed by the steel's unit weight)
// as descriptions: "Paratia", "Cordolo N° k".
std::vector<std::string> RigheAcciaioRelazione() {
  std::vector<std::string> righe;
  bool acciaio = false;
  for (const std::vector<std::string>& r : Righe(capitoli_prova::Rtf([](RelazioneQOR& x) { x.StampaMateriali(); }, false))) {
    if (r.empty()) continue;
    if (r[0] == "Descrizione")
      acciaio = r.size() == 3 && r[1] == "γacciaio";
    else if (acciaio && !r[0].empty() && r[0] != " ")
      righe.push_back(r[0]);
  }
  return righe;
}

// One rule of the steel a wall holds, read by the report and the filing: on
// every wall type, with and without a steel waler, the report's steel table
// lists the wall exactly when the filing answers its structural material
// "Acciaio" and F2_MAT_ACC holds the wall's row, and lists a beam exactly
// when F2_MAT_ACC holds the beams' row. A micropile wall's tube is steel in
// both; a generic wall, whose material is its stretches' own, in neither.
TEST(IdentificatoriMateriali, TheReportAndTheFilingListTheSameSteel) {
  for (TipoProva tipo : kTipiProva)
    for (const bool waler : {false, true}) {
      ParatiaProva progetto(tipo);
      SismaDiProva();
      Tipologia.cordolo = 0;
      Cordoli[1].Presente = waler;
      const std::string nome = FormatF("type %d, %s", int(tipo), waler ? "steel waler" : "no steel beam");
      SCOPED_TRACE(nome);
      const std::vector<std::string> relazione = RigheAcciaioRelazione();
      const bool pareteRelazione = std::count(relazione.begin(), relazione.end(), "Paratia") == 1;
      const bool cordoloRelazione =
          std::any_of(relazione.begin(), relazione.end(), [](const std::string& r) { return r.starts_with("Cordolo"); });
      TempFolder cartella;
      const Esportazione e = Esporta(cartella);
      ASSERT_TRUE(e.scritta);
      const bool si = Contiene(e.testo, "Acciaio da carpenteria metallica impiegato nella progettazione? SI");
      const std::vector<std::vector<std::string>> acc =
          si ? RigheCsv(cartella, kCsvAcciaio) : std::vector<std::vector<std::string>>{};
      const bool pareteFiling = RigaId(acc, std::to_string(kRigaCsvParatia)) != nullptr;
      const bool cordoloFiling = RigaId(acc, std::to_string(kRigaCsvCordoli)) != nullptr;
      const bool materialeAcciaio = Contiene(e.testo, "Selezionare la tipologia di materiale strutturale:\tAcciaio");
      EXPECT_EQ(pareteRelazione, pareteFiling);
      EXPECT_EQ(pareteRelazione, materialeAcciaio);
      EXPECT_EQ(cordoloRelazione, cordoloFiling);
      EXPECT_EQ(cordoloRelazione, waler);
      EXPECT_EQ(si, pareteRelazione || cordoloRelazione);
      const bool tubo = tipo == TipoProva::Micropali;
      const bool profilato = tipo == TipoProva::Acciaio;
      EXPECT_EQ(pareteRelazione, tubo || profilato);
      if (tipo == TipoProva::Generica) {
        EXPECT_TRUE(NonContiene(e.testo, "materiale strutturale:\tCalcestruzzo armato"));
      }
    }
}

}  // namespace test_esportazionesismica

namespace test_esportazionesismica {

// LibreOffice reads the filed document: every section heading, the
// accented letters and degree signs, "N.D.", no replacement character.
TEST(LibreOffice, TheFixturesDocumentConvertsWithItsHeadingsAndLetters) {
  if (!libreoffice_prova::HaSoffice()) GTEST_SKIP() << libreoffice_prova::kMancaSoffice;
  ParatiaProva progetto;
  SismaDiProva();
  ParametriSito.Latitudine = 44.2;
  ParametriSito.Longitudine = 12.05;
  ParametriSito.Comune = "Forlì";
  TempFolder cartella;
  const Esportazione e = Esporta(cartella);
  const std::string testo = libreoffice_prova::Converti(cartella, cartella / kFileEsportazioneSismica, "txt:Text (encoded):UTF8");
  ASSERT_FALSE(testo.empty());
  for (const char* parte : {"ATTENZIONE!", "Opera progettuale", "Localizzazione", "Identificazione progetto",
                            "Effetti di sito", "Sistema strutturale", "Livelli di sicurezza", "Scenario azioni",
                            "Analisi strutturale", "N.D.", "Forlì", "perché", "non è presente", "[°]", "Capacità"})
    EXPECT_TRUE(Contiene(testo, parte)) << parte;
  EXPECT_TRUE(NonContiene(testo, "\xEF\xBF\xBD"));
}

}  // namespace test_esportazionesismica
