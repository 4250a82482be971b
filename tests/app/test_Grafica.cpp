// The graphics window on the drawing-window base: the model's ground fitted
// with its margin, the cached frame under a moving rubber band, its single
// instance, and its pictures.

#include "app/Grafica.h"

#include <QImage>
#include <QPointer>

#include "controls/Zu_runner.h"
#include "model/Dati.h"
#include "tests/common/WindowKit.h"

namespace test_Grafica {

// Draws a hand-set ground so that the tests can work out the extents themselves. The two profiles
// and the dimensions are globals shared with other tests: the constructor keeps them before SetUp
// overwrites them, and TearDown puts them back once the base class has done its own.
class GraphicsWindow : public kit::WindowTest {
 protected:
  GraphicsWindow() { kept.Keep(ProfiloMonte).Keep(ProfiloValle).Keep(Dimensioni); }
  void SetUp() override {
    kit::WindowTest::SetUp();
    ProfiloMonte.Clear();
    ProfiloValle.Clear();
    for (const cPoint2D& p : {cPoint2D(0, 0), cPoint2D(6, 0.5), cPoint2D(12, 1.5)}) ProfiloMonte.Add(p, 1);
    for (const cPoint2D& p : {cPoint2D(-12, -4), cPoint2D(-3, -4), cPoint2D(0, -4)}) ProfiloValle.Add(p, 1);
    Dimensioni.altezzaTotale = 10;
  }
  void TearDown() override {
    kit::WindowTest::TearDown();
    kept.Restore();
  }
  TfrmGrafica* Open() {
    auto* w = new TfrmGrafica(&main);
    w->resize(600, 400);
    kit::Show(*w);
    return w;
  }
  static int Brown(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == qRgb(128, 64, 0);
    return n;
  }

  TKeptRecords kept;
};

TEST_F(GraphicsWindow, TheGroundFillsTheWindowWithinItsMargin) {
  TfrmGrafica* w = Open();
  const QImage shot = w->grab().toImage();
  EXPECT_GT(Brown(shot), 300);
  // Extents: x -12 .. 12, y -10 .. 1.5 metres; the wider side (x, 24 m plus
  // 15 % each side) spans the window's 600 pixels.
  const QPoint left = w->ADispositivo({-1200, -400});
  const QPoint right = w->ADispositivo({1200, 150});
  // The margin is 0.15 of the width on each side, so the whole view is 1.3 widths and one margin
  // is 600 x 0.15 / 1.3 = 69 pixels.
  EXPECT_NEAR(left.x(), 600 * 0.15 / 1.3, 2);
  EXPECT_NEAR(right.x(), 600 - 600 * 0.15 / 1.3, 2);
  EXPECT_LT(right.y(), left.y()) << "y grows upward";
  const TPoint back = w->DaDispositivo(right);
  // One pixel covers 3120 / 600 = 5.2 drawing units, so the way there and back is exact only to
  // about a pixel.
  EXPECT_NEAR(back.x, 1200, 5);
}

TEST_F(GraphicsWindow, ARubberBandMovesOverTheCachedFrameWithoutRedrawingIt) {
  TfrmGrafica* w = Open();
  const QImage before = w->grab().toImage();
  // Read after the first grab, so the frame drawn for that picture is already counted.
  const int drawn = w->FrameDrawn();
  w->SetRubberBand(QRect(100, 80, 200, 120));
  QImage banded = w->grab().toImage();
  EXPECT_EQ(banded.pixel(150, 80), qRgb(0, 0, 0)) << "white inverted on the outline";
  EXPECT_EQ(banded.pixel(150, 150), before.pixel(150, 150)) << "inside untouched";
  // The top edge moves from y 80 to y 90, and x 150 lies on both edges.
  w->SetRubberBand(QRect(120, 90, 200, 120));
  banded = w->grab().toImage();
  EXPECT_EQ(banded.pixel(150, 80), before.pixel(150, 80)) << "the old outline comes back from the frame";
  EXPECT_EQ(banded.pixel(150, 90), qRgb(0, 0, 0));
  w->SetRubberBand(std::nullopt);
  EXPECT_EQ(w->grab().toImage(), before);
  EXPECT_EQ(w->FrameDrawn(), drawn);
  w->Ridisegna();
  w->grab();
  EXPECT_EQ(w->FrameDrawn(), drawn + 1) << "a changed view is drawn again";
}

TEST_F(GraphicsWindow, OneInstanceThatEmptiesWhenClosed) {
  const auto make = [&] { return new TfrmGrafica(&main); };
  TfrmGrafica& first = frmGrafica.Show(make);
  EXPECT_EQ(&frmGrafica.Show(make), &first);
  QPointer<TfrmGrafica> closing = &first;
  first.close();
  // Closing empties the holder at once, while the window itself is freed only when the deferred
  // deletes are delivered.
  EXPECT_EQ(frmGrafica, nullptr);
  DeliverDeletes();
  EXPECT_TRUE(closing.isNull()) << "freed itself";
}

// grafica_<language>.png beside the test program.
TEST_F(GraphicsWindow, Pictures) {
  for (const bool english : {false, true}) {
    English(english);
    TfrmGrafica* w = Open();
    EXPECT_EQ(w->windowTitle(), english ? "Profile" : "Profilo");
    w->SetRubberBand(QRect(40, 40, 160, 100));
    kit::Screenshot(*w, std::string("grafica_") + (english ? "en" : "it"));
    // Each language gets a window of its own, created after the language is set.
    delete w;
  }
}

}  // namespace test_Grafica
