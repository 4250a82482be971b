// A change made in a dialog, on the tests' stem wall with stored results:
// what only the analysis engine made goes exactly where it read the change,
// and then only after the question as the dialog closes (No puts the whole
// project back as it was, results and all); what did not read it stays,
// byte for byte, and nothing is asked. The oracle names, per control, what
// the engine read of it, from what the analysis is: the wall's stiffness
// and weight, the water, the stability's grid; not the steels, the
// homogenisation, the stem's or the beams' materials.

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "controls/Zu_form.h"
#include "controls/Zugrid.h"
#include "controls/Zucheck.h"
#include "controls/Zucombo.h"
#include "controls/Radiog.h"
#include "controls/Zuedit.h"
#include "dialogs/lists/Elenco.h"
#include "dialogs/lists/U_frmelencotiranti.h"
#include "dialogs/lists/U_frmelencotipitiranti.h"
#include "foundation/FormaMemorizzata.h"
#include "foundation/U_errori.h"
#include "model/ArchivioRisultati.h"
#include "model/Carico.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/OperazioniModello.h"
#include "model/Cordoli.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Inviluppi.h"
#include "model/LettureRisultati.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiPassi.h"
#include "model/StatoModello.h"
#include "model/Terreno.h"
#include "model/Superficie.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_check.h"
#include "model/U_gestionefasi.h"
#include "model/VerificheMuro.h"
#include "app/Progetto.h"
#include "app/U_frmgrafica.h"
#include "foundation/Zu_unita.h"
#include "results/U_frmrisultatitiranti.h"
#include "section/Qor_verifica_armature.h"
#include "section/Qor_verifica_cordoli.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_RisultatiSeguiti {

// What a change takes away, as the user would find it gone.
enum class Perso { Niente, Stabilita, Analisi };

struct Caso {
  const char* menu;
  const char* voce;
  const char* controllo;
  Perso letto;  // what of the engine's results read the control
};

const Caso kCasi[] = {
    {"&Dati", "Materiali", "CoAcciaio", Perso::Niente},
    {"&Dati", "Materiali", "EdN", Perso::Niente},
    {"&Dati", "Materiali", "EdNTesoCompresso", Perso::Niente},
    {"&Dati", "Materiali", "RgDiagramma", Perso::Niente},
    {"&Dati", "Materiali", "CoAcciaioCordoli", Perso::Niente},
    {"&Dati", "Materiali", "CoAcciaioMuro", Perso::Niente},
    {"&Dati", "Materiali", "EdPesoClsMuro", Perso::Niente},
    {"&Dati", "Materiali", "EdModuloMuro", Perso::Niente},
    {"&Dati", "Materiali", "EdModulo", Perso::Analisi},
    {"&Dati", "Materiali", "EdPesoCls", Perso::Analisi},
    {"&Dati", "Falda", "ZUEdit1", Perso::Analisi},
    {"Analisi", "Opzioni stabilità globale", "EdPunti", Perso::Stabilita},
};

// The analysis the engine stored, the envelope's node map aside (the
// checks' own), and its stability.
struct Motore {
  ArchivioAnalisi analisi;
  ArchivioStabilita stabilita;
  static Motore Ora() {
    Motore m{Archivio.analisi, Archivio.analisi.stabilita};
    m.analisi.intestazione.PassoNodoInviluppo.clear();
    m.analisi.stabilita = {};
    return m;
  }
};

Perso Perduto(const Motore& prima) {
  const Motore ora = Motore::Ora();
  if (!(ora.analisi == prima.analisi)) return Perso::Analisi;
  if (!(ora.stabilita == prima.stabilita)) return Perso::Stabilita;
  return Perso::Niente;
}

const char* Nome(Perso p) { return p == Perso::Niente ? "nothing" : p == Perso::Stabilita ? "stability" : "analysis"; }

// Another value of the control, as the user gives it.
bool Cambia(QWidget* c) {
  if (auto* e = qobject_cast<TZUEdit*>(c)) {
    const double x = e->text().toDouble();
    kit::Type(e, QString::number(x > 1 ? x - 1 : x + 1, 'f', 0));
    kit::Leave(e);
    return true;
  }
  if (auto* b = qobject_cast<TZUCombo*>(c)) {
    if (b->count() < 2) return false;
    kit::PickItem(b, (b->currentIndex() + 1) % b->count());
    return true;
  }
  if (auto* r = qobject_cast<TRadioG*>(c)) {
    kit::ChooseItem(r, (std::max(r->ItemIndex(), 0) + 1) % int(r->Items().size()));
    return true;
  }
  return false;
}

class Seguiti : public programma::ProgrammaTest {
 protected:
  void SetUp() override {
    ProgrammaTest::SetUp();
    AvviaMuro();
    progetto_ = StatoModello::Cattura();
  }
  void TearDown() override {
    progetto_.Ripristina();
    ProgrammaTest::TearDown();
  }

  // Dati > "Tipologia Tiranti", the anchor types' list; null when it did
  // not open.
  TfrmElencoTipiTiranti* ApriTipiTiranti() {
    finestra->AggiornaMenu();
    QAction* voce = finestra::Voce(finestra->MainMenu1(), QStringLiteral("&Dati"), QStringLiteral("Tipologia Tiranti"));
    if (!voce || !voce->isEnabled()) return nullptr;
    voce->trigger();
    return frmElencoTipiTiranti.Get();
  }

  // The dialog of the item, its control changed, Accetta pressed with
  // `risposta` to the question. The questions asked.
  std::vector<std::string> Gioca(const Caso& c, int risposta, bool& cambiato) {
    const std::size_t prima = ui.Messages().size();
    ui.AnswerWhen("La modifica", risposta);
    GiocaDialogo(
        [&] {
          finestra->AggiornaMenu();
          QAction* a = finestra::Voce(finestra->MainMenu1(), QString::fromUtf8(c.menu), QString::fromUtf8(c.voce));
          ASSERT_TRUE(a && a->isEnabled()) << c.voce;
          a->trigger();
        },
        [&](TZUForm& f) {
          auto* w = f.findChild<QWidget*>(QString::fromLatin1(c.controllo));
          if (auto* p = f.Pages())
            for (int i = 0; w && i < p->count(); ++i)
              if (p->widget(i)->isAncestorOf(w)) p->setCurrentIndex(i);
          cambiato = w && w->isEnabled() && Cambia(w);
          return kit::PressAccept(f);
        });
    std::vector<std::string> domande;
    for (std::size_t m = prima; m < ui.Messages().size(); ++m)
      if (ui.Messages()[m].text.find("La modifica") != std::string::npos) domande.push_back(ui.Messages()[m].text);
    return domande;
  }

  StatoModello progetto_ = StatoModello::Cattura();
};

