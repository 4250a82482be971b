// The anchor-row list, and the habits every list window shares.

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "dialogs/lists/U_frmelencotiranti.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Tiranti.h"
#include "model/StatoModello.h"
#include "model/U_gestionefasi.h"
#include "tests/dialogs/lists/ProvaElenchi.h"

namespace test_U_frmelencotiranti {

using prova_elenchi::Progetto;

// Drives the anchor-row list window by calling its button handlers, then checks three things: the
// global model (FileTiranti and OperazioniFase), the messages kept in ui, and the change notices
// kept in main.kinds. A handler opens the edit dialog and asks its questions before it returns, so
// a test scripts the dialog with Gioca or Accetta, and queues an answer, before the click. Stage
// operations refer to a row by its index in FileTiranti, which an insertion, a deletion or a sort
// can change. Grid rows and beam numbers count from 1, while the model's lists count from 0.
class ElencoTiranti : public prova_elenchi::ElencoTest {
 protected:
  TfrmElencoTiranti& Apri() { return ElencoTest::Apri(Comando::Tiranti, frmElencoTiranti); }
  // The levels of the rows the anchor operations name, in operation order.
  static std::vector<double> QuoteInFase() {
    // Levels are collected instead of indexes because a correct shift or sort changes op.elemento
    // but leaves this list as it was. An operation left with a stale index shows up here as a
    // wrong level.
    std::vector<double> out;
    for (const REC_FASE& op : OperazioniFase)
      if (op.tipo == FASE_TIRANTE) out.push_back(FileTiranti[op.elemento].quota);
    return out;
  }
  // A fourth beam at 3 m, free for a new row.
  static void QuartoCordolo() {
    // The count goes up with the level, so that beam number 4 in the dialog, which is Cordoli[3],
    // is one of the job's beams.
    Lavoro.nCordoli = 4;
    Cordoli[3].Quota = 3.0;
  }
  void NuovaFilaSulQuartoCordolo() {
    // This only stores the script, which plays when the next handler opens the dialog, so call it
    // before btAggiungiClick or btInserisciClick. Beam 4 gives the new row its level of 3 m, and
    // 15 is its slope.
    Gioca([](TZUForm& d) {
      kit::Type(d.Edit("ZUEdit1"), "4");
      kit::Type(d.Edit("ZUEdit3"), "15");
      return kit::PressAccept(d);
    });
  }
};

TEST_F(ElencoTiranti, ShowsEachRowsCellsAndOneInstance) {
  TfrmElencoTiranti& f = Apri();
  EXPECT_EQ(f.windowTitle(), "Tiranti");
  ZUGrid* g = f.Griglia();
  ASSERT_EQ(g->DataRowCount(), 3);
  // Columns and rows are as the grid counts them: {2, 1, 1.5} is the level of FileTiranti[0].
  // Column 7 is compared with the model's own count of anchors.
  struct Caso {
    int col;
    int row;
    QVariant atteso;
  } casi[] = {
      {1, 2, 2}, {2, 1, 1.5}, {3, 1, 2.0}, {4, 2, 15.0}, {5, 1, QString("Trefoli 3x0.6\"")},
      {5, 2, QString("Barre D32")}, {6, 1, QString("CEN")}, {7, 1, FileTiranti[0].nTiranti},
  };
  for (const Caso& c : casi) EXPECT_EQ(ElencoTest::Cella(g, c.col, c.row), c.atteso) << c.col << "," << c.row;
  // The model changes behind the open window and the cell is read again without a refresh, so the
  // grid has to take its text from the model at the moment it is asked.
  FileTiranti[1].allineamento = 1;
  EXPECT_EQ(ElencoTest::Cella(g, 6, 2), QString("SFA"));
  // A second command while the window is open must succeed and leave the same object in the global
  // pointer.
  EXPECT_TRUE(EseguiComando(Comando::Tiranti));
  EXPECT_EQ(&f, frmElencoTiranti.Get()) << "one instance";
  kit::Screenshot(f, "U_frmelencotiranti_it");
}

// The deletion question names the row in the interface language.
TEST_F(ElencoTiranti, EnglishCaptionsAndTheDeletionQuestion) {
  English(true);
  TfrmElencoTiranti& f = Apri();
  EXPECT_EQ(f.windowTitle(), "Anchors");
  EXPECT_EQ(f.Button("btAggiungi")->text(), "Add");
  EXPECT_EQ(f.Griglia()->Column(5).header, "Type");
  EXPECT_EQ(f.Griglia()->Column(6).hint, "Alignement");
  EXPECT_EQ(f.Griglia()->Column(7).header, "n° anchors");
  kit::Screenshot(f, "U_frmelencotiranti_en");
  // The No is queued first because the question comes up inside btEliminaClick. Only its wording
  // is under test here: row 1 is FileTiranti[0], whose 1.5 m is written with two decimals.
  ui.QueueAnswer(IDNO);
  f.Griglia()->SetCurrentDataRow(1);
  f.btEliminaClick();
  ASSERT_EQ(Messaggi().size(), 1u);
  EXPECT_EQ(Messaggi()[0],
            "You are deleting anchor row no. 1 (Y = 1.50 m), which the excavation stages use. Its stage operations "
            "will be deleted.\nContinue ?");
  EXPECT_EQ(ui.Messages()[0].caption, "Delete anchor row");
}

TEST_F(ElencoTiranti, WithoutRowsInsertAddsAndEditAndDeleteAreOff) {
  FileTiranti.Clear();
  // The anchor operations go with the rows, since one left behind would index an empty list.
  RemoveFasiElemento(FASE_TIRANTE, -1);
  TfrmElencoTiranti& f = Apri();
  EXPECT_EQ(f.Griglia()->DataRowCount(), 0);
  EXPECT_FALSE(f.Button("btElimina")->isEnabled());
  EXPECT_FALSE(f.Button("btModifica")->isEnabled());
  const auto prima = Progetto();
  // The handlers are called directly, past the disabled buttons, so they must themselves notice
  // that there is no current row.
  f.btModificaClick();
  f.btEliminaClick();
  EXPECT_EQ(Progetto(), prima);
  Accetta();
  f.btInserisciClick();
  EXPECT_EQ(FileTiranti.Count(), 1);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
  EXPECT_TRUE(f.Button("btModifica")->isEnabled());
}

TEST_F(ElencoTiranti, ANewRowAboveAnotherIsSortedAndThePhasesFollowTheirRows) {
  QuartoCordolo();
  TfrmElencoTiranti& f = Apri();
  // Taken before the addition. The new row goes to the end and the levels 1.5, 4, 6, 3 are sorted
  // to 1.5, 3, 4, 6, so operations on indexes 1 and 2 must become 2 and 3 to give the same list
  // afterwards.
  const std::vector<double> inFase = QuoteInFase();
  NuovaFilaSulQuartoCordolo();
  f.btAggiungiClick();
  ASSERT_EQ(FileTiranti.Count(), 4) << ::testing::PrintToString(Messaggi());
  EXPECT_EQ(FileTiranti[1].quota, 3.0);
  EXPECT_EQ(FileTiranti[1].cordolo, 4);
  EXPECT_EQ(QuoteInFase(), inFase);
  EXPECT_EQ(Messaggi(), std::vector<std::string>{"Riordinati i tiranti in funzione della posizione"});
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
  EXPECT_EQ(f.Griglia()->DataRowCount(), 4);
}

TEST_F(ElencoTiranti, InsertedRowsShiftTheLaterRowsOperationsAndBarTypesLoseTheBond) {
  QuartoCordolo();
  TfrmElencoTiranti& f = Apri();
  const std::vector<double> inFase = QuoteInFase();
  // Inserting before row 2 puts the 3 m row between 1.5 and 4 m, where it already is in depth
  // order. The operations still have to move up by one, but the sort has nothing to report.
  f.Griglia()->SetCurrentDataRow(2);
  Gioca([](TZUForm& d) {
    kit::Type(d.Edit("ZUEdit1"), "4");
    kit::Type(d.Edit("ZUEdit3"), "15");
    kit::PickItem(d.Combo("ZUCombo1"), 1);
    return kit::PressAccept(d);
  });
  f.btInserisciClick();
  ASSERT_EQ(FileTiranti.Count(), 4);
  EXPECT_EQ(FileTiranti[1].quota, 3.0);
  EXPECT_EQ(FileTiranti[1].tipo, 1);
  EXPECT_EQ(FileTiranti[1].fondazione, 0.0) << "bars have no bond length";
  EXPECT_EQ(QuoteInFase(), inFase);
  EXPECT_TRUE(Messaggi().empty()) << "inserted in place: no sort";
}

TEST_F(ElencoTiranti, CancelledOrUnchangedEditsSendNothing) {
  TfrmElencoTiranti& f = Apri();
  const auto prima = Progetto();
  f.Griglia()->SetCurrentDataRow(2);
  // The first edit types a new slope and cancels, the second accepts the dialog untouched; one
  // comparison after both covers the two.
  Gioca([](TZUForm& d) {
    kit::Type(d.Edit("ZUEdit3"), "30");
    return kit::PressCancel(d);
  });
  f.btModificaClick();
  Accetta();
  f.btModificaClick();
  EXPECT_EQ(Progetto(), prima);
  EXPECT_TRUE(main.kinds.empty());
  // A real change through the same handler sends exactly one notice, which shows that the silence
  // above was not a notice that never works.
  Gioca([](TZUForm& d) {
    kit::Type(d.Edit("ZUEdit3"), "30");
    return kit::PressAccept(d);
  });
  f.btModificaClick();
  EXPECT_EQ(FileTiranti[1].inclinazione, 30.0);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

TEST_F(ElencoTiranti, DeletingAskedWhenPhasesUseTheRowAndRenumbersTheLaterOnes) {
  TfrmElencoTiranti& f = Apri();
  const auto prima = Progetto();
  f.Griglia()->SetCurrentDataRow(1);
  ui.QueueAnswer(IDNO);
  f.btEliminaClick();
  EXPECT_EQ(Progetto(), prima);
  EXPECT_TRUE(main.kinds.empty());
  ui.QueueAnswer(IDYES);
  f.btEliminaClick();
  EXPECT_EQ(FileTiranti.Count(), 2);
  // The operation on the 1.5 m row goes with it, and the others are renumbered: the 6 m row moves
  // from index 2 to 1, and the old index would now lie past the end of the list.
  EXPECT_EQ(QuoteInFase(), (std::vector<double>{4.0, 6.0}));
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
  // A row no operation uses goes without a question.
  std::erase_if(OperazioniFase, [](const REC_FASE& op) { return op.tipo == FASE_TIRANTE && op.elemento == 0; });
  // Row 1 is now the 4 m one. The message count stays at the two questions asked before, and the
  // last operation moves from index 1 to 0.
  f.Griglia()->SetCurrentDataRow(1);
  f.btEliminaClick();
  EXPECT_EQ(Messaggi().size(), 2u);
  EXPECT_EQ(QuoteInFase(), std::vector<double>{6.0});
}

// Rows out of depth order (an older file): the window opens on them as
// they are; a double click sorts them, the phases following their rows,
// and announces the moved rows.
TEST_F(ElencoTiranti, OpeningLeavesTheOrderAndADoubleClickSortsAndAnnounces) {
  // The levels become 6, 4, 1.5 while the operations keep their indexes, so they now name other
  // levels. That is why inFase is taken after the swap and not before it.
  std::swap(FileTiranti[0], FileTiranti[2]);
  const auto prima = Progetto();
  TfrmElencoTiranti& f = Apri();
  EXPECT_EQ(Progetto(), prima);
  EXPECT_TRUE(Messaggi().empty());
  EXPECT_EQ(ElencoTest::Cella(f.Griglia(), 2, 1), FileTiranti[0].quota);
  QMouseEvent doppio(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
  const std::vector<double> inFase = QuoteInFase();
  // The event goes to the form itself, not to the grid, and sendEvent handles it before returning,
  // so the results can be checked at once.
  QApplication::sendEvent(&f, &doppio);
  EXPECT_EQ(FileTiranti[0].quota, 1.5);
  EXPECT_EQ(QuoteInFase(), inFase);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
  QApplication::sendEvent(&f, &doppio);
  EXPECT_EQ(main.kinds.size(), 1u) << "already in order";
}

// The current row goes with its row: an edit, an addition or an insertion
// that the sort by depth moves leaves the current row on the row edited or
// added, and an edit that moves nothing keeps it. The next "Elimina" falls
// on that row, and its question, when phases use the row, names it by its
// number and level. Rows at 1.5, 4 and 6 m; the new level 3 m is the fourth
// beam's.
TEST_F(ElencoTiranti, TheCurrentRowFollowsTheRowEditedOrAddedAndEliminaNamesIt) {
  struct Caso {
    const char* nome;
    int riga;  // chosen before the act
    std::function<void(TfrmElencoTiranti&)> atto;
    int attesa;                     // the current row after it
    std::vector<double> restanti;   // the levels once "Elimina" said Yes
    const char* domanda;            // the question's text, "" for none
  };
  // Builds an act that runs later, when this call is over, so everything is captured by value. The
  // two pointers stay valid because the table passes string literals.
  const auto modifica = [this](const char* campo, const char* valore) {
    return [this, campo, valore](TfrmElencoTiranti& f) {
      Gioca([campo, valore](TZUForm& d) {
        kit::Type(d.Edit(campo), valore);
        return kit::PressAccept(d);
      });
      f.btModificaClick();
    };
  };
  const std::string fasi = " in uso nelle fasi di scavo. Verranno cancellate le relative fasi.\nVuoi continuare ?";
  // In the first case the 6 m row goes to 3 m: 1.5, 4, 3 sorts to 1.5, 3, 4, the current row moves
  // from 3 to 2, and deleting it leaves 1.5 and 4. Edited rows keep their stage operations and so
  // raise the question; an added row has none and goes without it.
  const Caso casi[] = {
      {"row 3 edited onto the fourth beam moves up", 3, modifica("ZUEdit1", "4"), 2, {1.5, 4.0},
       "Si sta tentando di cancellare la fila di tiranti n° 2 (Y = 3.00 m),"},
      {"row 2's slope edited moves nothing", 2, modifica("ZUEdit3", "30"), 2, {1.5, 6.0},
       "Si sta tentando di cancellare la fila di tiranti n° 2 (Y = 4.00 m),"},
      {"a row added on the fourth beam sorts to row 2", 1,
       [this](TfrmElencoTiranti& f) {
         NuovaFilaSulQuartoCordolo();
         f.btAggiungiClick();
       },
       2, {1.5, 4.0, 6.0}, ""},
      {"a row inserted before row 3 on the fourth beam sorts to row 2", 3,
       [this](TfrmElencoTiranti& f) {
         NuovaFilaSulQuartoCordolo();
         f.btInserisciClick();
       },
       2, {1.5, 4.0, 6.0}, ""},
  };
  QuartoCordolo();
  // Captured after the fourth beam is set, so each case starts with that beam and the three
  // original rows.
  const StatoModello stato = StatoModello::Cattura();
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    stato.Ripristina();
    // Fresh services drop the messages and answers of the case before, which would otherwise be
    // found by the search below.
    ui = ScriptedServices();
    TfrmElencoTiranti& f = Apri();
    // The window may still be open from the previous case, with a grid sized for that model, so it
    // is brought up to the restored one before a row is chosen.
    f.RefreshElenco();
    f.Griglia()->SetCurrentDataRow(c.riga);
    c.atto(f);
    EXPECT_EQ(f.Griglia()->CurrentDataRow(), c.attesa);
    ui.AnswerWhen("", IDYES);
    f.btEliminaClick();
    std::vector<double> quote;
    for (const FILE_TIRANTI& r : FileTiranti) quote.push_back(r.quota);
    EXPECT_EQ(quote, c.restanti);
    const std::vector<std::string> domande = Messaggi();
    // The messages can also hold the notice of the sort, so the question is looked for by its
    // opening words and not by its position.
    const auto domanda = std::find_if(domande.begin(), domande.end(), [](const std::string& m) {
      return m.rfind("Si sta tentando", 0) == 0;
    });
    const std::string chiesta = domanda == domande.end() ? std::string() : *domanda;
    EXPECT_EQ(chiesta, *c.domanda ? c.domanda + fasi : std::string());
  }
}

TEST_F(ElencoTiranti, AStaleRowDoesNothingAndTheRefreshHookCatchesUp) {
  TfrmElencoTiranti& f = Apri();
  f.Griglia()->SetCurrentDataRow(3);
  // The row is removed straight from the model and the window is not told, so its grid still
  // stands on row 3 of a list of two. The handlers must check the row against the model before
  // they open a dialog or delete.
  FileTiranti.Delete(2);
  RemoveFasiElemento(FASE_TIRANTE, 2);
  const auto prima = Progetto();
  f.btModificaClick();
  f.btEliminaClick();
  EXPECT_EQ(Progetto(), prima);
  EXPECT_EQ(ui.DialogsRun(), 0);
  // The test stops here if the window has not registered its hook, instead of calling an empty
  // one.
  ASSERT_TRUE(Agganci().aggiornaElenchi);
  Agganci().aggiornaElenchi();
  EXPECT_EQ(f.Griglia()->DataRowCount(), 2);
  EXPECT_TRUE(Messaggi().empty()) << "the refresh neither sorts nor tells";
}

}  // namespace test_U_frmelencotiranti
