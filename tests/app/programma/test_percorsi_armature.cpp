// The graphics window's reinforcement dialogs on the program as it ships,
// on a wall opened through "Apri": "Modifica armature" in the capping-beam
// view runs the beams' reinforcement dialog, and the insert-bar button of
// the stem reinforcement view runs "Nuova sagoma", whose new bar joins the
// stem bars and marks the project while "Annulla" changes nothing. In
// Italian, and by the English windows after the language was switched.

#include <QDialog>
#include <QImage>
#include <QToolButton>

#include "app/U_frmgrafica.h"
#include "app/VisteGrafica.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmarmcordoli.h"
#include "foundation/Zu_lingua.h"
#include "model/Armatura.h"
#include "model/Datimuro.h"
#include "model/RisultatiMemorizzati.h"
#include "model/StatoModello.h"
#include "model/U_statusfile.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"

namespace test_percorsi_armature {

class PercorsoArmature : public percorsi::PercorsoRisultati, public ::testing::WithParamInterface<bool> {
 protected:
  const char* Testo(const char* it, const char* en) const { return GetParam() ? en : it; }
  // The window's button of a command, clicked.
  void Clic(TfrmGrafica* g, QAction* a) { kit::Click(percorsi::Bottone(g, a)); }
  // What the next modal dialog is, and its caption, answered by `esito`.
  void Rispondi(std::string& classe, std::string& titolo, std::function<int(QDialog&)> esito) {
    ui.QueueDialog([&classe, &titolo, esito](QDialog& d) {
      kit::Show(d);
      classe = d.metaObject()->className();
      titolo = d.windowTitle().toStdString();
      return esito(d);
    });
  }
};

std::string NomeLingua(const ::testing::TestParamInfo<bool>& p) { return p.param ? "Inglese" : "Italiano"; }

// The beams' reinforcement results come from the analysis engine: the
// wall's are given as it would store them.
TEST_P(PercorsoArmature, ModificaArmatureInTheCappingBeamViewRunsTheBeamsReinforcement) {
  ApriParatiaIn(GetParam());
  TfrmGrafica* g = Grafica();
  ASSERT_NE(g, nullptr);
  AggiungiArmatureCordoli();
  ASSERT_TRUE(HaCordoliDaArmare());
  Clic(g, g->btArmCordoli);
  ASSERT_EQ(g->vista.Vista, VISTA_CORDOLI);
  ASSERT_TRUE(g->btModFerro->isEnabled());
  std::string classe, titolo;
  const std::string foto = std::string(Testo("it_", "en_")) + "armature_cordoli";
  Rispondi(classe, titolo, [foto](QDialog& d) {
    kit::Type(kit::Find<TZUEdit>(&d, "ZUEdit6"), "15");
    percorsi::Foto(d, foto);
    return kit::PressAccept(d);
  });
  Clic(g, g->btModFerro);
  EXPECT_EQ(classe, "TfrmArmCordoli");
  EXPECT_EQ(titolo, Testo("Armature Cordoli", "Curb steel"));
  EXPECT_EQ(RisCordoli[0].sst, 15) << "the stirrups' spacing typed";
  EXPECT_EQ(LavoroModificato, 1);
}

TEST_P(PercorsoArmature, TheStemViewsInsertButtonAddsABarAndCancellingChangesNothing) {
  ApriParatiaIn(GetParam(), {.tipo = TipoProva::PaliConMuro});
  TfrmGrafica* g = Grafica();
  ASSERT_NE(g, nullptr);
  Clic(g, g->btArmMuro);
  ASSERT_EQ(g->vista.Vista, VISTA_ARM_MURO);
  ASSERT_TRUE(g->btInsFerroM->isEnabled());
  const auto schermo = [g] { return g->Superficie()->grab().toImage(); };
  const QImage prima = schermo();
  const std::size_t ferri = FerriMuro.size();
  std::string classe, titolo;

  const StatoModello aperto = StatoModello::Cattura();
  Rispondi(classe, titolo, [](QDialog& d) {
    kit::Click(kit::Find<QToolButton>(&d, "btSagoma2"));
    return kit::PressCancel(d);
  });
  Clic(g, g->btInsFerroM);
  EXPECT_EQ(classe, "TfrmNuovaSagoma");
  EXPECT_EQ(titolo, Testo("Nuova sagoma", "New shape"));
  EXPECT_EQ(StatoModello::Cattura().Differenze(aperto), std::vector<std::string>{});
  EXPECT_EQ(LavoroModificato, 0);

  Rispondi(classe, titolo, [](QDialog& d) {
    kit::Click(kit::Find<QToolButton>(&d, "btSagoma2"));
    kit::Type(kit::Find<TZUEdit>(&d, "EdTondini"), "6");
    return kit::PressAccept(d);
  });
  Clic(g, g->btInsFerroM);
  ASSERT_EQ(FerriMuro.size(), ferri + 1);
  EXPECT_EQ(ArmaturaParatia.nFerriMuro, std::int32_t(ferri + 1));
  EXPECT_EQ(FerriMuro.back().sagoma, 2);
  EXPECT_EQ(FerriMuro.back().nTondini, 6);
  EXPECT_EQ(LavoroModificato, 1);
  EXPECT_NE(schermo(), prima) << "the new bar is drawn";
  percorsi::Foto(*g, std::string(Testo("it_", "en_")) + "nuova_sagoma");
}

INSTANTIATE_TEST_SUITE_P(Lingue, PercorsoArmature, ::testing::Values(false, true), NomeLingua);

}  // namespace test_percorsi_armature
