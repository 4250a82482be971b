// A capping beam edited in its list window on the tests' pile wall with
// stored results: the analysis and the stability read of the beams their
// count (a new beam's design actions are the engine's) and the level each
// holds its anchor rows at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <functional>
#include <string>

#include "controls/Zugrid.h"
#include "dialogs/lists/U_frmelencocordoli.h"
#include "model/ArchivioRisultati.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/LettureRisultati.h"
#include "model/StatoModello.h"
#include "model/Tiranti.h"
#include "platform/ScriptedServices.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_CordoliSeguiti {

// The engine's analysis, the envelope's node map aside (the checks' own).
ArchivioAnalisi Motore() {
  ArchivioAnalisi a = Archivio.analisi;
  a.intestazione.PassoNodoInviluppo.clear();
  return a;
}

class CordoliSeguiti : public programma::ProgrammaTest {
 protected:
  void SetUp() override {
    ProgrammaTest::SetUp();
    Avvia();
  }
  void TearDown() override {
    progetto_.Ripristina();
    ProgrammaTest::TearDown();
  }
  StatoModello progetto_ = StatoModello::Cattura();
};

struct Caso {
  const char* nome;
  const char* pulsante;  // of the list, on its second beam
  const char* campo;     // of the beam's dialog
  const char* valore;
  bool letto;  // the analysis read it
};

// The tests' wall: beam 1 a concrete head beam, beam 2 a steel one at 4 m
// bearing the second anchor row.
const Caso kCasi[] = {
    {"a beam added below, nothing on it", "btAggiungi", "ZUEdit1", "5", true},
    {"steel beam 2's height, for its drawing", "btModifica", "ZUEdit3", "40", false},
    {"beam 2's level, under its row", "btModifica", "ZUEdit1", "4.5", true},
};

TEST_F(CordoliSeguiti, ABeamChangeTakesTheEngineResultsOnlyWhereItMovesARow) {
  for (const Caso& c : kCasi) {
    SCOPED_TRACE(c.nome);
    CostruisciParatiaProva({.tipo = TipoProva::Pali});
    AdottaLetture();
    ASSERT_TRUE(Lavoro.risultati && Lavoro.risultatiStabilita);
    ASSERT_EQ(FileTiranti[1].cordolo, 2);
    const ArchivioAnalisi prima = Motore();
    ui.AnswerWhen("La modifica", IDYES);
    const std::size_t messaggi = ui.Messages().size();
    Menu("&Geometria", "Cordoli");
    TfrmElencoCordoli* elenco = frmElencoCordoli.Get();
    ASSERT_NE(elenco, nullptr);
    ui.QueueDialog([&c](QDialog& d) {
      kit::Show(d);
      kit::Type(kit::Find(&d, c.campo), c.valore);
      kit::Leave(kit::Find(&d, c.campo));
      return kit::PressAccept(d);
    });
    elenco->findChild<ZUGrid*>()->SetCurrentDataRow(2);
    kit::Click(elenco->findChild<QPushButton*>(c.pulsante));
    QApplication::processEvents();
    EXPECT_EQ(programma::DomandePerdita(ui, messaggi), c.letto ? 1 : 0);
    EXPECT_EQ(!(Motore() == prima), c.letto);
    EXPECT_EQ(Lavoro.risultatiStabilita == 0, c.letto);
    elenco->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace test_CordoliSeguiti
