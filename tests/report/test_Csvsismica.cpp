// The tables of the seismic-filing export and the soil and pile values they
// hold: hand-worked coefficients, the tables byte for byte, and degenerate
// models that must never put "nan" or "inf" on file.

#include "report/Csvsismica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/CampiDati.h"
#include "model/Combinazione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "platform/ScriptedServices.h"
#include "report/Esportazionesismica.h"
#include "report/FormatoF.h"
#include "report/Qorrel2.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/RelazioneTestUtil.h"

namespace test_csvsismica {

// The filing written as its command writes it: the document and its tables
// into `cartella`, all or none, the report file name holding the document's
// path meanwhile. Whether it was written.
bool Archivia(const TempFolder& cartella) {
  relazione_prova::StiliDefault stili;
  const std::string documento = cartella / kFileEsportazioneSismica;
  const std::string nome = Relazione.NomeFile;
  Relazione.NomeFile = documento;
  bool scritta = false;
  {
    bool ok = false;
    RelazioneQOR r(ok, documento, "QOR", false, true);
    scritta = ok && r.EsportaDatiSismici();
  }
  Relazione.NomeFile = nome;
  return scritta;
}

constexpr double kRad = std::numbers::pi / 180;
constexpr double kVerticale = std::numbers::pi / 2;

struct CasoCoefficienti {
  const char* nome;
  double phi, delta, beta, theta;  // degrees; theta as atan of kh
  double ka, kp;
};

class Coefficienti : public ::testing::TestWithParam<CasoCoefficienti> {};

TEST_P(Coefficienti, MatchTheHandWorkedValues) {
  const CasoCoefficienti& c = GetParam();
  const double theta = std::atan(c.theta);
  EXPECT_NEAR(CoeffSpintaAttiva(kVerticale, c.phi * kRad, c.delta * kRad, c.beta * kRad, theta), c.ka, 0.0001)
      << c.nome;
  const std::optional<double> kp = CoeffSpintaPassiva(kVerticale, c.phi * kRad, c.delta * kRad, c.beta * kRad, theta);
  ASSERT_TRUE(kp.has_value()) << c.nome;
  EXPECT_NEAR(*kp, c.kp, 0.0001) << c.nome;
}

// KA by Coulomb for a vertical wall; KP without wall friction; the seismic
// pair at kh 0.10, kv 0; β 20° by the full formula and β 35° (above φ − θ)
// by the short one, sin²(120°) / sin(70°) = 0.798.
INSTANTIATE_TEST_SUITE_P(
    Casi, Coefficienti,
    ::testing::Values(CasoCoefficienti{"Statico", 30, 20, 0, 0, 0.2973, 3.0000},
                      CasoCoefficienti{"Sismico", 30, 20, 0, 0.10, 0.3659, 2.8213},
                      CasoCoefficienti{"PendioFormulaCompleta", 30, 20, 20, 0, 0.4142, 5.7372},
                      CasoCoefficienti{"PendioFormulaBreve", 30, 20, 35, 0, 0.7981, 11.4239},
                      // Large but bounded: tan²(89.5°) and its inverse.
                      CasoCoefficienti{"Phi89", 89, 0, 0, 0, 0.0000762, 13130.5587}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Coefficienti, AGroundFallingTooSteeplyForThePassiveRootGivesAFiniteValue) {
  for (double beta : {-20.0, -60.0, -89.0}) {
    const std::optional<double> kp = CoeffSpintaPassiva(kVerticale, 10 * kRad, 0, beta * kRad, 0);
    const double ka = CoeffSpintaAttiva(kVerticale, 10 * kRad, 0, beta * kRad, 0);
    ASSERT_TRUE(kp.has_value()) << beta;
    EXPECT_TRUE(std::isfinite(*kp)) << beta;
    EXPECT_TRUE(std::isfinite(ka)) << beta;
  }
}

struct CasoIllimitato {
  const char* nome;
  double phi, beta, theta;  // degrees; theta as atan of kh
};

class PassivaIllimitata : public ::testing::TestWithParam<CasoIllimitato> {};

// Where the passive radicand reaches 1 the coefficient is infinite, and
// past it the formula gives numbers that mean nothing: none is given.
TEST_P(PassivaIllimitata, GivesNoCoefficient) {
  const CasoIllimitato& c = GetParam();
  EXPECT_FALSE(CoeffSpintaPassiva(kVerticale, c.phi * kRad, 0, c.beta * kRad, std::atan(c.theta))) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, PassivaIllimitata,
    ::testing::Values(CasoIllimitato{"Phi90", 90, 0, 0},
                      // Once filed as 1111.08 beside a static 0.00.
                      CasoIllimitato{"Phi90SismicoInPendio", 90, 5, 0.1},
                      // sin 50° sin 95° / cos 45° = 1.08.
                      CasoIllimitato{"PendioOltreIlLimite", 50, 45, 0}, CasoIllimitato{"Phi100", 100, 0, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(PendenzaMedia, LevelGroundIsZeroAndAVerticalStepCountsNinetyWeightedByItsHeight) {
  ParatiaProva progetto;
  ProfiloMonte.Clear();
  ProfiloMonte.Add({0, 0});
  ProfiloMonte.Add({10, 0});
  double l = 0;
  EXPECT_DOUBLE_EQ(PendenzaMediaMonte(&l), 0.0);
  EXPECT_DOUBLE_EQ(l, 10.0);
  // 10 m level, then a 2 m step down (vertical: +90 whichever its direction).
  ProfiloMonte.Add({10, -2});
  EXPECT_NEAR(PendenzaMediaMonte(&l), 90.0 * 2 / 12, 1e-12);
  EXPECT_DOUBLE_EQ(l, 12.0);
  ProfiloValle.Clear();
  ProfiloValle.Add({0, 0});
  EXPECT_EQ(PendenzaMediaValle(&l), 0.0);  // one point: no length, no slope
  EXPECT_EQ(l, 0.0);
}

TEST(KwMedio, TakesTheLayersDownToTheWallLengthOnly) {
  ParatiaProva progetto;
  Dimensioni.altezzaTotale = 10;
  Superfici.Clear();
  for (auto [spessore, kw] : {std::pair{4.0, 2.0}, {4.0, 3.0}, {5.0, 10.0}, {3.0, 1000.0}}) {
    cSUPERFICIE s;
    s.Spessore = spessore;
    s.KwMonte = kw;
    Superfici.Add(s);
  }
  // 4 × 2 + 4 × 3 + 2 × 10 over 10 m; the fourth layer is never reached.
  EXPECT_NEAR(CalcolaKwMedio(), 4.0, 1e-12);
  Dimensioni.altezzaTotale = 0;
  EXPECT_EQ(CalcolaKwMedio(), 0.0);
}

TEST(ResistenzePalo, TheLargestOfTheStepsOtherThanServiceOverTheAreasInKpa) {
  ParatiaProva progetto;
  Tipologia.tipo = PARATIA_PALI;
  Tipologia.diametro = 100;  // Ab 7853.98 cm2
  Dimensioni.infissione = 5;  // As = π 100 × 500 cm2
  RisultatiPortanza.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) RisultatiPortanza.Add(cRisPortanza{});
  RisultatiPortanza[0].punta = {1000, 2000};
  RisultatiPortanza[0].laterale = {50000, 30000};
  PassiAnalisi[1].Tipo = COMBINAZIONE_SLER;  // a service step is left out
  RisultatiPortanza[1].punta = {1e9, 1e9};
  double qb = 0, qs = 0;
  CalcolaResistenzePalo(&qb, &qs);
  EXPECT_NEAR(qb, 2000 / (std::numbers::pi * 2500) * 98.0665, 1e-9);
  EXPECT_NEAR(qs, 50000 / (std::numbers::pi * 100 * 500) * 98.0665, 1e-9);
  Tipologia.diametro = 0;
  Dimensioni.infissione = 0;
  CalcolaResistenzePalo(&qb, &qs);
  EXPECT_EQ(qb, 0.0);
  EXPECT_EQ(qs, 0.0);
}

struct CasoResistenze {
  const char* nome;
  std::int32_t normativa;
  std::array<std::int32_t, 4> tipi;  // of the four stored phases
  const char* qb;                     // QB;QSC;QST as filed
};

class ResistenzeProgetto : public ::testing::TestWithParam<CasoResistenze> {};

// The profile table takes the piles' resistances of the design steps: every
// step under allowable stresses (type 0), HYD and UPL, never a service one.
// Phase 1 resists 1000 / 2000 kg at the base and 50000 / 30000 at the side,
// phase 2 4000 / 0 and 0 / 70000; D 100 cm, embedment 5 m: 2000 kg over
// 7853.98 cm² is 24.97 kPa, 4000 49.94; 50000 kg over 157079.63 cm² is
// 31.22 kPa, 70000 43.70.
TEST_P(ResistenzeProgetto, FiledFromTheDesignStepsOnly) {
  const CasoResistenze& c = GetParam();
  ParatiaProva progetto;
  TempFolder cartella;
  Lavoro.normativa = c.normativa;
  Tipologia.tipo = PARATIA_PALI;
  Tipologia.diametro = 100;
  Dimensioni.infissione = 5;
  RisultatiPortanza.Clear();
  for (std::size_t k = 0; k < 4; ++k) {
    PassiAnalisi[k].Tipo = c.tipi[k];
    RisultatiPortanza.Add(cRisPortanza{});
  }
  RisultatiPortanza[0].punta = {1000, 2000};
  RisultatiPortanza[0].laterale = {50000, 30000};
  RisultatiPortanza[1].punta = {4000, 0};
  RisultatiPortanza[1].laterale = {0, 70000};
  ASSERT_TRUE(Archivia(cartella));
  const std::string csv = ReadText(cartella.Path() / kCsvProfiloGeo);
  // The row's fields from LIVELLO: QB is the eighth.
  std::size_t p = csv.rfind("\r\n1;");
  ASSERT_NE(p, std::string::npos);
  for (int campo = 0; campo < 7; ++campo) p = csv.find(';', p + 1);
  EXPECT_EQ(csv.substr(p + 1, std::string(c.qb).size()), c.qb) << c.nome << "\n" << csv;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ResistenzeProgetto,
    ::testing::Values(
        CasoResistenze{"FaseDiEsercizio", NORMATIVA_NTC2018,
                       {COMBINAZIONE_SLU_STR, COMBINAZIONE_ESE, COMBINAZIONE_SLU_STR, COMBINAZIONE_SLU_STR},
                       "24.97;31.22;31.22;"},
        // Once 0.00 throughout: every step of that code is type 0.
        CasoResistenze{"TensioniAmmissibili", NORMATIVA_DM88_TA,
                       {COMBINAZIONE_TAMM, COMBINAZIONE_TAMM, COMBINAZIONE_TAMM, COMBINAZIONE_TAMM},
                       "49.94;43.70;43.70;"},
        CasoResistenze{"FaseHYD", NORMATIVA_NTC2018,
                       {COMBINAZIONE_SLU_STR, COMBINAZIONE_HYD, COMBINAZIONE_SLU_STR, COMBINAZIONE_SLU_STR},
                       "49.94;43.70;43.70;"},
        // No design step: nothing resisted, as without results.
        CasoResistenze{"SoloFasiDiEsercizio", NORMATIVA_NTC2018,
                       {COMBINAZIONE_ESE, COMBINAZIONE_ESE, COMBINAZIONE_ESE, COMBINAZIONE_ESE},
                       "0.00;0.00;0.00;"}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- the tables ----

std::string Leggi(const TempFolder& cartella, const char* nome) { return ReadText(cartella.Path() / nome); }

TEST(Tabelle, MaterialsByteForByteWithTheHandWorkedUnits) {
  ParatiaProva progetto;
  TempFolder cartella;
  Materiali.rbkMuro = 254.925;  // RC 25.00 MPa
  Materiali.eclsMuro = 300000;
  Materiali.classeClsMuro = 2;  // below 3: class 0, type 2
  Materiali.rbk = 305.91;
  Materiali.ecls = 320000;
  Materiali.classeCls = 5;
  Materiali.acciaio = 11;  // B450C, fy 4588.65 kg/cm2
  Materiali.acciaioMuro = 3;
  MetodoVerifica.gammaC = 1.5;
  MetodoVerifica.alfaCC = 0.85;
  MetodoVerifica.gammaS = 1.15;
  MetodoVerifica.gammaM0 = 1.05;
  ASSERT_TRUE(Archivia(cartella));
  EXPECT_EQ(Leggi(cartella, kCsvCalcestruzzo),
            "ID;TIPO;CLASSE;RC;ECM;GAM_CC;GAM_CT\r\n"
            ";;;[MPa];[MPa];;\r\n"
            "1;2;0;25.00;29419.95;1.76;1.76\r\n"
            "2;1;3;30.00;31381.28;1.76;1.76\r\n");
  ASSERT_TRUE(Archivia(cartella));
  const TIPO_ACCIAIO* a3 = GetAcciaio(3);
  ASSERT_NE(a3, nullptr);
  EXPECT_EQ(Leggi(cartella, kCsvBarre),
            std::string("ID;TIPO;CLASSE;FY;FT;FT/FY;AGT;ES;GAM_S\r\n"
                        ";;;[MPa];[MPa];;[%];[MPa];\r\n") +
                FormatF("1;2;0;%.2f;%.2f;%.2f;0.00;205939.65;1.15\r\n", a3->fyk * 0.0980665, a3->ftk * 0.0980665,
                        a3->ftk / a3->fyk) +
                "2;1;1;449.99;539.99;1.20;0.00;205939.65;1.15\r\n");
  // A steel wall's row, then under a steel beam the beams' steel first.
  Tipologia.tipo = PARATIA_ACCIAIO;
  Cordoli[1].Presente = 0;
  ASSERT_TRUE(Archivia(cartella));
  EXPECT_EQ(Leggi(cartella, kCsvAcciaio),
            "ID;TIPO;CLASSE;GRUPPO;FY;FT;ES;GAM_M0\r\n"
            ";;;;[MPa];[MPa];[MPa];\r\n"
            "2;2;0;0;449.99;539.99;205939.65;1.05\r\n");
  Cordoli[1].Presente = 1;
  Materiali.acciaioCordoli = 13;  // S 235
  ASSERT_TRUE(Archivia(cartella));
  EXPECT_EQ(Leggi(cartella, kCsvAcciaio),
            "ID;TIPO;CLASSE;GRUPPO;FY;FT;ES;GAM_M0\r\n"
            ";;;;[MPa];[MPa];[MPa];\r\n"
            "1;2;0;0;235.00;359.99;205939.65;1.05\r\n"
            "2;2;0;0;449.99;539.99;205939.65;1.05\r\n");
}

// The uphill ground level and no seismic action (kh 0: KAE = KA, KPE = KP);
// no soil and no layer yet.
void PianoSenzaSisma() {
  ProfiloMonte.Clear();
  ProfiloMonte.Add({0, 0});
  ProfiloMonte.Add({20, 0});
  OpzioniSisma[1].AgSLU = 0;
  OpzioniSisma[1].IntensitaDM = 0;
  Terreni.Clear();
  Superfici.Clear();
}

TEST(Tabelle, SoilsCarryCohesionByFrictionAndTheCoefficientsOfTheUphillSlope) {
  ParatiaProva progetto;
  TempFolder cartella;
  PianoSenzaSisma();
  TERRENOBASE argilla;
  argilla.gamma = 1900;
  argilla.gammaSat = 2000;
  argilla.phi = 0;
  argilla.c = 0.5;
  TERRENOBASE sabbia;
  sabbia.phi = 30;
  sabbia.delta = 20;
  sabbia.c = 0.1;
  Terreni.Add(argilla);
  Terreni.Add(sabbia);
  for (int t : {0, 1}) {
    cSUPERFICIE s;
    s.Spessore = 2.5;
    s.TerrenoMonte = s.TerrenoValle = t;
    Superfici.Add(s);
  }
  ASSERT_TRUE(Archivia(cartella));
  EXPECT_EQ(Leggi(cartella, kCsvTerreni),
            "ID;Z;GAM_D;GAM_SAT;CU;C;PHI;DELTA;KO;KA;KAE;KP;KPE\r\n"
            ";[m];[kN/m3];[kN/m3];[kPa];[kPa];[gradi];[gradi];;;;;\r\n"
            "1;2.50;18.63;19.61;49.03;0.00;0.00;0.00;1.00;1.00;1.00;1.00;1.00\r\n"
            "2;5.00;17.65;19.61;0.00;9.81;30.00;20.00;0.50;0.30;0.30;3.00;3.00\r\n");
}

// A friction angle of 90° (which the soil dialog no longer takes) has an
// unbounded passive coefficient: "N.D.", not 0.00.
TEST(Tabelle, APassiveCoefficientThatCannotBeStatedIsFiledNotDefined) {
  ParatiaProva progetto;
  TempFolder cartella;
  PianoSenzaSisma();
  TERRENOBASE t;
  t.gamma = 1800;
  t.gammaSat = 2000;
  t.phi = 90;
  t.delta = 0;
  t.c = 0;
  Terreni.Add(t);
  cSUPERFICIE s;
  s.Spessore = 2.5;
  Superfici.Add(s);
  ASSERT_TRUE(Archivia(cartella));
  EXPECT_EQ(Leggi(cartella, kCsvTerreni),
            "ID;Z;GAM_D;GAM_SAT;CU;C;PHI;DELTA;KO;KA;KAE;KP;KPE\r\n"
            ";[m];[kN/m3];[kN/m3];[kPa];[kPa];[gradi];[gradi];;;;;\r\n"
            "1;2.50;17.65;19.61;0.00;0.00;90.00;0.00;0.00;0.00;0.00;N.D.;N.D.\r\n");
}

// The soil window's ranges of the values the filing files, by the column
// that holds each and the unit it is filed in.
struct FinestraTerreno {
  const char* colonna;
  double minimo, massimo;
  double unita;  // kg/m3 to kN/m3, kg/cm2 to kPa, degrees as they are
};
constexpr FinestraTerreno kFinestreTerreno[] = {
    {"GAM_D", 0, 100000, 0.00980665}, {"GAM_SAT", 1000, 100000, 0.00980665},
    {"PHI", 0, 100, 1},               {"DELTA", 0, 100, 1},
    {"C", 0, 100, 98.0665},
};

std::vector<std::string> Celle(const std::string& riga) {
  std::vector<std::string> celle(1);
  for (char c : riga) {
    if (c == ';') celle.emplace_back();
    else if (c != '\r' && c != '\n') celle.back() += c;
  }
  return celle;
}

// Every field of the soil table the filing files, at its window's edges,
// just past them, negative, zero, not a number and 1e300: a value outside
// the window's range is filed "N.D.", never as if sound, and so is what is
// made from it; a value inside is filed as it is.
TEST(Tabelle, ASoilValueNoWindowTakesIsFiledNotDefined) {
  ParatiaProva progetto;
  PianoSenzaSisma();
  TERRENOBASE sabbia;
  sabbia.gamma = 1800;
  sabbia.gammaSat = 2000;
  sabbia.phi = 30;
  sabbia.delta = 20;
  sabbia.c = 0.1;
  Terreni.Add(sabbia);
  cSUPERFICIE strato;
  strato.Spessore = 2.5;
  Superfici.Add(strato);
  const std::vector<std::string> colonne = Celle("ID;Z;GAM_D;GAM_SAT;CU;C;PHI;DELTA;KO;KA;KAE;KP;KPE");
  int filati = 0;
  for (const CampoDato<TERRENOBASE>& campo : CampiTerreno()) {
    // The filed field the table's row reads, found by what it reads.
    using T = TERRENOBASE;
    double T::*membro = nullptr;
    const FinestraTerreno* finestra = nullptr;
    const std::pair<double T::*, const char*> archiviati[] = {
        {&T::gamma, "GAM_D"}, {&T::gammaSat, "GAM_SAT"}, {&T::phi, "PHI"}, {&T::delta, "DELTA"}, {&T::c, "C"}};
    for (auto [m, colonna] : archiviati) {
      T prova = sabbia;
      prova.*m = 4321.5;
      if (std::fabs(campo.leggi(prova) - 4321.5) > 1e-9) continue;
      membro = m;
      for (const FinestraTerreno& f : kFinestreTerreno)
        if (std::string(f.colonna) == colonna) finestra = &f;
    }
    if (!membro) continue;
    ++filati;
    ASSERT_NE(finestra, nullptr) << campo.it;
    EXPECT_DOUBLE_EQ(campo.intervallo.Minimo(), finestra->minimo) << campo.it;
    EXPECT_DOUBLE_EQ(campo.intervallo.Massimo(), finestra->massimo) << campo.it;
    const std::size_t colonna =
        std::size_t(std::find(colonne.begin(), colonne.end(), finestra->colonna) - colonne.begin());
    const auto passo = [](double x) { return std::max(0.01, 1e-6 * std::fabs(x)); };
    for (double v : {finestra->minimo, finestra->massimo, finestra->minimo - passo(finestra->minimo),
                     finestra->massimo + passo(finestra->massimo), -1.0, 0.0,
                     std::numeric_limits<double>::quiet_NaN(), 1e300}) {
      SCOPED_TRACE(std::string(campo.it) + " = " + std::to_string(v));
      Terreni[0] = sabbia;
      Terreni[0].*membro = v;
      const std::string csv = CsvTerreni();
      const std::string riga = csv.substr(csv.rfind("\r\n", csv.size() - 3) + 2);
      const std::vector<std::string> celle = Celle(riga);
      ASSERT_EQ(celle.size(), colonne.size()) << riga;
      const bool lecito = v >= finestra->minimo && v <= finestra->massimo;
      EXPECT_EQ(celle[colonna], lecito ? FormatF("%.2f", v * finestra->unita) : std::string("N.D.")) << riga;
      for (const std::string& cella : celle) {
        EXPECT_EQ(cella.find("nan"), std::string::npos) << riga;
        EXPECT_EQ(cella.find("inf"), std::string::npos) << riga;
        EXPECT_LT(cella.size(), 12u) << riga;
      }
      // The angles make the coefficients (KO the friction angle alone): none
      // from an angle no window takes.
      const std::string nome = finestra->colonna;
      if (lecito || (nome != "PHI" && nome != "DELTA")) continue;
      for (std::size_t k = 0; k < celle.size(); ++k) {
        if (colonne[k].starts_with("KA") || colonne[k].starts_with("KP") || (colonne[k] == "KO" && nome == "PHI")) {
          EXPECT_EQ(celle[k], "N.D.") << colonne[k] << ": " << riga;
        }
      }
    }
  }
  EXPECT_EQ(filati, 5);
}

TEST(Tabelle, TheGeotechnicalProfileOfTheFixture) {
  ParatiaProva progetto;
  TempFolder cartella;
  OpzioniPortanza.modalitaEsecutiva = 1;
  CorrelazionePali.classe = 2;
  CorrelazionePali.xi3 = 1.6;
  CorrelazionePali.xi4 = 1.48;
  for (cSUPERFICIE& s : Superfici) s.KwMonte = 5.0;  // kg/cm3 in every layer
  ASSERT_TRUE(Archivia(cartella));
  const std::string csv = Leggi(cartella, kCsvProfiloGeo);
  const std::string intestazione =
      "LIVELLO;Z;TP;TS;NS;CUB;CUS;QB;QSC;QST;QTR;CSI_MID;CSI_MIN;KW\r\n"
      ";[m];;;;[kPa];[kPa];[kPa];[kPa];[kPa];[kPa];;;[daN/cm3]\r\n";
  ASSERT_EQ(csv.substr(0, intestazione.size()), intestazione);
  const std::string riga = csv.substr(intestazione.size());
  // Level 1 at the toe, driven piles, class 3; QTR 0 and the two factors.
  EXPECT_EQ(riga.substr(0, 25), "1;-12.00;1;2;3;0.00;0.00;");
  EXPECT_NE(riga.find(";0.00;1.60;1.48;"), std::string::npos) << riga;
  // KW in the unit its header names: 5 kg/cm3 is 4.90 daN/cm3.
  EXPECT_EQ(riga.substr(riga.size() - 7), ";4.90\r\n") << riga;
}

// The toe the geotechnical profile files is the wall's total height only
// where the heights are ones their windows give and the total is the
// height above ground plus the embedment (to the window's rounding); any
// other files "N.D.", as the report prints the total "--".
TEST(Tabelle, TheFiledToeIsNotDefinedForHeightsTheWindowsDoNotGiveTogether) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* nome;
    double H, D, L;
    const char* z;
  } casi[] = {
      {"the fixture's 7 + 5", 7, 5, 12, "-12.00"},
      {"the windows' top 100 + 100", 100, 100, 200, "-200.00"},
      {"a total within the window's rounding", 7, 5, 12.004, "-12.00"},
      {"total 9, not 7 + 5", 7, 5, 9, "N.D."},
      {"embedment 1e12, total H + D", 7, 1e12, 1e12 + 7, "N.D."},
      {"total not a number", 7, 5, kNaN, "N.D."},
      {"exposed height -1, total H + D", -1, 13, 12, "N.D."},
  };
  for (const auto& c : casi) {
    ParatiaProva progetto;
    Dimensioni.altezzaFuoriTerra = c.H;
    Dimensioni.infissione = c.D;
    Dimensioni.altezzaTotale = c.L;
    const std::string csv = CsvProfiloGeo();
    const std::size_t riga = csv.find("\r\n1;");
    ASSERT_NE(riga, std::string::npos) << c.nome << ": " << csv;
    EXPECT_EQ(csv.substr(riga + 4, csv.find(';', riga + 4) - riga - 4), c.z) << c.nome;
  }
}

TEST(Tabelle, ADegenerateModelWritesNoNonFiniteNumber) {
  ParatiaProva progetto;
  TempFolder cartella;
  Dimensioni.altezzaTotale = Dimensioni.infissione = 0;
  Tipologia.diametro = 0;
  ProfiloMonte.Clear();
  ProfiloMonte.Add({0, 0});
  ProfiloMonte.Add({0.001, -20});  // nearly vertical, then steeply falling
  for (std::int32_t i = 0; i < Terreni.Count(); ++i) Terreni[i].phi = 10;
  ASSERT_TRUE(Archivia(cartella));
  for (const char* nome : {kCsvProfiloGeo, kCsvTerreni, kCsvCalcestruzzo, kCsvBarre, kCsvAcciaio}) {
    const std::string csv = Leggi(cartella, nome);
    EXPECT_EQ(csv.find("nan"), std::string::npos) << nome;
    EXPECT_EQ(csv.find("inf"), std::string::npos) << nome;
  }
}

TEST(Tabelle, AFolderThatCannotTakeTheFileReportsIt) {
  ParatiaProva progetto;
  TempFolder cartella;
  ScriptedServices ui;
  ScopedPlatformServices installati(ui);
  std::filesystem::create_directory(cartella.Path() / kCsvAcciaio);  // a folder in the file's place
  EXPECT_FALSE(Archivia(cartella));
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_NE(ui.Messages()[0].text.find(cartella / kCsvAcciaio), std::string::npos) << ui.Messages()[0].text;
  std::string errore;
  EXPECT_FALSE(PercorsoTabellaCsv("", kCsvAcciaio, &errore));  // no folder: never the root
  EXPECT_FALSE(errore.empty());
  // The place freed, the filing goes whole.
  std::filesystem::remove(cartella.Path() / kCsvAcciaio);
  EXPECT_TRUE(Archivia(cartella));
  EXPECT_TRUE(std::filesystem::is_regular_file(cartella.Path() / kCsvAcciaio));
}

// The independent reader: Python's csv module reads each table back and
// recomputes the earth-pressure coefficients from PHI and DELTA.
TEST(Tabelle, PythonsCsvReaderAcceptsEveryTableAndAgreesOnTheCoefficients) {
  if (std::system("/usr/bin/python3 -c 'import csv, math' > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "no Python 3 at /usr/bin/python3";
  ParatiaProva progetto;
  TempFolder cartella;
  OpzioniSisma[1].Alfa = OpzioniSisma[1].Beta = 1.0;
  OpzioniSisma[1].AgSLU = 10;
  OpzioniSisma[1].St = OpzioniSisma[1].SsSLU = 1.0;
  OpzioniSisma[1].RapportoVH = 0.5;
  // A fourth layer of φ 90° under the rising uphill ground: its passive
  // coefficients are unbounded and must read "N.D.".
  TERRENOBASE roccia = Terreni[0];
  roccia.phi = 90;
  Terreni.Add(roccia);
  cSUPERFICIE strato;
  strato.Spessore = 2;
  strato.TerrenoMonte = strato.TerrenoValle = Terreni.Count() - 1;
  Superfici.Add(strato);
  ASSERT_TRUE(Archivia(cartella));
  const std::string c = cartella.Path().string();
  const double kh = OpzioniSisma[1].GetKh(2) * 0.01;
  const double theta = std::atan(kh / (1 + kh * 0.5));
  const double beta = PendenzaMediaMonte() * kRad;
  const std::string comando = FormatF("/usr/bin/python3 %s/seismic_csv_check.py %s %.12f %.12f",
                                      std::string(QOR_TEST_REPORT_DIR), c, beta, theta);
  EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
}

}  // namespace test_csvsismica
