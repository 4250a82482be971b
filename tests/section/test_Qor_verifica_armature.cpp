#include "section/Qor_verifica_armature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <numbers>
#include <cmath>
#include <string>
#include <vector>

#include "ProgettoProva.h"
#include "model/Combinazione.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/OpzioniAnalisi.h"
#include "model/OsservatoriRisultati.h"
#include "model/Puntoni.h"
#include "model/RisultatiPassi.h"
#include "platform/ScriptedServices.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/RisultatiDiProva.h"

namespace test_Qor_verifica_armature {

using prova::kFcd;
using prova::kFyd;

// The computed fields of a node's crack records, in order.
std::vector<double> CampiFessurazione(const DATI_FESSURAZIONE& d, const RISULTATO_FESSURE& f) {
  return {d.azioniFessurazione.y, d.azioniFessurazione.z, d.sigmaSr, d.sigmaCt, d.areaEfficace,
          d.diametroMedio, d.spaziatura, d.copriferro, d.areaFerriEfficace, d.areaFerri,
          d.retta[0].x, d.retta[0].y, d.retta[1].x, d.retta[1].y, double(f.calcolato), f.sr,
          f.epsSm, f.wk};
}

// ---------------------------------------------------------------- shear rules

using TaglioCalcestruzzo = prova::ProgettoProva;

// b 30, h 50, c 3 (d 47), fcd 141.1, fyd 3913.04.
// Old rules: Vcd = 0.6·12.1297·30·47 = 10261.70, two legs φ8 every 20 cm:
// Vwd = 1.00531·3913.04·0.9·47/20 = 8320.03; the cap 0.3·fcd·b·d = 59685.3.
// Variable strut, N = 0: the balance asks cot θ = √9.76, so 2.5; then
// VRsd = 0.9·47·1.00531/20·fyd·2.5 = 20800.08 and VRcd = 31501.74.
// Two legs φ12 every 10 cm balance at cot θ = √1.3913 = 1.17950 with
// VRsd = 44160.78 (VRcd 45062.02: the rule's own unit factors).
// N = 50 t: σcp = 3.267 MPa, capped at 0.2·fcd = 2.822, αc = 1.2, VRcd 37802.09.
TEST_F(TaglioCalcestruzzo, ResistancesByHand) {
  struct Caso {
    const char* nome;
    bool ntc;
    double N;
    int bracci;
    double phi, passo;
    int trazione;
    double VRd, parteCls, parteStaffe, cot;
  };
  const Caso casi[] = {
      {"old rules", false, 0, 2, 8, 20, 0, 18581.73, 10261.70, 8320.03, 0},
      {"old rules in tension", false, 0, 2, 8, 20, 1, 8320.03, 0.0, 8320.03, 0},
      {"old rules at the strut cap", false, 0, 4, 16, 5, 0, 59685.30, 10261.70, 266240.96, 0},
      {"variable strut, flattest", true, 0, 2, 8, 20, 0, 20800.08, 31501.74, 20800.08, 2.5},
      {"variable strut, balanced", true, 0, 2, 12, 10, 0, 44160.78, 45062.02, 44160.78, 1.17950},
      {"variable strut, compressed", true, 50000, 2, 8, 20, 0, 20800.08, 37802.09, 20800.08, 2.5},
  };
  const RESISTENZE_PROGETTO r = ResistenzeParatia(-1);
  for (const Caso& c : casi) {
    const SEZIONE_TAGLIO s{30, 50, 3, 30, c.bracci, c.phi, c.passo};
    const RESISTENZA_TAGLIO t = c.ntc ? VerificaArmature::ResistenzaTaglioNTC(s, c.N, r, 1.0, true)
                                      : VerificaArmature::ResistenzaTaglioDM96(s, r, c.trazione);
    EXPECT_NEAR(t.VRd, c.VRd, 0.01) << c.nome;
    EXPECT_NEAR(c.ntc ? t.VRcd : t.Vcd, c.parteCls, 0.01) << c.nome;
    EXPECT_NEAR(c.ntc ? t.VRsd : t.Vwd, c.parteStaffe, 0.01) << c.nome;
    if (c.ntc) {
      EXPECT_NEAR(t.cotTheta, c.cot, 1e-5) << c.nome;
    }
  }
  // Without the variable-strut switch the given inclination stays.
  const SEZIONE_TAGLIO s{30, 50, 3, 30, 2, 8, 20};
  const RESISTENZA_TAGLIO fisso = VerificaArmature::ResistenzaTaglioNTC(s, 0, r, 1.5, false);
  EXPECT_EQ(fisso.cotTheta, 1.5);
  EXPECT_NEAR(fisso.VRsd, 20800.08 / 2.5 * 1.5, 0.01);
}

// No stirrup spacing, no stirrups, no section: defined resistances, no NaN.
TEST_F(TaglioCalcestruzzo, DegenerateSectionsGiveNoResistance) {
  struct Caso {
    const char* nome;
    double b, h, phi, passo;
    int bracci;
  };
  const Caso casi[] = {{"zero stirrup spacing", 30, 50, 8, 0, 2},
                       {"zero stirrup diameter", 30, 50, 0, 20, 2},
                       {"no legs", 30, 50, 8, 20, 0},
                       {"zero width", 0, 50, 8, 20, 2},
                       {"depth inside the cover", 30, 2, 8, 20, 2}};
  const RESISTENZE_PROGETTO r = ResistenzeParatia(-1);
  for (const Caso& c : casi) {
    const SEZIONE_TAGLIO s{c.b, c.h, 3, c.b, c.bracci, c.phi, c.passo};
    const RESISTENZA_TAGLIO ntc = VerificaArmature::ResistenzaTaglioNTC(s, 0, r, 1.0, true);
    EXPECT_TRUE(std::isfinite(ntc.VRd) && std::isfinite(ntc.VRcd) && std::isfinite(ntc.cotTheta))
        << c.nome;
    EXPECT_EQ(ntc.VRsd, 0.0) << c.nome;
    EXPECT_EQ(ntc.VRd, std::min(ntc.VRcd, 0.0)) << c.nome;
    const RESISTENZA_TAGLIO dm = VerificaArmature::ResistenzaTaglioDM96(s, r, 0);
    EXPECT_TRUE(std::isfinite(dm.VRd)) << c.nome;
    EXPECT_EQ(dm.Vwd, 0.0) << c.nome;
  }
}

TEST(TaglioRegole, AlphaCAndStrutInclination) {
  struct Caso {
    const char* nome;
    double sigma, alfa;
  };
  const Caso casi[] = {{"no compression", 0.0, 1.0},         {"light", 2.0, 1.2},
                       {"quarter", 2.5, 1.25},               {"half", 5.0, 1.25},
                       {"three quarters", 7.5, 0.625},       {"at the strength", 10.0, 1.0},
                       {"tension", -1.0, 1.0}};
  for (const Caso& c : casi) EXPECT_DOUBLE_EQ(CoeffAlfaC(c.sigma, 10.0), c.alfa) << c.nome;
  // w 30 cm, s 20 cm, 2 φ8, αc 1, 14.11 and 391.3 MPa: x = 9.76 → 2.5.
  EXPECT_EQ(CalcolaCotTheta(30, 20, 8, 1.0, 14.11, 391.3, 2, 0), 2.5);
  // Heavy stirrups: x < 0 → 1.
  EXPECT_EQ(CalcolaCotTheta(30, 5, 20, 1.0, 14.11, 391.3, 4, 0), 1.0);
  EXPECT_EQ(CalcolaCotTheta(30, 20, 0, 1.0, 14.11, 391.3, 2, 0), 2.5) << "no stirrups";
}

// Tube 88.8 x 8.8 mm: A = π/4·(8.88² - 7.12²) = 22.1168 cm², Av = 2A/π =
// 14.08 cm²; fy 3550, γM0 1.05: Av·fy/γM0/√3 = 27484.07 kg. A steel section
// of A = 100 cm² and shear factor 1.2: Av = 83.33 cm², 162666.15 kg; one
// element of a 10 m wall of 8 takes 1.25 of it.
TEST_F(TaglioCalcestruzzo, SteelShearFromTheShearArea) {
  TabellaAcciai[Materiali.acciaio].fyk = 3550.0;
  Tipologia.tipo = PARATIA_MICROPALI;
  EXPECT_NEAR(VerificaArmature::ResistenzaTaglioAcciaio(), 27484.07, 0.01);
  Tipologia.tipo = PARATIA_ACCIAIO;
  Tipologia.area = 100.0;
  Tipologia.fattoreTaglio = 1.2;
  // The reserved multiplier stays out: it is never set, and would zero it.
  Tipologia.riservatoT2 = 0.0;
  EXPECT_NEAR(VerificaArmature::ResistenzaTaglioAcciaio(), 162666.15, 0.01);
  Tipologia.parametriResistenza = RESISTENZA_SAGOMARIO;
  Tipologia.nPali = 8;
  EXPECT_NEAR(VerificaArmature::ResistenzaTaglioAcciaio(), 1.25 * 162666.15, 0.02);
  Tipologia.nPali = 0;
  EXPECT_EQ(VerificaArmature::ResistenzaTaglioAcciaio(), 0.0) << "no elements";
  Tipologia.parametriResistenza = RESISTENZA_A_METRO;
  Tipologia.fattoreTaglio = 0.0;
  EXPECT_EQ(VerificaArmature::ResistenzaTaglioAcciaio(), 0.0) << "no shear factor";
  Tipologia.tipo = PARATIA_GENERICA;
  EXPECT_EQ(VerificaArmature::ResistenzaTaglioAcciaio(), 0.0);
}

// ---------------------------------------------------------------- safety factor on a domain

// An unsymmetric outline in (N, M): capacity 50 one way, 20 the other at N = 0.
const PuntoNM kDominio[] = {{-100, 0}, {0, 50}, {200, 60}, {500, 0}, {200, -30}, {0, -20}};

TEST(FattoreSicurezzaDominio, HandCheckedRays) {
  struct Caso {
    const char* nome;
    double N, M;
    int modo;
    double Fs, Nu, Mu;
  };
  const Caso casi[] = {
      {"action at the origin", 0.005, 0.005, 0, 1000.0, 0, 0},
      {"pure tension", -50, 0, 0, 2.0, -100, 0},
      {"pure compression", 1000, 0, 0, 0.5, 500, 0},
      {"pure bending", 0, 25, 0, 2.0, 0, 50},
      // Regression: the vertex on the moment's side, not the first N = 0 one.
      {"pure bending the weak way", 0, -10, 0, 2.0, 0, -20},
      {"radial ray", 100, 40, 0, 1.0 / 0.7, 1000.0 / 7.0, 400.0 / 7.0},
      {"constant axial force", 100, 20, 1, 2.75, 100, 55},
      {"bending capacity alone", 300, -10, 2, 2.0, 0, -20},
  };
  for (const Caso& c : casi) {
    double Mu = -1, Nu = -1;
    const double fs =
        VerificaArmature::FattoreSicurezzaDominio(kDominio, 6, c.M, c.N, &Mu, &Nu, c.modo);
    EXPECT_NEAR(fs, c.Fs, 1e-9) << c.nome;
    EXPECT_NEAR(Nu, c.Nu, 1e-9) << c.nome;
    EXPECT_NEAR(Mu, c.Mu, 1e-9) << c.nome;
  }
  double Mu = 0, Nu = 0;
  EXPECT_EQ(VerificaArmature::FattoreSicurezzaDominio(nullptr, 0, 10, 10, &Mu, &Nu, 0), 0.0)
      << "no domain: no resistance";
}

// ---------------------------------------------------------------- ultimate check of a wall

// A project whose stored results the tests fill: steps of a phase analysis
// (each checked by its own type), their nodes' resultants and zeroed check
// records, allocated when a check runs.
class CheckSLU : public prova::ProgettoProva {
 protected:
  void SetUp() override {
    ProgettoProva::SetUp();
    opzioniAnalisi_ = OpzioniAnalisi;
    tratti_ = TrattiParatia;
    OpzioniAnalisi.tipoAnalisi = ANALISI_FASI;
  }
  void TearDown() override {
    OpzioniAnalisi = opzioniAnalisi_;
    TrattiParatia = tratti_;
    ProgettoProva::TearDown();
  }

