// Every section the wall's checks judge, its toe included, can be the one
// with the smallest factor, by bending or by shear: every table, window and
// filing line that names a critical or smallest factor names it. On every
// wall type of the tests, each judged section of one design step in turn
// takes a factor below every other stored factor; the oracle is that
// section, its level and its factor, found from the stored records with
// the test's own rule for which sections the checks judge (from below the
// stem's base, in whole millimetres, to the last section of the step).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/Verificasezione.h"
#include "report/FormatoF.h"
#include "report/Qorrel2.h"
#include "results/U_frmsintesirisultati.h"
#include "section/Qor_verifica_armature.h"
#include "tests/common/Parti.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"
#include "tests/results/ProvaRisultati.h"

namespace test_fattore_minimo {

using namespace prova_risultati;
using capitoli_prova::Piano;
using risultati_prova::Corpo;
using risultati_prova::Scritto;

enum class Controllo { Flessione, Taglio };

// The test's own rule: the wall's sections lie below the stem's base (to
// the millimetre) and run to the step's last section, the toe.
bool DellaParete(double y) {
  return !Tipologia.muro || RoundToInt(y, 1000) > RoundToInt(Muro.altezza, 1000);
}

std::vector<int> SezioniGiudicate(int passo) {
  std::vector<int> s;
  const std::vector<SOLLECITAZIONI_NODO>& nodi = RisSollecitazioni[std::size_t(passo)];
  for (std::size_t j = 0; j < nodi.size(); ++j)
    if (DellaParete(nodi[j].Y)) s.push_back(int(j));
  return s;
}

bool PassoDiProgetto(int k) {
  const PASSO_ANALISI& p = PassiAnalisi[std::size_t(k)];
  return !p.IsEsercizio() && IsCombinazioneDaVerificare(k);
}

// The smallest factor stored for any section over the design steps, the
// stem's included (its top, where nothing acts, left out): the summary
// names the smallest of the stem's and the wall's.
double FattoreMinimoMemorizzato(bool taglio) {
  double minimo = std::numeric_limits<double>::infinity();
  for (int k = 0; k < int(PassiAnalisi.size()); ++k) {
    if (!PassoDiProgetto(k)) continue;
    for (std::size_t j = Tipologia.muro ? 1 : 0; j < RisVerifiche[std::size_t(k)].size(); ++j) {
      const VERIFICA_SEZIONE& v = RisVerifiche[std::size_t(k)][j];
      minimo = std::min({minimo, v.FsFlessione, taglio ? v.FsTaglio : minimo});
    }
  }
  return minimo;
}

// Whether some body row of `rtf` holds both texts as cells.
bool RigaCon(const std::string& rtf, const std::string& a, const std::string& b) {
  for (const std::vector<std::string>& riga : Corpo(rtf))
    if (std::find(riga.begin(), riga.end(), a) != riga.end() && std::find(riga.begin(), riga.end(), b) != riga.end())
      return true;
  return false;
}

// The outputs each case is read from, in the order they are written.
enum Uscita { kCritichePerPasso, kInviluppo, kCriticheInviluppo, kSicurezza, kUscite };
constexpr const char* kNomiUscite[kUscite] = {"per-step critical tables", "envelope tables",
                                              "envelope critical tables", "filing"};

// What one case expects of the outputs: the section's level and factor.
struct Atteso {
  int tipo, nodo;
  bool piede, taglio;
  double y, fs;
};

class FattoreMinimo : public RisultatiTest, public ::testing::WithParamInterface<int> {
 protected:
  // The project of `tipo` checked the program's way, every step selected,
  // the critical and envelope views of bending and shear, every level.
  void Prepara(TipoProva tipo) {
    Costruisci({.progetto = {.tipo = tipo}});
    ASSERT_EQ(MetodoVerifica.metodo, 2);
    RunVerifiche();
    Relazione.Combinazioni.Clear();
    for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
    Relazione.Flessione = Relazione.Taglio = 1;
    Relazione.Tensioni = Relazione.Fessurazione = 0;
    Relazione.SezioneOgni = 0;
    passo_ = -1;
    for (int k = int(PassiAnalisi.size()) - 1; k >= 0 && passo_ < 0; --k)
      if (PassoDiProgetto(k)) passo_ = k;
    ASSERT_GE(passo_, 0);
    sezioni_ = SezioniGiudicate(passo_);
    ASSERT_GE(sezioni_.size(), 2u);
  }

