#include "section/Qor_verifica_cordoli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "ProgettoProva.h"
#include "foundation/U_errori.h"
#include "foundation/Zu_stream.h"
#include "model/Cordoli.h"
#include "model/OpzioniAnalisi.h"
#include "model/OsservatoriRisultati.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Tiranti.h"
#include "model/Vincolo.h"
#include "model/Zu_files.h"
#include "model/Zu_filesrisultati.h"
#include "tests/fixture/FileRisultatiVecchio.h"
#include "tests/fixture/RisultatiDiProva.h"

namespace test_Qor_verifica_cordoli {

// Beams of Rbk 300 reinforced with the grade at fyk 4500 (fcd 141.1, fyd
// 3913.04), the wall cover and the beams' cover both 3 cm; one anchor row on
// the first beam.
class Cordolo : public prova::ProgettoProva {
 protected:
  void SetUp() override {
    ProgettoProva::SetUp();
    cordoli_ = Cordoli;
    risultati_ = RisCordoli;
    tiranti_ = FileTiranti;
    Materiali.rbkMuro = 300.0;
    Materiali.acciaioMuro = Materiali.acciaio;
    Materiali.nMuro = 15.0;
    Materiali.sigmaCls = 97.5;
    TabellaAcciai[Materiali.acciaio].tensioneAmmissibile = 2600.0;
    OpzioniArmature.copriferro = 3.0;
    OpzioniArmature.copriferroMuro = 3.0;
    OpzioniArmature.bielleMuro = BIELLE_DA_CALCOLO;
    InitCordoli(2);
    RisCordoli.assign(2, ARMATURA_CORDOLO());
    FileTiranti.Clear();
    FILE_TIRANTI f;
    f.cordolo = 1;
    FileTiranti.Add(f);
  }
  void TearDown() override {
    Cordoli = cordoli_;
    RisCordoli = risultati_;
    FileTiranti = tiranti_;
    ProgettoProva::TearDown();
  }

  // A concrete beam B x H with 3 φ20 on each vertical side, 3 φ20 between
  // the corners of each horizontal side (5 with them), stirrups 2 + 2 φ8
  // every 20 cm.
  static ARMATURA_CORDOLO& Beton(int b, double B, double H) {
    Cordoli[std::size_t(b)].Materiale = CORDOLO_CA;
    Cordoli[std::size_t(b)].Base = B;
    Cordoli[std::size_t(b)].Altezza = H;
    ARMATURA_CORDOLO& a = RisCordoli[std::size_t(b)];
    a.dv = a.dh = 20.0;
    a.nv = a.nh = 3;
    a.dst = 8.0;
    a.Nbh = a.Nbv = 2;
    a.sst = 20.0;
    return a;
  }
  static std::vector<std::int32_t> Codici() {
    std::vector<std::int32_t> c;
    for (int i = 0; i < ElencoErrori.Count(); ++i) c.push_back(ElencoErrori.Get(i).codice);
    return c;
  }