TEST_F(Seguiti, EachDialogChangeTakesExactlyWhatReadItAfterTheQuestion) {
  for (const Caso& c : kCasi) {
    SCOPED_TRACE(std::string(c.voce) + " / " + c.controllo);
    for (const int risposta : {IDNO, IDYES}) {
      progetto_.Ripristina();
      ASSERT_TRUE(Lavoro.risultati && Lavoro.risultatiStabilita);
      const Motore prima = Motore::Ora();
      const StatoModello modello = StatoModello::Cattura();
      bool cambiato = false;
      const std::vector<std::string> domande = Gioca(c, risposta, cambiato);
      ASSERT_TRUE(cambiato);
      const Perso perso = Perduto(prima);
      if (c.letto == Perso::Niente) {
        EXPECT_TRUE(domande.empty()) << domande.front();
        EXPECT_EQ(perso, Perso::Niente) << Nome(perso) << " went";
        continue;
      }
      ASSERT_EQ(domande.size(), 1u);
      EXPECT_NE(domande[0].find(c.letto == Perso::Analisi ? "analisi" : "stabilità"), std::string::npos) << domande[0];
      if (risposta == IDNO) {
        EXPECT_EQ(StatoModello::Cattura().Differenze(modello), std::vector<std::string>{}) << "after No";
      } else {
        EXPECT_EQ(perso, c.letto) << Nome(perso) << " went";
      }
    }
  }
}

// A load condition's ψ factors and group feed only the combination
// generator: the engine takes a calculation combination's own coefficients
// and, by phases, a factor by the condition's kind. Changed in the
// condition's dialog (Carichi > Elenco condizioni, "Modifica"), they keep
// the analysis and the stability without a question; a new kind is read,
// and goes after the question.
TEST_F(Seguiti, AConditionsPsiOrGroupKeepsTheAnalysisItsKindGoesAfterTheQuestion) {
  const Caso kCondizione[] = {
      {"", "", "ZUEdit45", Perso::Niente},
      {"", "", "ZUEdit46", Perso::Niente},
      {"", "", "ZUEdit47", Perso::Niente},
      {"", "", "ZUEdit2", Perso::Niente},
      {"", "", "RadioG1", Perso::Analisi},
  };
  for (const Caso& c : kCondizione) {
    SCOPED_TRACE(c.controllo);
    progetto_.Ripristina();
    ASSERT_TRUE(Lavoro.risultati && Lavoro.risultatiStabilita);
    ASSERT_TRUE(Condizioni.at(1).IsVariabile());
    const Motore prima = Motore::Ora();
    const std::size_t messaggi = ui.Messages().size();
    ui.AnswerWhen("La modifica", IDYES);
    Menu("Carichi", "Elenco condizioni");
    TZUForm* elenco = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TZUForm*>(w); f && f->isVisible() && f->objectName() == "frmElencoCondizioni") elenco = f;
    ASSERT_NE(elenco, nullptr);
    bool cambiato = false;
    ui.QueueDialog([&](QDialog& d) {
      kit::Show(d);
      QWidget* w = d.findChild<QWidget*>(QString::fromLatin1(c.controllo));
      if (auto* r = qobject_cast<TRadioG*>(w)) {
        kit::ChooseItem(r, CONDIZIONE_P);
        cambiato = r->ItemIndex() == CONDIZIONE_P;
      } else {
        cambiato = w && w->isEnabled() && Cambia(w);
      }
      return kit::PressAccept(d);
    });
    elenco->findChild<ZUGrid*>()->SetCurrentDataRow(2);
    kit::Click(elenco->Button("Button3"));
    elenco->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(cambiato);
    bool chiesto = false;
    for (std::size_t m = messaggi; m < ui.Messages().size(); ++m)
      chiesto |= ui.Messages()[m].text.find("La modifica") != std::string::npos;
    EXPECT_EQ(chiesto, c.letto != Perso::Niente) << "asked";
    EXPECT_EQ(Perduto(prima), c.letto) << Nome(Perduto(prima)) << " went";
  }
}

// The calculation combinations are the steps of an analysis by
// combinations; a phase analysis takes its factors by the conditions' kind
// and reads none of them. A combination deleted in "Elenco combinazioni"
// keeps a phase analysis without a question, and takes an analysis by
// combinations after it.
TEST_F(Seguiti, ACombinationDeletedKeepsAPhaseAnalysisAndTakesOneByCombinations) {
  for (const bool combinazioni : {false, true}) {
    SCOPED_TRACE(combinazioni ? "by combinations" : "by phases");
    CostruisciParatiaProva({.tipo = TipoProva::PaliConMuro, .combinazioni = combinazioni});
    AggiungiFerriMuro();
    AdottaLetture();
    ASSERT_TRUE(Lavoro.risultati && Lavoro.risultatiStabilita);
    ASSERT_EQ(Lavoro.nCombinazioni, 2);
    const Motore prima = Motore::Ora();
    const std::size_t messaggi = ui.Messages().size();
    ui.AnswerWhen("La modifica", IDYES);
    ui.AnswerWhen("Cancellare", IDYES);
    ui.AnswerWhen("Eliminare", IDYES);
    GiocaDialogo([&] { Menu("Carichi", "Elenco combinazioni"); },
                 [](TZUForm& d) {
                   d.Grid("ZUGrid1")->SetCurrentDataRow(1);
                   kit::Click(d.Button("Button1"));
                   d.close();
                   return d.result();
                 });
    ASSERT_EQ(Lavoro.nCombinazioni, 1);
    bool chiesto = false;
    for (std::size_t m = messaggi; m < ui.Messages().size(); ++m)
      chiesto |= ui.Messages()[m].text.find("La modifica") != std::string::npos;
    EXPECT_EQ(chiesto, combinazioni) << "asked";
    EXPECT_EQ(Perduto(prima), combinazioni ? Perso::Analisi : Perso::Niente) << Nome(Perduto(prima)) << " went";
  }
}

