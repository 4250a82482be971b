// The bar editor's copy not yet applied when the project is left: a
// diameter stepped up with the editor's arrow, then File > Apri, Nuovo or
// the main window's close box. The save question comes; Sì saves the new
// diameter, No leaves the file as it was, Annulla keeps the project open
// with it.

#include <QApplication>

#include <filesystem>
#include <functional>

#include "app/CompagneGrafica.h"
#include "app/Progetto.h"
#include "app/VerticiFerro.h"
#include "model/Datimuro.h"
#include "model/Dati.h"
#include "model/Zu_files.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"

namespace test_CopiaInSospeso {

class CopiaInSospeso : public programma::ProgrammaTest {
 protected:
  void SetUp() override {
    ProgrammaTest::SetUp();
    Avvia();
  }
};

TEST_F(CopiaInSospeso, TheBarEditorsCopyIsAskedAboutBeforeTheProjectIsLeft) {
  const std::vector<std::pair<const char*, std::function<void(TfrmMain&)>>> uscite = {
      {"Apri", [](TfrmMain& m) { m.Esegui(Comando::Apri); }},
      {"Nuovo", [](TfrmMain& m) { m.Esegui(Comando::Nuovo); }},
      {"close box", [](TfrmMain& m) { m.close(); }},
  };
  int lavoro = 0;
  for (const auto& [nome, esci] : uscite)
    for (int risposta : {IDYES, IDNO, IDCANCEL}) {
      // The close box's Sì and No end the program.
      if (std::string(nome) == "close box" && risposta != IDCANCEL) continue;
      SCOPED_TRACE(std::string(nome) + ", answer " + std::to_string(risposta));
      CostruisciParatiaProva({.tipo = TipoProva::PaliConMuro});
      AggiungiFerriMuro();
      const std::string zuq = SalvaProgetto("barre" + std::to_string(++lavoro));
      const std::filesystem::path dati = std::filesystem::path(zuq).replace_extension() / kNomeFileDati;
      const std::vector<std::uint8_t> prima = ReadBytes(dati);
      ASSERT_EQ(LavoroModificato, 0);
      int k = -1;
      for (std::size_t i = 0; i < FerriMuro.size() && k < 0; ++i)
        if (FerriMuro[i].diametro < 30 && FerriMuro[i].sagoma != 6) k = int(i);
      ASSERT_GE(k, 0);
      const double diametro = FerriMuro[std::size_t(k)].diametro;
      ContestoCompagna c;
      c.ferro = k;
      ASSERT_TRUE(ApriCompagna(Compagna::VerticiFerro, c));
      ASSERT_NE(frmVerticiFerro.Get(), nullptr);
      frmVerticiFerro->UpDown9ChangingEx(true);
      const std::size_t messaggi = ui.Messages().size();
      ui.AnswerWhen("Vuoi salvare", risposta);
      ui.AnswerWhen("Avviare", IDYES);
      esci(*finestra);
      QApplication::processEvents();
      bool chiesto = false;
      for (std::size_t i = messaggi; i < ui.Messages().size(); ++i)
        chiesto = chiesto || ui.Messages()[i].text.starts_with("Vuoi salvare");
      EXPECT_TRUE(chiesto) << "the save question";
      const std::vector<std::uint8_t> dopo = ReadBytes(dati);
      // The copy is the only change: a file that differs holds it.
      if (risposta == IDYES) {
        EXPECT_NE(dopo, prima) << "saved";
      }
      if (risposta == IDNO) {
        EXPECT_EQ(dopo, prima) << "the file as it was";
      }
      if (risposta == IDCANCEL) {
        EXPECT_TRUE(finestra->isVisible());
        ASSERT_GT(FerriMuro.size(), std::size_t(k));
        EXPECT_EQ(FerriMuro[std::size_t(k)].diametro, diametro + 2) << "the project keeps the copy";
        EXPECT_EQ(LavoroModificato, 1);
      }
      if (frmVerticiFerro) frmVerticiFerro->close();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      ChiudiFinestre(true);
      LavoroModificato = 0;
    }
}

}  // namespace test_CopiaInSospeso
