// The cross-section of one reinforcement stretch: its size and place by
// wall type, the bars and ties it draws for each count, the label parts a
// click finds, and the tube's raster operation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/SezioneParatia.h"
#include "model/Armatura.h"
#include "model/OpzioniSLE.h"
#include "model/Tipologia.h"
#include "tests/drawing/ArmatureProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_sezione_paratia {

using armature_prova::FontSimboli;
using viste_prova::Registrazione;

// Filled black discs: the bars.
std::vector<TRect> Barre(const Registrazione& r) {
  std::vector<TRect> out;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Ellipse))
    if (c.brush.color == clBlack && c.brush.style == bsSolid) out.push_back(c.box);
  return out;
}

double CentroX(const TRect& b) { return (b.left + b.right) / 2.0; }
double CentroY(const TRect& b) { return (b.top + b.bottom) / 2.0; }

struct Disegnata {
  FontSimboli font;
  FontArmature fonti = font.Armatura();
  SezioneParatia sezione;
  Registrazione r;
  explicit Disegnata(int tratto = 0, int mode = 0) : sezione(tratto, 40, &fonti) { sezione.Draw(&r.ctx, mode); }
};

TEST(SezioneParatia, SizePartsAndPlaceByWallType) {
  struct Caso {
    TipoProva tipo;
    int larghezza, parti;
  };
  const Caso casi[] = {{TipoProva::Pali, 80, 5},    {TipoProva::Micropali, 25, 1}, {TipoProva::Setto, 80, 7},
                       {TipoProva::Acciaio, 40, 1}, {TipoProva::SezioneT, 150, 7}, {TipoProva::Generica, 40, 1}};
  for (const Caso& c : casi) {
    ParatiaProva progetto(c.tipo);
    ASSERT_LT(VistaArmature.ScalaSezione, 0) << "a new project's scale";
    const FontArmature font;
    const SezioneParatia s(0, 40, &font);
    EXPECT_EQ(s.larghezzaElemento, c.larghezza) << int(c.tipo);
    EXPECT_EQ(s.nParti, c.parti) << int(c.tipo);
    EXPECT_EQ(s.scala, 2) << int(c.tipo);
    EXPECT_EQ(VistaArmature.ScalaSezione, 2) << "written back";
    EXPECT_EQ(s.posX, 40 + 2 * c.larghezza) << int(c.tipo);
    EXPECT_EQ(s.posY, -600) << "the middle of the stretch 0 - 1200";
    EXPECT_EQ(s.pNumFerri2 != nullptr, c.parti == 7) << "second layer only with two faces";
  }
  ParatiaProva progetto;
  VistaArmature.ScalaSezione = 1.5;
  const FontArmature font;
  EXPECT_EQ(SezioneParatia(0, 0, &font).scala, 1.5) << "a stored scale is kept";
}

// A stored scale past the window's range draws at its end; automatic or not
// a number, at the drawing's own: on building the section and after the
// options window.
TEST(SezioneParatia, AStoredScalePastItsRangeDrawsAtItsEnd) {
  const struct {
    double memorizzata, scala;
  } casi[] = {{1e300, 999999}, {999999, 999999}, {-1, 2}, {-1e300, 2}, {std::nan(""), 2}, {0, 0}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.memorizzata);
    ParatiaProva progetto;
    const FontArmature font;
    VistaArmature.ScalaSezione = c.memorizzata;
    SezioneParatia s(0, 0, &font);
    EXPECT_EQ(s.scala, c.scala);
    s.scala = 3;
    VistaArmature.ScalaSezione = c.memorizzata;
    s.PrendiScala();
    EXPECT_EQ(s.scala, c.scala);
  }
}

TEST(SezioneParatia, MovesVerticallyOnlyWithinItsStretch) {
  ParatiaProva progetto;
  const FontArmature font;
  SezioneParatia s(0, 0, &font);
  s.SetQuote(500, 300);
  s.posY = -400;
  const struct {
    int y;
    int atteso;
  } casi[] = {{-350, -350}, {-300, -350}, {-500, -350}, {-499, -499}, {100, -499}};
  for (const auto& c : casi) {
    s.Move(7, c.y);
    EXPECT_EQ(s.posX, 7);
    EXPECT_EQ(s.posY, c.atteso) << c.y;
  }
}