  // One step over the given nodes {depth m, M, T, N}; returns its index.
  std::int32_t Passo(const std::vector<SOLLECITAZIONI_NODO>& nodi,
                     std::int32_t tipo = COMBINAZIONE_SLU_STR) {
    const std::int32_t k = ris_.AggiungiPasso(tipo);
    ris_.Sollecitazioni(k, nodi);
    return k;
  }
  static bool Esegui(int step, int errori) {
    RisultatiDiProva::Verifiche(false);
    VerificaArmature v(0);
    return v.CheckSLU(step, errori);
  }
  static const VERIFICA_SEZIONE& Ver(int passo, int nodo) { return RisVerifiche[passo][nodo]; }
  // The bars split at 1.5 m deep: below, n φd on each face and stirrups 2 φ10
  // every 20 cm.
  static void SecondoTratto(int n, double d) {
    ArmaturaParatia.nTratti = 2;
    ArmaturaParatia.tratti[0] = cPoint2D(0.0, 150.0);
    ArmaturaParatia.tratti[1] = cPoint2D(150.0, 2000.0);
    ArmaturaParatia.nFerri[1] = ArmaturaParatia.nFerriInf[1] = n;
    ArmaturaParatia.diametro[1] = ArmaturaParatia.diametroInf[1] = d;
    ArmaturaParatia.bracci[1] = 2;
    ArmaturaParatia.diametroStaffe[1] = 10.0;
    ArmaturaParatia.passoStaffe[1] = 20.0;
  }

  RisultatiDiProva ris_;