 private:
  std::vector<CORDOLO> cordoli_;
  std::vector<ARMATURA_CORDOLO> risultati_;
  Lista<FILE_TIRANTI> tiranti_;
};

TEST_F(Cordolo, SteelBeamWithoutActionsPasses) {
  Cordoli[0].Materiale = CORDOLO_ACCIAIO;
  Materiali.acciaioCordoli = Materiali.acciaio;
  TabellaAcciai[Materiali.acciaio].tensioneAmmissibile = 1200.0;
  EXPECT_EQ(CheckCordolo(0, 1), 1);
  EXPECT_EQ(RisCordoli[0].s1, 0.0);
  EXPECT_TRUE(Codici().empty());
  // W 600, A 1000: 5 t·m give 833.3; 300 t of shear 300, σid 982.6.
  RisCordoli[0].Mh = 5000.0;
  RisCordoli[0].Th = -300000.0;
  MetodoVerifica.metodo = 1;
  EXPECT_EQ(CheckCordolo(0, 1), 1);
  EXPECT_NEAR(RisCordoli[0].s2, 833.333, 1e-3);
  EXPECT_NEAR(RisCordoli[0].s3, -300.0, 1e-9);
  EXPECT_NEAR(RisCordoli[0].s1, std::sqrt(833.333 * 833.333 + 3 * 300.0 * 300.0), 1e-2);
  RisCordoli[0].Th = -1e6;  // τ 1000 over 0.577·1200
  EXPECT_EQ(CheckCordolo(0, 1), 0) << "a shear either way is measured by its size";
}

// A cover that fills a plane's depth (the wall's cover serves the beams):
// no stress can be found there, so the beam fails with them infinite, its
// error listed, whatever the actions.
TEST_F(Cordolo, AllowableStressesOfAPlaneTheCoverFillsFail) {
  MetodoVerifica.metodo = 1;
  ARMATURA_CORDOLO& a = Beton(0, 40.0, 60.0);
  a.Mh = a.Mv = 1000.0;
  a.Th = a.Tv = 1000.0;
  for (double copriferro : {40.0, 45.0}) {  // the horizontal plane is 40 deep
    ClearErrors();
    OpzioniArmature.copriferro = copriferro;
    EXPECT_EQ(CheckCordolo(0, 1), 0) << copriferro;
    for (double s : {a.s1, a.s2, a.s3}) EXPECT_TRUE(std::isinf(s) && s > 0) << copriferro;
    EXPECT_EQ(Codici(), std::vector<std::int32_t>{1107}) << copriferro;
  }
  OpzioniArmature.copriferro = 3.0;
  EXPECT_EQ(CheckCordolo(0, 1), 1);
  EXPECT_TRUE(std::isfinite(a.s3));
}

// Vertical plane: B 40 wide, H 60 deep, 5 φ20 at 3 cm from each face. At
// N = 0 the tension bars sit at the -1% pivot and the concrete at εc =
// 0.0016502 (x = 8.0738): an independent fibre integration of the
// parabola-rectangle gives MRd = 33206.19 kg·m. Horizontal plane, H 60 wide
// and B 40 deep with 3 φ20 a side: εc = 0.0015637, 12829.28 kg·m.
TEST_F(Cordolo, UltimateBendingAtZeroAxialForceByHand) {
  ARMATURA_CORDOLO& a = Beton(0, 40.0, 60.0);
  a.Mv = 20000.0;
  a.Mh = -10000.0;
  EXPECT_EQ(CheckCordolo(0, 1), 1);
  EXPECT_NEAR(a.FSv, 33206.19 / 20000.0, 33206.19 / 20000.0 * 5e-4);
  EXPECT_NEAR(a.Muv, 33206.19, 33206.19 * 5e-4);
  EXPECT_NEAR(a.FSh, 12829.28 / 10000.0, 12829.28 / 10000.0 * 5e-4);
  EXPECT_EQ(a.FSTh, 1000.0) << "no shear";
  a.Mv = 40000.0;
  EXPECT_EQ(CheckCordolo(0, 1), 0);
  EXPECT_EQ(Codici(), std::vector<std::int32_t>{1107});
}

// A factor equal to the required one passes, as on the wall; the report
// marks by the same verdicts.
TEST_F(Cordolo, AFactorEqualToTheRequiredOnePasses) {
  const METODO_VERIFICA metodo = MetodoVerifica;
  ARMATURA_CORDOLO& a = Beton(0, 40.0, 60.0);
  a.Mv = 20000.0;
  a.Mh = -10000.0;
  a.Th = 8000.0;
  ASSERT_EQ(CheckCordolo(0, 1), 1);
  const double fs = std::min({a.FSh, a.FSv, a.FSTh, a.FSTv});
  MetodoVerifica.coeffSezione = fs;
  EXPECT_EQ(CheckCordolo(0, 1), 1);
  EXPECT_FALSE(EsitoCordolo(Cordoli[0], a).Fallito());
  MetodoVerifica.coeffSezione = std::nextafter(fs, 1e9);
  EXPECT_EQ(CheckCordolo(0, 1), 0);
  EXPECT_TRUE(EsitoCordolo(Cordoli[0], a).Fallito());
  MetodoVerifica = metodo;
}

// A required factor below 1 or not a number passes no beam, one that
// passes at 1 included; the beams and the wall judge by one rule.
TEST_F(Cordolo, ARequirementBelowOneOrNotANumberPassesNoBeam) {
  const METODO_VERIFICA metodo = MetodoVerifica;
  ARMATURA_CORDOLO& a = Beton(0, 40.0, 60.0);
  a.Mv = 2000.0;
  a.Mh = -1000.0;
  a.Th = 800.0;
  MetodoVerifica.coeffSezione = 1.0;
  ASSERT_EQ(CheckCordolo(0, 1), 1);
  ASSERT_GE(std::min({a.FSh, a.FSv, a.FSTh, a.FSTv}), 1.0);
  for (const double richiesto : {0.2, 0.0, -1.0, 0.999, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(richiesto);
    MetodoVerifica.coeffSezione = richiesto;
    EXPECT_EQ(CheckCordolo(0, 1), 0);
    EXPECT_TRUE(EsitoCordolo(Cordoli[0], a).Fallito());
  }
  MetodoVerifica = metodo;
}

// The horizontal plane of a beam 50 wide and 30 high is a 30 x 50 section
// bent the 50 way. Old rules: VR0 = 0.3·30·47·fcd = 59685.30, VR1 =
// 0.6·fctd·30·47 = 10261.70, VR2 = 1.00531·fyd·0.9·47/20 = 8320.03.
// Variable strut: the balance over 50 cm wants cot θ above 2.5, so VRsd =
// 20800.08 and VRcd = 31501.74. A negative shear counts by its size.
TEST_F(Cordolo, UltimateShearByBothRules) {
  struct Caso {
    const char* nome;
    std::int32_t normativa;
    double VR0, VR1, VR2, VRd, cot;
  };
  const Caso casi[] = {
      {"old rules", NORMATIVA_DM88_SL, 59685.30, 10261.70, 8320.03, 18581.73, 0.0},
      {"variable strut", NORMATIVA_NTC2018, 0.0, 31501.74, 20800.08, 20800.08, 2.5},
  };
  for (const Caso& c : casi) {
    Lavoro.normativa = c.normativa;
    ARMATURA_CORDOLO& a = Beton(0, 50.0, 30.0);
    for (double T : {10000.0, -10000.0}) {
      a.Th = T;
      EXPECT_EQ(CheckCordolo(0, 0), 1) << c.nome;
      EXPECT_NEAR(a.VR0h, c.VR0, 0.01) << c.nome;
      EXPECT_NEAR(a.VR1h, c.VR1, 0.01) << c.nome;
      EXPECT_NEAR(a.VR2h, c.VR2, 0.01) << c.nome;
      EXPECT_NEAR(a.FSTh, c.VRd / 10000.0, 1e-6) << c.nome;
      EXPECT_NEAR(a.cotgh, c.cot, 1e-12) << c.nome;
    }
    a.Th = -3.0 * c.VRd;
    EXPECT_EQ(CheckCordolo(0, 0), 0) << c.nome;
  }
}

// By allowable stresses a stress equal to its limit fails; the stirrups
// carry a shear of either sign.
TEST_F(Cordolo, AllowableStressesAreStrictLimits) {
  MetodoVerifica.metodo = 1;
  ARMATURA_CORDOLO& a = Beton(0, 40.0, 60.0);
  a.Mh = 4000.0;
  a.Mv = 6000.0;
  EXPECT_EQ(CheckCordolo(0, 1), 1);
  const double sigmaC = a.s1;
  ASSERT_GT(sigmaC, 0.0);
  EXPECT_LT(a.s2, 2600.0);
  Materiali.sigmaCls = sigmaC;
  EXPECT_EQ(CheckCordolo(0, 1), 0);
  Materiali.sigmaCls = std::nextafter(sigmaC, 1e9);
  EXPECT_EQ(CheckCordolo(0, 1), 1);
  // τ = 30000/(40·0.85·60) = 14.706; the stirrups 14.706·60·20/1.00531 =
  // 17554, over 2600 whichever way the shear acts.
  for (double T : {30000.0, -30000.0}) {
    a.Th = T;
    EXPECT_EQ(CheckCordolo(0, 1), 0) << T;
    EXPECT_NEAR(a.s4, 17554.0, 1.0) << T;
  }
}

// 1107 once per failing beam, the wall's errors kept.
TEST_F(Cordolo, BeamErrorsOnceAndTheWallsStay) {
  Beton(0, 40.0, 60.0).Mv = 1e6;
  Beton(1, 40.0, 60.0).Mv = 100.0;
  ElencoErrori.Add({1111, 1, 0, {2, -1, -1, -1}});
  ElencoErrori.Add({1107, 1, 0, {2, -1, -1, -1}});
  CheckCordoli(1);
  CheckCordoli(1);
  EXPECT_EQ(Codici(), (std::vector<std::int32_t>{1111, 1107}));
  EXPECT_EQ(ElencoErrori.Get(1).argomenti[0], 1);
  EXPECT_EQ(CheckCordolo(0, 1), 0);
  EXPECT_EQ(Codici(), (std::vector<std::int32_t>{1111, 1107}));
}

// Only the beams the wall uses are checked: none on a stem wall without
// anchor rows (its beams are not stored), and the head beam only with its
// switch on a wall without a stem.
// Whatever the wall, a run takes the beams' old failures away; a stem wall
// without anchor rows, whose beams are not stored, checks none.
TEST_F(Cordolo, StemWallWithoutAnchorsChecksNothing) {
  struct Caso {
    const char* nome;
    int muro, cordolo, tiranti;
    bool controllato;
  };
  const Caso casi[] = {{"stem wall, no anchors", 1, 0, 0, false},
                       {"stem wall with an anchor row: no head beam", 1, 1, 1, false},
                       {"capping-beam switch, no anchors", 0, 1, 0, true},
                       {"capping-beam switch off, an anchor row", 0, 0, 1, false}};
  for (const Caso& c : casi) {
    Tipologia.muro = c.muro;
    Tipologia.cordolo = c.cordolo;
    FileTiranti.Clear();
    if (c.tiranti) FileTiranti.Add(FILE_TIRANTI());
    Beton(0, 40.0, 60.0).Mv = 1e6;
    // The anchors' beam holds.
    Beton(1, 40.0, 60.0);
    RisCordoli[0].FSv = -7.0;
    ClearErrors();
    // A beam's failure listed before, which every run takes away first.
    AddError(1107, 1, 0, 2, -1, -1, -1);
    CheckCordoli(1);
    EXPECT_EQ(RisCordoli[0].FSv != -7.0, c.controllato) << c.nome;
    EXPECT_EQ(ElencoErrori.Count(), c.controllato ? 1 : 0) << c.nome;
  }
}

// Every reading of reinforcement results gets its capping beams checked
// again once the errors are read, whatever the file's age (a newer file may
// carry a beam record without its check values): the beam's record and its
// 1107 are written anew, the wall's errors stay, unless the file's section
// records are of the older form that the section checks fill again, whose
// run gives the wall's errors anew (none on these results).
TEST_F(Cordolo, EveryReadingGetsItsBeamsChecked) {
  const OPZIONI_ANALISI opzioni = OpzioniAnalisi;
  InstallaVerificheLettura();
  for (std::int32_t versione : {20150301, 20200101, TESTATA_DATI::kVersioneCorrente}) {
    SCOPED_TRACE(versione);
    RisultatiDiProva risultati;
    Lavoro.risultati = Lavoro.risultatiArmature = 1;
    Lavoro.nNodi = 2;
    Lavoro.nCordoli = 1;
    Lavoro.nErrori = 2;
    OpzioniAnalisi.puntiMaglia = 1;
    FileTiranti.Clear();
    ARMATURA_CORDOLO letto = Beton(0, 40.0, 60.0);
    letto.Mv = 1e6;
    letto.FSv = -7.0;
    CONTENUTO_VECCHIO contenuto;
    contenuto.cordolo = &letto;
    contenuto.errori = {{1111, 1, 0, {1, -1, -1, -1}}, {1107, 1, 0, {2, -1, -1, -1}}};
    const std::vector<std::uint8_t> file = FileRisultatiVecchio(versione, contenuto);
    ZuReader r(file.data(), file.size());
    ASSERT_TRUE(ReadRisultatiFile(r, versione));
    ASSERT_EQ(RisCordoli.size(), 1u);
    EXPECT_NEAR(RisCordoli[0].FSv, 33206.19 / 1e6, 33206.19 / 1e6 * 5e-4);
    if (versione < 20200508) {
      EXPECT_EQ(Codici(), (std::vector<std::int32_t>{1107}));
      continue;
    }
    EXPECT_EQ(Codici(), (std::vector<std::int32_t>{1111, 1107}));
    EXPECT_EQ(ElencoErrori.Get(1).argomenti[0], 1);
  }
  AzzeraOsservatori();
  OpzioniAnalisi = opzioni;
}

}  // namespace test_Qor_verifica_cordoli
