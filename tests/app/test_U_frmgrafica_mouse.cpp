// The graphics window's mouse, wheel and keys by scripted events on its
// drawing area: zoom and move commands, the dynamic zoom, pans, the zoom
// window, the read-outs, and the caption and soil-label drags.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QWheelEvent>

#include "drawing/Didascalie.h"
#include "drawing/DisegnoTerreno.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Superficie.h"
#include "tests/app/GraficaDiProva.h"

namespace test_U_frmgrafica_mouse {

using namespace grafica_prova;

// Scripts pointer, wheel and keys against the drawing area and reads the outcome from the window's
// view state. ApriModello gives a known start, 4430 by 2330 logical units, from which the zoom
// tests compute their expected numbers; Pixel and Logico convert between the area and the model
// under the view as it is at the moment of the call.
class Mouse : public GraficaTest {
 protected:
  // Extents without results: 4250 + 180 by 2150 + 180; the soil labels,
  // which would widen the fit, hidden.
  TfrmGrafica& ApriModello() {
    TfrmGrafica& g = Apri({.risultati = false});
    OpzioniDisegno.caratteristicheStrati = 0;
    // Opening has already fitted the view with the labels shown, so the fit is repeated once they
    // are hidden.
    g.ImpostaEstensioni();
    return g;
  }
  TSize Estensioni() const { return {w->vista.estensioneX, w->vista.estensioneY}; }
  void Rotella(int delta) {
    const QPointF p(400, 300);
    // The delta goes into the vertical angle, where 120 is one notch; the pixel delta stays empty.
    QWheelEvent e(p, w->Superficie()->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    // sendEvent delivers before it returns, so the caller can check the state on its next line.
    QApplication::sendEvent(w->Superficie(), &e);
  }
  QPoint Pixel(TPoint logico) const { return w->Superficie()->ADispositivo(logico); }
  // Depends on the current zoom and pan: a point needed in the old view must be converted before
  // the view changes.
  TPoint Logico(QPoint pixel) const { return w->Superficie()->DaDispositivo(pixel); }
};

TEST_F(Mouse, TheRightClickOpensTheViewsMenuOverTheDrawing) {
  TfrmGrafica& g = Apri();
  struct Caso {
    // A pointer to member lets the loop switch views with the same call for both cases.
    void (TfrmGrafica::*vista)();
    bool cerchi;
  };
  for (const Caso& c : {Caso{&TfrmGrafica::btProfiloClick, false}, Caso{&TfrmGrafica::btStabClick, true}}) {
    (g.*c.vista)();
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(100, 100), g.Superficie()->mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(g.Superficie(), &e);
    ASSERT_TRUE(g.PopupMenu1->isVisible());
    // The item for the circles shows in the stability view and is hidden in the profile.
    EXPECT_EQ(g.Filtrocerchi1->isVisible(), c.cerchi);
    // Closed before the next round, so the visibility check there cannot pass on the menu of this
    // one.
    g.PopupMenu1->hide();
  }
}

// Each step divides or multiplies by 1.1 and keeps whole numbers: 4430 / 1.1 = 4027.27 is kept as
// 4027. The losses add up, so the y extent ends at 2328 instead of 2330 although x returns to
// 4430.
TEST_F(Mouse, TenKeypadZoomsInThenTenOutDoNotComeBackExactly) {
  ApriModello();
  ASSERT_EQ(Estensioni(), (TSize{4430, 2330}));
  // Sent without the keypad modifier, so it must leave the extents alone.
  Tasto(Qt::Key_Plus);
  EXPECT_EQ(Estensioni(), (TSize{4430, 2330})) << "only the keypad's + zooms";
  for (int i = 0; i < 10; ++i) Tasto(Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(Estensioni(), (TSize{1705, 894}));
  for (int i = 0; i < 10; ++i) Tasto(Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(Estensioni(), (TSize{4430, 2328}));
  EXPECT_TRUE(w->Zoomm->isChecked()) << "the keys run the menu's commands";
  // Home fits the model again, which also removes the rounding left by the twenty steps.
  Tasto(Qt::Key_Home);
  EXPECT_EQ(Estensioni(), (TSize{4430, 2330}));
}

TEST_F(Mouse, TheZoomButtonRepeatsTheLastZoomAndTheMoveButtonTheLastMove) {
  TfrmGrafica& g = ApriModello();
  g.btZoom->trigger();
  // Zooming in is the button's first action: 4430 / 1.1 gives 4027 and 2330 / 1.1 gives 2118.
  EXPECT_EQ(Estensioni(), (TSize{4027, 2118}));
  // The menu's zoom out returns to 4430 by 2330 and becomes the action that the button repeats;
  // the next line therefore reaches 4430 x 1.1 = 4873.
  g.Zoomm->trigger();
  g.btZoom->trigger();
  EXPECT_EQ(Estensioni(), (TSize{4873, 2563}));
  // Moves are a twentieth of the x extent, up and down too.
  const std::int32_t passo = g.vista.estensioneX / 20;
  // At 4873 the whole-number step is 4873 / 20 = 243. Moves leave the extents alone, so it holds
  // for all the checks below.
  g.btMuovi->trigger();
  EXPECT_EQ((TPoint{g.vista.panX, g.vista.panY}), (TPoint{-passo, 0})) << "Left at first";
  Tasto(Qt::Key_Up);
  EXPECT_EQ((TPoint{g.vista.panX, g.vista.panY}), (TPoint{-passo, passo}));
  g.btMuovi->trigger();
  EXPECT_EQ(g.vista.panY, 2 * passo) << "the arrow key's move repeated";
  Tasto(Qt::Key_Right);
  Tasto(Qt::Key_Down);
  // Right cancels the one step to the left, and Down takes back one of the two steps up.
  EXPECT_EQ((TPoint{g.vista.panX, g.vista.panY}), (TPoint{0, passo}));
}

TEST_F(Mouse, TheWheelZoomsOneStepPer120TowardsTheUserIn) {
  ApriModello();
  // A negative delta zooms in and a positive one out; 240 counts as two steps.
  Rotella(-120);
  EXPECT_EQ(Estensioni(), (TSize{4027, 2118}));
  Rotella(240);
  EXPECT_EQ(Estensioni(), (TSize{4873, 2563})) << "4027 x 1.1 -> 4430, then 4873";
  Rotella(60);
  EXPECT_EQ(Estensioni(), (TSize{4873, 2563})) << "half a step waits";
  Rotella(60);
  // The two halves make one step: 4873 x 1.1 = 5360.3, kept as 5361.
  EXPECT_EQ(w->vista.estensioneX, 5361);
  // The last wheel step went out, yet the zoom-in item is still the checked one. The keypad's keys
  // do change it.
  EXPECT_TRUE(w->Zoomp->isChecked()) << "the wheel leaves the menu alone";
}

// The distance is measured from the point of the last step, not from the press. After the step at
// 280, moving to 262 is only 18 pixels and does nothing, while 300 is 20 below 280 and zooms out.
TEST_F(Mouse, DynamicZoomStepsEveryTwentyPixelsVertically) {
  TfrmGrafica& g = ApriModello();
  g.ZoomD1->trigger();
  Premi({500, 300});
  Muovi({500, 281});
  EXPECT_EQ(Estensioni(), (TSize{4430, 2330})) << "19 pixels";
  Muovi({500, 280});
  EXPECT_EQ(Estensioni(), (TSize{4027, 2118})) << "20 pixels up: in";
  Muovi({500, 262});
  EXPECT_EQ(Estensioni(), (TSize{4027, 2118}));
  Muovi({500, 300});
  EXPECT_EQ(Estensioni(), (TSize{4430, 2330})) << "20 down: out";
  Rilascia({500, 300});
  // The release ends the drag but not the mode, so both are checked.
  EXPECT_EQ(g.vista.trascinamento, TRASCINA_NESSUNO);
  EXPECT_EQ(g.vista.modoZoomDinamico, 1) << "the mode stays for the next drag";
}

TEST_F(Mouse, TheMiddleButtonPansUntilItIsReleased) {
  TfrmGrafica& g = ApriModello();
  // The model point under the pointer at the press. A correct pan keeps it under the pointer, so
  // after the drag it must be found near (500, 250); the two pixels allow for rounding in the
  // conversions.
  const TPoint sotto = Logico({400, 300});
  Premi({400, 300}, Qt::MiddleButton);
  Muovi({450, 280}, Qt::MiddleButton);
  Muovi({500, 250}, Qt::MiddleButton);
  const QPoint dopo = Pixel(sotto);
  EXPECT_NEAR(dopo.x(), 500, 2);
  EXPECT_NEAR(dopo.y(), 250, 2);
  Rilascia({500, 250}, Qt::MiddleButton);
  EXPECT_EQ(g.vista.modoPan, 0);
  EXPECT_EQ(g.vista.trascinamento, TRASCINA_NESSUNO);
  // A left drag now does not pan.
  const std::int32_t panX = g.vista.panX;
  // The middle button's pan must not leave a mode behind that the left button would pick up.
  Premi({400, 300});
  Muovi({300, 300});
  Rilascia({300, 300});
  EXPECT_EQ(g.vista.panX, panX);
  // With the Pan button the left button pans, and panning stays on.
  g.btPan->trigger();
  EXPECT_EQ(g.Superficie()->cursor().shape(), Qt::OpenHandCursor);
  Premi({400, 300});
  Muovi({300, 300});
  Rilascia({300, 300});
  // Dragging to the left lowers panX. Unlike after the middle button, modoPan stays at 1 after the
  // release.
  EXPECT_LT(g.vista.panX, panX);
  EXPECT_EQ(g.vista.modoPan, 1);
}

TEST_F(Mouse, TheZoomWindowFitsWhatWasDraggedEitherWay) {
  // Dragged once from the upper left corner and once from the lower right; both must give the same
  // window.
  for (const bool inverso : {false, true}) {
    SCOPED_TRACE(inverso);
    TfrmGrafica& g = ApriModello();
    const QPoint a(300, 250), b(700, 520);
    // Converted now because the release changes the view, and the same pixels would then mean
    // other model points.
    const TPoint la = Logico(a), lb = Logico(b);
    g.Zoomf->trigger();
    Premi(inverso ? b : a);
    Muovi({500, 400});
    // Taken after the first move, so that the next move can be shown to leave the frame as it is.
    const int disegni = g.Superficie()->FrameDrawn();
    Muovi(inverso ? a : b);
    // With no band the empty rectangle makes the checks below fail instead of stopping the
    // program.
    const QRect banda = g.Superficie()->RubberBand().value_or(QRect());
    EXPECT_NEAR(banda.left(), a.x(), 1);
    EXPECT_NEAR(banda.bottom(), b.y(), 1);
    Schermo();
    EXPECT_EQ(g.Superficie()->FrameDrawn(), disegni) << "the band moves over the frame";
    Rilascia(inverso ? a : b);
    EXPECT_EQ(g.vista.estensioneX, lb.x - la.x);
    // Logical y grows upwards, so the upper corner's value is the larger one and the difference is
    // taken the other way round than for x.
    EXPECT_EQ(g.vista.estensioneY, la.y - lb.y);
    EXPECT_EQ(g.vista.modoZoom, 0) << "one window per command";
    EXPECT_FALSE(g.Superficie()->RubberBand());
    // The window's middle now at the area's middle.
    const QPoint m = Pixel({(la.x + lb.x) / 2, (la.y + lb.y) / 2});
    EXPECT_NEAR(m.x(), g.Superficie()->width() / 2, 1);
    EXPECT_NEAR(m.y(), g.Superficie()->height() / 2, 1);
    delete w;
    // Cleared so that nothing uses the deleted window before the next round opens another.
    w = nullptr;
  }
}

TEST_F(Mouse, AZoomWindowOfAClickOrTwoPixelsKeepsTheZoom) {
  TfrmGrafica& g = ApriModello();
  // A plain click, then a window 2 pixels wide, then one 2 pixels high: being too small in one
  // direction is enough to drop the zoom, however long the other side is.
  for (const QPoint fine : {QPoint(400, 300), QPoint(402, 360), QPoint(460, 302)}) {
    g.Zoomf->trigger();
    Premi({400, 300});
    Muovi(fine);
    Rilascia(fine);
    EXPECT_EQ(Estensioni(), (TSize{4430, 2330})) << fine.x() << "," << fine.y();
    EXPECT_EQ(g.vista.zoomAttivo, 0);
  }
}

TEST_F(Mouse, ThePointersCoordinatesInTheFirstLengthUnit) {
  TfrmGrafica& g = ApriModello();
  const QPoint p(400, 300);
  // No button is held: the read-out follows a plain hover.
  Muovi(p, Qt::NoButton);
  const TPoint l = Logico(p);
  char atteso[64];
  // Logical units are hundredths of the unit shown, so 250 reads as 2.50.
  std::snprintf(atteso, sizeof atteso, "X = %.2f;  Y = %.2f", l.x / 100.0, l.y / 100.0);
  EXPECT_EQ(g.PanelXY->text().toStdString(), atteso);
}

TEST_F(Mouse, APressInAResultViewOpensTheValueReadOutThatFollowsThePointer) {
  // Installed before the window opens, so the calls to the value window are recorded instead of
  // showing it.
  registro.Installa({Compagna::VisValue});
  TfrmGrafica& g = Apri();
  g.btSoll->trigger();
  Muovi({300, 300}, Qt::NoButton);
  // A hover before any press must not reach the read-out; the same hover after the press does.
  EXPECT_EQ(registro.Conta(Compagna::VisValue, "segui"), 0);
  Premi({300, 300});
  Rilascia({300, 300});
  ASSERT_EQ(registro.Conta(Compagna::VisValue, "apri"), 1);
  EXPECT_EQ(registro.Ultima(Compagna::VisValue, "apri")->contesto.vista, VISTA_SOLLECITAZIONI);
  Muovi({320, 310}, Qt::NoButton);
  const Chiamata* x = registro.Ultima(Compagna::VisValue, "segui");
  // Ends the test if no call was recorded, before the pointer is used.
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->contesto.punto, Logico({320, 310}));
  EXPECT_EQ(x->contesto.passo, g.Passo);
}

// The captions switch on, one caption of the profile view drawn at (200, -300).
class Didascalie : public Mouse {
 protected:
  void SetUp() override {
    Mouse::SetUp();
    // Stands in for the caption dialog: counts the call, sets the text if one is given and
    // accepts. With testo empty the text proposed by the window stays, which is how "Disegno 1"
    // can be tested.
    InstallDidascaliaDialog([this](DIDASCALIA* d, int help, int*, int) {
      ++dialoghi;
      EXPECT_EQ(help, kHelpDidascalia);
      if (!testo.empty()) d->testo = testo;
      return mrOk;
    });
  }
  void TearDown() override {
    // The installed function holds this fixture's pointer, so it is removed before the fixture is
    // destroyed.
    InstallDidascaliaDialog({});
    Mouse::TearDown();
  }
  // Adds a caption through the button, so dialoghi is already 1 and the project already marked
  // when a test goes on. The reference points into DidascalieGrafica.
  DIDASCALIA& Prima(bool risultati = false) {
    Apri({.risultati = risultati});
    OpzioniDisegno.didascalie = 1;
    w->btDidaClick();
    EXPECT_EQ(DidascalieGrafica.Count(), 1);
    DIDASCALIA& d = DidascalieGrafica[0];
    d.rettangolo.Offset(200, -300);
    w->Ridisegna();
    Schermo();  // drawn: the rectangle is the text's box
    return d;
  }
  QPoint Centro(const DIDASCALIA& d) const {
    // Top is the upper edge and y grows upwards, so half the height is subtracted. The result is
    // valid only for the view as it is now.
    return Pixel({int(d.rettangolo.Left + d.rettangolo.Width() / 2), int(d.rettangolo.Top - d.rettangolo.Height() / 2)});
  }

  int dialoghi = 0;
  std::string testo;
};

TEST_F(Didascalie, ANewCaptionIsNamedAfterItsNumberAndMarksTheProject) {
  DIDASCALIA& d = Prima();
  EXPECT_EQ(d.testo, "Disegno 1");
  EXPECT_EQ(d.vista, VISTA_PROFILO);
  EXPECT_EQ(dialoghi, 1);
  EXPECT_EQ(main.kinds, (std::vector<int>{MSG_DATACNG}));
  testo = "";
  // Replaces the fixture's function because that one takes an empty testo as "leave the text
  // alone" and could not return an empty caption.
  InstallDidascaliaDialog([](DIDASCALIA* c, int, int*, int) {
    c->testo.clear();
    return mrOk;
  });
  w->btDidaClick();
  EXPECT_EQ(DidascalieGrafica.Count(), 1) << "an empty text adds nothing";
}

TEST_F(Didascalie, ADragMovesTheCaptionOverTheFrameAndMarksTheProject) {
  DIDASCALIA& d = Prima();
  // Drops the mark that adding the caption made, so the list holds only what the drag sends.
  main.kinds.clear();
  // A copy, because d refers to the caption in the list and moves with the drag.
  const TZURect prima = d.rettangolo;
  const QPoint c = Centro(d);
  Premi(c);
  EXPECT_EQ(w->trascinaDidascalia, 1);
  const int disegni = w->Superficie()->FrameDrawn();
  Muovi(c + QPoint(30, 10));
  Muovi(c + QPoint(60, 40));
  Schermo();
  EXPECT_EQ(w->Superficie()->FrameDrawn(), disegni) << "the outline moves over the frame";
  Rilascia(c + QPoint(60, 40));
  // The difference of two converted points, so the expected shift goes through the same rounding
  // as the pointer's positions.
  const TPoint spostamento{Logico(c + QPoint(60, 40)).x - Logico(c).x, Logico(c + QPoint(60, 40)).y - Logico(c).y};
  EXPECT_EQ(d.rettangolo.Left - prima.Left, spostamento.x);
  EXPECT_EQ(d.rettangolo.Top - prima.Top, spostamento.y);
  EXPECT_EQ(w->trascinaDidascalia, 0);
  EXPECT_EQ(w->didascaliaSelezionata, -1);
  // Two moves and one release give a single mark.
  EXPECT_EQ(main.kinds, (std::vector<int>{MSG_DATACNG}));
  EXPECT_EQ(dialoghi, 1) << "no dialog for a drag";
}

TEST_F(Didascalie, ADoubleClickEditsTheCaptionAndDoesNotDragIt) {
  DIDASCALIA& d = Prima();
  main.kinds.clear();
  const TZURect prima = d.rettangolo;
  testo = "Sezione A";
  DoppioClic(Centro(d));
  // One dialog from adding the caption in Prima and one from the double click.
  EXPECT_EQ(dialoghi, 2);
  EXPECT_EQ(DidascalieGrafica[0].testo, "Sezione A");
  EXPECT_EQ(DidascalieGrafica[0].rettangolo.Left, prima.Left);
  EXPECT_EQ(w->trascinaDidascalia, 0);
  EXPECT_EQ(main.kinds, (std::vector<int>{MSG_DATACNG})) << "the edit's, not a drag's";
  // A click without a move leaves the project unmarked.
  main.kinds.clear();
  // Press and release on the same pixel: neither a drag nor an edit, so no message may go out.
  Premi(Centro(DidascalieGrafica[0]));
  Rilascia(Centro(DidascalieGrafica[0]));
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(Mouse, WithCaptionsOffAPressInTheStressViewReadsValuesEvenOverACaption) {
  registro.Installa({Compagna::VisValue});
  TfrmGrafica& g = Apri();
  g.btSoll->trigger();
  DIDASCALIA d;
  d.vista = VISTA_SOLLECITAZIONI;
  // The rectangle is far larger than the view, so the press is bound to fall on the caption; only
  // the switched-off option can let it through to the read-out.
  d.rettangolo.Init(-100000, 100000, 100000, -100000);
  DidascalieGrafica.Add(d);
  OpzioniDisegno.didascalie = 0;
  Premi({300, 300});
  EXPECT_EQ(registro.Conta(Compagna::VisValue, "apri"), 1);
  EXPECT_EQ(g.trascinaDidascalia, 0);
}

TEST_F(Mouse, ASoilLabelDragMovesItsPointOnTheSurface) {
  TfrmGrafica& g = Apri({.risultati = false});
  // The drag needs the labels drawn, which ApriModello turns off; this test therefore opens the
  // window itself.
  ASSERT_EQ(OpzioniDisegno.caratteristicheStrati, 1);
  // The downhill label of surface 1 hangs left of and below its point; the
  // other labels are out of the way.
  for (int i = 0; i < Superfici.Count(); ++i) Superfici[i].MarcatoreValle = Superfici[i].MarcatoreMonte = {9000, 9000};
  // Brought back near the model after the loop moved all the labels to (9000, 9000), so it is the
  // one label to be found close to its point.
  Superfici[1].MarcatoreValle = {-5, -4};
  const cPoint2D prima = Superfici[1].MarcatoreValle;
  // Pressed on its name, as drawn.
  const QPoint punto = g.Superficie()->ADispositivo(TPoint{-5, -4});
  // Stays null if no label lies within 200 pixels of the point, and the assertion below then stops
  // the test. The offset of (2, 3) puts the press just inside the name's box.
  QPoint a;
  for (const EtichettaDisegnata& e : EtichetteDisegnate(g))
    if ((e.prima - punto).manhattanLength() < 200) a = e.prima + QPoint(2, 3);
  ASSERT_FALSE(a.isNull());
  const QPoint b = a + QPoint(40, -20);
  Premi(a);
  ASSERT_EQ(g.etichettaStrato, 1001);
  Muovi(b);
  Rilascia(b);
  const TPoint d{Logico(b).x - Logico(a).x, Logico(b).y - Logico(a).y};
  // The label lands where it was dropped: its point moved as the pointer did.
  EXPECT_NEAR(Superfici[1].MarcatoreValle.x - prima.x, d.x, 1e-9);
  // Compared with the pointer's movement in logical units, the same in which the label's point is
  // kept.
  EXPECT_NEAR(Superfici[1].MarcatoreValle.y - prima.y, d.y, 1e-9);
  // The release must drop both the selection and the rectangle used during the drag.
  EXPECT_EQ(g.etichettaStrato, -1);
  EXPECT_EQ(g.rettangoloEtichetta, nullptr);
  EXPECT_EQ(main.kinds, (std::vector<int>{MSG_DATACNG}));
}

// Every soil label the profile view draws, in the model and at a step of
// either kind of results: pressed on its name, and on its last line, as a
// user presses, it follows the pointer and is drawn where it was dropped;
// a press just above a name picks nothing.
TEST_F(Mouse, EverySoilLabelDrawnIsPickedWhereItIsDrawnAndDraggedWithThePointer) {
  struct Caso {
    const char* nome;
    OpzioniProva opzioni;
  };
  // The three cases differ in the results present, since labels may be drawn by different paths in
  // the model and at a step.
  const Caso casi[] = {{"the model", {.risultati = false}},
                       {"a step by phases", {}},
                       {"a step by combinations", {.combinazioni = true}}};
  const QPoint spostamento(30, 20);
  int premute = 0;
  for (const Caso& c : casi) {
    TfrmGrafica& g = Apri(c.opzioni);
    g.btProfiloClick();
    ASSERT_TRUE(EtichetteTerreniVisibili());
    const std::size_t n = EtichetteDisegnate(g).size();
    for (std::size_t i = 0; i < n; ++i)
      for (const bool ultima : {false, true}) {
        SCOPED_TRACE(testing::Message() << c.nome << ", label " << i << (ultima ? ", last line" : ", name"));
        // Read again in each round, because the rounds before have moved labels.
        const auto prima = EtichetteDisegnate(g);
        ASSERT_EQ(prima.size(), n);
        // Two pixels above the name lies outside the label: the picking area must begin where the
        // text does.
        const QPoint sopra = prima[i].prima + QPoint(2, -2);
        Premi(sopra);
        EXPECT_EQ(g.etichettaStrato, -1) << "picked above the name";
        Rilascia(sopra);
        const QPoint dentro = (ultima ? prima[i].ultima : prima[i].prima) + QPoint(2, 3);
        Premi(dentro);
        EXPECT_NE(g.etichettaStrato, -1) << "not picked";
        Muovi(dentro + spostamento);
        Rilascia(dentro + spostamento);
        // Draws the frame, so the positions read next are those after the drag.
        Schermo();
        const auto dopo = EtichetteDisegnate(g);
        ASSERT_EQ(dopo.size(), n);
        for (std::size_t k = 0; k < n; ++k) {
          // Only label i is expected to move; all the others must stay, which catches a drag that
          // takes a neighbour along. Two pixels are allowed for rounding.
          const QPoint atteso = prima[k].prima + (k == i ? spostamento : QPoint());
          EXPECT_LE((dopo[k].prima - atteso).manhattanLength(), 2) << prima[k].nome << " " << k;
        }
        ++premute;
      }
    delete w;
    w = nullptr;
  }
  // Four labels in each drawing: three layers uphill, the lowest downhill.
  EXPECT_EQ(premute, 3 * 4 * 2);
}

// A bar selected before "Sposta ferro" was pressed stays where it is: a
// hover and a release with no press on the area move nothing; only a drag
// started on the bar does.
TEST_F(Mouse, ASelectedStemBarMovesOnlyByADragStartedOnIt) {
  TfrmGrafica& g = Apri({.tipo = TipoProva::PaliConMuro});
  g.ImpostaVista(VISTA_ARM_MURO, 0, 0);
  FerriMuro.assign(2, FERRO_MURO());
  FerriMuro[1].bloccato = 1;
  g.StrumentoArmature().modoSpostaFerro = 1;
  // Both bars are tried because the second has bloccato set.
  for (std::int32_t ferro : {0, 1}) {
    g.StrumentoArmature().SelezionaFerro(ferro);
    // An old pointer position away from the hover: if the hover counted as a drag, the bar would
    // shift by the distance between the two points.
    g.vista.ultimoMouse = Logico({300, 300});
    Muovi({340, 280}, Qt::NoButton);
    Rilascia({360, 270});
    EXPECT_EQ(FerriMuro[std::size_t(ferro)].origine, cPoint2D()) << ferro;
  }
  EXPECT_TRUE(main.kinds.empty());
  // Emptied so that the two bars do not reach the tests that follow.
  FerriMuro.clear();
}

TEST_F(Mouse, StepKeysAndCopyKeys) {
  TfrmGrafica& g = Apri();
  Tasto(Qt::Key_PageDown);
  EXPECT_EQ(g.Passo, 1);
  Tasto(Qt::Key_PageUp);
  Tasto(Qt::Key_PageUp);
  // From step 1 the two keys go to 0 and then past the first step round to the last, 3.
  EXPECT_EQ(g.Passo, 3);
  Tasto(Qt::Key_C, Qt::ControlModifier);
  ASSERT_TRUE(ui.ClipboardContent().image);
  EXPECT_EQ(ui.ClipboardContent().image->width, g.Superficie()->width());
  // Replaces the copied picture with text, so the image found afterwards comes from Ctrl+Insert.
  ui.SetClipboardText("altro");
  Tasto(Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_TRUE(ui.ClipboardContent().image) << "Ctrl+Insert copies too";
  // Insert and Delete without Ctrl are expected to raise no message.
  Tasto(Qt::Key_Insert);
  Tasto(Qt::Key_Delete);
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(Didascalie, WithCaptionsShownAPressBesideThemStillReadsValues) {
  registro.Installa({Compagna::VisValue});
  // Opened with results, since the read-out needs them, and the caption is moved to the stress
  // view so that it is shown there.
  Prima(true).vista = VISTA_SOLLECITAZIONI;
  w->btSoll->trigger();
  Schermo();
  // The view adds its own titles to the list: ours stays first.
  const DIDASCALIA& d = DidascalieGrafica[0];
  // The centre is computed here, after the change of view, because the conversion to pixels
  // depends on it.
  Premi(Centro(d));
  EXPECT_EQ(w->trascinaDidascalia, 1) << "on the caption: its drag";
  Rilascia(Centro(d));
  EXPECT_EQ(registro.Conta(Compagna::VisValue, "apri"), 0);
  // 200 pixels below the centre is off the caption, so the press falls through to the read-out.
  Premi(Centro(d) + QPoint(0, 200));
  EXPECT_EQ(registro.Conta(Compagna::VisValue, "apri"), 1) << "beside it: the read-out";
}

}  // namespace test_U_frmgrafica_mouse