 private:
  OPZIONI_ANALISI opzioniAnalisi_;
  Lista<cTrattoParatia> tratti_;
};

// The 50 cm strip with 5 φ20 on face 2 only, stirrups 2 φ10 every 20 cm,
// NTC 2018. Bending: MRd at N = 0 lies within 1% below the stress block's
// 26935.5 kg·m the face-2 way; the other way nothing holds. Shear (N = 0,
// the strut balance over h = 50 cm asks cot θ > 2.5): VRsd =
// 0.9·46·1.5708/20·fyd·2.5 = 31808.63 kg.
TEST_F(CheckSLU, DiaphragmStripByHand) {
  Setto(0.5);
  UnTratto(0, 20.0, 5, 20.0);
  Passo({{1, -13000, 20000, 0}, {2, 13000, 0, 0}, {3, 0, 0, 0}, {4, 0, 40000, 0}});
  EXPECT_TRUE(Esegui(0, 1));

  const VERIFICA_SEZIONE& forte = Ver(0, 0);
  EXPECT_GT(forte.FsFlessione, 26935.5 * 0.99 / 13000);
  EXPECT_LT(forte.FsFlessione, 26935.5 / 13000);
  EXPECT_NEAR(forte.Mu, -13000 * forte.FsFlessione, 1e-6);
  EXPECT_NEAR(forte.RapportoFlessione, 1.0 / forte.FsFlessione, 1e-12);
  EXPECT_NEAR(forte.VRd, 31808.63, 0.01);
  EXPECT_NEAR(forte.VRsd, 31808.63, 0.01);
  EXPECT_NEAR(forte.CotTheta, 2.5, 1e-12);
  EXPECT_NEAR(forte.FsTaglio, 31808.63 / 20000, 1e-6);
  EXPECT_NEAR(forte.RapportoTaglio, 20000 / 31808.63, 1e-6);
  EXPECT_EQ(forte.Vcd, 0.0);
  EXPECT_NEAR(forte.AreaFaccia2, 5 * M_PI, 1e-9);
  EXPECT_EQ(forte.AreaFaccia1, 0.0);

  // Regression: bent the way with no steel, the strip fails; the first
  // N = 0 vertex of the domain would have lent it face 2's capacity.
  EXPECT_GT(Ver(0, 1).RapportoFlessione, 1.0);

  const VERIFICA_SEZIONE& nulla = Ver(0, 2);
  EXPECT_EQ(nulla.FsFlessione, 1000.0);
  EXPECT_NEAR(nulla.RapportoFlessione, 0.001, 1e-15);
  EXPECT_EQ(nulla.FsTaglio, 1000.0);
  EXPECT_EQ(nulla.RapportoTaglio, 0.0);

  EXPECT_NEAR(Ver(0, 3).RapportoTaglio, 40000 / 31808.63, 1e-6);

  ASSERT_EQ(ElencoErrori.Count(), 1);
  EXPECT_EQ(ElencoErrori.Get(0).codice, 1111);
  EXPECT_EQ(ElencoErrori.Get(0).tipo, 1);
  EXPECT_EQ(ElencoErrori.Get(0).contesto, 0);
  EXPECT_EQ(ElencoErrori.Get(0).argomenti[0], 1);
}

// A required factor below 1 or not a number, as a file may hold it, is no
// threshold: every node fails, the one with no action (factor 1000)
// included, where 0.2 passed the strip and NaN passed it by the
// comparison's accident. At 1 the strong node passes.
TEST_F(CheckSLU, ARequirementBelowOneOrNotANumberPassesNoNode) {
  const METODO_VERIFICA metodo = MetodoVerifica;
  Setto(0.5);
  UnTratto(0, 20.0, 5, 20.0);
  Passo({{1, -13000, 20000, 0}, {2, 0, 0, 0}});
  for (const double richiesto : {0.2, 0.0, -1.0, 0.999, std::numeric_limits<double>::quiet_NaN(),
                                 -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(richiesto);
    MetodoVerifica.coeffSezione = richiesto;
    EXPECT_TRUE(Esegui(0, 1));
    for (int nodo : {0, 1}) EXPECT_FALSE(UtilizzoUltimo(Ver(0, nodo)) <= 1.0) << nodo;
  }
  MetodoVerifica.coeffSezione = 1.0;
  Esegui(0, 1);
  EXPECT_LE(UtilizzoUltimo(Ver(0, 0)), 1.0);
  EXPECT_LE(UtilizzoUltimo(Ver(0, 1)), 1.0);
  MetodoVerifica = metodo;
}

TEST_F(CheckSLU, ErrorCodesByWallAndCall) {
  struct Caso {
    const char* nome;
    bool pali;
    int step, errori;
    std::int32_t codice;  // 0: none
  };
  const Caso casi[] = {{"strip, one step", false, 0, 1, 1111},
                       {"strip, all steps", false, -1, 1, 1153},
                       {"piles, one step", true, 0, 1, 1109},
                       {"piles, all steps", true, -1, 1, 1152},
                       {"no errors asked", false, -1, 0, 0}};
  for (const Caso& c : casi) {
    ClearErrors();
    RisultatiDiProva caso;  // empties the steps of the previous case
    if (c.pali)
      Pali(60.0, 10);
    else
      Setto(0.5);
    UnTratto(5, 20.0, 5, 20.0);
    Passo({{1, 1e7, 0, 0}});
    EXPECT_TRUE(Esegui(c.step, c.errori)) << c.nome;
    if (c.codice == 0) {
      EXPECT_EQ(ElencoErrori.Count(), 0) << c.nome;
      continue;
    }
    ASSERT_EQ(ElencoErrori.Count(), 1) << c.nome;
    EXPECT_EQ(ElencoErrori.Get(0).codice, c.codice) << c.nome;
    EXPECT_EQ(ElencoErrori.Get(0).argomenti[0], c.step < 0 ? -1 : 1) << c.nome;
  }
}

// The exceptional combination checks on the domain and the shear rule with
// γc = γs = 1: stirrups at fyk give 1.15 times the ordinary VRsd.
TEST_F(CheckSLU, ExceptionalStepUsesUnfactoredMaterials) {
  Setto(0.5);
  UnTratto(5, 20.0, 5, 20.0);
  Passo({{1, -13000, 20000, 0}});
  Passo({{1, -13000, 20000, 0}}, TIPO_COMBINAZIONE_ECCEZIONALE);
  EXPECT_FALSE(Esegui(-1, 1));
  EXPECT_GT(Ver(1, 0).FsFlessione, Ver(0, 0).FsFlessione * 1.1);
  EXPECT_NEAR(Ver(1, 0).VRd, 31808.63 * 1.15, 0.01);
  EXPECT_NEAR(ArmaturaParatia.valoriVerifica[0], kFcd, 1e-9) << "the ordinary fcd is reported";
}

// Piles of D = 80 cm: the shear section is the square of side 1.7071·40 =
// 68.284 cm, d = 64.284 cm; fcd 14.11 MPa, stirrups 2 φ10 every 20 cm leave
// cot θ at 2.5. The stored N = 50 t per metre is 50·s t on one pile, whose
// 682.84² mm² give σcp = 9.8·N/466270 MPa and αc = 1 + σcp/14.11:
// s = 0.8: N 40 t, σcp 0.84071, αc 1.059583, VRcd =
// 14.11·682.84·0.9·642.84·αc·0.5·2.5/7.25 / 9.8 = 103913.56 kg;
// s = 1.2: N 60 t, σcp 1.26107, αc 1.089374, VRcd 106835.21 kg.
// (With N per metre both would read 105374.38.)
TEST_F(CheckSLU, PileShearTakesTheAxialForceOfOnePile) {
  const struct {
    double interasse, VRcd;
  } casi[] = {{0.8, 103913.56}, {1.2, 106835.21}};
  for (const auto& c : casi) {
    RisultatiDiProva caso;
    Pali(80.0, 10);
    Dimensioni.lunghezza = 10 * c.interasse;
    OpzioniArmature.bielle = BIELLE_DA_CALCOLO;
    UnTratto(8, 20.0, 8, 20.0);
    Passo({{1, 10000, 20000, 50000}});
    Esegui(0, 0);
    EXPECT_NEAR(Ver(0, 0).VRcd, c.VRcd, 0.01) << c.interasse;
    EXPECT_NEAR(Ver(0, 0).CotTheta, 2.5, 1e-12) << c.interasse;
  }
}

// Old rules: the stretch's resistance, Vcd = 0.6·fctd·100·46 = 33477.89 and
// Vwd = 1.5708·fyd·0.9·46/20 = 12723.45, the strut parts left at zero.
TEST_F(CheckSLU, OldRulesFillTheirOwnParts) {
  Lavoro.normativa = NORMATIVA_DM88_SL;
  Setto(0.5);
  UnTratto(5, 20.0, 5, 20.0);
  Passo({{1, 0, 20000, 0}});
  Esegui(0, 0);
  EXPECT_NEAR(Ver(0, 0).Vcd, 33477.89, 0.01);
  EXPECT_NEAR(Ver(0, 0).Vwd, 12723.45, 0.01);
  EXPECT_NEAR(Ver(0, 0).VRd, 46201.34, 0.01);
  EXPECT_EQ(Ver(0, 0).VRcd, 0.0);
  EXPECT_EQ(Ver(0, 0).VRsd, 0.0);
}

// Regression: a T element carries its flange width of wall, 2.5 m here, not
// one metre. Its MRd (4 φ20 on face 2, block in the flange) is
// 49172.75·(75 - 1.394/2) = 36536.84 kg·m; 20 t·m per metre is 50 t·m on
// the element.
TEST_F(CheckSLU, TElementCarriesItsFlangeWidth) {
  Tipologia.tipo = PARATIA_T;
  Tipologia.larghezzaAla = 250.0;
  Tipologia.altezzaT = 80.0;
  Tipologia.spessoreAnima = 30.0;
  Tipologia.spessoreAla = 20.0;
  OpzioniArmature.copriferro = 5.0;
  UnTratto(0, 20.0, 4, 20.0);
  Passo({{1, -20000, 0, 0}});
  EXPECT_TRUE(Esegui(0, 0));
  EXPECT_NEAR(Ver(0, 0).FsFlessione, 36536.84 / 50000, 36536.84 / 50000 * 5e-4);
}

// A T's shear takes the legs set with its stretch's stirrups, not the legs
// of the options (a diaphragm's, kept from before the wall became a T). At
// cot θ 1: VRsd = 0.9 · 75 · legs · π/4 · 1² / 20 · fyd.
TEST_F(CheckSLU, TShearTakesItsStretchsLegs) {
  Tipologia.tipo = PARATIA_T;
  Tipologia.larghezzaAla = 250.0;
  Tipologia.altezzaT = 80.0;
  Tipologia.spessoreAnima = 30.0;
  Tipologia.spessoreAla = 20.0;
  OpzioniArmature.copriferro = 5.0;
  OpzioniArmature.bielle = 0;
  OpzioniArmature.cotTeta = 1.0;
  OpzioniArmature.bracciStaffe = 100;
  const double perBraccio = 0.9 * 75 * std::numbers::pi / 4 / 20 * kFyd;
  for (int bracci : {2, 4}) {
    SCOPED_TRACE(bracci);
    UnTratto(4, 20.0, 4, 20.0, bracci);
    if (NumeroPassiMemorizzati() == 0) Passo({{1, 0, 20000, 0}});
    Esegui(0, 0);
    EXPECT_NEAR(Ver(0, 0).VRsd, bracci * perBraccio, 0.01);
  }
}

// Regression: a section the rules refuse kept the stored parts of its
// shear resistance beside VRd 0 (VRcd 75 000, VRsd 60 000, cot θ 2.50).
TEST_F(CheckSLU, ASectionThatCannotBeBuiltKeepsNoPartOfAShearResistance) {
  Setto(0.4);
  OpzioniArmature.copriferro = 40.0;
  UnTratto(5, 20.0, 5, 20.0);
  Passo({{1, 100, 100, 100}});
  RisultatiDiProva::Verifiche(false);
  VERIFICA_SEZIONE& v = RisVerifiche[0][0];
  v.Vcd = 25000;
  v.Vwd = 35000;
  v.VRcd = 75000;
  v.VRsd = 60000;
  v.CotTheta = 2.5;
  VerificaArmature(0).CheckSLU(0, 0);
  EXPECT_EQ(v.VRd, 0);
  for (double x : {v.Vcd, v.Vwd, v.VRcd, v.VRsd, v.CotTheta}) EXPECT_TRUE(std::isnan(x));
}

TEST_F(CheckSLU, WallWithoutElementsHasNoResistance) {
  Pali(60.0, 0);
  UnTratto(8, 20.0, 0, 0.0);
  Passo({{1, 100, 100, 100}});
  EXPECT_TRUE(Esegui(0, 0));
  const VERIFICA_SEZIONE& v = Ver(0, 0);
  for (double x : {v.FsFlessione, v.Mu, v.Nu, v.VRd, v.FsTaglio, v.RapportoFlessione, v.RapportoTaglio})
    EXPECT_TRUE(std::isfinite(x));
  for (double x : {v.Vcd, v.Vwd, v.VRcd, v.VRsd, v.CotTheta}) EXPECT_TRUE(std::isnan(x)) << "not computed";
  EXPECT_EQ(v.FsFlessione, kFsMinimo);
  EXPECT_EQ(v.FsTaglio, kFsMinimo);
  EXPECT_EQ(v.RapportoFlessione, 1000.0);
}

// Piles counted only by a file (the wall's length past its window) carry a
// width nobody knows: a node's action per pile is none, and it resists
// nothing, whatever the piles would.
TEST_F(CheckSLU, PilesOfAWallLengthPastItsWindowResistNothing) {
  Pali(60.0, 10);
  UnTratto(8, 20.0, 0, 0.0);
  Passo({{1, 100, 100, 100}});
  EXPECT_FALSE(Esegui(0, 0));
  Dimensioni.lunghezza = 1e9;
  EXPECT_TRUE(Esegui(0, 0));
  const VERIFICA_SEZIONE& v = Ver(0, 0);
  EXPECT_EQ(v.FsFlessione, kFsMinimo);
  EXPECT_EQ(v.FsTaglio, kFsMinimo);
}

// A wall without stretches checked again keeps no verdict of the bars it
// had: every node is no check.
TEST_F(CheckSLU, AWallWithoutStretchesKeepsNoEarlierCheck) {
  Pali(60.0, 10);
  UnTratto(8, 20.0, 0, 0.0);
  Passo({{1, 100, 100, 100}});
  EXPECT_FALSE(Esegui(0, 0));
  ASSERT_GT(Ver(0, 0).FsFlessione, 1.0);
  ArmaturaParatia.nTratti = 0;
  VerificaArmature(0).CheckSLU(0, 0);
  EXPECT_EQ(Ver(0, 0).FsFlessione, 0.0);
  EXPECT_EQ(Ver(0, 0).AreaFaccia1, 0.0);
}

// The nodes of a stem wall above the pile wall, the one at its base
// included, are not the wall's.
TEST_F(CheckSLU, StemNodesAreLeftAlone) {
  Pali(60.0, 10);
  Tipologia.muro = 1;
  Muro.altezza = 2.0;
  UnTratto(8, 20.0, 0, 0.0);
  Passo({{0.5, 1e6, 0, 0}, {1, 1e6, 0, 0}, {2, 1e6, 0, 0}, {2.5, 100, 0, 0}});
  ris_.Passo(0).PrimoNodoParatia = 2;
  EXPECT_FALSE(Esegui(0, 0));
  for (int j = 0; j < 3; ++j) EXPECT_EQ(Ver(0, j).FsFlessione, 0.0) << j;
  EXPECT_GT(Ver(0, 3).FsFlessione, 1.0);
}

// Steel sections use their stored resistance; a generic wall its stretch's
// and no shear check.
TEST_F(CheckSLU, SteelAndGenericWalls) {
  TabellaAcciai[Materiali.acciaio].fyk = 3550.0;
  Tipologia.tipo = PARATIA_ACCIAIO;
  Tipologia.momentoUltimo = 30000.0;
  Tipologia.area = 100.0;
  Tipologia.fattoreTaglio = 1.2;
  Passo({{1, -10000, 81333.07, 0}, {2, 0, 0, 0}});
  EXPECT_FALSE(Esegui(0, 0));
  EXPECT_NEAR(Ver(0, 0).FsFlessione, 3.0, 1e-12);
  EXPECT_EQ(Ver(0, 0).Mu, 30000.0);
  EXPECT_NEAR(Ver(0, 0).FsTaglio, 2.0, 1e-5);  // 162666.15 / 81333.07
  EXPECT_EQ(Ver(0, 1).FsFlessione, 1000.0);

  // A generic wall: 1.5 m resisting 5 t·m over one resisting 40 t·m.
  Tipologia.tipo = PARATIA_GENERICA;
  TrattiParatia.Clear();
  cTrattoParatia t;
  t.AltezzaTratto = 1.5;
  t.MomentoUltimo = 5000.0;
  TrattiParatia.Add(t);
  t.MomentoUltimo = 40000.0;
  TrattiParatia.Add(t);
  ris_.Sollecitazioni(0, {{1, -10000, 81333.07, 0}, {2, 20000, 0, 0}});
  EXPECT_TRUE(Esegui(0, 0));
  EXPECT_NEAR(Ver(0, 0).FsFlessione, 0.5, 1e-12);
  EXPECT_EQ(Ver(0, 0).FsTaglio, 0.0) << "no shear check";
  EXPECT_EQ(Ver(0, 0).VRd, 0.0);
  EXPECT_NEAR(Ver(0, 1).FsFlessione, 2.0, 1e-12) << "the lower stretch's resistance";
  EXPECT_EQ(Ver(0, 1).Mu, 40000.0);
}

// ---------------------------------------------------------------- over the stored steps

// Three steps over the model's two nodes: the second bends harder than the
// first; the third (an A2-M2 step with checks asked for STR only) is never
// checked. Without errors asked for, the run rebuilds the envelope rows.
TEST_F(CheckSLU, StoredStepsFillTheirRecordsAndTheEnvelope) {
  OpzioniArmature.soloSTR = 1;
  Setto(0.5);
  UnTratto(5, 20.0, 5, 20.0);
  ris_.Nodi({100, 200});
  Passo({{1, -5000, 1000, 0}, {2, -2000, 0, 0}});
  Passo({{1, -13000, 1000, 0}, {2, 1000, 0, 0}});
  Passo({{1, -90000, 0, 0}, {2, -90000, 0, 0}}, COMBINAZIONE_A2M2);
  EXPECT_FALSE(Esegui(-1, 0));
  EXPECT_GT(Ver(0, 0).FsFlessione, Ver(1, 0).FsFlessione);
  EXPECT_GT(Ver(0, 1).FsFlessione, 1.0);
  EXPECT_EQ(Ver(2, 0).FsFlessione, 0.0) << "a step not to be checked";
  EXPECT_EQ(ElencoErrori.Count(), 0);

  const VERIFICA_SEZIONE& e0 = Ver(3, 0);  // limit-state envelope, node 0
  EXPECT_EQ(e0.Passo, 1);
  EXPECT_EQ(e0.RapportoFlessione, Ver(1, 0).RapportoFlessione);
  EXPECT_EQ(Ver(3, 1).Passo, 0);
  EXPECT_EQ(Ver(3, 1).RapportoFlessione, Ver(0, 1).RapportoFlessione);
  EXPECT_EQ(RisultatiAnalisi.PassoNodoInviluppo[1], 1);

  // With errors asked for, the caller rebuilds the envelope: it stays empty.
  EXPECT_FALSE(Esegui(-1, 1));
  EXPECT_EQ(Ver(3, 0).RapportoFlessione, 0.0);
}

// One step asked for: the other steps keep their records; a step past the
// stored ones checks nothing.
TEST_F(CheckSLU, OneStepLeavesTheOthersAlone) {
  Setto(0.5);
  UnTratto(5, 20.0, 5, 20.0);
  Passo({{1, -5000, 1000, 0}});
  Passo({{1, -5000, 1000, 0}});
  RisultatiDiProva::Verifiche(false);
  VerificaArmature v(0);
  EXPECT_FALSE(v.CheckSLU(1, 1));
  EXPECT_EQ(Ver(0, 0).FsFlessione, 0.0);
  EXPECT_GT(Ver(1, 0).FsFlessione, 1.0);
  EXPECT_FALSE(v.CheckSLU(2, 1));
}

// A step whose records are fewer than its nodes (a short file) checks the
// nodes it has records for.
TEST_F(CheckSLU, NodesWithoutRecordsAreSkipped) {
  Setto(0.5);
  UnTratto(5, 20.0, 5, 20.0);
  Passo({{1, -5000, 0, 0}, {2, -1e7, 0, 0}});
  RisultatiDiProva::Verifiche(false);
  RisVerifiche[0].resize(1);
  VerificaArmature v(0);
  EXPECT_FALSE(v.CheckSLU(0, 1));
  EXPECT_GT(Ver(0, 0).FsFlessione, 1.0);
}

// Regression: stretch limits are depths below the top; the node's depth
// selects the stretch (a level taken negative would find none).
TEST_F(CheckSLU, EachNodeTakesItsStretchByDepth) {
  Setto(0.5);
  UnTratto(5, 20.0, 5, 20.0);
  SecondoTratto(8, 20.0);
  Passo({{1, -5000, 0, 0}, {3, -5000, 0, 0}});
  EXPECT_FALSE(Esegui(0, 1));
  EXPECT_NEAR(Ver(0, 0).AreaFaccia1, 5 * M_PI, 1e-9);
  EXPECT_NEAR(Ver(0, 1).AreaFaccia1, 8 * M_PI, 1e-9);
  EXPECT_GT(Ver(0, 1).FsFlessione, Ver(0, 0).FsFlessione);
}

// Every concrete wall of the tests' project, by phases and by combinations:
// the limit-state check writes both parts of the variable-strut shear
// resistance of every wall node it checks, and the envelope takes them with
// the row, so the read-outs showing them show what the check found. The
// project's stored records are ones the check could have written.
TEST(TaglioDellaParatia, EveryCheckedNodeHoldsBothShearParts) {
  ScriptedServices ui;
  ScopedPlatformServices servizi{ui};
  for (bool ricalcolate : {false, true})
    for (TipoProva tipo : {TipoProva::Pali, TipoProva::PaliSfalsati, TipoProva::Setto,
                           TipoProva::SezioneT, TipoProva::PaliConMuro})
      for (bool combinazioni : {false, true}) {
        ParatiaProva progetto({.tipo = tipo, .combinazioni = combinazioni});
        ASSERT_GE(Lavoro.normativa, NORMATIVA_NTC2008);
        if (ricalcolate) VerificaArmature(0).CheckSLU(-1, 0);
        const std::string caso = std::string(ricalcolate ? "checked " : "stored ") +
                                 std::to_string(int(tipo)) + (combinazioni ? " by combinations" : "");
        const std::size_t S = NumeroPassiMemorizzati();
        int controllati = 0;
        for (std::size_t k = 0; k <= S && k < RisVerifiche.size(); ++k) {
          const bool inviluppo = k == S;
          if (!inviluppo && (!IsCombinazioneDaVerificare(std::int32_t(k)) ||
                             GetMaterialiCombinazione(std::int32_t(k), nullptr, 0) != VERIFICA_ULTIMA))
            continue;
          // The stem's nodes are no sections of the wall: its records are the stem's.
          const std::size_t primo = std::size_t(inviluppo ? PrimoNodoInviluppoSottoMuro()
                                                          : PrimoNodoSottoMuro(std::int32_t(k)));
          for (std::size_t j = primo; j < RisVerifiche[k].size(); ++j) {
            const VERIFICA_SEZIONE& v = RisVerifiche[k][j];
            if (v.FsTaglio == 0) continue;  // past the step's nodes
            ++controllati;
            EXPECT_GT(v.VRcd, 0) << caso << ", step " << k << ", node " << j;
            EXPECT_GT(v.VRsd, 0) << caso << ", step " << k << ", node " << j;
            EXPECT_EQ(v.VRd, std::min(v.VRcd, v.VRsd)) << caso << ", step " << k << ", node " << j;
          }
        }
        EXPECT_GT(controllati, 0) << caso;
      }
}

// ---------------------------------------------------------------- crack check of a node

// One stored step of one node with its crack records, zeroed.
class CheckFessurazione : public prova::ProgettoProva {
 protected:
  void SetUp() override {
    ProgettoProva::SetUp();
    ris_.Sollecitazioni(ris_.AggiungiPasso(COMBINAZIONE_SLER), {{1, 0, 0, 0}});
    RisultatiDiProva::Verifiche(true);
  }
  static const DATI_FESSURAZIONE& Dati() { return RisDettaglioFessurazione[0][0]; }
  static const RISULTATO_FESSURE& Fessure() { return RisFessurazione[0][0]; }

  RisultatiDiProva ris_;
};

// The 50 cm strip with 5 φ16 on each face, 4.8 cm from the faces, n = 15:
// I = 100·50³/12 + 15·10·2.0106·20.2² = 1164728.6 cm⁴. Without axial force
// the section cracks at σT·I/25. fctm: NTC rule 0.30·(0.83·Rck)^(2/3) =
// 25.748 kg/cm²; old rule 0.27·Rck^(2/3) = 26.238 kg/cm².
TEST_F(CheckFessurazione, CrackingStressFromTheOptions) {
  struct Caso {
    const char* nome;
    std::int32_t normativa;
    std::int32_t momento, trazione, sensibilita, ambiente;
    double sigmaT;
  };
  const Caso casi[] = {
      {"flexural strength, NTC", NORMATIVA_NTC2018, 1, 0, 1, 0, 1.2 * 25.7478},
      {"direct tension", NORMATIVA_NTC2018, 1, 1, 1, 0, 25.7478},
      {"formation, old limit states", NORMATIVA_DM88_SL, 0, 0, 1, 0, 0.7 * 26.2380},
      {"sensitive bars, aggressive", NORMATIVA_NTC2018, 1, 0, 0, 2, 25.7478},
  };
  const double I = 1164728.63;
  for (const Caso& c : casi) {
    Lavoro.normativa = c.normativa;
    Setto(0.5);
    UnTratto(5, 16.0, 5, 16.0);
    OPZIONI_SLE& o = OpzioniSLE[0];
    o.MomentoFessurazione = c.momento;
    o.TrazionePer = c.trazione;
    o.Sensibilita = c.sensibilita;
    o.Ambiente = c.ambiente;
    VERIFICA_SEZIONE rec;
    rec.SigmaF = 2000.0;
    rec.SigmaF2 = -300.0;
    rec.SigmaC = 80.0;
    VerificaArmature::CheckFessurazione(0, 0, 0, 50000.0, 0.0, rec);
    const double Mcr = c.sigmaT * I / 25.0 / 100.0;
    EXPECT_NEAR(std::fabs(Dati().azioniFessurazione.y), Mcr, Mcr * 1e-3) << c.nome;
    EXPECT_EQ(Fessure().calcolato, 1) << c.nome;
    EXPECT_GT(Fessure().wk, 0.0) << c.nome;
  }
}

// Where the bars of each section go, seen through the cracking data (NTC,
// flexural strength 1.2·25.748 kg/cm², n 15, φ16 bars 4.8 cm from the faces,
// M > 0 bending the bottom face in tension).
// - T 100 x 80, flange 20 at the bottom, web 30; 5 bars along the flange,
//   3 on top of the web. Homogenised (bars not deducted): A = 4041.27 cm²,
//   centroid 29.0819 cm up, I = 2403871.6 cm⁴, so Mcr = σT·I/29.0819 =
//   25539.39 kg·m; the flange bars lie (100 - 8 - 1.6)/4 = 22.6 cm apart.
// - The 50 cm strip with one bar on face 1 (bottom) and two on face 2: the
//   lone bar sits at x = c + φ/20 = 4.8 under the first top bar, 40.4 cm
//   away (it would be 60.62 cm from the nearest one at mid-width). The lone
//   bar leaves the section unsymmetric across: centroid (49.7322, 25.1197),
//   Ixy = 27699.78 cm⁴, so with no moment about the vertical axis the plane
//   tilts and the bottom corner at x = 0 reaches -117.958 kg/cm² under
//   50 t·m, Mcr = 50000·σT/117.958 = 13096.76 kg·m (13265.77 if the tilt
//   were ignored).
TEST_F(CheckFessurazione, BarRowsOfEachSectionByHand) {
  struct Caso {
    const char* nome;
    void (*prepara)();
    double Mcr, spaziatura;
    int barreTese;
  };
  const Caso casi[] = {
      {"T element, flange at the bottom",
       [] {
         Tipologia.tipo = PARATIA_T;
         Tipologia.larghezzaAla = 100.0;
         Tipologia.altezzaT = 80.0;
         Tipologia.spessoreAnima = 30.0;
         Tipologia.spessoreAla = 20.0;
         UnTratto(5, 16.0, 3, 16.0);
       },
       25539.39, 22.6, 5},
      {"strip face with a single bar",
       [] {
         Setto(0.5);
         UnTratto(1, 16.0, 2, 16.0);
       },
       13096.76, 40.4, 1},
  };
  VERIFICA_SEZIONE rec;
  rec.SigmaF = 2000.0;
  rec.SigmaC = 80.0;
  const double areaBarra = M_PI / 4.0 * 1.6 * 1.6;
  for (const Caso& c : casi) {
    c.prepara();
    VerificaArmature::CheckFessurazione(0, 0, 0, 50000.0, 0.0, rec);
    EXPECT_NEAR(Dati().azioniFessurazione.y, c.Mcr, c.Mcr * 1e-3) << c.nome;
    EXPECT_NEAR(Dati().spaziatura, c.spaziatura, 1e-6) << c.nome;
    EXPECT_NEAR(Dati().copriferro, 40.0, 1e-6) << c.nome;
    EXPECT_NEAR(Dati().areaFerriEfficace, c.barreTese * areaBarra, 1e-9) << c.nome;
    EXPECT_EQ(Fessure().calcolato, 1) << c.nome;
  }
}

TEST_F(CheckFessurazione, SkippedNodesWriteNothing) {
  struct Caso {
    const char* nome;
    std::int32_t tipo;
    double D, M, N;
    int passo, nodo, tratto;
  };
  const Caso casi[] = {{"no actions", PARATIA_PALI, 60, 0.5, 0.5, 0, 0, 0},
                       {"pile without diameter", PARATIA_PALI, 0, 5000, 0, 0, 0, 0},
                       {"steel wall", PARATIA_ACCIAIO, 60, 5000, 0, 0, 0, 0},
                       {"stretch past the slots", PARATIA_PALI, 60, 5000, 0, 0, 0, 3},
                       {"node without crack records", PARATIA_PALI, 60, 5000, 0, 0, 1, 0},
                       {"step without crack records", PARATIA_PALI, 60, 5000, 0, 1, 0, 0}};
  VERIFICA_SEZIONE rec;
  rec.SigmaF = 1800.0;
  rec.SigmaC = 90.0;
  for (const Caso& c : casi) {
    Tipologia.tipo = c.tipo;
    Tipologia.diametro = c.D;
    UnTratto(8, 20.0, 0, 0.0);
    RisFessurazione[0][0].wk = -7.0;
    VerificaArmature::CheckFessurazione(c.passo, c.nodo, c.tratto, c.M, c.N, rec);
    EXPECT_EQ(Fessure().wk, -7.0) << c.nome;
    EXPECT_EQ(Dati().areaEfficace, 0.0) << c.nome;
  }
  // A pile that cracks gets a finite width, and the data it came from.
  Pali(60.0, 10);
  VerificaArmature::CheckFessurazione(0, 0, 0, 20000.0, 10000.0, rec);
  EXPECT_EQ(Fessure().calcolato, 1);
  EXPECT_TRUE(std::isfinite(Fessure().wk));
  EXPECT_GT(Fessure().wk, 0.0);
  EXPECT_GT(Dati().areaEfficace, 0.0);
}

// ---------------------------------------------------------------- stress checks over the steps

// Allowable stresses (code edition 0, check method 1): σc 97.5, σs 2600,
// τc1 14 + 150/35 = 18.2857 with Rbk 300, n 15. Steps are checked whole by
// RunVerifiche, with the stretch message counted.
class Tensioni : public CheckSLU {
 protected:
  void SetUp() override {
    CheckSLU::SetUp();
    Lavoro.normativa = NORMATIVA_DM88_TA;
    Lavoro.risultatiArmature = 1;
    MetodoVerifica.metodo = 1;
    Materiali.sigmaCls = 97.5;
    Materiali.sigmaFerro = 2600.0;
    Materiali.n = 15.0;
  }
  void Esegui(bool fessure = false) {
    RisultatiDiProva::Verifiche(fessure);
    RunVerifiche();
  }
  // Runs again over the records as they are.
  static void Riesegui() { RunVerifiche(); }
  std::vector<std::int32_t> Codici() const {
    std::vector<std::int32_t> c;
    for (int i = 0; i < ElencoErrori.Count(); ++i) c.push_back(ElencoErrori.Get(i).codice);
    return c;
  }

  ScriptedServices ui_;
  ScopedPlatformServices servizi_{ui_};
};

// D 60 with 12 φ20 on the ring at 30 - 4 - 1 - 1 = 24 cm, stirrups φ10 every
// 20 cm, one pile per metre. 10 t·m bends the ring section to x = 19.1363,
// σc = 64.2231 and bars at 1755.08 in tension, 661.30 in compression (the
// closed form of the simplified circle, checked there by strip
// integration). Below 0.1 of M and N only the mean shear counts:
// τ = 10000/(π 30²) = 3.53678, stirrups 3.53678·(2/3)·60·20/(2·0.7854) =
// 1801.27.
TEST_F(Tensioni, PileNodesByHand) {
  Pali(60.0, 10);
  UnTratto(12, 20.0, 0, 0.0);
  Passo({{1, 10000, 0, 0}, {2, 0.05, 10000, 0.05}});
  Esegui();
  const VERIFICA_SEZIONE& flesso = Ver(0, 0);
  EXPECT_NEAR(flesso.SigmaC, 64.2231, 0.07);
  EXPECT_NEAR(flesso.SigmaF, 1755.08, 1.8);
  EXPECT_EQ(flesso.Tau, 0.0);
  EXPECT_NEAR(flesso.RapportoC, flesso.SigmaC / 97.5, 1e-12);
  EXPECT_NEAR(flesso.RapportoF, flesso.SigmaF / 2600.0, 1e-12);
  EXPECT_EQ(flesso.Utilizzo, flesso.RapportoF);
  const VERIFICA_SEZIONE& taglio = Ver(0, 1);
  EXPECT_EQ(taglio.SigmaC, 0.0);
  EXPECT_EQ(taglio.SigmaF, 0.0);
  EXPECT_NEAR(taglio.Tau, 3.53678, 1e-5);
  EXPECT_NEAR(taglio.SigmaStaffe, 1801.27, 0.01);
  EXPECT_NEAR(taglio.RapportoStaffe, 1801.27 / 2600.0, 1e-5);
  EXPECT_NEAR(taglio.RapportoTau, 3.53678 / 18.2857, 1e-5);
  EXPECT_NEAR(taglio.Utilizzo, taglio.RapportoStaffe, 1e-12);
  EXPECT_TRUE(Codici().empty());

  // Twice the moment: the bars pass 2600 and the step fails.
  ris_.Sollecitazioni(0, {{1, 20000, 0, 0}});
  Esegui();
  EXPECT_GT(Ver(0, 0).Utilizzo, 1.0);
  EXPECT_EQ(Codici(), std::vector<std::int32_t>{1109});
  EXPECT_EQ(ElencoErrori.Get(0).argomenti[0], 1);
}

// Piles under a 2.5 m stem whose results leave the stem's boundary node at
// 0: the nodes down to the stem's base carry the stem's own checks, which
// no run of the pile checks touches, whether the bars are one stretch or
// cut below the pile head; no stretch is reported missing; the nodes below
// the base are checked.
TEST_F(Tensioni, StemNodesAreNoPileSections) {
  struct Caso {
    const char* nome;
    bool ultime;
    int tratti;
  };
  const Caso casi[] = {{"stresses, one stretch", false, 1},
                       {"stresses, bars cut below the pile head", false, 2},
                       {"ultimate, one stretch", true, 1},
                       {"ultimate, bars cut below the pile head", true, 2}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    if (c.ultime) {
      Lavoro.normativa = NORMATIVA_NTC2018;
      MetodoVerifica.metodo = 2;
    }
    Pali(60.0, 10);
    Tipologia.muro = 1;
    Muro.altezza = 2.5;
    UnTratto(12, 20.0, 0, 0.0);
    ArmaturaParatia.tratti[0] = cPoint2D(250.0, 1000.0);
    if (c.tratti == 2) {
      ArmaturaParatia.nTratti = 2;
      ArmaturaParatia.tratti[0] = cPoint2D(250.0, 650.0);
      ArmaturaParatia.tratti[1] = cPoint2D(650.0, 1000.0);
      ArmaturaParatia.nFerri[1] = 8;
      ArmaturaParatia.diametro[1] = 16.0;
      ArmaturaParatia.bracci[1] = 2;
      ArmaturaParatia.diametroStaffe[1] = 10.0;
      ArmaturaParatia.passoStaffe[1] = 20.0;
    }
    const std::int32_t k =
        Passo({{0, 500, 100, 0}, {1.25, 2000, 400, 0}, {2.5, 8000, 900, 0}, {4, 10000, 1000, 0}, {8, 3000, 500, 0}});
    ASSERT_EQ(ris_.Passo(k).PrimoNodoParatia, 0);
    RisultatiDiProva::Verifiche(false);
    // The stem's checks as the engine stored them.
    for (int j = 0; j < 3; ++j) {
      VERIFICA_SEZIONE& v = RisVerifiche[std::size_t(k)][std::size_t(j)];
      v.FsFlessione = 3.5;
      v.SigmaC = 12.5;
      v.AreaFaccia1 = 4.52;
    }
    const std::size_t messaggi = ui_.Messages().size();
    Riesegui();
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(Ver(k, j).FsFlessione, 3.5) << "stem node " << j;
      EXPECT_EQ(Ver(k, j).SigmaC, 12.5) << "stem node " << j;
      EXPECT_EQ(Ver(k, j).AreaFaccia1, 4.52) << "stem node " << j;
    }
    for (int j = 3; j < 5; ++j) EXPECT_GT(Ver(k, j).Utilizzo + Ver(k, j).RapportoFlessione, 0.0) << "pile node " << j;
    EXPECT_EQ(ui_.Messages().size(), messaggi) << "no stretch missing";
  }
}

// What shows the checks follows each run: each run is announced once, with
// the run's records and errors written; without reinforcement results there
// is no run and no announcement.
TEST_F(Tensioni, EachRunIsAnnouncedWithItsResults) {
  struct Ascolto {
    ~Ascolto() { AzzeraOsservatori(); }
  } ascolto;
  Pali(60.0, 10);
  UnTratto(12, 20.0, 0, 0.0);
  Passo({{1, 20000, 0, 0}});
  std::vector<std::vector<std::int32_t>> visti;  // the error codes at each call
  std::vector<double> utilizzi;
  IscriviOsservatore("prova", [&](const AVVISO_RISULTATI& a) {
    EXPECT_EQ(a.evento, EventoRisultati::VerificheEseguite);
    visti.push_back(Codici());
    utilizzi.push_back(Ver(0, 0).Utilizzo);
  });
  Esegui();
  ASSERT_EQ(visti, (std::vector<std::vector<std::int32_t>>{{1109}}));
  EXPECT_GT(utilizzi[0], 1.0);
  Lavoro.risultatiArmature = 0;
  Riesegui();
  EXPECT_EQ(visti.size(), 1u);
}

// The 50 cm strip, 5 φ20 on each face 4 cm from it, under -15 t·m (face 2,
// the bottom, in tension): x from 50x² + 2·15·15.708 x - 15·15.708·50 = 0 is
// 11.3446 cm, I = 344356.6 cm⁴; σc = 1.5e6·x/I = 49.4164, bottom bars
// 15·1.5e6·34.6554/I = 2264.36, top bars -479.89. τ = 5000/(100·0.85·46) =
// 1.27877; the old editions' stirrups 1.27877·100·20/(2·0.7854) = 1628.18.
// Edition 2 leaves the stirrup fields as they were.
TEST_F(Tensioni, DiaphragmStripByHandInOldAndNewEditions) {
  for (std::int32_t edizione : {std::int32_t(NORMATIVA_DM88_TA), std::int32_t(NORMATIVA_NTC2018)}) {
    SCOPED_TRACE(edizione);
    RisultatiDiProva r;
    Lavoro.normativa = edizione;
    Lavoro.risultatiArmature = 1;
    Setto(0.5);
    UnTratto(5, 20.0, 5, 20.0);
    r.Sollecitazioni(r.AggiungiPasso(COMBINAZIONE_SLU_STR), {{1, -15000, 5000, 0}});
    RisultatiDiProva::Verifiche(false);
    RisVerifiche[0][0].SigmaStaffe = RisVerifiche[0][0].RapportoStaffe = -7.0;
    RunVerifiche();
    const VERIFICA_SEZIONE& v = Ver(0, 0);
    EXPECT_NEAR(v.SigmaC, 49.4164, 0.05);
    EXPECT_NEAR(v.SigmaF, 2264.36, 2.3);
    EXPECT_NEAR(v.SigmaF2, -479.89, 0.5);
    EXPECT_NEAR(v.Tau, 1.27877, 1e-5);
    EXPECT_NEAR(v.AreaFaccia2, 5 * M_PI, 1e-9);
    EXPECT_NEAR(v.RapportoF, 479.89 / 2600.0, 1e-3);
    EXPECT_NEAR(v.RapportoF2, 2264.36 / 2600.0, 1e-3);
    if (edizione == NORMATIVA_DM88_TA) {
      EXPECT_NEAR(v.SigmaStaffe, 1628.18, 0.01);
      EXPECT_NEAR(v.Utilizzo, v.RapportoF2, 1e-12);
    } else {
      EXPECT_EQ(v.SigmaStaffe, -7.0);
      EXPECT_EQ(v.RapportoStaffe, -7.0);
    }
    EXPECT_TRUE(Codici().empty());
  }
}

// One T element 100 wide: the shear on its web, 10200/(30·0.85·(80 - 5)).
TEST_F(Tensioni, TElementShearOnTheWeb) {
  Tipologia.tipo = PARATIA_T;
  Tipologia.larghezzaAla = 100.0;
  Tipologia.altezzaT = 80.0;
  Tipologia.spessoreAnima = 30.0;
  Tipologia.spessoreAla = 20.0;
  OpzioniArmature.copriferro = 5.0;
  UnTratto(5, 16.0, 3, 16.0);
  Passo({{1, 0, 10200, 0}, {2, -5000, 0, 0}});
  Esegui();
  EXPECT_NEAR(Ver(0, 0).Tau, 5.33333, 1e-5);
  EXPECT_GT(Ver(0, 1).SigmaC, 0.0);
  EXPECT_GT(Ver(0, 1).SigmaF, 0.0) << "the web's bars in tension";
}

// Tube 88.8 x 8.8 mm: A = 22.1168 cm², I = 179.0754 cm⁴. Under 1 t·m, 5 t and
// 2 t: σ = 5000/A + 100000/I·4.44 = 2705.47, τ = 2000/(4.0·π·0.88) =
// 180.858, σid = 2723.55. σid is judged against the step's steel limit, as
// the report's tables judge it: allowable stresses 2600, where the tube
// fails; a rare step of the newer editions 0.8 · fyk 4500 = 3600, where it
// passes.
TEST_F(Tensioni, MicropileByHand) {
  struct Caso {
    std::int32_t edizione, metodo, tipo;
    double limite;
    bool fallisce;
  };
  const Caso casi[] = {{NORMATIVA_NTC2018, 2, COMBINAZIONE_SLER, 3600.0, false},
                       {NORMATIVA_DM88_TA, 1, COMBINAZIONE_SLU_STR, 2600.0, true}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.edizione);
    RisultatiDiProva r;
    ClearErrors();
    Lavoro.normativa = c.edizione;
    Lavoro.risultati = 1;
    Lavoro.risultatiArmature = 1;
    MetodoVerifica.metodo = c.metodo;
    Tipologia.tipo = PARATIA_MICROPALI;
    Tipologia.diametro = 20.0;
    Tipologia.nPali = 10;
    r.Sollecitazioni(r.AggiungiPasso(c.tipo), {{1, 1000, 2000, 5000}});
    ASSERT_NEAR(LimiteTensioneAcciaio(0), c.limite, 1e-9);
    Esegui();
    const VERIFICA_SEZIONE& v = Ver(0, 0);
    EXPECT_NEAR(v.SigmaF, 2705.47, 0.01);
    EXPECT_NEAR(v.Tau, 180.858, 1e-3);
    EXPECT_NEAR(v.SigmaC, 2723.55, 0.01);
    EXPECT_NEAR(v.Utilizzo, 2723.55 / c.limite, 1e-5);
    EXPECT_EQ(Codici(), c.fallisce ? std::vector<std::int32_t>{1109} : std::vector<std::int32_t>{});
    EXPECT_EQ(Lavoro.risultatiArmature, 1);
  }
}

