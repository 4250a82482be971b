// Geotechnical result chapters: hydraulic checks, global stability,
// rigid-body checks.

#include "report/Qorrel2_geotecnica.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "report/Qorrel2.h"
#include "tests/fixture/RisultatiDiProva.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_geotecnica {

using namespace capitoli_prova;
using risultati_prova::Corpo;
using risultati_prova::HaCelleNonSoddisfatte;
using risultati_prova::Scritto;
using Celle = std::vector<std::string>;

// Steps by combinations with the given types, excavation 6 m, all selected.
struct Passi {
  RisultatiDiProva ris;
  explicit Passi(const std::vector<std::int32_t>& tipi, bool fasi = false) {
    risultati_prova::AnalisiDiProva(int(tipi.size()), fasi);
    Combinazioni.assign(tipi.size(), cCOMBINAZIONE());
    for (std::size_t k = 0; k < tipi.size(); ++k) {
      Combinazioni[k].tipo = tipi[k];
      ris.Passo(ris.AggiungiPasso(tipi[k])).AltezzaScavo = 6.0;
      ris.Passo(std::int32_t(k)).Fase = std::int32_t(k);
    }
  }
};

// ---- Hydraulic checks

void Idraulica(int passo, double fsSifonamento, double fsSollevamento, double filtrazione = 10.0) {
  IDRAULICA_PASSO& d = RisIdraulica[std::size_t(passo)];
  d.PerditaCarico = 3.0;
  d.FiltrazioneSifonamento = filtrazione;
  d.GammaImmerso = 950.0;
  d.FSSifonamento = fsSifonamento;
  d.FiltrazioneSollevamento = 12.0;
  d.PressioneIdrodinamica = 4000;
  d.PressioneTotale = 9000;
  d.FSSollevamento = fsSollevamento;
}

TEST(VerificheIdrauliche, TheRequiredFactorOrTheTypeColumnByEditionAndCheck) {
  struct Caso {
    std::int32_t normativa;
    bool sifonamentoRichiesto, sollevamentoRichiesto;
  };
  const Caso casi[] = {{NORMATIVA_DM88_TA, true, true},
                       {NORMATIVA_DM88_SL, true, true},
                       {NORMATIVA_NTC2008, false, false},
                       {NORMATIVA_NTC2018, true, false}};
  for (const Caso& c : casi) {
    Passi passi({1});
    Lavoro.normativa = c.normativa;
    Falda.profonditaValle = 6.0;  // at the excavation: piping is checked
    Dimensioni.altezzaTotale = 14.0;
    Idraulica(0, 2.0, 0.999);
    const std::string sifonamento = Scritto([](RelazioneQOR& r) { r.ScriviSifonamento(); }, false);
    EXPECT_EQ(Contiene(sifonamento, "FS{\\sub R} = 2.00"), c.sifonamentoRichiesto) << c.normativa;
    const auto rs = Corpo(sifonamento);
    ASSERT_EQ(rs.size(), 1u);
    // Equal to the required 2.0, or against 1: never failing.
    EXPECT_FALSE(HaCelleNonSoddisfatte(sifonamento)) << c.normativa;
    Celle attesa{"1", "3.00", "10.00", "950.00", "0.95", "0.30", "2.000"};
    if (!c.sifonamentoRichiesto) attesa.insert(attesa.begin() + 1, c.normativa < 1 ? "" : "SLU - STR");
    EXPECT_EQ(rs[0], attesa) << c.normativa;

    const std::string sollevamento = Scritto([](RelazioneQOR& r) { r.ScriviSollevamento(); }, false);
    EXPECT_EQ(Contiene(sollevamento, "FS{\\sub R} = 1.00"), c.sollevamentoRichiesto) << c.normativa;
    Celle attesaS{"1", "3.00", "12.00", "0.25", "8.00", "9000", "4000", "0.999"};
    if (!c.sollevamentoRichiesto) attesaS.insert(attesaS.begin() + 1, "SLU - STR");
    EXPECT_EQ(Corpo(sollevamento), std::vector<Celle>{attesaS}) << c.normativa;
    EXPECT_TRUE(HaCelleNonSoddisfatte(sollevamento));
  }
}

