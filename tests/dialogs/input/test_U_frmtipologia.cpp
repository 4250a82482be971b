// The wall-type command: what cancelling restores, and what accepting brings
// into line (stem wall, first capping beam, first stretch, wall length,
// constraints and strut rows with their phase operations, the layers' water
// switches), with the windows closed and the panels updated; the question
// before a switch to design deletes what was entered for checking.

#include <QDialog>

#include "controls/Radiog.h"
#include "controls/Zucheck.h"
#include "foundation/Zu_lingua.h"
#include "dialogs/input/U_frmtipologia.h"
#include "model/Carico.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Puntoni.h"
#include "model/Superficie.h"
#include "model/Tipologia.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"
#include "tests/dialogs/input/FinestreInput.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace test_U_frmtipologia {

class WallType : public finestre::DialogTest {
 protected:
  // Runs the command: `tipo` and `problema` clicked (-1: left alone), then
  // accepted or cancelled.
  int Run(int tipo, int problema, bool accetta = true, bool winkler = false) {
    const std::size_t sent = main.kinds.size();
    ui.QueueDialog([=, this](QDialog& d) {
      auto& form = static_cast<TfrmTipologia&>(d);
      kit::Show(form);
      if (tipo >= 0) kit::ChooseItem(form.Radio("RgTipo"), tipo);
      if (problema >= 0) kit::ChooseItem(form.Radio("RgProblema"), problema);
      if (winkler) kit::Click(form.Check("CbWinkler"));
      EXPECT_EQ(main.kinds.size(), sent) << "the dialog's controls announce nothing";
      return accetta ? kit::PressAccept(form) : kit::PressCancel(form);
    });
    return ComandoTipologia(&main, {[this] { ++closed; }, [this] { ++panels; }});
  }
  int closed = 0;
  int panels = 0;
};

