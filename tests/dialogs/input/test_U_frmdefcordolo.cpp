// The capping-beam dialog and the reinforcement dialog of the beams with its
// live check.

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "controls/Zuedit.h"
#include "dialogs/input/U_frmarmcordoli.h"
#include "dialogs/input/U_frmdefcordolo.h"
#include "foundation/U_errori.h"
#include "foundation/Zu_unita.h"
#include "model/Armatura.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_profilato.h"
#include "section/Qor_verifica_cordoli.h"
#include "tests/dialogs/input/ProvaInput.h"

namespace test_U_frmdefcordolo {

using prova_input::Scrivi;

constexpr double kTol = 1e-9;
constexpr const char* kOrdine = "Posizione cordolo errata. Le ordinate devono essere crescenti";

class CordoloTest : public prova_input::DialogoTest {
 protected:
  // Three beams at 0, 2 and 4 m, the first 50 cm high; rows on the first
  // and second.
  void SetUp() override {
    prova_input::DialogoTest::SetUp();
    Dimensioni.altezzaFuoriTerra = 6;
    InitCordoli(3);
    Cordoli[0].Altezza = 50;
    Cordoli[1].Quota = 2;
    Cordoli[2].Quota = 4;
    for (std::int32_t k : {1, 2}) {
      FILE_TIRANTI f;
      f.cordolo = k;
      f.quota = QuotaFilaSuCordolo(Cordoli[std::size_t(k - 1)], k);
      FileTiranti.Add(f);
    }
  }
  // The dialog on beam `index` itself (a modification) or on a new one.
  TfrmDefCordolo& Dialogo(CORDOLO* cordolo, int index, int nuovo) {
    dialogo_ = std::make_unique<TfrmDefCordolo>(&main, cordolo, index, nuovo);
    kit::Show(*dialogo_);
    return *dialogo_;
  }

