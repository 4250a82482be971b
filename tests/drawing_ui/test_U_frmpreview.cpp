// The print preview driven headless: opening, moving by mouse, snap, cut
// and paste, deletes, the scale steps, the options, the drawing list, the
// page captions and the page under the printer dialogs.

#include "drawing/ui/U_frmpreview.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QScreen>
#include <QToolButton>

#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "drawing/Didascalie.h"
#include "drawing/ui/U_frmdidascalia.h"
#include "drawing/ui/U_frmelencodisegni.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_help.h"
#include "tests/common/WindowKit.h"
#include "tests/drawing_ui/AnteprimaProva.h"

namespace test_frmpreview {

using namespace anteprima_prova;

// Fixture for the preview window. Tests click its buttons and send mouse events to its drawing
// area, then compare the layout, the panels' texts and the painted pixels. The layout is the
// test's own local object, shared by pointer with the preview and the host, so changes made in the
// window are read straight from it.
class Anteprima : public kit::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The scale step is a global that outlives a window, so it is saved here and put back in
    // TearDown. Step 1 is the one that goes with the 1:100 the layouts open at.
    passo_ = PassoScalaAnteprima;
    PassoScalaAnteprima = 1;
    StampantePdf(printer, "");
  }
  void TearDown() override {
    PassoScalaAnteprima = passo_;
    // Takes away the caption dialog that one of the tests installs, so that it does not stay for
    // the tests after it.
    InstallDidascaliaDialog({});
    WindowTest::TearDown();
  }

  // Opens a preview on the layout and returns it already painted. The host must point to the same
  // layout before the window is built. The caller's layout has to outlive the window's use of it.
  TfrmPreview* Apri(IMPAGINATORE& l, const std::vector<std::string>* nomi = &kNomiViste) {
    ospite.layout = &l;
    auto* p = new TfrmPreview(&main, &ospite, nomi, &l, &printer);
    // The constructor asks for a maximised window; a fixed size makes the pixel positions
    // independent of the screen.
    p->setWindowState(Qt::WindowNoState);
    p->resize(1150, 900);
    kit::Show(*p);
    // Grabbing forces a first paint, which fills the cached frame and measures the caption boxes
    // before a test reads them.
    p->Area()->grab();
    return p;
  }
  static QString Testo(TfrmPreview* p, const char* panel) {
    return p->findChild<QLabel*>(QString::fromLatin1(panel))->text();
  }
  // As a member this hides the mouse press of the same name in anteprima_prova, which is why the
  // tests write that one with its namespace.
  static void Premi(TfrmPreview* p, const char* button) {
    kit::Click(p->findChild<QToolButton*>(QString::fromLatin1(button)));
  }
  // Page units to a pixel of the drawing area. Fractions are cut toward zero first, so -1385.5
  // becomes -1385.
  static QPoint Pixel(TfrmPreview* p, double x, double y) { return p->Area()->ADispositivo({int(x), int(y)}); }
  // The way back from a pixel to page units. A pixel covers several units, so tests compute
  // expected positions through this conversion and not from the coordinates they first asked for.
  static cPoint2D Pagina(TfrmPreview* p, QPoint pixel) {
    const TPoint t = p->Area()->DaDispositivo(pixel);
    return cPoint2D(t.x, t.y);
  }
  // The pixel in the middle of drawing i's frame.
  static QPoint Centro(TfrmPreview* p, const IMPAGINATORE& l, int i) {
    // Ordinates are negative going down the page: a frame from -10 to -2010 has its middle at
    // -1010.
    const TZURect r = l.disegni[std::size_t(i)].Riquadro();
    return Pixel(p, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  static void MenuContestuale(TfrmPreview* p, QPoint pixel) {
    anteprima_prova::Premi(p->Area(), pixel, Qt::RightButton);
    anteprima_prova::Rilascia(p->Area(), pixel, Qt::RightButton);
    // The context menu event is built and sent by hand after the right button's press and release.
    // sendEvent handles it before returning and does not take ownership, so a local object will
    // do.
    QContextMenuEvent e(QContextMenuEvent::Mouse, pixel, p->Area()->mapToGlobal(pixel));
    QApplication::sendEvent(p->Area(), &e);
  }
  static QAction* Voce(TfrmPreview* p, const char* name) {
    return p->findChild<QAction*>(QString::fromLatin1(name));
  }
  // A page caption of `testo` in Arial at (300, -1800), its box still to
  // be measured by drawing.
  static DIDASCALIA Didascalia(const char* testo) {
    DIDASCALIA c;
    c.testo = testo;
    c.logFont.lfFaceName = "Arial";
    c.logFont.lfHeight = -60;
    c.vista = 0;
    c.rettangolo.Init(300, -1800, 300, -1800);
    return c;
  }
  // The host draws each drawing's frame in pure blue, and nothing else is.
  static int PixelBlu(const QImage& pagina) {
    // Counts exact matches alone: each comparison adds 0 or 1, and a blue blended with its
    // surroundings is not counted.
    int n = 0;
    for (int y = 0; y < pagina.height(); ++y)
      for (int x = 0; x < pagina.width(); ++x) n += pagina.pixel(x, y) == qRgb(0, 0, 255);
    return n;
  }

  Ospite ospite;
  QPrinter printer{QPrinter::HighResolution};

 private:
  std::int32_t passo_ = 1;
};

TEST_F(Anteprima, OpensOnTheLastPageWhenCentringVerticallyAndOnTheFirstOtherwise) {
  // The last argument turns on vertical centring; the second layout of this test passes 0 to
  // compare.
  IMPAGINATORE centrato = LayoutDi(3, 2000, 1);
  TfrmPreview* p = Apri(centrato);
  // An A4 sheet less 10 mm margins is 190 x 277 mm; at 1:100 that is 1900 x 2770 units, one unit
  // being a centimetre of the real object.
  EXPECT_EQ(p->W(), 1900);
  EXPECT_EQ(p->H(), 2770);
  EXPECT_EQ(p->Pagina(), 2);
  EXPECT_EQ(Testo(p, "PanelPage"), "3");
  EXPECT_EQ(Testo(p, "Panel3"), "N° disegni 3 * N° pagine 3");
  EXPECT_EQ(Testo(p, "PanelScala"), "Scala 1:100");
  // The free height is halved: (2770 - 2000) / 2 = 385, negative because ordinates fall going
  // down.
  for (const DisegnoImpaginato& d : centrato.disegni) EXPECT_DOUBLE_EQ(d.Riquadro().Top, -385) << "every page spread";
  EXPECT_EQ(p->windowTitle(), "Anteprima di stampa");

  IMPAGINATORE alto = LayoutDi(3, 2000, 0);
  p = Apri(alto);
  EXPECT_EQ(p->Pagina(), 0);
  EXPECT_EQ(Testo(p, "PanelPage"), "1");
  // Without centring, the first drawing starts 10 units under the top of the page.
  EXPECT_DOUBLE_EQ(alto.disegni[0].Riquadro().Top, -10);
  std::vector<int> disegnate;
  // The host's list holds the calls of both previews opened so far, so the mode is checked for the
  // centred layout too.
  for (const Ospite::Chiamata& c : ospite.chiamate) {
    disegnate.push_back(c.vista);
    EXPECT_EQ(c.modo, 1) << "drawn as for the printer";
  }
  EXPECT_EQ(disegnate.back(), 0) << "the page shown draws its drawing";
  // The global output mode must read 0 once painting is over, although the host was called with
  // mode 1.
  EXPECT_EQ(OutputMode, 0);

  // One page: the next is an empty page 2, and no further.
  IMPAGINATORE uno = LayoutDi(1, 500, 0);
  p = Apri(uno);
  Premi(p, "pagesucc");
  Premi(p, "pagesucc");
  EXPECT_EQ(Testo(p, "PanelPage"), "2");
  // Pressed twice from page 2: the second press is already on the first page and must stay there.
  Premi(p, "pageprec");
  Premi(p, "pageprec");
  EXPECT_EQ(Testo(p, "PanelPage"), "1");
}

// Maximising needs a window manager: without one the window keeps its own
// geometry, which must already be the screen's free area, not the height of
// its tool bar.
TEST_F(Anteprima, OpensOverTheScreensFreeAreaEvenWhereMaximisingDoesNothing) {
  IMPAGINATORE l = LayoutDi(1, 500, 0);
  ospite.layout = &l;
  // Built on the stack and not shown, so the geometry checked is the one the constructor gave it.
  TfrmPreview p(&main, &ospite, &kNomiViste, &l, &printer);
  ASSERT_NE(p.screen(), nullptr);
  EXPECT_EQ(p.geometry(), p.screen()->availableGeometry());
  EXPECT_TRUE(p.windowState() & Qt::WindowMaximized);
}

TEST_F(Anteprima, EnglishTextsAndItalianPanels) {
  // The language is set before the window is built. The title and tool tips follow it, while the
  // counts panel stays in Italian.
  English(true);
  IMPAGINATORE l = LayoutDi(1, 500, 0);
  TfrmPreview* p = Apri(l);
  EXPECT_EQ(p->windowTitle(), "Preview");
  EXPECT_EQ(p->findChild<QToolButton*>("btM")->toolTip(), "Decreases scale");
  EXPECT_EQ(Testo(p, "Panel3"), "N° disegni 1 * N° pagine 1");
}

// During a drag only the feedback moves: the cached frame keeps the drawing
// where it was until the button is released.
TEST_F(Anteprima, DraggingMovesTheOriginByTheDragAndRendersThePageOnlyOnRelease) {
  IMPAGINATORE l = LayoutDi(1, 1000, 0);
  // Without snap the origin follows the mouse exactly, so the displacement can be compared for
  // equality.
  l.snap = 0;
  TfrmPreview* p = Apri(l);
  Premi(p, "btPan");
  const cPoint2D prima = l.disegni[0].origine;
  const QPoint da = Centro(p, l, 0);
  const QPoint a = da + QPoint(60, 40);
  // FrameDrawn counts renderings of the page. Comparing it before and after tells a repaint from
  // the cached frame from a new rendering.
  const int frame = p->Area()->FrameDrawn();

  anteprima_prova::Premi(p->Area(), da);
  EXPECT_EQ(p->Selezionato(), 0);
  anteprima_prova::Muovi(p->Area(), da + QPoint(20, 10));
  anteprima_prova::Muovi(p->Area(), a);
  const QImage durante = p->Area()->grab().toImage();
  EXPECT_EQ(p->Area()->FrameDrawn(), frame) << "the page is not rendered during the drag";
  // The expected shift is the difference of two converted pixels, so it carries the same rounding
  // as the drag itself.
  const cPoint2D spostamento = Pagina(p, a) - Pagina(p, da);
  EXPECT_EQ(l.disegni[0].origine, prima + spostamento);
  const DisegnoImpaginato& d = l.disegni[0];
  // The panel shows metres and turns the ordinate positive downwards, measured at the frame's top
  // edge: x = 500 reads 5.00, a top edge at -250 reads 2.50.
  EXPECT_EQ(Testo(p, "Panel1").toStdString(), "X= " + FormatFixed(d.origine.x / 100, 5, 2) +
                                                   "   Y= " + FormatFixed(-(d.origine.y + d.cornice.Top) / 100, 5, 2));
  // The red frame has moved; the blue box is still drawn where it was.
  const QPoint nuovoAngolo = Pixel(p, d.Riquadro().Left, (d.Riquadro().Top + d.Riquadro().Bottom) / 2);
  EXPECT_EQ(durante.pixel(nuovoAngolo), qRgb(255, 0, 0));
  // The frame is stored relative to the origin, so the origin saved before the drag gives a point
  // on the old left edge.
  const QPoint vecchioAngolo(Pixel(p, prima.x + d.cornice.Left, prima.y + d.cornice.Bottom / 2));
  EXPECT_EQ(durante.pixel(vecchioAngolo), qRgb(0, 0, 255));

  anteprima_prova::Rilascia(p->Area(), a);
  // The release leaves the rendering to the next paint; grabbing makes that paint happen now so it
  // can be counted.
  p->Area()->grab();
  EXPECT_EQ(p->Area()->FrameDrawn(), frame + 1) << "released: the page is rendered once";

  // With the snap on, the top edge and the origin's abscissa land on the
  // grid of half a centimetre of paper, 50 units.
  Premi(p, "btsnap");
  EXPECT_EQ(l.snap, 1);
  anteprima_prova::Premi(p->Area(), a);
  // A small move that need not end on the grid by itself: a top edge at -430 would fail the checks
  // below, one at -450 passes. The sign does no harm, since fmod may give -0, which equals 0.
  anteprima_prova::Muovi(p->Area(), a + QPoint(7, 3));
  anteprima_prova::Rilascia(p->Area(), a + QPoint(7, 3));
  EXPECT_DOUBLE_EQ(std::fmod(l.disegni[0].origine.x, 50), 0);
  EXPECT_DOUBLE_EQ(std::fmod(l.disegni[0].origine.y + l.disegni[0].cornice.Top, 50), 0);
}

TEST_F(Anteprima, SelectingTogglesAndAClickElsewhereClears) {
  IMPAGINATORE l = LayoutDi(2, 800, 0);
  TfrmPreview* p = Apri(l);
  // A press in the middle of a drawing has no effect until the selection or the pan button has
  // been chosen.
  anteprima_prova::Premi(p->Area(), Centro(p, l, 1));
  EXPECT_EQ(p->Selezionato(), -1) << "no mode, no selection";
  Premi(p, "btSelez");
  anteprima_prova::Premi(p->Area(), Centro(p, l, 1));
  EXPECT_EQ(p->Selezionato(), 1);
  kit::Screenshot(*p, "anteprima");
  const QImage selezionato = p->Area()->grab().toImage();
  // The circle on the frame's top edge, over white paper.
  const DisegnoImpaginato& d = l.disegni[1];
  // The point sampled lies a fiftieth of the drawing's height above the top edge, 16 units for a
  // height of 800, outside the drawing's own lines.
  const QPoint cima = Pixel(p, d.origine.x, d.Riquadro().Top + d.Altezza() / 50);
  EXPECT_EQ(selezionato.pixel(cima), qRgb(255, 0, 0)) << "a red frame";
  anteprima_prova::Premi(p->Area(), Centro(p, l, 1));
  EXPECT_EQ(p->Selezionato(), -1) << "the same drawing again";
  anteprima_prova::Premi(p->Area(), Centro(p, l, 0));
  // Near the foot of the page, under both drawings, which are stacked from the top.
  anteprima_prova::Premi(p->Area(), Pixel(p, 50, -2700));
  EXPECT_EQ(p->Selezionato(), -1) << "nothing hit";
}

TEST_F(Anteprima, CutAndPasteMoveADrawingToAnotherPage) {
  IMPAGINATORE l = LayoutDi(3, 2000, 0);
  TfrmPreview* p = Apri(l);
  // Opening the menu brings the state of its paste entry up to date, so it is opened before that
  // state is read.
  MenuContestuale(p, Centro(p, l, 0));
  EXPECT_FALSE(Voce(p, "Incolla1")->isEnabled()) << "nothing cut";
  Voce(p, "Incolla1")->trigger();
  EXPECT_EQ(l.disegni[0].pagina, 0);
  Premi(p, "btSelez");
  anteprima_prova::Premi(p->Area(), Centro(p, l, 0));
  Voce(p, "Taglia1")->trigger();
  EXPECT_EQ(p->Tagliato(), 0);
  // A cut drawing stays in the list with page -1. The count of drawings therefore stays 3, and so
  // does the count of pages, since the highest page index is still 2.
  EXPECT_EQ(l.disegni[0].pagina, -1);
  EXPECT_EQ(Testo(p, "Panel3"), "N° disegni 3 * N° pagine 3");
  // Three steps from index 0 reach index 3, one past the last used page; that empty page is where
  // the paste will go.
  for (int i = 0; i < 3; ++i) Premi(p, "pagesucc");
  EXPECT_EQ(p->Pagina(), 3) << "the empty page after the last";
  const QPoint punto = Pixel(p, 600, -700);
  // The right click also fixes the point where the paste will put the drawing.
  MenuContestuale(p, punto);
  EXPECT_TRUE(Voce(p, "Incolla1")->isEnabled());
  // The entry is triggered directly and not picked with the mouse, so the open menu has to be
  // closed by hand.
  p->findChild<QMenu*>("PopupMenu1")->close();
  Voce(p, "Incolla1")->trigger();
  const cPoint2D q = Pagina(p, punto);
  EXPECT_EQ(l.disegni[0].pagina, 3);
  EXPECT_DOUBLE_EQ(l.disegni[0].origine.x, q.x);
  // The click sets the origin's abscissa but the frame's top edge, not the origin's ordinate.
  EXPECT_DOUBLE_EQ(l.disegni[0].Riquadro().Top, q.y) << "its top edge on the click";
  EXPECT_EQ(p->Tagliato(), -1);
  // Page index 3 is now in use, so 4 pages are counted, the emptied first page among them.
  EXPECT_EQ(Testo(p, "Panel3"), "N° disegni 3 * N° pagine 4");

  // Still selected: cutting the only drawing of the last page counts one
  // page less.
  ASSERT_EQ(p->Selezionato(), 0);
  Voce(p, "Taglia1")->trigger();
  EXPECT_EQ(Testo(p, "Panel3"), "N° disegni 3 * N° pagine 3");
}

TEST_F(Anteprima, DeletesAskFirstAndForgetTheSelectionAndTheCut) {
  IMPAGINATORE l = LayoutDi(3, 800, 0);
  TfrmPreview* p = Apri(l);
  Premi(p, "btDelS");
  EXPECT_TRUE(ui.Messages().empty()) << "nothing selected, nothing asked";
  Premi(p, "btSelez");
  anteprima_prova::Premi(p->Area(), Centro(p, l, 2));
  // Cutting and selecting are kept apart: drawing 2 stays cut while the next press selects drawing
  // 0.
  Voce(p, "Taglia1")->trigger();
  anteprima_prova::Premi(p->Area(), Centro(p, l, 0));
  // The answer is queued first because the question is asked and answered inside the click.
  ui.QueueAnswer(IDNO);
  Premi(p, "btDelS");
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text, "Cancellare il disegno selezionato? ");
  // The mask leaves the button type alone, so an icon flag would not disturb the comparison.
  EXPECT_EQ(ui.Messages()[0].flags & MB_TYPEMASK, MB_YESNO);
  EXPECT_EQ(ui.Messages()[0].caption, kTitoloApplicazione);
  EXPECT_EQ(l.nDisegni(), 3);
  ui.QueueAnswer(IDYES);
  Premi(p, "btDelS");
  EXPECT_EQ(l.nDisegni(), 2);
  // Deleting index 0 moves the others down: view 1 is now at index 0 and the cut drawing at index
  // 1. The old cut index 2 would be past the end.
  EXPECT_EQ(l.disegni[0].vista, 1);
  EXPECT_EQ(p->Selezionato(), -1);
  EXPECT_EQ(p->Tagliato(), -1) << "the cut index would now name no drawing";
  EXPECT_EQ(Testo(p, "Panel3"), "N° disegni 2 * N° pagine 1");

  ui.QueueAnswer(IDNO);
  Premi(p, "btDel");
  EXPECT_EQ(ui.Messages().back().text, "Cancellare i disegni impaginati? ");
  EXPECT_EQ(l.nDisegni(), 2);
  ui.QueueAnswer(IDYES);
  Premi(p, "btDel");
  EXPECT_EQ(l.nDisegni(), 0);
  EXPECT_EQ(Testo(p, "Panel3"), "N° disegni 0 * N° pagine 1") << "the page count stays";
}

