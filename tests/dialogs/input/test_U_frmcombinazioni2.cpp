// The combination editor: hand-made combinations, the generators behind
// their options dialog, what closing asks, and the one change message it
// sends as it closes.

#include <QListWidget>
#include <QPushButton>
#include <set>

#include "controls/Zugrid.h"
#include "dialogs/input/U_frmcombinazioni2.h"
#include "model/Carico.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/OperazioniModello.h"
#include "tests/dialogs/input/ProvaInput.h"

namespace test_U_frmcombinazioni2 {

// Drives the combination editor through its own buttons and grids, then reads the outcome from the
// global model, from the texts in `ui.Messages()` and from the change codes in `main.kinds`. A
// test fills the model first and opens the editor second, because closing compares the
// combinations with those found on opening. Answers and dialog results are queued before the press
// that asks for them. This constant is the code expected when combinations or their terms are
// added, removed or generated; a change of coefficient is expected as `kDataChangeAll` instead.
constexpr int kStruttura = MSG_DATACNG | MSG_AZZERAANA;

class CombinazioniTest : public prova_input::DialogoTest {
 protected:
  void SetUp() override {
    prova_input::DialogoTest::SetUp();
    AddCondizioni();
    Lavoro.nCondizioni = 3;
    Condizioni[0].tipo = CONDIZIONE_P;
    Condizioni[1].tipo = CONDIZIONE_V;
    Condizioni[2].tipo = CONDIZIONE_V;
  }
  // The handler set by `Opzioni` captures this fixture, so it is replaced by an empty one before
  // the fixture goes.
  void TearDown() override {
    SetDialogoOpzioniGenerazione({});
    prova_input::DialogoTest::TearDown();
  }
  // Each call makes and shows a new editor, so the model must already hold what the test wants the
  // editor to find.
  TfrmCombinazioni2& Editor() {
    editor_ = new TfrmCombinazioni2(&main);
    kit::Show(*editor_);
    return *editor_;
  }
  static void Premi(TZUForm& w, const char* name) { kit::Click(w.Button(name)); }
  // The base grid, the focus on the first combination's seismic switch.
  static ZUGrid* SulloSismico(TfrmCombinazioni2& e) {
    ZUGrid* base = e.Grid("ZUGrid1");
    base->setFocus();
    // Grid data rows count from 1, while `Corrente()` and the vectors count from 0: combination 0
    // is data row 1.
    base->SetCurrentDataRow(1);
    kit::Key(Qt::Key_Right, base);
    return base;
  }
  // One base combination with the first condition as its term.
  static void UnaBase() {
    cCOMBINAZIONE c;
    // Condition index 0 with coefficient 1.3, the value later tests type over, restore or expect
    // untouched. The count in `Lavoro` is kept by hand beside the vector, so both must be set
    // together.
    c.AddCondizione(0, 1.3);
    CombinazioniBase.assign(1, c);
    Lavoro.nCombinazioniBase = 1;
  }
  // Copies the first base combination, so one must already exist, from `UnaBase` or from a
  // generation.
  static void UnaDiCalcolo() {
    Combinazioni.assign(1, CombinazioniBase[0]);
    Lavoro.nCombinazioni = 1;
  }
  // Answers the options dialog with `risultato`, keeping the options it was given.
  void Opzioni(int risultato) {
    // The options arrive by reference and are stored as a copy, unaltered, so a generation goes on
    // with exactly what the editor proposed.
    SetDialogoOpzioniGenerazione([this, risultato](QWidget*, OPZIONI_GENERAZIONE& o, int pagina) {
      opzioniViste.push_back(o);
      pagine.push_back(pagina);
      return risultato;
    });
  }
  std::vector<OPZIONI_GENERAZIONE> opzioniViste;
  std::vector<int> pagine;

