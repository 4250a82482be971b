// The graphic input window's dialogs on the tests' wall opened with its
// stored results: an element's dialog (a vertex "Modifica", the soil tool, a
// constraint's or a load's dialog, the condition's name button) that
// changes what the analysis read is one change, asked at its end before the
// engine's results go. No puts the whole project back, results and all; Yes
// takes the change and the analysis goes; a dialog cancelled after a change
// of its fields, or accepted untouched, asks nothing and leaves the project
// as it was. The window's
// "Annulla" keeps no edit that a No took back. The question comes at the
// dialog's own Accetta: No leaves it open on what was typed, the project and
// its results as they were, and its Annulla then gives the whole project
// back.

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/U_frminputgrafico.h"
#include "app/U_undo.h"
#include "controls/Radiog.h"
#include "controls/Zu_form.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "model/Dati.h"
#include "model/StatoModello.h"
#include "model/Superficie.h"
#include "model/U_gestionefasi.h"
#include "model/Zu_files.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"

namespace test_DialoghiInputSeguiti {

class DialoghiInput;

struct Caso {
  std::string nome;
  QAction* TfrmInputGrafico::*modo;
  QAction* TfrmInputGrafico::*strumento;  // null: the condition's button, no click
  TPoint clic;                             // logical point the tool is used on
  // A field of the dialog changed, as the user changes it; none for an
  // insertion, whose accepting is the change.
  std::function<void(TZUForm&)> cambia;
  // The wall analysed by combinations, which read every support: by phases
  // a new constraint no phase names is no read, and asks nothing.
  bool combinazioni = false;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

std::function<void(TZUForm&)> Scrivi(const char* campo, const char* testo) {
  return [campo, testo](TZUForm& d) {
    kit::Type(d.Edit(campo), testo);
    kit::Leave(d.Edit(campo));
  };
}

std::vector<Caso> Casi() {
  using W = TfrmInputGrafico;
  return {
      {"Vertice_Modifica", &W::btProfilo, &W::btMod, {-1500, -700}, Scrivi("EdY", "-6.5")},
      {"Terreno_Assegna", &W::btStrati, &W::btAssegnaTerr, {500, -150}, Scrivi("ZUEdit1", "2")},
      {"Vincolo_Modifica", &W::btVincoli, &W::btMod, {0, -40}, Scrivi("ZUEdit1", "-0.6")},
      {"Vincolo_Inserisci", &W::btVincoli, &W::btIns, {0, -300}, {}, true},
      // on its strip, drawn over the ground under it
      {"CaricoProfilo_Modifica", &W::btCarProf, &W::btMod, {500, 150}, Scrivi("ZUEdit6", "2500")},
      {"CaricoParatia_Inserisci", &W::btCarichi, &W::btIns, {0, -300}, {}},
      {"CaricoParatia_Modifica", &W::btCarichi, &W::btMod, {0, -50},
       [](TZUForm& d) {
         // the force of a point load, the top value of a distributed one
         const char* campo = d.Edit("ZUEdit2")->isVisible() ? "ZUEdit2" : "ZUEdit7";
         kit::Type(d.Edit(campo), "2500");
         kit::Leave(d.Edit(campo));
       }},
      {"CaricoProfilo_Inserisci", &W::btCarProf, &W::btIns, {1000, 0}, {}},
      {"Condizione_Tipo",
       &W::btCarichi,
       nullptr,
       {},
       [](TZUForm& d) {
         auto* r = d.Radio("RadioG1");
         kit::ChooseItem(r, (std::max(r->ItemIndex(), 0) + 1) % 2);
       }},
  };
}

class DialoghiInput : public percorsi::PercorsoRisultati, public ::testing::WithParamInterface<Caso> {
 protected:
  TfrmInputGrafico* w = nullptr;

  void ApriInput() {
    programma::ProgrammaTest::Menu("Window", "Input Grafico");
    w = frmInputGrafico.Get();
    ASSERT_NE(w, nullptr);
    w->Zoomt->trigger();
    w->Superficie()->repaint();
  }

  // The case's tool used on the window, or its button pressed.
  void Usa(const Caso& c) {
    if (c.strumento) {
      if (!(w->*c.strumento)->isChecked()) (w->*c.strumento)->trigger();
      TZUDisegno* area = w->Superficie();
      const QPoint p = area->ADispositivo(c.clic);
      EXPECT_TRUE(area->rect().contains(p)) << "out of sight";
      QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, {}, area->mapTo(finestra.get(), p));
    } else {
      w->btnomecond->trigger();
    }
    QApplication::processEvents();
  }