TEST_F(Anteprima, ScaleStepsAndTheRefusalOfAPageTooLargeToAddress) {
  IMPAGINATORE l = LayoutDi(1, 800, 0);
  TfrmPreview* p = Apri(l);
  const cPoint2D origine = l.disegni[0].origine;
  // The first press goes from 100 to 50, step 0; the second is already at the end of the steps and
  // changes nothing.
  Premi(p, "btP");
  Premi(p, "btP");
  EXPECT_EQ(l.scala, 50);
  EXPECT_EQ(PassoScalaAnteprima, 0);
  EXPECT_EQ(Testo(p, "PanelScala"), "Scala 1:50");
  // The paper is the same, so the page shrinks with the scale: 1900 x 50 / 100 = 950.
  EXPECT_EQ(p->W(), 950);
  EXPECT_EQ(l.disegni[0].origine, origine) << "drawings keep their page positions";
  // Step and scale are set by hand as a pair, since the button moves the step and the scale is
  // taken from it.
  PassoScalaAnteprima = 9;
  l.scala = 2000;
  Premi(p, "btM");
  EXPECT_EQ(l.scala, 2000) << "at the last step";

  // A0 with 10 mm margins, 821 x 1169 mm: 400 would give 46760 units.
  StampantePdf(printer, "", QPageSize::A0);
  IMPAGINATORE grande = LayoutDi(1, 800, 0);
  PassoScalaAnteprima = 1;
  p = Apri(grande);
  // Two presses reach step 3; the third is the one refused, and it must leave both step and scale
  // as they were.
  for (int i = 0; i < 3; ++i) Premi(p, "btM");
  EXPECT_EQ(grande.scala, 250);
  EXPECT_EQ(PassoScalaAnteprima, 3);
  EXPECT_EQ(Testo(p, "PanelScala"), "Scala 1:250");
  // 1169 mm of paper at 1:250 is 29225 units.
  EXPECT_EQ(p->H(), 29225);
}

