// The graphic input window's questions whose Yes deletes: Enter (no answer
// given) answers No, and nothing is deleted.

#include <gtest/gtest.h>

#include "tests/app/InputDiProva.h"

namespace domande_input {

using input_prova::Byte;
using input_prova::InputTest;

// Clicks with the delete tool on a wall load, a constraint and a layer surface in turn, in the
// window opened during set-up, and checks that each question left unanswered is logged as IDNO.
// Every pass compares Byte() from before and after the click, so a deletion that went ahead
// despite the No would show as a difference.
class DomandeInput : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    Apri();
  }
};

TEST_F(DomandeInput, EnterKeepsWhatTheQuestionWouldDelete) {
  struct Caso {
    const char* nome;
    std::int32_t modo;
    TPoint punto;
    const char* domanda;
  };
  const Caso casi[] = {
      {"a wall load", MODO_CARICHI, {0, -50}, "Cancellare il carico selezionato ?"},
      {"a constraint used in phases", MODO_VINCOLI, {0, -40},
       "Si sta tentando di cancellare un vincolo utilizzato nelle fasi di scavo.Verranno cancellate le relative "
       "fasi.\nVuoi continuare ?"},
      {"a layer surface", MODO_STRATI, {500, -1900}, "Cancellare la superficie selezionata ?"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Modo(c.modo);
    Strumento(OP_ELIMINA);
    // Emptied after the mode and tool are chosen, so the check that ends the pass sees only what
    // the click itself adds.
    main.kinds.clear();
    const std::vector<std::uint8_t> prima = Byte();
    ClicMouse(c.punto);
    // Stops here when no question was asked, because back() on an empty list is undefined.
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_EQ(ui.Messages().back().text, c.domanda);
    EXPECT_EQ(ui.Messages().back().answer, IDNO);
    EXPECT_TRUE(Byte() == prima);
    EXPECT_TRUE(main.kinds.empty());
  }
}

}  // namespace domande_input