 private:
  std::unique_ptr<TfrmDefCordolo> dialogo_;
};

TEST_F(CordoloTest, ABeamOnAnotherIsRefusedWithItsNumber) {
  CORDOLO nuovo;
  nuovo.Quota = 2;
  TfrmDefCordolo& d = Dialogo(&nuovo, 3, 1);
  EXPECT_EQ(d.windowTitle(), "Cordolo n° 4");
  EXPECT_EQ(kit::PressAccept(d), 0);
  EXPECT_EQ(Messaggi(),
            std::vector<std::string>{"Posizione cordolo errata. Sovrapposizione con il cordolo nr. 2"});
}

TEST_F(CordoloTest, BeamsStayInOrderAlongTheWall) {
  struct Caso {
    const char* nome;
    int index;
    int nuovo;
    double quota;
    bool accettato;
  } casi[] = {
      {"appended above the last", 3, 1, 3, false},
      {"appended below the last", 3, 1, 5, true},
      {"inserted between its neighbours", 1, 1, 1, true},
      {"inserted below the beam it goes before", 1, 1, 3, false},
      {"modified past its follower", 1, 0, 4.5, false},
      {"modified within its neighbours", 1, 0, 3, true},
  };
  for (const Caso& caso : casi) {
    ui = ScriptedServices();
    CORDOLO copia = Cordoli[1];
    CORDOLO& cordolo = caso.nuovo ? copia : Cordoli[1];
    const CORDOLO prima = cordolo;
    TfrmDefCordolo& d = Dialogo(&cordolo, caso.index, caso.nuovo);
    kit::Type(d.Edit("ZUEdit1"), QString::number(caso.quota));
    EXPECT_EQ(kit::PressAccept(d), caso.accettato ? mrOk : 0) << caso.nome;
    EXPECT_EQ(Messaggi(), caso.accettato ? std::vector<std::string>{} : std::vector<std::string>{kOrdine})
        << caso.nome;
    cordolo = prima;
  }
}

TEST_F(CordoloTest, TheTopBeamsHeightMovesItsRowsUnlessItIsSteel) {
  TfrmDefCordolo& d = Dialogo(&Cordoli[0], 0, 0);
  EXPECT_FALSE(d.Edit("ZUEdit1")->isEnabled());
  EXPECT_FALSE(d.Edit("ZUEdit4")->isEnabled());
  EXPECT_NEAR(FileTiranti[0].quota, 0.25, kTol);
  kit::Type(d.Edit("ZUEdit3"), "60");
  kit::Key(Qt::Key_Return, d.Edit("ZUEdit3"));
  EXPECT_EQ(d.result(), mrOk);
  EXPECT_NEAR(FileTiranti[0].quota, 0.30, kTol);
  EXPECT_EQ(FileTiranti[1].quota, 2.0);
  EXPECT_EQ(Tipologia.altezzaCordolo, 60.0);
  EXPECT_EQ(VistaRisultati.CordoliAcciaio, 0);

  TfrmDefCordolo& acciaio = Dialogo(&Cordoli[0], 0, 0);
  kit::ChooseItem(acciaio.Radio("RadioG1"), CORDOLO_ACCIAIO);
  EXPECT_TRUE(acciaio.Edit("ZUEdit4")->isEnabled());
  EXPECT_EQ(kit::PressAccept(acciaio), mrOk);
  EXPECT_EQ(FileTiranti[0].quota, 0.0);
  EXPECT_EQ(VistaRisultati.CordoliAcciaio, 1);
}

// The rows numbered as the new beam belong to the beam it pushes down.
TEST_F(CordoloTest, AnInsertedBeamLeavesTheRowsOfTheBeamItPushesDown) {
  CORDOLO nuovo;
  nuovo.Quota = 1;
  TfrmDefCordolo& d = Dialogo(&nuovo, 1, 1);
  EXPECT_EQ(kit::PressAccept(d), mrOk);
  EXPECT_EQ(FileTiranti[1].quota, 2.0);
}

TEST_F(CordoloTest, AProfileIsImportedIntoASteelBeam) {
  prova_input::CartellaTemporanea cartella;
  cartella.Profilo(kFileProfiloCordolo, 200, 190, 3692, 1336, 53.8, 0);
  CORDOLO cordolo;
  cordolo.Materiale = CORDOLO_ACCIAIO;
  TfrmDefCordolo& d = Dialogo(&cordolo, 3, 1);
  kit::Click(d.Button("Button4"));
  EXPECT_EQ(Messaggi(), std::vector<std::string>{"Importato profilato HEA 200"});
  EXPECT_NEAR(cordolo.ModuloResistenza, 369.2, kTol);
  EXPECT_NEAR(cordolo.Base, 19.0, kTol);
  EXPECT_NEAR(cordolo.Altezza, 20.0, kTol);
  EXPECT_EQ(cordolo.Area, 53.8);
  EXPECT_EQ(d.Edit("ZUEdit2")->text(), "19.00");
  EXPECT_EQ(d.Edit("ZUEdit3")->text(), "20.00");
  EXPECT_EQ(d.Edit("ZUEdit4")->text(), "53.80");
  EXPECT_EQ(d.Edit("ZUEdit5")->text(), "369.20");
}

class ArmatureTest : public prova_input::DialogoTest {
 protected:
  // Beam 1 of concrete lightly loaded, beam 2 of concrete overloaded, beam 3
  // of steel; a wall error besides.
  void SetUp() override {
    prova_input::DialogoTest::SetUp();
    prova_input::CordoliArmati(3, 1000);
    Cordoli[2].Materiale = CORDOLO_ACCIAIO;
    RisCordoli[1].Mh = 5e6;
    AddError(kErroreParatia, 1, 0, 3, -1, -1, -1);
  }
  TfrmArmCordoli& Dialogo() {
    dialogo_ = std::make_unique<TfrmArmCordoli>(&main);
    kit::Show(*dialogo_);
    return *dialogo_;
  }
  static void Freccia(TZUForm& d, const char* frecce, const char* quale) {
    kit::Click(d.findChild<QWidget*>(frecce)->findChild<QToolButton*>(quale));
  }
  static std::vector<std::pair<int, int>> Errori() {
    std::vector<std::pair<int, int>> e;
    for (const REC_ERRORE& r : ElencoErrori) e.emplace_back(r.codice, r.argomenti[0]);
    return e;
  }
  static QString Cella(TZUForm& d, const char* nome) { return d.Control<QLabel>(nome)->text(); }
  static constexpr int kErroreParatia = 1109;
  static constexpr int kErroreCordolo = 1107;