TEST_F(Anteprima, OptionsCancelledPutEveryOptionBack) {
  IMPAGINATORE l = LayoutDi(2, 800, 0);
  TfrmPreview* p = Apri(l);
  // A full copy, because the dialog works on the layout that the test reads afterwards.
  const IMPAGINATORE prima = l;
  // Each edit is left after typing so that its value is taken before the cancel; otherwise there
  // would be nothing to put back.
  ui.QueueDialog([](QDialog& d) {
    kit::Show(d);
    kit::Type(kit::Find(&d, "ZUEdit1"), "250");
    kit::Leave(kit::Find(&d, "ZUEdit1"));
    kit::Click(kit::Find<TZUCheck>(&d, "ZUCheck1"));
    kit::Type(kit::Find(&d, "ZUEdit2"), "3");
    kit::Leave(kit::Find(&d, "ZUEdit2"));
    kit::Type(kit::Find(&d, "ZUEdit3"), "2");
    kit::Leave(kit::Find(&d, "ZUEdit3"));
    kit::Click(kit::Find<TZUCheck>(&d, "ZUCheck2"));
    return kit::PressCancel(d);
  });
  Premi(p, "btscala");
  EXPECT_EQ(ui.DialogsRun(), 1);
  EXPECT_EQ(l.scala, 100);
  EXPECT_EQ(l.distanza, 1.0);
  EXPECT_EQ(l.riposiziona, 0);
  EXPECT_EQ(l.passoSnap, prima.passoSnap);
  EXPECT_EQ(l.snap, prima.snap);
  // The tool bar button must agree with the option too, not just the layout.
  EXPECT_EQ(p->findChild<QToolButton*>("btsnap")->isChecked(), prima.snap != 0);

  // Accepted with a new spacing: laid out again, 2 cm apart.
  ui.QueueDialog([](QDialog& d) {
    kit::Show(d);
    kit::Click(kit::Find<TZUCheck>(&d, "ZUCheck1"));
    // The field is not left before accepting, so accepting has to take the value still being
    // typed.
    kit::Type(kit::Find(&d, "ZUEdit2"), "2");
    return kit::PressAccept(d);
  });
  Premi(p, "btscala");
  EXPECT_EQ(l.distanza, 2.0);
  // 2 cm of paper at 1:100 are 200 units, downwards: a first frame ending at -810 puts the next
  // top edge at -1010.
  EXPECT_DOUBLE_EQ(l.disegni[1].Riquadro().Top, l.disegni[0].Riquadro().Bottom - 200);
}

