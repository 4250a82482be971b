// The combinations list.

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>

#include "controls/Zugrid.h"
#include "dialogs/lists/U_frmelencocombinazioni.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "tests/dialogs/lists/ProvaElenchi.h"

namespace test_U_frmelencocombinazioni {

using prova_elenchi::Progetto;

// Exercises the combinations list, where ZUGrid1 holds the combinations and ZUGrid2 the terms of
// the selected one. Most tests build the form directly, call its button and grid handlers, and
// compare the cells with the global Combinazioni; the last one runs it modally through its
// command. Edits reach the model at once, while the announcement is checked after the form closes.
// Grid rows count from 1 and Combinazioni from 0, so row 3 is Combinazioni[2].
class ElencoCombinazioni : public prova_elenchi::ElencoTest {
 protected:
  // The user choosing "FAV" (1) or "SFAV" (0) in a term's row.
  static void Favorevole(TfrmElencoCombinazioni& f, int row, int valore) {
    // The grid's end-of-edit handler is called directly with column 3 and the value as text, so
    // whatever changes in the cells or the model comes from that handler.
    ZUGrid* g = f.Grid("ZUGrid2");
    g->OnEndCellEdit(g, 3, row, std::to_string(valore));
  }
  // Moves the current row and then calls the row-change handler itself, which makes the second
  // grid show the terms of the chosen combination.
  static void Seleziona(TfrmElencoCombinazioni& f, int row) {
    ZUGrid* g = f.Grid("ZUGrid1");
    g->SetCurrentDataRow(row);
    g->OnRowChanged(g, 0, row);
  }
};

TEST_F(ElencoCombinazioni, ShowsTheTermsWithTheirFactorsAndTheFixedRows) {
  TfrmElencoCombinazioni f(&main);
  kit::Show(f);
  ZUGrid* g1 = f.Grid("ZUGrid1");
  ZUGrid* g2 = f.Grid("ZUGrid2");
  ASSERT_EQ(g1->DataRowCount(), 2);
  EXPECT_EQ(Cella(g1, 2, 1), QString::fromStdString(Combinazioni[0].GetTipoSigla()));
  EXPECT_EQ(Cella(g1, 3, 1), QString("Assente"));
  EXPECT_EQ(Cella(g1, 3, 2), QString::fromStdString(Combinazioni[1].GetSismaSigla()));
  // Two fixed rows, self-weight and earth pressure, come before the two terms, so termini[0] is on
  // row 3 and termini[1] on row 4. Later tests rely on this offset.
  ASSERT_EQ(g2->DataRowCount(), 4);
  COEFF_AZIONI k{};
  Combinazioni[0].GetCoeffAzioni(k);
  // Expected gammas come from GetCoeffAzioni rather than from literals, so they follow the edition
  // in force. The unfavourable permanent term on row 3 shares k[2] with the earth pressure, while
  // the term on row 4 takes k[5].
  struct Caso {
    int col, row;
    QVariant atteso;
  } casi[] = {
      {2, 1, QString("Peso proprio")}, {2, 2, QString("Spinta terreno")}, {3, 1, 1}, {3, 2, 0}, {4, 1, 1.0},
      {4, 2, k[2]}, {5, 2, 1.0}, {2, 3, QString::fromStdString(Condizioni[0].GetLabel(1, 0))}, {3, 3, 0},
      {4, 3, k[2]}, {5, 3, 1.3}, {4, 4, k[5]}, {5, 4, 1.5},
  };
  for (const Caso& c : casi) EXPECT_EQ(Cella(g2, c.col, c.row), c.atteso) << c.col << "," << c.row;
  EXPECT_FALSE(f.Button("Button2")->isEnabled()) << "no equal pair";
}

// Headers bold Arial 8 and cells Arial 8 in both grids; the gamma header
// keeps its Symbol font.
TEST_F(ElencoCombinazioni, BothGridsUseArial8WithBoldHeaders) {
  TfrmElencoCombinazioni f(&main);
  for (const char* nome : {"ZUGrid1", "ZUGrid2"}) {
    ZUGrid* g = f.Grid(nome);
    for (int c = 1; c <= g->ColumnCount(); ++c) {
      SCOPED_TRACE(std::string(nome) + " column " + std::to_string(c));
      const cCarFont& testa = g->Column(c).headerFont;
      const cCarFont& celle = g->Column(c).textFont;
      if (g == f.Grid("ZUGrid2") && c == 4) {
        EXPECT_EQ(testa.name, "Symbol");
      } else {
        EXPECT_EQ(testa.name, "Arial");
        EXPECT_EQ(testa.size, 8);
        EXPECT_EQ(int(testa.style), int(fsBold));
      }
      EXPECT_EQ(celle.name, "Arial");
      EXPECT_EQ(celle.size, 8);
      EXPECT_EQ(int(celle.style), 0);
    }
  }
}

TEST_F(ElencoCombinazioni, WithoutTermsTheFixedRowsStayAndDeletingATermThereDoesNothing) {
  Combinazioni[0].Free();
  TfrmElencoCombinazioni f(&main);
  kit::Show(f);
  ZUGrid* g2 = f.Grid("ZUGrid2");
  EXPECT_EQ(g2->DataRowCount(), 2);
  // Rows 1 and 2 have no term behind them, so both deleting and switching them must leave the rows
  // and the modified flag as they were.
  for (int row : {1, 2}) {
    g2->SetCurrentDataRow(row);
    f.Button4Click();
    Favorevole(f, row, 1);
  }
  EXPECT_EQ(g2->DataRowCount(), 2);
  EXPECT_FALSE(f.Modificato());
  // Taken after the attempts above, so this comparison covers closing alone; Modificato() has
  // already covered the attempts.
  const auto prima = Progetto();
  f.close();
  EXPECT_EQ(Progetto(), prima);
  EXPECT_TRUE(main.kinds.empty()) << "closing without changes sends nothing";
}

TEST_F(ElencoCombinazioni, DuplicatesAreMarkedInPairsAndRemovedAgain) {
  TfrmElencoCombinazioni f(&main);
  kit::Show(f);
  ZUGrid* g1 = f.Grid("ZUGrid1");
  // The copy goes to the end of the list, so the equal pair is rows 1 and 3 with a different
  // combination between them.
  f.Button5Click();
  ASSERT_EQ(Lavoro.nCombinazioni, 3);
  EXPECT_EQ(Combinazioni[2], Combinazioni[0]);
  EXPECT_TRUE(f.Button("Button2")->isEnabled());
  EXPECT_EQ(Cella(g1, 1, 1), QString("1 "));
  // The marks appear only after a click on the group box, so a mouse release is sent straight to
  // it. Both members of the pair then carry the same letter and row 2 stays plain.
  QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(f.findChild<QGroupBox*>("GroupBox2"), &clic);
  EXPECT_EQ(Cella(g1, 1, 1), QString("1   (B)"));
  EXPECT_EQ(Cella(g1, 1, 3), QString("3   (B)"));
  EXPECT_EQ(Cella(g1, 1, 2), QString("2 "));
  kit::Screenshot(f, "U_frmelencocombinazioni_it");
  f.Button2Click();
  EXPECT_EQ(Lavoro.nCombinazioni, 2);
  EXPECT_FALSE(f.Button("Button2")->isEnabled());
  EXPECT_EQ(g1->CurrentDataRow(), 1);
  f.close();
  // One announcement covers the whole session: adding, marking and removing are not sent one by
  // one.
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

TEST_F(ElencoCombinazioni, SwitchingATermMovesItsGammaAndCanUndoAPair) {
  TfrmElencoCombinazioni f(&main);
  kit::Show(f);
  f.Button5Click();
  Seleziona(f, 3);
  ZUGrid* g2 = f.Grid("ZUGrid2");
  COEFF_AZIONI k{};
  Combinazioni[2].GetCoeffAzioni(k);
  // Only the copy is edited, so the pair is no longer equal and the duplicates button goes off.
  // Its gamma moves from k[2] to k[0], and switching back restores the pair.
  Favorevole(f, 3, 1);
  EXPECT_EQ(Combinazioni[2].termini[0].favorevole, 1);
  EXPECT_EQ(Cella(g2, 4, 3), k[0]) << "the favourable factor at once";
  EXPECT_FALSE(f.Button("Button2")->isEnabled()) << "no longer equal";
  Favorevole(f, 3, 0);
  EXPECT_TRUE(f.Button("Button2")->isEnabled());
}

TEST_F(ElencoCombinazioni, DeletingTheSelectedSelectsTheLastAndTermsGoByRow) {
  // The third entry differs from the first only in tipo. Lavoro.nCombinazioni is kept apart from
  // the vector and must be raised by hand with it.
  Combinazioni.push_back(Combinazioni[0]);
  Combinazioni.back().tipo = COMBINAZIONE_A2M2;
  Lavoro.nCombinazioni = 3;
  TfrmElencoCombinazioni f(&main);
  kit::Show(f);
  Seleziona(f, 1);
  f.Button1Click();
  ASSERT_EQ(Lavoro.nCombinazioni, 2);
  // Row 1 was deleted, yet the selection goes to row 2, the last one left. That is the A2M2 copy,
  // so the term deletion below acts on Combinazioni[1].
  EXPECT_EQ(f.Grid("ZUGrid1")->CurrentDataRow(), 2);
  EXPECT_EQ(Combinazioni[1].tipo, COMBINAZIONE_A2M2);
  ZUGrid* g2 = f.Grid("ZUGrid2");
  EXPECT_EQ(Cella(g2, 5, 3), 1.3) << "the last combination is shown";
  // Row 3 is the first term. Once it goes, the term of condition 1 moves up to index 0 and the
  // grid keeps the two fixed rows and one term.
  g2->SetCurrentDataRow(3);
  f.Button4Click();
  ASSERT_EQ(Combinazioni[1].NumeroCondizioni(), 1);
  EXPECT_EQ(Combinazioni[1].termini[0].condizione, 1);
  EXPECT_EQ(g2->DataRowCount(), 3);
}

TEST_F(ElencoCombinazioni, AFavourableTermOfNoWeightGoesWhenTheListCloses) {
  TfrmElencoCombinazioni f(&main);
  kit::Show(f);
  Favorevole(f, 4, 1);
  EXPECT_EQ(Cella(f.Grid("ZUGrid2"), 4, 4), 0.0) << "variable loads weigh nothing when favourable";
  // The weightless term is still in the list until this point; closing removes it, leaving one
  // term of two, and tells the user so.
  f.close();
  EXPECT_EQ(Messaggi(), std::vector<std::string>{
                            "Le condizioni con partecipazione nulla sono state eliminate dalle combinazioni di calcolo."});
  EXPECT_EQ(Combinazioni[0].NumeroCondizioni(), 1);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

TEST_F(ElencoCombinazioni, TheCommandRunsItModallyInEitherLanguage) {
  English(true);
  // The script is given first because the command below blocks until the dialog ends.
  Gioca([](TZUForm& d) {
    EXPECT_EQ(d.windowTitle(), "Combinations of loads");
    EXPECT_EQ(d.Button("Button1")->text(), "Delete combination");
    // Compares class names to make sure that the command opened this form and not another with a
    // similar title.
    EXPECT_EQ(TfrmElencoCombinazioni::staticMetaObject.className(), std::string(d.metaObject()->className()));
    EXPECT_EQ(Cella(d.Grid("ZUGrid2"), 2, 1), QString("Self-weight"));
    kit::Screenshot(d, "U_frmelencocombinazioni_en");
    d.close();
    return int(mrOk);
  });
  EXPECT_TRUE(EseguiComando(Comando::ElencoCombinazioni));
  EXPECT_EQ(ui.DialogsRun(), 1);
  EXPECT_TRUE(main.kinds.empty());
}

}  // namespace test_U_frmelencocombinazioni
