// The results summary tells the state of the whole analysis: whatever steps
// the report's selection ticks, it names the check that governs over every
// step the checks took, as the errors list does, weighing every check
// computed (ultimate factors, stresses, crack widths) against its own
// requirement. Swept over every selection
// of the stored steps (phases and combinations) x limit states and
// allowable stresses x a stem whose checks are computed, a stem whose
// checks no longer hold (a bar deleted) and no stem (piles, a diaphragm).
// The oracle reads the stored records with the test's own rules: the
// smallest ultimate factor of the sections the checks judge, the stress
// whose stored ratio to its limit is the largest, named by the row that
// shows it, and the widest crack against its limit; the governing row names
// the one furthest past, or nearest to, its own requirement.

#include <gtest/gtest.h>

#include <QLabel>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Zu_formato.h"
#include "foundation/Zu_unita.h"
#include "model/Dati.h"
#include "model/Combinazione.h"
#include "model/Dati2.h"
#include "model/Materiali.h"
#include "model/OpzioniSLE.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "model/Verificasezione.h"
#include "model/VerificheMuro.h"
#include "results/RisultatiComuni.h"
#include "results/U_frmsintesirisultati.h"
#include "section/Qor_verifica_armature.h"
#include "tests/common/TempoCpu.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/results/ProvaRisultati.h"

