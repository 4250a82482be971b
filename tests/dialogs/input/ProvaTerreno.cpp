/*
 * Builds the model state that tests of the ground and phase rules start from. The fixture resets
 * the model and then makes a new project; the free functions write heights, beams, anchor rows and
 * constraints straight into the model's globals. Anchor rows and constraints are appended without
 * clearing, so two tests stay apart through the reset at both ends.
 */
#include "tests/dialogs/input/ProvaTerreno.h"

#include "foundation/Zu_lingua.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/NuovoLavoro.h"
#include "model/Tiranti.h"
#include "model/U_stratigrafia.h"
#include "model/Vincolo.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace prova_terreno {

void ModelloTest::SetUp() {
  Lingua = 0;
  RipristinaModello();
  InitNuovoLavoro();
}

void ModelloTest::TearDown() { RipristinaModello(); }

REC_FASE Op(std::int32_t fase, std::int32_t tipo, std::int32_t azione, std::int32_t elemento, double h) {
  return OperazioneFase(fase, tipo, azione, elemento, h);
}

REC_FASE Scavo(std::int32_t fase, double h) { return Op(fase, FASE_SCAVO, AZIONE_INSERIMENTO, -1, h); }

void AltezzaFuoriTerra(double h) {
  const double prima = Dimensioni.altezzaFuoriTerra;
  Dimensioni.altezzaFuoriTerra = h;
  // The profile moves by old height minus new, 5 to 9 m giving -4, so the old height is read
  // before it is overwritten.
  SetPuntoValleParatia(prima - h);
}

void TirantiSuCordoli(std::initializer_list<double> quote, bool attivi) {
  InitCordoli(3);
  for (int k = 0; k < 3; ++k) Cordoli[std::size_t(k)].Quota = 3.0 * k;
  Cordoli[0].Altezza = 50;
  TipiTiranti[0].tipo = attivi ? TIRANTE_ATTIVO_TREFOLI : TIRANTE_PASSIVO_TONDINI;
  int cordolo = 1;
  for (double q : quote) {
    FILE_TIRANTI f;
    f.tipo = 0;
    f.quota = q;
    f.cordolo = cordolo++;
    f.tiroIniziale = 10000;
    FileTiranti.Add(f);
  }
}

void Vincoli(std::initializer_list<double> quote) {
  for (double q : quote) {
    VINCOLO v;
    v.quota = q;
    ::Vincoli.Add(v);
  }
}

}  // namespace prova_terreno
