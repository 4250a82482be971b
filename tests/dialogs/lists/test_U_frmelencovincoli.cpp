// The constraints list.

#include <QPushButton>

#include "app/FinestreInput.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "dialogs/lists/U_frmelencovincoli.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"
#include "tests/dialogs/lists/ProvaElenchi.h"

namespace test_U_frmelencovincoli {

using prova_elenchi::Progetto;

// Drives the constraints list in the same way: a script for the edit dialog is stored first, then
// a button handler plays it, and the tests compare Vincoli, the stage operations, the messages and
// the notices in main.kinds. The job starts with one constraint at -0.4 m, elastic in translation,
// which a stage uses. Levels are negative downwards from the wall head at 0.
class ElencoVincoli : public prova_elenchi::ElencoTest {
 protected:
  TfrmElencoVincoli& Apri() { return ElencoTest::Apri(Comando::Vincoli, frmElencoVincoli); }
  // Plays the dialog: the level it proposes, then `quota` typed (none:
  // accepted as it is).
  void Dialogo(QString* proposta, const char* quota = nullptr) {
    // The script runs at the next click, so *proposta is filled only after the handler returns,
    // and the string must live until then. The proposal is read before anything is typed over it.
    Gioca([proposta, quota](TZUForm& d) {
      if (proposta) *proposta = d.Edit("ZUEdit1")->text();
      if (quota) kit::Type(d.Edit("ZUEdit1"), quota);
      return kit::PressAccept(d);
    });
  }
  static std::vector<double> QuoteInFase() {
    std::vector<double> out;
    for (const REC_FASE& op : OperazioniFase)
      if (op.tipo == FASE_VINCOLO) out.push_back(Vincoli[op.elemento].quota);
    return out;
  }
};

TEST_F(ElencoVincoli, ShowsFreeRigidAndElasticRestraints) {
  // The second row takes the two states the first lacks: translation 0 is free and rotation 1 is
  // rigid. The stiffness cell holds a number for an elastic restraint and "--" for the others.
  VINCOLO v;
  v.quota = -2;
  v.traslazione = 0;
  v.rotazione = 1;
  Vincoli.Add(v);
  TfrmElencoVincoli& f = Apri();
  ZUGrid* g = f.Griglia();
  struct Caso {
    int col, row;
    QVariant atteso;
  } casi[] = {{2, 1, -0.4}, {3, 1, QString("V. ELASTICO")}, {4, 1, QString("2000.000")}, {5, 1, QString("LIBERO")},
              {6, 1, QString("--")}, {3, 2, QString("LIBERO")}, {4, 2, QString("--")}, {5, 2, QString("V. RIGIDO")}};
  for (const Caso& c : casi) EXPECT_EQ(Cella(g, c.col, c.row), c.atteso) << c.col << "," << c.row;
  kit::Screenshot(f, "U_frmelencovincoli_it");
}

TEST_F(ElencoVincoli, NewConstraintsAreProposedBesideTheirNeighboursAndShiftThePhases) {
  TfrmElencoVincoli& f = Apri();
  QString proposta;
  // The proposal is half a metre below the last constraint, -0.4 - 0.5 = -0.9; -3 is typed over it
  // to leave a wide gap for the insertion further on.
  Dialogo(&proposta, "-3");
  f.btaddClick();
  EXPECT_EQ(proposta, "-0.90");
  ASSERT_EQ(Vincoli.Count(), 2);
  const std::vector<double> inFase = QuoteInFase();
  // Half a metre above the first constraint would be 0.1, over the wall head, so 0.00 is proposed.
  // Every later constraint moves up by one index, and the operations with them.
  f.Griglia()->SetCurrentDataRow(1);
  Dialogo(&proposta);
  f.btinsClick();
  EXPECT_EQ(proposta, "0.00") << "never above the wall head";
  ASSERT_EQ(Vincoli.Count(), 3);
  EXPECT_EQ(QuoteInFase(), inFase);
  // The rows are now at 0, -0.4 and -3. Inserting before the third proposes the middle of its
  // neighbours, (-0.4 - 3) / 2 = -1.7.
  f.Griglia()->SetCurrentDataRow(3);
  Dialogo(&proposta);
  f.btinsClick();
  EXPECT_EQ(proposta, "-1.70") << "between -0.4 and -3";
  EXPECT_EQ(Vincoli[2].quota, -1.7);
  EXPECT_EQ(main.kinds, std::vector<int>(3, kDataChangeAll));
}

TEST_F(ElencoVincoli, ALevelOffTheWallIsRefused) {
  // A constraint left below the exposed wall by a shorter wall.
  Vincoli[0].quota = -9;
  TfrmElencoVincoli& f = Apri();
  const auto prima = Progetto();
  // Nothing is typed: the level is checked on acceptance even when the user has not touched it.
  Dialogo(nullptr);
  f.btmodClick();
  EXPECT_EQ(Progetto(), prima);
  EXPECT_EQ(Messaggi(), std::vector<std::string>{"Posizione vincolo errata"});
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(ElencoVincoli, AnUnchangedEditAndTheInputWindowsRefreshSendNothing) {
  TfrmElencoVincoli& f = Apri();
  const auto prima = Progetto();
  Dialogo(nullptr);
  f.btmodClick();
  EXPECT_EQ(Progetto(), prima);
  EXPECT_TRUE(main.kinds.empty());
  // Stands for an edit made by the input window, which changes the model and then refreshes this
  // list through its entry in FinestreInput.
  Vincoli.Add(VINCOLO());
  ASSERT_TRUE(FinestreInput().vincoli.aperto());
  AggiornaElenco(FinestreInput().vincoli);
  EXPECT_EQ(f.Griglia()->DataRowCount(), 2);
  EXPECT_TRUE(main.kinds.empty()) << "the input window announces its own edits";
  // No row is chosen in this test, so the edit also shows that the current row is still the first
  // after the refresh.
  Dialogo(nullptr, "-1");
  f.btmodClick();
  EXPECT_EQ(Vincoli[0].quota, -1.0);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

TEST_F(ElencoVincoli, DeletingAUsedConstraintAsksFirst) {
  TfrmElencoVincoli& f = Apri();
  const auto prima = Progetto();
  // No row is chosen beforehand: the window opens with its first row current.
  ui.QueueAnswer(IDNO);
  f.bteliminaClick();
  EXPECT_EQ(Progetto(), prima);
  EXPECT_EQ(ui.Messages().at(0).caption, "Cancellazione vincolo");
  ui.QueueAnswer(IDYES);
  f.bteliminaClick();
  EXPECT_TRUE(Vincoli.IsEmpty());
  // The stage operations on the constraint are gone too, and the whole deletion sends a single
  // notice.
  EXPECT_EQ(FindFase(FASE_VINCOLO, -1), -1);
  EXPECT_FALSE(f.Button("btelimina")->isEnabled());
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

TEST_F(ElencoVincoli, EnglishCaptions) {
  // The language is set before the window opens, so these are the captions it is built with.
  English(true);
  TfrmElencoVincoli& f = Apri();
  EXPECT_EQ(f.windowTitle(), "Supports/Constraints");
  EXPECT_EQ(f.Button("btadd")->text(), "Add");
  kit::Screenshot(f, "U_frmelencovincoli_en");
}

}  // namespace test_U_frmelencovincoli
