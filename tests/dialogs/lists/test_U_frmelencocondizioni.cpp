// The load-conditions list.

#include <QPushButton>

#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "dialogs/lists/U_frmelencocondizioni.h"
#include "model/CarichiCondizioni.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/OperazioniModello.h"
#include "model/U_gestionefasi.h"
#include "tests/dialogs/lists/ProvaElenchi.h"

namespace test_U_frmelencocondizioni {

using prova_elenchi::CostruisciProgettoElenchi;
using prova_elenchi::Progetto;

// Exercises the load-conditions list, opened through its command and left open while the tests
// press its buttons. Answers to questions and scripts for the edit dialog are prepared before the
// click that needs them. Snapshots from Progetto() show whether a refused or empty action changed
// anything, and main.kinds shows what was announced. Deleting reaches furthest, since it may also
// take loads, excavation operations and combinations, and renumber the operations that name later
// conditions.
class ElencoCondizioni : public prova_elenchi::ElencoTest {
 protected:
  TfrmElencoCondizioni& Apri() { return ElencoTest::Apri(Comando::ElencoCondizioni, frmElencoCondizioni); }
  // A third condition, with no loads.
  static void TerzaCondizione() {
    // The vector, CondizioniAllocate and Lavoro.nCondizioni are separate counts of the same thing
    // and have to be set together.
    CONDIZIONE c;
    c.nome = "Neve";
    c.gruppo = 2;
    Condizioni.push_back(c);
    CondizioniAllocate = 3;
    Lavoro.nCondizioni = 3;
  }
  // Returns the condition index, counted from 0, of every load operation, in the order of the
  // phases; other kinds of operation are left out.
  static std::vector<std::int32_t> ElementiCarico() {
    std::vector<std::int32_t> out;
    for (const REC_FASE& op : OperazioniFase)
      if (op.tipo == FASE_CARICO) out.push_back(op.elemento);
    return out;
  }
};

TEST_F(ElencoCondizioni, ShowsNamesKindsAndLoads) {
  TerzaCondizione();
  TfrmElencoCondizioni& f = Apri();
  ZUGrid* g = f.Griglia();
  ASSERT_EQ(g->DataRowCount(), 3);
  // Group 2 shows as "Ig 2" after the name of the third condition. Row 2 carries its three factors
  // after the kind, with two decimals, and the third condition has no loads.
  struct Caso {
    int col, row;
    QVariant atteso;
  } casi[] = {
      {2, 1, QString("Permanenti")},
      {2, 3, QString("Neve - Ig 2")},
      {3, 1, QString::fromStdString(Condizioni[0].GetTipoLabel(1))},
      {3, 2, QString::fromStdString(Condizioni[1].GetTipoLabel(1) + "  -  0.75  1.00  1.00")},
      {4, 1, CountCarichiCondizione(0)},
      {4, 3, 0},
  };
  for (const Caso& c : casi) EXPECT_EQ(Cella(g, c.col, c.row), c.atteso) << c.col << "," << c.row;
  kit::Screenshot(f, "U_frmelencocondizioni_it");
}

TEST_F(ElencoCondizioni, ARenameMarksTheProjectAndAKindChangeAsksToCheckTheCombinations) {
  TfrmElencoCondizioni& f = Apri();
  f.Griglia()->SetCurrentDataRow(2);
  const auto prima = Progetto();
  // Accepting the edit dialog without a change must count for as little as cancelling it: the same
  // project and no announcement.
  Accetta();
  f.Button3Click();
  Annulla();
  f.Button3Click();
  EXPECT_EQ(Progetto(), prima);
  EXPECT_TRUE(main.kinds.empty());
  // Each script has to be set before Button3Click, which runs the edit dialog to its end before it
  // returns.
  Gioca([](TZUForm& d) {
    kit::Type(d.Edit("ZUEdit1"), "Traffico");
    return kit::PressAccept(d);
  });
  f.Button3Click();
  EXPECT_EQ(Condizioni[1].nome, "Traffico");
  Gioca([](TZUForm& d) {
    kit::Type(d.Edit("ZUEdit45"), "0.6");
    return kit::PressAccept(d);
  });
  f.Button3Click();
  EXPECT_EQ(Condizioni[1].psi0, 0.6);
  // The rename sends only MSG_DATACNG, while the change of psi0 sends kDataChangeAll. The single
  // message checked below shows that the rename did not ask for the combinations to be looked at.
  EXPECT_EQ(main.kinds, (std::vector<int>{MSG_DATACNG, kDataChangeAll}));
  EXPECT_EQ(Messaggi(), std::vector<std::string>{"Controllare le combinazioni presenti."});
}

// The first of three conditions goes: its operations with it, those of the
// second now name it, no other operation goes, and the combinations go.
// Phases and combinations are asked about each by its own question; No to
// either keeps everything.
TEST_F(ElencoCondizioni, DeletingTheFirstOfThreeRenumbersTheLaterOperationsOnce) {
  TerzaCondizione();
  TfrmElencoCondizioni& f = Apri();
  // The start matters for the later checks: one load operation each for conditions 0 and 1, and
  // none for the third.
  ASSERT_EQ(ElementiCarico(), (std::vector<std::int32_t>{0, 1}));
  ASSERT_GT(Lavoro.nCombinazioni, 0);
  const std::size_t operazioni = OperazioniFase.size();
  const auto prima = Progetto();
  f.Griglia()->SetCurrentDataRow(1);
  // No to the first question ends the attempt, so only one message exists and the one about loads
  // and combinations is not reached.
  ui.QueueAnswer(IDNO);
  f.Button1Click();
  EXPECT_EQ(Progetto(), prima);
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text,
            "Si sta tentando di cancellare la condizione n° 1 (Permanenti), in uso nelle fasi di scavo. Verranno "
            "cancellate le relative fasi.\nVuoi continuare ?");
  EXPECT_EQ(ui.Messages()[0].caption, "Cancellazione condizione");
  // The first Yes is only provisional: after No to the second question the phases must still be
  // there too, so nothing may be deleted until both answers are in.
  ui.QueueAnswer(IDYES);
  ui.QueueAnswer(IDNO);
  f.Button1Click();
  EXPECT_EQ(Progetto(), prima) << "the phases given up, the combinations kept";
  ASSERT_EQ(ui.Messages().size(), 3u);
  EXPECT_EQ(ui.Messages()[2].text,
            "Eliminare la condizione n° 1 (Permanenti)? I carichi della condizione e le combinazioni di carico saranno "
            "cancellati.");
  ui.QueueAnswer(IDYES);
  ui.QueueAnswer(IDYES);
  f.Button1Click();
  EXPECT_EQ(Lavoro.nCondizioni, 2);
  EXPECT_EQ(Condizioni[0].nome, "Traffico è");
  // From {0, 1} the operation of condition 0 goes and the 1 becomes 0. The size check that follows
  // shows that just one operation was removed in all.
  EXPECT_EQ(ElementiCarico(), std::vector<std::int32_t>{0});
  EXPECT_EQ(OperazioniFase.size(), operazioni - 1);
  EXPECT_EQ(Lavoro.nCombinazioni, 0);
  EXPECT_EQ(Lavoro.nCombinazioniBase, 0);
  EXPECT_TRUE(Combinazioni.empty());
  // The two refused attempts sent nothing; the one completed deletion sends a single announcement.
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
  EXPECT_EQ(f.Griglia()->DataRowCount(), 2);
  // A condition no operation uses, without loads, goes without a question
  // once the combinations are gone.
  f.Griglia()->SetCurrentDataRow(2);
  f.Button1Click();
  EXPECT_EQ(Lavoro.nCondizioni, 1);
  // Still the five messages of before, 1 + 2 + 2, so this last deletion asked nothing.
  EXPECT_EQ(ui.Messages().size(), 5u);
}