TEST_F(Anteprima, TheDrawingListEditsPositionsAndPages) {
  IMPAGINATORE l = LayoutDi(2, 2000, 0);
  TfrmPreview* p = Apri(l);
  // The list opens without blocking the preview, and both windows are used in turn below. It is
  // reached through a global pointer.
  Premi(p, "btElenco");
  ASSERT_NE(frmElencoDisegni.Get(), nullptr);
  TfrmElencoDisegni& elenco = *frmElencoDisegni.Get();
  kit::Show(elenco);
  ZUGrid* grid = kit::Find<ZUGrid>(&elenco, "ZUGrid1");
  EXPECT_EQ(grid->DataRowCount(), 2);
  kit::Screenshot(elenco, "elenco_disegni");

  // Column 5 is the page as the user counts it, from 1, so "3" becomes index 2. Return confirms
  // the cell.
  kit::TypeCell(grid, 5, 1, "3");
  kit::Key(Qt::Key_Return);
  EXPECT_EQ(l.disegni[0].pagina, 2) << "sent to a new third page";
  EXPECT_EQ(l.nPagine, 3);
  EXPECT_EQ(Testo(p, "Panel3"), "N° disegni 2 * N° pagine 3");

  kit::TypeCell(grid, 5, 2, "9");
  kit::Key(Qt::Key_Return);
  EXPECT_EQ(l.disegni[1].pagina, 1) << "past the page after the last: refused";
  ASSERT_FALSE(ui.Messages().empty());
  // With three pages in use, the highest page accepted is 4, the new one after the last, and the
  // message names it.
  EXPECT_NE(ui.Messages().back().text.find("4"), std::string::npos) << ui.Messages().back().text;

  kit::TypeCell(grid, 3, 2, "5");
  kit::Key(Qt::Key_Return);
  EXPECT_DOUBLE_EQ(l.disegni[1].origine.x, 500);
  // Positions are typed in metres, the top edge as a positive depth: 2.5 becomes -250.
  kit::TypeCell(grid, 4, 2, "2.5");
  kit::Key(Qt::Key_Return);
  EXPECT_DOUBLE_EQ(l.disegni[1].Riquadro().Top, -250);

  Premi(p, "btSelez");
  // Drawing 1 is on the second page, so the preview must show that page before the press can hit
  // it.
  Premi(p, "pagesucc");
  anteprima_prova::Premi(p->Area(), Centro(p, l, 1));
  ASSERT_EQ(p->Selezionato(), 1);
  // Data rows count from 1: row 1 is drawing 0, not the selected drawing 1. The selection is
  // dropped even so, because the remaining drawing has moved to another index.
  grid->SetCurrentDataRow(1);
  kit::Click(kit::Find(&elenco, "Button1"));
  EXPECT_EQ(l.nDisegni(), 1);
  EXPECT_EQ(p->Selezionato(), -1) << "deleting from the list forgets the selection";
  EXPECT_EQ(grid->DataRowCount(), 1);

  p->close();
  // The windows are destroyed by deferred deletion, so the list's global pointer is checked after
  // those deletions have run.
  DeliverDeletes();
  EXPECT_EQ(frmElencoDisegni.Get(), nullptr) << "closed with the preview";
}

