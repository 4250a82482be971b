// The section-check read-out of the reinforcement view: the node found at
// a level, the caption, and the lines by wall type, check kind and code
// edition with their failing values in red.

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <string>

#include "drawing/DisegnaArmature.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_unita.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiPassi.h"
#include "model/Risultati.h"
#include "model/Tipologia.h"
#include "model/VerificheAQuota.h"
#include "section/Qor_verifica_armature.h"
#include "tests/drawing/ArmatureProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_lettura_verifiche {

struct Lettura : LetturaVerifiche {
  std::map<int, std::pair<std::string, int>> righe;
  std::string titolo;
  int titoli = 0;
  void SetValore(int tag, const std::string& testo, int stato) override { righe[tag] = {testo, stato}; }
  void SetTitolo(const std::string& t) override {
    titolo = t;
    ++titoli;
  }
  // The label of a line, up to and with its "=".
  std::string Etichetta(int tag) const {
    const auto r = righe.find(tag);
    if (r == righe.end()) return "-";
    return r->second.first.substr(0, r->second.first.find('=') + 1);
  }
};

// Fixed values in every check record of step 0 and of the envelope rows.
void Records() {
  for (auto& riga : RisVerifiche)
    for (VERIFICA_SEZIONE& v : riga) {
      v.SigmaC = 100;
      v.SigmaF = 2000;
      v.SigmaF2 = 1500;
      v.SigmaStaffe = 1800;
      v.Tau = 5;
      v.Nu = 12345;
      v.Mu = 6789;
      v.FsFlessione = 0.9;
      v.VRd = 1000;
      v.FsTaglio = 2.0;
      v.VRcd = 3000;
      v.VRsd = 2000;
      v.Vcd = 700;
      v.Vwd = 300;
      v.AreaFaccia1 = 12.5;
      v.AreaFaccia2 = 45.2;
    }
}

// Ultimate checks: step type 1 (SLU STR) by limit states; stresses: the
// allowable-stress method, with limits that 100 and 2000 pass over.
void Ultima(int normativa) {
  Lavoro.normativa = normativa;
  MetodoVerifica.metodo = 2;
}
void Tensioni(int normativa) {
  Lavoro.normativa = normativa;
  MetodoVerifica.metodo = 1;
  Materiali.sigmaCls = 80;
  Materiali.sigmaFerro = 1800;
  Materiali.tauC1 = 6;
}

TEST(LetturaVerifiche, NodeAtTheLevel) {
  ParatiaProva progetto;  // nodes every 25 cm down to 12 m
  DisegnaArmature d(0);
  const struct {
    int y;
    double quota;
  } casi[] = {{10, 0}, {0, 0}, {-12, 0}, {-13, 0.25}, {-1200, 12}, {-5000, 12}, {-1199, 12}, {-1187, 11.75}};
  for (const auto& c : casi) {
    double quota = -1, M, N, T;
    int passo = 9;
    ASSERT_NE(d.TrovaVerificaAQuota(c.y, quota, M, N, T, &passo), nullptr) << c.y;
    EXPECT_DOUBLE_EQ(quota, c.quota) << c.y;
    EXPECT_EQ(passo, -1);
  }
  // Half-way between two nodes: the upper one; the lower only when strictly nearer.
  RisSollecitazioni[0][1].Y = 0.26;
  double quota, M, N, T;
  d.TrovaVerificaAQuota(-13, quota, M, N, T);
  EXPECT_DOUBLE_EQ(quota, 0) << "13 is half-way between 0 and 26";
}

// The service envelope's row: the limit-state one reads each check's own
// step (test_InviluppoVerifiche in the results' tests).
TEST(LetturaVerifiche, EnvelopeNodeTakesTheStepItCameFrom) {
  ParatiaProva progetto;
  DisegnaArmature d(0);
  d.passo = -1;
  d.inviluppo = 2;
  const std::size_t riga = NumeroPassiMemorizzati() + 1;  // the service envelope
  RisVerifiche[riga][8].Passo = 2;
  RisultatiAnalisi.PassoNodoInviluppo[8] = 8;
  double quota, M, N, T;
  int passo = -5;
  const VERIFICA_SEZIONE* v = d.TrovaVerificaAQuota(-200, quota, M, N, T, &passo);
  ASSERT_EQ(v, &RisVerifiche[riga][8]);
  EXPECT_EQ(passo, 2);
  EXPECT_DOUBLE_EQ(quota, 2.0);
  EXPECT_EQ(M, RisSollecitazioni[2][8].M);
}

