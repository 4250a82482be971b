// Result chapters of the supports: constraint reactions, anchors with the
// hierarchy check, struts; per step and at the critical step.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "foundation/Zu_unita.h"
#include "model/FattoreRichiesto.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Estremi.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"
#include "foundation/Zu_unita.h"
#include "report/FormatoF.h"
#include "report/Qorrel2.h"
#include "tests/fixture/RisultatiDiProva.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_supporti_ris {

using namespace capitoli_prova;
using risultati_prova::Corpo;
using risultati_prova::HaCelleNonSoddisfatte;
using risultati_prova::Scritto;
using Celle = std::vector<std::string>;

// `passi` steps of type `tipo`, all selected, stored as phases or combinations.
struct Passi {
  RisultatiDiProva ris;
  Passi(int passi, bool fasi, std::int32_t tipo = 1) {
    risultati_prova::AnalisiDiProva(passi, fasi);
    for (int k = 0; k < passi; ++k) ris.AggiungiPasso(tipo);
  }
};

// Phase operations of kind `tipo` naming elements 0 to `elementi` - 1, in
// place of any others.
void OperazioniSu(std::int32_t tipo, int elementi) {
  OperazioniFase.clear();
  for (int k = 0; k < elementi; ++k) {
    REC_FASE f;
    f.tipo = tipo;
    f.elemento = k;
    OperazioniFase.push_back(f);
  }
}

// ---- Constraints

// Two constraints: 0 fixed in translation only, 1 in rotation only.
void DueVincoli(const std::vector<std::vector<REAZIONE_VINCOLO>>& reazioni) {
  Vincoli.Clear();
  VINCOLO v;
  v.traslazione = 1;
  v.rotazione = 0;
  Vincoli.Add(v);
  v.traslazione = 0;
  v.rotazione = 1;
  Vincoli.Add(v);
  RisVincoli = reazioni;
}

TEST(ReazioniVincoli, APhaseWithoutActiveConstraintsSaysSoAndFreeDirectionsShowDashes) {
  Passi passi(2, true);
  DueVincoli({{{-500, 0, 0.1, 0}, {-800, 0, 0.2, 1}}, {{0, 30, 0.3, 0}, {0, -40, 0.4, 1}}});
  // Both constraints are named by some phase operation.
  OperazioniSu(FASE_VINCOLO, 2);
  const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviReazioniVincoli(0); }, false);
  EXPECT_EQ(Corpo(rtf), (std::vector<Celle>{{"1", "-800", "--", "0.20000"}, {"2", "--", "40", "0.40000"}}));
  const std::string testo = Piano(rtf);
  EXPECT_TRUE(Contiene(testo, "Fase n° 1 - SLU - STR - Non sono presenti vincoli.\n\n"));
  EXPECT_TRUE(Contiene(testo, "Fase n° 2 - SLU - STR - numero 2 vincoli presenti nella fase."));
  EXPECT_EQ(Conta(rtf, "\\trhdr"), 2);  // one table: header and units rows

  // A constraint no phase operation names is left out; with none, no chapter.
  OperazioniFase.pop_back();
  EXPECT_EQ(Corpo(Scritto([](RelazioneQOR& r) { r.ScriviReazioniVincoli(0); }, false)).size(), 1u);
  OperazioniFase.clear();
  EXPECT_TRUE(Scritto([](RelazioneQOR& r) { r.ScriviReazioniVincoliCritiche(); }, false).empty());
}

TEST(ReazioniVincoli, ACombinationWithoutActiveConstraintsStillHasItsTable) {
  Passi passi(2, false);
  DueVincoli({{{-500, 0, 0.1, 0}, {-800, 0, 0.2, 1}}, {{0, 30, 0.3, 0}, {0, -40, 0.4, 1}}});
  const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviReazioniVincoli(1); }, true);
  EXPECT_EQ(Conta(rtf, "\\trhdr"), 4);
  EXPECT_TRUE(Contiene(Piano(rtf), "Support reactions - Combinations n° 2 - SLU - STR"));
  EXPECT_TRUE(Contiene(Piano(rtf), "Rθ\tmoment reaction per linear meter"));
}