// The preview deleting a drawing while the list is open, for every row
// chosen in the list and every drawing the preview deletes: the list's
// "Elimina" then deletes the drawing chosen, or nothing when the preview
// deleted it; never the drawing that slid into its row.
TEST_F(Anteprima, TheDrawingListsChosenRowFollowsItsDrawingOrThereIsNone) {
  for (int riga = 1; riga <= 3; ++riga)
    for (int tolto = 0; tolto < 3; ++tolto) {
      SCOPED_TRACE("row " + std::to_string(riga) + ", drawing " + std::to_string(tolto) + " deleted");
      IMPAGINATORE l = LayoutDi(3, 800, 0);
      TfrmPreview* p = Apri(l);
      Premi(p, "btElenco");
      ASSERT_NE(frmElencoDisegni.Get(), nullptr);
      TfrmElencoDisegni& elenco = *frmElencoDisegni.Get();
      kit::Show(elenco);
      ZUGrid* grid = kit::Find<ZUGrid>(&elenco, "ZUGrid1");
      grid->SetCurrentDataRow(riga);
      // The chosen drawing is remembered by its view, which stays with it when a deletion shifts
      // the indexes.
      const int scelta = l.disegni[std::size_t(riga - 1)].vista;
      Premi(p, "btSelez");
      anteprima_prova::Premi(p->Area(), Centro(p, l, tolto));
      ui.QueueAnswer(IDYES);
      Premi(p, "btDelS");
      ASSERT_EQ(l.nDisegni(), 2);
      EXPECT_EQ(grid->DataRowCount(), 2);
      std::vector<int> atteso;
      // Computed after the preview's deletion and before the list's. With row 3 chosen and drawing
      // 0 deleted, views 1 and 2 remain, the chosen one is 2, and just view 1 may be left.
      for (const DisegnoImpaginato& d : l.disegni)
        if (d.vista != scelta) atteso.push_back(d.vista);
      kit::Click(kit::Find(&elenco, "Button1"));
      std::vector<int> dopo;
      for (const DisegnoImpaginato& d : l.disegni) dopo.push_back(d.vista);
      if (riga - 1 == tolto)
        EXPECT_EQ(dopo.size(), 2u) << "the drawing chosen had gone: nothing deleted";
      else
        EXPECT_EQ(dopo, atteso) << "the drawing chosen went";
      p->close();
      // Preview and list must be gone before the next round: the layout they point to ends with
      // this one, and the list is reached through a single global pointer.
      DeliverDeletes();
    }
}