// The node map is one for both envelopes: the other envelope may have
// written a node of its own step, another level in this one. The read-out
// takes the resultants of the envelope's step at the level it names, and
// where that step has no node there it has none to show.
TEST(LetturaVerifiche, EnvelopeResultantsAreThoseOfItsStepAtItsLevel) {
  ParatiaProva progetto;
  Ultima(NORMATIVA_NTC2018);
  PassiAnalisi[0].Tipo = COMBINAZIONE_SLEQ;  // a step fills the service envelope
  DisegnaArmature d(0);
  d.passo = -1;
  d.inviluppo = 2;
  const std::size_t riga = NumeroPassiMemorizzati() + 1;
  RisVerifiche[riga][8].Passo = 2;
  RisultatiAnalisi.PassoNodoInviluppo[8] = 5;  // the other envelope's step
  for (std::size_t j = 0; j < RisSollecitazioni[2].size(); ++j) RisSollecitazioni[2][j].M = 1000.0 + double(j);
  double quota, M, N, T;
  ASSERT_NE(d.TrovaVerificaAQuota(-200, quota, M, N, T), nullptr);
  EXPECT_EQ(M, RisSollecitazioni[2][8].M) << "step 2 at 2.00 m";
  // Step 2 with no node at 2.00 m.
  RisSollecitazioni[2][8].Y = 2.10;
  ASSERT_NE(d.TrovaVerificaAQuota(-200, quota, M, N, T), nullptr);
  Lettura l;
  d.ShowVerifiche(l, -200);
  for (int tag : {1, 2, 3}) EXPECT_EQ(l.righe[tag].first, l.Etichetta(tag) + " ---") << tag;
}

TEST(LetturaVerifiche, CaptionNamesTheStepOrTheEnvelope) {
  ParatiaProva progetto;
  DisegnaArmature d(0);
  const struct {
    int lingua, tipoAnalisi, passo, inviluppo, passi;
    const char* titolo;
  } casi[] = {{0, ANALISI_FASI, 2, 0, 4, "Fase nr. 3"},          {0, ANALISI_COMBINAZIONI, 0, 0, 4, "Combinazione nr. 1"},
              {0, ANALISI_FASI, -1, 1, 4, "Inviluppo"},           {1, ANALISI_FASI, 1, 0, 4, "Phase nr. 2"},
              {1, ANALISI_COMBINAZIONI, 3, 0, 4, "Combination nr. 4"}, {1, ANALISI_FASI, -1, 2, 4, "Envelope"},
              {0, ANALISI_FASI, -1, 1, 1, nullptr}};
  for (const auto& c : casi) {
    Lingua = c.lingua;
    RisultatiAnalisi.TipoAnalisi = c.tipoAnalisi;
    RisultatiAnalisi.NumeroPassi = c.passi;
    d.passo = c.passo;
    d.inviluppo = c.inviluppo;
    Lettura l;
    d.ShowVerifiche(l, -300);
    EXPECT_EQ(l.titoli, c.titolo ? 1 : 0);
    if (c.titolo) {
      EXPECT_EQ(l.titolo, c.titolo);
    }
  }
  Lingua = 0;
}

TEST(LetturaVerifiche, LevelAndStressResultants) {
  ParatiaProva progetto(TipoProva::Setto);
  RisSollecitazioni[0][1] = {0.25, 1234.4, -250.6, 5000};
  DisegnaArmature d(0);
  Lettura l;
  d.ShowVerifiche(l, -25);
  EXPECT_EQ(l.righe[0], std::make_pair(std::string("Y = 25.00 cm"), 0));
  EXPECT_EQ(l.righe[1].first, "M = 1234 kgm");
  EXPECT_EQ(l.righe[2].first, "N = 5000 kg");
  EXPECT_EQ(l.righe[3].first, "T = -251 kg");
}