// A = 100 cm², W = 1000 cm³, k 1.2 per metre. 10 t·m, 5 t shear, 20 t:
// 200 ± 1000, τ = 60, σid = √(1200² + 3·60²) = 1204.49. A compressed wall,
// 1.1 t·m with -120 t: -1090 and -1310, τ 6: σid takes the larger by size,
// √(1310² + 108) = 1310.04.
TEST_F(Tensioni, SteelWallByHand) {
  Tipologia.tipo = PARATIA_ACCIAIO;
  Tipologia.area = 100.0;
  Tipologia.moduloResistenza = 1000.0;
  Tipologia.fattoreTaglio = 1.2;
  Passo({{1, 10000, 5000, 20000}, {2, 1100, 500, -120000}});
  Esegui();
  const VERIFICA_SEZIONE& v = Ver(0, 0);
  EXPECT_NEAR(v.SigmaF, 1200.0, 1e-9);
  EXPECT_NEAR(v.SigmaF2, -800.0, 1e-9);
  EXPECT_NEAR(v.Tau, 60.0, 1e-9);
  EXPECT_NEAR(v.SigmaC, 1204.4916, 1e-4);
  EXPECT_NEAR(v.Utilizzo, 1204.4916 / 2600.0, 1e-6);
  EXPECT_NEAR(Ver(0, 1).SigmaC, 1310.0412, 1e-4);
  EXPECT_NEAR(Ver(0, 1).Utilizzo, 1310.0412 / 2600.0, 1e-6);
  EXPECT_TRUE(Codici().empty());
}

