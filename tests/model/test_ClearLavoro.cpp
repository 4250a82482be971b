/*
 * Checks the functions that empty the model's global state and the ones that size the
 * section-check arrays. The fixture builds a project and two error records, ConRisultati fakes the
 * results of an analysis, and a test then calls one clearing function and looks at both what went
 * and what stayed. No analysis is run: the result flags and array sizes are set by hand. The model
 * lives in globals, so the tests rely on the fixture to start from a known project.
 */
#include "model/ClearLavoro.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/U_errori.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/DiagrammiCarichi.h"
#include "model/Impaginatore.h"
#include "model/Materiali.h"
#include "model/OpzioniSLE.h"
#include "model/Puntoni.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace test_ClearLavoro {

class Pulizia : public ::testing::Test {
 protected:
  CartellaProgetto cartella;  // puts the model back afterwards
  void SetUp() override {
    CostruisciProgetto();
    // The two codes fall to different clearing functions: ClearStabilita takes 1106 away and
    // leaves 1120, so a function that wiped the whole list would be noticed.
    AddError(1106, 1, 0, -1, -1, -1, -1);
    AddError(1120, 1, 0, -1, -1, -1, -1);
  }
  // Makes the globals look like those after an analysis of two steps. It needs the project from
  // SetUp, because FilePuntoni[0] must exist.
  void ConRisultati() {
    Lavoro.risultati = 1;
    Lavoro.risultatiArmature = 1;
    Lavoro.risultatiStabilita = 1;
    RisultatiAnalisi.NumeroPassi = 2;
    FerriMuro.resize(3);
    ArmaturaParatia.nFerriMuro = 3;
    FilePuntoni[0].AllocRisultati(2);
    NumeroRisultatiVincoli = 1;
    PassiAnalisi.resize(2);
    RisSollecitazioni.resize(2);
    // Two steps take four slots: one for each step and two envelopes after them, the layout
    // AllocRisultatiVerifiche makes.
    RisVerifiche.resize(4);
    RisTiranti.resize(1);
    CerchiCritici[1].resize(2);
    GrigliaCerchi.resize(2);
    RisultatiPortanza.SetCount(2);
  }
};

TEST_F(Pulizia, ClearAnalisiWithoutResultsChangesNothing) {
  ClearAnalisi();
  // Both errors from SetUp are still there: without the flags raised by ConRisultati the error
  // list is left alone.
  EXPECT_EQ(ElencoErrori.Count(), 2);
}

TEST_F(Pulizia, ClearAnalisiDropsEveryResultAndKeepsTheModel) {
  ConRisultati();
  ClearAnalisi();
  EXPECT_EQ(Lavoro.risultati, 0);
  EXPECT_EQ(Lavoro.risultatiArmature, 0);
  EXPECT_EQ(Lavoro.risultatiStabilita, 0);
  EXPECT_EQ(RisultatiAnalisi.NumeroPassi, 0);
  EXPECT_TRUE(PassiAnalisi.empty());
  EXPECT_TRUE(RisSollecitazioni.empty());
  EXPECT_TRUE(RisVerifiche.empty());
  EXPECT_TRUE(RisTiranti.empty());
  EXPECT_TRUE(CerchiCritici[1].empty());
  EXPECT_TRUE(GrigliaCerchi.empty());
  EXPECT_EQ(RisultatiPortanza.Count(), 0);
  // The stem's bars are what the user drew, no result.
  EXPECT_EQ(FerriMuro.size(), 3u);
  EXPECT_EQ(ArmaturaParatia.nFerriMuro, 3);
  EXPECT_TRUE(FilePuntoni[0].Sforzo.empty());
  EXPECT_EQ(NumeroRisultatiVincoli, 0);
  EXPECT_EQ(ElencoErrori.Count(), 0);
  EXPECT_EQ(FilePuntoni.size(), 1u);
  EXPECT_EQ(OperazioniFase.size(), 5u);
}

