// The undo store of the graphic input window on the shared project: twenty
// edits deep, keyed by mode, an edit that changes nothing leaves no slot, a
// pop puts back only what its own edit changed and refuses when another
// path changed the records since, a restored downhill profile ends on the
// wall at the present excavation level, and a deleted layer comes back with
// its layered-water entries.

#include <gtest/gtest.h>

#include "app/U_undo.h"
#include "model/Carico.h"
#include "model/CarichiCondizioni.h"
#include "model/Dati.h"
#include "model/IndiciElenchi.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "model/Zu_files.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

using Esito = TUndo::Esito;

class Undo : public ::testing::Test {
 protected:
  // One edit of the window: begun, `modifica` applied, ended.
  template <class F>
  void Modifica(std::int32_t chiave, F modifica) {
    undo.Push(chiave);
    modifica();
    undo.Concludi();
  }
  ParatiaProva progetto;
  TUndo undo;
};

// The uphill profile's last vertex, moved to tell the states apart.
double Stato() { return ProfiloMonte.Last().y; }
void Cambia(double y) { ProfiloMonte.Last().y = y; }

TEST_F(Undo, TwentyOneEditsKeepTheNewestTwenty) {
  Cambia(0);
  for (int k = 1; k <= 21; ++k) Modifica(TUndo::kProfili, [k] { Cambia(k); });
  EXPECT_EQ(undo.Count(), TUndo::kCapacita);
  for (int k = 20; k >= 1; --k) {
    ASSERT_EQ(undo.Pop(TUndo::kProfili), Esito::Ripristinato) << k;
    EXPECT_EQ(Stato(), k);
  }
  // The edit from 0 to 1 was the oldest: dropped by the twenty-first.
  EXPECT_EQ(undo.Pop(TUndo::kProfili), Esito::Vuoto);
  EXPECT_EQ(Stato(), 1);
  EXPECT_EQ(undo.Count(), 0);
}

TEST_F(Undo, AnEditThatChangesNothingLeavesNoSlot) {
  Modifica(TUndo::kProfili, [] {});
  Modifica(TUndo::kSuperfici, [] {
    Superfici[0].Spessore += 1;
    Superfici[0].Spessore -= 1;
  });
  // Begun and never ended: forgotten by the next one.
  undo.Push(TUndo::kProfili);
  Modifica(TUndo::kSuperfici, [] {});
  // Keys other than the two modes keep nothing.
  Modifica(1, [] { Cambia(7); });
  EXPECT_EQ(undo.Count(), 0);
  EXPECT_EQ(undo.Pop(TUndo::kProfili), Esito::Vuoto);
  EXPECT_EQ(Stato(), 7);
}

TEST_F(Undo, EachModeUndoesOnlyItsOwnEditsNewestFirst) {
  const double spessore = Superfici[0].Spessore;
  Modifica(TUndo::kProfili, [] { Cambia(1); });
  Modifica(TUndo::kSuperfici, [&] { Superfici[0].Spessore = spessore + 1; });
  Modifica(TUndo::kProfili, [] { Cambia(2); });

  ASSERT_EQ(undo.Pop(TUndo::kProfili), Esito::Ripristinato);
  EXPECT_EQ(Stato(), 1);
  EXPECT_EQ(Superfici[0].Spessore, spessore + 1);
  ASSERT_EQ(undo.Pop(TUndo::kProfili), Esito::Ripristinato);
  EXPECT_EQ(Stato(), 1.5);
  // The surfaces' slot stayed for mode 4, between the two others.
  ASSERT_EQ(undo.Pop(TUndo::kSuperfici), Esito::Ripristinato);
  EXPECT_EQ(Superfici[0].Spessore, spessore);
  EXPECT_EQ(undo.Pop(TUndo::kProfili), Esito::Vuoto);
  EXPECT_EQ(undo.Pop(TUndo::kSuperfici), Esito::Vuoto);
}

