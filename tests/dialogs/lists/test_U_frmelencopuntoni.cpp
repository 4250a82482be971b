// The strut-rows list.

#include <QLabel>
#include <QPushButton>

#include "controls/Zugrid.h"
#include "dialogs/lists/U_frmelencopuntoni.h"
#include "foundation/Zu_unita.h"
#include "model/Dati.h"
#include "model/Puntoni.h"
#include "model/U_gestionefasi.h"
#include "tests/dialogs/lists/ProvaElenchi.h"

namespace test_U_frmelencopuntoni {

using prova_elenchi::Progetto;

// Checks the strut-row list together with the excavation phases that refer to it. An operation of
// type FASE_PUNTONE names its row by index in FilePuntoni, so an inserted row must shift those
// indexes and a deleted row must take its operations with it. The tests queue dialog replies and
// confirmations before calling a handler, then compare the project, the messages and the change
// notices. Levels are negative downwards, so the lower of two rows has the smaller number.
class ElencoPuntoni : public prova_elenchi::ElencoTest {
 protected:
  TfrmElencoPuntoni& Apri() { return ElencoTest::Apri(Comando::Puntoni, frmElencoPuntoni); }
  static QString Valore(TfrmElencoPuntoni& f, int k) {
    return f.findChild<QLabel*>(QString("Valore%1").arg(k))->text();
  }
  // Turns the row indexes held by the phases into levels. The result stays equal across an
  // insertion if every operation still refers to the same strut row.
  static std::vector<double> QuoteInFase() {
    std::vector<double> out;
    for (const REC_FASE& op : OperazioniFase)
      if (op.tipo == FASE_PUNTONE) out.push_back(FilePuntoni[std::size_t(op.elemento)].Ordinata);
    return out;
  }
};

TEST_F(ElencoPuntoni, ShowsTheRowsAndTheSectionOfTheCurrentOne) {
  TfrmElencoPuntoni& f = Apri();
  ZUGrid* g = f.Griglia();
  const cFilePuntoni& p = FilePuntoni[0];
  struct Caso {
    int col;
    QVariant atteso;
  } casi[] = {{2, -5.5}, {3, 4.0}, {4, -6.0}, {5, -7.0}, {6, QString("Elastico")}, {7, 5000.0}, {8, QString("CEN")},
              {9, p.NumeroPuntoni}};
  for (const Caso& c : casi) EXPECT_EQ(Cella(g, c.col, 1), c.atteso) << c.col;
  EXPECT_EQ(Valore(f, 1), QString::fromStdString("= " + FormatInUnit(p.Area, AREA, 2) + " " + UnitLabel(AREA)));
  EXPECT_EQ(Valore(f, 5),
            QString::fromStdString("= " + FormatInUnit(p.TensioneProgetto, PRESS1, 2) + " " + UnitLabel(PRESS1)));
  kit::Screenshot(f, "U_frmelencopuntoni_it");
  // No refresh is requested after this change, so the grid must read the stiffness from the model
  // when the cell is asked for; zero shows as rigid.
  FilePuntoni[0].VincoloAppoggio.kTraslazione = 0;
  EXPECT_EQ(Cella(g, 6, 1), QString("Rigido"));
  // Deleting asks for confirmation, so the answer has to be waiting before the handler runs.
  ui.QueueAnswer(IDYES);
  f.bteliminaClick();
  EXPECT_TRUE(FilePuntoni.empty());
  EXPECT_EQ(Valore(f, 3), "= --");
  // With no row left there is nothing to edit or to insert before, so both buttons are disabled.
  EXPECT_FALSE(f.Button("btmodifica")->isEnabled());
  EXPECT_FALSE(f.Button("btinserisci")->isEnabled());
  // An operation that still named the deleted row would have an index into an empty vector; none
  // may remain.
  EXPECT_TRUE(QuoteInFase().empty());
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

TEST_F(ElencoPuntoni, AddingProposesHalfAMetreLowerNeverBelowTheExposedWall) {
  // From -5.5 the proposal is -6.0. From -6.8 half a metre lower would be -7.3, so it stops at
  // -7.0.
  for (double ultima : {-5.5, -6.8}) {
    FilePuntoni[0].Ordinata = ultima;
    TfrmElencoPuntoni& f = Apri();
    double proposta = 0, ya = 0;
    // Runs inside btaggiungiClick, while the dialog exists, and copies the proposed values out.
    // Returning mrCancel keeps the proposal from being added, so the row count stays at 1.
    ui.QueueDialog([&](QDialog& d) {
      auto& form = static_cast<TZUForm&>(d);
      proposta = form.Edit("ZUEdit1")->text().toDouble();
      ya = form.Edit("ZUEdit4")->text().toDouble();
      return int(mrCancel);
    });
    f.btaggiungiClick();
    EXPECT_EQ(proposta, std::max(ultima - 0.5, -7.0)) << ultima;
    EXPECT_EQ(ya, -7.5) << ultima;
    EXPECT_EQ(FilePuntoni.size(), 1u);
    f.Discard();
    DeliverDeletes();
  }
}

TEST_F(ElencoPuntoni, AnInsertedRowShiftsThePhasesAndARowBelowTheLastIsRefusedAloud) {
  TfrmElencoPuntoni& f = Apri();
  const std::vector<double> inFase = QuoteInFase();
  const auto prima = Progetto();
  // A level of -6 lies below the last row at -5.5, so it doesn't fit before the selected row and
  // is refused even though the dialog was accepted.
  Gioca([](TZUForm& d) {
    kit::Type(d.Edit("ZUEdit1"), "-6");
    kit::Type(d.Edit("ZUEdit4"), "-7.5");
    return kit::PressAccept(d);
  });
  f.btinserisciClick();
  EXPECT_EQ(Progetto(), prima);
  EXPECT_EQ(Messaggi().back(), "Fila non inserita: è più profonda dell'ultima fila; usare Aggiungi.");
  EXPECT_TRUE(main.kinds.empty());
  Accetta();
  f.btinserisciClick();
  ASSERT_EQ(FilePuntoni.size(), 2u);
  EXPECT_EQ(Lavoro.nPuntoni, 2);
  // The new row has taken index 0 and the old one has moved to 1. The operations that named index
  // 0 must now name 1 to give the same levels as before.
  EXPECT_EQ(FilePuntoni[1].Ordinata, -5.5);
  EXPECT_EQ(FilePuntoni[0].VincoloAppoggio.traslazione, 1);
  EXPECT_EQ(QuoteInFase(), inFase);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

TEST_F(ElencoPuntoni, EditsAnnounceOnlyChanges) {
  TfrmElencoPuntoni& f = Apri();
  // Confirmed as it is, twice: the second pass starts from whatever the first left.
  Accetta();
  f.btmodificaClick();
  // The first confirmation may announce a change, so its notices are dropped and the snapshot is
  // taken after it. From here on, confirming again or cancelling must leave everything as it is.
  main.kinds.clear();
  const auto prima = Progetto();
  Accetta();
  f.btmodificaClick();
  Annulla();
  f.btmodificaClick();
  EXPECT_EQ(Progetto(), prima);
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(ElencoPuntoni, EnglishCaptions) {
  English(true);
  TfrmElencoPuntoni& f = Apri();
  EXPECT_EQ(f.windowTitle(), "Props");
  EXPECT_EQ(f.Griglia()->Column(9).header, "n° props");
  EXPECT_EQ(f.findChild<QLabel*>("Didascalia5")->text(), "Project stress");
  kit::Screenshot(f, "U_frmelencopuntoni_en");
}

}  // namespace test_U_frmelencopuntoni
