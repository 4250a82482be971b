// The section checks after a bar edit: every node of every step of a wall,
// and every capping beam. Each must stay well under a quarter of a second.
#include <benchmark/benchmark.h>

#include "ParatieBench.h"
#include "model/Combinazione.h"
#include "model/Cordoli.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiMemorizzati.h"
#include "section/Qor_verifica_armature.h"
#include "section/Qor_verifica_cordoli.h"

namespace {

constexpr int kNodi = 400, kPassi = 50;

void Riporta(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * kNodi * kPassi);
}

// Piles by limit states at NTC 2018: 25 ultimate steps and 25 rare service
// steps with their stresses and crack widths.
void BM_RunVerifichePaliNTC(benchmark::State& state) {
  ParatiaPali();
  MetodoVerifica.SetDefaults();
  OpzioniAnalisi.tipoAnalisi = ANALISI_FASI;
  RisultatiAnalisi.TipoAnalisi = ANALISI_FASI;
  RisultatiSintetici(kPassi, kNodi);
  for (int p = kPassi / 2; p < kPassi; ++p) PassiAnalisi[std::size_t(p)].Tipo = COMBINAZIONE_SLER;
  for (auto _ : state) {
    Lavoro.risultatiArmature = 1;
    RunVerifiche();
    benchmark::DoNotOptimize(RisVerifiche.back().data());
  }
  Riporta(state);
}
BENCHMARK(BM_RunVerifichePaliNTC)->Unit(benchmark::kMillisecond);

// A 60 cm diaphragm by allowable stresses (edition 0): every step a stress
// step with its stirrups.
void BM_RunVerificheSettoTA(benchmark::State& state) {
  ParatiaPali();
  Tipologia.tipo = PARATIA_SETTO;
  Tipologia.spessore = 0.6;
  ArmaturaParatia.nFerriInf[0] = 10;
  ArmaturaParatia.diametroInf[0] = 20.0;
  ArmaturaParatia.bracci[0] = 2;
  Lavoro.normativa = NORMATIVA_DM88_TA;
  MetodoVerifica.metodo = 1;
  OpzioniAnalisi.tipoAnalisi = ANALISI_FASI;
  RisultatiAnalisi.TipoAnalisi = ANALISI_FASI;
  RisultatiSintetici(kPassi, kNodi);
  for (auto _ : state) {
    Lavoro.risultatiArmature = 1;
    RunVerifiche();
    benchmark::DoNotOptimize(RisVerifiche.back().data());
  }
  Riporta(state);
}
BENCHMARK(BM_RunVerificheSettoTA)->Unit(benchmark::kMillisecond);

// 32 concrete capping beams 60 x 80 at the ultimate limit state (NTC 2018),
// each bent and sheared both ways.
void BM_CheckCordoli(benchmark::State& state) {
  ParatiaPali();
  MetodoVerifica.SetDefaults();
  InitCordoli(NUMERO_CORDOLI);
  RisCordoli.assign(std::size_t(NUMERO_CORDOLI), ARMATURA_CORDOLO());
  for (int b = 0; b < NUMERO_CORDOLI; ++b) {
    Cordoli[std::size_t(b)].Base = 60.0;
    Cordoli[std::size_t(b)].Altezza = 80.0;
    ARMATURA_CORDOLO& a = RisCordoli[std::size_t(b)];
    a.dv = a.dh = 20.0;
    a.nv = a.nh = 4;
    a.dst = 10.0;
    a.Nbh = a.Nbv = 2;
    a.sst = 20.0;
    a.Mh = 10000.0 + 500.0 * b;
    a.Mv = 20000.0 - 300.0 * b;
    a.Th = 15000.0;
    a.Tv = -12000.0;
  }
  for (auto _ : state) {
    CheckCordoli(1);
    benchmark::DoNotOptimize(RisCordoli.data());
  }
  state.SetItemsProcessed(state.iterations() * NUMERO_CORDOLI);
}
BENCHMARK(BM_CheckCordoli)->Unit(benchmark::kMillisecond);

}  // namespace