// Parts are coded part + 10 stretch + 10; the first rectangle that holds
// the point wins, and nothing is painted by asking.
TEST(SezioneParatia, HitTestFindsTheLabelParts) {
  ParatiaProva progetto;
  ArmaturaParatia.nTratti = 2;
  ArmaturaParatia.tratti[1] = cPoint2D(600, 1200);
  ArmaturaParatia.nFerri[1] = 10;
  ArmaturaParatia.diametro[1] = 24;
  ArmaturaParatia.passoStaffe[1] = 20;
  ArmaturaParatia.diametroStaffe[1] = 10;
  Disegnata d(1);
  SezioneParatia& s = d.sezione;
  const std::size_t chiamate = d.r.canvas.Calls().size();
  auto centro = [&](int parte) {
    const TZURect& q = s.rettangoliParti[std::size_t(parte)];
    return TPoint{int((q.Left + q.Right) / 2), int((q.Top + q.Bottom) / 2)};
  };
  for (int parte : {PARTE_BOX, PARTE_NUMERO_FERRI1, PARTE_DIAMETRO_FERRI1, PARTE_DIAMETRO_STAFFE, PARTE_PASSO_STAFFE}) {
    const TPoint p = centro(parte);
    EXPECT_EQ(s.HitTest(p.x, p.y), parte + 20) << parte;
    EXPECT_EQ(s.parteSelezionata, parte);
  }
  EXPECT_EQ(s.HitTest(-5000, 0), -1);
  EXPECT_EQ(s.parteSelezionata, -1);
  EXPECT_EQ(d.r.canvas.Calls().size(), chiamate);
  // The count's rectangle ends where "f" begins: the diameter's starts after it.
  EXPECT_LT(s.rettangoliParti[1].Right, s.rettangoliParti[2].Left);
  EXPECT_EQ(s.rettangoliParti[1].Bottom, s.rettangoliParti[2].Bottom) << "one baseline";
}

TEST(SezioneParatia, MicropileAnswersOnlyItsBox) {
  ParatiaProva progetto(TipoProva::Micropali);
  Disegnata d;
  const TZURect& box = d.sezione.rettangoliParti[0];
  EXPECT_EQ(d.sezione.HitTest(int(box.Left) + 1, int(box.Top) - 1), 10);
  EXPECT_EQ(d.sezione.HitTest(d.sezione.posX, d.sezione.posY), 10);
}

// The tube is anded into the borehole and copying comes straight back.
TEST(SezioneParatia, MicropileTubeIsMaskedThenCopyingReturns) {
  ParatiaProva progetto(TipoProva::Micropali);
  Disegnata d;
  std::vector<int> rop;
  for (const TCanvasCall& c : d.r.canvas.Calls()) rop.push_back(c.rop2);
  const auto maschera = std::find(rop.begin(), rop.end(), R2_MASKPEN);
  ASSERT_NE(maschera, rop.end());
  EXPECT_EQ(std::count(rop.begin(), rop.end(), R2_MASKPEN), 1) << "the tube only";
  EXPECT_EQ(*(maschera + 1), R2_COPYPEN);
  EXPECT_EQ(d.r.canvas.Rop2(), R2_COPYPEN);
  // The width, then the tube's sizes in a column from the bottom up.
  const auto testi = d.r.Testi();
  ASSERT_EQ(testi.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(testi.begin() + 1, testi.end()),
            (std::vector<std::string>{"S(mm)=8.80", "D(mm)=88.80", "Tubolare"}));
}

TEST(SezioneParatia, PileBarsOnTheirRingForEveryCount) {
  ParatiaProva progetto;
  for (int n : {0, 1, 4, 10}) {
    ArmaturaParatia.nFerri[0] = n;
    Disegnata d;
    const std::vector<TRect> barre = Barre(d.r);
    ASSERT_EQ(int(barre.size()), n);
    // The bar centres' ring: (80 - (1 + 3) 2) 2 / 2 - e / 2, e = 4.8.
    const double f = (80 - (0.1 * 10 + 3) * 2) * 2 / 2.0 - 2.4;
    for (const TRect& b : barre)
      EXPECT_NEAR(std::hypot(CentroX(b) - d.sezione.posX, CentroY(b) - d.sezione.posY), f, 1.0) << n;
    if (n == 1) {
      EXPECT_NEAR(CentroX(barre[0]), d.sezione.posX + f, 1.0) << "the one bar at angle 0";
    }
    const auto testi = d.r.Testi();
    EXPECT_NE(std::find(testi.begin(), testi.end(), std::to_string(n) + "f24"), testi.end()) << "the label stays";
  }
}