TEST(LetturaVerifiche, LinesByWallTypeCheckKindAndEdition) {
  struct Caso {
    const char* nome;
    TipoProva tipo;
    void (*tipoVerifica)(int);
    int normativa;
    const char* etichette[6];  // tags 4 to 9; "-" for a line left as it was
    int rossi;                 // bits of the red tags, 1 << (tag - 4)
  };
  const Caso casi[] = {
      {"piles, ultimate, NTC", TipoProva::Pali, Ultima, NORMATIVA_NTC2018,
       {"Nu =", "Mu =", "Cs =", "VRcd =", "VRsd=", "CsT="}, 1 << 2},
      {"piles, ultimate, old rules", TipoProva::Pali, Ultima, NORMATIVA_DM88_SL,
       {"Nu =", "Mu =", "Cs =", "Tr =", "CsT=", "-"}, 1 << 2},
      {"piles, stresses, old rules", TipoProva::Pali, Tensioni, NORMATIVA_DM88_TA,
       {"sc =", "sf =", "tc =", "sst =", "-", "-"}, 1 << 0 | 1 << 1},
      {"piles, stresses, NTC", TipoProva::Pali, Tensioni, NORMATIVA_NTC2018,
       {"sc =", "sf =", "-", "-", "-", "-"}, 1 << 0 | 1 << 1},
      {"diaphragm, stresses, old rules", TipoProva::Setto, Tensioni, NORMATIVA_DM88_TA,
       {"sc =", "sfs =", "sfi =", "tc =", "sst =", "-"}, 1 << 0 | 1 << 2},
      {"T, stresses, NTC", TipoProva::SezioneT, Tensioni, NORMATIVA_NTC2008,
       {"sc =", "sfs =", "sfi =", "-", "-", "-"}, 1 << 0 | 1 << 2},
      {"T, ultimate, NTC", TipoProva::SezioneT, Ultima, NORMATIVA_NTC2008,
       {"Nu =", "Mu =", "Cs =", "VRcd =", "VRsd=", "CsT="}, 1 << 2},
      {"micropiles, ultimate", TipoProva::Micropali, Ultima, NORMATIVA_NTC2018,
       {"Nu =", "Mu =", "Cs =", "Tr =", "CsT =", "-"}, 1 << 2},
      {"micropiles, stresses", TipoProva::Micropali, Tensioni, NORMATIVA_NTC2018,
       {"sf =", "sid =", "tf =", "-", "-", "-"}, 0},
      {"steel, ultimate", TipoProva::Acciaio, Ultima, NORMATIVA_NTC2018,
       {"Nu =", "Mu =", "Cs =", "Tr =", "CsT =", "-"}, 1 << 2},
      {"generic, ultimate", TipoProva::Generica, Ultima, NORMATIVA_NTC2018, {"Nu =", "Mu =", "Cs =", "-", "-", "-"},
       1 << 2},
      {"steel, stresses", TipoProva::Acciaio, Tensioni, NORMATIVA_NTC2018, {"sf =", "s'f =", "sid =", "tf =", "-", "-"},
       0},
  };
  for (const Caso& c : casi) {
    ParatiaProva progetto(c.tipo);
    c.tipoVerifica(c.normativa);
    Records();
    DisegnaArmature d(0);
    Lettura l;
    d.ShowVerifiche(l, -600);
    for (int tag = 4; tag <= 9; ++tag) {
      EXPECT_EQ(l.Etichetta(tag), c.etichette[tag - 4]) << c.nome << " tag " << tag;
      if (l.righe.count(tag)) {
        EXPECT_EQ(l.righe[tag].second, (c.rossi >> (tag - 4)) & 1) << c.nome << " tag " << tag;
      }
    }
    EXPECT_FALSE(l.righe.count(10) || l.righe.count(11)) << c.nome;
  }
}

TEST(LetturaVerifiche, SafetyFactorEqualToTheRequiredIsNotAFailure) {
  ParatiaProva progetto;
  Ultima(NORMATIVA_NTC2018);
  Records();
  MetodoVerifica.coeffSezione = 1.2;
  RisVerifiche[0][24].FsFlessione = 1.2;
  DisegnaArmature d(0);
  Lettura l;
  d.ShowVerifiche(l, -600);
  EXPECT_EQ(l.righe[6], std::make_pair(std::string("Cs = 1.20"), 0));
}

