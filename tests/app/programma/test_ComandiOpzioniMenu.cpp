// Every option command as the user reaches it in the program as it ships
// (the Italian menu bar, the code panel, the seismic tool button), on the
// tests' wall with stored results and reinforcement: accepted untouched it
// changes nothing and sends nothing; cancelled after every control of the
// dialog was changed it leaves the project as it was, results included;
// one change accepted sends the command's kinds, and the results go or stay
// as those kinds say.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/BarraStrumenti.h"
#include "app/U_frmgrafica.h"
#include "controls/Radiog.h"
#include "controls/Zu_form.h"
#include "controls/Zucheck.h"
#include "controls/Zucombo.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "foundation/Zu_unita.h"
#include "model/Dati.h"
#include "model/LettureRisultati.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/StatoModello.h"
#include "platform/qt/QtDataChange.h"
#include "results/U_frmrisultativerifica.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_ComandiOpzioniMenu {

constexpr int kArmature = MSG_GRAPH | MSG_DATACNG | MSG_AZZERAARM;

// Where the user starts the command: an item of the Italian menu bar, or a
// widget of the tool bar by its name.
struct Via {
  QString menu;
  QString voce;
  const char* bottone = nullptr;
};

struct Opzione {
  std::string nome;
  Via via;
  // The wall made ready for this dialog (after the tests' wall is built).
  std::function<void()> prepara;
  // One change, and the kinds its acceptance sends, message by message.
  std::function<void(TZUForm&)> modifica;
  std::vector<int> inviati;
  // What the walk over the controls cannot reach (a list edited by its
  // buttons), done before cancelling; the user's answers go to `ui`.
  std::function<void(TZUForm&, ScriptedServices& ui)> oltre;
  // What of the engine's results the change takes: what read it.
  enum class Perde { Niente, Analisi, Stabilita } perde = Perde::Niente;
};
using Perde = Opzione::Perde;

// Types into the edit, on its page, and leaves it.
void Scrivi(TZUForm& form, const char* edit, const QString& testo) {
  TZUEdit* e = form.Edit(edit);
  ASSERT_NE(e, nullptr) << edit;
  if (QTabWidget* pagine = form.Pages())
    for (int i = 0; i < pagine->count(); ++i)
      if (pagine->widget(i)->isAncestorOf(e)) pagine->setCurrentIndex(i);
  kit::Type(e, testo);
  kit::Leave(e);
}

std::function<void(TZUForm&)> Testo(const char* edit, QString testo) {
  return [edit, testo](TZUForm& f) { Scrivi(f, edit, testo); };
}
std::function<void(TZUForm&)> Voce(const char* radio, int voce) {
  return [radio, voce](TZUForm& f) { kit::ChooseItem(f.Radio(radio), voce); };
}
std::function<void(TZUForm&)> Spunta(const char* check) {
  return [check](TZUForm& f) { kit::Click(f.Check(check)); };
}

const Via kNormativa{"&Dati", "Normativa"};
const Via kSisma{"Analisi", "Imposta analisi sismica"};
const Via kOpzioniAnalisi{"Analisi", "Opzioni analisi"};

// The last phase operation deleted; with `tutte` every one, through the
// dialog's own menu.
void CancellaFasi(TZUForm& f, bool tutte) {
  if (tutte) {
    QAction* elimina = f.findChild<QAction*>("CancellaFasi1");
    ASSERT_NE(elimina, nullptr);
    elimina->trigger();
    return;
  }
  ZUGrid* griglia = f.Grid("ZUGrid1");
  griglia->SetCurrentDataRow(griglia->DataRowCount());
  kit::Click(f.Button("btcancellafase"));
}

