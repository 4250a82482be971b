// The wall by type in the cross-section views, and the shaded pile with its
// break symbol.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "drawing/DisegnoPalo.h"
#include "drawing/DisegnoParatia.h"
#include "drawing/VistaGrafica.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Puntoni.h"
#include "model/Tipologia.h"
#include "platform/qt/TQtCanvas.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_disegno_paratia {

using viste_prova::Registrazione;

TRect Box(const TCanvasCall& c) {
  TRect b{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (const TPoint& p : c.points) {
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.top = std::min(b.top, p.y);
    b.bottom = std::max(b.bottom, p.y);
  }
  return b;
}

std::vector<TCanvasCall> DiColore(const Registrazione& r, TColor c) {
  std::vector<TCanvasCall> out;
  for (const TCanvasCall& k : r.Di(TCanvasCall::Polygon))
    if (k.brush.color == c) out.push_back(k);
  return out;
}

class Palo : public ::testing::Test {
 protected:
  ParatiaProva progetto;  // D 80
};

TEST_F(Palo, BandsFromEachEdgeInwardsAndRightEdge) {
  Registrazione r;
  double destra = -1;
  DrawPalo(&r.ctx, 100, 1000, 0, &destra);
  EXPECT_EQ(destra, 140);
  struct Banda {
    TColor colore;
    int sinistra, destra, fondo;
  };
  // e = 10: right bands end at the pile's end, left bands one band lower.
  const Banda bande[] = {{RGB(0, 110, 110), 130, 140, -1000}, {RGB(0, 130, 130), 120, 130, -1000},
                         {RGB(0, 140, 140), 110, 120, -1000}, {RGB(0, 110, 110), 60, 70, -1010},
                         {RGB(0, 130, 130), 70, 80, -1010},   {RGB(0, 140, 140), 80, 90, -1010}};
  for (const Banda& b : bande) {
    bool trovata = false;
    for (const TCanvasCall& c : DiColore(r, b.colore)) {
      const TRect box = Box(c);
      trovata |= box.left == b.sinistra && box.right == b.destra && box.top == b.fondo && box.bottom == 0;
    }
    EXPECT_TRUE(trovata) << b.sinistra;
  }
  // The body, the right half's light band and the lens in the body colour;
  // the two masks white on a canvas that cannot be read.
  EXPECT_EQ(DiColore(r, RGB(0, 160, 160)).size(), 3u);
  EXPECT_EQ(DiColore(r, clWhite).size(), 2u);
  EXPECT_EQ(r.Di(TCanvasCall::Arc).size(), 3u);
  // Ends with the body's brush and a black pen of width 1.
  EXPECT_EQ(r.canvas.Brush(), (TBrush{RGB(0, 160, 160), bsSolid}));
  EXPECT_EQ(r.canvas.Pen(), (TPen{clBlack, psSolid, 1}));
  // The bulge reaches one band below the end; the lens a band above and below.
  int basso = 0;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polygon)) basso = std::min(basso, Box(c).top);
  EXPECT_EQ(basso, -1010);
}

TEST_F(Palo, NoLengthOrNoDiameterDrawsNothing) {
  for (double d : {80.0, 0.0, -5.0}) {
    Tipologia.diametro = d;
    Registrazione r;
    double destra = -1;
    DrawPalo(&r.ctx, 100, d == 80 ? 0 : 500, 0, &destra);
    EXPECT_TRUE(r.canvas.Calls().empty()) << d;
    EXPECT_EQ(destra, -1) << d;
  }
}

TEST_F(Palo, CornersBesideTheBulgeTakeTheColourUnderThePileOnScreenOnly) {
  for (int modo : {0, 3}) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(QColor(200, 50, 50));
    {
      const std::int32_t salvato = OutputMode;
      OutputMode = modo;
      TQtCanvas canvas(image);
      canvas.Mapping().SetMapMode(MM_ANISOTROPIC);
      canvas.Mapping().SetViewportExt(1, -1);
      canvas.Mapping().SetViewportOrg(0, 0);
      ZU_Dxf ctx(&canvas);
      DrawPalo(&ctx, 100, 100, 0, nullptr);  // ends at y = -100, pixel row 100
      OutputMode = salvato;
    }
    // Left of the lowest point of the bulge, just above the band-deep corner.
    const QRgb angolo = image.pixel(62, 109);
    EXPECT_EQ(angolo, modo == 0 ? qRgb(200, 50, 50) : qRgb(255, 255, 255)) << modo;
  }
}