// The stem's sections, its base at the pile head (2.50 m) included, show
// their stress resultants only, in a step and in the envelope, wherever the
// results file puts the stem's boundary; the first section below is the
// pile's.
TEST(LetturaVerifiche, StemZoneShowsOnlyTheStressResultants) {
  ParatiaProva progetto(TipoProva::PaliConMuro);
  Ultima(NORMATIVA_NTC2018);
  Records();
  const struct {
    int y;
    bool palo;
  } punti[] = {{-600, true}, {-200, false}, {-250, false}, {-262, false}, {-263, true}, {-275, true}};
  for (std::int32_t confine : {0, 10, 12})
    for (int inviluppo : {0, 1}) {
      for (PASSO_ANALISI& p : PassiAnalisi) p.PrimoNodoParatia = confine;
      DisegnaArmature d(0);
      d.passo = inviluppo ? -1 : 0;
      d.inviluppo = inviluppo;
      for (const auto& c : punti) {
        Lettura l;
        d.ShowVerifiche(l, c.y);
        const std::string caso = "y " + std::to_string(c.y) + " stored " + std::to_string(confine) +
                                 (inviluppo ? " envelope" : " step");
        for (int tag = 0; tag <= 3; ++tag) EXPECT_NE(l.righe[tag].first, "") << caso << " tag " << tag;
        EXPECT_EQ(l.Etichetta(4), c.palo ? "Nu =" : "") << caso;
        if (!c.palo) {
          for (int tag = 5; tag <= 9; ++tag) EXPECT_EQ(l.righe[tag].first, "") << caso << " tag " << tag;
        }
      }
    }
}

// A read-out line: label, value in its unit, the unit.
std::string Valore(const char* etichetta, double v, TipoUnita unita, int decimali) {
  return etichetta + FormatInUnit(v, unita, decimali) + " " + UnitSymbol(unita);
}

// The node a pointer at depth d (cm) reads, found on its own: the nearest of
// `livelli` (cm), the upper one of two as near.
std::size_t NodoVicino(const std::vector<double>& livelli, double d) {
  std::size_t k = 0;
  for (std::size_t j = 1; j < livelli.size(); ++j)
    if (std::fabs(livelli[j] - d) < std::fabs(livelli[k] - d) - 1e-9) k = j;
  return k;
}

bool DelMuro(double cm) { return std::lround(cm * 10) <= std::lround(Muro.altezza * 1000); }

