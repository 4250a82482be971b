// The capping-beam checks of the structural-check chapter.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/Zu_unita.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Tiranti.h"
#include "report/FormatoF.h"
#include "report/Qorrel2.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_cordoli {

using namespace capitoli_prova;
using risultati_prova::HaCelleNonSoddisfatte;
using risultati_prova::Scritto;

std::string Rtf(bool inglese = false) {
  return Scritto([](RelazioneQOR& r) { r.StampaVerificheCordoli(); }, inglese);
}
std::string Testo(bool inglese = false) { return Piano(Rtf(inglese)); }

// A concrete beam's record: 4 + 4 bars of 16 and 3 + 3 of 14, stirrups 10
// every 20 cm, and check values whose shear resistances differ by rule:
// VR0 alone under the older rules, VR1 (h) and VR2 (v) under the NTC ones.
ARMATURA_CORDOLO RecordCalcestruzzo() {
  ARMATURA_CORDOLO a;
  a.dv = 16;
  a.dh = 14;
  a.nv = 4;
  a.nh = 3;
  a.dst = 10;
  a.Nbh = 2;
  a.Nbv = 4;
  a.sst = 20;
  a.Mh = 12000;
  a.Th = 8000;
  a.Mv = 3000;
  a.Tv = 2500;
  a.s1 = 55.5;
  a.s2 = 1234.56;
  a.s3 = 4.25;
  a.s4 = 900;
  a.Muh = 10000;
  a.Muv = 9000;
  a.FSh = 0.83;  // failing
  a.FSv = 3;
  a.VR0h = 9000;
  a.VR1h = 5000;
  a.VR2h = 7000;
  a.VR0v = 20000;
  a.VR1v = 8000;
  a.VR2v = 6000;
  a.FSTh = 0.62;
  a.FSTv = 2.4;
  a.cotgh = 2.5;
  a.cotgv = 1.75;
  return a;
}

// The project's two beams (0 concrete at the head, 1 steel at 4 m), both
// with this record; the check method and code edition given.
struct DueCordoli {
  ParatiaProva progetto;
  DueCordoli(std::int32_t metodo, std::int32_t normativa) {
    MetodoVerifica.metodo = metodo;
    Lavoro.normativa = normativa;
    RisCordoli.assign(2, RecordCalcestruzzo());
  }
};

struct Forma {
  const char* nome;
  std::int32_t metodo;
  std::int32_t normativa;
  std::vector<std::string> presenti;
  std::vector<std::string> assenti;
};

// The concrete beam's block in each form; the steel beam's is the same in
// every one.
const Forma kForme[] = {
    {"LimitStatesNtcTakeTheSmallerOfVRcdAndVRsdWithTheStrutAngle",
     2,
     NORMATIVA_NTC2018,
     {"\nMh=12000 [kgm]\tMuh=10000 [kgm]\tFS=0.830\nTh=8000 [kg]\tTRh=5000 [kg]\tFST=0.620\tcotgθh=2.50\n"
      "Mv=3000 [kgm]\tMuv=9000 [kgm]\tFS=3.000\nTv=2500 [kg]\tTR=6000 [kg]\tFSTv=2.400\tcotgθv=1.75\n"},
     {"σc", "σstaffe"}},
    {"LimitStatesOfTheOlderRulesTakeVRdMaxAgainstVcdPlusVwdWithoutTheStrutAngle",
     2,
     NORMATIVA_DM88_SL,
     {"\nTh=8000 [kg]\tTRh=9000 [kg]\tFST=0.620\nMv=", "\nTv=2500 [kg]\tTR=14000 [kg]\tFSTv=2.400\n"},
     {"cotg"}},
    {"AllowableStressesListTheFourStresses",
     1,
     NORMATIVA_DM88_TA,
     {"\nMh=12000 [kgm]\tTh=8000 [kg]\tMv=3000 [kgm]\tTv=2500 [kg]\n"
      "σc = 55.50 [kg/cmq]\tσf = 1234.56 [kg/cmq]\tτc = 4.25 [kg/cmq]\tσstaffe = 900.00 [kg/cmq]\n"},
     {"Muh", "FS=", "cotg"}},
};