 private:
  std::unique_ptr<TfrmArmCordoli> dialogo_;
};

TEST_F(ArmatureTest, TheArrowsStepWithinTheirLimits) {
  TfrmArmCordoli& d = Dialogo();
  RisCordoli[0].nv = 19;
  d.Edit("ZUEdit2")->Revert();
  Freccia(d, "UpDown2", "btSu");
  Freccia(d, "UpDown2", "btSu");
  EXPECT_EQ(RisCordoli[0].nv, 20);
  EXPECT_EQ(d.Edit("ZUEdit2")->text(), "20");
  // 20 bars a side fill the 44 cm between the corner bars of a 50 cm side
  // at a cover of 3 once they are 24 mm: the arrow stops at 22 and says why.
  std::vector<double> diametri;
  RisCordoli[0].dv = 6;
  for (int i = 0; i < 14; ++i) {
    Freccia(d, "UpDown3", "btSu");
    diametri.push_back(RisCordoli[0].dv);
  }
  EXPECT_EQ(diametri.front(), 8.0);
  EXPECT_EQ(diametri.back(), 22.0);
  EXPECT_EQ(d.Edit("ZUEdit4")->text(), "22.0");
  ASSERT_FALSE(Messaggi().empty());
  EXPECT_EQ(Messaggi().back(), "Le armature del cordolo n° 1 non entrano affiancate nella sua sezione");
  RisCordoli[0].nv = 2;
  for (int i = 0; i < 6; ++i) {
    Freccia(d, "UpDown3", "btSu");
    diametri.push_back(RisCordoli[0].dv);
  }
  EXPECT_EQ(diametri[diametri.size() - 2], 32.0);
  EXPECT_EQ(diametri.back(), 32.0);
  for (int i = 0; i < 20; ++i) Freccia(d, "UpDown4", "btGiu");
  EXPECT_EQ(RisCordoli[0].nh, 0);
}

TEST_F(ArmatureTest, TheLiveCheckRenewsTheBeamsErrorAndKeepsTheWalls) {
  TfrmArmCordoli& d = Dialogo();
  EXPECT_EQ(d.Cordolo(), 1);
  EXPECT_EQ(d.Verdetto(), 1);
  EXPECT_EQ(Cella(d, "Label16"), "OK");
  Freccia(d, "UpDown1", "btSu");
  EXPECT_EQ(d.Cordolo(), 2);
  EXPECT_EQ(d.Verdetto(), 0);
  EXPECT_EQ(Cella(d, "Label16"), "NO");
  EXPECT_EQ(Errori(), (std::vector<std::pair<int, int>>{{kErroreParatia, 3}, {kErroreCordolo, 2}}));
  RisCordoli[1].Mh = 1000;
  Freccia(d, "UpDown2", "btSu");
  EXPECT_EQ(d.Verdetto(), 1);
  EXPECT_EQ(Errori(), (std::vector<std::pair<int, int>>{{kErroreParatia, 3}}));
}

// A factor just under the required one reads under it beside "NO"; an
// equal one reads as it is beside "OK".
TEST_F(ArmatureTest, AFailingFactorNeverReadsAsTheRequiredOne) {
  struct Caso {
    double fs;
    int verdetto;
    const char* testo;
  };
  TfrmArmCordoli& d = Dialogo();
  const double mu = RisCordoli[0].Muh;
  ASSERT_GT(mu, 0);
  ASSERT_DOUBLE_EQ(MetodoVerifica.coeffSezione, 1.0);
  for (const Caso& c : {Caso{0.9971, 0, "FS = 0.997"}, Caso{1.0, 1, "FS = 1.00"}, Caso{0.9, 0, "FS = 0.90"}}) {
    RisCordoli[0].Mh = mu / c.fs;
    // Away and back: the beam is checked again as it is shown.
    Freccia(d, "UpDown1", "btSu");
    Freccia(d, "UpDown1", "btGiu");
    ASSERT_NEAR(RisCordoli[0].FSh, c.fs, 1e-9);
    EXPECT_EQ(d.Verdetto(), c.verdetto) << c.fs;
    EXPECT_EQ(Cella(d, "Cella113"), c.testo);
  }
}

TEST_F(ArmatureTest, TheCellsFollowTheMethodAndTheMaterial) {
  TfrmArmCordoli& d = Dialogo();
  auto* verticale = d.findChild<QGroupBox*>("GbRisultati2");
  EXPECT_TRUE(verticale->isVisible());
  EXPECT_EQ(d.findChild<QGroupBox*>("GbRisultati1")->title(), " Verifiche direzione orizzontale ");
  EXPECT_TRUE(Cella(d, "Cella112").startsWith("Mu = "));
  EXPECT_TRUE(Cella(d, "Cella124").startsWith("cotg(theta) = "));
  EXPECT_TRUE(Cella(d, "Cella211").startsWith("M = "));
  // Steel: every cell anew, nothing left of the concrete beam.
  Freccia(d, "UpDown1", "btSu");
  Freccia(d, "UpDown1", "btSu");
  EXPECT_EQ(d.Cordolo(), 3);
  EXPECT_FALSE(d.Edit("ZUEdit2")->isEnabled());
  EXPECT_FALSE(verticale->isVisible());
  EXPECT_EQ(d.findChild<QGroupBox*>("GbRisultati1")->title(), " Verifiche ");
  EXPECT_TRUE(Cella(d, "Cella112").startsWith("sf = "));
  EXPECT_TRUE(Cella(d, "Cella113").startsWith("tf = "));
  EXPECT_TRUE(Cella(d, "Cella122").startsWith("sid = "));
  EXPECT_EQ(Cella(d, "Cella123"), "");
  EXPECT_EQ(Cella(d, "Cella124"), "");
  EXPECT_EQ(Cella(d, "Cella211"), "");
  EXPECT_TRUE(Cella(d, "Label2").startsWith("y=4.00  A="));
  Freccia(d, "UpDown1", "btSu");  // no beam 4
  EXPECT_EQ(d.Cordolo(), 3);
}

TEST_F(ArmatureTest, AllowableStressesShowOneGroup) {
  MetodoVerifica.metodo = 1;
  TfrmArmCordoli& d = Dialogo();
  EXPECT_FALSE(d.findChild<QGroupBox*>("GbRisultati2")->isVisible());
  EXPECT_EQ(d.findChild<QGroupBox*>("GbRisultati1")->title(), " Verifiche ");
  EXPECT_TRUE(Cella(d, "Cella112").startsWith("sc = "));
  EXPECT_TRUE(Cella(d, "Cella123").startsWith("sst = "));
}

// A wall cover that fills the beam (a file can hold it): no stress can be
// found, so the cells read "--" and the beam fails with its error.
TEST_F(ArmatureTest, AllowableStressesOfABeamTheCoverFillsReadDashesAndFail) {
  MetodoVerifica.metodo = 1;
  OpzioniArmature.copriferro = 100 * std::max(Cordoli[0].Base, Cordoli[0].Altezza);
  TfrmArmCordoli& d = Dialogo();
  EXPECT_EQ(d.Verdetto(), 0);
  EXPECT_EQ(Cella(d, "Label16"), "NO");
  const QString unita = QString::fromStdString(" " + UnitSymbol(PRESS1));
  EXPECT_EQ(Cella(d, "Cella112"), "sc = --" + unita);
  EXPECT_EQ(Cella(d, "Cella113"), "sf = --" + unita);
  EXPECT_EQ(Cella(d, "Cella122"), "tc = --" + unita);
  EXPECT_EQ(Errori(), (std::vector<std::pair<int, int>>{{kErroreParatia, 3}, {kErroreCordolo, 1}}));
}

// Only the beams the wall uses are offered: under a stem the head beam is
// not; a stem wall without anchor rows uses none, and its beams' check
// lists nothing.
TEST_F(ArmatureTest, OnlyTheBeamsInUseAreOfferedAndAloneNotOpened) {
  Tipologia.muro = 1;
  FileTiranti.Clear();
  EXPECT_FALSE(HaCordoliDaArmare());
  EXPECT_EQ(ModificaArmatureCordoli(&main), mrCancel);
  EXPECT_EQ(ui.DialogsRun(), 0);
  ClearErrors();
  EXPECT_EQ(CheckCordolo(1, 1), 0);
  EXPECT_EQ(ElencoErrori.Count(), 0) << "beam 2, overloaded, is not in use";
  FileTiranti.Add(FILE_TIRANTI());
  TfrmArmCordoli& d = Dialogo();
  EXPECT_EQ(d.Cordolo(), 2);
  Freccia(d, "UpDown1", "btGiu");
  EXPECT_EQ(d.Cordolo(), 2);
  Lavoro.nCordoli = 1;
  EXPECT_FALSE(HaCordoliDaArmare());
  Tipologia.muro = 0;
  EXPECT_TRUE(HaCordoliDaArmare());
  Lavoro.risultatiArmature = 0;
  EXPECT_FALSE(HaCordoliDaArmare());
}

// Beam 2 failed when the dialog opened; while it is open the live check
// drops its error. Cancelled, the records and the errors are as they were
// and the errors window is told; accepted, only an edited reinforcement
// marks the project.
TEST_F(ArmatureTest, CancelledTheBeamsAndTheirErrorsComeBackAndOnlyAnEditMarksTheProject) {
  AddError(kErroreCordolo, 1, 0, 2, -1, -1, -1);
  const std::vector<ARMATURA_CORDOLO> aperte = RisCordoli;
  const auto errori = Errori();
  std::vector<std::int32_t> detti;
  SetErrorsRemovedHandler([&detti](std::int32_t n) { detti.push_back(n); });
  for (const auto& chiudi : {std::function<void(QDialog&)>([](QDialog& d) { kit::PressCancel(d); }),
                             std::function<void(QDialog&)>([](QDialog& d) { d.close(); })}) {
    Gioca([&](TZUForm& d) {
      Freccia(d, "UpDown1", "btSu");
      RisCordoli[1].Mh = 1000;
      kit::Type(d.Edit("ZUEdit2"), "6");
      kit::Leave(d.Edit("ZUEdit2"));
      EXPECT_EQ(RisCordoli[1].nv, 6);
      EXPECT_EQ(Errori(), (std::vector<std::pair<int, int>>{{kErroreParatia, 3}}));
      chiudi(d);
      return d.result();
    });
    EXPECT_EQ(ModificaArmatureCordoli(&main), mrCancel);
    EXPECT_TRUE(RisCordoli == aperte);
    EXPECT_EQ(Errori(), errori);
    EXPECT_EQ(detti.back(), 2) << "the errors window shows the entries put back";
    EXPECT_TRUE(main.kinds.empty());
  }
  SetErrorsRemovedHandler({});

  Gioca([](TZUForm& d) { return kit::PressAccept(d); });
  EXPECT_EQ(ModificaArmatureCordoli(&main), mrOk);
  EXPECT_TRUE(main.kinds.empty()) << "checked again, not edited";
  Gioca([](TZUForm& d) {
    Freccia(d, "UpDown1", "btSu");
    kit::Type(d.Edit("ZUEdit6"), "10");  // committed and checked by accepting
    return kit::PressAccept(d);
  });
  CheckCordolo(1, 0);
  const double staffeOgni20 = RisCordoli[1].VR2h;
  EXPECT_EQ(ModificaArmatureCordoli(&main), mrOk);
  EXPECT_EQ(RisCordoli[1].sst, 10.0);
  EXPECT_EQ(main.kinds, std::vector<int>{MSG_DATACNG});
  // The stored check is the one of the stored reinforcement.
  const double staffeOgni10 = RisCordoli[1].VR2h;
  EXPECT_GT(staffeOgni10, staffeOgni20);
  CheckCordolo(1, 0);
  EXPECT_EQ(RisCordoli[1].VR2h, staffeOgni10);
}

}  // namespace test_U_frmdefcordolo
