// Probe: the graphic input window's undo on a project whose file holds a
// layer or profile value that is not a number (told on opening, kept). An
// edit of the profiles must still be taken back by its own undo, and an
// edit that changes nothing must leave no slot, as on a project without it.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "app/U_undo.h"
#include "model/Dati.h"
#include "model/Superficie.h"
#include "model/U_gestionefasi.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_sonda_undo_estremi {

using Esito = TUndo::Esito;
constexpr double kNaNUndo = std::numeric_limits<double>::quiet_NaN();

TEST(SondaUndoEstremi, DISABLED_AStoredNaNLeavesTheUndoWorking) {
  const struct {
    const char* nome;
    std::function<void()> guasta;
  } casi[] = {
      {"nothing stored out of range", [] {}},
      {"a layer's uphill Kw NaN", [] { Superfici[0].KwMonte = kNaNUndo; }},
      {"a layer's lateral thrust factor NaN", [] { Superfici[1].CoeffSpintaLaterale = kNaNUndo; }},
      {"a layer's uphill pressure NaN", [] { Superfici[0].PressioneMonte = kNaNUndo; }},
      {"a phase profile vertex NaN", [] { ProfiliFase[0].Get(0).x = kNaNUndo; }},
  };
  for (const auto& c : casi) {
    ParatiaProva progetto;
    c.guasta();
    TUndo undo;
    // An edit of the profiles that moves the uphill profile's last vertex.
    const double prima = ProfiloMonte.Last().y;
    undo.Push(TUndo::kProfili);
    ProfiloMonte.Last().y = prima - 0.5;
    undo.Concludi();
    EXPECT_EQ(undo.Pop(TUndo::kProfili), Esito::Ripristinato) << c.nome;
    EXPECT_EQ(ProfiloMonte.Last().y, prima) << c.nome;
    // An edit that changes nothing.
    TUndo vuoto;
    vuoto.Push(TUndo::kProfili);
    vuoto.Concludi();
    EXPECT_EQ(vuoto.Count(), 0) << c.nome;
  }
}

}  // namespace test_sonda_undo_estremi