std::vector<Opzione> Opzioni() {
  return {
      // The anchors' resistance factor makes the design resistances the
      // engine stores with the analysis.
      {"Normativa", kNormativa, {}, Testo("EdGammaRa", "1.3"), {kDataChangeAll}, {}, Perde::Analisi},
      {"Normativa_pannello", {.bottone = "PanelNorm"}, {}, Testo("EdGammaRa", "1.3"), {kDataChangeAll}, {},
       Perde::Analisi},
      {"Materiali", {"&Dati", "Materiali"}, {}, Testo("EdN", "10"), {kDataChangeAll}},
      {"Falda", {"&Dati", "Falda"}, {}, Testo("ZUEdit1", "3"), {kDataChangeAll}, {}, Perde::Analisi},
      {"Tipologia", {"&Geometria", "Tipologia"}, {}, Spunta("CbWinkler"), {kDataChangeAll}, {}, Perde::Analisi},
      {"OpzioniAnalisi_verifica", kOpzioniAnalisi, {}, Spunta("CbRiduzioneValle"), {kDataChangeAll}, {},
       Perde::Analisi},
      {"OpzioniAnalisi_progetto", kOpzioniAnalisi, [] { Lavoro.tipoProblema = PROBLEMA_PROGETTO; },
       Voce("RgSismaA2M2", 0), {kDataChangeAll}, {}, Perde::Analisi},
      {"OpzioniSpinte", {"Analisi", "Opzioni spinte"}, {}, Voce("RgInfluenza", 1), {kDataChangeAll}, {},
       Perde::Analisi},
      {"OpzioniStabilita", {"Analisi", "Opzioni stabilità globale"}, {}, Testo("EdPunti", "20"), {kDataChangeAll},
       {}, Perde::Stabilita},
      {"OpzioniPortanza", {"Analisi", "Opzioni calcolo portanza"}, {}, Voce("RgEsecuzione", 1), {kDataChangeAll}},
      {"Sisma", kSisma, {}, Testo("EdF0SLU", "2.5"), {kDataChangeAll}, {}, Perde::Analisi},
      {"Sisma_bottone", {.bottone = "btSisma"}, {}, Testo("EdF0SLU", "2.5"), {kDataChangeAll}, {}, Perde::Analisi},
      {"OpzioniArmature", {"Armature", "Opzioni armature"}, {}, Testo("EdCopriferro", "5"), {kArmature}},
      // by phases either switch changes the checks made, never the analysis
      {"OpzioniProgetto", {"Armature", "Opzioni progetto"}, {}, Spunta("CbSismaSLE"), {MSG_DATACNG | MSG_AZZERAARM}},
      {"OpzioniSLU", {"Armature", "Opzioni verifiche SLU"}, {}, Testo("EdGammaC", "1.4"), {kArmature}},
      {"OpzioniSLEPali", {"Armature", "Opzioni verifiche SLE pali"}, {}, Voce("RgLimiteRara", 3), {kArmature}},
      {"OpzioniSLEMuro", {"Armature", "Opzioni verifiche SLE muro"}, {}, Voce("RgLimiteRara", 3), {kArmature}},
      // the dialog refuses phases run by neither factor set
      {"OpzioniFasi", {"Fasi di Scavo", "Opzioni Fasi"},
       [] { OpzioniAnalisi.analisiA1M1 = OpzioniAnalisi.analisiA2M2 = 1; }, Voce("RgLimiti", SLE_FREQUENTE),
       {kArmature}},
      // the dialog announces the phase profiles it rebuilt, then the command the changed list
      {"DefinizioneFasi", {"Fasi di Scavo", "Definizione Fasi"}, {},
       [](TZUForm& f) { CancellaFasi(f, false); }, {kDataChangeAll, kDataChangeAll},
       [](TZUForm& f, ScriptedServices& ui) {
         ui.QueueAnswer(IDYES);
         CancellaFasi(f, true);
       },
       Perde::Analisi},
  };
}

void PrintTo(const Opzione& o, std::ostream* os) { *os << o.nome; }

// ---- the walk over every control ------------------------------------------------

// Another value of the edit within its limits, as the user types it (a
// text edit gets one more letter); empty when none fits.
QString AltroValore(const TZUEdit& e) {
  if (e.Vtype() == TSTRING || e.Vtype() == TCHARP) return e.text() + "x";
  int decimali = 0;
  const double fattore = GetUnitFactor(e.VUnita(), e.VNumDec(), &decimali);
  if (e.Vtype() == TINT) decimali = 0;
  const double x = e.text().toDouble();
  const double minimo = e.VMinimo() / fattore;
  const double massimo = e.VMassimo() / fattore;
  const double scala = std::pow(10.0, decimali);
  const double passo = std::max(2 / scala, std::round(0.1 * std::abs(x) * scala) / scala);
  for (const double v : {x + passo, x - passo, (minimo + massimo) / 2}) {
    const double typed = std::round(v * scala) / scala;
    if (typed != x && typed >= minimo && typed <= massimo) return QString::number(typed, 'f', decimali);
  }
  return {};
}