TEST(VerificheIdrauliche, PipingOnlyWhereTheWaterReachesTheExcavationAndCriticalFormsOverEveryStep) {
  Passi passi({1, 1, 1});
  Lavoro.normativa = NORMATIVA_NTC2018;
  Falda.profonditaValle = 6.0;
  Idraulica(0, 3.0, 2.0);
  Idraulica(1, 1.9999, 1.5, 0.0);
  Idraulica(2, 1.9999, 1.2);
  Relazione.Combinazioni[2] = 0;
  const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviSifonamento(); }, false);
  const auto righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_EQ(righe[1][5], "0.00");  // no flow length: no gradient
  EXPECT_TRUE(HaCelleNonSoddisfatte(rtf));

  RelazioneQOR senzaFile;
  EXPECT_EQ(senzaFile.TrovaSifonamentoCritico(), 1);
  EXPECT_EQ(senzaFile.TrovaSollevamentoCritico(), std::optional<int>(2));
  // The critical step 3 is not selected: its row, under a heading that
  // names it and says so.
  const std::string critico = Scritto([](RelazioneQOR& r) { r.ScriviSollevamentoCritico(); }, false);
  EXPECT_EQ(Corpo(critico).size(), 1u);
  EXPECT_EQ(Corpo(critico)[0][0], "3");
  EXPECT_TRUE(Contiene(Piano(critico), "Combinazione n° 3 - SLU - STR (non compresa tra le combinazioni selezionate "
                                       "per la relazione)"));
  EXPECT_FALSE(HaCelleNonSoddisfatte(critico));

  Falda.profonditaValle = 6.5;  // below the excavation in every step
  EXPECT_TRUE(Corpo(Scritto([](RelazioneQOR& r) { r.ScriviSifonamento(); }, false)).empty());
  EXPECT_TRUE(Scritto([](RelazioneQOR& r) { r.ScriviSifonamentoCritico(); }, false).empty());
}

// The failing cells of `rtf`.
int Fallite(const std::string& rtf) { return Conta(rtf, "{" + risultati_prova::PrefissoNonSoddisfatte() + " "); }

// Requirements a file may hold that no check is judged against.
const double kRichiestiNonValidi[] = {0.5, 0.0, -1.0, 0.999, std::numeric_limits<double>::quiet_NaN(),
                                      std::numeric_limits<double>::infinity()};

// A piping factor of 0.80 against a required 0.50, 0, -1 or NaN passed; no
// requirement below 1 or not a number is stated, and every step fails.
TEST(VerificheIdrauliche, ARequirementBelowOneOrNotANumberIsNotStatedAndPassesNoStep) {
  for (const double richiesto : kRichiestiNonValidi) {
    SCOPED_TRACE(richiesto);
    Passi passi({1, 1});
    Lavoro.normativa = NORMATIVA_DM88_TA;
    Falda.profonditaValle = 6.0;
    Dimensioni.altezzaTotale = 14.0;
    Idraulica(0, 0.8, 0.8);
    Idraulica(1, 3.0, 3.0);
    OpzioniIdrauliche.fsSifonamento = OpzioniIdrauliche.fsSollevamento = richiesto;
    const std::string sifonamento = Scritto([](RelazioneQOR& r) { r.ScriviSifonamento(); }, false);
    EXPECT_TRUE(Contiene(sifonamento, "FS{\\sub R} = --"));
    EXPECT_EQ(Fallite(sifonamento), 2);
    const std::string sollevamento = Scritto([](RelazioneQOR& r) { r.ScriviSollevamento(); }, false);
    EXPECT_TRUE(Contiene(sollevamento, "FS{\\sub R} = --"));
    EXPECT_EQ(Fallite(sollevamento), 2);
    const std::string critico = Scritto([](RelazioneQOR& r) { r.ScriviSifonamentoCritico(); }, false);
    EXPECT_EQ(Fallite(critico), 1);
  }
}

