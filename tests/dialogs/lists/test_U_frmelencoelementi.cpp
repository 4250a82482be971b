// The wall elements and springs list.

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "app/U_frmgrafica.h"
#include "controls/Zugrid.h"
#include "dialogs/lists/U_frmelencoelementi.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "tests/dialogs/lists/ProvaElenchi.h"

namespace test_U_frmelencoelementi {

// Checks the two grids that show stored analysis steps, wall elements in ZUGrid1 and soil springs
// in ZUGrid2. Button1Click goes one step back and Button2Click one step forward, wrapping at both
// ends. The wall grid keeps the row count of the first step whatever step is shown, while the
// spring grid is counted again for the step on display. ModelloPassi and NodiPassi hold the steps
// in parallel, so the tests shorten both together. The list also writes the highlighted element
// into the mesh view, which must therefore still exist when the list closes.
class ElencoElementi : public prova_elenchi::ElencoTest {
 protected:
  TfrmElencoElementi& Apri() { return ElencoTest::Apri(Comando::MeshParatia, frmElencoElementi); }
  // Reads the label, which counts from 1; the form's own f.Passo() returns the index from 0. At
  // index 0 of four steps the label starts with "Fase 1 / 4".
  static QString Passo(TfrmElencoElementi& f) { return f.findChild<QLabel*>("Passo")->text(); }
};

TEST_F(ElencoElementi, ListsTheWallElementsOfTheFirstStepAndTheSpringsOfTheStepShown) {
  TfrmElencoElementi& f = Apri();
  ZUGrid* muro = f.Grid("ZUGrid1");
  ZUGrid* molle = f.Grid("ZUGrid2");
  EXPECT_EQ(muro->DataRowCount(), 7);
  EXPECT_EQ(molle->DataRowCount(), 2) << "the spring of area 0 is not listed";
  EXPECT_EQ(Passo(f), QString::fromStdString("Fase 1 / 4 * " + PassiAnalisi[0].GetTipoSigla()));
  // Wall row 3 shows element index 2. Its weight in column 7 uses the same length of 100 that
  // column 3 shows.
  const ELEMENTO& e = ModelloPassi[0][2];
  struct Caso {
    ZUGrid* g;
    int col, row;
    QVariant atteso;
  } casi[] = {
      {muro, 2, 3, -2.5},  {muro, 3, 3, 100.0}, {muro, 4, 3, e.A},   {muro, 5, 3, e.In},
      {muro, 6, 3, e.E},   {muro, 7, 3, 100 * e.gamma * 1e-6 * e.A},
      // the one-node element: its own node's level, no length, no weight
      {muro, 2, 7, -7.0},  {muro, 3, 7, 0.0},   {muro, 7, 7, 0.0},
      {molle, 1, 2, 2},    {molle, 2, 1, -3.0}, {molle, 3, 1, 100.0}, {molle, 4, 1, e.E}, {molle, 5, 2, e.kv},
  };
  for (const Caso& c : casi) EXPECT_EQ(Cella(c.g, c.col, c.row), c.atteso) << c.col << "," << c.row;
  kit::Screenshot(f, "U_frmelencoelementi_it");
  f.Pages()->setCurrentIndex(1);
  kit::Screenshot(f, "U_frmelencoelementi_molle_it");
}

TEST_F(ElencoElementi, StepsWrapAroundAndAShorterStepShowsEmptyWallRows) {
  TfrmElencoElementi& f = Apri();
  f.Button1Click();
  EXPECT_EQ(f.Passo(), 3) << "<< on the first goes to the last";
  f.Button2Click();
  EXPECT_EQ(f.Passo(), 0) << ">> on the last goes to the first";
  f.Button2Click();
  ASSERT_EQ(f.Passo(), 1);
  ZUGrid* muro = f.Grid("ZUGrid1");
  EXPECT_EQ(muro->DataRowCount(), 7) << "the wall rows stay those of the first step";
  EXPECT_EQ(Cella(muro, 3, 2), 100.0);
  EXPECT_EQ(Cella(muro, 4, 4), 101.0) << "the step's own element at that index";
  // Step 1 has no wall elements for these rows. An invalid QVariant marks a cell with nothing to
  // show, which differs from the valid 0.0 of the one-node element in the first step.
  for (int row : {5, 6, 7})
    for (int col = 1; col <= 7; ++col) EXPECT_FALSE(Cella(muro, col, row).isValid()) << col << "," << row;
  EXPECT_EQ(f.Grid("ZUGrid2")->DataRowCount(), 1);
}

TEST_F(ElencoElementi, WithoutStoredStepsNothingMoves) {
  // With no steps there is no last one to wrap to, so both buttons must leave the index at 0.
  ModelloPassi.clear();
  NodiPassi.clear();
  TfrmElencoElementi& f = Apri();
  f.Button1Click();
  f.Button2Click();
  EXPECT_EQ(f.Passo(), 0);
  EXPECT_EQ(Passo(f), "");
  EXPECT_EQ(f.Grid("ZUGrid1")->DataRowCount(), 0);
  EXPECT_FALSE(Cella(f.Grid("ZUGrid1"), 2, 1).isValid());
}

TEST_F(ElencoElementi, ResultsDiscardedUnderTheOpenListLeaveEmptyCells) {
  TfrmElencoElementi& f = Apri();
  // Two moves forward put the list on index 2. Cutting the vectors to one step leaves that index
  // past the end, so the refresh has to bring it back to 0 before cells are read.
  f.Button2Click();
  f.Button2Click();
  ModelloPassi.resize(1);
  NodiPassi.resize(1);
  Agganci().aggiornaElenchi();
  EXPECT_EQ(f.Passo(), 0);
  EXPECT_EQ(Cella(f.Grid("ZUGrid1"), 3, 1), 100.0);
}

TEST_F(ElencoElementi, TheCurrentRowIsHighlightedInTheMeshViewUntilTheListCloses) {
  // The view has no parent, so the test owns it and deletes it at the end, after the list has
  // reset the highlight in it.
  auto* g = new TfrmGrafica(nullptr);
  frmGrafica.Set(g);
  g->ImpostaVista(VISTA_MESH, 0, 0);
  TfrmElencoElementi& f = Apri();
  ZUGrid* muro = f.Grid("ZUGrid1");
  muro->setFocus();
  kit::Key(Qt::Key_Down, muro);
  kit::Key(Qt::Key_Down, muro);
  // Two presses go from row 1 to row 3, which is element index 2.
  EXPECT_EQ(g->elementoEvidenziato, 2);
  f.Pages()->setCurrentIndex(1);
  ZUGrid* molle = f.Grid("ZUGrid2");
  kit::Key(Qt::Key_Down, molle);
  // The highlight takes the element's index in the step's model, not the row: spring row 2 is
  // element 9.
  EXPECT_EQ(g->elementoEvidenziato, 9) << "the second spring of the first step";
  f.close();
  // Closing schedules the deletion of the form; this call carries it out before the result is
  // checked.
  DeliverDeletes();
  EXPECT_EQ(g->elementoEvidenziato, -1);
  delete g;
}

TEST_F(ElencoElementi, EnglishKeepsTheStepWords) {
  English(true);
  TfrmElencoElementi& f = Apri();
  EXPECT_EQ(f.windowTitle(), "List elements");
  EXPECT_EQ(f.Pages()->tabText(0), "Wall elements");
  EXPECT_EQ(f.Pages()->tabText(1), "Soil springs");
  EXPECT_EQ(f.Grid("ZUGrid1")->Column(3).hint, "Length element");
  EXPECT_TRUE(Passo(f).startsWith("Fase 1 / 4"));
  f.Pages()->setCurrentIndex(1);
  kit::Screenshot(f, "U_frmelencoelementi_en");
  // Closes the list by its window identifier instead of through the form; the global handle must
  // be empty once the pending deletion has run.
  ChiudiFinestra(Finestra::ElencoElementi);
  DeliverDeletes();
  EXPECT_FALSE(frmElencoElementi);
}

}  // namespace test_U_frmelencoelementi
