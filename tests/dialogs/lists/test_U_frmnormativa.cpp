// The code-edition dialog: what each edition shows, the silent reset on a
// change of edition, the correlation classes, the acceptance question, and
// what the command keeps and announces.

#include <QLabel>
#include <QTabWidget>

#include "app/Comandi.h"
#include "controls/Radiog.h"
#include "controls/Zucombo.h"
#include "controls/Zuedit.h"
#include "dialogs/lists/CoefficientiNorma.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/NuovoLavoro.h"
#include "model/Tiranti.h"
#include "tests/fixture/ProgettoDiProva.h"
#include "tests/dialogs/lists/OpzioniDiProva.h"

namespace test_U_frmnormativa {

// Plays the code-edition dialog through its command and checks what it shows, what it leaves in
// the global factors and what it announces. The dialog writes to the model while it is open, so
// the scripts can read the globals between two edits. Cancelling puts the earlier values back and
// sends nothing; accepting a change sends one notice, however many edits led to it. An acceptance
// may also be refused, in which case PressAccept returns 0 and the script has to close the dialog
// by cancelling.
class Normativa : public opzioni::OpzioniTest {
 protected:
  // The command reports only whether something was accepted, so its true and false are turned into
  // mrOk and 0 for Gioca.
  int Esegui(const std::function<int(TZUForm&)>& gioca) {
    return Gioca([] { return EseguiComando(Comando::Normativa) ? mrOk : 0; }, gioca);
  }
  // Pages are told apart by object name, which does not depend on the interface language, and are
  // listed in tab order.
  static std::vector<std::string> Visibili(TZUForm& f) {
    std::vector<std::string> pagine;
    for (int i = 0; i < f.Pages()->count(); ++i)
      if (f.Pages()->isTabVisible(i)) pagine.push_back(f.Pages()->widget(i)->objectName().toStdString());
    return pagine;
  }
};

TEST_F(Normativa, EachEditionShowsItsPagesAndFields) {
  struct Caso {
    std::int32_t normativa;
    std::vector<std::string> pagine;
    bool hyd, sifonamento, sollevamento, fsStatico, gammaR;
  } casi[] = {
      {NORMATIVA_DM88_TA, {"TsAltro"}, false, true, true, true, false},
      {NORMATIVA_DM88_SL, {"TsAltro"}, false, true, true, true, false},
      {NORMATIVA_NTC2008, {"TsAzioni", "TsGeotecnici", "TsTiranti", "TsAltro", "TsPortanza"}, true, false, false, false,
       true},
      {NORMATIVA_NTC2018, {"TsAzioni", "TsGeotecnici", "TsTiranti", "TsAltro", "TsPortanza"}, false, true, false, false,
       true},
  };
  for (const Caso& c : casi) {
    // Each edition starts from a new job with its own factors set. Factors belonging to another
    // edition would raise the acceptance question and spoil the message count below.
    RipristinaModello();
    InitNuovoLavoro();
    Lavoro.normativa = c.normativa;
    ImpostaCoefficientiNorma();
    // The messages add up over the cases, so each case compares with the count at its start.
    const std::size_t prima = ui.Messages().size();
    Esegui([&](TZUForm& f) {
      SCOPED_TRACE(c.normativa);
      kit::Screenshot(f, "U_frmnormativa_codice" + std::to_string(c.normativa) + "_it");
      EXPECT_EQ(Visibili(f), c.pagine);
      // With one page left visible, the dialog must also open on it and not on a hidden one.
      if (c.pagine.size() == 1) {
        EXPECT_EQ(f.Pages()->currentWidget()->objectName(), "TsAltro");
      }
      EXPECT_EQ(f.Edit("EdHYD1")->isEnabled(), c.hyd);
      EXPECT_TRUE(f.Edit("EdUPL1")->isEnabled());
      EXPECT_EQ(f.Edit("EdSifonamento")->isEnabled(), c.sifonamento);
      EXPECT_EQ(f.Edit("EdSollevamento")->isEnabled(), c.sollevamento);
      EXPECT_EQ(f.Edit("EdFsStatico")->isEnabled(), c.fsStatico);
      EXPECT_EQ(f.Edit("EdGammaRSismico")->isEnabled(), c.gammaR);
      EXPECT_FALSE(f.Edit("EdPuntaElicaR2")->isEnabled());
      // The old editions accept whatever the factors hold.
      if (c.pagine.size() == 1) {
        // The 7 is written straight into the model, past the field's own checks. An edition with
        // factor pages would ask about it on acceptance; here the count of messages must not move.
        CoeffParziali[0].A1(0) = 7;
      }
      EXPECT_EQ(kit::PressAccept(f), mrOk);
      return f.result();
    });
    EXPECT_EQ(ui.Messages().size(), prima) << c.normativa;
  }
}

// The action rows read "load  -  effect": a head over their captions says so.
TEST_F(Normativa, TheActionRowsAreHeadedLoadsAndEffectsInEitherLanguage) {
  struct Caso {
    bool inglese;
    const char* testa;
    const char* riga;
  } casi[] = {{false, "\nCarichi  -  Effetto", "Permanenti  -  Favorevole   γG1fav"},
              {true, "\nLoads  -  Effects", "Permanent  -  Favourable   γG1fav"}};
  Lavoro.normativa = NORMATIVA_NTC2018;
  for (const Caso& c : casi) {
    // The language is set before the command builds the dialog, since the labels are compared as
    // built.
    English(c.inglese);
    Esegui([&](TZUForm& f) {
      SCOPED_TRACE(c.testa);
      EXPECT_EQ(f.Pages()->currentWidget()->objectName(), "TsAzioni");
      auto* testa = f.findChild<QLabel*>("lblTestaEdHYD0");
      auto* riga = f.findChild<QLabel*>("lblEdHYD0");
      // A fatal assertion cannot be used here because it returns void from a script that must
      // return int. The failure is recorded instead, and the script still goes on to close the
      // dialog.
      if (!testa || !riga) {
        ADD_FAILURE() << "no head over the action rows";
      } else {
        EXPECT_EQ(testa->text().toStdString(), c.testa);
        EXPECT_EQ(riga->text().toStdString(), c.riga);
        EXPECT_TRUE(testa->isVisible());
        EXPECT_EQ(testa->x(), riga->x()) << "over the captions";
      }
      kit::Screenshot(f, std::string("U_frmnormativa_azioni_") + (c.inglese ? "en" : "it"));
      return kit::PressCancel(f);
    });
  }
}

TEST_F(Normativa, ChangingTheEditionReplacesEveryFactorSilentlyAndTheSameOneNothing) {
  Lavoro.normativa = NORMATIVA_NTC2008;
  Esegui([&](TZUForm& f) {
    // A value of the user's own, different from the edition's 1.3. Choosing the edition already in
    // force keeps it, while moving to 2018 overwrites it with 1.30.
    opzioni::Scrivi(f, "EdA1Statico1", "1.4");
    kit::ChooseItem(f.Radio("RadioG1"), NORMATIVA_NTC2008);
    EXPECT_EQ(CoeffParziali[0].A1(1), 1.4) << "the same edition changes nothing";
    kit::ChooseItem(f.Radio("RadioG1"), NORMATIVA_NTC2018);
    EXPECT_EQ(CoeffParziali[0].A1(1), 1.3);
    EXPECT_EQ(f.Edit("EdA1Statico1")->text(), "1.30");
    EXPECT_EQ(f.Edit("EdM2Sismico0")->text(), "1.00") << "2018 has no M2 reduction in seismic cases";
    // The two editions exchange fields: 2018 uses the safety factor 2.0 and turns EdHYD1 off, 2008
    // turns EdHYD1 on and sets the safety factor to 1.00.
    EXPECT_EQ(OpzioniIdrauliche.fsSifonamento, 2.0);
    EXPECT_FALSE(f.Edit("EdHYD1")->isEnabled());
    kit::ChooseItem(f.Radio("RadioG1"), NORMATIVA_NTC2008);
    EXPECT_EQ(f.Edit("EdM2Sismico0")->text(), "1.25");
    EXPECT_EQ(f.Edit("EdSifonamento")->text(), "1.00");
    EXPECT_TRUE(f.Edit("EdHYD1")->isEnabled());
    // This edition hides the page that was current, so the dialog must move to the one page it
    // keeps.
    kit::ChooseItem(f.Radio("RadioG1"), NORMATIVA_DM88_TA);
    EXPECT_EQ(f.Pages()->currentWidget()->objectName(), "TsAltro");
    return kit::PressAccept(f);
  });
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_EQ(MetodoVerifica.metodo, 1) << "allowable stresses";
  // Three changes of edition in one session end in a single notice.
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

TEST_F(Normativa, ClassChangeShowsItsFactorsAndSendsNothingUntilAccepted) {
  Esegui([&](TZUForm& f) {
    // The position in the combo is the class that gets stored: item 2 is read back below as classe
    // 2, with factors 1.70 and 1.65.
    kit::PickItem(f.Combo("CbClasseTiranti"), 2);
    EXPECT_EQ(f.Edit("EdXiA3")->text(), "1.70");
    EXPECT_EQ(f.Edit("EdXiA4")->text(), "1.65");
    kit::PickItem(f.Combo("CbClassePali"), 6);
    EXPECT_EQ(f.Edit("EdXi4")->text(), "1.21");
    EXPECT_TRUE(main.kinds.empty()) << "a class later cancelled would have discarded the results";
    return kit::PressAccept(f);
  });
  EXPECT_TRUE(ui.Messages().empty()) << "the factors are the classes' own";
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
  // Cleared so that the second session is judged alone. It picks class 4 and cancels, which must
  // bring back both class 2 and its 1.7.
  main.kinds.clear();
  Esegui([&](TZUForm& f) {
    kit::PickItem(f.Combo("CbClasseTiranti"), 4);
    return kit::PressCancel(f);
  });
  EXPECT_EQ(CorrelazioneTiranti.classe, 2);
  EXPECT_EQ(CorrelazioneTiranti.xiA3, 1.7);
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(Normativa, FactorsOffTheEditionAskBeforeClosing) {
  struct Caso {
    const char* testo;
    int risposta;
    bool domanda;
    bool chiude;
  } casi[] = {{"1.30", IDYES, false, true}, {"1.31", IDNO, true, false}, {"1.31", IDYES, true, true}};
  for (const Caso& c : casi) {
    const std::size_t prima = ui.Messages().size();
    Esegui([&](TZUForm& f) {
      opzioni::Scrivi(f, "EdA1Statico1", c.testo);
      // Queued only when a question is expected, since an unused answer would be taken by the next
      // question asked.
      if (c.domanda) ui.QueueAnswer(c.risposta);
      const int chiuso = kit::PressAccept(f);
      EXPECT_EQ(chiuso == mrOk, c.chiude) << c.testo;
      EXPECT_EQ(ui.Messages().size() > prima, c.domanda) << c.testo;
      if (!chiuso) {
        EXPECT_EQ(f.Edit("EdA1Statico1")->text(), "1.31");
      }
      return chiuso ? chiuso : kit::PressCancel(f);
    });
  }
  EXPECT_EQ(Messaggi().back().rfind("Attenzione! I coefficienti impostati non coincidono", 0), 0u);
  EXPECT_EQ(CoeffParziali[0].A1(1), 1.31);
}

// A correlation factor, the piles' as the anchors', is at least 1: one
// below would raise the resistance it divides.
TEST_F(Normativa, CorrelationFactorsBelowOneAreRefused) {
  const CORRELAZIONE_PALI pali = CorrelazionePali;
  for (const char* campo : {"EdXi3", "EdXi4", "EdXiA3", "EdXiA4"})
    for (const char* testo : {"0", "0.5", "0.99"}) {
      SCOPED_TRACE(std::string(campo) + " " + testo);
      const std::size_t prima = ui.Messages().size();
      Esegui([&](TZUForm& f) {
        // The refusal comes while the field is being written, before any attempt to accept, so the
        // dialog can simply be cancelled afterwards.
        opzioni::Scrivi(f, campo, testo);
        EXPECT_GT(ui.Messages().size(), prima);
        EXPECT_TRUE(opzioni::MessaggioIntervallo(ui));
        return kit::PressCancel(f);
      });
    }
  EXPECT_EQ(CorrelazionePali.xi3, pali.xi3);
  // The limit itself is allowed: exactly 1 is accepted and kept.
  Esegui([&](TZUForm& f) {
    opzioni::Scrivi(f, "EdXi3", "1");
    return kit::PressAccept(f);
  });
  EXPECT_EQ(CorrelazionePali.xi3, 1.0);
}

// The pile factors and the hydraulic ones are edited here, so they are kept
// and compared with the rest.
TEST_F(Normativa, PileAndHydraulicFactorsAreKeptAndAnnounced) {
  const COEFF_PORTANZA portanza = CoeffPortanza;
  const double sifonamento = OpzioniIdrauliche.fsSifonamento;
  // Both groups are changed in one session, so the cancel has to restore each of them. The
  // accepted edit that follows reaches coeff[0][3] and is announced.
  Esegui([&](TZUForm& f) {
    opzioni::Scrivi(f, "EdPuntaInfissiR2", "1.5");
    opzioni::Scrivi(f, "EdSifonamento", "2.5");
    return kit::PressCancel(f);
  });
  EXPECT_TRUE(CoeffPortanza == portanza);
  EXPECT_EQ(OpzioniIdrauliche.fsSifonamento, sifonamento);
  EXPECT_TRUE(main.kinds.empty());
  Esegui([&](TZUForm& f) {
    opzioni::Scrivi(f, "EdPuntaInfissiR2", "1.5");
    return kit::PressAccept(f);
  });
  EXPECT_EQ(CoeffPortanza.coeff[0][3], 1.5);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

TEST_F(Normativa, CancelAsksNothingAndAnEditionChangeRecomputesTheModuli) {
  Esegui([&](TZUForm& f) {
    // This value would raise the question on acceptance; cancelling must close the dialog without
    // it.
    opzioni::Scrivi(f, "EdA1Statico1", "1.31");
    return kit::PressCancel(f);
  });
  EXPECT_TRUE(ui.Messages().empty());
  // The 1 is only a marker in both moduli. Any other value after the change of edition shows that
  // they were computed again.
  Materiali.ecls = 1;
  Materiali.eclsMuro = 1;
  Esegui([&](TZUForm& f) {
    kit::ChooseItem(f.Radio("RadioG1"), NORMATIVA_NTC2008);
    return kit::PressAccept(f);
  });
  EXPECT_NE(Materiali.ecls, 1);
  EXPECT_NE(Materiali.eclsMuro, 1);
  EXPECT_EQ(MetodoVerifica.metodo, 2);
}

}  // namespace test_U_frmnormativa
