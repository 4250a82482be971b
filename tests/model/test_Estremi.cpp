/*
 * Checks the searches that condense analysis results into what is shown or verified: extremes of
 * forces, displacements, reactions, pressures and wedges, the section at a level, the governing
 * crack and the materials of a step. Tests fill global result tables, mostly through
 * RisultatiDiProva, and then call functions that read them by step index. Settings such as
 * Tipologia, OpzioniSLE and Lavoro are globals too and steer the results, so they must be set
 * before the call. Searches that find nothing report it through an empty optional or cleared
 * values.
 */
#include "model/Estremi.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Datimuro.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Puntoni.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/Dati.h"
#include "tests/fixture/RisultatiDiProva.h"

namespace test_Estremi {

constexpr double kEps = 1e-9;

// A point here is a pair and not a position: x carries the value and y the level where it occurs.
void AttesoPunto(const cPoint2D& p, double valore, double quota, const char* nome) {
  EXPECT_NEAR(p.x, valore, kEps) << nome;
  EXPECT_NEAR(p.y, quota, kEps) << nome;
}

// Stored values with their levels, never a start value: a step whose values
// are all negative, a tie (the first section wins); nothing for a step
// without records and for one that does not exist.
TEST(GetEstremiSollecitazioni, GiveStoredValuesTheFirstWinningATie) {
  struct Caso {
    const char* nome;
    std::vector<SOLLECITAZIONI_NODO> sezioni;  // {Y, M, T, N}
    // mMax, mMin, tMax, tMin, nMax, nMin as {value, level}; none expected
    // when empty.
    std::optional<std::array<cPoint2D, 6>> attesi;
  };
  // In the first case the shear reaches -3 in sections 1 and 2, so level 1 is expected. All its
  // values are negative, so a search starting from 0 would report a maximum that no section has.
  const Caso casi[] = {
      {"all negative",
       {{0, -5, -1, -2}, {1, -2, -3, -1}, {2, -8, -3, -4}},
       std::array{cPoint2D(-2, 1), cPoint2D(-8, 2), cPoint2D(-1, 0), cPoint2D(-3, 1), cPoint2D(-1, 1), cPoint2D(-4, 2)}},
      {"a tie",
       {{0, 3, 2, 1}, {1, 3, 2, 1}, {2, 1, 2, 1}},
       std::array{cPoint2D(3, 0), cPoint2D(1, 2), cPoint2D(2, 0), cPoint2D(2, 0), cPoint2D(1, 0), cPoint2D(1, 0)}},
      {"no records", {}, std::nullopt},
  };
  for (const Caso& c : casi) {
    RisultatiDiProva r;
    const std::int32_t k = r.AggiungiPasso();
    r.Sollecitazioni(k, c.sezioni);
    const std::optional<EstremiSollecitazioni> e = GetEstremiSollecitazioni(k);
    ASSERT_EQ(e.has_value(), c.attesi.has_value()) << c.nome;
    // When no result is expected the assertion above has already done the check, and there is
    // nothing to dereference.
    if (!e) continue;
    const cPoint2D trovati[] = {e->mMax, e->mMin, e->tMax, e->tMin, e->nMax, e->nMin};
    for (std::size_t i = 0; i < 6; ++i) AttesoPunto(trovati[i], (*c.attesi)[i].x, (*c.attesi)[i].y, c.nome);
  }
  RisultatiDiProva r;
  EXPECT_FALSE(GetEstremiSollecitazioni(5).has_value()) << "missing step";
}

TEST(GetEstremiNodi, GiveStoredValuesAtTheNodeLevelsTheFirstWinningATie) {
  struct Caso {
    const char* nome;
    std::vector<SPOSTAMENTI_NODO> nodi;                 // {U, V, -}
    std::optional<std::array<cPoint2D, 4>> attesi;      // uMax, uMin, vMax, vMin
  };
  const Caso casi[] = {
      {"all negative",
       {{-0.5, -0.2, 0}, {-0.1, -0.3, 0}, {-0.5, -0.2, 0}},
       std::array{cPoint2D(-0.1, 100), cPoint2D(-0.5, 0), cPoint2D(-0.2, 0), cPoint2D(-0.3, 100)}},
      {"no records", {}, std::nullopt},
  };
  for (const Caso& c : casi) {
    RisultatiDiProva r;
    const std::int32_t k = r.AggiungiPasso();
    r.Nodi({0, 100, 200});
    // Displacements carry no level of their own; record i belongs to node i, so the second one is
    // at level 100.
    RisSpostamenti[std::size_t(k)] = c.nodi;
    // Both functions must agree on whether a result exists. The values are compared here only for
    // GetEstremiNodi; those of GetMaxValoriNodi are checked in the next test.
    for (const bool daZero : {false, true}) {
      const std::optional<EstremiNodi> e = daZero ? GetMaxValoriNodi(k) : GetEstremiNodi(k);
      ASSERT_EQ(e.has_value(), c.attesi.has_value()) << c.nome << " " << daZero;
      if (!e || daZero) continue;
      const cPoint2D trovati[] = {e->uMax, e->uMin, e->vMax, e->vMin};
      for (std::size_t i = 0; i < 4; ++i) AttesoPunto(trovati[i], (*c.attesi)[i].x, (*c.attesi)[i].y, c.nome);
    }
  }
}

TEST(GetMaxValoriNodi, UsesTheModelNodeLevels) {
  RisultatiDiProva r;
  const std::int32_t k = r.AggiungiPasso();
  r.Nodi({0, 100, 200});
  // The v of 0.2 occurs at nodes 1 and 2, and the level expected for the maximum is that of the
  // first, 100.
  RisSpostamenti[0] = {{0.5, -0.1, 0}, {1.5, 0.2, 0}, {-0.3, 0.2, 0}};
  const std::optional<EstremiNodi> e = GetMaxValoriNodi(k);
  ASSERT_TRUE(e.has_value());
  AttesoPunto(e->uMax, 1.5, 100, "uMax");
  AttesoPunto(e->uMin, -0.3, 200, "uMin");
  AttesoPunto(e->vMax, 0.2, 100, "vMax");
  AttesoPunto(e->vMin, -0.1, 0, "vMin");
}

// The extremes of what is shown, over the admitted steps the constraint is
// in place in: the moment on the wall is the stored one mirrored, so its
// smallest is minus the largest stored; a step out of place (its reaction
// 0) takes no part; the first step wins a tie; none when nothing qualifies.
TEST(GetEstremiVincolo, ShownQuantitiesOverTheStepsInPlace) {
  struct Caso {
    const char* nome;
    std::vector<REAZIONE_VINCOLO> reazioni;  // {R, M, U, Attivo}
    // An empty function admits all steps; otherwise it is asked step by step.
    std::function<bool(std::int32_t)> ammesso;
    std::optional<std::array<EstremoVincolo, 4>> atteso;  // rMin, rMax, mMin, mMax as {value, step}
  };
  using E = EstremoVincolo;
  const auto attesi = [](E rMin, E rMax, E mMin, E mMax) { return std::optional(std::array{rMin, rMax, mMin, mMax}); };
  // The largest stored moment, 1200 in step 2, becomes the smallest shown, -1200. The smallest
  // stored, -900 in step 5, becomes the largest shown, 900.
  const std::vector<double> momenti = {300, -700, 1200, -200, 500, -900, 800, 100};
  std::vector<REAZIONE_VINCOLO> inOpera;
  for (std::size_t k = 0; k < momenti.size(); ++k) inOpera.push_back({100.0 * double(k + 1), momenti[k], 0, 1, 0});
  // The constraint is not yet in place in step 0. If its zero reaction were counted, the smallest
  // reaction would be 0 and not 514.
  std::vector<REAZIONE_VINCOLO> primoFuori = {{0, 0, 0, 0}, {514, 10, 0, 1}, {800, 20, 0, 1}, {880, 30, 0, 1}};
  // With only steps 0 and 1 admitted, the stored moments 300 and -700 are shown as -300 in step 0
  // and 700 in step 1.
  const Caso casi[] = {
      {"momentMirrored", inOpera, {}, attesi({100, 0}, {800, 7}, {-1200, 2}, {900, 5})},
      {"stepOutOfPlaceLeftOut", primoFuori, {}, attesi({514, 1}, {880, 3}, {-30, 3}, {-10, 1})},
      {"onlyAdmittedSteps", inOpera, [](std::int32_t k) { return k < 2; },
       attesi({100, 0}, {200, 1}, {-300, 0}, {700, 1})},
      {"tieFirstStep", {{5, 1, 0, 1, 0}, {5, 1, 0, 1, 0}}, {}, attesi({5, 0}, {5, 0}, {-1, 0}, {-1, 0})},
      {"neverInPlace", {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, {}, std::nullopt},
      {"noAdmittedStepInPlace", primoFuori, [](std::int32_t k) { return k == 0; }, std::nullopt},
      {"noRecords", {}, {}, std::nullopt},
  };
  for (const Caso& c : casi) {
    RisultatiDiProva r;
    // At least two steps exist even when the case has no reactions, so that case tests missing
    // records and not missing steps.
    for (std::size_t k = 0; k < std::max<std::size_t>(c.reazioni.size(), 2); ++k) r.AggiungiPasso();
    // The outer list is indexed by constraint and the inner one by step, so these are the
    // reactions of constraint 0.
    RisVincoli = {c.reazioni};
    const std::optional<EstremiVincolo> e = GetEstremiVincolo(0, c.ammesso);
    ASSERT_EQ(e.has_value(), c.atteso.has_value()) << c.nome;
    if (!e) continue;
    const EstremoVincolo trovati[] = {e->rMin, e->rMax, e->mMin, e->mMax};
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_DOUBLE_EQ(trovati[i].valore, (*c.atteso)[i].valore) << c.nome << " " << i;
      EXPECT_EQ(trovati[i].passo, (*c.atteso)[i].passo) << c.nome << " " << i;
    }
  }
  // A constraint without reactions of its own.
  EXPECT_FALSE(GetEstremiVincolo(3).has_value());
}

// The stem 1 m high: sections 0 to 2 are its own, whatever boundary the
// file stores.
TEST(GetSezioneAQuota, FindsTheSectionAboveTheStemJunction) {
  RisultatiDiProva r;
  const std::int32_t k = r.AggiungiPasso();
  r.Sollecitazioni(k, {{0, 0, 0, 0}, {0.5, 0, 0, 0}, {1, 0, 0, 0}, {1.5, 0, 0, 0}, {2, 0, 0, 0}});
  // The stored boundary disagrees on purpose with the 1 m stem, whose base is section 2. The
  // answers must follow the stem's height.
  r.Passo(k).PrimoNodoParatia = 0;
  Tipologia.muro = 1;
  Muro.altezza = 1;
  // Levels are asked in centimetres and sections are stored in metres. 75 lies between 0.5 and 1 m
  // and gives the upper of the two, section 1; 100 falls on section 2 and gives that one; 160
  // gives section 3.
  const struct {
    const char* nome;
    double y;
    std::int32_t atteso;
  } casi[] = {
      {"inside", 75, 1}, {"onNode", 100, 2}, {"belowJunction", 160, 3}, {"aboveTop", -10, 3},
  };
  for (const auto& c : casi) EXPECT_EQ(GetSezioneAQuota(c.y, k), c.atteso) << c.nome;
}

TEST(GetTrattoAQuota, CumulativeEndsOfTheStretches) {
  TrattiParatia.Clear();
  cTrattoParatia t;
  t.AltezzaTratto = 4;
  TrattiParatia.Add(t);
  // With one stretch the answer is 0 even for a level beyond its 4 m.
  EXPECT_EQ(GetTrattoAQuota(9), 0) << "single stretch";
  t.AltezzaTratto = 3;
  TrattiParatia.Add(t);
  // The stretches end at 4 and 4 + 3 = 7. A level exactly on an end belongs to the stretch above
  // it, and one beyond the last end, such as 9, gives the last stretch.
  const struct {
    const char* nome;
    double z;
    std::int32_t atteso;
  } casi[] = {{"first", 2, 0}, {"firstEnd", 4, 0}, {"second", 5, 1},
              {"beyond", 9, 1}, {"top", 0, 0},     {"above", -1, 0}};
  for (const auto& c : casi) EXPECT_EQ(GetTrattoAQuota(c.z), c.atteso) << c.nome;
}

// A diaphragm (one metre per element) checked in rare steps with limit 0.3.
class Fessure : public ::testing::Test {
 protected:
  // Entry 0 of OpzioniSLE holds the limits of the wall; the test with a stem sets entry 1 for it.
  Fessure() {
    Tipologia.tipo = PARATIA_SETTO;
    Tipologia.muro = 0;
    OpzioniSLE[0].LimiteRara = 1;
    OpzioniSLE[0].W1 = 0.3;
  }
  // Adds a rare step with one moment per section and its cracks as pairs of level and opening, and
  // returns its index. Each call in a test adds a further step, so the second one is step 1.
  std::int32_t Passo(const std::vector<double>& momenti,
                     const std::vector<std::pair<double, double>>& fessure) {
    const std::int32_t k = r_.AggiungiPasso(COMBINAZIONE_SLER);
    r_.Momenti(k, momenti);
    r_.Fessure(k, fessure);
    return k;
  }
  RisultatiDiProva r_;
};

TEST_F(Fessure, EqualOpeningsGoToTheLargerDemand) {
  Passo({10, 20, 0}, {{0, 0.1}, {1, 0.1}, {2, 0}});
  // The factor is the limit over the opening, 0.3 / 0.1 = 3 in both sections, so the moment
  // decides and 20 beats 10. The arguments are the part (0 the wall, 1 the stem), the step or -1
  // for all of them, and an optional selection. The result pairs section and step.
  EXPECT_EQ(FindSezioneMinima(0, -1, nullptr), (std::optional<NodoPasso>{NodoPasso{1, 0}}));
  Passo({-30, 20, 0}, {{0, 0.1}, {1, 0.1}, {2, 0}});
  // Demands are compared by magnitude: -30 outweighs 20, so section 0 wins in step 1.
  EXPECT_EQ(FindSezioneMinima(0, 1, nullptr), (std::optional<NodoPasso>{NodoPasso{0, 1}}));
}

TEST_F(Fessure, LastNodeOfThePartIsSearchedToo) {
  // The widest crack, 0.25, is in the last section and gives the smallest factor, 0.3 / 0.25 =
  // 1.2. A loop ending one section early would miss it.
  Passo({5, 6, 7}, {{0, 0.1}, {1, 0.1}, {2, 0.25}});
  EXPECT_EQ(FindSezioneMinima(0, -1, nullptr), (std::optional<NodoPasso>{NodoPasso{2, 0}}));
}

TEST_F(Fessure, NoOpeningLosesToAnyRealFactor) {
  // Section 0 has by far the largest moment but no crack, hence no real factor. Section 1, with
  // 0.3 / 0.2 = 1.5, must win.
  Passo({50, 1, 0}, {{0, 0}, {1, 0.2}, {2, 0}});
  EXPECT_EQ(FindSezioneMinima(0, -1, nullptr), (std::optional<NodoPasso>{NodoPasso{1, 0}}));
}

TEST_F(Fessure, UltimateAndUnselectedStepsAreSkipped) {
  Passo({1, 0}, {{0, 0.1}, {1, 0}});
  const std::int32_t k = Passo({1, 0}, {{0, 0.2}, {1, 0}});
  // The step is created as a rare one and then made ultimate. Its 0.2 crack is wider than the 0.1
  // of step 0 and would win if the type were ignored.
  r_.Passo(k).Tipo = COMBINAZIONE_A1M1;
  EXPECT_EQ(FindSezioneMinima(0, -1, nullptr), (std::optional<NodoPasso>{NodoPasso{0, 0}}));
  // The selection holds one flag per step. Step 0 is left out and step 1 is ultimate, so no
  // candidate remains.
  const std::int32_t selezione[] = {0, 1};
  EXPECT_EQ(FindSezioneMinima(0, -1, selezione), std::nullopt) << "no start pair";
}

// Piles under a stem whose base is section 2: the stem is searched from its
// top to its base, the sections its crack table lists, and never the
// wall's first section below it, however wide that crack.
TEST_F(Fessure, TheStemEndsAtItsBaseSection) {
  Tipologia.tipo = PARATIA_PALI;
  Tipologia.muro = 1;
  // The stem is checked against its own limits in entry 1; without them it would depend on
  // whatever an earlier test left there.
  OpzioniSLE[1].LimiteRara = 1;
  OpzioniSLE[1].W1 = 0.3;
  // In the first row section 3 has the widest crack, 0.3, right below the stem, so the stem must
  // answer 2 and the wall 3. In the second the stem's widest is at its top and the wall's at its
  // last section, which tests both ends of the ranges.
  const struct {
    const char* nome;
    std::vector<double> aperture;  // sections 0 to 2 the stem, 3 to 5 the wall
    std::int32_t muro, paratia;
  } casi[] = {{"wallBelowWider", {0.1, 0.15, 0.2, 0.3, 0.1, 0}, 2, 3},
              {"stemTopWidest", {0.25, 0.1, 0.2, 0.05, 0.1, 0.12}, 0, 5}};
  for (const auto& c : casi) {
    RisultatiDiProva r;
    const std::int32_t k = r.AggiungiPasso(COMBINAZIONE_SLER);
    r.Momenti(k, {0, 1, 2, 3, 2, 1});
    std::vector<std::pair<double, double>> fessure;
    for (std::size_t i = 0; i < c.aperture.size(); ++i) fessure.push_back({double(i), c.aperture[i]});
    r.Fessure(k, fessure);
    // Section 2 is the base of the stem, so the wall's own sections start at 3.
    r.Passo(k).PrimoNodoParatia = 2;
    EXPECT_EQ(FindSezioneMinima(1, -1, nullptr), (std::optional<NodoPasso>{NodoPasso{c.muro, k}})) << c.nome;
    EXPECT_EQ(FindSezioneMinima(0, -1, nullptr), (std::optional<NodoPasso>{NodoPasso{c.paratia, k}})) << c.nome;
  }
}

TEST_F(Fessure, AtLevelMatchesToTheCentimetre) {
  // 1.004 m and the level asked, 1.0, are the same to the centimetre. At 0.7 there is no section,
  // and the nearest one is not used instead.
  Passo({5, 6, 0}, {{0.5, 0.1}, {1.004, 0.15}, {2, 0}});
  EXPECT_EQ(FindSezioneMinimaAQuota(0, 1.0, -1, nullptr), (std::optional<NodoPasso>{NodoPasso{1, 0}}));
  EXPECT_EQ(FindSezioneMinimaAQuota(0, 0.7, -1, nullptr), std::nullopt);
}

TEST(GetRisultanteDiagramma, NetWaterThrustAndItsLevel) {
  RisultatiDiProva r;
  const std::int32_t k = r.AggiungiPasso();
  IDRAULICA_PASSO& h = RisIdraulica[std::size_t(k)];
  h.NumeroPuntiMonte = 3;
  // Points are pressure and depth. The triangle has area 20 * 2 / 2 = 20, the thrust, and its
  // centroid lies at two thirds of the depth, 4/3.
  h.Monte = {cPoint2D(0, 0), cPoint2D(20, 2), cPoint2D(0, 2)};
  const cPoint2D a = GetRisultanteDiagramma(k);
  EXPECT_NEAR(a.x, 20, kEps);
  EXPECT_NEAR(a.y, 4.0 / 3, kEps);

  h.NumeroPuntiValle = 3;
  // The same triangle on the other side, with its points listed in the opposite direction. The
  // thrusts must cancel whatever the order of the points.
  h.Valle = {cPoint2D(0, 0), cPoint2D(0, 2), cPoint2D(20, 2), cPoint2D()};
  const cPoint2D b = GetRisultanteDiagramma(k);
  EXPECT_NEAR(b.x, 0, kEps);
  // The level comes from a division by the net thrust, which is 0 here, so it is given as exactly
  // 0.
  EXPECT_EQ(b.y, 0.0) << "cancelling thrusts have no level";

  h.NumeroPuntiValle = 1000;  // a damaged count stays within the record
  EXPECT_NO_FATAL_FAILURE(GetRisultanteDiagramma(k));
}

TEST(FindTiranteCordolo, AnswersPerCappingBeam) {
  // With no rows at all the answer is -1 for whichever beam is asked here. Once a row exists the
  // answers are 1 for the beam it is on and 0 for the other.
  FileTiranti.Clear();
  Tipologia.muro = 1;
  EXPECT_EQ(FindTiranteCordolo(0), -1);
  EXPECT_EQ(FindTiranteCordolo(3), -1);
  FILE_TIRANTI f;
  f.cordolo = 2;
  FileTiranti.Add(f);
  EXPECT_EQ(FindTiranteCordolo(1), 1);
  EXPECT_EQ(FindTiranteCordolo(0), 0);
}

TEST(HasTiranti, ByTheKindAndTheLengthsOfTheTypes) {
  FileTiranti.Clear();
  TipiTiranti.Clear();
  EXPECT_EQ(HasTirantiAttivi(), 0);
  cTipoTirante t;
  t.tipo = TIRANTE_PASSIVO_TONDINI;
  t.calcolo = TIRANTE_VERIFICA;
  TipiTiranti.Add(t);
  FILE_TIRANTI f;
  // The row refers to its type by position in TipiTiranti, so changing that type below changes the
  // answers without touching the row.
  f.tipo = 0;
  FileTiranti.Add(f);
  EXPECT_EQ(HasTirantiAttivi(), 0);
  EXPECT_EQ(HasTirantiSenzaDati(), 0);
  TipiTiranti[0].tipo = TIRANTE_ATTIVO_TREFOLI;
  TipiTiranti[0].calcolo = TIRANTE_PROGETTO;
  EXPECT_EQ(HasTirantiAttivi(), 1);
  EXPECT_EQ(HasTirantiSenzaDati(), 1);
  // Only one type exists, so 7 points past the table; the row must be skipped and not looked up.
  FileTiranti[0].tipo = 7;  // a row whose type is gone counts for neither
  EXPECT_EQ(HasTirantiAttivi(), 0);
}

class Materiale : public ::testing::Test {
 protected:
  // Sets up material and limit values that the expected stresses are computed from. In combination
  // analysis the type of step k is that of combination k, so the list is emptied first and the
  // tests fill it from index 0.
  Materiale() {
    Lavoro.normativa = NORMATIVA_NTC2018;
    MetodoVerifica.metodo = 2;
    MetodoVerifica.fattoreRck = 0.83;
    Materiali.rbk = 300;
    Materiali.rbkMuro = 250;
    Materiali.acciaio = 0;
    Materiali.acciaioMuro = 0;
    TabellaAcciai[0].fyk = 4500;
    OpzioniSLE[0].SigmaCRara = 0.6;
    OpzioniSLE[0].SigmaSRara = 0.8;
    OpzioniSLE[0].SigmaCQuasiPermanente = 0.45;
    OpzioniSLE[0].SigmaSQuasiPermanente = 0.7;
    OpzioniAnalisi.tipoAnalisi = ANALISI_COMBINAZIONI;
    Combinazioni.clear();
  }
  void Combinazione(std::int32_t tipo) {
    cCOMBINAZIONE c;
    c.tipo = tipo;
    Combinazioni.push_back(c);
  }
  RisultatiDiProva r_;
};

TEST_F(Materiale, HydraulicStepIsNotCheckedButFillsTheCopy) {
  Combinazione(COMBINAZIONE_HYD);
  MATERIALI m;
  // The copy starts with 0 so that 300 afterwards shows it was filled, even though the result says
  // that the step needs no check.
  m.rbk = 0;
  EXPECT_EQ(GetMaterialiCombinazione(0, &m, 0), VERIFICA_NESSUNA);
  EXPECT_EQ(m.rbk, 300);
}

TEST_F(Materiale, RareStepTakesTheServiceLimits) {
  Combinazione(COMBINAZIONE_SLER);
  MATERIALI m;
  EXPECT_EQ(GetMaterialiCombinazione(0, &m, 0), VERIFICA_TENSIONI);
  // The limits are 0.6 * 0.83 * 300 = 149.4 for concrete and 0.8 * 4500 = 3600 for steel.
  EXPECT_NEAR(m.sigmaCls, 0.6 * 0.83 * 300, kEps);
  EXPECT_NEAR(m.sigmaFerro, 0.8 * 4500, kEps);
  // The copy is optional: with a null pointer only the kind of check is returned.
  EXPECT_EQ(GetMaterialiCombinazione(0, nullptr, 0), VERIFICA_TENSIONI);
}

TEST_F(Materiale, StemWallConcreteForAnUltimateStep) {
  Combinazione(COMBINAZIONE_A1M1);
  MATERIALI m;
  EXPECT_EQ(GetMaterialiCombinazione(0, &m, 1), VERIFICA_ULTIMA);
  // The last argument selects the stem, so its class 250 is used and not the wall's 300: 60 + (250
  // - 150) / 4 = 85. The two shear limits below start from the same excess of 100.
  EXPECT_NEAR(m.sigmaCls, 85, kEps);
  EXPECT_NEAR(m.tauC0, 4 + 100.0 / 75, kEps);
  EXPECT_NEAR(m.tauC1, 14 + 100.0 / 35, kEps);
}

TEST_F(Materiale, PhaseServiceStepIsCheckedAsTheOptionsSay) {
  // In phase analysis the type comes from the stored step and not from the combination list, which
  // is empty here.
  OpzioniAnalisi.tipoAnalisi = ANALISI_FASI;
  OpzioniAnalisi.limitiSLE = SLE_QUASI_PERMANENTE;
  r_.AggiungiPasso(COMBINAZIONE_ESE);
  MATERIALI m;
  EXPECT_EQ(GetMaterialiCombinazione(0, &m, 0), VERIFICA_TENSIONI);
  // The options choose the quasi-permanent limits, so the factor is 0.45 and the stress 0.45 *
  // 0.83 * 300 = 112.05.
  EXPECT_NEAR(m.sigmaCls, 0.45 * 0.83 * 300, kEps);
  Lavoro.normativa = NORMATIVA_DM88_SL;
  // Under this code the kind of check for the same step follows MetodoVerifica: ultimate with
  // method 2, stresses with method 1.
  EXPECT_EQ(GetMaterialiCombinazione(0, &m, 0), VERIFICA_ULTIMA);
  MetodoVerifica.metodo = 1;
  EXPECT_EQ(GetMaterialiCombinazione(0, &m, 0), VERIFICA_TENSIONI);
}

TEST_F(Materiale, StepsToCheck) {
  Combinazione(COMBINAZIONE_HYD);
  Combinazione(COMBINAZIONE_A1M1);
  Combinazione(COMBINAZIONE_A2M2);
  Combinazione(COMBINAZIONE_SLEQ);
  // Only the last step is marked seismic; the switch tested further down applies to it.
  for (int i = 0; i < 4; ++i) r_.AggiungiPasso(0, i == 3);
  EXPECT_EQ(IsCombinazioneDaVerificare(0), 0);
  EXPECT_EQ(IsCombinazioneDaVerificare(1), 1);
  EXPECT_EQ(IsCombinazioneDaVerificare(2), 1);
  // With this option on, the A2M2 step is no longer checked.
  OpzioniArmature.soloSTR = 1;
  EXPECT_EQ(IsCombinazioneDaVerificare(2), 0);
  OpzioniSLE[0].riservato = 0;
  EXPECT_EQ(IsCombinazioneDaVerificare(3), 0) << "seismic SLE with the switch off";
  OpzioniSLE[0].riservato = 1;
  EXPECT_EQ(IsCombinazioneDaVerificare(3), 1);
  Lavoro.normativa = NORMATIVA_DM88_TA;
  // The hydraulic step that was skipped at the start is checked under this code, so the exclusion
  // depends on the regulation and not on the type alone.
  EXPECT_EQ(IsCombinazioneDaVerificare(0), 1);
}

TEST(GetGeometriaMuro, OutlineAndAxisOfTheTSection) {
  // The web is centred on the flange: (100 - 30) / 2 = 35, so it runs from x 35 to 65, and from y
  // 0 to 80 - 20 = 60, where the flange begins. The axis at x 50 stops one cover short of each
  // face, at 4 and 76.
  Tipologia.larghezzaAla = 100;
  Tipologia.spessoreAla = 20;
  Tipologia.spessoreAnima = 30;
  Tipologia.altezzaT = 80;
  OpzioniArmature.copriferro = 4;
  cSegmento asse;
  GetGeometriaMuro(&asse);
  const cPoint2D attesi[] = {{35, 0},  {65, 0},  {65, 60}, {100, 60},
                             {100, 80}, {0, 80}, {0, 60},  {35, 60}};
  // The outline is returned through the global PuntiParatia, while the axis goes to the segment
  // passed in.
  for (std::size_t i = 0; i < 8; ++i) AttesoPunto(PuntiParatia[i], attesi[i].x, attesi[i].y, "P");
  AttesoPunto(asse.start, 50, 4, "axis start");
  AttesoPunto(asse.end, 50, 76, "axis end");
}

TEST(CalcolaEstremiPressioni, PassiveExtremesAndTheDesignCut) {
  RisultatiDiProva r;
  Dimensioni.altezzaTotale = 7;
  RisultatiAnalisi.NumeroPuntiPressione = 3;
  RisultatiAnalisi.QuotePressione = {0, 5, 10};
  r.AggiungiPasso();
  r.AggiungiPasso();
  auto lista = [](std::initializer_list<double> v) {
    Lista<double> l;
    for (double x : v) l.Add(x);
    return l;
  };
  // Downhill values count from point 1 onwards, below the downhill ground. The limits are divided
  // by 10000 and the downhill side is shown as negative.
  PressioniPassi[0].PrimoPuntoValle = 1;
  PressioniPassi[0].PassivaMonte = lista({1000, 3000, 2000});
  PressioniPassi[0].PassivaValle = lista({500, 700, 900});
  PressioniPassi[1].PrimoPuntoValle = 1;
  PressioniPassi[1].PassivaMonte = lista({4000, 0, 9000});
  // Two values for three points: the missing third must be left out and not read past the end of
  // the list.
  PressioniPassi[1].PassivaValle = lista({0, 100});  // shorter than the points

  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  CalcolaEstremiPressioni();
  // All three points count: the largest uphill value is 9000, giving 0.9, and the largest downhill
  // one 900, giving -0.09.
  EXPECT_NEAR(PressioneLimiteMax, 0.9, kEps);
  EXPECT_NEAR(PressioneLimiteMin, -0.09, kEps);

  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  CalcolaEstremiPressioni();
  // In design the points below the 7 m height are left out, here the one at 10. The limits fall to
  // 4000 uphill and 700 downhill, that is 0.4 and -0.07.
  EXPECT_NEAR(PressioneLimiteMax, 0.4, kEps);
  EXPECT_NEAR(PressioneLimiteMin, -0.07, kEps);
}

// Steps that store no wedge or no passive pressure give no extent: the
// extents keep their cleared values, never a search's start value or the
// far corner of an empty outline, which the drawings would scale to.
TEST(CalcolaEstremi, NothingStoredGivesTheClearedExtents) {
  struct Caso {
    const char* nome;
    int passi;
  };
  const Caso casi[] = {{"no step stored", 0}, {"steps storing neither", 2}};
  for (const Caso& c : casi) {
    RisultatiDiProva r;
    RisultatiAnalisi.NumeroPuntiPressione = 3;
    RisultatiAnalisi.QuotePressione = {0, 5, 10};
    for (int k = 0; k < c.passi; ++k) r.AggiungiPasso();
    // Values left over from an earlier run are imitated, so the zeros below can only come from the
    // two calculations clearing them.
    EstremoCuneoAttivo = cPoint2D(4, -1);
    EstremoCuneoPassivo = cPoint2D(-3, -5);
    PressioneLimiteMin = -7;
    PressioneLimiteMax = 7;
    CalcolaEstremiCunei();
    CalcolaEstremiPressioni();
    EXPECT_EQ(EstremoCuneoAttivo, cPoint2D()) << c.nome;
    EXPECT_EQ(EstremoCuneoPassivo, cPoint2D()) << c.nome;
    EXPECT_EQ(PressioneLimiteMin, 0.0) << c.nome;
    EXPECT_EQ(PressioneLimiteMax, 0.0) << c.nome;
  }
}

// One wedge stored gives its own extent; the side that has none keeps the
// cleared value.
TEST(CalcolaEstremiCunei, OnlyTheStoredWedgeGivesAnExtent) {
  RisultatiDiProva r;
  const cPoint2D m[] = {{0, 0}, {50, 5}};
  ProfiloMonte = cPolilinea(m, 2);
  const std::int32_t k = r.AggiungiPasso();
  // Outline 1 belongs to the active wedge; the test further down puts the passive one in outline
  // 3.
  LPointR& attivo = r.Passo(k).Diagrammi[1].contorno;
  attivo.AddXY(0, 0);
  attivo.AddXY(10, 2);
  CalcolaEstremiCunei();
  EXPECT_NEAR(EstremoCuneoAttivo.x, 10, kEps);
  // The corner is stored at y 2, but the extent is set on the ground: at x 10 the uphill profile
  // has risen to 1.
  EXPECT_NEAR(EstremoCuneoAttivo.y, 1, kEps);
  EXPECT_EQ(EstremoCuneoPassivo, cPoint2D());
}

// Uphill ground rising 1 in 10 from the wall head; downhill ground 3 m lower.
TEST(CalcolaEstremiCunei, FurthestWedgeCornersSetOnTheGround) {
  RisultatiDiProva r;
  const cPoint2D m[] = {{0, 0}, {50, 5}};
  const cPoint2D v[] = {{-50, -3}, {0, -3}};
  ProfiloMonte = cPolilinea(m, 2);
  ProfiloValle = cPolilinea(v, 2);
  // The two steps reach 6 and 10 m uphill, and 3 and 5 m downhill. The second one governs on both
  // sides, so the search must cover all steps.
  for (double estensione : {6.0, 10.0}) {
    const std::int32_t k = r.AggiungiPasso();
    LPointR& attivo = r.Passo(k).Diagrammi[1].contorno;
    attivo.AddXY(0, 0);
    attivo.AddXY(estensione, 2);
    LPointR& passivo = r.Passo(k).Diagrammi[3].contorno;
    passivo.AddXY(0, -3);
    passivo.AddXY(-estensione / 2, -8);
  }
  CalcolaEstremiCunei();
  EXPECT_NEAR(EstremoCuneoAttivo.x, 10, kEps);
  EXPECT_NEAR(EstremoCuneoAttivo.y, 1, kEps);
  EXPECT_NEAR(EstremoCuneoPassivo.x, -5, kEps);
  // The wedge corner is at -8, but the extent takes the level of the downhill ground, -3.
  EXPECT_NEAR(EstremoCuneoPassivo.y, -3, kEps);
}

}  // namespace test_Estremi