// Whatever another path changed in the records an edit left, a pop keeps:
// it refuses, and the mode's older slots go with the newest, since each
// was taken from the records as they were then. The other mode's stay.
TEST_F(Undo, APopAfterAnotherPathChangedTheRecordsRefuses) {
  struct Caso {
    const char* nome;
    std::int32_t chiave;
    std::function<void()> altra;
  };
  const Caso casi[] = {
      {"a profile vertex moved", TUndo::kProfili, [] { ProfiloMonte.Get(1).x += 0.5; }},
      {"a profile vertex added", TUndo::kProfili, [] { ProfiloMonte.Append({30, 1.5}); }},
      {"a layer's thickness", TUndo::kSuperfici, [] { Superfici[0].Spessore = 7.5; }},
      {"a layer added", TUndo::kSuperfici, [] { Superfici.Add(cSUPERFICIE()); }},
      {"a layer's details", TUndo::kSuperfici, [] { Superfici[2].CoeffSpintaLaterale = 0.4; }},
      {"a layer's soil", TUndo::kSuperfici, [] { Superfici[1].TerrenoValle = 0; }},
      {"a soil deleted", TUndo::kSuperfici, [] { Terreni.Delete(Terreni.Count() - 1); }},
      {"a soil renamed", TUndo::kSuperfici, [] { Terreni[0].nome = "Ghiaia"; }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    CostruisciParatiaProva({});
    TUndo store;
    const int altraChiave = c.chiave == TUndo::kProfili ? TUndo::kSuperfici : TUndo::kProfili;
    for (std::int32_t chiave : {c.chiave, altraChiave, c.chiave}) {
      store.Push(chiave);
      if (chiave == TUndo::kProfili)
        Cambia(Stato() + 1);
      else
        Superfici[1].InclinazioneMonte += 1;
      store.Concludi();
    }
    c.altra();
    const std::vector<std::uint8_t> prima = ProjectBytes();
    EXPECT_EQ(store.Pop(c.chiave), Esito::Cambiato);
    EXPECT_TRUE(ProjectBytes() == prima) << "nothing put back";
    EXPECT_EQ(store.Count(), 1);
    EXPECT_EQ(store.Pop(c.chiave), Esito::Vuoto);
    EXPECT_EQ(store.Pop(altraChiave), Esito::Ripristinato);
  }
}

// What the profiles' rebuild derives and the labels the drawing places are
// not an edit: the pop still runs.
TEST_F(Undo, DerivedGeometryAndPlacedLabelsAreNoChange) {
  const double spessore = Superfici[1].Spessore;
  Modifica(TUndo::kSuperfici, [] { Superfici[1].Spessore += 1; });
  Modifica(TUndo::kProfili, [] { ProfiloMonte.Get(2).y = 3; });
  RebuildSuperfici(-1, 1, 0);
  for (cSUPERFICIE& s : Superfici) s.MarcatoreMonte = s.MarcatoreValle = {120, -40};
  EXPECT_EQ(undo.Pop(TUndo::kSuperfici), Esito::Ripristinato);
  EXPECT_EQ(Superfici[1].Spessore, spessore);
  ProfiloMonte.SetHighlighted(true);
  EXPECT_EQ(undo.Pop(TUndo::kProfili), Esito::Ripristinato);
  EXPECT_EQ(ProfiloMonte.Get(2).y, 1.5);
}

// A soil label dragged in the graphics window after the edit stays where it
// was put; a label the edit cleared, and the others, are back where the
// edit found them. Over a deleted layer the labels follow their layers.
TEST_F(Undo, APopLeavesTheLabelsMovedSinceWhereTheyStand) {
  for (int k = 0; k < Superfici.Count(); ++k) {
    Superfici[k].MarcatoreMonte = {100.0 + k, -10.0 * k};
    Superfici[k].MarcatoreValle = {-100.0 - k, -10.0 * k};
  }
  const Lista<cSUPERFICIE> prima = Superfici;
  const double spessore = Superfici[0].Spessore;
  Modifica(TUndo::kSuperfici, [] {
    Superfici[0].Spessore += 1;
    RebuildSuperfici(-1, 1, 1);  // as the window's edit: the uphill labels to be placed again
  });
  for (cSUPERFICIE& s : Superfici) s.MarcatoreMonte = {300, 300};  // placed by the drawing
  Superfici[1].MarcatoreValle = {-55, -5};                         // dragged
  ASSERT_EQ(undo.Pop(TUndo::kSuperfici), Esito::Ripristinato);
  EXPECT_EQ(Superfici[0].Spessore, spessore);
  for (int k = 0; k < Superfici.Count(); ++k) {
    EXPECT_EQ(Superfici[k].MarcatoreMonte, prima[k].MarcatoreMonte) << k;
    EXPECT_EQ(Superfici[k].MarcatoreValle, k == 1 ? cPoint2D(-55, -5) : prima[k].MarcatoreValle) << k;
  }

  ASSERT_GE(Superfici.Count(), 3);
  Modifica(TUndo::kSuperfici, [] { ASSERT_TRUE(EliminaSuperficie(1)); });
  Superfici[1].MarcatoreValle = {-77, -7};  // the third layer's, now second
  ASSERT_EQ(undo.Pop(TUndo::kSuperfici), Esito::Ripristinato);
  EXPECT_EQ(Superfici[1].MarcatoreValle, cPoint2D(-55, -5));
  EXPECT_EQ(Superfici[2].MarcatoreValle, cPoint2D(-77, -7));
}

// What follows the restore may decline it: the records stay as the edit
// left them, and so does its slot.
TEST_F(Undo, ADeclinedPopPutsNothingBackAndKeepsItsSlot) {
  Modifica(TUndo::kProfili, [] { Cambia(4); });
  double vistoDallaConferma = 0;
  EXPECT_EQ(undo.Pop(TUndo::kProfili,
                     [&] {
                       vistoDallaConferma = Stato();
                       return false;
                     }),
            Esito::Rinunciato);
  EXPECT_EQ(vistoDallaConferma, 1.5) << "asked on the state put back";
  EXPECT_EQ(Stato(), 4);
  EXPECT_EQ(undo.Count(), 1);
  EXPECT_EQ(undo.Pop(TUndo::kProfili, [] { return true; }), Esito::Ripristinato);
  EXPECT_EQ(Stato(), 1.5);
}

TEST_F(Undo, RestoredDownhillProfileEndsAtTheNewExcavationLevel) {
  Modifica(TUndo::kProfili, [] { ProfiloValle.Get(0).x = -14; });
  Dimensioni.altezzaFuoriTerra = 4.5;
  ASSERT_EQ(undo.Pop(TUndo::kProfili), Esito::Ripristinato);
  EXPECT_EQ(ProfiloValle.Get(0).x, -15);
  EXPECT_EQ(ProfiloValle.Last().x, 0.0);
  EXPECT_EQ(ProfiloValle.Last().y, -4.5);
}

// The entries name the layers by position: undoing a deletion puts the
// layer's entry back in its place.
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

  Modifica(TUndo::kSuperfici, [] { ASSERT_TRUE(EliminaSuperficie(1)); });
  ASSERT_EQ(voci.Count(), tutte.Count() - 1);
  ASSERT_EQ(undo.Pop(TUndo::kSuperfici), Esito::Ripristinato);
  EXPECT_EQ(voci, tutte);

  // A phase's water edited since is another path's change.
  Modifica(TUndo::kSuperfici, [] { ASSERT_TRUE(EliminaSuperficie(1)); });
  voci[0].PressioneMonte = 50;
  EXPECT_EQ(undo.Pop(TUndo::kSuperfici), Esito::Cambiato);
  EXPECT_EQ(voci[0].PressioneMonte, 50);
}