// A step whose water stays below the excavation has no piping check, so its
// smaller stored factor once hid a failing step and the critical form wrote nothing.
TEST(VerificheIdrauliche, TheCriticalPipingStepIsOneWhereTheWaterReachesTheExcavation) {
  Passi passi({1, 1, 1});
  Lavoro.normativa = NORMATIVA_NTC2018;
  OpzioniIdrauliche.fsSifonamento = 2.0;
  Falda.profonditaValle = 6.0;
  passi.ris.Passo(0).AltezzaScavo = 5.0;  // the water stays 1 m below the excavation
  Idraulica(0, 0.5, 2.0);
  Idraulica(1, 3.0, 2.0);
  Idraulica(2, 0.9, 2.0);
  RelazioneQOR senzaFile;
  EXPECT_EQ(senzaFile.TrovaSifonamentoCritico(), 2);
  const std::string critico = Scritto([](RelazioneQOR& r) { r.ScriviSifonamentoCritico(); }, false);
  const auto righe = Corpo(critico);
  ASSERT_EQ(righe.size(), 1u);
  EXPECT_EQ(righe[0].front(), "3");
  EXPECT_EQ(righe[0].back(), "0.900");
  EXPECT_TRUE(HaCelleNonSoddisfatte(critico));

  // No step where the water reaches the excavation: no critical step at all.
  Falda.profonditaValle = 6.5;
  EXPECT_EQ(senzaFile.TrovaSifonamentoCritico(), std::nullopt);
}

// ---- Global stability

TEST(StabilitaGlobale, TheRequiredFactorByEditionAndSeismicFlag) {
  Passi passi({3, 3});
  passi.ris.Passo(1).Sismico = 1;
  CoeffParziali[0].GammaR() = 1.1;
  CoeffParziali[1].GammaR() = 1.2;
  OpzioniAnalisi.fsStatico = 1.3;
  OpzioniAnalisi.fsSismico = 1.15;
  EXPECT_DOUBLE_EQ(GetFSStabilitaRichiesto(0), 1.1);
  EXPECT_DOUBLE_EQ(GetFSStabilitaRichiesto(1), 1.2);
  Lavoro.normativa = NORMATIVA_DM88_SL;
  EXPECT_DOUBLE_EQ(GetFSStabilitaRichiesto(0), 1.3);
  EXPECT_DOUBLE_EQ(GetFSStabilitaRichiesto(1), 1.15);
}

// A circle of `strisce` slices 1 m wide with base angle 0 from x = -2.
CERCHIO_CRITICO Cerchio(double fs, int strisce) {
  CERCHIO_CRITICO c;
  c.FS = fs;
  c.Raggio = 9.5;
  c.Centro = cPoint2D(1.0, 4.0);
  c.ResistenzaParatia = 1234.5;
  for (int i = 0; i <= strisce; ++i) c.Punti.Add(cPoint2D(-2.0 + i, -5.0 + 0.5 * i));
  for (int i = 0; i < strisce; ++i) {
    STRISCIA s;
    s.Verticale = 1000.0 * (i + 1);
    s.Phi = 45.0;
    s.Coesione = 0.1;
    s.PressioneNeutra = 500.0;
    s.Carichi = 10.0;
    s.TiranteNormale = 7;
    s.TiranteTangenziale = 8;
    c.Strisce.Add(s);
  }
  return c;
}

// Phases: A2-M2 (checked), A1-M1 (not under NTC), A2-M2 seismic, A2-M2.
struct Stabilita : Passi {
  Stabilita() : Passi({3, 2, 3, 3}, true) {
    Lavoro.risultatiStabilita = 1;
    passi_sismico();
    CoeffParziali[0].GammaR() = 1.1;
    CoeffParziali[1].GammaR() = 1.2;
    OpzioniAnalisi.puntiMaglia = 10;
    CerchiCritici[0] = {Cerchio(1.1, 2), Cerchio(0.5, 2), Cerchio(1.15, 3), Cerchio(0.9, 0)};
  }
  void passi_sismico() { ris.Passo(2).Sismico = 1; }
};