TEST_F(Anteprima, PageCaptionsAreEditedByADoubleClickAndDragged) {
  InstallaDialogoDidascalia();
  IMPAGINATORE l = LayoutDi(1, 600, 0);
  l.didascalie.Add(Didascalia("Tavola _SCALA"));
  TfrmPreview* p = Apri(l);
  // A copy, so it keeps the box as first measured by the paint in Apri.
  const TZURect disegnata = l.didascalie[0].rettangolo;
  ASSERT_GT(disegnata.Width(), 0) << "drawn with the page, its box measured";
  // 20 units right of and 10 below the top left corner, inside the caption's box.
  const QPoint sopra = Pixel(p, disegnata.Left + 20, disegnata.Top - 10);

  ui.QueueDialog([](QDialog& d) {
    kit::Show(d);
    kit::Type(kit::Find(&d, "edDidascalia"), "Tavola 1");
    return kit::PressAccept(d);
  });
  // Taken before the double click, so that the grab after it can show that the new text caused the
  // page to be rendered again.
  const int frame = p->Area()->FrameDrawn();
  DoppioClic(p->Area(), sopra);
  EXPECT_EQ(ui.DialogsRun(), 1);
  EXPECT_EQ(l.didascalie[0].testo, "Tavola 1");
  p->Area()->grab();
  EXPECT_GT(p->Area()->FrameDrawn(), frame);

  const double left = l.didascalie[0].rettangolo.Left;
  // No mode button has been pressed in this test: a caption is dragged without the pan mode that
  // drawings need.
  anteprima_prova::Premi(p->Area(), sopra);
  anteprima_prova::Muovi(p->Area(), sopra + QPoint(40, 0));
  anteprima_prova::Rilascia(p->Area(), sopra + QPoint(40, 0));
  EXPECT_DOUBLE_EQ(l.didascalie[0].rettangolo.Left, left + (Pagina(p, sopra + QPoint(40, 0)) - Pagina(p, sopra)).x);
}

