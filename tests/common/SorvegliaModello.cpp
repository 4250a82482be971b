// The watch over the observers of the results (Sorveglianza.h), and over the
// process state the model's snapshot leaves out: the platform services
// installed, the job folder, the decimal separator of shown numbers. For the programs that link the model.

#include <memory>
#include <string>
#include <vector>

#include "foundation/Zu_formato.h"
#include "model/OsservatoriRisultati.h"
#include "model/U_statusfile.h"
#include "platform/Services.h"
#include "tests/common/Sorveglianza.h"

namespace {

std::vector<std::unique_ptr<Valore>> Stato() {
  std::vector<std::unique_ptr<Valore>> valori;
  // Services a test installed and did not take back point into its own,
  // destroyed, objects.
  valori.push_back(std::make_unique<ValoreTramite<PlatformServices*>>(
      "installed platform services", [] { return &Platform(); }, [](PlatformServices* p) { InstallPlatformServices(p); }));
  valori.push_back(std::make_unique<ValoreTramite<std::string>>(
      "job folder (CartellaLavoro)", [] { return CartellaLavoro.GetCartellaLavoro(); },
      [](const std::string& c) { CartellaLavoro.SetCartellaLavoro(c); }));
  valori.push_back(std::make_unique<ValoreTramite<char>>("decimal separator", DecimalSeparator, SetDecimalSeparator));
  return valori;
}

}  // namespace

SORVEGLIA(SorvegliaNomi("observer of the results", OsservatoriIscritti));
SORVEGLIA(SorvegliaValori("process state outside the model", Stato()));