// The next item of the group the user can click; -1 when none.
int AltraVoce(const TRadioG& gruppo) {
  const int n = int(gruppo.Items().size());
  for (int k = 1; k < n; ++k) {
    const int i = (std::max(gruppo.ItemIndex(), 0) + k) % n;
    const auto* voce = gruppo.findChild<QRadioButton*>(QStringLiteral("item%1").arg(i));
    if (voce && voce->isEnabled() && voce->isVisible()) return i;
  }
  return -1;
}

bool MessaggioIntervallo(const ScriptedServices& ui, std::size_t prima) {
  return ui.Messages().size() > prima &&
         ui.Messages().back().text.rfind("Valore fuori dai limiti ammessi [", 0) == 0;
}

// Shows the page that holds the control; false when the user cannot
// change it there (hidden, disabled, read-only).
bool Raggiungibile(TZUForm& form, QWidget* c) {
  if (QTabWidget* pagine = form.Pages())
    for (int i = 0; i < pagine->count(); ++i)
      if (pagine->widget(i)->isAncestorOf(c) && pagine->isTabVisible(i)) pagine->setCurrentIndex(i);
  auto* e = qobject_cast<TZUEdit*>(c);
  return c->isVisible() && c->isEnabled() && !(e && e->isReadOnly());
}

// A switch the user flips: a check box toggled, a radio group or a combo
// box set to another item; false when it has no other item.
bool Scatta(QWidget* c) {
  if (auto* s = qobject_cast<TZUCheck*>(c)) {
    kit::Click(s);
  } else if (auto* r = qobject_cast<TRadioG*>(c)) {
    const int voce = AltraVoce(*r);
    if (voce < 0) return false;
    kit::ChooseItem(r, voce);
  } else if (auto* b = qobject_cast<TZUCombo*>(c)) {
    if (b->count() < 2) return false;
    kit::PickItem(b, (b->currentIndex() + 1) % b->count());
  } else {
    return false;
  }
  return true;
}

// Changes every control the user can change, each once, on its page: the
// edits first (a switch may hide them, as the code edition hides pages),
// each to another value within its limits; then every switch; then the
// edits the switches enabled. Gives the names of the controls changed.
std::vector<std::string> CambiaTutto(TZUForm& form, const ScriptedServices& ui) {
  std::vector<std::string> cambiati;
  std::vector<const QWidget*> scritti;
  const QList<QWidget*> controlli = form.findChildren<QWidget*>();
  const auto scrivi = [&] {
    for (QWidget* c : controlli) {
      auto* e = qobject_cast<TZUEdit*>(c);
      const std::string nome = c->objectName().toStdString();
      if (!e || std::find(scritti.begin(), scritti.end(), e) != scritti.end() || !Raggiungibile(form, e)) continue;
      const QString valore = AltroValore(*e);
      if (valore.isEmpty()) continue;
      const std::size_t messaggi = ui.Messages().size();
      kit::Type(e, valore);
      kit::Leave(e);
      if (MessaggioIntervallo(ui, messaggi)) ADD_FAILURE() << nome << " refused " << valore.toStdString();
      scritti.push_back(e);
      cambiati.push_back(nome);
    }
  };
  scrivi();
  for (QWidget* c : controlli)
    if (!qobject_cast<TZUEdit*>(c) && Raggiungibile(form, c) && Scatta(c)) cambiati.push_back(c->objectName().toStdString());
  scrivi();
  return cambiati;
}

// ---- the fixture ---------------------------------------------------------------

// The program started, then the tests' wall with its results built; the
// kinds of every change message the main window handles are kept.
class SulMuro : public programma::ProgrammaTest {
 protected:
  void SetUp() override {
    ProgrammaTest::SetUp();
    Avvia();
    CostruisciParatiaProva();
    OnDataChangeApplied(&ascolto_, [this](int kinds) { inviati.push_back(kinds); });
    // The user who accepts a change that takes the analysis with it says so.
    ui.AnswerWhen("La modifica cancella", IDYES);
  }

  // Starts the command at `via` as the user does, with `gioca` playing the
  // user on its dialog; gives the dialog's result.
  int Esegui(const Via& via, const std::function<int(TZUForm&)>& gioca) {
    int risultato = -1;
    ui.QueueDialog([&](QDialog& d) {
      kit::Show(d);
      auto* form = qobject_cast<TZUForm*>(&d);
      if (!form) {
        ADD_FAILURE() << "not a form: " << d.metaObject()->className();
        return int(mrCancel);
      }
      return risultato = gioca(*form);
    });
    const int eseguiti = ui.DialogsRun();
    Attiva(via);
    EXPECT_EQ(ui.DialogsRun(), eseguiti + 1) << "the command runs its dialog once";
    return risultato;
  }

