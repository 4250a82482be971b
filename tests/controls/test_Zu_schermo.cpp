#include "controls/Zu_schermo.h"

#include <gtest/gtest.h>

namespace test_zu_schermo {

TEST(DentroArea, MovesBackInByTheLeast) {
  const QRect area(0, 0, 1920, 1040);  // a 1080-pixel screen less a 40-pixel panel
  const struct {
    const char* nome;
    QPoint desiderato;
    QSize dimensione;
    QPoint atteso;
  } casi[] = {
      {"inside", {100, 100}, {300, 40}, {100, 100}},
      {"pastTheRightEdge", {1912, 300}, {300, 40}, {1620, 300}},
      {"pastTheBottom", {100, 1030}, {300, 40}, {100, 1000}},
      {"leftAndAbove", {-50, -20}, {300, 40}, {0, 0}},
      {"touchingTheEdgesStays", {1620, 1000}, {300, 40}, {1620, 1000}},
      {"largerThanTheAreaKeepsItsCornerIn", {500, 500}, {2500, 1200}, {0, 0}},
  };
  for (const auto& c : casi) EXPECT_EQ(DentroArea(c.desiderato, c.dimensione, area), c.atteso) << c.nome;
  // An area that does not start at the origin (a second screen).
  EXPECT_EQ(DentroArea({3900, 10}, {300, 40}, QRect(1920, 0, 1920, 1080)), QPoint(3540, 10));
}

}  // namespace test_zu_schermo
