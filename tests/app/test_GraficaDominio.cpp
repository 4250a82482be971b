// The interaction-domain window: captions, extents, the zoom and move
// commands, the zoom window drawn over the frame, the dynamic zoom, the
// middle-button pan, resizing, its fonts, colour and copy, and its picture.

#include "app/GraficaDominio.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <limits>

#include "controls/Zu_disegno.h"
#include "drawing/DisegnaDominio.h"
#include "foundation/Zu_lingua.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/LogFont.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_GraficaDominio {

// The domain of the shared wall project at a step with section checks.
constexpr int kPasso = 2;

// Gives each test the shared wall project and its domain at step kPasso. The windows reach the
// domain through a function that returns the fixture's member, so the fixture must outlive them.
class GraficaDominio : public kit::WindowTest {
 protected:
  void SetUp() override {
    kit::WindowTest::SetUp();
    progetto = std::make_unique<ParatiaProva>();
    // Opening a window rewrites this global row, so its contents are kept here for TearDown.
    riga_ = FontDisegno[kRigaFontDominio];
  }
  void TearDown() override {
    // The holder is empty when a test did not go through Apri. The deferred deletes are delivered
    // before the font row is put back and the project freed, so that no closing window still works
    // on them.
    if (frmGraficaDominio) frmGraficaDominio->close();
    DeliverDeletes();
    FontDisegno[kRigaFontDominio] = riga_;
    progetto.reset();
    kit::WindowTest::TearDown();
  }
  // A window on a domain with hand-set bounds (drawing units), 808 x 524.
  // The domain is computed first, so that drawing it keeps the bounds.
  TfrmGraficaDominio& Apri(std::optional<int> tratto = 0) {
    dominio.CalcDominio(0, nullptr);
    // The bounds carry fractions on purpose: the extents test can then tell truncation from
    // rounding.
    dominio.MinimoDisegno = {-500, -300.7};
    dominio.MassimoDisegno = {500, 699.9};
    w = new TfrmGraficaDominio(&main, tratto, [this] { return &dominio; });
    // Registered in the holder because TearDown finds the window to close there.
    frmGraficaDominio.Set(w);
    kit::Show(*w);
    return *w;
  }
  // Sends the event straight to the drawing surface and returns after it was handled. As in Qt, b
  // is the button that caused the event and premuti those held after it: a press lists its own
  // button, a move has no causing button, a release no longer lists the one let go.
  void Mouse(QEvent::Type tipo, QPoint p, Qt::MouseButton b, Qt::MouseButtons premuti) {
    QWidget* s = w->Superficie();
    QMouseEvent e(tipo, QPointF(p), QPointF(s->mapToGlobal(p)), b, premuti, Qt::NoModifier);
    QApplication::sendEvent(s, &e);
  }
  void Premi(QPoint p, Qt::MouseButton b = Qt::LeftButton) { Mouse(QEvent::MouseButtonPress, p, b, b); }
  void Muovi(QPoint p, Qt::MouseButtons b = Qt::LeftButton) { Mouse(QEvent::MouseMove, p, Qt::NoButton, b); }
  void Rilascia(QPoint p, Qt::MouseButton b = Qt::LeftButton) { Mouse(QEvent::MouseButtonRelease, p, b, Qt::NoButton); }
  // What the tests compare of the view record.
  static std::array<std::int32_t, 4> Stato(const VistaGrafica& v) {
    return {v.estensioneX, v.estensioneY, v.panX, v.panY};
  }

  std::unique_ptr<ParatiaProva> progetto;
  DisegnaDominio dominio{kPasso};
  TfrmGraficaDominio* w = nullptr;

 private:
  FONT_DISEGNO riga_;
};