namespace test_sintesi_verifiche {

using namespace prova_risultati;

enum class Muro { Calcolato, Sospeso, AssentePali, AssenteSetto };

struct Metodo {
  const char* nome;
  std::int32_t normativa;
  std::int32_t metodo;
};
constexpr Metodo kMetodi[] = {{"limit states", NORMATIVA_NTC2018, 2}, {"allowable stresses", NORMATIVA_DM88_TA, 1}};
constexpr Muro kMuri[] = {Muro::Calcolato, Muro::Sospeso, Muro::AssentePali, Muro::AssenteSetto};

const char* NomeMuro(Muro m) {
  switch (m) {
    case Muro::Calcolato: return "stem computed";
    case Muro::Sospeso: return "stem not computed";
    case Muro::AssentePali: return "piles, no stem";
    case Muro::AssenteSetto: return "diaphragm, no stem";
  }
  return "";
}

bool ConMuro(Muro m) { return m == Muro::Calcolato || m == Muro::Sospeso; }

// ---- the oracle

// Whether section i of step k is one the checks judge: the stem's top, where
// nothing acts, is not; a stem section whose checks no longer hold is none.
bool Giudicata(int k, int i, bool muro) {
  if (muro && i == 0) return false;
  return !SezioneMuroSospesa(k, i);
}

int Sezioni(int k) {
  return std::min(PassiAnalisi[std::size_t(k)].NumeroNodi, int(RisVerifiche[std::size_t(k)].size()));
}

struct Ultimo {
  double fs = 0;
  bool taglio = false;
  std::vector<double> quote;  // the levels of every section with that factor
};

// The smallest bending or shear factor over the ultimate steps (bending
// first at a tie), from the stored records.
std::optional<Ultimo> UltimoAtteso(bool muro) {
  std::optional<Ultimo> u;
  for (int k = 0; k < int(PassiAnalisi.size()); ++k) {
    if (PassiAnalisi[std::size_t(k)].IsEsercizio() || MetodoVerifica.metodo != 2) continue;
    for (int i = 0; i < Sezioni(k); ++i) {
      if (!Giudicata(k, i, muro)) continue;
      const VERIFICA_SEZIONE& v = RisVerifiche[std::size_t(k)][std::size_t(i)];
      const double y = RisSollecitazioni[std::size_t(k)][std::size_t(i)].Y;
      for (const auto& [fs, taglio] : {std::pair{v.FsFlessione, false}, std::pair{v.FsTaglio, true}}) {
        if (!u || fs < u->fs - 1e-12 || (!taglio && u->taglio && std::fabs(fs - u->fs) <= 1e-12)) {
          u = Ultimo{fs, taglio, {y}};
        } else if (std::fabs(fs - u->fs) <= 1e-12 && taglio == u->taglio) {
          u->quote.push_back(y);
        }
      }
    }
  }
  return u;
}

// The stored ratio of each stress a wall type's checks judge, with the
// window's label that captions its row: a pile's σf on its bars, a strip's
// σfi (SigmaF, measured by RapportoF2) on the lower bars and σfs (SigmaF2,
// by RapportoF) on the upper; τc and the stirrups' under the older codes.
struct Rapporto {
  double VERIFICA_SEZIONE::*campo;
  int didascalia;
};
std::vector<Rapporto> RapportiParete(std::int32_t tipo) {
  using V = VERIFICA_SEZIONE;
  if (tipo == PARATIA_SETTO)
    return {{&V::RapportoC, 45}, {&V::RapportoF2, 46}, {&V::RapportoF, 47}, {&V::RapportoTau, 48},
            {&V::RapportoStaffe, 66}};
  return {{&V::RapportoC, 45}, {&V::RapportoF, 46}, {&V::RapportoTau, 47}, {&V::RapportoStaffe, 66}};
}

struct Tensione {
  double rapporto = 0;
  int didascalia = 0;  // 0 for one of the stem's
};

// The largest stored stress ratio over the steps checked by stresses.
std::optional<Tensione> TensioneAttesa(bool muro) {
  std::optional<Tensione> t;
  const std::vector<Rapporto> parete = RapportiParete(Tipologia.tipo);
  using V = VERIFICA_SEZIONE;
  const std::vector<Rapporto> delMuro = {
      {&V::RapportoC, 0}, {&V::RapportoF, 0}, {&V::RapportoF2, 0}, {&V::RapportoTau, 0}, {&V::RapportoStaffe, 0}};
  for (int k = 0; k < int(PassiAnalisi.size()); ++k) {
    const PASSO_ANALISI& p = PassiAnalisi[std::size_t(k)];
    if (p.IsSLU()) continue;
    const int primo = muro ? PrimoNodoSottoMuro(k) : 0;
    for (int i = 0; i < Sezioni(k); ++i) {
      if (!Giudicata(k, i, muro)) continue;
      const VERIFICA_SEZIONE& v = RisVerifiche[std::size_t(k)][std::size_t(i)];
      for (const Rapporto& r : i < primo ? delMuro : parete) {
        const double x = std::fabs(v.*r.campo);
        if (x > 1e-9 && (!t || x > t->rapporto)) t = Tensione{x, r.didascalia};
      }
    }
  }
  return t;
}

// The widest crack against its step's limit (limit over wk, the smaller
// the more critical), from the records a check wrote on the service steps
// with a limit: the wall's (micropiles have no crack check) by the wall's
// options, the stem's by the stem's.
std::optional<double> FessuraAttesa(bool muro) {
  std::optional<double> fs;
  if (MetodoVerifica.metodo != 2) return fs;
  for (int k = 0; k < int(PassiAnalisi.size()) && k < int(RisFessurazione.size()); ++k) {
    const PASSO_ANALISI& p = PassiAnalisi[std::size_t(k)];
    if (p.IsSLU()) continue;
    const int primo = muro ? PrimoNodoSottoMuro(k) : 0;
    for (int i = 0; i < Sezioni(k) && i < int(RisFessurazione[std::size_t(k)].size()); ++i) {
      const bool delMuro = i < primo;
      if ((!delMuro && Tipologia.tipo == PARATIA_MICROPALI) || !Giudicata(k, i, delMuro)) continue;
      const RISULTATO_FESSURE& f = RisFessurazione[std::size_t(k)][std::size_t(i)];
      const double limite = OpzioniSLE[delMuro ? 1 : 0].GetLimiteApertura(p);
      if (!f.Verificata() || f.wk <= 0 || limite >= APERTURA_ILLIMITATA) continue;
      if (!fs || limite / f.wk < *fs) fs = limite / f.wk;
    }
  }
  return fs;
}

// ---- the window

class SintesiVerifiche : public RisultatiTest {
 protected:
  void Prepara(bool combinazioni, const Metodo& metodo, Muro muro) {
    const TipoProva tipo = muro == Muro::AssenteSetto ? TipoProva::Setto
                           : ConMuro(muro)            ? TipoProva::PaliConMuro
                                                      : TipoProva::Pali;
    Costruisci({.progetto = {.tipo = tipo, .combinazioni = combinazioni}, .normativa = metodo.normativa});
    MetodoVerifica.metodo = metodo.metodo;
    // The engine's steps of an allowable-stress analysis.
    if (metodo.metodo == 1) {
      for (cCOMBINAZIONE& c : Combinazioni) c.tipo = COMBINAZIONE_TAMM;
      for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = COMBINAZIONE_TAMM;
    }
    if (ConMuro(muro)) {
      // The stem's base section of the second step fails: it governs while
      // it holds.
      const int k = 1, j = PrimoNodoSottoMuro(k) - 1;
      VERIFICA_SEZIONE& v = RisVerifiche[std::size_t(k)][std::size_t(j)];
      v.FsFlessione = 0.55;
      v.RapportoFlessione = 1 / 0.55;
      AggiungiFerriMuro();
    }
    // Under allowable stresses the wall's records are the checks' own.
    if (metodo.metodo == 1) RunVerifiche();
    // Deleting the uphill bar leaves the stem's stored checks without the
    // bars they were computed for.
    if (muro == Muro::Sospeso) RimuoviFerroMuro(0);
  }

  static std::string Testo(TfrmSintesiRisultati* f, int n) {
    const QLabel* l = f->Etichetta(n);
    return l ? l->text().toStdString() : std::string("<none>");
  }