TEST(ReazioniVincoliCritiche, ExtremesOverTheSelectedStepsInPlaceAsShown) {
  Passi passi(4, false);
  Relazione.Combinazioni[3] = 0;
  DueVincoli({{{-500, 10, 0.1, 1}, {-800, -20, 0.2, 1}, {-800, 50, 0.3, 1}, {-9000, -90, 9, 1}},
              {{0, 30, 0.3, 1}, {0, -40, 0.4, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}}});
  Vincoli[0].rotazione = 1;
  RelazioneQOR senzaFile;
  const std::optional<EstremiVincolo> e = senzaFile.TrovaReazioniEstreme(0);
  ASSERT_TRUE(e.has_value());
  // Rx: -800 first at step 1; the moment on the wall: -50 (step 2) to 20 (step 1).
  EXPECT_EQ((std::vector<int>{e->rMin.passo, e->rMax.passo, e->mMin.passo, e->mMax.passo}),
            (std::vector<int>{1, 0, 2, 1}));
  const auto righe = Corpo(Scritto([](RelazioneQOR& r) { r.ScriviReazioniVincoliCritiche(); }, false));
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_EQ(righe[0], (Celle{"1", "-800", "-500", "-50", "20", "0.20000", "0.10000"}));
  // Constraint 1 holds only the rotation, in place in step 0 alone.
  EXPECT_EQ(righe[1], (Celle{"2", "--", "--", "-30", "-30", "0.30000", "0.30000"}));

  // In place in no selected step: nothing found, a row of dashes and not
  // the record of step 0.
  Relazione.Combinazioni[0] = 0;
  EXPECT_FALSE(senzaFile.TrovaReazioniEstreme(1).has_value());
  const auto senza = Corpo(Scritto([](RelazioneQOR& r) { r.ScriviReazioniVincoliCritiche(); }, false));
  ASSERT_EQ(senza.size(), 2u);
  EXPECT_EQ(senza[1], (Celle{"2", "--", "--", "--", "--", "--", "--"}));
}

// ---- Anchors

struct TirantiDiProva {
  double resistenza = 0;  // design steel strength of type 0, kg/cm2
  TirantiDiProva(std::int32_t tipoTirante, int file, int passi) {
    TipiTiranti.Clear();
    // A tendon of 2 cm2 of steel of either kind: one strand of 2 cm2, or
    // one bar of that area.
    cTipoTirante t;
    t.tipo = tipoTirante;
    t.nTrefoli = t.nTondini = 1;
    t.areaTrefolo = 2.0;
    t.diametroTondini = 10 * std::sqrt(4 * 2.0 / std::numbers::pi);
    t.CalcolaArea();
    TipiTiranti.Add(t);
    resistenza = TipiTiranti[0].GetResistenzaAcciaio();
    FileTiranti.Clear();
    RisTiranti.clear();
    for (int k = 0; k < file; ++k) {
      FileTiranti.Add(FILE_TIRANTI());
      RISULTATI_TIRANTE r;
      r.fila = k;
      r.valori = {8.0, 12.0, 0, 0, 1.0, 0, 0};
      for (int p = 0; p < passi; ++p) {
        for (auto& l : r.resistenze) l.Add(0);
        r.tiro.Add(0);
        for (auto& l : r.liste) l.Add(p == 0 ? 0.0 : 1.0);
      }
      RisTiranti.push_back(r);
    }
  }
  static void Passo(int fila, int passo, double n, double r1, double r2, double r3, double presente = 1.0) {
    RISULTATI_TIRANTE& r = RisTiranti[std::size_t(fila)];
    r.tiro[passo] = n;
    r.resistenze[0][passo] = r1;
    r.resistenze[1][passo] = r2;
    r.resistenze[2][passo] = r3;
    r.liste[0][passo] = 0.01 * (passo + 1);
    r.liste[2][passo] = presente;
  }
};