// An analysis by combinations analyses the wall once, as it stands at the
// end of the excavation, each step's loads by its combination: it reads no
// phase operation, no phase profile and none of the phase analysis' own
// switches. An operation deleted in "Definizione Fasi" or a switch of
// "Opzioni Fasi" keeps it without a question; an analysis by phases read
// them, and goes after the question. The service limits of the same dialog
// only judge the checks: neither analysis read them.
TEST_F(Seguiti, APhaseEditKeepsAnAnalysisByCombinationsAndTakesOneByPhases) {
  struct Atto {
    const char* nome;
    const char* voce;
    std::function<void(TZUForm&)> gioca;
    bool letto;  // an analysis by phases read it
  };
  const auto casella = [](const char* nome) {
    return [nome](TZUForm& d) { kit::Click(d.Check(nome)); };
  };
  const Atto kAtti[] = {
      {"last operation deleted", "Definizione Fasi",
       [](TZUForm& d) {
         d.Grid("ZUGrid1")->SetCurrentDataRow(int(OperazioniFase.size()));
         kit::Click(d.Button("btcancellafase"));
       },
       true},
      {"service analysis", "Opzioni Fasi", casella("CbSLE"), true},
      {"partial factors on the actions", "Opzioni Fasi", casella("CbCoeffAzioni"), true},
      {"service limits", "Opzioni Fasi", [](TZUForm& d) { kit::ChooseItem(d.Radio("RgLimiti"), 2); }, false},
  };
  for (const bool combinazioni : {false, true})
    for (const Atto& a : kAtti) {
      SCOPED_TRACE(std::string(a.nome) + (combinazioni ? ", by combinations" : ", by phases"));
      CostruisciParatiaProva({.tipo = TipoProva::PaliConMuro, .combinazioni = combinazioni});
      AggiungiFerriMuro();
      // the phases' dialog takes the analysis by both sets of factors only
      OpzioniAnalisi.analisiA1M1 = OpzioniAnalisi.analisiA2M2 = 1;
      OpzioniAnalisi.limitiSLE = 0;
      AdottaLetture();
      ASSERT_TRUE(Lavoro.risultati && Lavoro.risultatiStabilita);
      ASSERT_FALSE(OperazioniFase.empty());
      const Motore prima = Motore::Ora();
      const StatoModello modello = StatoModello::Cattura();
      const std::size_t messaggi = ui.Messages().size();
      ui.AnswerWhen("La modifica", IDYES);
      ui.AnswerWhen("Cancellare", IDYES);
      ui.AnswerWhen("Eliminare", IDYES);
      GiocaDialogo([&] { Menu("Fasi di Scavo", a.voce); },
                   [&](TZUForm& d) {
                     a.gioca(d);
                     return kit::PressAccept(d);
                   });
      ASSERT_NE(StatoModello::Cattura().Differenze(modello), std::vector<std::string>{}) << "nothing changed";
      const bool letto = a.letto && !combinazioni;
      bool chiesto = false;
      for (std::size_t m = messaggi; m < ui.Messages().size(); ++m)
        chiesto |= ui.Messages()[m].text.find("La modifica") != std::string::npos;
      EXPECT_EQ(chiesto, letto) << "asked";
      EXPECT_EQ(Perduto(prima), letto ? Perso::Analisi : Perso::Niente) << Nome(Perduto(prima)) << " went";
    }
}

// A load condition that holds no load, put first (every load, term and
// operation naming a condition moved past it), named by a term of every
// base and calculation combination and put in place by an operation at
// phase `fase`.
void CondizioneVuotaInTesta(std::int32_t fase) {
  const std::int32_t n = NumeroCondizioni();
  while (std::int32_t(Condizioni.size()) <= n) AddCondizioni();
  std::move_backward(Condizioni.begin(), Condizioni.begin() + n, Condizioni.begin() + n + 1);
  Condizioni[0] = CONDIZIONE();
  Condizioni[0].nome = "Senza carichi";
  ++Lavoro.nCondizioni;
  for (Lista<CARICO>* l : {&CarichiParatia, &CarichiProfilo})
    for (CARICO& c : *l) ++c.condizione;
  for (std::vector<cCOMBINAZIONE>* v : {&Combinazioni, &CombinazioniBase})
    for (cCOMBINAZIONE& c : *v) {
      for (TERMINE_COMBINAZIONE& t : c.termini) ++t.condizione;
      if (c.dominante >= 0) ++c.dominante;
      c.AddCondizione(0, 1.5);
    }
  for (REC_FASE& op : OperazioniFase)
    if (op.tipo == FASE_CARICO) ++op.elemento;
  REC_FASE op;
  op.tipo = FASE_CARICO;
  op.azione = AZIONE_INSERIMENTO;
  op.fase = fase;
  op.elemento = 0;
  const auto dopo = std::find_if(OperazioniFase.begin(), OperazioniFase.end(),
                                 [fase](const REC_FASE& o) { return o.fase > fase; });
  OperazioniFase.insert(dopo, op);
  Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
}

// A condition that holds no load puts nothing on the wall: whatever its
// kind, the terms that name it and the operations that put it in place,
// neither an analysis by phases nor one by combinations computed anything
// from it. Deleted in "Elenco condizioni" (its operations asked about, as
// ever), the stored results stay without a question, and every load, term
// and operation follows its condition: the combinations are those the
// project had without it. Where its operation was the only one of its
// phase, the phase would be gone from an analysis by phases: that asks.
TEST_F(Seguiti, AConditionWithoutLoadsDeletedKeepsTheResultsItsTermsAndPhasesFollowing) {
  struct Vuota {
    const char* nome;
    bool sola;  // its operation alone in a phase after the others
  };
  for (const bool combinazioni : {false, true})
    for (const Vuota v : {Vuota{"in a phase with others", false}, Vuota{"alone in its phase", true}}) {
      SCOPED_TRACE(std::string(v.nome) + (combinazioni ? ", by combinations" : ", by phases"));
      CostruisciParatiaProva({.tipo = TipoProva::PaliConMuro, .combinazioni = combinazioni});
      AggiungiFerriMuro();
      ASSERT_GT(Lavoro.nCombinazioni, 0);
      ASSERT_GT(Lavoro.nCombinazioniBase, 0);
      const auto calcolo = Combinazioni;
      const auto base = CombinazioniBase;
      const auto operazioni = OperazioniFase;
      const Lista<CARICO> paratia = CarichiParatia, profilo = CarichiProfilo;
      CondizioneVuotaInTesta(v.sola ? OperazioniFase.back().fase + 1 : 1);
      AdottaLetture();
      ASSERT_TRUE(Lavoro.risultati && Lavoro.risultatiStabilita);
      const Motore prima = Motore::Ora();
      const std::size_t messaggi = ui.Messages().size();
      ui.AnswerWhen("Si sta tentando", IDYES);
      ui.AnswerWhen("Eliminare", IDYES);
      ui.AnswerWhen("La modifica", IDYES);
      Menu("Carichi", "Elenco condizioni");
      TZUForm* elenco = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TZUForm*>(w); f && f->isVisible() && f->objectName() == "frmElencoCondizioni")
          elenco = f;
      ASSERT_NE(elenco, nullptr);
      elenco->findChild<ZUGrid*>()->SetCurrentDataRow(1);
      kit::Click(elenco->Button("Button1"));
      elenco->close();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      ASSERT_EQ(Condizioni.at(0).nome, "Permanenti") << "the condition was not deleted";
      std::vector<std::string> domande;
      for (std::size_t m = messaggi; m < ui.Messages().size(); ++m)
        if (ui.Messages()[m].text.find("Si sta tentando") == std::string::npos)
          domande.push_back(ui.Messages()[m].text);
      const bool letto = v.sola && !combinazioni;
      EXPECT_EQ(domande.size(), letto ? 1u : 0u) << ::testing::PrintToString(domande);
      EXPECT_EQ(Perduto(prima), letto ? Perso::Analisi : Perso::Niente) << Nome(Perduto(prima)) << " went";
      EXPECT_TRUE(Combinazioni == calcolo) << "the calculation combinations";
      EXPECT_TRUE(CombinazioniBase == base) << "the base combinations";
      EXPECT_TRUE(OperazioniFase == operazioni) << "the phase operations";
      EXPECT_TRUE(CarichiParatia == paratia && CarichiProfilo == profilo) << "the loads";
    }
}

