// The structural-check chapter of a pile wall with 50 steps of 400
// sections, half ultimate and half service: every view and every check
// kind, every section (stride 1), no pictures, written to a file; and the
// envelope's level list over 50 steps whose sections lie at different
// ordinates.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "bench/ParatieBench.h"
#include "model/ClearLavoro.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_verifiche.h"

namespace {

constexpr int kPassi = 50;

void ProgettoVerifiche() {
  CostruisciParatiaProva({.risultati = false});
  ParatiaPali();
  MetodoVerifica.SetDefaults();
  RisultatiSintetici(kPassi, kNodiBench);
  // The second half rare service steps: every check kind has its steps.
  for (int k = kPassi / 2; k < kPassi; ++k) PassiAnalisi[std::size_t(k)].Tipo = COMBINAZIONE_SLER;
  for (auto& passo : RisVerifiche)
    for (VERIFICA_SEZIONE& v : passo) v.FsFlessione = v.FsTaglio = 2.0;
  Lavoro.risultati = Lavoro.risultatiArmature = 1;
  Relazione.Combinazioni.Clear();
  for (int k = 0; k < kPassi; ++k) Relazione.Combinazioni.Add(1);
  Relazione.VerificheCombinazioni = Relazione.VerificheInviluppo = 1;
  Relazione.ValoriNodali = Relazione.ValoriMaxMin = 1;
  Relazione.Flessione = Relazione.Taglio = Relazione.Tensioni = Relazione.Fessurazione = 1;
  Relazione.DisVerifiche = 0;
  Relazione.DiagrammaMNMuro = Relazione.DiagrammaMNParatia = 0;
  Relazione.RisultatiCordoli = 0;
}

void BM_VerificheStrutturali(benchmark::State& state) {
  ProgettoVerifiche();
  std::string cartella = (std::filesystem::temp_directory_path() / "qor_bench_XXXXXX").string();
  if (!::mkdtemp(cartella.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string percorso = cartella + "/verifiche.rtf";
  for (auto _ : state) {
    bool ok = false;
    RelazioneQOR r(ok, percorso, "QOR", false, false);
    r.passoSezioni = 1;
    r.ScriviVerificheStrutturali();
    // The document is the file only once closed: until then it is a temporary.
    if (!r.Chiudi()) state.SkipWithError("write failed");
  }
  state.counters["KB"] = benchmark::Counter(static_cast<double>(std::filesystem::file_size(percorso)) / 1e3);
  ClearLavoro();
  std::filesystem::remove_all(cartella);
}
BENCHMARK(BM_VerificheStrutturali)->Unit(benchmark::kMillisecond);

void BM_ListaQuoteInviluppo(benchmark::State& state) {
  ProgettoVerifiche();
  // Each step's sections shifted by a few millimetres more than the last's.
  for (int k = 0; k < kPassi; ++k)
    for (SOLLECITAZIONI_NODO& s : RisSollecitazioni[std::size_t(k)]) s.Y += 0.0023 * k;
  int livelli = 0;
  for (auto _ : state) {
    const ListaQuote l = QuoteInviluppo(0);
    livelli = l.Conta();
    benchmark::DoNotOptimize(l.Dati());
  }
  state.counters["livelli"] = livelli;
  ClearLavoro();
}
BENCHMARK(BM_ListaQuoteInviluppo)->Unit(benchmark::kMillisecond);

// ---- one boundary between a stem and the piles, by level

// The 400-node wall under a 2.5 m stem (51 of its sections), its service
// steps quasi-permanent (with a crack limit), crack widths repeating down
// the wall.
void ProgettoConMuro() {
  ProgettoVerifiche();
  Tipologia.muro = 1;
  Muro.altezza = 2.5;
  for (int k = kPassi / 2; k < kPassi; ++k) PassiAnalisi[std::size_t(k)].Tipo = COMBINAZIONE_SLEQ;
  // The stem's base where the engine would store it: the finders visit the
  // same sections however it is read.
  for (int k = 0; k < kPassi; ++k)
    PassiAnalisi[std::size_t(k)].PrimoNodoParatia = std::max(PrimoNodoSottoMuro(k) - 1, 0);
  for (int k = 0; k < kPassi; ++k)
    for (std::size_t i = 0; i < RisFessurazione[std::size_t(k)].size(); ++i) {
      RISULTATO_FESSURE& f = RisFessurazione[std::size_t(k)][i];
      f.calcolato = 1;
      f.wk = 0.001 * double(i % 97);
      f.Y = RisSollecitazioni[std::size_t(k)][i].Y;
    }
}

// Every step's first section under the stem, as each finder and table asks.
void BM_PrimoNodoSottoMuro(benchmark::State& state) {
  ProgettoConMuro();
  std::int64_t somma = 0;
  for (auto _ : state)
    for (int k = 0; k < kPassi; ++k) somma += PrimoNodoSottoMuro(k);
  benchmark::DoNotOptimize(somma);
  ClearLavoro();
}
BENCHMARK(BM_PrimoNodoSottoMuro)->Unit(benchmark::kMicrosecond);

// The crack finder of the stem and of the piles over every step, and at
// every envelope level (the envelope table's rows).
void BM_FessureCritiche(benchmark::State& state) {
  ProgettoConMuro();
  for (auto _ : state) {
    for (int parte : {0, 1}) benchmark::DoNotOptimize(FindSezioneMinima(parte, -1, nullptr));
    for (double y : RisultatiAnalisi.QuoteNodi)
      benchmark::DoNotOptimize(FindSezioneMinimaAQuota(0, y / 100, -1, nullptr));
  }
  ClearLavoro();
}
BENCHMARK(BM_FessureCritiche)->Unit(benchmark::kMillisecond);

}  // namespace