// Every level from above the stem to below the wall's foot, between the
// nodes too, in each step and both envelopes, the stem's boundary stored
// anywhere about its base, the piles at 2 m: the stem's view reads a
// section of the stem, with its own record, or "---" on every line; the
// wall's view reads the stem's resultants per metre and its own per pile.
TEST(LetturaVerifiche, EachViewReadsItsOwnPartAtEveryLevel) {
  ParatiaProva progetto(TipoProva::PaliConMuro);
  Ultima(NORMATIVA_NTC2018);
  Records();
  for (auto& riga : RisVerifiche)
    for (std::size_t j = 0; j < riga.size(); ++j) riga[j].AreaFaccia2 = 100 + double(j);
  Tipologia.interasse = 2.0;
  const double interasse = Tipologia.GetInterasseEffettivo();
  ASSERT_GT(interasse, 1.0);
  const int passi = int(NumeroPassiMemorizzati());
  int casi = 0, sbagliati = 0;
  for (std::int32_t confine : {0, 9, 10, 11})
    for (int muro : {1, 0})
      for (int passo = -2; passo < passi; ++passo) {
        for (PASSO_ANALISI& p : PassiAnalisi) p.PrimoNodoParatia = confine;
        DisegnaArmature d(muro);
        d.passo = passo < 0 ? -1 : passo;
        d.inviluppo = passo < 0 ? -passo : 0;
        const int riga = passo < 0 ? passi - passo - 1 : passo;
        const bool riempita = d.VerificheMostrate();
        const int s = passo < 0 ? -1 : passo;
        std::vector<double> livelli;
        if (s < 0)
          livelli = RisultatiAnalisi.QuoteNodi;
        else
          for (const SOLLECITAZIONI_NODO& n : RisSollecitazioni[std::size_t(s)]) livelli.push_back(n.Y * 100);
        for (int y = 50; y >= -1300; --y) {
          const std::size_t k = NodoVicino(livelli, -y);
          const bool delMuro = DelMuro(livelli[k]);
          Lettura l;
          if (muro)
            d.ShowVerificheMuro(l, y);
          else
            d.ShowVerifiche(l, y);
          std::string atteso, letto = l.righe[muro ? 4 : 1].first;
          if (muro && !delMuro) {
            atteso = "afi = ---";
            for (const auto& [tag, r] : l.righe)
              if (!r.first.empty() && r.first.find("---") == std::string::npos) letto = r.first;
          } else if (muro) {
            atteso = riempita ? Valore("afi = ", RisVerifiche[std::size_t(riga)][k].AreaFaccia2, AREA, 2) : "afi = ---";
          } else {
            int passoNodo = s >= 0 ? s : RisVerifiche[std::size_t(riga)][k].Passo;
            std::int32_t nodo = s >= 0 ? std::int32_t(k) : NodoPassoInviluppo(std::int32_t(k), passoNodo);
            // The limit-state envelope reads M at the step that governs bending there.
            const double y = livelli[k] / 100;
            if (passo == -1 && VerificaUltimaAQuota(y)) {
              const std::optional<NodoPasso> f = FlessioneGovernante(y);
              if (!f) continue;
              passoNodo = f->passo;
              nodo = f->nodo;
            }
            const SOLLECITAZIONI_NODO* n = GetRecord(RisSollecitazioni, passoNodo, nodo);
            if (!n || !riempita) continue;
            atteso = Valore("M = ", n->M * (delMuro ? 1.0 : interasse), MOMENTO, 0);
          }
          ++casi;
          if (letto == atteso) continue;
          if (++sbagliati <= 8)
            ADD_FAILURE() << (muro ? "stem" : "wall") << " view, stored " << confine << ", step " << passo << ", y "
                          << y << ": \"" << letto << "\", expected \"" << atteso << "\"";
        }
      }
  std::cout << sbagliati << " of " << casi << " read-outs of the other part or scale\n";
  EXPECT_EQ(sbagliati, 0);
}

// The stem's shear resistance is the one its factor came from (VRdMuro), as
// the tables print it; a stored value that is no resistance (negative) is
// not shown.
TEST(LetturaVerifiche, StemLines) {
  struct Caso {
    const char* nome;
    void (*tipoVerifica)(int);
    int normativa;
    double VRd;
    const char* etichette[8];  // tags 4 to 11
    const char* taglio;        // tag 9 whole, when a resistance
  };
  const Caso casi[] = {
      {"ultimate, NTC", Ultima, NORMATIVA_NTC2018, 0, {"afi =", "afs =", "Nu =", "Mu =", "Cs =", "VRcd =", "VRsd=", "CsT ="},
       "VRcd = 3000.00"},
      {"ultimate, NTC, one shear resistance", Ultima, NORMATIVA_NTC2018, 500,
       {"afi =", "afs =", "Nu =", "Mu =", "Cs =", "VRd =", "", "CsT ="}, "VRd = 500.00"},
      {"ultimate, NTC, a negative stored resistance", Ultima, NORMATIVA_NTC2018, -500,
       {"afi =", "afs =", "Nu =", "Mu =", "Cs =", "VRcd =", "VRsd=", "CsT ="}, "VRcd = 3000.00"},
      {"ultimate, old rules", Ultima, NORMATIVA_DM88_SL, 0, {"afi =", "afs =", "Nu =", "Mu =", "Cs =", "Vcd =", "Vwd=", "CsT ="},
       "Vcd = 700.00"},
      {"stresses", Tensioni, NORMATIVA_DM88_TA, 0, {"afi =", "afs =", "sc =", "sfi =", "sfs =", "tc =", "-", "-"}, nullptr},
  };
  for (const Caso& c : casi) {
    ParatiaProva progetto(TipoProva::PaliConMuro);
    c.tipoVerifica(c.normativa);
    Records();
    for (auto& riga : RisVerifiche)
      for (VERIFICA_SEZIONE& v : riga) v.riservato15 = c.VRd;
    DisegnaArmature d(1);
    Lettura l;
    d.ShowVerificheMuro(l, -100);
    for (int tag = 4; tag <= 11; ++tag) EXPECT_EQ(l.Etichetta(tag), c.etichette[tag - 4]) << c.nome << " tag " << tag;
    EXPECT_EQ(l.righe[4].first, "afi = 45.20 cmq") << c.nome;
    if (c.taglio) {
      EXPECT_EQ(l.righe[9].first, c.taglio + (" " + UnitSymbol(FORZA1))) << c.nome;
    }
  }
}

