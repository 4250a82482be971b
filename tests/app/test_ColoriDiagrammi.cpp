// The diagram colours dialog: swatches by problem kind, a colour kept
// whatever the closing button, the switches and the English texts.

#include "app/ColoriDiagrammi.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QMouseEvent>

#include "controls/Panelcolor.h"
#include "controls/Zucheck.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Inviluppi.h"
#include "tests/common/WindowKit.h"

namespace test_ColoriDiagrammi {

// The dialog writes straight into global records, so the fixture copies the three it can touch and
// gives them back after each test. The copies also serve as the reference for values that SetUp
// leaves as it found them.
class ColoriDiagrammi : public kit::WindowTest {
 protected:
  void SetUp() override {
    kit::WindowTest::SetUp();
    vista_ = VistaRisultati;
    disegno_ = OpzioniDisegno;
    lavoro_ = Lavoro;
    // The known colours go in only after the copies are taken; in the other order TearDown would
    // put these test colours back instead of the user's.
    VistaRisultati.ColoriDiagrammi = {0x82AAFF, 0xFCBE0A, 0xBCFFBC, 0x78B4FF, 0xFFF8E8};
    VistaRisultati.ColoriLineeDiagrammi = {0, 0, 0, 0, 0x0000FF};
  }
  void TearDown() override {
    VistaRisultati = vista_;
    OpzioniDisegno = disegno_;
    Lavoro = lavoro_;
    kit::WindowTest::TearDown();
  }
  // A press of `button` on swatch ShapeN.
  static void Premi(TfrmColorDia& f, int n, Qt::MouseButton button = Qt::LeftButton) {
    // Swatch names count from 1 and the arrays from 0, backgrounds first and lines after: Shape2
    // is campioni[1] and ColoriDiagrammi[1], Shape6 is ColoriLineeDiagrammi[0], Shape10 is
    // campioni[9] and ColoriLineeDiagrammi[4].
    auto* s = kit::Find<TPanelColor>(&f, QStringLiteral("Shape%1").arg(n));
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), s->mapToGlobal(QPointF(5, 5)), button, button,
                  Qt::NoModifier);
    if (s->isEnabled()) QApplication::sendEvent(s, &e);
  }

  VISTA_RISULTATI vista_;
  OPZIONI_DISEGNO disegno_;
  REC_LAVORO lavoro_;
};

TEST_F(ColoriDiagrammi, DisplacementSwatchesAnswerInACheckProblemOnly) {
  // The order of the rounds matters, because the record is not reset between them: once the check
  // round has written 0x010203, the other round could no longer find 0x0000FF.
  for (const std::int32_t problema : {0, int(PROBLEMA_VERIFICA)}) {
    Lavoro.tipoProblema = problema;
    auto* f = new TfrmColorDia(&main);
    kit::Show(*f);
    EXPECT_EQ(f->campioni[4]->isEnabled(), problema == PROBLEMA_VERIFICA);
    EXPECT_EQ(f->campioni[9]->isEnabled(), problema == PROBLEMA_VERIFICA);
    EXPECT_TRUE(kit::Find<QLabel>(f, "Label5")->isEnabled()) << "its label stays";
    ui.QueueColor(TColor(0x010203));
    Premi(*f, 10, Qt::RightButton);
    const std::uint32_t atteso = problema == PROBLEMA_VERIFICA ? 0x010203 : 0x0000FF;
    EXPECT_EQ(VistaRisultati.ColoriLineeDiagrammi[4], atteso) << problema;
    if (problema == PROBLEMA_VERIFICA) kit::Screenshot(*f, "colori_diagrammi");
    f->close();
    kit::WindowTest::DeliverDeletes();
  }
}

TEST_F(ColoriDiagrammi, ASwatchStartsOnItsColourAndAChangeOutlivesCancel) {
  auto* f = new TfrmColorDia(&main);
  kit::Show(*f);
  EXPECT_EQ(f->windowTitle(), "Opzioni diagrammi");
  EXPECT_EQ(f->campioni[1]->Color(), 0xFCBE0A);
  // An empty optional plays the user who closes the colour dialog without choosing.
  ui.QueueColor(std::nullopt);
  Premi(*f, 2);
  EXPECT_EQ(VistaRisultati.ColoriDiagrammi[1], 0xFCBE0Au) << "a cancelled dialog changes nothing";
  ui.QueueColor(TColor(0x112233));
  Premi(*f, 2);
  ui.QueueColor(TColor(0x445566));
  Premi(*f, 6);
  // Each request holds the colour the dialog opened on. Shape2 asks twice with 0xFCBE0A, since the
  // cancelled try left it alone, and Shape6 opens on the 0 set in SetUp.
  EXPECT_EQ(ui.ColorRequests(), (std::vector<TColor>{0xFCBE0A, 0xFCBE0A, 0}));
  EXPECT_EQ(f->campioni[1]->Color(), 0x112233);
  kit::Click(f->Check("ZUCheck1"));
  kit::Click(f->Check("ZUCheck2"));
  EXPECT_EQ(kit::PressCancel(*f), mrCancel);
  EXPECT_EQ(VistaRisultati.ColoriDiagrammi[1], 0x112233u);
  EXPECT_EQ(VistaRisultati.ColoriLineeDiagrammi[0], 0x445566u);
  // SetUp gives the switches no fixed value, so the expected state is the opposite of the saved
  // copy.
  EXPECT_EQ(OpzioniDisegno.quotaDiagrammi, disegno_.quotaDiagrammi ? 0 : 1);
  EXPECT_EQ(VistaRisultati.LineeDiagrammi, vista_.LineeDiagrammi ? 0 : 1);
  EXPECT_TRUE(main.kinds.empty()) << "no change message";
}

TEST_F(ColoriDiagrammi, EnglishTexts) {
  // The language is set before the dialog is built, and the texts are read without ever showing
  // it, so they must be in place once the constructor ends.
  English(true);
  auto* f = new TfrmColorDia(&main);
  EXPECT_EQ(f->windowTitle(), "Diagram options");
  EXPECT_EQ(kit::Find<QGroupBox>(f, "GroupBox1")->title(), "Diagram background");
  EXPECT_EQ(kit::Find<QGroupBox>(f, "GroupBox2")->title(), "Diagrams");
  EXPECT_EQ(kit::Find<QLabel>(f, "Label8")->text(), "Axial force");
  EXPECT_EQ(f->Check("ZUCheck1")->text(), "Dimension diagram");
  EXPECT_EQ(f->Button("btAnnulla")->text(), "Cancel");
  delete f;
}

}  // namespace test_ColoriDiagrammi