  void Attiva(const Via& via) {
    TfrmMain& window = *finestra;
    window.AggiornaMenu();
    TBarraStrumenti* barra = window.ToolBarMenu();
    if (via.bottone && std::string(via.bottone) == "PanelNorm") {
      ASSERT_TRUE(barra->PanelNorm->isEnabled());
      QTest::mouseClick(barra->PanelNorm, Qt::LeftButton);
    } else if (via.bottone) {
      auto* b = barra->findChild<QToolButton*>(via.bottone);
      ASSERT_TRUE(b && b->isEnabled()) << via.bottone;
      b->click();
    } else {
      QAction* a = finestra::Voce(window.MainMenu1(), via.menu, via.voce);
      ASSERT_TRUE(a && a->isEnabled()) << via.voce.toStdString();
      a->trigger();
    }
  }

  // Both results stored as the wall had them.
  static bool RisultatiTenuti() { return Lavoro.risultati && Lavoro.risultatiArmature; }

  QObject ascolto_;
  std::vector<int> inviati;
};

class OpzioniMenu : public SulMuro, public ::testing::WithParamInterface<Opzione> {
 protected:
  void SetUp() override {
    SulMuro::SetUp();
    if (GetParam().prepara) GetParam().prepara();
    // The results stand for the wall as made ready, as if read with it.
    AdottaLetture();
    ASSERT_TRUE(RisultatiTenuti());
  }
  int Esegui(const std::function<int(TZUForm&)>& gioca) { return SulMuro::Esegui(GetParam().via, gioca); }
};

TEST_P(OpzioniMenu, AcceptedUntouchedChangesNothingAndKeepsTheResults) {
  const std::vector<std::uint8_t> progetto = ProjectBytes();
  const StatoModello prima = StatoModello::Cattura();
  EXPECT_EQ(Esegui([](TZUForm& f) { return kit::PressAccept(f); }), mrOk);
  EXPECT_TRUE(inviati.empty()) << ::testing::PrintToString(inviati);
  EXPECT_TRUE(Testi().empty()) << ::testing::PrintToString(Testi());
  EXPECT_EQ(ProjectBytes(), progetto);
  EXPECT_EQ(StatoModello::Cattura().Differenze(prima), std::vector<std::string>{});
  EXPECT_TRUE(RisultatiTenuti());
}

TEST_P(OpzioniMenu, CancelledAfterEveryControlChangedLeavesTheProjectAndItsResults) {
  const std::vector<std::uint8_t> progetto = ProjectBytes();
  const StatoModello prima = StatoModello::Cattura();
  std::vector<std::string> cambiati;
  EXPECT_EQ(Esegui([&](TZUForm& f) {
              cambiati = CambiaTutto(f, ui);
              if (GetParam().oltre) GetParam().oltre(f, ui);
              kit::Screenshot(f, "menu_" + GetParam().nome + "_cambiato");
              return kit::PressCancel(f);
            }),
            mrCancel);
  EXPECT_TRUE(!cambiati.empty() || GetParam().oltre) << "nothing was changed";
  EXPECT_TRUE(inviati.empty()) << ::testing::PrintToString(inviati);
  EXPECT_EQ(ProjectBytes(), progetto) << "changed: " << ::testing::PrintToString(cambiati);
  EXPECT_EQ(StatoModello::Cattura().Differenze(prima), std::vector<std::string>{});
  EXPECT_TRUE(RisultatiTenuti());
}