// A generic wall: the first 1.5 m of A 100, W 1000; below, A 200, W 4000.
TEST_F(Tensioni, GenericWallTakesTheStretchAtEachDepth) {
  Tipologia.tipo = PARATIA_GENERICA;
  TrattiParatia.Clear();
  cTrattoParatia t;
  t.AltezzaTratto = 1.5;
  t.Area = 100.0;
  t.ModuloResistenza = 1000.0;
  TrattiParatia.Add(t);
  t.Area = 200.0;
  t.ModuloResistenza = 4000.0;
  TrattiParatia.Add(t);
  Passo({{1, 10000, 0, 0}, {2, 10000, 0, 20000}});
  Esegui();
  EXPECT_NEAR(Ver(0, 0).SigmaF, 1000.0, 1e-9);
  EXPECT_NEAR(Ver(0, 1).SigmaF, 350.0, 1e-9);
  EXPECT_NEAR(Ver(0, 1).SigmaF2, -150.0, 1e-9);
  EXPECT_TRUE(ui_.Messages().empty());
}

// Phases with code edition 2018 by limit states: an ultimate step goes to
// the bending and shear check and keeps its stress fields; a service step
// the other way round; an A2-M2 step with structural checks for STR only is
// not checked at all.
TEST_F(Tensioni, StepKindsTakeTheirOwnCheck) {
  Lavoro.normativa = NORMATIVA_NTC2018;
  MetodoVerifica.metodo = 2;
  OpzioniArmature.soloSTR = 1;
  Setto(0.5);
  UnTratto(5, 20.0, 5, 20.0);
  for (std::int32_t tipo : {std::int32_t(COMBINAZIONE_SLU_STR), std::int32_t(COMBINAZIONE_SLER),
                            std::int32_t(COMBINAZIONE_A2M2)})
    Passo({{1, -15000, 5000, 0}}, tipo);
  RisultatiDiProva::Verifiche(false);
  for (auto& passo : RisVerifiche)
    for (VERIFICA_SEZIONE& v : passo) v.SigmaC = v.FsFlessione = -7.0;
  RunVerifiche();
  EXPECT_GT(Ver(0, 0).FsFlessione, 1.0);
  EXPECT_EQ(Ver(0, 0).SigmaC, -7.0);
  EXPECT_NEAR(Ver(1, 0).SigmaC, 49.4164, 0.05);
  EXPECT_EQ(Ver(1, 0).FsFlessione, -7.0);
  EXPECT_EQ(Ver(2, 0).SigmaC, -7.0);
  EXPECT_EQ(Ver(2, 0).FsFlessione, -7.0);
}

