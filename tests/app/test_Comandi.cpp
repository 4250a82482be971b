/*
 * Checks the command registry and the helper that runs an option dialog over records it can
 * restore. The registry tests install small functions that log their calls, run or close through
 * the registry, and compare the log. The option tests keep a copy of a record, let a queued dialog
 * write a new value, and look at the record and at the messages that reached the main window. The
 * registry is global, so it is emptied before and after each test.
 */
#include <QDialog>

#include "app/Comandi.h"
#include "tests/common/WindowKit.h"

namespace test_Comandi {

class Registry : public kit::WindowTest {
 protected:
  void SetUp() override {
    kit::WindowTest::SetUp();
    AzzeraRegistro();
  }
  void TearDown() override {
    AzzeraRegistro();
    kit::WindowTest::TearDown();
  }
};

TEST_F(Registry, RunsOnlyInstalledCommands) {
  int corse = 0;
  EXPECT_FALSE(EseguiComando(Comando::Materiali));
  InstallaComando(Comando::Materiali, [&] { ++corse; });
  EXPECT_TRUE(ComandoInstallato(Comando::Materiali));
  EXPECT_TRUE(EseguiComando(Comando::Materiali));
  // Installing an empty function takes the command out again, so the next run reports false and
  // the counter stays at 1.
  InstallaComando(Comando::Materiali, {});
  EXPECT_FALSE(EseguiComando(Comando::Materiali));
  EXPECT_EQ(corse, 1);
}

TEST_F(Registry, ClosesTheModelWindowsThenTheResultsInTheirOrderAndTheGraphicsOnlyWhenAsked) {
  std::vector<Finestra> chiuse;
  // The closers are installed in a jumbled order, so the order found below can only come from the
  // registry itself.
  for (Finestra f : {Finestra::Errori, Finestra::InputGrafico, Finestra::Grafica, Finestra::ElencoCondizioni,
                     Finestra::RisultatiProgetto, Finestra::DatiGen})
    InstallaChiusura(f, [&chiuse, f] { chiuse.push_back(f); });
  ChiudiFinestre(false);
  EXPECT_EQ(chiuse, (std::vector<Finestra>{Finestra::InputGrafico, Finestra::DatiGen, Finestra::ElencoCondizioni,
                                           Finestra::RisultatiProgetto, Finestra::Errori}));
  chiuse.clear();
  ChiudiFinestre(true);
  EXPECT_EQ(chiuse.size(), 6u);
  // When the graphics window is included it closes second, straight after the graphic input.
  EXPECT_EQ(chiuse[1], Finestra::Grafica);
  chiuse.clear();
  ChiudiFinestreRisultati();
  EXPECT_EQ(chiuse, (std::vector<Finestra>{Finestra::RisultatiProgetto, Finestra::Errori}));
}

// An option command over one record, the user playing the dialog.
class OptionCommand : public Registry {
 protected:
  // Plays one whole command: the record is copied by Keep, the dialog then writes `scritto` into
  // the live record and ends with `risultato`, and the follow-up counts its run and returns
  // `flags`.
  int Esegui(int risultato, double scritto, int flags) {
    ui.QueueDialog([=, this](QDialog&) {
      record = scritto;
      return risultato;
    });
    TKeptRecords kept;
    // The copy must be taken before the command runs the dialog; taken later it would hold the new
    // value, leaving nothing to restore or compare.
    kept.Keep(record);
    return ComandoConCopia(kept, [] { return new QDialog; }, [&] {
      ++seguiti;
      return flags;
    });
  }
  double record = 1.0;
  int seguiti = 0;
};

TEST_F(OptionCommand, CancelWritesTheCopyBackAndDoesNothingElse) {
  EXPECT_EQ(Esegui(mrCancel, 2.0, kDataChangeAll), mrCancel);
  EXPECT_EQ(record, 1.0);
  EXPECT_EQ(seguiti, 0);
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(OptionCommand, AcceptedSendsTheCommandsFlagsOnlyWhenSomethingDiffers) {
  Esegui(mrOk, 1.0, kDataChangeAll);
  EXPECT_TRUE(main.kinds.empty()) << "nothing changed: the results stay";
  Esegui(mrOk, 2.0, 11);
  EXPECT_EQ(main.kinds, std::vector<int>{11});
  Esegui(mrOk, 3.0, 0);
  EXPECT_EQ(main.kinds, std::vector<int>{11}) << "a follow-up may decide to send nothing";
  // All three accepted runs count, including the first, where 1.0 was written over 1.0: the
  // follow-up runs even if nothing differs, and only the message is held back.
  EXPECT_EQ(seguiti, 3);
}

}  // namespace test_Comandi