TEST_F(WallType, CancelRestoresAllThreeAndClosesNothing) {
  kit::ModelWatch model;
  EXPECT_EQ(Run(PARATIA_GENERICA, PROBLEMA_VERIFICA, false, true), mrCancel);
  EXPECT_TRUE(model.Unchanged());
  EXPECT_EQ(closed + panels, 0);
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(WallType, AcceptingUnchangedClosesAndUpdatesButSendsNothing) {
  EXPECT_EQ(Run(-1, -1), mrOk);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(panels, 1);
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(WallType, AChangeSendsAllKindsOnce) {
  Run(-1, -1, true, true);
  EXPECT_EQ(Lavoro.winklerNota, 1);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

TEST_F(WallType, OnlyPileWallsKeepTheirStem) {
  Tipologia.muro = 1;
  Run(PARATIA_SETTO, -1);
  EXPECT_EQ(Tipologia.muro, 0);
  Run(PARATIA_PALI, -1);
  EXPECT_EQ(Tipologia.muro, 0) << "not restored";
}

TEST_F(WallType, ANonConcreteTypeMakesTheFirstCappingBeamSteelForGood) {
  ASSERT_EQ(Cordoli[0].Materiale, CORDOLO_CA);
  Run(PARATIA_MICROPALI, -1);
  EXPECT_EQ(Cordoli[0].Materiale, CORDOLO_ACCIAIO);
  Run(PARATIA_PALI, -1);
  EXPECT_EQ(Cordoli[0].Materiale, CORDOLO_ACCIAIO);
}

TEST_F(WallType, TheGenericTypeGetsAStretchOnlyWhenItHasNone) {
  TrattiParatia.Clear();
  Run(PARATIA_GENERICA, -1);
  EXPECT_EQ(TrattiParatia.Count(), 1);
  Run(PARATIA_PALI, -1);
  Run(PARATIA_GENERICA, -1);
  EXPECT_EQ(TrattiParatia.Count(), 1);
}

TEST_F(WallType, ACheckTakesTheWallLengthFromHeightAndEmbedment) {
  Dimensioni.altezzaFuoriTerra = 4.5;
  Dimensioni.infissione = 6.25;
  Run(-1, PROBLEMA_VERIFICA);
  EXPECT_DOUBLE_EQ(Dimensioni.altezzaTotale, 10.75);
}

TEST_F(WallType, ADesignDropsTheConstraintsAndStrutRowsWithTheirPhaseOperations) {
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  Vincoli.Clear();
  for (int i = 0; i < 2; ++i) Vincoli.Add(VINCOLO());
  FilePuntoni.assign(3, cFilePuntoni());
  Lavoro.nPuntoni = 3;
  OperazioniFase = {OperazioneFase(0, FASE_SCAVO, AZIONE_INSERIMENTO, -1, 1.0),
                    OperazioneFase(0, FASE_VINCOLO, AZIONE_INSERIMENTO, 0),
                    OperazioneFase(0, FASE_PUNTONE, AZIONE_INSERIMENTO, 0),
                    OperazioneFase(1, FASE_SCAVO, AZIONE_INSERIMENTO, -1, 2.0),
                    OperazioneFase(1, FASE_PUNTONE, AZIONE_INSERIMENTO, 1),
                    OperazioneFase(1, FASE_VINCOLO, AZIONE_INSERIMENTO, 1),
                    OperazioneFase(2, FASE_PUNTONE, AZIONE_INSERIMENTO, 2),
                    OperazioneFase(2, FASE_SCAVO, AZIONE_INSERIMENTO, -1, 3.0)};
  Lavoro.nOperazioniFase = 8;
  ui.QueueAnswer(IDYES);
  Run(-1, PROBLEMA_PROGETTO);
  EXPECT_TRUE(Vincoli.IsEmpty());
  EXPECT_TRUE(FilePuntoni.empty());
  EXPECT_EQ(Lavoro.nPuntoni, 0);
  ASSERT_EQ(OperazioniFase.size(), 3u);
  EXPECT_EQ(Lavoro.nOperazioniFase, 3);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(OperazioniFase[i].tipo, FASE_SCAVO);
    EXPECT_EQ(OperazioniFase[i].hScavo, 1.0 + double(i)) << "the others keep their order";
  }
}

// A check project with what the case gives, switched to design and the
// question answered No: the question names only what would go, and No
// leaves the model (the problem type too) as it was.
TEST_F(WallType, ASwitchToDesignAsksNamingOnlyWhatWouldGoAndNoKeepsIt) {
  struct Caso {
    const char* nome;
    int vincoli;
    int puntoni;
    bool faldaStrati;
    bool risultati;
    bool inglese;
    const char* domanda;  // null: no question, the switch is made
  };
  const Caso casi[] = {
      {"two constraints", 2, 0, false, false, false,
       "Passando a PROGETTO saranno cancellati:\n- 2 vincoli\n- 2 operazioni delle fasi di scavo\nVuoi continuare ?"},
      {"a strut row and the results", 0, 1, false, true, false,
       "Passando a PROGETTO saranno cancellati:\n- 1 fila di puntoni\n- 1 operazione delle fasi di scavo\n- i "
       "risultati dell'analisi\nVuoi continuare ?"},
      {"the layers' water", 0, 0, true, false, false,
       "Passando a PROGETTO saranno cancellati:\n- la falda degli strati\nVuoi continuare ?"},
      {"all, in English", 1, 2, true, true, true,
       "Switching to PROJECT deletes:\n- 1 constraint\n- 2 strut rows\n- 3 excavation phase operations\n- the "
       "layers' water\n- the analysis results\nContinue ?"},
      {"only the results: no question", 0, 0, false, true, false, nullptr},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Lavoro.tipoProblema = PROBLEMA_VERIFICA;
    Lavoro.risultati = c.risultati;
    Vincoli.Clear();
    OperazioniFase.clear();
    for (int i = 0; i < c.vincoli; ++i) {
      Vincoli.Add(VINCOLO());
      OperazioniFase.push_back(OperazioneFase(0, FASE_VINCOLO, AZIONE_INSERIMENTO, i));
    }
    FilePuntoni.assign(std::size_t(c.puntoni), cFilePuntoni());
    Lavoro.nPuntoni = c.puntoni;
    for (int i = 0; i < c.puntoni; ++i) OperazioniFase.push_back(OperazioneFase(1, FASE_PUNTONE, AZIONE_INSERIMENTO, i));
    Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
    Superfici[0].FaldaMonte = c.faldaStrati;
    Lingua = c.inglese;
    ui = ScriptedServices();
    main.kinds.clear();
    closed = 0;
    kit::ModelWatch model;
    const int result = Run(-1, PROBLEMA_PROGETTO);
    Lingua = 0;
    if (!c.domanda) {
      EXPECT_TRUE(ui.Messages().empty());
      EXPECT_EQ(Lavoro.tipoProblema, PROBLEMA_PROGETTO);
      continue;
    }
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, c.domanda);
    EXPECT_EQ(ui.Messages()[0].flags & MB_DEFMASK, MB_DEFBUTTON2) << "No by default";
    EXPECT_EQ(ui.Messages()[0].answer, IDNO);
    EXPECT_EQ(result, mrCancel);
    EXPECT_TRUE(model.Unchanged());
    EXPECT_EQ(Lavoro.tipoProblema, PROBLEMA_VERIFICA);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(main.kinds.empty());
  }
}

TEST_F(WallType, AcceptingADesignClearsTheLayersWaterEvenUnchanged) {
  ASSERT_EQ(Lavoro.tipoProblema, PROBLEMA_PROGETTO);
  ASSERT_FALSE(Superfici.IsEmpty());
  Superfici[0].FaldaMonte = 1;
  Superfici[0].FaldaValle = 1;
  CarichiFalda.Add(CARICO());
  Run(-1, -1);
  EXPECT_EQ(Superfici[0].FaldaMonte, 0);
  EXPECT_EQ(Superfici[0].FaldaValle, 0);
  EXPECT_TRUE(CarichiFalda.IsEmpty());
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll}) << "the layers changed";
}