TEST(RisultatiTiranti, StressOverTheAreaAndTheSmallestResistanceOverTheForceWithTheirFailingCells) {
  Passi passi(3, true);
  TirantiDiProva tiranti(TIRANTE_PASSIVO_TONDINI, 3, 3);
  const double n = 1.5 * tiranti.resistenza;  // over one cm2: stress above the strength
  TirantiDiProva::Passo(0, 1, 1000, 3000, 2000, 2500);
  TirantiDiProva::Passo(1, 1, 0, 3000, 2000, 2500);
  TirantiDiProva::Passo(2, 1, n, 0.5 * n, n, n);
  RisTiranti[2].tiro.Clear();  // a list short of the step writes no row in step 2
  RisTiranti[2].tiro.Add(0);
  RisTiranti[2].tiro.Add(n);
  TirantiDiProva::Passo(0, 2, 500, 300, 2000, 2500);
  OperazioniSu(FASE_TIRANTE, 3);
  const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviRisultatiTiranti(); }, false);
  const auto righe = Corpo(rtf);
  // Phase 2: rows 1 to 3; phase 3: rows 1 and 2, row 3's pull list stops short.
  ASSERT_EQ(righe.size(), 5u);
  EXPECT_EQ(righe[4][0], "2");
  EXPECT_EQ(righe[0], (Celle{"1", "1000", "1.00", "12.00", "8.00", "1000.00", "0.02000", "3000", "2000", "2500",
                             "2.000"}));
  EXPECT_EQ(righe[1][5], "0.00");
  EXPECT_EQ(righe[1][10], "100.000");
  EXPECT_EQ(righe[2][10], "0.500");
  EXPECT_EQ(righe[3][10], "0.600");
  const std::string testo = Piano(rtf);
  EXPECT_TRUE(Contiene(testo, "Fase n° 1 - SLU - STR non sono presenti tiranti\n\n"));
  EXPECT_TRUE(Contiene(testo, "n° 3 file di tiranti presenti nella fase"));
  EXPECT_TRUE(HaCelleNonSoddisfatte(rtf));
}

TEST(RisultatiTiranti, AZeroAreaShowsDashesFailingOnlyWhenTheAnchorPulls) {
  for (double n : {1000.0, -10.0}) {
    Passi passi(1, false);
    TirantiDiProva tiranti(TIRANTE_PASSIVO_TONDINI, 1, 1);
    TirantiDiProva::Passo(0, 0, n, 3000, 3000, 3000);
    RisTiranti[0].valori[4] = 0.0;
    const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviTirantiCritici(0); }, false);
    const auto righe = Corpo(rtf);
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0][5], "--");
    EXPECT_EQ(HaCelleNonSoddisfatte(rtf), n > 0) << n;
    EXPECT_TRUE(NonContiene(rtf, "inf"));
    EXPECT_TRUE(NonContiene(rtf, "nan"));
  }
}

TEST(TirantiCritici, TheRowsCriticalStepWithCheckLengthsAndDashesWhenNoneQualifies) {
  Passi passi(3, false);
  TirantiDiProva tiranti(TIRANTE_PASSIVO_TONDINI, 2, 3);
  TipiTiranti[0].calcolo = TIRANTE_VERIFICA;
  RisTiranti[0].valori[5] = 15.0;
  RisTiranti[0].valori[6] = 6.0;
  TirantiDiProva::Passo(0, 1, 1000, 3000, 2000, 2500);
  TirantiDiProva::Passo(0, 2, 1000, 1500, 2000, 2500);
  TirantiDiProva::Passo(1, 1, 0, 3000, 2000, 2500);  // never pulling
  const auto righe = Corpo(Scritto([](RelazioneQOR& r) { r.ScriviTirantiCritici(1); }, true));
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_EQ(righe[0], (Celle{"1", "1000", "1.00", "6.00", "15.00", "1000.00", "0.03000", "1500", "2000", "2500",
                             "1.500", "3"}));
  EXPECT_EQ(righe[1], (Celle{"2", "--", "1.00", "0.00", "0.00", "--", "--", "--", "--", "--", "--", "--"}));
}

// A row added after the analysis holds a record of nothing computed: no
// area or length of its own is printed, only dashes.
TEST(TirantiCritici, ARowAddedAfterTheAnalysisPrintsDashesOnly) {
  for (const std::int32_t calcolo : {TIRANTE_PROGETTO, TIRANTE_VERIFICA}) {
    Passi passi(3, false);
    TirantiDiProva tiranti(TIRANTE_PASSIVO_TONDINI, 2, 3);
    TipiTiranti[0].calcolo = calcolo;
    TirantiDiProva::Passo(0, 1, 1000, 3000, 2000, 2500);
    RisTiranti[1] = RISULTATI_TIRANTE();
    RisTiranti[1].fila = 1;
    const auto righe = Corpo(Scritto([](RelazioneQOR& r) { r.ScriviTirantiCritici(1); }, true));
    ASSERT_EQ(righe.size(), 2u) << calcolo;
    EXPECT_EQ(righe[1], (Celle{"2", "--", "--", "--", "--", "--", "--", "--", "--", "--", "--", "--"})) << calcolo;
  }
}