class FormeCordoli : public ::testing::TestWithParam<Forma> {};

TEST_P(FormeCordoli, ConcreteBeamByMethodAndEditionSteelBeamAlike) {
  const Forma& f = GetParam();
  DueCordoli cordoli(f.metodo, f.normativa);
  const std::string testo = Testo();
  EXPECT_TRUE(Contiene(testo, "\nCordolo N°  1 (X=0.00 m) (Cordolo in c.a.) \nB=100.00 [cm]\tH=80.00 [cm]\n"
                              "Afv=8.04 [cmq]\tAfh=4.62 [cmq]\tStaffe φ10/20\tNbh=2 - Nbv=4\n"));
  for (const std::string& p : f.presenti) EXPECT_TRUE(Contiene(testo, p));
  const std::string calcestruzzo = testo.substr(0, testo.find("Cordolo N°  2"));
  for (const std::string& a : f.assenti) EXPECT_TRUE(NonContiene(calcestruzzo, a));
  EXPECT_TRUE(Contiene(testo, "\nCordolo N°  2 (X=4.00 m) (Cordolo in acciaio) \nA=1000.00 [cmq]\tW=600.00 [cm^3]\n"
                              "Mh=12000 [kgm]\tTh=8000 [kg]\tMv=3000 [kgm]\tTv=2500 [kg]\n"
                              "σf = 1234.56 [kg/cmq]\tτf = 4.25 [kg/cmq]\tσid = 55.50 [kg/cmq]\n"));
}

INSTANTIATE_TEST_SUITE_P(Forme, FormeCordoli, ::testing::ValuesIn(kForme),
                         [](const ::testing::TestParamInfo<Forma>& i) { return std::string(i.param.nome); });

TEST(VerificheCordoli, HeadingAndLegendInEachLanguage) {
  DueCordoli cordoli(2, NORMATIVA_NTC2018);
  const std::string it = Rtf();
  EXPECT_TRUE(Contiene(Piano(it), "\nVerifica sezione cordoli\n\nSimbologia adottata\n"
                                  "Mh\tmomento flettente espresso in [kgm] nel piano orizzontale\n"
                                  "Th\ttaglio espresso in [kg] nel piano orizzontale\n"
                                  "Mv\tmomento flettente espresso in [kgm] nel piano verticale\n"
                                  "Tv\ttaglio espresso in [kg] nel piano verticale\n\n\n\nCordolo N°  1"));
  const std::string en = Testo(true);
  EXPECT_TRUE(Contiene(en, "\nCurb section verification\n\nAdopted simbols\n"
                           "Mh\tbending moment in [kgm] in the horizontal plane\n"));
  EXPECT_TRUE(Contiene(en, "\nCurb N°  1 (X=0.00 m) (Concrete curb) \n"));
  EXPECT_TRUE(Contiene(en, "\nCurb N°  2 (X=4.00 m) (Steel curb) \n"));
}

TEST(VerificheCordoli, NumbersKeepTheBeamIndexPastBeamsOutOfUseAndAMissingRecordSaysNotChecked) {
  DueCordoli cordoli(2, NORMATIVA_NTC2018);
  // Every beam within the height above ground, where the beam window puts it.
  Dimensioni.altezzaFuoriTerra = 12;
  InitCordoli(12);
  for (int k = 1; k < 12; ++k) Cordoli[std::size_t(k)].Quota = k;
  for (int k : {1, 3, 4, 5, 6, 7, 8, 9}) Cordoli[std::size_t(k)].Presente = 0;
  // Beam 12 is in use but its record is not stored.
  RisCordoli.assign(11, RecordCalcestruzzo());
  const std::string testo = Testo();
  EXPECT_EQ(Conta(testo, "Cordolo N°"), 4);
  EXPECT_TRUE(Contiene(testo, "\nCordolo N°  1 (X=0.00 m)"));
  EXPECT_TRUE(Contiene(testo, "\nCordolo N°  3 (X=2.00 m)"));
  EXPECT_TRUE(Contiene(testo, "\nCordolo N° 11 (X=10.00 m)"));
  // Its block says it was not checked: no zeros that would read as a check.
  EXPECT_TRUE(Contiene(testo, "\nCordolo N° 12 (X=11.00 m) (Cordolo in c.a.) \nB=50.00 [cm]\tH=50.00 [cm]\n"
                              "Non verificato: i risultati non contengono la verifica di questo cordolo"));
  RisCordoli.clear();
  EXPECT_EQ(Conta(Testo(), "Non verificato"), 4) << "no record at all: never a bare heading";
}

