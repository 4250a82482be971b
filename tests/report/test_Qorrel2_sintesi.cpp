// The summary report's body, its hydraulic statement and the displacement
// finder of the results summary window.

#include <gtest/gtest.h>

#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiPassi.h"
#include "report/Qorrel2.h"
#include "tests/fixture/ProgettoRelazione.h"
#include "tests/fixture/RisultatiDiProva.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_sintesi {

using namespace capitoli_prova;
using risultati_prova::CapitoliProgrammaRegistrati;
using risultati_prova::Scritto;

std::optional<SPOSTAMENTI_ESTREMI> Trova() {
  RelazioneQOR senzaFile;
  return senzaFile.TrovaSpostamentiEstremi();
}

void AttesoTriplo(const cPoint3D& t, double valore, double quota, double passo, const char* nome) {
  EXPECT_EQ(t.x, valore) << nome;
  EXPECT_EQ(t.y, quota) << nome;
  EXPECT_EQ(t.z, passo) << nome;
}

TEST(TrovaSpostamentiEstremi, StoredValuesOverTheStepsThatStoreThemTheFirstWinningATie) {
  RisultatiDiProva ris;
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  ris.Nodi({0, 100, 200});
  for (int k = 0; k < 4; ++k) ris.AggiungiPasso(1);
  // Step 0 stores no displacements: it offers no 0 of its own.
  ris.Spostamenti(1, {0.5, 1.0, 0.2});
  ris.Spostamenti(2, {0.3, 0.1, 1.0});  // ties step 1's largest: step 1 stays
  ris.Spostamenti(3, {0.2, 0.4, 0.6});
  Relazione.Combinazioni.Clear();  // not a filter of the finder
  const std::optional<SPOSTAMENTI_ESTREMI> e = Trova();
  ASSERT_TRUE(e.has_value());
  AttesoTriplo(e->maxU, 1.0, 100.0, 1, "largest u");
  // Every displacement positive: the smallest is one a node has, not 0 at the top.
  AttesoTriplo(e->minU, 0.1, 100.0, 2, "smallest u");
  // Every v is a stored 0: the first node of the first step that stores one.
  AttesoTriplo(e->maxV, 0.0, 0.0, 1, "largest v");
  AttesoTriplo(e->minV, 0.0, 0.0, 1, "smallest v");

  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  EXPECT_FALSE(Trova().has_value()) << "a design stores no displacements";
}

TEST(TrovaSpostamentiEstremi, WithoutStoredDisplacementsNothingFound) {
  RisultatiDiProva ris;
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  for (const int passi : {0, 2}) {
    for (int k = 0; k < passi; ++k) ris.AggiungiPasso(1);
    ris.Nodi({0, 100});
    EXPECT_FALSE(Trova().has_value()) << passi;
  }
}

TEST(RelazioneSintesi, WithoutResultsNeitherResultsNorDeclarations) {
  ProgettoRelazione progetto;
  CapitoliProgrammaRegistrati capitoli;
  Relazione.Dichiarazioni = 1;
  const std::string testo = Piano(Scritto([](RelazioneQOR& r) { r.ScriviRelazioneSintesi(); }, false));
  EXPECT_TRUE(Contiene(testo, "Stratigrafia") || Contiene(testo, "stratigrafia"));
  EXPECT_TRUE(NonContiene(testo, "Forze agenti sulla paratia"));
  EXPECT_TRUE(NonContiene(testo, "Dichiarazioni secondo"));
}

TEST(RelazioneSintesi, AnEnglishSummaryEndsWithTheItalianDeclarations) {
  ProgettoRelazione progetto({.risultati = true});
  CapitoliProgrammaRegistrati capitoli;
  Relazione.Dichiarazioni = 1;
  const std::string testo = Piano(Scritto([](RelazioneQOR& r) { r.ScriviRelazioneSintesi(); }, true));
  EXPECT_TRUE(Contiene(testo, "Forces acting on the sheet-pile wall"));
  const std::size_t dichiarazioni = testo.find("Dichiarazioni secondo N.T.C. 2018 (punto 10.2)");
  ASSERT_NE(dichiarazioni, std::string::npos);
  EXPECT_GT(dichiarazioni, testo.find("Forces acting on the sheet-pile wall"));
  EXPECT_TRUE(Contiene(testo, "Il progettista"));
}