// An edit of the profiles as the window makes it: the uphill end pulled
// in to 9 m, which deletes the ground load at 10 m, and the layers rebuilt,
// which clears their own water; the downhill far vertex moved, which the
// last phase takes. The pop gives all of it back; a change made since to
// what the edit took with it refuses, one to what it did not is kept.
TEST_F(Undo, AnEditOfTheProfilesComesBackWithWhatItTookWithIt) {
  Superfici[1].FaldaMonte = 1;
  Superfici[1].PressioneMonte = 12.5;
  ProfiliFase.back().Get(0).x = -13;  // the last phase's own excavation
  const auto accorcia = [] {
    ProfiloMonte.Last() = {9, ProfiloMonte.Last().y};
    ProfiloValle.Get(0).x = -14;
    ProfiliFase.back() = ProfiloValle;
    for (int i = CarichiProfilo.Count() - 1; i >= 0; --i)
      if (CarichiProfilo[i].IsConcentrato() && CarichiProfilo[i].punto.x > 9) CarichiProfilo.Delete(i);
    RebuildSuperfici(-1, 1, 1);
    UpdateCarichiProfilo();
  };
  const std::vector<std::uint8_t> prima = ProjectBytes();
  const int carichi = CarichiProfilo.Count();
  Modifica(TUndo::kProfili, accorcia);
  ASSERT_EQ(CarichiProfilo.Count(), carichi - 1);
  ASSERT_EQ(Superfici[1].FaldaMonte, 0);
  ASSERT_EQ(undo.Pop(TUndo::kProfili), Esito::Ripristinato);
  RebuildSuperfici(-1, 0, 0);
  UpdateCarichiProfilo();
  EXPECT_TRUE(ProjectBytes() == prima) << "the profiles, the load, the water and the phase back";

  Modifica(TUndo::kProfili, accorcia);
  CarichiProfilo[0].q1 = 2500;  // a load the edit kept, edited elsewhere
  EXPECT_EQ(undo.Pop(TUndo::kProfili), Esito::Cambiato);
  EXPECT_EQ(CarichiProfilo.Count(), carichi - 1);

  CostruisciParatiaProva({});
  Modifica(TUndo::kProfili, [] { Cambia(3); });  // takes nothing with it
  CarichiProfilo[0].q1 = 2500;
  EXPECT_EQ(undo.Pop(TUndo::kProfili), Esito::Ripristinato);
  EXPECT_EQ(Stato(), 1.5);
  EXPECT_EQ(CarichiProfilo[0].q1, 2500);
}

}  // namespace
