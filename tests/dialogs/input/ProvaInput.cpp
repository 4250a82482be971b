/*
 * Sets up what the load and support dialog tests need: a scripted user, a job folder and capping
 * beams with results. The user must be queued before the command that opens the dialog, because a
 * modal run does not return until it is answered. The folder setting and the beams are global
 * state: the first is set again when CartellaTemporanea is destroyed, the second stays until the
 * model is reset.
 */
#include "tests/dialogs/input/ProvaInput.h"

#include "controls/Zuedit.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/U_statusfile.h"
#include "tests/fixture/CartelleDiProva.h"

namespace prova_input {

void DialogoTest::Gioca(std::function<int(TZUForm&)> gioca) { finestre::Prossima<TZUForm>(ui, std::move(gioca)); }

std::vector<std::string> DialogoTest::Messaggi() const {
  std::vector<std::string> testi;
  for (const ScriptedServices::Message& m : ui.Messages()) testi.push_back(m.text);
  return testi;
}

CartellaTemporanea::CartellaTemporanea() {
  CartellaLavoro.SetCartellaLavoro(tmp_ / "Job.zuq");
  // Profilo writes here, so the folder must exist first.
  std::filesystem::create_directory(tmp_.Path() / "Job");
}

CartellaTemporanea::~CartellaTemporanea() { CartellaLavoro.SetCartellaLavoro(""); }

// Moduli are the second moments over 10 (the sections are 20 cm deep).
void CartellaTemporanea::Profilo(const char* nome, double b, double h, double jx, double jy, double area,
                                 std::int32_t orientamento) {
  // Half the 20 cm depth is 10, so jx = 3000 gives a modulus of 300.
  const std::array<double, 13> valori = {b, h, 0, 0, 0, area, 0, jx, jy, jx / 10, jy / 10, 0, 0};
  WriteBytes(tmp_.Path() / "Job" / nome, FileProfilato("HEA 200", valori, 1, orientamento));
}

void CordoliArmati(int n, double azione) {
  Lavoro.risultatiArmature = 1;
  InitCordoli(n);
  // Starts from 1, leaving the first beam where InitCordoli puts it.
  for (int i = 1; i < n; ++i) Cordoli[std::size_t(i)].Quota = 2.0 * i;
  RisCordoli.assign(std::size_t(n), ARMATURA_CORDOLO());
  for (ARMATURA_CORDOLO& a : RisCordoli) {
    a.dv = a.dh = 20;
    a.nv = a.nh = 3;
    a.dst = 8;
    a.Nbh = a.Nbv = 2;
    a.sst = 20;
    a.Mh = a.Mv = a.Th = a.Tv = azione;
  }
}

void Scrivi(TZUForm& form, const char* edit, const QString& text) {
  kit::Type(form.Edit(edit), text);
  kit::Leave(form.Edit(edit));
}

QString Testo(TZUForm& form, const char* edit) { return form.Edit(edit)->text(); }

}  // namespace prova_input
