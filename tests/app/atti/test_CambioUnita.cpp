// A switch of the display units (Dati > Unità di misura) with a data window
// open: the value typed afterwards into any of its grid cells and bound
// edits is read in the new units. Every modeless data window the program
// opens (tests/app/atti/FinestreDati.h; a modal one keeps the switch out
// while it is open), every field of it, the lengths switched to cm, the
// forces to kN, the pressures to kPa.
//
// The oracle is the same window opened after the switch: the same text
// typed and left there must leave the same project.

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Comandi.h"
#include "controls/Radiog.h"
#include "model/Zu_files.h"
#include "tests/app/atti/FinestreDati.h"
#include "tests/common/WindowKit.h"

namespace test_CambioUnita {

using atti::Campo;
using atti::FinestraDati;
using atti::GiroFinestre;

class CambioUnita : public GiroFinestre {
 protected:
  // Dati > Unità di misura, answered with lengths in cm, forces in kN and
  // pressures in kPa.
  void Cambia() {
    ScriptedServices utente;
    ScopedPlatformServices servizi{utente};
    utente.QueueDialog([](QDialog& d) {
      kit::Show(d);
      for (const char* nome : {"RgL1", "RgL2", "RgL3"}) kit::ChooseItem(kit::Find<TRadioG>(&d, nome), 1);
      for (const char* nome : {"RgF1", "RgF2"}) kit::ChooseItem(kit::Find<TRadioG>(&d, nome), 2);
      for (const char* nome : {"RgP1", "RgP2"}) kit::ChooseItem(kit::Find<TRadioG>(&d, nome), 6);
      return kit::PressAccept(d);
    });
    finestra->Esegui(Comando::UnitaMisura);
    QApplication::processEvents();
    EXPECT_EQ(utente.DialogsRun(), 1);
  }

  struct Esito {
    std::optional<QString> testo;
    std::vector<std::uint8_t> progetto;
  };

  // The window reached, the units switched before (`prima`) or after it
  // opened, `testo` (none: a value of the field's choosing) typed and left.
  Esito Gioca(const FinestraDati& f, const Campo& c, bool prima, std::optional<QString> testo) {
    Prepara(f.via.muro);
    if (prima) Cambia();
    Esito e;
    Raggiungi(f.via, [&](QWidget& w) {
      QPointer<QWidget> finestraAperta = &w;
      if (!prima) Cambia();
      if (!finestraAperta || !finestraAperta->isVisible()) return;
      // The user comes back to the window.
      kit::Show(w);
      e.testo = Scrivi(w, c, testo);
      if (!e.testo) return;
      Lascia(w, c);
      e.progetto = ProjectBytes();
    });
    return e;
  }
};

TEST_F(CambioUnita, AValueTypedAfterAUnitSwitchIsReadInTheNewUnits) {
  std::vector<std::string> sbagliati;
  int giocati = 0;
  for (const FinestraDati& f : Scoperte()) {
    if (f.modale) continue;
    for (const Campo& c : f.campi) {
      const Esito dopo = Gioca(f, c, true, std::nullopt);
      if (!dopo.testo) continue;
      const Esito aperta = Gioca(f, c, false, dopo.testo);
      ++giocati;
      if (!aperta.testo || aperta.progetto != dopo.progetto)
        sbagliati.push_back(f.nome + " " + c.nome + " \"" + dopo.testo->toStdString() + "\" (" + f.via.nome + ")");
    }
  }
  std::ostringstream elenco;
  for (const std::string& s : sbagliati) elenco << s << "\n";
  std::cout << giocati << " fields typed after a unit switch\n";
  EXPECT_GT(giocati, 0);
  EXPECT_TRUE(sbagliati.empty()) << sbagliati.size() << " of " << giocati
                                 << " fields read a value typed after the switch in the old units:\n"
                                 << elenco.str();
}

}  // namespace test_CambioUnita