 private:
  TfrmCombinazioni2* editor_ = nullptr;
};

// The calculation combinations are the closing check's: adding leaves them,
// and closing asks; No drops them.
TEST_F(CombinazioniTest, AddingMakesAnEmptyCombinationCurrentAndLeavesTheCalculationOnesToTheClosing) {
  UnaBase();
  UnaDiCalcolo();
  TfrmCombinazioni2& e = Editor();
  EXPECT_EQ(e.Corrente(), 0);
  Premi(e, "btNuova");
  ASSERT_EQ(Lavoro.nCombinazioniBase, 2);
  EXPECT_EQ(CombinazioniBase[1].NumeroCondizioni(), 0);
  EXPECT_EQ(CombinazioniBase[1].dominante, -2);
  EXPECT_EQ(e.Corrente(), 1);
  EXPECT_EQ(e.Grid("ZUGrid1")->CurrentDataRow(), 2);
  // The new combination has no terms, yet the grid shows one row: the earth pressure's, which is
  // there without any condition.
  EXPECT_EQ(e.Grid("ZUGrid2")->DataRowCount(), 1);
  EXPECT_EQ(Lavoro.nCombinazioni, 1);
  EXPECT_TRUE(main.kinds.empty()) << "announced as the editor closes";
  ui.QueueAnswer(IDNO);  // not regenerated
  EXPECT_EQ(kit::PressCancel(e), mrCancel);
  ASSERT_EQ(ui.Messages().size(), 1u);
  // Only the first 43 characters are compared here; the test that loops over the closing answers
  // checks the whole question.
  EXPECT_EQ(ui.Messages()[0].text.substr(0, 43), "Sono state modificate le combinazioni di ba");
  EXPECT_EQ(Lavoro.nCombinazioni, 0);
  EXPECT_TRUE(Combinazioni.empty());
  EXPECT_EQ(main.kinds, std::vector<int>{kStruttura});
}

// Deleting the last base combination leaves nothing to regenerate from.
TEST_F(CombinazioniTest, WithTheLastBaseCombinationDeletedTheCalculationOnesGoUnasked) {
  UnaBase();
  UnaDiCalcolo();
  TfrmCombinazioni2& e = Editor();
  // The only base combination goes, but the calculation one is still counted until the editor
  // closes. No answer is queued, since no question is expected.
  Premi(e, "btElimina");
  EXPECT_EQ(Lavoro.nCombinazioni, 1);
  EXPECT_EQ(kit::PressCancel(e), mrCancel);
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_EQ(Lavoro.nCombinazioni, 0);
  EXPECT_EQ(main.kinds, std::vector<int>{kStruttura});
}

// The base combinations generated again as they were: the calculation ones
// still follow them.
TEST_F(CombinazioniTest, GeneratingTheSameBaseCombinationsKeepsTheCalculationOnes) {
  Lavoro.normativa = NORMATIVA_NTC2018;
  CarichiParatia.Add(CARICO());
  OPZIONI_GENERAZIONE opzioni;
  // The same method that the editor proposes under this code, so pressing "btGenera" rebuilds an
  // identical set.
  opzioni.metodo = GENERAZIONE_PROBABILISTICA;
  ASSERT_GT(GeneraCombinazioniBase(opzioni), 0);
  UnaDiCalcolo();
  Lavoro.risultati = 1;
  // Taken after the whole setup, so that `Unchanged()` covers only what the editor does, including
  // the results flag set just above.
  kit::ModelWatch progetto;
  Opzioni(mrOk);
  TfrmCombinazioni2& e = Editor();
  Premi(e, "btGenera");
  EXPECT_EQ(Lavoro.nCombinazioni, 1);
  EXPECT_EQ(kit::PressCancel(e), mrCancel);
  EXPECT_EQ(ui.Messages().size(), 1u) << "only the count generated";
  EXPECT_TRUE(progetto.Unchanged());
  EXPECT_TRUE(main.kinds.empty());
}

// Terms are added from the list and deleted from the grid, where row 1 is the earth pressure and
// the conditions start at row 2.
TEST_F(CombinazioniTest, AConditionIsATermOnceAndTheEarthPressureRowStays) {
  UnaBase();
  TfrmCombinazioni2& e = Editor();
  auto* lista = e.Control<QListWidget>("ListBox1");
  ASSERT_EQ(lista->count(), 3);
  EXPECT_EQ(lista->item(1)->text(), "Condizione 2 (V)");
  lista->setCurrentRow(1);
  Premi(e, "btAddCond");
  EXPECT_EQ(CombinazioniBase[0].NumeroCondizioni(), 2);
  // Adding list row 1 moves the selection on to row 2, ready for the next condition.
  EXPECT_EQ(lista->currentRow(), 2);
  lista->setCurrentRow(0);  // already a term: nothing, the selection stays
  Premi(e, "btAddCond");
  EXPECT_EQ(CombinazioniBase[0].NumeroCondizioni(), 2);
  EXPECT_EQ(lista->currentRow(), 0);
  ZUGrid* termini = e.Grid("ZUGrid2");
  EXPECT_EQ(termini->DataRowCount(), 3);
  // Row 1 is the earth pressure, so the delete leaves both terms. Row 2 is condition 0; once it is
  // deleted the remaining term is condition index 1.
  termini->SetCurrentDataRow(1);
  Premi(e, "btDelCond");
  EXPECT_EQ(CombinazioniBase[0].NumeroCondizioni(), 2);
  termini->SetCurrentDataRow(2);
  Premi(e, "btDelCond");
  ASSERT_EQ(CombinazioniBase[0].NumeroCondizioni(), 1);
  EXPECT_EQ(CombinazioniBase[0].termini[0].condizione, 1);
  // There are no calculation combinations here, so the question answered is whether to leave
  // without them.
  ui.QueueAnswer(IDYES);
  EXPECT_EQ(kit::PressCancel(e), mrCancel);
  EXPECT_EQ(main.kinds, std::vector<int>{kStruttura}) << "once";
}

// The space key toggles the switch: on gives sign 1.0, off brings back 0.0. The sign has to return
// with the switch, or a double toggle would count as a change on closing.
TEST_F(CombinazioniTest, TheSeismicSwitchSetsTheVerticalSign) {
  UnaBase();
  TfrmCombinazioni2& e = Editor();
  ZUGrid* base = SulloSismico(e);
  kit::Key(Qt::Key_Space, base);
  EXPECT_EQ(CombinazioniBase[0].sismica, 1);
  EXPECT_EQ(CombinazioniBase[0].segnoVerticale, 1.0);
  kit::Key(Qt::Key_Space, base);
  EXPECT_EQ(CombinazioniBase[0].sismica, 0);
  EXPECT_EQ(CombinazioniBase[0].segnoVerticale, 0.0);
}

// Edits undone by hand leave the combinations as the editor found them:
// closing asks nothing, keeps the calculation combinations and the stored
// results, and sends nothing.
TEST_F(CombinazioniTest, EditingThatEndsAsItBeganKeepsTheResults) {
  UnaBase();
  UnaDiCalcolo();
  Lavoro.risultati = 1;
  kit::ModelWatch progetto;
  TfrmCombinazioni2& e = Editor();
  ZUGrid* base = SulloSismico(e);
  kit::Key(Qt::Key_Space, base);
  kit::Key(Qt::Key_Space, base);
  ZUGrid* termini = e.Grid("ZUGrid2");
  kit::TypeCell(termini, 3, 2, "1.5");
  EXPECT_TRUE(termini->CommitEdit());
  // Left open in the cell on purpose: closing commits it, and only then does the coefficient go
  // from 1.5 back to the original 1.3.
  kit::TypeCell(termini, 3, 2, "1.3");
  EXPECT_EQ(kit::PressCancel(e), mrCancel);
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_TRUE(progetto.Unchanged());
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(CombinazioniTest, DeletingThemAllAsksFirstAndNoKeepsThem) {
  for (const int risposta : {IDNO, IDYES}) {
    UnaBase();
    UnaDiCalcolo();
    // Fresh services for each round, so the message count below covers this round's question
    // alone.
    ui = ScriptedServices();
    main.kinds.clear();
    TfrmCombinazioni2& e = Editor();
    ui.QueueAnswer(risposta);
    Premi(e, "btDelAll");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "Vuoi cancellare tutte le combinazioni di carico ?");
    EXPECT_EQ(ui.Messages()[0].flags & MB_DEFMASK, MB_DEFBUTTON2) << "No by default";
    const bool via = risposta == IDYES;
    EXPECT_EQ(Lavoro.nCombinazioniBase, via ? 0 : 1);
    EXPECT_EQ(Lavoro.nCombinazioni, via ? 0 : 1);
    EXPECT_EQ(e.Grid("ZUGrid1")->DataRowCount(), via ? 0 : 1);
    // Neither round asks again on closing: after No nothing has changed, and after Yes there are
    // no base combinations left.
    EXPECT_EQ(kit::PressCancel(e), mrCancel);
    EXPECT_EQ(main.kinds, via ? std::vector<int>{kStruttura} : std::vector<int>{});
    DeliverDeletes();
  }
}

// Row 1 refuses the typed 5, so the 1.3 of the first condition stays and the Down key simply moves
// to row 2. There 1.5 is accepted, and being a mere coefficient it is announced with
// `kDataChangeAll`, not `kStruttura`.
TEST_F(CombinazioniTest, ACoefficientIsTypedBelowTheEarthPressureRowOnly) {
  UnaBase();
  TfrmCombinazioni2& e = Editor();
  ZUGrid* termini = e.Grid("ZUGrid2");
  kit::TypeCell(termini, 3, 1, "5");  // the earth pressure's row opens no editor
  kit::Key(Qt::Key_Down, termini);
  EXPECT_EQ(CombinazioniBase[0].coefficienti[0], 1.3);
  EXPECT_EQ(termini->CurrentDataRow(), 2);
  kit::TypeCell(termini, 3, 2, "1.5");
  EXPECT_TRUE(termini->CommitEdit());
  EXPECT_EQ(CombinazioniBase[0].coefficienti[0], 1.5);
  ui.QueueAnswer(IDYES);
  EXPECT_EQ(kit::PressCancel(e), mrCancel);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

// The options dialog must be offered once, on page 0, with the probabilistic method already set.
// The handler returns them untouched, so the generation uses that method.
TEST_F(CombinazioniTest, GeneratingUnderTheNewerCodesIsProbabilistic) {
  Lavoro.normativa = NORMATIVA_NTC2018;
  CarichiParatia.Add(CARICO());
  Opzioni(mrOk);
  TfrmCombinazioni2& e = Editor();
  Premi(e, "btGenera");
  ASSERT_EQ(opzioniViste.size(), 1u);
  EXPECT_EQ(opzioniViste[0].metodo, GENERAZIONE_PROBABILISTICA);
  EXPECT_EQ(pagine[0], 0);
  EXPECT_GT(Lavoro.nCombinazioniBase, 0);
  EXPECT_EQ(e.Corrente(), 0);
  ASSERT_FALSE(ui.Messages().empty());
  EXPECT_EQ(ui.Messages().back().text,
            "Generate " + std::to_string(Lavoro.nCombinazioniBase) + " combinazioni di base");
}

TEST_F(CombinazioniTest, ACancelledOptionsDialogGeneratesNothing) {
  UnaBase();
  Opzioni(mrCancel);
  TfrmCombinazioni2& e = Editor();
  Premi(e, "btGenera");
  EXPECT_EQ(Lavoro.nCombinazioniBase, 1);
  // Accepting generates the calculation combinations first. With the options cancelled there is
  // nothing to accept, so the result stays 0 and the editor remains open.
  EXPECT_EQ(kit::PressAccept(e), 0);
  EXPECT_EQ(Lavoro.nCombinazioni, 0);
  EXPECT_TRUE(e.isVisible());
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(CombinazioniTest, ClosingAfterGeneratingTheCalculationCombinationsAsksNothing) {
  Lavoro.normativa = NORMATIVA_DM88_TA;  // no options dialog
  UnaBase();
  TfrmCombinazioni2& e = Editor();
  kit::TypeCell(e.Grid("ZUGrid2"), 3, 2, "1.1");  // committed by the button
  // Accepting commits the open cell, generates and closes. The single message checked below is the
  // generation's count, which proves that no closing question came.
  EXPECT_EQ(kit::PressAccept(e), mrOk);
  EXPECT_EQ(CombinazioniBase[0].coefficienti[0], 1.1);
  EXPECT_GT(Lavoro.nCombinazioni, 0);
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text, "Generate " + std::to_string(Lavoro.nCombinazioni) + " combinazioni di calcolo.");
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll}) << "the coefficient and the generation, once";
}

