/*
 * Checks a background of colour bands, first as the plain rectangles CalcolaBande returns, then as
 * pixels grabbed from a shown TSfondoMdi. The Background fixture holds the options and the window
 * colour the widget is built on; Dipinto stores both, builds a new widget and returns its picture,
 * so one test can paint several settings in turn. The last test paints nothing: it sends mouse
 * presses to the viewport and counts the calls of shiftClic.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <functional>

#include "app/Sfondo.h"
#include "tests/common/WindowKit.h"

namespace test_Sfondo {

struct CasoBande {
  const char* nome;
  QRect client;
  std::int32_t direzione;
  std::int32_t onde;
  std::vector<QRect> attese;
};

TEST(Bands, SplitTheClientAreaByDirectionLeavingTheRemainder) {
  // Band sizes are whole pixels: 1000 / 3 gives 333, so three bands end at column 998 and column
  // 999 is left over; 101 / 2 gives 50 and leaves row 100.
  const CasoBande casi[] = {
      {"treOrizzontali", {0, 0, 1000, 50}, 0, 3, {{0, 0, 333, 50}, {333, 0, 333, 50}, {666, 0, 333, 50}}},
      {"dueVerticali", {0, 0, 80, 101}, 1, 2, {{0, 0, 80, 50}, {0, 50, 80, 50}}},
      {"direzioneIgnota", {0, 0, 100, 100}, 2, 3, {}},
      {"zeroOndeComeUna", {0, 0, 100, 40}, 0, 0, {{0, 0, 100, 40}}},
      {"negativeComeUna", {0, 0, 100, 40}, 1, -5, {{0, 0, 100, 40}}},
  };
  for (const CasoBande& c : casi) EXPECT_EQ(CalcolaBande(c.client, c.direzione, c.onde), c.attese) << c.nome;
  // 101 is cut to 100 bands of 10 pixels, so the last one starts at 990.
  const std::vector<QRect> molte = CalcolaBande({0, 0, 1000, 10}, 0, 101);
  ASSERT_EQ(molte.size(), 100u) << "at most as many as the colour dialog allows";
  EXPECT_EQ(molte.back(), QRect(990, 0, 10, 10));
  EXPECT_EQ(CalcolaBande({0, 0, 1000, 10}, 0, INT32_MIN).size(), 1u);
}

class Background : public kit::WindowTest {
 protected:
  // The background of `opzioni` on a 1000 x 200 client area, as painted.
  QImage Dipinto(const OPZIONI_SFONDO& opzioni, TColor colore) {
    opzioni_ = opzioni;
    colore_ = colore;
    TSfondoMdi area(opzioni_, colore_, nullptr);
    // A frame would take pixels from the viewport and shift the columns the tests read one by one.
    area.setFrameShape(QFrame::NoFrame);
    area.resize(1000, 200);
    area.show();
    QApplication::processEvents();
    return area.viewport()->grab().toImage();
  }
  OPZIONI_SFONDO opzioni_;
  TColor colore_ = 0;
};

// Allows 3 per channel, since the outermost pixel of a gradient need not hold the exact end
// colour.
bool Vicino(QRgb a, TColor b) {
  return std::abs(qRed(a) - GetRValue(b)) <= 3 && std::abs(qGreen(a) - GetGValue(b)) <= 3 &&
         std::abs(qBlue(a) - GetBValue(b)) <= 3;
}

TEST_F(Background, BandsRunBackAndForthAndTheRemainderHasTheWindowColour) {
  const TColor inizio = RGB(0, 0, 255), fine = RGB(255, 255, 0), finestra = RGB(10, 20, 30);
  const QImage img = Dipinto({inizio, fine, 0, 3, 0}, finestra);
  ASSERT_EQ(img.width(), 1000);
  EXPECT_TRUE(Vicino(img.pixel(0, 100), inizio));
  EXPECT_TRUE(Vicino(img.pixel(332, 100), fine));
  // The middle band runs from the end colour back to the start.
  EXPECT_TRUE(Vicino(img.pixel(333, 100), fine));
  EXPECT_TRUE(Vicino(img.pixel(665, 10), inizio));
  EXPECT_TRUE(Vicino(img.pixel(666, 190), inizio));
  EXPECT_TRUE(Vicino(img.pixel(998, 100), fine));
  EXPECT_TRUE(Vicino(img.pixel(999, 100), finestra)) << "the column the bands leave";
  // Half way along a band, half way between the colours.
  EXPECT_NEAR(qRed(img.pixel(166, 100)), 127, 6);
}

TEST_F(Background, VerticalBandsAndOutOfRangeCountsPaintWithoutFailing) {
  const TColor inizio = RGB(200, 0, 0), fine = RGB(0, 200, 0);
  // Two bands of 100 rows: the second is mirrored, so rows 99 and 100 on either side of the joint
  // both show the end colour.
  QImage img = Dipinto({inizio, fine, 1, 2, 0}, RGB(1, 2, 3));
  EXPECT_TRUE(Vicino(img.pixel(500, 0), inizio));
  EXPECT_TRUE(Vicino(img.pixel(500, 99), fine));
  EXPECT_TRUE(Vicino(img.pixel(500, 100), fine));
  EXPECT_TRUE(Vicino(img.pixel(500, 199), inizio));
  // 0 paints one band of 1000 columns, 101 paints 100 bands of 10. In the narrow ones a single
  // column is a tenth of the way, about 20 of the 200 levels, hence the loose limits below.
  for (std::int32_t onde : {0, 101}) {
    img = Dipinto({inizio, fine, 0, onde, 0}, RGB(1, 2, 3));
    // A band of 10 pixels at most: its first column near the start colour.
    EXPECT_GT(qRed(img.pixel(0, 50)), 150) << onde;
    EXPECT_LT(qGreen(img.pixel(0, 50)), 50) << onde;
  }
  img = Dipinto({inizio, fine, 7, 3, 0}, RGB(1, 2, 3));
  EXPECT_TRUE(Vicino(img.pixel(500, 50), RGB(1, 2, 3))) << "no bands in an unknown direction";
}

TEST_F(Background, ShiftAndTheLeftButtonAskForTheColourDialogOnly) {
  TSfondoMdi area(opzioni_, colore_, nullptr);
  area.resize(200, 100);
  int chiesto = 0;
  area.shiftClic = [&] { ++chiesto; };
  kit::Show(area);
  auto premi = [&](Qt::MouseButton b, Qt::KeyboardModifiers m) {
    // Sent straight to the viewport and handled before sendEvent returns, so the counter can be
    // read right after.
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(50, 50), area.mapToGlobal(QPointF(50, 50)), b, b, m);
    QApplication::sendEvent(area.viewport(), &e);
  };
  premi(Qt::LeftButton, Qt::NoModifier);
  premi(Qt::RightButton, Qt::ShiftModifier);
  // Neither the left button alone nor Shift with another button is enough.
  EXPECT_EQ(chiesto, 0);
  premi(Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(chiesto, 1);
}

}  // namespace test_Sfondo
