// The water table dialog with its command, the water loads window with the
// loads of the layers' own water, and the seismic site details.

#include <QDialog>
#include <QLabel>
#include <limits>

#include "controls/Radiog.h"
#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "dialogs/input/U_frmcarichifalda.h"
#include "dialogs/input/U_frmfalda.h"
#include "dialogs/input/U_frmlocalitasisma.h"
#include "foundation/Zu_unita.h"
#include "model/Carico.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/Superficie.h"
#include "model/U_quaketab.h"
#include "model/U_stratigrafia.h"
#include "tests/dialogs/input/FinestreInput.h"
#include "tests/dialogs/input/ProvaTerreno.h"

namespace test_frmfalda {

class DialogoFalda : public finestre::DialogTest {
 protected:
  // Phases that lower the water table, with the water table on.
  static void FasiConFalda() {
    // One excavation and one water operation. The operation count is kept apart from the vector,
    // so the two have to be set together.
    Lavoro.falda = 1;
    OperazioniFase = {prova_terreno::Scavo(0, 3), prova_terreno::Op(1, FASE_FALDA, AZIONE_INSERIMENTO)};
    Lavoro.nOperazioniFase = 2;
  }
  // The dialog with the water table switched off by its box.
  int SpegniFalda() {
    // Queued before the command, which returns after the dialog has closed. The click toggles the
    // box, so the water has to be on beforehand.
    ui.QueueDialog([](QDialog& d) {
      kit::Show(d);
      kit::Click(static_cast<TZUForm&>(d).Check("ZUCheck2"));
      return kit::PressAccept(d);
    });
    return ComandoFalda(&main);
  }
};

TEST_F(DialogoFalda, SwitchingOffUsedWaterAsksFirst) {
  FasiConFalda();
  // The answer is for the question that follows the dialog's acceptance. With IDNO the command
  // still gives mrOk, but the water and both operations stay.
  ui.QueueAnswer(IDNO);
  EXPECT_EQ(SpegniFalda(), mrOk);
  EXPECT_EQ(Lavoro.falda, 1);
  EXPECT_EQ(OperazioniFase.size(), 2u);
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text,
            "La falda è utilizzata nelle fasi di scavo. Verranno cancellate le relative fasi.\nVuoi continuare ?");
  EXPECT_EQ(ui.Messages()[0].caption, "Eliminazione falda");
  EXPECT_TRUE(main.kinds.empty()) << "nothing changed in the end";

  // Goes on from the state the refusal left, water on and two operations, so nothing is set up
  // again. This time the water operation is deleted and its count follows, 2 to 1.
  ui.QueueAnswer(IDYES);
  EXPECT_EQ(SpegniFalda(), mrOk);
  EXPECT_EQ(Lavoro.falda, 0);
  EXPECT_EQ(OperazioniFase.size(), 1u);
  EXPECT_EQ(Lavoro.nOperazioniFase, 1);
  EXPECT_EQ(main.kinds, (std::vector<int>{kDataChangeAll}));
}

TEST_F(DialogoFalda, EnablingFollowsTheSwitchAndTheProblem) {
  Lavoro.falda = 1;
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  ui.QueueDialog([](QDialog& d) {
    kit::Show(d);
    auto& f = static_cast<TZUForm&>(d);
    EXPECT_TRUE(f.Edit("ZUEdit1")->isEnabled());
    EXPECT_FALSE(f.Radio("RadioG1")->isEnabled()) << "a design has no regime";
    EXPECT_FALSE(f.Check("ZUCheck3")->isEnabled()) << "without hydraulic checks";
    // Switches the hydraulic checks on, which frees the box depending on them; turning the water
    // off then disables them all.
    kit::Click(f.Check("ZUCheck1"));
    EXPECT_TRUE(f.Check("ZUCheck3")->isEnabled());
    kit::Click(f.Check("ZUCheck2"));
    for (const char* nome : {"ZUEdit1", "ZUEdit2", "RadioG1", "ZUCheck1", "ZUCheck3"})
      EXPECT_FALSE(f.Control(nome)->isEnabled()) << nome;
    kit::Key(Qt::Key_Escape, &d);
    EXPECT_TRUE(d.isVisible()) << "Esc does not close it";
    return kit::PressCancel(d);
  });
  EXPECT_EQ(ComandoFalda(&main), mrCancel);
  // Both boxes were clicked in the dialog, and cancelling brings both settings back.
  EXPECT_EQ(Lavoro.falda, 1);
  EXPECT_EQ(OpzioniIdrauliche.verificheIdrauliche, 0);
}

