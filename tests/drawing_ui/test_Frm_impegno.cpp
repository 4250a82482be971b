// The diagram choice window of the reinforcement view: which diagrams each
// wall type and check kind can supply, the choice stored and announced, the
// stress-diagram switch that only repaints.

#include "drawing/ui/Frm_impegno.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

#include "controls/Radiog.h"
#include "controls/Zucheck.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/OpzioniSLE.h"
#include "model/RisultatiPassi.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_frm_impegno {

class FinestraImpegno : public kit::WindowTest {
 protected:
  // The window goes first, with its pending deletion carried out, and only then is the project
  // restored, so no open window is left looking at data that is being replaced.
  void TearDown() override {
    if (frmImpegno) frmImpegno->close();
    DeliverDeletes();
    RipristinaParatiaProva();
    kit::WindowTest::TearDown();
  }
  // The project is built before the window because the constructor works out from it which
  // diagrams can be chosen. The callback counts the repaints the window asks for.
  TfrmImpegno* Apri(TipoProva tipo, int passo, bool vistaParatia = true) {
    CostruisciParatiaProva({.tipo = tipo});
    auto* f = new TfrmImpegno(&main, passo, [this] { ++ridisegni; }, vistaParatia);
    kit::Show(*f);
    return f;
  }
  // The enabled items, as a string of 0 and 1.
  static std::string Abilitate(TfrmImpegno& f) {
    // Character i stands for item i: "1100111010" means items 0, 1, 4, 5, 6 and 8 are enabled. The
    // buttons are found by their object names, item0 to item9.
    std::string s;
    for (int i = 0; i < 10; ++i)
      s += f.RadioG1->findChild<QAbstractButton*>(QStringLiteral("item%1").arg(i))->isEnabled() ? '1' : '0';
    return s;
  }
  int ridisegni = 0;
};

TEST_F(FinestraImpegno, ChoicesByWallTypeAndCheckKind) {
  struct Caso {
    const char* nome;
    TipoProva tipo;
    int metodo, normativa;
    bool fessure;
    const char* abilitate;
  };
  const Caso casi[] = {
      {"T, allowable stresses, old edition", TipoProva::SezioneT, 1, NORMATIVA_DM88_SL, false, "1100111010"},
      {"diaphragm, allowable stresses, NTC", TipoProva::Setto, 1, NORMATIVA_NTC2018, true, "1100111101"},
      {"piles, limit states", TipoProva::Pali, 2, NORMATIVA_NTC2018, false, "1111000000"},
      {"micropiles with crack results", TipoProva::Micropali, 1, NORMATIVA_NTC2018, true, "1100000001"},
      {"steel", TipoProva::Acciaio, 2, NORMATIVA_DM88_TA, true, "1100000000"},
  };
  for (const Caso& c : casi) {
    CostruisciParatiaProva({.tipo = c.tipo});
    // Method, code edition and crack results are set after building the project, since building
    // sets up the data they override, and before the window, which reads them when constructed.
    MetodoVerifica.metodo = c.metodo;
    Lavoro.normativa = c.normativa;
    if (!c.fessure) RisFessurazione.clear();
    // One step with one default result is enough: the choice depends on crack results being there,
    // not on their values. Steel shows that having them does not by itself enable item 9.
    if (c.fessure && RisFessurazione.empty()) RisFessurazione.assign(1, std::vector<RISULTATO_FESSURE>(1));
    TfrmImpegno f(&main, 0, nullptr);
    EXPECT_EQ(Abilitate(f), c.abilitate) << c.nome;
  }
}