// The checks' failures go with the checks; the analysis's stay.
TEST_F(Pulizia, ClearArmatureKeepsTheAnalysis) {
  ConRisultati();
  VistaArmature.DettagliFerri = 7;
  ClearErrors();
  for (std::int32_t codice : {1106, 1109, 1107, 1141})
    ElencoErrori.Add({codice, 1, 0, {1, -1, -1, -1}});
  ClearArmature();
  ASSERT_EQ(ElencoErrori.Count(), 1);
  EXPECT_EQ(ElencoErrori.Get(0).codice, 1106) << "the stability's error stays";
  EXPECT_EQ(Lavoro.risultati, 1);
  EXPECT_EQ(RisultatiAnalisi.NumeroPassi, 2);
  EXPECT_EQ(PassiAnalisi.size(), 2u);
  EXPECT_EQ(CerchiCritici[1].size(), 2u);
  EXPECT_TRUE(RisVerifiche.empty());
  EXPECT_EQ(Lavoro.risultatiArmature, 0);
  EXPECT_EQ(FerriMuro.size(), 3u) << "the user's bars stay";
  EXPECT_EQ(ArmaturaParatia.nFerriMuro, 3);
  // The 7 set above must fall back to the default, which is read from a fresh VISTA_ARMATURE so
  // that the test need not know its value.
  EXPECT_EQ(VistaArmature.DettagliFerri, VISTA_ARMATURE().DettagliFerri);
}

TEST_F(Pulizia, ClearTirantiDropsTheRowsWithTheirResultsOnly) {
  ConRisultati();
  const std::int32_t tipi = TipiTiranti.Count();
  ClearTiranti();
  EXPECT_EQ(FileTiranti.Count(), 0);
  EXPECT_TRUE(RisTiranti.empty());
  EXPECT_EQ(Lavoro.risultati, 1);
  EXPECT_EQ(PassiAnalisi.size(), 2u);
  EXPECT_EQ(TipiTiranti.Count(), tipi);
  EXPECT_FALSE(FilePuntoni.empty());
}

TEST_F(Pulizia, ClearStabilitaRemovesOnlyItsErrors) {
  ConRisultati();
  ClearStabilita();
  EXPECT_EQ(Lavoro.risultatiStabilita, 0);
  EXPECT_TRUE(CerchiCritici[1].empty());
  EXPECT_TRUE(GrigliaCerchi.empty());
  EXPECT_EQ(PassiAnalisi.size(), 2u);
  ASSERT_EQ(ElencoErrori.Count(), 1);
  EXPECT_EQ(ElencoErrori[0].codice, 1120);
}

TEST_F(Pulizia, ClearModelloKeepsSoilsRowsAndBeams) {
  Impaginatore.disegni.resize(2);
  Impaginatore.nPagine = 1;
  // Filled with ones so that the reset to zero can be seen.
  FlagDidascalieRisultati.fill(1);
  ClearModello(1);
  // The result titles are placed again on the next drawings.
  for (std::int32_t f : FlagDidascalieRisultati) EXPECT_EQ(f, 0);
  EXPECT_EQ(Impaginatore.nDisegni(), 0);
  EXPECT_EQ(ProfiloMonte.Count(), 0);
  EXPECT_EQ(ProfiloValle.Count(), 0);
  EXPECT_TRUE(ProfiliFase.empty());
  EXPECT_EQ(Lavoro.nFasi, 0);
  EXPECT_EQ(Superfici.Count(), 0);
  EXPECT_EQ(TrattiParatia.Count(), 0);
  EXPECT_TRUE(Condizioni.empty());
  EXPECT_EQ(Lavoro.nCondizioni, 0);
  // The allocated count stays at 2 although the conditions are gone and the count in use is 0: the
  // two numbers are separate, and ClearModello resets just the second.
  EXPECT_EQ(CondizioniAllocate, 2);
  EXPECT_TRUE(Combinazioni.empty());
  EXPECT_TRUE(CombinazioniBase.empty());
  EXPECT_EQ(Lavoro.nCombinazioni + Lavoro.nCombinazioniBase, 0);
  EXPECT_TRUE(OperazioniFase.empty());
  EXPECT_EQ(TipiTiranti.Count(), 0);
  EXPECT_EQ(DidascalieGrafica.Count() + DidascalieInput.Count(), 0);
  EXPECT_EQ(Terreni.Count(), 2);
  EXPECT_EQ(FileTiranti.Count(), 1);
  EXPECT_EQ(FilePuntoni.size(), 1u);
  EXPECT_EQ(Lavoro.nCordoli, 2);
  EXPECT_FALSE(Cordoli.empty());
}