// A crack width equal to the step's limit passes; a hair over it fails with
// 1150, after the stress code of that step. The width record gets the
// node's depth.
TEST_F(Tensioni, CrackWidthAtTheLimitPasses) {
  Lavoro.normativa = NORMATIVA_NTC2018;
  MetodoVerifica.metodo = 2;
  Pali(60.0, 10);
  UnTratto(12, 20.0, 0, 0.0);
  Passo({{1.25, 12000, 0, 0}}, COMBINAZIONE_SLER);
  Esegui(true);
  const double wk = RisFessurazione[0][0].wk;
  ASSERT_GT(wk, 0.0);
  EXPECT_EQ(RisFessurazione[0][0].Y, 1.25);
  OpzioniSLE[0].LimiteRara = 1;
  OpzioniSLE[0].W1 = wk;
  Riesegui();
  EXPECT_EQ(RisFessurazione[0][0].wk, wk);
  EXPECT_TRUE(Codici().empty());
  OpzioniSLE[0].W1 = std::nextafter(wk, 0.0);
  Riesegui();
  EXPECT_EQ(Codici(), std::vector<std::int32_t>{1150});
  EXPECT_EQ(ElencoErrori.Get(0).argomenti[0], 1);
}

// A run reuses each stretch's crack section from node to node: every node's
// crack records equal, to the bit, those of the node checked on its own with
// a section of its own. The nodes alternate stretches and go from cracked in
// bending to tension, to a compressed node that does not crack, and back.
TEST_F(Tensioni, CrackRecordsOfARunEqualEachNodeCheckedAlone) {
  Lavoro.normativa = NORMATIVA_NTC2018;
  MetodoVerifica.metodo = 2;
  const std::vector<SOLLECITAZIONI_NODO> nodi = {
      {1.0, 30000, 0, 0},    {3.0, -25000, 0, 10000}, {1.2, 4000, 0, -30000},
      {3.5, 100, 0, 200000}, {1.4, 30000, 0, 5000},   {4.0, -15000, 0, -8000}};
  Passo(nodi, COMBINAZIONE_SLER);
  for (const bool setto : {false, true}) {
    SCOPED_TRACE(setto ? "strip" : "piles");
    if (setto) {
      Setto(0.5);
      UnTratto(5, 20.0, 5, 16.0);
    } else {
      Pali(60.0, 10);
      UnTratto(12, 20.0, 0, 0.0);
    }
    SecondoTratto(8, 24.0);
    Esegui(true);
    const std::vector<DATI_FESSURAZIONE> dati = RisDettaglioFessurazione[0];
    const std::vector<RISULTATO_FESSURE> fessure = RisFessurazione[0];
    ASSERT_GT(fessure[0].wk, 0.0);
    ASSERT_GT(fessure[1].wk, 0.0);
    const double s = Tipologia.GetInterasseEffettivo();
    for (std::size_t j = 0; j < nodi.size(); ++j) {
      SCOPED_TRACE(j);
      RisDettaglioFessurazione[0][j] = DATI_FESSURAZIONE();
      RisFessurazione[0][j] = RISULTATO_FESSURE();
      VerificaArmature::CheckFessurazione(0, int(j), nodi[j].Y < 1.5 ? 0 : 1, nodi[j].M * s,
                                          nodi[j].N * s, Ver(0, int(j)));
      EXPECT_EQ(CampiFessurazione(dati[j], fessure[j]),
                CampiFessurazione(RisDettaglioFessurazione[0][j], RisFessurazione[0][j]));
    }
  }
}