// The stretch index counts from 0 and the caption from 1, so index 1 reads "tratto 2". The number
// appears only when there is more than one stretch, and no index at all means a section of the
// wall.
TEST_F(GraficaDominio, CaptionsByStretchCountAndLanguage) {
  struct Caso {
    const char* nome;
    bool inglese;
    std::int32_t tratti;
    std::optional<int> tratto;
    const char* titolo;
  };
  const Caso casi[] = {
      {"one stretch", false, 1, 0, "Diagramma M-N"},
      {"the second of two", false, 2, 1, "Diagramma M-N * Armatura tratto 2"},
      {"a stem section", false, 3, std::nullopt, "Diagramma M-N muro"},
      {"one stretch, English", true, 1, 0, "Domain sections diagram (M-N)"},
      {"the third of three, English", true, 3, 2, "Domain sections diagram (M-N) * trait 3"},
      {"a stem section, English", true, 2, std::nullopt, "Domain sections diagram (M-N) wall"},
  };
  // The count is a global of the project; it is put back after the loop.
  const std::int32_t tratti = ArmaturaParatia.nTratti;
  Apri();
  for (const Caso& c : casi) {
    // The language goes first, because SetDominio builds the caption in the language then in
    // force.
    English(c.inglese);
    ArmaturaParatia.nTratti = c.tratti;
    w->SetDominio(c.tratto);
    EXPECT_EQ(w->windowTitle().toStdString(), c.titolo) << c.nome;
  }
  ArmaturaParatia.nTratti = tratti;
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(w->windowFlags() & Qt::Tool);
}

TEST_F(GraficaDominio, ExtentsAreTheBoundsTimesOnePointTwoWithTheViewsMargin) {
  Apri();
  // Bounds -600 .. 600 and T(-360.84) = -360 .. T(839.88) = 839; margin
  // R(0.15 x 12 m x 100) = 180.
  EXPECT_EQ(w->vista.xMin, -600);
  EXPECT_EQ(w->vista.yMin, -360);
  EXPECT_EQ(w->vista.xMax, 600);
  EXPECT_EQ(w->vista.yMax, 839);
  // The margin is added once to each extent: 1200 + 180 = 1380 and 1199 + 180 = 1379. The pan
  // starts at zero.
  EXPECT_EQ(Stato(w->vista), (std::array<std::int32_t, 4>{1380, 1379, 0, 0}));
  EXPECT_EQ(w->Superficie()->size(), QSize(808, 524)) << "the drawing area above the tool bar";
  // The middle of the extents, at the middle of the area.
  const QPoint centro = w->Superficie()->ADispositivo({0, 239});
  EXPECT_NEAR(centro.x(), 404, 1);
  EXPECT_NEAR(centro.y(), 262, 1);
}

// Runs each command on a view set by hand, then the buttons and keys that lead to the same
// commands.
TEST_F(GraficaDominio, ZoomAndMoveCommands) {
  Apri();
  struct Caso {
    const char* nome;
    std::array<std::int32_t, 4> prima;
    // A function, not a member pointer: GCC 12 under the sanitizers wrote
    // over this test's frame when calling through a table of member pointers.
    void (*comando)(TfrmGraficaDominio&);
    std::array<std::int32_t, 4> dopo;
  };
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // Zoom in divides by 1.1 and truncates, 1380 to 1254, but never goes below 6. Zoom out
  // multiplies and takes the ceiling: 1380 x 1.1 comes out a hair above 1518 in floating point,
  // hence 1519. If either axis would pass the int32 range, as 2000000000 x 1.1 does, both stay as
  // they were. Moves shift the pan by a twentieth of the x extent, 1380 / 20 = 69, also
  // vertically, where a y extent of 20 would give 1.
  const Caso casi[] = {
      {"zoom in truncates", {1380, 1379, 5, 5}, [](TfrmGraficaDominio& d) { d.ZoompClick(); }, {1254, 1253, 5, 5}},
      {"zoom in stops at 6", {6, 7, 0, 0}, [](TfrmGraficaDominio& d) { d.ZoompClick(); }, {6, 6, 0, 0}},
      {"zoom out takes the ceiling", {1380, 1379, 0, 0}, [](TfrmGraficaDominio& d) { d.ZoommClick(); }, {1519, 1517, 0, 0}},
      {"zoom out leaves the floor", {6, 6, 0, 0}, [](TfrmGraficaDominio& d) { d.ZoommClick(); }, {7, 7, 0, 0}},
      {"zoom out past the int32 range does nothing", {1380, 2000000000, 0, 0}, [](TfrmGraficaDominio& d) { d.ZoommClick(); },
       {1380, 2000000000, 0, 0}},
      {"zoom out at the largest extent", {kMax, 10, 0, 0}, [](TfrmGraficaDominio& d) { d.ZoommClick(); }, {kMax, 10, 0, 0}},
      {"left by a twentieth of x", {1380, 1379, 0, 0}, [](TfrmGraficaDominio& d) { d.LeftClick(); }, {1380, 1379, -69, 0}},
      {"right", {1380, 1379, 0, 0}, [](TfrmGraficaDominio& d) { d.RightClick(); }, {1380, 1379, 69, 0}},
      {"up uses the x extent too", {1380, 20, 0, 0}, [](TfrmGraficaDominio& d) { d.UpClick(); }, {1380, 20, 0, 69}},
      {"down", {1380, 20, 0, 0}, [](TfrmGraficaDominio& d) { d.DownClick(); }, {1380, 20, 0, -69}},
      {"zoom all refits and centres", {10, 10, 7, 7}, [](TfrmGraficaDominio& d) { d.ZoomtClick(); }, {1380, 1379, 0, 0}},
  };
  // Every case sets all four values, so none depends on the one before. The last one, zoom all,
  // leaves the refitted view and the checked item that the lines after the loop start from.
  for (const Caso& c : casi) {
    w->vista.estensioneX = c.prima[0];
    w->vista.estensioneY = c.prima[1];
    w->vista.panX = c.prima[2];
    w->vista.panY = c.prima[3];
    c.comando(*w);
    EXPECT_EQ(Stato(w->vista), c.dopo) << c.nome;
  }
  // The button repeats the last command of its menu, whose picture it shows.
  EXPECT_TRUE(w->Zoomt->isChecked());
  EXPECT_FALSE(w->Zoomp->isChecked());
  // One move by the command and one repeated by the button: 69 + 69 = 138.
  w->RightClick();
  w->btMuoviClick();
  EXPECT_EQ(w->vista.panX, 138);
  EXPECT_TRUE(w->Right->isChecked());
  // Keys: Home, the arrows, the keypad's + and - only.
  w->vista.panX = 0;
  kit::Key(Qt::Key_Left, w);
  EXPECT_EQ(w->vista.panX, -69);
  kit::Key(Qt::Key_Plus, w);
  EXPECT_EQ(w->vista.estensioneX, 1380) << "the main keyboard's + is no zoom";
  kit::Key(Qt::Key_Plus, w, Qt::KeypadModifier);
  EXPECT_EQ(w->vista.estensioneX, 1254);
  // Home does what zoom all does: it undoes the keypad's zoom and the arrow's pan together.
  kit::Key(Qt::Key_Home, w);
  EXPECT_EQ(Stato(w->vista), (std::array<std::int32_t, 4>{1380, 1379, 0, 0}));
}