// A check with a hydrodynamic water table and its checks on, one phase
// dug 6 m with the downhill water at `valle`.
struct Idraulica {
  RisultatiDiProva ris;
  explicit Idraulica(double valle, std::int32_t regime = 1) {
    Lavoro.falda = 1;
    Lavoro.tipoProblema = PROBLEMA_VERIFICA;
    Falda.tipoFalda = regime;
    Falda.profonditaValle = valle;
    OpzioniIdrauliche.verificheIdrauliche = 1;
    OpzioniIdrauliche.fsSifonamento = 2.0;
    OpzioniIdrauliche.fsSollevamento = 1.0;
    RisultatiAnalisi.TipoAnalisi = ANALISI_COMBINAZIONI;
    ris.Passo(ris.AggiungiPasso(1)).AltezzaScavo = 6.0;
    RisIdraulica[0].FSSifonamento = 2.5;
    RisIdraulica[0].FSSollevamento = 1.25;
  }
};

TEST(SintesiIdraulica, TheFactorsAgainstTheirRequirementsOrPipingNotChecked) {
  {
    Idraulica dati(6.0);
    const std::string testo = Piano(Scritto([](RelazioneQOR& r) { r.StampaSintesiIdraulica(); }, false));
    EXPECT_TRUE(Contiene(testo, "Risultati verifiche idrauliche"));
    EXPECT_TRUE(Contiene(testo, "Coefficiente di sicurezza ottenuto\tFS =\t2.50\trichiesto\tFSR =\t2.00"));
    EXPECT_TRUE(Contiene(testo, "Coefficiente di sicurezza ottenuto\tFS =\t1.25\trichiesto\tFSR=\t1.00"));
  }
  {
    Idraulica dati(6.5);
    const std::string testo = Piano(Scritto([](RelazioneQOR& r) { r.StampaSintesiIdraulica(); }, true));
    EXPECT_TRUE(Contiene(testo, "No verification (the water level is under the land plane quote)"));
    EXPECT_TRUE(Contiene(testo, "Computed safety coefficient\tFS =\t1.25\trequested\tFSR=\t1.00"));
  }
  {
    // A step dug 5 m keeps the water below its excavation: its smaller factor
    // must not hide the failing step.
    Idraulica dati(6.0);
    dati.ris.Passo(dati.ris.AggiungiPasso(1)).AltezzaScavo = 5.0;
    RisIdraulica[0].FSSifonamento = 0.9;
    RisIdraulica[1].FSSifonamento = 0.5;
    const std::string testo = Piano(Scritto([](RelazioneQOR& r) { r.StampaSintesiIdraulica(); }, false));
    EXPECT_TRUE(Contiene(testo, "Coefficiente di sicurezza ottenuto\tFS =\t0.90\trichiesto\tFSR =\t2.00"));
    EXPECT_TRUE(NonContiene(testo, "Verifica non effettuata"));
  }
  {
    Idraulica dati(6.0, 0);  // hydrostatic
    EXPECT_TRUE(Scritto([](RelazioneQOR& r) { r.StampaSintesiIdraulica(); }, false).empty());
  }
}

// The summary's factors may come from a step the report leaves out (a
// failing factor must still reach it): each names its step, and says so
// when the selection leaves the step out.
TEST(SintesiIdraulica, EachFactorNamesItsStepAndWhetherTheReportLeavesItOut) {
  for (const bool inglese : {false, true})
    for (const bool selezionato : {true, false}) {
      SCOPED_TRACE(std::to_string(inglese) + std::to_string(selezionato));
      Idraulica dati(6.0);
      dati.ris.Passo(dati.ris.AggiungiPasso(1)).AltezzaScavo = 6.0;
      RisIdraulica[1].FSSifonamento = 0.7;
      RisIdraulica[1].FSSollevamento = 0.8;
      Relazione.Combinazioni.Clear();
      Relazione.Combinazioni.Add(1);
      Relazione.Combinazioni.Add(selezionato ? 1 : 0);
      const std::string testo = Piano(Scritto([](RelazioneQOR& r) { r.StampaSintesiIdraulica(); }, inglese));
      const std::string passo = inglese ? "Combination n° 2" : "Combinazione n° 2";
      const std::string nota = inglese ? " (not among the combinations selected for the report)"
                                       : " (non compresa tra le combinazioni selezionate per la relazione)";
      EXPECT_EQ(Conta(testo, passo), 2) << testo;
      EXPECT_EQ(Conta(testo, nota), selezionato ? 0 : 2) << testo;
      EXPECT_TRUE(Contiene(testo, "FS =\t0.70"));
    }
}

}  // namespace test_sintesi