TEST(GerarchiaResistenze, OnlyStrandTypesUnderNtcInUltimateStepsOtherThanA2M2) {
  struct Caso {
    const char* nome;
    std::int32_t normativa, tipoTirante, tipoPasso;
    bool tabella;
  };
  const Caso casi[] = {{"Strefoli", NORMATIVA_NTC2018, TIRANTE_ATTIVO_TREFOLI, 1, true},
                       {"Dm88", NORMATIVA_DM88_SL, TIRANTE_ATTIVO_TREFOLI, 1, false},
                       {"Passivi", NORMATIVA_NTC2018, TIRANTE_PASSIVO_TONDINI, 1, false},
                       {"Esercizio", NORMATIVA_NTC2018, TIRANTE_ATTIVO_TREFOLI, 4, false},
                       {"A2M2", NORMATIVA_NTC2018, TIRANTE_ATTIVO_TREFOLI, 3, false}};
  for (const Caso& c : casi) {
    Passi passi(1, false, c.tipoPasso);
    Lavoro.normativa = c.normativa;
    TirantiDiProva tiranti(c.tipoTirante, 2, 1);
    TirantiDiProva::Passo(0, 0, 1000, 4000, 5000, 5000);
    TirantiDiProva::Passo(1, 0, 1000, 0, 5000, 5000);
    const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviRisultatiTiranti(); }, true);
    const auto righe = Corpo(rtf);
    const bool titolo = c.normativa >= NORMATIVA_NTC2008 && c.tipoTirante == TIRANTE_ATTIVO_TREFOLI;
    EXPECT_EQ(Contiene(Piano(rtf), "Verifica gerarchia delle resistenze"), titolo) << c.nome;
    ASSERT_EQ(righe.size(), c.tabella ? 4u : 2u) << c.nome;
    if (!c.tabella) continue;
    // Rg from the type's area (2 cm2), not the results' (1 cm2).
    const double rg = 2.0 * tiranti.resistenza;
    EXPECT_EQ(righe[2], (Celle{"1", FormatInUnit(rg, FORZA1, 0), "4000", FormatF("%.3f", rg / 4000)})) << c.nome;
    EXPECT_EQ(righe[3], (Celle{"2", FormatInUnit(rg, FORZA1, 0), "0", "--"})) << c.nome;
  }
}

// A row no one can build fails the hierarchy check in its table, and by
// the same rule where its ultimate step is left out of the report and only
// a service step, which the check skips, is printed: the chapter's one
// line names the left-out step as failing only then.
TEST(GerarchiaResistenze, ARowNoOneCanBuildFailsAlsoWhereItsStepIsLeftOut) {
  for (const bool costruibile : {true, false}) {
    SCOPED_TRACE(costruibile ? "buildable" : "a negative clearance");
    Passi passi(2, false);
    PassiAnalisi[1].Tipo = 4;
    Lavoro.normativa = NORMATIVA_NTC2018;
    TirantiDiProva tiranti(TIRANTE_ATTIVO_TREFOLI, 1, 2);
    TirantiDiProva::Passo(0, 0, 1000, 4000, 5000, 5000);
    TirantiDiProva::Passo(0, 1, 1000, 4000, 5000, 5000);
    ASSERT_FALSE(FattoreInsufficiente(2.0 * tiranti.resistenza / 4000)) << "the fixture's row passes";
    if (!costruibile) FileTiranti[0].interasse = -1;
    const auto scritto = [] { return Scritto([](RelazioneQOR& r) { r.ScriviRisultatiTiranti(); }, false); };
    EXPECT_EQ(HaCelleNonSoddisfatte(scritto()), !costruibile);
    Relazione.Combinazioni[0] = 0;
    const std::string escluso = Piano(scritto());
    const std::size_t gerarchia = escluso.find("contiene la verifica di gerarchia delle resistenze");
    ASSERT_NE(gerarchia, std::string::npos) << escluso;
    EXPECT_EQ(escluso.find("non selezionata", gerarchia) != std::string::npos, !costruibile) << escluso;
  }
}

