// The height of the wall in every wall type's geometry window, against an
// excavation of the phases 5 m deep: a height that leaves the excavation
// below the wall is refused on closing with the phase window's message
// (in an English interface its Italian box, then its English one), the
// height stays as typed and the window open; the excavation's own depth or
// more closes the window.

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTabWidget>
#include <functional>
#include <string>
#include <vector>

#include "controls/Zuedit.h"
#include "dialogs/input/U_frmgenerica.h"
#include "dialogs/input/U_frmgenericatratti.h"
#include "dialogs/input/U_frmpalimicropali.h"
#include "dialogs/input/U_frmsetto.h"
#include "dialogs/input/U_frmsezionet.h"
#include "model/NuovoLavoro.h"
#include "model/Dati.h"
#include "model/Tipologia.h"
#include "model/U_gestionefasi.h"
#include "tests/dialogs/input/FinestreInput.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace test_GeometriaScavi {

struct Finestra {
  const char* nome;
  std::int32_t tipo;
  std::function<TZUForm*(QWidget*)> apri;
  const char* pagina;  // the tab holding the height; null: none
};

std::vector<Finestra> Finestre() {
  return {
      {"piles", PARATIA_PALI, [](QWidget* m) { return new TfrmPaliMicropali(m); }, "TsPali"},
      {"micropiles", PARATIA_MICROPALI, [](QWidget* m) { return new TfrmPaliMicropali(m); }, "TsPali"},
      {"diaphragm", PARATIA_SETTO, [](QWidget* m) { return new TfrmSetto(m); }, nullptr},
      {"T section", PARATIA_T, [](QWidget* m) { return new TfrmSezioneT(m); }, nullptr},
      {"steel", PARATIA_ACCIAIO, [](QWidget* m) { return new TfrmGenerica(m); }, nullptr},
      {"generic", PARATIA_GENERICA, [](QWidget* m) { return new TfrmGenericaTratti(m); }, nullptr},
  };
}

class GeometriaScavi : public finestre::DialogTest {};

TEST_F(GeometriaScavi, AWallMadeLowerThanAnExcavationIsRefusedOnClosing) {
  struct Altezza {
    const char* testo;
    double valore;
    bool rifiutata;
  };
  const Altezza altezze[] = {{"4.99", 4.99, true}, {"0.50", 0.5, true}, {"5", 5, false}, {"7.5", 7.5, false}};
  for (const Finestra& f : Finestre())
    for (bool inglese : {false, true})
      for (const Altezza& a : altezze) {
        SCOPED_TRACE(std::string(f.nome) + (inglese ? " en " : " it ") + a.testo);
        RipristinaModello();
        InitNuovoLavoro();
        English(inglese);
        Tipologia.tipo = f.tipo;
        Dimensioni.altezzaFuoriTerra = 6;
        Dimensioni.altezzaTotale = 6 + Dimensioni.infissione;
        REC_FASE scavo;
        scavo.tipo = FASE_SCAVO;
        scavo.hScavo = 5;
        scavo.fase = 0;
        OperazioniFase.push_back(scavo);
        Lavoro.nFasi = 1;
        QPointer<TZUForm> form = f.apri(&main);
        kit::Show(*form);
        if (f.pagina) form->Pages()->setCurrentWidget(form->findChild<QWidget*>(f.pagina));
        TZUEdit* edit = form->Edit("EdAltezza");
        ASSERT_NE(edit, nullptr);
        kit::Type(edit, a.testo);
        kit::Leave(edit);
        ASSERT_DOUBLE_EQ(Dimensioni.altezzaFuoriTerra, a.valore) << "the height is typed";
        const std::size_t prima = ui.Messages().size();
        EXPECT_EQ(finestre::Accetta(*form), a.rifiutata ? 0 : mrOk);
        std::vector<std::string> detti;
        for (std::size_t i = prima; i < ui.Messages().size(); ++i) detti.push_back(ui.Messages()[i].text);
        if (a.rifiutata) {
          std::vector<std::string> attesi = {kScavoOltreLaParatiaIt};
          if (inglese) attesi.push_back(kScavoOltreLaParatiaEn);
          EXPECT_EQ(detti, attesi);
          EXPECT_TRUE(form && form->isVisible()) << "the window stays";
          EXPECT_DOUBLE_EQ(Dimensioni.altezzaFuoriTerra, a.valore) << "the height stays as typed";
        } else {
          EXPECT_TRUE(detti.empty());
        }
        if (form) form->Discard();
        English(false);
      }
}

}  // namespace test_GeometriaScavi