// The stem's shear factor fails below the required factor, as its ratio,
// its window and the report's table judge it; equal passes.
TEST(LetturaVerifiche, StemShearFactorAgainstTheRequiredFactor) {
  ParatiaProva progetto(TipoProva::PaliConMuro);
  Ultima(NORMATIVA_NTC2018);
  Records();
  MetodoVerifica.coeffSezione = 1.5;
  DisegnaArmature d(1);
  for (const auto& [fs, stato] : {std::pair{1.2, 1}, {0.8, 1}, {1.5, 0}, {1.6, 0}}) {
    for (auto& riga : RisVerifiche)
      for (VERIFICA_SEZIONE& v : riga) v.FsTaglio = fs;
    Lettura l;
    d.ShowVerificheMuro(l, -100);
    EXPECT_EQ(l.righe[11].second, stato) << fs;
    EXPECT_EQ(l.righe[8].second, 1) << "0.9 below the required 1.5";
  }
}

// A diaphragm whose cover fills it, checked by allowable stresses: the
// read-out's stresses are not computable, "--" in red, never "INF".
TEST(LetturaVerifiche, StressesOfASectionWithoutDepthReadDashesInRed) {
  ParatiaProva progetto(TipoProva::Setto);
  Tensioni(NORMATIVA_DM88_TA);
  OpzioniArmature.copriferro = 80;
  RunVerifiche();
  DisegnaArmature d(0);
  Lettura l;
  d.ShowVerifiche(l, -600);
  const std::string unita = " " + UnitSymbol(PRESS1);
  const std::pair<std::string, int> attese[] = {
      {"sc = --" + unita, 1}, {"sfs = --" + unita, 1}, {"sfi = --" + unita, 1},
      {"tc = --" + unita, 1}, {"sst = --" + unita, 1}};
  for (int tag = 4; tag <= 8; ++tag) EXPECT_EQ(l.righe[tag], attese[tag - 4]) << "tag " << tag;
}

// What no check computed: an envelope that no checked step fills (the
// service one by combinations without service steps, the ultimate one under
// allowable stresses) and a step the checks skip (HYD). The read-out keeps
// its lines, each value "---" in black; an empty envelope has no stress
// resultants either, a skipped step has its own.
TEST(LetturaVerifiche, NothingCheckedReadsDashes) {
  for (const armature_prova::CasoVerifiche& c : armature_prova::kNienteVerificato) {
    armature_prova::SuParatiaEMuro(c, [] { Tensioni(NORMATIVA_DM88_TA); }, [&c](int muro) {
      DisegnaArmature d(muro);
      d.passo = c.passo;
      d.inviluppo = c.inviluppo;
      Lettura l;
      if (muro)
        d.ShowVerificheMuro(l, -100);
      else
        d.ShowVerifiche(l, -600);
      ASSERT_TRUE(l.righe.count(0));
      EXPECT_EQ(l.righe[0].first.find("---"), std::string::npos) << "the level is the node's";
      int trattini = 0;
      for (const auto& [tag, riga] : l.righe) {
        if (tag == 0 || riga.first.empty()) continue;
        const bool risultante = tag <= 3;
        const bool nulla = riga.first.size() >= 3 && riga.first.compare(riga.first.size() - 3, 3, "---") == 0;
        if (risultante && c.passo >= 0) {
          EXPECT_FALSE(nulla) << "tag " << tag << ": " << riga.first;
        } else {
          EXPECT_TRUE(nulla) << "tag " << tag << ": " << riga.first;
          trattini += !risultante;
        }
        EXPECT_EQ(riga.second, 0) << "tag " << tag << ": " << riga.first;
      }
      EXPECT_GE(trattini, 2) << "the check lines are there, with nothing in them";
    });
  }
}

}  // namespace test_lettura_verifiche