// A layer 2 m thick under one 3 m thick, in water uphill with no pressure
// at its top.
TEST_F(DialogoFalda, WaterLoadOfALayerInDisplayUnits) {
  UnitChoice.Forza1 = 2;  // kN
  Superfici[1].Spessore = 2;
  Superfici[1].FaldaMonte = 1;
  // The layers are rebuilt before the loads, so that the loads find the new thickness in the
  // layers' levels.
  RebuildSuperfici(-1, 1, 0);
  BuildCarichiFalda(-1, 0);
  ASSERT_EQ(CarichiFalda.Count(), 1);
  auto* f = new TfrmCarichiFalda(&main);
  kit::Show(*f);
  ZUGrid* g = f->Grid("ZUGrid1");
  ASSERT_EQ(g->DataRowCount(), 1);
  // Top at -3 and bottom at -3 - 2 = -5. The pressure goes from 0 to 2 m x 1000 kg/mc = 2000
  // kg/mq.
  const double attesi[] = {-3.0, -5.0, 0.0, 2000.0};
  QVariant v;
  // Rows and columns count from 1. The first column holds the kind of load as text, the other four
  // numbers.
  g->OnCellLoaded(nullptr, 1, 1, v);
  EXPECT_EQ(v.toString(), "Distribuito");
  for (int col = 2; col <= 5; ++col) {
    g->OnCellLoaded(nullptr, col, 1, v);
    EXPECT_DOUBLE_EQ(v.toDouble(), attesi[col - 2]) << col;
  }
  EXPECT_EQ(g->Column(5).unit, QAREA);
  // The cell keeps kg/mq and the column's factor converts for display: 2000 x 9.80665 / 1000 =
  // 19.61.
  EXPECT_NEAR(2000 / g->Column(5).Factor(), 19.61, 0.01) << "shown in kN/mq";
  kit::Screenshot(*f, "U_frmcarichifalda_kN");
}

TEST_F(DialogoFalda, PhaseShownInThePanel) {
  auto* f = new TfrmCarichiFalda(&main);
  kit::Show(*f);
  auto* panel = f->Control<QLabel>("Panel1");
  // A marker text: phase -1 must leave it as it is, while phase 0 replaces it.
  panel->setText("prima");
  f->SetFase(-1);
  EXPECT_EQ(panel->text(), "prima");
  OperazioniFase = {prova_terreno::Scavo(0, 3)};
  BuildCarichiFalda(0, 3.0);
  f->SetFase(0);
  EXPECT_EQ(panel->text(), "Fase T=0");
  // The one operation is an excavation, so the grid is empty although the phase exists.
  EXPECT_EQ(f->Grid("ZUGrid1")->DataRowCount(), 0) << "no layered-water phase up to it";
}

TEST_F(DialogoFalda, SeismicSiteShownReadOnly) {
  struct Caso {
    const char* nome;
    std::function<void(cQuakeTaba&)> sito;
    std::vector<const char*> valori;
  };
  // An unknown kind of work or class of use shows as blank, while a life or a coordinate out of
  // range shows as "--". The ends of the ranges are valid: a life of 1, the largest 32-bit
  // integer, -90 and 180.
  const Caso casi[] = {
      {"new project", [](cQuakeTaba&) {},
       {"Opera ordinaria", "II - Normali affollamenti e industrie non pericolose", "50 anni", "50 anni", "", "", "",
        "0.000000", "0.000000"}},
      {"out of range",
       [](cQuakeTaba& s) {
         s.TipoOpera = 3;
         s.ClasseUso = -1;
         s.Comune = "Bologna";
         s.Latitudine = 44.494887;
       },
       {"", "", "50 anni", "50 anni", "Bologna", "", "", "44.494887", "0.000000"}},
      // A life or a position no site has shows as the documents print it.
      {"lives and position past their ranges",
       [](cQuakeTaba& s) {
         s.VitaNominale = 0;
         s.VitaRiferimento = -50;
         s.Latitudine = 90.5;
         // NaN is neither below nor above any limit, so a test for values outside the range would
         // let it through; it has to be caught as well.
         s.Longitudine = std::numeric_limits<double>::quiet_NaN();
       },
       {"Opera ordinaria", "II - Normali affollamenti e industrie non pericolose", "--", "--", "", "", "", "--",
        "--"}},
      {"lives and position at their ranges' ends",
       [](cQuakeTaba& s) {
         s.VitaNominale = 1;
         s.VitaRiferimento = 2147483647;
         s.Latitudine = -90;
         s.Longitudine = 180;
       },
       {"Opera ordinaria", "II - Normali affollamenti e industrie non pericolose", "1 anni", "2147483647 anni", "",
        "", "", "-90.000000", "180.000000"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    cQuakeTaba sito;
    c.sito(sito);
    TfrmLocalitaSisma f(&main, sito);
    // Maps each expected value to the number in its label's name. There is no 5, so the fifth
    // value belongs to Valore6.
    const int righe[] = {1, 2, 3, 4, 6, 7, 8, 9, 10};
    for (std::size_t i = 0; i < c.valori.size(); ++i)
      EXPECT_EQ(f.Control<QLabel>("Valore" + std::to_string(righe[i]))->text(), c.valori[i]) << i;
  }
}

// A second opening gives back the window already there. Closing it empties the global pointer, so
// a later opening does not find a dead one.
TEST_F(DialogoFalda, SeismicSiteWindowIsOne) {
  ApriLocalitaSisma(&main);
  TfrmLocalitaSisma* prima = frmLocalitaSisma;
  ApriLocalitaSisma(&main);
  EXPECT_EQ(frmLocalitaSisma.Get(), prima);
  prima->close();
  EXPECT_EQ(frmLocalitaSisma.Get(), nullptr);
}

}  // namespace test_frmfalda
