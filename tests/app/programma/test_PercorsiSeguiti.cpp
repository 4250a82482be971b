// What the program makes for a drawing is no input of a stored result: on
// the tests' wall opened with its results, a drawing made and then any act
// that tells the program of a change keeps the results, and asks nothing.

#include <QApplication>

#include <string>

#include "app/Comandi.h"
#include "app/U_frminputgrafico.h"
#include "model/ArchivioRisultati.h"
#include "model/Carico.h"
#include "model/Dati.h"
#include "model/Superficie.h"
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

}  // namespace test_PercorsiSeguiti