// Every value a beam's check judges is marked where it fails, by the
// check's own verdicts: the factors of each plane, a steel beam's stresses,
// a concrete beam's allowable stresses; a factor of 0.997 shows as such.
TEST(VerificheCordoli, FailingValuesAreMarkedByTheChecksVerdicts) {
  const struct {
    const char* nome;
    std::int32_t metodo;
    std::int32_t materiale;
    std::function<void(ARMATURA_CORDOLO&)> modifica;
    bool fallisce;
    const char* testo;
  } casi[] = {
      {"factors above the required one", 2, CORDOLO_CA,
       [](ARMATURA_CORDOLO& a) { a.FSh = a.FSTh = 1.2; }, false, "FS=1.200"},
      {"a factor of 0.997", 2, CORDOLO_CA, [](ARMATURA_CORDOLO& a) { a.FSh = 0.997; a.FSTh = 1.2; }, true,
       "FS=0.997"},
      {"a factor equal to the required one", 2, CORDOLO_CA, [](ARMATURA_CORDOLO& a) { a.FSh = 1.0; a.FSTh = 1.2; },
       false, "FS=1.000"},
      {"a steel beam within its grade", 2, CORDOLO_ACCIAIO, [](ARMATURA_CORDOLO& a) { a.s1 = a.s2 = 100; a.s3 = 10; },
       false, "σid = 100.00"},
      {"a steel beam at σid 8334", 2, CORDOLO_ACCIAIO, [](ARMATURA_CORDOLO& a) { a.s1 = 8334; a.s2 = 100; a.s3 = 10; },
       true, "σid = 8334.00"},
      {"concrete within its allowable stresses", 1, CORDOLO_CA,
       [](ARMATURA_CORDOLO& a) { a.s1 = 10; a.s2 = 100; a.s4 = 100; }, false, "σc = 10.00"},
      {"stirrups past their allowable stress", 1, CORDOLO_CA,
       [](ARMATURA_CORDOLO& a) { a.s1 = 10; a.s2 = 100; a.s4 = 1e5; }, true, "σstaffe = 100000.00"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    ParatiaProva progetto;
    MetodoVerifica.metodo = c.metodo;
    MetodoVerifica.coeffSezione = 1.0;
    Lavoro.normativa = NORMATIVA_NTC2018;
    ARMATURA_CORDOLO a = RecordCalcestruzzo();
    a.FSv = a.FSTv = 3;
    c.modifica(a);
    Cordoli[0].Materiale = c.materiale;
    Cordoli[1].Presente = 0;
    RisCordoli.assign(2, a);
    const std::string rtf = Rtf();
    EXPECT_EQ(HaCelleNonSoddisfatte(rtf), c.fallisce);
    EXPECT_TRUE(Contiene(Piano(rtf), c.testo));
  }
}

TEST(VerificheCordoli, AStemWallWithoutAnchorRowsHasNoChapter) {
  ParatiaProva progetto(TipoProva::PaliConMuro);
  RisCordoli.assign(2, RecordCalcestruzzo());
  EXPECT_FALSE(Testo().empty());
  FileTiranti.Clear();
  EXPECT_TRUE(Rtf().empty());
}

}  // namespace test_cordoli