TEST_F(Pulizia, ClearLavoroRemovesEverythingAndTwiceIsHarmless) {
  ConRisultati();
  // The second pass meets a model that is already empty and must give the same return value and
  // the same state.
  for (int volta = 0; volta < 2; ++volta) {
    EXPECT_EQ(ClearLavoro(), 1);
    EXPECT_EQ(Terreni.Count(), 0);
    EXPECT_EQ(FileTiranti.Count(), 0);
    EXPECT_TRUE(FilePuntoni.empty());
    EXPECT_EQ(Lavoro.nPuntoni, 0);
    EXPECT_TRUE(Cordoli.empty());
    EXPECT_EQ(Lavoro.risultati, 0);
    EXPECT_EQ(ElencoErrori.Count(), 0);
    EXPECT_TRUE(FerriMuro.empty());
    EXPECT_EQ(ArmaturaParatia.nFerriMuro, 0);
  }
}

TEST_F(Pulizia, HasPassiSismiciLooksAtEveryStep) {
  EXPECT_EQ(HasPassiSismici(), 0);  // no steps
  PassiAnalisi.resize(3);
  EXPECT_EQ(HasPassiSismici(), 0);
  // The flag is put on the last of three steps, so a search that stopped at the first one would
  // still return 0.
  PassiAnalisi[2].Sismico = 1;
  EXPECT_EQ(HasPassiSismici(), 1);
  PassiAnalisi.clear();
}

// Steps of 3 and 5 nodes in a model of 6: an ultimate step (type 1), or an
// allowable-stress one (type 0), then a step of the given type.
void DuePassi(std::int32_t tipoPrimo, std::int32_t tipoSecondo) {
  Lavoro.risultati = 1;
  // Six differs from both step sizes, 3 and 5, so an envelope sized by the model can be told from
  // one sized by a step.
  Lavoro.nNodi = 6;
  PassiAnalisi.assign(2, PASSO_ANALISI());
  PassiAnalisi[0].NumeroNodi = 3;
  PassiAnalisi[1].NumeroNodi = 5;
  PassiAnalisi[0].Tipo = tipoPrimo;
  PassiAnalisi[1].Tipo = tipoSecondo;
}

TEST_F(Pulizia, AllocRisultatiVerificheSizesStepsEnvelopesAndCrackRecords) {
  struct Caso {
    const char* nome;
    std::int32_t normativa;
    std::int32_t metodo;
    std::int32_t tipoPrimo;
    std::int32_t tipoSecondo;
    bool fessure;
  };
  // Crack records are expected in the first case alone: they need the limit-state method and a
  // service step, here type 4. Types 1 and 2 are ultimate steps and bring none.
  const Caso casi[] = {
      {"limit states with a service step", NORMATIVA_NTC2018, 2, 1, 4, true},
      {"limit states, ultimate steps only", NORMATIVA_NTC2018, 2, 1, 2, false},
      {"allowable stresses", NORMATIVA_DM88_TA, 1, 0, 0, false},
  };
  for (const Caso& c : casi) {
    ClearArmature();
    Lavoro.normativa = c.normativa;
    MetodoVerifica.metodo = c.metodo;
    DuePassi(c.tipoPrimo, c.tipoSecondo);
    // One slot of nine entries fits neither the four slots wanted nor a size of 3, 5 or 6, so
    // nothing of it can pass for a correct result.
    RisVerifiche.assign(1, std::vector<VERIFICA_SEZIONE>(9));  // left from another set of steps
    AllocRisultatiVerifiche();
    ASSERT_EQ(RisVerifiche.size(), 4u) << c.nome;
    EXPECT_EQ(RisVerifiche[0].size(), 3u) << c.nome;
    EXPECT_EQ(RisVerifiche[1].size(), 5u) << c.nome;
    EXPECT_EQ(RisVerifiche[2].size(), 6u) << c.nome;
    EXPECT_EQ(RisVerifiche[3].size(), 6u) << c.nome;
    EXPECT_EQ(RisFessurazione.size(), c.fessure ? 2u : 0u) << c.nome;
    if (c.fessure) {
      EXPECT_EQ(RisFessurazione[1].size(), 5u) << c.nome;
      EXPECT_EQ(RisDettaglioFessurazione[0].size(), 3u) << c.nome;
    }
  }
}