TEST_F(GraficaDominio, TheZoomWindowIsDrawnOverTheFrameAndDisarmsAfterUse) {
  Apri();
  QApplication::processEvents();
  // Pending paints are handled first, so the count already includes the window's opening frame.
  const int disegni = w->Superficie()->FrameDrawn();
  w->ZoomfClick();
  Premi({100, 100});
  // Handling the events after each move lets the surface paint every position of the band; a frame
  // redrawn on the way would show in the count.
  for (int x = 110; x <= 300; x += 10) {
    Muovi({x, x});
    QApplication::processEvents();
  }
  ASSERT_TRUE(w->Superficie()->RubberBand().has_value());
  // The corner of the press stays fixed and the band ends on the pixel of the last move; a QRect
  // made from two corners includes both.
  EXPECT_EQ(*w->Superficie()->RubberBand(), QRect(QPoint(100, 100), QPoint(300, 300)));
  kit::Screenshot(*w, "dominio_zoom");
  EXPECT_EQ(w->Superficie()->FrameDrawn(), disegni) << "no frame drawn during the band";
  // Both corners are converted before the release, which changes the extents and with them the
  // conversion.
  const TPoint a = w->Superficie()->DaDispositivo({100, 100});
  const TPoint b = w->Superficie()->DaDispositivo({300, 300});
  Rilascia({300, 300});
  EXPECT_FALSE(w->Superficie()->RubberBand().has_value());
  EXPECT_EQ(w->vista.estensioneX, b.x - a.x);
  // The y axis grows upward, so the upper corner a has the larger y and the difference is taken
  // the other way round than for x.
  EXPECT_EQ(w->vista.estensioneY, a.y - b.y);
  // The pan stays at zero although the band, from 100 to 300, lies left of the middle of the area
  // at 404.
  EXPECT_EQ(w->vista.panX, 0);
  EXPECT_TRUE(w->Zoomf->isChecked()) << "still checked";
  EXPECT_EQ(w->vista.modoZoom, 0) << "but disarmed";
  const std::int32_t ex = w->vista.estensioneX;
  Premi({100, 100});
  Rilascia({101, 150});
  EXPECT_EQ(w->vista.estensioneX, ex) << "disarmed: a press zooms nothing";
  w->btZoomClick();
  EXPECT_EQ(w->vista.modoZoom, 1) << "the button arms it again";
  // The band is 2 pixels wide and 100 high: one side that is too short is enough to leave the view
  // alone.
  Premi({100, 100});
  Muovi({102, 200});
  Rilascia({102, 200});
  EXPECT_EQ(w->vista.estensioneX, ex) << "a band under 3 pixels keeps the zoom";
}

