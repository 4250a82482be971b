// The reinforcement dialogs as "Modifica armature" runs them: the arrows
// stepping within what fits the pile, each acceptance rule with its exact
// message, cut levels typed in cm (piles) or m (panels), cuts turned off,
// "Annulla" bringing the reinforcement back, and the sections built anew
// only when the stretches changed.

#include <gtest/gtest.h>

#include <QDialog>
#include <QToolButton>
#include <functional>

#include "app/Comandi.h"
#include "app/FinestreRisultati.h"
#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "drawing/DisegnaArmature.h"
#include "foundation/U_regione.h"
#include "model/Armatura.h"
#include "model/Datimuro.h"
#include "model/Tipologia.h"
#include "results/AgganciRisultati.h"
#include "results/U_frminfoferri.h"
#include "results/U_frminfosetto.h"
#include "tests/app/GraficaDiProva.h"

namespace test_infoarmature {

using namespace grafica_prova;

// Fixture shared by all the dialog tests. The tests set the global ArmaturaParatia, call Modifica
// with a lambda that plays the user, and then read ArmaturaParatia back, so whatever a row does
// not set carries over from the row before.
class InfoArmature : public GraficaTest {
 protected:
  // The base fixture comes first; the result windows are then installed, before any test opens the
  // graphics window.
  void SetUp() override {
    GraficaTest::SetUp();
    InstallaFinestreRisultati();
  }
  // Reverse order of SetUp: pending deletions are delivered while the hooks and the registry still
  // stand, then both are cleared, and the base goes last.
  void TearDown() override {
    DeliverDeletes();
    AzzeraRegistro();
    AzzeraAgganciRisultati();
    GraficaTest::TearDown();
  }
  // Runs "Modifica armature" in the wall reinforcement view with `gioca`
  // playing the user; gives the text of the last message the dialog showed.
  std::string Modifica(TfrmGrafica& g, std::function<int(QDialog&)> gioca) {
    // Chooses the wall reinforcement view first, because it decides which dialog btModFerroClick
    // opens.
    g.btArmPaloClick();
    std::string messaggio;
    // Queued before the click, since the dialog runs inside btModFerroClick. Capturing the local
    // messaggio by reference holds because the click returns before Modifica does.
    ui.QueueDialog([this, gioca, &messaggio](QDialog& d) {
      kit::Show(d);
      // Messages pile up over the whole test, so the count taken here separates those raised by
      // gioca from older ones. With no new message the result stays empty, which the callers read
      // as "accepted without complaint".
      const std::size_t prima = ui.Messages().size();
      const int esito = gioca(d);
      if (ui.Messages().size() > prima) messaggio = ui.Messages().back().text;
      return esito;
    });
    g.btModFerroClick();
    return messaggio;
  }
  // Another project in a new graphics window, the previous one freed.
  TfrmGrafica& Riapri(const OpzioniProva& o) {
    // The pointer is cleared and the deferred deletions delivered before Apri, so that nothing of
    // the old window is still alive, or still pointed at, when the new one is built.
    delete w;
    w = nullptr;
    DeliverDeletes();
    return Apri(o);
  }
  // One click, hence one step, on the up or down button of the arrow pair numbered n. The ASSERT
  // leaves only this helper: the calling lambda goes on after a failure.
  static void Freccia(QDialog& d, int n, bool su) {
    auto* f = kit::Find<QWidget>(&d, QStringLiteral("UpDown%1").arg(n));
    ASSERT_NE(f, nullptr) << n;
    kit::Click(f->findChild<QToolButton*>(su ? "btSu" : "btGiu"));
  }
  // A click toggles, so it is made only when the state differs; asking for the state the box
  // already has leaves it alone.
  static void Spunta(QDialog& d, int n, bool on) {
    auto* c = kit::Find<TZUCheck>(&d, QStringLiteral("ZUCheck%1").arg(n));
    if (c->isChecked() != on) kit::Click(c);
  }
};

TEST_F(InfoArmature, ArrowsStepWithinWhatFitsThePile) {
  TfrmGrafica& g = Apri();
  ARMATURA_PARATIA& a = ArmaturaParatia;
  const double D = Tipologia.diametro, c = OpzioniArmature.copriferro;
  // The limit is worked out with the same function for the project's own pile, so the rows hold
  // whatever diameter and cover the test project has.
  const int massimo = ComputeMaxFerri(D, a.diametro[0], a.diametroStaffe[0], c);
  // Above 2, the row starting from massimo - 1 has at least two bars and cannot be mistaken for
  // the one-bar minimum.
  ASSERT_GT(massimo, 2);
  struct Caso {
    const char* nome;
    int freccia;  // UpDown1..4: bars, diameter, spacing, stirrup diameter
    bool su;
    std::int32_t n;
    double phi, s, phis;
    std::int32_t nAtteso;
    double phiAtteso, sAtteso, phisAtteso;
  };
  const double phi = a.diametro[0], phis = a.diametroStaffe[0];
  // The count computed for bars 2 mm larger. The row using it expects the diameter to stay, so
  // reaching this count is already enough to stop the step.
  const std::int32_t oltre = ComputeMaxFerri(D, phi + 2, phis, c);
  // Spacing shows the rounding: 12.5 less one is 11.5, and without its fraction 11; 1.5 would come
  // to 0 the same way and is held at 1. Diameters move by 2, so stirrups go from 8 to 10.
  const Caso casi[] = {
      {"one more bar fits", 1, true, massimo - 1, phi, 20, phis, massimo, phi, 20, phis},
      {"no more bars than fit", 1, true, massimo, phi, 20, phis, massimo, phi, 20, phis},
      {"at least one bar", 1, false, 1, phi, 20, phis, 1, phi, 20, phis},
      {"a larger diameter the count no longer fits", 2, true, oltre, phi, 20, phis, oltre, phi, 20, phis},
      {"a larger diameter that fits", 2, true, 1, phi, 20, phis, 1, phi + 2, 20, phis},
      {"diameter not below 6", 2, false, 1, 6, 20, phis, 1, 6, 20, phis},
      {"spacing down to a whole number", 3, false, 4, phi, 12.5, phis, 4, phi, 11, phis},
      {"spacing at least 1", 3, false, 4, phi, 1.5, phis, 4, phi, 1, phis},
      {"stirrups up by 2", 4, true, 4, phi, 20, 8, 4, phi, 20, 10},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    // All four values of the first stretch are rewritten for each row, as the row before has left
    // its accepted result there.
    a.nFerri[0] = k.n;
    a.diametro[0] = k.phi;
    a.passoStaffe[0] = k.s;
    a.diametroStaffe[0] = k.phis;
    Modifica(g, [&](QDialog& d) {
      Freccia(d, k.freccia, k.su);
      return kit::PressAccept(d);
    });
    // All four are compared, not just the one the arrow belongs to, so a step that disturbs a
    // neighbouring value shows too.
    EXPECT_EQ(a.nFerri[0], k.nAtteso);
    EXPECT_DOUBLE_EQ(a.diametro[0], k.phiAtteso);
    EXPECT_DOUBLE_EQ(a.passoStaffe[0], k.sAtteso);
    EXPECT_DOUBLE_EQ(a.diametroStaffe[0], k.phisAtteso);
  }
}

TEST_F(InfoArmature, PileCutsAreCheckedWithTheirMessagesAndStoredInCm) {
  TfrmGrafica& g = Apri({.tipo = TipoProva::PaliConMuro});
  // The wall's height is in metres and the pile cuts in cm, both measured from the top, hence the
  // factor 100.
  const double muro = Muro.GetAltezzaTotale() * 100;
  struct Caso {
    const char* nome;
    bool taglio1, taglio2;
    double q1, q2;
    const char* messaggio;  // empty: accepted
  };
  // The limit at the wall's foot is inclusive: a cut at exactly muro passes, one 10 cm higher does
  // not. In the row with the second cut above the first both lie below the wall, so only the rule
  // on their order can refuse them.
  const Caso casi[] = {
      {"cut inside the stem", true, false, muro - 10, 0, "L' ordinata del 1° taglio deve essere al di sotto del muro"},
      {"cut at the stem's foot", true, false, muro, 0, ""},
      {"cut turned on in the stem, no level typed", true, false, 0, 0,
       "L' ordinata del 1° taglio deve essere al di sotto del muro"},
      {"second cut above the first", true, true, muro + 300, muro + 200,
       "L' ordinata del 2° taglio deve essere maggiore all'ordinata del 1° taglio"},
      {"two cuts in order", true, true, muro + 200, muro + 300, ""},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    // Back to one stretch without levels, so both boxes open off and an untyped level reads 0.
    ArmaturaParatia.nTratti = 1;
    ArmaturaParatia.quote = {};
    int esito = 0;
    const std::string m = Modifica(g, [&](QDialog& d) {
      // Cut 1 goes first: the second box cannot be used while the first is off.
      Spunta(d, 1, k.taglio1);
      Spunta(d, 2, k.taglio2);
      if (k.q1 > 0) kit::Type(kit::Find<QWidget>(&d, "ZUEdit9"), QString::number(k.q1));
      if (k.taglio2) kit::Type(kit::Find<QWidget>(&d, "ZUEdit14"), QString::number(k.q2));
      // A refused acceptance gives 0 and leaves the dialog open, so it is closed with "Annulla";
      // otherwise the modal run would not end.
      esito = kit::PressAccept(d);
      return esito ? esito : kit::PressCancel(d);
    });
    EXPECT_EQ(m, k.messaggio);
    if (!*k.messaggio) {
      // Stretches are one more than the cuts.
      EXPECT_EQ(ArmaturaParatia.nTratti, k.taglio2 ? 3 : 2);
      EXPECT_DOUBLE_EQ(ArmaturaParatia.quote[0], k.q1) << "stored in cm as typed";
    }
  }
}

TEST_F(InfoArmature, CutOneOffClearsBothAndCancelRestores) {
  TfrmGrafica& g = Apri();
  ArmaturaParatia.quote = {};
  // This project has no wall above the piles, so a level of 0 is refused with a message of its own
  // instead of the one about the wall.
  const std::string zero = Modifica(g, [&](QDialog& d) {
    Spunta(d, 1, true);
    const int esito = kit::PressAccept(d);
    return esito ? esito : kit::PressCancel(d);
  });
  EXPECT_EQ(zero, "L' ordinata del 1° taglio deve essere maggiore di zero") << "cut on, no level typed";
  ArmaturaParatia.nTratti = 3;
  ArmaturaParatia.quote = {300, 600, 0};
  Modifica(g, [&](QDialog& d) {
    EXPECT_TRUE(kit::Find<QWidget>(&d, "ZUEdit14")->isEnabled());
    // Turning off the first cut must take the second with it, fields included; a second cut left
    // alone would have no first stretch to follow.
    Spunta(d, 1, false);
    EXPECT_FALSE(kit::Find<TZUCheck>(&d, "ZUCheck2")->isChecked());
    EXPECT_FALSE(kit::Find<TZUCheck>(&d, "ZUCheck2")->isEnabled());
    EXPECT_FALSE(kit::Find<QWidget>(&d, "ZUEdit5")->isEnabled());
    EXPECT_FALSE(kit::Find<QWidget>(&d, "ZUEdit13")->isEnabled());
    return kit::PressAccept(d);
  });
  EXPECT_EQ(ArmaturaParatia.nTratti, 1);
  EXPECT_EQ(ArmaturaParatia.quote[0], 0);
  EXPECT_EQ(ArmaturaParatia.quote[1], 0);
  // A copy by value, taken after the acceptance above, to compare with once the edits below are
  // cancelled.
  const ARMATURA_PARATIA prima = ArmaturaParatia;
  Modifica(g, [&](QDialog& d) {
    // Two different kinds of edit, one typed and one by arrow, so that the cancel has something to
    // undo.
    kit::Type(kit::Find<QWidget>(&d, "ZUEdit1"), "7");
    Freccia(d, 4, true);
    return kit::PressCancel(d);
  });
  EXPECT_TRUE(ArmaturaParatia.IsEqual(prima)) << "Annulla brings the reinforcement back";
  EXPECT_EQ(ArmaturaParatia.diametroStaffe, prima.diametroStaffe);
}

// Accepted, the sections are built anew only when the stretches changed;
// otherwise they are only checked again. A section the test drops beforehand
// shows which: a rebuild brings it back.
TEST_F(InfoArmature, OnlyChangedStretchesRebuildTheSections) {
  TfrmGrafica& g = Apri();
  struct Caso {
    const char* nome;
    std::function<void(QDialog&)> gioca;
    bool accetta;
    bool ricostruite;
  };
  // The last two rows make the same edit and differ only in how the dialog closes, which shows
  // that moving the cut rebuilds nothing until it is accepted.
  const Caso casi[] = {
      {"stirrups only", [](QDialog& d) { Freccia(d, 4, true); }, true, false},
      {"the cut moved", [](QDialog& d) { kit::Type(kit::Find<QWidget>(&d, "ZUEdit9"), "400"); }, true, true},
      {"the cut moved, cancelled", [](QDialog& d) { kit::Type(kit::Find<QWidget>(&d, "ZUEdit9"), "400"); }, false,
       false},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    ArmaturaParatia.nTratti = 2;
    ArmaturaParatia.quote = {300, 0, 0};
    g.btArmPaloClick();
    ASSERT_TRUE(g.armature);
    // Builds the sections, so that the second stretch has one to drop; the ASSERT that follows
    // keeps a missing section from passing for a dropped one.
    g.armature->UpdateArmatura(0);
    ASSERT_TRUE(g.armature->sezioni[1]);
    g.armature->sezioni[1].reset();
    // Queued directly instead of through Modifica, which would click btArmPaloClick again between
    // the drop and the dialog.
    ui.QueueDialog([&k](QDialog& d) {
      kit::Show(d);
      k.gioca(d);
      return k.accetta ? kit::PressAccept(d) : kit::PressCancel(d);
    });
    g.btModFerroClick();
    EXPECT_EQ(g.armature->sezioni[1] != nullptr, k.ricostruite);
    EXPECT_EQ(ArmaturaParatia.quote[0], k.ricostruite ? 400 : 300);
  }
}

// A stored cut 2 without cut 1 cannot be reached in the dialog: it opens off
// and is cleared on acceptance instead of giving two stretches from level 0.
TEST_F(InfoArmature, SecondCutWithoutTheFirstOpensOff) {
  TfrmGrafica& g = Apri({.tipo = TipoProva::Setto});
  ArmaturaParatia.nTratti = 2;
  ArmaturaParatia.quote = {0, 500, 0};
  Modifica(g, [&](QDialog& d) {
    EXPECT_FALSE(kit::Find<TZUCheck>(&d, "ZUCheck2")->isChecked());
    // Accepted without touching anything, so the clearing checked below comes from the acceptance
    // alone.
    return kit::PressAccept(d);
  });
  EXPECT_EQ(ArmaturaParatia.nTratti, 1);
  EXPECT_EQ(ArmaturaParatia.quote[1], 0);
}

TEST_F(InfoArmature, PanelCutsInMetresAndTheTSectionsBars) {
  struct Caso {
    const char* nome;
    TipoProva tipo;
    std::int32_t barre1, barre2;
    const char* quota;
    const char* messaggio;
  };
  const std::string t = "\nNella sezione a T occorre disporre almeno 4 ferri in zona tesa.";
  // The T needs 4 bars in each stretch, so 3 is refused and the message names the stretch; the
  // diaphragm passes with 2, as the rule does not concern it.
  const Caso casi[] = {
      {"diaphragm, 3.5 m", TipoProva::Setto, 2, 2, "3.5", ""},
      {"T, 3 bars in stretch 1", TipoProva::SezioneT, 3, 6, "3.5", "Check I° tratto"},
      {"T, 3 bars in stretch 2", TipoProva::SezioneT, 6, 3, "3.5", "Check II° tratto"},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    // The type of wall changes from row to row, so each needs a project and a window of its own.
    TfrmGrafica& g = Riapri({.tipo = k.tipo});
    ArmaturaParatia.nTratti = 1;
    ArmaturaParatia.quote = {};
    ArmaturaParatia.nFerri = {k.barre1, k.barre2, 4};
    // The second stretch's bars with a diameter: bars of none build nothing.
    ArmaturaParatia.diametro = ArmaturaParatia.diametroInf = {24, 24, 24};
    const std::string m = Modifica(g, [&](QDialog& d) {
      EXPECT_TRUE(kit::Find<QWidget>(&d, "ZUEdit6")->isEnabled()) << "legs";
      Spunta(d, 1, true);
      kit::Type(kit::Find<QWidget>(&d, "ZUEdit15"), QString::fromUtf8(k.quota));
      const int esito = kit::PressAccept(d);
      return esito ? esito : kit::PressCancel(d);
    });
    EXPECT_EQ(m, *k.messaggio ? k.messaggio + t : std::string());
    // 3.5 m times 100 gives 350 cm.
    if (!*k.messaggio) { EXPECT_DOUBLE_EQ(ArmaturaParatia.quote[0], 350) << "typed in m, kept in cm"; }
  }
}

// Checks no values: it takes a picture of the pile dialog and of the panel dialog, then cancels.
TEST_F(InfoArmature, Screenshots) {
  for (TipoProva tipo : {TipoProva::Pali, TipoProva::Setto}) {
    TfrmGrafica& g = Riapri({.tipo = tipo});
    Modifica(g, [&](QDialog& d) {
      kit::Screenshot(d, tipo == TipoProva::Pali ? "infoferri" : "infosetto");
      return kit::PressCancel(d);
    });
  }
}

}  // namespace test_infoarmature
