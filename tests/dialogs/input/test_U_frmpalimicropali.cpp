// The pile and micropile window: the spacing check and its corrections, the
// rows' arrows and their refusal, the stem wall's enabling, limits and base, the edits of the
// stem tab committed on closing, the height relay, the capping-beam dialog
// and the check project's wall length.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

#include "controls/Radiog.h"
#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmpalimicropali.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Tipologia.h"
#include "model/U_check.h"
#include "model/Superficie.h"
#include "model/U_stratigrafia.h"
#include "tests/dialogs/input/FinestreInput.h"

namespace test_U_frmpalimicropali {

class PileWall : public finestre::DialogTest {
 protected:
  void TearDown() override {
    SetFinestraCordolo({});
    finestre::DialogTest::TearDown();
  }
  TfrmPaliMicropali* Open() {
    form = new TfrmPaliMicropali(&main);
    kit::Show(*form);
    return form;
  }
  // Types `text` into an edit and leaves it.
  void Enter(const char* name, const QString& text) {
    TZUEdit* edit = form->Edit(name);
    form->Pages()->setCurrentWidget(edit->parentWidget()->objectName().startsWith("Gb")
                                        ? edit->parentWidget()->parentWidget()
                                        : edit->parentWidget());
    kit::Type(edit, text);
    kit::Leave(edit);
  }
  std::size_t Boxes() const { return ui.Messages().size(); }
  // A head beam wide enough for nine rows, so the arrows meet the rows' own
  // rules and not the beam's width over them.
  static void TestaLarga() { Cordoli[0].Base = Tipologia.baseCordolo = 2000; }
  TfrmPaliMicropali* form = nullptr;
};

TEST_F(PileWall, ASpacingBelowTheDiameterFailsByTheMillimetreAndGoesBack) {
  Open();
  Enter("EdDiametro", "60");
  ASSERT_EQ(Tipologia.diametro, 60);
  const std::size_t before = Boxes();
  Enter("EdInterasse", "0.60");
  EXPECT_EQ(Boxes(), before) << "600 mm against 600 mm passes";
  Tipologia.interasse = 0.599;
  EXPECT_EQ(CheckInterassePali(), 0) << "599 mm against 600 mm";
  Tipologia.interasse = 0.6;
  // The edit shows centimetres: 0.599 would read as the 0.60 shown.
  Enter("EdInterasse", "0.59");
  ASSERT_EQ(Boxes(), before + 1);
  EXPECT_EQ(ui.Messages().back().text, "Errore interasse");
  EXPECT_DOUBLE_EQ(Tipologia.interasse, 0.60);
  EXPECT_EQ(form->Edit("EdInterasse")->text(), "0.60");
}

TEST_F(PileWall, TwoRowsPassStaggeredAndFailCentredWhichTurnsThemStaggered) {
  Tipologia.diametro = 50;
  Tipologia.interasse = 0.6;
  Tipologia.interasseFile = 0.4;
  Tipologia.nFile = 2;
  Tipologia.allineamento = FILE_SFALSATE;
  EXPECT_EQ(CheckInterassePali(), 1) << "0.50 m apart exactly";
  Open();
  kit::ChooseItem(form->Radio("RgAllineamento"), FILE_CENTRATE);
  EXPECT_EQ(ui.Messages().back().text, "Errore interasse");
  EXPECT_EQ(Tipologia.allineamento, FILE_SFALSATE);
  EXPECT_EQ(form->Radio("RgAllineamento")->ItemIndex(), FILE_SFALSATE) << "shows what is stored";
  EXPECT_EQ(main.kinds.back(), 15);
}

TEST_F(PileWall, EachEditCorrectsItsOwnValue) {
  struct Case {
    const char* edit;
    const char* typed;
    std::function<bool()> corrected;
  } cases[] = {
      {"EdDiametro", "80", [] { return Tipologia.diametro == 60; }},  // := spacing
      {"EdInterasseFile", "0.3", [] { return Tipologia.interasseFile == 0.4; }},  // := diameter
  };
  for (const Case& c : cases) {
    Tipologia.diametro = 40;
    Tipologia.interasse = 0.6;
    Tipologia.interasseFile = 1.0;
    Tipologia.nFile = 2;
    Tipologia.allineamento = FILE_CENTRATE;
    Open();
    Enter(c.edit, c.typed);
    EXPECT_TRUE(c.corrected()) << c.edit;
    form->Discard();
  }
}

TEST_F(PileWall, ClosingWithAFailingSpacingKeepsTheWindowOpen) {
  Open();
  Tipologia.interasse = 0.3;
  EXPECT_FALSE(form->close());
  EXPECT_EQ(ui.Messages().back().text, "Errore interasse");
  Tipologia.interasse = 0.6;
  EXPECT_TRUE(form->close());
}

TEST_F(PileWall, ArrowsStepTheRowsWithinOneToNineAndSendOnlyAMove) {
  TestaLarga();
  Open();
  QWidget* frecce = kit::Find(form, "UdFile");
  auto* su = kit::Find<QToolButton>(frecce, "btSu");
  auto* giu = kit::Find<QToolButton>(frecce, "btGiu");
  kit::Click(giu);
  EXPECT_EQ(Tipologia.nFile, 1);
  EXPECT_TRUE(main.kinds.empty()) << "unmoved: the results stay";
  EXPECT_FALSE(form->Edit("EdInterasseFile")->isEnabled());
  kit::Click(su);
  EXPECT_EQ(Tipologia.nFile, 2);
  EXPECT_EQ(form->Edit("EdFile")->text(), "2");
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
  EXPECT_TRUE(form->Edit("EdInterasseFile")->isEnabled());
  Tipologia.nFile = 9;
  form->Edit("EdFile")->Aggiorna();
  main.kinds.clear();
  kit::Click(su);
  EXPECT_EQ(Tipologia.nFile, 9);
  EXPECT_TRUE(main.kinds.empty());
}

// Rows two apart stand at the same places: a third staggered row 29 cm
// past the second would overlap the first (58 cm for piles of 60), piles
// and micropiles alike. The arrow is refused and nothing moves.
TEST_F(PileWall, AnArrowToARowThatStandsOnTheRowTwoBeforeIsRefused) {
  for (std::int32_t tipo : {PARATIA_PALI, PARATIA_MICROPALI}) {
    SCOPED_TRACE(tipo);
    Tipologia.tipo = tipo;
    Tipologia.diametro = 60;
    Tipologia.interasse = 1.2;
    Tipologia.nFile = 2;
    Tipologia.interasseFile = 0.29;
    Tipologia.allineamento = FILE_SFALSATE;
    TestaLarga();
    Open();
    main.kinds.clear();
    const std::size_t before = Boxes();
    kit::Click(kit::Find<QToolButton>(kit::Find(form, "UdFile"), "btSu"));
    ASSERT_EQ(Boxes(), before + 1);
    EXPECT_EQ(ui.Messages().back().text, "Errore interasse");
    EXPECT_EQ(Tipologia.nFile, 2);
    EXPECT_EQ(form->Edit("EdFile")->text(), "2");
    EXPECT_TRUE(main.kinds.empty());
    Tipologia.interasseFile = 0.30;
    kit::Click(kit::Find<QToolButton>(kit::Find(form, "UdFile"), "btSu"));
    EXPECT_EQ(Tipologia.nFile, 3) << "rows two apart touching";
    form->Discard();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(PileWall, TheStemWallTakesOverTheHeadAndBoundsItsPlinth) {
  Open();
  EXPECT_TRUE(form->Check("CbCordolo")->isEnabled());
  EXPECT_FALSE(form->Edit("EdAltezzaMuro")->isEnabled());
  kit::Click(form->Check("CbMuro"));
  EXPECT_FALSE(form->Check("CbCordolo")->isEnabled());
  EXPECT_FALSE(form->Button("BtCordolo")->isEnabled());
  for (const char* edit : {"EdAltezzaMuro", "EdSpessoreTesta", "EdInclinazioneEsterna", "EdInclinazioneInterna",
                           "EdLarghezzaFondazione", "EdAltezzaFondazione"})
    EXPECT_TRUE(form->Edit(edit)->isEnabled()) << edit;
  form->Pages()->setCurrentIndex(1);
  kit::Screenshot(*form, "U_frmpalimicropali_muro_it");
  const double larghezza = 2 * Muro.GetSemiLarghezzaMax();
  Enter("EdLarghezzaFondazione", QString::number(larghezza - 0.05, 'f', 2));
  EXPECT_TRUE(finestre::MessaggioIntervallo(ui));
  EXPECT_EQ(Muro.larghezzaFondazione, 1.0);
}

TEST_F(PileWall, TheStemBaseFollowsItsHeightTopAndFaces) {
  Tipologia.muro = 1;
  Muro.altezza = 2.5;
  Muro.spessoreTesta = 0.4;
  Muro.inclinazioneEsterna = Muro.inclinazioneInterna = 5;
  Open();
  Enter("EdAltezzaMuro", "3");
  // The stem's outline widens by H tan(angle) on each face.
  EXPECT_NEAR(Muro.spessoreBase, 0.4 + 2 * 3 * std::tan(5 * M_PI / 180), 1e-12);
  EXPECT_NEAR(Muro.spessoreBase, 0.925, 5e-4);
}

// A stem face at 90° or steeper (tried on a stem 1 mm high, whose base
// stays finite just under it), or a base wider than the plinth, keeps the
// window with its rule in the user's language; just inside the rule it
// closes. The stem: 2.5 m high, 0.40 m at the top, on a plinth 1 m wide.
TEST_F(PileWall, AStemWithoutAFootOrWiderThanItsPlinthIsRefused) {
  const char* pendenza[] = {"L'inclinazione del paramento deve essere minore di 90°",
                            "The stem slope must be less than 90°"};
  const char* fondazione[] = {"La larghezza della fondazione non può essere minore della base del paramento",
                              "The foundation width cannot be less than the stem's base"};
  struct Caso {
    bool basso;  // the stem 1 mm high on a plinth 20 m wide
    const char* edit;
    const char* testo;
    const char** regola;  // null: closes
  };
  const Caso casi[] = {
      {true, "EdInclinazioneEsterna", "89.99", nullptr},   {true, "EdInclinazioneEsterna", "90", pendenza},
      {true, "EdInclinazioneInterna", "89.99", nullptr},   {true, "EdInclinazioneInterna", "90", pendenza},
      {false, "EdInclinazioneInterna", "6.84", nullptr},   {false, "EdInclinazioneInterna", "6.85", fondazione},
      {false, "EdSpessoreTesta", "1", nullptr},            {false, "EdSpessoreTesta", "1.01", fondazione},
  };
  for (bool inglese : {false, true}) {
    English(inglese);
    for (const Caso& c : casi) {
      SCOPED_TRACE(std::string(c.edit) + " " + c.testo);
      Tipologia.muro = 1;
      Muro = MURO();
      Muro.larghezzaFondazione = 1;
      if (c.basso) {
        Muro.altezza = 0.001;
        Muro.larghezzaFondazione = 20;
      }
      Muro.CalcolaSpessoreBase();
      Open();
      const std::size_t prima = Boxes();
      Enter(c.edit, c.testo);
      ASSERT_EQ(Boxes(), prima) << "within the edit's own range";
      EXPECT_EQ(form->close(), c.regola == nullptr);
      if (!c.regola) continue;
      ASSERT_EQ(Boxes(), prima + 1);
      EXPECT_EQ(ui.Messages().back().text, c.regola[inglese ? 1 : 0]);
      form->Discard();
    }
  }
}

TEST_F(PileWall, StemTextTypedOnItsTabIsCommittedByClosing) {
  Tipologia.muro = 1;
  Open();
  form->Pages()->setCurrentIndex(1);
  kit::Type(form->Edit("EdAltezzaMuro"), "3");
  EXPECT_TRUE(form->close());
  EXPECT_EQ(Muro.altezza, 3);
  EXPECT_EQ(main.kinds, std::vector<int>{15});
  EXPECT_NEAR(Muro.spessoreBase, 0.4, 1e-12) << "vertical faces";
}

TEST_F(PileWall, ANewHeightMovesTheDownhillProfileOnceAndActivationMovesNothing) {
  const double y0 = ProfiloValle.Get(0).y;
  Open();
  Enter("EdAltezza", "4.5");
  EXPECT_DOUBLE_EQ(ProfiloValle.Get(0).y, y0 - 1.5);
  EXPECT_EQ(main.kinds, std::vector<int>{15}) << "passed on once";
  Dimensioni.altezzaFuoriTerra = 6;  // changed elsewhere
  QApplication::setActiveWindow(&main);
  kit::Show(*form);
  EXPECT_DOUBLE_EQ(ProfiloValle.Get(0).y, y0 - 1.5);
  main.kinds.clear();
  Enter("EdAltezza", "6");  // the height the window now holds
  EXPECT_DOUBLE_EQ(ProfiloValle.Get(0).y, y0 - 1.5);
  EXPECT_TRUE(main.kinds.empty());
}

// A deeper excavation that leaves a layer side without ground against the
// wall asks before that side's water goes, naming it; No keeps the height,
// the profile and the water; a height that leaves every side asks nothing.
TEST_F(PileWall, AHeightThatLeavesALayerSideWithoutGroundAsksFirst) {
  // A new project: H 3 m, layer 2's bottom at -6 m, its water both sides.
  ASSERT_TRUE(EsisteLatoStrato(1, PROFILO_VALLE));
  Superfici[1].FaldaMonte = Superfici[1].FaldaValle = 1;
  Superfici[1].PressioneMonte = 200;
  Superfici[1].PressioneValle = 300;
  Open();
  Enter("EdAltezza", "4.5");
  EXPECT_EQ(Boxes(), 0u) << "layer 2 still has ground downhill";
  EXPECT_EQ(Superfici[1].FaldaValle, 1);
  const auto prima = ProjectBytes();
  ui.QueueAnswer(IDNO);
  Enter("EdAltezza", "6");
  ASSERT_EQ(Boxes(), 1u);
  EXPECT_EQ(ui.Messages().back().text,
            "La nuova altezza lascia senza terreno alla parete: strato 2 a valle. La falda indicata verrà "
            "cancellata. Continuo?");
  EXPECT_EQ(ui.Messages().back().flags & MB_DEFBUTTON2, MB_DEFBUTTON2) << "No by default";
  EXPECT_EQ(ProjectBytes(), prima) << "No keeps the height, the profile and the water";
  EXPECT_EQ(form->Edit("EdAltezza")->text(), "4.50") << "the window shows the height kept";
  ui.QueueAnswer(IDYES);
  Enter("EdAltezza", "6");
  EXPECT_EQ(Dimensioni.altezzaFuoriTerra, 6);
  EXPECT_EQ(Superfici[1].FaldaValle, 0);
  EXPECT_EQ(Superfici[1].PressioneValle, 0.0);
  EXPECT_EQ(Superfici[1].FaldaMonte, 1) << "its uphill side keeps its ground and its water";
  EXPECT_EQ(Superfici[1].PressioneMonte, 200.0);
}

TEST_F(PileWall, ACheckProjectEnablesTheEmbedmentAndKeepsTheWallLength) {
  Open();
  EXPECT_FALSE(form->Edit("EdInfissione")->isEnabled());
  form->Discard();
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  Open();
  EXPECT_TRUE(form->Edit("EdInfissione")->isEnabled());
  Enter("EdInfissione", "5.5");
  EXPECT_DOUBLE_EQ(Dimensioni.altezzaTotale, 3 + 5.5);
}

// Regression: a design project kept the total of its old height, so the
// wall-load dialog refused loads on the raised wall.
TEST_F(PileWall, TheTotalHeightFollowsTheHeightInBothKindsOfProject) {
  for (std::int32_t tipo : {PROBLEMA_PROGETTO, PROBLEMA_VERIFICA}) {
    Lavoro.tipoProblema = tipo;
    Dimensioni.altezzaFuoriTerra = 3;
    Dimensioni.infissione = 4;
    Dimensioni.altezzaTotale = 7;
    Open();
    Enter("EdAltezza", "5");
    EXPECT_DOUBLE_EQ(Dimensioni.altezzaTotale, 5 + 4) << tipo;
    form->Discard();
  }
}

TEST_F(PileWall, TheCappingBeamDialogWorksOnACopyAndSendsByWhatChanged) {
  struct Case {
    const char* name;
    int result;
    std::function<void(CORDOLO&)> edit;
    std::vector<int> kinds;
  } cases[] = {
      {"cancelled", mrCancel, [](CORDOLO& c) { c.Base = 80; }, {}},
      {"concrete section", mrOk, [](CORDOLO& c) { c.Base = 80; }, {kDataChangeAll}},
      {"steel data of a concrete beam", mrOk, [](CORDOLO& c) { c.Area = 5; }, {MSG_DATACNG}},
      {"material", mrOk, [](CORDOLO& c) { c.Materiale = CORDOLO_ACCIAIO; }, {kDataChangeAll}},
      {"nothing", mrOk, [](CORDOLO&) {}, {}},
  };
  for (const Case& c : cases) {
    Cordoli[0] = CORDOLO();
    Cordoli[0].Quota = 0;
    main.kinds.clear();
    SetFinestraCordolo([&](QWidget* owner, int index, CORDOLO* beam) {
      EXPECT_EQ(index, 0);
      EXPECT_NE(beam, &Cordoli[0]) << "a copy";
      c.edit(*beam);
      return new QDialog(owner);
    });
    ui.QueueDialog([&](QDialog& d) { return c.result == mrOk ? (d.accept(), mrOk) : mrCancel; });
    Open();
    kit::Click(form->Button("BtCordolo"));
    EXPECT_EQ(main.kinds, c.kinds) << c.name;
    EXPECT_EQ(Cordoli[0].Base, c.result == mrOk && std::string(c.name) == "concrete section" ? 80 : 50) << c.name;
    form->Discard();
  }
}

}  // namespace test_U_frmpalimicropali
