// What a drawing or a result window makes for itself is no input of a
// stored result, and they write nothing into the model: on the tests'
// walls opened with their results, a drawing made or a result shown, then
// any act that tells the program of a change (here the section checks run
// again), the stored analysis stays, and nothing is asked.

#include <QApplication>

#include <string>

#include "app/Comandi.h"
#include "app/U_frmgrafica.h"
#include "app/U_frminputgrafico.h"
#include "foundation/FormaMemorizzata.h"
#include "results/U_frmrisversez.h"
#include "model/ArchivioRisultati.h"
#include "model/Armatura.h"
#include "model/Carico.h"
#include "model/Dati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Superficie.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "tests/app/programma/PercorsiRisultati.h"

namespace test_PercorsiSeguiti {

using PercorsiSeguiti = percorsi::PercorsoRisultati;

// The water loads the graphic input window draws in its layers mode (of
// the layers' own water) are made for the drawing: the data file does not
// hold them and no analysis read them.
TEST_F(PercorsiSeguiti, TheWaterLoadsTheInputWindowDrawsAreNoReadOfTheAnalysis) {
  ApriParatia({}, [] {
    Lavoro.falda = 0;
    Superfici[1].FaldaMonte = Superfici[1].FaldaValle = 1;
    Superfici[1].PressioneMonte = 0.15;
    Superfici[1].PressioneValle = 0.05;
  });
  ASSERT_TRUE(Lavoro.risultati && Lavoro.risultatiStabilita);
  ArchivioAnalisi prima = Archivio.analisi;
  // the envelope's node map is the checks' own
  prima.intestazione.PassoNodoInviluppo.clear();
  ASSERT_TRUE(EseguiComando(Comando::InputGrafico));
  ASSERT_NE(frmInputGrafico.Get(), nullptr);
  frmInputGrafico->btStrati->trigger();
  QApplication::processEvents();
  ASSERT_GT(CarichiFalda.Count(), 0) << "the layers' water drawn";
  const std::size_t messaggi = ui.Messages().size();
  ui.AnswerWhen("La modifica", IDNO);
  ASSERT_TRUE(Clic({"Armature", "Verifica armature", "", ""}));
  for (std::size_t m = messaggi; m < ui.Messages().size(); ++m)
    EXPECT_EQ(ui.Messages()[m].text.find("La modifica"), std::string::npos) << ui.Messages()[m].text;
  ArchivioAnalisi dopo = Archivio.analisi;
  dopo.intestazione.PassoNodoInviluppo.clear();
  EXPECT_NE(Lavoro.risultati, 0);
  EXPECT_NE(Lavoro.risultatiStabilita, 0);
  EXPECT_TRUE(dopo == prima) << "the analysis or its stability went";
}

// The plan view draws the anchors the model counts: an anchor row whose
// anchors cannot be counted (no spacing), kept as the file holds it, keeps
// its count and the analysis that read it when the plan is drawn.
TEST_F(PercorsiSeguiti, ThePlanViewDrawsTheAnchorsTheModelCounts) {
  ApriParatia({}, [] { FileTiranti[0].interasse = 0; });
  ASSERT_TRUE(Lavoro.risultati);
  const std::int32_t tiranti = FileTiranti[0].nTiranti;
  ASSERT_GT(tiranti, 0);
  ASSERT_NE(Grafica(), nullptr);
  Grafica()->btPianta->trigger();
  Grafica()->Ridisegna();
  QApplication::processEvents();
  EXPECT_EQ(FileTiranti[0].nTiranti, tiranti);
  ASSERT_TRUE(Clic({"Armature", "Verifica armature", "", ""}));
  EXPECT_NE(Lavoro.risultati, 0) << "the analysis went";
}

// The section checks' window of a micropile wall checked on its tube alone
// shows the tube's modulus and class: it reads the model, never writes it.
// A wall whose piles cannot be counted (no spacing), kept as the file holds
// it, keeps its count while the steps are shown.
TEST_F(PercorsiSeguiti, TheTubesModulusShownWritesNothingIntoTheModel) {
  ApriParatia({.tipo = TipoProva::Micropali}, [] {
    OpzioniArmature.verificaMicropali = MICROPALI_SOLO_TUBOLARE;
    Tipologia.interasse = 0;
  });
  ASSERT_TRUE(Lavoro.risultati);
  const TIPOLOGIA_PARATIA tipologia = Tipologia;
  ASSERT_NE(Grafica(), nullptr);
  Grafica()->btArmPalo->trigger();
  Grafica()->btGriglia1Click();
  auto* finestra = static_cast<TfrmRisVerSez*>(percorsi::Finestra(this->finestra.get(), "TfrmRisVerSez"));
  ASSERT_NE(finestra, nullptr);
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) {
    finestra->btSuccClick();
    QApplication::processEvents();
  }
  EXPECT_TRUE(StoredForm(Tipologia) == StoredForm(tipologia)) << "nPali " << tipologia.nPali << " -> " << Tipologia.nPali;
  ASSERT_TRUE(Clic({"Armature", "Verifica armature", "", ""}));
  EXPECT_NE(Lavoro.risultati, 0) << "the analysis went";
}

}  // namespace test_PercorsiSeguiti
