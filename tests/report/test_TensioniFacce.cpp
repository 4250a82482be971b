// The critical service-stress tables print each steel stress beside the
// bars it acts on: the same face, at the same section. Swept over every
// wall type of the tests (two stretches of different bars on each face,
// synthetic stem stresses whose faces peak at different sections), phases
// and combinations, both languages, every critical table the report writes
// under allowable stresses. The oracle finds each stress's section in the
// stored records itself and takes the bars there from the stretches the
// test laid (the stem's from its section's record): a pile's σf on its
// bars, a strip's σfi on the lower, σfs on the upper.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Zu_unita.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Materiali.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/Verificasezione.h"
#include "report/Qorrel2.h"
#include "section/Qor_verifica_armature.h"
#include "tests/common/TempoCpu.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_tensioni_facce {

using Celle = std::vector<std::string>;

// ---- the project

// Two stretches, cut at 6.10 m (no section lies there): each face has other
// bars in each.
struct Tratto {
  double fine;  // m, the lower end
  int nSup, dSup, nInf, dInf;
};
constexpr Tratto kTratti[2] = {{6.10, 10, 24, 5, 12}, {12.0, 4, 16, 12, 26}};

double Area(int n, int d) { return n * std::numbers::pi * (d / 10.0) * (d / 10.0) / 4; }

const Tratto& TrattoA(double y) { return RoundToInt(y, 1000) <= RoundToInt(kTratti[0].fine, 1000) ? kTratti[0] : kTratti[1]; }

void PosaTratti() {
  ARMATURA_PARATIA& a = ArmaturaParatia;
  a.nTratti = 2;
  double inizio = 0;
  for (int i = 0; i < 2; ++i) {
    const Tratto& t = kTratti[i];
    a.tratti[std::size_t(i)] = cPoint2D(100 * inizio, 100 * t.fine);
    a.nFerri[std::size_t(i)] = t.nSup;
    a.diametro[std::size_t(i)] = t.dSup;
    a.nFerriInf[std::size_t(i)] = t.nInf;
    a.diametroInf[std::size_t(i)] = t.dInf;
    a.bracci[std::size_t(i)] = 2;
    a.diametroStaffe[std::size_t(i)] = 10;
    a.passoStaffe[std::size_t(i)] = 20;
    inizio = t.fine;
  }
  a.quote[0] = 100 * kTratti[0].fine;
}

// The stem's stresses as the engine would store them: σfi peaks two
// sections above the base, σfs at the second section, more at each step;
// each face's bars differ from section to section.
void TensioniMuro() {
  for (int k = 0; k < int(PassiAnalisi.size()); ++k) {
    const int base = PrimoNodoSottoMuro(k);
    for (int j = 1; j < base; ++j) {
      VERIFICA_SEZIONE& v = RisVerifiche[std::size_t(k)][std::size_t(j)];
      const double f = 1 + 0.1 * k;
      v.SigmaC = f * (20 + j);
      v.SigmaF = f * (j == base - 2 ? 1500 : 300 + 10 * j);
      v.SigmaF2 = f * (j == 2 ? 1400 : 200 + 5 * j);
      v.AreaFaccia1 = 10 + j + k;
      v.AreaFaccia2 = 60 + 2 * j + k;
    }
  }
}

void Prepara(TipoProva tipo, bool combinazioni) {
  CostruisciParatiaProva({.tipo = tipo, .combinazioni = combinazioni});
  Lavoro.normativa = NORMATIVA_DM88_TA;
  MetodoVerifica.metodo = 1;
  for (cCOMBINAZIONE& c : Combinazioni) c.tipo = COMBINAZIONE_TAMM;
  for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = COMBINAZIONE_TAMM;
  PosaTratti();
  if (tipo == TipoProva::PaliConMuro) AggiungiFerriMuro();
  RunVerifiche();
  if (Tipologia.muro) TensioniMuro();
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
  Relazione.VerificheCombinazioni = Relazione.VerificheInviluppo = 1;
  Relazione.ValoriNodali = 0;
  Relazione.ValoriMaxMin = 1;
  Relazione.Flessione = Relazione.Taglio = Relazione.Fessurazione = 0;
  Relazione.Tensioni = 1;
  Relazione.DisVerifiche = Relazione.RisultatiCordoli = 0;
}

// ---- the oracle

struct Sezione {
  int passo = 0;
  int nodo = 0;
  double valore = 0;
};

// The first section of the largest |stress| (`campo`) over the steps
// `passi`, in the stem's sections or the wall's.
std::optional<Sezione> Massima(const std::vector<int>& passi, bool muro, double VERIFICA_SEZIONE::*campo) {
  std::optional<Sezione> m;
  for (int k : passi) {
    const int base = Tipologia.muro ? PrimoNodoSottoMuro(k) : 0;
    const int n = std::min(PassiAnalisi[std::size_t(k)].NumeroNodi, int(RisVerifiche[std::size_t(k)].size()));
    for (int i = muro ? 1 : base; i < (muro ? base : n); ++i) {
      const double x = RisVerifiche[std::size_t(k)][std::size_t(i)].*campo;
      if (RoundToInt(x, 100) != 0 && (!m || std::fabs(x) > std::fabs(m->valore))) m = Sezione{k, i, x};
    }
  }
  return m;
}