TEST_F(FinestraImpegno, StepsNotCheckedByStressesShowTheTotal) {
  TfrmImpegno* f = Apri(TipoProva::Pali, 0);  // step type SLU STR: ultimate
  kit::ChooseItem(f->RadioG1, 3);
  EXPECT_EQ(VistaArmature.DiagrammaImpegno, 3);
  // Moving to step 1 drops the choice from 3 to 1, in the stored value and in the radio group
  // alike, though items 2 and 3 can still be clicked.
  f->SetStep(1);
  EXPECT_EQ(VistaArmature.DiagrammaImpegno, 1);
  EXPECT_EQ(f->RadioG1->ItemIndex(), 1);
  EXPECT_EQ(Abilitate(*f).substr(2, 2), "11") << "both stay enabled";
  MetodoVerifica.metodo = 1;
  // Changing the method does not reach the open window by itself; this call makes it work out the
  // choices again, so that item 5 can be picked next.
  f->SetStep(-1);
  kit::ChooseItem(f->RadioG1, 5);
  // The same step is set a second time, now with 5 chosen, to see that the reset to the total does
  // not happen here.
  f->SetStep(-1);
  EXPECT_EQ(VistaArmature.DiagrammaImpegno, 5) << "the envelope of an allowable-stress project keeps it";
}

TEST_F(FinestraImpegno, ChoiceIsStoredAndSwitchesTheDiagram) {
  TfrmImpegno* f = Apri(TipoProva::Pali, 0);
  // Messages sent while the window opened are discarded, so the comparison below sees only the one
  // the choice sends.
  main.kinds.clear();
  kit::ChooseItem(f->RadioG1, 0);
  EXPECT_EQ(VistaArmature.DiagrammaImpegno, 0);
  EXPECT_EQ(VistaArmature.MostraImpegno, 0);
  EXPECT_EQ(main.kinds, std::vector<int>{MSG_GRAPH | MSG_DATACNG});
  kit::ChooseItem(f->RadioG1, 2);
  // The stored index and the on/off flag go together: choosing item 0 turns the flag off, and
  // choosing item 2 turns it on again.
  EXPECT_EQ(VistaArmature.MostraImpegno, 1);
}

// The project saves the switch, as the diagram chosen: a change marks it;
// the window repaints once, itself.
TEST_F(FinestraImpegno, StressDiagramSwitchRepaintsAndMarksTheProject) {
  TfrmImpegno* f = Apri(TipoProva::Setto, 0);
  main.kinds.clear();
  ridisegni = 0;
  // The starting state comes from the project, so the test expects the opposite of whatever it
  // finds: 0 becomes 1 and 1 becomes 0.
  const int prima = VistaArmature.DiagrammiSollecitazioni;
  kit::Click(f->ZUCheck1);
  EXPECT_EQ(VistaArmature.DiagrammiSollecitazioni, 1 - prima);
  EXPECT_EQ(ridisegni, 1);
  // Equality with the single flag also rules out MSG_GRAPH, which would ask for a repaint on top
  // of the one the callback has counted.
  EXPECT_EQ(main.kinds, std::vector<int>{MSG_DATACNG});
  kit::Screenshot(*f, "impegno");
}

TEST_F(FinestraImpegno, StemViewHidesTheStressDiagramSwitch) {
  TfrmImpegno* f = Apri(TipoProva::PaliConMuro, 0, false);
  EXPECT_FALSE(f->ZUCheck1->isVisible());
}

TEST_F(FinestraImpegno, PileWallsNameOneSteelAndEnglishCaptions) {
  TfrmImpegno* pali = Apri(TipoProva::Pali, 0);
  EXPECT_EQ(pali->RadioG1->Items()[6], "Sigma ferri");
  // Closed before the next Apri, which replaces the project this window was built on.
  pali->close();
  English(true);
  TfrmImpegno* setto = Apri(TipoProva::Setto, 0);
  EXPECT_EQ(setto->windowTitle(), "Diagram selection");
  EXPECT_EQ(setto->RadioG1->Items()[6], "Stress superior steel");
  EXPECT_EQ(setto->RadioG1->Items()[9], "Fessurazione");
  kit::Screenshot(*setto, "impegno_inglese");
}

}  // namespace test_frm_impegno