// A diaphragm strip: a layer of no bars keeps its line and leader; one leg
// is one tie at the first place, no legs no tie.
TEST(SezioneParatia, DiaphragmLayersAndTiesForEveryCount) {
  ParatiaProva progetto(TipoProva::Setto);
  const struct {
    int n1, n2, bracci;
  } casi[] = {{10, 10, 2}, {0, 5, 2}, {4, 0, 1}, {4, 4, 0}, {4, 4, 3}};
  for (const auto& c : casi) {
    ArmaturaParatia.nFerri[0] = c.n1;
    ArmaturaParatia.nFerriInf[0] = c.n2;
    ArmaturaParatia.bracci[0] = c.bracci;
    Disegnata d;
    const int x = d.sezione.posX;
    int destra = 0, sinistra = 0;
    for (const TRect& b : Barre(d.r)) (CentroX(b) > x ? destra : sinistra)++;
    EXPECT_EQ(destra, c.n1);
    EXPECT_EQ(sinistra, c.n2);
    // Ties run across the strip, face to face: (40 - 3) 2 either side.
    int legature = 0;
    for (const TCanvasCall& l : d.r.Di(TCanvasCall::Polyline))
      if (l.points.size() == 2 && l.points[0].y == l.points[1].y && l.points[0].x == x + 74 && l.points[1].x == x - 74)
        ++legature;
    EXPECT_EQ(legature, c.bracci) << c.n1 << " " << c.n2 << " " << c.bracci;
    EXPECT_EQ(d.r.Testi().size(), 4u) << "width, two layers, stirrups";
  }
}

TEST(SezioneParatia, TSectionFlangeBarsAndInnerFour) {
  ParatiaProva progetto(TipoProva::SezioneT);
  ArmaturaParatia.nFerriInf[0] = 0;
  const struct {
    int n, esterni, interni;
  } casi[] = {{3, 3, 0}, {4, 4, 4}, {10, 10, 4}};
  for (const auto& c : casi) {
    ArmaturaParatia.nFerri[0] = c.n;
    Disegnata d;
    const double s = 2, X0 = d.sezione.posX + (75 - 3) * s, X1 = d.sezione.posX + 75 * s - 40 * s + 3 * s;
    int esterni = 0, interni = 0;
    for (const TRect& b : Barre(d.r)) {
      if (std::fabs(CentroX(b) - X0) <= 1) ++esterni;
      if (std::fabs(CentroX(b) - X1) <= 1) ++interni;
    }
    EXPECT_EQ(esterni, c.esterni) << c.n;
    EXPECT_EQ(interni, c.interni) << c.n;
  }
}

TEST(SezioneParatia, ProfileOfAnUnknownKindDrawsNothingButStillAnswers) {
  ParatiaProva progetto(TipoProva::Acciaio);
  Tipologia.parametriResistenza = RESISTENZA_SAGOMARIO;
  Tipologia.indiceProfilato = 11;
  Disegnata d;
  EXPECT_TRUE(d.r.Di(TCanvasCall::Rectangle).empty());
  EXPECT_TRUE(d.r.Di(TCanvasCall::Polygon).empty());
  EXPECT_EQ(d.sezione.HitTest(d.sezione.posX, d.sezione.posY), 10);
  Tipologia.indiceProfilato = 2;  // HEB: two flanges and a web
  Disegnata heb;
  EXPECT_EQ(heb.r.Di(TCanvasCall::Rectangle).size(), 3u);
}

TEST(SezioneParatia, BarsThatFitALength) {
  const struct {
    double lunghezza, d, c;
    int k, attesi;
  } casi[] = {{100, 16, 3, 0, 27}, {100, 24, 3, 1, 19}, {10, 20, 3, 1, 1}, {4, 16, 3, 1, -0}};
  for (const auto& c : casi) EXPECT_EQ(NumeroMassimoFerri(c.lunghezza, c.d, c.c, c.k), c.attesi) << c.lunghezza;
}

}  // namespace test_sezione_paratia