TEST(StabilitaGlobale, OneRowPerCheckedStepWithACircleAndTheFactorAgainstItsRequirement) {
  Stabilita dati;
  const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviStabilitaGlobale(); }, false);
  const auto righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_EQ(righe[0], (Celle{"1", "SLU - GEO", "1.00; 4.00", "9.50", "-2.00; -5.00", "0.00; -4.00", "1.100", "1.100"}));
  EXPECT_EQ(righe[1][0], "3");
  EXPECT_EQ(righe[1][6], "1.150");
  EXPECT_EQ(righe[1][7], "1.200");
  EXPECT_TRUE(HaCelleNonSoddisfatte(rtf));
  EXPECT_TRUE(Contiene(Piano(rtf), "Numero di cerchi analizzati\t100"));
  Lavoro.risultatiStabilita = 0;
  EXPECT_TRUE(Scritto([](RelazioneQOR& r) { r.ScriviStabilitaGlobale(); }, false).empty());
  EXPECT_TRUE(Scritto([](RelazioneQOR& r) { r.ScriviSuperfici(); }, false).empty());
}

// The chapter demanded "non inferiore a 0.50" and judged every circle
// against it: a requirement below 1 or not a number is not stated, in the
// theory or the table, and every checked circle fails.
TEST(StabilitaGlobale, ARequirementBelowOneOrNotANumberIsNotStatedAndPassesNoCircle) {
  for (const double richiesto : kRichiestiNonValidi) {
    SCOPED_TRACE(richiesto);
    Stabilita dati;
    CerchiCritici[0] = {Cerchio(1.1, 2), Cerchio(0.5, 2), Cerchio(1.15, 3), Cerchio(2.0, 2)};
    CoeffParziali[0].GammaR() = CoeffParziali[1].GammaR() = richiesto;
    const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviStabilitaGlobale(); }, false);
    const auto righe = Corpo(rtf);
    ASSERT_EQ(righe.size(), 3u);
    for (const auto& riga : righe) EXPECT_EQ(riga.back(), "--");
    EXPECT_EQ(Fallite(rtf), 3);
    const std::string teoria = Piano(Scritto([](RelazioneQOR& r) { r.StampaTeoriaStabilitaItaliana(); }, false));
    EXPECT_TRUE(Contiene(teoria, "non inferiore a --."));
  }
}

TEST(SuperficieCritica, TheLeastSafeCheckedCircleWithItsSlicesSumsAndFigure) {
  Stabilita dati;
  CerchiCritici[0][0].FS = 1.15;  // ties with step 3: the earlier wins
  CerchiCritici[0][0].SismaVerticale = -1;
  Relazione.DisStabilita = 1;
  OpzioniAnalisi.metodoStabilita = STABILITA_FELLENIUS;
  CapitoliRegistrati figure;
  const std::string it = Scritto([](RelazioneQOR& r) { r.ScriviSuperficieCritica(); }, false);
  const auto righe = Corpo(it);
  ASSERT_EQ(righe.size(), 2u);
  // The weight without the slice's loads, the vertical force with them.
  EXPECT_EQ(righe[0], (Celle{"1", "990.00", "1000.00", "0.00", "1.00", "45.00", "0.100", "0.050", "(7; 8)"}));
  const std::string testo = Piano(it);
  EXPECT_TRUE(Contiene(testo, "Dettagli superficie con fattore di sicurezza minimo"));
  EXPECT_TRUE(Contiene(testo, "Numero di strisce\t2\nSisma verticale verso l'alto."));
  EXPECT_TRUE(Contiene(testo, "Resistenza a taglio paratia = 1234.50 [kg]\nΣVi = 3000.00 [kg]"));
  EXPECT_TRUE(Contiene(testo, "ΣVicosαitanφi = 3000.00 [kg]\nΣcibi/cosαi = 2000.00 [kg]"));
  ASSERT_EQ(figure.figure.size(), 1u);
  EXPECT_EQ(figure.figure[0], "vista 9 Stabilità globale passo 0 didascalie 10 inviluppo 1");

  const std::string en = Piano(Scritto([](RelazioneQOR& r) { r.ScriviSuperficieCritica(); }, true));
  EXPECT_TRUE(Contiene(en, "Dettagli superficie con fattore di sicurezza minimo"));
  EXPECT_TRUE(NonContiene(en, "Sisma verticale"));
  EXPECT_TRUE(Contiene(en, "Shear resistance of the sheet-piling = 1234.50 [kg]"));
}