// What only the engine made goes where it read the change, whatever the
// kinds say; an option of the checks runs them again over what is stored.
TEST_P(OpzioniMenu, OneChangeAcceptedSendsItsKindsAndDropsWhatReadIt) {
  const std::vector<std::uint8_t> progetto = ProjectBytes();
  ASSERT_TRUE(Lavoro.risultatiStabilita);
  EXPECT_EQ(Esegui([this](TZUForm& f) {
              GetParam().modifica(f);
              return kit::PressAccept(f);
            }),
            mrOk)
      << ::testing::PrintToString(Testi());
  EXPECT_EQ(inviati, GetParam().inviati);
  EXPECT_NE(ProjectBytes(), progetto);
  const bool analisi = GetParam().perde != Perde::Analisi;
  EXPECT_EQ(Lavoro.risultati != 0, analisi);
  EXPECT_EQ(Lavoro.risultatiArmature != 0, analisi);
  EXPECT_EQ(Lavoro.risultatiStabilita != 0, GetParam().perde == Perde::Niente);
  // Asked first exactly when something only the engine made went.
  std::size_t domande = 0;
  for (const std::string& t : Testi()) domande += t.rfind("La modifica cancella", 0) == 0;
  EXPECT_EQ(domande, GetParam().perde == Perde::Niente ? 0u : 1u) << ::testing::PrintToString(Testi());
  EXPECT_NE(LavoroModificato, 0);
}

class CasiMenu : public SulMuro {};

// Leaving the 2018 code for the allowable stresses or the 2008 code: the
// check method follows the edition, both concretes get the modulus of the
// new code, the panel names it, and everything stored goes.
TEST_F(CasiMenu, ACodeEditionChangeSetsTheMethodAndRecomputesBothModuli) {
  struct Caso {
    std::int32_t normativa;
    std::int32_t metodo;
    const char* pannello;
  } casi[] = {{NORMATIVA_DM88_TA, 1, "DM 88 + DM 96 Tensioni Amm."},
              {NORMATIVA_NTC2008, 2, "NTC 2008 + CIRC. 617/2009"}};
  for (const Caso& c : casi) {
    CostruisciParatiaProva();
    ASSERT_EQ(Lavoro.normativa, NORMATIVA_NTC2018);
    Materiali.ecls = Materiali.eclsMuro = 1;
    MetodoVerifica.metodo = 3 - c.metodo;
    inviati.clear();
    EXPECT_EQ(Esegui(kNormativa,
                     [&](TZUForm& f) {
                       kit::ChooseItem(f.Radio("RadioG1"), c.normativa);
                       return kit::PressAccept(f);
                     }),
              mrOk)
        << c.pannello;
    EXPECT_EQ(Lavoro.normativa, c.normativa);
    EXPECT_EQ(MetodoVerifica.metodo, c.metodo) << c.pannello;
    EXPECT_NE(Materiali.ecls, 1) << c.pannello;
    EXPECT_NE(Materiali.eclsMuro, 1) << c.pannello;
    EXPECT_EQ(finestra->ToolBarMenu()->PanelNorm->text().toStdString(), c.pannello);
    EXPECT_EQ(inviati, std::vector<int>{kDataChangeAll}) << c.pannello;
    EXPECT_FALSE(Lavoro.risultati) << c.pannello;
  }
}

// The wall's results follow the graphics window's step while it is open;
// without it the window starts at the first step and steps by itself.
TEST_F(CasiMenu, WallResultsTakeTheGraphicsWindowsStepOnlyWhenItIsOpen) {
  const Via paratia{"Risultati", "Risultati paratia"};
  if (frmGrafica) frmGrafica->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Attiva({"Window", "Grafica"});
  ASSERT_NE(frmGrafica.Get(), nullptr);
  frmGrafica->Passo = 2;
  Attiva(paratia);
  ASSERT_NE(frmRisultatiVerifica.Get(), nullptr);
  EXPECT_EQ(frmRisultatiVerifica->Passo, 2);
  kit::Screenshot(*frmRisultatiVerifica, "menu_risultati_paratia_con_grafica");
  frmRisultatiVerifica->close();
  frmGrafica->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  ASSERT_EQ(frmGrafica.Get(), nullptr);
  Attiva(paratia);
  ASSERT_NE(frmRisultatiVerifica.Get(), nullptr);
  EXPECT_EQ(frmRisultatiVerifica->Passo, 0);
  kit::Click(frmRisultatiVerifica->piu);
  EXPECT_EQ(frmRisultatiVerifica->Passo, 1) << "it steps by itself";
  EXPECT_EQ(frmGrafica.Get(), nullptr);
  kit::Screenshot(*frmRisultatiVerifica, "menu_risultati_paratia_senza_grafica");
}

INSTANTIATE_TEST_SUITE_P(Tutte, OpzioniMenu, ::testing::ValuesIn(Opzioni()),
                         [](const ::testing::TestParamInfo<Opzione>& info) { return info.param.nome; });

}  // namespace test_ComandiOpzioniMenu
