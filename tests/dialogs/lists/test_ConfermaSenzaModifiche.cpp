// Item dialogs opened from their lists on records the dialogs would derive
// or normalise otherwise than they are stored (an elastic strut support, a
// check-mode anchor type on the friction angle, rows not at their beam's
// level): confirming one untouched, or cancelling an edit, keeps every byte
// of the project and announces nothing, so the stored results survive; one
// real edit is stored with what it implies and announced.

#include <cmath>
#include <functional>
#include <string>

#include "controls/Zuedit.h"
#include "dialogs/lists/U_frmelencocordoli.h"
#include "dialogs/lists/U_frmelencopuntoni.h"
#include "dialogs/lists/U_frmelencotipitiranti.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Inviluppi.h"
#include "model/Puntoni.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "tests/dialogs/lists/ProvaElenchi.h"

namespace test_ConfermaSenzaModifiche {

using prova_elenchi::CostruisciProgettoElenchi;
using prova_elenchi::Progetto;

class ConfermaSenzaModifiche : public prova_elenchi::ElencoTest {};

TEST_F(ConfermaSenzaModifiche, OnlyARealEditChangesTheProject) {
  struct Caso {
    const char* nome;
    std::function<TfrmElenco&()> apri;
    const char* pulsante;
    int riga;
    // The edit: the edit's name and the text typed.
    const char* edit;
    const char* testo;
    std::function<bool()> memorizzata;
  };
  const Caso casi[] = {
      {"strut row on an elastic support",
       [this]() -> TfrmElenco& { return Apri(Comando::Puntoni, frmElencoPuntoni); }, "btmodifica", 1, "ZUEdit4", "-6.5",
       [] {
         const cFilePuntoni& p = FilePuntoni[0];
         return p.PuntoAppoggio.y == -6.5 && p.VincoloAppoggio.quota == -6.5 && p.Lunghezza == std::hypot(6.0, 1.0) &&
                p.VincoloAppoggio.kTraslazione == 0;
       }},
      {"anchor type in check mode on the friction angle",
       [this]() -> TfrmElenco& { return Apri(Comando::TipologiaTiranti, frmElencoTipiTiranti); }, "btModifica", 2,
       "ZUEdit18", "14",
       [] { return TipiTiranti[1].diametroPerforazione == 14 && TipiTiranti[1].superficie == 1; }},
      {"top capping beam, its row above its level",
       [this]() -> TfrmElenco& { return Apri(Comando::Cordoli, frmElencoCordoli); }, "btModifica", 1, "ZUEdit3", "100",
       [] { return Cordoli[0].Altezza == 100 && Tipologia.altezzaCordolo == 100 &&
                     std::abs(FileTiranti[0].quota - 0.5) < 1e-9; }},
      {"steel capping beam",
       [this]() -> TfrmElenco& { return Apri(Comando::Cordoli, frmElencoCordoli); }, "btModifica", 2, "ZUEdit1", "4.5",
       [] { return Cordoli[1].Quota == 4.5 && FileTiranti[1].quota == 4.5 && VistaRisultati.CordoliAcciaio == 1; }},
  };
  for (const Caso& c : casi) {
    CostruisciProgettoElenchi();
    main.kinds.clear();
    TfrmElenco& elenco = c.apri();
    Riga(elenco.Griglia(), c.riga);
    const auto prima = Progetto();
    ASSERT_FALSE(c.memorizzata()) << c.nome;
    Gioca([&c](TZUForm& d) {
      kit::Type(d.Edit(c.edit), c.testo);
      return kit::PressCancel(d);
    });
    kit::Click(elenco.Button(c.pulsante));
    Gioca([&c](TZUForm& d) {
      kit::Screenshot(d, "conferma_" + d.objectName().toStdString() + "_" + std::to_string(c.riga));
      return kit::PressAccept(d);
    });
    kit::Click(elenco.Button(c.pulsante));
    EXPECT_TRUE(Progetto() == prima) << c.nome;
    EXPECT_TRUE(main.kinds.empty()) << c.nome;
    Gioca([&c](TZUForm& d) {
      kit::Type(d.Edit(c.edit), c.testo);
      return kit::PressAccept(d);
    });
    kit::Click(elenco.Button(c.pulsante));
    EXPECT_TRUE(c.memorizzata()) << c.nome;
    EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll}) << c.nome;
  }
}

}  // namespace test_ConfermaSenzaModifiche
