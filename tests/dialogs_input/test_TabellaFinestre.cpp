// Every input window of the tables (FinestreInput.h), in both languages,
// through the paths every input window shares: opening sends nothing; valid
// text accepted lands with the window's change messages; out-of-range text is
// refused with the range message and the model left as it was; a failed
// closing check keeps the window; where the command keeps a copy,
// cancelling restores the model and sends nothing; text confirmed with
// Enter is committed before the checks. Each window's picture is kept as
// <unit>_it.png and <unit>_en.png.

#include <QDialog>
#include <algorithm>

#include "controls/Zuedit.h"
#include "tests/dialogs_input/FinestreInput.h"

namespace test_TabellaFinestre {

using finestre::Finestra;

struct Caso {
  Finestra f;
  bool inglese;
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.f.unit << (caso.inglese ? " en" : " it"); }

// Every table's rows that `serve` keeps, in each language.
std::vector<Caso> Casi(bool (*serve)(const Finestra&)) {
  std::vector<Finestra> tutte = finestre::FinestreTerreno();
  for (Finestra& f : finestre::FinestreCarichi()) tutte.push_back(std::move(f));
  std::vector<Caso> casi;
  for (bool inglese : {false, true})
    for (const Finestra& f : tutte)
      if (serve(f)) casi.push_back({f, inglese});
  return casi;
}

bool Tutte(const Finestra&) { return true; }
bool ConCampo(const Finestra& f) { return !f.campo.empty(); }
bool ConIntervallo(const Finestra& f) { return !f.fuori.isEmpty(); }
bool ConControllo(const Finestra& f) { return static_cast<bool>(f.rompi); }
bool Modale(const Finestra& f) { return ConCampo(f) && f.esegui; }
bool ConCopia(const Finestra& f) { return ConCampo(f) && f.copia; }

std::string Nome(const ::testing::TestParamInfo<Caso>& info) {
  return info.param.f.unit + (info.param.inglese ? "_en" : "_it");
}

class Finestre : public finestre::DialogTest, public ::testing::WithParamInterface<Caso> {
 protected:
  void SetUp() override {
    finestre::DialogTest::SetUp();
    English(GetParam().inglese);
    if (F().prepara) F().prepara();
  }
  const Finestra& F() const { return GetParam().f; }
  int Gioca(const std::function<int(TZUForm&)>& gioca) { return finestre::Gioca(F(), &main, ui, gioca); }
};

class AperturaFinestra : public Finestre {};
class TestoValidoFinestra : public Finestre {};
class InvioFinestra : public Finestre {};
class FuoriIntervalloFinestra : public Finestre {};
class ControlloChiusuraFinestra : public Finestre {};
class AnnulloFinestra : public Finestre {};

TEST_P(AperturaFinestra, SendsNothing) {
  Gioca([&](TZUForm& form) {
    kit::Screenshot(form, F().unit + (GetParam().inglese ? "_en" : "_it"));
    EXPECT_TRUE(main.kinds.empty());
    return finestre::Annulla(form);
  });
  if (F().copia) {
    EXPECT_TRUE(main.kinds.empty());
  }
}

TEST_P(TestoValidoFinestra, AcceptedLandsWithItsMessages) {
  Gioca([&](TZUForm& form) {
    finestre::Scrivi(form, F(), F().valido);
    EXPECT_EQ(finestre::Accetta(form), mrOk);
    return mrOk;
  });
  EXPECT_TRUE(F().memorizzato());
  EXPECT_EQ(main.kinds, F().messaggi);
}

TEST_P(InvioFinestra, CommitsTheTextBeforeTheChecks) {
  Gioca([&](TZUForm& form) {
    finestre::Scrivi(form, F(), F().valido);
    kit::Key(Qt::Key_Return, form.Edit(F().campo));
    EXPECT_FALSE(form.isVisible());
    return form.result();
  });
  EXPECT_TRUE(F().memorizzato());
}

TEST_P(FuoriIntervalloFinestra, IsRefusedAndTheWindowStays) {
  kit::ModelWatch model;
  Gioca([&](TZUForm& form) {
    finestre::Scrivi(form, F(), F().fuori);
    EXPECT_EQ(finestre::Accetta(form), 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(finestre::MessaggioIntervallo(ui));
    EXPECT_TRUE(model.Unchanged());
    return finestre::Annulla(form);
  });
  EXPECT_TRUE(main.kinds.empty());
}

TEST_P(ControlloChiusuraFinestra, FailingShowsItsMessageAndKeepsTheWindow) {
  F().rompi();
  Gioca([&](TZUForm& form) {
    EXPECT_EQ(finestre::Accetta(form), 0);
    EXPECT_TRUE(form.isVisible());
    // The Italian text; an English interface may show its own after it.
    std::vector<std::string> testi;
    for (const ScriptedServices::Message& m : ui.Messages()) testi.push_back(m.text);
    EXPECT_NE(std::find(testi.begin(), testi.end(), F().messaggioChiusura), testi.end());
    return finestre::Annulla(form);
  });
}

TEST_P(AnnulloFinestra, AfterTypingRestoresTheModelAndSendsNothing) {
  kit::ModelWatch model;
  Gioca([&](TZUForm& form) {
    finestre::Scrivi(form, F(), F().valido);
    kit::Leave(form.Edit(F().campo));
    return finestre::Annulla(form);
  });
  EXPECT_TRUE(model.Unchanged());
  EXPECT_TRUE(main.kinds.empty());
}

INSTANTIATE_TEST_SUITE_P(Tutte, AperturaFinestra, ::testing::ValuesIn(Casi(Tutte)), Nome);
INSTANTIATE_TEST_SUITE_P(Tutte, TestoValidoFinestra, ::testing::ValuesIn(Casi(ConCampo)), Nome);
INSTANTIATE_TEST_SUITE_P(Tutte, InvioFinestra, ::testing::ValuesIn(Casi(Modale)), Nome);
INSTANTIATE_TEST_SUITE_P(Tutte, FuoriIntervalloFinestra, ::testing::ValuesIn(Casi(ConIntervallo)), Nome);
INSTANTIATE_TEST_SUITE_P(Tutte, ControlloChiusuraFinestra, ::testing::ValuesIn(Casi(ConControllo)), Nome);
INSTANTIATE_TEST_SUITE_P(Tutte, AnnulloFinestra, ::testing::ValuesIn(Casi(ConCopia)), Nome);

}  // namespace test_TabellaFinestre
