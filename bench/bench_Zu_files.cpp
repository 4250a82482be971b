// Saving and loading the project data file of a large project: 200
// excavation phases with 400-point phase profiles, 200 combinations, and the
// stored results of 200 steps over 400 nodes (BM_ProjectLoad/1: with the
// piles' bearing records of every step and the factors they were made with). A load should cost little more
// than a plain read and copy of the same bytes (BM_ReadAndCopy): the load
// reports its time over that of a plain read made in the same iterations
// (counter "xRead").
#include <algorithm>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/Zu_file.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/NuovoLavoro.h"
#include "model/Opzioni.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/U_gestionefasi.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "model/Zu_filesrisultati.h"
#include "foundation/Zu_stream.h"
#include "platform/ScriptedServices.h"

namespace {

// As many phases as the phase window numbers (0 to 100), one operation each.
constexpr int kFasi = 101;
constexpr int kNodi = 400;

void CostruisciGrande() {
  ClearLavoro();
  InitNuovoLavoro();
  const double h = Dimensioni.altezzaFuoriTerra;
  // The condition every combination names: a load of one that names none
  // stops at the message of values outside their windows.
  Condizioni.assign(1, CONDIZIONE());
  CondizioniAllocate = 1;
  Lavoro.nCondizioni = 1;
  for (int f = 0; f < kFasi; ++f) {
    REC_FASE o;
    o.tipo = FASE_SCAVO;
    o.azione = AZIONE_INSERIMENTO;
    o.fase = f;
    o.hScavo = h * (f + 1) / kFasi;
    o.faldaStrati.Add(FaldaStrato{1, 1, 0.5, 0.5});
    OperazioniFase.push_back(o);
    cPolilinea p;
    // Downhill, from 10 m off to within the window's 0.1 m of the wall,
    // then the wall's own vertex.
    for (int k = 0; k + 1 < kNodi; ++k) p.Add(cPoint2D(-10.0 + 9.9 * k / (kNodi - 2), -o.hScavo));
    p.Add(cPoint2D(0.0, -o.hScavo));
    ProfiliFase.push_back(p);
    cCOMBINAZIONE c;
    c.AddCondizione(0, 1.0);
    Combinazioni.push_back(c);
  }
  Lavoro.nOperazioniFase = kFasi;
  Lavoro.nFasi = kFasi;
  Lavoro.nCombinazioni = kFasi;
}

// A design analysis: per step the sections of every node; the other
// per-step blocks are stored at their sizes, zeroed.
void AggiungiRisultati() {
  Lavoro.nNodi = kNodi;
  RisultatiAnalisi.NumeroPassi = kFasi;
  RisultatiAnalisi.TipoAnalisi = ANALISI_FASI;
  for (int n = 0; n < kNodi; ++n) RisultatiAnalisi.QuoteNodi.push_back(n * 2.5);
  for (int f = 0; f < kFasi; ++f) {
    PASSO_ANALISI p;
    p.Fase = f;
    p.NumeroNodi = kNodi;
    PassiAnalisi.push_back(p);
    std::vector<SOLLECITAZIONI_NODO> s(kNodi);
    for (int n = 0; n < kNodi; ++n) s[std::size_t(n)] = {n * 0.025, 10.0 * f - n, 1.0 * n, 0.5};
    RisSollecitazioni.push_back(std::move(s));
  }
  Lavoro.risultati = 1;
}

// The piles' bearing of every step, made with factors other than the code's.
void AggiungiPortanza() {
  for (int f = 0; f < kFasi; ++f) RisultatiPortanza.Add({{100.0 + f, 90.0}, {50.0, 40.0}, {1, 2}, {120.0 + f, 110.0}});
  CoeffPortanza.coeff[0][3] = 1.6;
  CorrelazionePali.classe = 3;
  CorrelazionePali.UpdateFattori();
}

struct Cartella {
  std::filesystem::path path;
  Cartella() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qor_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data())) path = pattern;
    std::filesystem::create_directory(path / "Job");
    CartellaLavoro.SetCartellaLavoro((path / "Job.zuq").string());
  }
  ~Cartella() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// The large project saved in a job folder of its own, messages answered by
// a script; emptied afterwards.
struct ProgettoSalvato {
  ScriptedServices ui;
  ScopedPlatformServices installed{ui};
  Cartella cartella;

  explicit ProgettoSalvato(bool portanza = false) {
    CostruisciGrande();
    AggiungiRisultati();
    if (portanza) AggiungiPortanza();
    ProjectSave();
  }
  ~ProgettoSalvato() { ClearLavoro(); }
};

// Each save writes: a value changes between two saves.
void BM_ProjectSave(benchmark::State& state) {
  ScriptedServices ui;
  ScopedPlatformServices installed{ui};
  Cartella cartella;
  CostruisciGrande();
  AggiungiRisultati();
  const std::size_t dimensione = ProjectBytes().size();
  const double altezza = Dimensioni.altezzaFuoriTerra;
  int pari = 0;
  for (auto _ : state) {
    Dimensioni.altezzaFuoriTerra = altezza + (pari ^= 1);
    benchmark::DoNotOptimize(ProjectSave());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(dimensione));
  ClearLavoro();
}
BENCHMARK(BM_ProjectSave)->Unit(benchmark::kMillisecond);