// An anchor whose steel grade holds a stress no grade window takes, as a
// data file can: its stress and its factor read "--" and fail, never a
// number judged against that stress; a stress at the window's edges is
// judged as any other.
TEST(RisultatiTiranti, AnAnchorOfASteelNoWindowTakesPrintsNoFactorAndFails) {
  struct Caso {
    double fyk;
    bool lecito;
  };
  const Caso casi[] = {{100, true},  {999999, true},  {99.99, false},
                       {1000000, false}, {-1, false}, {0, false}, {std::nan(""), false}, {1e300, false}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.fyk);
    Passi passi(1, false);
    TirantiDiProva tiranti(TIRANTE_PASSIVO_TONDINI, 1, 1);
    TabellaAcciai[std::size_t(TipiTiranti[0].acciaio)].fyk = c.fyk;
    // A pull the strongest legal grade and the weakest both resist in the ground.
    TirantiDiProva::Passo(0, 0, 1.0, 3000, 3000, 3000);
    const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviRisultatiTiranti(); }, false);
    const auto righe = Corpo(rtf);
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0][5] == "--", !c.lecito) << righe[0][5];
    EXPECT_EQ(righe[0][10] == "--", !c.lecito) << righe[0][10];
    EXPECT_EQ(HaCelleNonSoddisfatte(rtf), !c.lecito);
    EXPECT_TRUE(NonContiene(rtf, "inf"));
    EXPECT_TRUE(NonContiene(rtf, "nan"));
  }
}

// ---- Struts

struct PuntoniDiProva {
  PuntoniDiProva(int file, int passi) {
    FilePuntoni.assign(std::size_t(file), cFilePuntoni());
    Lavoro.nPuntoni = file;
    for (cFilePuntoni& f : FilePuntoni) {
      f.Area = 10.0;
      f.TensioneProgetto = 200.0;
      f.CaricoCritico = -4000.0;
      f.AllocRisultati(passi);
    }
  }
};

TEST(RisultatiPuntoni, StressAndFactorWithTheDesignStressPassingAndNoForceGivingOneHundred) {
  Passi passi(2, true);
  PuntoniDiProva puntoni(3, 2);
  FilePuntoni[0].IndiciPasso[0] = 0;  // not in place in phase 1
  FilePuntoni[1].IndiciPasso[0] = 0;
  FilePuntoni[2].IndiciPasso[0] = 0;
  FilePuntoni[0].Sforzo[1] = -2000;  // 200 kg/cm2: on the design stress
  FilePuntoni[1].Sforzo[1] = 0;
  FilePuntoni[2].Sforzo[1] = -2500;
  FilePuntoni[2].Spostamento[1] = 0.125;
  OperazioniSu(FASE_PUNTONE, 3);
  const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviRisultatiPuntoni(); }, false);
  const auto righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), 3u);
  EXPECT_EQ(righe[0], (Celle{"1", "-2000", "4000", "2.00", "10.00", "200.00", "0.00000", "2.000"}));
  EXPECT_EQ(righe[1][7], "100.000");
  EXPECT_EQ(righe[2], (Celle{"3", "-2500", "4000", "2.00", "10.00", "250.00", "0.12500", "1.600"}));
  const std::string testo = Piano(rtf);
  EXPECT_TRUE(Contiene(testo, "Fase n° 1 SLU - STR -  Non sono presenti puntoni.\n"));
  EXPECT_TRUE(Contiene(testo, "Numero 3 puntoni presenti nella fase."));
}

TEST(PuntoniCritici, NoCompressionIsNoCandidateAndAZeroAreaFailsOnlyInCompression) {
  Passi passi(3, false);
  PuntoniDiProva puntoni(2, 3);
  FilePuntoni[0].Sforzo = {0, -8000, 9000};  // 4000 / 8000 = 0.5 in step 2; step 3 pulls
  FilePuntoni[1].Sforzo = {0, 0, 5000};
  FilePuntoni[1].Area = 0;
  const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviPuntoniCritici(0); }, false);
  const auto righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_EQ(righe[0], (Celle{"1", "-8000", "4000", "2.00", "10.00", "800.00", "0.00000", "0.500", "2"}));
  EXPECT_EQ(righe[1], (Celle{"2", "--", "4000", "2.00", "0.00", "--", "--", "--", "--"}));
  FilePuntoni[1].Sforzo = {-10, -10, -10};
  FilePuntoni[0].Sforzo = {0, 0, 0};
  const std::string compresso = Scritto([](RelazioneQOR& r) { r.ScriviPuntoniCritici(0); }, false);
  EXPECT_TRUE(HaCelleNonSoddisfatte(compresso));
  EXPECT_TRUE(NonContiene(compresso, "inf"));
}

