// The analysis option dialogs: the phase options' checks and the phases
// list they refresh, the enabling rules of the design and check options,
// the soil-failure question, the bearing and generation options, and the
// standard buttons in English.

#include <QPushButton>
#include <QTabWidget>

#include "app/Comandi.h"
#include "app/FinestreInput.h"
#include "controls/Radiog.h"
#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmnuovo.h"
#include "dialogs/lists/U_frmopzgenerazione.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/U_defcombinazioni.h"
#include "tests/dialogs/lists/OpzioniDiProva.h"

namespace test_OpzioniAnalisi {

class OpzioniAnalisiTest : public opzioni::OpzioniTest {
 protected:
  // Turns the command's success into mrOk or 0 and plays the steps on the dialog it opens. The
  // dialog's own result comes from the steps.
  int Esegui(Comando c, const std::function<int(TZUForm&)>& gioca) {
    return Gioca([c] { return EseguiComando(c) ? mrOk : 0; }, gioca);
  }
};

TEST_F(OpzioniAnalisiTest, PhaseOptionsNeedBothFactorSets) {
  struct Caso {
    const char* spunte;  // the boxes ticked
    const char* messaggio;
  } casi[] = {
      {"", "Occorre impostare il tipo di analisi per fasi di scavo"},
      {"CbSLE", "Occorre impostare il tipo di analisi per fasi di scavo A1M1 e A2M2"},
      {"CbA1M1", "Occorre impostare il tipo di analisi per fasi di scavo A1M1 e A2M2"},
  };
  // The dialog is cancelled at the end of each round, so a box ticked in one case is not still
  // ticked in the next.
  for (const Caso& c : casi) {
    Esegui(Comando::OpzioniFasi, [&](TZUForm& f) {
      // An empty string stands for no box ticked, the case with the shorter message. One factor
      // set alone, as with CbA1M1, is refused with the same text as the limit-state box alone.
      if (*c.spunte) kit::Click(f.Check(c.spunte));
      EXPECT_EQ(kit::PressAccept(f), 0) << c.spunte;
      EXPECT_EQ(Messaggi().back(), c.messaggio) << c.spunte;
      return kit::PressCancel(f);
    });
  }
  EXPECT_TRUE(main.kinds.empty());
}

// The list is rebuilt once the command is over: a cancelled dialog's list
// shows the options that stay.
TEST_F(OpzioniAnalisiTest, PhasesListIsRebuiltAfterTheCommandOnTheOptionsKept) {
  std::vector<std::int32_t> visti;
  // Replaces the phases window's hooks with a list that says it is open. Its refresh records
  // analisiSLE as it is at that moment, which shows whether the refresh came before or after the
  // options were settled.
  FinestreInput().fasi = {.aperto = [] { return true; },
                          .apri = [](QWidget*, const int*) {},
                          .aggiorna = [&](const int*) { visti.push_back(OpzioniAnalisi.analisiSLE); }};
  Esegui(Comando::OpzioniFasi, [&](TZUForm& f) {
    kit::Click(f.Check("CbSLE"));
    return kit::PressCancel(f);
  });
  // The box was ticked and then cancelled. A single 0 shows one refresh, made after the old
  // options were put back.
  EXPECT_EQ(visti, std::vector<std::int32_t>{0});
  // Both factor sets are switched on beforehand, since accepting with CbSLE alone would be
  // refused.
  OpzioniAnalisi.analisiA1M1 = OpzioniAnalisi.analisiA2M2 = 1;
  Esegui(Comando::OpzioniFasi, [&](TZUForm& f) {
    kit::Click(f.Check("CbSLE"));
    return kit::PressAccept(f);
  });
  // The vector keeps the first run's 0, so the accepted run has added exactly one refresh, which
  // already sees the new 1.
  EXPECT_EQ(visti, (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

// Walks the editions with the default problem type, which gives the design dialog, and compares
// what can be edited. Under NORMATIVA_DM88_SL the two rows differ in the method clicked alone:
// SICUREZZA_KP opens EdFsKp, SICUREZZA_PARAMETRI opens EdFsPhi and EdFsC.
TEST_F(OpzioniAnalisiTest, DesignOptionsFollowTheEditionAndTheSafetyMethod) {
  struct Caso {
    std::int32_t normativa;
    int metodo;  // clicked; -1 none
    bool gruppo, infissione, kp, parametri, a2m2;
  } casi[] = {
      {NORMATIVA_NTC2008, -1, false, false, false, false, false},
      {NORMATIVA_NTC2018, -1, false, false, false, false, true},
      {NORMATIVA_DM88_TA, -1, true, true, false, false, false},
      {NORMATIVA_DM88_SL, SICUREZZA_KP, true, false, true, false, false},
      {NORMATIVA_DM88_SL, SICUREZZA_PARAMETRI, true, false, false, true, false},
  };
  for (const Caso& c : casi) {
    Lavoro.normativa = c.normativa;
    Esegui(Comando::OpzioniAnalisi, [&](TZUForm& f) {
      EXPECT_EQ(f.objectName(), "frmOpzAnaP");
      // The choice is made before the checks because the edits follow the radio group while the
      // dialog is open. Rows with -1 test the state in which the dialog opens.
      if (c.metodo >= 0) kit::ChooseItem(f.Radio("RgSicurezza"), c.metodo);
      SCOPED_TRACE(c.normativa);
      EXPECT_EQ(f.Radio("RgSicurezza")->isEnabled(), c.gruppo);
      EXPECT_EQ(f.Edit("EdFattoreInfissione")->isEnabled(), c.infissione);
      EXPECT_EQ(f.Edit("EdFsKp")->isEnabled(), c.kp);
      EXPECT_EQ(f.Edit("EdFsPhi")->isEnabled(), c.parametri);
      EXPECT_EQ(f.Edit("EdFsC")->isEnabled(), c.parametri);
      EXPECT_EQ(f.Radio("RgSismaA2M2")->isEnabled(), c.a2m2);
      return kit::PressCancel(f);
    });
  }
}

TEST_F(OpzioniAnalisiTest, CheckOptionsRebuildTheFailureFlagsAndAskWithoutPassivePressure) {
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  // Both flags are set, 3 in all, so that the two boxes start ticked and the clicks below clear
  // them.
  OpzioniAnalisi.rottura = ROTTURA_PRESSIONE_PASSIVA | ROTTURA_SPOSTAMENTO_LIMITE;
  Esegui(Comando::OpzioniAnalisi, [&](TZUForm& f) {
    EXPECT_EQ(f.objectName(), "frmOpzAnaV");
    EXPECT_TRUE(f.Edit("EdSpostamentoLimite")->isEnabled());
    kit::Click(f.Check("CbSpostamento"));
    EXPECT_FALSE(f.Edit("EdSpostamentoLimite")->isEnabled());
    EXPECT_EQ(OpzioniAnalisi.rottura, 3) << "the boxes are the dialog's until accepted";
    kit::Click(f.Check("CbPassiva"));
    // The answer is queued before accepting, because the question is asked inside that call.
    // Answering no makes it return 0 and keeps the dialog open.
    ui.QueueAnswer(IDNO);
    EXPECT_EQ(kit::PressAccept(f), 0);
    EXPECT_EQ(ui.Messages().back().caption, "Check dati");
    // With both boxes cleared the flags go from 3 to 0 although the accept was turned down: the
    // model is written before the user answers. A later accept or cancel has to settle the value.
    EXPECT_EQ(OpzioniAnalisi.rottura, 0) << "rebuilt before the question";
    // Ticking this box again removes the reason for the question, so the second accept needs no
    // queued answer and leaves the passive pressure flag alone.
    kit::Click(f.Check("CbPassiva"));
    return kit::PressAccept(f);
  });
  EXPECT_EQ(OpzioniAnalisi.rottura, ROTTURA_PRESSIONE_PASSIVA);
  // The refused accept has sent nothing; the one message comes from the accept that went through.
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

TEST_F(OpzioniAnalisiTest, SubgradeFormulaNeedsAKnownModulusAndAdvancedOptionsRunInside) {
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  for (const std::int32_t nota : {0, 1}) {
    Lavoro.winklerNota = nota;
    // Reset in both rounds, so the formula's edits start disabled whether or not the modulus is
    // known.
    OpzioniAvanzate.moduloReazione = 0;
    Esegui(Comando::OpzioniAnalisi, [&](TZUForm& f) {
      EXPECT_EQ(f.Radio("RgModulo")->isEnabled(), nota == 1);
      EXPECT_FALSE(f.Edit("EdA")->isEnabled());
      if (nota) {
        kit::ChooseItem(f.Radio("RgModulo"), 1);
        EXPECT_TRUE(f.Edit("EdB")->isEnabled());
        // The inner dialog is queued before the button is clicked, as the click does not return
        // until it ends. The steps write maxLoop straight into the model and report mrOk, as if
        // the user had accepted a change there.
        ui.QueueDialog([](QDialog& avanzate) {
          EXPECT_EQ(avanzate.objectName(), "frmAvanzate");
          OpzioniAvanzate.maxLoop = 300;
          return mrOk;
        });
        kit::Click(f.Button("BtAvanzate"));
      }
      return kit::PressCancel(f);
    });
  }
  // The inner dialog was accepted but the outer one cancelled, so 300 must give way to the
  // default, read here from a newly built record.
  EXPECT_EQ(OpzioniAvanzate.maxLoop, OPZIONI_AVANZATE().maxLoop) << "the command's copy covers the advanced options";
  EXPECT_EQ(OpzioniAvanzate.moduloReazione, 0);
}

TEST_F(OpzioniAnalisiTest, OnlyBustamanteDoixTakesABaseShareAndGridStepOnlyWhenDefined) {
  Esegui(Comando::OpzioniPortanza, [&](TZUForm& f) {
    // Counts through the methods as integers, so it relies on their values being consecutive with
    // PORTANZA_BUSTAMANTE_DOIX as the last.
    for (int metodo = PORTANZA_TERZAGHI; metodo <= PORTANZA_BUSTAMANTE_DOIX; ++metodo) {
      kit::ChooseItem(f.Radio("RgMetodo"), metodo);
      EXPECT_EQ(f.Edit("EdAliquota")->isEnabled(), metodo == PORTANZA_BUSTAMANTE_DOIX) << metodo;
    }
    return kit::PressCancel(f);
  });
  Esegui(Comando::OpzioniStabilita, [&](TZUForm& f) {
    EXPECT_FALSE(f.Edit("EdPasso")->isEnabled());
    kit::ChooseItem(f.Radio("RgPasso"), MAGLIA_DEFINITA);
    EXPECT_TRUE(f.Edit("EdPasso")->isEnabled());
    return kit::PressCancel(f);
  });
}

TEST_F(OpzioniAnalisiTest, GenerationOptionsFollowTheEditionAndShowOnePage) {
  struct Caso {
    std::int32_t normativa;
    int pagina;
    // The four expectations are, in order, CbSismicheA1M1 ticked, the same box enabled, RgMetodo
    // enabled, and CbMarcaA2M2 ticked.
    bool a1m1Spuntata, a1m1Attiva, metodo, marche;
  } casi[] = {
      {NORMATIVA_NTC2008, 1, true, false, false, true},
      {NORMATIVA_NTC2018, 1, false, true, false, true},
      {NORMATIVA_DM88_TA, 0, false, false, true, false},
  };
  for (const Caso& c : casi) {
    Lavoro.normativa = c.normativa;
    OPZIONI_GENERAZIONE g;
    // Starting from 0 shows where the edition overrides the record: NORMATIVA_NTC2008 shows the
    // box ticked and locked all the same, while NORMATIVA_NTC2018 shows it clear and open to the
    // user.
    g.sismicheA1M1 = 0;
    Gioca([&] { return EseguiOpzioniGenerazione(nullptr, g, c.pagina); },
          [&](TZUForm& f) {
            SCOPED_TRACE(c.normativa);
            QTabWidget* tabs = f.Pages();
            // The page passed by the caller is the one tab shown: page 1 hides tab 0, and page 0
            // hides tab 1.
            EXPECT_EQ(tabs->isTabVisible(0), c.pagina == 0);
            EXPECT_EQ(tabs->isTabVisible(1), c.pagina == 1);
            EXPECT_EQ(f.Check("CbSismicheA1M1")->isChecked(), c.a1m1Spuntata);
            EXPECT_EQ(f.Check("CbSismicheA1M1")->isEnabled(), c.a1m1Attiva);
            EXPECT_EQ(f.Radio("RgMetodo")->isEnabled(), c.metodo);
            EXPECT_EQ(f.Check("CbMarcaA2M2")->isChecked(), c.marche);
            EXPECT_EQ(f.Button("btAccetta")->text(), "Genera");
            return kit::PressCancel(f);
          });
  }
}

TEST_F(OpzioniAnalisiTest, EnglishButtonsReadAcceptAndCancelAndHelpStays) {
  English(true);
  // The buttons are found by object name, which stays the same in both languages, so the loop can
  // compare just their texts.
  for (const Comando c : {Comando::OpzioniFasi, Comando::OpzioniSpinte, Comando::OpzioniStabilita,
                          Comando::OpzioniAnalisi}) {
    Esegui(c, [&](TZUForm& f) {
      EXPECT_EQ(f.Button("btAccetta")->text(), "Accept");
      EXPECT_EQ(f.Button("btAnnulla")->text(), "Cancel");
      EXPECT_EQ(f.Button("btHelp")->text(), "Help");
      return kit::PressCancel(f);
    });
  }
}

TEST_F(OpzioniAnalisiTest, ProgramAndReadingSwitchesAreNoPartOfTheProject) {
  Esegui(Comando::OpzioniLetturaFile, [&](TZUForm& f) {
    EXPECT_FALSE(f.Check("CbArmature")->isEnabled());
    // The accept button reads as a close button and cancel is hidden, so the dialog offers no
    // visible cancel button for a switch already clicked.
    EXPECT_EQ(f.Button("btAccetta")->text(), "Chiudi");
    EXPECT_FALSE(f.Button("btAnnulla")->isVisible());
    kit::Click(f.Check("CbGrafica"));
    return kit::PressAccept(f);
  });
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(OpzioniAnalisiTest, TheStartDialogOpensTheReadingSwitches) {
  // Stays empty if the click opens nothing, so the comparison at the end also catches a button
  // that does not work.
  std::string aperto;
  Gioca([] { return EseguiNuovo(nullptr, "", nullptr); },
        [&](TZUForm& avvio) {
          // Queued from within the start dialog's own steps, since the second dialog runs nested
          // inside the click. The cast is needed because the queue hands over a plain QDialog
          // while PressAccept takes a TZUForm.
          ui.QueueDialog([&](QDialog& d) {
            aperto = d.objectName().toStdString();
            return kit::PressAccept(static_cast<TZUForm&>(d));
          });
          kit::Click(avvio.Button("BtOpzioni"));
          return kit::PressCancel(avvio);
        });
  EXPECT_EQ(aperto, "frmOpzLettura");
}

}  // namespace test_OpzioniAnalisi
