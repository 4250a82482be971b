// The watch over the program's registries (Sorveglianza.h): commands,
// closing hooks, the main window's hooks, the graphics window's companions
// and dialogs. Their entries hold functions that may point into a test's
// own objects. For the programs that link app/.

#include <string>
#include <vector>

#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "tests/common/Sorveglianza.h"

namespace {

template <class Enum, class Installato>
void Voci(std::vector<std::string>& voci, const char* tipo, Installato installato) {
  for (int i = 0; i < int(Enum::Numero); ++i)
    if (installato(Enum(i))) voci.push_back(std::string(tipo) + " " + std::to_string(i));
}

std::vector<std::string> Registro() {
  std::vector<std::string> voci;
  Voci<Comando>(voci, "command", ComandoInstallato);
  Voci<Finestra>(voci, "closing hook", ChiusuraInstallata);
  Voci<Compagna>(voci, "companion", CompagnaInstallata);
  Voci<DialogoGrafica>(voci, "graphics dialog", DialogoGraficaInstallato);
  const AGGANCI& a = Agganci();
  const std::pair<const char*, bool> agganci[] = {
      {"dialogoAvvio", bool(a.dialogoAvvio)},
      {"dialogoLingua", bool(a.dialogoLingua)},
      {"dialogoColori", bool(a.dialogoColori)},
      {"graficaAperta", bool(a.graficaAperta)},
      {"ridisegnaGrafica", bool(a.ridisegnaGrafica)},
      {"azzeraGrafica", bool(a.azzeraGrafica)},
      {"inputGraficoAperto", bool(a.inputGraficoAperto)},
      {"refreshInputGrafico", bool(a.refreshInputGrafico)},
      {"aggiornaElenchi", bool(a.aggiornaElenchi)},
      {"stiliLetti", bool(a.stiliLetti)},
      {"stiliDaSalvare", bool(a.stiliDaSalvare)},
  };
  for (const auto& [nome, installato] : agganci)
    if (installato) voci.push_back(std::string("hook ") + nome);
  return voci;
}

}  // namespace

SORVEGLIA(SorvegliaNomi("entry of the program's registries", Registro));
