// Writing a long calculation report to a file: 20 000 body rows of a
// 10-column table whose cells are user texts escaped for RTF (braces,
// backslashes, "#", accents, Greek), plus every theory recall in both
// languages. Reports the file's megabytes per second.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "report/Gestionerelazione.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/TestoRtf.h"
#include "report/U_richiamiteorici.h"

namespace {

constexpr int kRighe = 20000;
constexpr int kColonne = 10;

std::vector<std::string> Celle() {
  const std::vector<std::string> testi = {"Argilla {A} #2", "C:\\dati\\strato", "Forlì-Cesena", "γ = 18 kN/m³",
                                          "Sabbia limosa", "12.50", "-3.275", "SLU - STR (A1-M1-R1)",
                                          "Reggio nell'Emilia", "φ' = 28°"};
  std::vector<std::string> righe;
  for (int r = 0; r < 16; ++r) {
    std::string riga;
    for (int c = 0; c < kColonne; ++c) {
      if (c) riga += '#';
      riga += TestoRtf(testi[(r + c) % testi.size()]);
    }
    righe.push_back(riga);
  }
  return righe;
}

void ScriviRichiami(GeneratoreRelazione& r) {
  for (bool inglese : {false, true}) {
    const RichiamiTeorici t(&r, inglese);
    t.StampaTeoriaTiranti(0);
    t.StampaTeoriaPali();
    t.StampaTeoriaFalda();
    t.StampaTeoriaFellenius();
    t.StampaTeoriaBishop();
  }
}

void BM_RelazioneTabellaGrande(benchmark::State& state) {
  OpzioniFormato.SetDefault(FontBaseStili());
  std::string cartella = (std::filesystem::temp_directory_path() / "qor_bench_XXXXXX").string();
  if (!::mkdtemp(cartella.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string percorso = cartella + "/relazione.rtf";
  const std::vector<std::string> righe = Celle();
  std::int64_t byte = 0;
  for (auto _ : state) {
    bool ok = false;
    GeneratoreRelazione r(ok, percorso, "QOR", false, false);
    ScriviRichiami(r);
    TABLE t;
    t.SetColonne(kColonne, std::string(kColonne, 'C'), std::string(kColonne, 'L'));
    t.WriteTestata(r, "A#B#C#D#E#F#G#H#I#J");
    for (int i = 0; i < kRighe; ++i)
      // One new escape per row, so the benchmark does not only copy.
      t.WriteRiga(r, righe[i % righe.size()] + TestoRtf(i % 2 ? "{" : "#"));
    t.EndTabella(r);
    r.WriteIndice();
    r.Scrivi("\\par}");
    if (!r.Chiudi()) state.SkipWithError("write failed");
    byte += static_cast<std::int64_t>(std::filesystem::file_size(percorso));
  }
  state.SetBytesProcessed(byte);
  state.counters["MB"] = benchmark::Counter(static_cast<double>(byte) / state.iterations() / 1e6);
  std::filesystem::remove_all(cartella);
}
BENCHMARK(BM_RelazioneTabellaGrande)->Unit(benchmark::kMillisecond);

}  // namespace