// Each case changes a coefficient from 1.3 to 1.1 while a calculation combination exists, then
// closes with Cancel and gives its answer.
TEST_F(CombinazioniTest, ClosingAfterAChangeAsksAboutTheCalculationCombinations) {
  const char* rigenera =
      "Sono state modificate le combinazioni di base. Le combinazioni di calcolo saranno cancellate.\nVuoi "
      "rigenerarle?";
  struct Caso {
    const char* nome;
    int risposta;
    int opzioni;
    bool chiuso;
    bool restanoCalcolo;
  } casi[] = {
      {"no: they go", IDNO, mrOk, true, false},
      {"yes: regenerated", IDYES, mrOk, true, true},
      {"yes, options cancelled: the editor stays", IDYES, mrCancel, false, true},
  };
  for (const Caso& caso : casi) {
    UnaBase();
    UnaDiCalcolo();
    ui = ScriptedServices();
    Opzioni(caso.opzioni);
    TfrmCombinazioni2& e = Editor();
    kit::TypeCell(e.Grid("ZUGrid2"), 3, 2, "1.1");
    ui.QueueAnswer(caso.risposta);
    EXPECT_EQ(kit::PressCancel(e), caso.chiuso ? mrCancel : 0) << caso.nome;
    ASSERT_FALSE(ui.Messages().empty()) << caso.nome;
    // Only the first message is compared, because a regeneration can add its own count after the
    // question.
    EXPECT_EQ(ui.Messages()[0].text, rigenera) << caso.nome;
    // In the third case the old calculation combination survives: Yes alone drops nothing when the
    // options are then cancelled.
    EXPECT_EQ(Lavoro.nCombinazioni > 0, caso.restanoCalcolo) << caso.nome;
    if (e.isVisible()) e.Discard();
    DeliverDeletes();
  }
}