// The piles' bars edited in the graphics window ("Modifica armature"): a
// stability computed with the wall's shear resistance read them and goes,
// after a Yes at the dialog's Accetta (a No keeps the dialog open); one
// computed with the soil's own shear did not, and stays without a question.
TEST_F(Seguiti, ABarEditTakesTheStabilityThatReadTheShearResistanceAfterAYes) {
  for (const bool resistenza : {false, true})
    for (const int risposta : {IDNO, IDYES}) {
      SCOPED_TRACE(std::string(resistenza ? "VRd" : "tauC1") + (risposta == IDYES ? " Yes" : " No"));
      progetto_.Ripristina();
      OpzioniAnalisi.taglioStabilita = resistenza ? TAGLIO_VRD : TAGLIO_TAUC1;
      AdottaLetture();
      const ArchivioStabilita prima = Archivio.analisi.stabilita;
      const auto barre = ArmaturaParatia.nFerri;
      const std::size_t messaggi = ui.Messages().size();
      ui.AnswerWhen("La modifica", risposta);
      bool aperta = false;
      ui.QueueDialog([&aperta](QDialog& d) {
        kit::Show(d);
        kit::Click(kit::Find<QWidget>(&d, "UpDown1")->findChild<QToolButton*>("btGiu"));
        const int esito = kit::PressAccept(d);
        aperta = d.isVisible();
        return aperta ? kit::PressCancel(d) : esito;
      });
      frmGrafica->AggiornaStatoComandi();
      frmGrafica->btArmPalo->trigger();
      frmGrafica->btModFerroClick();
      const bool chiesto = ui.Messages().size() > messaggi &&
                           ui.Messages().back().text.find("stabilità") != std::string::npos;
      EXPECT_EQ(chiesto, resistenza);
      EXPECT_EQ(aperta, resistenza && risposta == IDNO) << "open after the Accetta";
      const bool presa = resistenza && risposta == IDYES;
      EXPECT_EQ(ArmaturaParatia.nFerri != barre, !resistenza || risposta == IDYES);
      EXPECT_EQ(Lavoro.risultatiStabilita == 0, presa);
      if (!presa) {
        EXPECT_TRUE(Archivio.analisi.stabilita == prima);
      }
      EXPECT_TRUE(Lavoro.risultati && Lavoro.risultatiArmature);
    }
}

// A stability taken with the wall's shear resistance read the bars level
// by level: a cut that leaves both stretches with the bars the wall had, or
// a stretch slot not in use, keeps it; a cut that gives one stretch other
// bars, or moves the cut between two stretches that differ, is read.
TEST_F(Seguiti, TheShearResistancesStabilityReadsTheBarsByDepthNotByStretch) {
  // stretches top down, each from its upper level to its lower one (cm)
  const auto taglia = [](ARMATURA_PARATIA& a, double quota) {
    const cPoint2D tutto = a.tratti[0];
    a.nTratti = 2;
    a.quote[0] = quota;
    a.tratti[0] = {tutto.x, quota};
    a.tratti[1] = {quota, tutto.y};
    a.MoveTratti(1, 0);
  };
  struct Caso {
    const char* nome;
    std::function<void(ARMATURA_PARATIA&, double)> cambia;
    bool letto;
  } casi[] = {
      {"a cut, both sides as before", [&](ARMATURA_PARATIA& a, double q) { taglia(a, q); }, false},
      {"a slot not in use", [](ARMATURA_PARATIA& a, double) { a.nFerri[2] += 3; }, false},
      {"a cut, the lower side with fewer bars",
       [&](ARMATURA_PARATIA& a, double q) {
         taglia(a, q);
         a.nFerri[1] -= 2;
       },
       true},
      {"the cut moved between two stretches that differ",
       [&](ARMATURA_PARATIA& a, double q) {
         taglia(a, q);
         a.nFerri[1] -= 2;
         a.tratti[0].y = a.tratti[1].x = q - 100;
       },
       true},
  };
  progetto_.Ripristina();
  OpzioniAnalisi.taglioStabilita = TAGLIO_VRD;
  ASSERT_EQ(ArmaturaParatia.nTratti, 1);
  const double meta = (ArmaturaParatia.tratti[0].x + ArmaturaParatia.tratti[0].y) / 2;
  const StatoModello adottato = StatoModello::Cattura();
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    adottato.Ripristina();
    AdottaLetture();
    c.cambia(ArmaturaParatia, meta);
    EXPECT_EQ(PerditaInCorso().stabilita, c.letto);
  }
}

