// The generic wall's stretches: the proposed height and colour of a new
// stretch, the depth check of the stretch dialog, editing on a copy, and
// deleting with the selection that follows.

#include <QDialog>
#include <QLabel>

#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "dialogs/input/U_frmgenericatratti.h"
#include "dialogs/input/U_frmtrattog.h"
#include "model/Dati.h"
#include "model/Puntoni.h"
#include "model/Tipologia.h"
#include "tests/dialogs/input/FinestreInput.h"

namespace test_U_frmgenericatratti {

// Fixture for a generic wall 3.5 m high. That height is the limit against which the tests add up
// their stretches.
class Stretches : public finestre::DialogTest {
 protected:
  void SetUp() override {
    finestre::DialogTest::SetUp();
    Tipologia.tipo = PARATIA_GENERICA;
    Dimensioni.altezzaFuoriTerra = 3.5;
  }
  // Stretches of these heights, the i-th with area 100 + i.
  static void Tratti(std::initializer_list<double> heights) {
    TrattiParatia.Clear();
    for (double h : heights) {
      cTrattoParatia t;
      t.AltezzaTratto = h;
      // Count is read before Add, so it is the index of the new stretch. The area then tells which
      // stretch is which after an edit or a deletion.
      t.Area = 100 + TrattiParatia.Count();
      TrattiParatia.Add(t);
    }
  }
  TfrmGenericaTratti* Open() {
    form = new TfrmGenericaTratti(&main);
    kit::Show(*form);
    return form;
  }
  QString Lettura(const char* name) const { return form->Control<QLabel>(name)->text(); }
  TfrmGenericaTratti* form = nullptr;
};

// Stretches of 1 and 2 m leave 0.5 m of the 3.5 m, less than the usual metre, so 0.5 is proposed.
// Once that is accepted nothing remains, and a second request opens no dialog.
TEST_F(Stretches, AddingProposesTheRemainingDepthUpToOneMetre) {
  Tratti({1, 2});
  Open();
  double proposed = 0;
  // Queued before Aggiungi, which runs the dialog and returns only when it has ended; the proposed
  // height is therefore copied out to a local.
  ui.QueueDialog([&](QDialog& d) {
    auto& dialog = static_cast<TfrmTrattoG&>(d);
    EXPECT_EQ(dialog.windowTitle(), "Tratto nr. 3");
    proposed = dialog.Edit("EdAltezza")->text().toDouble();
    return kit::PressAccept(dialog);
  });
  form->Aggiungi();
  EXPECT_DOUBLE_EQ(proposed, 0.5);
  ASSERT_EQ(TrattiParatia.Count(), 3);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
  // Selezionato counts from 0, so 2 is the third stretch, the one just added.
  EXPECT_EQ(form->Selezionato(), 2);
  EXPECT_EQ(Lettura("LbHtot"), "Htot = 3.50 m");
  form->Aggiungi();  // the depth is full
  EXPECT_EQ(ui.DialogsRun(), 1);
  EXPECT_EQ(TrattiParatia.Count(), 3);
}

TEST_F(Stretches, EachNewStretchHasAColourOfItsOwn) {
  // Each colour is the one before plus 20, 12 and 15 in red, green and blue: 148 + 20 = 168, 76 +
  // 12 = 88, 15 + 15 = 30.
  const std::pair<int, TColor> cases[] = {
      {0, RGB(148, 76, 15)}, {1, RGB(168, 88, 30)}, {2, RGB(188, 100, 45)}, {3, RGB(208, 112, 60)}};
  for (const auto& [n, colore] : cases) EXPECT_EQ(NuovoTratto(n).Colore, colore) << n;
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  Tratti({});
  EXPECT_EQ(NuovoTratto(0).AltezzaTratto, 1.0) << "a check proposes 1 m";
}

TEST_F(Stretches, TooDeepAStretchKeepsTheDialogAndCancelRestoresIt) {
  Tratti({1, 2});
  Open();
  // Grid data rows count from 1, so row 2 is TrattiParatia[1], the stretch of 2 m.
  form->Grid("GrTratti")->SetCurrentDataRow(2);
  ui.QueueDialog([&](QDialog& d) {
    auto& dialog = static_cast<TfrmTrattoG&>(d);
    kit::Type(dialog.Edit("EdAltezza"), "2.6");
    // 1 + 2.6 = 3.6 m is over 3.5 m. A result of 0 means the dialog is still open, so the same one
    // can be corrected to 2.5 and accepted.
    EXPECT_EQ(kit::PressAccept(dialog), 0);
    EXPECT_EQ(ui.Messages().back().text,
              "Altezza totale tratti maggiore dell'altezza paratia!\nModificare il dato inserito.");
    kit::Type(dialog.Edit("EdAltezza"), "2.5");
    EXPECT_EQ(kit::PressAccept(dialog), mrOk) << "3.5 m is the depth itself";
    return mrOk;
  });
  form->Modifica();
  EXPECT_EQ(TrattiParatia[1].AltezzaTratto, 2.5);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});

  // The area typed here goes to the dialog's copy; cancelling drops it and the stretch keeps its
  // 101.
  ui.QueueDialog([&](QDialog& d) {
    kit::Type(static_cast<TfrmTrattoG&>(d).Edit("EdArea"), "999");
    return kit::PressCancel(d);
  });
  form->Modifica();
  EXPECT_EQ(TrattiParatia[1].Area, 101);
  ui.QueueDialog([&](QDialog& d) { return kit::PressAccept(d); });
  form->Modifica();
  EXPECT_EQ(main.kinds.size(), 1u) << "unchanged: the results stay";
}