// A drag that loses the mouse (a right press, a move with no button held,
// the release having gone elsewhere) puts the drawing or the caption back,
// and the release that follows moves nothing.
TEST_F(Anteprima, ADragThatLosesTheMousePutsTheDrawingOrTheCaptionBack) {
  IMPAGINATORE l = LayoutDi(1, 600, 0);
  l.snap = 0;
  l.didascalie.Add(Didascalia("Tavola"));
  TfrmPreview* p = Apri(l);
  const TZURect didascalia = l.didascalie[0].rettangolo;
  const QPoint sopra = Pixel(p, didascalia.Left + 20, didascalia.Top - 10);
  anteprima_prova::Premi(p->Area(), sopra);
  anteprima_prova::Muovi(p->Area(), sopra + QPoint(40, 10));
  // Makes sure the drag had really moved the caption; otherwise finding it in its old place would
  // prove nothing.
  ASSERT_NE(l.didascalie[0].rettangolo.Left, didascalia.Left);
  // A move with no button held means the release was missed, and the drag is undone here. The
  // release sent next comes too late and must not move the caption.
  anteprima_prova::Muovi(p->Area(), sopra + QPoint(60, 20), Qt::NoButton);
  anteprima_prova::Rilascia(p->Area(), sopra + QPoint(80, 20));
  EXPECT_EQ(l.didascalie[0].rettangolo.Left, didascalia.Left);
  EXPECT_EQ(l.didascalie[0].rettangolo.Top, didascalia.Top);

  Premi(p, "btPan");
  const cPoint2D origine = l.disegni[0].origine;
  const QPoint da = Centro(p, l, 0);
  anteprima_prova::Premi(p->Area(), da);
  anteprima_prova::Muovi(p->Area(), da + QPoint(30, 20));
  ASSERT_FALSE(l.disegni[0].origine == origine);
  // A right press while the left drag is under way gives the drag up; the moves and the left
  // release after it must have no effect.
  anteprima_prova::Premi(p->Area(), da + QPoint(30, 20), Qt::RightButton);
  anteprima_prova::Rilascia(p->Area(), da + QPoint(30, 20), Qt::RightButton);
  anteprima_prova::Muovi(p->Area(), da + QPoint(50, 20));
  anteprima_prova::Rilascia(p->Area(), da + QPoint(50, 20));
  // Compared exactly, since the origin is to be the saved one and not the result of moving back.
  EXPECT_TRUE(l.disegni[0].origine == origine);
}

