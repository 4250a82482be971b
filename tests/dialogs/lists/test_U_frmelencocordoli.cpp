// The capping-beams list.

#include <QPushButton>

#include "controls/Zugrid.h"
#include "dialogs/lists/U_frmelencocordoli.h"
#include "foundation/Zu_unita.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Tiranti.h"
#include "tests/dialogs/lists/ProvaElenchi.h"

namespace test_U_frmelencocordoli {

using prova_elenchi::Progetto;

// Drives the capping-beam list through its button handlers and compares the global project data,
// the messages and the change notices with the expected ones. A typical test opens the list with
// Apri, selects a row, queues the reply for the dialog that will run, then calls the handler; the
// reply has to be queued first because the handler runs the dialog itself. Grid rows and the
// cordolo number of an anchor row count from 1, while the Cordoli array counts from 0, so row 2 is
// Cordoli[1]. A Progetto() snapshot taken before a command proves that a refused or cancelled
// command changed nothing.
class ElencoCordoli : public prova_elenchi::ElencoTest {
 protected:
  TfrmElencoCordoli& Apri() { return ElencoTest::Apri(Comando::Cordoli, frmElencoCordoli); }
  // Follows each anchor row to its beam and collects the beams' levels. An insertion or deletion
  // may change the numbers, but equal lists before and after show that the rows still hang on the
  // same beams.
  static std::vector<double> QuoteCordoliDelleFile() {
    std::vector<double> out;
    for (const FILE_TIRANTI& f : FileTiranti) out.push_back(Cordoli[std::size_t(f.cordolo - 1)].Quota);
    return out;
  }
};

TEST_F(ElencoCordoli, ShowsTheSectionOfConcreteBeamsAndTheValuesOfTheOthers) {
  TfrmElencoCordoli& f = Apri();
  ZUGrid* g = f.Griglia();
  ASSERT_EQ(g->DataRowCount(), 3);
  const CORDOLO& acciaio = Cordoli[1];
  // Row 1 is a concrete beam and row 2 is of another kind, so they fill opposite columns: 4 has a
  // value in row 1 and "--" in row 2, while 6 and 7 do the reverse.
  struct Caso {
    int col, row;
    QVariant atteso;
  } casi[] = {
      {1, 2, 2}, {2, 2, 4.0}, {3, 1, QString("CLS")}, {3, 2, QString("Altro")},
      {4, 1, QString::fromStdString(FormatInUnit(Cordoli[0].Base, LUNG2, 2))}, {4, 2, QString("--")},
      {5, 2, QString("--")}, {6, 1, QString("--")}, {7, 1, QString("--")},
      {6, 2, QString::fromStdString(FormatInUnit(acciaio.Area, AREA, 2))},
      {7, 2, QString::fromStdString(FormatInUnit(acciaio.ModuloResistenza, WRES, 2))},
  };
  for (const Caso& c : casi) EXPECT_EQ(Cella(g, c.col, c.row), c.atteso) << c.col << "," << c.row;
  kit::Screenshot(f, "U_frmelencocordoli_it");
}

TEST_F(ElencoCordoli, TheTopBeamAndBeamsWithRowsStay) {
  TfrmElencoCordoli& f = Apri();
  const auto prima = Progetto();
  f.Griglia()->SetCurrentDataRow(1);
  f.btInserisciClick();
  f.btEliminaClick();
  f.Griglia()->SetCurrentDataRow(2);
  f.btEliminaClick();
  EXPECT_EQ(Progetto(), prima);
  EXPECT_EQ(ui.DialogsRun(), 0) << "nothing goes before the top beam";
  // Three commands give two messages: inserting before the top beam is refused without a word, and
  // the two deletions each give their own reason.
  EXPECT_EQ(Messaggi(), (std::vector<std::string>{
                            "Impossibile eliminare il cordolo di testa",
                            "Impossibile eliminare il cordolo. Eliminare prima i tiranti afferenti a questo cordolo."}));
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(ElencoCordoli, DeletingABeamRenumbersTheRowsOfTheLaterBeams) {
  // Frees beam 2 of its anchor row; with a row still attached the deletion below would be refused.
  FileTiranti.Delete(1);
  TfrmElencoCordoli& f = Apri();
  const std::vector<double> prima = QuoteCordoliDelleFile();
  f.Griglia()->SetCurrentDataRow(2);
  f.btEliminaClick();
  EXPECT_EQ(Lavoro.nCordoli, 2);
  // This row pointed to beam 3, which became beam 2 when the one before it went.
  EXPECT_EQ(FileTiranti[1].cordolo, 2);
  EXPECT_EQ(QuoteCordoliDelleFile(), prima);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
  EXPECT_EQ(f.Griglia()->DataRowCount(), 2);
}

TEST_F(ElencoCordoli, AnInsertedBeamPushesTheLaterRowsNumbers) {
  TfrmElencoCordoli& f = Apri();
  const std::vector<double> prima = QuoteCordoliDelleFile();
  f.Griglia()->SetCurrentDataRow(2);
  Gioca([](TZUForm& d) {
    kit::Type(d.Edit("ZUEdit1"), "2");
    return kit::PressAccept(d);
  });
  f.btInserisciClick();
  ASSERT_EQ(Lavoro.nCordoli, 4);
  // The new beam takes index 1, the place of the selected row, and the old beam 2 moves to index
  // 2. Anchor rows that held 2 must now hold 3, which the level comparison below confirms.
  EXPECT_EQ(Cordoli[1].Quota, 2.0);
  EXPECT_EQ(QuoteCordoliDelleFile(), prima);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

TEST_F(ElencoCordoli, The33rdBeamIsRefusedAndTheBytesStay) {
  // Fills the array to its limit. The levels then rise by 0.2 from index 1, for example 1.0 at
  // index 5, so the beams are distinct and in order.
  InitCordoli(NUMERO_CORDOLI);
  for (int k = 1; k < NUMERO_CORDOLI; ++k) Cordoli[std::size_t(k)].Quota = 0.2 * k;
  TfrmElencoCordoli& f = Apri();
  const auto prima = Progetto();
  f.btAggiungiClick();
  f.Griglia()->SetCurrentDataRow(5);
  f.btInserisciClick();
  EXPECT_EQ(Progetto(), prima);
  // The limit is checked before a dialog opens, for adding as well as for inserting.
  EXPECT_EQ(ui.DialogsRun(), 0);
  EXPECT_EQ(Messaggi(), std::vector<std::string>(2, "Numero massimo di cordoli raggiunto (32)."));
}

TEST_F(ElencoCordoli, EditsAnnounceOnlyChanges) {
  TfrmElencoCordoli& f = Apri();
  f.Griglia()->SetCurrentDataRow(3);
  const auto prima = Progetto();
  // The first edit is cancelled and the second is confirmed without typing; neither may alter the
  // data or send a notice.
  Annulla();
  f.btModificaClick();
  Accetta();
  f.btModificaClick();
  EXPECT_EQ(Progetto(), prima);
  EXPECT_TRUE(main.kinds.empty());
  Gioca([](TZUForm& d) {
    kit::Type(d.Edit("ZUEdit2"), "80");
    return kit::PressAccept(d);
  });
  f.btModificaClick();
  EXPECT_EQ(Cordoli[2].Base, 80.0);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

TEST_F(ElencoCordoli, EnglishCaptions) {
  English(true);
  TfrmElencoCordoli& f = Apri();
  EXPECT_EQ(f.windowTitle(), "Curbs");
  EXPECT_EQ(f.Griglia()->Column(3).header, "Type");
  EXPECT_EQ(f.Button("btInserisci")->text(), "Insert");
  kit::Screenshot(f, "U_frmelencocordoli_en");
}

}  // namespace test_U_frmelencocordoli