// A stability taken with the wall's shear resistance read the wall's own
// section: not the options or the materials of the stem (or of the capping
// beam it stands in for), nor the steel capping beams' grade, nor the
// steel-section factor γM0 of a wall of reinforced concrete. The stem's
// stored checks, which only the engine makes, read no γM0 either. What read
// the change still goes (the wall's cover and steel, the steel's factor):
// the controls of the table.
TEST_F(Seguiti, WhatTheWallsShearDidNotReadKeepsTheStabilityAndTheStemsChecks) {
  struct Lettura {
    const char* voce;
    const char* controllo;
    bool stabilita;  // the stability read it
    bool muro;       // the stem's checks read it
    const char* menu = "Armature";
  };
  const Lettura kLetture[] = {
      {"Opzioni armature", "EdCopriferroMuro", false, true},
      {"Opzioni armature", "EdAncoraggioMuro", false, true},
      {"Opzioni armature", "EdGanci", false, true},
      {"Opzioni armature", "EdCopriferro", true, false},
      {"Opzioni verifiche SLU", "EdGammaM0", false, false},
      {"Opzioni verifiche SLU", "EdGammaS", true, true},
      {"Materiali", "EdPesoClsMuro", false, true, "&Dati"},
      {"Materiali", "EdModuloMuro", false, true, "&Dati"},
      {"Materiali", "CoAcciaioMuro", false, true, "&Dati"},
      {"Materiali", "CoAcciaioCordoli", false, false, "&Dati"},
      {"Materiali", "CoAcciaio", true, false, "&Dati"},
  };
  for (const Lettura& l : kLetture) {
    SCOPED_TRACE(std::string(l.voce) + " / " + l.controllo);
    progetto_.Ripristina();
    OpzioniAnalisi.taglioStabilita = TAGLIO_VRD;
    AdottaLetture();
    ASSERT_TRUE(Lavoro.risultatiStabilita);
    ASSERT_FALSE(VerificheMuroSospese());
    const Motore prima = Motore::Ora();
    const std::size_t messaggi = ui.Messages().size();
    ui.AnswerWhen("La modifica", IDYES);
    bool cambiato = false;
    GiocaDialogo([&] { Menu(l.menu, l.voce); },
                 [&](TZUForm& f) {
                   auto* c = f.findChild<QWidget*>(QString::fromLatin1(l.controllo));
                   if (auto* p = f.Pages())
                     for (int i = 0; c && i < p->count(); ++i)
                       if (p->widget(i)->isAncestorOf(c)) p->setCurrentIndex(i);
                   auto* e = qobject_cast<TZUEdit*>(c);
                   if (!e && c && c->isEnabled()) cambiato = Cambia(c);
                   if (e && e->isEnabled()) {
                     // a whole value within the field's range, other than the one shown
                     const double x = e->text().toDouble();
                     const double su = std::floor(x) + 1;
                     const bool oltre = e->VMassimo() > e->VMinimo() && su > e->VMassimo();
                     kit::Type(e, QString::number(oltre ? std::ceil(e->VMinimo()) : su, 'f', 0));
                     kit::Leave(e);
                     cambiato = true;
                   }
                   return kit::PressAccept(f);
                 });
    ASSERT_TRUE(cambiato);
    bool chiesto = false;
    for (std::size_t m = messaggi; m < ui.Messages().size(); ++m)
      chiesto |= ui.Messages()[m].text.find("La modifica") != std::string::npos;
    EXPECT_EQ(chiesto, l.stabilita) << "asked";
    EXPECT_EQ(Perduto(prima), l.stabilita ? Perso::Stabilita : Perso::Niente);
    EXPECT_EQ(VerificheMuroSospese(), l.muro) << "the stem's sections marked not computed";
  }
}

// Of the steel table, the wall's shear resistance reads its own grade's row:
// a grade only the stem, a capping beam or an anchor type uses, or none,
// keeps the stability taken with it.
TEST_F(Seguiti, AGradeTheWallDoesNotUseKeepsTheStabilityTakenWithItsShear) {
  OpzioniAnalisi.taglioStabilita = TAGLIO_VRD;
  AdottaLetture();
  const std::int32_t parete = Materiali.acciaio;
  ASSERT_TRUE(GetAcciaio(parete));
  for (std::int32_t k = 0; k < NUMERO_ACCIAI; ++k) {
    SCOPED_TRACE(k);
    const TIPO_ACCIAIO prima = TabellaAcciai[std::size_t(k)];
    TabellaAcciai[std::size_t(k)].fyk += 100;
    EXPECT_EQ(PerditaInCorso().stabilita, k == parete);
    TabellaAcciai[std::size_t(k)] = prima;
  }
}

// The stem's service options: only the service steps' records read them.
TEST_F(Seguiti, AStemServiceOptionKeepsTheUltimateRecordsOfTheStem) {
  ASSERT_FALSE(VerificheMuroSospese());
  bool cambiato = false;
  Gioca({"Armature", "Opzioni verifiche SLE muro", "EdSigmaCRara", Perso::Niente}, IDYES, cambiato);
  ASSERT_TRUE(cambiato);
  int ultimi = 0, esercizio = 0;
  for (std::int32_t s = 0; s < std::int32_t(NumeroPassiMemorizzati()); ++s)
    for (std::int32_t j = 0; j < PrimoNodoSottoMuro(s); ++j) {
      const bool ultimo = InviluppoDelPasso(s) == true;
      (ultimo ? ultimi : esercizio)++;
      EXPECT_EQ(SezioneMuroSospesa(s, j), !ultimo) << "step " << s << " section " << j;
    }
  EXPECT_GT(ultimi, 0);
}

// A micropile wall checked on its tube alone: the tube's ultimate moment is
// the checks' own, made from the tube, its steel and γM0. A new γM0 scales
// it (W fy / γM0) and the checks are made again with it; the analysis,
// which took the tube's size, stays without a question.
class TuboMicropali : public programma::ProgrammaTest {
 protected:
  // The stored checks are those a run over the model makes, byte for byte
  // (a section not computed holds NaN).
  static bool VerificheDelModello() {
    const ArchivioVerifiche memorizzate = Archivio.verifiche;
    RunVerifiche();
    const auto& a = memorizzate.sezioni;
    const auto& b = Archivio.verifiche.sezioni;
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].size() != b[i].size() ||
          (!a[i].empty() && std::memcmp(a[i].data(), b[i].data(), a[i].size() * sizeof(VERIFICA_SEZIONE)) != 0))
        return false;
    return true;
  }
};

TEST_F(TuboMicropali, ANewSteelFactorMakesTheTubesMomentAndItsChecksAgain) {
  Avvia();
  CostruisciParatiaProva({.tipo = TipoProva::Micropali});
  OpzioniArmature.verificaMicropali = MICROPALI_SOLO_TUBOLARE;
  Tipologia.CalcolaResistenzaTubolare();
  RunVerifiche();
  AdottaLetture();
  const double momento = Tipologia.momentoUltimo, gamma = MetodoVerifica.gammaM0;
  ASSERT_GT(momento, 0);
  ASSERT_NE(gamma, 2.0);
  const Motore prima = Motore::Ora();
  const std::size_t messaggi = ui.Messages().size();
  ui.AnswerWhen("La modifica", IDYES);
  GiocaDialogo([&] { Menu("Armature", "Opzioni verifiche SLU"); },
               [&](TZUForm& f) {
                 auto* e = f.findChild<TZUEdit*>(QStringLiteral("EdGammaM0"));
                 kit::Type(e, QStringLiteral("2"));
                 kit::Leave(e);
                 return kit::PressAccept(f);
               });
  ASSERT_EQ(MetodoVerifica.gammaM0, 2.0);
  EXPECT_NEAR(Tipologia.momentoUltimo, momento * gamma / 2.0, momento * 1e-12) << "the tube's moment";
  for (std::size_t m = messaggi; m < ui.Messages().size(); ++m)
    EXPECT_EQ(ui.Messages()[m].text.find("La modifica"), std::string::npos) << ui.Messages()[m].text;
  EXPECT_EQ(Perduto(prima), Perso::Niente);
  EXPECT_TRUE(VerificheDelModello()) << "the checks are not those of the model";
}