TEST_F(Stretches, TheColourSwatchAsksTheColourDialog) {
  Tratti({1});
  Open();
  // The colour answer has to wait in its queue before Modifica runs, because the swatch asks for
  // it while the stretch dialog is open.
  ui.QueueColor(RGB(1, 2, 3));
  ui.QueueDialog([&](QDialog& d) {
    kit::Click(kit::FindWidget(&d, "PnColore"));
    return kit::PressAccept(d);
  });
  form->Modifica();
  ASSERT_EQ(ui.ColorRequests().size(), 1u);
  EXPECT_EQ(ui.ColorRequests()[0], cTrattoParatia().Colore) << "seeded with the stretch's colour";
  EXPECT_EQ(TrattiParatia[0].Colore, RGB(1, 2, 3));
}

// The only stretch cannot be deleted. Otherwise the selection moves to the stretch before the
// deleted one, or stays on the first when there is none before it.
TEST_F(Stretches, DeletingKeepsOneAndSelectsTheStretchBefore) {
  Tratti({1});
  Open();
  form->Elimina();
  EXPECT_EQ(TrattiParatia.Count(), 1);
  EXPECT_TRUE(main.kinds.empty());
  form->Discard();

  Tratti({0.5, 1, 1.5});
  Open();
  // Deleting the third leaves 0.5 + 1 = 1.50 m and selects index 1.
  form->Grid("GrTratti")->SetCurrentDataRow(3);
  form->Elimina();
  ASSERT_EQ(TrattiParatia.Count(), 2);
  EXPECT_EQ(form->Selezionato(), 1);
  EXPECT_EQ(Lettura("LbHtot"), "Htot = 1.50 m");
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});

  // Deleting the first shifts the others down, so index 0 now holds the stretch created with area
  // 101.
  form->Grid("GrTratti")->SetCurrentDataRow(1);
  form->Elimina();
  ASSERT_EQ(TrattiParatia.Count(), 1);
  EXPECT_EQ(TrattiParatia[0].Area, 101) << "the second is now the first";
  EXPECT_EQ(form->Selezionato(), 0) << "the new first one";
  EXPECT_EQ(Lettura("LbMu"), "Mu = 10000.00 kgm");
}

}  // namespace test_U_frmgenericatratti
