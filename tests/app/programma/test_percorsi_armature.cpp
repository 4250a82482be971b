// The graphics window's reinforcement dialogs on the program as it ships,
// on a wall opened through "Apri": "Modifica armature" in the capping-beam
// view runs the beams' reinforcement dialog, and the insert-bar button of
// the stem reinforcement view runs "Nuova sagoma", whose new bar joins the
// stem bars and marks the project while "Annulla" changes nothing, and its
// delete button takes a bar away for good, count and all. In Italian, and
// by the English windows after the language was switched.

#include <QDialog>
#include <QImage>
#include <QToolButton>

#include "app/U_frmgrafica.h"
#include "app/VisteGrafica.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmarmcordoli.h"
#include "foundation/Zu_lingua.h"
#include "report/Qorrel2.h"
#include "model/Armatura.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/RisultatiMemorizzati.h"
#include "model/StatoModello.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/report/CapitoliTestUtil.h"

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

// The count the results file is written by must follow the bars: a count
// left behind was padded with a default bar (shape 7, no vertices) that
// every reopen showed in the bar list.
TEST_P(PercorsoArmature, TheStemViewsDeleteButtonRemovesTheBarFromTheSavedProject) {
  ApriParatiaIn(GetParam(), {.tipo = TipoProva::PaliConMuro});
  TfrmGrafica* g = Grafica();
  ASSERT_NE(g, nullptr);
  Clic(g, g->btArmMuro);
  ASSERT_EQ(g->vista.Vista, VISTA_ARM_MURO);
  // Two bars of the user's, saved with the project.
  std::string classe, titolo;
  for (const char* sagoma : {"btSagoma0", "btSagoma2"}) {
    Rispondi(classe, titolo, [sagoma](QDialog& d) {
      kit::Click(kit::Find<QToolButton>(&d, sagoma));
      return kit::PressAccept(d);
    });
    Clic(g, g->btInsFerroM);
  }
  ASSERT_TRUE(ProjectSave());
  const std::size_t ferri = FerriMuro.size();
  ASSERT_GE(ferri, 2u);
  const FERRO_MURO secondo = FerriMuro[1];

  // Enter on the question keeps the bar.
  const kit::ModelWatch aperto;
  g->StrumentoArmature().SelezionaFerro(0);
  Clic(g, g->btDelFerro);
  ASSERT_FALSE(ui.Messages().empty());
  EXPECT_EQ(ui.Messages().back().text,
            Testo("Cancellare la sagoma selezionata?", "Delete the selected bar shape?"));
  EXPECT_EQ(ui.Messages().back().answer, IDNO);
  EXPECT_TRUE(aperto.Unchanged());
  EXPECT_EQ(LavoroModificato, 0);

  ui.QueueAnswer(IDYES);
  Clic(g, g->btDelFerro);
  ASSERT_EQ(FerriMuro.size(), ferri - 1);
  EXPECT_EQ(ArmaturaParatia.nFerriMuro, std::int32_t(ferri - 1));
  EXPECT_EQ(LavoroModificato, 1);

  ASSERT_TRUE(ProjectSave());
  int nudo = 0;
  ASSERT_TRUE(ProjectLoad(zuq, nudo));
  ASSERT_EQ(FerriMuro.size(), ferri - 1);
  EXPECT_EQ(ArmaturaParatia.nFerriMuro, std::int32_t(ferri - 1));
  EXPECT_TRUE(FerriMuro[0] == secondo) << "the bar after the deleted one comes first";
  for (const FERRO_MURO& f : FerriMuro) EXPECT_GT(f.nVertici, 0) << "a padded default bar";
}

INSTANTIATE_TEST_SUITE_P(Lingue, PercorsoArmature, ::testing::Values(false, true), NomeLingua);

// The engine may store a capping beam's design actions without the check
// values: opened, the beam is checked, so the report states its resistance
// and factor instead of "Muh 0, FS 0.00"; "Verifica armature" checks it
// again with the wall.
using CordoliLetti = percorsi::PercorsoRisultati;

TEST_F(CordoliLetti, ABeamStoredWithoutItsCheckValuesIsCheckedOnOpeningAndWithTheWall) {
  ApriParatia();
  AggiungiArmatureCordoli();
  ASSERT_TRUE(HaCordoliDaArmare());
  ARMATURA_CORDOLO& a = RisCordoli[0];
  a.Mh = 3000;
  a.Th = 2000;
  a.Mv = 4000;
  a.Tv = 2500;
  ASSERT_EQ(a.Muh, 0.0);
  ASSERT_TRUE(Clic({"&File", "Salva", "&File", "Save "}));
  Nuovo();
  ASSERT_TRUE(RisCordoli.empty());
  Apri(zuq);
  ASSERT_EQ(RisCordoli.size(), std::size_t(Lavoro.nCordoli));
  const auto controllato = [] {
    const ARMATURA_CORDOLO& c = RisCordoli[0];
    EXPECT_GT(c.Muh, 0.0);
    EXPECT_GT(c.Muv, 0.0);
    EXPECT_GT(c.FSh, 0.0);
    EXPECT_GT(c.FSTv, 0.0);
  };
  controllato();
  const std::string relazione =
      capitoli_prova::Testo([](RelazioneQOR& r) { r.StampaVerificheCordoli(); }, false);
  EXPECT_NE(relazione.find("Cordolo N°  1"), std::string::npos) << relazione;
  EXPECT_EQ(relazione.find("FS=0.00"), std::string::npos) << relazione;

  AggiungiArmatureCordoli();  // the bars again, no check values
  RisCordoli[0].Mh = 3000;
  RisCordoli[0].Mv = 4000;
  ASSERT_TRUE(Clic({"Armature", "Verifica armature", "", ""}));
  controllato();
}

}  // namespace test_percorsi_armature
