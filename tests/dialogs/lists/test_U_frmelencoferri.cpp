// The stem-bars list.

#include <QPushButton>

#include "app/CompagneGrafica.h"
#include "controls/Zugrid.h"
#include "dialogs/lists/U_frmelencoferri.h"
#include "model/Armatura.h"
#include "model/Datimuro.h"
#include "platform/DataChange.h"
#include "tests/dialogs/lists/ProvaElenchi.h"

namespace test_U_frmelencoferri {

using prova_elenchi::Progetto;

// Checks the stem-bar list, whose rows are a filtered view of FerriMuro: Indici() gives, for each
// grid row, the index of its bar in that vector. Row numbers and bar indexes therefore differ as
// soon as a bar is left out, and edits, deletions and the editor call must all go through the
// mapping. The mapping has to be rebuilt whenever FerriMuro changes, either by the list's own
// commands or by the refresh hook. A change is announced with both flags below joined in one
// notice.
constexpr int kCambio = MSG_GRAPH | MSG_DATACNG;

class ElencoFerri : public prova_elenchi::ElencoTest {
 protected:
  void SetUp() override {
    ElencoTest::SetUp();
    // Puts a stub in place of the bar editor, after the base set-up. It reports itself closed and
    // records the bar index it is asked to open, so btmodClick can be checked without a second
    // window.
    InstallaCompagna(Compagna::VerticiFerro, {.aperta = [] { return false; },
                                              .apri = [this](const ContestoCompagna& c) { editore.push_back(c.ferro); },
                                              .chiudi = [] {}});
  }
  TfrmElencoFerri& Apri() {
    EXPECT_TRUE(ApriCompagna(Compagna::ElencoFerri, {}));
    kit::Show(*frmElencoFerri);
    return *frmElencoFerri;
  }
  std::vector<int> editore;
};

TEST_F(ElencoFerri, ListsAllButTheScheduleShapesWithTheirDestinationAndWeights) {
  TfrmElencoFerri& f = Apri();
  // Six bars give three rows: those at index 2, 4 and 5 are left out, so row 3 is bar 3.
  EXPECT_EQ(f.Indici(), (std::vector<int>{0, 1, 3}));
  ZUGrid* g = f.Griglia();
  ASSERT_EQ(g->DataRowCount(), 3);
  const double l = FerriMuro[1].GetLunghezza();
  const double peso = TfrmElencoFerri::PesoFerro(16, l);
  // Writes the formula out with pi/4 and a diameter of 0.016, because the expected cells below are
  // themselves computed with PesoFerro and couldn't reveal an error in it.
  EXPECT_NEAR(peso, l * 0.01 * 0.7853981633974483 * 0.016 * 0.016 * 7850, 1e-12);
  struct Caso {
    int col, row;
    QVariant atteso;
  } casi[] = {{1, 1, QString("PARAMENTO")}, {1, 2, QString("FONDAZIONE")}, {1, 3, QString("--")},
              {2, 2, 16.0}, {3, 2, FerriMuro[1].nTondini}, {4, 2, l}, {5, 2, peso},
              {6, 2, peso * FerriMuro[1].nTondini}};
  for (const Caso& c : casi) EXPECT_EQ(Cella(g, c.col, c.row), c.atteso) << c.col << "," << c.row;
  kit::Screenshot(f, "U_frmelencoferri_it");
}

TEST_F(ElencoFerri, A16To20mmEditWeighsOneAndAHalfTimesMoreAndIsAnnounced) {
  TfrmElencoFerri& f = Apri();
  ZUGrid* g = f.Griglia();
  const double prima = Cella(g, 5, 2).toDouble();
  g->OnEndCellEdit(g, 2, 2, "20");
  EXPECT_EQ(FerriMuro[1].diametro, 20.0);
  // The weight grows with the square of the diameter: (20 / 16)^2 = 1.5625.
  EXPECT_NEAR(Cella(g, 5, 2).toDouble() / prima, 1.5625, 1e-12);
  g->OnEndCellEdit(g, 3, 2, "7");
  EXPECT_EQ(FerriMuro[1].nTondini, 7);
  g->OnEndCellEdit(g, 3, 2, "7");
  EXPECT_EQ(main.kinds, (std::vector<int>{kCambio, kCambio})) << "an unchanged value sends nothing";
}

TEST_F(ElencoFerri, CommandsGoThroughTheIndexListAndLeaveShapeSixAlone) {
  TfrmElencoFerri& f = Apri();
  ZUGrid* g = f.Griglia();
  const auto prima = Progetto();
  g->SetCurrentDataRow(3);  // bar 3, shape 6
  f.btmodClick();
  f.btdelClick();
  EXPECT_EQ(Progetto(), prima);
  EXPECT_TRUE(editore.empty());
  g->SetCurrentDataRow(2);
  f.btmodClick();
  // Row 2 stands for index 1, and the editor must receive the index.
  EXPECT_EQ(editore, std::vector<int>{1});
  f.btdelClick();
  ASSERT_EQ(FerriMuro.size(), 5u);
  // The count is kept beside the vector and has to change with it.
  EXPECT_EQ(ArmaturaParatia.nFerriMuro, 5);
  // The unlisted bar from index 2 has moved into the gap, and the listed bar from index 3 is now
  // at 2. A mapping left at {0, 3} would point to the wrong bar.
  EXPECT_EQ(FerriMuro[1].sagoma, 4);
  EXPECT_EQ(f.Indici(), (std::vector<int>{0, 2}));
  EXPECT_EQ(main.kinds, std::vector<int>{kCambio}) << "the deleted bar must leave the drawing";
}

TEST_F(ElencoFerri, TheRefreshHookFollowsTheEditorsSortAndNoBarsShowNothing) {
  TfrmElencoFerri& f = Apri();
  // The swap moves a listed bar from index 0 to 4 and an unlisted one to index 0, so the same
  // three bars now appear as 1, 3 and 4.
  std::swap(FerriMuro[0], FerriMuro[4]);
  Agganci().aggiornaElenchi();
  EXPECT_EQ(f.Indici(), (std::vector<int>{1, 3, 4}));
  // Keeps just the unlisted bar that the swap put first. FerriMuro is not empty but the list is,
  // so the commands below have no mapping entry to use and must do nothing.
  FerriMuro.erase(FerriMuro.begin() + 1, FerriMuro.end());
  Agganci().aggiornaElenchi();
  EXPECT_TRUE(f.Indici().empty());
  EXPECT_EQ(f.Griglia()->DataRowCount(), 0);
  const auto prima = Progetto();
  f.btmodClick();
  f.btdelClick();
  EXPECT_EQ(Progetto(), prima);
}

TEST_F(ElencoFerri, EnglishCaptions) {
  English(true);
  TfrmElencoFerri& f = Apri();
  EXPECT_EQ(f.windowTitle(), "Steel list");
  EXPECT_EQ(f.Griglia()->Column(1).header, "Destination");
  EXPECT_EQ(f.Griglia()->Column(6).header, "Wgroup ");
  EXPECT_EQ(f.Button("btdel")->text(), "Delete");
  kit::Screenshot(f, "U_frmelencoferri_en");
}

}  // namespace test_U_frmelencoferri
