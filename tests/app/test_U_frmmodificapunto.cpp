// The point dialog of the graphic input window: its caption, the wall's
// vertices shown but not edited, and Enter committing what is typed.

#include <gtest/gtest.h>

#include "app/U_frmmodificapunto.h"
#include "controls/Zuedit.h"
#include "model/Dati.h"
#include "model/U_stratigrafia.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

// Each test hands the dialog a pointer to a local point, then checks either which coordinate boxes
// are enabled or what Enter writes through that pointer.
class ModificaPunto : public kit::WindowTest {
 protected:
  ParatiaProva progetto;
};

TEST_F(ModificaPunto, TheWallsVerticesAreNotEdited) {
  struct Caso {
    int lato, indice;
    bool modificabile;
  };
  // The uphill profile starts at the wall and the downhill one ends there, so the locked vertex is
  // index 0 on one side and 1 on the other.
  const Caso casi[] = {{PROFILO_MONTE, 0, false}, {PROFILO_MONTE, 1, true},
                       {PROFILO_VALLE, 0, true},  {PROFILO_VALLE, 1, false}};
  for (const Caso& c : casi) {
    cPoint2D p;
    TfrmModificaPunto d(&main, c.lato, c.indice, &p);
    // Indices count from 0 but the caption from 1: index 0 reads "Punto n° 1".
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Punto n° %1").arg(c.indice + 1));
    EXPECT_EQ(kit::Find(&d, "EdX")->isEnabled(), c.modificabile) << c.lato << c.indice;
    EXPECT_EQ(kit::Find(&d, "EdY")->isEnabled(), c.modificabile) << c.lato << c.indice;
  }
}

TEST_F(ModificaPunto, EnterCommitsTheTypedValue) {
  cPoint2D p(5, 0);
  auto* d = new TfrmModificaPunto(&main, PROFILO_MONTE, 1, &p);
  kit::Show(*d);
  kit::Screenshot(*d, "modifica_punto");
  kit::Type(kit::Find(d, "EdY"), "0.8");
  kit::Key(Qt::Key_Return);
  EXPECT_EQ(p.y, 0.8);
  EXPECT_EQ(p.x, 5.0);
  // Committing changes the point alone; the main window is sent no notification.
  EXPECT_TRUE(main.kinds.empty());
}

}  // namespace
