// The project's files as the program as it ships reads and writes them, by
// File > Apri and File > Salva on real temporary job folders: a project
// saved and opened again is the project that was saved.

#include <QAction>
#include <QToolButton>
#include <filesystem>

#include "app/Progetto.h"
#include "app/U_frmgrafica.h"
#include "drawing/VistaGrafica.h"
#include "model/Dati.h"
#include "model/Zu_files.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"

namespace test_FileProgetto {

namespace fs = std::filesystem;

class FileProgetto : public percorsi::PercorsoRisultati {
 protected:
  void Apri(const std::string& zuq) {
    ui.QueueFileName(zuq);
    Clic({"&File", "Apri", "&File", "Open "});
  }
  void Salva() { Clic({"&File", "Salva", "&File", "Save "}); }
  // The result views of the graphics window, each shown once by its button:
  // the drawings that place the result titles.
  void MostraVisteRisultati() {
    TfrmGrafica* g = Grafica();
    ASSERT_NE(g, nullptr);
    for (auto [bottone, vista] : {std::pair{&TfrmGrafica::btSoll, VISTA_SOLLECITAZIONI},
                                  {&TfrmGrafica::btPress, VISTA_PRESSIONI},
                                  {&TfrmGrafica::btPress, VISTA_MOLLE},
                                  {&TfrmGrafica::btForze, VISTA_FORZE},
                                  {&TfrmGrafica::btDeformata, VISTA_DEFORMATA}}) {
      kit::Click(percorsi::Bottone(g, g->*bottone));
      EXPECT_EQ(g->vista.Vista, vista);
    }
  }
};

// Every wall type, with its results by phases and by combinations: the
// result views shown once, saved, opened again and shown again, the project
// is the same bytes; the result drawings place their titles only once.
TEST_F(FileProgetto, SavedReopenedAndSavedAgainIsTheSameBytesForEveryWallType) {
  Avvia();
  int k = 0;
  for (TipoProva tipo : {TipoProva::Pali, TipoProva::PaliSfalsati, TipoProva::Micropali, TipoProva::Setto,
                         TipoProva::Acciaio, TipoProva::SezioneT, TipoProva::Generica, TipoProva::PaliConMuro})
    for (bool combinazioni : {false, true}) {
      SCOPED_TRACE(testing::Message() << "type " << int(tipo) << (combinazioni ? ", combinations" : ", phases"));
      CostruisciParatiaProva({.tipo = tipo, .combinazioni = combinazioni});
      const std::string zuq = SalvaProgetto("Paratia" + std::to_string(++k));
      Apri(zuq);
      ASSERT_EQ(Lavoro.risultati, 1);
      MostraVisteRisultati();
      const std::vector<std::uint8_t> prima = ProjectBytes();
      ASSERT_EQ(ProjectSave(), 1);
      Apri(zuq);
      MostraVisteRisultati();
      EXPECT_TRUE(ProjectBytes() == prima) << "the project grew on reopening";
    }
}

}  // namespace test_FileProgetto