// With no calculation combinations to drop, the question is about leaving instead. No keeps the
// editor open with result 0, and Escape asks the same again, hence two messages.
TEST_F(CombinazioniTest, WithoutCalculationCombinationsClosingAsksToLeave) {
  UnaBase();
  TfrmCombinazioni2& e = Editor();
  Premi(e, "btNuova");
  ui.QueueAnswer(IDNO);
  EXPECT_EQ(kit::PressCancel(e), 0);
  EXPECT_EQ(ui.Messages().back().text, "Non sono state generate le combinazioni di calcolo. Uscire ?");
  ui.QueueAnswer(IDYES);
  kit::Key(Qt::Key_Escape, &e);
  EXPECT_FALSE(e.isVisible());
  EXPECT_EQ(ui.Messages().size(), 2u);
}

TEST_F(CombinazioniTest, WithoutBaseCombinationsItClosesUnasked) {
  TfrmCombinazioni2& e = Editor();
  EXPECT_FALSE(e.Button("btAccetta")->isEnabled());
  EXPECT_FALSE(e.Button("btAddCond")->isEnabled());
  // With nothing to delete the button does not even ask, as the empty message list below confirms.
  Premi(e, "btDelAll");
  EXPECT_EQ(kit::PressCancel(e), mrCancel);
  EXPECT_TRUE(ui.Messages().empty());
}