// Whatever else a condition takes with it, the loads and the combinations
// never come back: the list asks first, No by default, unless nothing but
// the condition goes. The question names what exists to go. A condition
// without loads put nothing in any combination: its terms go, the
// combinations stay.
TEST_F(ElencoCondizioni, DeletingAConditionAsksFirstWhenItsLoadsOrTheCombinationsWouldGo) {
  // The three flags say what exists besides the condition: a load of its own, calculation
  // combinations and base combinations. Only the load decides whether there is a question; the
  // combinations change its wording.
  struct Caso {
    const char* nome;
    bool carico, calcolo, base;
    const char* domanda;  // null: nothing asked
  } casi[] = {
      {"loads, no combinations", true, false, false,
       "Eliminare la condizione n° 3 (Neve - Ig 2)? I carichi della condizione saranno cancellati."},
      {"loads and combinations", true, true, true,
       "Eliminare la condizione n° 3 (Neve - Ig 2)? I carichi della condizione e le combinazioni di carico saranno "
       "cancellati."},
      {"no loads, calculation and base combinations", false, true, true, nullptr},
      {"no loads, base combinations only", false, false, true, nullptr},
      {"no loads, no combinations", false, false, false, nullptr},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Rebuilt at every turn, because each case ends with the condition deleted.
    CostruisciProgettoElenchi();
    TerzaCondizione();
    if (c.carico) {
      CARICO carico;
      // Conditions are counted from 0 here, so 2 is the one on row 3 of the list.
      carico.condizione = 2;
      CarichiParatia.Add(carico);
    }
    // The rebuilt project is expected to have both sets of combinations, so each case removes
    // those it does not want.
    if (!c.calcolo) FreeCombinazioni(Combinazioni, Lavoro.nCombinazioni);
    if (!c.base) FreeCombinazioni(CombinazioniBase, Lavoro.nCombinazioniBase);
    TfrmElencoCondizioni& f = Apri();
    // The model was changed without going through the list, so the grid is refreshed before row 3
    // is chosen.
    f.Aggiorna();
    f.Griglia()->SetCurrentDataRow(3);
    const std::size_t prima = ui.Messages().size();
    const std::int32_t combinazioni = Lavoro.nCombinazioni + Lavoro.nCombinazioniBase;
    if (c.domanda) {
      // No is tried first and must change nothing. The Yes queued at the end of this block is used
      // by the click after it, which all the cases share.
      const auto progetto = Progetto();
      ui.QueueAnswer(IDNO);
      f.Button1Click();
      EXPECT_EQ(Progetto(), progetto);
      ASSERT_EQ(ui.Messages().size(), prima + 1);
      EXPECT_EQ(ui.Messages().back().text, c.domanda);
      EXPECT_EQ(ui.Messages().back().flags & MB_TYPEMASK, MB_YESNO);
      EXPECT_EQ(ui.Messages().back().flags & MB_DEFMASK, MB_DEFBUTTON2);
      ui.QueueAnswer(IDYES);
    }
    f.Button1Click();
    EXPECT_EQ(ui.Messages().size(), prima + (c.domanda ? 2 : 0));
    EXPECT_EQ(Lavoro.nCondizioni, 2);
    // What remains must be the loads of the first two conditions and nothing else, counted over
    // both wall and profile.
    EXPECT_EQ(CarichiParatia.Count() + CarichiProfilo.Count(), CountCarichiCondizione(0) + CountCarichiCondizione(1));
    // With a load, both sets of combinations go; without one, their total stays what it was before
    // the click.
    EXPECT_EQ(Lavoro.nCombinazioni + Lavoro.nCombinazioniBase, c.carico ? 0 : combinazioni);
  }
}

