/*
 * Checks how a construction sequence is queried, edited, stored and put into words. The sequence
 * is the global list OperazioniFase, in which each record names a phase, a kind of element, an
 * action and an element index. The functions on the sequence take it from globals rather than from
 * arguments, so a test fills the globals, calls a function and compares the result. The fixture
 * Fasi saves those globals and puts them back, and its Sequenza() supplies a shared sequence whose
 * positions and depths several tests quote as plain numbers. Phases, elements and positions count
 * from 0, and -1 stands for any element in a query or for nothing found in a result.
 */
#include "model/U_gestionefasi.h"

#include <gtest/gtest.h>

#include <limits>

#include "ModelTestUtil.h"
#include "tests/fixture/ProgettoDiProva.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati.h"
#include "model/Puntoni.h"
#include "model/Tiranti.h"
#include "model/Vincolo.h"

namespace test_U_gestionefasi {

// Takes the valle level first and the monte level second, while GetQuoteFalda hands them back with
// monte first. Swapping them here still compiles and only shows up as wrong levels.
REC_FASE Falda(std::int32_t fase, std::int32_t azione, double valle, double monte) {
  REC_FASE op = OperazioneFase(fase, FASE_FALDA, azione);
  op.quotaFaldaValle = valle;
  op.quotaFaldaMonte = monte;
  return op;
}

// Here monte comes before valle, the reverse of Falda(): first the two integer fields, then the
// two pressures in the same order.
FaldaStrato Strato(std::int32_t monte, std::int32_t valle, double pMonte, double pValle) {
  return {monte, valle, pMonte, pValle};
}

// Keeps the globals the sequence reads and gives them back after each test.
// Starts from two anchor rows (an active type), two constraints and a water
// table.
class Fasi : public ::testing::Test {
 protected:
  // Also called by hand in the middle of a test to rebuild the starting state, so it must set
  // every global it needs from scratch and must not save anything. Saving here would store the
  // test's own values over the original ones on the second call.
  void SetUp() override {
    Lavoro = REC_LAVORO();
    Lavoro.falda = 1;
    // Five phases make 0 to 4 the valid ones, which is what Sequenza() uses. ExcavationDepths
    // lowers this number to push phase 4 out of use.
    Lavoro.nFasi = 5;
    // The load conditions the operations name.
    Lavoro.nCondizioni = 3;
    OperazioniFase.clear();
    TipiTiranti.Clear();
    TipiTiranti.Add(cTipoTirante());
    FileTiranti.Clear();
    for (double quota : {1.5, 3.25}) {
      FILE_TIRANTI f;
      f.quota = quota;
      FileTiranti.Add(f);
    }
    Vincoli.Clear();
    for (double quota : {-0.5, -2.0}) {
      VINCOLO v;
      v.quota = quota;
      Vincoli.Add(v);
    }
  }
  // GoogleTest runs this even after a failed ASSERT has left the test body early, so later tests
  // still find the globals as they were. FilePuntoni is not covered; a test that changes it has to
  // restore it itself.
  void TearDown() override {
    Lavoro = lavoro_;
    OperazioniFase = operazioni_;
    TipiTiranti = tipi_;
    FileTiranti = file_;
    Vincoli = vincoli_;
    Lingua = lingua_;
  }