// The bars the stress acts on, at its section.
double BarreDi(const Sezione& s, bool muro, const std::string& area) {
  const VERIFICA_SEZIONE& v = RisVerifiche[std::size_t(s.passo)][std::size_t(s.nodo)];
  if (muro) return area == "Afi" ? v.AreaFaccia2 : v.AreaFaccia1;
  const Tratto& t = TrattoA(RisSollecitazioni[std::size_t(s.passo)][std::size_t(s.nodo)].Y);
  return area == "Afi" ? Area(t.nInf, t.dInf) : Area(t.nSup, t.dSup);
}

// ---- the tables

struct Tabella {
  Celle testata;
  std::vector<Celle> righe;
};

// The tables of `rtf`: a header row (repeated on each page) opens one, its
// units row follows, the body rows after.
std::vector<Tabella> Tabelle(std::string_view rtf) {
  std::vector<Tabella> t;
  bool corpo = true;
  for (std::size_t da = rtf.find("\\trowd"); da != std::string_view::npos;) {
    const std::size_t a = rtf.find("\\trowd", da + 1);
    const std::string_view riga = rtf.substr(da, a == std::string_view::npos ? rtf.size() - da : a - da);
    const std::vector<Celle> celle = capitoli_prova::Righe(riga);
    if (!celle.empty()) {
      if (riga.find("\\trhdr") != std::string_view::npos) {
        if (corpo) t.push_back({celle.front(), {}});
        corpo = false;
      } else if (!t.empty()) {
        t.back().righe.push_back(celle.front());
        corpo = true;
      }
    }
    da = a;
  }
  return t;
}

int Indice(const Celle& testata, const std::string& nome) {
  for (std::size_t i = 0; i < testata.size(); ++i)
    if (testata[i] == nome) return int(i);
  return -1;
}

// The printed step number of a cell ("3" or "3 - SLU"), as a stored step.
int PassoDi(const std::string& cella) { return std::stoi(cella) - 1; }

struct Esito {
  int confronti = 0;
  int sbagliati = 0;
};

void Controlla(const Tabella& t, const std::string& dove, Esito& e) {
  struct Coppia {
    const char* tensione;
    const char* area;
    double VERIFICA_SEZIONE::*campo;
  };
  const Coppia coppie[] = {{"σf", "Af", &VERIFICA_SEZIONE::SigmaF},
                           {"σfi", "Afi", &VERIFICA_SEZIONE::SigmaF},
                           {"σfs", "Afs", &VERIFICA_SEZIONE::SigmaF2}};
  const bool muro = Tipologia.muro && Indice(t.testata, "σfi") >= 0;
  std::vector<int> tutti;
  for (int k = 0; k < int(PassiAnalisi.size()); ++k) tutti.push_back(k);
  for (const Coppia& c : coppie) {
    const int s = Indice(t.testata, c.tensione), a = Indice(t.testata, c.area);
    if (s < 0 || a < 0) continue;
    const bool perPasso = t.testata[std::size_t(s) + 1] == "Y";
    for (const Celle& r : t.righe) {
      SCOPED_TRACE(dove + " " + c.tensione);
      const std::optional<Sezione> m =
          perPasso ? Massima({PassoDi(r[0])}, muro, c.campo) : Massima(tutti, muro, c.campo);
      ASSERT_TRUE(m);
      EXPECT_EQ(r[std::size_t(s)], FormatInUnit(m->valore, PRESS1, 2));
      if (perPasso)
        EXPECT_EQ(r[std::size_t(s) + 1], FormatInUnit(RisSollecitazioni[std::size_t(m->passo)][std::size_t(m->nodo)].Y, LUNG1, 2));
      else
        EXPECT_EQ(PassoDi(r[std::size_t(s) + 1]), m->passo);
      ++e.confronti;
      const std::string attesa = FormatInUnit(BarreDi(*m, muro, c.area), AREA, 2);
      EXPECT_EQ(r[std::size_t(a)], attesa) << c.area << " beside " << r[std::size_t(s)];
      if (r[std::size_t(a)] != attesa) ++e.sbagliati;
    }
  }
}

TEST(TensioniFacce, EachSteelStressStandsBesideItsOwnFacesBars) {
  Esito e;
  const double cpu = SecondiCpu([&] {
    for (TipoProva tipo : kTipiProva)
      for (bool combinazioni : {false, true}) {
        Prepara(tipo, combinazioni);
        for (bool inglese : {false, true}) {
          const std::string rtf =
              risultati_prova::Scritto([](RelazioneQOR& r) { r.ScriviVerificheStrutturali(); }, inglese);
          int tabella = 0;
          for (const Tabella& t : Tabelle(rtf))
            Controlla(t, "type " + std::to_string(int(tipo)) + (combinazioni ? " combinations" : " phases") +
                             (inglese ? " English" : " Italian") + " table " + std::to_string(++tabella),
                      e);
        }
      }
    RipristinaParatiaProva();
  });
  // Piles, staggered piles, diaphragm, T panels and the stem each print areas.
  EXPECT_GT(e.confronti, 100);
  RecordProperty("cpu_s", std::to_string(cpu));
  RecordProperty("areas_wrong", std::to_string(e.sbagliati));
  RecordProperty("compared", std::to_string(e.confronti));
}

}  // namespace test_tensioni_facce
