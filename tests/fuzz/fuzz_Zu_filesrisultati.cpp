// Feeds arbitrary bytes to the reader of the stored results. The first bytes
// choose the project the results belong to (problem kind, switches, counts
// and date-version), so that every optional block is reached.

#include <cstddef>
#include <cstdint>

#include "foundation/U_errori.h"
#include "foundation/Zu_stream.h"
#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"
#include "model/Puntoni.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/Vincolo.h"
#include "model/Zu_filesrisultati.h"
#include "platform/ScriptedServices.h"

namespace {

constexpr std::int32_t kVersioni[] = {20140101, 20150301, 20180305, 20180401, 20190101, 20190601,
                                      20190801, 20200509, 20200601, 20200801, 20211201, 20230928};

std::int32_t Piccolo(std::uint8_t b, int max) { return std::int32_t(b % (max + 1)); }

void Progetto(const std::uint8_t* d) {
  Lavoro = REC_LAVORO();
  Lavoro.risultati = 1;
  Lavoro.tipoProblema = d[0] & 1;
  Lavoro.falda = (d[0] >> 1) & 1;
  Lavoro.risultatiArmature = (d[0] >> 2) & 1;
  Tipologia.muro = (d[0] >> 3) & 1;
  OpzLetturaArmature = (d[0] >> 4) & 1;
  Lavoro.nNodi = Piccolo(d[1], 40);
  Lavoro.nCordoli = Piccolo(d[2], 33);
  Lavoro.nErrori = Piccolo(d[3], 5);
  OpzioniAnalisi.puntiMaglia = Piccolo(d[4], 3);
  FileTiranti.Clear();
  for (int i = 0; i < Piccolo(d[5], 2); ++i) FileTiranti.Add(FILE_TIRANTI());
  FilePuntoni.assign(std::size_t(Piccolo(d[6], 2)), cFilePuntoni());
  Vincoli.Clear();
  for (int i = 0; i < Piccolo(d[7], 2); ++i) Vincoli.Add(VINCOLO());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 9) return 0;
  // Messages are answered and forgotten with each input.
  ScriptedServices ui;
  ScopedPlatformServices installato(ui);
  Progetto(data);
  const std::int32_t versione = kVersioni[data[8] % std::size(kVersioni)];
  ZuReader r(data + 9, size - 9);
  ReadRisultatiFile(r, versione);
  ElencoErrori.Clear();
  return 0;
}