  // The judged section `sezione` takes a factor below every other by
  // `taglio`'s check; the report's outputs go to `r`, each after its
  // marker; the summary window is read at once. What the window shows is
  // returned, "" where it names the section.
  std::string Scrivi(RelazioneQOR& r, TfrmSintesiRisultati& finestra, std::size_t caso, std::size_t sezione,
                     bool taglio, Atteso& a) {
    const double minimo = FattoreMinimoMemorizzato(taglio);
    EXPECT_GT(minimo, 0.02);
    // Three decimals, so that every table prints it exactly, and below half
    // the smallest stored.
    const double fs = std::floor(minimo * 500) / 1000;
    const int nodo = sezioni_[sezione];
    VERIFICA_SEZIONE& v = RisVerifiche[std::size_t(passo_)][std::size_t(nodo)];
    const VERIFICA_SEZIONE prima = v;
    (taglio ? v.FsTaglio : v.FsFlessione) = fs;
    a = {int(Tipologia.tipo), nodo, sezione + 1 == sezioni_.size(), taglio,
         RisSollecitazioni[std::size_t(passo_)][std::size_t(nodo)].Y, fs};
    void (RelazioneQOR::*viste[])() = {&RelazioneQOR::StampaVerificheCombinazioniCritiche,
                                       &RelazioneQOR::StampaVerificheInviluppo,
                                       &RelazioneQOR::StampaVerificheInviluppoCritiche,
                                       &RelazioneQOR::StampaLivelliSicurezza};
    for (int u = 0; u < kUscite; ++u) {
      r.Scrivi(Segno(caso, u));
      (r.*viste[u])();
    }
    finestra.Aggiorna();
    const std::string fsFinestra = finestra.Etichetta(44)->text().toStdString();
    const std::string yFinestra = finestra.Etichetta(38)->text().toStdString();
    v = prima;
    if (fsFinestra.rfind(Numero(fs, UDIM, 2), 0) == 0 && yFinestra.rfind(Numero(a.y, LUNG1, 2), 0) == 0) return "";
    return yFinestra + " " + fsFinestra;
  }

  static std::string Segno(std::size_t caso, int uscita) {
    return "\\par QORCASO " + std::to_string(caso) + " " + std::to_string(uscita) + "\\par ";
  }

  // Whether output `u` of a case, its RTF, names the section.
  static bool Nomina(int u, const std::string& rtf, const Atteso& a) {
    if (u == kSicurezza)
      return Piano(rtf).find("collasso del sistema di pali o diaframmi\t" + FormatF("%.2f", a.fs)) !=
             std::string::npos;
    return RigaCon(rtf, FormatInUnit(a.y, LUNG1, 2), FormatF("%.3f", a.fs));
  }

  int passo_ = -1;
  std::vector<int> sezioni_;
};

TEST_P(FattoreMinimo, EveryJudgedSectionIsNamedWhereverTheSmallestFactorIs) {
  // Every type has the test project's count of nodes: the enumeration is
  // the same in every part, and a section past a type's own count is no case.
  const std::size_t nodi = std::size_t(OpzioniProva{}.nodi);
  std::size_t indice = 0;
  int falliti = 0;
  for (TipoProva tipo : kTipiProva) {
    std::vector<std::pair<std::size_t, Atteso>> casi;
    std::optional<TempFolder> cartella;
    std::optional<RelazioneQOR> r;
    TfrmSintesiRisultati* finestra = nullptr;
    bool ok = false;
    for (std::size_t s = 0; s < nodi; ++s)
      for (bool taglio : {false, true}) {
        const std::size_t i = indice++;
        if (!NellaParte(i, GetParam())) continue;
        if (!r) {
          Prepara(tipo);
          if (HasFatalFailure()) return;
          cartella.emplace();
          r.emplace(ok, *cartella / "relazione.rtf", "QOR", false, false);
          ASSERT_TRUE(ok);
          finestra = new TfrmSintesiRisultati(&main);
          frmSintesiRisultati.Set(finestra);
        }
        // A generic section has no shear check.
        if (s >= sezioni_.size() || (taglio && Tipologia.tipo == PARATIA_GENERICA)) continue;
        Atteso a{};
        const std::string finestraDice = Scrivi(*r, *finestra, i, s, taglio, a);
        casi.push_back({i, a});
        if (!finestraDice.empty()) {
          ++falliti;
          ADD_FAILURE() << "type " << a.tipo << " section " << a.nodo << (a.piede ? " (toe)" : "")
                        << (taglio ? " shear" : " bending") << ": summary window " << finestraDice;
        }
      }
    if (!r) continue;
    r->Scrivi("\\par}");
    ASSERT_TRUE(r->Chiudi());
    const std::string rtf = ReadText(*cartella / "relazione.rtf");
    for (const auto& [i, a] : casi)
      for (int u = 0; u < kUscite; ++u) {
        const std::string segno = Segno(i, u);
        const std::size_t da = rtf.find(segno);
        ASSERT_NE(da, std::string::npos);
        const std::size_t fine = rtf.find("QORCASO", da + segno.size());
        if (Nomina(u, rtf.substr(da, fine == std::string::npos ? std::string::npos : fine - da), a)) continue;
        ++falliti;
        ADD_FAILURE() << "type " << a.tipo << " section " << a.nodo << (a.piede ? " (toe)" : "")
                      << (a.taglio ? " shear" : " bending") << ": " << kNomiUscite[u];
      }
    r.reset();
    ChiudiTutteRisultati();
    DeliverDeletes();
    RipristinaParatiaProva();
  }
  RecordProperty("falliti", falliti);
}

INSTANTIATE_TEST_SUITE_P(Parti, FattoreMinimo, ::testing::Range(0, kParti));

}  // namespace test_fattore_minimo