// An older file whose tube's moment does not follow its tube: opening counts
// it again, says so, and makes the stored checks again with it, so that no
// window or document signs checks made with the old moment.
TEST_F(TuboMicropali, OpeningAFileWithAnOldMomentMakesItsChecksAgain) {
  Avvia();
  CostruisciParatiaProva({.tipo = TipoProva::Micropali});
  OpzioniArmature.verificaMicropali = MICROPALI_SOLO_TUBOLARE;
  Tipologia.CalcolaResistenzaTubolare();
  const double momento = Tipologia.momentoUltimo;
  Tipologia.momentoUltimo = momento / 2;
  RunVerifiche();
  AdottaLetture();
  const std::string zuq = SalvaProgetto("micropali");
  ui.AnswerWhen("La modifica", IDYES);
  ASSERT_TRUE(ApriProgetto(*finestra, zuq));
  QApplication::processEvents();
  EXPECT_EQ(Tipologia.momentoUltimo, momento) << "the tube's moment";
  EXPECT_NE(Lavoro.risultati, 0) << "the analysis read the tube's size, not its moment";
  EXPECT_TRUE(VerificheDelModello()) << "the checks were made with the old moment";
}

// A list act that moves rows, on the tests' pile wall with its stored
// results and error entries naming rows: where nothing the stored analysis
// read changed, each stored record indexed by a row (an anchor row's
// results, a capping beam's design record, an error entry naming a row, a
// beam or a type) follows its row, or goes with it, and nothing is asked;
// where the analysis read what moved, it goes only after the question, and
// No keeps the project as it was.
class Spostamenti : public programma::ProgrammaTest {
 public:
  // The list window of the menu item, row `riga` current, `bottone` pressed.
  void InElenco(const char* menu, const char* voce, int riga, const char* bottone) {
    TfrmElenco* elenco = Elenco(menu, voce);
    ASSERT_NE(elenco, nullptr) << voce;
    elenco->Griglia()->SetCurrentDataRow(riga);
    kit::Click(kit::Find<QPushButton>(elenco, bottone));
    elenco->close();
  }
  // The next modal dialog, shown, played by `gioca`.
  void Dialogo(std::function<int(QDialog&)> gioca) {
    ui.QueueDialog([gioca = std::move(gioca)](QDialog& d) {
      kit::Show(d);
      return gioca(d);
    });
  }
  TfrmElenco* Elenco(const char* menu, const char* voce) {
    Menu(menu, voce);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* e = dynamic_cast<TfrmElenco*>(w); e && e->isVisible()) {
        kit::Show(*e);
        return e;
      }
    return nullptr;
  }

 protected:
  void SetUp() override {
    ProgrammaTest::SetUp();
    Avvia();
    CostruisciParatiaProva();
  }
};

// Each item of the lists with what names it, told by what it is: a beam
// with its stored record and its error entries, an anchor row (its beam and
// type by what they are) with its stored results and entries, an anchor
// type with its entries. Sorted: the order of the lists is not compared.
std::vector<std::string> Legami() {
  const auto voci = [](std::initializer_list<std::int32_t> codici, int numero) {
    std::string v;
    for (const REC_ERRORE& e : ElencoErrori)
      if (std::find(codici.begin(), codici.end(), e.codice) != codici.end() && e.argomenti[0] == numero)
        v += " e" + std::to_string(e.codice) + "/" + std::to_string(e.argomenti[1]);
    return v;
  };
  const auto testo = [](const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); };
  std::vector<std::string> l;
  for (int k = 0; k < Lavoro.nCordoli; ++k)
    l.push_back("cordolo " + testo(StoredForm(Cordoli[std::size_t(k)])) +
                (std::size_t(k) < RisCordoli.size() ? testo(StoredForm(RisCordoli[std::size_t(k)])) : "-") +
                voci({1107}, k + 1));
  for (int k = 0; k < FileTiranti.Count(); ++k) {
    FILE_TIRANTI f = FileTiranti[k];
    const int cordolo = f.cordolo, tipo = f.tipo;
    f.cordolo = f.tipo = 0;
    std::string v = "fila " + testo(StoredForm(f));
    if (cordolo >= 1 && cordolo <= Lavoro.nCordoli) v += testo(StoredForm(Cordoli[std::size_t(cordolo - 1)]));
    if (tipo >= 0 && tipo < TipiTiranti.Count()) v += TipiTiranti[tipo].nome;
    if (std::size_t(k) < RisTiranti.size()) {
      const RISULTATI_TIRANTE& r = RisTiranti[std::size_t(k)];
      v += " ris" + std::to_string(r.indice) + "/" + std::to_string(r.valori[0]);
    }
    l.push_back(v + voci({1108, 1110, 1120, 1139, 1140, 1149, 1155, kErroreFilaSenzaTipo, kErroreFilaTiranti}, k + 1));
  }
  for (int k = 0; k < TipiTiranti.Count(); ++k)
    l.push_back("tipo " + TipiTiranti[k].nome + voci({kErroreTipoTirante}, k + 1));
  std::sort(l.begin(), l.end());
  return l;
}

// A beam record the tests tell from the others by its bars, with design
// actions that a steel beam's section does not bear when `eccessive`.
ARMATURA_CORDOLO RecordCordolo(std::int32_t barre, bool eccessive) {
  ARMATURA_CORDOLO a;
  a.nv = barre;
  a.dv = 16;
  a.nh = 3;
  a.dh = 16;
  a.dst = 10;
  a.Nbh = 2;
  a.Nbv = 4;
  a.sst = 20;
  a.Mh = eccessive ? 1e7 : 100;
  a.Th = 100;
  return a;
}

struct Spostamento {
  const char* nome;
  // What the act needs beyond the tests' wall; the stored results read it.
  std::function<void()> prepara;
  std::function<void(Spostamenti&)> atto;
  // The stored analysis read what moved: the act asks, and Yes takes it.
  bool letto;
  // How many items go with the act (their records and entries with them).
  std::size_t tolti;
};