// Errors name the step from 1, and the next run replaces them; with several
// steps the service envelope takes the worst. The capping beams are checked
// with the wall: a beam error left from before goes when no beam fails.
TEST_F(Tensioni, ErrorsOfARunAndTheEnvelope) {
  Pali(60.0, 10);
  UnTratto(12, 20.0, 0, 0.0);
  ris_.Nodi({100});
  Passo({{1, 5000, 0, 0}});
  Passo({{1, 20000, 0, 0}});
  Passo({{1, 10000, 0, 0}});
  ElencoErrori.Add({1107, 1, 0, {1, -1, -1, -1}});
  Esegui();
  Riesegui();
  EXPECT_EQ(Codici(), (std::vector<std::int32_t>{1109})) << "no beam fails";
  EXPECT_EQ(ElencoErrori.Get(0).argomenti[0], 2);
  const VERIFICA_SEZIONE& inviluppo = Ver(4, 0);
  EXPECT_EQ(inviluppo.Passo, 1);
  EXPECT_EQ(inviluppo.Utilizzo, Ver(1, 0).Utilizzo);
}

// Micropile and steel walls make their reinforcement one stretch over the
// wall (the stem bars stay) and show the results ready only when they end;
// without stored resultants they leave it at 0 and later runs do nothing.
// By limit states without service steps one ultimate check covers all.
TEST_F(Tensioni, SteelWallsOwnTheirReinforcementSwitch) {
  Tipologia.tipo = PARATIA_MICROPALI;
  Tipologia.diametro = 20.0;
  Tipologia.nPali = 10;
  ArmaturaParatia.nTratti = 3;
  ArmaturaParatia.nFerriMuro = 4;
  Passo({{1, 1000, 2000, 5000}});
  Esegui();
  EXPECT_EQ(Lavoro.risultatiArmature, 1);
  EXPECT_EQ(ArmaturaParatia.nTratti, 1);
  EXPECT_EQ(ArmaturaParatia.tratti[0], cPoint2D(0.0, 700.0));
  EXPECT_EQ(ArmaturaParatia.nFerriMuro, 4);

  Lavoro.normativa = NORMATIVA_NTC2018;
  MetodoVerifica.metodo = 2;
  Tipologia.momentoUltimo = 100.0;
  OpzioniArmature.verificaMicropali = MICROPALI_SOLO_TUBOLARE;
  Riesegui();
  EXPECT_EQ(Codici(), std::vector<std::int32_t>{1152}) << "one check for all steps";

  RisultatiDiProva vuoto;
  Lavoro.risultatiArmature = 1;
  Riesegui();
  EXPECT_EQ(Lavoro.risultatiArmature, 0);
  ClearErrors();
  vuoto.Sollecitazioni(vuoto.AggiungiPasso(), {{1, 1e6, 0, 0}});
  Esegui();
  EXPECT_EQ(Ver(0, 0).FsFlessione, 0.0) << "nothing runs until results arrive";
  EXPECT_TRUE(Codici().empty());
}

// A wall type past the known ones runs no check; the envelope is rebuilt.
TEST_F(Tensioni, UnknownWallTypeChecksNothing) {
  Tipologia.tipo = 6;
  ris_.Nodi({100});
  Passo({{1, 1e6, 0, 0}});
  Passo({{1, 1e6, 0, 0}});
  RisultatiDiProva::Verifiche(false);
  RisVerifiche[0][0].Utilizzo = 0.25;
  RisVerifiche[1][0].Utilizzo = 0.5;
  RunVerifiche();
  EXPECT_EQ(Ver(0, 0).Utilizzo, 0.25);
  EXPECT_EQ(Ver(3, 0).Utilizzo, 0.5);
  EXPECT_EQ(Ver(3, 0).Passo, 1);
  EXPECT_TRUE(Codici().empty());
}