// Follows one drag from y 300. At 281 it has moved 19 pixels and nothing happens; at 255 it has
// moved 45, which gives one step and not two, and 255 becomes the new reference; 276 is 21 below
// that and steps back out. The extent goes 1380, 1254, then 1254 x 1.1 = 1379.4, taken up to 1380.
TEST_F(GraficaDominio, DynamicZoomStepsOncePerMoveOfTwentyPixelsOrMore) {
  Apri();
  w->ZoomD1Click();
  Premi({400, 300});
  Muovi({400, 281});
  EXPECT_EQ(w->vista.estensioneX, 1380) << "19 pixels";
  Muovi({400, 255});
  EXPECT_EQ(w->vista.estensioneX, 1254) << "45 pixels above: once";
  Muovi({400, 276});
  EXPECT_EQ(w->vista.estensioneX, 1380) << "21 below the last zoom point: out";
  Rilascia({400, 276});
  EXPECT_EQ(w->vista.modoZoomDinamico, 1) << "the mode stays";
  // The mode is still on, so only the missing button keeps this move of 76 pixels from zooming.
  Muovi({400, 200}, Qt::NoButton);
  EXPECT_EQ(w->vista.estensioneX, 1380) << "no drag after the release";
  // The last step of the drag went out, and each step checks the menu item of its direction.
  EXPECT_TRUE(w->Zoomm->isChecked());
  w->ZoomD1Click();
  Premi({400, 300});
  Muovi({400, 255});
  Rilascia({400, 255});
  EXPECT_TRUE(w->Zoomp->isChecked()) << "the zoom in checked its item";
  const std::int32_t ex = w->vista.estensioneX;
  w->btZoomClick();
  // The button repeats the checked item, here zoom in: 1254 / 1.1 truncated is 1140.
  EXPECT_EQ(w->vista.estensioneX, std::int32_t(ex / 1.1)) << "so the button zooms in";
}