  // The case's tool used, its dialog changed (when `cambia`) and accepted
  // or cancelled; the questions "La modifica ..." asked, answered `risposta`.
  std::vector<std::string> Gioca(const Caso& c, int risposta, bool accetta, bool cambia) {
    (w->*c.modo)->trigger();
    const std::size_t prima = ui.Messages().size();
    const int dialoghi = ui.DialogsRun();
    ui.AnswerWhen("La modifica", risposta);
    ui.QueueDialog([&c, accetta, cambia](QDialog& d) {
      kit::Show(d);
      auto& f = static_cast<TZUForm&>(d);
      if (cambia && c.cambia) c.cambia(f);
      return accetta ? kit::PressAccept(f) : kit::PressCancel(f);
    });
    Usa(c);
    EXPECT_EQ(ui.DialogsRun(), dialoghi + 1) << "the tool opened no dialog";
    EXPECT_EQ(ui.UnansweredDialogs(), 0);
    std::vector<std::string> domande;
    for (std::size_t m = prima; m < ui.Messages().size(); ++m)
      if (ui.Messages()[m].text.find("La modifica") != std::string::npos) domande.push_back(ui.Messages()[m].text);
    return domande;
  }
};

TEST_P(DialoghiInput, AChangeTakesTheAnalysisOnlyAfterAYesAndACancelNothing) {
  const Caso& c = GetParam();
  ApriParatia({.combinazioni = c.combinazioni});
  ASSERT_TRUE(Lavoro.risultati);
  ApriInput();
  (w->*c.modo)->trigger();
  const StatoModello aperto = StatoModello::Cattura();
  struct Atto {
    const char* nome;
    int risposta;
    bool accetta;
    bool cambia = true;
  };
  for (const Atto& a : {Atto{"Intatto", IDYES, true, false}, Atto{"Annulla", IDYES, false}, Atto{"No", IDNO, true},
                        Atto{"Si", IDYES, true}}) {
    // Accepted untouched, an insertion still inserts.
    if (!a.cambia && !c.cambia) continue;
    SCOPED_TRACE(a.nome);
    aperto.Ripristina();
    const std::int32_t annullabili = w->undo->Count();
    const std::vector<std::string> domande = Gioca(c, a.risposta, a.accetta, a.cambia);
    const std::vector<std::string> differenze = StatoModello::Cattura().Differenze(aperto);
    if (!a.accetta || !a.cambia) {
      EXPECT_EQ(domande, std::vector<std::string>{});
      EXPECT_EQ(differenze, std::vector<std::string>{});
      continue;
    }
    ASSERT_EQ(domande.size(), 1u) << "the change is asked once";
    EXPECT_NE(domande[0].find("analisi"), std::string::npos) << domande[0];
    if (a.risposta == IDNO) {
      EXPECT_EQ(differenze, std::vector<std::string>{});
      EXPECT_EQ(w->undo->Count(), annullabili) << "an undo slot of an edit the No took back";
    } else {
      EXPECT_FALSE(differenze.empty());
      EXPECT_FALSE(Lavoro.risultati);
    }
  }
}

TEST_P(DialoghiInput, ANoAtTheDialogsAccettaKeepsItOpenAndItsAnnullaTheWholeProject) {
  const Caso& c = GetParam();
  ApriParatia({.combinazioni = c.combinazioni});
  ASSERT_TRUE(Lavoro.risultati);
  ApriInput();
  (w->*c.modo)->trigger();
  const StatoModello aperto = StatoModello::Cattura();
  const std::int32_t annullabili = w->undo->Count();
  const std::size_t prima = ui.Messages().size();
  ui.AnswerWhen("La modifica", IDNO);
  // What held once the No was given, the dialog still on screen.
  programma::AllAccetta visto;
  ui.QueueDialog([&](QDialog& d) {
    kit::Show(d);
    if (c.cambia) c.cambia(static_cast<TZUForm&>(d));
    return programma::AccettaERileva(d, ui, visto);
  });
  Usa(c);
  EXPECT_EQ(ui.UnansweredDialogs(), 0);
  EXPECT_EQ(visto.domande, 1) << "asked at the dialog's Accetta";
  EXPECT_EQ(programma::DomandePerdita(ui, prima), 1) << "asked once, and not again once the dialog closed";
  EXPECT_TRUE(visto.aperto) << "the No closed the dialog";
  EXPECT_TRUE(visto.analisi) << "the analysis went behind the question";
  EXPECT_EQ(StatoModello::Cattura().Differenze(aperto), std::vector<std::string>{}) << "after its Annulla";
  EXPECT_EQ(w->undo->Count(), annullabili) << "an undo slot of an edit given up";
}

INSTANTIATE_TEST_SUITE_P(Tutti, DialoghiInput, ::testing::ValuesIn(Casi()),
                         [](const ::testing::TestParamInfo<Caso>& info) { return info.param.nome; });

// The water-loads window ("Carichi falda") only shows the loads the layers'
// water gives, which the project never stores: opened in the layers mode
// and in the phases mode, followed along every phase (which borrows the
// phase's profile to rebuild the layers) and closed, it leaves the
// project's bytes and its results, asks nothing and marks nothing.
class FaldaInput : public percorsi::PercorsoRisultati {
 protected:
  // The tests' wall with its water given layer by layer instead of by the
  // water table: each layer's own, and from phase 1 an operation that
  // floods the uphill layers.
  static void AcquaAStrati() {
    Lavoro.falda = 0;
    REC_FASE acqua;
    acqua.tipo = FASE_FALDA_STRATI;
    acqua.azione = AZIONE_INSERIMENTO;
    acqua.fase = 1;
    for (std::int32_t i = 0; i < Superfici.Count(); ++i) {
      Superfici[i].FaldaMonte = 1;
      Superfici[i].PressioneMonte = 0.1 * i;
      acqua.faldaStrati.Add(FaldaStrato{1, i > 1 ? 1 : 0, 0.2 * i, 0.0});
    }
    OperazioniFase.push_back(acqua);
    std::stable_sort(OperazioniFase.begin(), OperazioniFase.end(),
                     [](const REC_FASE& a, const REC_FASE& b) { return a.fase < b.fase; });
    Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
  }
};

TEST_F(FaldaInput, TheWaterLoadsWindowChangesNothingTheProjectStores) {
  ApriParatia({}, AcquaAStrati);
  ASSERT_TRUE(Lavoro.risultati);
  const std::int32_t stabilita = Lavoro.risultatiStabilita;
  programma::ProgrammaTest::Menu("Window", "Input Grafico");
  TfrmInputGrafico* w = frmInputGrafico.Get();
  ASSERT_NE(w, nullptr);
  const std::size_t messaggi = ui.Messages().size();
  int righe = 0;
  for (QAction* modo : {w->btStrati, w->btProfFasi}) {
    SCOPED_TRACE(modo->objectName().toStdString());
    ASSERT_TRUE(modo->isEnabled());
    modo->trigger();
    QApplication::processEvents();
    // the mode drawn first: what it places is the mode's, not the window's
    const std::vector<std::uint8_t> progetto = ProjectBytes();
    ASSERT_TRUE(w->btFalda->isEnabled());
    w->btFalda->trigger();
    QApplication::processEvents();
    QWidget* acqua = percorsi::Finestra(finestra.get(), "TfrmCarichiFalda");
    ASSERT_NE(acqua, nullptr) << testing::PrintToString(percorsi::FinestreAperte(finestra.get()));
    righe += acqua->findChild<ZUGrid*>()->DataRowCount();
    for (std::size_t k = 0; k <= ProfiliFase.size() && w->btsucc->isVisible(); ++k) {
      w->btsucc->trigger();
      QApplication::processEvents();
      righe += acqua->findChild<ZUGrid*>()->DataRowCount();
    }
    acqua->close();
    QApplication::processEvents();
    EXPECT_TRUE(ProjectBytes() == progetto) << "the project's bytes moved";
    EXPECT_TRUE(Lavoro.risultati && Lavoro.risultatiStabilita == stabilita) << "the results went";
    EXPECT_EQ(LavoroModificato, 0) << "marked modified";
    EXPECT_EQ(programma::DomandePerdita(ui, messaggi), 0);
  }
  EXPECT_GT(righe, 0) << "the window showed no water load";
}

}  // namespace test_DialoghiInputSeguiti
