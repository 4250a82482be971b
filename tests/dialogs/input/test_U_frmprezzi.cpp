// The prices: their enabling by wall type and anchor rows, kept as typed.

#include <QPushButton>

#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmprezzi.h"
#include "model/Opzioni.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "tests/dialogs/input/FinestreInput.h"

namespace test_U_frmprezzi {

// Opens the price window once for each of three wall types, then once more with an anchor row in
// the project, and checks what it enables and stores. A handler given to Prossima is queued first
// and runs while the ApriPrezzi call that follows has the window open. The wall type and the
// anchor rows are globals, so they are set before each opening.
class Prices : public finestre::DialogTest {};

TEST_F(Prices, PricesFollowTheWallTypeAndTheAnchorRows) {
  struct Case {
    std::int32_t tipo;
    bool scavo, cls;
  } cases[] = {{PARATIA_PALI, false, true}, {PARATIA_SETTO, true, true}, {PARATIA_ACCIAIO, false, false}};
  for (const Case& c : cases) {
    Tipologia.tipo = c.tipo;
    finestre::Prossima<TfrmPrezzi>(ui, [&](TfrmPrezzi& d) {
      EXPECT_EQ(d.Edit("EdScavo")->isEnabled(), c.scavo) << c.tipo;
      EXPECT_EQ(d.Edit("EdCls")->isEnabled(), c.cls) << c.tipo;
      EXPECT_FALSE(d.Button("BtTiranti")->isEnabled()) << "no anchor rows";
      EXPECT_EQ(d.Button("btAccetta")->text(), "Chiudi");
      return kit::PressAccept(d);
    });
    ApriPrezzi(&main);
  }
  FileTiranti.Add(FILE_TIRANTI());
  finestre::Prossima<TfrmPrezzi>(ui, [&](TfrmPrezzi& d) {
    EXPECT_TRUE(d.Button("BtTiranti")->isEnabled());
    // Queued before the click below, since that click opens the anchor price window while the
    // outer one is still open.
    finestre::Prossima<TfrmPrezziTiranti>(ui, [](TfrmPrezziTiranti& t) {
      EXPECT_FALSE(t.Edit("EdTiranteMetro")->isEnabled());
      kit::Click(t.Check("CbTiranteMetro"));
      EXPECT_TRUE(t.Edit("EdTiranteMetro")->isEnabled());
      return kit::PressAccept(t);
    });
    kit::Click(d.Button("BtTiranti"));
    return kit::PressAccept(d);
  });
  ApriPrezzi(&main);
  EXPECT_EQ(Prezzi.usaPrezzoTiranteMetro, 1);
  // Four accepted openings leave a single message: the three in the loop touched no price.
  EXPECT_EQ(main.kinds, std::vector<int>{MSG_DATACNG}) << "kept, and the project is modified";
}

}  // namespace test_U_frmprezzi