// Another window deletes the last condition while the list is open: the
// row chosen before names nothing.
TEST_F(ElencoCondizioni, AStaleRowAfterAConditionWentElsewhereDoesNothing) {
  TerzaCondizione();
  TfrmElencoCondizioni& f = Apri();
  f.Griglia()->SetCurrentDataRow(3);
  // The deletion bypasses the form, so its grid still shows three rows with the third chosen while
  // the model has two.
  DeleteCondizione(2, 1);
  ASSERT_EQ(Lavoro.nCondizioni, 2);
  const auto prima = Progetto();
  f.Button3Click();
  f.Button1Click();
  EXPECT_EQ(Progetto(), prima);
  EXPECT_EQ(ui.DialogsRun(), 0);
  EXPECT_TRUE(main.kinds.empty());
  // The general refresh hook, not the form's own method, brings the grid back in step with the
  // model.
  Agganci().aggiornaElenchi();
  EXPECT_EQ(f.Griglia()->DataRowCount(), 2);
}

TEST_F(ElencoCondizioni, EnglishCaptions) {
  English(true);
  TfrmElencoCondizioni& f = Apri();
  EXPECT_EQ(f.windowTitle(), "Load cases list");
  EXPECT_EQ(f.Button("Button3")->text(), "Edit");
  EXPECT_EQ(f.Griglia()->Column(4).header, "Nr. loads");
  kit::Screenshot(f, "U_frmelencocondizioni_en");
  TerzaCondizione();
  CARICO carico;
  carico.condizione = 2;
  CarichiParatia.Add(carico);
  f.Aggiorna();
  f.Griglia()->SetCurrentDataRow(3);
  const auto prima = Progetto();
  // No answer is queued, so the question gets its default button, which is No.
  f.Button1Click();
  EXPECT_EQ(Progetto(), prima) << "Enter keeps the condition";
  // With both sets of combinations gone, the second question mentions the loads alone, which the
  // exact texts below confirm.
  FreeCombinazioni(Combinazioni, Lavoro.nCombinazioni);
  FreeCombinazioni(CombinazioniBase, Lavoro.nCombinazioniBase);
  f.Button1Click();
  EXPECT_EQ(Lavoro.nCondizioni, 3) << "Enter keeps the condition";
  EXPECT_EQ(Messaggi(),
            (std::vector<std::string>{
                "Delete load case no. 3 (Neve - Ig 2)? Its loads and the load combinations will be deleted.",
                "Delete load case no. 3 (Neve - Ig 2)? Its loads will be deleted."}));
}

}  // namespace test_U_frmelencocondizioni