// Degenerate data: no stored field is NaN, nothing crashes, the stretch
// message comes at most once, and what cannot resist fails.
TEST_F(Tensioni, DegenerateInputs) {
  struct Caso {
    const char* nome;
    void (*prepara)();
    bool falliscePali, fallisceStriscia;
    bool messaggio;
    bool fessure = true;  // crack records allocated
  };
  const Caso casi[] = {
      {"zero limits", [] { Materiali.sigmaCls = Materiali.sigmaFerro = 0; }, true, true, false},
      {"no elements", [] { Tipologia.nPali = 0; }, false, false, false},
      // A pile's stirrups always have two legs.
      {"no stirrup legs", [] { ArmaturaParatia.bracci[0] = 0; }, false, true, false},
      {"no stirrup diameter", [] { ArmaturaParatia.diametroStaffe[0] = 0; }, true, true, false},
      {"no stretches", [] { ArmaturaParatia.nTratti = 0; }, false, false, true},
      {"a node below the stretches",
       [] {
         ArmaturaParatia.nTratti = 2;
         ArmaturaParatia.tratti[0] = cPoint2D(0.0, 150.0);
         ArmaturaParatia.tratti[1] = cPoint2D(150.0, 250.0);
       },
       false, false, true},
      {"no bars", [] { ArmaturaParatia.nFerri[0] = ArmaturaParatia.nFerriInf[0] = 0; }, true, true,
       false},
      {"no crack records", [] {}, false, false, false, false},
  };
  for (std::int32_t tipo : {std::int32_t(PARATIA_PALI), std::int32_t(PARATIA_SETTO)}) {
    for (const Caso& c : casi) {
      SCOPED_TRACE(std::string(c.nome) + (tipo == PARATIA_PALI ? ", piles" : ", strip"));
      ScriptedServices ui;
      ScopedPlatformServices servizi(ui);
      ClearErrors();
      Lavoro.normativa = NORMATIVA_DM88_SL;
      MetodoVerifica.metodo = 1;
      Materiali.sigmaCls = 97.5;
      Materiali.sigmaFerro = 2600.0;
      if (tipo == PARATIA_PALI)
        Pali(60.0, 10);
      else
        Setto(0.5);
      UnTratto(12, 20.0, 5, 20.0, 2, 10.0, 20.0);
      c.prepara();
      RisultatiDiProva r;
      for (int k = 0; k < 3; ++k)
        r.Sollecitazioni(r.AggiungiPasso(COMBINAZIONE_SLER),
                         {{1, 8000, 3000, 100}, {2, -8000, 3000, 100}, {3, 4000, 100, 0}});
      RisultatiDiProva::Verifiche(c.fessure);
      Lavoro.risultatiArmature = 1;
      RunVerifiche();
      for (const auto& passo : RisVerifiche)
        for (const VERIFICA_SEZIONE& v : passo) {
          const double* d = reinterpret_cast<const double*>(&v);
          for (int i = 0; i < 29; ++i) {
            if (i == 18) continue;  // the step index of an envelope row
            EXPECT_FALSE(std::isnan(d[i])) << "field " << i;
          }
        }
      for (const auto& passo : RisFessurazione)
        for (const RISULTATO_FESSURE& f : passo) EXPECT_FALSE(std::isnan(f.wk));
      EXPECT_EQ(ui.Messages().size(), c.messaggio ? 1u : 0u);
      if (tipo == PARATIA_PALI ? c.falliscePali : c.fallisceStriscia) {
        EXPECT_GT(ElencoErrori.Count(), 0);
      }
      if (c.messaggio) {
        EXPECT_EQ(Ver(0, 2).Utilizzo, 0.0) << "a node outside every stretch is cleared";
      }
    }
  }
}

// Data a stored project can hold and the dialogs refuse: a micropile tube
// whose thickness reaches half its diameter (no bore) or its whole diameter
// (no area), a cover that reaches a diaphragm's thickness or a T's height, a
// T flange as thick as the section is high (its outline folds over). No
// node holds: its stresses and crack width are infinite (shown as not
// computable), its ultimate factors at the floor, and the data's own error
// says why beside the failing section's. Mended data check as before, and
// their error goes.
void Micropali(double diametroTubolare, double spessoreTubolare) {
  Tipologia.tipo = PARATIA_MICROPALI;
  Tipologia.diametro = 20.0;
  Tipologia.nPali = 10;
  OpzioniArmature.diametroTubolare = diametroTubolare;
  OpzioniArmature.spessoreTubolare = spessoreTubolare;
}
void StatiLimite() {
  Lavoro.normativa = NORMATIVA_NTC2018;
  MetodoVerifica.metodo = 2;
}
void SezioneT() {
  Tipologia.tipo = PARATIA_T;
  Tipologia.larghezzaAla = 100.0;
  Tipologia.altezzaT = 80.0;
  Tipologia.spessoreAnima = 30.0;
  Tipologia.spessoreAla = 20.0;
}
bool Infinito(double x) { return std::isinf(x) && x > 0; }

TEST_F(Tensioni, DataThatLeaveNoSectionFailWithTheirOwnError) {
  struct Caso {
    const char* nome;
    void (*prepara)();
    std::int32_t tipoPasso;
    std::vector<std::int32_t> errori;  // the data's first
  };
  const Caso casi[] = {
      {"tube as thick as half its diameter", [] { Micropali(17.6, 8.8); }, COMBINAZIONE_SLU_STR, {1116, 1109}},
      {"tube 10 mm wide and 99 mm thick", [] { Micropali(10, 99); }, COMBINAZIONE_SLU_STR, {1116, 1109}},
      {"tube alone by limit states",
       [] {
         Micropali(10, 99);
         StatiLimite();
         OpzioniArmature.verificaMicropali = MICROPALI_SOLO_TUBOLARE;
       },
       COMBINAZIONE_SLU_STR, {1116, 1152}},
      {"tube in its equivalent section by limit states",
       [] {
         Micropali(20, 10);
         StatiLimite();
       },
       COMBINAZIONE_SLU_STR, {1116, 1152}},
      {"diaphragm cover at its thickness",
       [] {
         Setto(0.4);
         OpzioniArmature.copriferro = 40.0;
       },
       COMBINAZIONE_SLU_STR, {1123, 1111}},
      {"diaphragm cover past its thickness, with the crack check",
       [] {
         Setto(0.4);
         Lavoro.normativa = NORMATIVA_DM88_SL;
         OpzioniArmature.copriferro = 60.0;
       },
       COMBINAZIONE_SLEQ, {1123, 1150, 1111}},
      {"diaphragm cover past its thickness, a step without crack limit",
       [] {
         Setto(0.4);
         Lavoro.normativa = NORMATIVA_DM88_SL;
         OpzioniArmature.copriferro = 60.0;
       },
       COMBINAZIONE_SLER, {1123, 1111}},
      {"diaphragm by limit states",
       [] {
         Setto(0.4);
         StatiLimite();
         OpzioniArmature.copriferro = 40.0;
       },
       COMBINAZIONE_SLU_STR, {1123, 1111}},
      {"T cover at its height",
       [] {
         SezioneT();
         OpzioniArmature.copriferro = 80.0;
       },
       COMBINAZIONE_SLU_STR, {1123, 1111}},
      {"T flange at its height",
       [] {
         SezioneT();
         Tipologia.spessoreAla = 80.0;
       },
       COMBINAZIONE_SLU_STR, {1121, 1111}},
      {"T flange 100 cm in a section 50 cm high, by limit states",
       [] {
         SezioneT();
         StatiLimite();
         Tipologia.spessoreAla = 100.0;
         Tipologia.altezzaT = 50.0;
       },
       COMBINAZIONE_SLU_STR, {1121, 1111}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    RisultatiDiProva r;
    ClearErrors();
    Lavoro.normativa = NORMATIVA_DM88_TA;
    MetodoVerifica.metodo = 1;
    OpzioniArmature.SetDefaults();
    UnTratto(5, 20.0, 5, 20.0);
    c.prepara();
    const bool ultimo = MetodoVerifica.metodo == 2;
    const bool micropali = Tipologia.tipo == PARATIA_MICROPALI;
    r.Sollecitazioni(r.AggiungiPasso(c.tipoPasso), {{1, 8000, 3000, 1000}, {2, 0, 0, 0}});
    RisultatiDiProva::Verifiche(true);
    Lavoro.risultatiArmature = 1;
    RunVerifiche();
    // The parts of a shear resistance and the strut's angle a section
    // without a resistance leaves uncomputed, whatever the record held.
    const std::size_t nonCalcolati[] = {offsetof(VERIFICA_SEZIONE, Vcd), offsetof(VERIFICA_SEZIONE, Vwd),
                                        offsetof(VERIFICA_SEZIONE, VRcd), offsetof(VERIFICA_SEZIONE, VRsd),
                                        offsetof(VERIFICA_SEZIONE, CotTheta)};
    for (const VERIFICA_SEZIONE& v : RisVerifiche[0]) {
      const double* d = reinterpret_cast<const double*>(&v);
      for (std::size_t i = 0; i < 29; ++i) {
        const bool nonCalcolato = std::find(std::begin(nonCalcolati), std::end(nonCalcolati), i * sizeof(double)) !=
                                  std::end(nonCalcolati);
        if (i != 18 && !(ultimo && nonCalcolato)) {
          EXPECT_FALSE(std::isnan(d[i])) << "field " << i;
        }
        if (ultimo && nonCalcolato) {
          EXPECT_TRUE(std::isnan(d[i])) << "field " << i;
        }
      }
      if (ultimo) {
        EXPECT_EQ(v.FsFlessione, kFsMinimo);
        EXPECT_EQ(v.FsTaglio, kFsMinimo);
        EXPECT_GT(v.RapportoFlessione, 1.0);
      } else {
        EXPECT_TRUE(Infinito(v.SigmaC) && Infinito(v.Tau) && Infinito(micropali ? v.SigmaF : v.SigmaF2));
        EXPECT_GT(v.Utilizzo, 1.0);
      }
    }
    if (c.tipoPasso != COMBINAZIONE_SLU_STR) {
      for (const RISULTATO_FESSURE& f : RisFessurazione[0]) EXPECT_TRUE(Infinito(f.wk));
    }
    EXPECT_EQ(Codici(), c.errori);

    OpzioniArmature.diametroTubolare = 88.8;
    OpzioniArmature.spessoreTubolare = 8.8;
    OpzioniArmature.copriferro = 4.0;
    if (Tipologia.tipo == PARATIA_T) SezioneT();
    RunVerifiche();
    const std::vector<std::int32_t> dopo = Codici();
    EXPECT_EQ(std::find(dopo.begin(), dopo.end(), c.errori[0]), dopo.end()) << "mended, the data's error goes";
    for (const VERIFICA_SEZIONE& v : RisVerifiche[0]) {
      EXPECT_TRUE(std::isfinite(v.SigmaC) && std::isfinite(v.Tau));
      if (ultimo) {
        EXPECT_GT(v.FsFlessione, kFsMinimo);
      }
    }
  }
}

}  // namespace test_Qor_verifica_armature