// ---- Critical rows without a critical step

// A row that no selected step qualifies for once took step 0's forces with
// FS 1000.000 and "cmb 1"; now every value of a step reads "--" and nothing
// fails. Where no selected step has a row in place the table is one line
// instead: no printed phase holds anchors in place.
TEST(SupportiCritici, ARowNoSelectedStepQualifiesForReadsDashes) {
  struct Caso {
    const char* nome;
    bool fasi;
    std::function<void()> prepara;
    bool puntoni;
    bool nessunoInOpera = false;
  };
  const Caso casi[] = {
      {"an anchor no combination pulls", false,
       [] {
         TirantiDiProva tiranti(TIRANTE_PASSIVO_TONDINI, 1, 2);
         TirantiDiProva::Passo(0, 0, 0, 3000, 2000, 2500);
         TirantiDiProva::Passo(0, 1, -50, 3000, 2000, 2500);
       },
       false},
      {"anchors not yet installed in the only selected phase", true,
       [] {
         TirantiDiProva tiranti(TIRANTE_PASSIVO_TONDINI, 1, 2);
         TirantiDiProva::Passo(0, 0, 1000, 3000, 2000, 2500, 0.0);
         TirantiDiProva::Passo(0, 1, 1000, 3000, 2000, 2500);
         Relazione.Combinazioni[1] = 0;
       },
       false, true},
      {"an anchor pulled only in a deselected step", false,
       [] {
         TirantiDiProva tiranti(TIRANTE_PASSIVO_TONDINI, 1, 2);
         TirantiDiProva::Passo(0, 0, 1000, 3000, 2000, 2500);
         Relazione.Combinazioni[0] = 0;
       },
       false},
      {"a strut compressed only where it is not in place", false,
       [] {
         PuntoniDiProva puntoni(1, 2);
         FilePuntoni[0].IndiciPasso[0] = 0;
         FilePuntoni[0].Sforzo = {-3000, 500};
       },
       true},
  };
  for (const Caso& c : casi) {
    Passi passi(2, c.fasi);
    c.prepara();
    const std::string rtf = c.puntoni ? Scritto([](RelazioneQOR& r) { r.ScriviPuntoniCritici(1); }, false)
                                      : Scritto([](RelazioneQOR& r) { r.ScriviTirantiCritici(1); }, false);
    const Celle attesa = c.puntoni ? Celle{"1", "--", "4000", "2.00", "10.00", "--", "--", "--", "--"}
                                   : Celle{"1", "--", "1.00", "8.00", "12.00", "--", "--", "--", "--", "--", "--", "--"};
    if (c.nessunoInOpera) {
      EXPECT_TRUE(Corpo(rtf).empty()) << c.nome;
      EXPECT_NE(rtf.find("Nessuna fase stampata nella relazione contiene tiranti in opera."), std::string::npos)
          << c.nome;
    } else {
      EXPECT_EQ(Corpo(rtf), std::vector<Celle>{attesa}) << c.nome;
    }
    EXPECT_FALSE(HaCelleNonSoddisfatte(rtf)) << c.nome;
    double fs = -1;
    RelazioneQOR senzaFile;
    EXPECT_EQ(c.puntoni ? senzaFile.TrovaPuntoneCritico(0, &fs) : senzaFile.TrovaTiranteCritico(0, &fs), std::nullopt)
        << c.nome;
    EXPECT_EQ(fs, -1) << c.nome;
  }
}

// A factor above the old start of 1000 is still the row's own.
TEST(SupportiCritici, AFactorAboveOneThousandIsStillTheCriticalStep) {
  Passi passi(2, false);
  PuntoniDiProva puntoni(1, 2);
  FilePuntoni[0].Sforzo = {500, -2};  // 4000 / 2 = 2000 in step 2
  const auto righe = Corpo(Scritto([](RelazioneQOR& r) { r.ScriviPuntoniCritici(0); }, false));
  ASSERT_EQ(righe.size(), 1u);
  EXPECT_EQ(righe[0][7], "2000.000");
  EXPECT_EQ(righe[0][8], "2");
}

}  // namespace test_supporti_ris