  // A sequence of five phases touching every kind of element.
  static void Sequenza() {
    // Built ahead of the list because the layer entries have to be added to an existing record. It
    // takes position 15 below.
    REC_FASE strati = OperazioneFase(4, FASE_FALDA_STRATI, AZIONE_INSERIMENTO, -1, 6);
    strati.faldaStrati.Add(Strato(1, 0, 0.5, 0));
    // Order matters here. Tests quote positions in this list, such as 3 for the first anchor
    // operation, 6 to 9 for phase 2 and 12 for the removal of anchor 1, so inserting or moving a
    // line shifts the expected values elsewhere. Anchor 1 is inserted twice in phase 2, at 6 and
    // 8, with its tensioning at 7 between them.
    OperazioniFase = {
        OperazioneFase(0, FASE_SCAVO, AZIONE_INSERIMENTO, -1, 2.0),
        OperazioneFase(0, FASE_CARICO, AZIONE_INSERIMENTO, 0, 2.0),
        Falda(0, AZIONE_INSERIMENTO, -3.0, -1.0),
        OperazioneFase(1, FASE_TIRANTE, AZIONE_INSERIMENTO, 0, 2.0),
        OperazioneFase(1, FASE_VINCOLO, AZIONE_INSERIMENTO, 1, 2.0),
        OperazioneFase(1, FASE_SCAVO, AZIONE_INSERIMENTO, -1, 4.0),
        OperazioneFase(2, FASE_TIRANTE, AZIONE_INSERIMENTO, 1, 4.0),
        OperazioneFase(2, FASE_TIRANTE, AZIONE_TESATURA, 1, 4.0),
        OperazioneFase(2, FASE_TIRANTE, AZIONE_INSERIMENTO, 1, 4.0),
        OperazioneFase(2, FASE_PUNTONE, AZIONE_INSERIMENTO, 0, 4.0),
        OperazioneFase(3, FASE_SISMA, AZIONE_INSERIMENTO, -1, 4.0),
        OperazioneFase(3, FASE_TIRANTE, AZIONE_RIMOZIONE, 0, 4.0),
        OperazioneFase(3, FASE_TIRANTE, AZIONE_RIMOZIONE, 1, 4.0),
        Falda(3, AZIONE_RIMOZIONE, 0, 0),
        OperazioneFase(3, FASE_CARICO, AZIONE_RIMOZIONE, 0, 4.0),
        strati,
        OperazioneFase(4, FASE_VINCOLO, AZIONE_RIMOZIONE, 1, 6.0),
        OperazioneFase(4, FASE_SCAVO, AZIONE_INSERIMENTO, -1, 6.0),
    };
    // Lavoro holds the number of operations apart from the list, so the two have to be brought
    // into step whenever the list is replaced.
    Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
  }