// Salva on a project that has not changed since it was saved: the bytes
// are made and compared with the file, which stays untouched.
void BM_ProjectSaveUnchanged(benchmark::State& state) {
  ProgettoSalvato progetto;
  const auto prima = std::filesystem::last_write_time(progetto.cartella.path / "Job" / "dati.dat");
  for (auto _ : state) benchmark::DoNotOptimize(ProjectSave());
  if (std::filesystem::last_write_time(progetto.cartella.path / "Job" / "dati.dat") != prima)
    state.SkipWithError("an unchanged project was written");
}
BENCHMARK(BM_ProjectSaveUnchanged)->Unit(benchmark::kMillisecond);

// What a load cannot go below: the file's bytes read into memory and
// copied once, as the reader copies each field out of them.
void LeggiECopia(const std::string& file, std::vector<std::uint8_t>& copia) {
  std::vector<std::uint8_t> bytes;
  LoadFile(file, bytes);
  copia.resize(bytes.size());
  std::memcpy(copia.data(), bytes.data(), bytes.size());
  benchmark::DoNotOptimize(copia.data());
  benchmark::ClobberMemory();
}

void BM_ReadAndCopy(benchmark::State& state) {
  ProgettoSalvato progetto;
  const std::string file = (progetto.cartella.path / "Job" / "dati.dat").string();
  std::vector<std::uint8_t> copia;
  for (auto _ : state) LeggiECopia(file, copia);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(copia.size()));
}
BENCHMARK(BM_ReadAndCopy)->Unit(benchmark::kMillisecond);

// The bytes of a save, without the file: what the writer itself costs.
void BM_ProjectBytes(benchmark::State& state) {
  CostruisciGrande();
  AggiungiRisultati();
  std::size_t dimensione = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> bytes = ProjectBytes();
    dimensione = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(dimensione));
  ClearLavoro();
}
BENCHMARK(BM_ProjectBytes)->Unit(benchmark::kMillisecond);

// The results section alone read back, as a load reads it after the model
// (range 1: with the piles' bearing of every step and its factors).
void BM_ReadRisultati(benchmark::State& state) {
  ScriptedServices ui;
  ScopedPlatformServices installed{ui};
  CostruisciGrande();
  AggiungiRisultati();
  if (state.range(0) != 0) AggiungiPortanza();
  ZuWriter w;
  WriteRisultatiFile(w);
  const std::vector<std::uint8_t> sezione = w.Take();
  const REC_LAVORO lavoro = Lavoro;
  for (auto _ : state) {
    Lavoro = lavoro;
    ZuReader r(sezione.data(), sezione.size());
    benchmark::DoNotOptimize(ReadRisultatiFile(r, TESTATA_DATI::kVersioneCorrente));
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(sezione.size()));
  if (!ui.Messages().empty()) state.SkipWithError("the reading showed a message");
  ClearLavoro();
}
BENCHMARK(BM_ReadRisultati)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Each load follows a plain read and copy of the same file, timed apart: a
// machine busy with other work slows both alike, so their ratio holds
// where the times alone do not.
// A message on one line: the benchmark's error shows only its first.
std::string Riga(std::string testo) {
  std::replace(testo.begin(), testo.end(), '\n', ' ');
  return testo;
}

void BM_ProjectLoad(benchmark::State& state) {
  using Orologio = std::chrono::steady_clock;
  ProgettoSalvato progetto(state.range(0) != 0);
  const std::size_t dimensione = ProjectBytes().size();
  const std::string zuq = (progetto.cartella.path / "Job.zuq").string();
  const std::string file = (progetto.cartella.path / "Job" / "dati.dat").string();
  std::vector<std::uint8_t> copia;
  Orologio::duration lettura{}, caricamento{};
  int caricati = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const Orologio::time_point a = Orologio::now();
    LeggiECopia(file, copia);
    const Orologio::time_point b = Orologio::now();
    state.ResumeTiming();
    const Orologio::time_point c = Orologio::now();
    int bare = 0;
    caricati += ProjectLoad(zuq, bare);
    caricamento += Orologio::now() - c;
    lettura += b - a;
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(dimensione));
  state.counters["MB"] = double(dimensione) / 1e6;
  state.counters["xRead"] = lettura.count() > 0 ? double(caricamento.count()) / double(lettura.count()) : 0.0;
  if (Lavoro.risultati != 1) state.SkipWithError("the results were dropped");
  if (!progetto.ui.Messages().empty())
    state.SkipWithError(("the load showed a message: " + Riga(progetto.ui.Messages().front().text)).c_str());
  if (caricati != std::int64_t(state.iterations())) state.SkipWithError("the load failed");
}
BENCHMARK(BM_ProjectLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
