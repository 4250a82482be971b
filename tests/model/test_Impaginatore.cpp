#include "model/Impaginatore.h"

#include <gtest/gtest.h>

#include "model/Dati2.h"

namespace test_Impaginatore {

// A layout with options away from the defaults, two placed drawings on two
// pages and one page caption.
IMPAGINATORE LayoutUsato() {
  IMPAGINATORE l;
  l.scala = 50;
  l.centraH = 0;
  l.distanza = 2.5;
  DisegnoImpaginato d;
  d.cornice = TZURect(-100, 200, 300, -50);
  d.pagina = 0;
  l.disegni.push_back(d);
  d.passo = 3;
  d.pagina = 1;
  l.disegni.push_back(d);
  l.nPagine = 2;
  DIDASCALIA c;
  c.testo = "Tavola 1";
  c.vista = 0;
  l.didascalie.Add(c);
  return l;
}

void ExpectNuovo(const IMPAGINATORE& l) {
  EXPECT_EQ(l.scala, 100.0);
  EXPECT_EQ(l.modoInserimento, 0);
  EXPECT_EQ(l.centraH, 1);
  EXPECT_EQ(l.centraV, 1);
  EXPECT_EQ(l.distanza, 1.0);
  EXPECT_EQ(l.passoSnap, 0.5);
  EXPECT_EQ(l.snap, 1);
  EXPECT_EQ(l.riposiziona, 0);
  EXPECT_EQ(l.nPagine, 0);
  EXPECT_EQ(l.nDisegni(), 0);
  EXPECT_TRUE(l.didascalie.IsEmpty());
}

TEST(Impaginatore, NewLayoutHasTheDefaultOptionsAndNothingLaidOut) {
  ExpectNuovo(IMPAGINATORE());
}

TEST(Impaginatore, ClearRemovesDrawingsCaptionsAndPagesButKeepsTheOptions) {
  IMPAGINATORE l = LayoutUsato();
  ASSERT_EQ(l.nDisegni(), 2);
  l.Clear();
  EXPECT_EQ(l.nDisegni(), 0);
  EXPECT_EQ(l.nPagine, 0);
  EXPECT_TRUE(l.didascalie.IsEmpty());
  EXPECT_EQ(l.scala, 50.0);
  EXPECT_EQ(l.centraH, 0);
  EXPECT_EQ(l.distanza, 2.5);
  l.Clear();  // clearing an empty layout is harmless
  EXPECT_EQ(l.nDisegni(), 0);
}

TEST(Impaginatore, StartUpRenewsTheGlobalLayoutAndShutDownFreesItsCaptions) {
  Impaginatore = LayoutUsato();
  Dati2Init();
  ExpectNuovo(Impaginatore);

  Impaginatore = LayoutUsato();
  Dati2Exit();
  EXPECT_TRUE(Impaginatore.didascalie.IsEmpty());
  EXPECT_EQ(Impaginatore.scala, 50.0);
}

}  // namespace test_Impaginatore