// The print dialog is modal over the preview and sets the printer as the
// user chooses (a PDF file, a resolution): the page shown beneath it is the
// cached frame, untouched, whether the dialog is cancelled or prints.
TEST_F(Anteprima, ThePageKeepsItsDrawingsWhileThePrintDialogIsOpen) {
  TempFolder cartella;
  const struct {
    const char* caso;
    bool stampa;
  } casi[] = {{"cancelled", false}, {"printed", true}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    IMPAGINATORE l = LayoutDi(2, 800, 0);
    TfrmPreview* p = Apri(l);
    const QImage prima = p->Area()->grab().toImage();
    // Two blank pages would also compare equal, so the drawings must be seen on the first picture.
    ASSERT_GT(PixelBlu(prima), 0) << "the drawings are on the page";
    const int frame = p->Area()->FrameDrawn();
    QImage durante;
    // Starts at -1 so that the comparison fails if the dialog function has not run.
    int frameDurante = -1;
    const std::string pdf = cartella / (std::string(c.caso) + ".pdf");
    // Requests pile up over both rounds, so the check looks for one more than there were.
    const std::size_t richieste = ui.PrintRequests().size();
    // Capturing by reference is fine here because the function runs inside the click below, while
    // these locals are still alive.
    ui.QueuePrint([&, stampa = c.stampa](QPrinter& printer) -> std::optional<PrintChoice> {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(pdf));
      // The printer is altered before the answer is known, so the cancelled round also meets a
      // changed resolution and output file.
      printer.setResolution(300);
      durante = p->Area()->grab().toImage();
      frameDurante = p->Area()->FrameDrawn();
      if (!stampa) return std::nullopt;
      return PrintChoice{};
    });
    Premi(p, "btStampa");
    ASSERT_EQ(ui.PrintRequests().size(), richieste + 1);
    EXPECT_EQ(frameDurante, frame) << "nothing drawn again while the dialog is open";
    EXPECT_EQ(durante, prima) << "the page beneath the dialog is the page shown before it";
    EXPECT_EQ(QFileInfo::exists(QString::fromStdString(pdf)), c.stampa);
    EXPECT_FALSE(p->isVisible()) << "the preview closes after the print command";
  }
}

// A cancelled printer setup leaves the sheet and its frame alone; a
// confirmed one (landscape) reshapes the sheet and draws the page again,
// drawings included.
TEST_F(Anteprima, PrinterSetupRedrawsThePageOnlyWhenConfirmedAndKeepsItsDrawings) {
  IMPAGINATORE l = LayoutDi(2, 800, 0);
  TfrmPreview* p = Apri(l);
  const QImage prima = p->Area()->grab().toImage();
  const QSize area = p->Area()->size();
  const int frame = p->Area()->FrameDrawn();
  ASSERT_GT(area.height(), area.width());

  // The scripted function returns whether the setup was confirmed; false stands for a cancel.
  ui.QueuePrinterSetup([](QPrinter&) { return false; });
  Premi(p, "btSetup");
  EXPECT_EQ(ui.PrinterSetupsRun(), 1);
  EXPECT_EQ(p->Area()->grab().toImage(), prima);
  EXPECT_EQ(p->Area()->FrameDrawn(), frame);

  // setPageOrientation returns whether the change was accepted, and that result serves as the
  // confirmation.
  ui.QueuePrinterSetup([](QPrinter& printer) { return printer.setPageOrientation(QPageLayout::Landscape); });
  Premi(p, "btSetup");
  // This grab paints the reshaped sheet, so it comes before the frame count and the sizes are
  // checked.
  const QImage dopo = p->Area()->grab().toImage();
  kit::Screenshot(*p, "anteprima_orizzontale");
  // More than before is enough: how many renderings the new shape takes is left open.
  EXPECT_GT(p->Area()->FrameDrawn(), frame);
  EXPECT_GT(p->Area()->width(), p->Area()->height()) << "a landscape sheet";
  EXPECT_GT(p->W(), p->H());
  EXPECT_GT(PixelBlu(dopo), 0) << "the drawings are on the new page";
  EXPECT_TRUE(p->isVisible()) << "the setup leaves the preview open";
}

}  // namespace test_frmpreview