// Conditions without loads are ordinary conditions (a new project has one):
// opening the editor keeps them, each in the list, and the base and the
// calculation combinations are generated with them as terms.
TEST_F(CombinazioniTest, TheCommandKeepsTheConditionsWithoutLoadsAndGeneratesWithThem) {
  Lavoro.normativa = NORMATIVA_DM88_TA;  // no options dialog before the calculation ones
  Opzioni(mrOk);
  CARICO carico;
  // The only load is on condition index 2, which leaves 0 and 1 without loads.
  carico.condizione = 2;
  CarichiParatia.Add(carico);
  bool elenco = false;
  // The command runs the editor itself, so what to do inside it is handed over beforehand.
  Gioca([](TZUForm& e) {
    EXPECT_EQ(e.Control<QListWidget>("ListBox1")->count(), 3);
    Premi(e, "btGenera");
    return kit::PressAccept(e);
  });
  EXPECT_EQ(ComandoCombinazioni(&main, [&] { elenco = true; }), mrOk);
  EXPECT_EQ(Lavoro.nCondizioni, 3);
  // The load still points at index 2: no condition was removed and none renumbered.
  EXPECT_EQ(CarichiParatia[0].condizione, 2);
  ASSERT_GT(Lavoro.nCombinazioni, 0);
  std::set<std::int32_t> termini;
  // Gathers the condition indices over all calculation combinations; the set has to be complete,
  // though a single combination need not hold all three.
  for (const cCOMBINAZIONE& c : Combinazioni)
    for (const TERMINE_COMBINAZIONE& t : c.termini) termini.insert(t.condizione);
  EXPECT_EQ(termini, (std::set<std::int32_t>{0, 1, 2}));
  EXPECT_TRUE(elenco);
  EXPECT_EQ(main.kinds, std::vector<int>{kStruttura});
}

}  // namespace test_U_frmcombinazioni2
