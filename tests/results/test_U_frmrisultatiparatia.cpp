// The wall-results windows: the step protocol they share with every
// step-bound window (own stepping, the graphics window's stepping, the
// picker), and the values of a design and of a check step worked by hand.

#include <gtest/gtest.h>

#include <QPushButton>

#include "controls/Zu_editall.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_unita.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Inviluppi.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "model/U_gestionefasi.h"
#include "results/U_frmrisultatiprogetto.h"
#include "results/U_frmrisultativerifica.h"
#include "tests/fixture/PassoMotore.h"
#include "tests/results/ProvaRisultati.h"

namespace test_frmrisultatiparatia {

using namespace prova_risultati;

// Fixture for the check and design windows. Both take a pointer to a starting step, and with a
// null pointer they open on the first one. Contatore accepts either, since both are step windows
// with the same counter panel.
class RisultatiParatia : public RisultatiTest {
 protected:
  TfrmRisultatiVerifica* Verifica(const std::int32_t* passo = nullptr) {
    auto* f = new TfrmRisultatiVerifica(&main, passo);
    kit::Show(*f);
    return f;
  }
  TfrmRisultatiProgetto* Progetto(const std::int32_t* passo = nullptr) {
    auto* f = new TfrmRisultatiProgetto(&main, passo);
    kit::Show(*f);
    return f;
  }
  static std::string Contatore(TFinestraPasso* f) { return f->Panel3->text().toStdString(); }
};

TEST_F(RisultatiParatia, OwnStepsWrapAndOneStepHidesTheControls) {
  // With a single step there is nowhere to go, so the arrows and the counter are hidden.
  Costruisci({.progetto = {.passi = 1}});
  TfrmRisultatiVerifica* uno = Verifica();
  EXPECT_FALSE(uno->meno->isVisible());
  EXPECT_FALSE(uno->piu->isVisible());
  EXPECT_FALSE(uno->Panel3->isVisible());
  uno->close();
  DeliverDeletes();

  Costruisci();  // four steps, graphics window closed
  TfrmRisultatiVerifica* f = Verifica();
  EXPECT_TRUE(f->piu->isVisible());
  EXPECT_EQ(Contatore(f), "1 / 4");
  kit::Click(f->meno);
  EXPECT_EQ(f->Passo, 3) << "before the first comes the last";
  EXPECT_EQ(Contatore(f), "4 / 4");
  kit::Click(f->piu);
  EXPECT_EQ(f->Passo, 0) << "after the last comes the first";
  // The graphics window is closed, so the steps above were the window's own and nothing was passed
  // on.
  EXPECT_TRUE(grafica.chiamate.empty());
}

TEST_F(RisultatiParatia, OwnPickerClampsAndKeepsTheStepOnBadAnswers) {
  Costruisci();
  TfrmRisultatiVerifica* f = Verifica();
  struct Caso {
    const char* nome;
    std::optional<std::string> risposta;
    std::int32_t atteso;
    bool messaggio;
  };
  // Answers count from 1 and are clamped: 3 gives index 2, 0 and -3 give the first step, 9 gives
  // the last. The cases run on one window, so the bad answer and the cancel expect 3 because the 9
  // before them left it there.
  const Caso casi[] = {{"zero is the first", "0", 0, false},
                       {"third", "3", 2, false},
                       {"negative is the first", "-3", 0, false},
                       {"past the end is the last", "9", 3, false},
                       {"not an integer keeps the step", "abc", 3, true},
                       {"cancel gives the default back", std::nullopt, 3, false}};
  f->Passo = 3;
  for (const Caso& c : casi) {
    // Messages pile up over the cases, so each case compares with the count taken just before it.
    const std::size_t messaggi = ui.Messages().size();
    // The answer must be queued before the click, which raises the prompt at once.
    ui.QueueInput(c.risposta);
    kit::Click(f->Panel3);
    EXPECT_EQ(f->Passo, c.atteso) << c.nome;
    EXPECT_EQ(ui.Messages().size(), messaggi + (c.messaggio ? 1 : 0)) << c.nome;
    ASSERT_FALSE(ui.InputRequests().empty());
    EXPECT_EQ(ui.InputRequests().back().caption, "Seleziona combinazione") << c.nome;
  }
  // The cancel that came after the bad answer added no message, so this one is still the last.
  EXPECT_EQ(ui.Messages().back().text, "'abc' is not a valid integer value.");
}

TEST_F(RisultatiParatia, OpenGraphicsWindowOwnsTheStep) {
  Costruisci();
  grafica.aperta = true;
  grafica.passo = -1;  // the envelope
  // The window gets the graphics window's step, here -1. That is no step with results, so it falls
  // back to the first.
  TfrmRisultatiVerifica* f = Verifica(PassoAperto());
  EXPECT_EQ(f->Passo, 0) << "a window opened over the envelope shows step 1";
  // Each of the three controls leaves one request in the log and the shown step does not move. It
  // changes only when SetPasso is called, as below.
  kit::Click(f->piu);
  kit::Click(f->meno);
  kit::Click(f->Panel3);
  EXPECT_EQ(f->Passo, 0) << "its own controls only ask the graphics window";
  EXPECT_EQ(grafica.chiamate, (std::vector<std::string>{"succ", "prec", "scegli"}));
  EXPECT_TRUE(ui.InputRequests().empty());
  const std::int32_t due = 2, inviluppo = -1;
  f->SetPasso(&due);
  EXPECT_EQ(f->Passo, 2);
  // A negative step is ignored here instead of resetting to the first: the window was on index 2
  // and stays there, unlike at opening, where no earlier step exists.
  f->SetPasso(&inviluppo);
  EXPECT_EQ(f->Passo, 2) << "the envelope keeps the shown step";
  EXPECT_EQ(Contatore(f), "3 / 4");
}

TEST_F(RisultatiParatia, DesignEmbedmentByEditionAndMethod) {
  struct Caso {
    std::int32_t normativa, metodo;
    const char* atteso;
  };
  // Equilibrium at 9 m from the head with 3 m above ground: 6 m necessary.
  const Caso casi[] = {{0, 0, "9.000"}, {1, 0, "9.000"}, {1, 1, "5.000"}, {0, 2, "5.000"}, {2, 0, "5.000"},
                       {3, 0, "5.000"}};
  for (const Caso& c : casi) {
    Costruisci({.normativa = c.normativa, .progettoParatia = true});
    // These follow Costruisci, which would overwrite them, and precede the window, which reads
    // them on opening.
    OpzioniAnalisi.modoSicurezza = c.metodo;
    Dimensioni.altezzaFuoriTerra = 3.0;
    Dimensioni.infissione = 5.0;
    ImpostaMotore(PassiAnalisi[0], 160, 9.0);
    TfrmRisultatiProgetto* f = Progetto();
    EXPECT_EQ(ValoreDi(f, "Necessaria"), "6.000") << c.normativa << " " << c.metodo;
    EXPECT_EQ(ValoreDi(f, "Infissione"), c.atteso) << c.normativa << " " << c.metodo;
    f->close();
    DeliverDeletes();
  }
}

TEST_F(RisultatiParatia, DesignAnchorsPositiveWaterAndStability) {
  Costruisci({.progetto = {.combinazioni = true}, .normativa = 3, .progettoParatia = true, .falda = false});
  ASSERT_GE(Combinazioni.size(), 2u);
  PASSO_ANALISI& p = PassiAnalisi[0];
  ImpostaMotore(p, 64, -12000);  // the anchors' resultant and depth, stored with the opposite sign
  ImpostaMotore(p, 72, -3.5);
  // Step and combination share their index, so step 1 is A1-M1 and step 2 is A2-M2. Only the
  // second is given a known stability factor.
  Combinazioni[0].tipo = COMBINAZIONE_A1M1;
  Combinazioni[1].tipo = COMBINAZIONE_A2M2;
  CerchiCritici[0][1].FS = 1.234;
  TfrmRisultatiProgetto* f = Progetto();
  EXPECT_EQ(ValoreDi(f, "Tiranti"), "12000.0");
  EXPECT_EQ(SecondoDi(f, "Tiranti"), "3.500");
  EXPECT_EQ(ValoreDi(f, "Falda"), "---") << "no water table";
  EXPECT_EQ(SecondoDi(f, "Falda"), "---");
  EXPECT_FALSE(kit::Find<QLabel>(f, "valVincoli")->isVisible()) << "no constraints row in the design window";
  // Two dashes mean the check does not apply, three mean that there is no value. The two must not
  // be merged.
  EXPECT_EQ(ValoreDi(f, "Stabilita"), "--") << "A1-M1 is not checked for stability under NTC";
  kit::Click(f->piu);
  EXPECT_EQ(ValoreDi(f, "Stabilita"), "1.234");
  // rfind from position 0 tests that the title starts with this text.
  EXPECT_EQ(TestoDi(f, "Panel5").rfind("Combinazione 2 [", 0), 0u);
}

// A step the analysis stored no water records for has no water thrust, even
// under a water table: "---", never a computed-looking 0 at 0.000.
TEST_F(RisultatiParatia, WaterThrustOnlyFromAStepWithWaterRecords) {
  Costruisci({.progetto = {.combinazioni = true}, .normativa = 3, .progettoParatia = true, .falda = true});
  ASSERT_GE(RisIdraulica.size(), 2u);
  // Keeps the record of the first step only. The second step is still under water, so the
  // project's water flag alone is not enough to decide.
  RisIdraulica.resize(1);
  TfrmRisultatiProgetto* f = Progetto();
  EXPECT_NE(ValoreDi(f, "Falda"), "---") << "step 1 stores its water records";
  kit::Click(f->piu);
  EXPECT_EQ(ValoreDi(f, "Falda"), "---");
  EXPECT_EQ(SecondoDi(f, "Falda"), "---");
}

TEST_F(RisultatiParatia, DesignStepBeyondTheCombinationsUsesItsOwnType) {
  Costruisci({.progetto = {.combinazioni = true}, .normativa = 3, .progettoParatia = true});
  PassiAnalisi.push_back(PassiAnalisi[0]);
  // The step count is kept apart from the list, so it must be raised with it or the added step
  // could not be reached.
  RisultatiAnalisi.NumeroPassi = std::int32_t(PassiAnalisi.size());
  const std::int32_t ultimo = RisultatiAnalisi.NumeroPassi - 1;
  // No combination exists at this index, so type and seismic flag are set on the step itself and
  // must be read from there. A2-M2 is a type that is checked for stability, hence three dashes for
  // the missing circle and not two.
  PassiAnalisi[std::size_t(ultimo)].Tipo = COMBINAZIONE_A2M2;
  PassiAnalisi[std::size_t(ultimo)].Sismico = 1;
  TfrmRisultatiProgetto* f = Progetto(&ultimo);
  EXPECT_EQ(ValoreDi(f, "Stabilita"), "---") << "no circle stored for that step";
  EXPECT_NE(TestoDi(f, "Panel5").find(" - SISMICA"), std::string::npos);
}

TEST_F(RisultatiParatia, CheckTitlesPercentageAndMissingLists) {
  Costruisci({.progetto = {.passi = 8}, .falda = false, .sostegni = false});
  PASSO_ANALISI& p = PassiAnalisi[5];
  // The first value is shown as it is; the percentage beside it comes from the other two, the
  // third over the second. 7.0 / 0.05 would be far above one and is held at 100.00, while 1.0 /
  // 2.0 further down gives 50.00.
  ImpostaMotore(p, 216, 12.5);
  ImpostaMotore(p, 296, 0.05);
  ImpostaMotore(p, 304, 7.0);
  // The extremes' lists shorter than the steps.
  MaxPasso[DIAGRAMMA_SPOSTAMENTI].resize(2);
  NodoMaxPasso[DIAGRAMMA_SPOSTAMENTI].resize(2);
  const std::int32_t sesto = 5;
  TfrmRisultatiVerifica* f = Verifica(&sesto);
  // The title counts excavation phases and not steps: the sixth step belongs to phase 2.
  EXPECT_EQ(TestoDi(f, "Panel5").rfind("Fase 2 - h=7.00 m  [", 0), 0u) << TestoDi(f, "Panel5");
  EXPECT_EQ(ValoreDi(f, "Plasticizzate"), "12.50(100.00)");
  // Step index 5 lies past the two entries left in the lists, so value and level both read as
  // dashes.
  EXPECT_EQ(ValoreDi(f, "Spostamento"), "---");
  EXPECT_EQ(SecondoDi(f, "Spostamento"), "---");
  for (const char* r : {"Tiranti", "Puntoni", "Falda"}) EXPECT_EQ(ValoreDi(f, r), "---") << r;
  ImpostaMotore(p, 296, 2.0);
  ImpostaMotore(p, 304, 1.0);
  // Setting the same step again makes the window recompute from the changed record.
  f->SetPasso(&sesto);
  EXPECT_EQ(ValoreDi(f, "Plasticizzate"), "12.50(50.00)");
}

// A step the analysis stored no displacements for has no largest one, nor
// a level for it: "---" twice, beside a step that shows its own.
TEST_F(RisultatiParatia, CheckDisplacementOnlyFromAStepWithDisplacements) {
  Costruisci({.progetto = {.passi = 3}});
  RisSpostamenti[1].clear();
  // The extremes are stored apart from the displacements, so they are worked out again once a
  // step's list has been emptied; otherwise the old maximum would remain.
  CalcolaEstremiPassi();
  const std::int32_t primo = 0, secondo = 1;
  TfrmRisultatiVerifica* f = Verifica(&primo);
  EXPECT_NE(ValoreDi(f, "Spostamento"), "---") << "step 1 stores its displacements";
  EXPECT_NE(SecondoDi(f, "Spostamento"), "---");
  f->SetPasso(&secondo);
  EXPECT_EQ(ValoreDi(f, "Spostamento"), "---");
  EXPECT_EQ(SecondoDi(f, "Spostamento"), "---");
}

// The excavation depth of the title is written in the length unit chosen,
// with the decimal separator chosen, and follows a switch while open.
TEST_F(RisultatiParatia, CheckTitleDepthInTheDisplayUnits) {
  Costruisci({.progetto = {.passi = 3}});
  PassiAnalisi[1].AltezzaScavo = 7.25;
  const std::int32_t secondo = 1;
  TfrmRisultatiVerifica* f = Verifica(&secondo);
  struct Caso {
    char separatore;
    std::int32_t lunghezza;
    const char* h;
  };
  // The separator changes first and the unit second, so each effect shows by itself: 7.25 m, then
  // 7,25 m, then 725 cm, where no decimals are left.
  for (const Caso& c : {Caso{'.', 0, "h=7.25 m "}, Caso{',', 0, "h=7,25 m "}, Caso{',', 1, "h=725 cm "}}) {
    SCOPED_TRACE(c.h);
    SetDecimalSeparator(c.separatore);
    UnitChoice.Lung1 = c.lunghezza;
    // The window stays open throughout; this call makes it rewrite its title with the new choices.
    SeguiUnitaAperte();
    EXPECT_NE(TestoDi(f, "Panel5").find(c.h), std::string::npos) << TestoDi(f, "Panel5");
  }
}

TEST_F(RisultatiParatia, CheckTitleWithoutPhaseOperationsCountsTheSteps) {
  Costruisci({.progetto = {.passi = 3}});
  // The list of operations and its count in the job data are cleared together so that they agree.
  // With no phases to count, the window takes the number of steps, 3.
  OperazioniFase.clear();
  Lavoro.nOperazioniFase = 0;
  TfrmRisultatiVerifica* f = Verifica();
  EXPECT_EQ(f->NumeroFasi, 3);
  // Back from the first step wraps to the third, which is then titled phase 3.
  kit::Click(f->meno);
  EXPECT_EQ(TestoDi(f, "Panel5").rfind("Fase 3 - h=", 0), 0u);
}

TEST_F(RisultatiParatia, CheckLoweringRowOnlyUnder2018WithTheSwitch) {
  for (int acceso = 0; acceso < 2; ++acceso) {
    Costruisci();
    OpzioniAnalisi.riduzioneValle = acceso;
    // Stored in both runs, so an empty row is the work of the switch and not of a zero value.
    ImpostaMotore(PassiAnalisi[0], 744, 0.35);
    TfrmRisultatiVerifica* f = Verifica();
    EXPECT_EQ(ValoreDi(f, "Abbassamento"), acceso ? "0.35" : "");
    // The caption goes with the value; a caption left alone would look like a missing result.
    EXPECT_EQ(TestoDi(f, "lblAbbassamento").empty(), !acceso);
    f->close();
    DeliverDeletes();
  }
}

TEST_F(RisultatiParatia, ScreenshotsInBothLanguages) {
  for (int lingua = 0; lingua < 2; ++lingua) {
    English(lingua == 1);
    Costruisci();
    TfrmRisultatiVerifica* v = Verifica();
    EXPECT_EQ(v->windowTitle(), lingua ? "Results" : "Risultati Analisi");
    Foto(*v, "risultati_verifica");
    v->close();
    // The design window needs a design project with combinations, so the data is rebuilt after the
    // check window is closed.
    Costruisci({.progetto = {.combinazioni = true}, .progettoParatia = true});
    TfrmRisultatiProgetto* p = Progetto();
    Foto(*p, "risultati_progetto");
    p->close();
    DeliverDeletes();
  }
}

}  // namespace test_frmrisultatiparatia
