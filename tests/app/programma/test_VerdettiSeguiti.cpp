// The engine's verdicts in the errors list follow the results they judge:
// the bearing dropped takes its verdict along, a required factor changed
// judges the stored results again, and the windows of a kind dropped alone
// close as no fresh opening would show them.

#include <QApplication>
#include <QDialog>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/U_frmgrafica.h"
#include "controls/Zu_form.h"
#include "controls/Zuedit.h"
#include "foundation/U_errori.h"
#include "model/ArchivioRisultati.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "model/U_defcombinazioni.h"
#include "platform/ScriptedServices.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"

namespace test_VerdettiSeguiti {

using percorsi::Mostrato;

const percorsi::Voce kNormativa = {"&Dati", "Normativa", "&Data", "Rule"};
const percorsi::Voce kOpzStabilita = {"Analisi", "Opzioni stabilità globale", "", ""};
const percorsi::Voce kErrori = {"Risultati", "Visualizza errori", "", ""};

std::vector<REC_ERRORE> Entrate(std::int32_t codice) {
  std::vector<REC_ERRORE> v;
  for (const REC_ERRORE& e : ElencoErrori)
    if (e.codice == codice) v.push_back(e);
  return v;
}

// The entries only the engine writes, but those of `codice`: the program's
// own checks write theirs again whenever what they read changes.
std::vector<REC_ERRORE> Altre(std::int32_t codice) {
  std::vector<REC_ERRORE> v;
  for (const REC_ERRORE& e : ElencoErrori)
    if (e.codice != codice && (e.codice == 1102 || e.codice == 1106 || e.codice == 1136 || e.codice == 1156))
      v.push_back(e);
  return v;
}

// The steps an entry names, from 1.
std::set<std::int32_t> Passi(const std::vector<REC_ERRORE>& entrate) {
  std::set<std::int32_t> s;
  for (const REC_ERRORE& e : entrate) s.insert(e.argomenti[0]);
  return s;
}

class Verdetti : public percorsi::PercorsoRisultati {
 protected:
  // The dialog of `voce`, field `campo` given `valore`, Accetta with
  // `risposta` to any question; whether the dialog stayed open at the
  // Accetta.
  bool Dialogo(const percorsi::Voce& voce, const char* campo, const char* valore, int risposta) {
    ui.AnswerWhen("La modifica", risposta);
    bool aperto = false;
    ui.QueueDialog([&](QDialog& d) {
      kit::Show(d);
      auto& f = static_cast<TZUForm&>(d);
      TZUEdit* e = f.Edit(campo);
      EXPECT_NE(e, nullptr) << campo;
      if (!e) return kit::PressCancel(d);
      if (auto* p = f.Pages())
        for (int i = 0; i < p->count(); ++i)
          if (p->widget(i)->isAncestorOf(e)) p->setCurrentIndex(i);
      kit::Type(e, valore);
      kit::Leave(e);
      kit::PressAccept(d);
      aperto = d.isVisible();
      return aperto ? kit::PressCancel(d) : d.result();
    });
    Clic(voce);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return aperto;
  }
  void SalvaERiapri() {
    Clic({"&File", "Salva", "&File", "Save "});
    Nuovo();
    Apri(zuq);
  }
};

// ---- the bearing's verdict --------------------------------------------------------------------------

// A base factor of the piles changed with the bearing and its failing
// verdict stored: No keeps both; Yes drops the bearing and its verdict,
// and the file keeps neither; the engine's other verdicts stay.
TEST_F(Verdetti, TheBearingDroppedTakesItsVerdictAlong) {
  ApriParatia({}, [] {
    AddError(1156, 2, 0, 2, -1, -1, -1);
    AddError(1102, 2, 0, 1, -1, -1, -1);
  });
  ASSERT_GT(RisultatiPortanza.Count(), 0);
  ASSERT_EQ(Entrate(1156).size(), 1u);
  const std::vector<REC_ERRORE> altre = Altre(1156);
  EXPECT_TRUE(Dialogo(kNormativa, "EdPuntaTrivellatiR3", "1.70", IDNO)) << "No closed the dialog";
  EXPECT_GT(RisultatiPortanza.Count(), 0);
  EXPECT_EQ(Entrate(1156).size(), 1u) << "No took the verdict";
  EXPECT_FALSE(Dialogo(kNormativa, "EdPuntaTrivellatiR3", "1.70", IDYES));
  ASSERT_EQ(RisultatiPortanza.Count(), 0);
  EXPECT_EQ(Entrate(1156).size(), 0u) << "the verdict of a bearing no longer stored is listed";
  EXPECT_EQ(Altre(1156), altre);
  SalvaERiapri();
  EXPECT_EQ(RisultatiPortanza.Count(), 0);
  EXPECT_EQ(Entrate(1156).size(), 0u) << "in the file";
  EXPECT_EQ(Altre(1156), altre);
}

// ---- verdicts judged again by a new required factor -------------------------------------------------

struct Fattore {
  const char* nome;
  const char* campo;
  std::int32_t codice;
  // The steps (from 1) whose stored factor falls short of `richiesto`,
  // computed from the stored records; empty where the step has none.
  std::set<std::int32_t> (*falliti)(double richiesto);
};

// The steps judged by the stability, by the stored critical circles: the
// static ones against `richiesto`, the seismic ones against their own
// factor, which stays.
std::set<std::int32_t> CerchiFalliti(double richiesto) {
  std::set<std::int32_t> s;
  for (std::size_t k = 0; k < PassiAnalisi.size() && k < CerchiCritici[0].size(); ++k) {
    const double soglia = PassiAnalisi[k].Sismico ? CoeffParziali[1].GammaR() : richiesto;
    if (IsCombinazioneVerifica(std::int32_t(k)) != 0 && CerchiCritici[0][k].FS < soglia)
      s.insert(std::int32_t(k) + 1);
  }
  return s;
}

// The steps whose downhill water reaches the excavation, by their stored
// piping factor.
std::set<std::int32_t> SifonamentiFalliti(double richiesto) {
  std::set<std::int32_t> s;
  for (std::size_t k = 0; k < RisIdraulica.size(); ++k)
    if (FaldaAffiora(std::int32_t(k)) && RisIdraulica[k].FSSifonamento < richiesto) s.insert(std::int32_t(k) + 1);
  return s;
}

class Richiesti : public Verdetti, public ::testing::WithParamInterface<Fattore> {};

// The engine wrote one verdict (in red, a context of its own) for a step
// that held; the factor raised past every stored one lists every step
// judged, once; lowered below them, none; the other verdicts stay byte for
// byte, and the file keeps what the list shows.
TEST_P(Richiesti, ARequiredFactorJudgesTheStoredResultsAgain) {
  const Fattore& f = GetParam();
  ApriParatia({}, [&f] {
    for (std::size_t k = 0; k < RisIdraulica.size(); ++k) RisIdraulica[k].FSSifonamento = 2.0 + 0.5 * double(k);
    AddError(f.codice, 2, 7, 1, -1, -1, -1);
    AddError(1102, 2, 0, 1, -1, -1, -1);
    AddError(f.codice == 1106 ? 1136 : 1106, 2, 7, 2, -1, -1, -1);
  });
  ASSERT_TRUE(Lavoro.risultati && Lavoro.risultatiStabilita);
  const std::vector<REC_ERRORE> altre = Altre(f.codice);
  ASSERT_NE(f.falliti(9.0), f.falliti(1.0)) << "the fixture has no step the factor decides";
  for (const char* valore : {"9.0", "1.0", "9.0"}) {
    SCOPED_TRACE(valore);
    Dialogo(kNormativa, f.campo, valore, IDNO);
    const std::vector<REC_ERRORE> ora = Entrate(f.codice);
    EXPECT_EQ(Passi(ora), f.falliti(std::stod(valore)));
    EXPECT_EQ(ora.size(), Passi(ora).size()) << "a step listed twice";
    EXPECT_EQ(Altre(f.codice), altre) << "a verdict that does not read the factor changed";
    EXPECT_NE(Lavoro.risultati, 0);
    EXPECT_NE(Lavoro.risultatiStabilita, 0);
  }
  const std::vector<REC_ERRORE> giudicate = Entrate(f.codice);
  SalvaERiapri();
  EXPECT_EQ(Entrate(f.codice), giudicate) << "the file holds other verdicts than the list showed";
  EXPECT_EQ(Altre(f.codice), altre);
}

const Fattore kFattori[] = {
    {"StabilityGammaR", "EdGammaRStatico", 1106, CerchiFalliti},
    {"Piping", "EdSifonamento", 1136, SifonamentiFalliti},
};

INSTANTIATE_TEST_SUITE_P(Fattori, Richiesti, ::testing::ValuesIn(kFattori),
                         [](const ::testing::TestParamInfo<Fattore>& i) { return std::string(i.param.nome); });

// What no verdict reads (a correlation factor of the piles, applied as the
// bearing is shown), and opening the file: the engine's entries stay as the
// file holds them, kind and context included.
TEST_F(Verdetti, AChangeNoVerdictReadsKeepsTheEnginesEntries) {
  ApriParatia({}, [] {
    AddError(1106, 2, 7, 1, -1, -1, -1);
    AddError(1136, 3, 4, 5, -1, -1, -1);
  });
  const std::vector<REC_ERRORE> prima = Altre(0);
  ASSERT_EQ(prima.size(), 2u);
  Dialogo(kNormativa, "EdXi3", "1.65", IDNO);
  EXPECT_EQ(Altre(0), prima);
  SalvaERiapri();
  EXPECT_EQ(Altre(0), prima);
}

// ---- windows of a kind dropped alone ----------------------------------------------------------------

// The stability view's windows open while a stability option is changed
// and its question answered Yes: the stability goes alone, and they close.
TEST_F(Verdetti, TheStabilityViewsWindowsCloseWithTheStabilityDropped) {
  TfrmMain& main = ApriParatia();
  Clic({"Risultati", "Chiudi tutto", "", ""});
  TfrmGrafica* g = Grafica();
  ASSERT_NE(g, nullptr);
  kit::Click(percorsi::Bottone(g, g->btStab));
  g->btGriglia1Click();
  g->MostraValore();
  g->Filtrocerchi1Click();
  QApplication::processEvents();
  const char* classi[] = {"TfrmRisStrisce", "TfrmVisValue", "TfrmFiltro"};
  for (const char* c : classi) ASSERT_NE(percorsi::Finestra(&main, c), nullptr) << c << " did not open";
  Dialogo(kOpzStabilita, "EdPunti", "20", IDYES);
  ASSERT_EQ(Lavoro.risultatiStabilita, 0);
  ASSERT_NE(Lavoro.risultati, 0);
  for (const char* c : classi) EXPECT_EQ(percorsi::Finestra(&main, c), nullptr) << c << " still open";
}

struct Cambio {
  const char* nome;
  percorsi::Voce voce;
  const char* campo;
  const char* valore;
};

const struct {
  const char* classe;
  percorsi::Voce voce;
} kAperte[] = {
    {"TfrmSintesiRisultati", {"Risultati", "Sintesi risultati", "", ""}},
    {"TfrmRisultatiVerifica", {"Risultati", "Risultati paratia", "", ""}},
    {"TfrmResIdr", {"Risultati", "Risultati verifiche idrauliche", "", ""}},
    {"TfrmRisPortanza", {"Risultati", "Risultati portanza", "", ""}},
    {"TfrmErrori", kErrori},
};

class Aperte : public Verdetti, public ::testing::WithParamInterface<Cambio> {};

// The main window's result windows held open across a change that drops a
// kind alone or judges the stored results again: each shows what the same
// window opened now shows, or has closed where none opens now.
TEST_P(Aperte, OpenResultWindowsShowWhatAFreshWindowShows) {
  const Cambio& c = GetParam();
  TfrmMain& main = ApriParatia({}, [] {
    for (std::size_t k = 0; k < RisIdraulica.size(); ++k) RisIdraulica[k].FSSifonamento = 2.0 + 0.5 * double(k);
    AddError(1156, 2, 0, 2, -1, -1, -1);
    AddError(1106, 2, 7, 1, -1, -1, -1);
  });
  Clic({"Risultati", "Chiudi tutto", "", ""});
  for (const auto& a : kAperte) {
    Clic(a.voce);
    ASSERT_NE(percorsi::Finestra(&main, a.classe), nullptr) << a.classe;
  }
  Dialogo(c.voce, c.campo, c.valore, IDYES);
  std::map<std::string, std::vector<std::string>> tenute;
  for (const auto& a : kAperte)
    if (QWidget* w = percorsi::Finestra(&main, a.classe)) tenute[a.classe] = Mostrato(*w);
  for (const auto& a : kAperte) {
    SCOPED_TRACE(a.classe);
    const auto it = tenute.find(a.classe);
    if (it == tenute.end()) continue;
    percorsi::Finestra(&main, a.classe)->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!Abilitata(a.voce) || (a.voce.it == kErrori.it && ElencoErrori.IsEmpty())) {
      ADD_FAILURE() << "stayed open where no window opens now";
      continue;
    }
    Clic(a.voce);
    QWidget* nuova = percorsi::Finestra(&main, a.classe);
    ASSERT_NE(nuova, nullptr);
    EXPECT_EQ(it->second, Mostrato(*nuova)) << "the open window shows what no longer holds";
    nuova->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

const Cambio kCambi[] = {
    {"BearingFactor", kNormativa, "EdPuntaTrivellatiR3", "1.70"},
    {"StabilityOption", kOpzStabilita, "EdPunti", "20"},
    {"StabilityGammaR", kNormativa, "EdGammaRStatico", "9.0"},
    {"Piping", kNormativa, "EdSifonamento", "9.0"},
};

INSTANTIATE_TEST_SUITE_P(Cambi, Aperte, ::testing::ValuesIn(kCambi),
                         [](const ::testing::TestParamInfo<Cambio>& i) { return std::string(i.param.nome); });

}  // namespace test_VerdettiSeguiti
