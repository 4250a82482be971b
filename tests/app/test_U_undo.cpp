// The undo store of the graphic input window on the shared project: twenty
// states deep, keyed by mode, a restored downhill profile always ends on
// the wall at the present excavation level, and a deleted layer comes back
// with its layered-water entries.

#include <gtest/gtest.h>

#include "app/U_undo.h"
#include "model/Dati.h"
#include "model/IndiciElenchi.h"
#include "model/Superficie.h"
#include "model/U_gestionefasi.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

class Undo : public ::testing::Test {
 protected:
  ParatiaProva progetto;
  TUndo undo;
};

// The uphill profile's last vertex, moved to tell the states apart.
double Stato() { return ProfiloMonte.Last().y; }
void Cambia(double y) { ProfiloMonte.Last().y = y; }

TEST_F(Undo, TwentyOnePushesKeepTheNewestTwentyAndTheLastPopChangesNothing) {
  for (int k = 0; k <= 20; ++k) {
    Cambia(k);
    undo.Push(TUndo::kProfili);
  }
  Cambia(99);
  EXPECT_EQ(undo.Count(), TUndo::kCapacita);
  for (int k = 20; k >= 1; --k) {
    ASSERT_TRUE(undo.Pop(TUndo::kProfili)) << k;
    EXPECT_EQ(Stato(), k);
  }
  // State 0 was the oldest: dropped by the twenty-first push.
  EXPECT_FALSE(undo.Pop(TUndo::kProfili));
  EXPECT_EQ(Stato(), 1);
  EXPECT_EQ(undo.Count(), 0);
}

TEST_F(Undo, EachModeUndoesOnlyItsOwnStatesNewestFirst) {
  Cambia(1);
  undo.Push(TUndo::kProfili);
  const double spessore = Superfici[0].Spessore;
  undo.Push(TUndo::kSuperfici);
  Cambia(2);
  Superfici[0].Spessore = spessore + 1;
  undo.Push(TUndo::kProfili);
  Cambia(3);

  ASSERT_TRUE(undo.Pop(TUndo::kProfili));
  EXPECT_EQ(Stato(), 2);
  EXPECT_EQ(Superfici[0].Spessore, spessore + 1);
  ASSERT_TRUE(undo.Pop(TUndo::kProfili));
  EXPECT_EQ(Stato(), 1);
  // The surfaces' slot stayed for mode 4, between the two others.
  ASSERT_TRUE(undo.Pop(TUndo::kSuperfici));
  EXPECT_EQ(Superfici[0].Spessore, spessore);
  EXPECT_FALSE(undo.Pop(TUndo::kProfili));
  EXPECT_FALSE(undo.Pop(TUndo::kSuperfici));
}

TEST_F(Undo, RestoredDownhillProfileEndsAtTheNewExcavationLevel) {
  undo.Push(TUndo::kProfili);
  Dimensioni.altezzaFuoriTerra = 4.5;
  ProfiloValle.Get(0).y = -4.5;
  ASSERT_TRUE(undo.Pop(TUndo::kProfili));
  EXPECT_EQ(ProfiloValle.Get(0).y, -paratia_prova::kAltezzaScavo);
  EXPECT_EQ(ProfiloValle.Last().x, 0.0);
  EXPECT_EQ(ProfiloValle.Last().y, -4.5);
}

TEST_F(Undo, AnEmptySavedSurfaceListRestoresNothing) {
  const Lista<cSUPERFICIE> strati = Superfici;
  Superfici.Clear();
  undo.Push(TUndo::kSuperfici);
  Superfici = strati;
  EXPECT_TRUE(undo.Pop(TUndo::kSuperfici));
  EXPECT_EQ(Superfici.Count(), strati.Count());
}

// The entries name the layers by position: undoing a deletion puts the
// layer's entry back in its place; undoing an edit that kept the layers'
// number leaves the entries, and a phase edit made since, alone.
TEST_F(Undo, ALayerDeletedAndUndoneGetsItsWaterEntryBack) {
  REC_FASE acqua;
  acqua.tipo = FASE_FALDA_STRATI;
  for (int k = 0; k < Superfici.Count(); ++k) {
    FaldaStrato f;
    f.PressioneMonte = k + 1;
    acqua.faldaStrati.Add(f);
  }
  OperazioniFase.push_back(acqua);
  const Lista<FaldaStrato> tutte = acqua.faldaStrati;
  ASSERT_GE(tutte.Count(), 2);
  Lista<FaldaStrato>& voci = OperazioniFase.back().faldaStrati;

  undo.Push(TUndo::kSuperfici);
  ASSERT_TRUE(EliminaSuperficie(1));
  ASSERT_EQ(voci.Count(), tutte.Count() - 1);
  ASSERT_TRUE(undo.Pop(TUndo::kSuperfici));
  EXPECT_EQ(voci, tutte);

  undo.Push(TUndo::kSuperfici);
  Superfici[0].Spessore += 1;
  voci[0].PressioneMonte = 50;
  ASSERT_TRUE(undo.Pop(TUndo::kSuperfici));
  EXPECT_EQ(voci[0].PressioneMonte, 50);
}

}  // namespace