 private:
  // These initialisers run when the fixture object is built, before SetUp() changes anything, and
  // GoogleTest builds a new object for each test. They are copies, so clearing or editing the
  // globals leaves them untouched.
  REC_LAVORO lavoro_ = Lavoro;
  std::vector<REC_FASE> operazioni_ = OperazioniFase;
  Lista<cTipoTirante> tipi_ = TipiTiranti;
  Lista<FILE_TIRANTI> file_ = FileTiranti;
  Lista<VINCOLO> vincoli_ = Vincoli;
  std::int32_t lingua_ = Lingua;
};

// Fixes the byte layout of a record. Four 32-bit integers fill offsets 0 to 15, five doubles fill
// 16 to 55, and the layer count sits at 56. Layer entries follow from 60, each 24 bytes long: two
// integers, then two doubles. Moving a field would break the reading of data already stored in
// this form.
TEST_F(Fasi, StoredFormWithAndWithoutLayers) {
  REC_FASE op = OperazioneFase(3, FASE_FALDA_STRATI, AZIONE_INSERIMENTO, 7, 4.5);
  op.quotaFaldaValle = -5;
  op.quotaFaldaMonte = -2;
  op.tiro = 30000;
  op.segnoSismaVerticale = -1;
  const Bytes vuota = Scrivi(op);
  ASSERT_EQ(vuota.size(), REC_FASE::kStoredSize);
  for (auto [offset, valore] : {std::pair{0, 7}, {4, 0}, {8, 3}, {12, 7}, {56, 0}})
    EXPECT_EQ(Int32A(vuota, std::size_t(offset)), valore) << offset;
  EXPECT_EQ(DoubleA(vuota, 16), 4.5);
  EXPECT_EQ(DoubleA(vuota, 24), -5.0);
  EXPECT_EQ(DoubleA(vuota, 32), -2.0);
  EXPECT_EQ(DoubleA(vuota, 40), 30000.0);
  EXPECT_EQ(DoubleA(vuota, 48), -1.0);

  op.faldaStrati.Add(Strato(1, 0, 0.25, 0));
  op.faldaStrati.Add(Strato(0, 1, 0, 1.5));
  const Bytes b = Scrivi(op);
  ASSERT_EQ(b.size(), REC_FASE::kStoredSize + 2 * FaldaStrato::kStoredSize);
  EXPECT_EQ(Int32A(b, 56), 2);
  EXPECT_EQ(Int32A(b, 60), 1);
  EXPECT_EQ(DoubleA(b, 68), 0.25);
  // The second entry starts at 60 + 24 = 84. Its second integer is at 84 + 4 and its second double
  // at 84 + 16, after two integers and one double.
  EXPECT_EQ(Int32A(b, 84 + 4), 1);
  EXPECT_EQ(DoubleA(b, 84 + 16), 1.5);
  REC_FASE letto;
  // A leftover entry in the target shows that Read() replaces the list instead of appending to it:
  // the count afterwards must be 2, not 3.
  letto.faldaStrati.Add(Strato(9, 9, 9, 9));
  ZuReader r(b.data(), b.size());
  ASSERT_TRUE(letto.Read(r));
  EXPECT_EQ(r.Left(), 0u);
  EXPECT_EQ(letto.faldaStrati.Count(), 2);
  EXPECT_EQ(Scrivi(letto), b);
}

// The layer count comes from the data, so Read() has to reject one that the remaining bytes cannot
// satisfy. The valid record is 60 + 24 = 84 bytes long; a count of 2 would need 108.
TEST_F(Fasi, LayerCountIsBoundedByTheReader) {
  REC_FASE op = OperazioneFase(0, FASE_FALDA_STRATI, AZIONE_INSERIMENTO);
  op.faldaStrati.Add(Strato(1, 1, 1, 1));
  const Bytes buona = Scrivi(op);
  const struct {
    const char* nome;
    std::int32_t conta;
  } casi[] = {
      {"one more entry than stored", 2},
      {"a huge count", 0x7FFFFFFF},
      {"a negative count", -1},
  };
  for (const auto& c : casi) {
    Bytes b = buona;
    std::memcpy(b.data() + 56, &c.conta, 4);
    // The target starts with phase 9 while the stored record says phase 0. Finding 9 after the
    // failed read proves that the target keeps its old value, even though the phase lies ahead of
    // the bad count in the data.
    REC_FASE letto = OperazioneFase(9, FASE_SCAVO, AZIONE_INSERIMENTO);
    ZuReader r(b.data(), b.size());
    EXPECT_FALSE(letto.Read(r)) << c.nome;
    EXPECT_EQ(letto.fase, 9) << c.nome;
    EXPECT_TRUE(letto.faldaStrati.IsEmpty()) << c.nome;
  }
}

// Init() resets the scalar fields, with -1 for the indices and codes, but leaves the layer list
// alone. Code that reuses a record for another operation has to clear the list separately.
TEST_F(Fasi, InitKeepsTheLayers) {
  REC_FASE op = OperazioneFase(2, FASE_TIRANTE, AZIONE_TESATURA, 1, 3);
  op.tiro = 5;
  op.faldaStrati.Add(Strato(1, 0, 0, 0));
  op.Init();
  EXPECT_EQ(op.tipo, -1);
  EXPECT_EQ(op.azione, -1);
  EXPECT_EQ(op.fase, -1);
  EXPECT_EQ(op.elemento, -1);
  EXPECT_EQ(op.hScavo, 0.0);
  EXPECT_EQ(op.tiro, 0.0);
  EXPECT_EQ(op.faldaStrati.Count(), 1);
}

// An insertion acts from its own phase on, and a removal already ends the effect in its own phase.
// Insertions and removals of one element balance out: anchor 1 goes in twice in phase 2 and out
// once in phase 3, so 2 - 1 leaves it active through phase 4. The answer is 1 or 0, never that
// difference, as phase 2 of the same row shows.
TEST_F(Fasi, WhatActsInEachPhase) {
  Sequenza();
  const struct {
    const char* nome;
    std::int32_t tipo;
    std::int32_t elemento;
    std::array<int, 5> attivo;  // phases 0 to 4
  } casi[] = {
      {"anchor inserted in 1, removed in 3", FASE_TIRANTE, 0, {0, 1, 1, 0, 0}},
      {"anchor inserted twice, removed once", FASE_TIRANTE, 1, {0, 0, 1, 1, 1}},
      {"any anchor", FASE_TIRANTE, -1, {0, 1, 1, 1, 1}},
      {"strut never removed", FASE_PUNTONE, 0, {0, 0, 1, 1, 1}},
      {"strut never inserted", FASE_PUNTONE, 1, {0, 0, 0, 0, 0}},
      {"constraint inserted in 1, removed in 4", FASE_VINCOLO, 1, {0, 1, 1, 1, 0}},
      {"constraint never inserted", FASE_VINCOLO, 0, {0, 0, 0, 0, 0}},
      {"load condition removed in 3", FASE_CARICO, 0, {1, 1, 1, 0, 0}},
      {"water table removed in 3", FASE_FALDA, -1, {1, 1, 1, 0, 0}},
      {"seismic action from 3", FASE_SISMA, -1, {0, 0, 0, 1, 1}},
  };
  for (const auto& c : casi)
    for (std::int32_t k = 0; k < 5; ++k)
      EXPECT_EQ(IsElementoAttivo(c.tipo, c.elemento, k), c.attivo[std::size_t(k)])
          << c.nome << ", phase " << k;
}

TEST_F(Fasi, NothingActsWithoutItsElements) {
  Sequenza();
  const struct {
    const char* nome;
    // A plain function pointer is enough because the lambdas capture nothing and only touch
    // globals.
    void (*togli)();
    std::int32_t tipo;
    std::int32_t elemento;
  } casi[] = {
      {"water without the project's water table", [] { Lavoro.falda = 0; }, FASE_FALDA, -1},
      {"anchors without anchor rows", [] { FileTiranti.Clear(); }, FASE_TIRANTE, 0},
      {"constraints without constraints", [] { Vincoli.Clear(); }, FASE_VINCOLO, 1},
  };
  for (const auto& c : casi) {
    // Each case damages a global, so the state is rebuilt before the next one. The check that the
    // element acts beforehand ties the later 0 to what togli() took away and not to the sequence.
    SetUp();
    Sequenza();
    ASSERT_EQ(IsElementoAttivo(c.tipo, c.elemento, 2), 1) << c.nome;
    c.togli();
    EXPECT_EQ(IsElementoAttivo(c.tipo, c.elemento, 2), 0) << c.nome;
  }
}

// Levels last from the phase that sets them until the phase that removes them. With an insertion
// in 2 and a removal in 4, phases 2 and 3 report monte -1.5 and valle -4.0, while 0, 1, 4 and 6
// report no water. Phase 6 lies beyond nFasi and still gets an answer.
TEST_F(Fasi, WaterLevelsInForce) {
  const struct {
    std::int32_t fase;
    double monte;
    double valle;
  } casi[] = {
      {0, 1000, 1000}, {1, 1000, 1000}, {2, -1.5, -4.0}, {3, -1.5, -4.0}, {4, 1000, 1000},
      {6, 1000, 1000},
  };
  Lavoro.falda = 0;  // the levels do not depend on the project's switch
  double monte = 0, valle = 0;
  GetQuoteFalda(3, &monte, &valle);
  EXPECT_EQ(monte, QUOTA_SENZA_FALDA);
  EXPECT_EQ(valle, QUOTA_SENZA_FALDA);
  OperazioniFase = {Falda(2, AZIONE_INSERIMENTO, -4.0, -1.5), Falda(4, AZIONE_RIMOZIONE, 0, 0)};
  for (const auto& c : casi) {
    GetQuoteFalda(c.fase, &monte, &valle);
    EXPECT_EQ(monte, c.monte) << c.fase;
    EXPECT_EQ(valle, c.valle) << c.fase;
  }
  // Either output pointer may be null when the caller wants only one level.
  GetQuoteFalda(2, nullptr, &valle);
  EXPECT_EQ(valle, -4.0);
  GetQuoteFalda(2, &monte, nullptr);
  EXPECT_EQ(monte, -1.5);
}

// A null result means that no layer water is in force yet, which callers must tell apart from a
// list that exists but is short. An index outside the list, negative ones included, yields a
// default entry.
TEST_F(Fasi, LayerWaterInForce) {
  Sequenza();
  EXPECT_EQ(GetFaldaStrati(3), nullptr);
  const Lista<FaldaStrato>* strati = GetFaldaStrati(4);
  ASSERT_NE(strati, nullptr);
  ASSERT_EQ(strati->Count(), 1);
  // The list may be shorter than the stratigraphy: a missing entry is a dry layer.
  EXPECT_EQ(GetFaldaStrato(*strati, 0), Strato(1, 0, 0.5, 0));
  EXPECT_EQ(GetFaldaStrato(*strati, 1), FaldaStrato());
  EXPECT_EQ(GetFaldaStrato(*strati, -1), FaldaStrato());

  // When two operations of the same phase set the layer water, the later one in the list wins. The
  // list is fetched again after push_back, because growing the vector can move its records.
  REC_FASE dopo = OperazioneFase(4, FASE_FALDA_STRATI, AZIONE_INSERIMENTO);
  dopo.faldaStrati.Add(Strato(0, 1, 0, 2));
  OperazioniFase.push_back(dopo);
  EXPECT_EQ(GetFaldaStrato(*GetFaldaStrati(4), 0), Strato(0, 1, 0, 2));
}

// Separates two depths that are easy to confuse. GetHScavoFase takes the depth recorded on the
// phase's first operation, and GetQuotaScavo the depth dug by the end of the phase. In phase 1
// they are 2.0 and 4.0, since the dig comes after the anchor and the constraint. Phase 5 has no
// operations, so the first gives 0.0 while the second carries 6.0 forward.
TEST_F(Fasi, ExcavationDepths) {
  Sequenza();
  const struct {
    std::int32_t fase;
    int haScavo;
    double hFase;
    double quotaScavo;
  } casi[] = {
      {0, 1, 2.0, 2.0}, {1, 1, 2.0, 4.0},  // phase 1 starts with an anchor at 2 m
      {2, 0, 4.0, 4.0}, {3, 0, 4.0, 4.0}, {4, 1, 6.0, 6.0}, {5, 0, 0.0, 6.0},
  };
  for (const auto& c : casi) {
    EXPECT_EQ(HasScavoFase(c.fase), c.haScavo) << c.fase;
    EXPECT_EQ(GetHScavoFase(c.fase), c.hFase) << c.fase;
    EXPECT_EQ(GetQuotaScavo(c.fase), c.quotaScavo) << c.fase;
  }
  EXPECT_EQ(GetUltimaFaseScavo(), 4);
  Lavoro.nFasi = 4;  // phase 4 is beyond the phases in use
  EXPECT_EQ(GetUltimaFaseScavo(), 1);
  OperazioniFase = {OperazioneFase(0, FASE_SISMA, AZIONE_INSERIMENTO),
                    OperazioneFase(1, FASE_CARICO, 0, 0)};
  // Without any excavation the result is 0, the same as for an excavation in phase 0.
  // HasScavoFase(0) tells the two apart.
  EXPECT_EQ(GetUltimaFaseScavo(), 0);
  EXPECT_EQ(GetQuotaScavo(3), 0.0);
}

TEST_F(Fasi, OperationsOfAPhaseAndSearches) {
  Sequenza();
  const Lista<int> fase2 = GetOperazioniFase(2);
  ASSERT_EQ(fase2.Count(), 4);
  EXPECT_EQ(fase2[0], 6);
  EXPECT_EQ(fase2[3], 9);
  EXPECT_TRUE(GetOperazioniFase(7).IsEmpty());

  // The searches return a position in OperazioniFase, not a phase. The first match wins: anchor 1
  // is found at 6 although it is inserted again at 8.
  EXPECT_EQ(FindFase(FASE_TIRANTE, -1), 3);
  EXPECT_EQ(FindFase(FASE_TIRANTE, 1), 6);
  EXPECT_EQ(FindFase(FASE_PUNTONE, 3), -1);
  EXPECT_EQ(FindOperazioneTirante(AZIONE_TESATURA, 1, 2), 7);
  EXPECT_EQ(FindOperazioneTirante(AZIONE_RIMOZIONE, 1, 3), 12);
  // The phase must match exactly. Anchor 1 is tensioned in phase 2, so asking for phase 3 finds
  // nothing.
  EXPECT_EQ(FindOperazioneTirante(AZIONE_TESATURA, 1, 3), -1);

  // Tensioning means nothing without an active anchor type, nor with a row
  // whose type does not exist.
  TipiTiranti[0].tipo = TIRANTE_PASSIVO_TONDINI;
  EXPECT_EQ(FindOperazioneTirante(AZIONE_TESATURA, 1, 2), -1);
  EXPECT_EQ(FindOperazioneTirante(AZIONE_RIMOZIONE, 1, 3), 12);
  // The type is made active again first, so that the next failure can only come from the rows
  // pointing at type 4, while the list holds one type.
  TipiTiranti[0].tipo = TIRANTE_ATTIVO_TREFOLI;
  for (FILE_TIRANTI& f : FileTiranti) f.tipo = 4;
  EXPECT_EQ(FindOperazioneTirante(AZIONE_TESATURA, 1, 2), -1);

  OperazioniFase.clear();
  EXPECT_EQ(FindFase(FASE_SCAVO, -1), -1);
}

// Deleting an element drops its operations and lowers by one the higher indices of the same kind.
// Removing anchor 1 drops its insertion and its tensioning and turns anchor 2 into 1, while
// constraint 2 and strut 1 keep their numbers.
TEST_F(Fasi, RemovingAnElementRenumbersTheLaterOnes) {
  OperazioniFase = {
      OperazioneFase(0, FASE_TIRANTE, AZIONE_INSERIMENTO, 0),
      OperazioneFase(0, FASE_VINCOLO, AZIONE_INSERIMENTO, 2),
      OperazioneFase(1, FASE_TIRANTE, AZIONE_INSERIMENTO, 1),
      OperazioneFase(1, FASE_TIRANTE, AZIONE_INSERIMENTO, 2),
      OperazioneFase(2, FASE_TIRANTE, AZIONE_TESATURA, 1),
      OperazioneFase(2, FASE_PUNTONE, AZIONE_INSERIMENTO, 1),
  };
  const struct {
    const char* nome;
    std::int32_t tipo;
    std::int32_t elemento;
    std::vector<std::pair<std::int32_t, std::int32_t>> attese;  // (kind, element) left
  } casi[] = {
      {"anchor row 1",
       FASE_TIRANTE,
       1,
       {{FASE_TIRANTE, 0}, {FASE_VINCOLO, 2}, {FASE_TIRANTE, 1}, {FASE_PUNTONE, 1}}},
      {"every anchor row", FASE_TIRANTE, -1, {{FASE_VINCOLO, 2}, {FASE_PUNTONE, 1}}},
      {"a row with no operations",
       FASE_TIRANTE,
       5,
       {{FASE_TIRANTE, 0}, {FASE_VINCOLO, 2}, {FASE_TIRANTE, 1}, {FASE_TIRANTE, 2},
        {FASE_TIRANTE, 1}, {FASE_PUNTONE, 1}}},
  };
  const std::vector<REC_FASE> iniziali = OperazioniFase;
  for (const auto& c : casi) {
    OperazioniFase = iniziali;
    RemoveFasiElemento(c.tipo, c.elemento);
    ASSERT_EQ(OperazioniFase.size(), c.attese.size()) << c.nome;
    // The stored count must be refreshed even when nothing is removed: the second case leaves it
    // at 2, and the third restores six operations without touching it.
    EXPECT_EQ(Lavoro.nOperazioniFase, std::int32_t(c.attese.size())) << c.nome;
    for (std::size_t i = 0; i < c.attese.size(); ++i) {
      EXPECT_EQ(OperazioniFase[i].tipo, c.attese[i].first) << c.nome << " " << i;
      EXPECT_EQ(OperazioniFase[i].elemento, c.attese[i].second) << c.nome << " " << i;
    }
  }
  OperazioniFase = {OperazioneFase(0, FASE_PUNTONE, AZIONE_INSERIMENTO, 0)};
  RemoveFasiElemento(FASE_PUNTONE, 0);
  EXPECT_TRUE(OperazioniFase.empty());
  EXPECT_EQ(Lavoro.nOperazioniFase, 0);
}

TEST_F(Fasi, DescriptionsItalianInBothInterfaceLanguagesAndEnglishForAnEnglishReport) {
  // The strut row the operations name.
  const auto puntoni = FilePuntoni;
  FilePuntoni.assign(1, cFilePuntoni());
  auto conTiro = [](REC_FASE op, double tiro) {
    op.tiro = tiro;
    return op;
  };
  const struct {
    REC_FASE op;
    const char* atteso;
    const char* inglese;  // in an English report
  } casi[] = {
      {OperazioneFase(0, FASE_SCAVO, AZIONE_INSERIMENTO, -1, 5.0),
       "Scavo fino alla profondità di 5.00 metri", "Excavation to a depth of 5.00 m"},
      {Falda(0, AZIONE_INSERIMENTO, -3.5, -1.25),
       "Quota falda valle -3.50 metri - Quota falda monte -1.25 metri [Hscavo=0.00]",
       "Water level: downstream -3.50 m - retained side -1.25 m [Hexc=0.00]"},
      {OperazioneFase(1, FASE_CARICO, AZIONE_INSERIMENTO, 0, 2.0),
       "Inserimento condizione di carico nr 1 [Hscavo=2.00]", "Input load condition nr 1 [Hexc=2.00]"},
      {OperazioneFase(1, FASE_CARICO, AZIONE_RIMOZIONE, 2, 2.0),
       "Rimozione condizione di carico nr 3 [Hscavo=2.00]", "Delete load condition nr 3 [Hexc=2.00]"},
      {OperazioneFase(1, FASE_SISMA, AZIONE_INSERIMENTO, -1, 2.0), "Inserimento sisma ", "Input earthquake "},
      {OperazioneFase(1, FASE_SISMA, AZIONE_RIMOZIONE, -1, 2.0), "Rimozione sisma ", "Delete earthquake "},
      {OperazioneFase(1, FASE_VINCOLO, AZIONE_INSERIMENTO, 1, 2.0),
       "Inserimento vincolo 2 (X=-2.00) [Hscavo=2.00]", "Input constraint 2 (X=-2.00) [Hexc=2.00]"},
      {OperazioneFase(1, FASE_VINCOLO, AZIONE_RIMOZIONE, 0, 2.0),
       "Rimozione vincolo 1 (X=-0.50) [Hscavo=2.00]", "Delete constraint 1 (X=-0.50) [Hexc=2.00]"},
      {OperazioneFase(2, FASE_TIRANTE, AZIONE_INSERIMENTO, 1, 3.0),
       "Inserimento tirante 2 (X=3.25) [Hscavo=3.00]", "Input anchor 2 (X=3.25) [Hexc=3.00]"},
      {OperazioneFase(2, FASE_TIRANTE, AZIONE_RIMOZIONE, 0, 3.0),
       "Rimozione tirante 1 (X=1.50) [Hscavo=3.00]", "Delete anchor 1 (X=1.50) [Hexc=3.00]"},
      {conTiro(OperazioneFase(2, FASE_TIRANTE, AZIONE_TESATURA, 0, 3.0), 25000.4),
       "Tesatura tirante 1  N=25000 [Hscavo=3.00]", "Stretching anchor 1  N=25000 [Hexc=3.00]"},
      {OperazioneFase(2, FASE_TIRANTE, AZIONE_CADUTE, 1, 3.0),
       "Cadute di tensione tirante 2  [Hscavo=3.00]", "Relaxation anchor 2  [Hexc=3.00]"},
      {OperazioneFase(3, FASE_PUNTONE, AZIONE_INSERIMENTO, 0, 4.0),
       "Inserimento puntone 1 [Hscavo=4.00]", "Input prop 1 [Hexc=4.00]"},
      {OperazioneFase(3, FASE_PUNTONE, AZIONE_RIMOZIONE, 0, 4.0),
       "Rimozione puntone 1 [Hscavo=4.00]", "Delete prop 1 [Hexc=4.00]"},
      {OperazioneFase(3, FASE_FALDA_STRATI, AZIONE_INSERIMENTO, -1, 4.0),
       "Gestione falda strati [Hscavo=4.00]", "Water at layers [Hexc=4.00]"},
      // Combinations that mean nothing give the suffix alone.
      {OperazioneFase(3, FASE_CARICO, AZIONE_TESATURA, 0, 4.0), " [Hscavo=4.00]", " [Hexc=4.00]"},
      {OperazioneFase(3, FASE_SISMA, AZIONE_CADUTE, -1, 4.0), " ", " "},
      {OperazioneFase(3, 9, AZIONE_INSERIMENTO, -1, 4.0), " [Hscavo=4.00]", " [Hexc=4.00]"},
      // Elements that no longer exist are described by neither number nor
      // level.
      {OperazioneFase(1, FASE_VINCOLO, AZIONE_INSERIMENTO, 5, 2.0),
       "Inserimento vincolo -- [Hscavo=2.00]", "Input constraint -- [Hexc=2.00]"},
      {OperazioneFase(2, FASE_TIRANTE, AZIONE_RIMOZIONE, -1, 3.0),
       "Rimozione tirante -- [Hscavo=3.00]", "Delete anchor -- [Hexc=3.00]"},
  };
  // The expected texts are the same for both values of Lingua. Only the second argument of
  // GetDescrizioneFase switches to English. Elements are printed from 1, so element 1 reads as 2,
  // with the level of its own row after X=.
  for (std::int32_t lingua : {0, 1}) {
    Lingua = lingua;
    for (const auto& c : casi) {
      OperazioniFase = {c.op};
      EXPECT_EQ(GetDescrizioneFase(0), c.atteso) << "language " << lingua;
      EXPECT_EQ(GetDescrizioneFase(0, true), c.inglese) << "language " << lingua;
    }
  }
  // The list holds one operation here, so 1 is just past its end. A position outside the list
  // gives an empty text.
  EXPECT_EQ(GetDescrizioneFase(1), "");
  EXPECT_EQ(GetDescrizioneFase(1, true), "");
  EXPECT_EQ(GetDescrizioneFase(-1), "");
  FilePuntoni = puntoni;
}

// A level, depth or force a damaged file holds, where a number can be no
// wall's: "--" in both languages, as in every document. Just below the bound
// the number prints whole.
TEST_F(Fasi, DescriptionsPrintNoNumberForAValueNoWallHas) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    REC_FASE op;
    const char* atteso;
    const char* inglese;
  } modelli[] = {
      {OperazioneFase(0, FASE_SCAVO, AZIONE_INSERIMENTO, -1), "Scavo fino alla profondità di -- metri",
       "Excavation to a depth of -- m"},
      {Falda(0, AZIONE_INSERIMENTO, 0, 0), "Quota falda valle -- metri - Quota falda monte -- metri [Hscavo=--]",
       "Water level: downstream -- m - retained side -- m [Hexc=--]"},
      {OperazioneFase(2, FASE_TIRANTE, AZIONE_INSERIMENTO, 0), "Inserimento tirante 1 (X=--) [Hscavo=--]",
       "Input anchor 1 (X=--) [Hexc=--]"},
      {OperazioneFase(2, FASE_TIRANTE, AZIONE_TESATURA, 0), "Tesatura tirante 1  N=-- [Hscavo=--]",
       "Stretching anchor 1  N=-- [Hexc=--]"},
  };
  // The bound is 1e15 in size, itself excluded, for both signs. Infinities and NaN are treated
  // alike.
  for (double v : {1e300, -1e300, inf, -inf, nan, 1e15, -1e15}) {
    for (const auto& m : modelli) {
      REC_FASE op = m.op;
      // Every number a description can draw from the record gets the same bad value, and the next
      // line does so for the anchor row's level, so each figure in the text has to become "--".
      op.hScavo = op.quotaFaldaValle = op.quotaFaldaMonte = op.tiro = v;
      FileTiranti[0].quota = v;
      OperazioniFase = {op};
      EXPECT_EQ(GetDescrizioneFase(0), m.atteso) << v;
      EXPECT_EQ(GetDescrizioneFase(0, true), m.inglese) << v;
    }
  }
  // One below the bound. A double holds this integer exactly, so the text shows all fifteen digits
  // without rounding.
  OperazioniFase = {OperazioneFase(0, FASE_SCAVO, AZIONE_INSERIMENTO, -1, 999999999999999.0)};
  EXPECT_EQ(GetDescrizioneFase(0), "Scavo fino alla profondità di 999999999999999.00 metri");
}

}  // namespace test_U_gestionefasi