class Sezione : public ::testing::Test {
 protected:
  ParatiaProva progetto;
};

TEST_F(Sezione, DesignedWallIsDrawnTwoMetresBelowTheExcavationUntilAnalysed) {
  struct Caso {
    std::int32_t problema, risultati;
    int fondo;
  };
  const Caso casi[] = {{PROBLEMA_PROGETTO, 0, -900}, {PROBLEMA_PROGETTO, 1, -1200}, {PROBLEMA_VERIFICA, 0, -1200}};
  for (const Caso& c : casi) {
    Lavoro.tipoProblema = c.problema;
    Lavoro.risultati = c.risultati;
    Registrazione r;
    double destra = 0;
    DrawSezioneParatia(&r.ctx, VISTA_PROFILO, -1, &destra);
    const std::vector<TCanvasCall> corpo = DiColore(r, RGB(0, 110, 110));
    ASSERT_FALSE(corpo.empty());
    EXPECT_EQ(Box(corpo[0]).top, c.fondo);
    EXPECT_EQ(destra, 40);
  }
}

TEST_F(Sezione, TwoRowsAtTheFaceAndOneRowSpacingDownhill) {
  Tipologia.nFile = 2;
  Tipologia.interasseFile = 0.9;
  Registrazione r;
  double destra = 0;
  DrawSezioneParatia(&r.ctx, VISTA_PROFILO, -1, &destra);
  // Face at (90 + 80) / 2 = 85; the rows' axes at 45 and -45.
  EXPECT_EQ(destra, 85);
  std::vector<int> bordiDestri;
  for (const TCanvasCall& c : DiColore(r, RGB(0, 110, 110)))
    if (Box(c).top == -1200) bordiDestri.push_back(Box(c).right);
  EXPECT_EQ(bordiDestri, (std::vector<int>{85, -5}));
}

TEST_F(Sezione, WhatStandsOnTheHeadByWallType) {
  struct Caso {
    const char* nome;
    TipoProva tipo;
    bool cordolo;  // the capping-beam rectangle (-50, 0)-(50, -80)
    bool muro;
  };
  const Caso casi[] = {{"piles", TipoProva::Pali, true, false},
                       {"T: never a capping beam", TipoProva::SezioneT, false, false},
                       {"stem wall instead of the capping beam", TipoProva::PaliConMuro, false, true}};
  for (const Caso& c : casi) {
    ParatiaProva tipo(c.tipo);
    Tipologia.cordolo = 1;
    Registrazione r;
    DrawSezioneParatia(&r.ctx, VISTA_PROFILO, -1, nullptr);
    bool cordolo = false;
    for (const TCanvasCall& k : r.Di(TCanvasCall::Polygon)) {
      const TRect b = Box(k);
      cordolo |= b.left == -50 && b.right == 50 && b.bottom == 0 && b.top == -80;
    }
    EXPECT_EQ(cordolo, c.cordolo) << c.nome;
    EXPECT_EQ(!DiColore(r, clSilver).empty(), c.muro) << c.nome;
  }
}

TEST_F(Sezione, GenericStretchesEndAtTheWallsBottom) {
  ParatiaProva generica(TipoProva::Generica);
  TrattiParatia[0].AltezzaTratto = 9.0;  // 9 + 4 + 4 m: the second runs past 12 m
  TrattiParatia[2].AltezzaTratto = 1.0;  // begins below the bottom: not drawn past it
  Registrazione r;
  double destra = 0;
  DrawSezioneParatia(&r.ctx, VISTA_PROFILO, -1, &destra);
  std::vector<std::pair<int, int>> tratti;
  for (const TCanvasCall& k : r.Di(TCanvasCall::Polygon)) tratti.emplace_back(Box(k).bottom, Box(k).top);
  EXPECT_EQ(tratti, (std::vector<std::pair<int, int>>{{0, -900}, {-900, -1200}}));
  TrattiParatia[1].AltezzaTratto = 1.0;  // 9 + 1 m: the last stretch reaches the bottom
  Registrazione corta;
  DrawSezioneParatia(&corta.ctx, VISTA_PROFILO, -1, nullptr);
  ASSERT_EQ(corta.Di(TCanvasCall::Polygon).size(), 3u);
  EXPECT_EQ(Box(corta.Di(TCanvasCall::Polygon)[2]).top, -1200);
  EXPECT_EQ(destra, 5);
}

}  // namespace test_disegno_paratia