TEST_F(GraficaDominio, MiddleButtonPansOnceAndTheWheelZooms) {
  Apri();
  // The two points are converted before the drag, since panning shifts the conversion that would
  // be used afterwards.
  const TPoint a = w->Superficie()->DaDispositivo({300, 200});
  const TPoint b = w->Superficie()->DaDispositivo({340, 170});
  Premi({300, 200}, Qt::MiddleButton);
  Muovi({340, 170}, Qt::MiddleButton);
  Rilascia({340, 170}, Qt::MiddleButton);
  // The pan is the distance dragged, in drawing units. It is counted once, though both the move
  // and the release arrive at the same end point.
  EXPECT_EQ(w->vista.panX, b.x - a.x);
  EXPECT_EQ(w->vista.panY, b.y - a.y);
  EXPECT_EQ(w->vista.modoPan, 0) << "the Pan button is up";
  const std::int32_t pan = w->vista.panX;
  Premi({300, 200});
  Muovi({400, 200});
  Rilascia({400, 200});
  EXPECT_EQ(w->vista.panX, pan) << "a left drag pans no more";
  // Switched on by its button, the pan mode outlasts the release, unlike the one the middle button
  // starts for a single drag.
  w->btPan->trigger();
  Premi({300, 200});
  Muovi({340, 200});
  Rilascia({340, 200});
  EXPECT_EQ(w->vista.modoPan, 1) << "the button keeps pan mode";
  EXPECT_NE(w->vista.panX, pan);

  QWidget* s = w->Superficie();
  // Qt reports 120 for one notch of a wheel, so -240 is two notches, each a zoom in with its own
  // truncation: 1380, 1254, 1140.
  QWheelEvent rotella(QPointF(10, 10), s->mapToGlobal(QPointF(10, 10)), {}, {0, -240}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
  QApplication::sendEvent(s, &rotella);
  EXPECT_EQ(w->vista.estensioneX, std::int32_t(std::int32_t(1380 / 1.1) / 1.1)) << "two steps in";
  EXPECT_TRUE(w->Zoomp->isChecked()) << "the checked item does not change";
}

// The zoom in leaves 1254 x 1253 and the move a pan of 69. After the resize the extents are the
// same and the pan is back at zero.
TEST_F(GraficaDominio, ResizingKeepsTheZoomAndCentresTheDrawing) {
  Apri();
  w->ZoompClick();
  w->RightClick();
  w->resize(w->width() + 100, w->height());
  QApplication::processEvents();
  EXPECT_EQ(Stato(w->vista), (std::array<std::int32_t, 4>{1254, 1253, 0, 0}));
}

TEST_F(GraficaDominio, FontsFollowTheFontDialogAndRewriteRowThirteen) {
  // Set before the window opens, because it takes its slot colours from the row at that moment;
  // four different ones show that none is mixed up.
  FontDisegno[kRigaFontDominio].colore = {clRed, clGreen, clBlue, clGray};
  Apri();
  // A reference to the global row, so the later checks see what each font choice writes there.
  const FONT_DISEGNO& riga = FontDisegno[kRigaFontDominio];
  EXPECT_EQ(riga.font[2].lfFaceName, "Times New Roman");
  // Eight points at 96 dots per inch are 10.67 pixels, rounded to 11; the minus sign marks a
  // character height, without the leading.
  EXPECT_EQ(riga.font[2].lfHeight, -11) << "8 points";
  EXPECT_EQ(w->vista.font[3].color, clGray) << "each slot keeps its colour";
  TFont scelto = w->FontDialogo();
  scelto.name = "Arial";
  // 900 tenths of a degree would stand the text upright; the row must still receive 0 in every
  // slot.
  scelto.escapement = 900;
  ui.QueueFont(scelto);
  w->btCharClick();
  for (const LOGFONTA& f : riga.font) {
    EXPECT_EQ(f.lfFaceName, "Arial");
    EXPECT_EQ(f.lfEscapement, 0);
  }
  ui.QueueFont(std::nullopt);
  w->btCharClick();
  EXPECT_EQ(riga.font[0].lfFaceName, "Arial") << "a cancel rebuilds from the unchanged dialog font";
}

TEST_F(GraficaDominio, BackgroundColourAndCopy) {
  Apri();
  ui.QueueColor(std::nullopt);
  w->btColorClick();
  EXPECT_EQ(ui.ColorRequests(), std::vector<TColor>{0}) << "black until the first choice";
  EXPECT_EQ(w->Superficie()->Sfondo(), clWhite);
  // Moves the view first, so that the zero pan expected below can only come from the colour
  // change.
  w->RightClick();
  ui.QueueColor(TColor(0xEEDDCC));
  w->btColorClick();
  EXPECT_EQ(w->Superficie()->Sfondo(), 0xEEDDCC);
  EXPECT_EQ(w->vista.panX, 0) << "as after a resize";
  w->Copiaimmagine1->trigger();
  ASSERT_TRUE(ui.ClipboardContent().image.has_value());
  // The copy is as wide as the drawing surface, 808 pixels.
  EXPECT_EQ(ui.ClipboardContent().image->width, 808);
  // From here the clipboard refuses, and the copy has to report it in exactly one message.
  ui.FailClipboard(true);
  w->CopiaImmagine();
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text, "Copiatura negli Appunti fallita!");
}

TEST_F(GraficaDominio, TheDomainOfTheShownStep) {
  // Keeps the computed bounds, unlike Apri, so the window shows the domain at its real size.
  dominio.CalcDominio(0, nullptr);
  ASSERT_FALSE(dominio.Punti.empty());
  w = new TfrmGraficaDominio(&main, 0, [this] { return &dominio; });
  kit::Show(*w);
  QApplication::processEvents();
  kit::Screenshot(*w, "dominio");
  // The domain is there: ink in the middle of the area.
  const QImage schermo = w->Superficie()->grab().toImage();
  // Looks at every second pixel both ways, a quarter of the picture, and counts the dark ones.
  int scuri = 0;
  for (int y = 0; y < schermo.height(); y += 2)
    for (int x = 0; x < schermo.width(); x += 2) scuri += qGray(schermo.pixel(x, y)) < 128;
  EXPECT_GT(scuri, 100);
  // A drawing gone from the graphics window is never drawn.
  auto* vuota = new TfrmGraficaDominio(&main, 0, [] { return nullptr; });
  kit::Show(*vuota);
  // Without a domain the bounds add nothing to the extents and only the margin of 180 is left.
  EXPECT_EQ(vuota->vista.estensioneX, 180) << "the margin alone";
  vuota->close();
}

}  // namespace test_GraficaDominio
