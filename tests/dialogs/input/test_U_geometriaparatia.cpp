// The "Geometria" command opens the window of the wall type, once; the main
// window's closing drops the wall's data windows without committing.

#include "controls/Zuedit.h"
#include "dialogs/input/U_frmdatigen.h"
#include "dialogs/input/U_frmgenerica.h"
#include "dialogs/input/U_frmgenericatratti.h"
#include "dialogs/input/U_frmpalimicropali.h"
#include "dialogs/input/U_frmsetto.h"
#include "dialogs/input/U_frmsezionet.h"
#include "dialogs/input/U_geometriaparatia.h"
#include "model/Dati.h"
#include "model/Tipologia.h"
#include "tests/dialogs/input/FinestreInput.h"

namespace test_U_geometriaparatia {

class Geometry : public finestre::DialogTest {};

TEST_F(Geometry, EachWallTypeHasItsWindowMadeOnce) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {PARATIA_PALI, "frmPaliMicropali"}, {PARATIA_MICROPALI, "frmPaliMicropali"}, {PARATIA_SETTO, "frmSetto"},
      {PARATIA_ACCIAIO, "frmGenerica"},   {PARATIA_T, "frmSezioneT"},              {PARATIA_GENERICA, "frmGenericaTratti"}};
  for (const auto& [tipo, name] : cases) {
    Tipologia.tipo = tipo;
    ApriGeometria(&main);
    ApriGeometria(&main);
    const QList<TZUForm*> open = main.findChildren<TZUForm*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(open.size(), 1) << name;
    EXPECT_EQ(open[0]->objectName(), name);
    ChiudiDialoghiMuro();
    DeliverDeletes();
  }
  EXPECT_TRUE(main.findChildren<TZUForm*>().isEmpty());
}

// The windows close because of a change they did not make: what a field
// holds typed is the user's, committed as leaving it does, not dropped.
TEST_F(Geometry, TheMainWindowsClosingCommitsWhatIsTyped) {
  ApriDatiGenerali(&main);
  ApriGeometria(&main);
  kit::Type(frmDatiGen->Edit("EdComune"), "Pisa");
  kit::Type(frmPaliMicropali->Edit("EdLunghezza"), "25");
  ChiudiDialoghiMuro();
  DeliverDeletes();
  EXPECT_EQ(frmDatiGen.Get(), nullptr);
  EXPECT_EQ(frmPaliMicropali.Get(), nullptr);
  EXPECT_EQ(Dimensioni.lunghezza, 25);
  EXPECT_EQ(DatiGenerali.comune, "Pisa");
  EXPECT_FALSE(main.kinds.empty());
}

}  // namespace test_U_geometriaparatia