// What the project file held is of its size already and stays; a slot or a
// crack array of another size is made afresh, zeroed.
TEST_F(Pulizia, AllocRisultatiVerificheKeepsArraysAlreadyOfTheirSize) {
  Lavoro.normativa = NORMATIVA_NTC2018;
  MetodoVerifica.metodo = 2;
  DuePassi(1, 4);
  VERIFICA_SEZIONE letta;
  letta.Mu = 7.0;
  // Slot 0 has the 3 entries its step needs and keeps Mu at 7. Slot 1 has 2 where 5 are needed, so
  // it is rebuilt and Mu reads 0. Slots 2 and 3 are missing and get added.
  RisVerifiche = {std::vector<VERIFICA_SEZIONE>(3, letta), std::vector<VERIFICA_SEZIONE>(2, letta)};
  RISULTATO_FESSURE fessura;
  fessura.wk = 0.2;
  RisFessurazione = {std::vector<RISULTATO_FESSURE>(3, fessura), {}};
  RisDettaglioFessurazione = {std::vector<DATI_FESSURAZIONE>(3), {}};
  AllocRisultatiVerifiche();
  ASSERT_EQ(RisVerifiche.size(), 4u);
  EXPECT_EQ(RisVerifiche[0][2].Mu, 7.0);
  ASSERT_EQ(RisVerifiche[1].size(), 5u);
  EXPECT_EQ(RisVerifiche[1][0].Mu, 0.0);
  EXPECT_EQ(RisVerifiche[3].size(), 6u);
  EXPECT_EQ(RisFessurazione[0][2].wk, 0.2);
  EXPECT_EQ(RisFessurazione[1].size(), 5u);
  EXPECT_EQ(RisDettaglioFessurazione[1].size(), 5u);
}

TEST_F(Pulizia, AllocVerificheSezioneIgnoresASlotOutsideTheArray) {
  RisVerifiche.assign(1, {});
  // With one slot the valid index is 0, so 1 and -1 fall outside on either side and the outer
  // array must not grow. The third call has a good index but a negative count, which is ignored
  // too.
  AllocVerificheSezione(1, 4);
  AllocVerificheSezione(-1, 4);
  AllocVerificheSezione(0, -2);
  EXPECT_EQ(RisVerifiche.size(), 1u);
  EXPECT_TRUE(RisVerifiche[0].empty());
  AllocVerificheSezione(0, 2);
  EXPECT_EQ(RisVerifiche[0].size(), 2u);
}

// The bearing's verdict goes with the bearing, whichever way it goes; the
// other kinds and their verdicts stay where only the bearing goes.
TEST_F(Pulizia, TheBearingsVerdictGoesWithTheBearing) {
  struct Caso {
    const char* nome;
    void (*azzera)();
    std::vector<std::int32_t> restano;
  };
  const Caso casi[] = {
      {"the bearing alone", ClearPortanza, {1106, 1120, 1136}},
      {"every analysis result", ClearRisultatiAnalisi, {1120, 1136}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ConRisultati();
    ClearErrors();
    // Code 1156 occurs twice with others between, so the removal has to go through the whole list
    // and keep the order of what remains. Code 1106 stays with ClearPortanza and goes with
    // ClearRisultatiAnalisi.
    for (std::int32_t codice : {1156, 1106, 1120, 1156, 1136})
      ElencoErrori.Add({codice, 2, 3, {4, -1, -1, -1}});
    c.azzera();
    EXPECT_TRUE(RisultatiPortanza.IsEmpty());
    std::vector<std::int32_t> codici;
    for (const REC_ERRORE& e : ElencoErrori) codici.push_back(e.codice);
    EXPECT_EQ(codici, c.restano);
  }
}

}  // namespace test_ClearLavoro