// A T counts its panels along the length in plan, to the nearest whole
// panel; the length rounded to them is said, a length they fill is not.
TEST_F(WallType, ATCountsItsPanelsAlongTheWallAndSaysTheLengthItRounds) {
  const struct {
    double lunghezza, ala;  // m, cm
    std::int32_t pannelli;
    double dopo;            // m
    const char* detto;      // null: nothing said
  } casi[] = {
      {20.0, 100, 20, 20.0, nullptr},
      {20.3, 100, 20, 20.0, "Lunghezza paratia da 20.30 a 20.00 m: 20 elementi a T da 100.00 cm"},
      {20.6, 100, 21, 21.0, "Lunghezza paratia da 20.60 a 21.00 m: 21 elementi a T da 100.00 cm"},
      {7.5, 250, 3, 7.5, nullptr},
      {0.5, 250, 1, 2.5, "Lunghezza paratia da 0.50 a 2.50 m: 1 elementi a T da 250.00 cm"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.lunghezza);
    Tipologia.tipo = PARATIA_PALI;
    Tipologia.larghezzaAla = c.ala;
    Dimensioni.lunghezza = c.lunghezza;
    ui = ScriptedServices();
    EXPECT_EQ(Run(PARATIA_T, -1), mrOk);
    EXPECT_EQ(Tipologia.tipo, PARATIA_T);
    EXPECT_EQ(Tipologia.nElementi, c.pannelli);
    EXPECT_DOUBLE_EQ(Dimensioni.lunghezza, c.dopo);
    if (!c.detto) {
      EXPECT_TRUE(ui.Messages().empty());
      continue;
    }
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, std::string("Il cambio di tipologia ha dato alla paratia:\n- ") + c.detto);
  }
}

// A project of the old text format holds nothing in the fields of the types
// it was not: the switch gives them the new project's values and says so,
// and a head beam made steel its section.
TEST_F(WallType, FieldsTheProjectLeftEmptyTakeTheNewProjectsValuesAndAreSaid) {
  for (double* v : {&Tipologia.area, &Tipologia.inerzia, &Tipologia.moduloResistenza, &Tipologia.fattoreTaglio,
                    &Tipologia.momentoUltimo, &Tipologia.larghezzaAla, &Tipologia.spessoreAla,
                    &Tipologia.spessoreAnima, &Tipologia.altezzaT, &Cordoli[0].Area, &Cordoli[0].ModuloResistenza})
    *v = 0;
  Dimensioni.lunghezza = 10;
  EXPECT_EQ(Run(PARATIA_ACCIAIO, -1), mrOk);
  EXPECT_EQ(Tipologia.tipo, PARATIA_ACCIAIO);
  EXPECT_EQ(Tipologia.area, 265);
  EXPECT_EQ(Tipologia.inerzia, 24790);
  EXPECT_EQ(Tipologia.moduloResistenza, 3780);
  EXPECT_EQ(Tipologia.fattoreTaglio, 1.2);
  EXPECT_EQ(Cordoli[0].Materiale, CORDOLO_ACCIAIO);
  EXPECT_EQ(Cordoli[0].Area, 1000);
  EXPECT_EQ(Cordoli[0].ModuloResistenza, 600);
  ASSERT_EQ(ui.Messages().size(), 1u);
  const std::string& detto = ui.Messages()[0].text;
  for (const char* riga : {"\n- Paratia - Area: 265.00 ", "\n- Paratia - Fattore taglio: 1.20", "\n- Cordolo n° 1 - Area: 1000.00 ",
                           "\n- Cordolo n° 1 - Modulo di resistenza: 600.00 "})
    EXPECT_NE(detto.find(riga), std::string::npos) << riga << " in " << detto;
  EXPECT_EQ(Tipologia.momentoUltimo, 10000) << "read by the limit states";

  ui = ScriptedServices();
  EXPECT_EQ(Run(PARATIA_T, -1), mrOk);
  EXPECT_EQ(Tipologia.tipo, PARATIA_T);
  EXPECT_EQ(Tipologia.larghezzaAla, 100);
  EXPECT_EQ(Tipologia.spessoreAla, 30);
  EXPECT_EQ(Tipologia.spessoreAnima, 30);
  EXPECT_EQ(Tipologia.altezzaT, 100);
  EXPECT_EQ(Tipologia.nElementi, 10);
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_NE(ui.Messages()[0].text.find("\n- Paratia - Larghezza ala: 100.00 "), std::string::npos);

  ui = ScriptedServices();
  kit::ModelWatch model;
  EXPECT_EQ(Run(PARATIA_T, -1), mrOk);
  EXPECT_TRUE(ui.Messages().empty()) << "the same type is given nothing";
  EXPECT_TRUE(model.Unchanged());
}

}  // namespace test_U_frmtipologia