TEST(Superfici, EveryCheckedStepWithItsOwnWeightAndBishopSums) {
  Stabilita dati;
  OpzioniAnalisi.metodoStabilita = STABILITA_BISHOP;
  const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviSuperfici(); }, false);
  const auto righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), 5u);  // steps 1 and 3; step 4's circle has no slices
  EXPECT_EQ(righe[0], (Celle{"1", "990.00", "1000.00", "0.00", "1.00", "45.00", "0.100", "0.050", "7; 8"}));
  const std::string testo = Piano(rtf);
  EXPECT_TRUE(Contiene(testo, "Resistenza a taglio paratia = 1234.50 [kg]\nΣVi = 3000.00 [kg]"));
  EXPECT_TRUE(Contiene(testo, "ΣVitanφi = 3000.00 [kg]\nΣtanαitanφi = 0.00\n"));
}

// ---- Rigid body

TEST(CorpoRigido, ForcesWithTheirDepthsInOneCellAndTheFactorsAgainstOne) {
  Passi passi({1, 1, 1}, true);
  Lavoro.falda = 0;
  RisCorpoRigido.assign(3, CORPO_RIGIDO());
  const double ribaltamento[] = {1.0, 0.999, 0.999};
  const double scorrimento[] = {2.0, 1.5, 1.5};
  for (int k = 0; k < 3; ++k) {
    CORPO_RIGIDO& c = RisCorpoRigido[std::size_t(k)];
    c.S = 5000;
    c.YS = 4;
    c.R = 7000;
    c.YR = 8;
    c.Mr = 100;
    c.Ms = 200;
    c.FSRibaltamento = ribaltamento[k];
    c.FSScorrimento = scorrimento[k];
  }
  const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviCorpoRigido(); }, true);
  const auto righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), 3u);
  EXPECT_EQ(righe[0], (Celle{"1", "SLU - STR", "5000.00\n4.00", "7000.00\n8.00", "0.00\n0.00", "0.00\n0.00",
                             "0.00\n0.00", "0.00\n0.00", "0.00\n0.00", "100.00", "200.00", "1.000", "2.000"}));
  EXPECT_TRUE(Contiene(Piano(rtf), "Verifiche di corpo rigido"));
  EXPECT_TRUE(Contiene(Piano(rtf), "Simbologia adottata"));
  // Both least factors in step 2: one row, failing.
  const std::string critico = Scritto([](RelazioneQOR& r) { r.ScriviCorpoRigidoCritico(); }, false);
  ASSERT_EQ(Corpo(critico).size(), 1u);
  EXPECT_EQ(Corpo(critico)[0][0], "2");
  EXPECT_TRUE(HaCelleNonSoddisfatte(critico));
  RisCorpoRigido[2].FSScorrimento = 1.4;
  const auto due = Corpo(Scritto([](RelazioneQOR& r) { r.ScriviCorpoRigidoCritico(); }, false));
  ASSERT_EQ(due.size(), 2u);
  EXPECT_EQ(due[1][0], "3");
  // No step selected: no critical row (once step 1's).
  for (int& s : Relazione.Combinazioni) s = 0;
  EXPECT_TRUE(Corpo(Scritto([](RelazioneQOR& r) { r.ScriviCorpoRigidoCritico(); }, false)).empty());
}

// With a water table, a step the analysis stored no water records for has no
// water thrust computed: "--", never a computed-looking 0 at 0.00.
TEST(CorpoRigido, WaterThrustOnlyFromAStepWithWaterRecords) {
  Passi passi({1, 1}, true);
  Lavoro.falda = 1;
  RisCorpoRigido.assign(2, CORPO_RIGIDO());
  RisIdraulica.resize(1);
  const auto righe = Corpo(Scritto([](RelazioneQOR& r) { r.ScriviCorpoRigido(); }, true));
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_NE(righe[0][4], "--") << "step 1 stores its water records";
  EXPECT_EQ(righe[1][4], "--");
}

}  // namespace test_geotecnica