const Spostamento kSpostamenti[] = {
    // a beam at 2.5 m that no row bears on, between the top beam and the
    // steel beam at 4 m, whose record fails (1107 on beam 3)
    {"CordoloSenzaTirantiEliminato",
     [] {
       CORDOLO c;
       c.Quota = 2.5;
       std::copy_backward(Cordoli.begin() + 1, Cordoli.begin() + 2, Cordoli.begin() + 3);
       Cordoli[1] = c;
       Lavoro.nCordoli = 3;
       for (FILE_TIRANTI& f : FileTiranti)
         if (f.cordolo == 2) f.cordolo = 3;
       RisCordoli = {RecordCordolo(4, false), RecordCordolo(6, false), RecordCordolo(8, true)};
       Lavoro.risultatiArmature = 1;
       CheckCordoli(1);
       std::int32_t colore = 0;
       EXPECT_EQ(ErrorText(ElencoErrori.Count() - 1, colore), "Sezione del cordolo n° 3 insufficiente");
     },
     [](Spostamenti& t) { t.InElenco("&Geometria", "Cordoli", 2, "btElimina"); }, false, 1},
    // the same beam inserted: its design actions and bars are the engine's
    {"CordoloInserito",
     [] {
       RisCordoli = {RecordCordolo(4, false), RecordCordolo(8, true)};
       CheckCordoli(1);
     },
     [](Spostamenti& t) {
       t.Dialogo([](QDialog& d) {
         auto& f = static_cast<TZUForm&>(d);
         kit::Type(f.Edit("ZUEdit1"), "2.5");
         kit::Leave(f.Edit("ZUEdit1"));
         return kit::PressAccept(d);
       });
       t.InElenco("&Geometria", "Cordoli", 2, "btInserisci");
     },
     true, 0},
    // the rows stored out of depth order, each with its results and the
    // analysis' entries naming it, sorted by the double click outside the grid
    {"TirantiRiordinati",
     [] {
       std::swap(FileTiranti[0], FileTiranti[1]);
       RimappaTirantiFasi(0, 1);
       std::swap(RisTiranti[0], RisTiranti[1]);
       RisTiranti[0].fila = 0;
       RisTiranti[1].fila = 1;
       AddError(1108, 1, 0, 1, -1, -1, -1);
       AddError(1139, 1, 0, 2, 3, -1, -1);
     },
     [](Spostamenti& t) {
       auto* elenco = dynamic_cast<TfrmElencoTiranti*>(t.Elenco("&Geometria", "Tiranti"));
       ASSERT_NE(elenco, nullptr);
       elenco->FormDblClick();
       elenco->close();
     },
     false, 0},
    // two types no row uses before the others, the second one refused by
    // its rule (its expansion below 1), which the list of errors names
    {"TipoTiranteNonUsatoEliminato",
     [] {
       cTipoTirante libero = TipiTiranti[0], rifiutato = TipiTiranti[1];
       libero.nome = "Libero";
       rifiutato.nome = "Rifiutato";
       rifiutato.coeffEspansione = 0.5;
       TipiTiranti.Insert(0, rifiutato);
       TipiTiranti.Insert(0, libero);
       for (FILE_TIRANTI& f : FileTiranti) f.tipo += 2;
       SegnalaTipiTiranti();
     },
     [](Spostamenti& t) { t.InElenco("&Dati", "Tipologia Tiranti", 1, "btCancella"); }, false, 1},
    {"TerrenoNonUsatoEliminato",
     [] {
       TERRENOBASE libero = Terreni[0];
       libero.nome = "Libero";
       Terreni.Insert(0, libero);
       for (cSUPERFICIE& s : Superfici) {
         ++s.TerrenoMonte;
         ++s.TerrenoValle;
       }
     },
     [](Spostamenti& t) { t.InElenco("&Dati", "Terreno", 1, "btelimina"); }, false, 0},
};

// The engine's stored analysis but the anchor rows' results, which follow
// their rows (Legami).
ArchivioAnalisi AnalisiSenzaTiranti() {
  ArchivioAnalisi a = Motore::Ora().analisi;
  a.tiranti.clear();
  return a;
}

TEST_F(Spostamenti, EachRecordFollowsItsRowOrGoesAfterTheQuestion) {
  const StatoModello progetto = StatoModello::Cattura();
  for (const Spostamento& s : kSpostamenti)
    for (const int risposta : {IDNO, IDYES}) {
      SCOPED_TRACE(std::string(s.nome) + (risposta == IDYES ? " Yes" : " No"));
      progetto.Ripristina();
      s.prepara();
      AdottaLetture();
      ASSERT_NE(Lavoro.risultati, 0);
      const ArchivioAnalisi analisi = AnalisiSenzaTiranti();
      const std::vector<std::string> legami = Legami();
      const StatoModello modello = StatoModello::Cattura();
      // the anchor rows' results window held open on the first row
      frmRisultatiTiranti.Show([this] { return new TfrmRisultatiTiranti(finestra.get()); });
      const std::size_t messaggi = ui.Messages().size();
      ui.AnswerWhen("La modifica", risposta);
      s.atto(*this);
      std::size_t domande = 0;
      for (std::size_t m = messaggi; m < ui.Messages().size(); ++m)
        domande += ui.Messages()[m].text.find("La modifica") != std::string::npos;
      if (s.letto) {
        EXPECT_EQ(domande, 1u);
        if (risposta == IDNO)
          EXPECT_EQ(StatoModello::Cattura().Differenze(modello), std::vector<std::string>{}) << "after No";
        else
          EXPECT_EQ(Lavoro.risultati, 0);
        if (frmRisultatiTiranti) frmRisultatiTiranti->close();
        continue;
      }
      EXPECT_EQ(domande, 0u) << "asked";
      ASSERT_NE(Lavoro.risultati, 0) << "the analysis went";
      EXPECT_TRUE(AnalisiSenzaTiranti() == analisi) << "the stored analysis changed";
      ASSERT_NE(frmRisultatiTiranti.Get(), nullptr);
      const QString titolo = frmRisultatiTiranti->GroupBox1->title();
      EXPECT_TRUE(titolo.contains(QString::fromStdString("y = " + FormatInUnit(FileTiranti[0].quota, LUNG1, 2))))
          << titolo.toStdString() << ": the results window shows a row as it stood";
      frmRisultatiTiranti->close();
      const std::vector<std::string> dopo = Legami();
      EXPECT_EQ(dopo.size() + s.tolti, legami.size());
      for (const std::string& l : dopo)
        EXPECT_TRUE(std::binary_search(legami.begin(), legami.end(), l)) << "a record or entry left its row";
      // the file holds them so
      ASSERT_TRUE(ApriProgetto(*finestra, SalvaProgetto(s.nome)));
      QApplication::processEvents();
      EXPECT_NE(Lavoro.risultati, 0) << "reopened";
      EXPECT_EQ(Legami(), dopo) << "reopened";
      break;  // nothing asked: one answer is enough
    }
  progetto.Ripristina();
}