  // A caption without its unit.
  static std::string SenzaUnita(std::string testo) {
    const std::size_t u = testo.rfind(" [");
    return u == std::string::npos ? testo : testo.substr(0, u);
  }
};

// The factor shown is the factor to its decimals, and fails exactly when
// the factor fails.
::testing::AssertionResult FattoreMostrato(const std::string& testo, double fs, double richiesto) {
  const std::size_t fine = testo.find(' ');
  const std::string numero = testo.substr(0, fine);
  const std::optional<double> x = ParseNumber(numero);
  if (!x) return ::testing::AssertionFailure() << "no factor in '" << testo << "'";
  const std::size_t punto = numero.find_first_of(".,");
  const int decimali = punto == std::string::npos ? 0 : int(numero.size() - punto - 1);
  if (std::fabs(*x - fs) > 0.5 * std::pow(10.0, -decimali) + 1e-9)
    return ::testing::AssertionFailure() << "'" << testo << "' for " << fs;
  if ((*x < richiesto) != (fs < richiesto))
    return ::testing::AssertionFailure() << "'" << testo << "' reads against its verdict for " << fs;
  return ::testing::AssertionSuccess();
}

TEST_F(SintesiVerifiche, EveryStepSelectionNamesTheGoverningCheckOfTheWholeAnalysis) {
  int casi = 0;
  const double cpu = SecondiCpu([&] {
    for (bool combinazioni : {false, true})
      for (const Metodo& metodo : kMetodi)
        for (Muro muro : kMuri) {
          Prepara(combinazioni, metodo, muro);
          const int passi = int(PassiAnalisi.size());
          const std::optional<Ultimo> ultimo = UltimoAtteso(ConMuro(muro));
          const std::optional<Tensione> tensione = TensioneAttesa(ConMuro(muro));
          const std::optional<double> fessura = FessuraAttesa(ConMuro(muro));
          const bool sospeso = muro == Muro::Sospeso;
          ASSERT_EQ(VerificheMuroSospese(), sospeso) << NomeMuro(muro);
          // Every subset of the steps, and the empty list.
          for (int maschera = -1; maschera < (1 << passi); ++maschera) {
            SCOPED_TRACE(std::string(combinazioni ? "combinations" : "phases") + ", " + metodo.nome + ", " +
                         NomeMuro(muro) + ", selection " + std::to_string(maschera));
            Relazione.Combinazioni.Clear();
            for (int k = 0; maschera >= 0 && k < passi; ++k) Relazione.Combinazioni.Add((maschera >> k) & 1);
            auto* f = new TfrmSintesiRisultati(&main);
            frmSintesiRisultati.Set(f);
            ++casi;
            if (ultimo) {
              const std::string fs = Testo(f, 44);
              EXPECT_TRUE(FattoreMostrato(fs, ultimo->fs, MetodoVerifica.coeffSezione));
              EXPECT_EQ(fs.find("(taglio)") != std::string::npos, ultimo->taglio) << fs;
              bool quota = false;
              for (double y : ultimo->quote) quota = quota || Testo(f, 38) == Numero(y, LUNG1, 2) + " " + UnitLabel(LUNG1);
              EXPECT_TRUE(quota) << Testo(f, 38);
              EXPECT_EQ(Testo(f, 65).empty(), !sospeso) << "the stem's note beside the factor: " << Testo(f, 65);
            } else {
              EXPECT_EQ(Testo(f, 44), kNonApplicabile);
            }
            // The governing row: the smallest factor of every check against
            // its own requirement (the section factor, 1 for a stress or a
            // crack width).
            const double richiesto = MetodoVerifica.coeffSezione;
            const double mUltimo = ultimo ? ultimo->fs / richiesto : HUGE_VAL;
            const double mTensione = tensione ? 1 / tensione->rapporto : HUGE_VAL;
            const double mFessura = fessura ? *fessura : HUGE_VAL;
            const std::string nome = Testo(f, 71);
            const std::string fs = Testo(f, 72);
            const std::string numero = fs.substr(std::min<std::size_t>(5, fs.size()));
            if (ultimo || tensione || fessura) {
              EXPECT_EQ(fs.rfind("FS = ", 0), 0u) << fs;
              EXPECT_EQ(Testo(f, 73).empty(), !sospeso) << "the stem's note beside the row: " << Testo(f, 73);
            }
            if (ultimo && mUltimo <= std::min(mTensione, mFessura)) {
              const std::string atteso = ultimo->taglio ? "Taglio (SLU)" : "Flessione (SLU)";
              EXPECT_NE(nome.find(atteso), std::string::npos) << nome;
              EXPECT_TRUE(FattoreMostrato(numero, ultimo->fs, richiesto));
            } else if (tensione && mTensione <= mFessura) {
              if (tensione->didascalia)
                EXPECT_EQ(nome, SenzaUnita(Testo(f, tensione->didascalia)));
              else
                EXPECT_EQ(nome.rfind("Muro: ", 0), 0u) << nome;
              EXPECT_TRUE(FattoreMostrato(numero, 1 / tensione->rapporto, 1.0));
            } else if (fessura) {
              EXPECT_NE(nome.find("Apertura fessure"), std::string::npos) << nome;
              EXPECT_TRUE(FattoreMostrato(numero, *fessura, 1.0));
            } else {
              EXPECT_EQ(nome, kNonApplicabile);
            }
            f->close();
            DeliverDeletes();
          }
        }
  });
  EXPECT_GT(casi, 150);
  RecordProperty("cpu_s", std::to_string(cpu));
}

}  // namespace test_sintesi_verifiche