// The same bar edit answered No at the dialog's own Accetta: the dialog
// stays open on what was typed, the stability as it was; its Annulla then
// gives the whole project back, and nothing is asked again.
TEST_F(Seguiti, ANoAtTheBarDialogsAccettaKeepsItOpenAndItsAnnullaTheWholeProject) {
  OpzioniAnalisi.taglioStabilita = TAGLIO_VRD;
  AdottaLetture();
  frmGrafica->AggiornaStatoComandi();
  frmGrafica->btArmPalo->trigger();
  // The view the window laid out is the project's as the edit starts.
  const StatoModello modello = StatoModello::Cattura();
  const std::size_t messaggi = ui.Messages().size();
  ui.AnswerWhen("La modifica", IDNO);
  programma::AllAccetta visto;
  ui.QueueDialog([&](QDialog& d) {
    kit::Show(d);
    kit::Click(kit::Find<QWidget>(&d, "UpDown1")->findChild<QToolButton*>("btGiu"));
    return programma::AccettaERileva(d, ui, visto);
  });
  frmGrafica->btModFerroClick();
  EXPECT_EQ(ui.UnansweredDialogs(), 0);
  EXPECT_EQ(visto.domande, 1) << "asked at the dialog's Accetta";
  EXPECT_EQ(programma::DomandePerdita(ui, messaggi), 1) << "asked once";
  EXPECT_TRUE(visto.aperto) << "the No closed the dialog";
  EXPECT_TRUE(visto.stabilita) << "the stability went behind the question";
  EXPECT_EQ(StatoModello::Cattura().Differenze(modello), std::vector<std::string>{});
}

// A steel grade edited from an anchor type ("M") is the project's once
// accepted, whatever becomes of the type: it asks at its own Accetta. No
// keeps it open on what was typed, the stability as it was; Yes takes the
// stability that read the grade (the wall's, with the wall's shear), and
// nothing is asked again as the type is cancelled.
TEST_F(Seguiti, ASteelGradeFromAnAnchorTypeAsksAtItsOwnAccetta) {
  for (const int risposta : {IDNO, IDYES}) {
    SCOPED_TRACE(risposta == IDYES ? "Yes" : "No");
    progetto_.Ripristina();
    OpzioniAnalisi.taglioStabilita = TAGLIO_VRD;
    ASSERT_GT(TipiTiranti.Count(), 0);
    TipiTiranti[0].acciaio = Materiali.acciaio;
    AdottaLetture();
    ASSERT_TRUE(Lavoro.risultatiStabilita);
    const double fyk = TabellaAcciai[std::size_t(Materiali.acciaio)].fyk;
    const StatoModello modello = StatoModello::Cattura();
    const std::size_t messaggi = ui.Messages().size();
    ui.AnswerWhen("La modifica", risposta);
    TfrmElencoTipiTiranti* elenco = ApriTipiTiranti();
    ASSERT_NE(elenco, nullptr);
    programma::AllAccetta visto;
    // The type: its grade's "M", then Annulla.
    ui.QueueDialog([](QDialog& d) {
      kit::Show(d);
      kit::Click(static_cast<TZUForm&>(d).Button("Button2"));
      return kit::PressCancel(d);
    });
    ui.QueueDialog([&](QDialog& d) {
      kit::Show(d);
      auto& f = static_cast<TZUForm&>(d);
      kit::Type(f.Edit("EdFyk"), "300");
      kit::Leave(f.Edit("EdFyk"));
      return programma::AccettaERileva(d, ui, visto);
    });
    elenco->Griglia()->SetCurrentDataRow(1);
    kit::Click(elenco->Button("btModifica"));
    EXPECT_EQ(ui.UnansweredDialogs(), 0);
    EXPECT_EQ(visto.domande, 1) << "asked at the grade's Accetta";
    EXPECT_EQ(programma::DomandePerdita(ui, messaggi), 1) << "asked once";
    EXPECT_EQ(visto.aperto, risposta == IDNO) << "the dialog after the answer";
    EXPECT_TRUE(visto.stabilita) << "the stability went behind the question";
    if (risposta == IDNO) {
      EXPECT_EQ(StatoModello::Cattura().Differenze(modello), std::vector<std::string>{});
    } else {
      EXPECT_NE(TabellaAcciai[std::size_t(Materiali.acciaio)].fyk, fyk) << "the grade stays, the type cancelled";
      EXPECT_FALSE(Lavoro.risultatiStabilita);
      EXPECT_TRUE(Lavoro.risultati);
    }
    elenco->close();
  }
}

// A Yes at the steel grade's Accetta named the stability; the anchor type
// it came from, changed then in a field the analysis read, asks again at
// its own Accetta, naming the analysis. What the Yes named is not asked
// again.
TEST_F(Seguiti, AYesInsideAChangeCoversOnlyWhatItNamed) {
  for (const bool tipoCambiato : {false, true}) {
    SCOPED_TRACE(tipoCambiato ? "type changed" : "type untouched");
    progetto_.Ripristina();
    OpzioniAnalisi.taglioStabilita = TAGLIO_VRD;
    ASSERT_GT(FileTiranti.Count(), 0);
    TipiTiranti[FileTiranti[0].tipo].acciaio = Materiali.acciaio;
    AdottaLetture();
    const std::size_t messaggi = ui.Messages().size();
    ui.AnswerWhen("La modifica", IDYES);
    TfrmElencoTipiTiranti* elenco = ApriTipiTiranti();
    ASSERT_NE(elenco, nullptr);
    programma::AllAccetta tipo;
    ui.QueueDialog([&](QDialog& d) {
      kit::Show(d);
      auto& f = static_cast<TZUForm&>(d);
      kit::Click(f.Button("Button2"));
      if (tipoCambiato) {
        kit::Type(f.Edit("ZUEdit18"), "16");
        kit::Leave(f.Edit("ZUEdit18"));
      }
      ui.AnswerWhen("La modifica", IDNO);
      return programma::AccettaERileva(d, ui, tipo);
    });
    ui.QueueDialog([&](QDialog& d) {
      kit::Show(d);
      auto& f = static_cast<TZUForm&>(d);
      kit::Type(f.Edit("EdFyk"), "300");
      kit::Leave(f.Edit("EdFyk"));
      return kit::Click(kit::Find<QPushButton>(&d, "btAccetta")), d.result();
    });
    elenco->Griglia()->SetCurrentDataRow(FileTiranti[0].tipo + 1);
    kit::Click(elenco->Button("btModifica"));
    EXPECT_EQ(ui.UnansweredDialogs(), 0);
    EXPECT_EQ(tipo.domande, tipoCambiato ? 1 : 0) << "asked at the type's Accetta";
    EXPECT_EQ(tipo.aperto, tipoCambiato) << "the No kept the type open";
    EXPECT_EQ(programma::DomandePerdita(ui, messaggi), tipoCambiato ? 2 : 1);
    EXPECT_TRUE(Lavoro.risultati) << "the analysis the No kept";
    EXPECT_FALSE(Lavoro.risultatiStabilita) << "the stability the Yes gave";
    elenco->close();
  }
}

}  // namespace test_RisultatiSeguiti
